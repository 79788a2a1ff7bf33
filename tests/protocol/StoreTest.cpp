// Round trips through the test server's store: what a client adds, changes
// and deletes is what it lists afterwards, and the store answers 2 and 7
// where a server would.
#include "protocol/CBaseController.h"

#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "text/UiText.h"

using namespace kov_protocol;

namespace {

// Fixture that drives a peer::Store through one CBaseController. Tests seed or read the store
// directly where they need state that has not passed through the controller, and use the
// controller for the behaviour under test. Failures show up in two ways here, as a message box
// with a false return or as an exception, so BoxTexts and Thrown cover one each.
class StoreTest : public PeerFixture {
protected:
    // The store has to be registered before a test body runs, because the controller's requests
    // are answered by the server it is registered with.
    StoreTest() { store.Register(server); }

    // Calls get with the controller and an empty list, then copies the records out of their
    // pointers so tests can index and compare plain values. T must be named by the caller, since
    // it cannot be deduced from a lambda. A false return is recorded as a failure but does not
    // stop the test, so callers assert the size before indexing.
    template <class T, class Get> std::vector<T> ListOf(Get get)
    {
        CBaseController::RecordList<T> list;
        EXPECT_TRUE(get(c, list));
        std::vector<T> out;
        for (const auto& p : list)
            out.push_back(*p);
        return out;
    }

    // Flattens each user to "number:name:department", so a whole list compares in one line. A user
    // without a department ends in a bare colon, as in "1:Kim:".
    std::vector<std::string> Users()
    {
        std::vector<std::string> out;
        for (const auto& u : ListOf<wkUser>([](auto&c, auto&l) { return c.GetUserList(l); }))
            out.push_back(std::to_string(u.user_number) + ":" + u.name.str() + ":" + u.dept_code.str());
        return out;
    }

    std::vector<std::string> BoxTexts()
    {
        std::vector<std::string> out;
        for (const QString& t : boxes.Texts())
            out.push_back(t.toStdString());
        // Reading also empties the record, so the next call reports only boxes shown since this
        // one. A test that expects a failure must call this before it checks a later failure.
        boxes.Clear();
        return out;
    }

    // Converted the same way as the texts in BoxTexts, so the two compare equal. Exception
    // messages are compared with LoadUiTextNarrow instead.
    static std::string Text(const char* key) { return LoadUiText(key).toStdString(); }

    // Returns the message of the exception f throws, or an empty string when f returns normally. A
    // missing exception therefore fails the comparison with the expected text. Only types derived
    // from std::exception are caught; others leave the helper.
    template <class F> static std::string Thrown(F f)
    {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    peer::Store store;
    CBaseController c;
};

wkDepartment Dept(const char* code, int level, const char* parent, const char* name)
{
    wkDepartment d;
    d.dept_code = code;
    d.level = level;
    d.parent_code = parent;
    d.dept_name = name;
    return d;
}

// Sets only the number and the name. Tests that need a department, a column value or a retired
// flag fill them in afterwards.
wkUser User(int number, const char* name)
{
    wkUser u;
    u.user_number = number;
    u.name = name;
    return u;
}

} // namespace

TEST_F(StoreTest, OptionsAndTerminals)
{
    wkEnvironment env;
    env.work_mode = 1;
    env.late_granted = 10;
    EXPECT_TRUE(c.SetEnvironment(env));
    const auto envs = ListOf<wkEnvironment>([](auto& c, auto& l) { return c.GetEnvironment(l); });
    // An assertion rather than an expectation, because envs[0] below would be out of range on an
    // empty list.
    ASSERT_EQ(envs.size(), 1u);
    EXPECT_EQ(envs[0].work_mode, 1);
    EXPECT_EQ(envs[0].late_granted, 10);

    wkDevice d;
    d.terminal_id = "T1";
    d.terminal_name = "Gate";
    d.use_flag = "Y";
    // The terminal is seeded with Y and then changed to N under the same id. One listed device
    // with N shows that SetDevice changed the entry and added none.
    store.AddDevice(d);
    d.use_flag = "N";
    EXPECT_TRUE(c.SetDevice(d));
    const auto devices = ListOf<wkDevice>([](auto& c, auto& l) { return c.GetDeviceList(l); });
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices[0].use_flag, "N");

