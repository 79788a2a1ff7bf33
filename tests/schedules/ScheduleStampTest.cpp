/*
 * Checks how a work code and a day become calendar stamps, and where these land in the encoded
 * schedule records. The tests climb from a single time window, through the six stamps of a
 * catalogue code and the reading of the grid's date, to whole department and user records. The
 * expected stamps and bytes are written out rather than computed, so a change in a rule or in a
 * field's place shows up here.
 */
#include "ScheduleFixtures.h"

#include "protocol/records/RecordCodec.h"
#include "schedules/ScheduleRecords.h"
#include "schedules/ScheduleStamp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The slot is an optional sign and the time as hours and minutes: "-" means the day before, "+"
// the day after, no sign the day itself.
struct StampCase {
    QDate day;
    const char* slot;
    const char* stamp;
};

TEST(ScheduleStamp, PlacesEveryWindowFormOnTheCalendar)
{
    // For 2024-03-01 and "-2200" the sign steps back to 29 February, then "2200" and two zeros for
    // the seconds follow, which gives 20240229220000. Seconds are always zero, even where the slot
    // has more digits. Without a time or a valid day the stamp is empty instead of partly filled.
    const StampCase cases[] = {
        {{2024, 5, 10}, "0830", "20240510083000"},   // same day
        {{2024, 3, 1}, "-2200", "20240229220000"},   // day before, into a leap day
        {{2023, 3, 1}, "-2200", "20230228220000"},   // day before, no leap day
        {{2024, 12, 31}, "+0600", "20250101060000"}, // day after, across the year end
        {{2023, 12, 31}, "+0100", "20240101010000"},
        {{2024, 1, 1}, "-2330", "20231231233000"},  // day before, across the year start
        {{2024, 4, 30}, "+0000", "20240501000000"}, // day after, across a month end
        {{2024, 2, 28}, "+0700", "20240229070000"}, // day after, onto a leap day
        {{2024, 2, 29}, "+0700", "20240301070000"}, // day after a leap day
        {{2024, 3, 5}, "0000", "20240305000000"},   // midnight of the day itself
        {{2024, 3, 5}, "083059", "20240305083000"}, // at most four time characters
        {{2024, 3, 5}, "", ""},                     // empty window: empty stamp
        {{2024, 3, 5}, "-", ""},                    // a sign alone has no time
        {{2024, 3, 5}, "+", ""},
        {{}, "0830", ""}, // no valid day
    };
    for (const StampCase& c : cases)
        EXPECT_EQ(ToScheduleStamp(c.day, c.slot), c.stamp) << c.day.toString().toStdString() << " " << c.slot;
}

TEST(ScheduleStamp, CodesOfWorkHolidayAndTripHaveStampsOthersNone)
{
    const WorkCodeCatalogue catalogue = SampleCatalogue();
    const QDate day(2024, 3, 1);
    const ScheduleStamps night = StampsOfCode("10000002", day, catalogue);
    // The order is work start and end, then the window for coming in, then the one for going out.
    // This night shift touches three dates: coming in opens the evening before, and work ends the
    // morning after.
    EXPECT_EQ(night, (ScheduleStamps{"20240301220000", "20240302060000", "20240229210000", "20240301230000",
                                     "20240302050000", "20240302090000"}));
    EXPECT_EQ(StampsOfCode("20000001", day, catalogue)[0], "20240301000000");
    EXPECT_EQ(StampsOfCode("40000001", day, catalogue)[5], "20240302060000");
    // A vacation and an unknown code give the same empty stamps, so the result cannot tell whether
    // a code exists; FirstRowWithoutCode answers that.
    EXPECT_EQ(StampsOfCode("30000001", day, catalogue), ScheduleStamps{}); // vacation
    EXPECT_EQ(StampsOfCode("99999999", day, catalogue), ScheduleStamps{}); // unknown
    EXPECT_EQ(StampsOfCode("", day, catalogue), ScheduleStamps{});
    EXPECT_EQ(StampsOfCode("1000000", day, catalogue), ScheduleStamps{}); // a prefix is no match

    // The kind is its text up to the zero byte: "1" or "100" is no work code.
    for (const char* kind : {"1", "100", "", "50"})
        EXPECT_EQ(StampsOfTimeCode(TimeCode("X", "X", kind), day), ScheduleStamps{}) << kind;
}

