/*
 * Creates the first schedules of a department by sending one record a day between an opening and a
 * closing notice. DefaultScheduleDays works out the days, and ApplyDepartmentSchedule sends them
 * and reports the outcome in a box. Any failure after the opening notice ends in a box and a false
 * result, not in an exception for the caller.
 */
#include "organisation/DepartmentSchedules.h"

#include "codes/TimeCodeForm.h"
#include "platform/interaction/BusyIndicator.h"
#include "platform/interaction/MessageBoxService.h"
#include "platform/os/Clock.h"
#include "protocol/CBaseController.h"
#include "schedules/ScheduleRecords.h"
#include "text/ExceptionMessage.h"
#include "text/UiText.h"

#include <stdexcept>

namespace {

constexpr int kMonths = 3;

// A notice refused on its throw road has thrown; a false is a failure too.
void Notify(std::int32_t flag)
{
    if (!CBaseController().NotifyWorkDataChange(flag))
        throw std::runtime_error(LoadUiTextNarrow("IDS_S_FAIL_CHANGE_WORK_DATA"));
}

} // namespace

std::vector<QDate> DefaultScheduleDays(const QDate& today)
{
    std::vector<QDate> days;
    // An invalid date gives an empty list, since no month can be taken from it.
    if (!today.isValid())
        return days;
    const QDate first(today.year(), today.month(), 1);
    // The end is exclusive. Any day in November gives 1 November up to, but not including, 1
    // February: 30 + 31 + 31 = 92 days.
    for (QDate day = first; day < first.addMonths(kMonths); day = day.addDays(1))
        days.push_back(day);
    return days;
}

bool ApplyDepartmentSchedule(const std::string& deptCode, const WorkCodeCatalogue& catalogue,
                             BusyIndicator* busy)
{
    Notify(0);
    const QDate today = platform::LocalNow().date();
    ScopedBusy indicator(busy);
    try {
        // Thrown inside the try block so that the closing notice is sent for an empty code as
        // well.
        if (deptCode.empty())
            throw std::runtime_error(LoadUiTextNarrow("IDS_S_CHOOSE_DEPT"));
        for (const QDate& day : DefaultScheduleDays(today)) {
            const CBaseController::RecordList<kov_protocol::wkDeptSchedule> one{
                boost::make_shared<kov_protocol::wkDeptSchedule>(
                    MakeDeptScheduleRecord(deptCode, day, kDefaultTimeCode, catalogue))};
            if (!CBaseController().SaveDeptSchedules(one))
                throw std::runtime_error(LoadUiTextNarrow("IDS_S_FAIL_CHANGE_WORK_DATA"));
        }
    } catch (const std::exception&) {
        // The closing notice goes whatever happened; the box below names the failure.
        try {
            CBaseController().NotifyWorkDataChange(1);
        } catch (const std::exception&) {
        }
        // Stopped by hand because the scope lasts until the return, which would keep the indicator
        // on behind the open box.
        indicator.Stop();
        ShowErrorBox(LoadUiText("IDS_S_FAIL_SET_SCHEDULE"));
        return false;
    }
    // Kept out of the try block above, whose handler would otherwise send the closing notice a
    // second time after it failed.
    try {
        Notify(1);
    } catch (const std::exception& e) {
        indicator.Stop();
        ShowErrorBox(ExceptionMessage(e));
        return false;
    }
    indicator.Stop();
    ShowMessageBox(LoadUiText("IDS_S_COMPLETE_SET_SCHEDULE"), LoadUiText("IDS_S_APP_WINDOW_TITLE"),
                   MessageIcon::Information);
    return true;
}
