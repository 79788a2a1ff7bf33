// A month's day report end to end: the client's SearchDayResults from the
// request to the rows (request 20122 answered with one day result per user
// and day, 104 MB for 5,000 users), beside what the machine needs at the
// least for the same answer in the same run: a plain socket read of the
// same bytes with their HMAC. Also the decode of the payload beside a
// memcpy of the same bytes. Each at 500 and 5,000 users, to show that time
// and memory grow linearly.
//
// The month is served by the project's own loopback server and store
// (tests/peer), which check every request's MAC and timestamp; the store's
// answer is made once before anything is timed (TestServer::KeepAnswers),
// so the figures are the client's own. The floor sends the client's own
// request again and reads the same answer.
//
// Counters: payload_MB; peak_per_payload, the growth of the live heap (every
// allocation of the process) at its peak during the search over the
// payload's size; resident_per_payload, the same of the resident set.
#include "BenchMonth.h"
#include "BenchServer.h"
#include "BenchSupport.h"
#include "HeapPeak.h"
#include "peer/Store.h"
#include "peer/TestServer.h"
#include "platform/os/ParallelChunks.h"
#include "protocol/RequestRoad.h"
#include "protocol/records/Records.h"
#include "reports/day/SearchDayResults.h"

#include "platform/db/ReportDatabase.h"
#include "platform/interaction/BusyIndicator.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/CQuickList.h"
#include "reports/common/ReportFrameIds.h"
#include "reports/day/CDlgReportDay.h"
#include "reports/output/CDlgReportView.h"
#include "reports/output/ReportTableWriters.h"

#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <boost/make_shared.hpp>
#include <botan/mac.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>

namespace {

using kov_protocol::workResultUowt;

// One month, its store and its server per user count, made once for every
// benchmark of the run. One search before any timing makes the answer and
// leaves the client's request frame for the floor.
struct Served {
    bench::MonthOfDayResults month;
    peer::TestServer server;
    peer::Store store;
    std::vector<std::uint8_t> request; // the client's request frame, as it travelled

    explicit Served(int users) : month(users, bench::MonthTexts::Korean)
    {
        server.SetSessionKey(bench::Key());
        store.Register(server);
        // What the day report loads before it asks for the month.
        kov_protocol::wkEnvironment environment;
        environment.option1 = 1;
        environment.option2 = 1;
        store.SetEnvironment(environment);
        for (const auto& user : month.users)
            store.AddUser(*user);
        for (const auto& department : month.departments)
            store.AddDepartment(*department);
        for (const auto& code : month.codes)
            store.AddTimeCode(*code);
        for (const auto& result : month.Results())
            store.AddDayResult(*result);
        // Both answers are made before anything is timed: the month by day
        // (the day report by day) and by user (the kind with totals, whose
        // request travels last and is the floor's).
        server.KeepAnswers(20122);
        for (const std::int32_t selector : {0, 2}) {
            const bench::Session session(server.Port(), bench::Key());
            DayResultRecords records;
            if (!CBaseController().GetWorkResults("20240301", "20240331", selector, records) ||
                records.size() * workResultUowt::kSize != month.payload.size())
                throw std::runtime_error("the server does not answer the month");
        }
        const auto sent = server.ReceivedFor(20122);
        if (sent.empty())
            throw std::runtime_error("the server saw no request");
        wire::ByteWriter w(request);
        w.U32BE(20122);
        w.U32BE(static_cast<std::uint32_t>(sent.back().body.size()));
        w.Raw(std::span<const std::uint8_t>(sent.back().body));
        server.ClearReceived();
    }
};

Served& ServedMonth(int users)
{
    static std::map<int, std::unique_ptr<Served>> served;
    auto& s = served[users];
    if (!s)
        s = std::make_unique<Served>(users);
    return *s;
}

// The search of the whole month for every user, with the options the store's environment holds.
DaySearchInput MonthSearch(const Served& s, DayReportKind kind)
{
    return {QDate(2024, 3, 1),
            QDate(2024, 3, bench::kMonthDays),
            kind,
            {},
            {},
            {1, 1},
            s.month.users,
            s.month.departments,
            s.month.codes};
}

void SetCounters(benchmark::State& state, const bench::MonthOfDayResults& month)
{
    const double payload = static_cast<double>(month.payload.size());
    state.counters["payload_MB"] = payload / 1e6;
    state.counters["records"] = payload / workResultUowt::kSize;
}

void BM_SearchDayResults(benchmark::State& state)
{
    Served& s = ServedMonth(static_cast<int>(state.range(0)));
    const bench::Session session(s.server.Port(), bench::Key());
    const DaySearchInput input = MonthSearch(s, DayReportKind::EachUserDistribute);
    const std::size_t expected = s.month.payload.size() / workResultUowt::kSize + s.month.users.size();
    std::size_t peak = 0;
    long resident = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const long before = bench::StatusKilobytes("VmRSS:");
        const std::size_t live = heap::Live();
        bench::ResetPeak();
        heap::ResetPeak();
        state.ResumeTiming();
        auto outcome = std::make_unique<DaySearchOutcome>(SearchDayResults(input));
        state.PauseTiming();
        peak = std::max(peak, heap::Peak() - live);
        resident = std::max(resident, bench::StatusKilobytes("VmHWM:") - before);
        if (!outcome->succeeded || outcome->rows.rows.size() != expected)
            state.SkipWithError("the search failed");
        outcome.reset();
        s.server.ClearReceived();
        state.ResumeTiming();
    }
    SetCounters(state, s.month);
    const double payload = static_cast<double>(s.month.payload.size());
    state.counters["peak_per_payload"] = static_cast<double>(peak) / payload;
    state.counters["resident_per_payload"] = static_cast<double>(resident) * 1024.0 / payload;
}

