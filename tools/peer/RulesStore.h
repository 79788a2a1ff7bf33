#pragma once

#include "codes/UnitsOfWorkingTime.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace peer {

class TestServer;

// The units-of-working-time rules a T/A server keeps, one record per code
// key, served for requests 20128 (store) and 20129 (load). Safe to use while
// the server's threads serve.
class RulesStore {
public:
    // Answered to a payload that is not of the command's form.
    static constexpr std::uint32_t kBadRequest = 1;

    // Serves 20128 and 20129 from this store.
    void Register(TestServer& server);

    // Seeding and reading back, by the record's own key.
    void Set(const UnitsOfWorkingTime& record);
    std::optional<UnitsOfWorkingTime> Find(const std::string& key) const;
    std::size_t Size() const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, UnitsOfWorkingTime> records_;
};

} // namespace peer
