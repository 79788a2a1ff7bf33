/*
 * Tests the common report frame through two dialogs: the real work log report, and a small
 * department report defined here that brings in the filters, the department choice and the
 * colours. Both follow the same path: opening loads the reference lists, a search turns the
 * controls into a query and fills the list, and saving or printing works from the last good
 * result. Boxes, modal dialogs and the owner's busy notes are recorded, so helpers clear them
 * before a step whose messages are to be checked. A separate test covers the report viewer when it
 * has nothing it can show.
 */
#include "reports/common/CReportDialog.h"
#include "reports/common/ReportFrameIds.h"
#include "reports/output/CDlgReportView.h"
#include "reports/period/CDlgReportWorkLog.h"
#include "reports/period/CDlgReportWorkLogIds.h"
#include "reports/period/WorkLogRows.h"

#include "ReportFixture.h"
#include "organisation/DialogFixture.h"
#include "platform/db/ReportDatabase.h"
#include "platform/os/Clock.h"
#include "platform/report/ReportDocument.h"
#include "platform/ui/CQuickList.h"
#include "support/ModalAnswers.h"
#include "text/TextConversion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QVBoxLayout>

using namespace CDlgReportWorkLogIds;
using kov_protocol::workLog;

namespace {

// The log records sit on the edges of the week from 2025-12-28 to 2026-01-03: the first second,
// the last second, and one record a single second too late. An error of one second at either end
// changes the row count of three.
class WorkLogTest : public ReportFixture<CDlgReportWorkLog> {
public:
    WorkLogTest()
    {
        Log("20251228000000", 7, "T-01", 101, 1);
        Log("20251229083000", 8, "T-01", 100, 2);
        // Event 199 and key 7 have no texts either, so this record also shows how unknown codes
        // are displayed.
        Log("20260103235959", 42, "T-09", 199, 7); // a user and a terminal nobody knows
        Log("20260104000000", 7, "T-01", 101, 1);  // after the period
    }
    void Log(const char* time, int user, const char* terminal, int event, int key)
    {
        workLog record;
        record.time = time;
        record.user_number = user;
        record.terminal_id = terminal;
        record.event_code = event;
        record.key_code = key;
        store.AddWorkLog(record);
    }
    // Clears the boxes and the busy notes, which would otherwise still hold those from opening the
    // dialog. The server's request counts are not cleared and go on adding up over a test.
    void Search()
    {
        boxes.Clear();
        owner.busy.clear();
        Click(kSearchButton);
    }
};

TEST_F(WorkLogTest, OpensOnLastWeekAndListsEveryUsersEventsWithTheirTexts)
{
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_MENU_24"));
    EXPECT_TRUE(Item<QRadioButton>(kLastWeekRadio)->isChecked());
    // Weeks run from Sunday to Saturday: 2025-12-28 is a Sunday and 2026-01-03 the Saturday after
    // it.
    EXPECT_EQ(Day(kFirstDayPicker), QDate(2025, 12, 28));
    EXPECT_EQ(Day(kLastDayPicker), QDate(2026, 1, 3));
    EXPECT_GE(dlg->minimumWidth(), 800);
    EXPECT_GE(dlg->minimumHeight(), 600);
    EXPECT_EQ(Sent(20054) + Sent(20044) + Sent(20031), 3u); // the reference lists once
    EXPECT_EQ(Sent(1073), 0u);                              // no filters here
    // The whole sequence is compared, so a load that opened a busy period of its own would show up
    // as further entries.
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));      // one busy period for the opening loads
    QStringList headings;
    for (int column = 0; column < List()->GetColumnCount(); ++column)
        headings << List()->model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{Text("IDS_S_TIME"), "ID", Text("IDS_S_NAME"), Text("IDS_S_DEPT"),
                                     Text("IDS_S_TERMINAL"), Text("IDS_S_EVENT"), "Function Key"}));

    Search();
    EXPECT_TRUE(boxes.Texts().empty());
    // The count includes the three requests from opening, so 6 means that the search fetched each
    // list once more.
    EXPECT_EQ(Sent(20054) + Sent(20044) + Sent(20031), 6u); // reloaded by the search
    ASSERT_EQ(Sent(20121), 1u);
    const auto query =
        kov_protocol::DecodeRecord<kov_protocol::WorkQuery>(server.ReceivedFor(20121)[0].payload);
    // The pickers hold days while the request holds seconds: the first day starts at 000000 and
    // the last one ends at 235959, which keeps the record of 23:59:59 in the result.
    EXPECT_EQ(query.from.str(), "20251228000000");
    EXPECT_EQ(query.to.str(), "20260103235959");
    // Without a chosen user the selector is -1; further down it becomes the number of the user.
    EXPECT_EQ(query.selector, -1);
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100})); // one busy period for the whole search

    ASSERT_EQ(List()->GetItemCount(), 3);
    EXPECT_EQ(
        (QStringList{Cell(0, 0), Cell(0, 1), Cell(0, 2), Cell(0, 3), Cell(0, 4), Cell(0, 5), Cell(0, 6)}),
        (QStringList{"2025-12-28 00:00:00", "7", "Kim", "Sales", "Gate", Text("IDS_S_EVENT_101"),
                     Text("IDS_S_KEY_1")}));
    EXPECT_EQ(Cell(1, 3), "East");
    EXPECT_EQ(Cell(1, 6), Text("IDS_S_KEY_2"));
    // A record that cannot be resolved is still listed. The user number stays, and the name,
    // department, terminal, event and key cells are left empty.
    EXPECT_EQ((QStringList{Cell(2, 1), Cell(2, 2), Cell(2, 3), Cell(2, 4), Cell(2, 5), Cell(2, 6)}),
              (QStringList{"42", "", "", "", "", ""}));
    EXPECT_EQ(TotalText(), FormatUiText(Text("IDS_S_TOTAL_ROW"), {3}));
    // Even rows shaded, always; the tooltip is the text.
    const QuickListItemData even = List()->Model()->Request(0, 2);
    EXPECT_EQ(even.backColor, kQuickListEvenRowShade);
    EXPECT_EQ(even.tooltip, "Kim");
    EXPECT_EQ(List()->Model()->Request(1, 2).backColor, kQuickListDefaultColor);

    // The presets set the pickers only.
    Choose(kThisMonthRadio);
    EXPECT_EQ(Day(kFirstDayPicker), QDate(2026, 1, 1));
    EXPECT_EQ(Day(kLastDayPicker), QDate(2026, 1, 31));
    Choose(kLastMonthRadio);
    EXPECT_EQ(Day(kFirstDayPicker), QDate(2025, 12, 1));
    EXPECT_EQ(Day(kLastDayPicker), QDate(2025, 12, 31));
    Choose(kThisWeekRadio);
    EXPECT_EQ(Day(kFirstDayPicker), QDate(2026, 1, 4));
    EXPECT_EQ(Day(kLastDayPicker), QDate(2026, 1, 10));
    // Still the one request from before: choosing a preset moves the dates but does not search.
    EXPECT_EQ(Sent(20121), 1u);

    // One chosen user: the request carries the number.
    dlg->SetChosenUser(8, "=Park");
    EXPECT_EQ(Item<QLineEdit>(kUserNameEdit)->text(), "=Park");
    // The last preset left the pickers on 4 to 10 January, where Park has no record. Going back to
    // last week brings the record of 29 December into range.
    Choose(kLastWeekRadio);
    Search();
    ASSERT_EQ(Sent(20121), 2u);
    EXPECT_EQ(
        kov_protocol::DecodeRecord<kov_protocol::WorkQuery>(server.ReceivedFor(20121)[1].payload).selector,
        8);
    EXPECT_EQ(List()->GetItemCount(), 1);
}