    d.terminal_id = "T9"; // no such terminal
    // SetDevice does not create terminals: an unknown id gives false and exactly one box.
    EXPECT_FALSE(c.SetDevice(d));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Text("IDS_FAIL_INSERT_ENVIRONMENT")});
}

TEST_F(StoreTest, DepartmentsAddChangeDelete)
{
    // Gives "code<parent:name", so a department at the top reads "D1<:Sales" and one below it
    // "D11<D1:Retail". Parent and name changes both show up in the comparison.
    const auto names = [&] {
        std::vector<std::string> out;
        for (const auto& d : ListOf<wkDepartment>([](auto&c, auto&l) { return c.GetDepartmentList(l); }))
            out.push_back(d.dept_code.str() + "<" + d.parent_code.str() + ":" + d.dept_name.str());
        return out;
    };
    EXPECT_TRUE(c.SaveDepartment(Dept("D1", 0, "", "Sales")));
    EXPECT_TRUE(c.SaveDepartment(Dept("D11", 1, "D1", "Retail")));
    EXPECT_EQ(names(), (std::vector<std::string>{"D1<:Sales", "D11<D1:Retail"}));

    // Code, level and parent match the stored entry, so the save replaces the name instead of
    // being refused as a duplicate. The next save uses the same code with another level and
    // parent, and that one is refused.
    EXPECT_TRUE(c.SaveDepartment(Dept("D11", 1, "D1", "Shops"))); // a rename
    EXPECT_EQ(names(), (std::vector<std::string>{"D1<:Sales", "D11<D1:Shops"}));

    EXPECT_FALSE(c.SaveDepartment(Dept("D11", 0, "", "Other"))); // the code exists elsewhere
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Text("IDS_DUPULICATE_USER_ID")});

    EXPECT_TRUE(c.DeleteDepartment("D11"));
    EXPECT_EQ(names(), std::vector<std::string>{"D1<:Sales"});
    // The first delete removed the code, so repeating it is the case of a missing department:
    // false and one box, with no exception.
    EXPECT_FALSE(c.DeleteDepartment("D11"));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Text("IDS_S_NO_USER")});
}

