#pragma once

#include "platform/excel/SpreadsheetError.h"
#include "platform/excel/WorksheetCells.h"

#include <QString>

#include <optional>

// Stands in for the spreadsheet program driven through automation: opens a
// workbook file (.xlsx or .xls, told by its content, not its name) and reads
// the cells of its first worksheet as the text a spreadsheet shows for them.
// No program is started: the workbook is read from the file at OpenWorkbook.
//
// Cell texts: strings as stored (rich-text runs joined, phonetic runs left
// out); numbers as General shows them ("12", "20240001234", "0.3", "1E+20");
// dates and times in the cell's date format; booleans "TRUE"/"FALSE"; error
// values as shown ("#DIV/0!"); formulas as their saved result. A merged
// range holds its value in its top-left cell only; the others read empty.
// From an .xls, FreeXL's forms: booleans "1"/"0", dates "YYYY-MM-DD" (with
// " HH:MM:SS" for a date and time).
//
// Every failure throws platform::SpreadsheetError, whose what() is the
// user's message: an unreadable workbook never reads as empty cells.
class CXLEzAutomation {
public:
    // The visibility flag of the automation is kept for its callers; nothing is shown either way.
    explicit CXLEzAutomation(bool visible = true, platform::SpreadsheetLimits limits = {});
    ~CXLEzAutomation();
    CXLEzAutomation(const CXLEzAutomation&) = delete;
    CXLEzAutomation& operator=(const CXLEzAutomation&) = delete;

    // Reads the first worksheet of the workbook at the full path, replacing
    // any workbook opened before. Throws SpreadsheetError; after a failure no
    // workbook is open.
    void OpenWorkbook(const QString& path);

    // The text of a cell of the first worksheet, column and row counted from
    // 1; empty for an empty cell. Throws SpreadsheetError when no workbook is
    // open or the cell holds a formula saved without its value, and
    // std::out_of_range for a column or row below 1.
    QString ReadCell(int column, int row) const;

    // Closes the workbook; later reads throw. Harmless when none is open.
    void QuitExcel();

    bool IsWorkbookOpen() const { return sheet_.has_value(); }
    bool IsVisible() const { return visible_; }

private:
    bool visible_;
    platform::SpreadsheetLimits limits_;
    std::optional<platform::WorksheetCells> sheet_;
};
