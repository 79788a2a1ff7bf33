/*
 * Hands a diagnostic text to the installed sink, if there is one, and writes it as UTF-8 to
 * standard error when TA_DEBUG is set.
 */
#include "platform/os/DebugOutput.h"

#include "platform/os/GuardedValue.h"

#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

GuardedValue<DebugSink>& Sink()
{
    static GuardedValue<DebugSink> sink;
    return sink;
}

} // namespace

void OutputDebugString(const QString& text)
{
    const DebugSink sink = Sink().Get();
    if (sink)
        sink(text);
    // Looked up once, at the first call; a later change of the variable has no effect.
    static const bool toStderr = std::getenv("TA_DEBUG") != nullptr;
    if (toStderr) {
        const QByteArray utf8 = text.toUtf8();
        std::fwrite(utf8.constData(), 1, static_cast<size_t>(utf8.size()), stderr);
    }
}

void SetDebugSink(DebugSink sink)
{
    Sink().Set(std::move(sink));
}

} // namespace platform