TEST_F(StoreTest, AdministratorsAddChangeDelete)
{
    EXPECT_TRUE(c.SaveAdministrator("kim", "pw", 0));
    EXPECT_TRUE(c.SaveAdministrator("lee", "pw", 1));
    // Saving an id that exists overwrites password and authority. The list below still counts 2
    // administrators, not 3.
    EXPECT_TRUE(c.SaveAdministrator("kim", "new", 1)); // a change
    std::unique_ptr<wkManager> m;
    EXPECT_TRUE(c.GetAdministrator("kim", m));
    ASSERT_TRUE(m);
    EXPECT_EQ(m->authority, 1);
    // The password is read from the store itself. The first entry is still kim's, as lee was saved
    // with "pw".
    EXPECT_EQ(store.Administrators().front().password, "new");
    EXPECT_EQ(ListOf<wkManager>([](auto& c, auto& l) { return c.GetAdministratorList(l); }).size(), 2u);

    EXPECT_TRUE(c.DeleteAdministrator("kim"));
    EXPECT_EQ(Thrown([&] { c.GetAdministrator("kim", m); }), LoadUiTextNarrow("IDS_S_NO_ADMINISTRATOR"));
    // m still held kim from the earlier successful call, so this checks that a failed lookup
    // empties the caller's pointer instead of leaving the old record in it.
    EXPECT_FALSE(m);
    EXPECT_EQ(Thrown([&] { c.DeleteAdministrator("kim"); }),
              LoadUiTextNarrow("IDS_S_FAIL_DELETE_ADMINISTRATOR"));
    // Administrator failures reach the caller as exceptions only. A box as well would report the
    // same failure twice.
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(StoreTest, UsersImportRegisterChangeDelete)
{
    store.AddDepartment(Dept("D1", 0, "", "Sales"));
    // Sent as 2, 1 but listed as 1, 2: the list comes back in order of user number, not of
    // arrival.
    EXPECT_TRUE(c.SaveUserBatch({User(2, "Lee"), User(1, "Kim")}));
    EXPECT_EQ(Users(), (std::vector<std::string>{"1:Kim:", "2:Lee:"}));
    EXPECT_EQ(c.CheckUserNumber(1), 0) << "not yet in a department";

    // The registration carries no name, yet the user is listed as "1:Kim:D1" afterwards.
    // Registering adds the department to the imported user and keeps the name.
    wkUser reg;
    reg.user_number = 1;
    reg.dept_code = "D1";
    reg.retired = "N";
    EXPECT_TRUE(c.RegisterUser(reg));
    EXPECT_EQ(Users(), (std::vector<std::string>{"1:Kim:D1", "2:Lee:"}));
    // The answer turns from 0 to 1 once the user has a department, so 0 does not mean that the
    // number is unknown.
    EXPECT_EQ(c.CheckUserNumber(1), 1);
    reg.user_number = 9;
    EXPECT_EQ(Thrown([&] { c.RegisterUser(reg); }), LoadUiTextNarrow("IDS_S_NO_USER"));

    wkUser change = User(2, "Lee Jun");
    change.dept_code = "D1";
    change.column_1 = "Full time";
    change.retired = "Y";
    EXPECT_TRUE(c.UpdateUser(change));
    EXPECT_EQ(Users(), (std::vector<std::string>{"1:Kim:D1", "2:Lee Jun:D1"}));
    EXPECT_EQ(Thrown([&] { c.UpdateUser(User(9, "Nobody")); }), LoadUiTextNarrow("IDS_S_NO_USER"));

    // Searches by field and scope; column values.
    const auto found = [&](int field, const char* text, const char* scope) {
        // Returns the matching numbers in list order. In these calls field 0 searches the name, 1
        // the department's name and 2 the text in column_1, with % standing for a run of
        // characters. "%e%" finds "Lee Jun" but not "Kim", and "Sal%" finds both users through
        // "Sales", although their department code is D1.
        std::vector<int> out;
        for (const auto& u :
             ListOf<wkUser>([&](auto&c, auto&l) { return c.SearchUsers(field, text, scope, l); }))
            out.push_back(u.user_number);
        return out;
    };
    EXPECT_EQ(found(0, "%e%", "A"), std::vector<int>{2});
    EXPECT_EQ(found(0, "%e%", "N"), std::vector<int>{}) << "a user who has left is found only with A";
    EXPECT_EQ(found(1, "Sal%", "A"), (std::vector<int>{1, 2}));
    EXPECT_EQ(found(2, "Full%", "A"), std::vector<int>{2});
    std::list<std::string> values;
    EXPECT_TRUE(c.GetUserColumnValues(1, values));
    // User 1 has no text in this column, and the empty value is not listed.
    EXPECT_EQ(values, std::list<std::string>{"Full time"});

    EXPECT_TRUE(c.DeleteUser(1));
    EXPECT_EQ(Users(), std::vector<std::string>{"2:Lee Jun:D1"});
    // User deletion reports a missing number with a box, whereas RegisterUser and UpdateUser throw
    // the same text.
    EXPECT_FALSE(c.DeleteUser(1));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Text("IDS_S_NO_USER")});
}

