/*
 * Tests the administrator login dialog against a test server. Most tests fill the form and click
 * OK through Login, then check the dialog's state, the recorded message boxes and the requests the
 * server received. Step 1 of the proof is request 20001 and step 2 is 20002 on the same
 * connection; after them the administrator record is read with 20021. A form refused before
 * sending therefore shows as zero step-1 requests, and a bad administrator record as logged in
 * without an authority. Faults and replaced handlers stay in the server until cleared.
 */
#include "app/CDlgLoginAdmin.h"
#include "app/CDlgLoginAdminIds.h"
#include "organisation/CDlgSystem.h"
#include "peer/LoginHandler.h"
#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "protocol/AdministratorLogin.h"
#include "protocol/ClientSession.h"
#include "protocol/LoginProof.h"
#include "protocol/MessageFrame.h"
#include "protocol/ProtocolErrors.h"
#include "support/ModalAnswers.h"
#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>

using namespace CDlgLoginAdminIds;

namespace {

const QString kCaption = QStringLiteral("Tessara Work");

// Holds the accounts the server knows. The login handler captures this fixture and asks PasswordOf
// for each ID, so accounts that a test adds later take part too. store covers accounts with an
// administrator record, extraAccounts those with a password only.
class LoginDialogTest : public PeerFixture {
protected:
    LoginDialogTest()
    {
        store.AddAdministrator("admin", "admin123", 1);
        store.AddAdministrator("viewer", "view", 0);
        // Spaces in both ID and password, to show that neither is trimmed on the way.
        store.AddAdministrator(" spaced ", " ", 1);
        store.Register(server);
        peer::RegisterLogin(server, [this](const std::string& id) { return PasswordOf(id); });
    }

    std::optional<std::string> PasswordOf(const std::string& id) const
    {
        // Looked up first, so an entry here also overrides the password of a stored administrator
        // with the same ID.
        if (const auto it = extraAccounts.find(id); it != extraAccounts.end())
            return it->second;
        for (const auto& a : store.Administrators()) {
            if (a.record.admin_id.view() == id)
                return a.password;
        }
        return std::nullopt;
    }

    // Types the ID and password into a shown dialog and presses OK.
    void Login(CDlgLoginAdmin& dlg, const QString& id, const QString& password)
    {
        dlg.Control<QLineEdit>(kIdEdit)->setText(id);
        dlg.Control<QLineEdit>(kPasswordEdit)->setText(password);
        // click() runs the OK handler before it returns, so callers can check the outcome on the
        // next line.
        dlg.Control<QPushButton>(IDOK)->click();
    }

    std::vector<peer::ReceivedRequest> Step1Requests() const { return server.ReceivedFor(20001); }

    peer::Store store;
    std::map<std::string, std::string> extraAccounts;
};

// Returns the bytes as they are: the file is opened without the Text flag, so line ends stay \r\n,
// which the search for default_name relies on.
std::string ConfigText(ClientSession& session)
{
    QFile f(QString::fromStdString(session.ConfigPath().string()));
    f.open(QIODevice::ReadOnly);
    return f.readAll().toStdString();
}

} // namespace

TEST_F(LoginDialogTest, OpensWithTheRememberedIdAndTheTextsOfItsKeys)
{
    CDlgLoginAdmin dlg;
    dlg.Create(nullptr);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), LoadUiText("IDS_S_LOGIN"));
    EXPECT_EQ(dlg.GetDlgItemText(kIdEdit), "admin");
    EXPECT_EQ(dlg.GetDlgItemText(kPasswordEdit), "");
    EXPECT_EQ(dlg.GetDlgItemText(kServerSetupButton), LoadUiText("IDS_S_SERVER_SETUP"));
    EXPECT_EQ(dlg.GetDlgItemText(IDCANCEL), LoadUiText("IDS_S_CLOSE"));
    EXPECT_EQ(dlg.focusWidget(), dlg.GetDlgItem(kPasswordEdit));
    EXPECT_FALSE(dlg.IsLoggedIn());
    // -1 stands for no authority yet; 0 and 1 are both real ones.
    EXPECT_EQ(dlg.Authority(), -1);
}

