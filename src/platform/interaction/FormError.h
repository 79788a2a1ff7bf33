#pragma once

#include <QString>

#include <string_view>
#include <vector>

// A refused form input, as the widget-free checks report it: the UI text key
// of the error box, the numbers it is formatted with, and the control that
// gets the focus (0: the focus stays where it is). A key whose text names a
// piece of the input ("IDS_S_TEXT_NOT_CP949": the character) is formatted
// with `text` instead of the numbers.
struct FormError {
    const char* key = nullptr;
    std::vector<long long> numbers;
    int focus = 0;
    QString text = QString();

    // Keys compare by their text: the same literal need not have one address.
    bool operator==(const FormError& other) const
    {
        return std::string_view(key ? key : "") == std::string_view(other.key ? other.key : "") &&
               numbers == other.numbers && focus == other.focus;
    }
};
