/*
 * Runs the period totals report and the weekly hours warning from search to list, CSV file, report
 * table and printed PDF. A shared fixture fills the server's store with three users and eight days
 * of results under a fixed clock, and each test then opens the dialog, searches and reads back
 * what the user would see. The expected times all follow from that one set of days, so a change to
 * a check-in or check-out there changes the rows, totals, files and PDF texts expected further
 * down. Faults set on the server and answers queued for boxes must be in place before the click
 * that meets them.
 */
#include "reports/output/CDlgReportView.h"
#include "reports/period/CDlgReportOvertime.h"
#include "reports/period/CDlgReportOvertimeIds.h"
#include "reports/period/CDlgReportResult.h"
#include "reports/period/CDlgReportResultIds.h"
#include "reports/period/PeriodReportLists.h"

#include "organisation/DialogFixture.h"
#include "platform/db/ReportDatabase.h"
#include "platform/os/Clock.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/CQuickList.h"
#include "protocol/ClientSession.h"
#include "protocol/records/RecordCodec.h"
#include "reports/ReportFixture.h"
#include "support/ModalAnswers.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace kov_protocol;

namespace {

// Wednesday 2026-01-07. Last week runs Sunday 2025-12-28 to Saturday
// 2026-01-03 in the totals report and Monday 2025-12-29 to Sunday
// 2026-01-04 in the weekly warning: both across the year end.
const QDateTime kToday(QDate(2026, 1, 7), QTime(10, 0));

// The text of a PDF without its blanks (pdftotext guesses them from the glyph positions).
QString PdfText(const QString& path)
{
    // The "-" makes pdftotext write to its standard output, which is read once the process has
    // finished. With all white space gone, neighbouring cells run together, so callers look for
    // texts such as 9Lee.
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(30000)) << "pdftotext (poppler-utils) must be installed";
    EXPECT_EQ(process.exitCode(), 0);
    return QString::fromUtf8(process.readAllStandardOutput())
        .remove(QRegularExpression(QStringLiteral("\\s")));
}

QString Lines(const std::vector<QStringList>& lines)
{
    // The last line ends in CR LF too, as the saved files do.
    QString text;
    for (const QStringList& line : lines)
        text += line.join(u'\t') + QStringLiteral("\r\n");
    return text;
}

std::string Stamp(const QDate& day, const char* hhmm)
{
    // An empty time gives an empty stamp, which is how a missing check-in or check-out is stored.
    // Otherwise day and time are joined with zero seconds: 2025-12-29 and "0900" give
    // 20251229090000.
    return *hhmm ? day.toString(QStringLiteral("yyyyMMdd")).toStdString() + hhmm + "00" : std::string();
}

