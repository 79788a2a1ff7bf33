/*
 * Derives the rows of days with overtime from the server's day results and writes them out as
 * comma-separated lines. A search requests the results, adjusts the punches on copies, lets
 * DeriveDayRows make the rows, then reworks the overtime and drops rows without any. The export
 * reads its cells through a callback, builds all bytes in memory and only then opens the file, so
 * a text that cannot be converted leaves the target untouched.
 */
#include "reports/day/QuenRows.h"

#include "platform/interaction/BusyIndicator.h"
#include "platform/interaction/MessageBoxService.h"
#include "reports/day/DayResultRequests.h"
#include "reports/day/TimeArithmetic.h"
#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

#include <boost/make_shared.hpp>

#include <QSaveFile>

#include <cstdlib>
#include <stdexcept>

namespace {

template <class Field> QString Text(const Field& field)
{
    return QString(field);
}

// The punches of a day result as the export counts them, before the day
// rows' own steps: the schedule for a missing punch under the options on
// every kind, and in the hours form the scheduled end for a check-out
// within the allowance on either side of it. The day rows' own check-out
// allowance then moves nothing more: it moves only what this moved already.
kov_protocol::workResultUowt PunchesAsCounted(const kov_protocol::workResultUowt& result,
                                              const WorkCodeValues& code, const DayRowOptions& options,
                                              QuenOvertime form)
{
    // Works on a copy, because the caller's list shares its records and SearchQuenDays hands that
    // list back with the rows.
    kov_protocol::workResultUowt r = result;
    if (r.check_in.empty() && options.option1 == 1)
        r.check_in = r.work_start.view();
    if (r.check_out.empty() && options.option2 == 1)
        r.check_out = r.work_end.view();
    const bool holidayMode2 =
        code.kind == TimeCodeKind::Holiday && code.applyMode == TimeCodeApplyMode::Apply2;
    if (form == QuenOvertime::Hours && !r.check_out.empty() && !holidayMode2) {
        const QString allowance = ToWide(r.extra.view());
        // Only the last two characters of the allowance are read, so "0010" gives 10 minutes.
        const int minutes =
            ReadNumber(allowance.size() > 2 ? QStringView(allowance).last(2) : QStringView(allowance));
        const QString out = ToWide(r.check_out.view());
        const QString end = ToWide(r.work_end.view());
        if (minutes != 0) {
            const std::optional<int> d = AddTimeMinutes(out, end, kTimeDifference);
            // The sign of the difference does not matter: with 10 minutes allowed and an end at
            // 18:00, punches at 17:53 and 18:07 both become 18:00, while 18:12 stays. Without a
            // difference the punch is kept.
            if (d && std::abs(*d) <= minutes)
                r.check_out = r.work_end.view();
        }
    }
    return r;
}

// A business trip's overtime with its maximum in hours: the time between
// the punches, held to the code's minimum, maximum and deduction.
QString TripOvertimeInHours(const DayResultRow& row, const WorkCodeValues& code)
{
    const std::optional<int> minutes = AddTimeMinutes(Text(row.checkOut), Text(row.checkIn), kTimeDifference);
    if (!minutes)
        return NoTimeText();
    QString o = MinutesToClockText(*minutes);
    if (TimeTextToMinutes(code.overtimeMin) > TimeTextToMinutes(o))
        return NoTimeText();
    // The maximum holds whole hours, so "04" is compared as "04:00" and 05:30 between the punches
    // is cut to 04:00.
    const QString maximum = code.overtimeMax + QStringLiteral(":00");
    if (TimeTextToMinutes(maximum) <= TimeTextToMinutes(o))
        o = maximum;
    // "000-00" stands for no deduction. Otherwise the deduction comes off after the maximum was
    // applied, so 04:00 less 00:30 gives 03:30; one that reaches the whole time leaves no overtime
    // instead of a negative one.
    if (code.overtimeDeduction != QLatin1String("000-00")) {
        if (TimeTextToMinutes(code.overtimeDeduction) >= TimeTextToMinutes(o))
            return NoTimeText();
        o = AddTimeTexts(kDurationForm, o, code.overtimeDeduction, kTimeDifference);
    }
    // Zero is turned into the no-time text because DeriveQuenRows drops rows by that text.
    return o == QLatin1String("00:00") ? NoTimeText() : o;
}

// With both limits at "0000" a business trip keeps the overtime that DeriveDayRows gave it.
bool Unused(const WorkCodeValues& code)
{
    return code.overtimeMin == QLatin1String("0000") && code.overtimeMax == QLatin1String("0000");
}

void AppendCell(QString& line, const QString& text, bool timeCell)
{
    // The cell stays empty, but its comma is still written by the caller, so later columns keep
    // their place.
    if (text.isEmpty() || text == QLatin1String("--:--"))
        return;
    for (const QChar c : text) {
        // A separator inside a name would split the line, so it becomes a space. Time cells lose
        // their punctuation: "08:30" is written as 0830.
        if (c == u',' || c == u'\t' || c == u'\r' || c == u'\n')
            line += u' ';
        else if (!(timeCell && (c == u'-' || c == u':')))
            line += c;
    }
}

} // namespace

