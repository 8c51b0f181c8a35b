// The settings read at each connection of a unit.
#pragma once

#include <cstdint>

namespace rtl {

struct ConnectionSettings {
  bool buffered = false;
};

// FORT_BUFFER_STDOUT for the default output unit; in brenmark also
// FORT_NO_BUFFERING and FOR_CONTROL_VIRTUAL_RECL, which writes its complaint
// about a value that is not a number to the C library's standard output
// stream (flushed at each line on a terminal, at exit otherwise).
ConnectionSettings read_connection_settings();

}  // namespace rtl
