/*
 * Builds department and user day records from grid rows and tells beforehand which rows can be
 * saved. The overloads taking a row parse its date and convert its code to CP949, then hand over
 * to those taking a date, which fill the fields and add the code's stamps. A text that does not
 * fit or convert ends in a ScheduleRecordError, while FirstRowWithoutCode reports a bad row by its
 * index.
 */
#include "schedules/ScheduleRecords.h"

#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

namespace {

// The copy limit of every text field of a day record: its width less the
// zero byte that ends it.
constexpr std::size_t kCodeBytes = 8;
constexpr std::size_t kStampBytes = 14;

template <std::size_t N> void Put(kov_protocol::TextField<N>& field, std::string_view text, std::size_t limit)
{
    // A text of exactly the limit passes: 8 bytes fit a code field, 9 throw.
    if (text.size() > limit)
        throw ScheduleRecordError(LoadUiTextNarrow("IDS_S_TEXT_TOO_LONG"));
    field.assign(text);
}

std::string Narrow(const QString& text)
{
    try {
        return ToNarrow(text);
    } catch (const TextConversionError& e) {
        // The message quotes the very text that failed to convert, so it needs the lossy
        // conversion; a strict one could throw again.
        throw ScheduleRecordError(
            ToNarrowLossy(FormatUiText(LoadUiText("IDS_S_TEXT_NOT_CP949"), {e.offending()})));
    }
}

GridDate RowDay(const ScheduleGridRow& row)
{
    const std::optional<GridDate> day = ParseGridDate(row.date);
    if (!day)
        throw ScheduleRecordError(ToNarrowLossy(NoWorkCodeOnDayText(row)));
    return *day;
}

std::string DayText(const QDate& day)
{
    // The year bounds keep the text at eight digits, the form the day fields hold.
    if (!day.isValid() || day.year() < 1 || day.year() > 9999)
        throw ScheduleRecordError(LoadUiTextNarrow("IDS_S_WRONG_PERIOD"));
    return day.toString(QStringLiteral("yyyyMMdd")).toStdString();
}

template <class Record> void PutStamps(Record& record, const ScheduleStamps& stamps)
{
    // The positions must match the order in which ScheduleStamps is filled. All six are texts with
    // the same limit, so a swap would compile and Put would not notice it.
    Put(record.work_start, stamps[0], kStampBytes);
    Put(record.work_end, stamps[1], kStampBytes);
    Put(record.in_from, stamps[2], kStampBytes);
    Put(record.in_to, stamps[3], kStampBytes);
    Put(record.out_from, stamps[4], kStampBytes);
    Put(record.out_to, stamps[5], kStampBytes);
}

} // namespace

std::optional<GridDate> ParseGridDate(const QString& text)
{
    QString digits = text;
    digits.remove(QLatin1Char('-'));
    if (digits.size() != 8)
        return std::nullopt;
    // Only ASCII digits pass, so the toInt calls below cannot fail.
    for (const QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    const QDate date(digits.left(4).toInt(), digits.mid(4, 2).toInt(), digits.right(2).toInt());
    // 2024-02-29 gets through here, 2023-02-29 does not.
    if (!date.isValid())
        return std::nullopt;
    return GridDate{digits.toStdString(), date};
}

ScheduleStamps StampsOfCode(std::string_view code, const QDate& day, const WorkCodeCatalogue& catalogue)
{
    // An unknown code is no error here: the record is still built, with empty stamps.
    // IsSavableCode is the check that refuses it.
    const kov_protocol::wkTimeCode* record = catalogue.FindRecord(code);
    return record ? StampsOfTimeCode(*record, day) : ScheduleStamps{};
}

kov_protocol::wkDeptSchedule MakeDeptScheduleRecord(std::string_view deptCode, const QDate& day,
                                                    std::string_view code, const WorkCodeCatalogue& catalogue)
{
    kov_protocol::wkDeptSchedule record;
    Put(record.dept_code, deptCode, kCodeBytes);
    Put(record.date, DayText(day), kCodeBytes);
    Put(record.work_code, code, kCodeBytes);
    PutStamps(record, StampsOfCode(code, day, catalogue));
    return record;
}

kov_protocol::wkDeptSchedule MakeDeptScheduleRecord(std::string_view deptCode, const ScheduleGridRow& row,
                                                    const WorkCodeCatalogue& catalogue)
{
    return MakeDeptScheduleRecord(deptCode, RowDay(row).date, Narrow(row.code), catalogue);
}

kov_protocol::wkUserSchedule MakeUserScheduleRecord(int userNumber, const QDate& day, std::string_view code,
                                                    const WorkCodeCatalogue& catalogue)
{
    kov_protocol::wkUserSchedule record;
    record.user_number = userNumber;
    Put(record.day, DayText(day), kCodeBytes);
    Put(record.work_code, code, kCodeBytes);
    PutStamps(record, StampsOfCode(code, day, catalogue));
    return record;
}

kov_protocol::wkUserSchedule MakeUserScheduleRecord(int userNumber, const ScheduleGridRow& row,
                                                    const WorkCodeCatalogue& catalogue)
{
    return MakeUserScheduleRecord(userNumber, RowDay(row).date, Narrow(row.code), catalogue);
}

bool IsSavableCode(const QString& code, const WorkCodeCatalogue& catalogue)
{
    const std::optional<std::string> narrow = TryToNarrow(code);
    // The length counts CP949 bytes, not characters: four Hangul syllables take 8 bytes and fit,
    // five take 10 and do not.
    return narrow && !narrow->empty() && narrow->size() <= kCodeBytes && catalogue.HasCode(code);
}

std::optional<std::size_t> FirstRowWithoutCode(const std::vector<ScheduleGridRow>& rows,
                                               const WorkCodeCatalogue& catalogue)
{
    // The date is checked as well, because a row whose date does not parse would make RowDay throw
    // later.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!ParseGridDate(rows[i].date) || !IsSavableCode(rows[i].code, catalogue))
            return i;
    return std::nullopt;
}

QString NoWorkCodeOnDayText(const ScheduleGridRow& row)
{
    return FormatUiText(LoadUiText("IDS_S_NO_WORK_CODE_ON_DAY"), {row.date});
}