TEST_F(LoginDialogTest, LogsInWithEachAuthorityAndRemembersTheIdAsTyped)
{
    const struct {
        QString id;
        QString password;
        int authority;
    } cases[] = {{"admin", "admin123", 1}, {"viewer", "view", 0}, {" spaced ", " ", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString());
        server.ClearReceived();
        CDlgLoginAdmin dlg;
        dlg.Create(nullptr);
        dlg.show();
        Login(dlg, c.id, c.password);

        EXPECT_TRUE(boxes.Boxes().empty());
        EXPECT_EQ(dlg.result(), IDOK);
        EXPECT_TRUE(dlg.IsLoggedIn());
        EXPECT_EQ(dlg.Authority(), c.authority);
        EXPECT_EQ(dlg.GetLoginId(), c.id);
        EXPECT_FALSE(env.Session().GetSessionKey().IsZero());
        // The session and the server must hold the same key, or later requests would fail their
        // MAC check.
        EXPECT_EQ(env.Session().GetSessionKey(), server.GetSessionKey());
        EXPECT_EQ(env.Session().GetLoginId(), c.id.toStdString());
        // The line end is part of the search, so a trailing space lost from " spaced " would be
        // noticed.
        EXPECT_NE(ConfigText(env.Session()).find("default_name = " + c.id.toStdString() + "\r\n"),
                  std::string::npos);

        // One connection for both steps; the administrator is read with the new key.
        const auto step1 = Step1Requests();
        const auto step2 = server.ReceivedFor(20002);
        ASSERT_EQ(step1.size(), 1u);
        ASSERT_EQ(step2.size(), 1u);
        EXPECT_EQ(step1[0].connection, step2[0].connection);
        // The body is the bare ID: no length before it and no zero byte after it.
        EXPECT_EQ(std::string(step1[0].body.begin(), step1[0].body.end()), c.id.toStdString());
        const auto admin = server.ReceivedFor(20021);
        ASSERT_EQ(admin.size(), 1u);
        EXPECT_TRUE(admin[0].macValid);
        EXPECT_EQ(admin[0].loginId, c.id.toStdString());
    }
}

// Compares the step-1 request with a stored test vector, so a change of the wire format is
// noticed. The vector's ID and password have to match an account of the fixture, since the login
// must end with IDOK.
TEST_F(LoginDialogTest, Step1FrameIsThatOfTheVectors)
{
    QFile f(VectorsDir() + "/login.json");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject first = QJsonDocument::fromJson(f.readAll()).object()["cases"].toArray()[0].toObject();
    CDlgLoginAdmin dlg;
    dlg.Create(nullptr);
    dlg.show();
    Login(dlg, first["login_id"].toString(), first["password"].toString());
    ASSERT_EQ(dlg.result(), IDOK);
    const auto step1 = Step1Requests();
    ASSERT_EQ(step1.size(), 1u);
    const std::vector<std::uint8_t> frame = MessageFrame(step1[0].command, step1[0].body).Serialize();
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(frame.data()), static_cast<int>(frame.size())).toHex(),
              first["step1_request_frame_hex"].toString().toLatin1());
}

