#pragma once

#include <cstdint>
#include <span>
#include <thread>
#include <vector>

// A loopback server for the benchmarks: one thread, one connection at a
// time; it reads one request frame, writes a ready answer and closes. It
// checks nothing, keeps no log and builds nothing per request, so a
// benchmark's figure is the client's own.
class BenchServer {
public:
    // `answer`: the whole answer frame as it travels (header and body).
    explicit BenchServer(std::vector<std::uint8_t> answer);
    ~BenchServer();
    BenchServer(const BenchServer&) = delete;
    BenchServer& operator=(const BenchServer&) = delete;

    int Port() const { return port_; }

private:
    void Serve();

    std::vector<std::uint8_t> answer_;
    int listenFd_ = -1;
    int wakePipe_[2] = {-1, -1};
    int port_ = 0;
    std::thread thread_;
};

// The answer frame of code 0 with an authenticated body around `payload`:
// the timestamp of now and the MAC under `key`.
std::vector<std::uint8_t> AuthenticatedAnswerFrame(std::span<const std::uint8_t> key,
                                                   std::span<const std::uint8_t> payload);

// One request frame as the client sends it (command 0, an empty body).
std::vector<std::uint8_t> BareRequestFrame();
