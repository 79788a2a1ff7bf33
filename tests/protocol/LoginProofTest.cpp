#include "protocol/LoginProof.h"
#include "protocol/ByteCodec.h"
#include "support/TestDirs.h"
#include "text/UiText.h"

#include <QFile>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <botan/bigint.h>
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Hex(const QJsonValue& value)
{
    const QByteArray raw = QByteArray::fromHex(value.toString().toLatin1());
    return Bytes(raw.begin(), raw.end());
}

std::string Text(const Bytes& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

QJsonObject LoginVectors()
{
    QFile f(VectorsDir() + "/login.json");
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("login.json missing");
    return QJsonDocument::fromJson(f.readAll()).object();
}

// The frame of a step, cut to its body (code and length are pinned by the login exchange tests).
Bytes FrameBody(const QJsonValue& frame)
{
    const Bytes bytes = Hex(frame);
    return Bytes(bytes.begin() + 8, bytes.end());
}

// A step-1 answer body from its parts.
Bytes Step1Body(std::uint32_t g, const Bytes& salt, const Bytes& n, const Bytes& b, std::uint32_t lg = 4)
{
    Bytes body;
    wire::ByteWriter w(body);
    w.U32BE(lg);
    w.U32BE(static_cast<std::uint32_t>(salt.size()));
    w.U32BE(static_cast<std::uint32_t>(n.size()));
    w.U32BE(static_cast<std::uint32_t>(b.size()));
    if (lg == 4)
        w.U32BE(g);
    w.Raw(salt);
    w.Raw(n);
    w.Raw(b);
    return body;
}

std::string FailureText(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::logic_error& e) {
        return e.what();
    }
    return "(accepted)";
}

} // namespace

TEST(LoginProof, ClientValuesMatchTheKnownAnswers)
{
    const QJsonObject vectors = LoginVectors();
    for (const QJsonValue& c : vectors["cases"].toArray()) {
        const QJsonObject v = c.toObject();
        SCOPED_TRACE(v["name"].toString().toStdString());

        const login::Step1Answer answer = login::ParseStep1Answer(Hex(v["step1_answer_body_hex"]));
        EXPECT_EQ(answer.g, 2u);
        EXPECT_EQ(answer.salt, Hex(v["salt_hex"]));
        EXPECT_EQ(answer.N, Hex(vectors["N_hex"]));
        EXPECT_EQ(answer.B, Hex(v["B_hex"]));

        const login::ClientProof proof =
            login::ComputeClientProof(answer, Hex(v["a_hex"]), Text(Hex(v["password_hex"])));
        EXPECT_EQ(proof.A, Hex(v["A_hex"]));
        EXPECT_EQ(proof.u, Hex(v["u_hex"]));
        EXPECT_EQ(proof.x, Hex(v["x_hex"]));
        EXPECT_EQ(proof.k, Hex(v["k_hex"]));
        EXPECT_EQ(proof.D, Hex(v["D_hex"]));
        EXPECT_EQ(proof.S, Hex(v["S_hex"]));
        EXPECT_EQ(proof.M, Hex(v["M_hex"]));
        EXPECT_EQ(proof.key.Bytes(), Hex(v["mac_key_hex"]));
        EXPECT_EQ(proof.key.Bytes().size(), static_cast<std::size_t>(v["mac_key_len"].toInt()));
        EXPECT_EQ(login::BuildStep2Body(proof), Hex(v["step2_request_body_hex"]));
        EXPECT_EQ(login::BuildStep2Body(proof), FrameBody(v["step2_request_frame_hex"]));
    }
}

TEST(LoginProof, ServerSideMatchesTheKnownAnswersAndAgreesOnTheKey)
{
    const QJsonObject vectors = LoginVectors();
    EXPECT_EQ(login::server::DefaultGroupN(), Hex(vectors["N_hex"]));
    for (const QJsonValue& c : vectors["cases"].toArray()) {
        const QJsonObject v = c.toObject();
        SCOPED_TRACE(v["name"].toString().toStdString());

        const auto verifier = login::server::MakeVerifier(login::server::DefaultGroupN(), 2,
                                                          Hex(v["salt_hex"]), Text(Hex(v["password_hex"])));
        EXPECT_EQ(verifier.v, Hex(v["v_hex"]));
        login::server::Session session(login::server::DefaultGroupN(), 2, verifier, Hex(v["b_hex"]));
        EXPECT_EQ(session.B(), Hex(v["B_hex"]));
        EXPECT_EQ(session.Step1AnswerBody(), Hex(v["step1_answer_body_hex"]));

        Bytes step2 = Hex(v["step2_request_body_hex"]);
        Bytes tampered = step2;
        tampered.back() ^= 1;
        EXPECT_FALSE(session.VerifyStep2(tampered));
        EXPECT_FALSE(session.VerifyStep2(Bytes(step2.begin(), step2.end() - 1)));
        EXPECT_FALSE(session.VerifyStep2(Bytes{0, 0, 0}));
        ASSERT_TRUE(session.VerifyStep2(step2));
        EXPECT_EQ(session.Key().Bytes(), Hex(v["mac_key_hex"]));
    }
}

