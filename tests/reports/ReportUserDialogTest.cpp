/*
 * Drives the per-user report dialog from opening to its exits: search, coloured list, text file,
 * printed report and correction dialog. The fixture fills the test server's store, fixes the clock
 * so that the default period is a known week, and sends the report database into the test's
 * profile folder. Most tests choose user 7 and search first, then click a button and compare the
 * list, the requests the server received and the boxes shown. Modal dialogs are answered by
 * handlers that must be queued before the click that opens them.
 */
#include "reports/output/CDlgReportView.h"
#include "reports/period/CDlgReportUser.h"
#include "reports/period/CDlgReportUserIds.h"

#include "organisation/CDlgSearchUser.h"
#include "organisation/DialogFixture.h"
#include "platform/db/ReportDatabase.h"
#include "platform/os/Clock.h"
#include "platform/report/ReportDocument.h"
#include "platform/ui/CQuickList.h"
#include "reports/ReportFixture.h"
#include "reports/ScheduledDayResult.h"
#include "reports/corrections/CDlgModifyUserLog.h"
#include "support/ModalAnswers.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace CDlgReportUserIds;
using kov_protocol::workResultUowt;

namespace {

// Wednesday: last week runs from Sunday 2025-12-28 to Saturday 2026-01-03.
const QDateTime kToday(QDate(2026, 1, 7), QTime(10, 0));

// Uses time code "W", which the fixture adds to the store, so the list can show its name "Day". An
// empty punch means that there was none.
workResultUowt DayResult(int user, const std::string& day, const char* in, const char* out)
{
    return ScheduledDayResult(user, day, "W", in, out);
}

// The report with the frame's double-click hook in reach (the frame checks the authority).
class CorrectableReportUser : public CDlgReportUser {
public:
    using CDlgReportUser::OnOpenCorrection;
};

// The per-user report against the test server: user 7 has three days in
// last week, user 8 one that the per-user request never brings.
class ReportUserTest : public DialogFixture<CorrectableReportUser> {
public:
    // The clock is fixed before any test calls Open(), so the dialog takes its default week from
    // kToday and not from the real date.
    ReportUserTest() : clock(kToday)
    {
        platform::SetReportDatabasePathOverride(profile.FilePath("tessara_work.db"));
        kov_protocol::wkDepartment sales;
        sales.dept_code = "1000";
        sales.dept_name = "Sales";
        store.AddDepartment(sales);
        // A leading "=" and inner quotes are the hard case for the saved file, where a spreadsheet
        // could take the name for a formula.
        AddUser(7, "=Kim \"K\"");
        AddUser(8, "Park");
        kov_protocol::wkTimeCode code;
        code.code = "W";
        code.name = "Day";
        code.kind = "10";
        for (auto* f :
             {&code.early_min, &code.early_max, &code.early_deduction, &code.extension_min,
              &code.extension_max, &code.extension_deduction, &code.overtime_min, &code.overtime_max})
            *f = "0000";
        store.AddTimeCode(code);

        // In at 08:50 and out at 18:00 against a 09:00-18:00 schedule: neither late nor early. The
        // terminal names carry the quotes, tab and line break that the saved file has to
        // neutralise.
        workResultUowt normal = DayResult(7, "20251229", "085000", "180000");
        normal.in_terminal = "Gate \"A\"\tB";
        normal.out_terminal = "-Exit\r\nSouth";
        store.AddDayResult(normal);
        // 09:15 against 09:00 is 15 minutes late. A leading "+" or "@" starts a formula in a
        // spreadsheet, as "=" and "-" do.
        workResultUowt late = DayResult(7, "20251230", "091500", "180000");
        late.late_calculation = 1;
        late.in_terminal = "+1";
        late.out_terminal = "@Door";
        store.AddDayResult(late);
        // No punches on a scheduled day, which the report must show as an absence.
        store.AddDayResult(DayResult(7, "20251231", "", ""));
        store.AddDayResult(DayResult(8, "20251229", "085000", "180000"));
    }
    ~ReportUserTest() override { platform::SetReportDatabasePathOverride(QString()); }

