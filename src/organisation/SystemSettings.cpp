#include "organisation/SystemSettings.h"

#include "protocol/ClientSession.h"

#include <stdexcept>

std::optional<std::array<std::uint8_t, 4>> ParseIpv4(const std::string& text)
{
    std::array<std::uint8_t, 4> address{};
    std::size_t pos = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0) {
            if (pos >= text.size() || text[pos] != '.')
                return std::nullopt;
            ++pos;
        }
        const std::size_t start = pos;
        int value = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 3)
            value = value * 10 + (text[pos++] - '0');
        if (pos == start || value > 255)
            return std::nullopt;
        address[part] = static_cast<std::uint8_t>(value);
    }
    if (pos != text.size())
        return std::nullopt;
    return address;
}

int ComboIndex(int value, int count)
{
    return value >= 0 && value < count ? value : -1;
}

ClientSession& RequireClientSession()
{
    ClientSession* session = GetClientSession();
    if (!session)
        throw std::logic_error("no client session");
    return *session;
}
