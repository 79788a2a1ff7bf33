/*
 * Runs each report table writer against a real SQLite file in a temporary folder and reads the
 * result back over a separate connection. The fixture points the process-wide database path into
 * that folder and scripts the message boxes, so a test can compare stored cells, boxes and the
 * busy indicator after one call. The first tests cover creation, replacement and the column layout
 * of the tables. The later ones provoke failures and check that a writer returns false, shows one
 * box and leaves earlier data as it was.
 */
#include "reports/output/ReportTableWriters.h"

#include "platform/db/ReportDatabase.h"
#include "platform/interaction/BusyIndicator.h"
#include "support/ScriptedMessageBox.h"
#include "support/TestDirs.h"
#include "text/UiText.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Every row of a table, rowid order, each cell as text ("<null>" for NULL).
std::vector<QStringList> ReadTable(const QString& path, const QString& table)
{
    // Declared outside the inner block because the connection and query must be gone before
    // removeDatabase; Qt warns that a connection is still in use while a handle to it lives.
    std::vector<QStringList> rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(table)));
        while (query.next()) {
            QStringList row;
            for (int i = 0; i < query.record().count(); ++i)
                row << (query.value(i).isNull() ? QStringLiteral("<null>") : query.value(i).toString());
            rows.push_back(row);
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return rows;
}

// Runs one statement on a connection of its own, apart from the one the writers use. A failed
// ASSERT ends this helper only, not the test that called it.
void Execute(const QString& path, const QString& statement)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        ASSERT_TRUE(query.exec(statement)) << statement.toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));
}

// Only time, number and name vary; the other four texts are the same in each row, so a test can
// expect them literally.
WorkLogRow LogRow(const QString& time, int user, const QString& name)
{
    WorkLogRow row;
    row.time = time;
    row.userNumber = user;
    row.userName = name;
    row.deptName = QStringLiteral("Sales");
    row.terminalName = QStringLiteral("Gate 1");
    row.eventText = QStringLiteral("Check-in");
    row.keyText = QStringLiteral("F1");
    return row;
}

// Row i gets minute i and user number i + 1: the tenth row (i = 9) is "2024-03-01 08:09:00", user
// 10, name prefix + "10". The minute is padded to two digits, which gives real clock times for up
// to 60 rows.
std::vector<WorkLogRow> LogRows(int count, const QString& prefix)
{
    std::vector<WorkLogRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back(LogRow(QStringLiteral("2024-03-01 08:%1:00").arg(i, 2, 10, QLatin1Char('0')), i + 1,
                              prefix + QString::number(i + 1)));
    return rows;
}

// Notes, for each call, how many boxes had been shown by then. The pair {100, 0} therefore says
// that state 100 was set while no box had appeared, an order that the two records could not show
// separately. The message box object is held by reference and must outlive this one.
class RecordingBusy final : public BusyIndicator {
public:
    explicit RecordingBusy(const ScriptedMessageBox& boxes) : boxes_(boxes) {}
    void SetBusy(int state) override { calls.push_back({state, boxes_.Boxes().size()}); }
    std::vector<std::pair<int, std::size_t>> calls; // state, boxes shown before it

private:
    const ScriptedMessageBox& boxes_;
};

class ReportTableWriters : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The path lies one folder below the temporary one, so a first write also has to cope with
        // a "data" folder that the test has not made itself.
        path_ = folder_.FilePath(QStringLiteral("data/tessara_work.db"));
        platform::SetReportDatabasePathOverride(path_);
    }
    // The override is not part of the fixture object and would outlast it; without this, a later
    // test could still point into this test's folder.
    void TearDown() override { platform::SetReportDatabasePathOverride(QString()); }

    TempFolder folder_;
    QString path_;
    ScriptedMessageBox boxes_;
};