// The floor: connect, send the client's request, read the same answer
// straight into a buffer made beforehand and compute the HMAC of its bytes
// as they arrive.
void BM_SocketReadWithHmac(benchmark::State& state)
{
    Served& s = ServedMonth(static_cast<int>(state.range(0)));
    const std::vector<std::uint8_t>& request = s.request;
    std::vector<std::uint8_t> buffer(s.month.payload.size() + 1024);
    auto mac = Botan::MessageAuthenticationCode::create_or_throw("HMAC(SHA-1)");
    for (auto _ : state) {
        mac->set_key(bench::Key().Bytes().data(), bench::Key().Bytes().size());
        const int fd = bench::Connect(s.server.Port());
        if (fd < 0 || !bench::SendAll(fd, request)) {
            state.SkipWithError("cannot reach the server");
            break;
        }
        // The header, then exactly the body it announces (the server keeps the connection open).
        std::size_t got = 0;
        std::size_t frame = 8;
        while (got < frame) {
            const ssize_t n = recv(fd, buffer.data() + got, std::min(buffer.size(), frame) - got, 0);
            if (n <= 0)
                break;
            const std::size_t from = std::max<std::size_t>(got, 8);
            got += static_cast<std::size_t>(n);
            if (frame == 8 && got >= 8)
                frame = 8 + ((std::size_t{buffer[4]} << 24) | (std::size_t{buffer[5]} << 16) |
                             (std::size_t{buffer[6]} << 8) | buffer[7]);
            if (got > from)
                mac->update(buffer.data() + from, got - from);
        }
        ::close(fd);
        benchmark::DoNotOptimize(mac->final());
        if (got < s.month.payload.size())
            state.SkipWithError("short answer");
    }
    SetCounters(state, s.month);
}

