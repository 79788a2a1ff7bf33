/*
 * Opens the condition report dialog on prepared day results and checks its list, colours, CSV
 * file, print table and corrections. The fixture fills the store before a test opens the dialog.
 * Search then sets March 2024, picks a condition and sends the request, and the tests read the
 * outcome through Row, TotalText or the list's model. File names, message boxes and modal dialogs
 * are answered from queues, so an answer has to be queued before the click or signal that leads to
 * the question.
 */
#include "reports/day/CDlgReportCondition.h"
#include "reports/day/CDlgReportConditionIds.h"

#include "app/CTessaraWorkApp.h"
#include "organisation/DialogFixture.h"
#include "platform/db/ReportDatabase.h"
#include "platform/report/ReportDocument.h"
#include "platform/ui/CQuickList.h"
#include "reports/ReportFixture.h"
#include "reports/ScheduledDayResult.h"
#include "reports/corrections/CDlgModifyUserLog.h"
#include "reports/corrections/CDlgModifyUserLogIds.h"
#include "reports/output/CDlgReportView.h"
#include "support/ModalAnswers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

using namespace CDlgReportConditionIds;
using namespace kov_protocol;

namespace {

// A month of day results that walks the conditions: a late day, an early
// leave, an absence, a Saturday without check-out, a day on time and a
// holiday. Shift 09:00-18:00, windows 05:00-12:00 and 12:00-23:59.
class ConditionReport : public DialogFixture<CDlgReportCondition> {
public:
    // Each of the four conditions matches exactly one of the six days, which is why the tests can
    // expect a list of one row. Another day that is late, left early, absent or without a
    // check-out would change those counts.
    ConditionReport()
    {
        // The override is set outside the fixture object and outlasts it, so the destructor has to
        // reset it with a null string. Otherwise later tests would still point at this profile's
        // folder.
        platform::SetReportDatabasePathOverride(profile.FilePath("tessara_work.db"));
        wkDepartment sales;
        sales.dept_code = "1000";
        sales.dept_name = "Sales";
        store.AddDepartment(sales);
        AddUser(7, "Kim", "1000");
        AddUser(8, "Park", "1000");
        // Lee has no department, but neither of Lee's days meets a condition, so no expected row
        // has an empty department cell.
        AddUser(9, "Lee", "");
        // The codes differ in kind, 10 against 20. The H day has no punches either, just like the
        // absent W day, so the kind is what must keep it out of the absence list.
        for (const auto& [code, kind] : {std::pair{"W", "10"}, std::pair{"H", "20"}}) {
            wkTimeCode c;
            c.code = code;
            c.name = std::string("Code ") + code;
            c.kind = kind;
            store.AddTimeCode(c);
        }
        Day(7, "20240304", "093000", "180000"); // late, left
        Day(7, "20240305", "085000", "170000"); // attended, early leave
        Day(8, "20240306", "", "");             // absent
        Day(8, "20240309", "085000", "");       // Saturday: attended, no check-out
        Day(9, "20240307", "090000", "180000"); // on time: no condition
        Day(9, "20240308", "", "", "H");        // holiday: never listed
    }
    ~ConditionReport() override { platform::SetReportDatabasePathOverride(QString()); }