TEST_F(ReportTableWriters, CreatesTheFileAndAllTablesOnFirstUse)
{
    // Writing no rows is enough to create the file, and not just with work_log: the loop below
    // looks for each table in the specification list.
    ASSERT_TRUE(WriteWorkLogTable({}));
    ASSERT_TRUE(QFile::exists(path_));
    for (const platform::ReportTableSpec* table : platform::ReportTables()) {
        QStringList expected;
        for (const auto& column : table->columns)
            expected << QLatin1String(column.name);
        QStringList actual;
        for (const QStringList& info :
             ReadTable(path_, QStringLiteral("pragma_table_info('%1')").arg(table->name)))
            actual << info.at(1);
        EXPECT_EQ(actual, expected) << table->name;
    }
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ReportTableWriters, WorkLogKeepsTextsAsTheyAreAndASecondPrintReplacesTheFirst)
{
    std::vector<WorkLogRow> first = LogRows(5, QStringLiteral("first "));
    // Pasted into an INSERT, the apostrophe would end the text literal early. Reading the name
    // back unchanged, with all five rows present, shows that it travelled as a value.
    first[1].userName = QStringLiteral("O'Brien; DROP TABLE work_log; --");
    first[2].userName = QStringLiteral("김철수 \"quoted\"");
    ASSERT_TRUE(WriteWorkLogTable(first));
    auto stored = ReadTable(path_, QStringLiteral("work_log"));
    ASSERT_EQ(stored.size(), 5u);
    EXPECT_EQ(stored[1].at(2), first[1].userName);
    EXPECT_EQ(stored[2].at(2), first[2].userName);
    EXPECT_EQ(stored[0],
              (QStringList{"2024-03-01 08:00:00", "1", "first 1", "Sales", "Gate 1", "Check-in", "F1"}));

    // Fewer rows than the first print, so leftovers would show: appending would give 7 rows, and
    // overwriting only the first two would leave 5.
    std::vector<WorkLogRow> second = LogRows(2, QStringLiteral("second "));
    second[1].keyText.clear(); // an empty text is stored as an empty text
    ASSERT_TRUE(WriteWorkLogTable(second));
    stored = ReadTable(path_, QStringLiteral("work_log"));
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].at(2), "second 1");
    // ReadTable turns NULL into "<null>", so this tells a stored empty text from a missing value.
    EXPECT_EQ(stored[1].at(6), "");
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ReportTableWriters, EachWriterFillsItsColumnsFromItsRows)
{
    DayResultRow day;
    day.day = QStringLiteral("2024-03-04");
    day.userNumber = 17;
    day.userName = QStringLiteral("Kim");
    day.deptName = QStringLiteral("Plant");
    day.workName = QStringLiteral("Day shift");
    day.workStart = QStringLiteral("09:00");
    day.workEnd = QStringLiteral("18:00");
    day.checkIn = QStringLiteral("09:12");
    // Check-out and leave differ on purpose: work_result_condition must show this "--:--", while
    // work_result must show the leave time "17:40". Check-in and attend hold the same "09:12", so
    // they cannot reveal such a mix-up.
    day.checkOut = QStringLiteral("--:--");
    day.attend = QStringLiteral("09:12");
    day.leave = QStringLiteral("17:40");
    day.late = QStringLiteral("00:12");
    day.earlyLeave = QStringLiteral("00:20");
    day.overtime = QStringLiteral("01:00");
    day.earlyWork = QStringLiteral("00:10");
    day.extension = QStringLiteral("00:50");
    day.night = QStringLiteral("--:--");
    day.result = QStringLiteral("Late, no record");
    day.realWork = QStringLiteral("07:28");
    day.weightedWork = QStringLiteral("08:00");
    day.remark = QStringLiteral("Bus");
    day.inTerminal = QStringLiteral("Gate A");
    day.outTerminal = QStringLiteral("Gate B");
    // Ends up in the last two columns of the condition, vacation and total rows; the work_result
    // and work_out_in writers take no period.
    const ReportPeriod period{QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31")};

    ASSERT_TRUE(WriteConditionTable({day}, period));
    EXPECT_EQ(ReadTable(path_, QStringLiteral("work_result_condition")).at(0),
              (QStringList{"2024-03-04", "17", "Kim", "Plant", "Day shift", "09:00", "18:00", "09:12",
                           "--:--", "Late, no record", "Bus", "2024-03-01", "2024-03-31"}));

    // The vacation rows replace the condition rows and leave five columns unwritten.
    ASSERT_TRUE(WriteVacationTable({day}, period));
    // The row passed in has texts for schedule, check-in, check-out and result, yet columns 5 to 9
    // must be NULL. Comparing the whole table also shows that the earlier condition row is gone.
    EXPECT_EQ(ReadTable(path_, QStringLiteral("work_result_condition")),
              (std::vector<QStringList>{{"2024-03-04", "17", "Kim", "Plant", "Day shift", "<null>", "<null>",
                                         "<null>", "<null>", "<null>", "Bus", "2024-03-01", "2024-03-31"}}));

    // A summary row has user number 0 and no day. It must be stored like the others, with 0 and an
    // empty text rather than NULL.
    DayResultRow summary;
    summary.userNumber = 0;
    ASSERT_TRUE(WriteWorkResultTable({day, summary}));
    const auto work = ReadTable(path_, QStringLiteral("work_result"));
    ASSERT_EQ(work.size(), 2u);
    // Here the user number comes before the day, the reverse of work_result_condition.
    EXPECT_EQ(work[0], (QStringList{"17", "2024-03-04", "Kim", "Plant", "Day shift", "09:12", "17:40",
                                    "00:12", "00:20", "01:00", "00:10", "00:50", "--:--", "Late, no record",
                                    "07:28", "08:00", "Bus", "Gate A", "Gate B"}));
    EXPECT_EQ(work[1].at(0), "0");
    EXPECT_EQ(work[1].at(1), "");

    OutReturnRow out;
    out.recordTime = QStringLiteral("2024-03-04 10:00:00");
    out.userNumber = 17;
    out.userName = QStringLiteral("Kim");
    out.deptName = QStringLiteral("Plant");
    out.outTime = QStringLiteral("2024-03-04 10:00:00");
    out.returnTime = QStringLiteral("2024-03-04 11:30:00");
    out.duration = QStringLiteral("01:30");
    out.outTerminal = QStringLiteral("Gate A");
    out.returnTerminal = QStringLiteral("Gate B");
    // This code must not surface in the table: the four columns between the return terminal and
    // the remark are expected to be empty texts.
    out.outEventCode = 120;
    out.remark = QStringLiteral("Bank");
    ASSERT_TRUE(WriteOutInTable({out}));
    EXPECT_EQ(ReadTable(path_, QStringLiteral("work_out_in")).at(0),
              (QStringList{"2024-03-04 10:00:00", "17", "Kim", "Plant", "2024-03-04 10:00:00",
                           "2024-03-04 11:30:00", "01:30", "Gate A", "Gate B", "", "", "", "", "Bank"}));

    TotalResultRow total;
    total.userId = 17;
    total.userName = QStringLiteral("Kim");
    total.deptName = QStringLiteral("Plant");
    // The counts run from 1 to 8 so that swapped columns show up; the worked holidays repeat the 2
    // of the trip days but are only seen inside the joined "2/8".
    total.noCheckInCount = 1;
    total.tripDayCount = 2;
    total.vacationDayCount = 3;
    total.lateCount = 4;
    total.lateTime = QStringLiteral("1:05");
    total.noCheckOutCount = 5;
    total.earlyLeaveCount = 6;
    total.earlyLeaveTime = QStringLiteral("0:40");
    total.absenceCount = 7;
    total.holidayCount = 8;
    total.workedHolidayCount = 2;
    total.workTime = QStringLiteral("160:00");
    total.earlyWorkTime = QStringLiteral("--:--");
    total.extensionTime = QStringLiteral("12:30");
    total.holidayExtraTime = QStringLiteral("3:00");
    total.excessTime = QStringLiteral("4:30");
    total.holidayOrTotalTime = QStringLiteral("44:30");
    ASSERT_TRUE(WriteTotalResultTable({total}, period, TotalTableKind::PeriodTotals));
    // Column 17 joins worked holidays and holidays as "2/8". Column 3 is "0" although no field set
    // above supplies it. The period closes the row in columns 20 and 21.
    const QStringList totals{"17",    "Kim", "Plant", "0",    "1",          "2",         "3",      "4",
                             "1:05",  "5",   "6",     "0:40", "7",          "8",         "160:00", "--:--",
                             "12:30", "2/8", "44:30", "3:00", "2024-03-01", "2024-03-31"};
    EXPECT_EQ(ReadTable(path_, QStringLiteral("work_total_result")).at(0), totals);
    ASSERT_TRUE(WriteTotalResultTable({total}, period, TotalTableKind::WeeklyWarning));
    QStringList weekly = totals;
    // The table kind changes one cell only: column 19 holds holidayExtraTime ("3:00") for period
    // totals and excessTime ("4:30") for the weekly warning.
    weekly[19] = "4:30";
    EXPECT_EQ(ReadTable(path_, QStringLiteral("work_total_result")).at(0), weekly);
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(ReportTableWriters, AFailureInTheMiddleKeepsTheTableOfTheLastPrint)
{
    // This good print also creates work_log, which the trigger below needs. SQLite drops a trigger
    // together with its table, so the refusal comes about only if the next print keeps the
    // existing table and replaces its rows.
    ASSERT_TRUE(WriteWorkLogTable(LogRows(3, QStringLiteral("good "))));
    // SQLite itself refuses the tenth row of the next print.
    Execute(path_, QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON work_log WHEN NEW.user_id = 10 "
                                  "BEGIN SELECT RAISE(ABORT, 'row refused'); END"));
    RecordingBusy busy(boxes_);
    // Nine rows pass before user 10 is refused. Finding the three old rows afterwards means that
    // neither the new rows nor the removal of the old ones lasted: the whole print is one
    // transaction.
    EXPECT_FALSE(WriteWorkLogTable(LogRows(20, QStringLiteral("bad ")), &busy));

    const auto stored = ReadTable(path_, QStringLiteral("work_log"));
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[2].at(2), "good 3");
    ASSERT_EQ(boxes_.Boxes().size(), 1u);
    const QString text = boxes_.Boxes()[0].text;
    // The box text has a fixed frame: the translated heading, a blank line, the database's own
    // message, and last the file path with native separators and a line break.
    EXPECT_TRUE(text.startsWith(LoadUiText("IDS_S_FAIL_WRITE_REPORT_DB") + "\n\n")) << text.toStdString();
    EXPECT_TRUE(text.contains("row refused")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QDir::toNativeSeparators(path_) + "\n")) << text.toStdString();
    EXPECT_EQ(boxes_.Boxes()[0].icon, MessageIcon::Error);
    // The indicator went off before the box.
    EXPECT_EQ(busy.calls, (std::vector<std::pair<int, std::size_t>>{{1, 0}, {100, 0}}));
}

