/*
 * Fills a checkable user list and reads the checked user numbers back from its rows. SetUp must
 * come first, as it supplies the widget; Fill then runs the caller's function, which adds rows
 * through AddUser. The ManagementList does the inserting and sorting, while the check, the icon
 * and the count label are handled here.
 */
#include "schedules/ScheduleUserList.h"

#include "app/AppIcons.h"
#include "platform/ui/CListCtrlEx.h"
#include "text/UiText.h"

#include <QHeaderView>
#include <QLabel>

ScheduleUserList::ScheduleUserList(const std::vector<kov_protocol::wkDepartment>& departments,
                                   QObject* parent)
    : QObject(parent), departments_(departments), rows_(kScheduleUserSortRule)
{
}

void ScheduleUserList::SetUp(CListCtrlEx* list, QLabel* countLabel)
{
    list_ = list;
    countLabel_ = countLabel;
    // Must precede the columns, since a header does not let a section be narrower than its
    // minimum.
    list->header()->setMinimumSectionSize(10); // the department code column is 10 pixels wide
    rows_.SetUp(list, {{QStringLiteral("ID"), Qt::AlignLeft, 80},
                       {LoadUiText("IDS_S_NAME"), Qt::AlignLeft, 150},
                       {LoadUiText("IDS_S_DEPT"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_COLUMN_1"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_COLUMN_2"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_COLUMN_3"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_REMARK"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_PHONE"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_PIN"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_DEPT_CODE"), Qt::AlignRight, 10}});
    list->setIconSize(QSize(16, 16));
    rowIcon_ = ProgramIcon();
    // Before the first fill there is no count to show, which differs from a count of 0.
    if (countLabel_)
        countLabel_->setText(UserCountText(std::nullopt));
    list->ApplyListSettings();
    list->RestoreColumnState();
}

// The count label keeps its text; only a fill updates it.
void ScheduleUserList::ClearUserList()
{
    users_.clear();
    rows_.ClearListRows();
}

void ScheduleUserList::Fill(const std::function<void()>& addRows)
{
    // Cleared before the callback runs, because the callback is what sets the new records.
    users_.clear();
    // The count shows the rows listed also when the fill fails on its way.
    struct CountOnExit {
        ScheduleUserList& list;
        // Runs when Fill is left, normally or by an exception, and counts the rows really in the
        // list.
        ~CountOnExit()
        {
            if (list.countLabel_)
                list.countLabel_->setText(UserCountText(list.RowCount()));
        }
    } count{*this};
    rows_.Fill(addRows);
}

bool ScheduleUserList::AddUser(const kov_protocol::wkUser& user, bool checked)
{
    if (!list_ || !IsListedUser(user))
        return false;
    rows_.Insert(ScheduleUserRow(user, departments_));
    // ManagementList inserts at the top; the fill sorts once at the end.
    list_->SetCheck(0, checked);
    list_->SetItemImage(0, rowIcon_);
    return true;
}

// Calls `next` with each row's present state and stores the answer, so one loop serves checking,
// unchecking and inverting.
void ScheduleUserList::SetAllChecks(const std::function<bool(bool)>& next)
{
    if (!list_)
        return;
    for (int row = 0; row < list_->GetItemCount(); ++row)
        list_->SetCheck(row, next(list_->GetCheck(row)));
}

std::vector<int> ScheduleUserList::CheckedUserNumbers() const
{
    std::vector<int> numbers;
    // RowCount() is 0 without a list, so the pointer is not used then. A checked row without a
    // readable number is left out.
    for (int row = 0; row < RowCount(); ++row)
        if (list_->GetCheck(row))
            if (const std::optional<int> number = UserNumberOfRow(row))
                numbers.push_back(*number);
    return numbers;
}

std::optional<int> ScheduleUserList::UserNumberOfRow(int row) const
{
    if (!list_ || row < 0 || row >= list_->GetItemCount())
        return std::nullopt;
    // Tells a real 0 from a cell that holds no number, for which toInt also returns 0.
    bool ok = false;
    const int number = list_->GetItemData(row).value(ScheduleUserCell::kNumber).toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

// The QPointer becomes null when the widget is destroyed, and the count is then 0.
int ScheduleUserList::RowCount() const
{
    return list_ ? list_->GetItemCount() : 0;
}
