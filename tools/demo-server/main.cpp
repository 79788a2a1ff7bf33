// The demo server: the loopback T/A test server as a program on 127.0.0.1,
// seeded with demo data, with one account that may change data and one that
// may only read.
#include "DemoData.h"
#include "peer/LoginHandler.h"
#include "peer/RulesStore.h"
#include "peer/Store.h"
#include "peer/TestServer.h"
#include "platform/os/Clock.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("demo-server"));

    QCommandLineParser options;
    options.setApplicationDescription(QStringLiteral("T/A demo server for TessaraWork1"));
    options.addHelpOption();
    const QCommandLineOption port({"p", "port"}, "Port on 127.0.0.1 (default 3700).", "port", "3700");
    const QCommandLineOption adminId("admin-id", "ID of the account with authority 1.", "id", "admin");
    const QCommandLineOption adminPassword("admin-password", "Its password.", "password", "admin123");
    const QCommandLineOption viewerId("viewer-id", "ID of the read-only account (authority 0).", "id",
                                      "viewer");
    const QCommandLineOption viewerPassword("viewer-password", "Its password.", "password", "viewer123");
    const QCommandLineOption delay(
        "delay", "Answer a command late, to see the program wait (repeatable), e.g. 20031=5000.",
        "command=ms");
    options.addOptions({port, adminId, adminPassword, viewerId, viewerPassword, delay});
    options.process(app);

    bool portOk = false;
    const int portNumber = options.value(port).toInt(&portOk);
    if (!portOk || portNumber <= 0 || portNumber > 65535) {
        std::fprintf(stderr, "demo-server: bad port \"%s\"\n", qPrintable(options.value(port)));
        return 2;
    }

    std::vector<std::pair<std::uint32_t, int>> delays;
    for (const QString& value : options.values(delay)) {
        const QStringList parts = value.split(QLatin1Char('='));
        bool commandOk = false, msOk = false;
        const std::uint32_t command = parts.value(0).toUInt(&commandOk);
        const int ms = parts.value(1).toInt(&msOk);
        if (parts.size() != 2 || !commandOk || !msOk || ms < 0) {
            std::fprintf(stderr, "demo-server: bad delay \"%s\" (command=ms)\n", qPrintable(value));
            return 2;
        }
        delays.emplace_back(command, ms);
    }

    // Block the stop signals before the server's threads start, so only sigwait sees them.
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGINT);
    sigaddset(&stop, SIGTERM);
    sigaddset(&stop, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stop, nullptr);

    try {
        peer::Store store;
        store.AddAdministrator(options.value(adminId).toStdString(),
                               options.value(adminPassword).toStdString(), 1);
        store.AddAdministrator(options.value(viewerId).toStdString(),
                               options.value(viewerPassword).toStdString(), 0);
        SeedDemoData(store, platform::LocalNow().date());

        peer::TestServer server(portNumber);
        store.Register(server);
        peer::RulesStore rules;
        rules.Register(server);
        for (const auto& [command, ms] : delays)
            server.SetFault(command, {.delay = std::chrono::milliseconds(ms)});
        peer::RegisterLogin(server, [&store](const std::string& id) -> std::optional<std::string> {
            for (const auto& account : store.Administrators()) {
                if (account.record.admin_id.view() == id)
                    return account.password;
            }
            return std::nullopt;
        });
        std::printf("demo-server: listening on 127.0.0.1:%d\n", server.Port());
        std::fflush(stdout);

        int signal = 0;
        sigwait(&stop, &signal);
        server.Stop();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demo-server: %s\n", e.what());
        return 1;
    }
    return 0;
}
