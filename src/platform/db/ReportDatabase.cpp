#include "platform/db/ReportDatabase.h"

#include "platform/os/GuardedValue.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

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

const ReportTableSpec kCondition{"work_result_condition", kConditionColumns};
const ReportTableSpec kWorkResult{"work_result", kWorkResultColumns};
const ReportTableSpec kOutIn{"work_out_in", kOutInColumns};
const ReportTableSpec kTotalResult{"work_total_result", kTotalResultColumns};
const ReportTableSpec kWorkLog{"work_log", kWorkLogColumns};
const ReportTableSpec* const kTables[] = {&kCondition, &kWorkResult, &kOutIn, &kTotalResult, &kWorkLog};

GuardedValue<QString>& PathOverride()
{
    static GuardedValue<QString> path;
    return path;
}

QString Quoted(const char* name)
{
    return QLatin1Char('"') + QLatin1String(name) + QLatin1Char('"');
}

QString CreateStatement(const ReportTableSpec& table)
{
    QStringList columns;
    for (const Column& column : table.columns)
        columns << Quoted(column.name) +
                       (column.type == Type::Integer ? QStringLiteral(" INTEGER") : QStringLiteral(" TEXT"));
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)").arg(Quoted(table.name), columns.join(u", "));
}

const QString& EmptyText()
{
    static const QString empty = QStringLiteral("");
    return empty;
}

bool HasColumn(const ReportTableSpec& table, const QString& name)
{
    for (const Column& column : table.columns)
        if (name == QLatin1String(column.name))
            return true;
    return false;
}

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

void SetReportDatabasePathOverride(const QString& path)
{
    PathOverride().Set(path);
}

ReportDatabase::ReportDatabase()
{
    static QAtomicInteger<quint64> serial;
    connectionName_ = QStringLiteral("tessara_report_%1").arg(++serial);
}

ReportDatabase::~ReportDatabase()
{
    Close();
}

bool ReportDatabase::Fail(DatabaseError::Step step, const QString& description, DatabaseError* error) const
{
    if (error)
        *error = {step, description, QStringLiteral("SQLite: %1").arg(QDir::toNativeSeparators(path_))};
    return false;
}

bool ReportDatabase::Fail(DatabaseError::Step step, const QSqlError& sqlError, DatabaseError* error) const
{
    QString description = sqlError.databaseText();
    if (description.isEmpty())
        description = sqlError.driverText();
    return Fail(step, description, error);
}

bool ReportDatabase::Open(const QString& path, DatabaseError* error)
{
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
    if (!CreateMissingTables(error)) {
        Close();
        return false;
    }
    return true;
}

bool ReportDatabase::CreateMissingTables(DatabaseError* error)
{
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
    return QSqlDatabase::contains(connectionName_) && QSqlDatabase::database(connectionName_, false).isOpen();
}

void ReportDatabase::Close()
{
    if (!QSqlDatabase::contains(connectionName_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

QSqlDatabase ReportDatabase::Connection() const
{
    return QSqlDatabase::database(connectionName_, false);
}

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

    QSqlDatabase db = Connection();
    QSqlQuery query(db);
    // IMMEDIATE takes the write lock now, so a locked file fails before anything is deleted.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return Fail(DatabaseError::Step::Write, query.lastError(), error);
    const auto rollBack = [&](const QSqlError& sqlError) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return Fail(DatabaseError::Step::Write, sqlError, error);
    };

    if (!query.exec(QStringLiteral("DELETE FROM %1").arg(Quoted(table.name))))
        return rollBack(query.lastError());

    QSqlQuery insert(db);
    insert.setForwardOnly(true);
    if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(Quoted(table.name), names.join(u','), marks.join(u','))))
        return rollBack(insert.lastError());

    std::vector<ReportValue> values;
    values.reserve(columns.size());
    for (std::size_t row = 0; row < rowCount; ++row) {
        values.clear();
        source(row, values);
        if (values.size() != static_cast<std::size_t>(columns.size()))
            return rollBack(QSqlError(QStringLiteral("row %1 has %2 values for %3 columns")
                                          .arg(row)
                                          .arg(values.size())
                                          .arg(columns.size())));
        for (int i = 0; i < static_cast<int>(values.size()); ++i) {
            if (const auto* number = std::get_if<std::int32_t>(&values[i]))
                insert.bindValue(i, QVariant(static_cast<int>(*number)));
            else if (const QString& text = std::get<QString>(values[i]); !text.isNull())
                insert.bindValue(i, QVariant(text));
            else
                insert.bindValue(i, QVariant(EmptyText())); // a null text would be stored as NULL
        }
        if (!insert.exec())
            return rollBack(insert.lastError());
    }
    insert.finish();
    if (!query.exec(QStringLiteral("COMMIT")))
        return rollBack(query.lastError());
    return true;
}

} // namespace platform
