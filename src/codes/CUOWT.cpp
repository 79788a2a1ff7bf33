/*
 * Edits the rounding rules of one time code through a single working copy, form_: the click and
 * leave handlers read the controls into it, change their own part, and write the whole form back.
 * Choosing a code in the combo loads that code's rules into form_ through CBaseController, and
 * Apply checks form_ and sends it as one record. loaded_ is true only once rules for the chosen
 * code have arrived, and without it nothing is sent. With a preselected code, Close also stays
 * disabled until an Apply has run or a load has failed.
 */
#include "codes/CUOWT.h"

#include "codes/CUOWTIds.h"
#include "platform/interaction/MessageBoxService.h"
#include "protocol/CBaseController.h"
#include "text/UiText.h"

#include "ui_Template202.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimeEdit>

#include <algorithm>

using namespace CUOWTIds;

namespace {

std::size_t Index(RoundingCategory category)
{
    return static_cast<std::size_t>(category);
}

} // namespace

CUOWT::CUOWT(QWidget* parent) : CDialog(kCloseCode), ui_(std::make_unique<Ui::Template202>())
{
    ui_->setupUi(this);
    // A caption without a close box: Close is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // setParent without flags would reset the window flags and embed the dialog in the parent as a
    // plain child widget, so the flags set above are passed along.
    if (parent)
        setParent(parent, windowFlags());
}

// Defaulted here because the header only forward-declares Ui::Template202, and unique_ptr needs
// the complete type to delete it.
CUOWT::~CUOWT() = default;

// The combo's change signal is connected only after the list is filled and the first item chosen,
// so neither step starts a load; the one LoadRules call then covers the initial choice.
bool CUOWT::OnInitDialog()
{
    CenterWindow();
    for (int id : kUowtTimePickers)
        Control<QTimeEdit>(id)->setDisplayFormat(QStringLiteral("HH:mm"));
    // c is at once the enumerator and the position in both control arrays, so the arrays must
    // follow the order of RoundingCategory. The lambdas capture category by value because they run
    // long after the loop has ended.
    for (int c = 0; c < kRoundingCategoryCount; ++c) {
        const auto category = static_cast<RoundingCategory>(c);
        OnCommand(kUowtCategoryRadios[c], [this, category] { OnCategoryClicked(category); });
        SetDigitsOnly(kUowtBasisEdits[c]);
        connect(Control<QLineEdit>(kUowtBasisEdits[c]), &QLineEdit::editingFinished, this,
                [this, category] { RunGuarded([&] { OnBasisLeft(category); }); });
    }
    for (int o = 0; o < kRoundingOptionCount; ++o) {
        const auto option = static_cast<RoundingOption>(o);
        OnCommand(kUowtOptionRadios[o], [this, option] { OnOptionClicked(option); });
    }
    for (int n = 0; n < static_cast<int>(kUowtNumberEdits.size()); ++n) {
        auto* edit = Control<QLineEdit>(kUowtNumberEdits[n]);
        // Up to six digits on each side of an optional point, with an optional minus. An empty
        // text, "-" and "." match too, so typing can pass through them; OnApply therefore parses
        // each edit again.
        edit->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("-?[0-9]{0,6}([.][0-9]{0,6})?")), edit));
        connect(edit, &QLineEdit::editingFinished, this, [this, n] { RunGuarded([&] { OnNumberLeft(n); }); });
    }
    OnCommand(kApplyButton, [this] { OnApply(); });
    OnCommand(kCloseButton, [this] { Close(); });

    CBaseController::RecordList<kov_protocol::wkTimeCode> records;
    Exchange([&] { return CBaseController().GetTimeCodeList(records); }, {.busy = false});
    items_ = UowtCodeItems(records);
    auto* combo = Control<QComboBox>(kCodeCombo);
    for (const UowtCodeItem& item : items_)
        combo->addItem(item.text);
    combo->setCurrentIndex(UowtPreselectedItem(items_, preselected_));
    // Must come before LoadRules, which enables Close again when no rules arrive; in the other
    // order a failed load would leave both buttons disabled.
    if (preselected_)
        GetDlgItem(kCloseButton)->setEnabled(false);
    connect(combo, &QComboBox::currentIndexChanged, this, [this] { RunGuarded([this] { LoadRules(); }); });
    LoadRules();

    setWindowTitle(LoadUiText("IDS_S_UOWT"));
    SetDlgItemTexts({{kCodeLabel, "IDS_S_WORKTIME_SELECT"},
                     {kEarlyWorkLabel, "IDS_S_WORK_EARLY_TIME"},
                     {kExtensionLabel, "IDS_S_WORK_EXTENSION_TIME"},
                     {kLateLabel, "IDS_S_LATE"},
                     {kEarlyLeaveLabel, "IDS_S_EARLY"},
                     {kBasicWorkLabel, "IDS_S_WORK_BASIC_TIME"},
                     {kNoRoundingLabel, "IDS_S_DEFAULT"},
                     {kUpToHourLabel, "IDS_S_ROUND_UP"},
                     {kDownToHourLabel, "IDS_S_ROUND_DOWN"},
                     {kOffToHourLabel, "IDS_S_ROUND_OFF"},
                     {kUpToTenLabel, "IDS_S_ROUND_UP_M"},
                     {kDownToTenLabel, "IDS_S_ROUND_DOWN_M"},
                     {kOffToTenLabel, "IDS_S_ROUND_OFF_M"},
                     {kDownToHalfHourLabel, "IDS_S_ROUND_DOWN_30M"},
                     {kUpToHalfHourLabel, "IDS_S_ROUND_UP_30M"},
                     {kEarlyWorkBasisLabel, "IDS_S_WORK_EARLY_TIME_BASIS"},
                     {kExtensionBasisLabel, "IDS_S_WORK_EXTENSION_TIME_BASIS"},
                     {kLateBasisLabel, "IDS_S_LATE_BASIS"},
                     {kEarlyLeaveBasisLabel, "IDS_S_EARLY_BASIS"},
                     {kBasicWorkBasisLabel, "IDS_S_BASIC_BASIS"},
                     {kEarlyNumberLabel, "IDS_S_EARLY_TIME_NUMBER"},
                     {kExtensionNumberLabel, "IDS_S_EXTENSION_TIME_NUMBER"},
                     {kNightNumberLabel, "IDS_S_NIGHT_WORK_TIME_NUMBER"},
                     {kBasicNumberLabel, "IDS_S_BASIC_TIME_NUMBER"},
                     {kNightLabel, "IDS_S_NIGHT_WORK_TIME_BASIS"},
                     {kLunchLabel, "IDS_S_LUNCH_WORK_TIME_BASIS"},
                     {kLateCalculationLabel, "IDS_S_LATE_CALCULATION"},
                     {kEarlyCalculationLabel, "IDS_S_EARLY_CALCULATION"},
                     {kApplyButton, "IDS_S_APPLY"},
                     {kCloseButton, "IDS_S_CLOSE"}});
    // The second picker of each period has no label of its own.
    Control<QTimeEdit>(kLunchEndPicker)->setAccessibleName(LoadUiText("IDS_S_LUNCH_WORK_TIME_BASIS"));
    Control<QTimeEdit>(kNightEndPicker)->setAccessibleName(LoadUiText("IDS_S_NIGHT_WORK_TIME_BASIS"));
    return true;
}

