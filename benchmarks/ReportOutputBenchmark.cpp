// The report output of a month of 5,000 users (155,000 day rows): the
// table write against the sqlite3 shell's import of the same rows, the
// virtual list's cell requests, the list export against one write of the
// same bytes, and the report runtime (first preview page, PDF pages a
// second, memory against the number of pages).
#include "platform/db/ReportDatabase.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportFile.h"
#include "platform/report/ReportOutput.h"
#include "platform/ui/CQuickList.h"
#include "reports/output/ListCsvExport.h"
#include "reports/output/ReportTableWriters.h"
#include "reports/period/WorkLogRows.h"

#include <boost/make_shared.hpp>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

// Divides evenly into 31 days for each of 5,000 users, so DayRows ends on a complete month.
constexpr int kRows = 155000;

// One folder for the whole run, created at first use and removed with its contents at exit. Files
// left by one benchmark are there for the next, which BM_CsvBytesInOneWrite makes use of.
QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The table writers, the sqlite3 shell and the report must all open the same file, so each takes
// the path from here.
QString DatabasePath()
{
    return Folder().filePath(QStringLiteral("tessara_work.db"));
}

// Hours are not wrapped at 24: 520 gives "08:40" and 1500 gives "25:00".
QString Time(int minutes)
{
    return QString::asprintf("%02d:%02d", minutes / 60, minutes % 60);
}

// Built on the first call and kept. The benchmarks make that call before their timed loops, so the
// building is not measured.
const DayRowVector& DayRows()
{
    static const DayRowVector rows = [] {
        DayRowVector list;
        list.reserve(kRows);
        for (int i = 0; i < kRows; ++i) {
            // Row 32 is user 1 on day index 1, that is number 10001 on "2024-03-02".
            const int user = i / 31, day = i % 31;
            DayResultRow r;
            r.day = QString::asprintf("2024-03-%02d", day + 1);
            r.userNumber = 10000 + user;
            r.userName = QStringLiteral("User %1").arg(user);
            r.deptName = QStringLiteral("Department %1").arg(user % 50);
            r.workName = QStringLiteral("Day shift");
            r.attend = Time(8 * 60 + i % 20 + 40);
            r.leave = Time(18 * 60 + i % 30);
            // Every seventh row is late, and the result text below uses the same test so that the
            // two agree: row 7 has "00:07" and "Late", row 8 has "--:--" and "Attend".
            r.late = i % 7 ? QStringLiteral("--:--") : Time(i % 15);
            r.earlyLeave = QStringLiteral("--:--");
            r.overtime = Time(i % 90);
            r.earlyWork = QStringLiteral("--:--");
            r.extension = Time(i % 60);
            r.night = QStringLiteral("--:--");
            r.result = i % 7 ? QStringLiteral("Attend") : QStringLiteral("Late");
            r.realWork = Time(480 + i % 60);
            r.weightedWork = Time(480 + i % 90);
            r.inTerminal = QStringLiteral("Gate %1").arg(i % 4);
            r.outTerminal = QStringLiteral("Gate %1").arg((i + 1) % 4);
            list.push_back(r);
        }
        return list;
    }();
    return rows;
}

// The cells of the day report's list, as its cell request gives them.
QString DayCell(const DayResultRow& r, int column)
{
    // This column order is shared by position: the CSV title and its free text cells, the
    // tab-separated import file and the late column 7 of the list model all rely on it. A change
    // here has to be carried to each of them.
    switch (column) {
    case 0:
        return QString::number(r.userNumber);
    case 1:
        return r.day;
    case 2:
        return r.userName;
    case 3:
        return r.deptName;
    case 4:
        return r.workName;
    case 5:
        return r.attend;
    case 6:
        return r.leave;
    case 7:
        return r.late;
    case 8:
        return r.earlyLeave;
    case 9:
        return r.overtime;
    case 10:
        return r.earlyWork;
    case 11:
        return r.extension;
    case 12:
        return r.night;
    case 13:
        return r.result;
    case 14:
        return r.realWork;
    case 15:
        return r.weightedWork;
    case 16:
        return r.inTerminal;
    case 17:
        return r.outTerminal;
    default:
        return {};
    }
}

