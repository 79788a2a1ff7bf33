#pragma once

// The road every request function takes: build the authenticated request,
// open a connection, send one frame, read one answer (its MAC computed as
// the bytes arrive), close, check, decode the payload where it lies, and
// turn failures into exceptions or boxes. Included by the request files
// (protocol/requests/, codes/) and the tests of the road; dialogs include
// protocol/CBaseController.h only.
#include "platform/os/ParallelChunks.h"
#include "protocol/AnswerRecords.h"
#include "protocol/ByteCodec.h"
#include "protocol/CBaseController.h"
#include "protocol/MessageFrame.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <list>
#include <memory>
#include <span>
#include <vector>

// How far an answer's timestamp may lie from the local clock, in seconds.
inline constexpr std::int64_t kTimestampWindow = 43200;
// The window of the column-value request (1073).
inline constexpr std::int64_t kWideTimestampWindow = 86400;

// What a non-zero result code does.
enum class FailureRoad {
    Box,   // the error box with the failure key's text; the request returns false
    Throw, // std::runtime_error with the failure key's narrow text
};

// Everything in which one request differs from another, but the payload
// and the answer's kind (chosen by the Request* function called). A request
// function states its spec once, e.g.
//
//   bool CBaseController::DeleteThing(const std::string& code)
//   {
//       static const RequestSpec spec{.command = 20043, .failureKey = <key>,
//                                     .resultCodeBoxes = true, .notFoundKey = <key>};
//       std::vector<std::uint8_t> payload;
//       wire::ByteWriter(payload).Text(code, 10);
//       return RequestNoPayload(spec, payload);
//   }
struct RequestSpec {
    std::uint32_t command = 0;
    FailureRoad road = FailureRoad::Box;
    const char* failureKey = nullptr;
    // ShowResultCodeMessage runs on the code before the failure road.
    bool resultCodeBoxes = false;
    // Replace the failure key for code 2 and code 7 when set.
    const char* notFoundKey = nullptr;
    const char* duplicateKey = nullptr;
    // Codes that show nothing and give an empty result (the request returns false).
    std::vector<std::uint32_t> silentCodes = {};
    std::int64_t timestampWindow = kTimestampWindow;
    // No answer time-out: the request waits as long as the server works.
    bool waitsForServer = false;
};

// A record that travels as a fixed-size image: `kSize` bytes, read field by
// field from a reader over exactly those bytes (big-endian integers are
// turned to host order there).
//
//   struct wkManager {
//       static constexpr std::size_t kSize = 28;
//       static wkManager Decode(wire::ByteReader& r);
//       ...
//   };
template <class Record>
concept WireRecord = requires(wire::ByteReader& r)
{
    {
        Record::kSize
        } -> std::convertible_to<std::size_t>;
    {
        Record::Decode(r)
        } -> std::convertible_to<Record>;
};

// Decodes each whole `slotSize`-byte slot of `bytes` with `decode` and
// appends the values to `list` in order, reading every slot where it lies.
// With `minChunk`, a long list is decoded in chunks of at least that many
// slots on several threads (`decode` must then be safe to run at once on
// several threads). Decoded aside first, so a decoder that throws leaves the
// list as it was.
template <class Value, class Decode>
void DecodeSlots(std::span<const std::uint8_t> bytes, std::size_t slotSize, std::list<Value>& list,
                 Decode decode, std::size_t minChunk = SIZE_MAX)
{
    const std::size_t count = slotSize ? bytes.size() / slotSize : 0;
    std::vector<std::list<Value>> decoded(platform::ChunkCount(count, minChunk));
    platform::ForEachChunk(count, minChunk, [&](std::size_t chunk, std::size_t begin, std::size_t end) {
        std::list<Value>& part = decoded[chunk];
        for (std::size_t i = begin; i < end; ++i) {
            wire::ByteReader r(bytes.subspan(i * slotSize, slotSize));
            part.push_back(decode(r));
        }
    });
    for (auto& part : decoded)
        list.splice(list.end(), part);
}