// Runs a table of failing logins through the same checks: one box with the expected text, caption
// and icon, the dialog still open with the ID in place, and no authority. A case may arrange a
// fault beforehand, and the end of the loop takes it back.
TEST_F(LoginDialogTest, EveryFailureSaysWhatFailedAndKeepsTheDialogOpen)
{
    const QString confirm = LoadUiText("IDS_S_INPUT_PASSWORD_COMFIRM");
    const QString notCp949 = FormatUiText(LoadUiText("IDS_S_TEXT_NOT_CP949"), {QString::fromUtf8("\u263a")});
    int closedPort = 0;
    {
        peer::TestServer gone;
        // The number outlives the server, which is destroyed at the end of this block, leaving a
        // port with no listener.
        closedPort = gone.Port();
    }
    // A folder where config.conf should be: the file cannot be replaced.
    const std::filesystem::path config = env.Session().ConfigPath();
    const auto unwritableConfig = [config] {
        // The real file is moved aside and kept for writableConfig. The subfolder matters: a
        // folder that is not empty cannot be replaced by renaming a file over it.
        std::filesystem::rename(config, config.string() + ".kept");
        std::filesystem::create_directories(config / "inside");
    };
    const auto writableConfig = [config] {
        // The folder has to go first, because it occupies the name the file returns to.
        std::filesystem::remove_all(config);
        std::filesystem::rename(config.string() + ".kept", config);
    };
    // Only 11 characters, yet more bytes than the refused ID of 21 letters, so the case shows that
    // the limit counts bytes.
    const QString elevenKorean = QString::fromUtf8("가나다라마바사아자차카"); // 22 bytes

    // connections is the number of step-1 requests expected at the server, and loggedIn is 1 where
    // the proof succeeds and only the administrator record is refused. arrange and restore may be
    // left empty.
    const struct {
        const char* name;
        QString id;
        QString password;
        std::function<void()> arrange;
        QString text; // empty: the transport's message
        MessageIcon icon;
        std::size_t connections;
        int loggedIn;
        std::function<void()> restore = {};
    } cases[] = {
        // Refused at the form: nothing is sent.
        {"empty ID", "", "x", {}, LoadUiText("IDS_S_INPUT_ID"), MessageIcon::Warning, 0, 0},
        {"empty password", "admin", "", {}, LoadUiText("IDS_S_INPUT_PWD"), MessageIcon::Warning, 0, 0},
        {"ID not in the code page",
         QString::fromUtf8("adm\u263a"),
         "x",
         {},
         notCp949,
         MessageIcon::Warning,
         0,
         0},
        {"password not in the code page",
         "admin",
         QString::fromUtf8("pw\u263a"),
         {},
         notCp949,
         MessageIcon::Warning,
         0,
         0},
        {"ID of 21 bytes",
         QString(21, QLatin1Char('a')),
         "x",
         {},
         LoadUiText("IDS_S_INPUT_ID"),
         MessageIcon::Warning,
         0,
         0},
        {"ID of 11 Korean letters (22 bytes)",
         elevenKorean,
         "x",
         {},
         LoadUiText("IDS_S_INPUT_ID"),
         MessageIcon::Warning,
         0,
         0},
        // The connection: its own text, naming the server.
        {"unreachable server", "admin", "admin123", [&] { env.Session().SetServerPort(closedPort); }, "",
         MessageIcon::Error, 0, 0},
        {"connection reset at step 1", "admin", "admin123",
         [&] { server.SetFault(20001, {.resetWithoutAnswer = true}); }, "", MessageIcon::Error, 1, 0},
        {"connection lost at step 2", "admin", "admin123",
         [&] { server.SetFault(20002, {.closeWithoutAnswer = true}); }, "", MessageIcon::Error, 1, 0},
        // The refused proof and a bad administrator record: check the password.
        {"wrong password", "admin", "wrong", {}, confirm, MessageIcon::Error, 1, 0},
        {"unknown ID", "nobody", "x", {}, confirm, MessageIcon::Error, 1, 0},
        // The protocol: its own text.
        {"malformed step-1 answer", "admin", "admin123",
         [&] {
             // Takes the place of the login handler for step 1 until RegisterLogin is called again
             // at the end of the loop.
             server.HandleRaw(20001, [](const peer::ReceivedRequest&, peer::PeerConnection&) {
                 return peer::PeerAnswer::Raw(0, std::vector<std::uint8_t>(20, 0));
             });
         },
         LoadUiText("IDS_S_INVALID_PROTOCOL"), MessageIcon::Error, 1, 0},
        {"a step-2 header announcing more than 1 GiB", "admin", "admin123",
         [&] { server.SetFault(20002, {.announcedLength = 0x7fffffffu}); },
         ToWide(zanfel::InvalidBody().what()), MessageIcon::Error, 1, 0},
        {"negative D", "admin", "admin123",
         [&] {
             server.HandleRaw(20001, [](const peer::ReceivedRequest&, peer::PeerConnection&) {
                 std::vector<std::uint8_t> body;
                 wire::ByteWriter w(body);
                 const auto& n = login::server::DefaultGroupN();
                 // Four big-endian lengths come first, then four fields of exactly those sizes: 4
                 // bytes, 1 byte, the size of n, and 1 byte. The layout is consistent, so it is
                 // the values that are refused.
                 for (std::uint32_t length : {4u, 1u, static_cast<std::uint32_t>(n.size()), 1u})
                     w.U32BE(length);
                 w.U32BE(2);
                 w.Raw(std::vector<std::uint8_t>{7});
                 w.Raw(n);
                 w.Raw(std::vector<std::uint8_t>{3});
                 return peer::PeerAnswer::Raw(0, body);
             });
         },
         confirm, MessageIcon::Error, 1, 0},
        {"N even", "admin", "admin123",
         [&] {
             server.HandleRaw(20001, [](const peer::ReceivedRequest&, peer::PeerConnection&) {
                 std::vector<std::uint8_t> body;
                 wire::ByteWriter w(body);
                 // The same layout, but the third field is the single byte 10, an even number.
                 for (std::uint32_t length : {4u, 1u, 1u, 1u})
                     w.U32BE(length);
                 w.U32BE(2);
                 w.Raw(std::vector<std::uint8_t>{7, 10, 3});
                 return peer::PeerAnswer::Raw(0, body);
             });
         },
         LoadUiText("IDS_FAIL_AUTHENTICATION"), MessageIcon::Error, 1, 0},
        {"no administrator record", "ghost", "boo", [&] { extraAccounts["ghost"] = "boo"; }, confirm,
         MessageIcon::Error, 1, 1},
        {"authority neither 0 nor 1", "odd", "pw", [&] { store.AddAdministrator("odd", "pw", 7); }, confirm,
         MessageIcon::Error, 1, 1},
        {"config.conf not writable", "admin", "admin123", unwritableConfig,
         LoadUiText("IDS_FAIL_CREATE_FILE"), MessageIcon::Error, 1, 0, writableConfig},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.ClearReceived();
        boxes.Clear();
        if (c.arrange)
            c.arrange();
        CDlgLoginAdmin dlg;
        dlg.Create(nullptr);
        dlg.show();
        Login(dlg, c.id, c.password);

        ASSERT_EQ(boxes.Boxes().size(), 1u);
        const MessageBoxRequest box = boxes.Boxes()[0];
        // Transport messages differ by failure, so only two things are checked: they name the
        // server and do not tell the user to check the password.
        if (c.text.isEmpty()) {
            EXPECT_NE(box.text, confirm);
            EXPECT_TRUE(box.text.contains("127.0.0.1")) << box.text.toStdString();
        } else {
            EXPECT_EQ(box.text.toStdString(), c.text.toStdString());
        }
        EXPECT_EQ(box.caption, kCaption);
        EXPECT_EQ(box.icon, c.icon);
        EXPECT_TRUE(dlg.isVisible());
        EXPECT_NE(dlg.result(), IDOK);
        EXPECT_EQ(dlg.GetDlgItemText(kIdEdit), c.id);
        EXPECT_EQ(dlg.IsLoggedIn(), c.loggedIn == 1);
        EXPECT_EQ(dlg.Authority(), -1);
        // Counts requests that arrived, so the unreachable server and the refused forms both give
        // 0.
        EXPECT_EQ(Step1Requests().size(), c.connections);

        if (c.restore)
            c.restore();
        server.ClearFaults();
        // The fixture's own login handlers again for the next case.
        peer::RegisterLogin(server, [this](const std::string& id) { return PasswordOf(id); });
        env.Session().SetServerPort(server.Port());
    }
}

