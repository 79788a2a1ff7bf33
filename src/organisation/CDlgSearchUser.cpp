/*
 * Searches the server's users, lists the matches and hands the chosen one to the caller through
 * UserNumber and GetUserName. departments_ is loaded first, because each row's department name is
 * looked up in it. FillUserSearchList rebuilds users_, the rows and the count label for a search.
 * OK and a double click both find the row with ChosenRow and take its cells with TakeRow, which
 * ends the dialog.
 */
#include "organisation/CDlgSearchUser.h"

#include "organisation/CDlgSearchUserIds.h"
#include "platform/ui/CListCtrlEx.h"
#include "protocol/CBaseController.h"
#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include "ui_Template147.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace CDlgSearchUserIds;

namespace {

// Columns 1 to 10 sort by their own cell, the department code by the number.
constexpr RowSortRule kSortRule{10, true};

// Copies the records out of the list of pointers and skips null ones, so the vectors kept in the
// dialog do not depend on the answer.
template <class Record> std::vector<Record> Values(const CBaseController::RecordList<Record>& list)
{
    std::vector<Record> values;
    for (const auto& r : list)
        if (r)
            values.push_back(*r);
    return values;
}

} // namespace

CDlgSearchUser::CDlgSearchUser(QWidget* parent) : ui_(std::make_unique<Ui::Template147>()), list_(kSortRule)
{
    if (parent)
        setParent(parent, windowFlags() | Qt::Dialog);
    ui_->setupUi(this);
    ResetUserPicker();
}

CDlgSearchUser::~CDlgSearchUser() = default;

void CDlgSearchUser::ResetUserPicker()
{
    searchText_.clear();
    listLabel_ = LoadUiText("IDS_S_USER_BRACE");
    UserNumber = -1;
    userName_.clear();
}

