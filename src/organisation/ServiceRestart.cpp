#include "organisation/ServiceRestart.h"

#include "text/UiFormat.h"
#include "text/UiText.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>

namespace {

constexpr const char* kStepSeparator = "&&";
constexpr int kErrorLineLimit = 300;

QString StepText(const CommandStep& step)
{
    return (QStringList(step.program) + step.arguments).join(QLatin1Char(' '));
}

// The last line the program wrote on its error output, for the reason of a failure.
QString LastErrorLine(QProcess& process)
{
    const QStringList lines =
        QString::fromLocal8Bit(process.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it) {
        const QString line = it->trimmed();
        if (!line.isEmpty())
            return line.left(kErrorLineLimit);
    }
    return {};
}

std::optional<QString> RunStep(const CommandStep& step, std::chrono::milliseconds timeLimit)
{
    QProcess process;
    process.setProgram(step.program);
    process.setArguments(step.arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    const int limit = static_cast<int>(timeLimit.count());
    process.start();
    if (!process.waitForStarted(limit))
        return FormatUiText(LoadUiText("IDS_S_SERVICE_COMMAND_NOT_STARTED"), {StepText(step)});
    if (!process.waitForFinished(limit)) {
        process.kill();
        process.waitForFinished(-1);
        return FormatUiText(LoadUiText("IDS_S_SERVICE_COMMAND_TIMEOUT"),
                            {StepText(step), static_cast<long long>((timeLimit.count() + 999) / 1000)});
    }
    QString failure;
    if (process.exitStatus() == QProcess::CrashExit)
        failure = FormatUiText(LoadUiText("IDS_S_SERVICE_COMMAND_CRASHED"), {StepText(step)});
    else if (process.exitCode() != 0)
        failure =
            FormatUiText(LoadUiText("IDS_S_SERVICE_COMMAND_EXIT_CODE"), {StepText(step), process.exitCode()});
    else
        return std::nullopt;
    if (const QString reason = LastErrorLine(process); !reason.isEmpty())
        failure += QLatin1Char('\n') + reason;
    return failure;
}

} // namespace

QStringList DefaultServiceRestart()
{
    return {QStringLiteral("net"),         QStringLiteral("stop"),
            QStringLiteral("KOV_Service"), QString::fromLatin1(kStepSeparator),
            QStringLiteral("net"),         QStringLiteral("start"),
            QStringLiteral("KOV_Service")};
}

QStringList ServiceRestartSetting()
{
    const QSettings settings(QStringLiteral("TessaraWorker"), QCoreApplication::applicationName());
    const QString key = QString::fromLatin1(kServiceRestartKey);
    if (!settings.contains(key))
        return DefaultServiceRestart();
    return settings.value(key).toStringList();
}

std::optional<std::vector<CommandStep>> CommandSteps(const QStringList& words)
{
    std::vector<CommandStep> steps(1);
    bool programRead = false;
    for (const QString& word : words) {
        if (word == QLatin1String(kStepSeparator)) {
            steps.emplace_back();
            programRead = false;
        } else if (!programRead) {
            steps.back().program = word;
            programRead = true;
        } else {
            steps.back().arguments << word;
        }
    }
    for (const CommandStep& step : steps)
        if (step.program.trimmed().isEmpty())
            return std::nullopt;
    return steps;
}

std::optional<QString> RunServiceRestart(const QStringList& words, std::chrono::milliseconds timeLimit)
{
    const auto steps = CommandSteps(words);
    if (!steps)
        return LoadUiText("IDS_S_SERVICE_COMMAND_INVALID");
    for (const CommandStep& step : *steps)
        if (auto failure = RunStep(step, timeLimit))
            return failure;
    return std::nullopt;
}
