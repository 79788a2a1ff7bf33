/*
 * Checks the system settings dialog from the loaded config.conf through the form and back to the
 * session and the file. Each fixture test starts from the settings in kConfig, opens the dialog
 * modeless under an owner or modal, edits the controls and presses Apply. The expected order
 * inside Apply is to check the input, update the session, write the file, then close, so a refused
 * input leaves session and file alone while a failed write leaves the new values in the session.
 * Two helpers, the IPv4 parser and the combo index check, are tested without a dialog.
 */
#include "organisation/CDlgSystem.h"
#include "organisation/CDlgSystemIds.h"
#include "organisation/SystemSettings.h"
#include "platform/os/QtTranslations.h"
#include "protocol/ClientSession.h"
#include "support/DialogOwner.h"
#include "support/ModalAnswers.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDirs.h"
#include "text/UiText.h"

#include "platform/ui/CIPAddressCtrl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace CDlgSystemIds;

namespace {

// The lines end in a bare \n, whereas Apply writes \r\n. A comparison with this text therefore
// shows that the file was not written at all, even if the values would have been the same.
const QByteArray kConfig = "server_ip = 10.1.2.3\nserver_port = 3700\ndefault_name = kim\nweek_set = 1\n"
                           "Language = 0\nserver_domain = ta.example\nserver_chk = 0\n";

class DlgSystemTest : public ::testing::Test {
public:
    // A modeless dialog owned by `owner`, as the main frame opens it.
    CDlgSystem* Open()
    {
        // Open() replaces dlg without deleting the dialog it pointed to. The owner deletes a
        // closed dialog, and the QPointer then turns null by itself; a test that opens several
        // must delete the earlier ones.
        dlg = new CDlgSystem;
        dlg->Create(&owner);
        dlg->show();
        return dlg;
    }
    // Latin-1 turns each byte into one character, so comparing the result compares the file byte
    // for byte, whatever encoding the user ID is in.
    QString Config() const { return QString::fromLatin1(session.Folder().Read("config.conf")); }
    template <class T> T* Item(int id) { return dlg->Control<T>(id); }
    void Apply() { Item<QPushButton>(IDOK)->click(); }

    // Members are destroyed in reverse order, so the session and the message boxes outlive the
    // owner.
    ScopedSession session{kConfig};
    ScriptedMessageBox boxes;
    DialogOwner owner;
    QPointer<CDlgSystem> dlg;
};

} // namespace

TEST(SystemSettings, ReadsOnlyFourDottedNumbers)
{
    EXPECT_EQ(ParseIpv4("192.168.0.255"), (std::array<std::uint8_t, 4>{192, 168, 0, 255}));
    // Refused are an empty text, a name, three or five parts, a part above 255, a trailing space,
    // a sign and an empty part.
    for (const char* bad :
         {"", "ta.example", "1.2.3", "1.2.3.4.5", "1.2.3.256", "1.2.3.4 ", "-1.2.3.4", "1..3.4"})
        EXPECT_FALSE(ParseIpv4(bad)) << bad;
    // An index is valid from 0 to count - 1. With two entries 1 passes, while 2 and -1 give -1,
    // which a QComboBox takes as no selection.
    EXPECT_EQ(ComboIndex(1, 2), 1);
    EXPECT_EQ(ComboIndex(2, 2), -1);
    EXPECT_EQ(ComboIndex(-1, 2), -1);
}

TEST_F(DlgSystemTest, LoadsTheSessionIntoTheForm)
{
    Open();
    EXPECT_EQ(dlg->windowTitle(), LoadUiText("IDS_S_MENU_5"));
    EXPECT_EQ(Item<CIPAddressCtrl>(kServerAddress)->AddressText(), "10.1.2.3");
    EXPECT_EQ(Item<QLineEdit>(kPortEdit)->text(), "3700");
    EXPECT_EQ(Item<QLineEdit>(kUserIdEdit)->text(), "kim");
    EXPECT_EQ(Item<QLineEdit>(kHostNameEdit)->text(), "ta.example");
    EXPECT_EQ(Item<QComboBox>(kWeekCombo)->currentIndex(), 1);
    EXPECT_EQ(Item<QComboBox>(kLanguageCombo)->currentText(), "ENG");
    // server_chk is 0 in the file, so the form starts with the numeric address shown and the host
    // name hidden, though both are filled.
    EXPECT_TRUE(Item<CIPAddressCtrl>(kServerAddress)->isVisible());
    EXPECT_FALSE(Item<QLineEdit>(kHostNameEdit)->isVisible());
    EXPECT_EQ(Item<QLabel>(kUserIdLabel)->text(), LoadUiText("IDS_S_ USER_ID"));

    // The check box swaps the two server fields; both keep their texts.
    Item<QCheckBox>(kUseHostNameCheck)->click();
    EXPECT_FALSE(Item<CIPAddressCtrl>(kServerAddress)->isVisible());
    EXPECT_TRUE(Item<QLineEdit>(kHostNameEdit)->isVisible());
    // The label's buddy receives the focus from the label's shortcut, so it has to move along with
    // the visible field.
    EXPECT_EQ(Item<QLabel>(kServerAddressLabel)->buddy(), Item<QLineEdit>(kHostNameEdit));
    EXPECT_EQ(Item<CIPAddressCtrl>(kServerAddress)->AddressText(), "10.1.2.3");
}

