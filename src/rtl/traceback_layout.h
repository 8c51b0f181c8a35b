// The layout of a traceback's lines. One table of columns (title, width,
// alignment) lays out both the header and every frame's line, so each title
// stands over its column.
#pragma once

#include <string_view>

#include "rtl/text_buffer.h"

namespace rtl {

// One frame's values as text, in the order of the columns.
struct TracebackRow {
  std::string_view image, pc, routine, line, source;
};

// "Image  PC  Routine  Line  Source" and the line feed.
void format_traceback_header(TextBuffer& out);

// One frame's line and the line feed: each value in its column, cut to the
// column's limit; a value longer than its column's width moves the rest on.
void format_traceback_row(TextBuffer& out, const TracebackRow& row);

}  // namespace rtl
