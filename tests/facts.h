// What main.cpp holds that the cases need, as the build read it once
// (cmake/facts.cmake): the array's length and size, the pointer's name and
// the line that first reads an element. The cases take it from here rather
// than from main.cpp.

#ifndef ARRAY_REPORT_TESTS_FACTS_H
#define ARRAY_REPORT_TESTS_FACTS_H

#include <cstddef>
#include <string_view>

namespace facts {

#include "facts.inc"

} // namespace facts

#endif
