#pragma once

#include "codes/CDlgTimeCodeIds.h"

// Control IDs of CDlgVacation (template 156): only the shared ones.
namespace CDlgVacationIds {
using namespace CDlgTimeCodeIds;
// What the dialog posts to its owner when it closes.
inline constexpr int kCloseCode = 4027;
} // namespace CDlgVacationIds