TEST_F(StoreTest, GroupUsersComeBeforeTheFullListOnOneList)
{
    store.AddUser(User(1, "Kim"));
    store.AddUser(User(2, "Lee"));
    store.AddUser(User(3, "Park"));
    wkGroup night;
    night.group_id = 7;
    night.group_name = "Night";
    store.AddGroup(night, {3});
    EXPECT_EQ(ListOf<wkGroup>([](auto& c, auto& l) { return c.GetGroupList(l); }).size(), 1u);

    CBaseController::RecordList<wkUser> list;
    EXPECT_TRUE(c.GetGroupUsers(7, list));
    // The same list is passed again without clearing it. The getters append, so the group's user 3
    // comes first and the full list 1, 2, 3 follows, with user 3 present twice.
    EXPECT_TRUE(c.GetUserList(list));
    std::vector<int> numbers;
    for (const auto& u : list)
        numbers.push_back(u->user_number);
    EXPECT_EQ(numbers, (std::vector<int>{3, 1, 2, 3}));
}

TEST_F(StoreTest, PhotosUploadReplaceErase)
{
    store.AddUser(User(5, "Kim"));
    const std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G'};
    boost::shared_ptr<CBaseController::Picture> picture;
    // A missing photo is an ordinary state, so the call returns false without a box; the next line
    // checks that.
    EXPECT_FALSE(c.GetUserPicture(5, picture)) << "no photo yet: silent";
    EXPECT_TRUE(boxes.Texts().empty());

    // The length is passed separately from the pointer and must match the buffer, here 4 bytes.
    EXPECT_TRUE(c.EnrollUserPicture(5, 4, png.data()));
    EXPECT_TRUE(c.GetUserPicture(5, picture));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->bytes(), png);
    EXPECT_EQ(picture->size(), 4);

    // Length 0 with a null pointer erases the photo and counts as success.
    EXPECT_TRUE(c.EnrollUserPicture(5, 0, nullptr));
    EXPECT_FALSE(store.Picture(5));
    // User 6 was never added, so the upload is refused and one box appears.
    EXPECT_FALSE(c.EnrollUserPicture(6, 4, png.data()));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Text("IDS_FAIL_ENROLL_USER_PICTURE")});
}

TEST_F(StoreTest, TimeCodesAddChangeDelete)
{
    const auto codes = [&] {
        std::vector<std::string> out;
        for (const auto& t : ListOf<wkTimeCode>([](auto&c, auto&l) { return c.GetTimeCodeList(l); }))
            out.push_back(t.code.str() + ":" + t.name.str());
        return out;
    };
    wkTimeCode t;
    t.code = "10";
    t.name = "Day";
    t.kind = "10";
    EXPECT_TRUE(c.InsertTimeCode(t));
    // Inserting does not overwrite: the same code a second time is refused as a duplicate.
    // Changing the name takes UpdateTimeCode.
    EXPECT_FALSE(c.InsertTimeCode(t));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Text("IDS_DUPULICATE_USER_ID")});
    t.name = "Day shift";
    EXPECT_TRUE(c.UpdateTimeCode(t));
    EXPECT_EQ(codes(), std::vector<std::string>{"10:Day shift"});

    EXPECT_TRUE(c.DeleteTimeCode("10"));
    EXPECT_EQ(codes(), std::vector<std::string>{});
    // For a code that is already gone the delete throws, while the update below returns false and
    // shows a box. Callers have to handle both forms.
    EXPECT_EQ(Thrown([&] { c.DeleteTimeCode("10"); }), LoadUiTextNarrow("IDS_S_FAIL_DELETE_ADMINISTRATOR"));
    EXPECT_FALSE(c.UpdateTimeCode(t));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Text("IDS_FAIL_INSERT_USER")});
}

