#pragma once

#include "platform/db/ReportDatabase.h"
#include "platform/report/ReportFile.h"

#include <QDateTime>
#include <QFont>
#include <QPageLayout>
#include <QSet>
#include <QSizeF>
#include <QStringList>

#include <memory>
#include <vector>

class QPainter;

namespace platform {

// A report that cannot be shown: what failed and where (the file or the database).
struct ReportError {
    enum class Kind { ReportFile, Database };
    Kind kind = Kind::ReportFile;
    QString description;
    QString source;
};

// One report: a report file's layout over the rows of its table. Opening
// finds every page break in one pass over the rows that paints nothing and
// keeps only where each page starts; a page is painted, from a fresh read
// of its own rows, when it is shown, printed or exported. Memory therefore
// does not grow with the number of pages painted.
class ReportDocument {
public:
    ReportDocument();
    ~ReportDocument();
    ReportDocument(const ReportDocument&) = delete;
    ReportDocument& operator=(const ReportDocument&) = delete;

    // Reads the report file and paginates the rows of its table in the database file.
    bool Open(const QString& reportPath, const QString& databasePath, ReportError* error);

    int PageCount() const;
    qint64 RowCount() const { return rowCount_; }
    QPageLayout PageLayout() const;
    // The page's size in layout units (1/720 inch).
    QSizeF PageSize() const { return pageSize_; }

    // Paints page `index` (from 0) with the page's top-left corner at the
    // painter's origin, `scale` device units to a layout unit (1/720 inch).
    bool PaintPage(int index, QPainter& painter, double scale, ReportError* error) const;

    // The time {date} shows; the clock's now when the report is opened.
    void SetPrintTime(const QDateTime& time) { printTime_ = time; }

    struct Cursor;
    struct Page;

private:
    class Rows;
    struct Geometry;
    double LayOutPage(Cursor& cursor, Rows& rows, QPainter* painter, int pageIndex) const;

    ReportLayout layout_;
    std::unique_ptr<ReportDatabase> database_;
    std::unique_ptr<Geometry> geometry_;
    QStringList fields_; // the table columns read, in SELECT order
    QString source_;     // what the rows are read from: the table, or its copy in group order
    // While the page breaks are found: whether a group started again after another.
    struct GroupCheck {
        QSet<QString> started;
        QString last;
        bool recurred = false;
        void Start(const QString& key)
        {
            if (key == last && !started.isEmpty())
                return; // the same start again (a line tried on the next page)
            recurred = recurred || started.contains(key);
            started.insert(key);
            last = key;
        }
    };
    mutable std::unique_ptr<GroupCheck> groupCheck_;
    QStringList firstRow_; // for placeholders outside groups
    std::vector<Page> pages_;
    qint64 rowCount_ = 0;
    QSizeF pageSize_;
    QDateTime printTime_;
};

} // namespace platform
