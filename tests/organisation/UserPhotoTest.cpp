/*
 * Checks how a user's photo is fetched, drawn, replaced, erased and sent, and how the viewer sizes
 * itself and closes. UserPhoto keeps the held picture, the user number and the pending change, and
 * draws into the PhotoFrame it is given; request 20058 fetches a photo and 20059 stores or removes
 * one. An upload or an erase changes nothing on the server until SendChange runs. The tests
 * compare what the frame shows with what the server received and what the store holds afterwards.
 * The viewer tests queue their handler first, because the modal call blocks until the viewer
 * closes.
 */
#include "organisation/UserPhoto.h"

#include "organisation/CDlgPicture.h"
#include "organisation/CDlgPictureIds.h"
#include "organisation/PhotoImage.h"
#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "platform/ui/PhotoFrame.h"
#include "support/ModalAnswers.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace CDlgPictureIds;

namespace {

QString Fixture(const QString& name)
{
    return SourceDir() + "/tests/data/photos/" + name;
}

std::vector<std::uint8_t> FixtureBytes(const QString& name)
{
    QFile f(Fixture(name));
    // Throwing makes a missing fixture fail the test at once; returning an empty vector could pass
    // for a photo without bytes.
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + name.toStdString());
    const QByteArray all = f.readAll();
    return {all.begin(), all.end()};
}

