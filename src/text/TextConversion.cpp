/*
 * Converts between QString and CP949 bytes through iconv, with UTF-8 as the middle form. Both
 * directions cut the text at its first zero, return pure ASCII without touching iconv, and
 * otherwise loop over iconv calls, dealing with bad input one character or byte at a time.
 * ToNarrow, TryToNarrow and ToNarrowLossy share Encode and differ only in what they do with a
 * character it cannot convert. The descriptors live per thread and are opened on first use.
 */
#include "text/TextConversion.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace {

constexpr char kCodePage[] = "CP949";

// iconv descriptors are not safe to share between threads: one pair per thread.
class Converter {
public:
    // iconv_open reports failure as -1, which is kept here and turned into an exception by get(),
    // so pure ASCII text still works without the converter.
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter()
    {
        if (cd_ != reinterpret_cast<iconv_t>(-1))
            iconv_close(cd_);
    }
    // A copy would close the same descriptor twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    iconv_t get()
    {
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("the CP949 converter is not available on this system");
        iconv(cd_, nullptr, nullptr, nullptr, nullptr); // reset shift state
        return cd_;
    }

private:
    iconv_t cd_;
};

Converter& Decoder()
{
    thread_local Converter c("UTF-8", kCodePage);
    return c;
}

Converter& Encoder()
{
    thread_local Converter c(kCodePage, "UTF-8");
    return c;
}

bool IsAscii(std::string_view s)
{
    // The unsigned type matters: where char is signed, bytes from 0x80 up would be negative and
    // pass as ASCII.
    for (unsigned char ch : s)
        if (ch >= 0x80)
            return false;
    return true;
}

std::string_view UpToZero(std::string_view s)
{
    const auto zero = s.find('\0');
    return zero == std::string_view::npos ? s : s.substr(0, zero);
}

enum class Unconvertible { Fail, Question };

// UTF-8 to CP949; returns false (with the offending character) on failure.
bool Encode(const QString& wide, Unconvertible mode, std::string& out, QString& offending)
{
    QString text = wide;
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    const QByteArray utf8 = text.toUtf8();
    std::string_view in(utf8.constData(), static_cast<size_t>(utf8.size()));
    out.clear();
    if (IsAscii(in)) {
        out.assign(in);
        return true;
    }
    iconv_t cd = Encoder().get();
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    std::string buffer(in.size() * 2 + 8, '\0');
    while (srcLeft > 0) {
        char* dst = buffer.data();
        size_t dstLeft = buffer.size();
        const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        // Whatever was converted before a stop is kept first; src and srcLeft have already moved
        // past it, so the next round goes on from there.
        out.append(buffer.data(), buffer.size() - dstLeft);
        if (rc != static_cast<size_t>(-1))
            break;
        // The full buffer was appended above, so the next round reuses it from the start.
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: the character at src has no CP949 form (or is broken UTF-8).
        const auto consumed = static_cast<qsizetype>(src - utf8.constData());
        const QString rest = QString::fromUtf8(utf8.constData() + consumed, utf8.size() - consumed);
        // A character outside the basic plane is two QChars, and both must go together.
        const qsizetype charLen = !rest.isEmpty() && rest.front().isHighSurrogate() ? 2 : 1;
        if (mode == Unconvertible::Fail) {
            offending = rest.left(charLen);
            return false;
        }
        out.push_back('?');
        // Skips the whole UTF-8 sequence: for U+263A that is 3 bytes, giving one '?' and not
        // three. The minimum of 1 keeps the loop moving.
        const size_t skip = static_cast<size_t>(rest.left(charLen).toUtf8().size());
        const size_t step = skip == 0 ? 1 : std::min(skip, srcLeft);
        src += step;
        srcLeft -= step;
    }
    return true;
}

} // namespace

TextConversionError::TextConversionError(const QString& offending)
    : std::runtime_error("The text contains the character '" + offending.toStdString() +
                         "', which cannot be stored in the CP949 code page."),
      offending_(offending)
{
}

QString ToWide(std::string_view narrow)
{
    const std::string_view in = UpToZero(narrow);
    if (IsAscii(in))
        return QString::fromLatin1(in.data(), static_cast<qsizetype>(in.size()));
    iconv_t cd = Decoder().get();
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    std::string utf8;
    std::string buffer(in.size() * 3 + 8, '\0');
    static constexpr char kReplacement[] = "\xEF\xBF\xBD";
    while (srcLeft > 0) {
        char* dst = buffer.data();
        size_t dstLeft = buffer.size();
        const size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        utf8.append(buffer.data(), buffer.size() - dstLeft);
        if (rc != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG)
            continue;
        // A byte that starts no CP949 character, or a character cut at the end.
        utf8.append(kReplacement);
        // Only one byte is dropped, so a valid character right after a stray byte is still
        // decoded.
        ++src;
        --srcLeft;
    }
    return QString::fromStdString(utf8);
}

std::string ToNarrow(const QString& wide)
{
    std::string out;
    QString offending;
    if (!Encode(wide, Unconvertible::Fail, out, offending))
        throw TextConversionError(offending);
    return out;
}

std::optional<std::string> TryToNarrow(const QString& wide)
{
    std::string out;
    QString offending;
    if (!Encode(wide, Unconvertible::Fail, out, offending))
        return std::nullopt;
    return out;
}

std::string ToNarrowLossy(const QString& wide)
{
    std::string out;
    QString offending;
    Encode(wide, Unconvertible::Question, out, offending);
    return out;
}

bool FitsNarrowBytes(const QString& wide, std::size_t maxBytes)
{
    // Eleven Korean letters are 22 bytes, so they do not fit a limit of 20 although the text has
    // 11 characters.
    const auto narrow = TryToNarrow(wide);
    return narrow && narrow->size() <= maxBytes;
}
