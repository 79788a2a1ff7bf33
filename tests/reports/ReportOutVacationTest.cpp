/*
 * Runs the outing and vacation report dialogs against the test server of the fixture, from search
 * to list, CSV file and printed table. Each fixture class fills the store with records in and
 * around the last week, the tests pick a period and press Search, and they compare the requests
 * the server received with the rows shown. Saving and printing work on the rows of the last
 * search, so a search has to come first. Message boxes, file paths and the viewer are answered by
 * helpers that must be prepared before the button is clicked.
 */
#include "ReportFixture.h"

#include "reports/output/CDlgReportView.h"
#include "reports/period/CDlgReportOut.h"
#include "reports/period/CDlgReportOutIds.h"
#include "reports/period/CDlgReportVacation.h"
#include "reports/period/CDlgReportVacationIds.h"
#include "reports/period/VacationRows.h"

#include "platform/report/ReportDocument.h"
#include "support/ModalAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>

namespace {

// The store gets five outings, four of them inside the week from 2025-12-28 to 2026-01-03. The one
// of 3 January is added before the one of 2 January, and the expected rows keep that order, so
// sorting by time anywhere on the way would break the row numbers used below.
class OutReportTest : public ReportFixture<CDlgReportOut> {
public:
    OutReportTest()
    {
        Outing(7, "20251228090000", "20251228103000", "T-01", "T-01", "=cmd\tx");
        // Across midnight, from a terminal nobody knows, with a remark on two lines.
        Outing(8, "20251231230000", "20260101010000", "T-09", "T-01", "lunch\r\nout");
        Outing(42, "20260103120000", "", "T-01", "", "");                  // no return yet
        Outing(7, "20260102120000", "20260102120000", "", "", "@home");    // back within the minute
        Outing(7, "20260104000000", "20260104010000", "T-01", "T-01", ""); // after the period
    }
    // The out stamp also serves as the record's own stamp, so the first column and the Away column
    // show the same time. An empty return stamp means that the user is not back yet.
    void Outing(int user, const char* out, const char* back, const char* outTerminal,
                const char* backTerminal, const char* remark)
    {
        kov_protocol::workOutIn record;
        record.record_stamp = out;
        record.user_number = user;
        record.out_stamp = out;
        record.return_stamp = back;
        record.out_terminal = outTerminal;
        record.return_terminal = backTerminal;
        record.out_event = 300;
        record.out_key = 3;
        record.remark = remark;
        store.AddOutIn(record);
    }
};

TEST_F(OutReportTest, ListsTheOutingsOfWholeDaysWithTheirDurationsAndTerminals)
{
    using namespace CDlgReportOutIds;
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_PERIODIC_O_B_REPORT"));
    EXPECT_TRUE(Item<QRadioButton>(kLastWeekRadio)->isChecked());
    EXPECT_EQ(Day(kFirstDayPicker), QDate(2025, 12, 28));
    EXPECT_EQ(Day(kLastDayPicker), QDate(2026, 1, 3));
    QStringList headings;
    // The order of the headings is also the column order that the cell checks rely on: 2 is the
    // name, 6 the duration and 7 the remark.
    for (int column = 0; column < List()->GetColumnCount(); ++column)
        headings << List()->model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{Text("IDS_S_TIME"), "ID", Text("IDS_S_NAME"), Text("IDS_S_DEPT"),
                                     Text("IDS_S_AWAY"), Text("IDS_S_RETURN"),
                                     Text("IDS_S_WORK_OUT_DUTY_TIME"), Text("IDS_S_REMARK"),
                                     Text("IDS_S_AWAY_TERMINAL"), Text("IDS_S_RETURN_TERMINAL")}));

    Search();
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_EQ(Sent(20126), 1u);
    const auto query =
        kov_protocol::DecodeRecord<kov_protocol::WorkQuery>(server.ReceivedFor(20126)[0].payload);
    // The request spans whole days to the second, so the outing at 2026-01-04 00:00:00 misses the
    // period by one second.
    EXPECT_EQ(query.from.str(), "20251228000000");
    EXPECT_EQ(query.to.str(), "20260103235959");
    // Here -1 asks for every user; once a user is chosen, the selector carries that user's number
    // instead, as checked at the end of the test.
    EXPECT_EQ(query.selector, -1);
    // Search() empties this record before clicking, so both values come from this one search.
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));

    ASSERT_EQ(List()->GetItemCount(), 4);
    // From 09:00 to 10:30 makes 01:30. The list shows the remark with its tab and leading "="
    // unchanged; only the saved file alters such texts.
    EXPECT_EQ(Line(0), (QStringList{"2025-12-28 09:00:00", "7", "Kim", "Sales", "2025-12-28 09:00:00",
                                    "2025-12-28 10:30:00", "01:30", "=cmd\tx", "Gate", "Gate"}));
    // The duration counts across midnight: 23:00 to 01:00 on the next day is 02:00. Terminal T-09
    // is not in the store, so its name stays empty.
    EXPECT_EQ(Line(1), (QStringList{"2025-12-31 23:00:00", "8", "=Park", "East", "2025-12-31 23:00:00",
                                    "2026-01-01 01:00:00", "02:00", "lunch\r\nout", "", "Gate"}));
    // Without a return, both the return time and the duration are empty, unlike row 3, where
    // leaving and returning in the same minute gives 00:00. User 42 is unknown and appears by
    // number alone.
    EXPECT_EQ(Line(2), (QStringList{"2026-01-03 12:00:00", "42", "", "", "2026-01-03 12:00:00", "", "", "",
                                    "Gate", ""}));
    EXPECT_EQ(Cell(3, 6), "00:00");
    EXPECT_EQ(TotalText(), FormatUiText(Text("IDS_S_TOTAL_ROW"), {4}));
    EXPECT_EQ(List()->Model()->Request(0, 7).tooltip, "=cmd\tx");
    EXPECT_EQ(List()->Model()->Request(0, 7).backColor, kQuickListEvenRowShade);

    // One chosen user.
    dlg->SetChosenUser(7, "Kim");
    EXPECT_EQ(Item<QLineEdit>(kUserNameEdit)->text(), "Kim");
    Search();
    // The server's count runs on through the test, so the second request is found at index 1.
    ASSERT_EQ(Sent(20126), 2u);
    EXPECT_EQ(
        kov_protocol::DecodeRecord<kov_protocol::WorkQuery>(server.ReceivedFor(20126)[1].payload).selector,
        7);
    // Kim has three outings in the store, but the one of 4 January lies after the period.
    EXPECT_EQ(List()->GetItemCount(), 2);
}

