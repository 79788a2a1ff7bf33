/*
 * Turns cell values into the text a spreadsheet shows and cell positions into names. Dates take
 * the longest path: Parse cuts the first section of a format code into tokens, and DateText walks
 * these twice, first to learn the precision and the clock, then to write the text. IsDateFormat
 * asks the same Parse, so the two read a code alike. A serial that is no valid date falls back to
 * GeneralNumberText. Nothing is kept between calls; the functions share just constant name tables.
 */
#include "platform/excel/CellText.h"

#include <QStringList>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {

// Column letters count in base 26 without a zero digit, so 1 is taken off before each remainder
// and division. Column 28 gives 27 % 26 = 1, "B", then 27 / 26 = 1, "A": "AB". Column 26 gives "Z"
// and stops, as 25 / 26 is 0. Column 0 yields no letters, just the row.
QString CellName(std::uint32_t column, std::uint32_t row)
{
    QString letters;
    for (std::uint32_t c = column; c > 0; c = (c - 1) / 26)
        letters.prepend(QChar(static_cast<char16_t>('A' + (c - 1) % 26)));
    return letters + QString::number(row);
}

QString GeneralNumberText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("#NUM!");
    // Negative zero compares equal to 0 too, so it never shows as "-0".
    if (value == 0)
        return QStringLiteral("0");
    // 15 significant digits, the precision a spreadsheet keeps and shows.
    char buffer[40];
    // One digit before the point and 14 after make the 15. Rounding happens here, so the exponent
    // read below already holds any carry: 999999999999999.9 prints as 1.00000000000000e+15 and
    // takes the exponent branch.
    std::snprintf(buffer, sizeof buffer, "%.14e", value);
    const char* p = buffer;
    const bool negative = *p == '-';
    if (negative)
        ++p;
    std::string digits;
    for (; *p && *p != 'e'; ++p) {
        if (*p != '.')
            digits += *p;
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // One digit must stay, because the branches below read digits[0].
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string text = negative ? "-" : "";
    // The exponent -9 is still written out: 1e-9 becomes "0.000000001", while 1.5e-10 becomes
    // "1.5E-10".
    if (exponent >= 15 || exponent < -9) {
        text += digits[0];
        if (digits.size() > 1)
            text += '.' + digits.substr(1);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text += tail;
    } else if (exponent < 0) {
        // The zeros between the point and the first digit: 0.00123 has exponent -3 and digits
        // "123", so two zeros go in.
        text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        // The trailing zeros cut above come back where they hold a place: 1200 has digits "12" and
        // whole 4, so two are added. For 12.5, digits "125" and whole 2 put the point after "12".
        if (digits.size() <= whole) {
            text += digits + std::string(whole - digits.size(), '0');
        } else {
            text += digits.substr(0, whole) + '.' + digits.substr(whole);
        }
    }
    return QString::fromLatin1(text.c_str());
}

QString BuiltInDateFormat(int id)
{
    switch (id) {
    // The short date of a Korean installation.
    case 14:
    case 34:
    case 35:
    case 52:
    case 53:
    case 55:
    case 56:
        return QStringLiteral("yyyy-mm-dd");
    case 15:
        return QStringLiteral("d-mmm-yy");
    case 16:
        return QStringLiteral("d-mmm");
    case 17:
        return QStringLiteral("mmm-yy");
    case 18:
        return QStringLiteral("h:mm AM/PM");
    case 19:
        return QStringLiteral("h:mm:ss AM/PM");
    case 20:
        return QStringLiteral("h:mm");
    case 21:
        return QStringLiteral("h:mm:ss");
    case 22:
        return QStringLiteral("yyyy-mm-dd h:mm");
    case 27:
    case 31:
    case 36:
    case 50:
    case 57:
        return QStringLiteral("yyyy\"년\" mm\"월\" dd\"일\"");
    case 28:
    case 29:
    case 51:
    case 54:
    case 58:
        return QStringLiteral("mm-dd");
    case 30:
        return QStringLiteral("mm-dd-yy");
    case 32:
        // Parse looks past the quoted text to the hour before it, so this mm means minutes, not a
        // month.
        return QStringLiteral("h\"시\" mm\"분\"");
    case 33:
        return QStringLiteral("h\"시\" mm\"분\" ss\"초\"");
    case 45:
        return QStringLiteral("mm:ss");
    case 46:
        return QStringLiteral("[h]:mm:ss");
    case 47:
        return QStringLiteral("mm:ss.0");
    default:
        return QString();
    }
}

