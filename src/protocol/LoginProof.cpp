/*
 * Carries out both sides of a password proof and packs its messages. On the client,
 * ParseStep1Answer validates the server's numbers, ComputeClientProof turns them into a proof and
 * a key, and BuildStep2Body packs the proof. On the server, MakeVerifier prepares the stored
 * value, and a Session computes B when constructed, sends it through Step1AnswerBody and settles
 * the login in VerifyStep2. Both sides use the same hash helpers, so changing the input order or
 * byte order in one helper still lets them agree with each other but breaks agreement with other
 * peers.
 */
#include "protocol/LoginProof.h"

#include "protocol/ByteCodec.h"
#include "protocol/SecretWipe.h"
#include "text/UiText.h"

#include <botan/bigint.h>
#include <botan/hash.h>
#include <botan/mem_ops.h>
#include <botan/numthry.h>

#include <stdexcept>

namespace login {
namespace {

using Botan::BigInt;
using Bytes = std::vector<std::uint8_t>;

[[noreturn]] void Fail(const char* key)
{
    throw std::logic_error(LoadUiTextNarrow(key));
}

BigInt FromBytes(std::span<const std::uint8_t> bytes)
{
    return BigInt(bytes.data(), bytes.size());
}

// Botan's binary encoding: the magnitude big-endian, without leading zero bytes.
Bytes Enc(const BigInt& n)
{
    return BigInt::encode(n);
}

// Add returns the object itself, so a temporary can be chained within one expression. Digest and
// Number return by value, so their results outlive that temporary.
class Sha256 {
public:
    Sha256() : hash_(Botan::HashFunction::create_or_throw("SHA-256")) {}
    Sha256& Add(std::span<const std::uint8_t> bytes)
    {
        hash_->update(bytes.data(), bytes.size());
        return *this;
    }
    Sha256& Add(std::string_view bytes)
    {
        hash_->update(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        return *this;
    }
    Botan::secure_vector<std::uint8_t> Digest() { return hash_->final(); }
    BigInt Number() { return BigInt(hash_->final()); }

private:
    std::unique_ptr<Botan::HashFunction> hash_;
};

BigInt ComputeK(const BigInt& N, std::uint32_t g)
{
    // g enters the hash as four little-endian bytes, although it travels big-endian: g = 2 is
    // hashed as 02 00 00 00. Another order would change k, and with it D, S and M.
    const std::uint8_t gLittleEndian[4] = {static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(g >> 8),
                                           static_cast<std::uint8_t>(g >> 16),
                                           static_cast<std::uint8_t>(g >> 24)};
    return Sha256().Add(Enc(N)).Add(gLittleEndian).Number();
}

BigInt ComputeX(std::span<const std::uint8_t> salt, std::string_view passwordBytes)
{
    return Sha256().Add(salt).Add(passwordBytes).Number();
}

BigInt ComputeU(const BigInt& A, const BigInt& B)
{
    return Sha256().Add(Enc(A)).Add(Enc(B)).Number();
}

Bytes ComputeM(const BigInt& A, const BigInt& B, const BigInt& S)
{
    const Bytes a = Enc(A);
    const Bytes b = Enc(B);
    Bytes s = Enc(S);
    WipeOnExit wipeS(s);
    Bytes m;
    m.reserve(a.size() + b.size() + s.size());
    m.insert(m.end(), a.begin(), a.end());
    m.insert(m.end(), b.begin(), b.end());
    m.insert(m.end(), s.begin(), s.end());
    return m;
}

SessionKey ComputeKey(const BigInt& S)
{
    Bytes s = Enc(S);
    WipeOnExit wipeS(s);
    const auto digest = Sha256().Add(s).Digest();
    return SessionKey::FromDigest(digest.data(), digest.size());
}

void CheckGroup(const BigInt& N, std::uint32_t g)
{
    // For N = 7 this accepts g from 2 to 5. It refuses 1, whose powers are all 1, and 6, which is
    // N - 1 and yields only 1 and 6.
    if (N < 3 || N.is_even() || g <= 1 || BigInt(g) >= N - 1)
        Fail("IDS_FAIL_AUTHENTICATION");
}

} // namespace

Step1Answer ParseStep1Answer(std::span<const std::uint8_t> body)
{
    // 21 is the 16 bytes of lengths, four bytes of g and at least one more, so the fixed read of g
    // below stays inside the body.
    if (body.size() < 21)
        Fail("IDS_S_INVALID_PROTOCOL");
    wire::ByteReader reader(body);
    std::uint64_t lengths[4];
    // The sum is 64-bit, so four 32-bit lengths cannot wrap round to match the body's size.
    std::uint64_t total = 16;
    for (auto& length : lengths) {
        length = reader.U32BE();
        total += length;
    }
    if (total != body.size())
        Fail("IDS_S_INVALID_PROTOCOL");

    Step1Answer answer;
    // g is read from the first four bytes after the lengths, whatever Lg says.
    answer.g = wire::ByteReader(body.subspan(16)).U32BE();
    // The main reader still stands at offset 16, because g was read through a second one. The salt
    // therefore starts at 16 + Lg.
    reader.Skip(lengths[0]);
    const auto salt = reader.Raw(lengths[1]);
    const auto n = reader.Raw(lengths[2]);
    const auto b = reader.Raw(lengths[3]);

    const BigInt N = FromBytes(n);
    const BigInt B = FromBytes(b);
    CheckGroup(N, answer.g);
    // CheckGroup must come first: it rules out N = 0, for which the remainder is undefined.
    if (B % N == 0)
        Fail("IDS_FAIL_AUTHENTICATION");
    answer.salt.assign(salt.begin(), salt.end());
    answer.N = Enc(N);
    answer.B = Enc(B);
    return answer;
}

ClientProof::~ClientProof()
{
    // A, u and k are not wiped: A is sent, and u and k are hashes of values that travel openly.
    for (Bytes* secret : {&x, &D, &S, &M})
        WipeSecret(*secret);
}

ClientProof ComputeClientProof(const Step1Answer& answer, std::span<const std::uint8_t> secretExponent,
                               std::string_view passwordBytes)
{
    const BigInt N = FromBytes(answer.N);
    const BigInt B = FromBytes(answer.B);
    const BigInt g(answer.g);
    // Step1Answer is a plain struct that a caller can fill without ParseStep1Answer, so the group
    // is checked again.
    CheckGroup(N, answer.g);

    const BigInt a = FromBytes(secretExponent);
    const BigInt A = Botan::power_mod(g, a, N);
    if (A % N == 0)
        Fail("IDS_FAIL_AUTHENTICATION");
    const BigInt u = ComputeU(A, B);
    if (u == 0)
        Fail("IDS_FAIL_AUTHENTICATION");
    const BigInt x = ComputeX(answer.salt, passwordBytes);
    const BigInt k = ComputeK(N, answer.g);
    // The subtraction is not reduced mod N, so the right password leaves exactly g^b mod N. Take N
    // = 23, g = 5, x = 3, b = 4 and k = 3: v is 10, B is 30 + 4 = 34, and D is 34 - 30 = 4. A
    // wrong x = 5 gives 34 - 60 = -26 and is caught here. A wrong x = 4 gives 34 - 12 = 22,
    // passes, and fails only when the server compares M.
    const BigInt D = B - k * Botan::power_mod(g, x, N);
    if (D.is_negative())
        throw PasswordMismatch(LoadUiTextNarrow("IDS_FAIL_AUTHENTICATION"));
    if (D % N == 0)
        Fail("IDS_FAIL_AUTHENTICATION");
    const BigInt S = Botan::power_mod(D, a + u * x, N);

    ClientProof proof;
    proof.A = Enc(A);
    proof.u = Enc(u);
    proof.x = Enc(x);
    proof.k = Enc(k);
    proof.D = Enc(D);
    proof.S = Enc(S);
    proof.M = ComputeM(A, B, S);
    proof.key = ComputeKey(S);
    return proof;
}

std::vector<std::uint8_t> BuildStep2Body(const ClientProof& proof)
{
    Bytes body;
    wire::ByteWriter writer(body);
    writer.U32BE(static_cast<std::uint32_t>(proof.A.size()));
    writer.U32BE(static_cast<std::uint32_t>(proof.M.size()));
    writer.Raw(proof.A);
    writer.Raw(proof.M);
    return body;
}

namespace server {

const std::vector<std::uint8_t>& DefaultGroupN()
{
    static const Bytes n =
        Enc(BigInt("0xAC6BDB41324A9A9BF166DE5E1389582FAF72B6651987EE07FC3192943DB56050A37329CBB4A"
                   "099ED8193E0757767A13DD52312AB4B03310DCD7F48A9DA04FD50E8083969EDB767B0CF60"
                   "95179A163AB3661A05FBD5FAAAE82918A9962F0B93B855F97993EC975EEAA80D740ADBF4F"
                   "F747359D041D5C33EA71D281E446B14773BCA97B43A23FB801676BD207A436C6481F1D2B9"
                   "078717461A5B9D32E688F87748544523B524B0D57D5EA77A2775D2ECFA032CFBDBF52FB37"
                   "86160279004E57AE6AF874E7303CE53299CCC041C7BC308D82A5698F3A8D0C38271AE35F8"
                   "E9DBFBB694B5C803D89F7AE435DE236D525F54759B65E372FCD68EF20FA7111F9E4AFF73"));
    return n;
}

Verifier MakeVerifier(std::span<const std::uint8_t> N, std::uint32_t g, std::span<const std::uint8_t> salt,
                      std::string_view passwordBytes)
{
    const BigInt x = ComputeX(salt, passwordBytes);
    return Verifier{Bytes(salt.begin(), salt.end()), Enc(Botan::power_mod(BigInt(g), x, FromBytes(N)))};
}

Session::Session(std::span<const std::uint8_t> N, std::uint32_t g, const Verifier& verifier,
                 std::span<const std::uint8_t> secretExponent)
    : N_(N.begin(), N.end()), g_(g), verifier_(verifier), b_(secretExponent.begin(), secretExponent.end())
{
    const BigInt n = FromBytes(N_);
    const BigInt gb = Botan::power_mod(BigInt(g_), FromBytes(b_), n);
    // B can be longer than N: k adds up to 32 bytes, so a 256-byte N can give a B of 288 bytes.
    B_ = Enc(ComputeK(n, g_) * FromBytes(verifier_.v) + gb);
}

Session::~Session()
{
    WipeSecret(b_);
}

std::vector<std::uint8_t> Session::Step1AnswerBody() const
{
    Bytes body;
    wire::ByteWriter writer(body);
    writer.U32BE(4);
    writer.U32BE(static_cast<std::uint32_t>(verifier_.salt.size()));
    writer.U32BE(static_cast<std::uint32_t>(N_.size()));
    writer.U32BE(static_cast<std::uint32_t>(B_.size()));
    writer.U32BE(g_);
    writer.Raw(verifier_.salt);
    writer.Raw(N_);
    writer.Raw(B_);
    return body;
}

bool Session::VerifyStep2(std::span<const std::uint8_t> body)
{
    try {
        wire::ByteReader reader(body);
        const std::uint64_t lengthA = reader.U32BE();
        const std::uint64_t lengthM = reader.U32BE();
        // Both lengths are widened to 64 bits, so 4294967295 + 1 stays 4294967296 instead of
        // wrapping to 0.
        if (lengthA + lengthM != reader.Remaining())
            return false;
        const BigInt n = FromBytes(N_);
        const BigInt A = FromBytes(reader.Raw(lengthA));
        const auto m = reader.Raw(lengthM);
        if (A % n == 0)
            return false;
        const BigInt B = FromBytes(B_);
        const BigInt u = ComputeU(A, B);
        // This reaches the client's S from the other side. With the numbers above, a = 6 and u =
        // 2, the client has 4^(6 + 2*3) mod 23 = 4; here A = 8 and v^u = 8, and (8 * 8)^4 mod 23
        // is also 4.
        const BigInt S =
            Botan::power_mod(A * Botan::power_mod(FromBytes(verifier_.v), u, n), FromBytes(b_), n);
        Bytes expected = ComputeM(A, B, S);
        WipeOnExit wipeExpected(expected);
        // The sizes must be compared first, because the constant-time comparison reads m.size()
        // bytes from both buffers.
        if (expected.size() != m.size() || !Botan::constant_time_compare(expected.data(), m.data(), m.size()))
            return false;
        // The key is set only after M matches; a refused body leaves key_ as it was.
        key_ = ComputeKey(S);
        return true;
    } catch (const wire::WireFormatError&) {
        return false;
    }
}

} // namespace server

} // namespace login
