/*
 * Registers server users into a department: rows are ticked in the list, a department is selected
 * in the tree, and OnRegisterUsers sends one request for each ticked row until one is refused.
 * LoadGroupList, FillUserList and FillDepartmentTree run in that order, at the start and in
 * RefreshAll, because the list reads the group combo and the tree places the users that the list
 * has left in users_. A department is recognised by the code stored in its tree item.
 */
#include "organisation/CDlgUser.h"

#include "organisation/CDlgUserIds.h"
#include "organisation/DepartmentTree.h"
#include "organisation/UserImport.h"
#include "organisation/UserRecords.h"
#include "organisation/UserTreeIcons.h"
#include "platform/ui/CListCtrlEx.h"
#include "protocol/CBaseController.h"
#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include "ui_Template144.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

using namespace CDlgUserIds;
using kov_protocol::wkUser;

namespace {

// A department item carries its code; the root, count and user items carry none.
constexpr int kDeptCodeRole = Qt::UserRole;

} // namespace

CDlgUser::CDlgUser()
    : CDialog(kCloseCode), ui_(std::make_unique<Ui::Template144>()), list_(RowSortRule{7, true}),
      countText_(LoadUiText("IDS_S_USER_BRACE"))
{
    ui_->setupUi(this);
}

CDlgUser::~CDlgUser() = default;

