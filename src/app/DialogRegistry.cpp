#include "app/DialogRegistry.h"

#include "platform/ui/CDialog.h"

// One line per dialog: {command ID, NewDialog<CDlgClass>}.
const DialogFactories& BuiltInDialogs()
{
    static const DialogFactories dialogs = {};
    return dialogs;
}
