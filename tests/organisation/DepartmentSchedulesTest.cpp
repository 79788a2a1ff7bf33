/*
 * Checks how a department's default schedule is generated: which days it covers, which time stamps
 * each day gets and in which order the requests go out. A run sends an opening notice, then one
 * request for each day, then a closing notice, and ends with a message box. The tests fix the
 * clock, run the generation against a test server and decode the day records it received. Failures
 * are injected at the opening notice, at a day and at the closing notice, as each has a different
 * outcome.
 */
#include "organisation/DepartmentSchedules.h"

#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "platform/interaction/BusyIndicator.h"
#include "platform/os/Clock.h"
#include "text/UiText.h"

#include <gtest/gtest.h>

namespace kp = kov_protocol;

namespace {

// Keeps the states in the order they were set, so a test can see that the busy display was started
// with 1 and ended with 100 once each.
struct RecordedBusy : BusyIndicator {
    std::vector<int> states;
    void SetBusy(int state) override { states.push_back(state); }
};

// The sign in front of a time moves it to the day before or after; without a sign it belongs to
// the day itself. The code "00000000" is the one the generation looks up for its times.
kp::wkTimeCode DefaultCode(const char* kind = "10")
{
    kp::wkTimeCode c;
    c.code = "00000000";
    c.name = "Basic";
    c.kind = kind;
    c.work_start = "0830"; // same day
    c.work_end = "1730";
    c.in_from = "-2300"; // the day before
    c.in_to = "";        // no time
    c.out_from = "1700";
    c.out_to = "+0100"; // the day after
    return c;
}

class DepartmentSchedulesTest : public PeerFixture {
public:
    DepartmentSchedulesTest() { store.Register(server); }

    // Runs the generation on a given day with the catalogue of these codes.
    bool Apply(const QDate& today, std::vector<kp::wkTimeCode> codes, const std::string& dept = "D01")
    {
        // The days are derived from today's date, so the clock stays fixed for the whole call.
        platform::ScopedFixedClock clock(QDateTime(today, QTime(10, 0)));
        return ApplyDepartmentSchedule(dept, WorkCodeCatalogue(std::move(codes)), &busy);
    }
    // The records are in order of arrival, so an index is the number of days since the first one.
    std::vector<kp::wkDeptSchedule> SentDays() const
    {
        std::vector<kp::wkDeptSchedule> days;
        for (const auto& r : server.ReceivedFor(20103)) {
            EXPECT_EQ(r.payload.size(), kp::wkDeptSchedule::kSize); // one record a request
            wire::ByteReader reader(r.payload);
            days.push_back(kp::wkDeptSchedule::Decode(reader));
        }
        return days;
    }

    peer::Store store;
    RecordedBusy busy;
};

} // namespace

TEST(DefaultScheduleDays, RunOverThreeCalendarMonths)
{
    struct Case {
        QDate today, first, last;
        std::size_t count;
    };
    // The range runs from the first of the current month to the end of the second month after it,
    // wherever in the month today lies. For 15 January 2024 that is 31 + 29 + 31 = 91 days; for 28
    // February 2023 it is 28 + 31 + 30 = 89.
    for (const Case& c : {Case{{2024, 1, 15}, {2024, 1, 1}, {2024, 3, 31}, 91u},
                          Case{{2024, 11, 30}, {2024, 11, 1}, {2025, 1, 31}, 92u},
                          Case{{2023, 12, 1}, {2023, 12, 1}, {2024, 2, 29}, 91u},
                          Case{{2023, 2, 28}, {2023, 2, 1}, {2023, 4, 30}, 89u}}) {
        const std::vector<QDate> days = DefaultScheduleDays(c.today);
        ASSERT_EQ(days.size(), c.count) << c.today.toString().toStdString();
        EXPECT_EQ(days.front(), c.first);
        EXPECT_EQ(days.back(), c.last);
        // Together with the count and both ends, this rules out gaps and repeated days.
        for (std::size_t i = 1; i < days.size(); ++i)
            ASSERT_EQ(days[i - 1].addDays(1), days[i]);
    }
}

TEST_F(DepartmentSchedulesTest, SendsOneDayARequestBetweenTheTwoNotices)
{
    ASSERT_TRUE(Apply({2024, 1, 15}, {DefaultCode()}));

    const std::vector<kp::wkDeptSchedule> days = SentDays();
    ASSERT_EQ(days.size(), 91u);
    EXPECT_EQ(days.front().date.str(), "20240101");
    // January takes indexes 0 to 30 and February 31 to 59, so index 59 is the leap day and index
    // 60 is 1 March.
    EXPECT_EQ(days[59].date.str(), "20240229");
    EXPECT_EQ(days.back().date.str(), "20240331");
    EXPECT_EQ(store.DeptSchedules().size(), 91u);
    EXPECT_EQ(store.WorkDataNotices(), (std::vector<std::int32_t>{0, 1}));
    // The opening notice before the first day, the closing one after the last.
    const auto log = server.Received();
    EXPECT_EQ(log.front().command, 20099u);
    EXPECT_EQ(log.back().command, 20099u);

    // The stamps of 1 March: each kind of window.
    const kp::wkDeptSchedule& march1 = days[60];
    EXPECT_EQ(march1.dept_code.str(), "D01");
    EXPECT_EQ(march1.work_code.str(), "00000000");
    // A stamp is the date followed by hours, minutes and two zeros for the seconds: "0830" on 1
    // March gives 20240301083000.
    EXPECT_EQ(march1.work_start.str(), "20240301083000");
    EXPECT_EQ(march1.work_end.str(), "20240301173000");
    EXPECT_EQ(march1.in_from.str(), "20240229230000"); // the day before, across the leap day
    EXPECT_EQ(march1.in_to.str(), "");                 // no time: no stamp
    EXPECT_EQ(march1.out_from.str(), "20240301170000");
    EXPECT_EQ(march1.out_to.str(), "20240302010000"); // the day after
    // The window of the last day may reach past the range: "+0100" on 31 March falls on 1 April.
    EXPECT_EQ(days.back().out_to.str(), "20240401010000");

    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, LoadUiText("IDS_S_COMPLETE_SET_SCHEDULE"));
    EXPECT_EQ(boxes.Boxes()[0].icon, MessageIcon::Information);
    EXPECT_EQ(busy.states, (std::vector<int>{1, 100}));
}

