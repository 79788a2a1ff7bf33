#include "app/MenuCommands.h"

#include <algorithm>
#include <array>

namespace {

// Member order of the frame's slots: 3025 to 3031, 4025 to 4028, 5025, 5026,
// 6025, 6034, 6035, 6026 to 6033, then About.
constexpr std::array<MenuCommand, 25> kCommands{{
    {32772, 0, 0, "IDS_S_MENU_5", 3025, true},       {32811, 0, 1, "IDS_S_MENU_6", 3026, true},
    {32824, 0, 2, "IDS_S_MENU_7", 3027, true},       {32812, 0, 5, "IDS_S_MENU_9", 3028, true},
    {32823, 0, 4, "IDS_S_MENU_8", 3029, true},       {32814, 0, 7, "IDS_S_MENU_10", 3030, true},
    {32816, 0, 8, "IDS_S_MENU_11", 3031, true},      {32773, 1, 0, "IDS_S_MENU_12", 4025, true},
    {32775, 1, 2, "IDS_S_MENU_13", 4026, true},      {32777, 1, 4, "IDS_S_MENU_14", 4027, true},
    {32819, 1, 5, "IDS_S_MENU_15", 4028, true},      {32826, 2, 0, "IDS_S_MENU_16", 5025, true},
    {32827, 2, 1, "IDS_S_MENU_17", 5026, true},      {32794, 3, 0, "IDS_S_MENU_18", 6025, false},
    {32844, 3, 12, "IDS_S_MENU_30", 6034, false},    {32845, 3, 13, "IDS_S_MENU_31", 6035, false},
    {32795, 3, 1, "IDS_S_MENU_19", 6026, false},     {32797, 3, 2, "IDS_S_MENU_20", 6027, false},
    {32828, 3, 4, "IDS_S_MENU_21", 6028, false},     {32830, 3, 5, "IDS_S_MENU_22", 6029, false},
    {32831, 3, 6, "IDS_S_MENU_23", 6030, false},     {32829, 3, 8, "IDS_S_MENU_24", 6031, false},
    {32834, 3, 10, "IDS_S_MENU_25", 6032, true},     {32840, 1, 1, "IDS_S_UOWT", 6033, true},
    {ID_APP_ABOUT, 4, 0, "IDS_S_MENU_26", 0, false},
}};

constexpr std::array<int, 15> kToolbar{32823, 32812, 32814, 0,     32773, 0, 32826,       32827,
                                       0,     32794, 32795, 32797, 32829, 0, ID_APP_ABOUT};

constexpr std::array<const char*, kMenuPopupCount> kPopupKeys{"IDS_S_MENU_0", "IDS_S_MENU_1", "IDS_S_MENU_2",
                                                              "IDS_S_MENU_3", "IDS_S_MENU_4"};

struct Tip {
    int id;
    const char* key;
};
constexpr std::array<Tip, 11> kTips{{
    {32773, "IDS_S_TIP_32773"},
    {32794, "IDS_S_TIP_32794"},
    {32795, "IDS_S_TIP_32795"},
    {32797, "IDS_S_TIP_32797"},
    {32812, "IDS_S_TIP_32812"},
    {32814, "IDS_S_TIP_32814"},
    {32823, "IDS_S_TIP_32823"},
    {32826, "IDS_S_TIP_32826"},
    {32827, "IDS_S_TIP_32827"},
    {32829, "IDS_S_TIP_32829"},
    {ID_APP_ABOUT, "IDS_S_TIP_57664"},
}};

} // namespace

std::span<const MenuCommand> MenuCommands()
{
    return kCommands;
}

const MenuCommand* FindCommandByCloseCode(int closeCode)
{
    if (closeCode == 0)
        return nullptr;
    const auto it = std::find_if(kCommands.begin(), kCommands.end(),
                                 [closeCode](const MenuCommand& c) { return c.closeCode == closeCode; });
    return it == kCommands.end() ? nullptr : &*it;
}

const MenuCommand* FindCommand(int id)
{
    const auto it =
        std::find_if(kCommands.begin(), kCommands.end(), [id](const MenuCommand& c) { return c.id == id; });
    return it == kCommands.end() ? nullptr : &*it;
}

const char* MenuPopupTitleKey(int popup)
{
    return kPopupKeys.at(static_cast<std::size_t>(popup));
}

std::span<const int> ToolbarCommands()
{
    return kToolbar;
}

const char* ToolbarTipKey(int id)
{
    const auto it = std::find_if(kTips.begin(), kTips.end(), [id](const Tip& t) { return t.id == id; });
    return it == kTips.end() ? nullptr : it->key;
}
