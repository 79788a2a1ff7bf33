#include "codes/UnitsOfWorkingTime.h"
#include "codes/TimeCodeVocabulary.h"
#include "support/TestDirs.h"
#include "text/TextConversion.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

QJsonObject RecordVector(const char* name)
{
    QFile f(VectorsDir() + "/records.json");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QJsonDocument::fromJson(f.readAll()).object()["records"].toObject()[name].toObject();
}

std::vector<std::uint8_t> Hex(const QString& hex)
{
    const QByteArray bytes = QByteArray::fromHex(hex.toLatin1());
    return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> Encoded(const UnitsOfWorkingTime& u)
{
    std::vector<std::uint8_t> out;
    wire::ByteWriter w(out);
    u.Encode(w);
    return out;
}

} // namespace

TEST(UnitsOfWorkingTime, EncodesAndDecodesTheKnownRecordByteForByte)
{
    const QJsonObject v = RecordVector("UnitsOfWorkingTime");
    const QJsonObject f = v["fields"].toObject();
    const auto expected = Hex(v["hex"].toString());
    ASSERT_EQ(expected.size(), UnitsOfWorkingTime::kSize);

    UnitsOfWorkingTime u;
    const auto rule = Hex(f["rule"].toString());
    for (std::size_t i = 0; i < rule.size(); ++i)
        u.rule[i / 9][i % 9] = rule[i];
    u.code = *UowtCodeKey("10");
    u.name = ToNarrow(f["name"].toString());
    u.early_time_number = f["early_time_number"].toDouble();
    u.extension_time_number = f["extension_time_number"].toDouble();
    u.night_work_time_number = f["night_work_time_number"].toDouble();
    u.basic_time_number = f["basic_time_number"].toDouble();
    u.lunch_night_times = f["lunch_night_times"].toString().toStdString();
    u.late_calculation = f["late_calculation"].toInt();
    u.early_calculation = f["early_calculation"].toInt();
    for (int i = 0; i < 5; ++i)
        u.basis[i] = f[QString("basis_%1").arg(i)].toInt();
    EXPECT_EQ(u.code, f["code"].toString().toStdString());
    EXPECT_EQ(Encoded(u), expected);

    wire::ByteReader r(expected);
    EXPECT_EQ(UnitsOfWorkingTime::Decode(r), u);
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(UnitsOfWorkingTime, DefaultsAndFieldEdges)
{
    const UnitsOfWorkingTime d;
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(d.Option(static_cast<RoundingCategory>(c)), RoundingOption::None);
        EXPECT_EQ(d.rule[c][0], 1);
        EXPECT_EQ(d.basis[c], 30);
    }
    EXPECT_EQ(d.early_time_number, 1.0);
    EXPECT_EQ(d.basic_time_number, 1.0);
    EXPECT_EQ(d.late_calculation, 0);
    EXPECT_EQ(d.lunch_night_times, "0000000000000000");
    const auto bytes = Encoded(d);
    ASSERT_EQ(bytes.size(), 264u);
    EXPECT_EQ(bytes[240], 30); // ints little-endian
    EXPECT_EQ(bytes[243], 0);
    EXPECT_EQ(bytes[190], 0xf0); // 1.0 little-endian: 00 .. 00 f0 3f
    EXPECT_EQ(bytes[191], 0x3f);

    // An 8-character code fills its field; the name follows at once.
    UnitsOfWorkingTime full;
    full.code = *UowtCodeKey("12345678");
    full.name = "N";
    const auto fb = Encoded(full);
    EXPECT_EQ(std::string(fb.begin() + 45, fb.begin() + 54), "12345678N");
    EXPECT_EQ(UowtCodeKey("abc"), "     abc");
    EXPECT_EQ(UowtCodeKey(""), "        ");
    EXPECT_EQ(UowtCodeKey("123456789"), std::nullopt);

    // A text longer than its field is refused, not cut.
    UnitsOfWorkingTime longName;
    longName.name = std::string(129, 'x');
    EXPECT_THROW(Encoded(longName), wire::WireFormatError);
    longName.name = std::string(128, 'x');
    const auto lb = Encoded(longName);
    wire::ByteReader r(lb);
    EXPECT_EQ(UnitsOfWorkingTime::Decode(r).name, longName.name);

    // A short buffer is a decode error, never a read past its end.
    std::vector<std::uint8_t> shortBuffer(263, 0);
    wire::ByteReader sr(shortBuffer);
    EXPECT_THROW(UnitsOfWorkingTime::Decode(sr), wire::WireFormatError);
}

TEST(UnitsOfWorkingTime, TheFirstSetOptionDecides)
{
    UnitsOfWorkingTime u;
    u.rule[2] = {0, 1, 0, 0, 0, 1, 0, 0, 0};
    EXPECT_EQ(u.Option(RoundingCategory::Late), RoundingOption::UpToHour);
    u.rule[2] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(u.Option(RoundingCategory::Late), RoundingOption::None);
    u.SelectOption(RoundingCategory::Late, RoundingOption::UpToHalfHour);
    EXPECT_EQ(u.rule[2], (UnitsOfWorkingTime::RuleRow{0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(u.Option(static_cast<RoundingCategory>(7)), RoundingOption::None);
}

TEST(TimeCodeVocabulary, KindsAndOffsetTimes)
{
    EXPECT_EQ(TimeCodeKindOf(std::string_view("10\0", 3)), TimeCodeKind::Work);
    EXPECT_EQ(TimeCodeKindOf("20"), TimeCodeKind::Holiday);
    EXPECT_EQ(TimeCodeKindOf("30"), TimeCodeKind::Vacation);
    EXPECT_EQ(TimeCodeKindOf("40"), TimeCodeKind::BusinessTrip);
    EXPECT_EQ(TimeCodeKindOf("1"), TimeCodeKind::Other);
    EXPECT_EQ(TimeCodeKindOf("100"), TimeCodeKind::Other); // three bytes without a terminator
    EXPECT_EQ(TimeCodeKindOf(""), TimeCodeKind::Other);
    EXPECT_STREQ(TimeCodeKindText(TimeCodeKind::BusinessTrip), "40");

    const OffsetTime before = OffsetTime::Parse("-2200");
    EXPECT_EQ(before.dayShift, -1);
    EXPECT_EQ(before.hhmm, "2200");
    EXPECT_EQ(before.MinutesOfDay(), 1320);
    EXPECT_EQ(before.Text(), "-2200");
    EXPECT_EQ(OffsetTime::Parse("+06001").hhmm, "0600"); // at most four characters
    EXPECT_EQ(OffsetTime::Parse("0900").dayShift, 0);
    EXPECT_EQ(OffsetTime::Parse("").MinutesOfDay(), std::nullopt);
    EXPECT_EQ(OffsetTime::Parse("2460").MinutesOfDay(), std::nullopt);
    EXPECT_EQ(OffsetTime::Parse("+").Text(), "+");
}
