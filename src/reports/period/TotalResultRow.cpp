/*
 * Resets a row by assigning a newly constructed one, so the defaults stand only in the
 * declaration.
 */
#include "reports/period/TotalResultRow.h"

void TotalResultRow::Clear()
{
    *this = TotalResultRow();
}
