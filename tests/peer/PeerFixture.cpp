/*
 * Builds both ends of a test connection: a session configured for the loopback address and the
 * server's port, and one key given to each side.
 */
#include "peer/PeerFixture.h"

#include "protocol/ClientSession.h"

namespace {

QByteArray ConfigFor(int port, const std::string& loginId)
{
    return QByteArray("server_ip = 127.0.0.1\r\nserver_port = ") + QByteArray::number(port) +
           "\r\ndefault_name = " + QByteArray::fromStdString(loginId) + "\r\n";
}

} // namespace

// The header declares server_ before session_, so the server is constructed first and its port is
// known when the configuration is built.
PeerEnvironment::PeerEnvironment(const std::string& loginId, const SessionKey& key)
    : session_(ConfigFor(server_.Port(), loginId))
{
    server_.SetSessionKey(key);
    Session().SetLoginId(loginId);
    Session().SetSessionKey(key);
}

ClientSession& PeerEnvironment::Session() const
{
    return session_.Session();
}

SessionKey PeerEnvironment::TestKey()
{
    return SessionKey({0x25, 0x1c, 0xfd, 0x2c, 0x64, 0x73, 0xb2, 0x54, 0xb5, 0x62, 0xff,
                       0xba, 0x9e, 0x35, 0xe4, 0xa4, 0x8f, 0x59, 0x03, 0xf4, 0x24, 0x01,
                       0xfb, 0x06, 0xa5, 0x12, 0x5c, 0x85, 0x6a, 0x07, 0xe9, 0x22});
}
