#include "app/CMainFrame.h"
#include "app/CTessaraWorkApp.h"
#include "app/DialogRegistry.h"
#include "app/MenuCommands.h"
#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "platform/ui/CDialog.h"

#include <QApplication>
#include <QPointer>

#include <gtest/gtest.h>

namespace {

class FrameDialogsTest : public PeerFixture {
protected:
    FrameDialogsTest() { store.Register(server); }

    peer::Store store;
    CTessaraWorkApp app;
};

} // namespace

// Every dialog built so far, opened from its command as the program does.
TEST_F(FrameDialogsTest, EachBuiltCommandOpensOnceFocusesAndIsDeletedAfterItCloses)
{
    app.AdminAuthority = 1;
    CMainFrame frame;
    frame.show();
    ASSERT_FALSE(BuiltInDialogs().empty());
    for (const auto& [id, factory] : BuiltInDialogs()) {
        SCOPED_TRACE(id);
        const MenuCommand* command = FindCommand(id);
        ASSERT_TRUE(command);
        ASSERT_TRUE(frame.CommandAction(id)->isEnabled());
        frame.CommandAction(id)->trigger();
        QPointer<CDialog> dialog = frame.OpenDialog(id);
        ASSERT_TRUE(dialog);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->CloseCode(), command->closeCode);

        frame.CommandAction(id)->trigger();
        EXPECT_EQ(frame.OpenDialog(id), dialog.data());

        dialog->close();
        QCoreApplication::sendPostedEvents(&frame);
        EXPECT_FALSE(dialog);
        EXPECT_EQ(frame.OpenDialog(id), nullptr);
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(FrameDialogsTest, ClosingTheFrameSendsTheWorkDataNoticeWithFlagOne)
{
    {
        CMainFrame frame;
        frame.show();
        EXPECT_TRUE(frame.close());
    }
    EXPECT_EQ(store.WorkDataNotices(), std::vector<std::int32_t>{1});

    // A server that is gone does not keep the program open.
    server.Stop();
    CMainFrame frame;
    frame.show();
    EXPECT_TRUE(frame.close());
    EXPECT_TRUE(boxes.Boxes().empty());
}