    void AddUser(int number, const char* name, const char* dept)
    {
        wkUser user;
        user.user_number = number;
        user.name = name;
        user.dept_code = dept;
        user.retired = "N";
        store.AddUser(user);
    }
    // The code comes last here so that it can default to W, while the helper below takes it before
    // the punches. An empty time stands for a punch that was not made.
    void Day(int user, const char* day, const char* in, const char* out, const char* code = "W")
    {
        workResultUowt r = ScheduledDayResult(user, day, code, in, out);
        r.remark = "note";
        store.AddDayResult(r);
    }
    // Runs one search over the whole of March 2024. The boxes are cleared just before the click,
    // so what boxes.Texts() holds afterwards comes from this search and not from opening the
    // dialog or from an earlier one.
    void Search(int conditionRadio)
    {
        Item<QDateEdit>(kFirstDayPicker)->setDate(QDate(2024, 3, 1));
        Item<QDateEdit>(kLastDayPicker)->setDate(QDate(2024, 3, 31));
        Item<QRadioButton>(conditionRadio)->click();
        boxes.Clear();
        Click(kSearchButton);
    }
    CQuickList* List() const { return dlg->List(); }
    // Reads a row as the list displays it, so that one comparison covers every column in order.
    // The row has to exist, so the item count is asserted first.
    QStringList Row(int row) const
    {
        QStringList cells;
        for (int column = 0; column < kConditionColumnCount; ++column)
            cells << List()->GetItemText(row, column);
        return cells;
    }
    QString TotalText() const { return Item<QLabel>(kTotalLabel)->text(); }
};

TEST_F(ConditionReport, EachConditionListsItsDaysWithItsResult)
{
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_MENU_21"));
    EXPECT_TRUE(Item<QRadioButton>(kLateRadio)->isChecked());
    EXPECT_EQ(Item<QDateEdit>(kFirstDayPicker)->date(), Item<QDateEdit>(kLastDayPicker)->date()); // no preset
    // The condition radios are a group of their own beside the presets.
    Item<QRadioButton>(kLastMonthRadioAlt)->click();
    // Last month was just clicked. If both sets of radios shared one group, that click would have
    // unticked the late condition.
    EXPECT_TRUE(Item<QRadioButton>(kLateRadio)->isChecked());

    // The result cell is a base text with a suffix appended: the late day ends in the leave suffix
    // because it also has a check-out at 18:00, the Saturday in the no-record suffix because it
    // has none.
    const QString left = Text("IDS_S_COMMA_LEAVE"), early = Text("IDS_S_COMMA_EARLY"),
                  noRecord = Text("IDS_S_COMMA_NO_RECODE");
    struct Case {
        int radio;
        QStringList row;
    };
    // One search per condition runs on the same open dialog, so each case also shows that the new
    // answer replaces the row of the case before it. In the list a missing punch reads --:--, not
    // an empty cell.
    for (const Case& c : {
             Case{kLateRadio,
                  {"2024-03-04", "7", "Kim", "Sales", "Code W", "09:00~18:00", "09:30", "18:00",
                   Text("IDS_S_LATE") + left, "note"}},
             Case{kEarlyLeaveRadio,
                  {"2024-03-05", "7", "Kim", "Sales", "Code W", "09:00~18:00", "08:50", "17:00",
                   Text("IDS_S_ATTEND") + early, "note"}},
             Case{kAbsenceRadio,
                  {"2024-03-06", "8", "Park", "Sales", "Code W", "09:00~18:00", "--:--", "--:--",
                   Text("IDS_S_ABSENCE"), "note"}},
             Case{kMissingPunchRadio,
                  {"2024-03-09", "8", "Park", "Sales", "Code W", "09:00~18:00", "08:50", "--:--",
                   Text("IDS_S_ATTEND") + noRecord, "note"}},
         }) {
        Search(c.radio);
        EXPECT_TRUE(boxes.Texts().empty());
        // Asserted rather than expected, because Row(0) below reads the first row.
        ASSERT_EQ(List()->GetItemCount(), 1) << c.radio;
        EXPECT_EQ(Row(0), c.row);
        EXPECT_EQ(TotalText(), FormatUiText(Text("IDS_S_TOTAL_ROW"), {1}));
    }
    // All users: one request for the period with selector 0.
    ASSERT_EQ(Sent(20122), 4u);
    EXPECT_EQ(Sent(20123), 0u);
}

TEST_F(ConditionReport, ColoursMarkLatenessResultsAndWeekendsWhileTicked)
{
    Open();
    Search(kLateRadio);
    ASSERT_EQ(List()->GetItemCount(), 1);
    // Asks the model anew on each call, so the same lambda serves after every search and after the
    // colour check changes. Colours are 0x00BBGGRR values: 0x0000FF is red and 0xFF0000 is blue.
    const auto cell = [&](int row, int column) { return List()->Model()->Request(row, column); };
    EXPECT_EQ(cell(0, kConditionCheckIn).backColor, 0x0000FFu); // 09:30 after 09:00
    EXPECT_EQ(cell(0, kConditionCheckIn).textColor, 0xFFFFFFu);
    // Row 0 is an even row, so a cell without a mark of its own still has the even-row shade and
    // not the default colour.
    EXPECT_EQ(cell(0, kConditionCheckOut).backColor, kQuickListEvenRowShade); // 18:00 is not early
    // Results match by what they contain: "Late, left" is marked as late.
    EXPECT_EQ(cell(0, kConditionResult).backColor, 0x0000FFu);
    EXPECT_EQ(cell(0, kConditionDay).backColor, kQuickListEvenRowShade); // a Monday

    Search(kMissingPunchRadio);
    EXPECT_EQ(cell(0, kConditionDay).backColor, 0xFF0000u);    // a Saturday: blue under week setting 0
    EXPECT_EQ(cell(0, kConditionResult).backColor, 0xFF0000u); // it contains "no record": blue
    EXPECT_EQ(cell(0, kConditionResult).tooltip, cell(0, kConditionResult).text);

    Search(kAbsenceRadio);
    EXPECT_EQ(cell(0, kConditionResult).backColor, 0x0000FFu); // absence: red

    Item<QCheckBox>(kColourCheck)->click();
    // No search runs after the click: unticking alone changes what the model answers. The even-row
    // shade goes as well, so row 0 falls back to the default colour.
    EXPECT_EQ(cell(0, kConditionResult).backColor, kQuickListDefaultColor);
    EXPECT_EQ(cell(0, kConditionResult).textColor, kQuickListDefaultColor);
}

TEST_F(ConditionReport, SavesCsvWithMissingPunchesAsEmptyCells)
{
    Open();
    Search(kAbsenceRadio);
    const QString path = profile.FilePath("absent.csv");
    // Saving asks for a file name while the click is being handled, so the path has to be waiting
    // already.
    boxes.QueueFilePath(path);
    Click(kSaveButton);
    EXPECT_TRUE(boxes.Texts().empty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The two empty strings are the punches that the list shows as --:--. Cells are separated by
    // tabs and lines end in CR LF, the last one too.
    const QString expected =
        Text("IDS_S_REPORT_CONDITION_FILE_TITLE") + "\r\n" +
        QStringList{"2024-03-06",          "8",   "Park", "Sales", "Code W", "09:00~18:00", "", "",
                    Text("IDS_S_ABSENCE"), "note"}
            .join('\t') +
        "\r\n";
    // The file starts with FF FE, the UTF-16 little-endian byte order mark. A QString unit takes
    // two bytes, hence size() * 2.
    EXPECT_EQ(file.readAll(),
              QByteArray("\xFF\xFE", 2) +
                  QByteArray(reinterpret_cast<const char*>(expected.utf16()), expected.size() * 2));
    // The title line doubles as the header row: ten columns need nine tabs. A column added to the
    // list needs its heading in this text too.
    EXPECT_EQ(Text("IDS_S_REPORT_CONDITION_FILE_TITLE").count('\t'), kConditionColumnCount - 1);
}

TEST_F(ConditionReport, PrintFillsTheConditionTableAndShowsItsReport)
{
    const QString database = platform::ReportDatabasePath();
    Open();
    Search(kLateRadio);
    // The viewer is modal and runs inside the print click, so its handler is registered first.
    // Closing the view there is what lets the click return.
    ModalAnswers modals;
    modals.Next<CDlgReportView>([](CDlgReportView& view) {
        EXPECT_EQ(view.ReportFileName(), "work_result_condition.rpt");
        ASSERT_NE(view.Document(), nullptr);
        EXPECT_EQ(view.Document()->RowCount(), 1);
        EXPECT_EQ(view.Document()->PageCount(), 1);
        view.close();
    });
    Click(kPrintButton);
    EXPECT_TRUE(modals.AllAnswered());
    EXPECT_TRUE(boxes.Texts().empty());
    const std::vector<QStringList> rows = ReadReportTable(database, "work_result_condition");
    ASSERT_EQ(rows.size(), 1u);
    // The table has 13 columns where the list has 10: the schedule 09:00~18:00 is split into start
    // and end, which makes 11, and the first and last day of the searched period follow the
    // remark.
    EXPECT_EQ(rows[0], (QStringList{"2024-03-04", "7", "Kim", "Sales", "Code W", "09:00", "18:00", "09:30",
                                    "18:00", Text("IDS_S_LATE") + Text("IDS_S_COMMA_LEAVE"), "note",
                                    "2024-03-01", "2024-03-31"}));
}

TEST_F(ConditionReport, ARefusedOrCutAnswerKeepsTheLastGoodList)
{
    Open();
    Search(kLateRadio);
    ASSERT_EQ(List()->GetItemCount(), 1);
    const QString total = TotalText();
    // The first answer is refused with a code, the second breaks off after 20 bytes. Either one
    // must cost the user a single box and nothing else.
    for (const peer::AnswerFault& fault :
         {peer::AnswerFault{.code = 1}, peer::AnswerFault{.truncateAfter = 20}}) {
        server.SetFault(20122, fault);
        Search(kAbsenceRadio);
        EXPECT_EQ(boxes.Texts().size(), 1u);
        ASSERT_EQ(List()->GetItemCount(), 1);
        // The count alone would prove nothing, since a successful absence search also lists one
        // row. The day tells them apart: 2024-03-04 is the late day, 2024-03-06 would be the
        // absent one.
        EXPECT_EQ(List()->GetItemText(0, 0), "2024-03-04");
        EXPECT_EQ(TotalText(), total);
    }
}

TEST_F(ConditionReport, DoubleClickCorrectsTheRowsDayForAnAdministratorWhoMayChange)
{
    CTessaraWorkApp app(QStringLiteral("ConditionReportTest"));
    Open();
    Search(kLateRadio);
    List()->SetSelectionMark(0);

    app.AdminAuthority = 0;
    // Opening a correction would cause requests, so an unchanged number of received requests shows
    // that the double click did nothing.
    const std::size_t before = server.Received().size();
    emit List()->rowDoubleClicked(0); // read-only: nothing opens
    EXPECT_EQ(server.Received().size(), before);

    app.AdminAuthority = 1;
    ModalAnswers modals;
    // The first correction checks that the dialog opens on the user and day of the marked row,
    // then closes it without a change, so the list is still complete for the second one.
    modals.Next<CDlgModifyUserLog>([](CDlgModifyUserLog& correction) {
        EXPECT_TRUE(correction.HasDayResult());
        EXPECT_EQ(correction.ShownRow().userNumber, 7);
        EXPECT_EQ(correction.ShownRow().day.text(), "20240304");
        correction.close();
    });
    emit List()->rowDoubleClicked(0);
    EXPECT_TRUE(modals.AllAnswered());

    // Corrected to a check-in on time, the day leaves the late list and the total follows.
    const int listed = List()->GetItemCount();
    modals.Next<CDlgModifyUserLog>([this](CDlgModifyUserLog& correction) {
        using namespace CDlgModifyUserLogIds;
        correction.Control<QCheckBox>(kUpdateInCheck)->click();
        correction.Control<QDateTimeEdit>(kCheckInPicker)
            ->setDateTime(QDateTime(QDate(2024, 3, 4), QTime(8, 55)));
        // The modify button asks for confirmation, so the Yes must be queued before the click.
        boxes.QueueAnswer(MessageAnswer::Yes);
        correction.Control<QPushButton>(kModifyButton)->click();
    });
    emit List()->rowDoubleClicked(0);
    ASSERT_TRUE(modals.AllAnswered());
    // At 08:55 the check-in is before 09:00 and the day is no longer late. The list held one row
    // and is now empty, without a search from the test.
    EXPECT_EQ(List()->GetItemCount(), listed - 1);
    EXPECT_EQ(TotalText(), FormatUiText(Text("IDS_S_TOTAL_ROW"), {listed - 1}));
    for (int row = 0; row < List()->GetItemCount(); ++row)
        EXPECT_NE(Row(row)[0], "2024-03-04");
}

} // namespace
