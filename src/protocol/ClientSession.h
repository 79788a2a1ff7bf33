#pragma once

#include "protocol/SessionKey.h"

#include <boost/thread/mutex.hpp>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

class RandomPool;

// The UI language of config.conf (1 Korean, else English), read and written
// like an atomic int from any thread. The process-wide session hands every
// value to the UI texts (SetUiTextLanguage), so they follow a change at once;
// any other session keeps its value to itself.
class SessionLanguage {
public:
    int load() const { return value_.load(); }
    SessionLanguage& operator=(int value);

private:
    friend void CreateClientSession(const std::filesystem::path& configPath);
    friend void DestroyClientSession();
    // Starts or stops handing the value to the UI texts (English when stopped).
    void HandToUiTexts(bool hand);

    std::atomic<int> value_{0};
    std::atomic<bool> handed_{false};
};

// The one process-wide session that every server exchange reads: where the
// server is, who is logged in, the key of every request's MAC, the UI
// language and the week setting. Created at start-up from config.conf.
// Accessors copy under the session's mutex, because the schedule editors'
// save threads send requests while the UI thread does too.
class ClientSession {
public:
    // Reads config.conf at `configPath` (ReadConfig); throws its errors.
    explicit ClientSession(std::filesystem::path configPath);
    ~ClientSession();
    ClientSession(const ClientSession&) = delete;
    ClientSession& operator=(const ClientSession&) = delete;

    // Reads the seven keys; a key missing from the file takes its default.
    // Throws std::runtime_error("IDS_FAIL_OPEN_FILE" text) when the file
    // cannot be opened, and the configuration library's error for bad syntax,
    // an unknown key or a bad value.
    void ReadConfig();

    // Rewrites config.conf: the seven keys in a fixed order, CR LF line ends,
    // the last line without one. Written to a temporary file beside it and
    // renamed over it, so a failure leaves the old file whole; throws
    // std::runtime_error("IDS_FAIL_CREATE_FILE" text) on any failure.
    void WriteConfig();

    std::string GetServerIp() const;
    void SetServerIp(const std::string& value);
    std::string GetServerDomain() const;
    void SetServerDomain(const std::string& value);
    // The administrator ID remembered in config.conf (last successful login).
    std::string GetDefaultName() const;
    void SetDefaultName(const std::string& value);
    int GetServerPort() const;
    void SetServerPort(int value);
    int GetServerChk() const;
    void SetServerChk(int value);
    int GetWeekSet() const;
    void SetWeekSet(int value);

    // The ID of the current login, sent in every authenticated body. Kept
    // apart from default_name, so editing the remembered ID in the settings
    // does not break the requests of this login.
    std::string GetLoginId() const;
    void SetLoginId(const std::string& value);

    SessionKey GetSessionKey() const;
    void SetSessionKey(const SessionKey& key);

    // Fills a buffer with output of the cryptographic random pool.
    void Randomize(std::uint8_t* buffer, std::size_t length);

    const std::filesystem::path& ConfigPath() const { return configPath_; }

    // Seconds since 1970-01-01 UTC from the program's clock, in decimal
    // without leading zeros (64 bits: the text is unchanged until 2038).
    static std::string CurrentTimestampText();

    // Read and written directly (no accessor); atomic so any thread may read them.
    SessionLanguage Language;
    std::atomic<int> week_set{0};

private:
    std::unique_ptr<RandomPool> random_;
    std::string default_name_;
    std::string login_id_;
    SessionKey session_key_;
    int server_port_ = 0;
    std::string server_ip_;
    std::string server_domain_;
    int server_chk_ = 0;
    std::filesystem::path configPath_;
    mutable boost::mutex mutex_;
};

// Replaces the process-wide session with one read from `configPath`. The
// global pointer is null while the new session is built and stays null when
// building it throws.
void CreateClientSession(const std::filesystem::path& configPath);

// The process-wide session, or null before CreateClientSession succeeded.
ClientSession* GetClientSession();

// Destroys the process-wide session (tests, and the end of the process).
void DestroyClientSession();
