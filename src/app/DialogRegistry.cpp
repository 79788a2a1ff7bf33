/*
 * Ties menu commands to the dialog classes they open. kMenuDialogs takes each close code from the
 * dialog class itself, IsSoundRegistry checks the table against the menu while compiling, and
 * BuiltInDialogs turns it into the map that the frame searches by command ID. Adding a dialog
 * takes one line in the table and a close code that no other entry uses.
 */
#include "app/DialogRegistry.h"

#include "app/MenuCommands.h"
#include "codes/CDlgBusinessTour.h"
#include "codes/CDlgHoliday.h"
#include "codes/CDlgVacation.h"
#include "codes/CDlgWorkTime.h"
#include "codes/CUOWT.h"
#include "organisation/CDlgAdmin.h"
#include "organisation/CDlgDepart.h"
#include "organisation/CDlgDevice.h"
#include "organisation/CDlgEnvironment.h"
#include "organisation/CDlgSystem.h"
#include "organisation/CDlgUser.h"
#include "organisation/CDlgUserUpdate.h"
#include "platform/ui/CDialog.h"
#include "reports/day/CDlgReportCondition.h"
#include "reports/day/CDlgReportDay.h"
#include "reports/day/CDlgReportDayQuen.h"
#include "reports/period/CDlgReportOut.h"
#include "reports/period/CDlgReportOvertime.h"
#include "reports/period/CDlgReportResult.h"
#include "reports/period/CDlgReportUser.h"
#include "reports/period/CDlgReportVacation.h"
#include "reports/period/CDlgReportWorkLog.h"
#include "schedules/CDlgWorkDepartSchedule.h"
#include "schedules/CDlgWorkReproc.h"
#include "schedules/CDlgWorkUserSchedule.h"

#include <array>

namespace {

// One line per dialog: MenuDialog::Of<CDlgClass>(command ID).
// clang-format off
constexpr std::array kMenuDialogs{
    MenuDialog::Of<CDlgSystem>(32772),
    MenuDialog::Of<CDlgEnvironment>(32811),
    MenuDialog::Of<CDlgAdmin>(32824),
    MenuDialog::Of<CDlgDevice>(32823),
    MenuDialog::Of<CDlgUser>(32814),
    MenuDialog::Of<CDlgUserUpdate>(32816),
    MenuDialog::Of<CDlgWorkTime>(32773),
    MenuDialog::Of<CDlgHoliday>(32775),
    MenuDialog::Of<CDlgVacation>(32777),
    MenuDialog::Of<CDlgBusinessTour>(32819),
    MenuDialog::Of<CUOWT>(32840),
    MenuDialog::Of<CDlgReportWorkLog>(32829),
    MenuDialog::Of<CDlgReportDay>(32794),
    MenuDialog::Of<CDlgReportOut>(32830),
    MenuDialog::Of<CDlgReportVacation>(32831),
    MenuDialog::Of<CDlgReportCondition>(32828),
    MenuDialog::Of<CDlgReportDayQuen>(32844),
    MenuDialog::Of<CDlgReportUser>(32795),
    MenuDialog::Of<CDlgDepart>(32812),
    MenuDialog::Of<CDlgWorkReproc>(32834),
    MenuDialog::Of<CDlgWorkDepartSchedule>(32826),
    MenuDialog::Of<CDlgWorkUserSchedule>(32827),
    MenuDialog::Of<CDlgReportResult>(32797),
    MenuDialog::Of<CDlgReportOvertime>(32845),
};
// clang-format on

constexpr bool IsMenuCommand(int id)
{
    // An ID that is not in the menu gives false. So does About, which the frame opens itself
    // without a factory.
    for (const MenuCommand& command : kMenuCommands) {
        if (command.id == id)
            return id != ID_APP_ABOUT;
    }
    return false;
}

// Each entry names a menu command other than About and a close code of its
// own; no command and no close code is registered twice.
constexpr bool IsSoundRegistry()
{
    for (std::size_t i = 0; i < kMenuDialogs.size(); ++i) {
        const MenuDialog& entry = kMenuDialogs[i];
        // OnDialogClosed ignores code 0, so a dialog with that code would not be deleted when its
        // notice arrives.
        if (!IsMenuCommand(entry.command) || entry.closeCode == 0)
            return false;
        // Comparing with the earlier entries covers each pair once: entry 2 is checked against 0
        // and 1.
        for (std::size_t j = 0; j < i; ++j) {
            // A repeated command would overwrite the earlier entry in BuiltInDialogs. A repeated
            // close code would make the frame delete the dialog of the first command that matches,
            // which may be the wrong one.
            if (kMenuDialogs[j].command == entry.command || kMenuDialogs[j].closeCode == entry.closeCode)
                return false;
        }
    }
    return true;
}
// A bad line in the table stops the build instead of showing up when a menu item is used.
static_assert(IsSoundRegistry(), "a registered dialog needs a menu command and a close code of its own");

} // namespace

DialogFactories BuiltInDialogs()
{
    DialogFactories dialogs;
    // Only the function pointers are stored; a dialog is constructed when the frame calls create.
    for (const MenuDialog& entry : kMenuDialogs)
        dialogs[entry.command] = {entry.closeCode, entry.create};
    return dialogs;
}
