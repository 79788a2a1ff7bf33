/*
 * Checks the authenticated message body against known vectors from body.json and against bodies
 * that are built and then damaged here. The sender sets the payload, computes the MAC over login
 * ID, timestamp and payload, and only then builds the serialized body, which MessageFrame wraps
 * with a command code. AnswerView reads such a body and verifies its MAC with the same key. The
 * other tests cover the window for timestamps and the codes and texts of the protocol errors.
 */
#include "protocol/AuthenticatedBody.h"
#include "protocol/MessageFrame.h"
#include "protocol/ProtocolErrors.h"

#include "support/TestDirs.h"
#include "text/TextConversion.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <boost/lexical_cast.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A missing or non-string value gives an empty vector and no failure, because toString() then
// returns an empty string.
Bytes Hex(const QJsonValue& v)
{
    const QByteArray raw = QByteArray::fromHex(v.toString().toLatin1());
    return Bytes(raw.begin(), raw.end());
}

// Keeps the bytes exactly as the vector has them, so a login ID need not be valid UTF-8.
std::string HexText(const QJsonValue& v)
{
    const Bytes b = Hex(v);
    return std::string(b.begin(), b.end());
}

QJsonArray BodyVectors(const char* group)
{
    QFile f(VectorsDir() + "/body.json");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << "missing body.json";
    const QJsonArray cases = QJsonDocument::fromJson(f.readAll()).object().value(group).toArray();
    // A misspelt or empty group must fail here: the loops over it would otherwise run no case and
    // pass.
    EXPECT_FALSE(cases.isEmpty());
    return cases;
}

// An answer body of the given payload, signed under `key`.
Bytes SignedBody(const Bytes& key, const std::string& id, const std::string& stamp, const Bytes& payload)
{
    AuthenticatedBody body;
    body.SetPayload(payload.data(), payload.size());
    body.ComputeBodyMac(id, stamp, key.data(), key.size());
    body.BuildAuthenticatedBody();
    // Copied, because the serialized bytes belong to the local body and would be gone after the
    // return.
    return Bytes(body.Serialized().begin(), body.Serialized().end());
}

} // namespace

TEST(AuthenticatedBody, MatchesTheKnownRequestBodiesAndFrames)
{
    for (const QJsonValue& v : BodyVectors("requests")) {
        const QJsonObject c = v.toObject();
        SCOPED_TRACE(c["name"].toString().toStdString());
        const Bytes key = Hex(c["key_hex"]);
        const Bytes payload = Hex(c["payload_hex"]);

        AuthenticatedBody body;
        body.SetPayload(payload.data(), payload.size());
        body.ComputeBodyMac(HexText(c["login_id_hex"]), c["timestamp"].toString().toStdString(), key.data(),
                            key.size());
        body.BuildAuthenticatedBody();

        // The parts are compared before the whole body, so a mismatch shows which field is wrong.
        EXPECT_EQ(Bytes(body.LoginIdField().begin(), body.LoginIdField().end()),
                  Hex(c["login_id_field_hex"]));
        EXPECT_EQ(Bytes(body.TimestampField().begin(), body.TimestampField().end()),
                  Hex(c["timestamp_field_hex"]));
        EXPECT_EQ(Bytes(body.Mac().begin(), body.Mac().end()), Hex(c["mac_hex"]));
        EXPECT_EQ(body.TotalLength(), static_cast<std::size_t>(c["body_len"].toInt()));
        EXPECT_EQ(Bytes(body.Serialized().begin(), body.Serialized().end()), Hex(c["body_hex"]));

        const MessageFrame frame(static_cast<std::uint32_t>(c["code"].toInt()), body.Serialized());
        EXPECT_EQ(frame.Serialize(), Hex(c["frame_hex"]));
    }
}

TEST(AnswerView, ReadsAndVerifiesTheKnownAnswer)
{
    for (const QJsonValue& v : BodyVectors("answers")) {
        const QJsonObject c = v.toObject();
        SCOPED_TRACE(c["name"].toString().toStdString());
        const Bytes key = Hex(c["key_hex"]);
        const Bytes body = Hex(c["body_hex"]);
        const AnswerView view(body.data(), body.size());
        EXPECT_EQ(Bytes(view.GetPayload(), view.GetPayload() + view.GetPayloadLength()),
                  Hex(c["payload_hex"]));
        EXPECT_EQ(view.GetTimestamp(), c["timestamp"].toString().toStdString());
        EXPECT_EQ(view.GetLoginId(), HexText(c["login_id_hex"]));
        EXPECT_TRUE(view.VerifyBodyMac(key.data(), key.size()));

        // Any changed byte of MAC, ID, timestamp or payload fails the MAC; so does another key.
        for (std::size_t at = 4; at < body.size(); ++at) {
            // Bytes 0 to 3 are left out because they hold the MAC length: changing them makes the
            // constructor throw, so VerifyBodyMac() would not be reached.
            Bytes changed = body;
            // Flipping one bit changes the byte whatever its value was.
            changed[at] ^= 0x80;
            EXPECT_FALSE(AnswerView(changed.data(), changed.size()).VerifyBodyMac(key.data(), key.size()))
                << "byte " << at;
        }
        // The same key without its first byte, so both its length and its content differ.
        const Bytes shortKey(key.begin() + 1, key.end());
        EXPECT_FALSE(view.VerifyBodyMac(shortKey.data(), shortKey.size()));
    }
}

