/*
 * Orders list rows by a signed sort key and works out the key that follows a header click. The
 * comparison picks a cell from the key's magnitude and a direction from its sign, with the first
 * cell as tie-breaker.
 */
#include "organisation/ListRowText.h"

#include <cstdlib>
#include <limits>

namespace {

int CompareCodeUnits(const QString& a, const QString& b)
{
    // QString::compare without a locale compares UTF-16 code units as unsigned values.
    const int c = a.compare(b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CompareFirstCells(const ListRowText& row1, const ListRowText& row2, const RowSortRule& rule)
{
    if (!rule.firstCellIsNumber)
        return CompareCodeUnits(row1.value(0), row2.value(0));
    const long long a = LeadingNumber(row1.value(0));
    const long long b = LeadingNumber(row2.value(0));
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

long long LeadingNumber(const QString& cell)
{
    constexpr long long kMax = std::numeric_limits<long long>::max();
    long long value = 0;
    for (const QChar c : cell) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        const int digit = c.unicode() - '0';
        // Testing before multiplying avoids signed overflow. A number too large stays at the
        // maximum through all further digits, so such cells compare equal.
        value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
    }
    return value;
}

int CompareRowTexts(const ListRowText& row1, const ListRowText& row2, int key, const RowSortRule& rule)
{
    const int k = std::abs(key);
    if (k == 0 || k > rule.lastKey)
        return 0;
    const int sign = key < 0 ? -1 : 1;
    if (k == 1)
        return sign * CompareFirstCells(row1, row2, rule);
    // A row too short for the key yields an empty cell here, not an error.
    const int byCell = CompareCodeUnits(row1.value(k - 1), row2.value(k - 1));
    if (byCell != 0)
        return sign * byCell;
    return CompareFirstCells(row1, row2, rule);
}

int NextSortKey(int currentKey, int column, const RowSortRule& rule)
{
    int key = column + 1;
    if (key < 1 || key > rule.lastKey)
        key = 1;
    // With key 3 current, clicking column 2 gives -3; clicking again gives 3, since 3 differs from
    // -3.
    return key == currentKey ? -key : key;
}