// A store with three users in a small department tree and their day
// results from Sunday 2025-12-28 to Sunday 2026-01-04: weekends are
// holidays, work days run 09:00-18:00 with lunch 12:00-13:00.
//   7 Kim (Sales): checks out at 19:30 every work day, 1:30 of overtime a day.
//   8 Park (East, under Sales): one day 20 minutes late.
//   9 Lee (Plant): leaves at 17:00 on Monday, absent on Tuesday.
template <class Dialog> class PeriodReportFixture : public DialogFixture<Dialog> {
public:
    PeriodReportFixture() : clock(kToday)
    {
        // The report database goes into the test's own profile folder. The override outlives the
        // fixture object unless it is taken back, which the destructor does with an empty path.
        platform::SetReportDatabasePathOverride(this->profile.FilePath("tessara_work.db"));
        AddDepartment("1000", "", 0, "Sales");
        AddDepartment("1100", "1000", 1, "East");
        AddDepartment("2000", "", 0, "Plant");
        AddUser(7, "Kim", "1000");
        AddUser(8, "Park", "1100");
        AddUser(9, "Lee", "2000");

        wkTimeCode work;
        work.code = "W";
        work.name = "Day";
        work.kind = "10";
        work.early_min = "0000";
        work.early_max = "0200";
        work.early_deduction = "0000";
        work.extension_min = "0000";
        work.extension_max = "0400";
        work.extension_deduction = "0000";
        work.overtime_min = "0000";
        work.overtime_max = "0800";
        work.overtime_deduction = "0000";
        this->store.AddTimeCode(work);
        wkTimeCode holiday;
        holiday.code = "H";
        holiday.name = "Weekend";
        // The kind sets the two codes apart: 10 for the work days, 20 for the weekend days that
        // the reports count as holidays.
        holiday.kind = "20";
        for (auto* f : {&holiday.early_min, &holiday.early_max, &holiday.early_deduction,
                        &holiday.extension_min, &holiday.extension_max, &holiday.extension_deduction,
                        &holiday.overtime_min, &holiday.overtime_max})
            *f = "0000";
        holiday.overtime_deduction = "0000";
        this->store.AddTimeCode(holiday);

        for (QDate day(2025, 12, 28); day <= QDate(2026, 1, 4); day = day.addDays(1)) {
            // Qt numbers Monday 1 to Sunday 7, so this holds for Saturday and Sunday. In the loop
            // that is 28 December, 3 January and 4 January, which leaves five work days. Each
            // report's week holds two of the three weekend days, hence 0/2 in the holiday column
            // of both.
            const bool weekend = day.dayOfWeek() >= Qt::Saturday;
            for (int user : {7, 8, 9}) {
                const char* in = weekend ? "" : "0900";
                const char* out = weekend ? "" : "1800";
                // An hour and a half past 18:00 on five days makes Kim's 7:30 of overtime beside a
                // full 40:00 of work.
                if (!weekend && user == 7)
                    out = "1930";
                // Costs Park 20 minutes of his 40:00, which leaves 39:40 and one late arrival.
                if (user == 8 && day == QDate(2025, 12, 31))
                    in = "0920";
                if (user == 9 && day == QDate(2025, 12, 29))
                    out = "1700";
                // Both stamps stay empty, which makes the day an absence of 8:00. With the hour
                // lost the day before, Lee keeps 40:00 - 1:00 - 8:00 = 31:00.
                if (user == 9 && day == QDate(2025, 12, 30))
                    in = out = "";
                AddDayResult(user, day, weekend ? "H" : "W", in, out);
            }
        }
    }
    ~PeriodReportFixture() override { platform::SetReportDatabasePathOverride(QString()); }

    void AddDepartment(const char* code, const char* parent, int level, const char* name)
    {
        wkDepartment d;
        d.dept_code = code;
        d.parent_code = parent;
        d.level = level;
        d.dept_name = name;
        this->store.AddDepartment(d);
    }
    void AddUser(int number, const char* name, const char* dept)
    {
        wkUser user;
        user.user_number = number;
        user.name = name;
        user.dept_code = dept;
        user.retired = "N";
        this->store.AddUser(user);
    }
    void AddDayResult(int user, const QDate& day, const char* code, const char* in, const char* out)
    {
        workResultUowt r;
        r.day = day.toString(QStringLiteral("yyyyMMdd")).toStdString();
        r.user_number = user;
        r.check_in = Stamp(day, in);
        r.check_out = Stamp(day, out);
        r.work_code = code;
        // The planned times are filled in for weekends and absences as well; check_in and
        // check_out are the ones that may be empty.
        r.work_start = Stamp(day, "0900");
        r.work_end = Stamp(day, "1800");
        r.in_from = Stamp(day, "0500");
        r.in_to = Stamp(day, "1200");
        r.out_from = Stamp(day, "1200");
        r.out_to = Stamp(day, "2359");
        r.extra = "0000";
        // The first eight digits are the lunch from 12:00 to 13:00. It takes one hour off the nine
        // between 09:00 and 18:00, so a full day counts 8:00.
        r.lunch_night_times = "1200130022000600";
        r.late_calculation = 1;
        r.early_calculation = 1;
        this->store.AddDayResult(r);
    }

    CQuickList* List() const { return this->dlg->List(); }
    QStringList Row(int row) const
    {
        QStringList cells;
        for (int column = 0; column < List()->GetColumnCount(); ++column)
            cells << List()->GetItemText(row, column);
        return cells;
    }
    // The base class depends on the template parameter, so its members need "this->" here, and a
    // member template needs the word "template" as well. The test classes below derive from a
    // concrete fixture and can do without both.
    QString TotalText() const { return this->template Item<QLabel>(ReportFrameIds::kTotalLabel)->text(); }
    QDate Day(int id) const { return this->template Item<QDateEdit>(id)->date(); }
    void Search()
    {
        // Whatever boxes a test finds afterwards then belong to this search and not to an earlier
        // step.
        this->boxes.Clear();
        this->Click(ReportFrameIds::kSearchButton);
    }
    std::vector<std::int32_t> Selectors(std::uint32_t command) const
    {
        std::vector<std::int32_t> selectors;
        // One selector for each request of that command, so the length of the result also shows
        // how many requests were sent.
        for (const auto& r : this->server.ReceivedFor(command))
            selectors.push_back(DecodeRecord<WorkQuery>(r.payload).selector);
        return selectors;
    }
    // Prints, exports the report the viewer shows as a PDF and returns its text.
    QString PrintToPdf(const char* reportFile, qint64 rows)
    {
        const QString pdf = this->profile.FilePath("report.pdf");
        ModalAnswers modals;
        // The answer has to be registered before the click, because the viewer is modal and the
        // click returns after it has closed. The checks inside are EXPECT and ADD_FAILURE on
        // purpose: an ASSERT would leave the lambda before view.close() and the viewer would stay
        // open.
        modals.Next<CDlgReportView>([&](CDlgReportView& view) {
            EXPECT_EQ(view.ReportFileName(), reportFile);
            if (view.Document()) {
                EXPECT_EQ(view.Document()->RowCount(), rows);
                // Queued first, since ExportPdf asks for the file name through a file dialog.
                this->boxes.QueueFilePath(pdf);
                EXPECT_TRUE(view.Preview()->ExportPdf());
            } else {
                ADD_FAILURE() << "the viewer shows no report";
            }
            view.close();
        });
        this->Click(ReportFrameIds::kPrintButton);
        EXPECT_TRUE(modals.AllAnswered());
        EXPECT_TRUE(this->boxes.Texts().empty());
        return PdfText(pdf);
    }

    // Holds the date at kToday, from which the presets work out their weeks. As a member it is set
    // up after the DialogFixture base and before the constructor body, so it is in force by the
    // time a test calls Open().
    platform::ScopedFixedClock clock;
};

