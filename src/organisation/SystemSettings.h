#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

class ClientSession;

// The four numbers of an address written as a.b.c.d (decimal, 0 to 255 each,
// nothing else); nothing for any other text, such as a host name.
std::optional<std::array<std::uint8_t, 4>> ParseIpv4(const std::string& text);

// A stored number as the index of a combo of `count` entries: -1 (no
// selection) when it is not one of them.
int ComboIndex(int value, int count);

// The process-wide session; throws std::logic_error when none exists.
ClientSession& RequireClientSession();
