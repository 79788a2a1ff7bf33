#include "organisation/PhotoImage.h"

#include "protocol/CBaseController.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

static_assert(FREEIMAGE_COLORORDER == FREEIMAGE_COLORORDER_BGR,
              "32-bit FreeImage pixels are read as QImage::Format_ARGB32 (B, G, R, A in memory)");

namespace {

constexpr std::size_t kMaxBytes = CBaseController::Picture::kMaxBytes;

struct MemoryCloser {
    void operator()(FIMEMORY* stream) const { FreeImage_CloseMemory(stream); }
};
struct BitmapUnloader {
    void operator()(FIBITMAP* bitmap) const { FreeImage_Unload(bitmap); }
};
using Memory = std::unique_ptr<FIMEMORY, MemoryCloser>;
using Bitmap = std::unique_ptr<FIBITMAP, BitmapUnloader>;

DecodedPhoto Refused(QString error)
{
    return {QImage(), std::move(error)};
}

DecodedPhoto NotAnImage()
{
    return Refused(LoadUiText("IDS_S_PICTURE_NOT_IMAGE"));
}

DecodedPhoto TooManyPixels(unsigned width, unsigned height)
{
    return Refused(FormatUiText(LoadUiText("IDS_S_PICTURE_TOO_MANY_PIXELS"),
                                {width, height, kMaxPhotoSide, kMaxPhotoSide}));
}

bool WithinSideLimit(unsigned width, unsigned height)
{
    return width <= static_cast<unsigned>(kMaxPhotoSide) && height <= static_cast<unsigned>(kMaxPhotoSide);
}

unsigned Le16(std::span<const std::uint8_t> b, std::size_t at)
{
    return b[at] | (b[at + 1] << 8);
}

std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at)
{
    return Le16(b, at) | (static_cast<std::uint32_t>(Le16(b, at + 2)) << 16);
}

// The JPEG decoder reports a file that ends inside its pixel data only as a
// warning (with the rest filled grey); the warning is caught here.
thread_local bool t_jpegEndedEarly = false;

void OnLibraryMessage(FREE_IMAGE_FORMAT format, const char* message)
{
    if (format == FIF_JPEG && message && std::string_view(message).starts_with("Premature end of JPEG file"))
        t_jpegEndedEarly = true;
}

// An uncompressed BMP shorter than its rows: the library would read the
// missing rows as black without a word.
bool BmpCutShort(std::span<const std::uint8_t> b)
{
    if (b.size() < 26)
        return false;
    const std::uint32_t offset = Le32(b, 10);
    const std::uint32_t headerSize = Le32(b, 14);
    std::uint64_t width = 0, height = 0, bits = 0;
    std::uint32_t compression = 0;
    if (headerSize == 12) {
        width = Le16(b, 18);
        height = Le16(b, 20);
        bits = Le16(b, 24);
    } else if (headerSize >= 40 && b.size() >= 34) {
        // Signed: a negative height stores the rows top-down.
        const auto side = [&b](std::size_t at) {
            const std::int64_t value = static_cast<std::int32_t>(Le32(b, at));
            return static_cast<std::uint64_t>(value < 0 ? -value : value);
        };
        width = side(18);
        height = side(22);
        bits = Le16(b, 28);
        compression = Le32(b, 30);
    } else {
        return false;
    }
    constexpr std::uint32_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields)
        return false;
    const std::uint64_t rowBytes = (width * bits + 31) / 32 * 4;
    return b.size() < offset + rowBytes * height;
}

// The image library cannot read a GIF's size without decoding it, so it is
// read here: the larger of the logical screen and the first image, which is
// the one decoded. Nothing when the bytes end before the logical screen.
std::optional<std::pair<unsigned, unsigned>> GifSize(std::span<const std::uint8_t> b)
{
    if (b.size() < 13)
        return std::nullopt;
    unsigned width = Le16(b, 6);
    unsigned height = Le16(b, 8);
    std::size_t at = 13;
    if (b[10] & 0x80)
        at += 3u * (2u << (b[10] & 7));
    while (at < b.size()) {
        const std::uint8_t block = b[at++];
        if (block == 0x2C) { // image descriptor: left, top, width, height
            if (at + 8 <= b.size()) {
                width = std::max(width, Le16(b, at + 4));
                height = std::max(height, Le16(b, at + 6));
            }
            break;
        }
        if (block != 0x21 || at >= b.size()) // anything but an extension ends the search
            break;
        ++at; // the extension's label, then its sub-blocks up to an empty one
        while (at < b.size() && b[at] != 0)
            at += 1u + b[at];
        ++at;
    }
    return std::make_pair(width, height);
}

// The pixel size without decoding, when the format allows it; nothing when
// the bytes are no image of the format.
std::optional<std::pair<unsigned, unsigned>> HeaderSize(FREE_IMAGE_FORMAT format, FIMEMORY* stream,
                                                        std::span<const std::uint8_t> bytes)
{
    if (format == FIF_GIF)
        return GifSize(bytes);
    const Bitmap header(FreeImage_LoadFromMemory(format, stream, FIF_LOAD_NOPIXELS));
    FreeImage_SeekMemory(stream, 0, SEEK_SET);
    if (!header)
        return std::nullopt;
    return std::make_pair(FreeImage_GetWidth(header.get()), FreeImage_GetHeight(header.get()));
}

