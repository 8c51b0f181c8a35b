// The stack traceback of a report: a header with the column titles, then one
// line for each active call frame. Symbols are looked up only here, so a run
// that reports nothing pays nothing for them.
#pragma once

#include <cstddef>

#include "rtl/text_buffer.h"

namespace rtl {

// Appends the header and the frames' lines to `out`, which a report then
// writes in one piece.
void append_traceback(TextBuffer& out);

// The routine name a traceback shows for a symbol: demangled, without the
// argument list, and without a compiler's or our own ".suffix" for versions
// and clones of one routine.
void routine_display_name(const char* symbol, char* out, size_t size);

}  // namespace rtl