TEST_F(DepartmentSchedulesTest, WithoutTheDefaultCodeTheDaysGoWithoutStamps)
{
    kp::wkTimeCode other = DefaultCode();
    // The catalogue now holds only another code. The days still go out under "00000000", but with
    // all six stamps empty, and the run counts as a success.
    other.code = "10000001";
    ASSERT_TRUE(Apply({2024, 12, 31}, {other}));
    const std::vector<kp::wkDeptSchedule> days = SentDays();
    ASSERT_EQ(days.size(), 31u + 31u + 28u);
    EXPECT_EQ(days.back().date.str(), "20250228");
    for (const auto& d : days) {
        ASSERT_EQ(d.work_code.str(), "00000000");
        ASSERT_TRUE(d.work_start.empty() && d.work_end.empty() && d.in_from.empty() && d.in_to.empty() &&
                    d.out_from.empty() && d.out_to.empty());
    }
}

TEST_F(DepartmentSchedulesTest, AFailedDayEndsTheRunButNotTheNotices)
{
    // The tenth day is refused; transport failures end the run the same way.
    for (const peer::AnswerFault& fault :
         {peer::AnswerFault{.code = 1}, peer::AnswerFault{.closeWithoutAnswer = true}}) {
        server.ClearReceived();
        boxes.Clear();
        busy.states.clear();
        int calls = 0;
        // The round before left its fault on 20103, which would otherwise hit the first day of
        // this one.
        server.ClearFaults();
        // Let nine days through, then deform the answers.
        server.Handle(20103, [&, fault](const peer::ReceivedRequest&) {
            // The ninth call still answers with success and sets the fault for the request after
            // it, so the tenth day is the one that fails.
            if (++calls == 9)
                server.SetFault(20103, fault);
            return peer::PeerAnswer::Code(0);
        });
        EXPECT_FALSE(Apply({2024, 1, 15}, {DefaultCode()}));
        EXPECT_EQ(server.ReceivedFor(20103).size(), 10u);
        // A fault that gives a code still lets the handler run for the tenth request, while a
        // closed connection never reaches it. The server has logged ten requests in both rounds.
        EXPECT_EQ(calls, fault.code ? 10 : 9);
        const auto notices = server.ReceivedFor(20099);
        // The closing notice with the value 1 must follow even after a failed day, so that the
        // opening one does not stay unmatched.
        ASSERT_EQ(notices.size(), 2u);
        EXPECT_EQ(notices.back().payload, (std::vector<std::uint8_t>{0, 0, 0, 1}));
        ASSERT_FALSE(boxes.Boxes().empty());
        EXPECT_EQ(boxes.Boxes().back().text, LoadUiText("IDS_S_FAIL_SET_SCHEDULE"));
        EXPECT_EQ(boxes.Boxes().back().icon, MessageIcon::Error);
        EXPECT_EQ(busy.states, (std::vector<int>{1, 100}));
    }
}

TEST_F(DepartmentSchedulesTest, AFailedOpeningNoticeSendsNothingMore)
{
    server.SetFault(20099, {.code = 1});
    // This failure leaves as an exception instead of a false result. It comes before the busy
    // state is set, so nothing has to be reset, and no box is shown.
    EXPECT_THROW(Apply({2024, 1, 15}, {DefaultCode()}), std::runtime_error);
    EXPECT_EQ(server.ReceivedFor(20103).size(), 0u);
    EXPECT_EQ(server.ReceivedFor(20099).size(), 1u);
    EXPECT_TRUE(busy.states.empty());
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(DepartmentSchedulesTest, AFailedClosingNoticeIsReportedInPlaceOfTheCompletion)
{
    int notices = 0;
    server.Handle(20099, [&notices](const peer::ReceivedRequest&) {
        // Lets the opening notice pass and refuses the second one.
        return peer::PeerAnswer::Code(++notices == 2 ? 1 : 0);
    });
    EXPECT_FALSE(Apply({2024, 4, 2}, {DefaultCode()}));
    EXPECT_EQ(server.ReceivedFor(20103).size(), 30u + 31u + 30u);
    EXPECT_EQ(notices, 2); // no second closing notice
    // All 91 days were accepted, yet the result is false and the only box is the one about the
    // notice.
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText("IDS_S_FAIL_CHANGE_WORK_DATA")});
}
