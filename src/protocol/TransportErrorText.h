#pragma once

#include <string>

namespace platform {
class StreamError;
}

// The user's text of a transport failure (refused, unknown host, time-out,
// reset, lost), in narrow form like every exception text, naming the server.
std::string TransportErrorText(const platform::StreamError& error);