TEST(ScheduleStamp, FirstCatalogueRecordOfACodeGivesTheStamps)
{
    const WorkCodeCatalogue catalogue(
        {TimeCode("A", "First", "10", "0800"), TimeCode("A", "Second", "10", "1000")});
    // Of two records with code A the first counts, so work starts at 0800 and not at 1000.
    EXPECT_EQ(StampsOfCode("A", QDate(2024, 5, 10), catalogue)[0], "20240510080000");
}

TEST(ScheduleGridDate, ReadsTheGridsDateOnly)
{
    const std::optional<GridDate> day = ParseGridDate("2024-02-29");
    ASSERT_TRUE(day);
    EXPECT_EQ(day->dayText, "20240229");
    EXPECT_EQ(day->date, QDate(2024, 2, 29));
    // The form is strict: two-digit months, an existing calendar day and no character beyond the
    // tenth.
    for (const char* bad : {"2023-02-29", "2024-13-01", "2024-1-01", "", "abcd-ef-gh", "2024-02-299"})
        EXPECT_FALSE(ParseGridDate(bad)) << bad;
}

// Takes the range from from up to, but not including, to. It does not check the bounds, so callers
// assert the image's size first.
std::string Bytes(const std::vector<std::uint8_t>& image, std::size_t from, std::size_t to)
{
    return std::string(image.begin() + from, image.begin() + to);
}

TEST(ScheduleRecords, DeptRecordHoldsDayCodeAndStampsAtTheirPlaces)
{
    const WorkCodeCatalogue catalogue = SampleCatalogue();
    const auto record =
        MakeDeptScheduleRecord("D01", ScheduleGridRow{"2024-03-01", "Night", "10000002"}, catalogue);
    const std::vector<std::uint8_t> image = kov_protocol::EncodeRecord(record);
    // Three fields of nine bytes and six stamps of fifteen, 27 + 90 = 117. Each field has one byte
    // more than its text for the closing zero.
    ASSERT_EQ(image.size(), 117u);
    // The explicit length is needed because a string built from the literal alone would end at its
    // first zero byte.
    EXPECT_EQ(Bytes(image, 0, 9), std::string("D01\0\0\0\0\0\0", 9));
    EXPECT_EQ(Bytes(image, 9, 18), std::string("20240301\0", 9));
    EXPECT_EQ(Bytes(image, 18, 27), std::string("10000002\0", 9));
    EXPECT_EQ(Bytes(image, 27, 42), std::string("20240301220000\0", 15));
    // The third stamp starts at 27 + 2 * 15 = 57, the sixth at 27 + 5 * 15 = 102. Together with
    // the first they would reveal a shifted or swapped field.
    EXPECT_EQ(Bytes(image, 57, 72), std::string("20240229210000\0", 15));
    EXPECT_EQ(Bytes(image, 102, 117), std::string("20240302090000\0", 15));
}

TEST(ScheduleRecords, UserRecordHoldsDayUserCodeAndStamps)
{
    const WorkCodeCatalogue catalogue = SampleCatalogue();
    const auto record =
        MakeUserScheduleRecord(42, ScheduleGridRow{"2024-12-31", "Day", "10000001"}, catalogue);
    const std::vector<std::uint8_t> image = kov_protocol::EncodeRecord(record);
    ASSERT_EQ(image.size(), 404u);
    EXPECT_EQ(Bytes(image, 0, 9), std::string("20241231\0", 9));
    // The day field ends at byte 9 but the number starts at 12; the bytes between are not checked
    // here.
    EXPECT_EQ(Bytes(image, 12, 16), std::string("\0\0\0\x2A", 4)); // big-endian user number
    EXPECT_EQ(Bytes(image, 16, 46), std::string(30, '\0'));        // no punches
    EXPECT_EQ(Bytes(image, 46, 55), std::string("10000001\0", 9));
    // The code ends at 55 and the stamps follow, so the third is at 55 + 30 = 85 and the sixth at
    // 55 + 75 = 130. They end at 145, and the rest of the record stays zero.
    EXPECT_EQ(Bytes(image, 85, 100), std::string("20241230230000\0", 15));
    EXPECT_EQ(Bytes(image, 130, 145), std::string("20250101060000\0", 15));
    EXPECT_EQ(Bytes(image, 145, 404), std::string(259, '\0'));
}

