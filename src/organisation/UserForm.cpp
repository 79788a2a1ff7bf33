#include "organisation/UserForm.h"

#include "organisation/CDlgUserUpdateIds.h"
#include "organisation/ListRowText.h"
#include "text/TextConversion.h"

#include <vector>

using namespace CDlgUserUpdateIds;

namespace {

constexpr long long kNameBytes = 64;
constexpr long long kPinBytes = 30;
constexpr long long kPhoneBytes = 20;
constexpr long long kColumnBytes = 50;
constexpr long long kRemarkBytes = 128;
constexpr long long kDeptCodeBytes = 8;
constexpr long long kSearchTextBytes = 64;

struct Field {
    const QString& text;
    long long limit;
    const char* key;
    int control;
};

// The first character of a text that has no narrow form, refused on its control.
std::optional<FormError> Unconvertible(const QString& text, int control)
{
    try {
        ToNarrow(text);
    } catch (const TextConversionError& e) {
        return FormError{"IDS_S_TEXT_NOT_CP949", {}, control, e.offending()};
    }
    return std::nullopt;
}

} // namespace

std::optional<FormError> ValidateUserInput(const UserFormTexts& form)
{
    if (form.id.isEmpty() || form.name.isEmpty())
        return FormError{"IDS_S_INPUT_USER", {}, kUserList};
    const std::vector<Field> fields = {
        {form.name, kNameBytes, "IDS_S_DIGIT_USER_NAME", kNameEdit},
        {form.pin, kPinBytes, "IDS_S_DIGIT_PIN", kPinEdit},
        {form.phone, kPhoneBytes, "IDS_S_DIGIT_PHONE", kPhoneEdit},
        {form.column1, kColumnBytes, "IDS_S_DIGIT_COLUMN_1", kColumn1Edit},
        {form.column2, kColumnBytes, "IDS_S_DIGIT_COLUMN_2", kColumn2Edit},
        {form.column3, kColumnBytes, "IDS_S_DIGIT_COLUMN_3", kColumn3Edit},
        {form.remark, kRemarkBytes, "IDS_S_DIGIT_REMARK", kRemarkEdit},
    };
    for (const Field& field : fields) {
        if (auto error = Unconvertible(field.text, field.control))
            return error;
        const auto bytes = static_cast<long long>(ToNarrow(field.text).size());
        if (bytes > field.limit)
            return FormError{field.key, {field.limit, bytes}, field.control};
    }
    if (form.deptCode.isEmpty())
        return FormError{"IDS_S_CHOOSE_DEPT", {}, kPickDeptButton};
    if (auto error = Unconvertible(form.deptCode, kPickDeptButton))
        return error;
    const auto codeBytes = static_cast<long long>(ToNarrow(form.deptCode).size());
    if (codeBytes > kDeptCodeBytes)
        return FormError{"IDS_S_DIGIT_DEPT_CODE", {kDeptCodeBytes, codeBytes}, kPickDeptButton};
    return std::nullopt;
}

kov_protocol::wkUser UpdatedUserRecord(const UserFormTexts& form, bool retired)
{
    kov_protocol::wkUser record;
    record.user_number = static_cast<std::int32_t>(LeadingNumber(form.id));
    record.name = ToNarrow(form.name);
    record.pin = ToNarrow(form.pin);
    record.phone = ToNarrow(form.phone);
    record.column_1 = ToNarrow(form.column1);
    record.column_2 = ToNarrow(form.column2);
    record.column_3 = ToNarrow(form.column3);
    record.remark = ToNarrow(form.remark);
    record.dept_code = ToNarrow(form.deptCode);
    record.retired = retired ? "Y" : "N";
    return record;
}

std::optional<FormError> CheckSearchText(const QString& text)
{
    if (auto error = Unconvertible(text, kSearchTextEdit))
        return error;
    const auto bytes = static_cast<long long>(ToNarrow(text).size()) + 1; // with the "%"
    if (bytes > kSearchTextBytes)
        return FormError{"IDS_S_DIGIT_SEARCH_TEXT", {kSearchTextBytes - 1, bytes - 1}, kSearchTextEdit};
    return std::nullopt;
}
