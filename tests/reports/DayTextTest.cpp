/*
 * Checks a cell type that can hold a text in several forms, and the row derivation that reads
 * records straight from message bytes. A cell must give back exactly the text it was made from,
 * whichever form it chose, and compare as the texts do. The last test feeds the same five records
 * in as decoded objects and as raw bytes, and expects equal rows from both.
 */
#include "reports/day/DayText.h"
#include "protocol/records/Records.h"
#include "reports/day/DayRows.h"
#include "reports/day/TimeArithmetic.h"
#include "text/UiText.h"

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

using kov_protocol::workResultUowt;

// The near misses matter most: "08:60" read as minutes would come back as "09:00", and "8:05"
// would gain a zero. Digits of length 13 or 15, or with a letter at the end, must not pass for a
// stamp of fourteen.
TEST(DayText, EveryTextReadsBackAsItWasWritten)
{
    // Texts of each form, and texts next to a form that must not be taken for it.
    const QString texts[] = {"",
                             "--:--",
                             "00:00",
                             "08:05",
                             "99:59",
                             "08:60",
                             "8:05",
                             "100:00",
                             "00:-05",
                             "-1:-05",
                             "20240305090000",
                             "00000000000000",
                             "99999999999999",
                             "2024030509000",
                             "202403050900001",
                             "2024030509000x",
                             "0505",
                             "--:---",
                             QString::fromUtf8("\xEC\xA0\x95\xEB\xAC\xB8"),
                             "[8:00]"};
    for (const QString& a : texts) {
        const DayText cell(a);
        EXPECT_EQ(cell.text(), a) << a.toStdString();
        EXPECT_EQ(cell.size(), a.size()) << a.toStdString();
        EXPECT_EQ(cell.isEmpty(), a.isEmpty()) << a.toStdString();
        EXPECT_EQ(cell.IsNoTime(), a == "--:--") << a.toStdString();
        for (const QString& b : texts) {
            // A cell is compared with a plain text here and with another cell in the next check;
            // both must agree with comparing the texts, whatever form each side is held in.
            EXPECT_EQ(cell == b, a == b) << a.toStdString() << " / " << b.toStdString();
            EXPECT_EQ(cell == DayText(b), a == b) << a.toStdString() << " / " << b.toStdString();
        }
        // Copies and moves keep the text; the moved-from cell is empty.
        DayText copy = cell;
        DayText moved = std::move(copy);
        EXPECT_EQ(moved.text(), a);
        EXPECT_TRUE(copy.isEmpty());
        // Assigns to a cell that was moved from, then empties the source. The copy must keep its
        // text, so the two may not depend on each other.
        copy = moved;
        moved = DayText();
        EXPECT_EQ(copy.text(), a);
    }
    // Two shared texts of the same letters are equal though they are two texts.
    EXPECT_EQ(DayText(QString("Gate")), DayText(QString("Gate")));
}

TEST(DayText, ClockTimesAreWrittenAsMinutesToClockTextWritesThem)
{
    // 5999 is 99:59, the last time with two hour digits. From 6000 on, and below zero, the text is
    // still written but ClockValue must refuse it.
    for (long long minutes : {-65LL, -5LL, 0LL, 485LL, 5999LL, 6000LL, 100000LL}) {
        const DayText cell = DayText::Clock(minutes);
        EXPECT_EQ(cell.text(), MinutesToClockText(minutes)) << minutes;
        EXPECT_EQ(cell, DayText(MinutesToClockText(minutes))) << minutes;
        // Starts at a value that no case in range expects, so a ClockValue that returns true
        // without setting it is noticed.
        int m = -1;
        EXPECT_EQ(cell.ClockValue(m), minutes >= 0 && minutes < 6000) << minutes;
        if (minutes >= 0 && minutes < 6000) {
            EXPECT_EQ(m, minutes);
        }
    }
}

TEST(DayText, RowsFromRecordsWhereTheyLieEqualRowsFromTheDecodedList)
{
    // Two users over the period's last day, in a summary report: the keys
    // read where the records lie group and close the runs as the list does.
    DayResultList list;
    std::vector<std::uint8_t> payload;
    for (int user : {7, 7, 8, 8, 8}) {
        // Static, so the count runs on from one record to the next: the days are 29, 30, 31, 29,
        // 30.
        static int day = 0;
        char text[9];
        std::snprintf(text, sizeof text, "202403%02d", 29 + day++ % 3);
        workResultUowt r;
        r.day = text;
        r.user_number = user;
        const std::string d = text;
        r.check_in = d + "085000";
        r.check_out = d + "190000";
        r.work_code = "W";
        r.work_start = d + "090000";
        r.work_end = d + "180000";
        r.in_from = d + "050000";
        r.in_to = d + "120000";
        r.out_from = d + "120000";
        r.out_to = d + "235900";
        r.extra = "0505";
        r.in_terminal = "Gate";
        r.lunch_night_times = "1200130022000600";
        r.basic_time_number = 1.0;
        list.push_back(boost::make_shared<workResultUowt>(r));
        // The same record goes into the list and, as bytes, behind the earlier ones in the
        // payload, so both sources hold equal data in equal order.
        kov_protocol::AppendRecord(payload, r);
    }
    DayResultRecords records;
    const auto frame = std::make_shared<const MessageFrame>(0, payload);
    records.Append(frame, frame->BodyBytes().first(payload.size() - 100)); // a part record is no record
    ASSERT_EQ(records.size(), 4u);
    // The fifth record arrives whole in a second frame, so the collection now spans two frames and
    // its index must run on across them.
    records.Append(std::make_shared<const MessageFrame>(0, std::span(payload).last(workResultUowt::kSize)),
                   std::span(payload).last(workResultUowt::kSize));
    ASSERT_EQ(records.size(), 5u);

    auto code = boost::make_shared<kov_protocol::wkTimeCode>();
    code->code = "W";
    code->kind = "10";
    // No users or departments are given, so names stay empty on both sides and the comparison
    // rests on the times and the code.
    const DayRowReferences references({}, {}, {code});
    const DayRowTexts texts = DayRowTexts::Load();
    const DayRowContext context{references, texts, {}};
    const DayRows fromList = DeriveDayRows(list, context, DayReportKind::EachUserDistribute, u"20240331");
    const DayRows fromRecords =
        DeriveDayRows(records, context, DayReportKind::EachUserDistribute, u"20240331");
    EXPECT_EQ(fromRecords.dayRowCount, 5);
    ASSERT_EQ(fromRecords.rows.size(), fromList.rows.size());
    for (std::size_t i = 0; i < fromList.rows.size(); ++i)
        EXPECT_EQ(fromRecords.rows[i], fromList.rows[i]) << i;
    EXPECT_EQ(records.ToList().size(), 5u);
    // The last record lies in the second frame; its user shows that the index reaches the right
    // bytes.
    EXPECT_EQ(records[4].user_number, 8);
}