TEST_F(WorkLogTest, AFailedSearchKeepsTheLastGoodList)
{
    Open();
    Search();
    ASSERT_EQ(List()->GetItemCount(), 3);
    const QString total = TotalText();

    struct Fault {
        peer::AnswerFault fault;
        QString text; // empty: the transport's own
    };
    // The refusal has a message of the report's own, which is compared. For a dropped connection
    // and a damaged answer the test requires just one box and leaves its wording open.
    for (const Fault& f :
         {Fault{{.code = 1}, Text("IDS_FAIL_BRING_ADMINISTRATOR")},
          Fault{{.closeWithoutAnswer = true}, QString()}, Fault{{.corruptMac = true}, QString()}}) {
        server.SetFault(20121, f.fault);
        // The failing search deliberately asks for another period than the good one, so that a
        // query stored too early would be noticed.
        Choose(kThisMonthRadio);
        Search();
        ASSERT_EQ(boxes.Texts().size(), 1u);
        if (!f.text.isEmpty()) {
            EXPECT_EQ(boxes.Texts()[0], f.text);
        }
        EXPECT_EQ(List()->GetItemCount(), 3);
        EXPECT_EQ(Cell(0, 2), "Kim");
        EXPECT_EQ(TotalText(), total);
        // Still last week, although the pickers now say January. A print or export after a failed
        // search has to name the period its rows came from.
        EXPECT_EQ(dlg->LastQuery().period.firstDay, "2025-12-28"); // what print and export describe
        // A failed search must end its busy period as well, or the owner would stay busy.
        EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));
    }

    // A reference list that fails is shown and the search goes on without it.
    server.ClearFaults();
    // Just one of the three reference lists fails now; the pickers still stand on this month from
    // the loop above.
    server.SetFault(20031, {.code = 1});
    Search();
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_FAIL_BRING_USER_LIST")});
    ASSERT_EQ(List()->GetItemCount(), 2); // this month: 2026-01-03 and 2026-01-04
    // The user names still resolve, so one failed list does not stop the others from being used.
    EXPECT_EQ(Cell(1, 2), "Kim");
    // This is terminal T-01, shown as Gate after a good load. A list that fails leaves no older
    // names behind, so the cell is empty and not stale.
    EXPECT_EQ(Cell(1, 4), ""); // no terminal names
    EXPECT_EQ(owner.busy, (std::vector<int>{1, 100}));
}

