#pragma once

#include <QString>

#include <cstdint>

// One line of the out/return report, also handed to the out/return
// correction. Times are shown as "YYYY-MM-DD hh:mm:ss".
struct OutReturnRow {
    QString recordTime;
    std::int32_t userNumber = -1;
    QString userName;
    QString deptName;
    QString outTime;    // empty when the record has no out punch
    QString returnTime; // empty when the record has no return punch
    QString duration;   // "hh:mm", empty unless both punches exist
    QString outTerminal;
    QString returnTerminal;
    std::int32_t outEventCode = 0;
    QString outEventText;
    std::int32_t returnEventCode = 0;
    QString returnEventText;
    std::int32_t outKeyCode = 0;
    QString outKeyText;
    std::int32_t returnKeyCode = 0;
    QString returnKeyText;
    QString remark;

    // Every text empty, the user number -1 and the codes 0, as constructed.
    void Clear() { *this = OutReturnRow(); }

    bool operator==(const OutReturnRow&) const = default;
};