// Decoding the checked payload into the caller's list, as the request road does.
void BM_DecodePayload(benchmark::State& state)
{
    Served& s = ServedMonth(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto list = std::make_unique<DayResultList>();
        DecodeRecordList<workResultUowt>(s.month.payload, *list);
        benchmark::DoNotOptimize(list->size());
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    SetCounters(state, s.month);
}

// Decoding every record where it lies in the checked answer, as the search
// does: each chunk's worker reads its records one by one into one record.
void BM_DecodeInPlace(benchmark::State& state)
{
    Served& s = ServedMonth(static_cast<int>(state.range(0)));
    DayResultRecords records;
    const auto frame = std::make_shared<const MessageFrame>(0, s.month.payload);
    records.Append(frame, frame->BodyBytes());
    for (auto _ : state) {
        platform::ForEachChunk(records.size(), 4096, [&](std::size_t, std::size_t begin, std::size_t end) {
            for (std::size_t i = begin; i < end; ++i) {
                const workResultUowt r = records[i];
                benchmark::DoNotOptimize(r.basis);
            }
        });
    }
    SetCounters(state, s.month);
}

void BM_MemcpyPayload(benchmark::State& state)
{
    Served& s = ServedMonth(static_cast<int>(state.range(0)));
    std::vector<std::uint8_t> copy(s.month.payload.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), s.month.payload.data(), copy.size());
        benchmark::ClobberMemory();
    }
    SetCounters(state, s.month);
}

// ---- The day report as a person waits for it ----

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The main frame's stand-in: the owner of the dialogs, with a busy indicator that shows nothing.
class Frame : public QWidget, public BusyIndicator {
public:
    void SetBusy(int) override {}
};

// Notes the paints of one widget.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Runs the event loop until the watched widget has been painted: the
// paints the window owes are done when this returns true.
bool WaitForPaint(PaintWatch& watch)
{
    const Clock::time_point start = Clock::now();
    while (!watch.painted) {
        QCoreApplication::processEvents();
        if (SecondsSince(start) > 60)
            return false;
    }
    return true;
}

// The day report opened from the menu, shown, over the month for every user.
std::unique_ptr<CDlgReportDay> OpenDayReport(Frame& frame)
{
    auto dlg = std::make_unique<CDlgReportDay>();
    if (!dlg->Create(&frame))
        throw std::runtime_error("the day report does not open");
    dlg->Control<QDateEdit>(ReportFrameIds::kFirstDayPicker)->setDate(QDate(2024, 3, 1));
    dlg->Control<QDateEdit>(ReportFrameIds::kLastDayPicker)->setDate(QDate(2024, 3, bench::kMonthDays));
    PaintWatch watch(dlg->List()->viewport());
    dlg->show();
    if (!WaitForPaint(watch))
        throw std::runtime_error("the day report is never painted");
    return dlg;
}

// From the Search click to the first screen of rows painted: the reference
// lists reloaded, the month requested, decoded and derived, the virtual
// list sized and the visible rows' cells asked of the dialog and painted.
// Each iteration opens a new dialog first (not timed), so no search frees
// the rows of the one before; beside it the search alone, from the request
// to the rows, for the ratio.
//
// Counters: request_to_rows_ms, the search's median; first_screen_ms, the
// dialog's median; screen_per_rows, the median of the two figures' ratio
// per iteration (the target is 1.2 at most).
void BM_DayReportFirstScreen(benchmark::State& state)
{
    Served& s = ServedMonth(static_cast<int>(state.range(0)));
    const bench::Session session(s.server.Port(), bench::Key());
    Frame frame;
    const DaySearchInput input = MonthSearch(s, DayReportKind::EachDay);
    const int expected = static_cast<int>(s.month.RecordCount());
    // The two are timed in turns, each first every other iteration, so neither
    // gains from the memory the other has just given back.
    const auto firstScreen = [&](double& seconds) {
        std::unique_ptr<CDlgReportDay> dlg = OpenDayReport(frame);
        PaintWatch watch(dlg->List()->viewport());
        auto* search = dlg->Control<QPushButton>(ReportFrameIds::kSearchButton);
        const Clock::time_point clicked = Clock::now();
        search->click();
        const bool shown = WaitForPaint(watch);
        seconds = SecondsSince(clicked);
        return shown && dlg->List()->GetItemCount() == expected;
    };
    const auto requestToRows = [&](double& seconds) {
        const Clock::time_point asked = Clock::now();
        auto outcome = std::make_unique<DaySearchOutcome>(SearchDayResults(input));
        seconds = SecondsSince(asked);
        return outcome->succeeded && outcome->rows.rows.size() == static_cast<std::size_t>(expected);
    };
    std::vector<double> screens, searches, ratios;
    for (auto _ : state) {
        double screen = 0, rows = 0;
        const bool done = screens.size() % 2 == 0 ? firstScreen(screen) && requestToRows(rows)
                                                  : requestToRows(rows) && firstScreen(screen);
        s.server.ClearReceived();
        if (!done) {
            state.SkipWithError("the day report or the search shows no month");
            break;
        }
        state.SetIterationTime(screen);
        screens.push_back(screen);
        searches.push_back(rows);
        ratios.push_back(screen / rows);
    }
    SetCounters(state, s.month);
    state.counters["first_screen_ms"] = Median(screens) * 1e3;
    state.counters["request_to_rows_ms"] = Median(searches) * 1e3;
    state.counters["screen_per_rows"] = Median(ratios);
}