namespace {

// One part of a date format code.
struct Token {
    enum Kind {
        Literal,
        Year,     // width 2 or 4
        Month,    // width 1, 2 (digits), 3, 4 (names), 5 (first letter)
        Day,      // width 1, 2 (digits), 3, 4 (weekday names)
        Hour,     // width 1, 2
        Minute,   // width 1, 2
        Second,   // width 1, 2
        Fraction, // width: digits after the point
        AmPm,     // text: "AM/PM", "am/pm", "A/P" or "a/p" as written
        ElapsedHour,
        ElapsedMinute,
        ElapsedSecond,
        MonthOrMinute, // resolved after lexing
    };
    Kind kind;
    // Parse caps the letter count for each kind, except for elapsed parts, which keep their full
    // count. Literal and AmPm leave it at 0.
    int width = 0;
    // Filled for Literal and AmPm only.
    QString text;
};

// What Parse returns: neighbouring literals are joined into one token, and no MonthOrMinute is
// left.
struct ParsedFormat {
    std::vector<Token> tokens;
    bool korean = false; // a [$-412] locale tag: Korean names
};

// The first section of a format code: the one a positive number or a date uses.
QString FirstSection(const QString& code)
{
    // A semicolon ends the section only outside quotes and brackets: 0"a;b";@ gives 0"a;b". If a
    // quote or bracket is never closed, the rest of the code belongs to the section.
    bool quoted = false;
    bool bracket = false;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (quoted) {
            quoted = c != '"';
        } else if (bracket) {
            bracket = c != ']';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '[') {
            bracket = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            // Steps over the character that belongs to this mark, so an escaped quote or semicolon
            // has no effect.
            ++i;
        } else if (c == ';') {
            return code.left(i);
        }
    }
    return code;
}

// Counts the same letter from `at` on, in either case. `lower` must already be lower case, or
// nothing matches; digits such as '0' pass through toLower unchanged.
int RunLength(const QString& s, int at, QChar lower)
{
    int n = 0;
    while (at + n < s.size() && s[at + n].toLower() == lower)
        ++n;
    return n;
}

