#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "protocol/ClientSession.h"
#include "protocol/SessionKey.h"

namespace bench {

// The session key of the benchmarks' servers and sessions.
inline const SessionKey& Key()
{
    static const SessionKey key(std::vector<std::uint8_t>(32, 0x5a));
    return key;
}

// A session logged in as "admin" with `key`, pointed at 127.0.0.1:`port`.
class Session {
public:
    Session(int port, const SessionKey& key)
    {
        QFile config(dir_.filePath("config.conf"));
        if (!config.open(QIODevice::WriteOnly) ||
            config.write("server_ip = 127.0.0.1\nserver_port = " + QByteArray::number(port) + "\n") < 0)
            throw std::runtime_error("cannot write config.conf");
        config.close();
        CreateClientSession(QFile::encodeName(config.fileName()).toStdString());
        GetClientSession()->SetLoginId("admin");
        GetClientSession()->SetSessionKey(key);
    }
    ~Session() { DestroyClientSession(); }

private:
    QTemporaryDir dir_;
};

// Kilobytes of a line of /proc/self/status ("VmHWM:", "VmRSS:").
inline long StatusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(field.size()));
    return 0;
}

// Starts a new peak of the resident set: the peak from here is VmHWM.
inline void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// A connected loopback socket, or -1.
inline int Connect(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        if (fd >= 0)
            ::close(fd);
        return -1;
    }
    const int one = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

inline bool SendAll(int fd, std::span<const std::uint8_t> bytes)
{
    for (std::size_t sent = 0; sent < bytes.size();) {
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace bench