bool CDlgSearchUser::OnInitDialog()
{
    LoadPickerDepartments();

    auto* list = Control<CListCtrlEx>(kUserList);
    // The column order is a contract: FillUserSearchList inserts its eleven cells in this order,
    // and TakeRow reads the number from column 0 and the name from column 1.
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
                       {LoadUiText("IDS_S_DEPT_CODE"), Qt::AlignRight, 10}});
    list->SetColumnHideable(0, true); // here the first column may go too
    connect(list, &CListCtrlEx::rowDoubleClicked, this,
            [this] { RunGuarded([this] { OnUserDoubleClick(); }); });

    auto* field = Control<QComboBox>(kFieldCombo);
    int index = 0;
    // Each entry carries its position as data, 0 for the name to 4 for the third column, and the
    // search sends that number as the field; a change of order here changes what is searched.
    for (const char* key : {"IDS_S_NAME", "IDS_S_DEPT", "IDS_S_COLUMN_1", "IDS_S_COLUMN_2", "IDS_S_COLUMN_3"})
        field->addItem(LoadUiText(key), index++);
    field->setCurrentIndex(0);

    BindText(kSearchEdit, &searchText_);
    BindText(kListLabel, &listLabel_);
    OnCommand(kSearchButton, [this] { FillUserSearchList(); });
    OnCommand(kRefreshButton, [this] { OnRefreshUsers(); });
    SetDefID(kSearchButton);

    setWindowTitle(LoadUiText("IDS_S_USER_SEARCH"));
    field->setAccessibleName(LoadUiText("IDS_S_SH"));
    Control<QLineEdit>(kSearchEdit)->setAccessibleName(LoadUiText("IDS_S_SH"));
    SetDlgItemTexts({{kIncludeLeftLabel, "IDS_S_INCLUDE_OUT_USER"},
                     {kSearchButton, "IDS_S_SH"},
                     {kRefreshButton, "IDS_S_REFRESH"},
                     {IDOK, "IDS_S_OK"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    Control<QCheckBox>(kIncludeLeftCheck)->setAccessibleName(LoadUiText("IDS_S_INCLUDE_OUT_USER"));
    UpdateData(false);
    Control<QLineEdit>(kSearchEdit)->setFocus();
    return true;
}

void CDlgSearchUser::LoadPickerDepartments()
{
    CBaseController::RecordList<kov_protocol::wkDepartment> records;
    Exchange([&] { return CBaseController().GetDepartmentList(records); }, {.busy = false});
    departments_ = Values(records);
}

void CDlgSearchUser::ClearUserRows()
{
    users_.clear();
    list_.ClearListRows();
    // Writes the bound members to the screen, the search text among them: a caller that wants to
    // keep what was typed has to read it first, as FillUserSearchList does.
    UpdateData(false);
}

void CDlgSearchUser::FillUserSearchList()
{
    UpdateData(true);
    // No count until a search has listed its users: a failed one shows none.
    listLabel_ = LoadUiText("IDS_S_USER_BRACE");
    ClearUserRows();
    const bool withLeft = Control<QCheckBox>(kIncludeLeftCheck)->isChecked();
    const int field = Control<QComboBox>(kFieldCombo)->currentData().toInt();
    int count = 0;
    Exchange([&] {
        list_.Fill([&] {
            CBaseController::RecordList<kov_protocol::wkUser> records;
            // An empty search text asks for the whole list, and the field choice plays no part.
            // Otherwise the text is wrapped, so "kim" goes out as "%kim%", and the letter A or N
            // follows the check box.
            if (searchText_.isEmpty()) {
                if (!CBaseController().GetUserList(records))
                    return;
            } else {
                const std::string pattern = "%" + ToNarrow(searchText_) + "%";
                if (!CBaseController().SearchUsers(field, pattern, withLeft ? "A" : "N", records))
                    return;
            }
            users_ = Values(records);
            for (const kov_protocol::wkUser& user : users_) {
                if (user.dept_code.empty())
                    continue;
                if (!withLeft && user.retired.view() == "Y")
                    continue;
                QString deptName;
                for (const kov_protocol::wkDepartment& d : departments_)
                    if (d.dept_code.view() == user.dept_code.view())
                        deptName = ToWide(d.dept_name.view()); // the last one listed
                list_.Insert({QString::number(user.user_number), ToWide(user.name.view()), deptName,
                              ToWide(user.column_1.view()), ToWide(user.column_2.view()),
                              ToWide(user.column_3.view()), ToWide(user.remark.view()),
                              ToWide(user.phone.view()), ToWide(user.pin.view()), ToWide(user.retired.view()),
                              ToWide(user.dept_code.view())});
                // Counts rows, not records: of five records, one without a department code and one
                // marked Y with the box off, three are counted.
                ++count;
            }
            listLabel_ = FormatUiText(LoadUiText("IDS_S_USER_BRACE_COUNT"), {count});
        });
    });
    UpdateData(false);
}

void CDlgSearchUser::OnRefreshUsers()
{
    LoadPickerDepartments();
    // The search runs before the reset, so it still uses the text on screen; the reset then
    // empties the field and forgets the choice.
    FillUserSearchList();
    ResetUserPicker();
    UpdateData(false);
}

int CDlgSearchUser::ChosenRow() const
{
    const auto* list = Control<CListCtrlEx>(kUserList);
    const int row = list->GetSelectionMark();
    // The mark can stay on a row whose selection was taken away, so both are tested. The test for
    // a negative row comes first because topLevelItem gives null for it.
    if (row < 0 || !list->topLevelItem(row)->isSelected())
        return -1;
    return row;
}

void CDlgSearchUser::TakeRow(int row)
{
    // Read from the row's own cells, not from users_: sorting and the skipped records mean that a
    // row number is no index into users_.
    const ListRowText cells = list_.Row(row);
    bool ok = false;
    UserNumber = cells.value(0).toInt(&ok);
    if (!ok)
        UserNumber = static_cast<int>(LeadingNumber(cells.value(0)));
    userName_ = cells.value(1);
    EndDialog(IDOK);
}

void CDlgSearchUser::OnChooseUser()
{
    const int row = ChosenRow();
    if (row < 0) {
        ShowError(LoadUiText("IDS_S_CHOOSE_USER"));
        return;
    }
    TakeRow(row);
}

void CDlgSearchUser::OnUserDoubleClick()
{
    // Unlike OK, a double click with no chosen row is passed over without a message.
    const int row = ChosenRow();
    if (row >= 0)
        TakeRow(row);
}
