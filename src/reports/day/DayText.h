#pragma once

#include <QLatin1String>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <iosfwd>
#include <string>

// One text of a day row, held in one word: the texts a row has by the
// thousand are kept as what they are, and their text is made when it is
// read.
//  - empty;
//  - "--:--";
//  - a clock time "HH:MM" (two hour digits, minutes below 60) as its minutes;
//  - a stamp of fourteen digits as its number;
//  - any other text as a shared, immutable text (counted references, so the
//    names, days, codes and result texts that repeat from row to row are
//    one text each).
// A text is always held in the first form that writes it exactly, so two
// cells hold the same text exactly when their words are equal or both share
// equal texts. Reading: text() (or the implicit QString), isEmpty(), and the
// comparisons; writing: assign a QString, or use the named constructors.
class DayText {
public:
    DayText() noexcept = default;
    DayText(const QString& text); // implicit: a row's fields take texts as before
    DayText(QLatin1String text);
    DayText(const DayText& other) noexcept;
    DayText(DayText&& other) noexcept : bits_(other.bits_) { other.bits_ = 0; }
    DayText& operator=(const DayText& other) noexcept;
    DayText& operator=(DayText&& other) noexcept;
    ~DayText() { Release(); }

    // "--:--".
    static DayText NoTime() noexcept { return DayText(kNoTime); }
    // "%.02d:%.02d" of minutes / 60 and minutes % 60 (MinutesToClockText).
    static DayText Clock(long long minutes);

    // The text as the row shows it.
    QString text() const;
    operator QString() const { return text(); }
    std::string toStdString() const { return text().toStdString(); }
    bool isEmpty() const noexcept { return bits_ == 0; }
    qsizetype size() const;
    bool IsNoTime() const noexcept { return bits_ == kNoTime; }
    void clear() noexcept
    {
        Release();
        bits_ = 0;
    }
    // The minutes of a clock time held as one (the common case), else nothing.
    bool ClockValue(int& minutes) const noexcept;

    friend bool operator==(const DayText& a, const DayText& b);
    friend bool operator==(const DayText& a, const QString& b) { return a.Equals(QStringView(b)); }
    friend bool operator==(const DayText& a, QStringView b) { return a.Equals(b); }
    friend bool operator==(const DayText& a, QLatin1String b);
    friend bool operator==(const DayText& a, const char* b) { return a == QLatin1String(b); }
    friend void PrintTo(const DayText& t, std::ostream* os);

private:
    struct Shared;
    static constexpr std::uintptr_t kNoTime = 0x1;   // tag 01, form 0
    static constexpr std::uintptr_t kClockTag = 0x5; // tag 01, form 1
    static constexpr std::uintptr_t kStampTag = 0x9; // tag 01, form 2
    static constexpr std::uintptr_t kFormMask = 0xf;
    explicit DayText(std::uintptr_t bits) noexcept : bits_(bits) {}
    bool IsShared() const noexcept { return bits_ != 0 && (bits_ & 0x3) == 0; }
    const Shared* SharedText() const noexcept { return reinterpret_cast<const Shared*>(bits_); }
    void Release() noexcept;
    bool Equals(QStringView other) const;
    static std::uintptr_t Canonical(QStringView text) noexcept;

    std::uintptr_t bits_ = 0;
};
