#pragma once

#include <QString>

#include <exception>

// The text of a caught exception for a box: a text that does not convert
// to the code page gets the localised message naming the character; any
// other exception its own text.
QString ExceptionMessage(const std::exception& e);