TEST_F(StoreTest, SchedulesSaveLoadAndApply)
{
    store.AddUser(User(12, "Kim"));
    CBaseController::RecordList<wkDeptSchedule> days;
    // Two days in March and one in April, so a query for March must return 2 of the 3. Each start
    // is the date followed by the time, for example "20240301090000".
    for (const char* date : {"20240301", "20240302", "20240401"}) {
        auto s = boost::make_shared<wkDeptSchedule>();
        s->dept_code = "D1";
        s->date = date;
        s->work_code = "10";
        s->work_start = std::string(date) + "090000";
        days.push_back(s);
    }
    // The notices 0 and 1 go out before and after the saves, and the store keeps them in the order
    // received.
    EXPECT_TRUE(c.NotifyWorkDataChange(0));
    EXPECT_TRUE(c.SaveDeptSchedules(days));
    EXPECT_TRUE(c.SaveDeptSchedulesFinal({days.back()}));
    EXPECT_TRUE(c.NotifyWorkDataChange(1));
    EXPECT_EQ(store.WorkDataNotices(), (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(ListOf<wkDeptSchedule>([](auto& c, auto& l) {
                  return c.GetDeptSchedules("20240301", "20240331", "D1", l);
              }).size(),
              2u);

    // Copies D1's schedule to D11 from the given day on. 20240301 lies before the start and is
    // left out, so 20240302 and 20240401 remain.
    EXPECT_TRUE(c.ApplyDeptScheduleToDept("D11", "20240302", "D1"));
    EXPECT_EQ(ListOf<wkDeptSchedule>([](auto& c, auto& l) {
                  return c.GetDeptSchedules("20240301", "20241231", "D11", l);
              }).size(),
              2u);

    EXPECT_TRUE(c.ApplyScheduleToUser(12, "20240302", "D1"));
    // "9999" as both bounds asks for the whole schedule without a date limit, so the April day is
    // included.
    auto all =
        ListOf<wkUserSchedule>([](auto& c, auto& l) { return c.GetUserSchedules(12, "9999", "9999", l); });
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].day, "20240302");
    EXPECT_EQ(all[0].work_start, "20240302090000");
    // User 99 does not exist; the refusal arrives as an exception rather than a box.
    EXPECT_EQ(Thrown([&] { c.ApplyScheduleToUser(99, "20240301", "D1"); }),
              LoadUiTextNarrow("IDS_S_FAIL_INSERT_ADMINISTRATOR"));

    auto own = boost::make_shared<wkUserSchedule>();
    own->day = "20240305";
    own->user_number = 12;
    own->work_code = "20";
    EXPECT_TRUE(c.SaveUserSchedules({own}));
    // Within March there are now the applied 20240302 and the user's own 20240305. The applied
    // 20240401 falls outside the range.
    all = ListOf<wkUserSchedule>(
        [](auto& c, auto& l) { return c.GetUserSchedules(12, "20240301", "20240331", l); });
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].work_code, "20");

    EXPECT_TRUE(c.ReprocessAttendance("20240301", "20240331", 12));
    ASSERT_EQ(store.Reprocessings().size(), 1u);
    EXPECT_EQ(store.Reprocessings()[0].selector, 12);
}

