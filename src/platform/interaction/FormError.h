#pragma once

#include <vector>

// A refused form input, as the widget-free checks report it: the UI text key
// of the error box, the numbers it is formatted with, and the control that
// gets the focus (0: the focus stays where it is).
struct FormError {
    const char* key = nullptr;
    std::vector<long long> numbers;
    int focus = 0;

    bool operator==(const FormError&) const = default;
};
