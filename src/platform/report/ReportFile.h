#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Report files: our own declarative layout of one report over one table of
// the local report database. A report file is UTF-8 text, one statement a
// line; '#' starts a comment that runs to the end of the line. A statement
// is a keyword followed by attributes, key=value or a bare flag; a value
// with blanks is written in double quotes (\" and \\ inside them).
//
//   report   table=work_log                         the table the rows come from (required)
//   page     size=A4 orientation=landscape margin=10   A4, A3, Letter or Legal; portrait or
//                                                   landscape; margin in mm on every side
//   font     name=body family="DejaVu Sans" size=8 bold italic
//                                                   a named font, size in points; "body"
//                                                   serves cells and bands, "heading" the
//                                                   column headings, unless font= says other
//   title    text="Terminal log" font=title align=center     first page, above the columns
//   header   text="{date}" align=right              top of every page
//   footer   text="{page} / {pages}" align=center   bottom of every page
//   column   field=time heading="Time" width=34 align=center font=body
//                                                   one list column: a table column, its
//                                                   heading and its width in mm (columns wider
//                                                   than the page are narrowed to fit)
//   group    field=depart_name header="{depart_name}" footer="{count} events" font=heading
//                                                   rows with the same value run together
//                                                   between a header and a footer (one group)
//   total    field=gap_time function=sumtime        a total under its column in the group
//                                                   footers and the summary: count (rows
//                                                   with a value), sum
//                                                   (numbers) or sumtime (h:mm texts)
//   summary  text="Events: {count}" font=heading    after the last row
//
// In texts, {page}, {pages}, {date} (the print time), {count} (rows of the
// group, or of the report) and {<table column>} (its value in the group's
// first row, elsewhere in the table's first row) are replaced; {{ and }}
// stand for braces. Alignments are left, center or right. Sizes are whole
// or decimal numbers.
namespace platform {

struct ReportFont {
    QString name;
    QString family; // empty: the program's font
    double size = 9;
    bool bold = false;
    bool italic = false;
};

enum class ReportAlign { Left, Center, Right };

struct ReportBand {
    QString text;
    QString font; // a font name, empty for "body"
    ReportAlign align = ReportAlign::Left;
};

struct ReportColumn {
    QString field;
    QString heading;
    double width = 0; // mm
    ReportAlign align = ReportAlign::Left;
    QString font;
};

struct ReportGroup {
    QString field;
    QString header;
    QString footer;
    QString font;
};

struct ReportTotal {
    enum class Function { Count, Sum, SumTime };
    QString field;
    Function function = Function::Count;
};

struct ReportLayout {
    QString table;
    enum class PageSize { A4, A3, Letter, Legal } pageSize = PageSize::A4;
    bool landscape = false;
    double margin = 10; // mm
    std::vector<ReportFont> fonts;
    std::vector<ReportBand> titles, headers, footers, summaries;
    std::vector<ReportColumn> columns;
    std::optional<ReportGroup> group;
    std::vector<ReportTotal> totals;

    const ReportFont* Font(const QString& name) const;
    // Every table column the layout names (columns, group, totals, placeholders), once each.
    QStringList Fields() const;
};

// A report file that cannot be used: what is wrong and where.
struct ReportFileError {
    QString description; // "line 12: unknown attribute 'widht'"
    QString source;      // the file's path
};

// Parses the text of a report file; `fileName` only names it in errors.
std::optional<ReportLayout> ParseReportFile(const QString& text, const QString& fileName,
                                            ReportFileError* error);
// Reads and parses a file: a missing, unreadable or malformed file is an error.
std::optional<ReportLayout> LoadReportFile(const QString& path, ReportFileError* error);

// The path of a report file of the UI language beside the program:
// report/kor/<name> for language 1, report/eng/<name> for any other.
QString ReportFilePath(const QString& reportFileName, int language);

// The {name} placeholders of a text, in order (page, pages, date, count included).
QStringList Placeholders(const QString& text);

} // namespace platform
