/*
 * Keeps the report tables in one SQLite file and replaces the rows of a table in a single
 * transaction. The column lists below drive both halves: Open creates the tables from them, and
 * ReplaceRows checks the caller's columns against them. Two connections to the file are involved:
 * a named Qt connection that lasts from Open to Close and serves table creation and reading, and a
 * WriteConnection that lives for one ReplaceRows call. Open has to succeed first, because it sets
 * the path and creates the tables that the write relies on.
 */
#include "platform/db/ReportDatabase.h"

#include "platform/os/GuardedValue.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QVariant>

#include <sqlite3.h>

#include <string>

namespace platform {
namespace {

using Type = ReportTableSpec::ColumnType;
using Column = ReportTableSpec::Column;

constexpr Column kConditionColumns[] = {
    {"day", Type::Text},         {"user_id", Type::Integer}, {"user_name", Type::Text},
    {"depart_name", Type::Text}, {"work_name", Type::Text},  {"start_time", Type::Text},
    {"end_time", Type::Text},    {"attend", Type::Text},     {"leave", Type::Text},
    {"result", Type::Text},      {"bigo", Type::Text},       {"start_day", Type::Text},
    {"end_day", Type::Text},
};
// user_id holds the user number as the text of its decimal digits.
constexpr Column kWorkResultColumns[] = {
    {"user_id", Type::Text},     {"day", Type::Text},       {"user_name", Type::Text},
    {"depart_name", Type::Text}, {"work_name", Type::Text}, {"attend", Type::Text},
    {"leave", Type::Text},       {"t1", Type::Text},        {"t2", Type::Text},
    {"over_time", Type::Text},   {"t3", Type::Text},        {"t4", Type::Text},
    {"night_time", Type::Text},  {"result", Type::Text},    {"total_time", Type::Text},
    {"uowt_time", Type::Text},   {"bigo", Type::Text},      {"dev_1", Type::Text},
    {"dev_2", Type::Text},
};
constexpr Column kOutInColumns[] = {
    {"time", Type::Text},        {"user_id", Type::Integer}, {"user_name", Type::Text},
    {"depart_name", Type::Text}, {"out_time", Type::Text},   {"in_time", Type::Text},
    {"gap_time", Type::Text},    {"device_1", Type::Text},   {"device_2", Type::Text},
    {"event_1", Type::Text},     {"event_2", Type::Text},    {"key_1", Type::Text},
    {"key_2", Type::Text},       {"bigo", Type::Text},
};
// t_work_day holds a number as the text of its decimal digits.
constexpr Column kTotalResultColumns[] = {
    {"user_id", Type::Integer},        {"user_name", Type::Text},        {"depart_name", Type::Text},
    {"t_work_day", Type::Text},        {"t_holiday", Type::Integer},     {"t_vacation", Type::Integer},
    {"t_business", Type::Integer},     {"t_late", Type::Integer},        {"t_late_time", Type::Text},
    {"t_not_attend", Type::Integer},   {"t_leaving", Type::Integer},     {"t_leaving_time", Type::Text},
    {"t_not_leave", Type::Integer},    {"t_absence", Type::Integer},     {"t_work_time", Type::Text},
    {"t_work_time_early", Type::Text}, {"t_work_time_late", Type::Text}, {"t_work_time_night", Type::Text},
    {"t_work_time_hol", Type::Text},   {"t_work_time_over", Type::Text}, {"start_day", Type::Text},
    {"end_day", Type::Text},
};
constexpr Column kWorkLogColumns[] = {
    {"time", Type::Text},        {"user_id", Type::Integer},  {"user_name", Type::Text},
    {"depart_name", Type::Text}, {"device_name", Type::Text}, {"event", Type::Text},
    {"key", Type::Text},
};

// Each spec views its column array through a span without copying it, so the arrays need static
// storage like the specs.
const ReportTableSpec kCondition{"work_result_condition", kConditionColumns};
const ReportTableSpec kWorkResult{"work_result", kWorkResultColumns};
const ReportTableSpec kOutIn{"work_out_in", kOutInColumns};
const ReportTableSpec kTotalResult{"work_total_result", kTotalResultColumns};
const ReportTableSpec kWorkLog{"work_log", kWorkLogColumns};
// Open creates exactly the tables listed here. A new spec has to be added, or an insert into it
// finds no table in a fresh file.
const ReportTableSpec* const kTables[] = {&kCondition, &kWorkResult, &kOutIn, &kTotalResult, &kWorkLog};

// The static is built on first use, so it is ready even if called while other static objects are
// being set up.
GuardedValue<QString>& PathOverride()
{
    static GuardedValue<QString> path;
    return path;
}

// Double quotes mark an SQL identifier. Nothing inside the name is escaped, which is why only
// constant names belong here.
QString Quoted(const char* name)
{
    return QLatin1Char('"') + QLatin1String(name) + QLatin1Char('"');
}

// For the work log the text begins: CREATE TABLE IF NOT EXISTS "work_log" ("time" TEXT, "user_id"
// INTEGER. A table that already exists is left as it is, so a change to a column list reaches only
// files where the table is still to be created.
QString CreateStatement(const ReportTableSpec& table)
{
    QStringList columns;
    for (const Column& column : table.columns)
        columns << Quoted(column.name) +
                       (column.type == Type::Integer ? QStringLiteral(" INTEGER") : QStringLiteral(" TEXT"));
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(Quoted(table.name), columns.join(u", "));
}

// The comparison is exact, including case, although SQLite itself ignores the case of column
// names.
bool HasColumn(const ReportTableSpec& table, const QString& name)
{
    for (const Column& column : table.columns)
        if (name == QLatin1String(column.name))
            return true;
    return false;
}

// The engine's own connection to the file for one write. Binding a value
// through it costs a small part of what QSqlQuery's binding costs (a
// placeholder name made and looked up per value), which dominated a print
// of a month.
class WriteConnection {
public:
    explicit WriteConnection(const QString& path)
    {
        // Without the create flag a file that has vanished since Open is an error here, instead of
        // coming back as an empty database. A failed open normally still leaves a handle, which
        // ErrorText reads and the destructor closes.
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK)
            sqlite3_busy_timeout(db_, 1000); // as the Qt connection waits for another program
    }
    ~WriteConnection()
    {
        // The statement goes before its connection, which could not fully close while a statement
        // is left. Both calls accept null, so this also holds after a failed open or prepare.
        // Closing rolls back a transaction that is still open.
        sqlite3_finalize(insert_);
        sqlite3_close_v2(db_);
    }
    WriteConnection(const WriteConnection&) = delete;
    WriteConnection& operator=(const WriteConnection&) = delete;