// Any decoded bitmap (palette, grey, 16 bits a channel, floating point) as 32-bit BGRA.
Bitmap To32Bits(FIBITMAP* decoded)
{
    if (FreeImage_GetImageType(decoded) == FIT_BITMAP && FreeImage_GetBPP(decoded) == 32)
        return Bitmap(FreeImage_Clone(decoded));
    if (Bitmap converted{FreeImage_ConvertTo32Bits(decoded)})
        return converted;
    Bitmap standard(FreeImage_ConvertToStandardType(decoded, TRUE));
    if (!standard)
        standard.reset(FreeImage_ToneMapping(decoded, FITMO_DRAGO03, 0, 0));
    if (!standard)
        return nullptr;
    return Bitmap(FreeImage_ConvertTo32Bits(standard.get()));
}

// Whether the 32-bit bitmap needs its alpha. One whose fourth byte is zero
// everywhere (as many 32-bit BMP files have it) carries none: it is made
// opaque, as one whose alpha is full everywhere is.
bool KeepAlpha(FIBITMAP* bitmap)
{
    const unsigned width = FreeImage_GetWidth(bitmap);
    const unsigned height = FreeImage_GetHeight(bitmap);
    bool anyClear = false, anyOpaque = false, anyBetween = false;
    for (unsigned y = 0; y < height; ++y) {
        const BYTE* line = FreeImage_GetScanLine(bitmap, static_cast<int>(y));
        for (unsigned x = 0; x < width; ++x) {
            const BYTE alpha = line[4 * x + FI_RGBA_ALPHA];
            anyClear |= alpha == 0;
            anyOpaque |= alpha == 0xFF;
            anyBetween |= alpha != 0 && alpha != 0xFF;
        }
    }
    if (anyBetween || (anyClear && anyOpaque))
        return true;
    if (anyClear) {
        for (unsigned y = 0; y < height; ++y) {
            BYTE* line = FreeImage_GetScanLine(bitmap, static_cast<int>(y));
            for (unsigned x = 0; x < width; ++x)
                line[4 * x + FI_RGBA_ALPHA] = 0xFF;
        }
    }
    return false;
}

void UnloadBitmap(void* bitmap)
{
    FreeImage_Unload(static_cast<FIBITMAP*>(bitmap));
}

} // namespace

DecodedPhoto DecodePhoto(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > kMaxBytes)
        return Refused(LoadUiText("IDS_S_PICTURE_TOO_LARGE"));
    if (bytes.empty())
        return NotAnImage();

    // The library reads the bytes in place and never writes through them.
    const Memory stream(
        FreeImage_OpenMemory(const_cast<BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size())));
    if (!stream)
        return NotAnImage();
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileTypeFromMemory(stream.get(), 0);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return NotAnImage();

    if (format == FIF_GIF || FreeImage_FIFSupportsNoPixels(format)) {
        const auto size = HeaderSize(format, stream.get(), bytes);
        if (!size || size->first == 0 || size->second == 0)
            return NotAnImage();
        if (!WithinSideLimit(size->first, size->second))
            return TooManyPixels(size->first, size->second);
    }

    if (format == FIF_BMP && BmpCutShort(bytes))
        return NotAnImage();
    static const bool listening = (FreeImage_SetOutputMessage(OnLibraryMessage), true);
    (void)listening;
    t_jpegEndedEarly = false;
    Bitmap decoded(FreeImage_LoadFromMemory(format, stream.get(), 0));
    if (!decoded || !FreeImage_HasPixels(decoded.get()) || t_jpegEndedEarly)
        return NotAnImage();
    const unsigned width = FreeImage_GetWidth(decoded.get());
    const unsigned height = FreeImage_GetHeight(decoded.get());
    if (width == 0 || height == 0)
        return NotAnImage();
    if (!WithinSideLimit(width, height))
        return TooManyPixels(width, height);

    Bitmap bgra = To32Bits(decoded.get());
    decoded.reset();
    if (!bgra || !FreeImage_FlipVertical(bgra.get())) // the library keeps rows bottom-up
        return NotAnImage();

    // The image uses the bitmap's pixels and unloads the bitmap when its last copy goes.
    const QImage::Format qtFormat = KeepAlpha(bgra.get()) ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    FIBITMAP* pixels = bgra.release();
    QImage image(FreeImage_GetBits(pixels), static_cast<int>(width), static_cast<int>(height),
                 static_cast<qsizetype>(FreeImage_GetPitch(pixels)), qtFormat, UnloadBitmap, pixels);
    if (image.isNull()) {
        FreeImage_Unload(pixels);
        return NotAnImage();
    }
    return {std::move(image), QString()};
}

PhotoFile ReadPhotoFile(const QString& path)
{
    const auto cannotOpen = [&path] {
        return PhotoFile{{},
                         FormatUiText(LoadUiText("IDS_S_FAIL_OPEN_FILE"), {QDir::toNativeSeparators(path)})};
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cannotOpen();
    if (static_cast<std::uint64_t>(file.size()) > kMaxBytes)
        return PhotoFile{{}, LoadUiText("IDS_S_PICTURE_TOO_LARGE")};

    // Read up to one byte past the limit: a file that grew since its size was taken is still refused.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file.size()) + 1);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const qint64 n = file.read(reinterpret_cast<char*>(bytes.data() + filled),
                                   static_cast<qint64>(bytes.size() - filled));
        if (n < 0)
            return cannotOpen();
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
        if (filled == bytes.size() && filled <= kMaxBytes)
            bytes.resize(std::min(kMaxBytes + 1, bytes.size() * 2));
    }
    if (filled > kMaxBytes)
        return PhotoFile{{}, LoadUiText("IDS_S_PICTURE_TOO_LARGE")};
    bytes.resize(filled);
    return PhotoFile{std::move(bytes), QString()};
}
