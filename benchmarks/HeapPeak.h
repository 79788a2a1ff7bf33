#pragma once

#include <cstddef>

// The live heap of the whole process (every malloc, also Qt's and the C
// library's), with its peak since the last ResetPeak. Linked into a
// benchmark, it replaces the C library's allocation functions.
namespace heap {
std::size_t Live();
std::size_t Peak();
void ResetPeak();
} // namespace heap
