#include "organisation/UserRecords.h"

#include "text/TextConversion.h"

#include <algorithm>

using kov_protocol::wkUser;

namespace {

// Registration row cells.
enum RegistrationCell { kNumber = 0, kName, kColumn1, kColumn2, kColumn3, kPin, kPhone };

template <std::size_t N> void Store(kov_protocol::TextField<N>& field, const QString& text)
{
    field.assign(CutNarrow(text, N - 1));
}

} // namespace

std::string CutNarrow(const QString& wide, std::size_t maxBytes)
{
    std::string narrow = ToNarrow(wide);
    if (narrow.size() <= maxBytes)
        return narrow;
    // Drop whole characters from the end until the rest fits.
    QString cut = wide.left(wide.indexOf(QChar(0)) < 0 ? wide.size() : wide.indexOf(QChar(0)));
    while (!cut.isEmpty() && narrow.size() > maxBytes) {
        cut.chop(cut.size() >= 2 && cut.back().isLowSurrogate() ? 2 : 1);
        narrow = ToNarrow(cut);
    }
    return narrow;
}

void AppendNewUsers(std::vector<wkUser>& users, const CBaseController::RecordList<wkUser>& answer)
{
    for (const auto& user : answer) {
        if (!user)
            continue;
        const bool known = std::any_of(users.begin(), users.end(), [&](const wkUser& held) {
            return held.user_number == user->user_number;
        });
        if (!known)
            users.push_back(*user);
    }
}

int GroupIdByName(const std::vector<kov_protocol::wkGroup>& groups, const QString& name)
{
    const std::optional<std::string> narrow = TryToNarrow(name);
    int id = -1;
    if (!narrow)
        return id;
    for (const auto& group : groups) {
        if (group.group_name.view() == *narrow)
            id = group.group_id;
    }
    return id;
}

ListRowText RegistrationRow(const wkUser& user)
{
    return {QString::number(user.user_number), ToWide(user.name.view()),     ToWide(user.column_1.view()),
            ToWide(user.column_2.view()),      ToWide(user.column_3.view()), ToWide(user.pin.view()),
            ToWide(user.phone.view())};
}

wkUser RegistrationRecord(const ListRowText& row, const std::string& deptCode)
{
    wkUser record;
    record.user_number = static_cast<std::int32_t>(LeadingNumber(row.value(kNumber)));
    Store(record.name, row.value(kName));
    Store(record.pin, row.value(kPin));
    Store(record.phone, row.value(kPhone));
    Store(record.column_1, row.value(kColumn1));
    Store(record.column_2, row.value(kColumn2));
    Store(record.column_3, row.value(kColumn3));
    record.dept_code.assign(std::string_view(deptCode).substr(0, decltype(record.dept_code)::kWidth - 1));
    record.retired = "N";
    return record;
}

QString UserItemText(const wkUser& user)
{
    return QStringLiteral("%1 [%2]").arg(ToWide(user.name.view())).arg(user.user_number);
}

ListRowText MaintenanceRow(const wkUser& user, const QString& deptName)
{
    return {QString::number(user.user_number), ToWide(user.name.view()),     deptName,
            ToWide(user.column_1.view()),      ToWide(user.column_2.view()), ToWide(user.column_3.view()),
            ToWide(user.remark.view()),        ToWide(user.phone.view()),    ToWide(user.pin.view()),
            ToWide(user.retired.view()),       ToWide(user.dept_code.view())};
}

bool IsMaintenanceListed(const wkUser& user, bool includeRetired)
{
    return includeRetired || user.retired.view() != "Y";
}
