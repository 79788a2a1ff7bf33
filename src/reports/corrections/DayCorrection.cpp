/*
 * Turns the texts of a day correction into dates and back, fills the row that the correction
 * shows, and builds the record that it sends. Reading a stamp goes through an exact length check,
 * then the digits, then the calendar, and gives nothing as soon as one of them fails. Both kinds
 * of record start in MakeDayDeletion; a change then writes its punches and remark over that base.
 * The functions share no state, so the order of calls is free.
 */
#include "reports/corrections/DayCorrection.h"

#include "reports/day/DayRows.h"
#include "text/TextConversion.h"

#include <QDate>
#include <QTime>

namespace {

// The number of the characters [from, from + count) of a text of digits.
std::optional<int> Digits(QStringView text, qsizetype from, qsizetype count)
{
    int value = 0;
    for (const QChar c : text.mid(from, count)) {
        // Only the ASCII digits pass; a sign, a blank or a digit of another script makes the whole
        // number unreadable.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

std::optional<QDateTime> DateTimeOf(QStringView text, bool withTime)
{
    const auto year = Digits(text, 0, 4), month = Digits(text, 4, 2), day = Digits(text, 6, 2);
    const auto hour = withTime ? Digits(text, 8, 2) : 0, minute = withTime ? Digits(text, 10, 2) : 0;
    const auto second = withTime ? Digits(text, 12, 2) : 0;
    // This asks whether each part was read, not whether it is zero, so midnight and the zeros of a
    // day without time pass.
    if (!year || !month || !day || !hour || !minute || !second)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    const QTime time(*hour, *minute, *second);
    // Digits alone are not enough: "20240230" reads as 2024, 2 and 30, but is no real date.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

// A text of at most `maxBytes` narrow bytes of a field.
std::string Narrow(QStringView text, std::size_t maxBytes)
{
    // The cut drops the excess silently, which is why the remark does not come through here:
    // MakeDayCorrection refuses one that is too long.
    std::string narrow = ToNarrow(text.toString());
    if (narrow.size() > maxBytes)
        narrow.resize(maxBytes);
    return narrow;
}

} // namespace

bool OpensDayCorrection(int adminAuthority, QStringView day, std::int32_t userNumber)
{
    return adminAuthority == 1 && !day.isEmpty() && userNumber > 0;
}

bool OpensDayCorrection(int adminAuthority, const DayResultRow& row)
{
    const QString day = row.day;
    return OpensDayCorrection(adminAuthority, day, row.userNumber);
}

QString CorrectionDay(QStringView shownDay)
{
    QString day = shownDay.toString();
    day.remove(u'-');
    return day;
}

std::optional<QDateTime> StampDateTime(QStringView stamp)
{
    // Digits clips at the end of the text, so without this check a shortened stamp could still
    // read as a valid but different time.
    if (stamp.size() != 14)
        return std::nullopt;
    return DateTimeOf(stamp, true);
}

std::optional<QDateTime> DayDateTime(QStringView day)
{
    if (day.size() != 8)
        return std::nullopt;
    return DateTimeOf(day, false);
}

// Each part is padded with zeros, so 2024-03-05 07:04:09 becomes "20240305070409". The value has
// to be valid, with a year of at most four digits, to give fourteen characters.
QString StampText(const QDateTime& value)
{
    const QDate d = value.date();
    const QTime t = value.time();
    return QString::asprintf("%.04d%.02d%.02d%.02d%.02d%.02d", d.year(), d.month(), d.day(), t.hour(),
                             t.minute(), t.second());
}

void FillCorrectionRow(const kov_protocol::workResultUowt& result, const DayRowReferences& references,
                       DayResultRow& row)
{
    row.Clear();
    row.day = ToWide(result.day.view());
    row.userNumber = result.user_number;
    // A user missing from the references leaves name and department cleared; the number is still
    // shown.
    if (const UserValues* user = references.User(result.user_number)) {
        row.userName = user->name;
        row.deptCode = user->deptCode;
        row.deptName = user->deptName;
    }
    const WorkCodeValues& code = references.WorkCodeTimes(result.work_code.view());
    row.workCode = ToWide(result.work_code.view());
    row.workName = code.name;
    row.kind = code.kindText;
    row.checkIn = ToWide(result.check_in.view());
    row.checkOut = ToWide(result.check_out.view());
    row.workStart = ToWide(result.work_start.view());
    row.workEnd = ToWide(result.work_end.view());
    row.inFrom = ToWide(result.in_from.view());
    row.inTo = ToWide(result.in_to.view());
    row.outFrom = ToWide(result.out_from.view());
    row.outTo = ToWide(result.out_to.view());
    row.remark = ToWide(result.remark.view());
    row.inTerminal = ToWide(result.in_terminal.view());
    row.outTerminal = ToWide(result.out_terminal.view());
}

std::optional<FormError> MakeDayCorrection(const DayCorrectionInput& input, int remarkControl,
                                           kov_protocol::workResult& record)
{
    std::string remark;
    try {
        remark = ToNarrow(input.remark);
    } catch (const TextConversionError& e) {
        return FormError{"IDS_S_TEXT_NOT_CP949", {}, remarkControl, e.offending()};
    }
    // The limit counts bytes after conversion. A Hangul syllable takes two in CP949, so 64 of them
    // fit and 65 are refused with the numbers 128 and 130.
    if (remark.size() > kCorrectionRemarkBytes)
        return FormError{
            "IDS_S_DIGIT_REMARK",
            {static_cast<long long>(kCorrectionRemarkBytes), static_cast<long long>(remark.size())},
            remarkControl};
    const auto punch = [](bool update, bool erase, const QDateTime& value) {
        if (erase)
            return QString();
        return update ? StampText(value) : QStringLiteral("9999");
    };
    // The base record has empty punches, which mean deletion, so both must be written below. With
    // a new check-in of 2024-03-05 09:00:00 and an untouched check-out they become
    // "20240305090000" and "9999". Refusals have returned by now, leaving the caller's record as
    // it was.
    record = MakeDayDeletion(input.day, input.userNumber);
    record.check_in = Narrow(punch(input.updateCheckIn, input.deleteCheckIn, input.checkIn), 14);
    record.check_out = Narrow(punch(input.updateCheckOut, input.deleteCheckOut, input.checkOut), 14);
    record.remark = remark;
    return std::nullopt;
}

kov_protocol::workResult MakeDayDeletion(QStringView day, std::int32_t userNumber)
{
    kov_protocol::workResult record;
    record.day = Narrow(day, 8);
    record.user_number = userNumber;
    return record;
}
