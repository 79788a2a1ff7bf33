/*
 * Turns a field number into a row's text through a table of member pointers.
 */
#include "reports/day/DayRowFields.h"

#include <array>

QString DayRowFieldText(const DayResultRow& row, int field)
{
    // The position is the DayRowField value, so both orders must change together: field 8,
    // kFieldOvertime, reads overtime. An entry left out would leave a null pointer at the end.
    static constexpr std::array<DayText DayResultRow::*, kDayRowFieldCount> kFields{
        &DayResultRow::day,        &DayResultRow::userName,   &DayResultRow::deptName,
        &DayResultRow::workName,   &DayResultRow::attend,     &DayResultRow::leave,
        &DayResultRow::late,       &DayResultRow::earlyLeave, &DayResultRow::overtime,
        &DayResultRow::earlyWork,  &DayResultRow::extension,  &DayResultRow::night,
        &DayResultRow::result,     &DayResultRow::realWork,   &DayResultRow::weightedWork,
        &DayResultRow::inTerminal, &DayResultRow::outTerminal};
    if (field < 0 || field >= kDayRowFieldCount)
        return {};
    return (row.*kFields[static_cast<std::size_t>(field)]).text();
}
