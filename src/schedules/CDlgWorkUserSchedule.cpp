/*
 * Works with two separate choices of user. The selected row sets currentUser_, whose last
 * scheduled day is shown in the label and whose saved schedule FillScheduleGrid loads; the checked
 * rows are the users OnSave puts in its snapshot. A search fills the list, a row selection sets
 * the current user, and only then can a schedule be loaded. The period, the basic code and the
 * save thread come from the base class.
 */
#include "schedules/CDlgWorkUserSchedule.h"

#include "platform/ui/CListCtrlEx.h"
#include "protocol/CBaseController.h"
#include "schedules/CDlgWorkUserScheduleIds.h"
#include "schedules/ScheduleFills.h"
#include "schedules/ScheduleSave.h"
#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include "ui_Template160.h"

#include <QComboBox>
#include <QLabel>

using namespace CDlgWorkUserScheduleIds;

namespace {

// The search fields of request 20056, in the combo's order.
constexpr const char* kSearchFieldKeys[] = {"IDS_S_NAME", "IDS_S_DEPT", "IDS_S_COLUMN_1", "IDS_S_COLUMN_2",
                                            "IDS_S_COLUMN_3"};

} // namespace

CDlgWorkUserSchedule::CDlgWorkUserSchedule()
    : CDlgScheduleEditor(kCloseCode,
                         {kFirstDayPicker, kLastDayPicker, kBasicCodeCombo, kDayGrid, kRotationButton,
                          kSaveButton, kProgressBar, kProgressInfo, kProgressCounter, false}),
      ui_(std::make_unique<Ui::Template160>()), users_(departments_)
{
    ui_->setupUi(this);
}

CDlgWorkUserSchedule::~CDlgWorkUserSchedule() = default;