TEST(LoginProof, WrongPasswordGivesAProofTheServerRefuses)
{
    const Bytes salt{1, 2, 3, 4};
    const auto verifier = login::server::MakeVerifier(login::server::DefaultGroupN(), 2, salt, "right");
    login::server::Session session(login::server::DefaultGroupN(), 2, verifier, Bytes(32, 0x5a));
    const auto answer = login::ParseStep1Answer(session.Step1AnswerBody());
    const auto wrong = login::ComputeClientProof(answer, Bytes(32, 0x33), "wrong");
    EXPECT_FALSE(session.VerifyStep2(login::BuildStep2Body(wrong)));
    const auto right = login::ComputeClientProof(answer, Bytes(32, 0x33), "right");
    EXPECT_TRUE(session.VerifyStep2(login::BuildStep2Body(right)));
    EXPECT_EQ(session.Key(), right.key);
}

TEST(LoginProof, RefusesMalformedOrUnsoundStep1Answers)
{
    const std::string invalid = LoadUiTextNarrow("IDS_S_INVALID_PROTOCOL");
    const std::string auth = LoadUiTextNarrow("IDS_FAIL_AUTHENTICATION");
    ASSERT_FALSE(invalid.empty());
    ASSERT_FALSE(auth.empty());

    const Bytes salt{9, 9};
    const Bytes n{0x00, 0xfb}; // 251, odd, leading zero dropped when parsed
    const Bytes b{0x02};
    Bytes longer = Step1Body(2, salt, n, b);
    longer.push_back(0);
    Bytes wrapping = Step1Body(2, salt, n, b);
    wrapping[4] = wrapping[5] = wrapping[6] = wrapping[7] = 0xff; // Ls + the rest wraps in 32 bits
    Bytes overlong(20, 0);
    overlong[3] = 4;

    const struct {
        const char* name;
        Bytes body;
        std::string expected;
    } cases[] = {
        {"a sound small group", Step1Body(2, salt, n, b), "(accepted)"},
        {"fewer than 21 bytes, lengths adding up", Step1Body(0, {1, 2}, {0x05}, {1}, 0), invalid},
        {"one byte more than the lengths", longer, invalid},
        {"lengths that wrap in 32 bits", wrapping, invalid},
        {"20 bytes", overlong, invalid},
        {"N even", Step1Body(2, salt, {0xfa}, b), auth},
        {"N below 3", Step1Body(2, salt, {0x02}, b), auth},
        {"N empty", Step1Body(2, salt, {}, b), auth},
        {"g of 1", Step1Body(1, salt, n, b), auth},
        {"g of 0", Step1Body(0, salt, n, b), auth},
        {"g of N - 1", Step1Body(250, salt, n, b), auth},
        {"B equal to N", Step1Body(2, salt, n, n), auth},
        {"B a multiple of N", Step1Body(2, salt, n, {0x01, 0xf6}), auth},
        {"B zero", Step1Body(2, salt, n, {}), auth},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FailureText([&] { login::ParseStep1Answer(c.body); }), c.expected) << c.name;

    // A generator field shorter than four bytes still yields g from the next four bytes.
    const Bytes shortGenerator = Step1Body(0, {0x00, 0x00, 0x00, 0x05}, n, b, 0);
    EXPECT_EQ(login::ParseStep1Answer(shortGenerator).g, 5u);
}

TEST(LoginProof, RefusesANegativeOrVanishingD)
{
    const std::string auth = LoadUiTextNarrow("IDS_FAIL_AUTHENTICATION");
    const Bytes salt{1, 2, 3, 4};
    const auto verifier = login::server::MakeVerifier(login::server::DefaultGroupN(), 2, salt, "pw");
    login::server::Session session(login::server::DefaultGroupN(), 2, verifier, Bytes(32, 7));
    login::Step1Answer answer = login::ParseStep1Answer(session.Step1AnswerBody());
    const Bytes a(32, 0x44);

    login::Step1Answer negative = answer;
    negative.B = {0x03}; // far below k * v
    EXPECT_EQ(FailureText([&] { login::ComputeClientProof(negative, a, "pw"); }), auth);

    // B = k * v + N makes D = N, which would make S zero; here D = B - k * v.
    const auto proof = login::ComputeClientProof(answer, a, "pw");
    const Botan::BigInt vanishingB = Botan::BigInt(answer.B.data(), answer.B.size()) -
                                     Botan::BigInt(proof.D.data(), proof.D.size()) +
                                     Botan::BigInt(answer.N.data(), answer.N.size());
    login::Step1Answer vanishing = answer;
    vanishing.B = Botan::BigInt::encode(vanishingB);
    EXPECT_EQ(FailureText([&] { login::ComputeClientProof(vanishing, a, "pw"); }), auth);
    EXPECT_EQ(FailureText([&] { login::ComputeClientProof(answer, a, "pw"); }), "(accepted)");
}
