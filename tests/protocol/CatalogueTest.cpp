// Every request function of the catalogue against the test server: the
// payload the server receives, the answer checks, and the failure road of
// every result code.
#include "protocol/CBaseController.h"

#include "RecordVectors.h"
#include "peer/PeerFixture.h"
#include "protocol/ProtocolErrors.h"
#include "protocol/records/Records.h"
#include "text/TextConversion.h"
#include "text/UiText.h"

#include <QJsonArray>

#include <functional>

using namespace kov_protocol;

namespace {

// How a failed call makes itself known: Box shows the failure text and returns false, Throw raises
// the text as an exception. Unchecked does neither, because CheckUserNumber hands the result code
// back; its row takes 1 as success.
enum class Road { Box, Throw, Unchecked };

// The defaults are also what Run() leaves behind when the call throws, so "not ok, nothing
// appended" can be checked in the same way on both roads.
struct Outcome {
    bool ok = false;
    std::size_t appended = 0; // records appended, or 1 for a single result received
};

using Caller = std::function<Outcome(CBaseController&)>;

// One command as the catalogue states it.
struct Row {
    // Not unique among the rows: 20115 serves two functions that fail on different roads.
    std::uint32_t command;
    const char* function;
    Road road;
    // Codes 3, 4 and 5 then show a box of their own before the failure text, whichever road that
    // takes. UpdateUser answered with code 3 shows one box and then throws its failure text.
    bool resultCodeBoxes;
    // Null only for the Unchecked row, where no text is expected.
    const char* failureKey;
    const char* notFoundKey;  // replaces the failure key for code 2
    const char* duplicateKey; // replaces the failure key for code 7
    // With code 2 the call still returns false, but shows no box and throws nothing.
    bool silentNotFound;
    // The answers are sized from this: two records for a list, one for the single administrator,
    // and one and a half to provoke a refusal.
    std::size_t slot; // answer: list of slot-byte records (0: payload not looked at)
    Caller call;
    std::string payloadHex; // what the server must receive
};

// Turns a request that fills a record list into a Caller. The list is new on each call, so its
// size is the number of records appended. T has to be named by the row, because it cannot be
// deduced from a generic lambda. f is captured by value, so the Caller can outlive this function.
template <class T, class F> Caller List(F f)
{
    return [f](CBaseController& c) {
        CBaseController::RecordList<T> list;
        const bool ok = f(c, list);
        return Outcome{ok, list.size()};
    };
}

// For requests that return only success or failure; they bring no records, so appended is fixed at
// 0.
template <class F> Caller Plain(F f)
{
    return [f](CBaseController& c) { return Outcome{static_cast<bool>(f(c)), 0}; };
}

// The hex is later compared as text with the output of ToHex(), so the vectors must use the same
// letter case.
std::string RecordHex(const char* record)
{
    return RecordVector(record)["hex"].toString().toStdString();
}
std::string PayloadHex(const char* payload)
{
    return PayloadVector(payload)["hex"].toString().toStdString();
}

// The hex of a text in a zero-padded field.
std::string Field(const std::string& text, std::size_t width)
{
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    // Pads with zeros: "D1" in a field of 4 gives 44310000. resize() would also cut a longer text
    // without notice, so the text must fit.
    bytes.resize(width, 0);
    return ToHex(bytes);
}

// Payload of a period query: two 14-byte stamps, the selector and 32 zero bytes, 64 bytes in all
// with a 4-byte selector. A day such as "20240301" leaves the last six bytes of its field zero.
// The selector comes as finished hex, high byte first, so 2 is written 00000002.
std::string QueryHex(const std::string& from, const std::string& to, const std::string& selectorHex)
{
    return Field(from, 14) + Field(to, 14) + selectorHex + std::string(64, '0');
}

// Builds the input from the same vector that states the expected payload, so the two cannot drift
// apart. Only the number and the name are set.
std::list<wkUser> BatchUsers()
{
    std::list<wkUser> users;
    for (const auto& v : PayloadVector("SaveUserBatch")["records"].toArray()) {
        wkUser u;
        u.user_number = v.toObject()["user_number"].toInt();
        u.name = ToNarrow(v.toObject()["name"].toString());
        users.push_back(u);
    }
    return users;
}

template <class T> CBaseController::RecordList<T> OneRecordList(const char* record)
{
    return {boost::make_shared<T>(VectorRecord<T>(record))};
}

// Keys of the text table. The expected texts are loaded through them at run time, so the tests
// hold no wording of their own.
constexpr const char* kUserList = "IDS_FAIL_BRING_USER_LIST";
constexpr const char* kInsertUser = "IDS_FAIL_INSERT_USER";
constexpr const char* kDuplicate = "IDS_DUPULICATE_USER_ID";
constexpr const char* kNoUser = "IDS_S_NO_USER";
constexpr const char* kChangeWork = "IDS_S_FAIL_CHANGE_WORK_DATA";
constexpr const char* kBringAdmin = "IDS_FAIL_BRING_ADMINISTRATOR";
// Keys are shared across subjects, so the name does not tell which commands use it: the schedule
// commands 20045 and 20057 fail with this one too.
constexpr const char* kInsertAdmin = "IDS_S_FAIL_INSERT_ADMINISTRATOR";

// The rows are a function-local static, so the vectors are read on first use, inside a running
// test, and not during static initialization. Later calls return the same rows.
const std::vector<Row>& Catalogue()
{
    using C = CBaseController;
    static const std::string int32 = PayloadHex("Int32"); // 1234
    // Static, so the lambdas in the rows can use it without a capture, long after this function
    // has returned.
    static const std::string adminId = "abcdefghijklmnopqrst";
    static const std::vector<Row> rows = {
        // Options, terminals, groups, departments.
        {20011, "GetEnvironment", Road::Box, false, kUserList, nullptr, nullptr, false, 24,
         List<wkEnvironment>([](C& c, auto& l) { return c.GetEnvironment(l); }), ""},
        {20012, "SetEnvironment", Road::Box, true, "IDS_FAIL_INSERT_ENVIRONMENT", nullptr, nullptr, false, 0,
         Plain([](C& c) { return c.SetEnvironment(VectorRecord<wkEnvironment>("wkEnvironment")); }),
         RecordHex("wkEnvironment")},
        {20019, "GetGroupList", Road::Box, false, kUserList, nullptr, nullptr, false, 56,
         List<wkGroup>([](C& c, auto& l) { return c.GetGroupList(l); }), ""},
        {20031, "GetDeviceList", Road::Box, false, kUserList, nullptr, nullptr, false, 86,
         List<wkDevice>([](C& c, auto& l) { return c.GetDeviceList(l); }), ""},
        {20032, "SetDevice", Road::Box, true, "IDS_FAIL_INSERT_ENVIRONMENT", nullptr, nullptr, false, 0,
         Plain([](C& c) { return c.SetDevice(VectorRecord<wkDevice>("wkDevice")); }), RecordHex("wkDevice")},
        {20042, "SaveDepartment", Road::Box, true, kInsertUser, nullptr, kDuplicate, false, 0,
         Plain([](C& c) { return c.SaveDepartment(VectorRecord<wkDepartment>("wkDepartment")); }),
         RecordHex("wkDepartment")},
        {20043, "DeleteDepartment", Road::Box, true, "IDS_FAIL_DELETE_USER", kNoUser, nullptr, false, 0,
         Plain([](C& c) { return c.DeleteDepartment("D2100001"); }), PayloadHex("DeptCode10")},
        {20044, "GetDepartmentList", Road::Box, false, kUserList, nullptr, nullptr, false, 92,
         List<wkDepartment>([](C& c, auto& l) { return c.GetDepartmentList(l); }), ""},
        // Administrators.
        {20021, "GetAdministrator", Road::Throw, false, "IDS_FAIL_BRING_ADMINISTRATOR_INFORMATION",
         "IDS_S_NO_ADMINISTRATOR", nullptr, false, 28,
         [](C& c) {
             // A single administrator arrives through a pointer and not in a list, so List() does
             // not fit; a filled pointer counts as one record.
             std::unique_ptr<wkManager> m;
             const bool ok = c.GetAdministrator(adminId, m);
             return Outcome{ok, m ? 1u : 0u};
         },
         PayloadHex("AdminId20")},
        {20022, "SaveAdministrator", Road::Throw, false, kInsertAdmin, nullptr, nullptr, false, 0,
         Plain([](C& c) { return c.SaveAdministrator("admin2", "pw12", 1); }), PayloadHex("SaveAdministrator44")},
        {20024, "DeleteAdministrator", Road::Throw, false, "IDS_S_FAIL_DELETE_ADMINISTRATOR", nullptr, nullptr,
         false, 0, Plain([](C& c) { return c.DeleteAdministrator(adminId); }), PayloadHex("AdminId20")},
        {20025, "GetAdministratorList", Road::Throw, false, "IDS_S_FAIL_BRING_ADMINISTRATOR_LIST", nullptr,
         nullptr, false, 28, List<wkManager>([](C& c, auto& l) { return c.GetAdministratorList(l); }), ""},
        // Users, column values, photos.
        {20018, "GetGroupUsers", Road::Box, false, kUserList, nullptr, nullptr, false, 420,
         List<wkUser>([](C& c, auto& l) { return c.GetGroupUsers(1234, l); }), int32},
        {20052, "UpdateUser", Road::Throw, true, "IDS_FAIL_UPDATE_USER", kNoUser, nullptr, false, 0,
         Plain([](C& c) { return c.UpdateUser(VectorRecord<wkUser>("wkUser")); }), RecordHex("wkUser")},
        {20053, "DeleteUser", Road::Box, true, "IDS_FAIL_DELETE_USER", kNoUser, nullptr, false, 0,
         Plain([](C& c) { return c.DeleteUser(1234); }), int32},
        {20054, "GetUserList", Road::Box, false, kUserList, nullptr, nullptr, false, 420,
         List<wkUser>([](C& c, auto& l) { return c.GetUserList(l); }), ""},
        {20055, "RegisterUser", Road::Throw, true, "IDS_FAIL_UPDATE_USER", kNoUser, nullptr, false, 0,
         Plain([](C& c) { return c.RegisterUser(VectorRecord<wkUser>("wkUser")); }), RecordHex("wkUser")},
        {20056, "SearchUsers", Road::Box, false, kUserList, nullptr, nullptr, false, 420,
         List<wkUser>([](C& c, auto& l) { return c.SearchUsers(0, ToNarrow(QString::fromUtf8("%김%")), "A", l); }),
         PayloadHex("SearchUsers69")},
        {20058, "GetUserPicture", Road::Box, true, "IDS_FAIL_BRING_USER_PICTURE", nullptr, nullptr, true, 0,
         [](C& c) {
             // The pointer stays empty when no photo was received, which is how a failure or code
             // 2 shows up as 0 records.
             boost::shared_ptr<C::Picture> p;
             const bool ok = c.GetUserPicture(1234, p);
             return Outcome{ok, p ? 1u : 0u};
         },
         int32},
        {20059, "EnrollUserPicture", Road::Box, true, "IDS_FAIL_ENROLL_USER_PICTURE", nullptr, nullptr, false, 0,
         Plain([](C& c) {
             // Kept in a local, because the call gets only a pointer and a length and the bytes
             // must live until it returns.
             const auto bytes = FromHex(PayloadVector("EnrollUserPicture")["picture_hex"].toString());
             return c.EnrollUserPicture(12, static_cast<int>(bytes.size()), bytes.data());
         }),
         PayloadHex("EnrollUserPicture")},
        {20060, "CheckUserNumber", Road::Unchecked, false, nullptr, nullptr, nullptr, false, 0,
         Plain([](C& c) { return c.CheckUserNumber(1234) == 1; }), int32},
        {1073, "GetUserColumnValues", Road::Box, true, kUserList, nullptr, nullptr, false, 50,
         [](C& c) {
             // These values are plain strings and not shared records, so this row counts them
             // itself.
             std::list<std::string> values;
             const bool ok = c.GetUserColumnValues(1234, values);
             return Outcome{ok, values.size()};
         },
         int32},
        {20131, "SaveUserBatch", Road::Throw, true, kChangeWork, nullptr, nullptr, false, 0,
         Plain([](C& c) { return c.SaveUserBatch(BatchUsers()); }), PayloadHex("SaveUserBatch")},
        // Time codes.
        {20061, "GetTimeCodeList", Road::Box, false, kUserList, nullptr, nullptr, false, 236,
         List<wkTimeCode>([](C& c, auto& l) { return c.GetTimeCodeList(l); }), ""},
        {20062, "InsertTimeCode", Road::Box, true, kInsertUser, nullptr, kDuplicate, false, 0,
         Plain([](C& c) { return c.InsertTimeCode(VectorRecord<wkTimeCode>("wkTimeCode")); }),
         RecordHex("wkTimeCode")},
        {20063, "UpdateTimeCode", Road::Box, true, kInsertUser, nullptr, kDuplicate, false, 0,
         Plain([](C& c) { return c.UpdateTimeCode(VectorRecord<wkTimeCode>("wkTimeCode")); }),
         RecordHex("wkTimeCode")},
        {20064, "DeleteTimeCode", Road::Throw, false, "IDS_S_FAIL_DELETE_ADMINISTRATOR", nullptr, nullptr, false, 0,
         Plain([](C& c) { return c.DeleteTimeCode("10"); }), PayloadHex("TimeCode8")},
        // Schedules.
        {20045, "ApplyDeptScheduleToDept", Road::Throw, false, kInsertAdmin, nullptr, nullptr, false, 0,
         Plain([](C& c) { return c.ApplyDeptScheduleToDept("D11", "20240301", "D1"); }),
         PayloadHex("ApplyDeptToDept64")},
        {20057, "ApplyScheduleToUser", Road::Throw, false, kInsertAdmin, nullptr, nullptr, false, 0,
         Plain([](C& c) { return c.ApplyScheduleToUser(12, "20240301", "D2100001"); }), PayloadHex("ApplyToUser20")},
        {20099, "NotifyWorkDataChange", Road::Throw, false, kChangeWork, nullptr, nullptr, false, 0,
         Plain([](C& c) { return c.NotifyWorkDataChange(1234); }), int32},
        {20103, "SaveDeptSchedules", Road::Throw, true, kChangeWork, nullptr, nullptr, false, 0,
         Plain([](C& c) { return c.SaveDeptSchedules(OneRecordList<wkDeptSchedule>("wkDeptSchedule")); }),
         RecordHex("wkDeptSchedule")},
        {20104, "SaveDeptSchedulesFinal", Road::Throw, true, kChangeWork, nullptr, nullptr, false, 0,
         Plain([](C& c) { return c.SaveDeptSchedulesFinal(OneRecordList<wkDeptSchedule>("wkDeptSchedule")); }),
         RecordHex("wkDeptSchedule")},
        {20105, "GetDeptSchedules", Road::Box, false, "IDS_S_FAIL_BRING_SCHEDULE", nullptr, nullptr, false, 117,
         List<wkDeptSchedule>([](C& c, auto& l) { return c.GetDeptSchedules("20240301", "20240331", "D110", l); }),
         PayloadHex("GetDeptSchedules64")},
        {20112, "ReprocessAttendance", Road::Box, false, kChangeWork, nullptr, nullptr, false, 0,
         Plain([](C& c) { return c.ReprocessAttendance("20240301", "20240331", 0); }),
         QueryHex("20240301", "20240331", "00000000")},
        {20113, "SaveUserSchedules", Road::Throw, true, kChangeWork, nullptr, nullptr, false, 0,
         Plain([](C& c) { return c.SaveUserSchedules(OneRecordList<wkUserSchedule>("wkUserSchedule")); }),
         RecordHex("wkUserSchedule")},
        {20115, "GetUserSchedules", Road::Box, false, "IDS_S_FAIL_BRING_SCHEDULE", nullptr, nullptr, false, 404,
         List<wkUserSchedule>([](C& c, auto& l) { return c.GetUserSchedules(12, "9999", "9999", l); }),
         PayloadHex("GetUserSchedules64")},
        {20115, "FindUserSchedules", Road::Throw, false, "IDS_S_FAIL_BRING_SCHEDULE", nullptr, nullptr, false, 404,
         List<wkUserSchedule>([](C& c, auto& l) { return c.FindUserSchedules(12, "9999", "9999", l); }),
         PayloadHex("GetUserSchedules64")},
        // Results, logs, out/return records.
        {20121, "GetWorkLogs", Road::Box, false, kBringAdmin, nullptr, nullptr, false, 116,
         List<workLog>([](C& c, auto& l) { return c.GetWorkLogs("20240301000000", "20240331235959", -1, l); }),
         RecordHex("WorkQuery")},
        {20122, "GetWorkResults", Road::Box, false, kBringAdmin, nullptr, nullptr, false, 672,
         List<workResultUowt>([](C& c, auto& l) { return c.GetWorkResults("20240301", "20240331", 2, l); }),
         QueryHex("20240301", "20240331", "00000002")},
        {20123, "GetUserWorkResults", Road::Box, false, kBringAdmin, nullptr, nullptr, false, 672,
         List<workResultUowt>([](C& c, auto& l) { return c.GetUserWorkResults("20240305", "20240305", 7, l); }),
         QueryHex("20240305", "20240305", "00000007")},
        {20125, "SaveWorkResult", Road::Box, true, kInsertUser, nullptr, kDuplicate, false, 0,
         Plain([](C& c) { return c.SaveWorkResult(VectorRecord<workResult>("workResult")); }),
         RecordHex("workResult")},
        {20126, "GetOutInList", Road::Box, false, kBringAdmin, nullptr, nullptr, false, 236,
         List<workOutIn>([](C& c, auto& l) { return c.GetOutInList("20240301000000", "20240331235959", -1, l); }),
         RecordHex("WorkQuery")},
        {20127, "SaveOutIn", Road::Box, true, kInsertUser, nullptr, kDuplicate, false, 0,
         Plain([](C& c) { return c.SaveOutIn(VectorRecord<workOutIn>("workOutIn")); }), RecordHex("workOutIn")},
    };
    return rows;
}

// What a call did: its outcome, the text it threw, the boxes it showed.
struct Observed {
    Outcome outcome;
    // Empty when nothing was thrown, which stays distinct from an exception with an empty text.
    std::optional<std::string> thrown;
    std::vector<std::string> boxes; // texts, in the order shown
};

// Adds one step to the fixture that supplies the test server and the recorded message boxes:
// running a row and collecting all that its caller or the user would notice.
class CatalogueTest : public PeerFixture {
protected:
    // Makes the row's call on a new controller, so no state passes from one row to the next
    // through it. An exception is turned into data, which lets the loops check it and go on with
    // the next row.
    Observed Run(const Row& row)
    {
        // The record of boxes is shared by all runs of a test; without this the boxes of the
        // previous row would count here too.
        boxes.Clear();
        Observed o;
        try {
            CBaseController controller;
            // Assigned only if the call returns; after a throw the default outcome stands.
            o.outcome = row.call(controller);
        } catch (const std::exception& e) {
            o.thrown = e.what();
        }
        for (const QString& text : boxes.Texts())
            o.boxes.push_back(text.toStdString());
        return o;
    }
};

} // namespace

