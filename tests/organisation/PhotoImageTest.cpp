/*
 * Checks that photo bytes and photo files end as either a usable result or a refusal with the
 * right text, and that the frame widget shows what it is given. DecodePhoto turns bytes into an
 * image or an error, and ReadPhotoFile returns a file's bytes undecoded. Expected errors are
 * loaded by the same text keys, so the tests do not depend on wording. The frame tests set an
 * image or send input, then look at grabbed pixels or counted signals.
 */
#include "organisation/PhotoImage.h"

#include "platform/ui/PhotoFrame.h"
#include "protocol/CBaseController.h"
#include "support/TestDirs.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <QBuffer>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <random>

namespace {

QString Fixture(const QString& name)
{
    return SourceDir() + "/tests/data/photos/" + name;
}

// Throws instead of returning nothing: empty bytes are refused as no image, so a lost fixture
// would let a refusal test pass for the wrong reason.
std::vector<std::uint8_t> FixtureBytes(const QString& name)
{
    QFile f(Fixture(name));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("missing fixture " + name.toStdString());
    const QByteArray all = f.readAll();
    return {all.begin(), all.end()};
}

QString TooManyPixels(int width, int height)
{
    return FormatUiText(LoadUiText("IDS_S_PICTURE_TOO_MANY_PIXELS"),
                        {width, height, kMaxPhotoSide, kMaxPhotoSide});
}

// Each channel within `tolerance` of the expected colour (JPEG is lossy).
::testing::AssertionResult Near(QRgb actual, QRgb expected, int tolerance)
{
    // The worst of the three channels decides: (250, 10, 3) against pure red differs by 5, 10 and
    // 3, so 10 counts, which passes at tolerance 24 and fails at 0.
    const int d =
        std::max({std::abs(qRed(actual) - qRed(expected)), std::abs(qGreen(actual) - qGreen(expected)),
                  std::abs(qBlue(actual) - qBlue(expected))});
    if (d <= tolerance && qAlpha(actual) == 255)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << "pixel 0x" << actual << ", expected 0x" << expected;
}

// The fixtures' four quadrants: red, green / blue, white.
void ExpectQuadrants(const QImage& image, int tolerance)
{
    // Samples lie in the middle of the quadrants, away from the edges where JPEG blurs colours
    // together. For 100 x 50 they are (25, 12), (75, 12), (25, 37) and (75, 37); an upside-down
    // picture would show blue at the first.
    const int w = image.width();
    const int h = image.height();
    EXPECT_TRUE(Near(image.pixel(w / 4, h / 4), qRgb(255, 0, 0), tolerance));
    EXPECT_TRUE(Near(image.pixel(3 * w / 4, h / 4), qRgb(0, 255, 0), tolerance));
    EXPECT_TRUE(Near(image.pixel(w / 4, 3 * h / 4), qRgb(0, 0, 255), tolerance));
    EXPECT_TRUE(Near(image.pixel(3 * w / 4, 3 * h / 4), qRgb(255, 255, 255), tolerance));
}

} // namespace

TEST(DecodePhoto, DecodesRealFilesRightSideUpIn32Bits)
{
    struct Case {
        const char* file;
        int tolerance;
    };
    for (const Case& c : {Case{"photo.png", 0}, Case{"photo.jpg", 24}, Case{"photo.bmp", 0},
                          Case{"photo.gif", 0}, Case{"photo.tif", 0}, Case{"photo16.png", 0}}) {
        SCOPED_TRACE(c.file);
        const DecodedPhoto decoded = DecodePhoto(FixtureBytes(c.file));
        ASSERT_TRUE(decoded.ok()) << decoded.error.toStdString();
        EXPECT_EQ(decoded.image.size(), QSize(100, 50));
        EXPECT_EQ(decoded.image.format(), QImage::Format_RGB32);
        ExpectQuadrants(decoded.image, c.tolerance);
    }
}

TEST(DecodePhoto, DrawsA32BitBitmapWithoutAlphaOpaque)
{
    const DecodedPhoto decoded = DecodePhoto(FixtureBytes("noalpha32.bmp"));
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.image.format(), QImage::Format_RGB32);
    EXPECT_EQ(decoded.image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(decoded.image.pixel(3, 1), qRgb(0, 0, 255));
}

