/*
 * Expands printf-like placeholders from typed values instead of C varargs, so a format with too
 * many placeholders cannot read a missing argument. FormatUiText scans the format once, copies
 * plain characters and asks each UiFormatArg for its text; the argument's own type decides that
 * text, while the conversion letter only matters for zero padding.
 */
#include "text/UiFormat.h"

QString UiFormatArg::Text() const
{
    if (const auto* text = std::get_if<QString>(&value_))
        return *text;
    return QString::number(std::get<std::int64_t>(value_));
}

QString FormatUiText(const QString& format, std::initializer_list<UiFormatArg> args)
{
    QString out;
    out.reserve(format.size() + 16);
    auto next = args.begin();
    const qsizetype n = format.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = format[i];
        if (c != QLatin1Char('%')) {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            i += 2;
            continue;
        }
        // %[-0][width](s|d|i|u)
        qsizetype j = i + 1;
        bool leftAlign = false;
        bool zeroPad = false;
        while (j < n && (format[j] == QLatin1Char('-') || format[j] == QLatin1Char('0'))) {
            leftAlign = leftAlign || format[j] == QLatin1Char('-');
            zeroPad = zeroPad || format[j] == QLatin1Char('0');
            ++j;
        }
        int width = 0;
        // The bound prevents overflow: in %12345d the width stops at 1234, and the 5 is then no
        // conversion letter, so the placeholder is copied.
        while (j < n && format[j].isDigit() && width < 1000) {
            width = width * 10 + format[j].digitValue();
            ++j;
        }
        const QChar conv = j < n ? format[j] : QChar();
        const bool known = conv == QLatin1Char('s') || conv == QLatin1Char('d') || conv == QLatin1Char('i') ||
                           conv == QLatin1Char('u');
        // Only the percent sign is copied and no value is used up; the rest follows as plain text,
        // so "%x %d" with 5 gives "%x 5".
        if (!known || next == args.end()) {
            out += c; // copied as it stands
            ++i;
            continue;
        }
        QString value = (next++)->Text();
        if (value.size() < width) {
            const bool numeric = conv != QLatin1Char('s');
            if (leftAlign) {
                value = value.leftJustified(width, QLatin1Char(' '));
            } else if (zeroPad && numeric) {
                const bool negative = value.startsWith(QLatin1Char('-'));
                QString digits = negative ? value.mid(1) : value;
                // The sign stays ahead of the zeros: -42 in %05d pads 42 to 4 digits and gives
                // -0042.
                digits = digits.rightJustified(width - (negative ? 1 : 0), QLatin1Char('0'));
                value = negative ? QLatin1Char('-') + digits : digits;
            } else {
                value = value.rightJustified(width, QLatin1Char(' '));
            }
        }
        out += value;
        i = j + 1;
    }
    return out;
}