TEST_F(CatalogueTest, CoversFortyTwoCommands)
{
    // A set, because 20115 appears twice: 43 rows make 42 different commands.
    std::set<std::uint32_t> commands;
    for (const auto& row : Catalogue())
        commands.insert(row.command);
    EXPECT_EQ(commands.size(), 42u);
}

TEST_F(CatalogueTest, EachRequestSendsItsPayloadAndDecodesItsAnswer)
{
    for (const auto& row : Catalogue()) {
        SCOPED_TRACE(row.function);
        // A list answer of two records; one record or a photo for the single results.
        std::size_t answerSize = row.slot * 2;
        // GetAdministrator takes exactly one record, so 28 bytes; two records would be refused as
        // an invalid body.
        if (row.command == 20021)
            answerSize = row.slot;
        // The photo row has slot 0, which would make an empty answer. Eight zero bytes are enough,
        // because the call does not check the image format.
        if (row.command == 20058)
            answerSize = 8;
        // The size is captured by value: the handler stays installed after this pass of the loop,
        // when the variable is gone.
        server.Handle(row.command, [answerSize](const peer::ReceivedRequest&) {
            return peer::PeerAnswer::Payload(std::vector<std::uint8_t>(answerSize, 0));
        });
        // Needed above all for 20115: its second row would otherwise find the request of the first
        // one too.
        server.ClearReceived();

        const Observed o = Run(row);
        // The message is evaluated only when the check fails, that is when a text was thrown, so
        // an empty optional is never dereferenced.
        EXPECT_FALSE(o.thrown) << *o.thrown;
        EXPECT_TRUE(o.boxes.empty());
        EXPECT_TRUE(o.outcome.ok);
        // Two for the lists, including the 50-byte column values, one for the administrator and
        // one for the photo. The remaining rows have slot 0 and append nothing.
        const std::size_t expectedAppended =
            row.slot ? (row.command == 20021 ? 1 : 2) : (row.command == 20058 ? 1 : 0);
        EXPECT_EQ(o.outcome.appended, expectedAppended);

        const auto received = server.ReceivedFor(row.command);
        // Exactly one: a repeated request would fail here. The assertion also guards the element
        // access below.
        ASSERT_EQ(received.size(), 1u);
        EXPECT_TRUE(received[0].macValid);
        // An empty payloadHex is a demand as well: these requests must carry no payload at all.
        EXPECT_EQ(ToHex(received[0].payload), row.payloadHex);
    }
}

