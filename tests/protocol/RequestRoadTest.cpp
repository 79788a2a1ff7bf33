#include "protocol/RequestRoad.h"

#include "peer/PeerFixture.h"
#include "platform/os/Clock.h"
#include "protocol/ClientSession.h"
#include "protocol/ProtocolErrors.h"
#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <boost/lexical_cast.hpp>

#include <atomic>
#include <thread>

namespace {

using Bytes = std::vector<std::uint8_t>;
using peer::AnswerFault;
using peer::PeerAnswer;

constexpr std::uint32_t kCommand = 20025;

// A 28-byte record: a 20-byte text and two big-endian numbers.
struct TestRecord {
    static constexpr std::size_t kSize = 28;
    std::string name;
    std::int32_t first = 0;
    std::int32_t second = 0;

    static TestRecord Decode(wire::ByteReader& r)
    {
        TestRecord t;
        t.name = r.Text(20);
        t.first = r.I32BE();
        t.second = r.I32BE();
        return t;
    }
};

Bytes Records(std::initializer_list<TestRecord> records)
{
    Bytes out;
    wire::ByteWriter w(out);
    for (const TestRecord& t : records) {
        w.Text(t.name, 20);
        w.I32BE(t.first);
        w.I32BE(t.second);
    }
    return out;
}

std::string NarrowText(const char* key)
{
    return LoadUiTextNarrow(key);
}

QString BoxText(const char* key)
{
    return LoadUiText(key);
}

const std::string kInvalidHmac = zanfel::InvalidHMAC().what();
const std::string kInvalidTimeStamp = zanfel::InvalidTimeStamp().what();
const std::string kInvalidBody = zanfel::InvalidBody().what();
const std::string kInvalidHeader = zanfel::InvalidHeader().what();

const RequestSpec kListSpec{.command = kCommand, .failureKey = "IDS_FAIL_BRING_USER_LIST"};

class RequestRoad : public PeerFixture {
protected:
    // One list request with a pre-filled list; returns what was thrown (empty when nothing).
    std::string ListRequest(const RequestSpec& spec, bool* ok = nullptr)
    {
        list.clear();
        list.push_back(boost::make_shared<TestRecord>(TestRecord{"kept", 0, 0}));
        try {
            const bool result = CBaseController().RequestList(spec, {}, list);
            if (ok)
                *ok = result;
            return {};
        } catch (const std::logic_error& e) {
            return std::string("logic: ") + e.what();
        } catch (const std::runtime_error& e) {
            return std::string("runtime: ") + e.what();
        }
    }

    platform::ScopedFixedClock clock{std::chrono::system_clock::time_point(std::chrono::seconds(1700000000))};
    std::list<boost::shared_ptr<TestRecord>> list;
};

} // namespace

