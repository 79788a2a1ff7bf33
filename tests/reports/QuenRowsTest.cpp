/*
 * Checks the export of overtime days: which days are listed, how their six cells read in the
 * minutes and the hours form, how the cells become comma-separated lines, and how saving and
 * searching behave when they fail. The row tests turn short Day descriptions into results and run
 * them through DeriveQuenRows. The line and file tests skip that step and supply cells through a
 * ListCellText function, so they do not depend on the overtime rules. The search test goes the
 * whole way, with a registered store answering the request.
 */
#include "reports/day/QuenRows.h"

#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include <boost/make_shared.hpp>

#include <QFile>

#include <gtest/gtest.h>

using namespace kov_protocol;

namespace {

std::string T(const char* hhmm)
{
    // Takes a time only. For a missing punch pass "" directly, since T("") would give a malformed
    // stamp.
    return std::string("20240305") + hhmm + "00";
}

struct Day {
    std::int32_t user = 7;
    std::string in = T("0855");
    std::string out = T("1930");
    std::string code = "W";
    std::string allowance = "0000";
};

workResultUowt Result(const Day& d)
{
    workResultUowt r;
    r.day = "20240305";
    r.user_number = d.user;
    r.check_in = d.in;
    r.check_out = d.out;
    r.work_code = d.code;
    r.work_start = T("0900");
    r.work_end = T("1800");
    r.in_from = T("0500");
    r.in_to = T("1200");
    r.out_from = T("1200");
    // The check-out window closes on the same day, so no shift here can run past midnight.
    r.out_to = T("2359");
    r.extra = d.allowance;
    r.lunch_night_times = "1200130022000600";
    r.early_time_number = r.extension_time_number = r.night_work_time_number = r.basic_time_number = 1.0;
    return r;
}

boost::shared_ptr<wkTimeCode> Code(const char* code, const char* kind, std::int32_t applyMode,
                                   const char* overtimeMax = "0800")
{
    auto c = boost::make_shared<wkTimeCode>();
    c->code = code;
    c->name = code;
    c->kind = kind;
    // Early work below this minimum does not count: the default check-in at 08:55 adds nothing,
    // and the default day has 90 minutes, not 95.
    c->early_min = "0030";
    c->early_max = "0200";
    c->early_deduction = "0000";
    c->extension_min = "0030";
    c->extension_max = "0600";
    c->extension_deduction = "0000";
    // Comparing with a std::string compares the characters; two const char pointers would compare
    // addresses.
    c->overtime_min = kind == std::string("40") ? "0000" : "0100";
    c->overtime_max = overtimeMax;
    c->overtime_deduction = "000-00";
    c->apply_mode = applyMode;
    return c;
}

boost::shared_ptr<wkUser> User(std::int32_t number, const char* name, const char* pin)
{
    auto u = boost::make_shared<wkUser>();
    u->user_number = number;
    u->name = name;
    u->pin = pin;
    return u;
}

class QuenRows : public ::testing::Test {
protected:
    QuenRows()
    {
        users = {User(7, "Guest", "A-17"), User(8, "Kim", "")};
        codes = {Code("W", "10", 0), Code("H", "20", 2), Code("B", "40", 1, "0002")};
    }
    // The references are built anew for each call, after the constructor has filled the lists. The
    // result holds only the days that DeriveQuenRows lists, so an index into it need not match the
    // index of the day.
    std::vector<DayResultRow> Rows(const std::vector<Day>& days, QuenOvertime form,
                                   DayRowOptions options = {}, DayReportKind kind = DayReportKind::EachDay)
    {
        DayResultList results;
        for (const Day& d : days)
            results.push_back(boost::make_shared<workResultUowt>(Result(d)));
        const DayRowReferences references(users, departments, codes);
        const DayRowContext context{references, texts, options};
        return DeriveQuenRows(results, context, kind, form);
    }
    static QStringList Cells(const DayResultRow& row)
    {
        QStringList cells;
        for (int column = 0; column < kQuenColumnCount; ++column)
            cells << QuenCellText(row, column);
        return cells;
    }
    static ListCellText CellsOf(const std::vector<QStringList>& rows)
    {
        // Captures the rows by value, because the returned function outlives the parameter and one
        // caller passes a temporary.
        return [rows](int row, int column) { return rows[static_cast<std::size_t>(row)][column]; };
    }
    UserList users;
    DepartmentList departments;
    TimeCodeList codes;
    DayRowTexts texts = DayRowTexts::Load();
};

TEST_F(QuenRows, OvertimeDaysInMinutesOrHours)
{
    const std::vector<Day> days = {
        {},                                             // 08:55-19:30: an extension of 01:30
        {.in = T("0900"), .out = T("1800")},            // no overtime: not listed
        {.user = 9, .in = T("0700"), .out = T("1100")}, // unknown user; check-out outside its window
    };
    const auto minutes = Rows(days, QuenOvertime::Minutes);
    ASSERT_EQ(minutes.size(), 2u);
    EXPECT_EQ(Cells(minutes[0]), (QStringList{"A-17", "Guest", "2024-03-05", "08:55", "19:30", "90"}));
    // 07:00 to 09:00 is 120 minutes of early work, just the maximum. The check-out at 11:00 comes
    // before its window opens at 12:00, so it shows as dashes.
    EXPECT_EQ(Cells(minutes[1]), (QStringList{"", "", "2024-03-05", "07:00", "--:--", "120"}));
    const auto hours = Rows(days, QuenOvertime::Hours);
    ASSERT_EQ(hours.size(), 2u);
    EXPECT_EQ(QuenCellText(hours[0], 5), "01:30");
    EXPECT_EQ(QuenCellText(hours[1], 5), "02:00");

    // Each user with distribution lists as each user: no summary rows.
    EXPECT_EQ(Rows(days, QuenOvertime::Hours, {}, DayReportKind::EachUserDistribute).size(), 2u);
}

TEST_F(QuenRows, TheExportsOwnRules)
{
    // A business trip's maximum counts in hours: "0002" caps at two hours.
    const auto trip = Rows({{.in = T("0800"), .out = T("1100"), .code = "B"}}, QuenOvertime::Hours);
    ASSERT_EQ(trip.size(), 1u);
    // Three hours worked, capped at two. The capped cell keeps all four digits of the maximum in
    // front of the minutes, and the export has to carry that text.
    EXPECT_EQ(QuenCellText(trip[0], 5), "0002:00");
    EXPECT_EQ(
        QuenCellText(Rows({{.in = T("0800"), .out = T("1100"), .code = "B"}}, QuenOvertime::Minutes)[0], 5),
        "120");

    // A holiday without check-in counts from the scheduled start under option 1.
    const auto holiday = Rows({{.in = "", .out = T("1800"), .code = "H"}}, QuenOvertime::Hours, {1, 0});
    ASSERT_EQ(holiday.size(), 1u);
    EXPECT_EQ(QuenCellText(holiday[0], 3), "09:00");
    EXPECT_EQ(QuenCellText(holiday[0], 5), "08:00"); // nine hours, held to the maximum of eight
    // Without the option there is no start to count from, so the day is not listed at all.
    EXPECT_TRUE(Rows({{.in = "", .out = T("1800"), .code = "H"}}, QuenOvertime::Hours).empty());

    // The hours form moves a check-out within the allowance on either side of the end onto it.
    struct Case {
        const char* out;
        const char* allowance;
        QuenOvertime form;
        const char* leave;
    };
    // With ten minutes allowed, 17:52 and 18:07 are 8 and 7 minutes off and move to 18:00, while
    // 18:11 is 11 off and stays.
    const Case cases[] = {
        {"1752", "0010", QuenOvertime::Hours, "18:00"},   {"1807", "0010", QuenOvertime::Hours, "18:00"},
        {"1752", "0000", QuenOvertime::Hours, "17:52"},   {"1807", "0000", QuenOvertime::Hours, "18:07"},
        {"1811", "0010", QuenOvertime::Hours, "18:11"},   {"1752", "0010", QuenOvertime::Minutes, "18:00"},
        {"1807", "0010", QuenOvertime::Minutes, "18:00"}, // the day rows read the difference unsigned
        {"1811", "0010", QuenOvertime::Minutes, "18:11"},
    };
    for (const Case& c : cases) {
        // A check-in at 08:00 gives an hour of early work, so every day is listed.
        const auto rows = Rows({{.in = T("0800"), .out = T(c.out), .allowance = c.allowance}}, c.form);
        ASSERT_EQ(rows.size(), 1u) << c.out;
        EXPECT_EQ(QuenCellText(rows[0], 4), c.leave) << c.out << " " << c.allowance;
    }
}

// Dates lose their dashes and times their colons, and a time of dashes becomes an empty cell, yet
// the colon in the pin "X:1" stays. In a name the comma, the tab and each line break character
// become one space, so a name can neither add a column nor split a line. "%s%d" must come through
// as plain text.
TEST_F(QuenRows, ExportLinesKeepTheirColumns)
{
    const QString korean = QString::fromUtf8("김철수");
    const std::vector<QStringList> rows = {
        {"A-17", "Guest", "2024-03-05", "08:55", "19:30", "90"},
        {"", korean, "2024-03-05", "07:00", "--:--", "02:00"},
        {"X:1", "Kim, Jr.\tthe\r\nsecond", "2024-03-06", "", "18:00", "%s%d"},
    };
    const auto bytes = QuenExportBytes(3, CellsOf(rows));
    ASSERT_TRUE(bytes);
    const std::string expected = "A-17,Guest,20240305,0855,1930,90\r\n"
                                 "," +
                                 ToNarrow(korean) +
                                 ",20240305,0700,,0200\r\n"
                                 "X:1,Kim  Jr. the  second,20240306,,1800,%s%d\r\n";
    EXPECT_EQ(bytes->toStdString(), expected);

    // One character that cannot be converted refuses the whole export, and it is reported on its
    // own so that a message can show it. It takes two QChars, which must stay together.
    QString offending;
    EXPECT_FALSE(
        QuenExportBytes(1, CellsOf({{"", QString::fromUtf8("Kim 😀"), "", "", "", "1"}}), &offending));
    EXPECT_EQ(offending, QString::fromUtf8("😀"));
}

class QuenExport : public PeerFixture {
protected:
    TempFolder folder;
    // Ignores the row, so every exported line is the same 21 bytes long.
    ListCellText cell = [](int, int column) {
        return QStringList{"1", "Lee", "2024-03-05", "", "", "30"}[column];
    };
};

TEST_F(QuenExport, WritesTheFileWholeOrNotAtAll)
{
    const QString path = folder.FilePath("six.csv");
    // Queued before the call, as the answer to the file dialog that SaveQuenExport opens.
    boxes.QueueFilePath(path);
    EXPECT_TRUE(SaveQuenExport(2, cell));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("1,Lee,20240305,,,30\r\n1,Lee,20240305,,,30\r\n"));
    EXPECT_TRUE(boxes.Texts().empty());