bool CDlgWorkUserSchedule::OnInitDialog()
{
    CenterWindow();
    auto* field = Control<QComboBox>(kSearchFieldCombo);
    // The index stored with each item is what FillUserSearchList sends as the search field, so the
    // order of kSearchFieldKeys is part of the request and not just of the display.
    for (int i = 0; i < static_cast<int>(std::size(kSearchFieldKeys)); ++i)
        field->addItem(LoadUiText(kSearchFieldKeys[i]), i);
    field->setCurrentIndex(0);
    InitEditor();
    CBaseController::RecordList<kov_protocol::wkDepartment> records;
    // A failed load is not fatal: departments_ stays empty and the dialog opens all the same.
    if (Exchange([&] { return CBaseController().GetDepartmentList(records); }))
        for (const auto& record : records)
            if (record)
                departments_.push_back(*record);
    auto* list = Control<CListCtrlEx>(kUserList);
    users_.SetUp(list, Control<QLabel>(kUserCountLabel));
    connect(list, &CListCtrlEx::rowSelected, this, [this](int row) { OnUserSelected(row); });

    auto* last = Control<QLabel>(kLastDateLabel);
    // A copy of the label's palette is changed and set back, so only the text colour differs and
    // the other colours stay.
    QPalette blue = last->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    last->setPalette(blue);

    BindText(kSearchTextEdit, &searchText_);
    OnCommand(kSearchUsersButton, [this] { FillUserSearchList(); });
    OnCommand(kSearchButton, [this] { FillScheduleGrid(); });
    OnCommand(kSaveButton, [this] { OnSave(); });

    setWindowTitle(LoadUiText("IDS_S_MENU_17"));
    SetDlgItemTexts({{kSearchUsersButton, "IDS_S_SH"},
                     {kBasicCodeLabel, "IDS_S_BASIC_WORK_CODE"},
                     {kPeriodLabel, "IDS_S_SETING_TIME"},
                     {kSearchButton, "IDS_S_SH"},
                     {kRotationButton, "IDS_S_SET_SCHEDULE_BUNDLE"},
                     {kSaveButton, "IDS_S_SAVE_SCHEDULE"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    field->setAccessibleName(LoadUiText("IDS_S_USER_SEARCH"));
    Control<QWidget>(kSearchTextEdit)->setAccessibleName(LoadUiText("IDS_S_USER_SEARCH"));
    Control<QWidget>(kLastDayPicker)->setAccessibleName(LoadUiText("IDS_S_SETING_TIME"));
    Control<QWidget>(kDayGrid)->setAccessibleName(windowTitle());
    UpdateData(false);
    return true;
}

void CDlgWorkUserSchedule::FillUserSearchList()
{
    // Brings the typed text into searchText_; without this call the search would use the text of
    // an earlier update.
    UpdateData(true);
    const int field = Control<QComboBox>(kSearchFieldCombo)->currentData().toInt();
    const QString text = searchText_;
    Exchange([&] {
        users_.Fill([&] {
            CBaseController::RecordList<kov_protocol::wkUser> records;
            // An empty text asks for the full user list. Otherwise the text is wrapped in percent
            // signs, so "ab" is sent as "%ab%".
            if (text.isEmpty())
                CBaseController().GetUserList(records);
            else
                CBaseController().SearchUsers(field, ToNarrow(QLatin1Char('%') + text + QLatin1Char('%')),
                                              "A", records);
            std::vector<kov_protocol::wkUser> users;
            for (const auto& record : records)
                if (record)
                    users.push_back(*record);
            users_.SetUserRecords(users);
            // Users are added unchecked here, while the department editor adds them checked. A
            // save therefore needs at least one row to be checked first.
            for (const kov_protocol::wkUser& user : users)
                users_.AddUser(user, false);
        });
    });
}

void CDlgWorkUserSchedule::OnUserSelected(int row)
{
    const std::optional<int> number = users_.UserNumberOfRow(row);
    // Only a change to another user asks the server.
    if (!number || *number == currentUser_)
        return;
    // Number and name are set before the call below, which reads both from the members.
    currentUser_ = *number;
    currentName_ = Control<CListCtrlEx>(kUserList)->GetItemText(row, ScheduleUserCell::kName);
    ShowLastScheduleDate();
}

void CDlgWorkUserSchedule::ShowLastScheduleDate()
{
    QString day;
    try {
        CBaseController::RecordList<kov_protocol::wkUserSchedule> records;
        CBaseController().FindUserSchedules(currentUser_, "9999", "9999", records);
        // Only the last record of the reply is used, and its pointer is tested before the day is
        // read.
        if (!records.empty() && records.back())
            day = ToWide(records.back()->day.view());
    } catch (const std::exception&) {
        day.clear(); // the label says it found nothing; it never shows a box
    }
    // Eight characters are needed for the three parts: "20240305" gives "2024", "03" and "05". An
    // empty or shorter day, also after a failed request, leads to the "not found" text with the
    // user's name.
    const QString text = day.size() >= 8
                             ? FormatUiText(LoadUiText("IDS_S_LAST_SCHEDULE_DATE"),
                                            {currentName_, day.mid(0, 4), day.mid(4, 2), day.mid(6, 2)})
                             : FormatUiText(LoadUiText("IDS_S_LAST_SCHEDULE_NOT_FOUND"), {currentName_});
    SetDlgItemText(kLastDateLabel, text);
}

void CDlgWorkUserSchedule::FillScheduleGrid()
{
    const std::optional<std::pair<QDate, QDate>> period = TakePeriod();
    if (!period)
        return;
    // A negative number means that no user has been selected yet; 0 would pass as a user number.
    if (currentUser_ < 0) {
        ShowErrorBox(LoadUiText("IDS_S_CHOOSE_USER"));
        return;
    }
    const std::optional<int> basic = TakeBasicCode();
    if (!basic)
        return;
    const std::string first = period->first.toString(QStringLiteral("yyyyMMdd")).toStdString();
    const std::string last = period->second.toString(QStringLiteral("yyyyMMdd")).toStdString();
    const int user = currentUser_;
    CBaseController::RecordList<kov_protocol::wkUserSchedule> records;
    // A load that fails leaves the grid as it was.
    if (!Exchange([&] { return CBaseController().GetUserSchedules(user, first, last, records); }))
        return;
    // The value true makes the codes editable in this grid, where the department editor passes
    // false.
    FillSearchRows(*period, SavedCodesByDay(records), *basic, true);
}

void CDlgWorkUserSchedule::OnSave()
{
    UserScheduleSnapshot snapshot;
    snapshot.checkedUsers = users_.CheckedUserNumbers();
    // Tested before StartSave, so without a checked user not even the opening notice goes to the
    // server.
    if (snapshot.checkedUsers.empty()) {
        ShowErrorBox(LoadUiText("IDS_S_CHOOSE_USER"));
        return;
    }
    snapshot.rows = GridRows();
    // currentUser_ keeps the last user selected, so it cannot tell whether a row is selected at
    // this moment. hasSelectedRow records that separately and needs both a marked row and a
    // selection that is not empty.
    snapshot.currentUser = currentUser_;
    auto* list = Control<CListCtrlEx>(kUserList);
    snapshot.hasSelectedRow = list->GetSelectionMark() >= 0 && list->GetSelectedCount() > 0;
    snapshot.catalogue = catalogue_;
    // The controls have been read by now, on the dialog's own thread; the work gets the moved
    // snapshot and nothing else of the dialog.
    StartSave([snapshot = std::move(snapshot)](ScheduleSaveContext& context) {
        RunUserScheduleSave(snapshot, context);
    });
}
