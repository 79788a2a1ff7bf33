#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <variant>

// The local report database: one SQLite file, tessara_work.db, in the
// user's data folder (the program's folder may be read-only). The print
// commands replace the rows of one of its tables, and the report runtime
// reads them back. The file and its tables are created on first use.
namespace platform {

// A failed database step: which step failed, the engine's own description
// of the fault and where it happened (the engine and the file). The error
// box shows the step's UI text with the other two.
struct DatabaseError {
    enum class Step { Open, Write, Read };
    Step step = Step::Open;
    QString description;
    QString source;
};

// One table: its name and its columns in statement order. Names are
// constants of the program, never input.
struct ReportTableSpec {
    enum class ColumnType { Text, Integer };
    struct Column {
        const char* name;
        ColumnType type;
    };
    const char* name;
    std::span<const Column> columns;
};

// The five tables of the reports.
const ReportTableSpec& WorkResultConditionTable();
const ReportTableSpec& WorkResultTable();
const ReportTableSpec& WorkOutInTable();
const ReportTableSpec& WorkTotalResultTable();
const ReportTableSpec& WorkLogTable();
std::span<const ReportTableSpec* const> ReportTables();

// The file: QStandardPaths::AppDataLocation/tessara_work.db, unless overridden.
QString ReportDatabasePath();
// Points the database elsewhere (tests, benchmarks); an empty text restores the default.
void SetReportDatabasePathOverride(const QString& path);

// A value bound to one column of an insert.
using ReportValue = std::variant<std::int32_t, QString>;

// Fills the values of row `row`, one per named column, in column order.
using ReportRowSource = std::function<void(std::size_t row, std::vector<ReportValue>& values)>;

// One connection to the file, open for the object's lifetime. Used on the
// thread that opened it.
class ReportDatabase {
public:
    ReportDatabase();
    ~ReportDatabase();
    ReportDatabase(const ReportDatabase&) = delete;
    ReportDatabase& operator=(const ReportDatabase&) = delete;

    // Opens the file, creating its folder, the file and the tables that are
    // missing. False with `error` filled when it cannot.
    bool Open(const QString& path, DatabaseError* error);
    bool IsOpen() const;
    void Close();
    QString Path() const { return path_; }

    // Replaces every row of `table` with `rowCount` rows: one transaction
    // holding the delete and one prepared insert of the named columns (a
    // subset of the table's, in the given order) executed with bound values
    // per row, on a connection of the engine's own opened for the write. On any failure the transaction is
    // rolled back, so the table keeps the rows it had.
    bool ReplaceRows(const ReportTableSpec& table, const QStringList& columns, std::size_t rowCount,
                     const ReportRowSource& source, DatabaseError* error);

    // The connection itself, for reading (the report runtime).
    QSqlDatabase Connection() const;

private:
    bool Fail(DatabaseError::Step step, const class QSqlError& sqlError, DatabaseError* error) const;
    bool Fail(DatabaseError::Step step, const QString& description, DatabaseError* error) const;
    bool CreateMissingTables(DatabaseError* error);

    QString connectionName_;
    QString path_;
};

} // namespace platform
