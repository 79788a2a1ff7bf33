/*
 * Runs the whole user import, from the file dialog to the closing of the window, against a test
 * server, with scripts standing in for the service command. A workbook is read and checked in
 * full, its users go out as one batch, and the restart command runs after the server has accepted
 * it. Message boxes, received requests, the scripts' log and the owner's busy values show how far
 * a run got. The close is queued, so a test must run the event loop before it can tell whether the
 * window stays open.
 */
#include "organisation/UserImport.h"

#include "app/CMainFrame.h"
#include "organisation/ServiceRestart.h"
#include "organisation/UserSheet.h"
#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "platform/ui/CDialog.h"
#include "support/DialogOwner.h"
#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <QCoreApplication>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>

using kov_protocol::wkUser;
using Outcome = UserImport::Outcome;
using namespace std::chrono_literals;

namespace {

QString Fixture(const char* name)
{
    return SourceDir() + QStringLiteral("/tests/data/excel/") + QString::fromUtf8(name);
}

wkUser User(int number, const char* name)
{
    wkUser user;
    user.user_number = number;
    user.name = ToNarrow(QString::fromUtf8(name));
    return user;
}

// Encodes the records one after another without a count in front, so an empty list gives an empty
// payload. Comparing with it checks the order of the users as well as their fields.
std::vector<std::uint8_t> Batch(std::initializer_list<wkUser> users)
{
    std::vector<std::uint8_t> bytes;
    wire::ByteWriter w(bytes);
    for (const wkUser& user : users)
        user.Encode(w);
    return bytes;
}

// Writes to the user's settings, so the fixture's redirected path must already be in force. The
// temporary QSettings object stores the value when it is destroyed at the end of the statement.
void SetRestartCommand(const QStringList& words)
{
    QSettings(QStringLiteral("TessaraWorker"), QCoreApplication::applicationName())
        .setValue(QString::fromLatin1(kServiceRestartKey), words);
}

// Runs the import's exchange as a dialog of the main window does.
class HostDialog final : public CDialog {
public:
    using CDialog::Exchange;
};

class UserImportTest : public PeerFixture {
public:
    UserImportTest()
    {
        // This comes before the first SetRestartCommand, so the command lands in the temporary
        // profile and not in the settings of whoever runs the tests.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, profile.Path());
        store.Register(server);
        // Records each argument it gets on a line of its own, one "--" per run.
        recorder = scripts.Write(
            QStringLiteral("record"),
            "#!/bin/sh\n"
            "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done >> \"$(dirname \"$0\")/argv.log\"\n"
            "echo -- >> \"$(dirname \"$0\")/argv.log\"\n");
        // The text on the error stream and the exit code 2 both come back in the message that the
        // failing restart test expects.
        failing = scripts.Write(QStringLiteral("refuse"), "#!/bin/sh\necho 'access denied' >&2\nexit 2\n");
        // The scripts are started as programs, so they need the execute permission for their
        // owner.
        for (const QString& script : {recorder, failing})
            QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A test that sets no command of its own runs the recorder and never the default command,
        // which would stop a real service.
        SetRestartCommand({recorder});
        owner.show();
        host.Create(&owner);
    }

    // The exchange function keeps a pointer to this fixture, so the options must not outlive it.
    // The pause is zero to keep the tests from waiting before each restart.
    UserImport::Options Options()
    {
        return {.exchange = [this](const UserImport::Work& work) { return host.Exchange(work); },
                .mainWindow = &owner,
                .pauseBeforeRestart = 0ms};
    }

    Outcome Import(const char* fixture)
    {
        // The path has to be queued before OnReadExcel opens the file dialog, as the call does not
        // return until the import has ended.
        boxes.QueueFilePath(Fixture(fixture));
        return UserImport(Options()).OnReadExcel();
    }
    std::size_t Sent(std::uint32_t command) const { return server.ReceivedFor(command).size(); }
    QByteArray Recorded() const { return scripts.Read(QStringLiteral("argv.log")); }
    // Whether the main window is still open once the queued calls have run.
    bool StaysOpen()
    {
        // The close is a queued call, so without this the window would still be visible even after
        // a successful import.
        QCoreApplication::processEvents();
        return owner.isVisible();
    }
    std::vector<MessageBoxRequest> ErrorBoxes() const
    {
        std::vector<MessageBoxRequest> errors;
        for (const MessageBoxRequest& box : boxes.Boxes())
            if (box.icon == MessageIcon::Error)
                errors.push_back(box);
        return errors;
    }

    TempFolder profile;
    TempFolder scripts;
    QString recorder;
    QString failing;
    peer::Store store;
    DialogOwner owner;
    HostDialog host;
};

} // namespace

