/*
 * Loads the work code catalogue from the fixture's peer server, once with a seeded store behind it
 * and once with request 20061 answered by a bare code.
 */
#include "ScheduleFixtures.h"

#include "peer/PeerFixture.h"
#include "peer/Store.h"
#include "schedules/WorkCodeCatalogue.h"

#include <gtest/gtest.h>

namespace {

TEST_F(PeerFixture, CatalogueHoldsEveryKindInAnswerOrder)
{
    peer::Store store;
    store.Register(server);
    // Added in descending code order, so the name order expected below cannot come from the order
    // of insertion.
    store.AddTimeCode(TimeCode("30000001", "Vacation", "30"));
    store.AddTimeCode(TimeCode("10000001", "Day", "10"));
    const WorkCodeCatalogue catalogue = LoadWorkCodeCatalogue();
    EXPECT_EQ(server.ReceivedFor(20061).size(), 1u);
    EXPECT_EQ(catalogue.Names(), (QStringList{"Day", "Vacation"})); // the store answers in code order
    EXPECT_EQ(catalogue.WorkCodeByName("Vacation"), "30000001");
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(PeerFixture, RefusedCatalogueIsEmptyAfterTheRequestsBox)
{
    server.Handle(20061, [](auto&) { return peer::PeerAnswer::Code(1); });
    EXPECT_TRUE(LoadWorkCodeCatalogue().IsEmpty());
    EXPECT_EQ(boxes.Texts().size(), 1u);
}

} // namespace
