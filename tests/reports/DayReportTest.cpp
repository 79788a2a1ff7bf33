/*
 * Runs the day report dialog over four day results of two users and checks what it lists, colours,
 * saves, prints and corrects. The clock is fixed, so a search for last week covers the same days
 * in each run, and the report database is redirected into the test's profile. Most tests open the
 * dialog, search with one of four kinds and read the list through its cells and its model. The
 * fourth kind adds a summary row after each user, which shifts the row numbers and appears in the
 * printed table. Printing and correcting open further modal dialogs, whose handling must be queued
 * before the click or signal that opens them.
 */
#include "app/CTessaraWorkApp.h"
#include "codes/TimeCodeVocabulary.h"
#include "reports/corrections/CDlgModifyUserLog.h"
#include "reports/corrections/CDlgModifyUserLogIds.h"
#include "reports/day/CDlgReportDay.h"
#include "reports/day/CDlgReportDayIds.h"
#include "reports/output/CDlgReportView.h"

#include "organisation/DialogFixture.h"
#include "platform/db/ReportDatabase.h"
#include "platform/os/Clock.h"
#include "platform/report/ReportDocument.h"
#include "platform/report/ReportFile.h"
#include "platform/ui/CQuickList.h"
#include "reports/ReportFixture.h"
#include "reports/ScheduledDayResult.h"
#include "support/ModalAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace CDlgReportDayIds;
using kov_protocol::workResultUowt;

namespace {

// Wednesday: last week runs from Sunday 2025-12-28 to Saturday 2026-01-03.
const QDateTime kToday(QDate(2026, 1, 7), QTime(10, 0));

// The red part is in the lowest byte, as in a Windows COLORREF. So 0x0000FF is red, and 0x80FFFF
// is full red and green with half blue, a light yellow.
constexpr ColorRef kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0x0000FF, kLightYellow = 0x80FFFF,
                   kGreen = 0x00FF00;

// Adds a terminal for both punches and switches on the late and early calculation. The check-in at
// 09:30 in these tests then yields 00:30 late.
workResultUowt DayResult(int user, const std::string& day, const char* code, const char* in, const char* out)
{
    workResultUowt r = ScheduledDayResult(user, day, code, in, out);
    r.in_terminal = "T-01";
    r.out_terminal = "T-01";
    r.late_calculation = 1;
    r.early_calculation = 1;
    return r;
}

// Two users over last week: Kim checks in on a Sunday holiday kept as a work
// day and never checks out, then has a normal Monday; Park is late on
// Tuesday and on a trip on Wednesday.
class DayReportTest : public DialogFixture<CDlgReportDay> {
public:
    DayReportTest() : clock(kToday)
    {
        // Set before any test opens the dialog, so printing writes into the profile and not into
        // the database the program would use otherwise.
        platform::SetReportDatabasePathOverride(profile.FilePath("tessara_work.db"));
        kov_protocol::wkDepartment sales;
        sales.dept_code = "1000";
        sales.dept_name = "Sales";
        store.AddDepartment(sales);
        AddUser(7, "Kim");
        // The leading "=" is deliberate. The list and the report table must keep the name as it
        // is, while the saved file must defuse it.
        AddUser(8, "=Park");
        AddCode("W", "10");
        AddCode("H", "20", TimeCodeApplyMode::Apply1);
        AddCode("B", "40");
        store.AddDayResult(DayResult(7, "20251228", "H", "085500", ""));
        store.AddDayResult(DayResult(7, "20251229", "W", "085000", "180000"));
        store.AddDayResult(DayResult(8, "20251230", "W", "093000", "180000"));
        store.AddDayResult(DayResult(8, "20251231", "B", "", ""));
    }
    // The override is a global setting and would outlive the fixture, so it is taken back here.
    ~DayReportTest() override { platform::SetReportDatabasePathOverride(QString()); }