// The rows the day report prints after that search (by day: day_day.rpt).
const DayRowVector& PrintedRows()
{
    static const DayRowVector rows = [] {
        Served& s = ServedMonth(5000);
        const bench::Session session(s.server.Port(), bench::Key());
        DaySearchOutcome outcome = SearchDayResults(MonthSearch(s, DayReportKind::EachDay));
        s.server.ClearReceived();
        if (!outcome.succeeded)
            throw std::runtime_error("the search failed");
        return std::move(outcome.rows.rows);
    }();
    return rows;
}

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// One CSV field: quoted where it holds a separator, a quote or a line break.
QByteArray CsvField(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\n') && !bytes.contains('\r'))
        return bytes;
    bytes.replace('"', "\"\"");
    return '"' + bytes + '"';
}

// The rows as CSV, one line per row with the values the table writer
// stores, in the table's column order.
void WriteRowsCsv(const DayRowVector& rows, const QString& path)
{
    QByteArray text;
    std::vector<platform::ReportValue> values;
    for (const DayResultRow& r : rows) {
        WorkResultValues(r, values);
        for (const platform::ReportValue& value : values) {
            const auto* number = std::get_if<std::int32_t>(&value);
            text += CsvField(number ? QString::number(*number) : std::get<QString>(value)) + ',';
        }
        text.back() = '\n';
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error("cannot write the CSV");
}

// The sqlite3 shell replacing the table's rows with the CSV's in one
// transaction, as a child process; false when it fails.
bool ShellImport(const QString& database, const QString& csv)
{
    const QString script = QStringLiteral("BEGIN IMMEDIATE;\nDELETE FROM work_result;\n"
                                          ".import --csv '%1' work_result\nCOMMIT;\n")
                               .arg(csv);
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), database});
    shell.write(script.toUtf8());
    shell.closeWriteChannel();
    return shell.waitForFinished(120000) && shell.exitStatus() == QProcess::NormalExit &&
           shell.exitCode() == 0 && shell.readAllStandardError().isEmpty();
}

// The number of rows of table work_result in a database file.
std::size_t StoredRows(const QString& database)
{
    platform::ReportDatabase db;
    platform::DatabaseError error;
    if (!db.Open(database, &error))
        return 0;
    QSqlQuery query(db.Connection());
    return query.exec(QStringLiteral("SELECT count(*) FROM work_result")) && query.next()
               ? static_cast<std::size_t>(query.value(0).toLongLong())
               : 0;
}