std::vector<DayResultRow> DeriveQuenRows(const DayResultList& results, const DayRowContext& context,
                                         DayReportKind kind, QuenOvertime form, const ColumnFilters& filters)
{
    // The distributed kind would add a summary row after each user, which would end up among the
    // exported days; as EachUser the rows are day rows only, and no last day of the period has to
    // be passed below.
    if (kind == DayReportKind::EachUserDistribute)
        kind = DayReportKind::EachUser;
    DayResultList counted;
    for (const auto& result : results) {
        if (!result)
            continue;
        const WorkCodeValues& code = context.references.WorkCodeTimes(result->work_code.view());
        counted.push_back(boost::make_shared<kov_protocol::workResultUowt>(
            PunchesAsCounted(*result, code, context.options, form)));
    }
    DayRows derived = DeriveDayRows(counted, context, kind, QString(), filters);

    std::vector<DayResultRow> rows;
    for (DayResultRow& row : derived.rows) {
        // The lookup takes narrow text, so the row's code is converted back; one that does not
        // convert is looked up as empty text.
        const WorkCodeValues& code =
            context.references.WorkCodeTimes(TryToNarrow(Text(row.workCode)).value_or(std::string()));
        // This has to come before the no-time test, since it can give a trip overtime or take it
        // away.
        if (code.kind == TimeCodeKind::BusinessTrip && !Unused(code))
            row.overtime = TripOvertimeInHours(row, code);
        const QString overtime = row.overtime;
        if (IsNoTime(overtime))
            continue;
        // "01:30" becomes "90". The test above needs the clock form, so the conversion follows it.
        if (form == QuenOvertime::Minutes)
            row.overtime = QString::number(TimeTextToMinutes(overtime));
        const UserValues* user = context.references.User(row.userNumber);
        row.idNumber = user ? user->idNumber : QString();
        rows.push_back(std::move(row));
    }
    return rows;
}

QString QuenCellText(const DayResultRow& row, int column)
{
    // QuenExportBytes strips '-' and ':' from column 2 onwards, so names and numbers that may
    // contain them belong in columns 0 and 1.
    switch (column) {
    case 0:
        return Text(row.idNumber);
    case 1:
        return Text(row.userName);
    case 2:
        return Text(row.day);
    case 3:
        return Text(row.attend);
    case 4:
        return Text(row.leave);
    case 5:
        return Text(row.overtime);
    default:
        return QString();
    }
}

std::optional<QByteArray> QuenExportBytes(int rowCount, const ListCellText& cell, QString* offending)
{
    QByteArray bytes;
    QString line;
    for (int row = 0; row < rowCount; ++row) {
        line.clear();
        for (int column = 0; column < kQuenColumnCount; ++column) {
            if (column > 0)
                line += u',';
            AppendCell(line, cell(row, column), column >= 2);
        }
        line += QLatin1String("\r\n");
        // One line that cannot be converted gives up the whole export, and the caller learns the
        // text at fault if it passed a place for it.
        try {
            const std::string narrow = ToNarrow(line);
            bytes.append(narrow.data(), static_cast<qsizetype>(narrow.size()));
        } catch (const TextConversionError& e) {
            if (offending)
                *offending = e.offending();
            return std::nullopt;
        }
    }
    return bytes;
}

namespace {

// Makes the export's bytes and writes them; false after the failure's box.
bool WriteExport(const QString& path, int rowCount, const ListCellText& cell, ScopedBusy* busy)
{
    QString offending;
    const std::optional<QByteArray> bytes = QuenExportBytes(rowCount, cell, &offending);
    bool written = false;
    if (bytes) {
        QSaveFile file(path);
        // QSaveFile replaces the target only on commit, so a failed or short write leaves an
        // existing file as it was.
        written = file.open(QIODevice::WriteOnly) && file.write(*bytes) == bytes->size() && file.commit();
    }
    // The busy indicator ends before a box can open and wait for the user.
    if (busy)
        busy->Stop();
    if (!bytes)
        ShowErrorBox(FormatUiText(LoadUiText("IDS_S_TEXT_NOT_CP949"), {offending}));
    else if (!written)
        ShowErrorBox(LoadUiText("IDS_S_FAIL_CREATE_FILE"));
    return written;
}

} // namespace

bool WriteQuenExport(const QString& path, int rowCount, const ListCellText& cell)
{
    return WriteExport(path, rowCount, cell, nullptr);
}

bool SaveQuenExport(int rowCount, const ListCellText& cell, BusyIndicator* busy)
{
    if (rowCount < 1) {
        ShowErrorBox(LoadUiText("IDS_S_SEARCH_DATA"));
        return false;
    }
    FileDialogRequest request;
    request.mode = FileDialogRequest::Mode::Save;
    request.filter = LoadUiText("IDS_S_CSV_FILE_FILTER");
    const QString path = Messages().AskFilePath(request);
    if (path.isEmpty())
        return false;
    // Created after the file dialog has closed; WriteExport stops it early, and its scope covers
    // the other ways out.
    ScopedBusy indicator(busy);
    return WriteExport(path, rowCount, cell, &indicator);
}

QuenSearchOutcome SearchQuenDays(const DaySearchInput& input, QuenOvertime form)
{
    QuenSearchOutcome outcome;
    try {
        if (!RequestDayResults(input.firstDay, input.lastDay, GroupingSelector(input.kind),
                               input.departmentSet, input.users, outcome.results)) {
            outcome.results.clear();
            return outcome;
        }
        // The context holds references to these two locals, so both must outlive the derivation.
        const DayRowReferences references(input.users, input.departments, input.codes);
        const DayRowTexts texts = DayRowTexts::Load();
        const DayRowContext context{references, texts, input.options};
        outcome.rows = DeriveQuenRows(outcome.results, context, input.kind, form, input.filters);
    } catch (const std::exception& e) {
        // An exception can come after the results have arrived, so both lists are emptied and a
        // failed search hands back no partial data.
        outcome.results.clear();
        outcome.rows.clear();
        ShowErrorBox(ExceptionText(e));
        return outcome;
    }
    outcome.succeeded = true;
    return outcome;
}
