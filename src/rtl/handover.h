// Ending a record and handing it to the operating system.
#pragma once

#include <cstddef>

#include "platform/os_error.h"
#include "rtl/unit.h"

namespace rtl {

// Puts the unit's terminator behind the record's data and hands both over in
// one piece; cuts a disk file behind its first record (a buffered unit when
// the record leaves its buffer).
platform::OsError end_record(Unit& unit);

// Writes bytes to the unit's destination: through the text-mode write when
// the unit is the standard output and that is a character device, otherwise
// unchanged. A rejected handle on the standard output is no failure.
platform::OsError hand_over(Unit& unit, const char* data, size_t size);

// Writes what a buffered unit holds, closes a handle the library opened, and
// leaves the unit unconnected.
platform::OsError close_unit(Unit& unit);

}  // namespace rtl