    // Reads the result of the latest call on the handle, so it tells about the opening only when
    // asked straight after construction.
    bool Opened() const { return db_ != nullptr && sqlite3_errcode(db_) == SQLITE_OK; }
    bool Execute(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    bool Prepare(const QString& sql)
    {
        // SQLite keeps its own copy of the statement text, so the temporary UTF-8 bytes need to
        // last only for this call. Call it once per object: the destructor finalizes just the
        // statement held last.
        return sqlite3_prepare_v2(db_, sql.toUtf8().constData(), -1, &insert_, nullptr) == SQLITE_OK;
    }
    sqlite3_stmt* Insert() const { return insert_; }
    QString ErrorText() const
    {
        return db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QStringLiteral("out of memory");
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
};

} // namespace

const ReportTableSpec& WorkResultConditionTable()
{
    return kCondition;
}
const ReportTableSpec& WorkResultTable()
{
    return kWorkResult;
}
const ReportTableSpec& WorkOutInTable()
{
    return kOutIn;
}
const ReportTableSpec& WorkTotalResultTable()
{
    return kTotalResult;
}
const ReportTableSpec& WorkLogTable()
{
    return kWorkLog;
}
std::span<const ReportTableSpec* const> ReportTables()
{
    return kTables;
}

QString ReportDatabasePath()
{
    if (QString path = PathOverride().Get(); !path.isEmpty())
        return path;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("tessara_work.db"));
}

// Affects later calls of ReportDatabasePath; a ReportDatabase that is already open stays on its
// own path.
void SetReportDatabasePathOverride(const QString& path)
{
    PathOverride().Set(path);
}

ReportDatabase::ReportDatabase()
{
    // Qt keeps connections in one registry for the whole program, and adding a name again replaces
    // the earlier connection. The counter gives each object its own name, starting with
    // tessara_report_1, and being atomic it allows construction on several threads.
    static QAtomicInteger<quint64> serial;
    connectionName_ = QStringLiteral("tessara_report_%1").arg(++serial);
}

ReportDatabase::~ReportDatabase()
{
    Close();
}

// The result is false in every case, so a caller can report and leave in one return statement. A
// null `error` drops the details. The source is built from path_, which Open therefore sets before
// its first check.
bool ReportDatabase::Fail(DatabaseError::Step step, const QString& description, DatabaseError* error) const
{
    if (error)
        *error = {step, description, QStringLiteral("SQLite: %1").arg(QDir::toNativeSeparators(path_))};
    return false;
}

bool ReportDatabase::Fail(DatabaseError::Step step, const QSqlError& sqlError, DatabaseError* error) const
{
    // The driver's text stands in where the engine gave none, as when the driver itself could not
    // be loaded.
    QString description = sqlError.databaseText();
    if (description.isEmpty())
        description = sqlError.driverText();
    return Fail(step, description, error);
}

bool ReportDatabase::Open(const QString& path, DatabaseError* error)
{
    // The connection name is reused, so the old connection must be gone before a new one is added.
    Close();
    path_ = path;
    const QFileInfo file(path);
    if (!QDir().mkpath(file.absolutePath()))
        return Fail(
            DatabaseError::Step::Open,
            QStringLiteral("cannot create the folder %1").arg(QDir::toNativeSeparators(file.absolutePath())),
            error);
    if (file.isDir())
        return Fail(DatabaseError::Step::Open, QStringLiteral("the path is a folder, not a file"), error);

    // Declared outside the block so that the error outlives `db`. The handle has to be destroyed
    // before Close removes the connection, since Qt expects no handle to be in use at that point.
    QSqlError openError;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
        db.setDatabaseName(path);
        // Another program holding the file waits this long before the write gives up.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
        if (!db.open())
            openError = db.lastError();
    }
    if (openError.isValid()) {
        Close();
        return Fail(DatabaseError::Step::Open, openError, error);
    }
    // The query inside CreateMissingTables is gone once it returns, so the connection can be
    // removed here.
    if (!CreateMissingTables(error)) {
        Close();
        return false;
    }
    return true;
}

