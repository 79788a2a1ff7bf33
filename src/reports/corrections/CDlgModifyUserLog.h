#pragma once

#include "platform/ui/CDialog.h"
#include "protocol/records/workResult.h"
#include "reports/day/DayResultRow.h"
#include "reports/day/DayRows.h"

#include <QDateTime>

#include <cstdint>
#include <memory>
#include <optional>

namespace Ui {
class Template184;
}

// The correction of one user's check-in and check-out on one day, opened
// modally from a report row (OpensDayCorrection says which rows): shows
// the server's day result read-only, and sends a new or deleted check-in
// or check-out and the remark. A refused correction keeps the dialog open;
// a sent one ends it with IDOK after the day was read again, so the report
// can show the corrected day:
//
//   if (auto corrected = CorrectMarkedDay(this, row)) // or RunDayCorrection(this, day, user)
//       ... ReplaceCorrectedDay(rows, user, day, corrected->results, ...) // the day's rows anew
class CDlgModifyUserLog : public CDialog {
    Q_OBJECT
public:
    explicit CDlgModifyUserLog(QWidget* parent = nullptr);
    ~CDlgModifyUserLog() override;

    // Before the run: the report's day (its '-' are removed) and user number.
    void SetDayAndUser(const QString& day, std::int32_t userNumber);

    // Whether a day result was loaded; the row shown (the answer's last).
    bool HasDayResult() const { return loaded_; }
    const DayResultRow& ShownRow() const { return row_; }
    // After IDOK: the corrected day's results as the server now answers them
    // (empty when reading them again failed; its box was shown).
    const DayResultList& CorrectedDayResults() const { return corrected_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override {} // Enter does nothing here

private:
    void LoadReferences();
    void LoadDayResult();
    void ShowDayResult();
    void OnPunchBox(int box);
    void OnModifyDayLog();
    void OnDeleteDayLog();
    bool Send(const kov_protocol::workResult& record);

    std::unique_ptr<Ui::Template184> ui_;
    QString day_;
    std::int32_t userNumber_ = -1;
    UserList users_;
    DepartmentList departments_;
    TimeCodeList codes_;
    bool loaded_ = false;
    DayResultRow row_;
    // What the punch pickers showed when the day was loaded.
    QDateTime loadedCheckIn_, loadedCheckOut_;
    DayResultList corrected_;
    QString userText_, deptName_, workName_, remark_;
};

// Runs the correction of a report row's day over `parent`; after a sent
// correction, the day's results as the server now answers them (nothing
// when none was sent or reading them again failed).
std::optional<DayResultList> RunDayCorrection(QWidget* parent, const QString& shownDay,
                                              std::int32_t userNumber);

// The same for a marked report row of one user's day: nothing for a row that
// opens no correction (OpensDayCorrection: never a summary row, only for an
// administrator who may change data) or when no change was sent.
struct CorrectedDay {
    QString day; // as the row shows it
    std::int32_t userNumber = -1;
    DayResultList results;
};
std::optional<CorrectedDay> CorrectMarkedDay(QWidget* parent, const DayResultRow& marked);
