#pragma once

#include <span>

// The commands of the main menu: where each item sits, the UI text of its
// title, the close code its dialog posts and whether it changes data.
struct MenuCommand {
    int id;
    int popup;
    int position; // counts separators
    const char* titleKey;
    int closeCode; // 0: the command runs a modal dialog
    bool needsAuthority;
};

inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int kMenuPopupCount = 5;

// Every command, in the order the frame keeps its dialog slots.
std::span<const MenuCommand> MenuCommands();

// The command whose dialog posts this close code, or null.
const MenuCommand* FindCommandByCloseCode(int closeCode);
const MenuCommand* FindCommand(int id);

// The UI text key of a popup's title.
const char* MenuPopupTitleKey(int popup);

// Toolbar buttons in order; 0 stands for a separator.
std::span<const int> ToolbarCommands();

// The UI text key of a toolbar command's prompt and tooltip ("prompt\ntooltip").
const char* ToolbarTipKey(int id);