bool ReportDatabase::CreateMissingTables(DatabaseError* error)
{
    // SQLite does not examine the file's content on opening, so the first statement is the real
    // test of it. The table statements each commit by themselves; a failure midway leaves the
    // tables made before it.
    QSqlQuery query(Connection());
    // A file that is no database fails here already, with SQLite's own text.
    if (!query.exec(QStringLiteral("PRAGMA user_version")))
        return Fail(DatabaseError::Step::Open, query.lastError(), error);
    for (const ReportTableSpec* table : kTables) {
        if (!query.exec(CreateStatement(*table)))
            return Fail(DatabaseError::Step::Open, query.lastError(), error);
    }
    return true;
}

bool ReportDatabase::IsOpen() const
{
    // The false argument keeps Qt from opening a closed connection merely because its state is
    // asked.
    return QSqlDatabase::contains(connectionName_) && QSqlDatabase::database(connectionName_, false).isOpen();
}

void ReportDatabase::Close()
{
    // Makes a repeated Close harmless, such as the destructor's after an explicit one.
    if (!QSqlDatabase::contains(connectionName_))
        return;
    {
        // This handle must end with the block, before the removal. The same goes for handles and
        // queries a caller got through Connection().
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

// Gives an invalid handle before Open and after Close.
QSqlDatabase ReportDatabase::Connection() const
{
    return QSqlDatabase::database(connectionName_, false);
}

// The columns are checked before the file is touched, then lock, delete, inserts and commit follow
// in that order. `source` is called once per row inside the transaction; if it throws, the
// destructor of the write connection ends the transaction and the old rows stay. A `rowCount` of 0
// simply empties the table.
bool ReportDatabase::ReplaceRows(const ReportTableSpec& table, const QStringList& columns,
                                 std::size_t rowCount, const ReportRowSource& source, DatabaseError* error)
{
    if (!IsOpen())
        return Fail(DatabaseError::Step::Write, QStringLiteral("the database is not open"), error);
    QStringList names, marks;
    for (const QString& column : columns) {
        // Column names come from the program's constants; anything else is a fault of the caller.
        if (!HasColumn(table, column))
            return Fail(DatabaseError::Step::Write,
                        QStringLiteral("no column %1 in table %2").arg(column, QLatin1String(table.name)),
                        error);
        names << QLatin1Char('[') + column + QLatin1Char(']');
        marks << QStringLiteral("?");
    }

    WriteConnection db(path_);
    if (!db.Opened())
        return Fail(DatabaseError::Step::Write, db.ErrorText(), error);
    // IMMEDIATE takes the write lock now, so a locked file fails before anything is deleted.
    if (!db.Execute("BEGIN IMMEDIATE"))
        return Fail(DatabaseError::Step::Write, db.ErrorText(), error);
    // The description arrives as a finished copy, so the ROLLBACK cannot overwrite the engine's
    // message before it is reported.
    const auto rollBack = [&](const QString& description) {
        db.Execute("ROLLBACK");
        return Fail(DatabaseError::Step::Write, description, error);
    };

    // For the columns time and key of the work log the insert reads: INSERT INTO "work_log"
    // ([time],[key]) VALUES (?,?).
    if (!db.Execute(QStringLiteral("DELETE FROM %1").arg(Quoted(table.name)).toUtf8().constData()) ||
        !db.Prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(Quoted(table.name), names.join(u','), marks.join(u','))))
        return rollBack(db.ErrorText());

    sqlite3_stmt* insert = db.Insert();
    // Stateless, so nothing left over from one text is carried into the next.
    QStringEncoder utf8(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
    std::vector<ReportValue> values;
    values.reserve(columns.size());
    std::string texts; // the row's texts as UTF-8, bound where they lie until the row is stored
    std::vector<std::pair<std::size_t, int>> spans(columns.size());
    for (std::size_t row = 0; row < rowCount; ++row) {
        values.clear();
        source(row, values);
        // Too few values must not pass: resetting a statement keeps its bindings, so a column left
        // unbound would repeat the previous row's value.
        if (values.size() != static_cast<std::size_t>(columns.size()))
            return rollBack(QStringLiteral("row %1 has %2 values for %3 columns")
                                .arg(row)
                                .arg(values.size())
                                .arg(columns.size()));
        // The buffer gets its full size before any text is written, because growing it later could
        // move bytes already pointed to. requiredSpace is an upper bound, so the spans record what
        // was really written.
        std::size_t room = 0;
        for (const ReportValue& value : values)
            if (const auto* text = std::get_if<QString>(&value))
                room += static_cast<std::size_t>(utf8.requiredSpace(text->size()));
        texts.resize(room);
        char* at = texts.data();
        // For the values "ab", 7 and "é" the spans are {0, 2} for the first and {2, 2} for the
        // third. The second keeps an old entry, which the binding below does not read for an
        // integer.
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (const auto* text = std::get_if<QString>(&values[i])) {
                char* end = utf8.appendToBuffer(at, *text);
                spans[i] = {static_cast<std::size_t>(at - texts.data()), static_cast<int>(end - at)};
                at = end;
            }
        }
        for (std::size_t i = 0; i < values.size(); ++i) {
            // SQLite numbers parameters from 1. Its text pointer is never null here, even with no
            // bytes in the buffer, and that is what makes an empty text differ from NULL.
            const int column = static_cast<int>(i) + 1;
            // A null text is stored as an empty one, never as NULL.
            const int bound = std::holds_alternative<std::int32_t>(values[i])
                                  ? sqlite3_bind_int(insert, column, std::get<std::int32_t>(values[i]))
                                  : sqlite3_bind_text(insert, column, texts.data() + spans[i].first,
                                                      spans[i].second, SQLITE_STATIC);
            if (bound != SQLITE_OK)
                return rollBack(db.ErrorText());
        }
        if (sqlite3_step(insert) != SQLITE_DONE) {
            // Taken before the reset and the rollback, as later calls on the connection can change
            // the message.
            const QString description = db.ErrorText();
            sqlite3_reset(insert);
            return rollBack(description);
        }
        // A statement that has been stepped refuses new bindings until it is reset.
        sqlite3_reset(insert);
    }
    // COMMIT can still fail as busy while another connection is reading. The transaction then
    // stays open, and rolling it back keeps the old rows.
    if (!db.Execute("COMMIT"))
        return rollBack(db.ErrorText());
    return true;
}

} // namespace platform