// ---- the period totals report ----

class ReportResultTest : public PeriodReportFixture<CDlgReportResult> {};

// Cells in list order: number, name, department, work time, overtime, trips, vacations, worked/all
// holidays, holiday time, holiday overtime, absences, no check-in, no check-out, early leaves,
// lates. A time that does not occur shows as --:--.
const QStringList kKim{"7",     "Kim",   "Sales", "40:00", "7:30", "0", "0", "0/2",
                       "--:--", "--:--", "0",     "0",     "0",    "0", "0"};
const QStringList kPark{"8",     "Park",  "East", "39:40", "--:--", "0", "0", "0/2",
                        "--:--", "--:--", "0",    "0",     "0",     "0", "1"};
const QStringList kLee{"9",     "Lee",   "Plant", "31:00", "--:--", "0", "0", "0/2",
                       "--:--", "--:--", "1",     "0",     "0",     "1", "0"};

TEST_F(ReportResultTest, TotalsEachUserAndAddsTheTotalsRow)
{
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_MENU_20"));
    EXPECT_TRUE(Item<QRadioButton>(CDlgReportResultIds::kLastWeekRadio)->isChecked());
    EXPECT_EQ(Day(ReportFrameIds::kFirstDayPicker), QDate(2025, 12, 28)); // Sunday
    EXPECT_EQ(Day(ReportFrameIds::kLastDayPicker), QDate(2026, 1, 3));    // Saturday
    EXPECT_TRUE(Item<QCheckBox>(ReportFrameIds::kIncludeSubCheck)->isChecked());
    EXPECT_TRUE(Item<QCheckBox>(ReportFrameIds::kColourCheck)->isChecked());
    ASSERT_EQ(List()->GetColumnCount(), 15);
    for (int column = 0; column < 15; ++column) { // no heading cut, even before a search
        EXPECT_GE(List()->horizontalHeader()->sectionSize(column),
                  List()->horizontalHeader()->sectionSizeHint(column));
    }
    EXPECT_EQ(List()->horizontalHeader()->sectionSize(0), 50); // wide enough for "ID" as it is

    Search();
    EXPECT_TRUE(boxes.Texts().empty());
    // With no department chosen, a single request brings the results of all users.
    EXPECT_EQ(Selectors(20122), std::vector<std::int32_t>{2});
    ASSERT_EQ(List()->GetItemCount(), 4);
    EXPECT_EQ(Row(0), kKim);
    EXPECT_EQ(Row(1), kPark);
    EXPECT_EQ(Row(2), kLee);
    // The sums of the three rows above: 40:00 + 39:40 + 31:00 = 110:40, and three times 0/2 makes
    // 0/6. The row carries user number 0 and has its label in the department column, with the name
    // left empty.
    EXPECT_EQ(Row(3), (QStringList{"0", "", Text("IDS_S_TOTAL"), "110:40", "7:30", "0", "0", "0/6", "--:--",
                                   "0:00", "1", "0", "0", "1", "1"}));
    EXPECT_EQ(TotalText(), FormatUiText(Text("IDS_S_TOTAL_ROW"), {3})); // the totals row is not counted

    // Shading, and white on red where a user left early or came late; the totals row alike.
    const auto cell = [&](int row, int column) { return List()->Model()->Request(row, column); };
    EXPECT_EQ(cell(0, 1).backColor, kQuickListEvenRowShade);
    EXPECT_EQ(cell(1, 1).backColor, kQuickListDefaultColor);
    EXPECT_EQ(cell(1, PeriodTotalsList::kLates).backColor, 0x0000FFu);
    EXPECT_EQ(cell(1, PeriodTotalsList::kLates).textColor, 0xFFFFFFu);
    EXPECT_EQ(cell(1, PeriodTotalsList::kEarlyLeaves).backColor, kQuickListDefaultColor);
    EXPECT_EQ(cell(2, PeriodTotalsList::kEarlyLeaves).backColor, 0x0000FFu); // even row: red over the shade
    EXPECT_EQ(cell(2, PeriodTotalsList::kLates).backColor, kQuickListEvenRowShade);
    EXPECT_EQ(cell(3, PeriodTotalsList::kLates).backColor, 0x0000FFu);
    // The colours are worked out each time the model is asked for a cell, so the check box takes
    // effect on the rows already listed, with no new search.
    Item<QCheckBox>(ReportFrameIds::kColourCheck)->setChecked(false);
    EXPECT_EQ(cell(0, 1).backColor, kQuickListDefaultColor);
    EXPECT_EQ(cell(1, PeriodTotalsList::kLates).backColor, kQuickListDefaultColor);

    // A department and its sub-department: one request per user, set order.
    dlg->SetChosenDepartment("1000", "Sales");
    Search();
    EXPECT_EQ(Selectors(20123), (std::vector<std::int32_t>{7, 8}));
    ASSERT_EQ(List()->GetItemCount(), 3);
    EXPECT_EQ(Row(2)[3], "79:40");
    EXPECT_EQ(TotalText(), FormatUiText(Text("IDS_S_TOTAL_ROW"), {2}));
}

