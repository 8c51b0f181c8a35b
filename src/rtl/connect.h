// Connecting a unit to its destination at its first statement.
#pragma once

#include "rtl/unit.h"

namespace rtl {

// Connects the default output unit: standard output, or what FOR_PRINT
// names. Returns 0, or the message number of the failure (the unit then
// keeps the name and the operating-system error for the report).
int connect_default_output(Unit& unit);

}  // namespace rtl
