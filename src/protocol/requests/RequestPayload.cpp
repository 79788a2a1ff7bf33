/*
 * Builds small request payloads from texts and integers; texts pass through PutText, which checks
 * the width before it writes.
 */
#include "protocol/requests/RequestPayload.h"

#include "protocol/records/WorkQuery.h"
#include "text/UiText.h"

namespace requests {

std::string_view UpToZero(std::string_view text)
{
    // Without a zero, find gives npos and substr keeps the whole text.
    return text.substr(0, text.find('\0'));
}

void PutText(wire::ByteWriter& w, std::string_view text, std::size_t width)
{
    text = UpToZero(text);
    if (text.size() > width)
        throw std::runtime_error(LoadUiTextNarrow("IDS_S_TEXT_TOO_LONG"));
    w.Text(text, width);
}

std::vector<std::uint8_t> Int32Payload(std::int32_t value)
{
    std::vector<std::uint8_t> out;
    wire::ByteWriter(out).I32BE(value);
    return out;
}

std::vector<std::uint8_t> QueryPayload(std::string_view from, std::string_view to, std::int32_t selector)
{
    std::vector<std::uint8_t> out;
    wire::ByteWriter w(out);
    PutText(w, from, 14);
    PutText(w, to, 14);
    w.I32BE(selector);
    // Two 14-byte texts and the int32 make 32 bytes; zeros fill the rest.
    w.Zeros(kov_protocol::WorkQuery::kSize - 32);
    return out;
}

} // namespace requests
