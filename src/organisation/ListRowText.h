#pragma once

#include <QStringList>

// The item data of a management-list row: its cells in column order (cell 1
// first). A list may show fewer columns than a row has cells; the extra
// cells serve sorting only. Cells stay apart, so a tab inside a name
// shifts nothing.
using ListRowText = QStringList;

// How a management dialog sorts its list: keys 1 to `lastKey` (the signed
// `SortKey`: +k ascending by cell k, -k descending), and whether cell 1 is
// compared as a number.
struct RowSortRule {
    int lastKey = 1;
    bool firstCellIsNumber = false;
};

// Negative, zero or positive as row1 sorts before, with or after row2 under
// `key`. A key of 0 or beyond the rule's last key compares equal. Other
// cells than the first compare by UTF-16 code units; rows equal there fall
// back to cell 1, always ascending.
int CompareRowTexts(const ListRowText& row1, const ListRowText& row2, int key, const RowSortRule& rule);

// The key after a click on the header of `column` (counted from 0): that
// column's key, negated when it is the current key; a column beyond the
// rule's keys sorts by key 1.
int NextSortKey(int currentKey, int column, const RowSortRule& rule);

// The number a cell starts with (its leading decimal digits; 0 without any).
long long LeadingNumber(const QString& cell);