TEST_F(CatalogueTest, EachFailureCodeTakesTheRoadOfItsCommand)
{
    // Texts that tell of the result code itself. Codes 2, 7 and 9 have none and lead straight to
    // the failure text.
    const std::map<std::uint32_t, const char*> resultCodeKeys = {
        {3, "IDS_FAIL_AUTHENTICATION"}, {4, "IDS_S_RETRY_LOGIN"}, {5, "IDS_S_INVALID_TIMESTAMP"}};
    for (const auto& row : Catalogue()) {
        // Code 2 and code 7 pick the replacement keys, 3 to 5 add the boxes above, and 9 stands
        // for a failure with no treatment of its own.
        for (const std::uint32_t code : {2u, 3u, 4u, 5u, 7u, 9u}) {
            SCOPED_TRACE(std::string(row.function) + " answered with code " + std::to_string(code));
            server.SetFault(row.command, {.code = code});
            const Observed o = Run(row);
            // The fault is set per command, so it is removed before the next code or the next row
            // of the same command runs.
            server.ClearFault(row.command);

            EXPECT_FALSE(o.outcome.ok);
            EXPECT_EQ(o.outcome.appended, 0u);
            std::vector<std::string> expectedBoxes;
            std::optional<std::string> expectedThrow;
            // Builds the expectation in the order a call acts. SaveDepartment answered with 3
            // shows the authentication box and then the kInsertUser box; answered with 7 it shows
            // the kDuplicate box alone. The Unchecked row expects neither box nor exception for
            // any code.
            if (row.road != Road::Unchecked) {
                if (row.resultCodeBoxes && resultCodeKeys.count(code))
                    expectedBoxes.push_back(LoadUiText(resultCodeKeys.at(code)).toStdString());
                const char* key = row.failureKey;
                if (code == 2 && row.notFoundKey)
                    key = row.notFoundKey;
                if (code == 7 && row.duplicateKey)
                    key = row.duplicateKey;
                // Leaves out only GetUserPicture answered with code 2: a user without a photo is
                // no error worth a message.
                if (!(code == 2 && row.silentNotFound)) {
                    if (row.road == Road::Box)
                        expectedBoxes.push_back(LoadUiText(key).toStdString());
                    else
                        expectedThrow = LoadUiTextNarrow(key);
                }
            }
            // Comparing the whole lists also checks the number of boxes and their order.
            EXPECT_EQ(o.boxes, expectedBoxes);
            // An empty optional equals only another empty one, so an exception on the Box road
            // fails here too.
            EXPECT_EQ(o.thrown, expectedThrow);
        }
    }
}