TEST_F(ReportTableWriters, AFileThatIsNoDatabaseIsReportedAndLeftAlone)
{
    // SQLite reads a file's header at the first statement, not when the connection opens. The box
    // must still carry the open-failure heading, so the writer has to treat that first access as
    // part of opening.
    const QByteArray garbage(4096, 'x');
    QDir().mkpath(folder_.FilePath("data"));
    folder_.Write(QStringLiteral("data/tessara_work.db"), garbage);
    EXPECT_FALSE(WriteWorkLogTable(LogRows(2, "x")));
    // Compared byte for byte: the writer may not replace or recreate a file it cannot read.
    EXPECT_EQ(folder_.Read(QStringLiteral("data/tessara_work.db")), garbage);
    ASSERT_EQ(boxes_.Texts().size(), 1u);
    EXPECT_TRUE(boxes_.Texts()[0].startsWith(LoadUiText("IDS_S_FAIL_OPEN_REPORT_DB")));
    EXPECT_TRUE(boxes_.Texts()[0].contains("not a database")) << boxes_.Texts()[0].toStdString();
}

TEST_F(ReportTableWriters, AFolderThatCannotBeMadeIsReported)
{
    // A regular file in the place of a parent folder makes creating the folder fail for any user,
    // root included, so this test needs no permission bits.
    folder_.Write(QStringLiteral("plain-file"), "x");
    platform::SetReportDatabasePathOverride(
        folder_.FilePath(QStringLiteral("plain-file/sub/tessara_work.db")));
    EXPECT_FALSE(WriteWorkLogTable(LogRows(1, "x")));
    ASSERT_EQ(boxes_.Texts().size(), 1u);
    EXPECT_TRUE(boxes_.Texts()[0].startsWith(LoadUiText("IDS_S_FAIL_OPEN_REPORT_DB")));
}