// The print's table write (WriteWorkResultTable into the report database)
// beside the sqlite3 shell's import of the same rows from a CSV written
// beforehand into an identical table of a second file (made by the same
// CREATE TABLE). Both replace rows a first run put there, so each deletes
// as much as it inserts. Counters: import_ms, the shell's median;
// write_per_import, the median ratio per iteration (the target is 1.5 at most).
void BM_DayReportPrintTable(benchmark::State& state)
{
    const DayRowVector& rows = PrintedRows();
    const QString csv = Folder().filePath(QStringLiteral("work_result.csv"));
    const QString shellDatabase = Folder().filePath(QStringLiteral("shell.db"));
    WriteRowsCsv(rows, csv);
    {
        platform::ReportDatabase db;
        platform::DatabaseError error;
        if (!db.Open(shellDatabase, &error)) {
            state.SkipWithError("no database for the shell");
            return;
        }
    }
    if (!WriteWorkResultTable(rows) || !ShellImport(shellDatabase, csv)) {
        state.SkipWithError("the first write failed (is sqlite3 installed?)");
        return;
    }
    std::vector<double> imports, ratios;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const bool written = WriteWorkResultTable(rows);
        const double write = SecondsSince(start);
        const Clock::time_point shellStart = Clock::now();
        const bool imported = ShellImport(shellDatabase, csv);
        const double import = SecondsSince(shellStart);
        if (!written || !imported) {
            state.SkipWithError("a write failed");
            break;
        }
        state.SetIterationTime(write);
        imports.push_back(import);
        ratios.push_back(write / import);
    }
    if (StoredRows(platform::ReportDatabasePath()) != rows.size() || StoredRows(shellDatabase) != rows.size())
        state.SkipWithError("a table does not hold the rows");
    state.counters["rows"] = static_cast<double>(rows.size());
    state.counters["import_ms"] = Median(imports) * 1e3;
    state.counters["write_per_import"] = Median(ratios);
}

// The viewer the print opens on day_day.rpt over the rows just written:
// from its opening (the pass over the table that finds the page breaks)
// to the first page painted in the preview.
void BM_DayReportFirstPreviewPage(benchmark::State& state)
{
    const DayRowVector& rows = PrintedRows();
    if (!WriteWorkResultTable(rows)) {
        state.SkipWithError("the write failed");
        return;
    }
    Frame frame;
    int pages = 0;
    for (auto _ : state) {
        auto view = std::make_unique<CDlgReportView>();
        view->SetReportFileName(QStringLiteral("day_day.rpt"));
        if (!view->Create(&frame) || !view->Preview()) {
            state.SkipWithError("the viewer does not open");
            break;
        }
        PaintWatch watch(view->Preview()->findChild<QScrollArea*>()->widget());
        view->show();
        bool shown = false;
        while (!shown && WaitForPaint(watch)) {
            shown = !view->Preview()->PageImage().isNull();
            watch.painted = false;
        }
        if (!shown) {
            state.SkipWithError("the first page is never shown");
            break;
        }
        pages = view->Document()->PageCount();
        state.PauseTiming();
        view.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(rows.size());
    state.counters["pages"] = pages;
}

} // namespace

BENCHMARK(BM_SocketReadWithHmac)
    ->Arg(500)
    ->Arg(5000)
    ->ArgName("users")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SearchDayResults)
    ->Arg(500)
    ->Arg(5000)
    ->ArgName("users")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DecodePayload)
    ->Arg(500)
    ->Arg(5000)
    ->ArgName("users")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_DecodeInPlace)
    ->Arg(500)
    ->Arg(5000)
    ->ArgName("users")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_MemcpyPayload)
    ->Arg(500)
    ->Arg(5000)
    ->ArgName("users")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK(BM_DayReportFirstScreen)
    ->Arg(5000)
    ->ArgName("users")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();
BENCHMARK(BM_DayReportPrintTable)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
BENCHMARK(BM_DayReportFirstPreviewPage)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // The dialogs' settings and the report database go to a folder of the run.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Folder().path());
    platform::SetReportDatabasePathOverride(Folder().filePath(QStringLiteral("tessara_work.db")));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