void BM_WriteWorkResultTable(benchmark::State& state)
{
    // WriteWorkResultTable takes no path, so the override has to be in place before the first
    // write.
    platform::SetReportDatabasePathOverride(DatabasePath());
    const auto& rows = DayRows();
    for (auto _ : state)
        if (!WriteWorkResultTable(rows))
            state.SkipWithError("the write failed");
    // Makes the reported rate rows per second, comparable with that of the shell import.
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WriteWorkResultTable)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The same rows through the sqlite3 shell: DELETE, then .import of a tab-separated file.
void BM_Sqlite3ShellImport(benchmark::State& state)
{
    platform::SetReportDatabasePathOverride(DatabasePath());
    if (!WriteWorkResultTable({})) { // the file and its tables
        state.SkipWithError("no database");
        return;
    }
    // The file is prepared once, outside the timed loop, so the figure covers the shell's work and
    // not the formatting of the cells.
    const QString tsv = Folder().filePath(QStringLiteral("work_result.tsv"));
    {
        // The inner block closes the file at its end, which flushes it before the shell reads it.
        QFile file(tsv);
        file.open(QIODevice::WriteOnly);
        QByteArray text;
        for (const DayResultRow& r : DayRows()) {
            QStringList cells;
            for (int c = 0; c < 18; ++c) {
                cells << DayCell(r, c);
                // The import assigns cells by position. DayRows leaves the remark empty, but its
                // cell must still be written, or both terminal names would move one column to the
                // left. A line thus has 19 cells.
                if (c == 15)
                    cells << r.remark; // bigo sits between uowt_time and dev_1
            }
            text += cells.join(u'\t').toUtf8() + '\n';
        }
        file.write(text);
    }
    // The DELETE removes the rows of the previous iteration; without it the table would grow by
    // 155,000 rows each time.
    const QString script =
        QStringLiteral("DELETE FROM work_result;\n.mode tabs\n.import '%1' work_result\n").arg(tsv);
    for (auto _ : state) {
        // A new process for each iteration, so its start and exit are part of the measured time.
        QProcess shell;
        shell.start(QStringLiteral("sqlite3"), {DatabasePath()});
        shell.write(script.toUtf8());
        // The end of input is what makes the shell finish. With the channel left open it would
        // wait for more commands until the timeout of 120 seconds.
        shell.closeWriteChannel();
        if (!shell.waitForFinished(120000) || shell.exitCode() != 0) {
            state.SkipWithError("sqlite3 failed (apt-get install sqlite3)");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_Sqlite3ShellImport)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Every cell of the list, with the roles a paint asks of each.
void BM_QuickListModelCells(benchmark::State& state)
{
    const auto& rows = DayRows();
    QuickListModel model;
    for (int c = 0; c < 18; ++c)
        model.InsertColumn(c, QString::number(c), Qt::AlignHCenter);
    // The callback captures rows by reference, which holds because the rows are static and outlive
    // the model.
    model.SetCellRequest([&](QuickListItemData& cell) {
        const DayResultRow& r = rows[static_cast<std::size_t>(cell.item)];
        cell.text = DayCell(r, cell.subItem);
        cell.tooltip = cell.text;
        ShadeEvenRow(cell);
        // Comes after ShadeEvenRow so that a late cell ends up with these colours whatever the
        // shading has set. About one row in seven takes this branch.
        if (cell.subItem == 7 && r.late != QLatin1String("--:--")) {
            cell.textColor = 0xFFFFFF;
            cell.backColor = 0x0000FF;
        }
    });
    model.SetItemCount(kRows);
    const int roles[] = {Qt::DisplayRole,    Qt::DecorationRole, Qt::FontRole,      Qt::TextAlignmentRole,
                         Qt::ForegroundRole, Qt::CheckStateRole, Qt::BackgroundRole};
    for (auto _ : state) {
        // One pass makes 155,000 * 18 * 7 = 19,530,000 data calls. The model is invalidated after
        // rows 0, 40, 80 and so on, 3,875 times a pass, so cached cells serve at most 40 rows.
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < 18; ++column) {
                const QModelIndex index = model.index(row, column);
                for (int role : roles)
                    benchmark::DoNotOptimize(model.data(index, role));
            }
            // A new page of the list asks afresh.
            if (row % 40 == 0)
                model.Invalidate();
        }
    }
    // An item here is a cell, not a row and not a single role request.
    state.SetItemsProcessed(state.iterations() * kRows * 18);
}
BENCHMARK(BM_QuickListModelCells)->Unit(benchmark::kMillisecond)->Iterations(3);

ListCsvFormat DayCsvFormat()
{
    ListCsvFormat format;
    // Holds 18 headings separated by tabs, in the order of DayCell; their number has to match
    // cellsPerLine.
    format.title =
        QStringLiteral("ID\tDate\tName\tDept\tWork\tIn\tOut\tLate\tEarly\tOver\tEarly work\tExt\tNight\t"
                       "Result\tReal\tWeighted\tIn terminal\tOut terminal");
    format.cellsPerLine = 18;
    // The text DayRows puts in a time column that has no time.
    format.emptiedTexts = {QStringLiteral("--:--")};
    // Column numbers of DayCell: user name, department, work name and the two terminals.
    format.freeTextCells = {2, 3, 4, 16, 17};
    return format;
}