TEST_F(ReportTableWriters, AReadOnlyFolderIsReported)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "permissions do not bind root";
    const QString dir = folder_.FilePath(QStringLiteral("locked-dir"));
    ASSERT_TRUE(QDir().mkpath(dir));
    // Read and execute still let the folder be entered and listed, but without write permission no
    // file can be created in it.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    platform::SetReportDatabasePathOverride(dir + QStringLiteral("/tessara_work.db"));
    EXPECT_FALSE(WriteWorkLogTable(LogRows(1, "x")));
    // Write permission returns before the ASSERT, which could leave the test early, so that the
    // temporary folder can be emptied and removed.
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(boxes_.Texts().size(), 1u);
    EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/tessara_work.db")));
}

TEST_F(ReportTableWriters, ALockedFileIsReportedAndItsTableKept)
{
    ASSERT_TRUE(WriteWorkLogTable(LogRows(4, QStringLiteral("kept "))));
    {
        // Another program holds the file's write lock for the whole write.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        // SQLite locks belong to a connection, so a second one in the same process blocks the
        // writer just as another program would.
        other.setDatabaseName(path_);
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        ASSERT_TRUE(lock.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        EXPECT_FALSE(WriteWorkLogTable(LogRows(2, QStringLiteral("new "))));
        // Releases the lock before ReadTable opens the file; an exclusive lock would keep readers
        // out as well.
        lock.exec(QStringLiteral("ROLLBACK"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    ASSERT_EQ(boxes_.Texts().size(), 1u);
    EXPECT_TRUE(boxes_.Texts()[0].contains("locked")) << boxes_.Texts()[0].toStdString();
    const auto stored = ReadTable(path_, QStringLiteral("work_log"));
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[3].at(2), "kept 4");
}

} // namespace
