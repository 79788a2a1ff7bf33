#include "protocol/ClientSession.h"

#include "platform/os/Clock.h"
#include "text/UiText.h"

#include <boost/program_options.hpp>
#include <botan/auto_rng.h>
#include <botan/secmem.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace po = boost::program_options;

class RandomPool {
public:
    Botan::AutoSeeded_RNG rng;
};

namespace {

std::unique_ptr<ClientSession>& Global()
{
    // The session's random pool frees secure memory when it is destroyed at
    // exit. Touching that memory first makes the library's allocator outlive
    // the session (statics end in reverse order of their construction).
    [[maybe_unused]] static const bool allocatorFirst = [] {
        Botan::secure_vector<std::uint8_t> touch(1);
        return !touch.empty();
    }();
    static std::unique_ptr<ClientSession> session;
    return session;
}

std::atomic<ClientSession*> g_session{nullptr};

bool WriteAll(int fd, const std::string& data)
{
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The whole of config.conf, or nothing when it cannot be read as a file:
// missing, a folder, no permission or a read error. Starting on defaults
// would hide what is wrong with it.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path)
{
    int fd;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    std::string content;
    char buffer[4096];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            content.append(buffer, static_cast<size_t>(n));
        else if (n == 0)
            break;
        else if (errno != EINTR)
            ok = false;
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return content;
}

} // namespace

ClientSession::ClientSession(std::filesystem::path configPath)
    : random_(std::make_unique<RandomPool>()), configPath_(std::move(configPath))
{
    ReadConfig();
}

ClientSession::~ClientSession() = default;

void ClientSession::ReadConfig()
{
    const std::optional<std::string> content = ReadWholeFile(configPath_);
    if (!content)
        throw std::runtime_error(LoadUiTextNarrow("IDS_FAIL_OPEN_FILE"));
    std::istringstream in(*content);

    int port = 0, week = 0, language = 0, chk = 0;
    std::string ip, defaultName, domain;
    po::options_description description("configuration", 80);
    // clang-format off
    description.add_options()
        ("server_port", po::value<int>(&port)->default_value(3700))
        ("server_ip", po::value<std::string>(&ip)->default_value("127.0.0.1"))
        ("default_name", po::value<std::string>(&defaultName)->default_value(""))
        ("week_set", po::value<int>(&week)->default_value(0))
        ("Language", po::value<int>(&language)->default_value(0))
        ("server_domain", po::value<std::string>(&domain)->default_value(""))
        ("server_chk", po::value<int>(&chk)->default_value(0));
    // clang-format on

    po::variables_map vm;
    po::store(po::parse_config_file(in, description), vm);
    po::notify(vm);

    boost::mutex::scoped_lock lock(mutex_);
    server_port_ = port;
    server_ip_ = ip;
    default_name_ = defaultName;
    server_domain_ = domain;
    server_chk_ = chk;
    week_set = week;
    Language = language;
}

void ClientSession::WriteConfig()
{
    std::string content;
    {
        boost::mutex::scoped_lock lock(mutex_);
        // clang-format off
        content = "server_ip = " + server_ip_ + "\r\n" +
                  "server_port = " + std::to_string(server_port_) + "\r\n" +
                  "default_name = " + default_name_ + "\r\n" +
                  "week_set = " + std::to_string(week_set.load()) + "\r\n" +
                  "Language = " + std::to_string(Language.load()) + "\r\n" +
                  "server_domain = " + server_domain_ + "\r\n" +
                  "server_chk = " + std::to_string(server_chk_);
        // clang-format on
    }

    const auto fail = [] { throw std::runtime_error(LoadUiTextNarrow("IDS_FAIL_CREATE_FILE")); };
    const std::filesystem::path dir =
        configPath_.has_parent_path() ? configPath_.parent_path() : std::filesystem::path(".");
    std::string tmpl = (dir / (configPath_.filename().native() + ".XXXXXX")).native();
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        fail();
    mode_t mode = 0644;
    struct stat st {};
    if (::stat(configPath_.c_str(), &st) == 0)
        mode = st.st_mode & 07777;
    const bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, content) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!ok || !closed || std::rename(tmpl.c_str(), configPath_.c_str()) != 0) {
        ::unlink(tmpl.c_str());
        fail();
    }
}

#define TA_LOCKED_ACCESSORS(Type, Name, field)                                                               \
    Type ClientSession::Get##Name() const                                                                    \
    {                                                                                                        \
        boost::mutex::scoped_lock lock(mutex_);                                                              \
        return field;                                                                                        \
    }                                                                                                        \
    void ClientSession::Set##Name(const Type& value)                                                         \
    {                                                                                                        \
        boost::mutex::scoped_lock lock(mutex_);                                                              \
        field = value;                                                                                       \
    }

TA_LOCKED_ACCESSORS(std::string, ServerIp, server_ip_)
TA_LOCKED_ACCESSORS(std::string, ServerDomain, server_domain_)
TA_LOCKED_ACCESSORS(std::string, DefaultName, default_name_)
TA_LOCKED_ACCESSORS(std::string, LoginId, login_id_)
#undef TA_LOCKED_ACCESSORS

int ClientSession::GetServerPort() const
{
    boost::mutex::scoped_lock lock(mutex_);
    return server_port_;
}

void ClientSession::SetServerPort(int value)
{
    boost::mutex::scoped_lock lock(mutex_);
    server_port_ = value;
}

int ClientSession::GetServerChk() const
{
    boost::mutex::scoped_lock lock(mutex_);
    return server_chk_;
}

void ClientSession::SetServerChk(int value)
{
    boost::mutex::scoped_lock lock(mutex_);
    server_chk_ = value;
}

int ClientSession::GetWeekSet() const
{
    return week_set.load();
}
void ClientSession::SetWeekSet(int value)
{
    week_set = value;
}

SessionKey ClientSession::GetSessionKey() const
{
    boost::mutex::scoped_lock lock(mutex_);
    return session_key_;
}

void ClientSession::SetSessionKey(const SessionKey& key)
{
    boost::mutex::scoped_lock lock(mutex_);
    session_key_ = key;
}

void ClientSession::Randomize(std::uint8_t* buffer, std::size_t length)
{
    random_->rng.randomize(buffer, length);
}

std::string ClientSession::CurrentTimestampText()
{
    return std::to_string(platform::NowSeconds());
}

SessionLanguage& SessionLanguage::operator=(int value)
{
    value_ = value;
    if (handed_)
        SetUiTextLanguage(value);
    return *this;
}

void SessionLanguage::HandToUiTexts(bool hand)
{
    handed_ = hand;
    SetUiTextLanguage(hand ? value_.load() : 0);
}

void CreateClientSession(const std::filesystem::path& configPath)
{
    DestroyClientSession();
    auto session = std::make_unique<ClientSession>(configPath);
    g_session = session.get();
    Global() = std::move(session);
    g_session.load()->Language.HandToUiTexts(true);
}

ClientSession* GetClientSession()
{
    return g_session.load();
}

void DestroyClientSession()
{
    if (ClientSession* session = g_session.load())
        session->Language.HandToUiTexts(false);
    g_session = nullptr;
    Global().reset();
}
