/*
 * Resets a row through its member initialisers, so userNumber returns to -1.
 */
#include "reports/day/DayResultRow.h"

void DayResultRow::Clear()
{
    *this = DayResultRow();
}
