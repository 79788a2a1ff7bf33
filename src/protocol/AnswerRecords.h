#pragma once

#include "protocol/ByteCodec.h"
#include "protocol/MessageFrame.h"

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <span>
#include <vector>

// The records of one or more checked list answers, kept where they lie in
// the answers' bodies: nothing is decoded or copied until a record is read,
// so a list of a hundred thousand records costs its bytes and no more.
// `Record` is a WireRecord (a fixed `kSize` and a `Decode`). Filled by the
// request functions that answer with it, after every check has passed.
template <class Record> class AnswerRecords {
public:
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    void clear()
    {
        parts_.clear();
        count_ = 0;
    }

    // The encoded bytes of record `i` (< size()).
    std::span<const std::uint8_t> Bytes(std::size_t i) const
    {
        std::size_t p = 0;
        while (i >= parts_[p].count) {
            i -= parts_[p].count;
            ++p;
        }
        return parts_[p].payload.subspan(i * Record::kSize, Record::kSize);
    }
    // Record `i`, decoded.
    Record operator[](std::size_t i) const
    {
        wire::ByteReader r(Bytes(i));
        return Record::Decode(r);
    }
    // Every record decoded, in order, as the list requests give them.
    std::list<boost::shared_ptr<Record>> ToList() const
    {
        std::list<boost::shared_ptr<Record>> list;
        for (std::size_t i = 0; i < count_; ++i)
            list.push_back(boost::make_shared<Record>((*this)[i]));
        return list;
    }

    // The whole records of a checked payload that lies in `frame`'s body.
    void Append(std::shared_ptr<const MessageFrame> frame, std::span<const std::uint8_t> payload)
    {
        const std::size_t count = payload.size() / Record::kSize;
        if (count == 0)
            return;
        parts_.push_back({std::move(frame), payload.first(count * Record::kSize), count});
        count_ += count;
    }
    // Moves `other`'s records after these.
    void Append(AnswerRecords&& other)
    {
        for (auto& part : other.parts_)
            parts_.push_back(std::move(part));
        count_ += other.count_;
        other.clear();
    }

private:
    struct Part {
        std::shared_ptr<const MessageFrame> frame; // keeps the bytes
        std::span<const std::uint8_t> payload;
        std::size_t count;
    };
    std::vector<Part> parts_;
    std::size_t count_ = 0;
};