TEST_F(RequestRoad, SendsOneAuthenticatedFrameAndAppendsTheRecordsInOrder)
{
    server.Handle(kCommand, [](const peer::ReceivedRequest&) {
        return PeerAnswer::Payload(Records({{"one", 1, -1}, {"two", 2, 0x01020304}, {"three", 3, 0}}));
    });
    const Bytes payload = {0, 0, 0, 7};
    list.push_back(boost::make_shared<TestRecord>(TestRecord{"before", 0, 0}));
    EXPECT_TRUE(CBaseController().RequestList(kListSpec, payload, list));

    ASSERT_EQ(list.size(), 4u);
    std::vector<std::string> names;
    for (const auto& r : list)
        names.push_back(r->name);
    EXPECT_EQ(names, (std::vector<std::string>{"before", "one", "two", "three"}));
    EXPECT_EQ(list.back()->first, 3);
    EXPECT_EQ((*std::next(list.begin(), 2))->second, 0x01020304);
    EXPECT_EQ((*std::next(list.begin(), 1))->second, -1);

    const auto log = server.Received();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].command, kCommand);
    EXPECT_EQ(log[0].loginId, "admin");
    EXPECT_EQ(log[0].timestamp, "1700000000");
    EXPECT_EQ(log[0].payload, payload);
    EXPECT_TRUE(log[0].macValid);
    EXPECT_TRUE(log[0].timestampValid);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(RequestRoad, ServesEveryAnswerKind)
{
    const RequestSpec spec{.command = kCommand, .failureKey = "IDS_FAIL_BRING_USER_LIST"};
    const Bytes one = Records({{"solo", 5, 6}});

    server.Handle(kCommand, [&](const peer::ReceivedRequest&) { return PeerAnswer::Payload(one); });
    std::unique_ptr<TestRecord> record;
    EXPECT_TRUE(CBaseController().RequestOne(spec, {}, record));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->name, "solo");
    EXPECT_EQ(record->second, 6);

    Bytes raw;
    EXPECT_TRUE(CBaseController().RequestPayload(spec, {}, raw));
    EXPECT_EQ(raw, one);
    EXPECT_TRUE(CBaseController().RequestNoPayload(spec, {}));

    // Text slots of another shape.
    server.Handle(kCommand, [](const peer::ReceivedRequest&) {
        Bytes b;
        wire::ByteWriter w(b);
        w.Text("A", 50);
        w.Text(std::string(50, 'z'), 50);
        return PeerAnswer::Payload(b);
    });
    std::list<std::string> values{"old"};
    EXPECT_TRUE(CBaseController().RequestValues(spec, {}, 50, values,
                                                [](wire::ByteReader& r) { return r.Text(50); }));
    EXPECT_EQ(values, (std::list<std::string>{"old", "A", std::string(50, 'z')}));

    // A bare success: code 0 and no body decodes nothing and checks nothing.
    server.SetFault(kCommand, AnswerFault{.emptyBody = true});
    record.reset();
    EXPECT_TRUE(CBaseController().RequestOne(spec, {}, record));
    EXPECT_FALSE(record);
    bool ok = false;
    EXPECT_EQ(ListRequest(spec, &ok), "");
    EXPECT_TRUE(ok);
    EXPECT_EQ(list.size(), 1u);

    // Unchecked: only the code counts, whatever the body; no box either way.
    server.SetFault(kCommand, AnswerFault{.timestampSkew = 99999, .corruptMac = true});
    EXPECT_TRUE(CBaseController().RequestUnchecked(spec, {}));
    server.SetFault(kCommand, AnswerFault{.code = 2});
    EXPECT_FALSE(CBaseController().RequestUnchecked(spec, {}));
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(RequestRoad, ChecksEveryAnswerBeforeDecoding)
{
    const Bytes two = Records({{"a", 1, 1}, {"b", 2, 2}});
    server.Handle(kCommand, [&](const peer::ReceivedRequest&) { return PeerAnswer::Payload(two); });
    const RequestSpec wide{.command = kCommand,
                           .failureKey = "IDS_FAIL_BRING_USER_LIST",
                           .timestampWindow = kWideTimestampWindow};
    struct Case {
        const char* name;
        AnswerFault fault;
        std::string thrown; // empty: accepted with the two records
        const RequestSpec* spec = &kListSpec;
    } cases[] = {
        {"as served", {}, ""},
        {"MAC changed", {.corruptMac = true}, "logic: " + kInvalidHmac},
        {"MAC length 19", {.macLength = 19}, "logic: " + kInvalidHmac},
        {"MAC length past the body", {.macLength = 0x7fffffff}, "logic: " + kInvalidHmac},
        {"43200 s ahead", {.timestampSkew = 43200}, ""},
        {"43200 s behind", {.timestampSkew = -43200}, ""},
        {"43201 s ahead", {.timestampSkew = 43201}, "logic: " + kInvalidTimeStamp},
        {"43201 s behind", {.timestampSkew = -43201}, "logic: " + kInvalidTimeStamp},
        {"86400 s in the wide window", {.timestampSkew = -86400}, "", &wide},
        {"86401 s in the wide window", {.timestampSkew = 86401}, "logic: " + kInvalidTimeStamp, &wide},
        {"1.5 records", {.payload = Bytes(42, 1)}, "logic: " + kInvalidBody},
        {"no payload", {.payload = Bytes{}}, ""},
        {"timestamp not a number", {.timestampText = "17000x0000"}, "bad lexical cast"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetFault(kCommand, c.fault);
        bool ok = false;
        std::string thrown;
        try {
            thrown = ListRequest(*c.spec, &ok);
        } catch (const boost::bad_lexical_cast&) {
            thrown = "bad lexical cast";
        }
        EXPECT_EQ(thrown, c.thrown);
        if (c.thrown.empty()) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(list.size(), c.fault.payload ? 1u : 3u);
        } else {
            EXPECT_EQ(list.size(), 1u) << "appended after a failed check";
        }
    }
    EXPECT_TRUE(boxes.Boxes().empty());

    // One record must be exactly one record long.
    server.ClearFaults();
    std::unique_ptr<TestRecord> record;
    try {
        CBaseController().RequestOne(kListSpec, {}, record);
        ADD_FAILURE() << "two records accepted as one";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(e.what(), kInvalidBody);
    }
    EXPECT_FALSE(record);
}

