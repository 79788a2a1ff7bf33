#pragma once

#include <optional>

namespace platform {

struct LockKeyState {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The keyboard's Caps, Num and Scroll Lock state as its lights show it, where
// the windowing system tells it (X11: XKB's indicators); none where it does
// not (offscreen, Wayland).
std::optional<LockKeyState> QueryLockKeys();

} // namespace platform
