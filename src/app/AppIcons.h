#pragma once

#include <QIcon>

#include <vector>

// The toolbar's eleven 32 by 32 button pictures, in button order, and the
// program icon, drawn as vectors so they stay sharp at any scale.
std::vector<QIcon> ToolbarIcons();
QIcon ProgramIcon();
