#pragma once

#include "platform/interaction/FormError.h"

#include <optional>
#include <string_view>

inline constexpr std::size_t kTerminalIdBytes = 18;
inline constexpr std::size_t kTerminalNameBytes = 64;

// The checks of the terminal form on the bytes of the chosen terminal's ID
// and name (nothing when no terminal is chosen).
std::optional<FormError> ValidateDeviceInput(std::optional<std::string_view> id, std::string_view name);
