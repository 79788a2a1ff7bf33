#pragma once

#include <QString>

#include <sys/types.h>
#include <vector>

namespace platform {

struct ProcessEntry {
    pid_t pid = 0;
    QString name; // executable name as the process list gives it
};

// The processes of the system, read from /proc.
std::vector<ProcessEntry> ListProcesses();

// Whether a process other than this one runs an executable whose name, in
// upper case, equals `upperCaseName`.
bool IsOtherProcessRunning(const QString& upperCaseName);

} // namespace platform
