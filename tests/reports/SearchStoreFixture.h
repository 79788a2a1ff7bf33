#pragma once

// A search's store on the test server: users in departments D1 and D2 (or
// none), each with one result of time code W on 1 and 2 March 2024, and
// the lists a search takes beside them.

#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "protocol/records/RecordCodec.h"
#include "reports/ScheduledDayResult.h"
#include "reports/day/DayRows.h"

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// A work day of code W from `checkIn` (hhmmss) to 18:00, scheduled 09:00-18:00.
inline kov_protocol::workResultUowt WorkDayResult(std::int32_t user, const char* day, const char* checkIn)
{
    return ScheduledDayResult(user, day, "W", checkIn, "180000");
}

class SearchStoreFixture : public PeerFixture {
protected:
    using DayResultOf = kov_protocol::workResultUowt (*)(std::int32_t user, const char* day);

    // The users, as (number, department code), with `result` of each of them on each day.
    SearchStoreFixture(std::initializer_list<std::pair<int, const char*>> members, DayResultOf result)
    {
        store.Register(server);
        for (const auto& member : members) {
            auto u = boost::make_shared<kov_protocol::wkUser>();
            u->user_number = member.first;
            u->name = "User " + std::to_string(member.first);
            u->dept_code = member.second;
            users.push_back(u);
            store.AddUser(*u);
            for (const char* day : {"20240301", "20240302"})
                store.AddDayResult(result(member.first, day));
        }
        auto code = boost::make_shared<kov_protocol::wkTimeCode>();
        code->code = "W";
        code->kind = "10";
        for (auto* f :
             {&code->early_min, &code->early_max, &code->early_deduction, &code->extension_min,
              &code->extension_max, &code->extension_deduction, &code->overtime_min, &code->overtime_max})
            *f = "0000";
        codes.push_back(code);
    }

    // The selectors of the command's requests, each asked for 1 to 2 March 2024.
    std::vector<std::int32_t> Selectors(std::uint32_t command) const
    {
        std::vector<std::int32_t> out;
        for (const auto& r : server.ReceivedFor(command)) {
            const auto q = kov_protocol::DecodeRecord<kov_protocol::WorkQuery>(r.payload);
            EXPECT_EQ(q.from.view(), "20240301");
            EXPECT_EQ(q.to.view(), "20240302");
            out.push_back(q.selector);
        }
        return out;
    }

    peer::Store store;
    UserList users;
    DepartmentList departments;
    TimeCodeList codes;
};
