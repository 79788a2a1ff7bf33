#pragma once

#include "platform/interaction/FormError.h"

#include <QString>

#include <cstddef>
#include <optional>

// The server keeps 20 bytes of a login ID.
inline constexpr std::size_t kLoginIdBytes = 20;

// The checks of the login form before anything is sent, in the order of the
// form: an ID and a password are given, both convert to the code page, and
// the ID fits its field.
std::optional<FormError> ValidateLoginInput(const QString& id, const QString& password);