TEST(AnswerView, RefusesBodiesThatCannotHoldWhatTheyAnnounce)
{
    const Bytes key(32, 0x11);
    const Bytes good = SignedBody(key, "admin", "1700000000", {});
    // 4 bytes of MAC length, 20 of MAC and 30 for the ID and timestamp fields. With no payload
    // this is the shortest body that is accepted.
    ASSERT_EQ(good.size(), 54u);

    // Overwrites the length in a copy of the good body, high byte first: 19 becomes 00 00 00 13.
    auto withMacLength = [&](std::uint32_t m) {
        Bytes b = good;
        b[0] = static_cast<std::uint8_t>(m >> 24);
        b[1] = static_cast<std::uint8_t>(m >> 16);
        b[2] = static_cast<std::uint8_t>(m >> 8);
        b[3] = static_cast<std::uint8_t>(m);
        return b;
    };
    // Each body breaks one rule: too short for the fixed fields, or a MAC length other than 20.
    // The length 0xffffffff matters because adding 4 to it in 32 bits wraps to 3, which would slip
    // through a bounds check made on that sum.
    struct Case {
        const char* name;
        Bytes body;
    } refused[] = {
        {"53 bytes", Bytes(good.begin(), good.end() - 1)},
        {"only the MAC length", Bytes(good.begin(), good.begin() + 4)},
        {"MAC length 19", withMacLength(19)},
        {"MAC length 21", withMacLength(21)},
        {"MAC length past the end", withMacLength(0xffffffff)},
        {"MAC length 0", withMacLength(0)},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        // The refusal comes from the constructor, so no view of a malformed body ever exists.
        EXPECT_THROW(AnswerView(c.body.data(), c.body.size()), zanfel::InvalidHMAC);
    }

    // Written out as try and catch because the message is checked as well as the type.
    try {
        AnswerView(good.data(), 0);
        ADD_FAILURE() << "an empty body was accepted";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Body is empty.");
    }
    // A null pointer is refused even with a length that would otherwise do.
    EXPECT_THROW(AnswerView(nullptr, 54), std::logic_error);

    // Exactly MAC, ID and timestamp: no payload, and the MAC covers ID and timestamp only.
    const AnswerView bare(good.data(), good.size());
    EXPECT_EQ(bare.GetPayloadLength(), 0u);
    EXPECT_TRUE(bare.VerifyBodyMac(key.data(), key.size()));
}

TEST(AuthenticatedBody, RefusesAnEmptyLoginIdOrTimestamp)
{
    const Bytes key(32, 0x22);
    // The third ID is two bytes long but begins with a zero byte, so it counts as empty. The
    // explicit length is needed, since the literal alone would end at that byte.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "1700000000"}, {"admin", ""}, {std::string_view("\0x", 2), "1"}};
    for (auto [id, stamp] : cases) {
        AuthenticatedBody body;
        // Computing the MAC does not object to an empty text; the refusal comes when the body is
        // built.
        body.ComputeBodyMac(id, stamp, key.data(), key.size());
        EXPECT_THROW(body.BuildAuthenticatedBody(), zanfel::InvalidHeader);
    }
}

TEST(TimestampWindow, IncludesBothBoundsAndNoMore)
{
    const std::int64_t now = 1700000000;
    struct Case {
        std::int64_t offset;
        std::int64_t window;
        bool accepted;
    } cases[] = {
        {0, 43200, true},      {43200, 43200, true},   {-43200, 43200, true},
        {43201, 43200, false}, {-43201, 43200, false}, {86400, 86400, true},
        {-86400, 86400, true}, {86401, 86400, false},  {-86401, 86400, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << " in " << c.window);
        // Both times are passed as decimal seconds, and the distance counts in either direction:
        // with a window of 43200, offsets of 43200 and -43200 are accepted while 43201 and -43201
        // are not.
        EXPECT_EQ(TimestampWithinWindow(std::to_string(now), std::to_string(now + c.offset), c.window),
                  c.accepted);
    }
    // Beyond 2038: 64-bit seconds.
    EXPECT_TRUE(TimestampWithinWindow("4102444800", "4102444800", 43200));
    // Text that is not a number raises the conversion's exception and is not answered with false,
    // so a caller has two outcomes to handle.
    EXPECT_THROW(TimestampWithinWindow("1700000000", "17000x0000", 43200), boost::bad_lexical_cast);
}

TEST(ProtocolErrors, CarryTheirCodesAndKoreanTexts)
{
    struct Case {
        // Storing the errors as their base slices them, so code and text must live in
        // kov_exception itself; an override in a derived class would be lost here.
        zanfel::kov_exception error;
        int code;
        const char* text;
    } cases[] = {
        {zanfel::InvalidHeader(), 102, "프로토콜의 헤더가 이상합니다."},
        {zanfel::InvalidHMAC(), 104, "프로토콜 인증에 실패했습니다."},
        {zanfel::InvalidTimeStamp(), 105, "유효기간이 지난 인증값입니다."},
        {zanfel::InvalidBody(), 106, "프로토콜 본문형식이 이상합니다."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.error.code(), c.code);
        // what() is narrow text, so it is converted before it is compared with the UTF-8 literal.
        EXPECT_EQ(ToWide(c.error.what()), QString::fromUtf8(c.text));
    }
}
