/*
 * Seeds a store with the demo data for a fixed day, registers it with the fixture's server and
 * reads it back through CBaseController requests. The test loads one list after another, and later
 * checks join on earlier lists: department codes resolve the users' departments and the parents,
 * and the kinds of the time codes classify the work results. Each request is asserted, so a failed
 * load ends the test instead of leaving later checks to run on empty lists.
 */
#include "DemoData.h"
#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "protocol/CBaseController.h"
#include "protocol/records/Records.h"
#include "text/TextConversion.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

class DemoDataTest : public PeerFixture {
protected:
    // The members below are initialised before this body runs, so the day and the store are ready
    // when seeding starts.
    DemoDataTest()
    {
        SeedDemoData(store, today);
        store.Register(server);
    }

    // A fixed day keeps the counts below steady: 30 days back is 2026-12-01, so the window spans
    // 31 days and takes in the 25th.
    const QDate today{2026, 12, 31};
    peer::Store store;
};

std::string Day(const QDate& d)
{
    return d.toString("yyyyMMdd").toStdString();
}

} // namespace

// What a person looks at through the client: read back over the real requests.
TEST_F(DemoDataTest, ServesAnInstallationThroughTheClientsRequests)
{
    CBaseController requests;
    CBaseController::RecordList<kov_protocol::wkUser> users;
    ASSERT_TRUE(requests.GetUserList(users));
    EXPECT_EQ(users.size(), 58u);
    int korean = 0, english = 0;
    // The first UTF-16 unit decides: Hangul syllables start at 0xAC00, while a Latin letter such
    // as 'A' is 0x41. Names must not be empty, as at(0) needs a character.
    for (const auto& u : users)
        (ToWide(u->name.view()).at(0).unicode() >= 0xac00 ? korean : english) += 1;
    EXPECT_GT(korean, 0);
    EXPECT_GT(english, 0);

    CBaseController::RecordList<kov_protocol::wkDepartment> departments;
    ASSERT_TRUE(requests.GetDepartmentList(departments));
    std::set<std::string> codes;
    std::set<int> levels;
    // The codes are collected in a pass of their own before parents are checked, since a child may
    // be listed ahead of its parent.
    for (const auto& d : departments) {
        codes.insert(d->dept_code.str());
        levels.insert(d->level);
    }
    EXPECT_EQ(levels, (std::set<int>{0, 1, 2, 3}));
    for (const auto& d : departments)
        EXPECT_TRUE(d->level == 0 || codes.count(d->parent_code.str())) << d->dept_code.str();
    // Every user is in a department, but the new hires waiting to be registered.
    int waiting = 0;
    for (const auto& u : users) {
        if (u->dept_code.empty())
            ++waiting;
        else
            EXPECT_TRUE(codes.count(u->dept_code.str())) << u->user_number;
    }
    EXPECT_EQ(waiting, 8);
    CBaseController::RecordList<kov_protocol::wkGroup> groups;
    ASSERT_TRUE(requests.GetGroupList(groups));
    EXPECT_EQ(groups.size(), 2u);

    CBaseController::RecordList<kov_protocol::wkTimeCode> timeCodes;
    ASSERT_TRUE(requests.GetTimeCodeList(timeCodes));
    std::map<std::string, int> kinds;
    bool hasDefault = false;
    for (const auto& c : timeCodes) {
        ++kinds[c->kind.str()];
        hasDefault = hasDefault || c->code.view() == "00000000";
    }
    EXPECT_TRUE(hasDefault);
    // A kind that is absent reads as 0 through operator[], so it fails the check with the kind in
    // the message.
    for (const char* kind : {"10", "20", "30", "40"})
        EXPECT_GE(kinds[kind], 2) << kind;

    CBaseController::RecordList<kov_protocol::wkDevice> devices;
    ASSERT_TRUE(requests.GetDeviceList(devices));
    EXPECT_GE(devices.size(), 2u);

    const std::string monthStart = Day(QDate(today.year(), today.month(), 1));
    CBaseController::RecordList<kov_protocol::wkDeptSchedule> schedule;
    ASSERT_TRUE(requests.GetDeptSchedules(monthStart, Day(today), "1000", schedule));
    EXPECT_EQ(schedule.size(), 31u);

    CBaseController::RecordList<kov_protocol::workResultUowt> results;
    ASSERT_TRUE(requests.GetUserWorkResults(Day(today.addDays(-30)), Day(today), 1001, results));
    EXPECT_GE(results.size(), 15u);
    // The month has days of every kind, for the holiday, vacation and trip
    // reports: the 25th is a public holiday for everyone.
    CBaseController::RecordList<kov_protocol::workResultUowt> month;
    ASSERT_TRUE(requests.GetWorkResults(Day(today.addDays(-30)), Day(today), 0, month));
    std::map<std::string, std::string> kindOfCode;
    for (const auto& c : timeCodes)
        kindOfCode[c->code.str()] = c->kind.str();
    std::map<std::string, int> dayKinds;
    int onTheHoliday = 0;
    // Results carry a code, not a kind; a code missing from the map yields an empty kind, which
    // fails the holiday check.
    for (const auto& r : month) {
        ++dayKinds[kindOfCode[r->work_code.str()]];
        if (r->day.view() == "20261225") {
            ++onTheHoliday;
            EXPECT_EQ(kindOfCode[r->work_code.str()], "20") << r->user_number;
        }
    }
    for (const char* kind : {"10", "20", "30", "40"})
        EXPECT_GT(dayKinds[kind], 0) << kind;
    EXPECT_EQ(onTheHoliday, 48);
    CBaseController::RecordList<kov_protocol::workLog> logs;
    ASSERT_TRUE(requests.GetWorkLogs(Day(today.addDays(-30)), Day(today), 1001, logs));
    EXPECT_FALSE(logs.empty());
    EXPECT_FALSE(store.OutIns().empty());
    EXPECT_TRUE(boxes.Boxes().empty());
}