TEST_F(WorkLogTest, SavesTheListAsUtf16Csv)
{
    Open();
    // An empty list must be turned down before the file dialog appears, which is why no file path
    // is queued yet.
    Click(kSaveButton); // nothing to save yet
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_SEARCH_DATA")});
    EXPECT_TRUE(boxes.FileDialogs().empty());

    Search();
    const QString path = profile.FilePath("log.csv");
    boxes.QueueFilePath(path);
    Click(kSaveButton);
    EXPECT_TRUE(boxes.Texts().empty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString tab = QStringLiteral("\t");
    QString expected = Text("IDS_S_REPORT_LOG_FILE_TITLE") + "\r\n";
    expected += QStringList{"2025-12-28 00:00:00", "7", "Kim", "Sales", "Gate", Text("IDS_S_EVENT_101"),
                            Text("IDS_S_KEY_1")}
                    .join(tab) +
                "\r\n";
    // A free-text cell that a spreadsheet would read as a formula is marked as text.
    expected += QStringList{"2025-12-29 08:30:00", "8", "'=Park", "East", "Gate", Text("IDS_S_EVENT_100"),
                            Text("IDS_S_KEY_2")}
                    .join(tab) +
                "\r\n";
    // Empty cells keep their tabs, so this line has seven columns like the others.
    expected += QStringList{"2026-01-03 23:59:59", "42", "", "", "", "", ""}.join(tab) + "\r\n";
    // The bytes are compared whole, from the FF FE byte order mark to the final line end, so a
    // wrong encoding fails as surely as a wrong cell.
    EXPECT_EQ(file.readAll(), QByteArray("\xFF\xFE", 2) + Utf16Bytes(expected));
    EXPECT_TRUE(Text("IDS_S_REPORT_LOG_FILE_TITLE").contains(tab)); // the title is a header row
}

TEST_F(WorkLogTest, PrintWritesTheTableThenShowsItInTheViewer)
{
    const QString database = platform::ReportDatabasePath();
    Open();
    Click(kPrintButton); // nothing to print yet: the database is not touched
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_SEARCH_DATA")});
    // Refusing to print an empty list leaves no trace: not even an empty database file is created.
    EXPECT_FALSE(QFile::exists(database));

    Search();
    ModalAnswers modals;
    // The viewer is modal, so the handler has to be in place before the click and has to close the
    // view, or the click would not return.
    modals.Next<CDlgReportView>([](CDlgReportView& view) {
        EXPECT_EQ(view.ReportFileName(), "work_log.rpt");
        ASSERT_NE(view.Document(), nullptr);
        EXPECT_EQ(view.Document()->RowCount(), 3);
        EXPECT_EQ(view.Document()->PageCount(), 1);
        EXPECT_TRUE(view.windowState() & Qt::WindowMaximized);
        view.close();
    });
    Click(kPrintButton);
    EXPECT_TRUE(modals.AllAnswered());
    EXPECT_TRUE(boxes.Texts().empty());
    // Read back after the viewer has closed, directly from the table and not through the report,
    // so that the stored cells themselves are compared.
    const std::vector<QStringList> rows = ReadReportTable(database, "work_log");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (QStringList{"2025-12-28 00:00:00", "7", "Kim", "Sales", "Gate",
                                    Text("IDS_S_EVENT_101"), Text("IDS_S_KEY_1")}));
    EXPECT_EQ(rows[1][2], "=Park"); // the table keeps the text as it is
    EXPECT_EQ(rows[2][1], "42");
}