TEST_F(CatalogueTest, AnAnswerOfAnotherRecordSizeIsAnInvalidBody)
{
    for (const auto& row : Catalogue()) {
        // These rows do not look at the payload, so a wrong size would go unnoticed.
        if (!row.slot)
            continue;
        SCOPED_TRACE(row.function);
        // One and a half records; for the single record, two.
        const std::size_t size = row.command == 20021 ? row.slot * 2 : row.slot + row.slot / 2;
        // For the 50-byte column values this sends 75 bytes: more than one record but no whole
        // number of them, so a check for a minimum size alone would not catch it.
        server.SetFault(row.command, {.payload = std::vector<std::uint8_t>(size, 0x41)});
        const Observed o = Run(row);
        server.ClearFault(row.command);
        // Holds for rows on the Box road as well: a malformed answer is thrown and shows no box,
        // unlike a failure code from the server.
        EXPECT_EQ(o.thrown, std::string(zanfel::InvalidBody().what()));
        EXPECT_EQ(o.outcome.appended, 0u);
        EXPECT_TRUE(o.boxes.empty());
    }
}

TEST_F(CatalogueTest, ATextLongerThanItsFieldIsRefusedBeforeAnythingIsSent)
{
    using C = CBaseController;
    const std::string tooLong = LoadUiTextNarrow("IDS_S_TEXT_TOO_LONG");
    // In each call one argument is too long and the others fit, so the refusal can come only from
    // the one named. Lengths count bytes.
    const std::vector<std::pair<const char*, std::function<void(C&)>>> calls = {
        {"department code of 11 bytes", [](C& c) { c.DeleteDepartment("D2100001234"); }},
        {"administrator ID of 25 bytes", [](C& c) { c.DeleteAdministrator(std::string(25, 'a')); }},
        {"password of 21 bytes", [](C& c) { c.SaveAdministrator("admin", std::string(21, 'p'), 1); }},
        {"search text of 70 bytes",
         [](C& c) {
             C::RecordList<wkUser> l;
             c.SearchUsers(0, std::string(70, 's'), "N", l);
         }},
        {"time code of 9 bytes", [](C& c) { c.DeleteTimeCode("123456789"); }},
        {"start day of 9 bytes", [](C& c) { c.ApplyScheduleToUser(1, "202403011", "D1"); }},
        {"stamp of 15 bytes",
         [](C& c) {
             C::RecordList<workLog> l;
             c.GetWorkLogs("202403010000001", "20240331235959", -1, l);
         }},
    };
    for (const auto& [what, call] : calls) {
        SCOPED_TRACE(what);
        server.ClearReceived();
        C controller;
        try {
            call(controller);
            ADD_FAILURE() << "not refused";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(e.what(), tooLong);
        }
        // Looks at requests of any command, so nothing at all may have gone out before the
        // refusal.
        EXPECT_TRUE(server.Received().empty());
    }

    // A text exactly as long as its field fills it with no terminator.
    server.ClearReceived();
    // Ten bytes in a field of ten. The result is not looked at, because only the payload sent
    // matters here.
    CBaseController().DeleteDepartment("D210000123");
    // at() throws if no request arrived, which fails the test instead of reading past an empty
    // list.
    EXPECT_EQ(ToHex(server.ReceivedFor(20043).at(0).payload), Field("D210000123", 10));
}

