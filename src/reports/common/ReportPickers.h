#pragma once

#include <QString>

class QWidget;

#include <cstdint>
#include <optional>

// The two modal pickers the report dialogs narrow a search with, run with
// the report as parent (so their busy indicator is the main frame's).

struct PickedUser {
    std::int32_t number = -1;
    QString name;
};
// Runs the user picker; nullopt when it ended without a choice.
std::optional<PickedUser> PickReportUser(QWidget* parent);

struct PickedDepartment {
    QString code;
    QString name;
};
// Runs the department picker; nullopt when it ended without a choice.
std::optional<PickedDepartment> PickReportDepartment(QWidget* parent);
