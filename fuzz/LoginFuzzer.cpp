// libFuzzer target: a step-1 answer of the login as a server could send it,
// read and, when it passes, taken through the client's side of the proof.
// Every input must end in a proof or a refusal (std::logic_error); anything
// else is a finding.
#include "protocol/LoginProof.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const login::Step1Answer answer = login::ParseStep1Answer({data, size});
        // Groups up to the 2048 bits of the real one go on (its seed is the
        // real step-1 answer); larger ones would only slow the search down.
        if (answer.N.size() <= 256) {
            const std::uint8_t secret[32] = {0x8a, 0x46, 0xb8, 0x1f, 0xab, 0x28, 0x5d, 0xff, 0x08, 0x66, 0x45,
                                             0xf9, 0x4d, 0x87, 0xb3, 0xa4, 0xe5, 0x23, 0x78, 0xbb, 0x10, 0x6a,
                                             0x02, 0x62, 0x31, 0x9d, 0x75, 0x2a, 0xc7, 0xa7, 0x80, 0x4d};
            login::BuildStep2Body(login::ComputeClientProof(answer, secret, "admin123"));
        }
    } catch (const std::logic_error&) {
    }
    return 0;
}