TEST_F(WorkLogTest, CloseReportsItsCodeAndEnterDoesNothing)
{
    Open();
    // Return would normally press a dialog's default button. Here it must neither close the dialog
    // nor start a search, as someone may press it after typing a date.
    QTest::keyClick(Item<QDateEdit>(kFirstDayPicker), Qt::Key_Return);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(Sent(20121), 0u);
    Click(IDCANCEL);
    // The close code differs per report and tells the owner which one has gone.
    EXPECT_TRUE(ClosedWith(CDlgReportWorkLog::kCloseCode));
}

TEST(ReportViewer, AReportItCannotShowClosesAfterItsBox)
{
    // There is no fixture here, so the test sets up its own boxes, folder and database path. The
    // boxes must exist before DoModal, which would otherwise wait for a real answer.
    ScriptedMessageBox boxes;
    TempFolder folder;
    platform::SetReportDatabasePathOverride(folder.FilePath("tessara_work.db"));
    {
        CDlgReportView view; // no report file named
        // DoModal returns -1 once the box is answered, without the view having stayed open.
        EXPECT_EQ(view.DoModal(), -1);
        EXPECT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText("IDS_S_WRONG_REPORT_TYPE")});
        EXPECT_FALSE(view.isVisible());
    }
    // Dropping the first box lets the second half count its own.
    boxes.Clear();
    {
        CDlgReportView view;
        view.SetReportFileName("no_such_report.rpt");
        EXPECT_EQ(view.DoModal(), -1);
        ASSERT_EQ(boxes.Texts().size(), 1u);
        // The box starts with the general message and a blank line; the text after it must contain
        // the file name, so that the user can tell which report is meant.
        EXPECT_TRUE(boxes.Texts()[0].startsWith(LoadUiText("IDS_S_REPORT_FILE_ERROR") + "\n\n"));
        EXPECT_TRUE(boxes.Texts()[0].contains("no_such_report.rpt"));
    }
    // Resets the override, which would otherwise keep naming a file in a folder that is removed
    // when the test ends.
    platform::SetReportDatabasePathOverride(QString());
}

// A department report of the frame's own, with the controls the frame
// finds; its rows are the numbers of the users that pass the filters.
class DeptReport : public ReportDialogOf<int> {
public:
    static constexpr int kCloseCode = 6999;

    // Spec() is called to build the base class argument, before this object is complete. It is
    // static and must not depend on members.
    DeptReport() : ReportDialogOf(kCloseCode, Spec())
    {
        // Constructed with the dialog as parent, the layout belongs to it, and addWidget hands it
        // the widgets too. That is why nothing here is deleted.
        auto* layout = new QVBoxLayout(this);
        const auto add = [&](QWidget* w, int id) {
            // The frame looks its controls up by this name, so a control without it would not be
            // found.
            w->setObjectName(ControlName(id));
            layout->addWidget(w);
        };
        using namespace ReportFrameIds;
        add(new QDateEdit, kFirstDayPicker);
        add(new QDateEdit, kLastDayPicker);
        for (int id : {kLastWeekRadioAlt, kThisWeekRadioAlt, kLastMonthRadioAlt, kThisMonthRadioAlt})
            add(new QRadioButton, id);
        for (int id : {kLastWeekLabel, kThisWeekLabel, kLastMonthLabel, kThisMonthLabel, kTotalLabel})
            add(new QLabel, id);
        add(new QLineEdit, kDeptNameEdit);
        add(new QCheckBox, kIncludeSubCheck);
        add(new QCheckBox, kColourCheck);
        for (int id : {kFilter1Combo, kFilter2Combo, kFilter3Combo})
            add(new QComboBox, id);
        // The casts give the braced list a single element type, which the loop needs in order to
        // deduce it.
        for (int id : {int(kDeptPickerButton), int(kSearchButton), int(kSaveButton), IDCANCEL})
            add(new QPushButton, id);
        add(new CQuickList, kList);
    }

