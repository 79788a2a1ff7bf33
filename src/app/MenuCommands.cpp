/*
 * Serves the fixed tables behind the main menu and the toolbar. The spans look into constexpr
 * arrays that live as long as the program, so a caller may keep them.
 */
#include "app/MenuCommands.h"

#include <algorithm>
#include <array>

namespace {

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
    return kMenuCommands;
}

const char* MenuPopupTitleKey(int popup)
{
    // A popup outside 0 to 4 makes at() throw std::out_of_range; a negative one turns into a huge
    // index in the cast and throws too.
    return kPopupKeys.at(static_cast<std::size_t>(popup));
}

std::span<const int> ToolbarCommands()
{
    return kToolbar;
}

const char* ToolbarTipKey(int id)
{
    // A separator's 0 has no tip and gives null, as does a menu command without a button, such as
    // 32772.
    const auto it = std::find_if(kTips.begin(), kTips.end(), [id](const Tip& t) { return t.id == id; });
    return it == kTips.end() ? nullptr : it->key;
}