bool CDlgUser::OnInitDialog()
{
    CenterWindow();
    auto* tree = Control<QTreeWidget>(kDepartmentTree);
    tree->setIconSize({16, 16});
    // Long department names scroll sideways instead of being cut.
    tree->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tree->header()->setStretchLastSection(false);
    LoadGroupList();

    auto* list = Control<CListCtrlEx>(kUserList);
    list_.SetUp(list, {{QStringLiteral("ID"), Qt::AlignLeft, 100},
                       {LoadUiText("IDS_S_NAME"), Qt::AlignLeft, 150},
                       {LoadUiText("IDS_S_COLUMN_1"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_COLUMN_2"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_COLUMN_3"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_PIN"), Qt::AlignRight, 80},
                       {LoadUiText("IDS_S_PHONE"), Qt::AlignRight, 80}});
    BindText(kCountLabel, &countText_);
    OnCommand(kSearchButton, [this] { FillUserList(); });
    OnCommand(kRefreshButton, [this] { RefreshAll(); });
    OnCommand(kRegisterButton, [this] { OnRegisterUsers(); });
    OnCommand(kReadExcelButton, [this] { OnReadExcel(); });
    OnCommand(kTickAllButton, [this] { SetTicks(1); });
    OnCommand(kUntickAllButton, [this] { SetTicks(0); });
    OnCommand(kInvertButton, [this] { SetTicks(-1); });
    // Needs the groups loaded, the columns set up and the count label bound; the tree after it
    // needs users_.
    FillUserList();
    FillDepartmentTree();

    setWindowTitle(LoadUiText("IDS_S_MENU_10"));
    SetDlgItemTexts({{kSearchButton, "IDS_S_SH"},
                     {kTickAllButton, "IDS_S_SELECT_ALL"},
                     {kUntickAllButton, "IDS_S_SELECT_ALL_NOT"},
                     {kInvertButton, "IDS_S_SELECT_INVERSE"},
                     {kRefreshButton, "IDS_S_REFRESH"},
                     {kReadExcelButton, "IDS_S_READ_EXCEL"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    Control<QComboBox>(kGroupCombo)->setAccessibleName(LoadUiText("IDS_S_USER_GROUP"));
    auto* registerButton = Control<QPushButton>(kRegisterButton);
    registerButton->setToolTip(LoadUiText("IDS_S_REGISTER_USERS"));
    registerButton->setAccessibleName(registerButton->toolTip());
    tree->setAccessibleName(LoadUiText("IDS_S_DEPT"));
    UpdateData(false);
    return true;
}

void CDlgUser::OnDestroy()
{
    departments_.clear();
    Control<QTreeWidget>(kDepartmentTree)->clear();
    list_.ClearListRows();
}

void CDlgUser::LoadGroupList()
{
    auto* combo = Control<QComboBox>(kGroupCombo);
    combo->clear();
    groups_.clear();
    // Position 0 stands for no group; FillUserList looks up a group ID only for a position above
    // 0.
    combo->addItem(LoadUiText("IDS_S_SELECT_ALL"));
    combo->setCurrentIndex(0);
    Exchange(
        [&] {
            CBaseController::RecordList<kov_protocol::wkGroup> answer;
            const bool loaded = CBaseController().GetGroupList(answer);
            for (const auto& group : answer) {
                if (!group)
                    continue;
                groups_.push_back(*group);
                combo->addItem(ToWide(group->group_name.view()));
            }
            return loaded;
        },
        {.busy = false});
    combo->setCurrentIndex(0);
}

void CDlgUser::FillUserList()
{
    UpdateData(true);
    auto* combo = Control<QComboBox>(kGroupCombo);
    const int groupId = combo->currentIndex() > 0 ? GroupIdByName(groups_, combo->currentText()) : -1;
    users_.clear();
    int rows = 0;
    Exchange([&] {
        list_.Fill([&] {
            // The group's users, then every user of the server; each once.
            CBaseController::RecordList<wkUser> answer;
            CBaseController().GetGroupUsers(groupId, answer);
            AppendNewUsers(users_, answer);
            answer.clear();
            CBaseController().GetUserList(answer);
            AppendNewUsers(users_, answer);
            for (const wkUser& user : users_) {
                // Users for whom the answer is 1 get no row but stay in users_, so the tree can
                // still show them. With users 1, 2 and 3 and an answer of 1 for user 2, the list
                // has two rows and the label says 2.
                if (CBaseController().CheckUserNumber(user.user_number) == 1)
                    continue;
                list_.Insert(RegistrationRow(user));
                ++rows;
            }
        });
    });
    CListCtrlEx* list = list_.List();
    // Every row starts unticked, so only ticks made after this fill count for OnRegisterUsers.
    for (int row = 0; row < list->GetItemCount(); ++row)
        list->SetCheck(row, false);
    countText_ = FormatUiText(LoadUiText("IDS_S_USER_BRACE_COUNT"), {rows});
    UpdateData(false);
}

void CDlgUser::FillDepartmentTree()
{
    auto* tree = Control<QTreeWidget>(kDepartmentTree);
    // Taken before clear() removes the items; SelectDepartment looks the code up again in the new
    // tree.
    const std::string selected = SelectedDeptCode();
    departments_.clear();
    tree->setUpdatesEnabled(false);
    tree->clear();
    // Painting is on again while the server is asked, and off only for the two changes of the
    // tree.
    tree->setUpdatesEnabled(true);

    CBaseController::RecordList<kov_protocol::wkDepartment> answer;
    Exchange([&] { CBaseController().GetDepartmentList(answer); });
    for (const auto& department : answer)
        if (department)
            departments_.push_back(*department);

    tree->setUpdatesEnabled(false);
    const DepartmentTree built = DepartmentTree::Build(departments_, DepartmentSiblingOrder::AsListed);
    std::vector<QTreeWidgetItem*> items(built.Nodes().size(), nullptr);
    // The lambda is handed itself as self, since it cannot name itself, and needs the written
    // return type because it calls itself before one could be deduced. Each call makes the item
    // for one node, then those of its children beneath it.
    const auto insert = [&](auto&& self, int index, QTreeWidgetItem* parent) -> void {
        const DepartmentNode& node = built.Node(index);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
        items[static_cast<std::size_t>(index)] = item;
        if (node.IsRoot()) {
            item->setText(0, LoadUiText("IDS_S_COMPANY"));
            item->setIcon(0, UserTreeIcon(UserTreeImage::Company));
        } else {
            item->setText(0, DepartmentItemText(node.record));
            item->setIcon(0, UserTreeIcon(UserTreeImage::Department));
            // The code is kept as bytes with its length, not as display text, so that
            // SelectedDeptCode gives back exactly what registration sends and SelectDepartment
            // compares.
            item->setData(0, kDeptCodeRole,
                          QByteArray(node.code().data(), static_cast<int>(node.code().size())));
            QStringList names;
            for (const wkUser& user : users_)
                if (user.dept_code.view() == node.code())
                    names << UserItemText(user);
            // Three users with this department's code give one count item saying 3 with three
            // items under it; a department without users gets no count item.
            if (!names.isEmpty()) {
                auto* count = new QTreeWidgetItem(item);
                count->setText(0, FormatUiText(LoadUiText("IDS_S_USER_COUNT"), {names.size()}));
                count->setIcon(0, UserTreeIcon(UserTreeImage::Count));
                for (const QString& name : names) {
                    auto* user = new QTreeWidgetItem(count);
                    user->setText(0, name);
                    user->setIcon(0, UserTreeIcon(UserTreeImage::User));
                }
                count->sortChildren(0, Qt::AscendingOrder);
            }
        }
        for (int child : node.children)
            self(self, child, item);
        // The company and the departments are opened; the count items are not, so user names show
        // only after a count item is opened.
        item->setExpanded(true);
    };
    for (int top : built.TopLevel())
        insert(insert, top, nullptr);
    tree->setUpdatesEnabled(true);
    SelectDepartment(selected);
}

void CDlgUser::RefreshAll()
{
    LoadGroupList();
    FillUserList();
    FillDepartmentTree();
}

std::string CDlgUser::SelectedDeptCode() const
{
    const QList<QTreeWidgetItem*> selected = Control<QTreeWidget>(kDepartmentTree)->selectedItems();
    if (selected.isEmpty())
        return {};
    // A company, count or user item has no data in this role and gives an empty string, the same
    // as no selection.
    return selected.front()->data(0, kDeptCodeRole).toByteArray().toStdString();
}

void CDlgUser::SelectDepartment(const std::string& code)
{
    if (code.empty())
        return;
    auto* tree = Control<QTreeWidget>(kDepartmentTree);
    // If the department is no longer in the tree, the loop ends without choosing an item.
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if ((*it)->data(0, kDeptCodeRole).toByteArray().toStdString() == code) {
            tree->setCurrentItem(*it);
            return;
        }
    }
}

void CDlgUser::OnRegisterUsers()
{
    CListCtrlEx* list = list_.List();
    std::vector<ListRowText> ticked;
    for (int row = 0; row < list->GetItemCount(); ++row)
        if (list->GetCheck(row))
            ticked.push_back(list_.Row(row));
    if (ticked.empty()) {
        ShowFormError({"IDS_S_CHOOSE_USER", {}, kUserList});
        return;
    }
    const std::string deptCode = SelectedDeptCode();
    // A count or user item selected under a department also ends here: registration needs the
    // department item itself.
    if (deptCode.empty()) {
        ShowFormError({"IDS_S_CHOOSE_DEPT", {}, kDepartmentTree});
        return;
    }

    std::size_t registered = 0;
    const bool all = Exchange([&] {
        for (const ListRowText& row : ticked) {
            // One refusal ends the run: with three rows ticked and the second refused, registered
            // is 1, the third is never sent, and the list and tree are reloaded.
            if (!CBaseController().RegisterUser(RegistrationRecord(row, deptCode)))
                return false;
            ++registered;
        }
        return true;
    });
    // After a refusal the users registered before it move to the tree too;
    // with none registered the ticks stay for another try.
    if (!all && registered == 0)
        return;
    // Rebuilds list and tree, which also clears the ticks and puts the group combo back to its
    // first entry.
    RefreshAll();
}

void CDlgUser::OnReadExcel()
{
    UpdateData(true);
    // The import runs its work through this dialog's Exchange. Neither the list nor the tree is
    // reloaded here.
    UserImport({.exchange = [this](const UserImport::Work& work) { return Exchange(work); }}).OnReadExcel();
}

void CDlgUser::SetTicks(int mode)
{
    CListCtrlEx* list = list_.List();
    // Mode 1 ticks, 0 unticks and a negative mode turns each row's tick over: ticked, unticked,
    // ticked becomes unticked, ticked, unticked.
    for (int row = 0; row < list->GetItemCount(); ++row)
        list->SetCheck(row, mode < 0 ? !list->GetCheck(row) : mode == 1);
}
