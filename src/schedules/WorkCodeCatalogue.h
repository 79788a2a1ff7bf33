#pragma once

#include "protocol/records/wkTimeCode.h"

#include <QString>
#include <QStringList>

#include <map>
#include <string>
#include <vector>

// The time codes a schedule dialog works with, loaded once when it opens:
// every record of the answer (all kinds) in answer order, their names in the
// same order (the entries of the dialog's basic-work-code combo and of the
// grid's name cells: position i is record i) and a map from code to name
// ordered by the code's bytes, where a later record of an equal code
// replaces the earlier one's name. A value: a save takes a copy.
class WorkCodeCatalogue {
public:
    WorkCodeCatalogue() = default;
    explicit WorkCodeCatalogue(std::vector<kov_protocol::wkTimeCode> records);

    const std::vector<kov_protocol::wkTimeCode>& Records() const { return records_; }
    const QStringList& Names() const { return names_; }
    bool IsEmpty() const { return records_.empty(); }

    // Whether a code is in the map.
    bool HasCode(const QString& code) const;
    // The name of a code; empty when the code is absent.
    QString TimeCodeNameByCode(const QString& code) const;
    // The code of a name: among codes sharing the name, the greatest; empty
    // when no code has it.
    QString WorkCodeByName(const QString& name) const;
    // The first position in the name list whose name equals `name` ignoring
    // letter case; -1 when there is none.
    int ComboPosition(const QString& name) const;

    // The first record with exactly this code (same bytes, same length), or null.
    const kov_protocol::wkTimeCode* FindRecord(std::string_view code) const;

private:
    std::vector<kov_protocol::wkTimeCode> records_;
    QStringList names_;
    std::map<std::string, std::string> nameByCode_;
};

// The catalogue a schedule dialog loads when it opens (request 20061). A
// refused request has shown its own box and gives an empty catalogue;
// transport and protocol failures throw, for the dialog's error box.
WorkCodeCatalogue LoadWorkCodeCatalogue();
