#pragma once

#include <QString>

#include <cstdint>

namespace platform {

// The name a spreadsheet gives a cell: column 2, row 12 is "B12".
QString CellName(std::uint32_t column, std::uint32_t row);

// A number as a spreadsheet's General format shows it in a wide column: at
// most 15 significant digits, no trailing zeros, whole numbers below 10^15 as
// plain digits (an ID of 11 digits stays an ID), an exponent only from 10^15
// up or below 10^-9 ("1E+20", "1.5E-10").
QString GeneralNumberText(double value);

// The format code of a built-in number format that shows a date or a time,
// as a Korean installation shows it; empty for any other built-in format.
QString BuiltInDateFormat(int numberFormatId);

// Whether a format code shows a date or a time (its first section holds a
// date or time part outside quotes and brackets, or an elapsed-time part).
bool IsDateFormat(const QString& formatCode);

// A date serial (days since the workbook's epoch, the time as the fraction)
// in a date or time format code. The 1900 system keeps the spreadsheet's
// 29 February 1900. A serial outside the dates a spreadsheet shows (below 0,
// after 9999-12-31) is shown as a General number.
QString DateText(double serial, const QString& formatCode, bool date1904);

} // namespace platform