TEST_F(OutReportTest, ARefusedOrCutAnswerKeepsTheLastGoodList)
{
    Open();
    Search();
    ASSERT_EQ(List()->GetItemCount(), 4);
    // Two ways to fail: an answer with an error code, and a connection closed without any answer.
    // Both must leave the dialog in the same state.
    for (const peer::AnswerFault& fault :
         {peer::AnswerFault{.code = 1}, peer::AnswerFault{.closeWithoutAnswer = true}}) {
        server.SetFault(20126, fault);
        // Another preset is chosen so that the failed search asks for a different period. The
        // checks below then show that rows, total and LastQuery() still belong to the earlier
        // successful search and not to the period now selected.
        Choose(CDlgReportOutIds::kThisMonthRadio);
        Search();
        // Search() clears the boxes first, so each failure must bring up exactly one message of
        // its own.
        ASSERT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(List()->GetItemCount(), 4);
        EXPECT_EQ(Cell(0, 2), "Kim");
        EXPECT_EQ(TotalText(), FormatUiText(Text("IDS_S_TOTAL_ROW"), {4}));
        EXPECT_EQ(dlg->LastQuery().period.firstDay, "2025-12-28");
    }
}

TEST_F(OutReportTest, SavesHostileCellsSafely)
{
    Open();
    Search();
    const QString path = profile.FilePath("out.csv");
    // The path has to be queued before the click, because saving asks for it while the click is
    // being handled.
    boxes.QueueFilePath(path);
    Click(CDlgReportOutIds::kSaveButton);
    EXPECT_TRUE(boxes.Texts().empty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString tab = QStringLiteral("\t");
    QString expected = Text("IDS_S_REPORT_OUT_FILE_TITLE") + "\r\n";
    // A text starting with "=" gets an apostrophe in front, and its tab becomes a space so that it
    // cannot split the cell: "=cmd\tx" is written as "'=cmd x".
    expected += QStringList{"2025-12-28 09:00:00", "7",     "Kim",     "Sales", "2025-12-28 09:00:00",
                            "2025-12-28 10:30:00", "01:30", "'=cmd x", "Gate",  "Gate"}
                    .join(tab) +
                "\r\n";
    // Carriage return and line feed each turn into a space, hence the two spaces in "lunch  out".
    // The user name "=Park" is marked in the same way as a remark.
    expected += QStringList{"2025-12-31 23:00:00", "8",     "'=Park",     "East", "2025-12-31 23:00:00",
                            "2026-01-01 01:00:00", "02:00", "lunch  out", "",     "Gate"}
                    .join(tab) +
                "\r\n";
    expected +=
        QStringList{"2026-01-03 12:00:00", "42", "", "", "2026-01-03 12:00:00", "", "", "", "Gate", ""}.join(
            tab) +
        "\r\n";
    // A duration of 00:00 is written empty; a leading @ in a remark is marked as text.
    expected += QStringList{"2026-01-02 12:00:00", "7", "Kim",    "Sales", "2026-01-02 12:00:00",
                            "2026-01-02 12:00:00", "",  "'@home", "",      ""}
                    .join(tab) +
                "\r\n";
    EXPECT_EQ(file.readAll(), QByteArray("\xFF\xFE", 2) + Utf16Bytes(expected));
    // The title line brings its own tabs: nine of them separate ten headings, matching the ten
    // cells of each row.
    EXPECT_EQ(Text("IDS_S_REPORT_OUT_FILE_TITLE").count(tab), 9);
}

TEST_F(OutReportTest, PrintWritesWorkOutInThenShowsItInTheViewer)
{
    const QString database = platform::ReportDatabasePath();
    Open();
    Search();
    ModalAnswers modals;
    // The handler is registered before the click and closes the viewer itself. Its checks run only
    // if the viewer opens, which is why AllAnswered() is tested afterwards.
    modals.Next<CDlgReportView>([](CDlgReportView& view) {
        EXPECT_EQ(view.ReportFileName(), "work_out.rpt");
        ASSERT_NE(view.Document(), nullptr);
        EXPECT_EQ(view.Document()->RowCount(), 4);
        EXPECT_EQ(view.Document()->PageCount(), 1);
        view.close();
    });
    Click(CDlgReportOutIds::kPrintButton);
    EXPECT_TRUE(modals.AllAnswered());
    EXPECT_TRUE(boxes.Texts().empty());
    // The table's column order differs from the list's: the two terminal names follow the
    // duration, then come the four empty event and key texts, and the remark is last.
    const std::vector<QStringList> rows = ReadReportTable(database, "work_out_in");
    ASSERT_EQ(rows.size(), 4u);
    // Event and key texts stay empty; the table keeps the texts as they are.
    EXPECT_EQ(rows[0],
              (QStringList{"2025-12-28 09:00:00", "7", "Kim", "Sales", "2025-12-28 09:00:00",
                           "2025-12-28 10:30:00", "01:30", "Gate", "Gate", "", "", "", "", "=cmd\tx"}));
    EXPECT_EQ(rows[2][1], "42");
    // The printed table keeps a duration of 00:00, which the saved file writes as empty.
    EXPECT_EQ(rows[3][6], "00:00");
}

TEST_F(OutReportTest, CloseReportsItsCode)
{
    Open();
    Click(IDCANCEL);
    EXPECT_TRUE(ClosedWith(CDlgReportOut::kCloseCode));
}

// Four time codes of different kinds and eight day results, chosen so that each search leaves some
// out: by kind, by period, for an unknown code or for a user outside the department. The searches
// below show kind 20 under the holiday radio and kind 30 under the vacation radio.
class VacationReportTest : public ReportFixture<CDlgReportVacation> {
public:
    VacationReportTest()
    {
        Code("H1", "Holiday", "20");
        Code("V1", "=Annual leave", "30");
        Code("B1", "Trip", "40");
        Code("W1", "Work", "10");
        DayResult(7, "20251228", "H1", "new year"); // a Sunday
        DayResult(7, "20251229", "V1", "");
        DayResult(8, "20251230", "V1", "");
        // Lee belongs to no department, so this day is listed for everyone but not in a search by
        // department.
        DayResult(9, "20251231", "V1", "");
        DayResult(42, "20260101", "V1", ""); // a user nobody knows
        DayResult(8, "20260102", "ZZ", "");  // a code nobody knows
        DayResult(7, "20260103", "W1", "");  // a work day
        DayResult(7, "20260105", "V1", "");  // after the period
    }
    void Code(const char* code, const char* name, const char* kind)
    {
        kov_protocol::wkTimeCode record;
        record.code = code;
        record.name = name;
        record.kind = kind;
        store.AddTimeCode(record);
    }
    void DayResult(int user, const char* day, const char* code, const char* remark)
    {
        kov_protocol::workResultUowt record;
        record.day = day;
        record.user_number = user;
        record.work_code = code;
        record.remark = remark;
        store.AddDayResult(record);
    }
    // The dialog opens on the current day alone, 2026-01-07, which has no day results. Tests that
    // need rows call this before Search().
    void LastWeek() { Choose(CDlgReportVacationIds::kLastWeekRadioAlt); }
};

TEST_F(VacationReportTest, ListsTheDaysOfTheChosenKindForEveryoneOrADepartment)
{
    using namespace CDlgReportVacationIds;
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_MENU_23"));
    EXPECT_TRUE(Item<QRadioButton>(kHolidayRadio)->isChecked());
    EXPECT_TRUE(Item<QCheckBox>(kIncludeSubCheck)->isChecked());
    EXPECT_TRUE(Item<QCheckBox>(kColourCheck)->isChecked());
    EXPECT_EQ(Item<QComboBox>(kReportKindCombo)->currentText(), Text("IDS_S_EACH_DAY"));
    EXPECT_EQ(Day(kFirstDayPicker), kReportToday.date()); // no preset on opening
    LastWeek();
    // The kind radios are a group of their own beside the presets.
    EXPECT_TRUE(Item<QRadioButton>(kHolidayRadio)->isChecked());
    Choose(kVacationRadio);
    EXPECT_TRUE(Item<QRadioButton>(kLastWeekRadioAlt)->isChecked());
    Choose(kHolidayRadio);

    Search();
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_EQ(Sent(20122), 1u);
    const auto query =
        kov_protocol::DecodeRecord<kov_protocol::WorkQuery>(server.ReceivedFor(20122)[0].payload);
    // This request takes plain days without a time of day, and its selector for everyone is 0,
    // where the outing report sends -1.
    EXPECT_EQ(query.from.str(), "20251228");
    EXPECT_EQ(query.to.str(), "20260103");
    EXPECT_EQ(query.selector, 0);
    // Of the days in the period, only 28 December has a code of the holiday kind.
    ASSERT_EQ(List()->GetItemCount(), 1);
    EXPECT_EQ(Line(0), (QStringList{"2025-12-28", "7", "Kim", "Sales", "Holiday"}));
    // The Sunday's date cell is red on white; the other cells keep the shading.
    EXPECT_EQ(List()->Model()->Request(0, 0).backColor, 0x0000FFu);
    EXPECT_EQ(List()->Model()->Request(0, 0).textColor, 0xFFFFFFu);
    EXPECT_EQ(List()->Model()->Request(0, 1).backColor, kQuickListEvenRowShade);

    // Vacations: an unknown user is listed without names; unknown codes and work days never.
    Choose(kVacationRadio);
    Search();
    // The four days are 29, 30 and 31 December and 1 January. 2 January has the unknown code ZZ, 3
    // January is a work day, and 5 January lies after the period.
    ASSERT_EQ(List()->GetItemCount(), 4);
    EXPECT_EQ(Line(1), (QStringList{"2025-12-30", "8", "=Park", "East", "=Annual leave"}));
    EXPECT_EQ(Line(3), (QStringList{"2026-01-01", "42", "", "", "=Annual leave"}));
    EXPECT_EQ(TotalText(), FormatUiText(Text("IDS_S_TOTAL_ROW"), {4}));
    Choose(kBusinessTripRadio);
    Search();
    // The code B1 exists, but no day uses it. A successful answer without matching days empties
    // the list and sets the total to 0, whereas a refused one keeps the old rows.
    EXPECT_EQ(List()->GetItemCount(), 0);
    EXPECT_EQ(TotalText(), FormatUiText(Text("IDS_S_TOTAL_ROW"), {0}));

    // A department with its sub-departments: each of their users asked for once.
    Choose(kVacationRadio);
    dlg->SetChosenDepartment("1000", "Sales");
    Search();
    // A department search sends one request of another kind for each user: 7 from Sales and 8 from
    // East below it. Lee and the unknown user 42 are not asked for.
    ASSERT_EQ(Sent(20123), 2u);
    EXPECT_EQ(
        kov_protocol::DecodeRecord<kov_protocol::WorkQuery>(server.ReceivedFor(20123)[0].payload).selector,
        7);
    EXPECT_EQ(
        kov_protocol::DecodeRecord<kov_protocol::WorkQuery>(server.ReceivedFor(20123)[1].payload).selector,
        8);
    EXPECT_EQ(List()->GetItemCount(), 2);
    Item<QCheckBox>(kIncludeSubCheck)->setChecked(false);
    Search();
    // Without the sub-departments only Kim is asked for, which raises the count from 2 to 3 and
    // leaves the single row of 29 December.
    EXPECT_EQ(Sent(20123), 3u);
    EXPECT_EQ(List()->GetItemCount(), 1);
    // Still the three searches for everyone made above: the department searches did not use this
    // request.
    EXPECT_EQ(Sent(20122), 3u);
}

TEST_F(VacationReportTest, WeekendColoursFollowTheWeekSetting)
{
    struct Case {
        const char* day;
        int weekSetting;
        std::uint32_t back; // 0: none
    };
    // With setting 0, Sunday the 28th is red (0x0000FF) and Saturday the 27th blue (0xFF0000).
    // With setting 1 both move back a day: Saturday is red, Friday the 26th blue, and Sunday has
    // no colour. A day that does not exist, a text of the wrong length and an empty one give
    // false.
    for (const Case& c :
         {Case{"2025-12-28", 0, 0x0000FF}, Case{"2025-12-27", 0, 0xFF0000}, Case{"2025-12-26", 0, 0},
          Case{"2025-12-27", 1, 0x0000FF}, Case{"2025-12-26", 1, 0xFF0000}, Case{"2025-12-28", 1, 0},
          Case{"2025-02-30", 0, 0}, Case{"2025-12-2", 0, 0}, Case{"", 0, 0}}) {
        WeekdayColours colours;
        EXPECT_EQ(WeekendDayColours(c.day, c.weekSetting, colours), c.back != 0) << c.day;
        if (c.back != 0) {
            EXPECT_EQ(colours.back, c.back) << c.day;
            EXPECT_EQ(colours.text, 0xFFFFFFu);
        }
    }
    // Without colours, no shading and no weekday colour.
    Open();
    LastWeek();
    Search();
    // No new search follows: clearing the box must change the rows already listed. Row 0 is the
    // Sunday holiday, whose date cell has a weekday colour while the box is ticked.
    Item<QCheckBox>(CDlgReportVacationIds::kColourCheck)->setChecked(false);
    EXPECT_EQ(List()->Model()->Request(0, 0).backColor, kQuickListDefaultColor);
    EXPECT_EQ(List()->Model()->Request(0, 0).textColor, kQuickListDefaultColor);
}

TEST_F(VacationReportTest, ARefusedAnswerKeepsTheLastGoodList)
{
    Open();
    LastWeek();
    Choose(CDlgReportVacationIds::kVacationRadio);
    Search();
    ASSERT_EQ(List()->GetItemCount(), 4);
    server.SetFault(20122, {.code = 1});
    // The refused search asks for January, so a first day still in December shows that the last
    // successful query was kept.
    Choose(CDlgReportVacationIds::kThisMonthRadioAlt);
    Search();
    EXPECT_EQ(boxes.Texts().size(), 1u);
    EXPECT_EQ(List()->GetItemCount(), 4);
    EXPECT_EQ(dlg->LastQuery().period.firstDay, "2025-12-28");
}

TEST_F(VacationReportTest, SavesAndPrintsTheRowsByDayOrByUser)
{
    using namespace CDlgReportVacationIds;
    const QString database = platform::ReportDatabasePath();
    Open();
    LastWeek();
    Choose(kVacationRadio);
    Search();

    const QString path = profile.FilePath("vacation.csv");
    boxes.QueueFilePath(path);
    Click(kSaveButton);
    EXPECT_TRUE(boxes.Texts().empty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString tab = QStringLiteral("\t");
    QString expected = Text("IDS_S_REPORT_VACATION_FILE_TITLE") + "\r\n";
    // The marking also applies to names from the store, both the user "=Park" and the code name
    // "=Annual leave". Lee's missing department leaves an empty cell, so the columns stay in line.
    for (const QStringList& line : {QStringList{"2025-12-29", "7", "Kim", "Sales", "'=Annual leave"},
                                    QStringList{"2025-12-30", "8", "'=Park", "East", "'=Annual leave"},
                                    QStringList{"2025-12-31", "9", "Lee", "", "'=Annual leave"},
                                    QStringList{"2026-01-01", "42", "", "", "'=Annual leave"}})
        expected += line.join(tab) + "\r\n";
    EXPECT_EQ(file.readAll(), QByteArray("\xFF\xFE", 2) + Utf16Bytes(expected));

    // The combo box selects only the report file, by day at index 0 and by user at index 1; both
    // fill the same table with the same rows.
    for (const auto& [index, report] :
         {std::pair{0, "work_result_vacation.rpt"}, std::pair{1, "work_result_vacation_user.rpt"}}) {
        Item<QComboBox>(kReportKindCombo)->setCurrentIndex(index);
        ModalAnswers modals;
        const QString expectedFile = QString::fromLatin1(report);
        modals.Next<CDlgReportView>([expectedFile](CDlgReportView& view) {
            EXPECT_EQ(view.ReportFileName(), expectedFile);
            ASSERT_NE(view.Document(), nullptr);
            EXPECT_EQ(view.Document()->RowCount(), 4);
            view.close();
        });
        Click(kPrintButton);
        EXPECT_TRUE(modals.AllAnswered());
        EXPECT_TRUE(boxes.Texts().empty());
        const std::vector<QStringList> rows = ReadReportTable(database, "work_result_condition");
        // The second round must again find 4 rows and not 8, so a print has to replace what the
        // previous one wrote.
        ASSERT_EQ(rows.size(), 4u);
        // day, user_id, user_name, depart_name, work_name, ..., bigo, start_day, end_day
        EXPECT_EQ(rows[1][0], "2025-12-30");
        EXPECT_EQ(rows[1][1], "8");
        EXPECT_EQ(rows[1][2], "=Park");
        EXPECT_EQ(rows[1][4], "=Annual leave");
        // These two columns hold the period that was searched, not the row's own day, 2025-12-30.
        EXPECT_EQ(rows[1][11], "2025-12-28");
        EXPECT_EQ(rows[1][12], "2026-01-03");
        EXPECT_EQ(rows[1][7], ""); // attend is not given
    }
}

TEST_F(VacationReportTest, CloseReportsItsCode)
{
    Open();
    Click(IDCANCEL);
    EXPECT_TRUE(ClosedWith(CDlgReportVacation::kCloseCode));
}

} // namespace
