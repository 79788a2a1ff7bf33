/*
 * Turns a transport error into user text: its kind picks a text key, then the loaded text is
 * filled in and narrowed.
 */
#include "protocol/TransportErrorText.h"

#include "platform/net/TcpClientStream.h"
#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

std::string TransportErrorText(const platform::StreamError& error)
{
    using Kind = platform::StreamError::Kind;
    // Stays in force for Failed and for any kind the switch does not list.
    const char* key = "IDS_S_NET_FAILED";
    switch (error.kind()) {
    case Kind::UnknownHost:
        key = "IDS_S_NET_UNKNOWN_HOST";
        break;
    case Kind::Refused:
        key = "IDS_S_NET_REFUSED";
        break;
    case Kind::ConnectTimeout:
        key = "IDS_S_NET_CONNECT_TIMEOUT";
        break;
    case Kind::AnswerTimeout:
        key = "IDS_S_NET_ANSWER_TIMEOUT";
        break;
    case Kind::Reset:
        key = "IDS_S_NET_RESET";
        break;
    case Kind::Lost:
        key = "IDS_S_NET_LOST";
        break;
    case Kind::Failed:
        break;
    }
    // Every text gets host, port and detail in this order, whichever key was picked.
    const QString text = FormatUiText(
        LoadUiText(key), {ToWide(error.host()), error.port(), QString::fromLocal8Bit(error.detail())});
    return ToNarrowLossy(text);
}
