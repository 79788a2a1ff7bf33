/*
 * Keeps the time codes of a schedule dialog in three forms built together in the constructor: the
 * records, their names by position, and a map from code to name. The map lookups first narrow
 * their QString to CP949, the form of the keys, while ComboPosition compares wide names directly.
 */
#include "schedules/WorkCodeCatalogue.h"

#include "protocol/CBaseController.h"
#include "text/TextConversion.h"

WorkCodeCatalogue::WorkCodeCatalogue(std::vector<kov_protocol::wkTimeCode> records)
    : records_(std::move(records))
{
    for (const kov_protocol::wkTimeCode& record : records_) {
        names_.append(ToWide(record.name.view()));
        // Two records with code 01, named A and then B, leave both names in names_ but only B in
        // the map.
        nameByCode_[record.code.str()] = record.name.str();
    }
}

bool WorkCodeCatalogue::HasCode(const QString& code) const
{
    // A text with no CP949 form cannot match a key, so it counts as absent instead of throwing.
    const std::optional<std::string> narrow = TryToNarrow(code);
    return narrow && nameByCode_.count(*narrow) != 0;
}

QString WorkCodeCatalogue::TimeCodeNameByCode(const QString& code) const
{
    const std::optional<std::string> narrow = TryToNarrow(code);
    if (!narrow)
        return {};
    const auto found = nameByCode_.find(*narrow);
    return found == nameByCode_.end() ? QString() : ToWide(found->second);
}

QString WorkCodeCatalogue::WorkCodeByName(const QString& name) const
{
    const std::optional<std::string> narrow = TryToNarrow(name);
    if (!narrow)
        return {};
    const std::string* code = nullptr;
    // Keys ascend and the loop has no break, so if 01 and 07 share the name, 07 is returned.
    for (const auto& [entryCode, entryName] : nameByCode_)
        if (entryName == *narrow)
            code = &entryCode;
    return code ? ToWide(*code) : QString();
}

int WorkCodeCatalogue::ComboPosition(const QString& name) const
{
    for (int i = 0; i < names_.size(); ++i)
        if (names_[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

const kov_protocol::wkTimeCode* WorkCodeCatalogue::FindRecord(std::string_view code) const
{
    for (const kov_protocol::wkTimeCode& record : records_)
        if (record.code.view() == code)
            return &record;
    return nullptr;
}

WorkCodeCatalogue LoadWorkCodeCatalogue()
{
    CBaseController::RecordList<kov_protocol::wkTimeCode> list;
    std::vector<kov_protocol::wkTimeCode> records;
    if (CBaseController().GetTimeCodeList(list))
        for (const auto& record : list)
            records.push_back(*record);
    return WorkCodeCatalogue(std::move(records));
}
