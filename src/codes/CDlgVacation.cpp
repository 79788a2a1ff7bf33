/*
 * Gives CDlgTimeCode the vacation template and its three label texts; the kind has no labels for
 * times.
 */
#include "codes/CDlgVacation.h"

#include "ui_Template156.h"

using namespace CDlgVacationIds;

CDlgVacation::CDlgVacation() : CDlgTimeCode(TimeCodeKind::Vacation), ui_(std::make_unique<Ui::Template156>())
{
    ui_->setupUi(this);
}

// Ui::Template156 is complete here, as the unique_ptr needs to delete it.
CDlgVacation::~CDlgVacation() = default;

void CDlgVacation::SetTimeCodeTexts()
{
    SetDlgItemTexts({{kHeadingLine, "IDS_S_VACATION_CODE"},
                     {kCodeLabel, "IDS_S_VACATION_CODE"},
                     {kNameLabel, "IDS_S_VACATION_NAME"}});
}
