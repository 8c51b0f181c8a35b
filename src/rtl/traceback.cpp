#include "rtl/traceback.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "rtl/text_buffer.h"
#include "rtl/traceback_layout.h"

namespace rtl {

namespace {

struct Walk {
  TextBuffer& out;
  char image[64];
  backtrace_state* state;
  int frames;
};

void base_name_of_executable(char* out, size_t size) {
  char path[4096];
  // readlink does not terminate its result, so one byte is held back for the NUL.
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  const char* name = "Unknown";
  if (n > 0) {
    path[n] = '\0';
    const char* slash = std::strrchr(path, '/');
    name = slash ? slash + 1 : path;
  }
  size_t length = std::strlen(name) < size - 1 ? std::strlen(name) : size - 1;
  std::memcpy(out, name, length);
  out[length] = '\0';
}

void emit_frame(Walk& walk, uintptr_t pc, const char* routine, const char* file, int line) {
  char name[256];
  if (routine) routine_display_name(routine, name, sizeof name);
  char line_text[16] = "Unknown";
  if (file && line > 0) std::snprintf(line_text, sizeof line_text, "%d", line);
  const char* source = "Unknown";
  if (file) {
    const char* slash = std::strrchr(file, '/');
    source = slash ? slash + 1 : file;
  }
  char pc_text[17];
  std::snprintf(pc_text, sizeof pc_text, "%016lX", static_cast<unsigned long>(pc));
  format_traceback_row(walk.out, {walk.image, pc_text, routine ? name : "Unknown", line_text, source});
  ++walk.frames;
}

void on_symbol(void* data, uintptr_t pc, const char* symbol, uintptr_t, uintptr_t) {
  emit_frame(*static_cast<Walk*>(data), pc, symbol, nullptr, 0);
}

void on_error(void*, const char*, int) {}

int on_frame(void* data, uintptr_t pc, const char* file, int line, const char* function) {
  Walk& walk = *static_cast<Walk*>(data);
  if (pc == 0 || pc == uintptr_t(-1)) return 0;
  if (function == nullptr) {
    // No debug information for this frame: fall back to the symbol table.
    int before = walk.frames;
    // The lookup reports through on_symbol, which raises walk.frames; an unchanged count means it
    // produced no line, and the frame is then written with Unknown names.
    backtrace_syminfo(walk.state, pc, on_symbol, on_error, data);
    if (walk.frames == before) emit_frame(walk, pc, nullptr, nullptr, 0);
    return 0;
  }
  emit_frame(walk, pc, function, file, line);
  return 0;
}

}  // namespace

void routine_display_name(const char* symbol, char* out, size_t size) {
  int status = -1;
  char* demangled = abi::__cxa_demangle(symbol, nullptr, nullptr, &status);
  const char* name = status == 0 && demangled ? demangled : symbol;
  size_t n = 0;
  for (const char* p = name; *p && n + 1 < size; ++p) {
    static constexpr char kAnonymous[] = "(anonymous namespace)";
    if (std::strncmp(p, kAnonymous, sizeof kAnonymous - 1) == 0) {
      for (const char* q = kAnonymous; *q && n + 1 < size; ++q) out[n++] = *q;
      // The marker has 21 characters: skip 20 here and the loop's own step takes the last. Copying
      // it whole keeps its opening parenthesis from being taken for an argument list.
      p += sizeof kAnonymous - 2;
      continue;
    }
    // Ends the name at the arguments, a suffix or a bracketed note: "f(int)" gives "f", and
    // "brenmark.generic" gives "brenmark".
    if (*p == '(' || *p == '.' || (*p == ' ' && p[1] == '[')) break;
    out[n++] = *p;
  }
  out[n] = '\0';
  // The demangled name is malloc'ed and may be what name points to, so it is freed only after the
  // copy; null is fine here.
  std::free(demangled);
}

void append_traceback(TextBuffer& out) {
  Walk walk{out, {}, nullptr, 0};
  base_name_of_executable(walk.image, sizeof walk.image);
  format_traceback_header(out);
  walk.state = backtrace_create_state(nullptr, 0, on_error, nullptr);
  // Skip this function itself; the report's own frames show how it got here.
  if (walk.state) backtrace_full(walk.state, 1, on_frame, on_error, &walk);
  if (walk.frames == 0) out.append("Stack trace not available\n");
}

}  // namespace rtl
