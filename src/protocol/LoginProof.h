#pragma once

#include "protocol/SessionKey.h"

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The two-step password proof of the administrator login (requests 20001 and
// 20002), in the manner of SRP-6 over SHA-256. Numbers are held as their
// minimal big-endian bytes (no leading zero bytes, zero is empty), the form
// in which they travel. Failures throw std::logic_error carrying the UI text
// of "IDS_FAIL_AUTHENTICATION" or "IDS_S_INVALID_PROTOCOL".
namespace login {

// What the step-1 answer carries.
struct Step1Answer {
    std::uint32_t g = 0;
    std::vector<std::uint8_t> salt;
    std::vector<std::uint8_t> N;
    std::vector<std::uint8_t> B;
};

// Reads the body of a step-1 answer: [Lg][Ls][LN][LB] (big-endian) and four
// fields of those lengths. g is the first four bytes after the lengths, so a
// generator field shorter than four bytes still yields one. Refuses a body
// under 21 bytes or one whose lengths do not add up to it; refuses a group
// that cannot be one (N < 3, N even, g <= 1, g >= N - 1) and B mod N = 0.
Step1Answer ParseStep1Answer(std::span<const std::uint8_t> body);

// Every value of the client's side of the proof.
struct ClientProof {
    std::vector<std::uint8_t> A, u, x, k, D, S, M;
    SessionKey key;
    ~ClientProof();
};

// A D below zero: the server's verifier was made from another password
// (its B is sent unreduced, so the right password always gives D > 0).
class PasswordMismatch : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The client's computation from a parsed step-1 answer, its secret exponent
// and the password's narrow bytes. Refuses A mod N = 0, u = 0, D < 0
// (PasswordMismatch) and D mod N = 0.
ClientProof ComputeClientProof(const Step1Answer& answer, std::span<const std::uint8_t> secretExponent,
                               std::string_view passwordBytes);

// The body of the step-2 request: [len A][len M] A M.
std::vector<std::uint8_t> BuildStep2Body(const ClientProof& proof);

// The server's side, for the test and demo servers.
namespace server {

// The 2048-bit group of RFC 5054 and its generator 2.
const std::vector<std::uint8_t>& DefaultGroupN();
constexpr std::uint32_t kDefaultGenerator = 2;

// What a server keeps of an account's password: salt and verifier g^x mod N.
struct Verifier {
    std::vector<std::uint8_t> salt;
    std::vector<std::uint8_t> v;
};
Verifier MakeVerifier(std::span<const std::uint8_t> N, std::uint32_t g, std::span<const std::uint8_t> salt,
                      std::string_view passwordBytes);

// One login in progress on the server.
class Session {
public:
    // B = k*v + (g^b mod N), sent without reduction.
    Session(std::span<const std::uint8_t> N, std::uint32_t g, const Verifier& verifier,
            std::span<const std::uint8_t> secretExponent);
    ~Session();

    const std::vector<std::uint8_t>& B() const { return B_; }

    // The body of the step-1 answer.
    std::vector<std::uint8_t> Step1AnswerBody() const;

    // Checks a step-2 body; true when its M matches (compared in constant
    // time), and then the session key the client holds is available.
    bool VerifyStep2(std::span<const std::uint8_t> body);
    const SessionKey& Key() const { return key_; }

private:
    std::vector<std::uint8_t> N_;
    std::uint32_t g_;
    Verifier verifier_;
    std::vector<std::uint8_t> b_;
    std::vector<std::uint8_t> B_;
    SessionKey key_;
};

} // namespace server

} // namespace login
