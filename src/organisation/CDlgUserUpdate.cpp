/*
 * Runs the dialog around three steps: filling the list from the server, copying a clicked row into
 * the form, and sending the form back or deleting the selected users. FillUserList and
 * OnUserSelected share loadedUser_, which stops a second click from reloading the same user and is
 * reset by each fill that passes the search check. The form's strings are tied to the edits by
 * BindText, so UpdateData(true) has to come before they are read and UpdateData(false) after they
 * are changed. Update and delete finish by refilling the list and then emptying the form, in that
 * order.
 */
#include "organisation/CDlgUserUpdate.h"

#include "organisation/CDlgSearchDcCode.h"
#include "organisation/CDlgUserUpdateIds.h"
#include "organisation/UserForm.h"
#include "organisation/UserPhoto.h"
#include "organisation/UserRecords.h"
#include "platform/interaction/MessageBoxService.h"
#include "platform/ui/CListCtrlEx.h"
#include "platform/ui/PhotoFrame.h"
#include "protocol/CBaseController.h"
#include "schedules/ScheduleUsers.h"
#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include "ui_Template145.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace CDlgUserUpdateIds;
using kov_protocol::wkUser;

// The order of the body matters: the photo frame is looked up among the controls that setupUi
// creates, and ClearUserForm already calls photo_->Reset().
CDlgUserUpdate::CDlgUserUpdate()
    : CDialog(kCloseCode), ui_(std::make_unique<Ui::Template145>()), list_(RowSortRule{11, true}),
      countText_(LoadUiText("IDS_S_USER_BRACE"))
{
    ui_->setupUi(this);
    photo_ = std::make_unique<UserPhoto>(Control<PhotoFrame>(kPhotoFrame));
    ClearUserForm();
}

// Defined here because the header only forward-declares Ui::Template145 and UserPhoto, and the
// unique_ptr members need the complete types to delete them.
CDlgUserUpdate::~CDlgUserUpdate() = default;