// Combo rows and items_ share one index, as the items were added in vector order. The index is -1
// when nothing is chosen, which gives null. The pointer stays valid because items_ is filled once,
// in OnInitDialog.
const UowtCodeItem* CUOWT::SelectedItem() const
{
    const int item = Control<QComboBox>(kCodeCombo)->currentIndex();
    if (item < 0 || static_cast<std::size_t>(item) >= items_.size())
        return nullptr;
    return &items_[static_cast<std::size_t>(item)];
}

void CUOWT::LoadRules()
{
    loaded_ = false;
    if (const UowtCodeItem* item = SelectedItem()) {
        CBaseController::RecordList<UnitsOfWorkingTime> records;
        bool refused = false;
        const bool ok = Exchange(
            [&] {
                refused = !CBaseController().LoadUnitsOfWorkingTime(records, item->code);
                return !refused;
            },
            {.busy = false});
        // A reply without a record gives the default form and still allows Apply, so a code can
        // get its first rules. A refusal shows the same defaults with Apply disabled. Any other
        // failure leaves refused false and form_ as it was, also with Apply disabled.
        if (ok) {
            form_ = UowtFormFromRecord(records.empty() ? nullptr : records.front().get());
            loaded_ = true;
        } else if (refused) {
            form_ = UowtFormFromRecord(nullptr);
        }
    }
    RefreshControls();
    GetDlgItem(kApplyButton)->setEnabled(loaded_);
    // Nothing to apply: Close must not wait for an Apply that cannot come.
    if (!loaded_)
        GetDlgItem(kCloseButton)->setEnabled(true);
}

