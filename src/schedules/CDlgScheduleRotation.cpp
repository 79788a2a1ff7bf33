/*
 * Produces one cycle of work codes for the editor's batch fill. BuildRotationRows fills the grid
 * from the chosen length and basic code, the user may then change rows, and OnApply checks them
 * and copies them into names_ and codes_. Those two lists are the dialog's whole result and are
 * read by the caller after the modal loop has ended.
 */
#include "schedules/CDlgScheduleRotation.h"

#include "platform/ui/XListCtrl.h"
#include "schedules/CDlgScheduleRotationIds.h"
#include "schedules/ScheduleFills.h"
#include "schedules/ScheduleRecords.h"
#include "text/UiText.h"

#include "ui_Template159.h"

#include <QComboBox>

using namespace CDlgScheduleRotationIds;

CDlgScheduleRotation::CDlgScheduleRotation(QWidget* parent)
    : ui_(std::make_unique<Ui::Template159>()), grid_(ScheduleGridKind::Rotation, catalogue_)
{
    // Qt::Dialog keeps this a window of its own; setParent without a window flag would embed it in
    // the parent as a child widget.
    if (parent)
        setParent(parent, windowFlags() | Qt::Dialog);
    ui_->setupUi(this);
}

CDlgScheduleRotation::~CDlgScheduleRotation() = default;

bool CDlgScheduleRotation::OnInitDialog()
{
    CenterWindow();
    // A failed load leaves the combo empty: building the rows then asks for a code.
    Exchange([this] { catalogue_ = LoadWorkCodeCatalogue(); });
    FillBasicCodeCombo(Control<QComboBox>(kBasicCodeCombo), catalogue_);
    auto* length = Control<QComboBox>(kLengthCombo);
    // Each item carries its number of days as data, and its position is one less: a default of 7
    // days would be index 6. BuildRotationRows reads the data, not the position.
    for (int days = 1; days <= kRotationMaxDays; ++days)
        length->addItem(QString::asprintf("%d", days), days);
    length->setCurrentIndex(kRotationDefaultDays - 1);
    grid_.SetUp(Control<XListCtrl>(kDayGrid));

    OnCommand(kBuildButton, [this] { BuildRotationRows(); });
    OnCommand(kApplyButton, [this] { OnApply(); });

    setWindowTitle(LoadUiText("IDS_S_T_A_SCHEDULE_BIND"));
    Control<XListCtrl>(kDayGrid)->setAccessibleName(windowTitle());
    SetDlgItemTexts({{kLengthLabel, "IDS_S_TA_SCHEDULE_ROTATION"},
                     {kBuildButton, "IDS_S_SCHEDULE_CHANGE"},
                     {kBasicCodeLabel, "IDS_S_BASIC_WORK_CODE"},
                     {kApplyButton, "IDS_S_APPLY"},
                     {IDCANCEL, "IDS_S_CLOSE"}});
    UpdateData(false);
    return true;
}

void CDlgScheduleRotation::BuildRotationRows()
{
    // Cleared before the code is checked, so a refused build leaves an empty grid and Apply has no
    // earlier cycle to take.
    grid_.Clear();
    const int basic = Control<QComboBox>(kBasicCodeCombo)->currentIndex();
    if (basic < 0) {
        ShowErrorBox(LoadUiText("IDS_S_SET_WORK_CODE"));
        return;
    }
    const int days = Control<QComboBox>(kLengthCombo)->currentData().toInt();
    grid_.Fill(RotationCycleRows(start_, days, catalogue_, basic));
}

void CDlgScheduleRotation::OnApply()
{
    // Emptied before the checks, so that an Apply that is refused leaves no entries of an earlier
    // attempt behind.
    names_.clear();
    codes_.clear();
    const std::vector<ScheduleGridRow> rows = grid_.Rows();
    if (rows.empty()) {
        ShowErrorBox(LoadUiText("IDS_S_NOTHING_SCHEDULE"));
        return;
    }
    // Every day of the cycle needs a code the server knows.
    if (const std::optional<std::size_t> row = FirstRowWithoutCode(rows, catalogue_)) {
        ShowErrorBox(NoWorkCodeOnDayText(rows[*row]));
        return;
    }
    // Both lists grow in the same step, which keeps them equally long and lets the caller pair
    // them by index.
    for (const RotationEntry& entry : grid_.RotationEntries()) {
        names_ << entry.name;
        codes_ << entry.code;
    }
    EndDialog(IDOK);
}
