#include "organisation/CDlgDepart.h"

#include "organisation/CDlgDepartIds.h"
#include "organisation/DepartmentForm.h"
#include "organisation/DepartmentSchedules.h"
#include "organisation/DepartmentTreeWidget.h"
#include "platform/interaction/MessageBoxService.h"
#include "protocol/CBaseController.h"
#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include "ui_Template141.h"

#include <QTreeWidget>

using namespace CDlgDepartIds;

CDlgDepart::CDlgDepart() : CDialog(kCloseCode), ui_(std::make_unique<Ui::Template141>())
{
    ui_->setupUi(this);
}

CDlgDepart::~CDlgDepart() = default;

bool CDlgDepart::OnInitDialog()
{
    CenterWindow();
    auto* tree = Control<QTreeWidget>(kDepartmentTree);
    tree->setIconSize(QSize(16, 16));
    connect(tree, &QTreeWidget::itemSelectionChanged, this, [this] { OnDepartmentSelected(); });

    BindText(kCodeEdit, &code_);
    BindText(kNameEdit, &name_);
    OnCommand(kRefreshButton, [this] { RebuildDepartmentTree(); });
    OnCommand(kAddButton, [this] { OnAddDepartment(); });
    OnCommand(kChangeButton, [this] { OnChangeDepartment(); });
    OnCommand(kDeleteButton, [this] { OnDeleteDepartment(); });

    // Without the codes the default schedules have no stamps; the dialog goes on.
    Exchange([this] { timeCodes_ = LoadWorkCodeCatalogue(); }, {.busy = false});
    RebuildDepartmentTree();

    setWindowTitle(LoadUiText("IDS_S_MENU_9"));
    tree->setAccessibleName(windowTitle());
    SetDlgItemTexts({{kSetupLine, "IDS_S_DEPT_SETUP"},
                     {kCodeLabel, "IDS_S_DEPT_CODE"},
                     {kNameLabel, "IDS_S_DEPT_NAME"},
                     {kRefreshButton, "IDS_S_REFRESH"},
                     {kAddButton, "IDS_S_ADD"},
                     {kChangeButton, "IDS_S_UPDATE"},
                     {kDeleteButton, "IDS_S_DELETE"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    UpdateData(false);
    return true;
}

void CDlgDepart::OnDestroy()
{
    Control<QTreeWidget>(kDepartmentTree)->clear();
}

int CDlgDepart::SelectedNode() const
{
    return SelectedDepartmentNode(Control<QTreeWidget>(kDepartmentTree));
}

void CDlgDepart::RebuildDepartmentTree()
{
    code_.clear();
    name_.clear();
    UpdateData(false);
    CBaseController::RecordList<kov_protocol::wkDepartment> records;
    // A failed list keeps nothing: the company stands alone, nothing shown is stale.
    Exchange([&] { return CBaseController().GetDepartmentList(records); }, {.box = ErrorBox::Program});
    tree_ = DepartmentTree::Build(records);
    ShowDepartmentTree(Control<QTreeWidget>(kDepartmentTree), tree_, LoadUiText("IDS_S_COMPANY"),
                       CompanyTreeIcon(), DepartmentTreeIcon());
}

void CDlgDepart::OnDepartmentSelected()
{
    const int node = SelectedNode();
    if (node > DepartmentTree::kRoot) {
        code_ = ToWide(tree_.Node(node).code());
        name_ = ToWide(tree_.Node(node).name());
    } else {
        code_.clear();
        name_.clear();
    }
    UpdateData(false);
}

void CDlgDepart::OnAddDepartment()
{
    UpdateData(true);
    const int parent = SelectedNode();
    if (auto error = ValidateDepartmentInput(code_, name_, parent >= 0)) {
        ShowFormError(*error);
        return;
    }
    lastAddedCode_ = code_;
    const kov_protocol::wkDepartment record = NewDepartmentRecord(tree_, parent, code_, name_);
    if (auto error = CheckDepartmentLevel(record.level)) {
        ShowFormError(*error);
        return;
    }
    bool refused = false;
    const bool saved = Exchange(
        [&] {
            refused = !CBaseController().SaveDepartment(record);
            return !refused;
        },
        {.box = ErrorBox::Program});
    if (!saved && !refused)
        return; // no answer: the tree shows its last rebuild
    RebuildDepartmentTree();
    if (!saved)
        return;
    if (ShowMessageBox(LoadUiText("IDS_Q_SET_DEPT_SCHEDULE"), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                       MessageIcon::Question, MessageButtons::YesNo) != MessageAnswer::Yes)
        return;
    const std::string code = ToNarrow(lastAddedCode_);
    Exchange([&] { return ApplyDepartmentSchedule(code, timeCodes_, BusyOwner()); },
             {.busy = false, .box = ErrorBox::Program});
}

void CDlgDepart::OnChangeDepartment()
{
    UpdateData(true);
    const int node = SelectedNode();
    if (auto error = ValidateDepartmentInput(code_, name_, node >= 0)) {
        ShowFormError(*error);
        return;
    }
    if (auto error = CheckChosenDepartment(tree_, node, code_)) {
        ShowFormError(*error);
        return;
    }
    const kov_protocol::wkDepartment record = RenamedDepartmentRecord(tree_, node, name_);
    if (auto error = CheckDepartmentLevel(record.level)) {
        ShowFormError(*error);
        return;
    }
    bool refused = false;
    const bool saved = Exchange([&] {
        refused = !CBaseController().SaveDepartment(record);
        return !refused;
    });
    if (saved || refused)
        RebuildDepartmentTree();
}

void CDlgDepart::OnDeleteDepartment()
{
    UpdateData(true);
    const int node = SelectedNode();
    if (auto error = CheckChosenDepartment(tree_, node, code_)) {
        ShowFormError(*error);
        return;
    }
    const DepartmentNode& chosen = tree_.Node(node);
    const QString question =
        FormatUiText(LoadUiText("IDS_Q_DELETE_DEPT"), {ToWide(chosen.name()), ToWide(chosen.code())});
    if (ShowMessageBox(question, LoadUiText("IDS_S_APP_WINDOW_TITLE"), MessageIcon::Question,
                       MessageButtons::YesNo) != MessageAnswer::Yes)
        return;

    const std::vector<std::string> codes = tree_.SubtreeCodes(node);
    std::size_t deleted = 0;
    bool refused = false;
    Exchange([&] {
        for (const std::string& code : codes) {
            if (!CBaseController().DeleteDepartment(code)) {
                refused = true;
                return false;
            }
            ++deleted;
        }
        return true;
    });
    // What the server holds now, unless nothing was deleted because no answer came.
    if (deleted > 0 || refused || deleted == codes.size())
        RebuildDepartmentTree();
}