TEST_F(DlgSystemTest, RefusesAMissingAddressOrUserIdAndWritesNothing)
{
    struct Case {
        const char* name;
        // Spoils one field of the freshly opened form just before Apply.
        std::function<void(DlgSystemTest&)> edit;
        const char* key;
        int focus;
    };
    const std::vector<Case> cases = {
        {"blank address", [](DlgSystemTest& t) { t.Item<CIPAddressCtrl>(kServerAddress)->ClearAddress(); },
         "IDS_S_INPUT_SERVER_IP", kServerAddress},
        {"0.0.0.0 with host name chosen",
         [](DlgSystemTest& t) {
             // All zeros count as missing, and the address is required even when the host name is
             // the one in use.
             t.Item<CIPAddressCtrl>(kServerAddress)->SetAddress(0, 0, 0, 0);
             t.Item<QCheckBox>(kUseHostNameCheck)->click();
         },
         "IDS_S_INPUT_SERVER_IP", kServerAddress},
        {"empty user ID", [](DlgSystemTest& t) { t.Item<QLineEdit>(kUserIdEdit)->clear(); },
         "IDS_S_INPUT_SERVER_USER", kUserIdEdit},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        Open();
        c.edit(*this);
        Apply();
        ASSERT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText(c.key)}) << c.name;
        EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Error);
        // A hidden address control cannot take the focus: the box is unchecked to correct it.
        if (dlg->GetDlgItem(c.focus)->isVisible()) {
            // The focus may sit on a child inside the address control, so an ancestor of the
            // focused widget is accepted as well as the widget itself.
            EXPECT_TRUE(dlg->GetDlgItem(c.focus)->isAncestorOf(dlg->focusWidget()) ||
                        dlg->focusWidget() == dlg->GetDlgItem(c.focus))
                << c.name;
        }
        EXPECT_TRUE(dlg->isVisible()) << c.name;
        EXPECT_EQ(Config(), QString::fromLatin1(kConfig)) << c.name;
        // The refused dialog is still open, and the next Open() would lose track of it.
        delete dlg;
    }
}

TEST_F(DlgSystemTest, ABlankUserIdPassesAndAnEmptyPortStopsTheApply)
{
    Open();
    // Three spaces are accepted where an empty ID is refused, and they are stored untrimmed: the
    // file line has the separating space plus these three.
    Item<QLineEdit>(kUserIdEdit)->setText("   ");
    Item<QLineEdit>(kPortEdit)->clear();
    // A valid change next to the bad port: it must not reach the file, which shows that the port
    // is checked before anything is stored.
    Item<QLineEdit>(kHostNameEdit)->setText("new.example");
    Apply();
    ASSERT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText("IDS_S_ENTER_INTEGER")});
    EXPECT_EQ(Config(), QString::fromLatin1(kConfig)); // nothing stored after the refused port
    EXPECT_EQ(session.Session().GetDefaultName(), "kim");

    boxes.Clear();
    // Port 0 is a number and passes; what stops the Apply is a field without one. The second Apply
    // in the same dialog then stores the edits made before the refusal.
    Item<QLineEdit>(kPortEdit)->setText("0");
    Apply();
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText("IDS_S_UPDATE_SYSTEM_FILE")});
    EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Information);
    EXPECT_EQ(boxes.Boxes()[0].caption, LoadUiText("IDS_S_APP_WINDOW_TITLE"));
    EXPECT_TRUE(Config().contains("server_port = 0\r\n"));
    EXPECT_TRUE(Config().contains("default_name =    \r\n"));
    EXPECT_TRUE(Config().contains("server_domain = new.example\r\n"));
}

