/*
 * Shows one user's result for one day and sends a correction or a deletion of it. RunDayCorrection
 * hands over day and user before DoModal, because OnInitDialog loads the result by them. The load
 * sets loaded_, which decides whether the boxes and the two action buttons can be used. Both
 * actions end in Send, which saves the record, reads the day again into corrected_ and closes with
 * IDOK; the caller receives those fresh results.
 */
#include "reports/corrections/CDlgModifyUserLog.h"

#include "app/CTessaraWorkApp.h"
#include "platform/interaction/MessageBoxService.h"
#include "protocol/CBaseController.h"
#include "reports/corrections/CDlgModifyUserLogIds.h"
#include "reports/corrections/DayCorrection.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include "ui_Template184.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QPushButton>

using namespace CDlgModifyUserLogIds;

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// What a deleted punch's picker shows while the delete box is ticked.
QDateTime DeletedPunch()
{
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0, 0));
}

} // namespace

CDlgModifyUserLog::CDlgModifyUserLog(QWidget* parent) : ui_(std::make_unique<Ui::Template184>())
{
    // setParent without flags would clear the window flags and embed the dialog in the parent as a
    // plain child widget.
    if (parent)
        setParent(parent, windowFlags() | Qt::Dialog);
    ui_->setupUi(this);
}

// Defined here because unique_ptr needs the complete Ui::Template184 to delete it.
CDlgModifyUserLog::~CDlgModifyUserLog() = default;

void CDlgModifyUserLog::SetDayAndUser(const QString& day, std::int32_t userNumber)
{
    // An empty day after this conversion makes LoadDayResult ask nothing.
    day_ = CorrectionDay(day);
    userNumber_ = userNumber;
}

