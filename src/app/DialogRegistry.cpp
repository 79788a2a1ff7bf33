#include "app/DialogRegistry.h"

#include "organisation/CDlgSystem.h"
#include "platform/ui/CDialog.h"

// One line per dialog: {command ID, NewDialog<CDlgClass>}.
const DialogFactories& BuiltInDialogs()
{
    static const DialogFactories dialogs = {
        {32772, NewDialog<CDlgSystem>},
    };
    return dialogs;
}