    // Each user joins department "1000", so the department column reads "Sales" for both.
    void AddUser(int number, const char* name)
    {
        kov_protocol::wkUser user;
        user.user_number = number;
        user.name = name;
        user.dept_code = "1000";
        user.retired = "N";
        store.AddUser(user);
    }
    CQuickList* List() const { return dlg->List(); }
    QString Cell(int row, int column) const { return List()->GetItemText(row, column); }
    QStringList Line(int row) const
    {
        QStringList cells;
        for (int column = 0; column < 17; ++column)
            cells << Cell(row, column);
        return cells;
    }
    QString TotalText() const { return Item<QLabel>(kTotalLabel)->text(); }
    // Clears the recorded boxes and busy calls first, so that what follows sees this search alone.
    // The server's received requests are not cleared; Sent() keeps counting over the whole test.
    void Search()
    {
        boxes.Clear();
        owner.busy.clear();
        Click(kSearchButton);
    }
    // Sets the user directly instead of going through the picker. The ASSERT ends only this
    // helper, not the calling test.
    void OpenForKim()
    {
        Open();
        dlg->SetChosenUser(7, QStringLiteral("=Kim \"K\""));
        Search();
        ASSERT_TRUE(boxes.Texts().empty());
    }

    platform::ScopedFixedClock clock;
};

} // namespace

TEST_F(ReportUserTest, ListsTheChosenUsersDayRowsWithTheirTexts)
{
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_MENU_19"));
    EXPECT_TRUE(Item<QCheckBox>(kColourCheck)->isChecked());
    EXPECT_EQ(List()->GetColumnCount(), 17);
    EXPECT_EQ(List()->model()->headerData(14, Qt::Horizontal).toString(), Text("IDS_S_REAL_WORK_TIME_UOWT"));

    // No user yet: one box, no day-result request, the list stays empty.
    Search();
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_CHOOSE_USER")});
    EXPECT_EQ(Sent(20123), 0u);
    EXPECT_EQ(List()->GetItemCount(), 0);
    // The indicator goes on and off again even when the search ends before any request.
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));

    dlg->SetChosenUser(7, QStringLiteral("=Kim \"K\""));
    EXPECT_EQ(Item<QLineEdit>(kUserNameEdit)->text(), "=Kim \"K\"");
    Search();
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_EQ(Sent(20123), 1u);
    EXPECT_EQ(Sent(20122), 0u); // never the all-users request
    // The request itself is decoded, so the period and user are checked as sent: Sunday to
    // Saturday as YYYYMMDD, and the user number as selector.
    const auto query =
        kov_protocol::DecodeRecord<kov_protocol::WorkQuery>(server.ReceivedFor(20123)[0].payload);
    EXPECT_EQ(query.from.str(), "20251228");
    EXPECT_EQ(query.to.str(), "20260103");
    EXPECT_EQ(query.selector, 7);
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));

    ASSERT_EQ(List()->GetItemCount(), 3);
    EXPECT_EQ(TotalText(), FormatUiText(Text("IDS_S_TOTAL_ROW"), {3}));
    const QStringList first = Line(0);
    EXPECT_EQ(first.mid(0, 6), (QStringList{"2025-12-29", "=Kim \"K\"", "Sales", "Day", "08:50", "18:00"}));
    EXPECT_EQ(first[6], "--:--"); // not late
    EXPECT_EQ(first[12], Text("IDS_S_NORMAL"));
    EXPECT_EQ(first[15], "Gate \"A\"\tB");
    EXPECT_EQ(Cell(1, 6), "00:15"); // 09:15 against 09:00, as the default rule leaves it
    EXPECT_TRUE(Cell(1, 12).startsWith(Text("IDS_S_LATE")));
    // A missing punch is shown as a placeholder, not as an empty cell.
    EXPECT_EQ(Cell(2, 4), "--:--");
    EXPECT_EQ(Cell(2, 12), Text("IDS_S_ABSENCE"));
}

