#pragma once

#include "organisation/ManagementList.h"
#include "platform/ui/CListCtrlEx.h"
#include "protocol/records/wkDepartment.h"
#include "protocol/records/wkUser.h"
#include "schedules/ScheduleUsers.h"

#include <QIcon>
#include <QLabel>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

// The users of a schedule editor (list 1044 and its count label 1031): one
// checkable row per user, sortable by any column, user numbers as numbers.
// It keeps the user records of the last fill; department names come from
// the dialog's department list, which must outlive it.
class ScheduleUserList : public QObject {
    Q_OBJECT
public:
    explicit ScheduleUserList(const std::vector<kov_protocol::wkDepartment>& departments,
                              QObject* parent = nullptr);

    // Takes the dialog's list and label: the ten columns, the row icon, the
    // label's first text and the header-click sort.
    void SetUp(CListCtrlEx* list, QLabel* countLabel);

    // Deletes every row and forgets the user records.
    void ClearUserList();

    // One fill: clears the list, runs `addRows` (which sets the user records
    // and calls AddUser), then sets the count label, re-applies the list's
    // settings and the stored column state, and sorts. An exception ends
    // `addRows`; its text goes to the error box, the rows added so far stay.
    void Fill(const std::function<void()>& addRows);
    void SetUserRecords(std::vector<kov_protocol::wkUser> users) { users_ = std::move(users); }
    const std::vector<kov_protocol::wkUser>& UserRecords() const { return users_; }
    // Adds a user's row, checked or not, when the list shows that user at
    // all (IsListedUser); returns whether it did.
    bool AddUser(const kov_protocol::wkUser& user, bool checked);

    // The check buttons of the department editor.
    void CheckAll()
    {
        SetAllChecks([](bool) { return true; });
    }
    void UncheckAll()
    {
        SetAllChecks([](bool) { return false; });
    }
    void InvertChecks()
    {
        SetAllChecks([](bool checked) { return !checked; });
    }

    // The user number of every checked row, in row order.
    std::vector<int> CheckedUserNumbers() const;
    // The user number of a row; nothing for a row that does not exist.
    std::optional<int> UserNumberOfRow(int row) const;

    int RowCount() const;
    int SortKey() const { return rows_.SortKey(); }
    CListCtrlEx* List() const { return list_; }

private:
    void SetAllChecks(const std::function<bool(bool)>& next);

    const std::vector<kov_protocol::wkDepartment>& departments_;
    std::vector<kov_protocol::wkUser> users_;
    ManagementList rows_;
    QPointer<CListCtrlEx> list_;
    QPointer<QLabel> countLabel_;
    QIcon rowIcon_;
};