TEST_F(CatalogueTest, ColumnValuesAcceptTheWiderTimestampWindow)
{
    const auto slot = FromHex(PayloadVector("ColumnValue50")["hex"].toString());
    // The answer's time is shifted by 80000 seconds, which lies within a window of 86400 but
    // outside one of 43200. This command must accept it, while GetUserList must refuse the same
    // shift.
    server.SetFault(1073, {.payload = slot, .timestampSkew = -80000});
    // The value already present shows that the call appends to the list and does not replace it.
    std::list<std::string> values{"kept"};
    EXPECT_TRUE(CBaseController().GetUserColumnValues(3, values));
    // The 50 letters fill their slot completely, so the value has to end without a terminator.
    EXPECT_EQ(values, (std::list<std::string>{"kept", std::string(50, 'Z')}));

    server.SetFault(20054, {.timestampSkew = -80000});
    CBaseController::RecordList<wkUser> users;
    try {
        CBaseController().GetUserList(users);
        ADD_FAILURE() << "not refused";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), zanfel::InvalidTimeStamp().what());
    }
}

TEST_F(CatalogueTest, PhotosAreBoundedBothWays)
{
    const QString tooLarge = LoadUiText("IDS_S_PICTURE_TOO_LARGE");
    // One byte over the limit, used first as an upload and then as an answer.
    std::vector<std::uint8_t> big(CBaseController::Picture::kMaxBytes + 1, 0x89);

    EXPECT_FALSE(CBaseController().EnrollUserPicture(12, static_cast<int>(big.size()), big.data()));
    // The upload is refused before sending: the user sees a box, the caller gets false and the
    // server gets nothing.
    EXPECT_TRUE(server.ReceivedFor(20059).empty());
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{tooLarge});

    // Both directions use the same text, so the first box must go or it would be counted with the
    // second.
    boxes.Clear();
    server.SetFault(20058, {.payload = big});
    boost::shared_ptr<CBaseController::Picture> picture;
    EXPECT_FALSE(CBaseController().GetUserPicture(12, picture));
    // An oversized photo is not handed over in part; the pointer stays empty.
    EXPECT_FALSE(picture);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{tooLarge});

    // Without a photo the upload is the user number alone.
    EXPECT_TRUE(CBaseController().EnrollUserPicture(12, 0, nullptr));
    // Index 0 is this upload, because the refused one never reached the server.
    EXPECT_EQ(ToHex(server.ReceivedFor(20059).at(0).payload),
              PayloadVector("EnrollUserPicture")["without_picture_hex"].toString().toStdString());
    // A length without bytes, or a negative one, is a mistake of the calling code and not of the
    // user, so it is thrown and shown in no box.
    EXPECT_THROW(CBaseController().EnrollUserPicture(12, 5, nullptr), std::invalid_argument);
    EXPECT_THROW(CBaseController().EnrollUserPicture(12, -1, nullptr), std::invalid_argument);
}
