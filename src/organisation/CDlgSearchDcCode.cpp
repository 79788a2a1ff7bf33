/*
 * Lets the user pick one department from a tree and keeps its code and name for the caller.
 * FillDepartmentPicker builds tree_ from the server's list and shows it in the widget.
 * OnChooseDepartment turns the selected item back into a node index and reads that node from
 * tree_, so the widget and tree_ have to come from the same build.
 */
#include "organisation/CDlgSearchDcCode.h"

#include "organisation/CDlgSearchDcCodeIds.h"
#include "organisation/DepartmentTreeWidget.h"
#include "protocol/CBaseController.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include "ui_Template146.h"

#include <QTreeWidget>

using namespace CDlgSearchDcCodeIds;

CDlgSearchDcCode::CDlgSearchDcCode(QWidget* parent) : ui_(std::make_unique<Ui::Template146>())
{
    if (parent)
        setParent(parent, windowFlags() | Qt::Dialog);
    ui_->setupUi(this);
}

CDlgSearchDcCode::~CDlgSearchDcCode() = default;

bool CDlgSearchDcCode::OnInitDialog()
{
    FillDepartmentPicker();
    setWindowTitle(LoadUiText("IDS_S_SEARCH_DEPT_CODE"));
    Control<QTreeWidget>(kDepartmentTree)->setAccessibleName(windowTitle());
    SetDlgItemTexts({{IDOK, "IDS_S_OK"}, {IDCANCEL, "IDS_S_CLOSE"}});
    UpdateData(false);
    return true;
}

void CDlgSearchDcCode::FillDepartmentPicker()
{
    auto* widget = Control<QTreeWidget>(kDepartmentTree);
    CBaseController::RecordList<kov_protocol::wkDepartment> records;
    // A failure leaves the list empty (nothing is kept of a failed answer):
    // the tree shows "Department" alone.
    Exchange([&] { return CBaseController().GetDepartmentList(records); },
             {.busy = false, .box = ErrorBox::Program});
    tree_ = DepartmentTree::Build(records);
    ShowDepartmentTree(widget, tree_, LoadUiText("IDS_S_DEPT")); // "Department" in English
}

void CDlgSearchDcCode::OnChooseDepartment()
{
    const int node = SelectedDepartmentNode(Control<QTreeWidget>(kDepartmentTree));
    // The top item and a missing selection get different messages; both leave the dialog open.
    if (node == DepartmentTree::kRoot) {
        ShowError(LoadUiText("IDS_S_CAN_NOT_CHOOSE_TOP_MOST_DEPT"));
        return;
    }
    if (node < 0) {
        ShowError(LoadUiText("IDS_S_CHOOSE_DEPT"));
        return;
    }
    deptCode_ = ToWide(tree_.Node(node).code());
    deptName_ = ToWide(tree_.Node(node).name());
    EndDialog(IDOK);
}

void CDlgSearchDcCode::OnCancel()
{
    // Drops the choice of an earlier run of the same object, so after a cancel the getters return
    // empty strings.
    deptCode_.clear();
    deptName_.clear();
    EndDialog(IDCANCEL);
}

void CDlgSearchDcCode::OnDestroy()
{
    // Only the widget is emptied: deptCode_ and deptName_ stay for the caller to read after the
    // dialog has ended.
    Control<QTreeWidget>(kDepartmentTree)->clear();
}
