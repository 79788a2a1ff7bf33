#include "app/DialogRegistry.h"

#include "organisation/CDlgAdmin.h"
#include "organisation/CDlgDevice.h"
#include "organisation/CDlgEnvironment.h"
#include "organisation/CDlgSystem.h"
#include "platform/ui/CDialog.h"

// One line per dialog: {command ID, NewDialog<CDlgClass>}.
const DialogFactories& BuiltInDialogs()
{
    static const DialogFactories dialogs = {
        {32772, NewDialog<CDlgSystem>},
        {32811, NewDialog<CDlgEnvironment>},
        {32824, NewDialog<CDlgAdmin>},
        {32823, NewDialog<CDlgDevice>},
    };
    return dialogs;
}