TEST_F(UserImportTest, SendsEveryRowInOneBatchRestartsTheServiceAndThenClosesTheProgram)
{
    // This file would appear if a shell ran either of the touch commands below, so its absence
    // shows that the words were not interpreted.
    const QString injected = scripts.FilePath(QStringLiteral("injected"));
    // The separator makes two steps: the recorder with three arguments, then the recorder with
    // "two words" as a single argument.
    SetRestartCommand({recorder, QStringLiteral("a;b"), QStringLiteral("$(touch %1)").arg(injected),
                       QStringLiteral("`touch %1` | *").arg(injected), QStringLiteral("&&"), recorder,
                       QStringLiteral("two words")});

    EXPECT_EQ(Import("users.xlsx"), Outcome::Imported);

    ASSERT_EQ(boxes.FileDialogs().size(), 1u);
    EXPECT_EQ(boxes.FileDialogs()[0].mode, FileDialogRequest::Mode::Open);
    EXPECT_EQ(boxes.FileDialogs()[0].filter, "XLS Files(*.xls*)");
    // Rows 5 to 14 are blank and skipped; the eleventh blank row (27) ends the sheet before row 28.
    ASSERT_EQ(Sent(20131), 1u);
    // The name of 64 letters is at the limit and is sent uncut, while the sheet in the bad row
    // test has one of 65 bytes, which is refused.
    EXPECT_EQ(server.ReceivedFor(20131)[0].payload,
              Batch({User(1001, "홍길동"), User(123, "Kim Text-ID"), User(12, "김철수"),
                     User(20240, std::string(64, 'A').c_str()),
                     User(7, "이이이이이이이이이이이이이이이이이이이이이이이이이이이이이이이이")}));
    EXPECT_EQ(store.Users().size(), 5u);
    // The same pair is expected after a bad sheet and after a refused batch, so the busy state
    // that starts with 1 is ended with 100 on the failing paths too.
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));

    const auto shown = boxes.Boxes();
    ASSERT_EQ(shown.size(), 2u);
    for (const MessageBoxRequest& box : shown) {
        EXPECT_EQ(box.caption, "TessaraWork");
        EXPECT_EQ(box.icon, MessageIcon::None);
    }
    EXPECT_EQ(shown[0].text, LoadUiText("IDS_S_IMPORT_DONE"));
    EXPECT_EQ(shown[1].text, LoadUiText("IDS_S_IMPORT_RESTART_SERVICE"));

    // Each word reaches the program as it stands; no shell ran any of it.
    EXPECT_EQ(Recorded(), QByteArray("[a;b]\n[$(touch ") + injected.toUtf8() + ")]\n[`touch " +
                              injected.toUtf8() + "` | *]\n--\n[two words]\n--\n");
    EXPECT_FALSE(QFile::exists(injected));

    EXPECT_TRUE(owner.isVisible()) << "the close waits for the handler to return";
    EXPECT_FALSE(StaysOpen());
}

TEST_F(UserImportTest, ReadsAnXlsToo)
{
    EXPECT_EQ(Import("users.xls"), Outcome::Imported);
    ASSERT_EQ(Sent(20131), 1u);
    EXPECT_EQ(server.ReceivedFor(20131)[0].payload, Batch({User(5, "박영희"), User(42, "Lee")}));
}

TEST_F(UserImportTest, ASheetWithoutUsersSendsAnEmptyBatch)
{
    EXPECT_EQ(Import("users_none.xlsx"), Outcome::Imported);
    ASSERT_EQ(Sent(20131), 1u);
    // An empty sheet is not an error: the request still goes out, without a single byte, and the
    // two usual boxes follow.
    EXPECT_TRUE(server.ReceivedFor(20131)[0].payload.empty());
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}

TEST_F(UserImportTest, ClosesTheMainFrameByDefault)
{
    CMainFrame frame({}, nullptr);
    frame.show();
    boxes.QueueFilePath(Fixture("users.xls"));
    UserImport::Options options = Options();
    // Without a window in the options the import has to find the main frame itself, so the frame
    // must exist before the import starts.
    options.mainWindow = nullptr;
    EXPECT_EQ(UserImport(options).OnReadExcel(), Outcome::Imported);
    // The frame is still open here because the close runs with the event loop, not inside
    // OnReadExcel.
    EXPECT_TRUE(frame.isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame.isVisible());
}

TEST_F(UserImportTest, ABadRowSendsNothingAndListsTheRows)
{
    EXPECT_EQ(Import("users_bad.xlsx"), Outcome::NotSent);
    EXPECT_EQ(Sent(20131), 0u);
    const auto errors = ErrorBoxes();
    // Together the two counts say that the error box is the only box: all bad rows are gathered in
    // it, and no success message was shown.
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    ASSERT_EQ(errors.size(), 1u);
    const QString text = errors[0].text;
    EXPECT_TRUE(text.startsWith("Nothing was imported.")) << text.toStdString();
    // The check goes on after the first bad row. For a repeated number it names the row that had
    // it first, as row 9 does with row 2.
    for (const char* line :
         {"Row 3: \"12a\" is not a user number (a whole number from 1 to 2147483647).",
          "Row 7: the user number (column A) is empty.", "Row 8: the name (column B) is empty.",
          "Row 9: user number 1 is already in row 2.",
          "Row 10: the name has 65 bytes; at most 64 are allowed."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
    EXPECT_TRUE(text.contains(QString::fromUtf8("Row 11: the name contains \"\U0001F600\"")));
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));
    EXPECT_TRUE(Recorded().isEmpty());
    EXPECT_TRUE(StaysOpen());
}

