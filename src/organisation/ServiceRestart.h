#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <vector>

// The restart of the local service after a user import: a command from the
// settings, run without a shell. The setting is a list of words, the
// program and then its arguments, each passed to the program exactly as it
// stands (";", "|", "$(...)", "*" and quotes are plain characters); a word
// "&&" separates steps, and each step runs only when the step before it
// ended with exit code 0.
//
// Setting: key "Import/ServiceRestart" of QSettings("TessaraWorker", the
// application name), e.g. in its INI form
//   [Import]
//   ServiceRestart=systemctl, restart, kov-service
inline constexpr const char* kServiceRestartKey = "Import/ServiceRestart";

// The command when the setting is absent.
QStringList DefaultServiceRestart();

// The setting's words, or the default.
QStringList ServiceRestartSetting();

struct CommandStep {
    QString program;
    QStringList arguments;

    friend bool operator==(const CommandStep&, const CommandStep&) = default;
};

// The steps of the words; nothing when there is no word, or a step has no program.
std::optional<std::vector<CommandStep>> CommandSteps(const QStringList& words);

// Runs the steps in order and waits for each, at most `timeLimit` a step (a
// step past it is killed). Nothing on success, else the text of the failure.
std::optional<QString> RunServiceRestart(const QStringList& words, std::chrono::milliseconds timeLimit);
