/*
 * Checks the message box service by opening real modal boxes and inspecting them while they are
 * open. Show() blocks until the box is closed, so each test arranges its inspection beforehand,
 * with ModalAnswers or a zero timer, and the handler reads what it needs before it ends the box.
 * Covered are the owner of a box, the language of its buttons and its width.
 */
#include "platform/ui/QtMessageBoxService.h"
#include "support/ModalAnswers.h"

#include "platform/os/QtTranslations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Shows a box through the service and returns the window it was owned by.
QWidget* OwnerOfNextBox(QtMessageBoxService& service)
{
    QWidget* owner = nullptr;
    ModalAnswers modals;
    modals.Next<QMessageBox>([&owner](QMessageBox& box) {
        // Has to be read while the box is open; only the pointer to its parent leaves the handler.
        owner = box.parentWidget();
        box.done(QMessageBox::Ok);
    });
    EXPECT_EQ(service.Show({QStringLiteral("Tessara Work"), QStringLiteral("text"), MessageIcon::Error,
                            MessageButtons::Ok}),
              MessageAnswer::Ok);
    return owner;
}

} // namespace

TEST(QtMessageBoxService, ABoxBelongsToTheWindowThatAskedAlsoRightAfterAnotherBoxClosed)
{
    QtMessageBoxService service;
    QDialog other;
    // This window is activated first and the other one second, so there are two candidates and the
    // order of activation decides between them.
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QDialog window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    EXPECT_EQ(OwnerOfNextBox(service), &window);

    // Between two boxes no window is active for a moment: the second box
    // still belongs to the window, not to no window (centred on the screen,
    // under no one) nor to the one active before it.
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(OwnerOfNextBox(service), &window);

    // A window that has gone is passed over.
    window.hide();
    // The window object still exists here; being hidden is enough for the box to go to the one
    // active before it.
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(OwnerOfNextBox(service), &other);
}

TEST(QtMessageBoxService, StandardButtonsSpeakTheProgramsLanguage)
{
    QtMessageBoxService service;
    struct Case {
        int language;
        QString yes, no, cancel;
    } cases[] = {
        {1, QString::fromUtf8("예(&Y)"), QString::fromUtf8("아니요(&N)"), QString::fromUtf8("취소")},
        {0, "&Yes", "&No", "Cancel"},
        {1, QString::fromUtf8("예(&Y)"), QString::fromUtf8("아니요(&N)"), QString::fromUtf8("취소")},
    };
    // Language 1 comes again after 0, which checks switching back as well as the first switch.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        platform::UseQtTranslations(c.language);
        QStringList texts;
        // The timer fires once the box runs its event loop, so it must be started before Show()
        // blocks.
        QTimer::singleShot(0, [&texts] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                texts << box->button(button)->text();
            box->done(QMessageBox::Cancel);
        });
        service.Show({"Tessara Work", "text", MessageIcon::Question, MessageButtons::YesNoCancel});
        EXPECT_EQ(texts, QStringList({c.yes, c.no, c.cancel}));
    }
    // The last case leaves Korean in use; later tests in this process get English buttons again.
    platform::UseQtTranslations(0);
}

TEST(QtMessageBoxService, AShortBoxIsWideEnoughForItsTitle)
{
    QtMessageBoxService service;
    // A long title over a very short text: the text alone would not make the box wide enough.
    const QString caption = QStringLiteral("Tessara Work - the terminal list could not be saved");
    int width = 0;
    int needed = 0;
    ModalAnswers modals;
    modals.Next<QMessageBox>([&](QMessageBox& box) {
        width = box.width();
        needed = QtMessageBoxService::TitleWidth(box, caption);
        box.done(QMessageBox::Ok);
    });
    service.Show({caption, QStringLiteral("No."), MessageIcon::Warning, MessageButtons::Ok});
    // The needed width must include more than the bare caption text, or the check after it would
    // prove little.
    EXPECT_GT(needed, QFontMetrics(QApplication::font()).horizontalAdvance(caption));
    EXPECT_GE(width, needed);
}
