// What main.cpp takes for granted of the machine it is built for, checked
// when it compiles rather than stated: its values are what they claim to be
// only in 64-bit IEEE 754 doubles, and its index is a 32-bit int.

#ifndef ARRAY_REPORT_ASSUMPTIONS_H
#define ARRAY_REPORT_ASSUMPTIONS_H

#include <climits>
#include <limits>

static_assert(std::numeric_limits<double>::is_iec559 && sizeof(double) * CHAR_BIT == 64,
              "double must be 64-bit IEEE 754");
static_assert(sizeof(int) * CHAR_BIT == 32, "int must be 32 bits");

#endif