// Building a record does not refuse an unknown or empty code; it only leaves the stamps empty. A
// caller who wants a valid code has to check the rows beforehand.
TEST(ScheduleRecords, KindsWithoutStampsAndUnknownCodesKeepDayAndCode)
{
    const WorkCodeCatalogue catalogue = SampleCatalogue();
    for (const char* code : {"30000001", "77777777", ""}) {
        const auto record = MakeUserScheduleRecord(7, ScheduleGridRow{"2024-05-10", "", code}, catalogue);
        EXPECT_EQ(record.day, "20240510");
        EXPECT_EQ(record.work_code, code);
        for (const auto* stamp : {&record.work_start, &record.work_end, &record.in_from, &record.in_to,
                                  &record.out_from, &record.out_to})
            EXPECT_TRUE(stamp->empty()) << code;
    }
}

// Codes have eight usable bytes. A longer one raises an error, since a shortened code could match
// a different department or work code.
TEST(ScheduleRecords, RefusesWhatItWouldHaveToCut)
{
    const WorkCodeCatalogue catalogue = SampleCatalogue();
    // A code of nine bytes, a department code of nine bytes, a date the grid did not write.
    EXPECT_THROW(MakeUserScheduleRecord(1, ScheduleGridRow{"2024-05-10", "", "123456789"}, catalogue),
                 ScheduleRecordError);
    EXPECT_THROW(
        MakeDeptScheduleRecord("D12345678", ScheduleGridRow{"2024-05-10", "", "10000001"}, catalogue),
        ScheduleRecordError);
    EXPECT_THROW(MakeDeptScheduleRecord("D01", ScheduleGridRow{"10.05.2024", "", "10000001"}, catalogue),
                 ScheduleRecordError);
    // A single character, four bytes in UTF-8, is refused as well, so being short is not enough
    // for a code.
    EXPECT_THROW(
        MakeDeptScheduleRecord(
            "D01", ScheduleGridRow{"2024-05-10", "", QString::fromUtf8("\xF0\x9F\x98\x80")}, catalogue),
        ScheduleRecordError);
    // Eight bytes fit.
    EXPECT_NO_THROW(MakeDeptScheduleRecord("D1234567", QDate(2024, 5, 10), "00000000", catalogue));
}

TEST(ScheduleRecords, DefaultScheduleOfANewDepartmentUsesTheSameStamps)
{
    // The default code "00000000" of a department add; absent from the list: no stamps.
    WorkCodeCatalogue withDefault({TimeCode("00000000", "Default", "10", "0900", "1800", "-2300")});
    // The third window is "-2300", so for 1 January coming in opens on 31 December of the year
    // before.
    const auto record = MakeDeptScheduleRecord("NEW", QDate(2024, 1, 1), "00000000", withDefault);
    EXPECT_EQ(record.date, "20240101");
    EXPECT_EQ(record.in_from, "20231231230000");
    const auto without = MakeDeptScheduleRecord("NEW", QDate(2024, 1, 1), "00000000", WorkCodeCatalogue());
    EXPECT_EQ(without.work_code, "00000000");
    EXPECT_TRUE(without.work_start.empty());
}

TEST(ScheduleRecords, FirstRowWithoutAValidCodeIsNamed)
{
    const WorkCodeCatalogue catalogue = SampleCatalogue();
    std::vector<ScheduleGridRow> rows = {{"2024-05-10", "Day", "10000001"},
                                         {"2024-05-11", "Night", "10000002"}};
    EXPECT_EQ(FirstRowWithoutCode(rows, catalogue), std::nullopt);
    for (const char* bad : {"", "77777777", "1000000"}) {
        // Two bad rows are added and index 2 is expected, so it is the first one that is reported,
        // not the last or a count.
        rows.push_back({"2024-05-12", "Day", bad});
        rows.push_back({"2024-05-13", "Day", ""});
        EXPECT_EQ(FirstRowWithoutCode(rows, catalogue), 2u) << bad;
        rows.resize(2);
    }
    // A date that cannot be read makes a row invalid too, even with a known code.
    EXPECT_EQ(FirstRowWithoutCode({{"bad", "Day", "10000001"}}, catalogue), 0u);
    EXPECT_NE(NoWorkCodeOnDayText(rows[1]).indexOf("2024-05-11"), -1);
}

} // namespace
