#pragma once

#include <QString>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The UI works in QString; records, config.conf, exception texts and the
// login password work in narrow text of the installations' code page, CP949.
// Every crossing goes through these functions, and every byte limit of a
// form is measured on the narrow result.

// Narrow text that cannot be stored in the code page.
class TextConversionError : public std::runtime_error {
public:
    explicit TextConversionError(const QString& offending);
    // The first character that has no CP949 form.
    const QString& offending() const { return offending_; }

private:
    QString offending_;
};

// Narrow text up to its first zero byte, as QString. Bytes that are not
// CP949 become U+FFFD, so such a text can be shown but never stored again.
QString ToWide(std::string_view narrow);

// The CP949 bytes of a text up to its first zero character. Throws
// TextConversionError for a character that has no CP949 form: nothing is cut.
std::string ToNarrow(const QString& wide);

// As ToNarrow, or nothing when the text does not convert.
std::optional<std::string> TryToNarrow(const QString& wide);

// As ToNarrow, but a character that does not convert becomes '?'. Only for
// texts of the program itself (exception texts), never for data.
std::string ToNarrowLossy(const QString& wide);

// Whether the text converts and its narrow form has at most maxBytes bytes.
bool FitsNarrowBytes(const QString& wide, std::size_t maxBytes);