TEST_F(ReportResultTest, ARefusedOrCutAnswerShowsItsBoxAndNoTotals)
{
    struct Fault {
        peer::AnswerFault fault;
        const char* key; // null: the transport's own text
    };
    // Three ways for the request to fail: an answer with an error code, an answer cut after 40
    // bytes, and no answer at all. Each must end in exactly one box, and the text is compared
    // where the report itself supplies it.
    for (const Fault& f :
         {Fault{{.code = 1}, "IDS_FAIL_BRING_ADMINISTRATOR"}, Fault{{.truncateAfter = 40}, nullptr},
          Fault{{.closeWithoutAnswer = true}, nullptr}}) {
        server.SetFault(20122, f.fault);
        Open();
        Search();
        // An ASSERT, because the next step reads the first text and must not run on an empty list.
        ASSERT_EQ(boxes.Texts().size(), 1u);
        if (f.key) {
            EXPECT_EQ(boxes.Texts()[0], Text(f.key));
        }
        EXPECT_EQ(List()->GetItemCount(), 0); // not even a totals row of zeros
        EXPECT_EQ(TotalText(), "");
        boxes.Clear();
        Click(ReportFrameIds::kPrintButton);
        EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_SEARCH_DATA")});
        // Printing with no rows stops at the box, before the database file is created.
        EXPECT_FALSE(QFile::exists(platform::ReportDatabasePath()));
        // Without this the fault would still be set for the good search after the loop.
        server.ClearFaults();
    }

    // A cut answer after a good search leaves the good rows, never a part of the new ones.
    Search();
    ASSERT_EQ(List()->GetItemCount(), 4);
    Item<QRadioButton>(CDlgReportResultIds::kThisMonthRadio)->click();
    server.SetFault(20122, {.truncateAfter = 40});
    Search();
    EXPECT_EQ(boxes.Texts().size(), 1u);
    ASSERT_EQ(List()->GetItemCount(), 4);
    EXPECT_EQ(Row(0), kKim);
    // The pickers have moved on to this month, but LastQuery still names the period of the rows on
    // show. It may change only together with the rows, or the list and its period would no longer
    // match.
    EXPECT_EQ(dlg->LastQuery().period.firstDay, "2025-12-28");
}