// Neither the category nor the option radios are read here; those parts of form_ change through
// the click handlers and LoadRules.
void CUOWT::ReadControls()
{
    for (int c = 0; c < kRoundingCategoryCount; ++c) {
        const long long basis = LeadingNumber(GetDlgItemText(kUowtBasisEdits[c]));
        // Capped while still a long long: 3000000000 would not fit an int and becomes 1000000. The
        // limit that depends on the option is applied in OnBasisLeft.
        form_.basis[static_cast<std::size_t>(c)] = static_cast<int>(std::min(basis, 1000000LL));
    }
    for (std::size_t n = 0; n < kUowtNumberEdits.size(); ++n)
        if (const auto number = ParseUowtNumber(GetDlgItemText(kUowtNumberEdits[n])))
            form_.numbers[n] = *number;
    for (std::size_t t = 0; t < kUowtTimePickers.size(); ++t) {
        const QTime time = Control<QTimeEdit>(kUowtTimePickers[t])->time();
        form_.times[t] = {time.hour(), time.minute()};
    }
    form_.lateCalculation = Control<QCheckBox>(kLateCalculationBox)->isChecked();
    form_.earlyCalculation = Control<QCheckBox>(kEarlyCalculationBox)->isChecked();
}

// Rewrites the controls from form_, so typed text that was not read yet is lost; the handlers run
// ReadControls first to keep it. QLineEdit::setText does not emit editingFinished, so the leave
// handlers are not entered again from here.
void CUOWT::RefreshControls()
{
    for (int c = 0; c < kRoundingCategoryCount; ++c) {
        const auto category = static_cast<RoundingCategory>(c);
        Control<QRadioButton>(kUowtCategoryRadios[c])->setChecked(form_.category == category);
        auto* basis = Control<QLineEdit>(kUowtBasisEdits[c]);
        basis->setText(QString::number(form_.basis[Index(category)]));
        basis->setEnabled(UowtBasisEnabled(form_, category));
    }
    for (int o = 0; o < kRoundingOptionCount; ++o)
        Control<QRadioButton>(kUowtOptionRadios[o])
            ->setChecked(UowtOptionChecked(form_, static_cast<RoundingOption>(o)));
    for (std::size_t n = 0; n < kUowtNumberEdits.size(); ++n)
        SetDlgItemText(kUowtNumberEdits[n], UowtNumberText(form_.numbers[n]));
    for (std::size_t t = 0; t < kUowtTimePickers.size(); ++t)
        Control<QTimeEdit>(kUowtTimePickers[t])->setTime(QTime(form_.times[t].hour, form_.times[t].minute));
    Control<QCheckBox>(kLateCalculationBox)->setChecked(form_.lateCalculation);
    Control<QCheckBox>(kEarlyCalculationBox)->setChecked(form_.earlyCalculation);
}

void CUOWT::OnCategoryClicked(RoundingCategory category)
{
    ReadControls();
    form_.category = category;
    RefreshControls();
}

void CUOWT::OnOptionClicked(RoundingOption option)
{
    ReadControls();
    SelectUowtOption(form_, option);
    RefreshControls();
}

void CUOWT::OnBasisLeft(RoundingCategory category)
{
    ReadControls();
    int& basis = form_.basis[Index(category)];
    basis = ClampUowtBasis(basis, UowtOption(form_, category));
    RefreshControls();
}

void CUOWT::OnNumberLeft(int number)
{
    ReadControls();
    float& value = form_.numbers[static_cast<std::size_t>(number)];
    value = ClampUowtNumber(value);
    RefreshControls();
}

void CUOWT::OnApply()
{
    const UowtCodeItem* item = SelectedItem();
    bool applied = false;
    if (item && loaded_) {
        // Checked on the texts, before ReadControls: that method skips an edit that does not parse
        // and keeps the older number, which would then be sent unnoticed.
        for (int id : kUowtNumberEdits)
            if (!ParseUowtNumber(GetDlgItemText(id))) {
                ShowFormError(FormError{"IDS_S_UOWT_NUMBER_RANGE", {}, id});
                return;
            }
        ReadControls();
        if (auto error = ValidateUowtForm(form_, item)) {
            ShowFormError(*error);
            return;
        }
        const UnitsOfWorkingTime record = BuildUowtRecord(form_, *item);
        applied =
            Exchange([&] { return CBaseController().ApplyUnitsOfWorkingTime(record); }, {.busy = false});
    }
    const QString outcome = LoadUiText(applied ? "IDS_S_UOWT_SUCCESS" : "IDS_S_UOWT_FAILURE");
    ShowMessageBox(outcome, outcome, MessageIcon::None);
    // An attempt that got past the checks releases Close even when it failed; the early returns
    // above leave it disabled.
    if (preselected_)
        GetDlgItem(kCloseButton)->setEnabled(true);
}

void CUOWT::Close()
{
    // A modal run ends with IDCANCEL whether or not rules were applied, so the result does not
    // tell the caller which happened.
    if (IsModalRun())
        EndDialog(IDCANCEL);
    else
        CloseModeless();
}

void CUOWT::OnCancel()
{
    if (GetDlgItem(kCloseButton)->isEnabled())
        Close();
}