TEST(DecodePhoto, KeepsTheAlphaOfATransparentImage)
{
    QImage source(8, 8, QImage::Format_ARGB32);
    source.fill(qRgba(0, 0, 255, 0));
    source.setPixel(0, 0, qRgba(255, 0, 0, 255));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(source.save(&buffer, "PNG"));
    const DecodedPhoto decoded = DecodePhoto(
        std::span(reinterpret_cast<const std::uint8_t*>(png.data()), static_cast<std::size_t>(png.size())));
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded.image.format(), QImage::Format_ARGB32);
    EXPECT_EQ(decoded.image.pixel(0, 0), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(decoded.image.pixel(5, 5)), 0);
}

TEST(DecodePhoto, RefusesWhatIsNoImageOrCannotBeDecoded)
{
    const QString notImage = LoadUiText("IDS_S_PICTURE_NOT_IMAGE");
    ASSERT_FALSE(notImage.isEmpty());
    // The decoders would fill what a cut JPEG or BMP lacks with grey or black without a word.
    for (const char* file :
         {"not_an_image.txt", "corrupt.png", "truncated.png", "truncated.jpg", "truncated.bmp"}) {
        SCOPED_TRACE(file);
        const DecodedPhoto decoded = DecodePhoto(FixtureBytes(file));
        EXPECT_EQ(decoded.error, notImage);
        EXPECT_TRUE(decoded.image.isNull());
    }
    EXPECT_EQ(DecodePhoto({}).error, notImage);
    // A bare PNG signature names the format but brings no header or pixels, so recognising the
    // first bytes is not enough.
    const std::uint8_t signatureOnly[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    EXPECT_EQ(DecodePhoto(signatureOnly).error, notImage);
}

TEST(DecodePhoto, RefusesImagesOverTheSideLimitFromTheirHeader)
{
    struct Case {
        const char* file;
        int width, height;
    };
    // huge.gif is only 20 high, less than the 100 pixels photo.png has as its width, so its own
    // width alone causes the refusal.
    for (const Case& c : {Case{"huge.png", 20000, 20000}, Case{"huge.jpg", 9000, 9000},
                          Case{"huge.bmp", 10000, 8193}, Case{"huge.gif", 9000, 20}}) {
        SCOPED_TRACE(c.file);
        const DecodedPhoto decoded = DecodePhoto(FixtureBytes(c.file));
        EXPECT_EQ(decoded.error, TooManyPixels(c.width, c.height));
        EXPECT_TRUE(decoded.image.isNull());
    }
    const DecodedPhoto atLimit = DecodePhoto(FixtureBytes("limit.png"));
    ASSERT_TRUE(atLimit.ok()) << atLimit.error.toStdString();
    EXPECT_EQ(atLimit.image.size(), QSize(kMaxPhotoSide, 1));
}

TEST(DecodePhoto, RefusesBytesOverTheByteLimit)
{
    // Zeros appended to a valid PNG: the picture itself decodes in the first test, so only the
    // length, one byte over the limit, can be the reason for the refusal.
    std::vector<std::uint8_t> bytes = FixtureBytes("photo.png");
    bytes.resize(CBaseController::Picture::kMaxBytes + 1);
    EXPECT_EQ(DecodePhoto(bytes).error, LoadUiText("IDS_S_PICTURE_TOO_LARGE"));
}

TEST(DecodePhoto, SurvivesDamagedBytesOfEveryFormat)
{
    // Bytes flipped and cut anywhere: an image or a refusal, never a crash.
    std::mt19937 random(1234);
    // The fixed seed repeats the same damage on every run, so a failure named by file and round
    // can be reproduced.
    for (const char* file : {"photo.png", "photo.jpg", "photo.bmp", "photo.gif", "photo.tif", "huge.gif"}) {
        const std::vector<std::uint8_t> original = FixtureBytes(file);
        for (int round = 0; round < 60; ++round) {
            std::vector<std::uint8_t> bytes = original;
            // Rounds 0 to 7 write 1 to 8 random bytes, then the cycle repeats; two writes may hit
            // the same place or leave a byte as it was.
            for (int flips = 1 + round % 8; flips > 0; --flips)
                bytes[random() % bytes.size()] = static_cast<std::uint8_t>(random());
            // Every third round also cuts the data to between 0 and size - 1 bytes, so empty input
            // can occur.
            if (round % 3 == 0)
                bytes.resize(random() % bytes.size());
            const DecodedPhoto decoded = DecodePhoto(bytes);
            // ok() and a null image must disagree: success without an image and an error with one
            // both fail here.
            EXPECT_NE(decoded.ok(), decoded.image.isNull()) << file << " round " << round;
        }
    }
}

TEST(ReadPhotoFile, ReadsTheFileAsItStands)
{
    const PhotoFile file = ReadPhotoFile(Fixture("photo.jpg"));
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(file.bytes, FixtureBytes("photo.jpg"));
}

TEST(ReadPhotoFile, RefusesFilesItCannotReadOrThatAreTooLarge)
{
    TempFolder folder;
    const QString missing = folder.FilePath("missing.png");
    EXPECT_EQ(ReadPhotoFile(missing).error, FormatUiText(LoadUiText("IDS_S_FAIL_OPEN_FILE"), {missing}));
    EXPECT_EQ(ReadPhotoFile(folder.Path()).error,
              FormatUiText(LoadUiText("IDS_S_FAIL_OPEN_FILE"), {folder.Path()}));

    QFile large(folder.FilePath("large.png"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    ASSERT_TRUE(large.resize(static_cast<qint64>(CBaseController::Picture::kMaxBytes) + 1)); // sparse
    large.close();
    const PhotoFile refused = ReadPhotoFile(large.fileName());
    EXPECT_EQ(refused.error, LoadUiText("IDS_S_PICTURE_TOO_LARGE"));
    EXPECT_TRUE(refused.bytes.empty());

    // Shrinks the same file to exactly the limit, which is accepted. Its content is no picture, so
    // this also shows that reading does not decode.
    ASSERT_TRUE(large.resize(static_cast<qint64>(CBaseController::Picture::kMaxBytes)));
    EXPECT_EQ(ReadPhotoFile(large.fileName()).bytes.size(), CBaseController::Picture::kMaxBytes);
}

TEST(PhotoFrame, StretchesThePhotoOverItsWholeInside)
{
    const DecodedPhoto decoded = DecodePhoto(FixtureBytes("photo.png")); // 100 x 50
    ASSERT_TRUE(decoded.ok());
    PhotoFrame frame;
    frame.resize(202, 202); // a one-pixel black line around 200 x 200
    frame.setImage(decoded.image);
    // Fitted with its proportions kept, 100 x 50 would become 200 x 100 and leave the corners of
    // the 200 x 200 inside uncovered, so samples near the corners tell the two ways apart.
    const QImage shown = frame.grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(shown.pixel(201, 100), qRgb(0, 0, 0));
    // Stretched, not letterboxed: each quadrant is 100 x 100 now.
    EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(196, 5), qRgb(0, 255, 0));
    EXPECT_EQ(shown.pixel(5, 196), qRgb(0, 0, 255));
    EXPECT_EQ(shown.pixel(196, 196), qRgb(255, 255, 255));

    frame.setMessage("cannot be shown");
    EXPECT_TRUE(frame.image().isNull());
    EXPECT_NE(frame.grab().toImage().pixel(5, 5), qRgb(255, 0, 0));
}

TEST(PhotoFrame, ReportsClicksAndSpace)
{
    PhotoFrame frame;
    frame.resize(50, 50);
    frame.show();
    // The spy must be connected before the events. Of the three inputs the right click does not
    // count, which leaves two signals.
    QSignalSpy clicked(&frame, &PhotoFrame::clicked);
    QTest::mouseClick(&frame, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(&frame, Qt::RightButton, {}, QPoint(20, 20));
    QTest::keyClick(&frame, Qt::Key_Space);
    EXPECT_EQ(clicked.count(), 2);
}
