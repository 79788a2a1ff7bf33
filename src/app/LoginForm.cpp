/*
 * Checks the login input one rule at a time and returns the first failure as a form error, or
 * nothing when every rule passes. Empty fields are caught first, then text that has no narrow
 * form, and the ID's length is measured on the converted bytes.
 */
#include "app/LoginForm.h"

#include "app/CDlgLoginAdminIds.h"
#include "protocol/SecretWipe.h"
#include "protocol/SessionKey.h"
#include "text/TextConversion.h"

#include <string>

using namespace CDlgLoginAdminIds;

namespace {

// The text's narrow form, or the character that has none.
std::optional<QString> Unconvertible(const QString& text, std::string& narrow)
{
    try {
        narrow = ToNarrow(text);
    } catch (const TextConversionError& e) {
        return e.offending();
    }
    return std::nullopt;
}

} // namespace

std::optional<FormError> ValidateLoginInput(const QString& id, const QString& password)
{
    if (id.isEmpty())
        return FormError{"IDS_S_INPUT_ID", {}, 0};
    if (password.isEmpty())
        return FormError{"IDS_S_INPUT_PWD", {}, 0};
    std::string narrow;
    if (const auto character = Unconvertible(id, narrow))
        return FormError{"IDS_S_TEXT_NOT_CP949", {}, kIdEdit, *character};
    // The limit counts bytes, not characters: ten two-byte characters make 20 and pass, eleven
    // make 22 and are refused.
    if (narrow.size() > kLoginIdBytes)
        return FormError{"IDS_S_INPUT_ID", {}, kIdEdit};
    std::string passwordBytes;
    const auto character = Unconvertible(password, passwordBytes);
    // The wipe comes before the test so that it runs on both ways out.
    WipeSecret(passwordBytes);
    if (character)
        return FormError{"IDS_S_TEXT_NOT_CP949", {}, kPasswordEdit, *character};
    return std::nullopt;
}
