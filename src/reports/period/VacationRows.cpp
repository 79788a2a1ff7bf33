/*
 * Picks from a list of day records those whose work code has the wanted kind, and turns them into
 * display rows. The kind is compared as text: AbsenceKindText gives the wanted one, and the
 * reference lists give the one of each record's code.
 */
#include "reports/period/VacationRows.h"

#include "text/TextConversion.h"

namespace {

// Turns "20240305" into "2024-03-05". Parts beyond the end of a shorter text come out empty while
// the dashes stay: "202403" gives "2024-03-".
QString DashedDay(std::string_view day)
{
    const QString wide = ToWide(day);
    // The view does not own its characters, so the converted text needs a name that outlives it.
    const QStringView view(wide);
    QString text;
    text.reserve(10);
    text.append(view.mid(0, 4)).append(u'-').append(view.mid(4, 2)).append(u'-').append(view.mid(6, 2));
    return text;
}

} // namespace

QString AbsenceKindText(AbsenceKind kind)
{
    switch (kind) {
    case AbsenceKind::Holiday:
        return QStringLiteral("20");
    case AbsenceKind::Vacation:
        return QStringLiteral("30");
    case AbsenceKind::BusinessTrip:
        return QStringLiteral("40");
    }
    // Reached only by a value without a case. An empty text would match codes with an empty kind
    // in BuildVacationRows, so a new kind needs its own case.
    return {};
}

std::vector<DayResultRow> BuildVacationRows(const DayResultList& records, const DayRowReferences& references,
                                            const ColumnFilters& filters, AbsenceKind kind)
{
    const QString wanted = AbsenceKindText(kind);
    std::vector<DayResultRow> rows;
    for (const auto& record : records) {
        if (!record || !PassesFilters(references, record->user_number, filters))
            continue;
        const WorkCodeValues& code = references.WorkCodeTimes(record->work_code.view());
        if (code.kindText != wanted)
            continue;
        DayResultRow row;
        row.day = DashedDay(record->day.view());
        row.userNumber = record->user_number;
        row.userName = references.UserNameById(record->user_number);
        // The department comes from the user list, not from the record. The code is shown wide but
        // looked up narrow.
        const QString deptCode = references.UserDeptCodeById(record->user_number);
        row.deptCode = deptCode;
        row.deptName = references.DeptNameByCode(ToNarrow(deptCode));
        row.workCode = ToWide(record->work_code.view());
        row.workName = code.name;
        row.kind = code.kindText;
        row.remark = ToWide(record->remark.view());
        rows.push_back(std::move(row));
    }
    return rows;
}
