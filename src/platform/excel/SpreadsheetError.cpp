/*
 * Builds the user's message for a workbook that cannot be read: the kind selects a UI text key,
 * the text loaded for it gets its argument, and the narrowed result becomes what().
 */
#include "platform/excel/SpreadsheetError.h"

#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

namespace platform {

namespace {

// A free function using the static KeyOf, because it runs before the base class is constructed.
std::string Message(SpreadsheetError::Kind kind, const UiFormatArg& argument)
{
    return ToNarrowLossy(FormatUiText(LoadUiText(SpreadsheetError::KeyOf(kind)), {argument}));
}

} // namespace

const char* SpreadsheetError::KeyOf(Kind kind)
{
    switch (kind) {
    case Kind::CannotOpen:
        return "IDS_S_EXCEL_CANNOT_OPEN";
    case Kind::NotAWorkbook:
        return "IDS_S_EXCEL_NOT_WORKBOOK";
    case Kind::Encrypted:
        return "IDS_S_EXCEL_ENCRYPTED";
    case Kind::TooLarge:
        return "IDS_S_EXCEL_TOO_LARGE";
    case Kind::TooManyRows:
        return "IDS_S_EXCEL_TOO_MANY_ROWS";
    case Kind::NoWorksheet:
        return "IDS_S_EXCEL_NO_WORKSHEET";
    case Kind::Uncalculated:
        return "IDS_S_EXCEL_FORMULA_NOT_CALCULATED";
    case Kind::NoWorkbook:
        return "IDS_S_EXCEL_NO_WORKBOOK";
    }
    // Reached only by a value outside the enum; each named kind returns above.
    return "IDS_S_EXCEL_NOT_WORKBOOK";
}

SpreadsheetError::SpreadsheetError(Kind kind, const QString& argument)
    : std::runtime_error(Message(kind, argument)), kind_(kind)
{
}

SpreadsheetError::SpreadsheetError(Kind kind, long long number)
    : std::runtime_error(Message(kind, number)), kind_(kind)
{
}

} // namespace platform
