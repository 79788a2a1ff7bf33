#include "platform/ui/LockKeys.h"

#include <QGuiApplication>

// Xlib last: its macros (None, Bool, Status...) would clash with Qt's names.
#include <X11/XKBlib.h>

namespace platform {
namespace {

std::optional<bool> IndicatorOn(Display* display, const char* name)
{
    const Atom atom = XInternAtom(display, name, True);
    if (atom == 0)
        return std::nullopt; // no keymap has named it
    Bool on = False;
    if (!XkbGetNamedIndicator(display, atom, nullptr, &on, nullptr, nullptr))
        return std::nullopt;
    return on != False;
}

} // namespace

std::optional<LockKeyState> QueryLockKeys()
{
    const auto* app = qGuiApp;
    const auto* x11 = app ? app->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return std::nullopt;
    const std::optional<bool> caps = IndicatorOn(display, "Caps Lock");
    const std::optional<bool> num = IndicatorOn(display, "Num Lock");
    const std::optional<bool> scroll = IndicatorOn(display, "Scroll Lock");
    if (!caps && !num && !scroll)
        return std::nullopt;
    return LockKeyState{caps.value_or(false), num.value_or(false), scroll.value_or(false)};
}

} // namespace platform
