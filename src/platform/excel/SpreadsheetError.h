#pragma once

#include <QString>

#include <stdexcept>

namespace platform {

// A workbook that cannot be opened or read. `what()` is the user's message
// (narrow text, from the UI text of `UiTextKey()`), ready for the error box.
class SpreadsheetError : public std::runtime_error {
public:
    enum class Kind {
        CannotOpen,   // the file is missing or cannot be read
        NotAWorkbook, // neither .xlsx nor .xls, or damaged
        Encrypted,    // protected by a password
        TooLarge,     // past the cap on uncompressed bytes
        TooManyRows,  // a value past the cap on rows
        NoWorksheet,  // the workbook holds no worksheet
        Uncalculated, // a formula cell saved without its calculated value
        NoWorkbook,   // a cell was read with no workbook open
    };

    // `argument` fills the message's placeholder: the cap, or the cell's name.
    SpreadsheetError(Kind kind, const QString& argument = QString());
    SpreadsheetError(Kind kind, long long number);

    Kind kind() const { return kind_; }
    // The UI text key of the message, e.g. "IDS_S_EXCEL_ENCRYPTED".
    const char* UiTextKey() const { return KeyOf(kind_); }
    static const char* KeyOf(Kind kind);

private:
    Kind kind_;
};

} // namespace platform
