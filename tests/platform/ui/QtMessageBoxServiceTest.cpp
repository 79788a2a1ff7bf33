#include "platform/ui/QtMessageBoxService.h"
#include "support/ModalAnswers.h"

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
    QApplication::setActiveWindow(nullptr);
    EXPECT_EQ(OwnerOfNextBox(service), &other);
}