TEST_F(StoreTest, DayResultsAndTheirCorrection)
{
    // Users and days are added out of order, so the sorted keys expected below cannot come from
    // the order of insertion.
    for (const int user : {2, 1}) {
        for (const char* day : {"20240302", "20240301", "20240401"}) {
            workResultUowt r;
            r.user_number = user;
            r.day = day;
            r.check_in = std::string(day) + "083000";
            r.check_out = std::string(day) + "180000";
            store.AddDayResult(r);
        }
    }
    const auto keys = [](const std::vector<workResultUowt>& rs) {
        std::vector<std::string> out;
        for (const auto& r : rs)
            out.push_back(std::to_string(r.user_number) + "/" + r.day.str());
        return out;
    };
    // Grouped by the selector (0 by day, 2 by user), by user and day inside;
    // the caller's list is appended to.
    CBaseController::RecordList<workResultUowt> list;
    EXPECT_TRUE(c.GetWorkResults("20240301", "20240331", 0, list));
    EXPECT_TRUE(c.GetWorkResults("20240301", "20240331", 2, list));
    // The third argument is a user number here, not a selector as in the two calls above. The list
    // grows by 4, 4 and 1 entries to 9.
    EXPECT_TRUE(c.GetUserWorkResults("20240301", "20240301", 2, list));
    std::vector<workResultUowt> got;
    for (const auto& p : list)
        got.push_back(*p);
    EXPECT_EQ(keys(got),
              (std::vector<std::string>{"1/20240301", "2/20240301", "1/20240302", "2/20240302", "1/20240301",
                                        "1/20240302", "2/20240301", "2/20240302", "2/20240301"}));

    workResult fix;
    fix.day = "20240301";
    fix.user_number = 1;
    fix.check_in = "20240301090000";
    // "9999" leaves a stamp as it is, while an empty stamp deletes it. The first save changes user
    // 1's check-in and keeps the 18:00 check-out; the second keeps user 2's 08:30 check-in and
    // removes the check-out.
    fix.check_out = "9999";
    fix.remark = "late bus";
    EXPECT_TRUE(c.SaveWorkResult(fix));
    fix.check_in = "9999";
    fix.check_out = ""; // deleted
    fix.user_number = 2;
    EXPECT_TRUE(c.SaveWorkResult(fix));
    // The store returns its results by user and then by day. With three days per user, index 0 is
    // user 1 on 20240301 and index 3 is user 2 on the same day.
    const auto stored = store.DayResults();
    EXPECT_EQ(stored[0].check_in, "20240301090000");
    EXPECT_EQ(stored[0].check_out, "20240301180000");
    EXPECT_EQ(stored[0].remark, "late bus");
    EXPECT_EQ(stored[3].check_in, "20240301083000");
    EXPECT_TRUE(stored[3].check_out.empty());

    fix.day = "20240309"; // no result that day
    // A correction needs an existing day result; it does not create one.
    EXPECT_FALSE(c.SaveWorkResult(fix));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Text("IDS_FAIL_INSERT_USER")});
}

TEST_F(StoreTest, LogsAndOutReturnRecords)
{
    // The second and third times lie one second apart on either side of midnight, which tests that
    // the range includes its end but nothing after it.
    for (const auto& [user, time] : std::vector<std::pair<int, const char*>>{
             {1, "20240301080000"}, {2, "20240301235959"}, {1, "20240302000000"}}) {
        workLog l;
        l.user_number = user;
        l.time = time;
        store.AddWorkLog(l);
        workOutIn o;
        o.user_number = user;
        o.record_stamp = time;
        o.out_stamp = time;
        store.AddOutIn(o);
    }
    // User number -1 asks for the logs of all users. The entry at 23:59:59 equals the upper bound
    // and is counted; the one at midnight is not.
    EXPECT_EQ(ListOf<workLog>([](auto& c, auto& l) {
                  return c.GetWorkLogs("20240301000000", "20240301235959", -1, l);
              }).size(),
              2u);
    EXPECT_EQ(ListOf<workLog>([](auto& c, auto& l) {
                  return c.GetWorkLogs("20240301000000", "20240302235959", 1, l);
              }).size(),
              2u);

    workOutIn change;
    change.user_number = 1;
    // The record is found by user and record_stamp. After the save its record_stamp is the new out
    // time, 08:10, so a later change must name that stamp and not 08:00.
    change.record_stamp = "20240301080000";
    change.out_stamp = "20240301081000";
    change.return_stamp = "20240301090000";
    change.remark = "bank";
    EXPECT_TRUE(c.SaveOutIn(change));
    auto outs = ListOf<workOutIn>(
        [](auto& c, auto& l) { return c.GetOutInList("20240301000000", "20240301235959", 1, l); });
    ASSERT_EQ(outs.size(), 1u);
    EXPECT_EQ(outs[0].return_stamp, "20240301090000");
    EXPECT_EQ(outs[0].record_stamp, "20240301081000");

    change.record_stamp = "20240301081000";
    // "0000" in both stamps deletes the record, leaving 2 of the 3. Sending the same request again
    // finds no record and fails with a box.
    change.out_stamp = "0000";
    change.return_stamp = "0000";
    EXPECT_TRUE(c.SaveOutIn(change));
    EXPECT_EQ(store.OutIns().size(), 2u);
    EXPECT_FALSE(c.SaveOutIn(change)) << "already deleted";
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{Text("IDS_FAIL_INSERT_USER")});
}
