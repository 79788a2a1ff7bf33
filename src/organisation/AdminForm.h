#pragma once

#include "platform/interaction/FormError.h"

#include <QString>

#include <optional>

// The checks of the administrators form, in the order of the form; texts
// that do not convert to the code page throw TextConversionError.

// The server keeps 20 bytes of an administrator ID.
inline constexpr std::size_t kAdminIdBytes = 20;
inline constexpr std::size_t kAdminPasswordBytes = 32;
// The built-in super-administrator, never listed and never saved from here.
inline constexpr const char* kBuiltInAdminId = "daltrix";

std::optional<FormError> ValidateAdminInput(const QString& id, const QString& password,
                                            const QString& confirmation);

// The checks of a save after ValidateAdminInput: the built-in account and
// the password's length in characters (2 to 10).
std::optional<FormError> CheckAdminSave(const QString& id, const QString& password,
                                        const QString& confirmation);