TEST_F(LoginDialogTest, PressingOkTwiceAfterAFailureOpensTwoConnections)
{
    CDlgLoginAdmin dlg;
    dlg.Create(nullptr);
    dlg.show();
    Login(dlg, "admin", "wrong");
    // Nothing is typed again. Step 1 arriving twice therefore also shows that the form kept a
    // password after the failure, because an empty one is refused before anything is sent.
    dlg.Control<QPushButton>(IDOK)->click();
    EXPECT_EQ(boxes.Boxes().size(), 2u);
    const auto step1 = Step1Requests();
    ASSERT_EQ(step1.size(), 2u);
    EXPECT_NE(step1[0].connection, step1[1].connection);
    EXPECT_FALSE(dlg.IsLoggedIn());
}

TEST_F(LoginDialogTest, ServerButtonOpensTheSystemSettingsModally)
{
    CDlgLoginAdmin dlg;
    dlg.Create(nullptr);
    dlg.show();
    ModalAnswers modals;
    // Queued before the click, which blocks until the modal settings dialog closes.
    modals.Next<CDlgSystem>([](CDlgSystem& settings) { settings.close(); });
    dlg.Control<QPushButton>(kServerSetupButton)->click();
    EXPECT_TRUE(modals.AllAnswered());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_FALSE(dlg.IsLoggedIn());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(LoginDialogTest, EachStepOfTheProofWaitsNoLongerThanItsTimeOut)
{
    const QString timedOut =
        FormatUiText(LoadUiText("IDS_S_NET_ANSWER_TIMEOUT"), {"127.0.0.1", server.Port()});
    for (const std::uint32_t step : {20001u, 20002u}) {
        SCOPED_TRACE(step);
        // Without this the delay on step 1 would stay for the second round, and step 2 would not
        // be reached.
        server.ClearFaults();
        // Five seconds against a time-out of 300 ms: the limit of 3000 ms below is met only if the
        // time-out, not the answer, ends the wait.
        server.SetFault(step, {.delay = std::chrono::seconds(5)});
        // Passed by reference and emptied by the login even when it fails, so each round needs a
        // fresh one.
        QString password = "admin123";
        LoginOutcome outcome;
        QElapsedTimer clock;
        clock.start();
        try {
            RunAdministratorLogin("admin", password, outcome, std::chrono::milliseconds(300));
            ADD_FAILURE() << "a silent server let the login through";
        } catch (const LoginTransportError& e) {
            EXPECT_EQ(ExceptionText(e), timedOut);
        }
        EXPECT_LT(clock.elapsed(), 3000);
        EXPECT_EQ(outcome.loggedIn, 0);
        EXPECT_TRUE(password.isEmpty());
    }
}
