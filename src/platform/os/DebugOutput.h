#pragma once

#include <QString>

#include <functional>

namespace platform {

// Diagnostics for the developer. They go to standard error when the
// environment variable TA_DEBUG is set, and to a sink that tests install.
// Nothing secret is ever passed here.
void OutputDebugString(const QString& text);

using DebugSink = std::function<void(const QString&)>;

// Installs a sink that receives every line (tests); an empty sink removes it.
void SetDebugSink(DebugSink sink);

} // namespace platform
