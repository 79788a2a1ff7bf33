#include "peer/RulesStore.h"

#include "peer/TestServer.h"

namespace peer {

void RulesStore::Register(TestServer& server)
{
    server.Handle(20128, [this](const ReceivedRequest& r) {
        if (r.payload.size() != UnitsOfWorkingTime::kSize)
            return PeerAnswer::Code(kBadRequest);
        wire::ByteReader in(r.payload);
        Set(UnitsOfWorkingTime::Decode(in));
        return PeerAnswer::Code(0);
    });
    server.Handle(20129, [this](const ReceivedRequest& r) {
        if (r.payload.size() != 9)
            return PeerAnswer::Code(kBadRequest);
        wire::ByteReader in(r.payload);
        const auto found = Find(in.Text(8));
        std::vector<std::uint8_t> payload;
        if (found) {
            wire::ByteWriter out(payload);
            found->Encode(out);
        }
        return PeerAnswer::Payload(std::move(payload));
    });
}

void RulesStore::Set(const UnitsOfWorkingTime& record)
{
    const std::lock_guard lock(mutex_);
    records_.insert_or_assign(record.code, record);
}

std::optional<UnitsOfWorkingTime> RulesStore::Find(const std::string& key) const
{
    const std::lock_guard lock(mutex_);
    const auto it = records_.find(key);
    if (it == records_.end())
        return std::nullopt;
    return it->second;
}

std::size_t RulesStore::Size() const
{
    const std::lock_guard lock(mutex_);
    return records_.size();
}

} // namespace peer