    // Keeps each query that reached SearchRows. A search that the frame stops earlier leaves no
    // entry, which the last test step relies on.
    std::vector<ReportQuery> queries;

protected:
    static ReportFrameSpec Spec()
    {
        ReportFrameSpec spec;
        spec.titleKey = "IDS_S_MENU_21";
        spec.presetRadios = {1073, 1078, 1079, 1081};
        spec.csvTitleKey = "IDS_S_REPORT_LOG_FILE_TITLE";
        // One cell per line, to match the single column below.
        spec.csv.cellsPerLine = 1;
        return spec;
    }
    std::vector<ReportColumn> Columns() const override { return {{"ID", Qt::AlignLeft, 50}}; }
    // Finds its rows in the reference users and sends no request of its own. An unset filter lets
    // everyone pass, a set one requires the same text exactly. The chosen departments are not
    // applied to the rows, so the tests check them in the recorded query instead.
    bool SearchRows(const ReportQuery& query, std::vector<int>& rows) override
    {
        queries.push_back(query);
        for (const auto& user : References().users) {
            const QString column = ToWide(user->column_1.view());
            if (!query.filters[0] || *query.filters[0] == column)
                rows.push_back(user->user_number);
        }
        return true;
    }
    QString CellText(const int& row, int) const override { return QString::number(row); }
    // User 8 gets red text, which gives the test one colour that can only come from the report and
    // not from the frame's shading.
    void CellColours(const int& row, QuickListItemData& cell) const override
    {
        if (row == 8)
            cell.textColor = 0x0000FF;
    }
    // This report has no print table, and the tests below do not print it.
    bool WriteTable(const std::vector<int>&) override { return false; }
};

class DeptReportTest : public ReportFixture<DeptReport> {};

