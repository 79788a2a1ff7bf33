/*
 * Sends one reprocessing request for a period and either one user or all of them. OnChooseUser
 * changes userNumber_ and userName_ together, and UpdateData(false) then brings the name into the
 * edit. OnOK checks the dates, asks for confirmation and sends; it does not end the dialog, so
 * dates and user stay set for another request.
 */
#include "schedules/CDlgWorkReproc.h"

#include "organisation/CDlgSearchUser.h"
#include "platform/interaction/MessageBoxService.h"
#include "platform/os/Clock.h"
#include "protocol/CBaseController.h"
#include "schedules/CDlgWorkReprocIds.h"
#include "schedules/ReprocessPeriod.h"
#include "text/UiText.h"

#include "ui_Template197.h"

#include <QDateEdit>
#include <QLineEdit>

using namespace CDlgWorkReprocIds;

CDlgWorkReproc::CDlgWorkReproc() : CDialog(kCloseCode), ui_(std::make_unique<Ui::Template197>())
{
    ui_->setupUi(this);
}

CDlgWorkReproc::~CDlgWorkReproc() = default;

bool CDlgWorkReproc::OnInitDialog()
{
    CenterWindow();
    const auto [first, last] = MonthPeriod(platform::LocalNow().date());
    Control<QDateEdit>(kFromPicker)->setDate(first);
    Control<QDateEdit>(kToPicker)->setDate(last);
    userNumber_ = 0;
    userName_.clear();

    // The edit shows the chosen user; what is typed there is never read.
    BindText(kUserEdit, &userName_);
    OnCommand(kChooseUserButton, [this] { OnChooseUser(); });

    setWindowTitle(LoadUiText("IDS_S_MENU_25"));
    SetDlgItemTexts({{kWarningText, "IDS_S_REPROCESS_LABLE_1"},
                     {kDateLabel, "IDS_S_DATE"},
                     {kUserLabel, "IDS_S_USER"},
                     {kChooseUserButton, "IDS_S_SH"},
                     {IDOK, "IDS_S_OK"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    auto* user = Control<QLineEdit>(kUserEdit);
    // The placeholder is visible while the edit is empty, which is the case exactly when userName_
    // is empty, so it tells the user that the request covers everybody.
    user->setPlaceholderText(LoadUiText("IDS_S_ALL_USERS"));
    user->setAccessibleName(LoadUiText("IDS_S_USER1"));
    Control<QDateEdit>(kToPicker)->setAccessibleName(LoadUiText("IDS_S_DATE"));
    UpdateData(false);
    return true;
}

void CDlgWorkReproc::OnChooseUser()
{
    CDlgSearchUser picker(this);
    if (picker.DoModal() == IDOK) {
        userNumber_ = picker.UserNumber;
        userName_ = picker.GetUserName();
    } else {
        // Cancelling the picker is the way back to all users. It does not keep the previous
        // choice, unlike the department picker of CDlgWorkDepartSchedule.
        userNumber_ = 0;
        userName_.clear();
    }
    UpdateData(false);
}

void CDlgWorkReproc::OnOK()
{
    const QDate from = Control<QDateEdit>(kFromPicker)->date();
    const QDate to = Control<QDateEdit>(kToPicker)->date();
    // Checked before the question, so nobody is asked to confirm a period that is then turned
    // down.
    if (auto error = CheckReprocessPeriod(from, to)) {
        ShowFormError(*error);
        return;
    }
    // Anything but an explicit Yes ends here, before a request is made.
    if (ShowMessageBox(LoadUiText("IDS_Q_SET_SCHEDULE_REPROCESS"), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                       MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    const std::string fromText = ReprocessDayText(from);
    const std::string toText = ReprocessDayText(to);
    const int user = userNumber_;
    // The result is not used: whether the request succeeds or fails, the dialog keeps its state
    // and can send again.
    Exchange([&] { return CBaseController().ReprocessAttendance(fromText, toText, user); });
}