void BM_CsvExport(benchmark::State& state)
{
    const auto& rows = DayRows();
    const QString path = Folder().filePath(QStringLiteral("day.csv"));
    const ListCsvFormat format = DayCsvFormat();
    for (auto _ : state)
        if (!WriteListCsv(path, format, kRows, [&](int row, int column) {
                // Fetches each cell through DayCell at the moment it is asked for, so the time
                // includes making the texts, such as the number in column 0.
                return DayCell(rows[static_cast<std::size_t>(row)], column);
            }))
            state.SkipWithError("the export failed");
    // Each iteration writes the same content to the same path, so the size of the last file stands
    // for all of them.
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}
BENCHMARK(BM_CsvExport)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

// The bytes of the export, written in one write to the same folder:
// through a plain file, and through a save file committed as the export's is.
void BM_CsvBytesInOneWrite(benchmark::State& state)
{
    // Takes the file BM_CsvExport left behind. When a filter runs this benchmark alone, the file
    // is missing and is exported here first, before the timing.
    const QString source = Folder().filePath(QStringLiteral("day.csv"));
    if (!QFile::exists(source) && !WriteListCsv(source, DayCsvFormat(), kRows, [&](int row, int column) {
            return DayCell(DayRows()[static_cast<std::size_t>(row)], column);
        })) {
        state.SkipWithError("no export");
        return;
    }
    QFile in(source);
    in.open(QIODevice::ReadOnly);
    // Read into memory ahead of the loop, so that only writing is timed.
    const QByteArray bytes = in.readAll();
    const QString path = Folder().filePath(QStringLiteral("one-write.csv"));
    const bool saveFile = state.range(0) == 1;
    for (auto _ : state) {
        bool written = false;
        if (saveFile) {
            // QSaveFile writes to a temporary file and puts it in place of the target on commit,
            // so this variant includes the cost of that replacement.
            QSaveFile out(path);
            written = out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
        } else {
            // The file is closed at the end of this block, still inside the iteration, so flushing
            // its buffer is timed as well.
            QFile out(path);
            written =
                out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
        }
        if (!written) {
            state.SkipWithError("the write failed");
            return;
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_CsvBytesInOneWrite)
    ->ArgName("save_file")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

// Terminal log rows for the report runtime: `count` rows in work_log.
void FillWorkLog(int count)
{
    // Has to precede WriteWorkLogTable, so that the rows land in the database that the benchmarks
    // then open with DatabasePath().
    platform::SetReportDatabasePathOverride(DatabasePath());
    std::vector<WorkLogRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        WorkLogRow r;
        // Row 32 gives "2024-03-02 10:32:00": day 1 + 1, hour 8 + 2, minute 32.
        r.time = QString::asprintf("2024-03-%02d %02d:%02d:00", 1 + i % 31, 8 + i % 10, i % 60);
        r.userNumber = 10000 + i / 31;
        r.userName = QStringLiteral("User %1").arg(i / 31);
        r.deptName = QStringLiteral("Department %1").arg(i % 50);
        r.terminalName = QStringLiteral("Gate %1").arg(i % 4);
        r.eventText = QStringLiteral("Check-in by card");
        r.keyText = QStringLiteral("F%1").arg(1 + i % 6);
        rows.push_back(r);
    }
    WriteWorkLogTable(rows);
}

QString ReportPath()
{
    // The report is looked for beside the executable, which needs the application object from
    // main. If it cannot be opened there, the benchmarks skip with the error's description.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/report/eng/work_log.rpt");
}

// From opening the report (the one pass over 155,000 rows) to the first page painted on a screen-sized image.
void BM_FirstPreviewPage(benchmark::State& state)
{
    FillWorkLog(kRows);
    int pages = 0;
    for (auto _ : state) {
        // Created anew in each iteration, so that every one pays for opening the report and not
        // just for painting.
        platform::ReportDocument document;
        platform::ReportError error;
        if (!document.Open(ReportPath(), DatabasePath(), &error)) {
            state.SkipWithError(error.description.toStdString().c_str());
            return;
        }
        // The same factor sizes the image and is handed to PaintPage, so the page and its image
        // match: 720 page units become 96 pixels.
        const double scale = 96.0 / 720;
        QImage image((document.PageSize() * scale).toSize(), QImage::Format_RGB32);
        // A new QImage has undefined pixels, so the background is filled before painting.
        image.fill(Qt::white);
        QPainter painter(&image);
        document.PaintPage(0, painter, scale, &error);
        pages = document.PageCount();
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_FirstPreviewPage)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

long PeakKilobytes()
{
    // For a line such as "VmHWM:   123456 kB", substr(6) drops the label, and stol skips the
    // blanks and stops before the unit, giving 123456. Without such a line the result is 0.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

long ResidentKilobytes()
{
    // VmRSS is the memory resident now, not the peak; BM_ExportPdf uses it as its baseline.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

void ResetPeak()
{
    // On Linux, writing 5 here sets VmHWM back to the current resident size. The temporary stream
    // is closed at the end of the statement, so the reset is done before the function returns.
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The whole report as a PDF; the argument is the number of rows. The peak
// memory above what the process held before shows whether it grows with the pages.
void BM_ExportPdf(benchmark::State& state)
{
    FillWorkLog(static_cast<int>(state.range(0)));
    // Opened once before the loop, so the time covers the export alone and the open document
    // already counts in the baseline.
    platform::ReportDocument document;
    platform::ReportError error;
    if (!document.Open(ReportPath(), DatabasePath(), &error)) {
        state.SkipWithError(error.description.toStdString().c_str());
        return;
    }
    const QString path = Folder().filePath(QStringLiteral("report.pdf"));
    long growth = 0;
    for (auto _ : state) {
        // The baseline is taken and the peak reset right before the export; otherwise the peak
        // could still be that of filling the table or opening the report.
        const long before = ResidentKilobytes();
        ResetPeak();
        if (!platform::ExportReportPdf(document, path, &error)) {
            state.SkipWithError(error.description.toStdString().c_str());
            return;
        }
        // Keeps the largest growth in kilobytes over the iterations; it is divided by 1024 for the
        // counter below.
        growth = std::max(growth, PeakKilobytes() - before);
    }
    state.counters["pages"] = document.PageCount();
    // kIsRate divides by the elapsed time, so the total must include the iterations: 300 pages
    // exported once in 2 seconds show as 150.
    state.counters["pages_per_s"] = benchmark::Counter(static_cast<double>(document.PageCount()) *
                                                           static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
    state.counters["peak_growth_MiB"] = static_cast<double>(growth) / 1024.0;
    state.counters["pdf_MiB"] = static_cast<double>(QFile(path).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ExportPdf)->Arg(15500)->Arg(155000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The terminal log's rows of a month (155,000 events of 5,000 users on 20
// terminals): names looked up by user, department and terminal, the event
// and key texts of each code.
void BM_WorkLogRows(benchmark::State& state)
{
    // All input lists are built before the loop, so only BuildWorkLogRows is measured.
    UserList users;
    DepartmentList departments;
    DeviceList terminals;
    for (int d = 0; d < 50; ++d) {
        auto dept = boost::make_shared<kov_protocol::wkDepartment>();
        dept->dept_code = std::to_string(1000 + d);
        dept->dept_name = "Department " + std::to_string(d);
        departments.push_back(dept);
    }
    for (int u = 0; u < 5000; ++u) {
        auto user = boost::make_shared<kov_protocol::wkUser>();
        user->user_number = 1000 + u;
        user->name = "User " + std::to_string(u);
        // Has to produce the codes given to the departments above, "1000" to "1049"; user index 51
        // belongs to "1001".
        user->dept_code = std::to_string(1000 + u % 50);
        users.push_back(user);
    }
    for (int t = 0; t < 20; ++t) {
        auto terminal = boost::make_shared<kov_protocol::wkDevice>();
        terminal->terminal_id = "T-" + std::to_string(t);
        terminal->terminal_name = "Terminal " + std::to_string(t);
        terminals.push_back(terminal);
    }
    WorkLogList records;
    for (int i = 0; i < kRows; ++i) {
        auto record = boost::make_shared<kov_protocol::workLog>();
        record->time = "20260105083000";
        // Each user gets 31 records, and every number and terminal refers to an entry built above.
        // Record 5007 belongs to user 1007 at "T-7", with event code 100 and key code 2.
        record->user_number = 1000 + i % 5000;
        record->terminal_id = "T-" + std::to_string(i % 20);
        record->event_code = i % 2 == 0 ? 101 : 100;
        record->key_code = 1 + i % 2;
        records.push_back(record);
    }
    // The returned rows are a temporary, so freeing them is part of each iteration's time.
    for (auto _ : state)
        benchmark::DoNotOptimize(BuildWorkLogRows(records, users, departments, terminals));
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_WorkLogRows)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before QApplication is constructed, which chooses the platform plugin.
    // Offscreen lets the benchmarks run without a display, while a value from the environment is
    // kept.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Must exist before any benchmark runs: the painting needs a GUI application, and ReportPath
    // asks it for the executable's folder.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