// The order of the tests matters: quoted and escaped text goes first so its letters are not read
// as date parts, and AM/PM goes before the single letters, or its M would become a month. Each
// branch moves i forward, so the loop ends for any input, also with an unclosed quote or bracket,
// which runs to the end.
ParsedFormat Parse(const QString& code)
{
    ParsedFormat format;
    const QString s = FirstSection(code);
    auto literal = [&format](const QString& text) {
        if (!format.tokens.empty() && format.tokens.back().kind == Token::Literal)
            format.tokens.back().text += text;
        else
            format.tokens.push_back({Token::Literal, 0, text});
    };
    for (int i = 0; i < s.size();) {
        const QChar c = s[i];
        const QChar lower = c.toLower();
        if (c == '"') {
            const int end = s.indexOf('"', i + 1);
            literal(s.mid(i + 1, (end < 0 ? s.size() : end) - i - 1));
            i = end < 0 ? s.size() : end + 1;
        } else if (c == '\\') {
            if (i + 1 < s.size())
                literal(QString(s[i + 1]));
            i += 2;
        } else if (c == '_') {
            literal(QStringLiteral(" ")); // room of the next character
            i += 2;
        } else if (c == '*') {
            i += 2; // fill: nothing in a text
        } else if (c == '[') {
            const int end = s.indexOf(']', i + 1);
            const QString inside = s.mid(i + 1, (end < 0 ? s.size() : end) - i - 1);
            const QString lowerInside = inside.toLower();
            const QChar first = lowerInside.isEmpty() ? QChar() : lowerInside[0];
            // Only a run of one letter is an elapsed part: [hh] is, while [Magenta] starts with m
            // but has a run of 1 in 7 characters and shows nothing.
            if ((first == 'h' || first == 'm' || first == 's') &&
                RunLength(lowerInside, 0, first) == lowerInside.size()) {
                const Token::Kind kind = first == 'h'   ? Token::ElapsedHour
                                         : first == 'm' ? Token::ElapsedMinute
                                                        : Token::ElapsedSecond;
                format.tokens.push_back({kind, static_cast<int>(inside.size()), {}});
            } else if (inside.startsWith('$')) {
                // [$text-locale]: a currency or locale tag.
                const int dash = inside.indexOf('-');
                // The text between $ and the dash is shown: "$€-407" gives "€", and "$-412" gives
                // an empty text.
                literal(inside.mid(1, (dash < 0 ? inside.size() : dash) - 1));
                const QString locale = dash < 0 ? QString() : inside.mid(dash + 1).toLower();
                // Each such tag sets the flag anew, so the last one in the section decides.
                format.korean = locale.endsWith(QStringLiteral("412")) || locale == QStringLiteral("ko-kr");
            }
            // colours and conditions show nothing
            i = end < 0 ? s.size() : end + 1;
        } else if (s.mid(i, 5).compare(QStringLiteral("AM/PM"), Qt::CaseInsensitive) == 0) {
            format.tokens.push_back({Token::AmPm, 0, s.mid(i, 5)});
            i += 5;
        } else if (s.mid(i, 3).compare(QStringLiteral("A/P"), Qt::CaseInsensitive) == 0) {
            format.tokens.push_back({Token::AmPm, 0, s.mid(i, 3)});
            i += 3;
        } else if (lower == 'e' && i + 1 < s.size() && (s[i + 1] == '+' || s[i + 1] == '-')) {
            // Must come before the year test, which would take this e for a year.
            literal(s.mid(i, 2)); // the exponent of a scientific format
            i += 2;
        } else if (lower == 'y' || lower == 'e') {
            const int n = RunLength(s, i, lower);
            // y and yy give two digits, yyy and longer give four, and e gives four at any length.
            format.tokens.push_back({Token::Year, lower == 'e' || n > 2 ? 4 : 2, {}});
            i += n;
        } else if (lower == 'm') {
            const int n = RunLength(s, i, lower);
            format.tokens.push_back({Token::MonthOrMinute, std::min(n, 5), {}});
            i += n;
        } else if (lower == 'd') {
            const int n = RunLength(s, i, lower);
            format.tokens.push_back({Token::Day, std::min(n, 4), {}});
            i += n;
        } else if (lower == 'h') {
            const int n = RunLength(s, i, lower);
            format.tokens.push_back({Token::Hour, std::min(n, 2), {}});
            i += n;
        } else if (lower == 's') {
            const int n = RunLength(s, i, lower);
            format.tokens.push_back({Token::Second, std::min(n, 2), {}});
            i += n;
        } else if (c == '.' && i + 1 < s.size() && s[i + 1] == '0' && !format.tokens.empty() &&
                   (format.tokens.back().kind == Token::Second ||
                    format.tokens.back().kind == Token::ElapsedSecond)) {
            // Zeros after a point are a fraction only right behind a seconds token; in "0.00" they
            // stay literal. The token includes the point. Zeros past the third are consumed but
            // not shown.
            const int n = RunLength(s, i + 1, QChar('0'));
            format.tokens.push_back({Token::Fraction, std::min(n, 3), {}});
            i += 1 + n;
        } else if (lower == 'g' || lower == 'b' || c == '@') {
            ++i; // era marks and the text place show nothing here
        } else {
            // Digit placeholders such as 0 and # land here too, so a plain number format yields no
            // date part.
            literal(QString(c));
            ++i;
        }
    }
    // An m next to an hour or a second is a minute.
    auto& tokens = format.tokens;
    // This needs a second pass, as the deciding part may stand to the right. Only the nearest part
    // on each side counts, literals skipped: in "yyyy-mm-dd h:mm" the first mm lies between year
    // and day and is a month, the second follows an hour and is a minute. In "mm:ss" the seconds
    // behind it decide.
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind != Token::MonthOrMinute)
            continue;
        bool minute = false;
        for (std::size_t j = i; j-- > 0;) {
            if (tokens[j].kind == Token::Literal)
                continue;
            minute = tokens[j].kind == Token::Hour || tokens[j].kind == Token::ElapsedHour;
            break;
        }
        for (std::size_t j = i + 1; !minute && j < tokens.size(); ++j) {
            if (tokens[j].kind == Token::Literal)
                continue;
            minute = tokens[j].kind == Token::Second || tokens[j].kind == Token::ElapsedSecond;
            break;
        }
        // Three or more letters ask for a month name, even beside an hour.
        if (minute && tokens[i].width > 2)
            minute = false;
        tokens[i].kind = minute ? Token::Minute : Token::Month;
    }
    return format;
}

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d)
{
    // Years are counted from March, so the leap day falls at the end; January and February belong
    // to the year before.
    y -= m <= 2;
    // An era is 400 years or 146097 days. Taking off 399 first makes the division round down for
    // negative years.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, 0 for 1 March. The 153 is the length of five months from March,
    // which spreads the 30 and 31 day months without a table.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the count of days from 1 March of year 0 to 1970-01-01. For that date era is 4 and
    // doe 135080, so 584388 + 135080 - 719468 = 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// Day is 0 for serial 0 of the 1900 system, so this is not always a real date.
struct Civil {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

// Undoes DaysFromCivil with the same March-based years. Day 0 gives doe 135080, yoe 369, doy 306
// and mp 10, hence January 1; the year is 369 + 1600, plus 1 because January belongs to the next
// calendar year.
Civil CivilFromDays(std::int64_t z)
{
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365, so the last day of a leap year does not
    // spill into the next.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// Pads but never cuts: 7 in width 2 is "07", and 123 stays "123", which elapsed hours rely on.
QString Padded(std::int64_t value, int width)
{
    return QString::number(value).rightJustified(width, '0');
}

const std::array<const char*, 12> kMonths = {"January",   "February", "March",    "April",
                                             "May",       "June",     "July",     "August",
                                             "September", "October",  "November", "December"};
// Index 0 is Sunday, as in the weekday computed by DateText; the Korean table keeps the same
// order.
const std::array<const char*, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                              "Thursday", "Friday", "Saturday"};
const std::array<const char*, 7> kKoreanWeekdays = {"일", "월", "화", "수", "목", "금", "토"};

} // namespace

bool IsDateFormat(const QString& formatCode)
{
    // Without this test the e in "General" would be read as a year and make it a date format.
    if (formatCode.compare(QStringLiteral("General"), Qt::CaseInsensitive) == 0)
        return false;
    for (const Token& token : Parse(formatCode).tokens) {
        // AM/PM or a fraction alone does not make a date.
        if (token.kind != Token::Literal && token.kind != Token::Fraction && token.kind != Token::AmPm)
            return true;
    }
    return false;
}

QString DateText(double serial, const QString& formatCode, bool date1904)
{
    // 9999-12-31 is the last day a spreadsheet shows (2957003 in the 1904 system).
    const double lastDay = date1904 ? 2957004.0 : 2958466.0;
    // The bounds also keep the rounding below within 64 bits: at three fraction digits the largest
    // count is about 2.6 * 10^14. NaN and infinity come out as "#NUM!".
    if (!std::isfinite(serial) || serial < 0 || serial >= lastDay)
        return GeneralNumberText(serial);

    const ParsedFormat format = Parse(formatCode);
    int fractionDigits = 0;
    // Must be known before any text is written, since AM/PM usually follows the hour it changes.
    bool twelveHour = false;
    for (const Token& token : format.tokens) {
        if (token.kind == Token::Fraction)
            fractionDigits = std::max(fractionDigits, token.width);
        if (token.kind == Token::AmPm)
            twelveHour = true;
    }
    // Rounded to what the format shows; parts not shown are cut, as a spreadsheet does.
    std::int64_t unitsPerSecond = 1;
    for (int i = 0; i < fractionDigits; ++i)
        unitsPerSecond *= 10;
    const std::int64_t unitsPerDay = 86400 * unitsPerSecond;
    // Rounding the whole serial, not just its time, lets a carry reach the date: 0.999999 is
    // 86399.91 seconds, which rounds to 86400 and so to day 1 at 0:00:00.
    const auto units = static_cast<std::int64_t>(std::llround(serial * static_cast<double>(unitsPerDay)));
    const std::int64_t days = units / unitsPerDay;
    const std::int64_t dayUnits = units % unitsPerDay;
    const std::int64_t seconds = dayUnits / unitsPerSecond;
    const std::int64_t fraction = dayUnits % unitsPerSecond;
    // Elapsed parts count the days too: 1.5 is 129600 seconds, so [h] shows 36.
    const std::int64_t totalSeconds = days * 86400 + seconds;

    Civil date{};
    int weekday = 0; // 0 Sunday
    if (date1904) {
        const std::int64_t z = DaysFromCivil(1904, 1, 1) + days;
        date = CivilFromDays(z);
        // 1970-01-01 was a Thursday, hence the 4. The second remainder keeps the index from going
        // negative for earlier days: 1904-01-01 is z = -24107, which gives -2, then 5, Friday.
        weekday = static_cast<int>(((z + 4) % 7 + 7) % 7);
    } else if (days == 0) {
        date = {1900, 1, 0}; // the day before 1 January 1900, as a spreadsheet shows it
        weekday = 6;
    } else if (days == 60) {
        // Set by hand, because this day is not in the Gregorian calendar and CivilFromDays cannot
        // return it.
        date = {1900, 2, 29};
        weekday = 3;
    } else {
        // The base moves back a day after serial 60 to make up for the extra 29 February: 31
        // December + 59 is 28 February, and 30 December + 61 is 1 March.
        const std::int64_t z = DaysFromCivil(1899, 12, days < 60 ? 31 : 30) + days;
        date = CivilFromDays(z);
        weekday = static_cast<int>(((z + 4) % 7 + 7) % 7);
    }
    const std::int64_t hour = seconds / 3600;
    const std::int64_t minute = seconds / 60 % 60;
    const std::int64_t second = seconds % 60;

    QString text;
    for (const Token& token : format.tokens) {
        switch (token.kind) {
        case Token::Literal:
            text += token.text;
            break;
        case Token::Year:
            text += token.width == 2 ? Padded(date.year % 100, 2) : Padded(date.year, 4);
            break;
        case Token::Month:
            if (token.width <= 2) {
                text += Padded(date.month, token.width);
            } else if (format.korean) {
                text += QString::number(date.month) + QStringLiteral("월");
            } else {
                const QString name = QString::fromLatin1(kMonths[date.month - 1]);
                // Width 5 is the one left for the first letter.
                text += token.width == 3 ? name.left(3) : token.width == 4 ? name : name.left(1);
            }
            break;
        case Token::Day:
            if (token.width <= 2) {
                text += Padded(date.day, token.width);
            } else if (format.korean) {
                text += QString::fromUtf8(kKoreanWeekdays[static_cast<std::size_t>(weekday)]) +
                        (token.width == 4 ? QStringLiteral("요일") : QString());
            } else {
                const QString name = QString::fromLatin1(kWeekdays[static_cast<std::size_t>(weekday)]);
                text += token.width == 3 ? name.left(3) : name;
            }
            break;
        case Token::Hour: {
            std::int64_t shown = hour;
            // Hours 0 and 12 both show as 12, and 13 shows as 1.
            if (twelveHour)
                shown = hour % 12 == 0 ? 12 : hour % 12;
            text += Padded(shown, token.width);
            break;
        }
        case Token::Minute:
            text += Padded(minute, token.width);
            break;
        case Token::Second:
            text += Padded(second, token.width);
            break;
        case Token::Fraction: {
            // Padded to the widest fraction first, since the count is in those units: 7
            // thousandths is "007", and a narrower token takes its leading digits.
            QString digits = Padded(fraction, fractionDigits);
            text += '.' + digits.left(token.width);
            break;
        }
        case Token::AmPm: {
            const bool pm = hour >= 12;
            if (format.korean) {
                text += pm ? QStringLiteral("오후") : QStringLiteral("오전");
            } else if (token.text.size() == 5) {
                // The halves keep the case written in the format: "am/pm" gives "am" or "pm".
                const QStringList halves = token.text.split('/');
                text += pm ? halves[1] : halves[0];
            } else {
                // In the three-character form the letters stand at positions 0 and 2.
                text += pm ? token.text.mid(2, 1) : token.text.left(1);
            }
            break;
        }
        case Token::ElapsedHour:
            text += Padded(totalSeconds / 3600, token.width);
            break;
        case Token::ElapsedMinute:
            text += Padded(totalSeconds / 60, token.width);
            break;
        case Token::ElapsedSecond:
            text += Padded(totalSeconds, token.width);
            break;
        // Parse has turned each of these into Month or Minute, so none arrives here.
        case Token::MonthOrMinute:
            break;
        }
    }
    return text;
}

} // namespace platform