bool CDlgUserUpdate::OnInitDialog()
{
    CenterWindow();
    auto* field = Control<QComboBox>(kSearchFieldCombo);
    // The index of the chosen entry goes to SearchUsers as the search field, so the order of these
    // keys is part of the request: name is 0, department 1, and the three free columns 2 to 4.
    for (const char* key : {"IDS_S_NAME", "IDS_S_DEPT", "IDS_S_COLUMN_1", "IDS_S_COLUMN_2", "IDS_S_COLUMN_3"})
        field->addItem(LoadUiText(key));
    field->setCurrentIndex(0);
    // Loaded before the first FillUserList, which looks up each row's department name in
    // departments_.
    LoadDepartmentList();

    auto* list = Control<CListCtrlEx>(kUserList);
    // The columns stand in the order of the cells that MaintenanceRow delivers and OnUserSelected
    // reads back by index. A column moved here alone would put texts under the wrong heading.
    list_.SetUp(list, {{QStringLiteral("ID"), Qt::AlignLeft, 80},
                       {LoadUiText("IDS_S_NAME"), Qt::AlignLeft, 150},
                       {LoadUiText("IDS_S_DEPT"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_COLUMN_1"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_COLUMN_2"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_COLUMN_3"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_REMARK"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_PHONE"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_PIN"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_RETIREMENT_CHECK"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_DEPT_CODE"), Qt::AlignRight, 80}});
    list->SetColumnHideable(0, true);
    connect(list, &CListCtrlEx::rowSelected, this,
            [this](int row) { RunGuarded([&] { OnUserSelected(row); }); });

    // deptCode_ and retiredText_ are left unbound because no edit shows them. UpdateData(true)
    // therefore never changes them, and deptCode_ keeps what a loaded row or the picker gave it.
    BindText(kSearchTextEdit, &searchText_);
    BindText(kIdEdit, &id_);
    BindText(kNameEdit, &name_);
    BindText(kPinEdit, &pin_);
    BindText(kPhoneEdit, &phone_);
    BindText(kColumn1Edit, &column1_);
    BindText(kColumn2Edit, &column2_);
    BindText(kColumn3Edit, &column3_);
    BindText(kRemarkEdit, &remark_);
    BindText(kDeptNameEdit, &deptName_);
    BindText(kCountLabel, &countText_);
    // FillUserList has to run first: it reads the search text from the edit, and ClearUserForm
    // empties that edit. The other way round, each search would run with an empty text and list
    // everybody. Enter goes through OnOK, which only fills, so the search text and the form stay.
    OnCommand(kSearchButton, [this] {
        FillUserList();
        ClearUserForm();
    });
    OnCommand(kRefreshButton, [this] {
        LoadDepartmentList();
        FillUserList();
        ClearUserForm();
    });
    OnCommand(kUpdateButton, [this] { OnUpdateUser(); });
    OnCommand(kDeleteButton, [this] { OnDeleteUser(); });
    OnCommand(kPickDeptButton, [this] { OnPickDepartment(); });
    OnCommand(kErasePhotoButton, [this] { photo_->Erase(); });
    OnCommand(kUploadPhotoButton, [this] { photo_->Upload(); });
    OnCommand(kShowPhotoCheck, [this] {
        // Unticked: the photo is no longer shown (the next loaded user is fetched when ticked).
        if (!Control<QCheckBox>(kShowPhotoCheck)->isChecked())
            photo_->Blank();
    });
    connect(Control<PhotoFrame>(kPhotoFrame), &PhotoFrame::clicked, this,
            [this] { RunGuarded([this] { photo_->ShowViewer(); }); });
    // Needs the list columns and the text bindings from above, since it reads the search text
    // through UpdateData(true) and inserts rows.
    FillUserList();

    // The title is set before the list takes its accessible name from it.
    setWindowTitle(LoadUiText("IDS_S_MENU_11"));
    list->setAccessibleName(windowTitle());
    SetDlgItemTexts({{kIdLabel, "IDS_S_ USER_ID"},
                     {kNameLabel, "IDS_S_NAME"},
                     {kPinLabel, "IDS_S_PIN1"},
                     {kPhoneLabel, "IDS_S_PHONE"},
                     {kColumn1Label, "IDS_S_COLUMN_1"},
                     {kColumn2Label, "IDS_S_COLUMN_2"},
                     {kColumn3Label, "IDS_S_COLUMN_3"},
                     {kRemarkLabel, "IDS_S_REMARK"},
                     {kDeptLabel, "IDS_S_DEPT"},
                     {kPickDeptButton, "IDS_S_SH"},
                     {kRetiredLabel, "IDS_S_RETIREMENT_CHECK"},
                     {kErasePhotoButton, "IDS_S_DEL_PHOTO"},
                     {kUploadPhotoButton, "IDS_S_UP_PHOTO"},
                     {kShowPhotoLabel, "IDS_S_PHOTO_INDICATION"},
                     {kIncludeRetiredLabel, "IDS_S_INCLUDE_OUT_USER"},
                     {kSearchButton, "IDS_S_SH"},
                     {kRefreshButton, "IDS_S_REFRESH"},
                     {kUpdateButton, "IDS_S_UPDATE"},
                     {kDeleteButton, "IDS_S_DELETE"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    // These check boxes are named after their separate labels, so this must follow
    // SetDlgItemTexts, which gives the labels their texts.
    GetDlgItem(kRetiredCheck)->setAccessibleName(GetDlgItemText(kRetiredLabel));
    GetDlgItem(kShowPhotoCheck)->setAccessibleName(GetDlgItemText(kShowPhotoLabel));
    GetDlgItem(kIncludeRetiredCheck)->setAccessibleName(GetDlgItemText(kIncludeRetiredLabel));
    GetDlgItem(kSearchFieldCombo)->setAccessibleName(LoadUiText("IDS_S_SEARCH_FIELD"));
    GetDlgItem(kSearchTextEdit)->setAccessibleName(LoadUiText("IDS_S_SEARCH_TEXT"));
    UpdateData(false);
    GetDlgItem(kSearchTextEdit)->setFocus(); // the form's first fields only show what is loaded
    return true;
}

void CDlgUserUpdate::OnDestroy()
{
    list_.ClearListRows();
    users_.clear();
    loadedUser_ = -1;
}

void CDlgUserUpdate::LoadDepartmentList()
{
    Exchange(
        [this] {
            CBaseController::RecordList<kov_protocol::wkDepartment> answer;
            const bool loaded = CBaseController().GetDepartmentList(answer);
            for (const auto& department : answer)
                if (department)
                    departments_.push_back(*department);
            return loaded;
        },
        {.busy = false});
}

// Asks the server for all users or for the matches of the search text, then rebuilds users_, the
// list and the count label. A refused search text returns before anything is cleared, so the old
// rows and the loaded user remain.
void CDlgUserUpdate::FillUserList()
{
    UpdateData(true);
    if (auto error = CheckSearchText(searchText_)) {
        ShowFormError(*error);
        return;
    }
    users_.clear();
    // Without this reset, clicking the row of the user loaded before the fill would be ignored by
    // OnUserSelected, and the form would keep the old data.
    loadedUser_ = -1;
    const bool includeRetired = Control<QCheckBox>(kIncludeRetiredCheck)->isChecked();
    const int searchField = Control<QComboBox>(kSearchFieldCombo)->currentIndex();
    const QString searchText = searchText_;
    int rows = 0;
    Exchange([&] {
        list_.Fill([&] {
            CBaseController::RecordList<wkUser> answer;
            // An empty text takes the plain list request, which has no retired option, so
            // IsMaintenanceListed below applies the tick for it. Other texts get a trailing
            // percent sign as wildcard: "kim" is sent as "kim%" and matches from the beginning of
            // the field.
            if (searchText.isEmpty())
                CBaseController().GetUserList(answer);
            else
                CBaseController().SearchUsers(searchField, ToNarrow(searchText + QLatin1Char('%')),
                                              includeRetired ? "A" : "N", answer);
            for (const auto& user : answer) {
                if (!user)
                    continue;
                // Stored before the filter, so users_ can be longer than the list and a row number
                // is no index into it. With 10 users received and 2 not listed, users_ holds 10
                // and the count label says 8.
                users_.push_back(*user);
                if (!IsMaintenanceListed(*user, includeRetired))
                    continue;
                list_.Insert(MaintenanceRow(*user, DeptNameByCode(departments_, user->dept_code.view())));
                ++rows;
            }
        });
    });
    countText_ = FormatUiText(LoadUiText("IDS_S_USER_BRACE_COUNT"), {rows});
    UpdateData(false);
}

// Empties the search text along with the form, so callers that still need the search run
// FillUserList before this. The constructor calls it too, before any text is bound.
void CDlgUserUpdate::ClearUserForm()
{
    for (QString* text : {&searchText_, &id_, &name_, &pin_, &phone_, &column1_, &column2_, &column3_,
                          &remark_, &retiredText_, &deptName_, &deptCode_})
        text->clear();
    Control<QCheckBox>(kRetiredCheck)->setChecked(false);
    loadedUser_ = -1;
    // EnablePhotoCommands takes the user number from photo_, so it has to follow the reset.
    photo_->Reset();
    EnablePhotoCommands();
    UpdateData(false);
}

// Goes by the number photo_ holds, not by loadedUser_, and must be called after each Load or
// Reset. Number 0 counts as a user; only a negative one disables the buttons.
void CDlgUserUpdate::EnablePhotoCommands()
{
    // A photo is changed for the loaded user only.
    for (int id : {kErasePhotoButton, kUploadPhotoButton})
        GetDlgItem(id)->setEnabled(photo_->UserNumber() >= 0);
}

// Fills the form from the cells of the row, not from users_, so it works whatever the sorting or
// filtering of the list.
void CDlgUserUpdate::OnUserSelected(int row)
{
    const ListRowText cells = list_.Row(row);
    if (cells.isEmpty())
        return;
    const int number = static_cast<int>(LeadingNumber(cells.value(kNumberCell)));
    // A second click on the loaded user keeps what was typed since. With user 17 loaded and a new
    // remark in the edit, clicking row 17 again leaves that remark alone.
    if (number == loadedUser_)
        return;
    loadedUser_ = number;
    GetDlgItem(kIdEdit)->setEnabled(false);
    id_ = cells.value(kNumberCell);
    name_ = cells.value(kNameCell);
    deptName_ = cells.value(kDeptNameCell);
    column1_ = cells.value(kColumn1Cell);
    column2_ = cells.value(kColumn2Cell);
    column3_ = cells.value(kColumn3Cell);
    remark_ = cells.value(kRemarkCell);
    phone_ = cells.value(kPhoneCell);
    pin_ = cells.value(kPinCell);
    retiredText_ = cells.value(kRetiredCell);
    Control<QCheckBox>(kRetiredCheck)->setChecked(retiredText_ == QLatin1String("Y"));
    deptCode_ = cells.value(kDeptCodeCell);
    const bool fetch = Control<QCheckBox>(kShowPhotoCheck)->isChecked();
    // Load is called even with the box unticked, so that photo_ knows whose photo the erase and
    // upload buttons concern; fetch only tells it whether to get the picture.
    Exchange([&] { photo_->Load(number, fetch); }, {.busy = false});
    EnablePhotoCommands();
    UpdateData(false);
    // Long texts show their beginning.
    for (int id : {kNameEdit, kPinEdit, kPhoneEdit, kColumn1Edit, kColumn2Edit, kColumn3Edit, kRemarkEdit,
                   kDeptNameEdit})
        Control<QLineEdit>(id)->setCursorPosition(0);
}

// The values go in by position and are all QString, so two swapped ones would still compile. The
// department goes by its code, not its name, and the retired flag is read from its check box in
// OnUpdateUser.
UserFormTexts CDlgUserUpdate::Form() const
{
    return {id_, name_, pin_, phone_, column1_, column2_, column3_, remark_, deptCode_};
}

void CDlgUserUpdate::OnUpdateUser()
{
    UpdateData(true);
    // The same copy is checked and sent, so the record holds exactly the texts that passed
    // validation.
    const UserFormTexts form = Form();
    if (auto error = ValidateUserInput(form)) {
        ShowFormError(*error);
        return;
    }
    if (ShowMessageBox(LoadUiText("IDS_Q_UPDATE_USER"), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                       MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    const wkUser record = UpdatedUserRecord(form, Control<QCheckBox>(kRetiredCheck)->isChecked());
    bool updated = false;
    Exchange(
        [&] {
            if (!CBaseController().UpdateUser(record))
                return false;
            // Set between the two requests, so a photo refused after the user was accepted still
            // leads to the refill below.
            updated = true;
            // The photo request only when the photo was replaced or erased.
            return photo_->SendChange();
        },
        {.busy = false});
    // A refused update leaves the form as typed; once the server took the
    // user, the list shows what it holds now (a refused photo has shown its box).
    if (!updated)
        return;
    // Repeats the search that is still in the edit, or lists all when it is empty, before the form
    // is cleared.
    FillUserList();
    ClearUserForm();
}

void CDlgUserUpdate::OnDeleteUser()
{
    UpdateData(true);
    if (ShowMessageBox(LoadUiText("IDS_Q_DELETE_USER"), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                       MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    const std::vector<int> rows = list_.List()->GetSelectedRows();
    if (rows.empty()) {
        ShowFormError({"IDS_S_CHOOSE_USER", {}, kUserList});
        return;
    }
    // The rows are turned into user numbers before the first request, so the deletions depend on
    // no row position.
    std::vector<int> numbers;
    for (int row : rows)
        numbers.push_back(static_cast<int>(LeadingNumber(list_.Row(row).value(kNumberCell))));

    // With three users selected and the second refused, this ends at 2 and the list is refilled.
    // At 0 the list and the form stay as they are.
    std::size_t deleted = 0;
    Exchange([&] {
        // A refused deletion shows its own box; the next user follows.
        for (int number : numbers)
            if (CBaseController().DeleteUser(number))
                ++deleted;
    });
    // The users deleted before a failure leave the list too.
    if (deleted == 0)
        return;
    FillUserList();
    ClearUserForm();
}

void CDlgUserUpdate::OnPickDepartment()
{
    // Takes over what was typed so far; otherwise UpdateData(false) at the end would write the
    // older strings over it.
    UpdateData(true);
    CDlgSearchDcCode picker(this);
    if (picker.DoModal() == IDOK) {
        deptCode_ = picker.GetDeptCode();
        deptName_ = DeptNameByCode(departments_, ToNarrow(deptCode_));
        // A department added since this dialog's last refresh: the picker's own name.
        if (deptName_.isEmpty())
            deptName_ = picker.GetDeptName();
    } else {
        deptCode_.clear();
        deptName_.clear();
    }
    UpdateData(false);
    Control<QLineEdit>(kDeptNameEdit)->setCursorPosition(0);
}