// The records of a list answer's payload, appended to `list` in payload order.
template <WireRecord Record>
void DecodeRecordList(std::span<const std::uint8_t> bytes, std::list<boost::shared_ptr<Record>>& list)
{
    // A record's decoder reads only its own bytes, so long lists are decoded on several threads.
    constexpr std::size_t kMinChunk = 8192;
    DecodeSlots(
        bytes, Record::kSize, list,
        [](wire::ByteReader& r) { return boost::make_shared<Record>(Record::Decode(r)); }, kMinChunk);
}

// What an answer's payload must be.
struct CBaseController::PayloadRule {
    enum Kind { Unchecked, Any, Exactly, Multiple } kind;
    std::size_t size; // of Exactly and Multiple
};

// A checked answer: the frame as read and its payload, where it lies in the frame's body.
struct CBaseController::CheckedAnswer {
    MessageFramePtr frame;
    std::span<const std::uint8_t> payload;
};

// The Request* functions return whether the request succeeded. Failures:
// - transport (refused, unknown host, time-out, reset, lost): std::runtime_error
//   with a clear text naming the server;
// - a failed answer check (MAC, timestamp, size, empty login ID): std::logic_error
//   with the zanfel error's text;
// - a non-zero result code: the request's failure road (box: false; throw:
//   std::runtime_error). Nothing is appended after any failure.
// An answer with code 0 and a body of 33 bytes or less is a success that
// decodes nothing and checks nothing.
//
// CheckAnswer: the checks of an answer with code 0: none for a body of 33
// bytes or less (and for Unchecked), else MAC, timestamp window and payload
// size, throwing the zanfel error of the first that fails. `streamedMac` is
// the MAC computed while the body arrived (StreamingAnswerMac); without it
// the MAC is computed here. Either way it is compared in constant time.
// Returns the payload where it lies in the answer's body.

// A list of Record::kSize-byte records: the payload must be a whole
// multiple (0 included); each record is appended in payload order.
template <class Record>
bool CBaseController::RequestList(const RequestSpec& spec, std::span<const std::uint8_t> payload,
                                  std::list<boost::shared_ptr<Record>>& list)
{
    static_assert(WireRecord<Record>);
    CheckedAnswer answer;
    if (!Exchange(spec, payload, {PayloadRule::Multiple, Record::kSize}, answer))
        return false;
    DecodeRecordList(answer.payload, list);
    return true;
}

// The same list left where it lies: the checked answer is kept by `records`
// and its records are decoded only when read.
template <class Record>
bool CBaseController::RequestRecords(const RequestSpec& spec, std::span<const std::uint8_t> payload,
                                     AnswerRecords<Record>& records)
{
    static_assert(WireRecord<Record>);
    CheckedAnswer answer;
    if (!Exchange(spec, payload, {PayloadRule::Multiple, Record::kSize}, answer))
        return false;
    records.Append(std::shared_ptr<const MessageFrame>(std::move(answer.frame)), answer.payload);
    return true;
}

// A list of `slotSize`-byte values of another shape (e.g. texts): `decode`
// reads one slot and returns the value appended.
template <class Value, class Decode>
bool CBaseController::RequestValues(const RequestSpec& spec, std::span<const std::uint8_t> payload,
                                    std::size_t slotSize, std::list<Value>& list, Decode decode)
{
    CheckedAnswer answer;
    if (!Exchange(spec, payload, {PayloadRule::Multiple, slotSize}, answer))
        return false;
    DecodeSlots(answer.payload, slotSize, list, decode);
    return true;
}

// Exactly one Record::kSize-byte record; `record` stays empty when the
// answer carries no body.
template <class Record>
bool CBaseController::RequestOne(const RequestSpec& spec, std::span<const std::uint8_t> payload,
                                 std::unique_ptr<Record>& record)
{
    static_assert(WireRecord<Record>);
    CheckedAnswer answer;
    if (!Exchange(spec, payload, {PayloadRule::Exactly, Record::kSize}, answer))
        return false;
    if (!answer.payload.empty()) {
        wire::ByteReader r(answer.payload);
        record = std::make_unique<Record>(Record::Decode(r));
    }
    return true;
}

// RequestNoPayload: MAC and timestamp are checked; the payload is not looked at.
// RequestPayload: MAC and timestamp are checked; the payload's bytes are handed over as they are.
// RequestUnchecked: no check of the answer and no failure road: true exactly
// when the code is 0. Transport and header errors still throw.
