/*
 * Runs the department and user schedule saves against a test peer and compares what the peer
 * received, byte for byte and in order, with a list the test builds itself. A snapshot carries the
 * input of one save, the Editor takes its progress and can ask it to stop, and the inherited boxes
 * record the messages shown. The fixture registers a store with the peer first; a test may then
 * replace one command's handler to make a request fail. Several tests run more than one save, so
 * they clear the recorded requests, boxes and progress between runs where they compare them.
 */
#include "ScheduleFixtures.h"

#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "protocol/ByteCodec.h"
#include "schedules/ScheduleSave.h"
#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>

// Readable texts in failure messages.
void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace {

using Bytes = std::vector<std::uint8_t>;

// The expected payload comes from the record's own Encode, so a comparison built on it fixes which
// record is sent, not how its bytes are laid out; ScheduleStampTest pins the layout.
template <class Record> Bytes Encoded(const Record& record)
{
    Bytes bytes;
    wire::ByteWriter w(bytes);
    record.Encode(w);
    return bytes;
}

// Builds a payload of text fields, eight bytes each and zero-padded, then pads the whole to size.
// Texts({"D2", "20240227", "D"}, 64) puts D2 at byte 0, the day at 8 and D at 16, with zeros from
// there to 64. A size below eight times the number of texts would cut the last fields.
Bytes Texts(std::initializer_list<std::string> texts, std::size_t size)
{
    Bytes bytes;
    for (const std::string& text : texts) {
        bytes.insert(bytes.end(), text.begin(), text.end());
        // The size already includes the text here, so adding 8 and taking its length off lands
        // exactly eight bytes after the field's start. An empty text becomes eight zero bytes, and
        // a longer one is cut to eight.
        bytes.resize(bytes.size() + 8 - text.size(), 0);
    }
    bytes.resize(size, 0);
    return bytes;
}

// Big-endian, highest byte first: 42 becomes 0, 0, 0, 42.
Bytes Int32(std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    return {static_cast<std::uint8_t>(u >> 24), static_cast<std::uint8_t>(u >> 16),
            static_cast<std::uint8_t>(u >> 8), static_cast<std::uint8_t>(u)};
}

kov_protocol::wkDepartment Department(const std::string& code, int level, const std::string& parent)
{
    kov_protocol::wkDepartment d;
    d.dept_code = code;
    d.level = level;
    d.parent_code = parent;
    d.dept_name = "Dept " + code;
    return d;
}

kov_protocol::wkUser User(int number, const std::string& dept)
{
    kov_protocol::wkUser u;
    u.user_number = number;
    u.name = "User " + std::to_string(number);
    u.dept_code = dept;
    u.retired = "N";
    return u;
}

// D with D1 and D2 below it, D11 below D1 and D111 (level 3) below D11;
// X elsewhere.
std::vector<kov_protocol::wkDepartment> Departments()
{
    // D2 stands before D1 on purpose, so that a set sorted by code would not pass for one in list
    // order. D1111 has the same level as its parent D111, which lets the tests tell a start at
    // D111 from a start higher up.
    return {Department("D", 0, ""),        Department("D2", 1, "D"),   Department("D1", 1, "D"),
            Department("X", 0, ""),        Department("D11", 2, "D1"), Department("D111", 3, "D11"),
            Department("D1111", 3, "D111")};
}

// One row per consecutive day; addDays crosses month and year ends, so four days from 2024-02-27
// end on 2024-03-01. The middle text stays "Day" for every code, even the night code of
// UserSnapshot, because the expected records are built from the code alone.
std::vector<ScheduleGridRow> Rows(const QDate& first, int days, const QString& code = "10000001")
{
    std::vector<ScheduleGridRow> rows;
    for (int i = 0; i < days; ++i)
        rows.push_back({first.addDays(i).toString("yyyy-MM-dd"), "Day", code});
    return rows;
}

// The editor as the save sees it: records the progress, and closes after
// a given number of progress steps.
class Editor : public ScheduleSaveContext {
public:
    bool StopRequested() const override { return stop; }
    void ShowProgress(const SaveProgress& progress) override
    {
        shown.push_back(progress);
        // The flag is set inside the progress call, so the save can notice it only when it next
        // asks StopRequested. The count is that of all steps in shown, so steps left from an
        // earlier run would count too.
        if (stopAfter && shown.size() == *stopAfter)
            stop = true;
    }
    std::atomic<bool> stop{false};
    // Empty means the editor stays open for the whole save.
    std::optional<std::size_t> stopAfter;
    std::vector<SaveProgress> shown;
};

// The defaulted comparison covers command and payload, so one EXPECT_EQ on two lists checks
// number, order and content of the requests together.
struct Sent {
    std::uint32_t command;
    Bytes payload;
    bool operator==(const Sent&) const = default;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Sent. Two
// requests that differ only in their bytes print alike, for example both as "20099 (4 bytes)".
void PrintTo(const Sent& s, std::ostream* os)
{
    *os << s.command << " (" << s.payload.size() << " bytes)";
}

class ScheduleSaveTest : public PeerFixture {
protected:
    ScheduleSaveTest()
    {
        // The store registers before any test calls RefuseNth, so that the refusal is the handler
        // that stands for its command.
        store.Register(server);
        for (const auto& code : catalogue.Records())
            store.AddTimeCode(code);
        // User 42 is in the store but not among the users of DeptSnapshot, which gives the tests a
        // checked user whose department the save cannot look up.
        for (int user : {5, 7, 8, 9, 12, 42})
            store.AddUser(User(user, "D"));
    }

    // A snapshot that passes every check as long as days is at least 1 and a user is checked; the
    // refusal tests then spoil one field each. Starting on 27 February makes any save of three
    // days or more include the leap day. Checked users keep the given order and duplicates.
    DeptScheduleSnapshot DeptSnapshot(int days, std::vector<int> checked, bool includeSub = true)
    {
        DeptScheduleSnapshot s;
        s.rows = Rows(QDate(2024, 2, 27), days);
        s.deptCode = "D";
        s.includeSubDepartments = includeSub;
        s.departments = Departments();
        s.checkedUsers = std::move(checked);
        s.users = {User(7, "D"), User(8, "D1"), User(9, "D2")};
        s.catalogue = catalogue;
        return s;
    }
    // The selected user 7 only satisfies the check for a selection; the records go to the checked
    // users. The start on 30 December with a night code takes the stamps over the year's end.
    UserScheduleSnapshot UserSnapshot(int days, std::vector<int> checked)
    {
        UserScheduleSnapshot s;
        s.rows = Rows(QDate(2024, 12, 30), days, "10000002");
        s.currentUser = 7;
        s.hasSelectedRow = true;
        s.checkedUsers = std::move(checked);
        s.catalogue = catalogue;
        return s;
    }

    std::vector<Sent> Received() const
    {
        std::vector<Sent> sent;
        for (const auto& r : server.Received())
            sent.push_back({r.command, r.payload});
        return sent;
    }
    // The closing notice, a single big-endian integer. A save that completes, fails or is declined
    // ends with flag 1; a stopped one sends no notice.
    static Sent Notice(int flag) { return {20099, Int32(flag)}; }

    // Refuses the n-th request of a command (1-based) with a result code.
    void RefuseNth(std::uint32_t command, int n, std::uint32_t code = 1)
    {
        // The handler outlives this call, so the counter is shared with it rather than kept on the
        // stack. Copies of the lambda then also count together.
        auto calls = std::make_shared<std::atomic<int>>(0);
        server.Handle(command, [calls, n, code](const peer::ReceivedRequest&) {
            // Counting before comparing makes n one-based. Every other request of the command is
            // answered with code 0, so the save goes on until the n-th and would go on after it.
            return ++*calls == n ? peer::PeerAnswer::Code(code) : peer::PeerAnswer::Code(0);
        });
    }
    static QString Text(const char* key) { return LoadUiText(key); }
    // The box text of a department save that stopped midway: title, reason and place, with a blank
    // line between them. The user save shows its failure without the title.
    static QString Failure(const QString& failure, const QString& info, const QString& counter)
    {
        return Text("IDS_S_FAIL_SET_SCHEDULE") + "\n\n" + failure + "\n\n" +
               FormatUiText(Text("IDS_S_SAVE_STOPPED_AT"), {info, counter});
    }

    peer::Store store;
    WorkCodeCatalogue catalogue = SampleCatalogue();
    Editor editor;
};

TEST(ScheduleDepartmentSet, HoldsTheDepartmentAndItsDescendantsBreadthFirst)
{
    const auto departments = Departments();
    // Siblings keep the order of the list, hence D2 before D1, and a whole level comes before the
    // next one.
    EXPECT_EQ(CollectSubDepartments(departments, "D"),
              (std::vector<std::string>{"D", "D2", "D1", "D11", "D111", "D1111"}));
    EXPECT_EQ(CollectSubDepartments(departments, "D11"), (std::vector<std::string>{"D11", "D111", "D1111"}));
    // Below level 3 nothing is looked for.
    EXPECT_EQ(CollectSubDepartments(departments, "D111"), (std::vector<std::string>{"D111"}));
    // An unknown code gives no set at all, which is different from a set holding only the
    // department itself. The save turns this into a failure, as the "a department gone" case below
    // shows.
    EXPECT_EQ(CollectSubDepartments(departments, "gone"), std::nullopt);
}

TEST_F(ScheduleSaveTest, DepartmentSaveSendsEveryRequestInOrder)
{
    struct Case {
        int days;
        bool includeSub;
        std::vector<int> users;
        std::vector<std::string> subDepartments;
    };
    // The first case checks user 7 twice and the unrecorded user 42: duplicates are sent again and
    // not merged, and a missing record does not end the save.
    const std::vector<Case> cases = {
        {31, true, {7, 8, 9, 42, 7}, {"D2", "D1", "D11", "D111", "D1111"}},
        {31, false, {9}, {}}, // no sub-departments without the check box
        {1, true, {8}, {"D2", "D1", "D11", "D111", "D1111"}},
    };
    for (const Case& c : cases) {
        server.ClearReceived();
        boxes.Clear();
        editor.shown.clear();
        const DeptScheduleSnapshot snapshot = DeptSnapshot(c.days, c.users, c.includeSub);
        EXPECT_EQ(RunDeptScheduleSave(snapshot, editor), SaveOutcome::Completed);

        std::vector<Sent> expected;
        kov_protocol::wkDeptSchedule last;
        for (int r = 0; r < c.days; ++r) {
            // Kept after the loop because the next request, 20104, repeats the record of the last
            // day.
            last = MakeDeptScheduleRecord("D", QDate(2024, 2, 27).addDays(r), "10000001", catalogue);
            expected.push_back({20103, Encoded(last)});
        }
        expected.push_back({20104, Encoded(last)});
        // The chosen department itself gets no 20045 request, although it heads the collected set.
        // Each payload names the sub-department, the first day and the chosen department.
        for (const std::string& sub : c.subDepartments)
            expected.push_back({20045, Texts({sub, "20240227", "D"}, 64)});
        for (int user : c.users) {
            // User 42 has no record: an empty department code.
            const std::string dept = user == 7 ? "D" : user == 8 ? "D1" : user == 9 ? "D2" : "";
            // Two text fields of eight bytes followed by the user number, 20 bytes in all. The day
            // is the first of the range, not the last.
            Bytes payload = Texts({"20240227", dept}, 16);
            const Bytes number = Int32(user);
            payload.insert(payload.end(), number.begin(), number.end());
            expected.push_back({20057, payload});
        }
        expected.push_back(Notice(1));
        EXPECT_EQ(Received(), expected) << c.days << " days, " << c.users.size() << " users";

        ASSERT_FALSE(editor.shown.empty());
        const SaveProgress& end = editor.shown.back();
        // The final step belongs to the last checked user. In the first case that is "User.7" with
        // "5/5", as the duplicate counts; arg replaces both %1 at once.
        EXPECT_EQ(end.info, QString("User.%1").arg(c.users.back()));
        EXPECT_EQ(end.counter, QString("%1/%1").arg(c.users.size()));
        EXPECT_EQ(end.percent, 100);
        ASSERT_EQ(boxes.Boxes().size(), 2u);
        EXPECT_EQ(boxes.Boxes()[0].text, Text("IDS_Q_SET_USER_SCHEDULE"));
        EXPECT_EQ(boxes.Boxes()[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(boxes.Boxes()[1].text, Text("IDS_S_COMPLETE_SET_SCHEDULE"));
        EXPECT_EQ(boxes.Boxes()[1].icon, MessageIcon::Information);
    }
    // The row progress of the first case counts the days.
}

TEST_F(ScheduleSaveTest, DepartmentProgressCountsDaysThenDepartmentsThenUsers)
{
    EXPECT_EQ(RunDeptScheduleSave(DeptSnapshot(3, {7, 8}, false), editor), SaveOutcome::Completed);
    std::vector<std::pair<QString, QString>> shown;
    for (const SaveProgress& p : editor.shown)
        shown.emplace_back(p.info, p.counter);
    // Without sub-departments the middle stage still shows three waiting steps, and they keep the
    // day counter at its end. The counter then starts anew over the checked users.
    EXPECT_EQ(shown, (std::vector<std::pair<QString, QString>>{{"Dept.D", "1/3"},
                                                               {"Dept.D", "2/3"},
                                                               {"Dept.D", "3/3"},
                                                               {"Wait.....", "3/3"},
                                                               {"Wait.....", "3/3"},
                                                               {"Wait.....", "3/3"},
                                                               {"User.7", "1/2"},
                                                               {"User.8", "2/2"}}));
    EXPECT_EQ(editor.shown[0].percent, 33);
}

TEST_F(ScheduleSaveTest, RefusedRequestStopsThereWithItsTextAndWhereItStopped)
{
    const QString change = Text("IDS_S_FAIL_CHANGE_WORK_DATA");
    const QString apply = Text("IDS_S_FAIL_INSERT_ADMINISTRATOR");
    struct Case {
        std::uint32_t command;
        int nth;
        std::uint32_t code;
        std::size_t sentBefore; // requests before the closing notice, the refused one included
        std::vector<QString> boxes;
    };
    // 5 days, sub-departments D2 D1 D11 D111 D1111, users 7 8 9.
    const std::vector<Case> cases = {
        {20103, 3, 1, 3, {Failure(change, "Dept.D", "3/5")}},
        {20103, 1, 4, 1, {Text("IDS_S_RETRY_LOGIN"), Failure(change, "Dept.D", "1/5")}},
        {20104, 1, 1, 6, {Failure(change, "Wait.....", "5/5")}},
        {20045, 2, 1, 8, {Failure(apply, "Dept.D1", "3/6")}},
        {20057, 3, 1, 14, {Failure(apply, "User.9", "3/3")}},
    };
    for (const Case& c : cases) {
        server.ClearReceived();
        boxes.Clear();
        store.Register(server);
        RefuseNth(c.command, c.nth, c.code);
        EXPECT_EQ(RunDeptScheduleSave(DeptSnapshot(5, {7, 8, 9}), editor), SaveOutcome::Failed);
        const std::vector<Sent> sent = Received();
        // An assertion, since the next lines index into the list. The one extra request is the
        // closing notice, so nothing else followed the refusal.
        ASSERT_EQ(sent.size(), c.sentBefore + 1) << c.command;
        EXPECT_EQ(sent[c.sentBefore - 1].command, c.command);
        EXPECT_EQ(sent.back(), Notice(1));
        std::vector<QString> texts = boxes.Texts();
        texts.erase(texts.begin()); // the question
        EXPECT_EQ(texts, c.boxes) << c.command;
    }
}

TEST_F(ScheduleSaveTest, RefusedClosingNoticeShowsItsFailureInPlaceOfTheCompletion)
{
    // Only the first notice is refused; a second attempt would be accepted, so the count below is
    // what shows that none is made.
    RefuseNth(20099, 1);
    EXPECT_EQ(RunDeptScheduleSave(DeptSnapshot(2, {7}), editor), SaveOutcome::Failed);
    EXPECT_EQ(server.ReceivedFor(20099).size(), 1u); // no second notice
    EXPECT_EQ(server.ReceivedFor(20057).size(), 1u);
    // The text stands alone here, without the title and the place that Failure adds, since all the
    // data requests had already gone through.
    EXPECT_EQ(boxes.Texts(),
              (std::vector<QString>{Text("IDS_Q_SET_USER_SCHEDULE"), Text("IDS_S_FAIL_CHANGE_WORK_DATA")}));
}

TEST_F(ScheduleSaveTest, LostConnectionEndsTheSaveWithTheTransportsText)
{
    // The first 20045 is for D2, so the save stops at 2/6. The closing notice still reaches the
    // peer after the connection was dropped.
    server.SetFault(20045, {.closeWithoutAnswer = true});
    EXPECT_EQ(RunDeptScheduleSave(DeptSnapshot(2, {7}), editor), SaveOutcome::Failed);
    EXPECT_EQ(server.ReceivedFor(20045).size(), 1u);
    EXPECT_EQ(server.ReceivedFor(20057).size(), 0u);
    EXPECT_EQ(Received().back(), Notice(1));
    const std::vector<QString> texts = boxes.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[1].startsWith(Text("IDS_S_FAIL_SET_SCHEDULE"))) << texts[1].toStdString();
    EXPECT_TRUE(texts[1].endsWith(FormatUiText(Text("IDS_S_SAVE_STOPPED_AT"), {"Dept.D2", "2/6"})));
    // The transport's wording is not fixed here. The text only has to be longer than the same
    // message with an empty reason.
    EXPECT_GT(texts[1].size(), Failure("", "Dept.D2", "2/6").size()); // the transport's own text is there
}

TEST_F(ScheduleSaveTest, RefusedChecksSendOnlyTheClosingNotice)
{
    struct Case {
        const char* what;
        std::function<void(DeptScheduleSnapshot&)> change;
        QString text;
    };
    // Rows start on 27 February, so index 2 is the leap day and index 1 the 28th. The text names
    // the day of the bad row.
    const std::vector<Case> cases = {
        {"no rows", [](auto& s) { s.rows.clear(); }, Text("IDS_S_SET_SCHEDULE")},
        {"no department", [](auto& s) { s.deptCode.clear(); }, Text("IDS_S_CHOOSE_DEPT")},
        {"no checked user", [](auto& s) { s.checkedUsers.clear(); }, Text("IDS_S_CHOOSE_USER")},
        {"an unknown code", [](auto& s) { s.rows[2].code = "99999999"; },
         FormatUiText(Text("IDS_S_NO_WORK_CODE_ON_DAY"), {"2024-02-29"})},
        {"an empty code", [](auto& s) { s.rows[1].code.clear(); },
         FormatUiText(Text("IDS_S_NO_WORK_CODE_ON_DAY"), {"2024-02-28"})},
        {"a department gone", [](auto& s) { s.deptCode = "gone"; }, Text("IDS_S_FAIL_BRING_DEPT_DEPTH")},
    };
    for (const Case& c : cases) {
        server.ClearReceived();
        boxes.Clear();
        // A fresh snapshot for each case keeps one alteration from reaching the next.
        DeptScheduleSnapshot snapshot = DeptSnapshot(4, {7});
        c.change(snapshot);
        EXPECT_EQ(RunDeptScheduleSave(snapshot, editor), SaveOutcome::Failed) << c.what;
        EXPECT_EQ(Received(), std::vector<Sent>{Notice(1)}) << c.what;
        // The one box is the failure, so the checks come before the question, and no place is
        // given because nothing was sent yet.
        EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_S_FAIL_SET_SCHEDULE") + "\n\n" + c.text})
            << c.what;
    }
}

TEST_F(ScheduleSaveTest, AnswerNoSendsTheClosingNoticeAlone)
{
    // The other tests queue no answer, and their saves go ahead after the question.
    boxes.QueueAnswer(MessageAnswer::No);
    EXPECT_EQ(RunDeptScheduleSave(DeptSnapshot(3, {7}), editor), SaveOutcome::Declined);
    EXPECT_EQ(Received(), std::vector<Sent>{Notice(1)});
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

TEST_F(ScheduleSaveTest, StopEndsTheSaveBeforeItsNextRequestWithoutABox)
{
    editor.stopAfter = 2; // the editor closes after the second day
    EXPECT_EQ(RunDeptScheduleSave(DeptSnapshot(5, {7}), editor), SaveOutcome::Stopped);
    const std::vector<Sent> sent = Received();
    // Two day records and nothing more: a stopped save sends neither 20104 nor the closing notice,
    // unlike a declined or failed one.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].command, 20103u);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{Text("IDS_Q_SET_USER_SCHEDULE")});
    EXPECT_EQ(editor.shown.size(), 2u);
}

TEST_F(ScheduleSaveTest, UserSaveSendsEveryDayOfEveryCheckedUser)
{
    EXPECT_EQ(RunUserScheduleSave(UserSnapshot(3, {12, 5}), editor), SaveOutcome::Completed);
    std::vector<Sent> expected;
    // User by user, each with all days, in the order they were checked and not by number.
    for (int user : {12, 5}) {
        for (int r = 0; r < 3; ++r) {
            // A night code across the year's end: its stamps move to the next day.
            auto record = MakeUserScheduleRecord(user, QDate(2024, 12, 30).addDays(r), "10000002", catalogue);
            expected.push_back({20113, Encoded(record)});
        }
    }
    expected.push_back(Notice(1));
    EXPECT_EQ(Received(), expected);
    // Index 2 is user 12 on 1 January.
    EXPECT_EQ(server.ReceivedFor(20113)[2].payload.size(), 404u);
    std::vector<QString> counters;
    for (const SaveProgress& p : editor.shown)
        counters.push_back(p.info + " " + p.counter);
    // The day counter starts again at 1/3 for each user; there is no count over the whole save.
    EXPECT_EQ(counters, (std::vector<QString>{"User.12 1/3", "User.12 2/3", "User.12 3/3", "User.5 1/3",
                                              "User.5 2/3", "User.5 3/3"}));
    EXPECT_EQ(boxes.Texts(), (std::vector<QString>{FormatUiText(Text("IDS_Q_SAVE_SCHEDULE"), {" "}),
                                                   Text("IDS_S_COMPLETE_SET_SCHEDULE")}));
}

TEST_F(ScheduleSaveTest, UserSaveRefusalsAndFailures)
{
    const QString change = Text("IDS_S_FAIL_CHANGE_WORK_DATA");
    // A refused day: the request's text and where it stopped.
    RefuseNth(20113, 5);
    // Three days of user 12 come first, so the fifth request is the second day of user 5, hence
    // "User.5" and "2/3".
    EXPECT_EQ(RunUserScheduleSave(UserSnapshot(3, {12, 5}), editor), SaveOutcome::Failed);
    EXPECT_EQ(server.ReceivedFor(20113).size(), 5u);
    EXPECT_EQ(Received().back(), Notice(1));
    EXPECT_EQ(boxes.Texts().back(),
              change + "\n\n" + FormatUiText(Text("IDS_S_SAVE_STOPPED_AT"), {"User.5", "2/3"}));

    // The checks: no selected user, no rows.
    for (const auto& alter : std::vector<std::function<void(UserScheduleSnapshot&)>>{
             [](auto& s) { s.hasSelectedRow = false; }, [](auto& s) { s.currentUser = -1; },
             [](auto& s) { s.rows.clear(); }}) {
        server.ClearReceived();
        boxes.Clear();
        UserScheduleSnapshot snapshot = UserSnapshot(2, {12});
        alter(snapshot);
        EXPECT_EQ(RunUserScheduleSave(snapshot, editor), SaveOutcome::Failed);
        EXPECT_EQ(Received(), std::vector<Sent>{Notice(1)});
        ASSERT_EQ(boxes.Texts().size(), 1u);
    }
    // The boxes were cleared at the start of each round, so this is the text of the last
    // alteration, the one without rows. For the other two only the number of boxes is checked.
    EXPECT_EQ(boxes.Texts()[0], Text("IDS_S_SET_SCHEDULE"));
}

} // namespace