    void AddUser(int number, const char* name)
    {
        kov_protocol::wkUser user;
        user.user_number = number;
        user.name = name;
        user.dept_code = "1000";
        user.retired = "N";
        store.AddUser(user);
    }
    void AddCode(const char* code, const char* kind, std::int32_t applyMode = TimeCodeApplyMode::Ignore)
    {
        kov_protocol::wkTimeCode c;
        c.code = code;
        c.name = std::string("Code ") + code;
        c.kind = kind;
        c.apply_mode = applyMode;
        store.AddTimeCode(c);
    }
    CQuickList* List() const { return dlg->List(); }
    QString Cell(int row, int column) const { return List()->GetItemText(row, column); }
    // Asks the model for the colours of a cell, so the checks need no painting.
    QuickListItemData Colours(int row, int column) const { return List()->Model()->Request(row, column); }
    // Leaves the combo on the given kind even when the search fails. The boxes are cleared before
    // the click, so what a test reads afterwards belongs to this search alone.
    void Search(int kind)
    {
        Item<QComboBox>(kKindCombo)->setCurrentIndex(kind);
        boxes.Clear();
        Item<QRadioButton>(kLastWeekRadio)->click();
        Click(kSearchButton);
    }

    // Built before the constructor's body runs and kept for the whole test, since the dates of
    // last week are worked out from it.
    platform::ScopedFixedClock clock;
};

TEST_F(DayReportTest, ListsEachKindWithItsColoursAndSummaryRows)
{
    Open();
    auto* kinds = Item<QComboBox>(kKindCombo);
    ASSERT_EQ(kinds->count(), 4);
    EXPECT_EQ(kinds->currentIndex(), 0);
    EXPECT_EQ(kinds->itemText(3), Text("IDS_S_EACH_USER_DISTRIBUTE"));
    EXPECT_EQ(List()->GetColumnCount(), 18);
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_MENU_18"));

    // The first three kinds list the same four results without summary rows. The request count
    // grows by one per search, so changing the kind must not trigger a search by itself.
    for (int kind = 0; kind < 3; ++kind) {
        Search(kind);
        EXPECT_TRUE(boxes.Texts().empty());
        ASSERT_EQ(List()->GetItemCount(), 4) << kind;
        EXPECT_EQ(server.ReceivedFor(20122).size(), std::size_t(kind + 1));
    }
    // The list now holds the third kind. Rows 0 and 1 are Kim's, rows 2 and 3 are Park's.
    EXPECT_EQ(Cell(0, 0), "7");
    EXPECT_EQ(Cell(0, 1), "2025-12-28");
    EXPECT_EQ(Cell(0, 2), "Kim");
    EXPECT_EQ(Cell(0, 3), "Sales");
    EXPECT_EQ(Cell(0, 4), "Code H");
    EXPECT_EQ(Cell(1, 5), "08:50");
    EXPECT_EQ(Cell(1, 6), "18:00");
    EXPECT_EQ(Cell(2, 7), "00:30"); // Park is half an hour late
    EXPECT_EQ(Cell(2, 16), "T-01"); // no terminal list: the ID stands
    // The 18 columns run from 0 to 17, so column 18 is out of range and reads as empty.
    EXPECT_EQ(Cell(0, 18), "");

    // Sunday: the date white on red; a holiday with a punch missing: red in every column.
    EXPECT_EQ(Cell(0, 13), Text("IDS_S_ATTEND") + Text("IDS_S_COMMA_NO_RECODE"));
    for (int column : {0, 1, 4, 13, 17}) {
        EXPECT_EQ(Colours(0, column).textColor, kWhite) << column;
        EXPECT_EQ(Colours(0, column).backColor, kRed) << column;
    }
    EXPECT_EQ(Colours(1, 0).backColor, kQuickListDefaultColor); // odd row, no rule
    EXPECT_EQ(Colours(2, 0).backColor, kQuickListEvenRowShade);
    EXPECT_EQ(Colours(2, 13).backColor, kLightYellow); // late
    EXPECT_EQ(Colours(3, 4).backColor, kLightYellow);  // a business trip's work name
    EXPECT_EQ(Colours(3, 4).textColor, kBlack);

    // By user with totals: a summary row after each user, green throughout, not counted.
    Search(3);
    // Four results and two summaries: Kim has rows 0 and 1 with the sum in row 2, Park has rows 3
    // and 4 with the sum in row 5.
    ASSERT_EQ(List()->GetItemCount(), 6);
    EXPECT_EQ(Item<QLabel>(kTotalLabel)->text(), FormatUiText(LoadUiText("IDS_S_TOTAL_ROW"), {4}));
    for (int row : {2, 5}) {
        EXPECT_EQ(Cell(row, 0), "0");
        EXPECT_EQ(Cell(row, 1), "");
        for (int column : {0, 1, 13, 17}) {
            EXPECT_EQ(Colours(row, column).backColor, kGreen);
            EXPECT_EQ(Colours(row, column).textColor, kBlack);
        }
    }
    EXPECT_EQ(Cell(2, 2), "Kim");
    EXPECT_EQ(Cell(2, 5), Text("IDS_S_WORK_TIME1"));

    // With the check clear no colour at all, not even the shading.
    Item<QCheckBox>(kColourCheck)->setChecked(false);
    // The list still holds the search with totals. Row 0 was red and row 2 green, and both are
    // even, so a rule or a shade left over would show.
    for (int column : {0, 1, 13})
        for (int row : {0, 2}) {
            EXPECT_EQ(Colours(row, column).backColor, kQuickListDefaultColor);
            EXPECT_EQ(Colours(row, column).textColor, kQuickListDefaultColor);
        }
}

TEST_F(DayReportTest, ARefusedOrCutAnswerKeepsTheLastGoodList)
{
    Open();
    Search(3);
    ASSERT_EQ(List()->GetItemCount(), 6);
    const QString total = Item<QLabel>(kTotalLabel)->text();
    // A refusal by code, a dropped connection and a damaged message authentication code all have
    // to end the same way: one box and an unchanged list.
    for (const peer::AnswerFault& fault :
         {peer::AnswerFault{.code = 1}, peer::AnswerFault{.closeWithoutAnswer = true},
          peer::AnswerFault{.corruptMac = true}}) {
        server.SetFault(20122, fault);
        Search(0);
        EXPECT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(List()->GetItemCount(), 6);
        // Row 2 is still Kim's summary. The kind searched for now has no such rows, so a partly
        // replaced list would be noticed.
        EXPECT_EQ(Cell(2, 0), "0");
        EXPECT_EQ(Item<QLabel>(kTotalLabel)->text(), total);
    }
    // What prints is still what the list shows: the kind of the last good search.
    ModalAnswers modals;
    // The combo stands on kind 0 after the failed searches, but the report must be that of kind 3,
    // which the list still shows.
    modals.Next<CDlgReportView>([](CDlgReportView& view) {
        EXPECT_EQ(view.ReportFileName(), "day_user_distribute.rpt");
        view.close();
    });
    Click(kPrintButton);
    // Proves that the view really opened. Without it the checks inside the function could be
    // skipped unnoticed.
    EXPECT_TRUE(modals.AllAnswered());
}

TEST_F(DayReportTest, SavesTheListAsCsvWithNoTimesEmpty)
{
    Open();
    Search(0);
    const QString path = profile.FilePath("day.csv");
    // Answers the file dialog that the save button brings up, so the click can run to its end.
    boxes.QueueFilePath(path);
    Click(kSaveButton);
    EXPECT_TRUE(boxes.Texts().empty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // FF FE is the byte order mark of little-endian UTF-16. The explicit length of 2 limits the
    // comparison to these two bytes.
    ASSERT_TRUE(bytes.startsWith(QByteArray("\xFF\xFE", 2)));
    const QString text = Utf16FileText(bytes);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6); // title, four rows, the empty rest after the last CR LF
    EXPECT_EQ(lines[0], Text("IDS_S_REPORT_DAY_FILE_TITLE"));
    // The fields are separated by tabs although the file is named .csv.
    EXPECT_EQ(lines[0].split('\t').size(), 18);
    EXPECT_EQ(lines[5], "");
    const QStringList sunday = lines[1].split('\t');
    ASSERT_EQ(sunday.size(), 18);
    EXPECT_EQ(Cell(0, 6), "--:--");
    EXPECT_EQ(sunday[6], ""); // "--:--" is written empty
    EXPECT_EQ(sunday[1], "2025-12-28");
    const QStringList tuesday = lines[3].split('\t');
    EXPECT_EQ(tuesday[2], "'=Park"); // a name a spreadsheet would read as a formula is text
    EXPECT_EQ(tuesday[7], "00:30");
}

TEST_F(DayReportTest, PrintWritesWorkResultThenShowsTheReportOfTheSearchedKind)
{
    const QString database = platform::ReportDatabasePath();
    Open();
    // Nothing has been searched yet, so printing only asks for a search. It must not create the
    // database file either, as the next check shows.
    Click(kPrintButton);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_SEARCH_DATA")});
    EXPECT_FALSE(QFile::exists(database));

    const char* files[] = {"day_day.rpt", "day_depart.rpt", "day_user.rpt", "day_user_distribute.rpt"};
    for (int kind = 0; kind < 4; ++kind) {
        Search(kind);
        Item<QComboBox>(kKindCombo)->setCurrentIndex((kind + 1) % 4); // a new choice, not searched yet
        // Counts the summary rows too: 4 for the first three kinds and 6 for the last. The
        // document must have as many rows as the list.
        const int rows = List()->GetItemCount();
        ModalAnswers modals;
        modals.Next<CDlgReportView>([&](CDlgReportView& view) {
            EXPECT_EQ(view.ReportFileName(), files[kind]);
            ASSERT_NE(view.Document(), nullptr);
            EXPECT_EQ(view.Document()->RowCount(), rows);
            view.close();
        });
        Click(kPrintButton);
        EXPECT_TRUE(modals.AllAnswered()) << kind;
        EXPECT_TRUE(boxes.Texts().empty());
    }
    // The four prints wrote 4, 4, 4 and 6 rows. Finding 6 and not 18 shows that each print
    // replaces the content of the table.
    const std::vector<QStringList> table = ReadReportTable(database, "work_result");
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(table[0].mid(0, 5), (QStringList{"7", "2025-12-28", "Kim", "Sales", "Code H"}));
    // The table has one column more than the list: bigo sits at 16, so the terminal shown in list
    // column 16 is found at 17 here.
    EXPECT_EQ(table[0][17], "T-01");
    EXPECT_EQ(table[3][2], "=Park"); // the table keeps the text as it is
    EXPECT_EQ(table[3][7], "00:30");
    // A summary row is written like a day row: user 0, no day, its labels in the time columns.
    EXPECT_EQ(table[2][0], "0");
    EXPECT_EQ(table[2][1], "");
    EXPECT_EQ(table[2][5], Text("IDS_S_WORK_TIME1"));
    EXPECT_EQ(table[2][16], ""); // bigo
}

TEST_F(DayReportTest, ACorrectionFromARowShowsTheCorrectedDayAndItsTotals)
{
    // The dialog takes the administrator's authority from the application object, so the test can
    // change it between double clicks.
    CTessaraWorkApp app(QStringLiteral("DayReportTest"));
    app.AdminAuthority = 1;
    Open();
    Search(3);
    ASSERT_EQ(List()->GetItemCount(), 6);
    ASSERT_EQ(Cell(3, 7), "00:30");
    const QString parkTotals = Cell(5, 6); // [real work less overtime]
    const QString total = Item<QLabel>(kTotalLabel)->text();

    // A summary row opens nothing; nor does any row for an administrator who only reads.
    const std::size_t before = server.Received().size();
    // The row is marked first and the signal then sent by hand, which stands for a double click
    // without mouse coordinates.
    List()->SetSelectionMark(2);
    emit List()->rowDoubleClicked(2);
    app.AdminAuthority = 0;
    List()->SetSelectionMark(3);
    emit List()->rowDoubleClicked(3);
    // Opening a correction for Park's row would query the server, so an unchanged number of
    // requests shows that the reading administrator was turned away.
    EXPECT_EQ(server.Received().size(), before);

    // Park's late Tuesday, corrected to a check-in on time.
    app.AdminAuthority = 1;
    ModalAnswers modals;
    modals.Next<CDlgModifyUserLog>([this](CDlgModifyUserLog& correction) {
        using namespace CDlgModifyUserLogIds;
        EXPECT_EQ(correction.ShownRow().userNumber, 8);
        correction.Control<QCheckBox>(kUpdateInCheck)->click();
        // 08:55 lies before the start of work, so the 00:30 late has to disappear from the row.
        correction.Control<QDateTimeEdit>(kCheckInPicker)
            ->setDateTime(QDateTime(QDate(2025, 12, 30), QTime(8, 55)));
        boxes.QueueAnswer(MessageAnswer::Yes);
        correction.Control<QPushButton>(kModifyButton)->click();
    });
    emit List()->rowDoubleClicked(3);
    ASSERT_TRUE(modals.AllAnswered());
    // The corrected day takes the place of the old row: the list neither grows nor loses a
    // summary, and Park's rows keep their positions.
    ASSERT_EQ(List()->GetItemCount(), 6);
    EXPECT_EQ(Cell(3, 1), "2025-12-30");
    EXPECT_EQ(Cell(3, 2), "=Park");
    EXPECT_EQ(Cell(3, 5), "08:55");
    EXPECT_EQ(Cell(3, 7), "--:--");
    EXPECT_EQ(Cell(3, 13), Text("IDS_S_NORMAL"));
    EXPECT_EQ(Cell(5, 0), "0"); // Park's summary row, summed again
    EXPECT_NE(Cell(5, 6), parkTotals) << parkTotals.toStdString();
    // The label counts day results, and a correction changes the content of one without adding
    // any.
    EXPECT_EQ(Item<QLabel>(kTotalLabel)->text(), total);
}

TEST(DayReportFiles, EachKindHasAReportOverWorkResultInBothLanguages)
{
    // The columns of the work_result table. A report file may use only these names, since a field
    // outside the list would have no data behind it.
    const QStringList columns{"user_id",   "day",   "user_name",  "depart_name", "work_name",
                              "attend",    "leave", "t1",         "t2",          "over_time",
                              "t3",        "t4",    "night_time", "result",      "total_time",
                              "uowt_time", "bigo",  "dev_1",      "dev_2"};
    for (int language : {0, 1})
        for (const char* name :
             {"day_day.rpt", "day_depart.rpt", "day_user.rpt", "day_user_distribute.rpt"}) {
            platform::ReportFileError error;
            const auto layout = platform::LoadReportFile(platform::ReportFilePath(name, language), &error);
            // Ends the test at the first file that cannot be loaded, because the layout is
            // dereferenced below. The error text gives the reason.
            ASSERT_TRUE(layout) << name << ": " << error.description.toStdString();
            EXPECT_EQ(layout->table, "work_result");
            // The table has 19 columns and each report uses 18 fields, so one column stays out of
            // each layout.
            EXPECT_EQ(layout->Fields().size(), 18) << name;
            for (const QString& field : layout->Fields())
                EXPECT_TRUE(columns.contains(field)) << name << " " << field.toStdString();
        }
}

TEST_F(DayReportTest, ClosesWithItsCode)
{
    Open();
    // Presses the button with the cancel ID, yet the dialog must report its own close code to
    // whoever opened it.
    Click(IDCANCEL);
    EXPECT_TRUE(ClosedWith(CDlgReportDay::kCloseCode));
}

} // namespace
