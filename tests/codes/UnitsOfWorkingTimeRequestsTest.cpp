#include "codes/UnitsOfWorkingTime.h"
#include "peer/PeerFixture.h"
#include "peer/RulesStore.h"
#include "protocol/CBaseController.h"
#include "protocol/ProtocolErrors.h"
#include "text/UiText.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;
using RulesList = std::list<boost::shared_ptr<UnitsOfWorkingTime>>;

UnitsOfWorkingTime Rules(const char* code)
{
    UnitsOfWorkingTime u;
    u.code = *UowtCodeKey(code);
    u.name = "Day shift";
    u.SelectOption(RoundingCategory::Late, RoundingOption::OffToTen);
    u.basis[2] = 5;
    u.early_time_number = 1.5;
    u.lunch_night_times = "1200130022000600";
    u.late_calculation = 1;
    return u;
}

Bytes Encoded(const UnitsOfWorkingTime& u)
{
    Bytes out;
    wire::ByteWriter w(out);
    u.Encode(w);
    return out;
}

class RulesRequests : public PeerFixture {
protected:
    RulesRequests() { store.Register(server); }
    peer::RulesStore store;
};

} // namespace

TEST_F(RulesRequests, StoreAndLoadRoundTrip)
{
    const UnitsOfWorkingTime sent = Rules("10");
    EXPECT_TRUE(CBaseController().ApplyUnitsOfWorkingTime(sent));
    const auto applied = server.ReceivedFor(20128);
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].payload, Encoded(sent)); // the image as held, little-endian
    EXPECT_EQ(applied[0].payload[248], 5);        // basis of the late row
    EXPECT_EQ(store.Find("      10"), sent);

    RulesList list;
    EXPECT_TRUE(CBaseController().LoadUnitsOfWorkingTime(list, "10"));
    const auto loaded = server.ReceivedFor(20129);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].payload, (Bytes{' ', ' ', ' ', ' ', ' ', ' ', '1', '0', 0}));
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(*list.front(), sent);

    // The key as the rules dialog sends it is kept as it is; an unknown code has no rules.
    list.clear();
    EXPECT_TRUE(CBaseController().LoadUnitsOfWorkingTime(list, "      10"));
    EXPECT_EQ(list.size(), 1u);
    list.clear();
    EXPECT_TRUE(CBaseController().LoadUnitsOfWorkingTime(list, "20"));
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(CBaseController().LoadUnitsOfWorkingTime(list, "123456789"));
    EXPECT_EQ(server.ReceivedFor(20129).size(), 3u); // the long code was never sent
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(RulesRequests, LoadAnswers)
{
    const Bytes one = Encoded(Rules("10"));
    Bytes two = one;
    two.insert(two.end(), one.begin(), one.end());
    const struct {
        Bytes payload;
        std::size_t records;
        bool invalidBody;
    } cases[] = {{two, 2, false}, {{}, 0, false}, {Bytes(263, 0), 0, true}, {Bytes(265, 0), 0, true}};
    for (const auto& c : cases) {
        server.SetFault(20129, {.payload = c.payload});
        RulesList list;
        if (c.invalidBody) {
            EXPECT_THROW(CBaseController().LoadUnitsOfWorkingTime(list, "10"), std::logic_error);
        } else {
            EXPECT_TRUE(CBaseController().LoadUnitsOfWorkingTime(list, "10"));
        }
        EXPECT_EQ(list.size(), c.records) << c.payload.size();
    }

    server.SetFault(20129, {.corruptMac = true});
    RulesList list;
    EXPECT_THROW(CBaseController().LoadUnitsOfWorkingTime(list, "10"), std::logic_error);
    server.SetFault(20129, {.timestampSkew = 43201});
    EXPECT_THROW(CBaseController().LoadUnitsOfWorkingTime(list, "10"), std::logic_error);

    // A refused load shows its one box, without the result-code boxes.
    server.SetFault(20129, {.code = 4});
    EXPECT_FALSE(CBaseController().LoadUnitsOfWorkingTime(list, "10"));
    EXPECT_EQ(boxes.Texts(), std::vector<QString>{LoadUiText("IDS_FAIL_BRING_USER_LIST")});
    EXPECT_TRUE(list.empty());
}

TEST_F(RulesRequests, ApplyFailuresGiveFalseAndNeverThrow)
{
    const struct {
        peer::AnswerFault fault;
        std::vector<const char*> boxKeys;
    } cases[] = {
        {{.code = 7}, {"IDS_DUPULICATE_USER_ID"}},
        {{.code = 4}, {"IDS_S_RETRY_LOGIN", "IDS_FAIL_INSERT_USER"}},
        {{.code = 2}, {"IDS_FAIL_INSERT_USER"}},
        {{.corruptMac = true}, {}},
        {{.timestampSkew = -43201}, {}},
        {{.closeWithoutAnswer = true}, {}},
    };
    for (const auto& c : cases) {
        boxes.Clear();
        server.SetFault(20128, c.fault);
        bool ok = true;
        EXPECT_NO_THROW(ok = CBaseController().ApplyUnitsOfWorkingTime(Rules("10")));
        EXPECT_FALSE(ok);
        std::vector<QString> expected;
        for (const char* key : c.boxKeys)
            expected.push_back(LoadUiText(key));
        EXPECT_EQ(boxes.Texts(), expected);
    }
    server.ClearFaults();

    // A record whose name does not fit is refused before anything is sent.
    UnitsOfWorkingTime tooLong = Rules("10");
    tooLong.name = std::string(129, 'x');
    const std::size_t sent = server.ReceivedFor(20128).size();
    EXPECT_FALSE(CBaseController().ApplyUnitsOfWorkingTime(tooLong));
    EXPECT_EQ(server.ReceivedFor(20128).size(), sent);

    server.Stop();
    EXPECT_FALSE(CBaseController().ApplyUnitsOfWorkingTime(Rules("10")));
}