TEST_F(DlgSystemTest, ApplyWritesEverythingAndClosesWithItsCode)
{
    Open();
    // The address is set before the check box hides it. It is still written, so the file holds
    // both the address and the host name, with server_chk choosing between them.
    Item<CIPAddressCtrl>(kServerAddress)->SetAddress(192, 168, 7, 20);
    Item<QLineEdit>(kPortEdit)->setText("4100");
    Item<QLineEdit>(kUserIdEdit)->setText(QString::fromUtf8("관리자"));
    Item<QComboBox>(kWeekCombo)->setCurrentIndex(0);
    Item<QComboBox>(kLanguageCombo)->setCurrentIndex(-1); // no language: -1, the English texts
    Item<QCheckBox>(kUseHostNameCheck)->click();
    Item<QLineEdit>(kHostNameEdit)->setText("ta2.example");
    Apply();

    // Compared as raw bytes because the three Korean characters are stored as two bytes each.
    // Lines are separated by \r\n, with none after the last.
    EXPECT_EQ(
        session.Folder().Read("config.conf").toStdString(),
        std::string(
            "server_ip = 192.168.7.20\r\nserver_port = 4100\r\ndefault_name = \xB0\xFC\xB8\xAE\xC0\xDA\r\n"
            "week_set = 0\r\nLanguage = -1\r\nserver_domain = ta2.example\r\nserver_chk = 1"));
    EXPECT_EQ(session.Session().GetServerPort(), 4100);
    EXPECT_EQ(session.Session().Language.load(), -1);
    EXPECT_EQ(session.Session().GetLoginId(), ""); // the login's own ID is not touched
    EXPECT_EQ(boxes.Texts().size(), 1u);
    ASSERT_TRUE(dlg); // deleted by the owner, not inside its handler
    // Delivers the close notice queued for the owner, which then records the code and deletes the
    // dialog.
    QCoreApplication::sendPostedEvents(&owner);
    EXPECT_TRUE(dlg.isNull());
    EXPECT_EQ(owner.closeCodes, std::vector<int>{CDlgSystem::kCloseCode});
}

TEST_F(DlgSystemTest, AFileThatCannotBeWrittenKeepsTheDialogOpen)
{
    // The file has to go first, since a directory cannot be created under a name that is taken.
    // The session was loaded before this, so the form still fills.
    QFile::remove(session.Folder().FilePath("config.conf"));
    QDir(session.Folder().Path()).mkdir("config.conf"); // cannot be replaced by a file
    Open();
    Item<QLineEdit>(kPortEdit)->setText("4200");
    Apply();
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText("IDS_FAIL_CREATE_FILE")});
    EXPECT_EQ(session.Session().GetServerPort(), 4200); // the session keeps the new values
    EXPECT_TRUE(dlg->isVisible());
    // Flushes the owner's queue, so that an empty list of codes really means that no close was
    // reported.
    QCoreApplication::sendPostedEvents(&owner);
    EXPECT_TRUE(owner.closeCodes.empty());
}

TEST_F(DlgSystemTest, AStoredTextThatCannotBeConvertedChangesNothing)
{
    Open();
    // The emoji has no form in the file's encoding. The box must show the offending character, and
    // the conversion has to fail before the session is changed.
    Item<QLineEdit>(kUserIdEdit)->setText(QString::fromUtf8("kim😀"));
    Apply();
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(boxes.Texts()[0].contains(QString::fromUtf8("😀")));
    EXPECT_EQ(session.Session().GetDefaultName(), "kim");
    EXPECT_EQ(Config(), QString::fromLatin1(kConfig));
}

TEST_F(DlgSystemTest, ModalRunFromTheLogin)
{
    struct Case {
        const char* name;
        std::function<void(CDlgSystem&)> act;
        int result;
        std::size_t boxes;
    };
    const std::vector<Case> cases = {
        {"apply", [](CDlgSystem& d) { d.Control<QPushButton>(IDOK)->click(); }, IDOK, 1},
        {"close button", [](CDlgSystem& d) { d.Control<QPushButton>(IDCANCEL)->click(); }, IDCANCEL, 0},
        {"close box", [](CDlgSystem& d) { d.close(); }, IDCANCEL, 0},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        ModalAnswers modals;
        // The action is queued beforehand because RunModal() does not return until the dialog has
        // closed.
        modals.Next<CDlgSystem>(c.act);
        EXPECT_EQ(CDlgSystem::RunModal(), c.result) << c.name;
        EXPECT_EQ(boxes.Texts().size(), c.boxes) << c.name;
    }
    // A modal run gives its result through the return value, so the owner must not hear of it.
    QCoreApplication::sendPostedEvents(&owner);
    EXPECT_TRUE(owner.closeCodes.empty());
}

TEST_F(DlgSystemTest, ChoosingKoreanTurnsQtsOwnTextsKoreanAtOnce)
{
    Open();
    // Entry 1 is stored as Language 1, and the change must take effect without a restart.
    Item<QComboBox>(1093)->setCurrentIndex(1);
    Apply();
    EXPECT_EQ(session.Session().Language.load(), 1);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), QString::fromUtf8("확인"));
    // Translations belong to the whole application, so they are set back; later tests in the same
    // process would otherwise meet Korean texts.
    platform::UseQtTranslations(0);
}
