#pragma once

#include <QString>

#include <cstdint>

// One line of the terminal log report: one event a terminal logged.
struct WorkLogRow {
    QString time; // "YYYY-MM-DD hh:mm:ss"
    std::int32_t userNumber = -1;
    QString userName;
    QString deptCode;
    QString deptName;
    QString terminalId;
    QString terminalName;
    std::int32_t eventCode = 0;
    QString eventText;
    std::int32_t keyCode = 0;
    QString keyText;

    // Every text empty, the user number -1 and both codes 0, as constructed.
    void Clear() { *this = WorkLogRow(); }

    bool operator==(const WorkLogRow&) const = default;
};
