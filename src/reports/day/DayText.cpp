/*
 * Packs a cell's text into one word and makes the text again on reading. Canonical chooses the
 * form for both the constructors and the comparisons, so its choice must agree with what Clock
 * stores and text() writes. Texts that fit no packed form live in a counted Shared block, which
 * copies add a reference to and Release gives up.
 */
#include "reports/day/DayText.h"

#include "reports/day/TimeArithmetic.h"

#include <atomic>
#include <ostream>

static_assert(sizeof(DayText) == sizeof(std::uintptr_t));
static_assert(sizeof(std::uintptr_t) >= 8, "a stamp's number takes 47 bits");

struct DayText::Shared {
    explicit Shared(QString t) : text(std::move(t)) {}
    std::atomic<int> refs{1};
    const QString text;
};

namespace {

constexpr long long kClockLimit = 100 * 60; // "HH:MM" has two hour digits

bool Digit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}
int DigitValue(QChar c)
{
    return c.unicode() - '0';
}

} // namespace

std::uintptr_t DayText::Canonical(QStringView t) noexcept
{
    if (t.isEmpty())
        return 0;
    if (t.size() == 5) {
        if (t == QStringView(::kNoTime))
            return kNoTime;
        // "08:30" becomes 510 minutes, held as 510 * 16 + 5 = 8165. "08:60" must stay a shared
        // text, because reading it back from minutes would write "09:00".
        if (Digit(t[0]) && Digit(t[1]) && t[2] == QLatin1Char(':') && Digit(t[3]) && Digit(t[4]) &&
            t[3].unicode() < '6') {
            const long long minutes =
                (DigitValue(t[0]) * 10 + DigitValue(t[1])) * 60 + DigitValue(t[3]) * 10 + DigitValue(t[4]);
            return (static_cast<std::uintptr_t>(minutes) << 4) | kClockTag;
        }
        return kFormMask; // none
    }
    if (t.size() == 14) {
        long long n = 0;
        for (QChar c : t) {
            if (!Digit(c))
                return kFormMask;
            n = n * 10 + DigitValue(c);
        }
        // Fourteen nines stay below 2^47, and text() writes all fourteen digits again, so leading
        // zeros survive.
        return (static_cast<std::uintptr_t>(n) << 4) | kStampTag;
    }
    return kFormMask;
}

DayText::DayText(const QString& text) : bits_(Canonical(text))
{
    if (bits_ == kFormMask)
        bits_ = reinterpret_cast<std::uintptr_t>(new Shared(text));
}

DayText::DayText(QLatin1String text) : DayText(QString(text)) {}

DayText::DayText(const DayText& other) noexcept : bits_(other.bits_)
{
    // Relaxed order is enough here, since the source cell already keeps the block alive.
    if (IsShared())
        const_cast<Shared*>(SharedText())->refs.fetch_add(1, std::memory_order_relaxed);
}

DayText& DayText::operator=(const DayText& other) noexcept
{
    if (this != &other) {
        // The new reference is taken first; the old word leaves with the copy, whose destructor
        // releases it.
        DayText copy(other);
        std::swap(bits_, copy.bits_);
    }
    return *this;
}

DayText& DayText::operator=(DayText&& other) noexcept
{
    // The old word passes to the other cell and is released there, so the source is not left empty
    // as it is after move construction.
    std::swap(bits_, other.bits_);
    return *this;
}

void DayText::Release() noexcept
{
    // The last holder deletes the block, and the acquire-release order puts other threads' use of
    // it before that. bits_ still holds the old pointer afterwards, so a caller other than the
    // destructor must overwrite it.
    if (IsShared()) {
        auto* s = const_cast<Shared*>(SharedText());
        if (s->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete s;
    }
}

DayText DayText::Clock(long long minutes)
{
    if (minutes >= 0 && minutes < kClockLimit)
        return DayText((static_cast<std::uintptr_t>(minutes) << 4) | kClockTag);
    return DayText(MinutesToClockText(minutes));
}

bool DayText::ClockValue(int& minutes) const noexcept
{
    if ((bits_ & kFormMask) != kClockTag)
        return false;
    minutes = static_cast<int>(bits_ >> 4);
    return true;
}

QString DayText::text() const
{
    if (bits_ == 0)
        return QString();
    if (IsShared())
        return SharedText()->text;
    switch (bits_ & kFormMask) {
    case kNoTime:
        return NoTimeText();
    case kClockTag:
        return MinutesToClockText(static_cast<long long>(bits_ >> 4));
    default: { // kStampTag
        char16_t digits[14];
        unsigned long long n = bits_ >> 4;
        for (int i = 13; i >= 0; --i) {
            digits[i] = static_cast<char16_t>(u'0' + n % 10);
            n /= 10;
        }
        return QString(reinterpret_cast<const QChar*>(digits), 14);
    }
    }
}

qsizetype DayText::size() const
{
    if (bits_ == 0)
        return 0;
    if (IsShared())
        return SharedText()->text.size();
    return (bits_ & kFormMask) == kStampTag ? 14 : 5;
}

bool DayText::Equals(QStringView other) const
{
    if (IsShared())
        return SharedText()->text == other;
    // A text without a packed form gives kFormMask, which no held word equals.
    const std::uintptr_t c = Canonical(other);
    return c == bits_;
}

bool operator==(const DayText& a, const DayText& b)
{
    if (a.bits_ == b.bits_)
        return true;
    // A packed word and a shared one never hold the same text, so only two shared blocks need
    // their texts compared.
    return a.IsShared() && b.IsShared() && a.SharedText()->text == b.SharedText()->text;
}

bool operator==(const DayText& a, QLatin1String b)
{
    if (a.IsShared())
        return a.SharedText()->text == b;
    return a.Equals(QString(b));
}

void PrintTo(const DayText& t, std::ostream* os)
{
    *os << '"' << t.toStdString() << '"';
}
