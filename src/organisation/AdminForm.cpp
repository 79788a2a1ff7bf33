#include "organisation/AdminForm.h"

#include "organisation/CDlgAdminIds.h"
#include "text/TextConversion.h"

using namespace CDlgAdminIds;

namespace {

long long Bytes(const QString& text)
{
    return static_cast<long long>(ToNarrow(text).size());
}

} // namespace

std::optional<FormError> ValidateAdminInput(const QString& id, const QString& password,
                                            const QString& confirmation)
{
    const long long idLimit = kAdminIdBytes;
    const long long passwordLimit = kAdminPasswordBytes;
    if (id.isEmpty())
        return FormError{"IDS_S_INPUT_ID", {idLimit, 0}, 0};
    if (Bytes(id) > idLimit)
        return FormError{"IDS_S_INPUT_ID", {idLimit, Bytes(id)}, 0};
    if (password.isEmpty())
        return FormError{"IDS_S_INPUT_PWD", {}, kPasswordEdit};
    if (confirmation.isEmpty())
        return FormError{"IDS_S_INPUT_PASSWORD_COMFIRM", {}, kConfirmationEdit};
    if (Bytes(password) > passwordLimit)
        return FormError{"IDS_S_DIGIT_PWD", {passwordLimit, Bytes(password)}, kPasswordEdit};
    if (Bytes(confirmation) > passwordLimit)
        return FormError{"IDS_S_DIGIT_PWD_CONFIRM", {passwordLimit, Bytes(confirmation)}, kConfirmationEdit};
    if (password != confirmation)
        return FormError{"IDS_S_DIFFERENT_BOTH_PASSWORD", {}, kPasswordEdit};
    return std::nullopt;
}

std::optional<FormError> CheckAdminSave(const QString& id, const QString& password,
                                        const QString& confirmation)
{
    if (id == QLatin1String(kBuiltInAdminId))
        return FormError{"IDS_S_DALTRIX_DELETE_ID", {}, 0};
    if (password.size() < 2 || password.size() > 10)
        return FormError{"IDS_S_DIGIT_PASSWORD", {password.size()}, 0};
    if (password != confirmation)
        return FormError{"IDS_S_DIFFERENT_BOTH_PASSWORD", {}, 0};
    return std::nullopt;
}