    // Nothing to export, a cancelled dialog, a folder that is not there, a text that does not convert.
    EXPECT_FALSE(SaveQuenExport(0, cell));
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText("IDS_S_SEARCH_DATA")});
    // Still the one dialog of the first save: with no rows the message comes before a path is
    // asked for.
    EXPECT_EQ(boxes.FileDialogs().size(), 1u);
    boxes.Clear();
    // An empty path stands for a cancelled dialog, which must fail without a message.
    boxes.QueueFilePath(QString());
    EXPECT_FALSE(SaveQuenExport(1, cell));
    EXPECT_TRUE(boxes.Texts().empty());
    EXPECT_FALSE(WriteQuenExport(folder.FilePath("missing/six.csv"), 1, cell));
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText("IDS_S_FAIL_CREATE_FILE")});
    boxes.Clear();
    const ListCellText bad = [](int, int column) { return column == 1 ? QString::fromUtf8("😀") : QString(); };
    // Uses the path of the file written first, to show that a text that fails to convert leaves
    // its content alone.
    EXPECT_FALSE(WriteQuenExport(path, 1, bad));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_TRUE(boxes.Texts()[0].contains(QString::fromUtf8("😀")));
    // Reopened to read from the start again and to see what is now at that path.
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Two lines of 21 bytes.
    EXPECT_EQ(file.readAll().size(), 42); // the earlier file stands
}

