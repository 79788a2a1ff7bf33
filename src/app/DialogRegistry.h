#pragma once

#include <functional>
#include <map>

class CDialog;

// Constructs the modeless dialog of a menu command; the frame creates it
// with itself as owner, shows it and deletes it when it reports its close.
using DialogFactory = std::function<CDialog*()>;
using DialogFactories = std::map<int, DialogFactory>; // by command ID

// The dialogs built so far. A command without an entry is shown disabled.
const DialogFactories& BuiltInDialogs();

template <class Dialog> CDialog* NewDialog()
{
    return new Dialog();
}
