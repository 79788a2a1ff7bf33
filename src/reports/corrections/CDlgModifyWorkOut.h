#pragma once

#include "platform/ui/CDialog.h"
#include "protocol/records/workOutIn.h"
#include "reports/corrections/OutReturnRow.h"

#include <cstdint>
#include <memory>

namespace Ui {
class Template187;
}

// The correction of one outing, opened modally from a row of the
// out/return report (OpensOutReturnCorrection says which rows): changes
// the out and return times and the remark, or deletes the outing. An
// outing without a return keeps it empty unless a return is set; a return
// before the out time is refused. Ends with IDOK after a sent change:
//
//   CDlgModifyWorkOut dlg(this);
//   dlg.SetOutReturnRecord(row);
//   if (dlg.DoModal() == IDOK) ... // the outing changed: search again to show it
class CDlgModifyWorkOut : public CDialog {
    Q_OBJECT
public:
    explicit CDlgModifyWorkOut(QWidget* parent = nullptr);
    ~CDlgModifyWorkOut() override;

    // Before the run: the row's texts as the report shows them.
    void SetOutReturnRecord(const QString& recordTime, std::int32_t userNumber, const QString& userName,
                            const QString& deptName, const QString& outTime, const QString& returnTime,
                            const QString& remark);
    void SetOutReturnRecord(const OutReturnRow& row);

protected:
    bool OnInitDialog() override;
    void OnOK() override {} // Enter does nothing here

private:
    void OnModifyOutReturn();
    void OnDeleteOutReturn();
    bool Send(const kov_protocol::workOutIn& record);

    std::unique_ptr<Ui::Template187> ui_;
    QString recordStamp_, outStamp_, returnStamp_; // YYYYMMDDhhmmss; the return may be empty
    std::int32_t userNumber_ = -1;
    QString userName_, deptName_;
    QString userText_, remark_;
};
