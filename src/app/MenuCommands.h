#pragma once

#include <array>
#include <span>

// The commands of the main menu: where each item sits, the UI text of its
// title and whether it changes data. A command's dialog is registered in
// DialogRegistry.cpp.
struct MenuCommand {
    int id;
    int popup;
    int position; // counts separators
    const char* titleKey;
    bool needsAuthority;
};

inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int kMenuPopupCount = 5;

// Every command, in the order the frame keeps its dialog slots (close codes
// 3025 to 3031, 4025 to 4028, 5025, 5026, 6025, 6034, 6035, 6026 to 6033), then About.
inline constexpr std::array<MenuCommand, 25> kMenuCommands{{
    {32772, 0, 0, "IDS_S_MENU_5", true},          {32811, 0, 1, "IDS_S_MENU_6", true},
    {32824, 0, 2, "IDS_S_MENU_7", true},          {32812, 0, 5, "IDS_S_MENU_9", true},
    {32823, 0, 4, "IDS_S_MENU_8", true},          {32814, 0, 7, "IDS_S_MENU_10", true},
    {32816, 0, 8, "IDS_S_MENU_11", true},         {32773, 1, 0, "IDS_S_MENU_12", true},
    {32775, 1, 2, "IDS_S_MENU_13", true},         {32777, 1, 4, "IDS_S_MENU_14", true},
    {32819, 1, 5, "IDS_S_MENU_15", true},         {32826, 2, 0, "IDS_S_MENU_16", true},
    {32827, 2, 1, "IDS_S_MENU_17", true},         {32794, 3, 0, "IDS_S_MENU_18", false},
    {32844, 3, 12, "IDS_S_MENU_30", false},       {32845, 3, 13, "IDS_S_MENU_31", false},
    {32795, 3, 1, "IDS_S_MENU_19", false},        {32797, 3, 2, "IDS_S_MENU_20", false},
    {32828, 3, 4, "IDS_S_MENU_21", false},        {32830, 3, 5, "IDS_S_MENU_22", false},
    {32831, 3, 6, "IDS_S_MENU_23", false},        {32829, 3, 8, "IDS_S_MENU_24", false},
    {32834, 3, 10, "IDS_S_MENU_25", true},        {32840, 1, 1, "IDS_S_UOWT", true},
    {ID_APP_ABOUT, 4, 0, "IDS_S_MENU_26", false},
}};

// Every command, in the order above.
std::span<const MenuCommand> MenuCommands();

// The command with the ID, or null.
constexpr const MenuCommand* FindCommand(int id)
{
    for (const MenuCommand& command : kMenuCommands) {
        if (command.id == id)
            return &command;
    }
    return nullptr;
}

// The UI text key of a popup's title.
const char* MenuPopupTitleKey(int popup);

// Toolbar buttons in order; 0 stands for a separator.
std::span<const int> ToolbarCommands();

// The UI text key of a toolbar command's prompt and tooltip ("prompt\ntooltip").
const char* ToolbarTipKey(int id);
