#pragma once

#include <functional>
#include <map>

class CDialog;

// The modeless dialog of a menu command as the frame uses it: the close code
// the dialog posts, and how to construct it. The frame creates it with
// itself as owner, shows it, and deletes it when that close code arrives.
struct DialogEntry {
    int closeCode = 0;
    std::function<CDialog*()> create;
};
using DialogFactories = std::map<int, DialogEntry>; // by command ID

// The dialogs built so far (DialogRegistry.cpp). A command without an entry is shown disabled.
DialogFactories BuiltInDialogs();

// One line of the registry: a menu command and the dialog class it opens;
// the close code is the dialog's own `kCloseCode`.
struct MenuDialog {
    int command;
    int closeCode;
    CDialog* (*create)();

    template <class Dialog> static constexpr MenuDialog Of(int command)
    {
        return {command, Dialog::kCloseCode, [] { return static_cast<CDialog*>(new Dialog()); }};
    }
};