TEST_F(ReportResultTest, SavesEveryRowAsTheListShowsIt)
{
    Open();
    Search();
    const QString path = profile.FilePath("totals.csv");
    // The save button asks for a path at once, so the answer must be waiting before the click.
    boxes.QueueFilePath(path);
    Click(ReportFrameIds::kSaveButton);
    EXPECT_TRUE(boxes.Texts().empty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList totals = Row(3);
    // The file holds the list's own texts, with --:-- written as it is. The totals row is read
    // from the list, so this compares the file with what is shown and leaves the sums to the test
    // above.
    EXPECT_EQ(file.readAll(), Utf16File(Text("IDS_S_REPORT_RESULT_FILE_TITLE") + "\r\n" +
                                        Lines({kKim, kPark, kLee, totals})));
    EXPECT_EQ(Text("IDS_S_REPORT_RESULT_FILE_TITLE").count(u'\t'), 14); // a header row of 15 cells
}

TEST_F(ReportResultTest, PrintStoresTheRowsAndTheTotalsRowAndShowsWorkResult)
{
    // Both rounds print into the same database, and the second must again find four rows: printing
    // replaces the stored rows instead of adding to them.
    for (int language : {0, 1}) {
        SetUiTextLanguage(language);
        Open();
        Search();
        // Three users and the totals row, which is stored and printed like any other row.
        const QString text = PrintToPdf("work_result.rpt", 4);
        const std::vector<QStringList> rows =
            ReadReportTable(platform::ReportDatabasePath(), "work_total_result");
        ASSERT_EQ(rows.size(), 4u);
        // user, names, t_work_day, no check-in, trips, vacations, lates, late time, no check-out,
        // early leaves and their time, absences, holidays, work, early work, overtime,
        // worked/all holidays, holiday work, holiday overtime, the period.
        EXPECT_EQ(rows[1],
                  (QStringList{"8",     "Park", "East",  "0",     "0",          "0",         "0",     "1",
                               "0:20",  "0",    "0",     "--:--", "0",          "2",         "39:40", "--:--",
                               "--:--", "0/2",  "--:--", "--:--", "2025-12-28", "2026-01-03"}));
        EXPECT_EQ(rows[3][0], "0");
        EXPECT_EQ(rows[3][2], Text("IDS_S_TOTAL"));
        EXPECT_EQ(rows[3][14], "110:40");

        EXPECT_TRUE(text.contains(language == 1 ? QString::fromUtf8("기간별근태집계현황")
                                                : QStringLiteral("PeriodicTotalT/A")));
        EXPECT_TRUE(text.contains("2025-12-28")) << text.toStdString();
        EXPECT_TRUE(text.contains("9Lee"));
        EXPECT_TRUE(text.contains("110:40"));
    }
    // Puts the texts back to language 0, which the other tests expect.
    SetUiTextLanguage(0);
}

TEST_F(ReportResultTest, ClosesWithItsCode)
{
    Open();
    Click(IDCANCEL);
    EXPECT_TRUE(ClosedWith(CDlgReportResult::kCloseCode));
}

// ---- the weekly hours warning report ----

class ReportOvertimeTest : public PeriodReportFixture<CDlgReportOvertime> {
public:
    QLineEdit* Threshold() const { return Item<QLineEdit>(CDlgReportOvertimeIds::kThresholdEdit); }
    void TypeThreshold(const QString& text)
    {
        boxes.Clear();
        Threshold()->setText(text);
        // Setting the text does not move the focus, so the handler that reads the edit is called
        // by hand. Using setText alone leaves a text that has not been read yet.
        dlg->OnThresholdKillFocus();
    }
};

TEST_F(ReportOvertimeTest, OpensOnLastWeekFromMondayWithTheThresholdAt45)
{
    using namespace CDlgReportOvertimeIds;
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_MENU_31"));
    EXPECT_TRUE(Item<QRadioButton>(kLastWeekRadio)->isChecked());
    EXPECT_EQ(Day(kFirstDayPicker), QDate(2025, 12, 29));
    EXPECT_EQ(Day(kLastDayPicker), QDate(2026, 1, 4));
    EXPECT_EQ(Threshold()->text(), "45");
    EXPECT_EQ(dlg->ThresholdHours(), 45);
    // The month presets are hidden here, which leaves last week and this week.
    for (int id : {kLastMonthRadio, kThisMonthRadio, kLastMonthLabel, kThisMonthLabel})
        EXPECT_FALSE(dlg->GetDlgItem(id)->isVisible()) << id;
    EXPECT_TRUE(Item<QRadioButton>(kThisWeekRadio)->isVisible());
    ASSERT_EQ(List()->GetColumnCount(), 7);
    // It opens wide enough for its columns, as far as the screen allows.
    const int columns = List()->horizontalHeader()->length();
    // The wanted width is capped at nine tenths of the screen less 60, so the check also holds on
    // a screen too narrow for all seven columns.
    EXPECT_GE(List()->viewport()->width(),
              std::min(columns, dlg->screen()->availableGeometry().width() * 9 / 10 - 60));
}

TEST_F(ReportOvertimeTest, WeekPresetsRunMondayToSundayWhateverTheWeekSetting)
{
    using namespace CDlgReportOvertimeIds;
    struct Case {
        QDate today;
        ReportDays lastWeek;
        ReportDays thisWeek;
    } const cases[] = {
        // A Monday: last week ends yesterday, this week starts today.
        {QDate(2026, 1, 5),
         {QDate(2025, 12, 29), QDate(2026, 1, 4)},
         {QDate(2026, 1, 5), QDate(2026, 1, 11)}},
        // A Sunday: this week started six days back.
        {QDate(2026, 1, 4),
         {QDate(2025, 12, 22), QDate(2025, 12, 28)},
         {QDate(2025, 12, 29), QDate(2026, 1, 4)}},
        // New Year's Day, a Friday.
        {QDate(2027, 1, 1),
         {QDate(2026, 12, 21), QDate(2026, 12, 27)},
         {QDate(2026, 12, 28), QDate(2027, 1, 3)}},
    };
    // Both week settings must give the same days: this report counts from Monday, whichever day
    // the session's setting names.
    for (int weekSet : {0, 1}) {
        env.Session().SetWeekSet(weekSet);
        for (const Case& c : cases) {
            // Placed inside the fixture's own clock and before Open(), because the opening period
            // is taken from today's date. It stays in force for the clicks, which work out their
            // weeks anew.
            platform::ScopedFixedClock today(QDateTime(c.today, QTime(9, 0)));
            Open();
            EXPECT_EQ((ReportDays{Day(kFirstDayPicker), Day(kLastDayPicker)}), c.lastWeek)
                << c.today.toString().toStdString();
            Item<QRadioButton>(kThisWeekRadio)->click();
            EXPECT_EQ((ReportDays{Day(kFirstDayPicker), Day(kLastDayPicker)}), c.thisWeek)
                << c.today.toString().toStdString();
            // Going back must give the first period again, which shows that a preset counts from
            // today and not from the days now in the pickers.
            Item<QRadioButton>(kLastWeekRadio)->click();
            EXPECT_EQ((ReportDays{Day(kFirstDayPicker), Day(kLastDayPicker)}), c.lastWeek)
                << c.today.toString().toStdString();
        }
    }
    env.Session().SetWeekSet(0);
}

TEST_F(ReportOvertimeTest, ADayPickedFromACalendarCouplesThePickersToSevenDays)
{
    using namespace CDlgReportOvertimeIds;
    Open();
    auto* first = Item<QDateEdit>(kFirstDayPicker);
    auto* last = Item<QDateEdit>(kLastDayPicker);
    // The signals are emitted directly, as the calendar does when a day is clicked or confirmed.
    // The other picker is set six days away, so both ends count: 2 to 8 March is seven days.
    emit first->calendarWidget()->clicked(QDate(2026, 3, 2));
    EXPECT_EQ(last->date(), QDate(2026, 3, 8));
    emit last->calendarWidget()->activated(QDate(2026, 1, 2));
    EXPECT_EQ(first->date(), QDate(2025, 12, 27));

    // A day typed in couples nothing: a period of any length can be searched.
    first->setDate(QDate(2025, 12, 1));
    EXPECT_EQ(last->date(), QDate(2026, 1, 2));
}

TEST_F(ReportOvertimeTest, TheThresholdIsClampedOrRefused)
{
    Open();
    // The range is 1 to 168, the hours of a whole week. A number outside it is moved to the nearer
    // end without a box; blanks around a number are dropped.
    TypeThreshold("0");
    EXPECT_EQ(Threshold()->text(), "1");
    TypeThreshold("200");
    EXPECT_EQ(Threshold()->text(), "168");
    TypeThreshold(" 40 ");
    EXPECT_EQ(Threshold()->text(), "40");
    EXPECT_TRUE(boxes.Texts().empty());

    TypeThreshold("forty");
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_ENTER_INTEGER")});
    EXPECT_EQ(Threshold()->text(), "40"); // shown again as it was
    EXPECT_EQ(dlg->ThresholdHours(), 40);

    // Left in the edit when the search starts: refused before anything is asked.
    Threshold()->setText("4.5");
    // Counted beforehand so that requests already sent do not matter; the refused search must add
    // none.
    const std::size_t asked = Sent(20011);
    Search();
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_ENTER_INTEGER")});
    EXPECT_EQ(Sent(20011), asked);
    EXPECT_EQ(Sent(20122), 0u);
    EXPECT_EQ(List()->GetItemCount(), 0);
}

TEST_F(ReportOvertimeTest, ShowsTheTimeAboveTheThresholdInGreenExportsAndPrints)
{
    Open();
    Search();
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_EQ(Selectors(20122), std::vector<std::int32_t>{2});
    ASSERT_EQ(List()->GetItemCount(), 3); // no totals row
    // The sixth cell is work plus overtime, 40:00 + 7:30 = 47:30, and the last is what exceeds the
    // threshold: 47:30 - 45:00 = 2:30. Park and Lee stay below 45 hours and show --:--.
    const QStringList kim{"7", "Kim", "Sales", "40:00", "7:30", "47:30", "2:30"};
    const QStringList park{"8", "Park", "East", "39:40", "--:--", "39:40", "--:--"};
    const QStringList lee{"9", "Lee", "Plant", "31:00", "--:--", "31:00", "--:--"};
    EXPECT_EQ(Row(0), kim);
    EXPECT_EQ(Row(1), park);
    EXPECT_EQ(Row(2), lee);
    EXPECT_EQ(TotalText(), FormatUiText(Text("IDS_S_TOTAL_ROW"), {3}));
    for (int column = 0; column < 7; ++column) {
        // The green covers every cell of the row and takes the place of the shade that row 0 would
        // otherwise have.
        EXPECT_EQ(List()->Model()->Request(0, column).backColor, 0x00FF00u);
        EXPECT_EQ(List()->Model()->Request(0, column).textColor, 0x000000u);
        EXPECT_NE(List()->Model()->Request(1, column).backColor, 0x00FF00u);
    }
    EXPECT_EQ(List()->Model()->Request(2, 0).backColor, kQuickListEvenRowShade);

    // The threshold read when the search starts: at 47 hours Kim is 0:30 above it.
    TypeThreshold("47");
    Search();
    EXPECT_EQ(Row(0)[6], "0:30");
    TypeThreshold("48");
    Search();
    EXPECT_EQ(Row(0)[6], "--:--");
    EXPECT_NE(List()->Model()->Request(0, 1).backColor, 0x00FF00u);
    // Back to 45 with a new search, so that the saved and printed rows match the cells compared
    // above.
    TypeThreshold("45");
    Search();

    const QString path = profile.FilePath("weekly.csv");
    boxes.QueueFilePath(path);
    Click(ReportFrameIds::kSaveButton);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              Utf16File(Text("IDS_S_REPORT_STAND_FILE_TITLE") + "\r\n" + Lines({kim, park, lee})));

    const QString text = PrintToPdf("work_standard.rpt", 3);
    const std::vector<QStringList> rows =
        ReadReportTable(platform::ReportDatabasePath(), "work_total_result");
    ASSERT_EQ(rows.size(), 3u);
    // Both reports store into the same table. Here the two columns that hold holiday work and
    // holiday overtime in the totals report carry the total, 47:30, and the time above the
    // threshold, 2:30.
    EXPECT_EQ(rows[0],
              (QStringList{"7",     "Kim", "Sales", "0",     "0",          "0",         "0",     "0",
                           "--:--", "0",   "0",     "--:--", "0",          "2",         "40:00", "--:--",
                           "7:30",  "0/2", "47:30", "2:30",  "2025-12-29", "2026-01-04"}));
    EXPECT_TRUE(text.contains("WeeklyHoursWarning"));
    // Kim's seven cells in list order, run together because PdfText removes the white space.
    EXPECT_TRUE(text.contains("7KimSales40:007:3047:302:30")) << text.toStdString();
}

TEST_F(ReportOvertimeTest, ClosesWithItsCode)
{
    Open();
    Click(IDCANCEL);
    EXPECT_TRUE(ClosedWith(CDlgReportOvertime::kCloseCode));
}

} // namespace