TEST_F(RequestRoad, TakesTheFailureRoadOfItsSpec)
{
    const char* failure = "IDS_FAIL_BRING_USER_LIST";
    const char* notFound = "IDS_S_NO_USER";
    const char* duplicate = "IDS_DUPULICATE_USER_ID";
    const RequestSpec box{.command = kCommand, .failureKey = failure};
    const RequestSpec boxWithCodes{.command = kCommand, .failureKey = failure, .resultCodeBoxes = true};
    const RequestSpec special{.command = kCommand,
                              .failureKey = failure,
                              .resultCodeBoxes = true,
                              .notFoundKey = notFound,
                              .duplicateKey = duplicate};
    const RequestSpec silent{
        .command = kCommand, .failureKey = failure, .resultCodeBoxes = true, .silentCodes = {2}};
    const RequestSpec thrower{.command = kCommand, .road = FailureRoad::Throw, .failureKey = failure};
    const RequestSpec throwerWithCodes{.command = kCommand,
                                       .road = FailureRoad::Throw,
                                       .failureKey = failure,
                                       .resultCodeBoxes = true,
                                       .notFoundKey = notFound};
    struct Case {
        const char* name;
        const RequestSpec& spec;
        std::uint32_t code;
        std::vector<QString> boxes;
        std::string thrown;
    } cases[] = {
        {"box", box, 9, {BoxText(failure)}, ""},
        {"box, code 3 without result-code boxes", box, 3, {BoxText(failure)}, ""},
        {"box with codes, 3", boxWithCodes, 3, {BoxText("IDS_FAIL_AUTHENTICATION"), BoxText(failure)}, ""},
        {"box with codes, 4", boxWithCodes, 4, {BoxText("IDS_S_RETRY_LOGIN"), BoxText(failure)}, ""},
        {"box with codes, 5", boxWithCodes, 5, {BoxText("IDS_S_INVALID_TIMESTAMP"), BoxText(failure)}, ""},
        {"box with codes, 2", boxWithCodes, 2, {BoxText(failure)}, ""},
        {"special 2", special, 2, {BoxText(notFound)}, ""},
        {"special 7", special, 7, {BoxText(duplicate)}, ""},
        {"special, other code", special, 8, {BoxText(failure)}, ""},
        {"special, 4", special, 4, {BoxText("IDS_S_RETRY_LOGIN"), BoxText(failure)}, ""},
        {"silent 2", silent, 2, {}, ""},
        {"silent, other code", silent, 6, {BoxText(failure)}, ""},
        {"throw", thrower, 9, {}, "runtime: " + NarrowText(failure)},
        {"throw, code 5 without result-code boxes", thrower, 5, {}, "runtime: " + NarrowText(failure)},
        {"throw with codes, 5",
         throwerWithCodes,
         5,
         {BoxText("IDS_S_INVALID_TIMESTAMP")},
         "runtime: " + NarrowText(failure)},
        {"throw with codes, special 2", throwerWithCodes, 2, {}, "runtime: " + NarrowText(notFound)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(BoxText(failure).isEmpty());
        boxes.Clear();
        server.SetFault(kCommand, AnswerFault{.code = c.code, .payload = Records({{"x", 1, 1}})});
        bool ok = true;
        EXPECT_EQ(ListRequest(c.spec, &ok), c.thrown);
        if (c.thrown.empty()) {
            EXPECT_FALSE(ok);
        }
        EXPECT_EQ(boxes.Texts(), c.boxes);
        EXPECT_EQ(list.size(), 1u);
        for (const auto& b : boxes.Boxes()) {
            EXPECT_EQ(b.icon, MessageIcon::Error);
            EXPECT_EQ(b.caption, LoadUiText("IDS_S_APP_WINDOW_TITLE"));
        }
    }
}

TEST_F(RequestRoad, TurnsTransportFailuresIntoClearRuntimeErrors)
{
    const int port = server.Port();
    const QString host = QStringLiteral("127.0.0.1");
    auto text = [&](const char* key, const QString& h = QStringLiteral("127.0.0.1")) {
        return "runtime: " + ToNarrowLossy(FormatUiText(LoadUiText(key), {h, port}));
    };
    struct Case {
        const char* name;
        AnswerFault fault;
        std::string thrown;
    } cases[] = {
        {"closed without an answer", {.closeWithoutAnswer = true}, text("IDS_S_NET_LOST")},
        {"reset without an answer", {.resetWithoutAnswer = true}, text("IDS_S_NET_RESET")},
        {"header cut short", {.truncateAfter = 5}, text("IDS_S_NET_LOST")},
        {"body cut short", {.truncateAfter = 40}, text("IDS_S_NET_LOST")},
        {"longer body announced", {.announcedLength = 500}, text("IDS_S_NET_LOST")},
        {"1 GiB announced, little sent", {.announcedLength = 1u << 30}, text("IDS_S_NET_LOST")},
        {"more than 1 GiB announced", {.announcedLength = (1u << 30) + 1}, "logic: " + kInvalidBody},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.SetFault(kCommand, c.fault);
        EXPECT_EQ(ListRequest(kListSpec), c.thrown);
        EXPECT_EQ(list.size(), 1u);
    }
    EXPECT_TRUE(boxes.Boxes().empty());

    // The host is read again on every request: the domain once server_chk is 1.
    server.ClearFaults();
    env.Session().SetServerIp("127.0.0.2");
    EXPECT_EQ(ListRequest(kListSpec), text("IDS_S_NET_REFUSED", "127.0.0.2"));
    env.Session().SetServerDomain("localhost");
    env.Session().SetServerChk(1);
    EXPECT_EQ(ListRequest(kListSpec), "");
    env.Session().SetServerDomain("no-such-host.invalid");
    EXPECT_EQ(ListRequest(kListSpec), text("IDS_S_NET_UNKNOWN_HOST", "no-such-host.invalid"));
}

TEST_F(RequestRoad, SendsNothingWithoutALoginId)
{
    env.Session().SetLoginId("");
    EXPECT_EQ(ListRequest(kListSpec), "logic: " + kInvalidHeader);
    EXPECT_TRUE(server.Received().empty());
}

TEST_F(RequestRoad, ReadsLoginIdAndKeyAgainOnEveryCall)
{
    EXPECT_EQ(ListRequest(kListSpec), "");
    // Another remembered name does not change the ID of this login.
    env.Session().SetDefaultName("someone");
    EXPECT_EQ(ListRequest(kListSpec), "");
    env.Session().SetLoginId("abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(ListRequest(kListSpec), "");
    const auto log = server.Received();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].loginId, "admin");
    EXPECT_EQ(log[2].loginId, "abcdefghijklmnopqrst");
    EXPECT_TRUE(log[2].macValid);

    // A key the server does not share: it answers 3.
    env.Session().SetSessionKey(SessionKey({1, 2, 3}));
    EXPECT_EQ(ListRequest(RequestSpec{.command = kCommand,
                                      .road = FailureRoad::Throw,
                                      .failureKey = "IDS_FAIL_BRING_USER_LIST",
                                      .resultCodeBoxes = true}),
              "runtime: " + NarrowText("IDS_FAIL_BRING_USER_LIST"));
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{BoxText("IDS_FAIL_AUTHENTICATION")});
    EXPECT_FALSE(server.Received().back().macValid);

    // No key yet (before the login): the MAC is made with an empty key and refused, nothing breaks.
    boxes.Clear();
    env.Session().SetSessionKey(SessionKey());
    bool ok = true;
    EXPECT_EQ(ListRequest(kListSpec, &ok), "");
    EXPECT_FALSE(ok);
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{BoxText("IDS_FAIL_BRING_USER_LIST")});
}

TEST_F(RequestRoad, ServesRequestsFromSeveralThreadsAtOnce)
{
    server.Handle(kCommand, [](const peer::ReceivedRequest& r) {
        return PeerAnswer::Payload(Records({{"echo", static_cast<std::int32_t>(r.payload.at(0)), 0}}));
    });
    constexpr int kThreads = 6;
    constexpr int kEach = 10;
    std::atomic<int> good{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                std::list<boost::shared_ptr<TestRecord>> mine;
                const Bytes payload{static_cast<std::uint8_t>(t)};
                if (CBaseController().RequestList(kListSpec, payload, mine) && mine.size() == 1 &&
                    mine.front()->first == t)
                    ++good;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(good.load(), kThreads * kEach);
    EXPECT_EQ(server.Received().size(), static_cast<std::size_t>(kThreads * kEach));
}
