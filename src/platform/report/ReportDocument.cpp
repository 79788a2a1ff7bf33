/*
 * Lays a database table out as a paged report and paints single pages of it. Open loads the
 * layout, checks it against the table, computes the geometry and walks the rows once without
 * painting, storing for each page the cursor at which it starts. PaintPage copies such a cursor,
 * reads about a page of rows and runs the same LayOutPage with a painter, so measuring and
 * painting share one set of break rules. If a group's rows turn out to be scattered, Open switches
 * `source_` to a sorted temporary copy and walks again. Open must succeed before a page is
 * painted.
 */
#include "platform/report/ReportDocument.h"

#include "platform/os/Clock.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <cmath>
#include <map>

namespace platform {
namespace {

// Layout units are tenths of a point (72 points to the inch), so a 9 point font is 90 units high.
constexpr double kUnitsPerInch = 720;
constexpr double kUnitsPerMm = kUnitsPerInch / 25.4;
constexpr double kCellPadding = 12; // 1/60 inch either side of a cell's text

QString Quoted(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

Qt::Alignment ToQt(ReportAlign align)
{
    switch (align) {
    case ReportAlign::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case ReportAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ReportAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Minutes of "h:mm", "-h:mm" or "hh:mm"; 0 for anything else ("--:--", empty).
double TimeMinutes(const QString& text)
{
    const qsizetype colon = text.indexOf(u':');
    // Exactly two characters must follow the colon. "-1:05" has its colon at 2 and a size of 5,
    // and gives -65.
    if (colon < 1 || colon + 3 != text.size())
        return 0;
    // The sign is taken from the text and not from the hours, since "-0:30" has hours of 0 and
    // would lose it.
    const bool negative = text.startsWith(u'-');
    bool okHours = false, okMinutes = false;
    const int hours = text.mid(negative ? 1 : 0, colon - (negative ? 1 : 0)).toInt(&okHours);
    const int minutes = text.mid(colon + 1).toInt(&okMinutes);
    if (!okHours || !okMinutes || hours < 0 || minutes < 0 || minutes > 59)
        return 0;
    const double value = hours * 60.0 + minutes;
    return negative ? -value : value;
}

QString TotalText(const ReportTotal& total, double value)
{
    switch (total.function) {
    case ReportTotal::Function::SumTime: {
        // The sign is written apart from the digits: -30 minutes divides into 0 hours, yet must
        // read "-0:30". A sum of 7:30 and 8:15 arrives as 450 + 495 = 945 and reads "15:45".
        const long long minutes = std::llround(value);
        const long long magnitude = minutes < 0 ? -minutes : minutes;
        return QStringLiteral("%1%2:%3")
            .arg(minutes < 0 ? QStringLiteral("-") : QString())
            .arg(magnitude / 60)
            .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
    }
    case ReportTotal::Function::Sum:
        // Fifteen significant digits hide the rounding residue of binary sums: 0.1 + 0.2 prints as
        // 0.3.
        return QString::number(value, 'g', 15);
    case ReportTotal::Function::Count:
        break;
    }
    return QString::number(std::llround(value));
}

} // namespace

// Where the walk over the lines of the report stands: the row it reads next
// and what it still owes before that row (a group's footer and header).
struct ReportDocument::Cursor {
    // NextRow only decides what comes next. FooterThenHeader, Header, Detail, FinalFooter and
    // Summary each yield one line, and Done yields none. With groups A, A, B the lines are header,
    // detail, detail, footer, header, detail, footer, summary.
    enum class Step : std::uint8_t { NextRow, FooterThenHeader, Header, Detail, FinalFooter, Summary, Done };
    qint64 row = 0;
    Step step = Step::NextRow;
    bool inGroup = false;
    QString groupKey;
    QStringList groupValues; // the group's first row, for the group's placeholders
    qint64 groupCount = 0;
    qint64 reportCount = 0;
    // One running value per total of the layout, in the same order. As part of the cursor they are
    // copied with it, so a page that starts in the middle of a group carries on with the right
    // sums.
    std::vector<double> groupTotals, reportTotals;
};

// The state at the top of a page. It lets PaintPage start on a page directly, without walking the
// pages before it.
struct ReportDocument::Page {
    Cursor start;
    qint64 rowid = 0; // of the start row
};

// Measurements shared by all pages, in layout units, computed once by Open. The vectors run
// parallel to the layout's columns or totals.
struct ReportDocument::Geometry {
    std::map<QString, QFont> fonts;
    std::map<QString, double> lineHeights;
    QRectF content;
    std::vector<double> columnX, columnWidth;
    double headersHeight = 0, footersHeight = 0, titlesHeight = 0, headingHeight = 0;
    double detailHeight = 0, groupHeaderHeight = 0, groupFooterHeight = 0, summaryHeight = 0;
    std::vector<int> columnField; // index into fields_ of each column
    int groupField = -1;
    std::vector<int> totalField, totalColumn;

    const QFont& Font(const QString& name, const char* fallback) const
    {
        // An empty name means the caller's fallback, and an unknown name means "body". Open must
        // therefore always put "body" into both maps, or at() throws.
        auto found = fonts.find(name.isEmpty() ? QString::fromLatin1(fallback) : name);
        return found != fonts.end() ? found->second : fonts.at(QStringLiteral("body"));
    }
    double Height(const QString& name, const char* fallback) const
    {
        auto found = lineHeights.find(name.isEmpty() ? QString::fromLatin1(fallback) : name);
        return found != lineHeights.end() ? found->second : lineHeights.at(QStringLiteral("body"));
    }
};

// The rows of one read, in rowid order, reached forward only.
class ReportDocument::Rows {
public:
    // The index starts one before the first row, so the first next() lands on `firstIndex`.
    // `query_` is declared before `fieldCount_` and so is initialised first; the count is read
    // from the member, not from the moved-from argument.
    Rows(QSqlQuery query, qint64 firstIndex)
        : query_(std::move(query)), index_(firstIndex - 1), fieldCount_(query_.record().count())
    {
    }

    // Moves to row `i` (never backwards); false past the last row.
    bool Has(qint64 i)
    {
        // A row already passed cannot be reached again: the loop does not run and the comparison
        // below gives false.
        while (index_ < i && !atEnd_) {
            if (query_.next()) {
                ++index_;
                loaded_ = false;
            } else {
                atEnd_ = true;
            }
        }
        return !atEnd_ && index_ == i;
    }
    // Column 0 of the query is the rowid, so field f of the layout is query column f + 1. The
    // result refers to a buffer that is refilled for the next row, so use it before moving on. A
    // missing row gives an empty list, which callers meet with a size check.
    const QStringList& At(qint64 i)
    {
        if (!Has(i)) {
            values_.clear();
            return values_;
        }
        if (!loaded_) {
            values_.resize(fieldCount_ - 1);
            for (int f = 1; f < fieldCount_; ++f)
                values_[f - 1] = query_.value(f).toString();
            loaded_ = true;
        }
        return values_;
    }
    qint64 Rowid() const { return query_.value(0).toLongLong(); }
    QSqlError Error() const { return query_.lastError(); }

private:
    QSqlQuery query_;
    qint64 index_;
    int fieldCount_;
    bool atEnd_ = false;
    bool loaded_ = false;
    QStringList values_;
};

ReportDocument::ReportDocument() = default;
ReportDocument::~ReportDocument() = default;

int ReportDocument::PageCount() const
{
    return static_cast<int>(pages_.size());
}

QPageLayout ReportDocument::PageLayout() const
{
    static const std::map<ReportLayout::PageSize, QPageSize::PageSizeId> ids = {
        {ReportLayout::PageSize::A4, QPageSize::A4},
        {ReportLayout::PageSize::A3, QPageSize::A3},
        {ReportLayout::PageSize::Letter, QPageSize::Letter},
        {ReportLayout::PageSize::Legal, QPageSize::Legal}};
    // The page itself has no margins; the layout's margin is taken off in Open, where the content
    // rectangle is made.
    return QPageLayout(QPageSize(ids.at(layout_.pageSize)),
                       layout_.landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

bool ReportDocument::Open(const QString& reportPath, const QString& databasePath, ReportError* error)
{
    // Cleared before anything can fail, so a fault ahead of the page walk leaves a document of
    // zero pages.
    pages_.clear();
    rowCount_ = 0;
    ReportFileError fileError;
    std::optional<ReportLayout> layout = LoadReportFile(reportPath, &fileError);
    if (!layout) {
        if (error)
            *error = {ReportError::Kind::ReportFile, fileError.description, fileError.source};
        return false;
    }
    layout_ = std::move(*layout);
    const auto fileFault = [&](const QString& description) {
        if (error)
            *error = {ReportError::Kind::ReportFile, description, reportPath};
        return false;
    };
    const auto databaseFault = [&](const QSqlError& sqlError) {
        if (error)
            *error = {ReportError::Kind::Database,
                      sqlError.databaseText().isEmpty() ? sqlError.driverText() : sqlError.databaseText(),
                      QStringLiteral("SQLite: %1").arg(databasePath)};
        return false;
    };

    database_ = std::make_unique<ReportDatabase>();
    DatabaseError dbError;
    if (!database_->Open(databasePath, &dbError)) {
        if (error)
            *error = {ReportError::Kind::Database, dbError.description, dbError.source};
        return false;
    }

    // The table and every column the layout names must exist.
    QStringList tableColumns;
    {
        // The inner block ends this query before the report's own queries begin.
        QSqlQuery info(database_->Connection());
        if (!info.exec(QStringLiteral("SELECT name FROM pragma_table_info(%1)")
                           .arg(QLatin1Char('\'') + layout_.table + QLatin1Char('\''))))
            return databaseFault(info.lastError());
        while (info.next())
            tableColumns << info.value(0).toString();
    }
    if (tableColumns.isEmpty())
        return fileFault(QStringLiteral("the database has no table '%1'").arg(layout_.table));
    fields_ = layout_.Fields();
    // The comparison heeds case, although SQLite itself does not. The check matters because SQLite
    // can read a double-quoted name that matches no column as a text literal, and the report would
    // then print the column's name in every row.
    for (const QString& field : fields_)
        if (!tableColumns.contains(field))
            return fileFault(QStringLiteral("the table '%1' has no column '%2'").arg(layout_.table, field));

    // What the queries below and PaintPage read from; it is replaced by the sorted copy if the
    // rows have to be regrouped.
    source_ = Quoted(layout_.table);

    // Geometry, in layout units.
    geometry_ = std::make_unique<Geometry>();
    Geometry& g = *geometry_;
    const QSizeF points = PageLayout().fullRectPoints().size();
    // Ten units to the point: A4 upright, 595 by 842 points, becomes 5950 by 8420 units.
    pageSize_ = QSizeF(points.width() * 10, points.height() * 10);
    const double margin = layout_.margin * kUnitsPerMm;
    g.content = QRectF(margin, margin, pageSize_.width() - 2 * margin, pageSize_.height() - 2 * margin);
    std::vector<ReportFont> fonts = layout_.fonts;
    // The layout may leave out both fonts, but the geometry depends on them: "body" is the last
    // resort of every lookup, and "heading" serves the column headings and the totals. A heading
    // made here is the body font in bold.
    if (!layout_.Font(QStringLiteral("body")))
        fonts.push_back({QStringLiteral("body"), QString(), 9, false, false});
    if (!layout_.Font(QStringLiteral("heading"))) {
        ReportFont heading = layout_.Font(QStringLiteral("body"))
                                 ? *layout_.Font(QStringLiteral("body"))
                                 : ReportFont{QString(), QString(), 9, false, false};
        heading.name = QStringLiteral("heading");
        heading.bold = true;
        fonts.push_back(heading);
    }
    for (const ReportFont& f : fonts) {
        QFont font;
        if (!f.family.isEmpty())
            font.setFamily(f.family);
        // A pixel size is used because one pixel is one layout unit until PaintPage scales the
        // painter; a point size would depend on the device. Size 9 becomes 90, and the lower bound
        // of 1 keeps out sizes that Qt rejects.
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * 10))));
        font.setBold(f.bold);
        font.setItalic(f.italic);
        g.fonts[f.name] = font;
        g.lineHeights[f.name] = std::ceil(QFontMetricsF(font).height() * 1.3);
    }
    const auto bandsHeight = [&](const std::vector<ReportBand>& bands) {
        double height = 0;
        for (const ReportBand& band : bands)
            height += g.Height(band.font, "body");
        return height;
    };
    g.headersHeight = bandsHeight(layout_.headers);
    g.footersHeight = bandsHeight(layout_.footers);
    g.titlesHeight = bandsHeight(layout_.titles);
    g.headingHeight = g.Height(QString(), "heading");
    double widths = 0;
    for (const ReportColumn& column : layout_.columns) {
        widths += column.width * kUnitsPerMm;
        // Every row is as high as the tallest column font needs, so page breaks do not depend on
        // the text in the cells.
        g.detailHeight = std::max(g.detailHeight, g.Height(column.font, "body"));
        g.columnField.push_back(static_cast<int>(fields_.indexOf(column.field)));
    }
    // Columns are only ever shrunk, all by the same factor: 200 mm of columns in 180 mm of content
    // are each scaled by 0.9. Narrower tables keep their widths and leave the right side empty.
    const double fit = widths > g.content.width() ? g.content.width() / widths : 1.0;
    double x = g.content.left();
    for (const ReportColumn& column : layout_.columns) {
        g.columnX.push_back(x);
        g.columnWidth.push_back(column.width * kUnitsPerMm * fit);
        x += g.columnWidth.back();
    }
    for (const ReportTotal& total : layout_.totals) {
        g.totalField.push_back(static_cast<int>(fields_.indexOf(total.field)));
        int column = 0;
        // The search has no end test, so each total's field must also be the field of some column;
        // the first such column shows the total.
        while (layout_.columns[static_cast<std::size_t>(column)].field != total.field)
            ++column;
        g.totalColumn.push_back(column);
    }
    const double totalsHeight = layout_.totals.empty() ? 0 : g.detailHeight;
    if (layout_.group) {
        g.groupField = static_cast<int>(fields_.indexOf(layout_.group->field));
        // A height of 0 stands for a line that is not shown. The walk still passes through it,
        // because that step also starts the group's count and sums afresh.
        g.groupHeaderHeight = layout_.group->header.isEmpty() ? 0 : g.Height(layout_.group->font, "heading");
        // The footer's text and the group's totals share one line, so the height is the larger of
        // the two and not their sum.
        g.groupFooterHeight = layout_.group->footer.isEmpty() && layout_.totals.empty()
                                  ? 0
                                  : std::max(totalsHeight, g.Height(layout_.group->font, "heading"));
    }
    g.summaryHeight = totalsHeight + bandsHeight(layout_.summaries);
    // The titles are counted in although only the first page has them, so a later page has at
    // least as much room. One row must fit on every page.
    if (g.content.height() - g.headersHeight - g.footersHeight - g.titlesHeight - g.headingHeight <
        g.detailHeight)
        return fileFault(QStringLiteral("the bands leave no room for a row on the page"));

    // The one pass that finds the page breaks: it reads only the group and
    // total columns (the others are NULL) and paints nothing.
    QStringList select{QStringLiteral("rowid")};
    for (int f = 0; f < fields_.size(); ++f) {
        bool needed = f == g.groupField;
        for (int t : g.totalField)
            needed = needed || f == t;
        // NULL keeps the column's place, so the field indexes hold for this query as well as for
        // the full one in PaintPage. For fields name, dept and hours, grouped by dept with a total
        // of hours, the list is rowid, NULL, "dept", "hours".
        select << (needed ? Quoted(fields_[f]) : QStringLiteral("NULL"));
    }
    // A group's rows run together whatever order they were written in. The
    // pass reads the rows as written (the server's order) and notes a group
    // that starts again after another; then the report reads a copy sorted
    // by the group's column instead, rows of one value in the order they
    // were written, and the pass runs once more over it.
    for (bool sorted = false;; sorted = true) {
        pages_.clear();
        // The check exists only in the first pass. In the sorted pass nothing can report a
        // recurrence, so the loop ends after two passes at most.
        groupCheck_ = layout_.group && !sorted ? std::make_unique<GroupCheck>() : nullptr;
        QSqlQuery query(database_->Connection());
        query.setForwardOnly(true);
        if (!query.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(select.join(u','), source_)))
            return databaseFault(query.lastError());
        Rows rows(std::move(query), 0);
        Cursor cursor;
        cursor.groupTotals.assign(layout_.totals.size(), 0);
        cursor.reportTotals.assign(layout_.totals.size(), 0);
        do {
            Page page{cursor, rows.Has(cursor.row) ? rows.Rowid() : 0};
            // The page is added before it is laid out, so that PageCount() - 1 is its index.
            // Running the body at least once gives an empty table one page too, with its bands and
            // summary.
            pages_.push_back(std::move(page));
            LayOutPage(cursor, rows, nullptr, PageCount() - 1);
        } while (cursor.step != Cursor::Step::Done && !(groupCheck_ && groupCheck_->recurred));
        // next() gives false at the end of the rows and after a failure alike; without this test a
        // broken read would pass for a shorter report.
        if (rows.Error().isValid())
            return databaseFault(rows.Error());
        rowCount_ = cursor.reportCount;
        const bool recurred = groupCheck_ && groupCheck_->recurred;
        // LayOutPage records group keys whenever the check is set, so it must be gone before pages
        // are painted.
        groupCheck_.reset();
        if (!recurred)
            break;
        QSqlQuery sort(database_->Connection());
        // coalesce puts NULL beside the empty text because the walk reads both as an empty key and
        // would otherwise see one group twice. The copy gets new rowids in the sorted order, which
        // lets the queries keep their ORDER BY rowid.
        if (!sort.exec(QStringLiteral("DROP TABLE IF EXISTS temp.report_rows")) ||
            !sort.exec(QStringLiteral("CREATE TEMP TABLE report_rows AS SELECT * FROM %1 "
                                      "ORDER BY coalesce(%2, ''), rowid")
                           .arg(Quoted(layout_.table), Quoted(layout_.group->field))))
            return databaseFault(sort.lastError());
        source_ = QStringLiteral("temp.report_rows");
    }