TEST_F(QuenExport, SearchesWithTheKindsSelectorAndKeepsNothingAfterAFailure)
{
    peer::Store store;
    // The store has to be registered before the search, since it supplies the answer.
    store.Register(server);
    UserList users = {User(7, "Guest", "A-17")};
    TimeCodeList codes = {Code("W", "10", 0)};
    DepartmentList departments;
    store.AddUser(*users.front());
    store.AddDayResult(Result({}));
    DaySearchInput input{QDate(2024, 3, 1),
                         QDate(2024, 3, 31),
                         DayReportKind::EachUserDistribute,
                         {},
                         {},
                         {},
                         users,
                         departments,
                         codes};
    const auto found = SearchQuenDays(input, QuenOvertime::Minutes);
    ASSERT_TRUE(found.succeeded);
    ASSERT_EQ(found.rows.size(), 1u);
    EXPECT_EQ(QuenCellText(found.rows[0], 5), "90");
    // One search sends exactly one request, so the payload checked next is the one from this
    // search.
    ASSERT_EQ(server.ReceivedFor(20122).size(), 1u);
    EXPECT_EQ(server.ReceivedFor(20122)[0].payload[31], 2); // each user with distribution asks as each user

    // Set only after a search has succeeded, so the refused one must come back without the rows
    // found before.
    server.SetFault(20122, {.code = 1});
    const auto refused = SearchQuenDays(input, QuenOvertime::Hours);
    EXPECT_FALSE(refused.succeeded);
    EXPECT_TRUE(refused.rows.empty());
    // A single message in the whole test also shows that the successful search raised none.
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText("IDS_FAIL_BRING_ADMINISTRATOR")});
}

} // namespace
