#pragma once

#include "platform/interaction/FormError.h"
#include "protocol/records/wkUser.h"

#include <QString>

#include <optional>

// The maintenance form of one registered user, as its controls hold it.
struct UserFormTexts {
    QString id;
    QString name;
    QString pin;
    QString phone;
    QString column1;
    QString column2;
    QString column3;
    QString remark;
    QString deptCode;
};

// The form's checks in their order, byte counts on the narrow text: a user
// loaded, each text within its field, a department chosen. A character
// without a narrow form is refused on its control.
std::optional<FormError> ValidateUserInput(const UserFormTexts& form);

// The record an update sends: the form's texts (checked before), the
// retired flag "Y" or "N".
kov_protocol::wkUser UpdatedUserRecord(const UserFormTexts& form, bool retired);

// The search text: it travels with a "%" after it in a field of 64 bytes.
std::optional<FormError> CheckSearchText(const QString& text);