    // The first row, for the placeholders of the page and title bands.
    QSqlQuery first(database_->Connection());
    QStringList all;
    for (const QString& field : fields_)
        all << Quoted(field);
    if (!first.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid LIMIT 1").arg(all.join(u','), source_)))
        return databaseFault(first.lastError());
    // Stays empty when the table has no rows; field placeholders in the bands then expand to
    // nothing.
    firstRow_.clear();
    if (first.next())
        for (int f = 0; f < fields_.size(); ++f)
            firstRow_ << first.value(f).toString();
    // Set once, so that {date} is the same on every page; a valid time is kept when the document
    // is opened again.
    if (!printTime_.isValid())
        printTime_ = LocalNow();
    return true;
}

// Places lines from the cursor on until the next one does not fit, and leaves the cursor at that
// line, ready for the next page. Without a painter it only measures. Both uses must advance `y` by
// the same amounts, or the painted pages would break elsewhere than the stored ones.
double ReportDocument::LayOutPage(Cursor& cursor, Rows& rows, QPainter* painter, int pageIndex) const
{
    const Geometry& g = *geometry_;
    using Step = Cursor::Step;
    enum class Line { None, GroupHeader, Detail, GroupFooter, Summary };

    const auto key = [&](const QStringList& values) {
        return g.groupField >= 0 && g.groupField < values.size() ? values[g.groupField] : QString();
    };
    // The next line of the report and the cursor after it.
    const auto next = [&](Cursor& c, qint64& lineRow) -> Line {
        // Loops because NextRow yields no line: it picks the step, and the next turn carries it
        // out. Each `continue` inside the switch goes on with this loop.
        while (true) {
            switch (c.step) {
            case Step::NextRow:
                // The end of the rows counts as the end of the report, so the reader must be given
                // more rows than the page can show.
                if (!rows.Has(c.row)) {
                    c.step = c.inGroup ? Step::FinalFooter : Step::Summary;
                    continue;
                }
                // `inGroup` is tested first because `groupKey` starts out empty: a first row with
                // an empty key would otherwise seem to belong to an open group and get no header.
                if (layout_.group && (!c.inGroup || key(rows.At(c.row)) != c.groupKey)) {
                    c.step = c.inGroup ? Step::FooterThenHeader : Step::Header;
                    continue;
                }
                c.step = Step::Detail;
                continue;
            case Step::FooterThenHeader:
                c.step = Step::Header;
                // The row at the cursor already belongs to the next group. The key, values and
                // sums are still those of the group being closed, as Header replaces them only
                // afterwards.
                lineRow = c.row - 1;
                return Line::GroupFooter;
            case Step::Header: {
                const QStringList& values = rows.At(c.row);
                c.inGroup = true;
                c.groupKey = key(values);
                // The check is not rolled back with a dropped trial cursor: a header that does not
                // fit is walked again on the next page, so the same key can come twice in a row.
                if (groupCheck_)
                    groupCheck_->Start(c.groupKey);
                c.groupValues = values;
                // Rows are counted as they pass, so {count} is 0 in a group's header and the
                // group's full count in its footer.
                c.groupCount = 0;
                std::fill(c.groupTotals.begin(), c.groupTotals.end(), 0.0);
                c.step = Step::Detail;
                lineRow = c.row;
                return Line::GroupHeader;
            }
            case Step::Detail: {
                const QStringList& values = rows.At(c.row);
                for (std::size_t t = 0; t < layout_.totals.size(); ++t) {
                    const int f = g.totalField[t];
                    const QString value = f < values.size() ? values[f] : QString();
                    double amount = 0;
                    switch (layout_.totals[t].function) {
                    case ReportTotal::Function::Count:
                        // Count counts the rows whose field is not empty, unlike {count}, which
                        // counts all rows.
                        amount = value.isEmpty() ? 0 : 1;
                        break;
                    case ReportTotal::Function::Sum:
                        // Text that is not a number adds 0.
                        amount = value.toDouble();
                        break;
                    case ReportTotal::Function::SumTime:
                        amount = TimeMinutes(value);
                        break;
                    }
                    // Both sums grow together; only the group's are reset at a header.
                    c.groupTotals[t] += amount;
                    c.reportTotals[t] += amount;
                }
                ++c.groupCount;
                ++c.reportCount;
                lineRow = c.row++;
                c.step = Step::NextRow;
                return Line::Detail;
            }
            case Step::FinalFooter:
                c.step = Step::Summary;
                lineRow = c.row - 1;
                return Line::GroupFooter;
            case Step::Summary:
                c.step = Step::Done;
                lineRow = -1;
                return Line::Summary;
            case Step::Done:
                return Line::None;
            }
        }
    };
    const auto height = [&](Line line) {
        switch (line) {
        case Line::GroupHeader:
            return g.groupHeaderHeight;
        case Line::Detail:
            return g.detailHeight;
        case Line::GroupFooter:
            return g.groupFooterHeight;
        case Line::Summary:
            return g.summaryHeight;
        case Line::None:
            break;
        }
        return 0.0;
    };

    // Placeholders of a text; `values` are the row the text speaks of.
    const auto expand = [&](const QString& text, const QStringList& values, qint64 count) {
        QString out;
        qsizetype i = 0;
        while (i < text.size()) {
            const QChar c = text[i];
            // A doubled brace stands for one brace and is tested before placeholders: "{{{page}}}"
            // on the first page gives "{1}".
            if ((c == u'{' || c == u'}') && i + 1 < text.size() && text[i + 1] == c) {
                out += c;
                i += 2;
                continue;
            }
            // A '{' that is never closed, or a single '}', is copied as it stands.
            const qsizetype end = c == u'{' ? text.indexOf(u'}', i) : -1;
            if (end < 0) {
                out += c;
                ++i;
                continue;
            }
            const QString name = text.mid(i + 1, end - i - 1);
            // The four fixed names are tested before the fields, so a column called "date" or
            // "count" cannot be reached by a placeholder. An unknown name leaves nothing in the
            // text.
            if (name == u"page")
                out += QString::number(pageIndex + 1);
            else if (name == u"pages")
                out += QString::number(PageCount());
            else if (name == u"date")
                out += printTime_.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
            else if (name == u"count")
                out += QString::number(count);
            else if (const qsizetype f = fields_.indexOf(name); f >= 0 && f < values.size())
                out += values[f];
            i = end + 1;
        }
        return out;
    };
    const auto drawText = [&](const QRectF& box, const QString& text, const QFont& font,
                              Qt::Alignment align) {
        painter->setFont(font);
        const QRectF inner = box.adjusted(kCellPadding, 0, -kCellPadding, 0);
        // Text too wide for its cell is cut with an ellipsis; it never wraps, which is why a
        // line's height can be fixed in advance.
        const QString shown = QFontMetricsF(font).elidedText(text, Qt::ElideRight, inner.width());
        painter->drawText(inner, static_cast<int>(align | Qt::TextSingleLine), shown);
    };
    const auto drawBands = [&](const std::vector<ReportBand>& bands, double y) {
        for (const ReportBand& band : bands) {
            const double h = g.Height(band.font, "body");
            // {count} in these bands is the whole report's row count, known once Open has finished
            // its walk.
            drawText(QRectF(g.content.left(), y, g.content.width(), h),
                     expand(band.text, firstRow_, rowCount_), g.Font(band.font, "body"), ToQt(band.align));
            y += h;
        }
        return y;
    };
    const auto drawTotals = [&](const std::vector<double>& totals, double y) {
        const QFont& font = g.Font(QString(), "heading");
        for (std::size_t t = 0; t < totals.size(); ++t) {
            const auto column = static_cast<std::size_t>(g.totalColumn[t]);
            drawText(QRectF(g.columnX[column], y, g.columnWidth[column], g.detailHeight),
                     TotalText(layout_.totals[t], totals[t]), font, ToQt(layout_.columns[column].align));
        }
    };
    const auto rule = [&](double y) {
        painter->drawLine(QPointF(g.content.left(), y), QPointF(g.content.right(), y));
    };

    double y = g.content.top();
    if (painter) {
        // Width 0 is Qt's cosmetic pen: one device pixel at any scale.
        painter->setPen(QPen(Qt::black, 0));
        drawBands(layout_.headers, y);
        // Footers are fixed to the bottom of the content, however few lines the page holds.
        drawBands(layout_.footers, g.content.bottom() - g.footersHeight);
    }
    y += g.headersHeight;
    if (pageIndex == 0) {
        if (painter)
            drawBands(layout_.titles, y);
        // Advanced outside the painter test, so the measuring walk loses the same room.
        y += g.titlesHeight;
    }
    if (painter) {
        const QFont& font = g.Font(QString(), "heading");
        for (std::size_t c = 0; c < layout_.columns.size(); ++c)
            drawText(QRectF(g.columnX[c], y, g.columnWidth[c], g.headingHeight), layout_.columns[c].heading,
                     font, ToQt(layout_.columns[c].align));
        rule(y + g.headingHeight);
    }
    y += g.headingHeight;
    const double bottom = g.content.bottom() - g.footersHeight;

    int placed = 0;
    while (true) {
        // The step is tried on a copy. If its line does not fit, the copy is dropped and the
        // cursor, with its counts and sums, stays as if the line had never been reached.
        Cursor trial = cursor;
        qint64 lineRow = -1;
        const Line line = next(trial, lineRow);
        if (line == Line::None) {
            cursor = std::move(trial);
            break;
        }
        const double h = height(line);
        if (h > 0) {
            // A group header stays with the group's first row.
            const double need = h + (line == Line::GroupHeader ? g.detailHeight : 0);
            // The first line of a page is placed even when it is too high; otherwise a summary
            // taller than the page would produce empty pages without end. For a header at 750 with
            // heights of 160 and 120 and the bottom at 1000, the need reaches 1030, so it moves on
            // although it would fit by itself.
            if (placed > 0 && y + need > bottom)
                break;
            if (painter) {
                switch (line) {
                case Line::GroupHeader:
                    drawText(QRectF(g.content.left(), y, g.content.width(), h),
                             expand(layout_.group->header, trial.groupValues, trial.groupCount),
                             g.Font(layout_.group->font, "heading"), Qt::AlignLeft | Qt::AlignVCenter);
                    break;
                case Line::Detail: {
                    // The step above has just loaded this row and has not moved past it, so the
                    // forward-only reader can still give it.
                    const QStringList& values = rows.At(lineRow);
                    for (std::size_t c = 0; c < layout_.columns.size(); ++c) {
                        const int f = g.columnField[c];
                        drawText(QRectF(g.columnX[c], y, g.columnWidth[c], h),
                                 f < values.size() ? values[f] : QString(),
                                 g.Font(layout_.columns[c].font, "body"), ToQt(layout_.columns[c].align));
                    }
                    break;
                }
                case Line::GroupFooter:
                    rule(y);
                    drawText(QRectF(g.content.left(), y, g.content.width(), h),
                             expand(layout_.group->footer, trial.groupValues, trial.groupCount),
                             g.Font(layout_.group->font, "heading"), Qt::AlignLeft | Qt::AlignVCenter);
                    // Drawn over the same line as the footer's text, each total under its own
                    // column.
                    drawTotals(trial.groupTotals, y);
                    break;
                case Line::Summary: {
                    // The totals come first and the bands below them; together they take up the
                    // summary height that Open worked out, so the two must be changed together.
                    double lineY = y;
                    if (!layout_.totals.empty()) {
                        rule(lineY);
                        drawTotals(trial.reportTotals, lineY);
                        lineY += g.detailHeight;
                    }
                    for (const ReportBand& band : layout_.summaries) {
                        const double bh = g.Height(band.font, "body");
                        drawText(QRectF(g.content.left(), lineY, g.content.width(), bh),
                                 expand(band.text, firstRow_, trial.reportCount), g.Font(band.font, "body"),
                                 ToQt(band.align));
                        lineY += bh;
                    }
                    break;
                }
                case Line::None:
                    break;
                }
            }
            y += h;
            ++placed;
        }
        // Also reached for lines of height 0, whose effect on the cursor must be kept although
        // nothing was placed.
        cursor = std::move(trial);
    }
    return y;
}

bool ReportDocument::PaintPage(int index, QPainter& painter, double scale, ReportError* error) const
{
    // A bad index gives false and leaves `error` untouched; only a failed query fills it.
    if (index < 0 || index >= PageCount() || !geometry_)
        return false;
    const Page& page = pages_[static_cast<std::size_t>(index)];
    const Geometry& g = *geometry_;
    const double body = g.content.height() - g.headersHeight - g.footersHeight - g.headingHeight;
    // More rows than fit are read, because the walk looks at the row after the last one to learn
    // whether the group or the report ends there. A body of 6000 units with rows of 140 holds 42,
    // so 45 are read.
    const qint64 limit = static_cast<qint64>(body / g.detailHeight) + 3;
    QStringList select{QStringLiteral("rowid")};
    // Unlike the measuring pass, this query reads every field, in the same places.
    for (const QString& field : fields_)
        select << Quoted(field);
    QSqlQuery query(database_->Connection());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid >= ? ORDER BY rowid LIMIT ?")
                      .arg(select.join(u','), source_));
    query.addBindValue(page.rowid);
    query.addBindValue(limit);
    if (!query.exec()) {
        if (error)
            *error = {ReportError::Kind::Database, query.lastError().databaseText(), database_->Path()};
        return false;
    }
    // Rows keep their number within the whole report: on a page that starts at row 42, the first
    // row read is number 42, as the stored cursor expects.
    Rows rows(std::move(query), page.start.row);
    // A copy, so the stored page stays as it is and can be painted again.
    Cursor cursor = page.start;
    painter.save();
    // `scale` is the number of device units to one layout unit. The surrounding save and restore
    // give the caller's painter back its transform, pen and font.
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::TextAntialiasing);
    LayOutPage(cursor, rows, &painter, index);
    painter.restore();
    return true;
}

} // namespace platform
