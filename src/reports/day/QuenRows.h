#pragma once

#include "reports/day/DayRows.h"
#include "reports/day/SearchDayResults.h"
#include "reports/output/ListCsvExport.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

class BusyIndicator;

// The six-column day export without its window: the days with overtime as
// rows of ID number, name, date, check-in, check-out and overtime, and
// their comma-separated CP949 file.

// How the overtime column shows the overtime.
enum class QuenOvertime {
    Minutes, // its minutes as a decimal number ("02:30" is 150)
    Hours,   // the time text; check-outs within the allowance around the scheduled end count as the end
};

// The rows of the day results that pass the filters and have overtime, in
// their order. They are the day rows with these differences: the ID number
// is the user's PIN; a missing check-in counts as the scheduled start under
// option 1 and a missing check-out as the scheduled end under option 2 on
// every kind of day; a business-trip day's overtime maximum counts in hours
// ("0012" is twelve hours); in the hours form a check-out up to the
// allowance's minutes before or after the scheduled end counts as the end.
// The kind of each user with distribution lists as each user: no summary rows.
std::vector<DayResultRow> DeriveQuenRows(const DayResultList& results, const DayRowContext& context,
                                         DayReportKind kind, QuenOvertime form,
                                         const ColumnFilters& filters = {});

inline constexpr int kQuenColumnCount = 6;
// The text of a cell: ID number, name, date, check-in, check-out, overtime.
QString QuenCellText(const DayResultRow& row, int column);

// The lines of the export, one per row of `cell` (the list's cells as it
// shows them): the six cells joined by commas and ended by CR LF, a cell of
// "--:--" or empty contributing nothing, a comma, tab, CR or LF inside a
// cell written as a blank, and '-' and ':' removed from the date, time and
// overtime cells only. Nothing when a cell does not convert to CP949; the
// offending character is given in `offending`.
std::optional<QByteArray> QuenExportBytes(int rowCount, const ListCellText& cell,
                                          QString* offending = nullptr);

// Writes the export through a QSaveFile: it appears complete or not at all.
// A text that does not convert shows "IDS_S_TEXT_NOT_CP949" and writes
// nothing; a file that cannot be written shows "IDS_S_FAIL_CREATE_FILE".
bool WriteQuenExport(const QString& path, int rowCount, const ListCellText& cell);

// The export command: with no rows "IDS_S_SEARCH_DATA"; otherwise asks for
// the file (the dialog asks before replacing one) and writes it under the
// busy indicator. True when a file was written.
bool SaveQuenExport(int rowCount, const ListCellText& cell, BusyIndicator* busy = nullptr);

struct QuenSearchOutcome {
    bool succeeded = false;
    DayResultList results; // as received
    std::vector<DayResultRow> rows;
};

// Requests the period's day results (all users with the kind's selector,
// each user with distribution as each user, or per user over the
// department set) and derives the rows. A refused request has shown its
// box, a transport or protocol failure is shown in the error box; either
// way nothing partial is returned.
QuenSearchOutcome SearchQuenDays(const DaySearchInput& input, QuenOvertime form);
