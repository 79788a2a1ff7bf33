/*
 * Checks the terminal ID before the name and returns the first failure, with the limit and the
 * actual size as message arguments where a text is too long.
 */
#include "organisation/DeviceForm.h"

#include "organisation/CDlgDeviceIds.h"

using namespace CDlgDeviceIds;

std::optional<FormError> ValidateDeviceInput(std::optional<std::string_view> id, std::string_view name)
{
    const long long idLimit = kTerminalIdBytes;
    const long long nameLimit = kTerminalNameBytes;
    if (!id || id->empty())
        return FormError{"IDS_S_CHOOSE_TERMINAL", {}, 0};
    // Sizes are bytes, not characters, and the limit itself passes: 18 bytes are accepted, 19 give
    // the arguments 18 and 19.
    if (static_cast<long long>(id->size()) > idLimit)
        return FormError{"IDS_S_DIGIT_TERMINAL", {idLimit, static_cast<long long>(id->size())}, 0};
    if (name.empty())
        return FormError{"IDS_S_INPUT_TERMINAL_NAME", {}, kNameEdit};
    if (static_cast<long long>(name.size()) > nameLimit)
        return FormError{
            "IDS_S_DIGIT_TERMINAL_NAME", {nameLimit, static_cast<long long>(name.size())}, kNameEdit};
    return std::nullopt;
}
