/*
 * Lets the user change or delete one outing. SetOutReturnRecord has to run before the dialog
 * opens: it turns the shown times into stamps, which OnInitDialog then spreads over the pickers. A
 * confirmed change is gathered from the controls and checked by MakeOutReturnCorrection, a
 * confirmed deletion is built from the record stamp and the user number, and both go out through
 * Send. The record stamp identifies the outing and is sent back as it was given.
 */
#include "reports/corrections/CDlgModifyWorkOut.h"

#include "platform/interaction/MessageBoxService.h"
#include "protocol/CBaseController.h"
#include "reports/corrections/CDlgModifyWorkOutIds.h"
#include "reports/corrections/DayCorrection.h"
#include "reports/corrections/OutReturnCorrection.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include "ui_Template187.h"

#include <QCheckBox>
#include <QDateTimeEdit>

using namespace CDlgModifyWorkOutIds;

CDlgModifyWorkOut::CDlgModifyWorkOut(QWidget* parent) : ui_(std::make_unique<Ui::Template187>())
{
    // The Qt::Dialog flag keeps this a window of its own; as a plain child widget it would be
    // drawn inside the parent.
    if (parent)
        setParent(parent, windowFlags() | Qt::Dialog);
    ui_->setupUi(this);
}

// Defined here because the header only forward declares Ui::Template187, and unique_ptr needs the
// complete type to delete it.
CDlgModifyWorkOut::~CDlgModifyWorkOut() = default;

void CDlgModifyWorkOut::SetOutReturnRecord(const QString& recordTime, std::int32_t userNumber,
                                           const QString& userName, const QString& deptName,
                                           const QString& outTime, const QString& returnTime,
                                           const QString& remark)
{
    // "2024-03-05 18:30:00" is kept as "20240305183000", the form that StampDateTime reads and the
    // record carries.
    recordStamp_ = OutReturnStamp(recordTime);
    outStamp_ = OutReturnStamp(outTime);
    // No return stays no return: nothing is sent for it unless one is set.
    returnStamp_ = OutReturnStamp(returnTime);
    userNumber_ = userNumber;
    userName_ = userName;
    deptName_ = deptName;
    remark_ = remark;
}

void CDlgModifyWorkOut::SetOutReturnRecord(const OutReturnRow& row)
{
    SetOutReturnRecord(row.recordTime, row.userNumber, row.userName, row.deptName, row.outTime,
                       row.returnTime, row.remark);
}

bool CDlgModifyWorkOut::OnInitDialog()
{
    CenterWindow();
    Control<QDateTimeEdit>(kDayPicker)->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    for (int id : {kOutPicker, kReturnPicker})
        Control<QDateTimeEdit>(id)->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Addresses are bound, not values: userText_ is filled further down and reaches its edit with
    // UpdateData(false), and UpdateData(true) brings the edited remark back into remark_.
    BindText(kUserEdit, &userText_);
    BindText(kDeptEdit, &deptName_);
    BindText(kRemarkEdit, &remark_);
    OnCommand(kModifyButton, [this] { OnModifyOutReturn(); });
    OnCommand(kDeleteButton, [this] { OnDeleteOutReturn(); });
    OnCommand(kSetReturnCheck, [this] {
        Control<QWidget>(kReturnPicker)->setEnabled(Control<QCheckBox>(kSetReturnCheck)->isChecked());
    });

    // A stamp that does not read keeps the value before it: no out time
    // shows the record time, no return the out time.
    QDateTime value = StampDateTime(recordStamp_).value_or(QDateTime());
    const std::pair<int, const QString*> pickers[] = {
        {kDayPicker, &recordStamp_}, {kOutPicker, &outStamp_}, {kReturnPicker, &returnStamp_}};
    // The value carries over from one picker to the next: with record time 09:00:00, out time
    // 09:10:00 and no return, the pickers get 09:00:00, 09:10:00 and 09:10:00.
    for (const auto& picker : pickers) {
        if (const auto read = StampDateTime(*picker.second))
            value = *read;
        // With no readable stamp so far, the picker keeps its own default instead of taking an
        // invalid time.
        if (value.isValid())
            Control<QDateTimeEdit>(picker.first)->setDateTime(value);
    }
    Control<QWidget>(kDayPicker)->setEnabled(false);
    const bool hasReturn = !returnStamp_.isEmpty();
    Control<QWidget>(kSetReturnCheck)->setVisible(!hasReturn);
    Control<QWidget>(kSetReturnLabel)->setVisible(!hasReturn);
    Control<QWidget>(kReturnPicker)->setEnabled(hasReturn);
    userText_ = FormatUiText(QStringLiteral("(%d) %s"), {userNumber_, userName_});

    setWindowTitle(LoadUiText("IDS_S_MENU_22"));
    SetDlgItemTexts({{kShownSection, "IDS_S_TA_INFORMATION"},
                     {kDayLabel, "IDS_S_TA_DATE"},
                     {kUserLabel, "IDS_S_USER"},
                     {kDeptLabel, "IDS_S_DEPT_NAME"},
                     {kInputSection, "IDS_S_TA_INPUT_INFORMATION"},
                     {kOutLabel, "IDS_S_OUT_TIME2"},
                     {kReturnLabel, "IDS_S_IN_TIME2"},
                     {kSetReturnLabel, "IDS_S_SET_RETURN_TIME"},
                     {kRemarkLabel, "IDS_S_REMARK"},
                     {kModifyButton, "IDS_S_UPDATE"},
                     {kDeleteButton, "IDS_S_DELETE"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    UpdateData(false);
    Control<QWidget>(kOutPicker)->setFocus();
    return true;
}

void CDlgModifyWorkOut::OnModifyOutReturn()
{
    if (ShowMessageBox(LoadUiText("IDS_Q_UPDATE_WORK_DATA"), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                       MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    UpdateData(true);
    OutReturnCorrectionInput input;
    input.recordStamp = recordStamp_;
    input.userNumber = userNumber_;
    input.outTime = Control<QDateTimeEdit>(kOutPicker)->dateTime();
    // The return picker holds a time even when the outing has no return, so an existing return or
    // the tick decides whether it counts. Otherwise returnTime stays unset and the return stamp
    // goes out empty.
    if (!returnStamp_.isEmpty() || Control<QCheckBox>(kSetReturnCheck)->isChecked())
        input.returnTime = Control<QDateTimeEdit>(kReturnPicker)->dateTime();
    input.remark = remark_;
    kov_protocol::workOutIn record;
    if (auto error = MakeOutReturnCorrection(input, kReturnPicker, kRemarkEdit, record)) {
        ShowFormError(*error);
        return;
    }
    Send(record);
}

// The entered times and remark play no part in the record, so the checks made for a change cannot
// refuse a deletion.
void CDlgModifyWorkOut::OnDeleteOutReturn()
{
    if (ShowMessageBox(LoadUiText("IDS_Q_DELETE_WORK_DATA"), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                       MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    UpdateData(true);
    Send(MakeOutReturnDeletion(recordStamp_, userNumber_));
}

bool CDlgModifyWorkOut::Send(const kov_protocol::workOutIn& record)
{
    // A refusal has shown its box: no completion, and the dialog stays open.
    if (!Exchange([&] { return CBaseController().SaveOutIn(record); }))
        return false;
    ShowMessageBox(LoadUiText("IDS_S_COMPLETE_CHANGE_WORK_DATA"), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                   MessageIcon::Information);
    EndDialog(IDOK);
    return true;
}
