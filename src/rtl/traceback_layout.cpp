#include "rtl/traceback_layout.h"

#include <cstddef>

namespace rtl {

namespace {

enum class Align { kLeft, kRight };

struct Column {
  std::string_view title;
  size_t width;  // a shorter value is padded to it
  Align align;
  size_t limit;  // a longer value is cut to it
  size_t gap;    // blanks behind the column
};

constexpr Column kColumns[] = {
    {"Image", 18, Align::kLeft, 18, 1},
    {"PC", 16, Align::kLeft, 16, 2},
    {"Routine", 24, Align::kLeft, 200, 1},
    {"Line", 10, Align::kRight, 15, 2},
    {"Source", 0, Align::kLeft, 200, 0},
};
constexpr size_t kColumnCount = sizeof kColumns / sizeof kColumns[0];

void append_blanks(TextBuffer& out, size_t count) {
  for (size_t i = 0; i < count; ++i) out.append(' ');
}

void append_cell(TextBuffer& out, const Column& column, std::string_view text) {
  text = text.substr(0, column.limit);
  const size_t pad = text.size() < column.width ? column.width - text.size() : 0;
  if (column.align == Align::kRight) append_blanks(out, pad);
  out.append(text);
  if (column.align == Align::kLeft) append_blanks(out, pad);
  append_blanks(out, column.gap);
}

void append_line(TextBuffer& out, const std::string_view (&cells)[kColumnCount]) {
  for (size_t i = 0; i < kColumnCount; ++i) append_cell(out, kColumns[i], cells[i]);
  out.append('\n');
}

}  // namespace

void format_traceback_header(TextBuffer& out) {
  std::string_view titles[kColumnCount];
  for (size_t i = 0; i < kColumnCount; ++i) titles[i] = kColumns[i].title;
  append_line(out, titles);
}

void format_traceback_row(TextBuffer& out, const TracebackRow& row) {
  append_line(out, {row.image, row.pc, row.routine, row.line, row.source});
}

}  // namespace rtl
