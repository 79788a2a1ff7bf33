/*
 * Checks the report that lists overtime per user and day, in minutes or in hours, together with
 * its plain CSV export and its link to the correction dialog. The fixture stores three days, one
 * of which has overtime, and Search presses whichever of the two search buttons it is given. The
 * unit belongs to the search that filled the list: the cells and the export follow the last
 * successful one. Tests that open the correction dialog need an application object, whose
 * AdminAuthority decides whether a double click does anything.
 */
#include "reports/day/CDlgReportDayQuen.h"
#include "reports/day/CDlgReportDayQuenIds.h"

#include "app/CTessaraWorkApp.h"
#include "organisation/DialogFixture.h"
#include "platform/ui/CQuickList.h"
#include "protocol/records/WorkQuery.h"
#include "reports/corrections/CDlgModifyUserLog.h"
#include "support/ModalAnswers.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>

using namespace CDlgReportDayQuenIds;
using namespace kov_protocol;

namespace {

// Joins a day and a time into a 14-digit timestamp with zero seconds: T("20240305", "0855") gives
// "20240305085500".
std::string T(const char* day, const char* hhmm)
{
    return std::string(day) + hhmm + "00";
}

// One day with overtime (an extension of 01:30) and two without.
class DayQuenReport : public DialogFixture<CDlgReportDayQuen> {
public:
    DayQuenReport()
    {
        wkUser guest;
        guest.user_number = 7;
        guest.name = "Guest";
        // Guest is the user with a pin, and the list and the export show A-17 in the first column
        // where the user number 7 might be expected.
        guest.pin = "A-17";
        guest.retired = "N";
        store.AddUser(guest);
        wkUser kim;
        kim.user_number = 8;
        kim.name = "Kim";
        kim.retired = "N";
        store.AddUser(kim);
        wkTimeCode code;
        code.code = "W";
        code.name = "Day";
        code.kind = "10";
        // With these limits the day 08:55 to 19:30 yields 90 minutes: 19:30 is 90 minutes past the
        // end at 18:00, above the extension minimum of 30. The 5 minutes before 09:00 stay below
        // the early minimum of 30 and add nothing.
        code.early_min = "0030";
        code.early_max = "0200";
        code.early_deduction = "0000";
        code.extension_min = "0030";
        code.extension_max = "0600";
        code.extension_deduction = "0000";
        code.overtime_min = "0100";
        code.overtime_max = "0800";
        code.overtime_deduction = "000-00";
        store.AddTimeCode(code);
        Day(7, "20240305", "0855", "1930"); // 01:30 of extension
        Day(8, "20240309", "0900", "1800"); // no overtime: not listed
        Day(8, "20240306", "0900", "");     // no check-out: no overtime
    }
    void Day(int user, const char* day, const char* in, const char* out)
    {
        workResultUowt r;
        r.day = day;
        r.user_number = user;
        r.check_in = T(day, in);
        // An absent check-out has to stay an empty string. Passed through T, it would become
        // "2024030600", which is neither empty nor a full timestamp.
        r.check_out = *out ? T(day, out) : "";
        r.work_code = "W";
        r.work_start = T(day, "0900");
        r.work_end = T(day, "1800");
        // Check-ins belong between 05:00 and 12:00 and check-outs between 12:00 and 23:59; the
        // punches used above all lie inside these windows.
        r.in_from = T(day, "0500");
        r.in_to = T(day, "1200");
        r.out_from = T(day, "1200");
        r.out_to = T(day, "2359");
        r.extra = "0000";
        r.lunch_night_times = "1200130022000600";
        r.early_time_number = r.extension_time_number = r.night_work_time_number = r.basic_time_number = 1.0;
        store.AddDayResult(r);
    }
    // Takes the button because the dialog has two searches over the same period, one in minutes
    // and one in hours. Boxes are cleared first so that later checks see this search's messages.
    void Search(int button)
    {
        Item<QDateEdit>(kFirstDayPicker)->setDate(QDate(2024, 3, 1));
        Item<QDateEdit>(kLastDayPicker)->setDate(QDate(2024, 3, 31));
        boxes.Clear();
        Click(button);
    }
    CQuickList* List() const { return dlg->List(); }
    QStringList Row(int row) const
    {
        QStringList cells;
        for (int column = 0; column < kQuenColumnCount; ++column)
            cells << List()->GetItemText(row, column);
        return cells;
    }
};

TEST_F(DayQuenReport, ListsTheOvertimeDaysInMinutesOrHoursAndExportsThem)
{
    Open();
    EXPECT_EQ(dlg->windowTitle(), Text("IDS_S_MENU_30"));
    // This report cannot be printed, so the frame has to cope with a dialog that lacks the print
    // button.
    EXPECT_EQ(dlg->GetDlgItem(kPrintButton), nullptr);
    auto* kinds = Item<QComboBox>(kKindCombo);
    ASSERT_EQ(kinds->count(), 3);
    EXPECT_EQ(kinds->itemText(2), Text("IDS_S_EACH_USER"));
    EXPECT_EQ(kinds->currentIndex(), 0);

    Search(kSearchButton);
    EXPECT_TRUE(boxes.Texts().empty());
    ASSERT_EQ(List()->GetItemCount(), 1);
    EXPECT_EQ(Row(0), (QStringList{"A-17", "Guest", "2024-03-05", "08:55", "19:30", "90"}));
    EXPECT_EQ(Item<QLabel>(kTotalLabel)->text(), FormatUiText(Text("IDS_S_TOTAL_ROW"), {1}));

    const QString path = profile.FilePath("six.csv");
    boxes.QueueFilePath(path);
    Click(kSaveButton);
    EXPECT_TRUE(boxes.Texts().empty());
    {
        // The enclosing block closes the file before the hours search saves to the same path
        // again.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The export has no byte order mark and no header row. Days and times lose their
        // separators: 2024-03-05 becomes 20240305 and 08:55 becomes 0855.
        EXPECT_EQ(file.readAll(), QByteArray("A-17,Guest,20240305,0855,1930,90\r\n"));
    }

    // The hours search, with the report kind as the request's selector.
    kinds->setCurrentIndex(2);
    Search(kHoursSearchButton);
    ASSERT_EQ(List()->GetItemCount(), 1);
    EXPECT_EQ(List()->GetItemText(0, 5), "01:30");
    const auto& sent = server.ReceivedFor(20122);
    ASSERT_EQ(sent.size(), 2u);
    // Byte 31 of the request carries the index of the chosen report kind: 0 for the first search,
    // 2 once the third entry is selected.
    EXPECT_EQ(sent[0].payload[31], 0);
    EXPECT_EQ(sent[1].payload[31], 2);
    boxes.QueueFilePath(path);
    Click(kSaveButton);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The export keeps the unit of the list but not its colon: 01:30 is written as 0130.
    EXPECT_EQ(file.readAll(), QByteArray("A-17,Guest,20240305,0855,1930,0130\r\n"));

    // The frame's search is the minutes search again.
    Search(kSearchButton);
    EXPECT_EQ(List()->GetItemText(0, 5), "90");
}

TEST_F(DayQuenReport, ARefusedAnswerKeepsTheLastGoodListAndAnEmptyListExportsNothing)
{
    Open();
    Click(kSaveButton);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_SEARCH_DATA")});
    // The empty list is noticed before a file name is asked for, so the user is not sent through a
    // file dialog for nothing.
    EXPECT_TRUE(boxes.FileDialogs().empty());

    Search(kSearchButton);
    ASSERT_EQ(List()->GetItemCount(), 1);
    for (const peer::AnswerFault& fault :
         {peer::AnswerFault{.code = 1}, peer::AnswerFault{.truncateAfter = 20}}) {
        server.SetFault(20122, fault);
        Search(kHoursSearchButton);
        EXPECT_EQ(boxes.Texts().size(), 1u);
        ASSERT_EQ(List()->GetItemCount(), 1);
        // The failed search was for hours while the list was filled in minutes. Still reading 90
        // and not 01:30 shows that a failure changes neither the row nor its unit.
        EXPECT_EQ(List()->GetItemText(0, 5), "90");
    }
}

TEST_F(DayQuenReport, DoubleClickCorrectsTheMarkedDay)
{
    CTessaraWorkApp app(QStringLiteral("DayQuenReportTest"));
    Open();
    Search(kSearchButton);
    // The mark is set by hand because the signal is emitted directly, without the mouse click that
    // would normally select the row.
    List()->SetSelectionMark(0);
    app.AdminAuthority = 0;
    const std::size_t before = server.Received().size();
    emit List()->rowDoubleClicked(0);
    EXPECT_EQ(server.Received().size(), before);

    app.AdminAuthority = 1;
    ModalAnswers modals;
    // Registered before the signal, since the correction dialog opens and closes while the signal
    // is being handled.
    modals.Next<CDlgModifyUserLog>([](CDlgModifyUserLog& correction) {
        EXPECT_EQ(correction.ShownRow().userNumber, 7);
        EXPECT_EQ(correction.ShownRow().day.text(), "20240305");
        correction.close();
    });
    emit List()->rowDoubleClicked(0);
    EXPECT_TRUE(modals.AllAnswered());
}

} // namespace
