#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class BusyIndicator;

// The report lists' file export: UTF-16LE with a byte-order mark, a title
// line, then one line per list row of tab-separated cell texts, every line
// ending in CR LF. Cells keep their text as the list shows it, except that
// tabs, CR and LF inside a cell become a blank (a cell never splits a line
// or shifts a column), and a free-text cell that begins with = + - or @
// gets a leading apostrophe so a spreadsheet reads it as text.
struct ListCsvFormat {
    enum class CellForm {
        Plain,        // the text as it stands
        EqualsQuoted, // ="text", an inner double quote doubled
    };
    QString title;                  // the text of the dialog's title key; its tabs make a header row
    int cellsPerLine = 0;           // columns 0 .. cellsPerLine - 1
    QStringList emptiedTexts;       // cell texts written as empty cells ("--:--", "00:00")
    std::vector<int> freeTextCells; // columns of names, remarks, terminals, events
    CellForm form = CellForm::Plain;
};

// The text of a cell as the list shows it.
using ListCellText = std::function<QString(int row, int column)>;

// Writes the file through a QSaveFile: it appears complete or not at all,
// and an existing file is replaced only by a complete one. False with the
// system's reason in `error` when the file cannot be written.
bool WriteListCsv(const QString& path, const ListCsvFormat& format, int rowCount, const ListCellText& cell,
                  QString* error = nullptr);

// The export command of the report dialogs: with no rows "IDS_S_SEARCH_DATA";
// otherwise asks for the file (the dialog asks before replacing one) and
// writes it under the busy indicator; a file that cannot be written shows
// "IDS_S_FAIL_CREATE_FILE". True when a file was written.
bool SaveListAsCsv(const ListCsvFormat& format, int rowCount, const ListCellText& cell,
                   BusyIndicator* busy = nullptr);