TEST_F(ReportUserTest, ColoursTheResultsWhileTheCheckIsTicked)
{
    OpenForKim();
    struct Case {
        int row, column;
        ColorRef text, back;
    };
    // Rows 0 and 2 both count as even, but the absence colour in row 2 takes the place of the
    // even-row shade. Column 0 of row 0 shows the plain shade alone.
    for (const Case& c : {Case{0, 12, kQuickListDefaultColor, kQuickListEvenRowShade},   // normal
                          Case{1, 12, 0x000000, 0x80FFFF},                               // late
                          Case{2, 12, 0xFFFFFF, 0x0000FF},                               // absent
                          Case{0, 0, kQuickListDefaultColor, kQuickListEvenRowShade}}) { // a Monday
        const QuickListItemData cell = List()->Model()->Request(c.row, c.column);
        EXPECT_EQ(cell.textColor, c.text) << c.row << "," << c.column;
        EXPECT_EQ(cell.backColor, c.back) << c.row << "," << c.column;
    }
    // No new search follows: the model must look at the check when a cell is requested. Row 2
    // loses the absence colour and does not fall back to the even-row shade either.
    Item<QCheckBox>(kColourCheck)->click();
    EXPECT_EQ(List()->Model()->Request(2, 12).backColor, kQuickListDefaultColor);
}

TEST_F(ReportUserTest, SavesQuotedCellsThatASpreadsheetReadsAsText)
{
    OpenForKim();
    const QString path = profile.FilePath("user.csv");
    // Queued before the click, because the save button asks for the file name while the click is
    // still being handled.
    boxes.QueueFilePath(path);
    Click(kSaveButton);
    EXPECT_TRUE(boxes.Texts().empty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QString text = Utf16FileText(bytes);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5); // title, three rows, the empty rest after the last CR LF
    EXPECT_EQ(lines[0], Text("IDS_S_REPORT_USER_FILE_TITLE"));
    // Sixteen tabs separate the 17 columns. A tab or line break left inside a cell would upset
    // this count, or the number of lines, in the rows below.
    EXPECT_EQ(lines[0].count(u'\t'), 16);
    // Inner quotes doubled, tabs and line breaks a blank, "--:--" and empty cells nothing.
    const QStringList first = lines[1].split(u'\t');
    ASSERT_EQ(first.size(), 17);
    // The form ="..." makes a spreadsheet evaluate the cell to a text, so the date is not
    // converted and a name beginning with "=" is not calculated.
    EXPECT_EQ(first[0], "=\"2025-12-29\"");
    EXPECT_EQ(first[1], "=\"=Kim \"\"K\"\"\"");
    EXPECT_EQ(first[4], "=\"08:50\"");
    EXPECT_EQ(first[6], "");
    EXPECT_EQ(first[15], "=\"Gate \"\"A\"\" B\"");
    // CR and LF each become one blank, hence two blanks between the words.
    EXPECT_EQ(first[16], "=\"-Exit  South\"");
    const QStringList second = lines[2].split(u'\t');
    ASSERT_EQ(second.size(), 17);
    EXPECT_EQ(second[15], "=\"+1\"");
    EXPECT_EQ(second[16], "=\"@Door\"");
    EXPECT_EQ(lines[4], "");
    file.seek(0);
    // readAll left the position at the end, so the file is rewound first. It has to start with the
    // bytes FF FE, the little-endian UTF-16 byte order mark, followed directly by the title line.
    EXPECT_TRUE(file.readAll().startsWith(QByteArray("\xFF\xFE", 2) + Utf16Bytes(lines[0])));
}