// Gives the user number as a photo request carries it, highest byte first: 7 becomes 0, 0, 0, 7.
// The shifts work on an unsigned value, so a negative number keeps its bit pattern.
std::vector<std::uint8_t> Int32BE(int value)
{
    const auto v = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

std::vector<std::uint8_t> Concat(std::vector<std::uint8_t> a, const std::vector<std::uint8_t>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A PNG of the given size, made here (too large to keep as a file).
std::vector<std::uint8_t> PngOf(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {png.begin(), png.end()};
}

// The photo of the maintenance form against the test server: users 7 and 8,
// user 7 with the PNG fixture as photo.
class UserPhotoTest : public PeerFixture {
public:
    UserPhotoTest()
    {
        store.Register(server);
        for (int number : {7, 8}) {
            kov_protocol::wkUser user;
            user.user_number = number;
            store.AddUser(user);
        }
        // User 8 is left without a photo, so the tests have one user for each answer of the
        // server.
        store.SetPicture(7, FixtureBytes("photo.png"));
        frame.resize(124, 127);
    }

    std::size_t Sent(std::uint32_t command) const { return server.ReceivedFor(command).size(); }
    // With no request received it returns an empty payload, so a comparison fails cleanly where
    // back() on an empty list would be undefined.
    std::vector<std::uint8_t> LastPayload(std::uint32_t command) const
    {
        const auto received = server.ReceivedFor(command);
        return received.empty() ? std::vector<std::uint8_t>() : received.back().payload;
    }

    peer::Store store;
    PhotoFrame frame;
    // Holds a pointer to the frame, which is declared before it and is therefore built first and
    // destroyed last.
    UserPhoto photo{&frame};
};

} // namespace

TEST_F(UserPhotoTest, LoadsAndDrawsTheUsersPhoto)
{
    EXPECT_TRUE(photo.Load(7, true));
    EXPECT_EQ(LastPayload(20058), Int32BE(7));
    EXPECT_EQ(photo.UserNumber(), 7);
    ASSERT_TRUE(photo.HasPhoto());
    // The held bytes are the file as stored, not a picture encoded again after drawing.
    EXPECT_EQ(photo.HeldPicture()->bytes(), FixtureBytes("photo.png"));
    EXPECT_EQ(photo.Image().size(), QSize(100, 50));
    EXPECT_EQ(frame.image().size(), QSize(100, 50));
    EXPECT_EQ(frame.accessibleName(), LoadUiText("IDS_S_PHOTO"));
    EXPECT_FALSE(photo.HasChange());
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(UserPhotoTest, AUserWithoutPhotoClearsThePreviousOneSilently)
{
    photo.Load(7, true);
    EXPECT_FALSE(photo.Load(8, true)); // answered with code 2
    // One request for each user: the missing photo is learned from the server and is not treated
    // as an error.
    EXPECT_EQ(Sent(20058), 2u);
    EXPECT_FALSE(photo.HasPhoto());
    EXPECT_TRUE(frame.image().isNull());
    EXPECT_TRUE(frame.message().isEmpty());
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(UserPhotoTest, WithoutFetchingAsksNothingAndShowsNothing)
{
    photo.Load(7, true);
    EXPECT_FALSE(photo.Load(7, false));
    // The count stays at the 1 of the first call. The photo shown before is dropped even though
    // the user is the same.
    EXPECT_EQ(Sent(20058), 1u);
    EXPECT_EQ(photo.UserNumber(), 7);
    EXPECT_FALSE(photo.HasPhoto());
    EXPECT_TRUE(frame.image().isNull());
}

TEST_F(UserPhotoTest, AnAnswerThatIsNoImageIsHeldAndSaysWhyInTheFrame)
{
    struct Case {
        std::vector<std::uint8_t> bytes;
        QString message;
    };
    const std::vector<Case> cases = {
        {{'G', 'I', 'F', '8'}, LoadUiText("IDS_S_PICTURE_NOT_IMAGE")},
        {FixtureBytes("truncated.png"), LoadUiText("IDS_S_PICTURE_NOT_IMAGE")},
        {FixtureBytes("huge.png"), FormatUiText(LoadUiText("IDS_S_PICTURE_TOO_MANY_PIXELS"),
                                                {20000, 20000, kMaxPhotoSide, kMaxPhotoSide})},
    };
    for (const Case& c : cases) {
        store.SetPicture(8, c.bytes);
        // Load reports whether the server delivered a picture, not whether it can be drawn, so it
        // returns true for bytes that are no image.
        EXPECT_TRUE(photo.Load(8, true));
        EXPECT_TRUE(photo.HasPhoto());
        EXPECT_EQ(photo.HeldPicture()->bytes(), c.bytes);
        // The bytes are held but there is no image, so the frame gives the reason and no box
        // opens.
        EXPECT_TRUE(photo.Image().isNull());
        EXPECT_EQ(frame.message(), c.message);
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(UserPhotoTest, ARefusedFetchShowsItsBoxAndHoldsNothing)
{
    // The photo is loaded once before the fault is set, so the checks below show that a refused
    // fetch also removes what was displayed.
    photo.Load(7, true);
    server.SetFault(20058, {.code = 9u});
    EXPECT_FALSE(photo.Load(7, true));
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText("IDS_FAIL_BRING_USER_PICTURE")});
    EXPECT_FALSE(photo.HasPhoto());
    EXPECT_TRUE(frame.image().isNull());
}

TEST_F(UserPhotoTest, AnUntouchedPhotoIsNeverSent)
{
    photo.Load(7, true);
    EXPECT_TRUE(photo.SendChange());
    photo.Load(8, false);
    EXPECT_TRUE(photo.SendChange());
    EXPECT_EQ(Sent(20059), 0u);
}

TEST_F(UserPhotoTest, AnUploadedFileIsSentAsItStandsOnce)
{
    photo.Load(8, true);
    boxes.QueueFilePath(Fixture("photo.jpg"));
    ASSERT_TRUE(photo.Upload());
    const auto dialogs = boxes.FileDialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].mode, FileDialogRequest::Mode::Open);
    EXPECT_TRUE(dialogs[0].filter.contains("*.png"));
    EXPECT_TRUE(photo.IsReplaced());
    EXPECT_EQ(frame.image().size(), QSize(100, 50));

    EXPECT_TRUE(photo.SendChange());
    // The payload is the four bytes of the user number followed by the JPEG file, byte for byte.
    EXPECT_EQ(LastPayload(20059), Concat(Int32BE(8), FixtureBytes("photo.jpg")));
    EXPECT_EQ(store.Picture(8), FixtureBytes("photo.jpg"));
    EXPECT_FALSE(photo.HasChange());
    // A successful send clears the pending change, so this second call returns true without a
    // request and the count below stays at 1.
    EXPECT_TRUE(photo.SendChange());
    EXPECT_EQ(Sent(20059), 1u);
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(UserPhotoTest, ARefusedUploadKeepsTheFormerPhoto)
{
    TempFolder folder;
    QFile large(folder.FilePath("large.bmp"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // Growing the file to one byte over the limit gives it the size without writing the contents.
    ASSERT_TRUE(large.resize(static_cast<qint64>(CBaseController::Picture::kMaxBytes) + 1));
    large.close();
    const QString missing = folder.FilePath("gone.png");
    struct Case {
        QString path;
        QString box;
    };
    const std::vector<Case> cases = {
        {Fixture("corrupt.png"), LoadUiText("IDS_S_PICTURE_NOT_IMAGE")},
        {Fixture("not_an_image.txt"), LoadUiText("IDS_S_PICTURE_NOT_IMAGE")},
        {Fixture("truncated.jpg"), LoadUiText("IDS_S_PICTURE_NOT_IMAGE")},
        {Fixture("huge.gif"),
         FormatUiText(LoadUiText("IDS_S_PICTURE_TOO_MANY_PIXELS"), {9000, 20, kMaxPhotoSide, kMaxPhotoSide})},
        {large.fileName(), LoadUiText("IDS_S_PICTURE_TOO_LARGE")},
        {missing, FormatUiText(LoadUiText("IDS_S_FAIL_OPEN_FILE"), {missing})},
    };
    photo.Load(7, true);
    // Kept to show that each refused file leaves the very picture that was held before, not just
    // one of the same size.
    const auto former = photo.HeldPicture();
    for (const Case& c : cases) {
        boxes.Clear();
        EXPECT_FALSE(photo.UploadFile(c.path));
        EXPECT_EQ(boxes.Texts(), std::vector<QString>{c.box});
        EXPECT_EQ(photo.HeldPicture(), former);
        EXPECT_EQ(frame.image().size(), QSize(100, 50));
        EXPECT_FALSE(photo.HasChange());
    }
    boxes.Clear();
    boxes.QueueFilePath(QString()); // the file dialog cancelled
    EXPECT_FALSE(photo.Upload());
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_TRUE(photo.SendChange());
    EXPECT_EQ(Sent(20059), 0u);
}

TEST_F(UserPhotoTest, AnEraseSendsThePhotoRequestWithoutBytes)
{
    photo.Load(7, true);
    photo.Erase();
    EXPECT_FALSE(photo.HasPhoto());
    EXPECT_TRUE(frame.image().isNull());
    EXPECT_TRUE(photo.IsErased());
    photo.Blank(); // "show photos" unticked: the erase still stands
    EXPECT_TRUE(photo.SendChange());
    // The number alone, with no bytes behind it, makes the store remove the photo.
    EXPECT_EQ(LastPayload(20059), Int32BE(7));
    EXPECT_FALSE(store.Picture(7).has_value());
}

TEST_F(UserPhotoTest, BlankingOrAnotherUserDropsAReplacementNotYetSent)
{
    photo.Load(7, true);
    ASSERT_TRUE(photo.UploadFile(Fixture("photo.bmp")));
    // Blanking discards a replacement, unlike an erase, which survives it in the test before.
    photo.Blank();
    EXPECT_FALSE(photo.HasChange());
    EXPECT_TRUE(frame.image().isNull());

    ASSERT_TRUE(photo.UploadFile(Fixture("photo.bmp")));
    photo.Load(8, false);
    EXPECT_FALSE(photo.HasChange());

    // The user is now 8, and Reset clears both the number and the pending file, so the SendChange
    // below has nothing to send.
    ASSERT_TRUE(photo.UploadFile(Fixture("photo.bmp")));
    photo.Reset();
    EXPECT_EQ(photo.UserNumber(), -1);
    EXPECT_FALSE(photo.HasPhoto());
    EXPECT_TRUE(photo.SendChange());
    EXPECT_EQ(Sent(20059), 0u);
    EXPECT_EQ(store.Picture(7), FixtureBytes("photo.png"));
}

TEST_F(UserPhotoTest, ARefusedPhotoRequestStaysPending)
{
    photo.Load(7, true);
    ASSERT_TRUE(photo.UploadFile(Fixture("photo.gif")));
    server.SetFault(20059, {.code = 9u});
    EXPECT_FALSE(photo.SendChange());
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText("IDS_FAIL_ENROLL_USER_PICTURE")});
    // The replacement is kept after the refusal, so the second SendChange can deliver it without
    // the file being chosen again.
    EXPECT_TRUE(photo.IsReplaced());
    server.ClearFault(20059);
    EXPECT_TRUE(photo.SendChange());
    EXPECT_EQ(store.Picture(7), FixtureBytes("photo.gif"));
}

TEST_F(UserPhotoTest, TransportErrorsReachTheDialogsExchange)
{
    server.SetFault(20058, {.closeWithoutAnswer = true});
    // A connection that closes without an answer leaves Load as an exception, unlike a refusal
    // code, which Load handles with a box and a false result.
    EXPECT_THROW(photo.Load(7, true), std::runtime_error);
    EXPECT_FALSE(photo.HasPhoto());
}

TEST_F(UserPhotoTest, TheViewerOpensOnlyWithAPhoto)
{
    ModalAnswers modals;
    photo.Load(8, true);
    photo.ShowViewer(); // nothing held: no window, or the helper fails the test

    photo.Load(7, true);
    // The handler must be queued before ShowViewer, which does not return while the viewer is
    // open.
    modals.Next<CDlgPicture>([](CDlgPicture& viewer) {
        EXPECT_EQ(viewer.windowTitle(), LoadUiText("IDS_S_PICTURE"));
        EXPECT_EQ(viewer.Control<PhotoFrame>(kPhotoFrame)->image().size(), QSize(100, 50));
        EXPECT_EQ(viewer.size(), QSize(100, 50)); // a small image: its own size
        QTest::mouseClick(viewer.Control<PhotoFrame>(kPhotoFrame), Qt::LeftButton, {}, QPoint(10, 10));
    });
    photo.ShowViewer();
    EXPECT_TRUE(modals.AllAnswered());
}

TEST(CDlgPictureSize, KeepsSmallImagesAndFitsLargeOnesKeepingTheirProportions)
{
    const QSize screen(1600, 1000);
    // The window's borders are taken off the screen first, which leaves 1584 by 952 for the image.
    const QSize decoration(16, 48);
    struct Case {
        QSize image, expected;
    };
    // An image that fits exactly keeps its size. 3168 by 952 is twice too wide and is halved to
    // 1584 by 476, while 400 by 1904 is twice too high and becomes 200 by 952. For 8192 by 1 the
    // scaled height would be about 0.2, so it is held at 1 pixel.
    for (const Case& c :
         {Case{{100, 50}, {100, 50}}, Case{{1584, 952}, {1584, 952}}, Case{{3168, 952}, {1584, 476}},
          Case{{400, 1904}, {200, 952}}, Case{{8192, 8192}, {952, 952}}, Case{{8192, 1}, {1584, 1}}}) {
        EXPECT_EQ(CDlgPicture::FittedSize(c.image, screen, decoration), c.expected) << c.image.width();
    }
}

class CDlgPictureTest : public PeerFixture {};

TEST_F(CDlgPictureTest, ALargeImageGetsAViewerWithinTheScreenCentred)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Twice as wide as the free area, so the width sets the scale and the picture must shrink on
    // any screen.
    const QSize image(area.width() * 2, area.height());
    CDlgPicture viewer;
    viewer.SetPicture(boost::make_shared<const CBaseController::Picture>(PngOf(image)));
    ModalAnswers modals;
    modals.Next<CDlgPicture>([&](CDlgPicture& shown) {
        const QSize inside = shown.size();
        EXPECT_LE(inside.width(), area.width());
        EXPECT_LE(inside.height(), area.height());
        // Width and height are whole pixels, so the ratio of 2 is met only approximately.
        EXPECT_NEAR(double(inside.width()) / inside.height(), 2.0, 0.02);
        EXPECT_EQ(shown.Control<PhotoFrame>(kPhotoFrame)->geometry(), shown.rect()); // the frame covers all
        EXPECT_NEAR(shown.frameGeometry().center().x(), area.center().x(), 10);
        // The Return key closes the viewer with IDOK; the next test closes it with Escape and gets
        // IDCANCEL.
        QTest::keyClick(&shown, Qt::Key_Return);
    });
    EXPECT_EQ(viewer.DoModal(), IDOK);
}

TEST_F(CDlgPictureTest, BytesThatCannotBeShownGiveAClosableViewerThatSaysWhy)
{
    CDlgPicture viewer;
    viewer.SetPicture(boost::make_shared<const CBaseController::Picture>(FixtureBytes("corrupt.png")));
    ModalAnswers modals;
    modals.Next<CDlgPicture>([](CDlgPicture& shown) {
        EXPECT_EQ(shown.Control<PhotoFrame>(kPhotoFrame)->message(), LoadUiText("IDS_S_PICTURE_NOT_IMAGE"));
        // With no image there is no size to follow, so the viewer needs a minimum that leaves the
        // message room.
        EXPECT_GE(shown.width(), 200);
        EXPECT_GE(shown.height(), 150);
        QTest::keyClick(&shown, Qt::Key_Escape);
    });
    EXPECT_EQ(viewer.DoModal(), IDCANCEL);
    EXPECT_TRUE(boxes.Texts().empty());
}
