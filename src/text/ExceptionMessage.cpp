/*
 * Picks the box text for a caught exception by its dynamic type, since callers pass only a
 * std::exception reference.
 */
#include "text/ExceptionMessage.h"

#include "text/TextConversion.h"
#include "text/UiFormat.h"
#include "text/UiText.h"

QString ExceptionMessage(const std::exception& e)
{
    if (const auto* conversion = dynamic_cast<const TextConversionError*>(&e))
        return FormatUiText(LoadUiText("IDS_S_TEXT_NOT_CP949"), {conversion->offending()});
    return ExceptionText(e);
}