TEST_F(ReportUserTest, PrintWritesWorkResultThenShowsUserRpt)
{
    OpenForKim();
    ModalAnswers modals;
    // The click does not return while the report view is open, so this handler runs inside it and
    // has to close the view.
    modals.Next<CDlgReportView>([](CDlgReportView& view) {
        EXPECT_EQ(view.ReportFileName(), "user.rpt");
        ASSERT_NE(view.Document(), nullptr);
        EXPECT_EQ(view.Document()->RowCount(), 3);
        EXPECT_EQ(view.Document()->PageCount(), 1);
        view.close();
    });
    Click(kPrintButton);
    EXPECT_TRUE(modals.AllAnswered());
    EXPECT_TRUE(boxes.Texts().empty());
    // Read back from the database file: the dialog writes work_result and the view reads its three
    // rows from there.
    const std::vector<QStringList> rows = ReadReportTable(platform::ReportDatabasePath(), "work_result");
    ASSERT_EQ(rows.size(), 3u);
    ASSERT_EQ(rows[0].size(), 19);
    EXPECT_EQ(rows[0].mid(0, 7),
              (QStringList{"7", "2025-12-29", "=Kim \"K\"", "Sales", "Day", "08:50", "18:00"}));
    EXPECT_EQ(rows[0][13], Text("IDS_S_NORMAL"));
    EXPECT_EQ(rows[0][16], "");              // no remark here
    EXPECT_EQ(rows[0][17], "Gate \"A\"\tB"); // the table keeps the text as it is
    EXPECT_EQ(rows[2][13], Text("IDS_S_ABSENCE"));
}

TEST_F(ReportUserTest, ARefusedAnswerKeepsTheLastGoodListAndCancellingThePickerEmptiesIt)
{
    OpenForKim();
    const QString total = TotalText();
    // One refused request and one connection closed without an answer. Both must give a single
    // box, leave rows and total alone and switch the indicator off again.
    for (const peer::AnswerFault& fault :
         {peer::AnswerFault{.code = 1}, peer::AnswerFault{.closeWithoutAnswer = true}}) {
        server.SetFault(20123, fault);
        Search();
        EXPECT_EQ(boxes.Texts().size(), 1u);
        EXPECT_EQ(List()->GetItemCount(), 3);
        EXPECT_EQ(Cell(0, 0), "2025-12-29");
        EXPECT_EQ(TotalText(), total);
        EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));
    }
    // With the server answering normally again, the box at the end can only come from the missing
    // user.
    server.ClearFaults();

    ModalAnswers modals;
    // Closing the picker without a choice counts as choosing nobody: the number becomes -1, and
    // name and list are emptied.
    modals.Next<CDlgSearchUser>([](CDlgSearchUser& picker) { picker.close(); });
    Click(kUserPickerButton);
    EXPECT_TRUE(modals.AllAnswered());
    EXPECT_EQ(dlg->ChosenUserNumber(), -1);
    EXPECT_EQ(Item<QLineEdit>(kUserNameEdit)->text(), "");
    EXPECT_EQ(List()->GetItemCount(), 0);
    Search();
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_CHOOSE_USER")});
    // One good search and two failed ones; the last search, without a user, sends nothing.
    EXPECT_EQ(Sent(20123), 3u);
}

TEST_F(ReportUserTest, CloseReportsItsCode)
{
    Open();
    Click(IDCANCEL);
    EXPECT_TRUE(ClosedWith(CDlgReportUser::kCloseCode));
}

TEST_F(ReportUserTest, ARowOpensTheCorrectionOfItsDayForTheChosenUser)
{
    OpenForKim();
    // The search in OpenForKim has already sent one request, so only the difference counts.
    const std::size_t before = Sent(20123);
    ModalAnswers modals;
    modals.Next<CDlgModifyUserLog>([](CDlgModifyUserLog& correction) {
        EXPECT_TRUE(correction.HasDayResult());
        EXPECT_EQ(correction.ShownRow().userNumber, 7);
        correction.close();
    });
    dlg->OnOpenCorrection(1);
    EXPECT_TRUE(modals.AllAnswered());
    ASSERT_EQ(Sent(20123), before + 1);
    // The newest request is the correction's own. Row 1 is 2025-12-30, so both ends of its period
    // are that day. A repeated list search would have made the difference two.
    const auto query =
        kov_protocol::DecodeRecord<kov_protocol::WorkQuery>(server.ReceivedFor(20123).back().payload);
    EXPECT_EQ(query.from.str(), "20251230");
    EXPECT_EQ(query.to.str(), "20251230");
    EXPECT_EQ(query.selector, 7);
    EXPECT_EQ(List()->GetItemCount(), 3); // not searched again
}
