#pragma once

#include <QString>

#include <cstdint>
#include <initializer_list>
#include <variant>

// One value for a placeholder of a UI text.
class UiFormatArg {
public:
    UiFormatArg(const QString& text) : value_(text) {}
    UiFormatArg(const char* text) : value_(QString::fromUtf8(text)) {}
    UiFormatArg(int number) : value_(static_cast<std::int64_t>(number)) {}
    UiFormatArg(long number) : value_(static_cast<std::int64_t>(number)) {}
    UiFormatArg(long long number) : value_(static_cast<std::int64_t>(number)) {}
    UiFormatArg(unsigned number) : value_(static_cast<std::int64_t>(number)) {}
    UiFormatArg(unsigned long number) : value_(static_cast<std::int64_t>(number)) {}

    QString Text() const;

private:
    std::variant<QString, std::int64_t> value_;
};

// Fills the placeholders of a UI text used as a format: %s and %d (also %i
// and %u), each with an optional '-' or '0' flag and a width, and %% for a
// percent sign. Values are taken in order. A placeholder left without a
// value, or one of another kind, is copied as it stands, so a text from the
// UI text files can never make this fail.
QString FormatUiText(const QString& format, std::initializer_list<UiFormatArg> args);