TEST_F(UserImportTest, AWorkbookThatCannotBeReadSendsNothing)
{
    struct Case {
        const char* fixture;
        const char* key;
        const char* argument;
    };
    for (const Case c : {Case{"corrupt.xlsx", "IDS_S_EXCEL_NOT_WORKBOOK", ""},
                         Case{"encrypted.xlsx", "IDS_S_EXCEL_ENCRYPTED", ""},
                         Case{"no_such_file.xlsx", "IDS_S_EXCEL_CANNOT_OPEN", ""},
                         // Cell A18 holds a formula saved without its value.
                         Case{"values.xlsx", "IDS_S_EXCEL_FORMULA_NOT_CALCULATED", "A18"}}) {
        SCOPED_TRACE(c.fixture);
        boxes.Clear();
        // The fixture lives through the whole loop, so the values of the previous workbook are
        // dropped before the next one is read.
        owner.busy.clear();
        EXPECT_EQ(Import(c.fixture), Outcome::NotSent);
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Error);
        EXPECT_EQ(boxes.Boxes()[0].text, FormatUiText(LoadUiText(c.key), {c.argument}));
        // An even count means that each start has its end, whether or not this workbook got as far
        // as the busy state.
        EXPECT_EQ(owner.busy.size() % 2, 0u);
    }
    EXPECT_EQ(Sent(20131), 0u);
    EXPECT_TRUE(Recorded().isEmpty());
    EXPECT_TRUE(StaysOpen());
}

TEST_F(UserImportTest, ARefusedBatchShowsItsFailureAndGoesNoFurther)
{
    // The request reaches the server, which answers with a failure code. So one request is
    // counted, but neither the success box nor the restart may follow.
    server.SetFault(20131, {.code = 1});
    EXPECT_EQ(Import("users.xlsx"), Outcome::NotSent);
    EXPECT_EQ(Sent(20131), 1u);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, LoadUiText("IDS_S_FAIL_CHANGE_WORK_DATA"));
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));
    EXPECT_TRUE(Recorded().isEmpty());
    EXPECT_TRUE(StaysOpen());
}

TEST_F(UserImportTest, ARestartThatFailsIsShownAndTheProgramStaysOpen)
{
    struct Case {
        QStringList command;
        QString reason;
    };
    const QString missing = scripts.FilePath(QStringLiteral("no-such-program"));
    for (const Case& c : {
             Case{{missing, QStringLiteral("stop")},
                  FormatUiText(LoadUiText("IDS_S_SERVICE_COMMAND_NOT_STARTED"), {missing + " stop"})},
             // A failing step ends the command: the step behind "&&" does not run.
             Case{{failing, QStringLiteral("stop"), QStringLiteral("&&"), recorder},
                  FormatUiText(LoadUiText("IDS_S_SERVICE_COMMAND_EXIT_CODE"), {failing + " stop", 2}) +
                      "\naccess denied"},
             Case{{QStringLiteral("&&"), recorder}, LoadUiText("IDS_S_SERVICE_COMMAND_INVALID")},
         }) {
        SCOPED_TRACE(c.command.join(' ').toStdString());
        boxes.Clear();
        SetRestartCommand(c.command);
        EXPECT_EQ(Import("users.xls"), Outcome::RestartFailed);
        const auto shown = boxes.Boxes();
        // The users are already imported when the restart fails, so the error comes third, after
        // the box that reports the import and the one that announces the restart.
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(shown[1].text, LoadUiText("IDS_S_IMPORT_RESTART_SERVICE"));
        EXPECT_EQ(shown[2].icon, MessageIcon::Error);
        EXPECT_EQ(shown[2].text, FormatUiText(LoadUiText("IDS_S_SERVICE_RESTART_FAILED"), {c.reason}));
    }
    // The log covers all three cases. It stays empty because the second case stops at its failing
    // first step and the third is rejected as a whole, although both name the recorder.
    EXPECT_TRUE(Recorded().isEmpty());
    EXPECT_TRUE(StaysOpen());
}

TEST_F(UserImportTest, CancellingTheFileDialogDoesNothing)
{
    // An empty path is how the file dialog reports that it was cancelled.
    boxes.QueueFilePath(QString());
    EXPECT_EQ(UserImport(Options()).OnReadExcel(), Outcome::Cancelled);
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(server.Received().empty());
    EXPECT_TRUE(owner.busy.empty());
    EXPECT_TRUE(StaysOpen());
}