bool CDlgModifyUserLog::OnInitDialog()
{
    CenterWindow();
    Control<QDateTimeEdit>(kDayPicker)->setDisplayFormat(kDateFormat);
    for (int id : {kWorkStartPicker, kInFromPicker, kInToPicker, kWorkEndPicker, kOutFromPicker, kOutToPicker,
                   kCheckInPicker, kCheckOutPicker})
        Control<QDateTimeEdit>(id)->setDisplayFormat(kDateTimeFormat);
    // Bound texts reach the edits only with UpdateData(false) and come back only with
    // UpdateData(true).
    BindText(kUserEdit, &userText_);
    BindText(kDeptEdit, &deptName_);
    BindText(kWorkCodeEdit, &workName_);
    BindText(kRemarkEdit, &remark_);
    // The box ID is captured by value, as the loop variable is gone by the time a box is clicked.
    for (int box : {kUpdateInCheck, kUpdateOutCheck, kDeleteInCheck, kDeleteOutCheck})
        OnCommand(box, [this, box] { OnPunchBox(box); });
    OnCommand(kModifyButton, [this] { OnModifyDayLog(); });
    OnCommand(kDeleteButton, [this] { OnDeleteDayLog(); });

    // The order matters: the day's row takes its names from the reference lists, and the controls
    // are filled from that row.
    LoadReferences();
    LoadDayResult();
    ShowDayResult();

    setWindowTitle(LoadUiText("IDS_S_USER_T_A_UPDATE"));
    SetDlgItemTexts({{kShownSection, "IDS_S_TA_INFORMATION"},
                     {kDayLabel, "IDS_S_TA_DATE"},
                     {kUserLabel, "IDS_S_USER"},
                     {kDeptLabel, "IDS_S_DEPT_NAME"},
                     {kWorkCodeLabel, "IDS_S_WORK_CODE_NAME"},
                     {kStartLabel, "IDS_S_START_TIME"},
                     {kEndLabel, "IDS_S_END_TIME"},
                     {kInputSection, "IDS_S_TA_INPUT_INFORMATION"},
                     {kCheckInLabel, "IDS_S_CHECK_IN_TIME"},
                     {kCheckOutLabel, "IDS_S_CHECK_OUT_TIME"},
                     {kUpdateInLabel, "IDS_S_IN_TIME_UPDATE"},
                     {kUpdateOutLabel, "IDS_S_OUT_TIME_UPDATE"},
                     {kDeleteInLabel, "IDS_S_IN_TIME_DELETE"},
                     {kDeleteOutLabel, "IDS_S_OUT_TIME_DELETE"},
                     {kRemarkLabel, "IDS_S_REMARK"},
                     {kModifyButton, "IDS_S_UPDATE"},
                     {kDeleteButton, "IDS_S_DELETE"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    // None of the labels set above names these range pickers, so the tooltip and the accessible
    // name tell what they hold.
    for (int id : {kInFromPicker, kInToPicker}) {
        Control<QWidget>(id)->setAccessibleName(LoadUiText("IDS_S_CHECK_IN_WINDOW"));
        Control<QWidget>(id)->setToolTip(LoadUiText("IDS_S_CHECK_IN_WINDOW"));
    }
    for (int id : {kOutFromPicker, kOutToPicker}) {
        Control<QWidget>(id)->setAccessibleName(LoadUiText("IDS_S_CHECK_OUT_WINDOW"));
        Control<QWidget>(id)->setToolTip(LoadUiText("IDS_S_CHECK_OUT_WINDOW"));
    }
    // Must follow ShowDayResult, which fills the bound texts but does not write them to the edits.
    UpdateData(false);
    // The first thing to choose; nothing to choose without a day result.
    Control<QWidget>(loaded_ ? kUpdateInCheck : IDCANCEL)->setFocus();
    return true;
}

void CDlgModifyUserLog::LoadReferences()
{
    // Each list on its own: a failed one leaves its names empty, the others still load.
    Exchange([this] { return CBaseController().GetUserList(users_); });
    Exchange([this] { return CBaseController().GetDepartmentList(departments_); });
    Exchange([this] { return CBaseController().GetTimeCodeList(codes_); });
}

void CDlgModifyUserLog::LoadDayResult()
{
    // Without a day or a positive user number loaded_ stays false, and the dialog opens with
    // nothing to change.
    if (day_.isEmpty() || userNumber_ <= 0)
        return;
    DayResultList results;
    const std::string day = day_.toStdString();
    // The same day is passed as first and last, so the period is that single day.
    if (!Exchange([&] { return CBaseController().GetUserWorkResults(day, day, userNumber_, results); }) ||
        results.empty())
        return;
    const DayRowReferences references(users_, departments_, codes_);
    // When several results arrive, the last one is shown.
    FillCorrectionRow(*results.back(), references, row_);
    loaded_ = true;
}

void CDlgModifyUserLog::ShowDayResult()
{
    // All pickers start locked; only the check-in and check-out pickers are unlocked later, by
    // OnPunchBox.
    for (int id : {kDayPicker, kWorkStartPicker, kInFromPicker, kInToPicker, kWorkEndPicker, kOutFromPicker,
                   kOutToPicker, kCheckInPicker, kCheckOutPicker})
        Control<QWidget>(id)->setEnabled(false);
    Control<QWidget>(kModifyButton)->setEnabled(loaded_);
    Control<QWidget>(kDeleteButton)->setEnabled(loaded_);
    for (int box : {kUpdateInCheck, kUpdateOutCheck, kDeleteInCheck, kDeleteOutCheck})
        Control<QWidget>(box)->setEnabled(loaded_);
    userText_ = FormatUiText(QStringLiteral("(%d) %s"), {row_.userNumber, QString(row_.userName)});
    if (!loaded_)
        return;
    deptName_ = row_.deptName;
    workName_ = row_.workName;
    remark_ = row_.remark;
    // Each stamp that does not read keeps the value before it: a missing
    // check-in shows the scheduled start, a missing check-out the scheduled end.
    QDateTime value = DayDateTime(QString(row_.day)).value_or(QDateTime());
    if (value.isValid())
        Control<QDateTimeEdit>(kDayPicker)->setDateTime(value);
    // The order decides what a missing stamp falls back to, so each punch directly follows its
    // scheduled time. With a start of 09:00 and no check-in, the check-in picker shows 09:00. An
    // unreadable scheduled end would show the end of the check-in range, the stamp before it.
    const std::pair<int, QString> stamps[] = {
        {kWorkStartPicker, row_.workStart}, {kCheckInPicker, row_.checkIn}, {kInFromPicker, row_.inFrom},
        {kInToPicker, row_.inTo},           {kWorkEndPicker, row_.workEnd}, {kCheckOutPicker, row_.checkOut},
        {kOutFromPicker, row_.outFrom},     {kOutToPicker, row_.outTo},
    };
    for (const auto& stamp : stamps) {
        if (const auto read = StampDateTime(stamp.second))
            value = *read;
        if (value.isValid())
            Control<QDateTimeEdit>(stamp.first)->setDateTime(value);
    }
    // Taken from the pickers and not from the row, so that a fallback time shown for a missing
    // punch is also what OnPunchBox restores.
    loadedCheckIn_ = Control<QDateTimeEdit>(kCheckInPicker)->dateTime();
    loadedCheckOut_ = Control<QDateTimeEdit>(kCheckOutPicker)->dateTime();
}

// Handles all four boxes: the clicked one selects the check-in or check-out side, and the other
// side is left untouched.
void CDlgModifyUserLog::OnPunchBox(int box)
{
    const bool in = box == kUpdateInCheck || box == kDeleteInCheck;
    auto* update = Control<QCheckBox>(in ? kUpdateInCheck : kUpdateOutCheck);
    auto* erase = Control<QCheckBox>(in ? kDeleteInCheck : kDeleteOutCheck);
    auto* picker = Control<QDateTimeEdit>(in ? kCheckInPicker : kCheckOutPicker);
    const QDateTime& loaded = in ? loadedCheckIn_ : loadedCheckOut_;
    if (box == kUpdateInCheck || box == kUpdateOutCheck) {
        // Update and delete exclude each other; a change starts from the loaded stamp again.
        if (update->isChecked() && erase->isChecked()) {
            erase->setChecked(false);
            picker->setDateTime(loaded);
        }
    } else if (erase->isChecked()) {
        // With update off, the last line locks the picker, so the placeholder stamp cannot be
        // edited.
        update->setChecked(false);
        picker->setDateTime(DeletedPunch());
    } else {
        // Unticking delete replaces the placeholder with the loaded stamp.
        picker->setDateTime(loaded);
    }
    // A picker can be changed only while its update box is ticked.
    picker->setEnabled(update->isChecked());
}

void CDlgModifyUserLog::OnModifyDayLog()
{
    if (ShowMessageBox(LoadUiText("IDS_Q_UPDATE_WORK_DATA"), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                       MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    // Fetches the typed remark into remark_; without it the input would carry the remark as
    // loaded.
    UpdateData(true);
    DayCorrectionInput input;
    input.day = day_;
    input.userNumber = userNumber_;
    input.updateCheckIn = Control<QCheckBox>(kUpdateInCheck)->isChecked();
    input.updateCheckOut = Control<QCheckBox>(kUpdateOutCheck)->isChecked();
    input.deleteCheckIn = Control<QCheckBox>(kDeleteInCheck)->isChecked();
    input.deleteCheckOut = Control<QCheckBox>(kDeleteOutCheck)->isChecked();
    input.checkIn = Control<QDateTimeEdit>(kCheckInPicker)->dateTime();
    input.checkOut = Control<QDateTimeEdit>(kCheckOutPicker)->dateTime();
    input.remark = remark_;
    kov_protocol::workResult record;
    // On an error nothing is sent, and the dialog stays open with the user's entries; otherwise
    // the record has been filled for Send.
    if (auto error = MakeDayCorrection(input, kRemarkEdit, record)) {
        ShowFormError(*error);
        return;
    }
    Send(record);
}

void CDlgModifyUserLog::OnDeleteDayLog()
{
    if (ShowMessageBox(LoadUiText("IDS_Q_DELETE_WORK_DATA"), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                       MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    UpdateData(true);
    // A deletion is built from day and user alone; the boxes and pickers play no part in it.
    Send(MakeDayDeletion(day_, userNumber_));
}

bool CDlgModifyUserLog::Send(const kov_protocol::workResult& record)
{
    // A refusal has shown its box: no completion, and the dialog stays open.
    if (!Exchange([&] { return CBaseController().SaveWorkResult(record); }))
        return false;
    // Emptied before reading, so the list holds nothing but the state after the save.
    corrected_.clear();
    const std::string day = day_.toStdString();
    // The save has already succeeded here, so a failed read still reports completion and closes
    // with IDOK. The list is then empty, and RunDayCorrection returns nullopt although the day was
    // changed.
    if (!Exchange([&] { return CBaseController().GetUserWorkResults(day, day, userNumber_, corrected_); }))
        corrected_.clear();
    ShowMessageBox(LoadUiText("IDS_S_COMPLETE_CHANGE_WORK_DATA"), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                   MessageIcon::Information);
    EndDialog(IDOK);
    return true;
}

std::optional<DayResultList> RunDayCorrection(QWidget* parent, const QString& shownDay,
                                              std::int32_t userNumber)
{
    CDlgModifyUserLog dlg(parent);
    dlg.SetDayAndUser(shownDay, userNumber);
    // IDOK alone is not enough: an empty list gives the caller no rows to put in place of the old
    // ones.
    if (dlg.DoModal() != IDOK || dlg.CorrectedDayResults().empty())
        return std::nullopt;
    return dlg.CorrectedDayResults();
}

std::optional<CorrectedDay> CorrectMarkedDay(QWidget* parent, const DayResultRow& marked)
{
    // The administrator's authority and the marked row are checked before any dialog is built.
    if (!OpensDayCorrection(GetAdminAuthority(), marked))
        return std::nullopt;
    // Day and user are taken from the marked row before the modal dialog runs; the results stay
    // empty until it has delivered them.
    CorrectedDay corrected{marked.day.text(), marked.userNumber, {}};
    std::optional<DayResultList> results = RunDayCorrection(parent, corrected.day, corrected.userNumber);
    if (!results)
        return std::nullopt;
    corrected.results = std::move(*results);
    return corrected;
}