TEST_F(DeptReportTest, FiltersDepartmentSetAndColours)
{
    // A fourth user beside 7, 8 and 9, with a Korean filter value, so that the conversion between
    // narrow and wide text takes part in the test.
    AddUser(10, "Choi", "1100", ToNarrow(QString::fromUtf8("대구")).c_str());
    // Column 2 cannot be loaded: its combo keeps "all" alone.
    server.Handle(1073, [](const peer::ReceivedRequest& r) {
        // The column number is in byte 3 of the request. Column 1 gets three values, column 2 an
        // error, and any other column an empty but successful answer.
        const int column = r.payload.at(3);
        if (column == 2)
            return peer::PeerAnswer::Code(1);
        std::vector<std::uint8_t> values;
        const std::string korean = ToNarrow(QString::fromUtf8("대구"));
        for (const std::string& value :
             column == 1 ? std::vector<std::string>{"Seoul", korean, "Busan"} : std::vector<std::string>{}) {
            // Values travel in fixed fields of 50 bytes padded with zeros, so three values make
            // 150 bytes. A value must fit its field, as the copy below does not check the length.
            std::vector<std::uint8_t> field(50, 0);
            std::copy(value.begin(), value.end(), field.begin());
            values.insert(values.end(), field.begin(), field.end());
        }
        return peer::PeerAnswer::Payload(values);
    });
    Open();
    EXPECT_EQ(Sent(1073), 3u);
    // One box for the one column that failed; the empty answer for column 3 is not an error.
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_FAIL_BRING_USER_LIST")});
    EXPECT_FALSE(Item<QRadioButton>(ReportFrameIds::kLastWeekRadioAlt)->isChecked()); // no opening preset
    EXPECT_EQ(Day(ReportFrameIds::kFirstDayPicker), kReportToday.date());
    EXPECT_TRUE(Item<QCheckBox>(ReportFrameIds::kIncludeSubCheck)->isChecked());
    EXPECT_TRUE(Item<QCheckBox>(ReportFrameIds::kColourCheck)->isChecked());
    EXPECT_EQ(Item<QCheckBox>(ReportFrameIds::kIncludeSubCheck)->text(), Text("IDS_S_REPORT_INCLUDE_SUB"));
    EXPECT_EQ(Item<QCheckBox>(ReportFrameIds::kColourCheck)->text(), Text("IDS_S_REPORT_COLOURS"));
    auto* filter1 = Item<QComboBox>(ReportFrameIds::kFilter1Combo);
    QStringList entries;
    for (int i = 0; i < filter1->count(); ++i)
        entries << filter1->itemText(i);
    // The server sent Seoul, the Korean name and Busan. The combo sorts them and puts the entry
    // for all in front, so index 2 below is Seoul.
    EXPECT_EQ(entries, (QStringList{Text("IDS_S_SELECT_ALL"), "Busan", "Seoul", QString::fromUtf8("대구")}));
    EXPECT_EQ(Item<QComboBox>(ReportFrameIds::kFilter2Combo)->count(), 1);
    Choose(ReportFrameIds::kLastMonthRadioAlt);
    EXPECT_EQ(Day(ReportFrameIds::kFirstDayPicker), QDate(2025, 12, 1));

    // No department, all filters at "all": every user.
    boxes.Clear();
    Click(ReportFrameIds::kSearchButton);
    ASSERT_EQ(dlg->queries.size(), 1u);
    EXPECT_TRUE(dlg->queries[0].departments.empty());
    // The query holds the period in two forms: plain digits here, and with dashes in period.
    EXPECT_EQ(dlg->queries[0].firstDay, "20251201");
    EXPECT_EQ(dlg->queries[0].period.lastDay, "2025-12-31");
    EXPECT_EQ(List()->GetItemCount(), 4);

    // A filter passes exactly its value; the department set reaches the search.
    filter1->setCurrentIndex(2);
    dlg->SetChosenDepartment("1000", "Sales");
    EXPECT_EQ(Item<QLineEdit>(ReportFrameIds::kDeptNameEdit)->text(), "Sales");
    Click(ReportFrameIds::kSearchButton);
    ASSERT_EQ(dlg->queries.size(), 2u);
    // The check for sub-departments is ticked from the start, so choosing 1000 also brings in 1100
    // below it.
    EXPECT_EQ(dlg->queries[1].departments, (std::vector<std::string>{"1000", "1100"}));
    EXPECT_EQ(dlg->queries[1].filters[0], QString("Seoul"));
    // The entry for all becomes an unset filter, not a filter on the text of that entry.
    EXPECT_FALSE(dlg->queries[1].filters[1]);
    EXPECT_EQ(List()->GetItemCount(), 2); // 7 and 9
    Item<QCheckBox>(ReportFrameIds::kIncludeSubCheck)->setChecked(false);
    Click(ReportFrameIds::kSearchButton);
    // Unticking the check leaves the chosen department alone in the set.
    EXPECT_EQ(dlg->queries[2].departments, (std::vector<std::string>{"1000"}));

    // Colours: shading and the report's own, only while the check is ticked.
    filter1->setCurrentIndex(0);
    Click(ReportFrameIds::kSearchButton);
    // Makes sure that row 1 is user 8, the one that CellColours marks, before its colour is
    // checked.
    ASSERT_EQ(Cell(1, 0), "8");
    EXPECT_EQ(List()->Model()->Request(0, 0).backColor, kQuickListEvenRowShade);
    EXPECT_EQ(List()->Model()->Request(1, 0).textColor, 0x0000FFu);
    Item<QCheckBox>(ReportFrameIds::kColourCheck)->setChecked(false);
    // Both colours disappear without a new search, because the model looks at the check each time
    // it is asked for a cell.
    EXPECT_EQ(List()->Model()->Request(0, 0).backColor, kQuickListDefaultColor);
    EXPECT_EQ(List()->Model()->Request(1, 0).textColor, kQuickListDefaultColor);

    // A department the list does not know: two boxes, and the last good rows stay.
    boxes.Clear();
    // Ticked again so that the frame has to look for departments below 9999, which is where this
    // search fails.
    Item<QCheckBox>(ReportFrameIds::kIncludeSubCheck)->setChecked(true);
    dlg->SetChosenDepartment("9999", "Gone");
    Click(ReportFrameIds::kSearchButton);
    EXPECT_EQ(boxes.Texts(), (std::vector<QString>{Text("IDS_S_FAIL_BRING_DEPT_DEPTH"),
                                                   Text("IDS_S_FAIL_BRING_SUB_DEPT_CODE")}));
    // Four searches succeeded before this one. The count has not moved, so the frame gave up
    // before calling SearchRows, and the four rows are those of the last good search.
    EXPECT_EQ(dlg->queries.size(), 4u);
    EXPECT_EQ(List()->GetItemCount(), 4);
}

} // namespace
