#pragma once

#include "platform/ui/CDialog.h"
#include "schedules/ScheduleDayGrid.h"
#include "schedules/WorkCodeCatalogue.h"

#include <QDate>
#include <QStringList>

#include <memory>

namespace Ui {
class Template159;
}

// The rotation of a batch fill: a cycle of 1 to 15 days from the editor's
// first day, each with a work code chosen by its name or typed. Modal:
//
//   CDlgScheduleRotation rotation(this);
//   rotation.SetStartDate(first);
//   if (rotation.DoModal() == IDOK)
//       use(rotation.Names(), rotation.Codes()); // equally long, row by row
class CDlgScheduleRotation : public CDialog {
    Q_OBJECT
public:
    explicit CDlgScheduleRotation(QWidget* parent = nullptr);
    ~CDlgScheduleRotation() override;

    void SetStartDate(const QDate& start) { start_ = start; }
    // Valid after OK.
    const QStringList& Names() const { return names_; }
    const QStringList& Codes() const { return codes_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override {} // Enter does nothing here

private:
    void BuildRotationRows();
    void OnApply();

    std::unique_ptr<Ui::Template159> ui_;
    QDate start_;
    WorkCodeCatalogue catalogue_;
    ScheduleDayGrid grid_;
    QStringList names_;
    QStringList codes_;
};
