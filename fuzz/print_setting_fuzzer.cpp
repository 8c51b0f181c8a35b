// FOR_PRINT: any value is unset, one of the 17 devices, or a file named by
// the value without its blanks; case and surrounding blanks never change the
// choice. Checked at both programs' limits.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "property.h"
#include "rtl/print_destination.h"

namespace {

using rtl::PrintDestination;
using Kind = PrintDestination::Kind;

struct KnownDevice {
  std::string_view name;
  bool keeps_extension;  // "nul.txt" is NUL, but "err.txt" is a file
  bool opened_by_path;   // under /dev; the others are the standard streams
};

// The documented 17, independently of the library's table.
constexpr KnownDevice kKnownDevices[] = {
    {"CON", true, false},   {"CONOUT$", false, false}, {"USER", false, false},
    {"ERR", false, false},  {"CONIN$", false, false},  {"NUL", true, true},
    {"COM1", true, true},   {"COM2", true, true},      {"COM3", true, true},
    {"COM4", true, true},   {"AUX", true, true},       {"LINE", false, true},
    {"PRN", true, true},    {"LPT1", false, true},     {"LPT2", false, true},
    {"LPT3", false, true},  {"LPT4", false, true},
};

const KnownDevice* known_device(std::string_view upper_name) {
  for (const KnownDevice& d : kKnownDevices)
    if (d.name == upper_name) return &d;
  return nullptr;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view without_blanks(std::string_view text) {
  size_t first = 0, last = text.size();
  while (first < last && is_blank(text[first])) ++first;
  while (last > first && is_blank(text[last - 1])) --last;
  return text.substr(first, last - first);
}

std::string ascii_upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return upper;
}

bool same_choice(const PrintDestination& a, const PrintDestination& b) {
  return a.kind == b.kind && a.device == b.device && a.file_name == b.file_name;
}

void check(std::string_view value, size_t max_length) {
  const PrintDestination d = rtl::classify_print_setting(value, max_length);
  FUZZ_PROPERTY(same_choice(d, rtl::classify_print_setting(value, max_length)));

  const std::string_view name = without_blanks(value);
  if (value.size() > max_length || name.empty()) {
    FUZZ_PROPERTY(d.kind == Kind::kUnset);
    return;
  }
  const size_t dot = name.rfind('.');
  const KnownDevice* known = known_device(ascii_upper(name.substr(0, dot)));
  const bool is_device = known && (dot == std::string_view::npos || known->keeps_extension);
  if (is_device) {
    FUZZ_PROPERTY(d.kind == Kind::kDevice);
    FUZZ_PROPERTY(d.device != nullptr && d.device->name == known->name);
    FUZZ_PROPERTY((d.device->path != nullptr) == known->opened_by_path);
    if (d.device->path) FUZZ_PROPERTY(std::string_view(d.device->path).substr(0, 5) == "/dev/");
  } else {
    // The file's name is the value itself, only its blanks cut off.
    FUZZ_PROPERTY(d.kind == Kind::kFile);
    FUZZ_PROPERTY(d.file_name.data() == name.data() && d.file_name.size() == name.size());
  }

  // Neither the case of the letters nor more blanks around change the choice.
  const std::string upper = ascii_upper(value);
  const PrintDestination u = rtl::classify_print_setting(upper, max_length);
  FUZZ_PROPERTY(u.kind == d.kind && u.device == d.device);
  FUZZ_PROPERTY(u.file_name == ascii_upper(d.file_name));
  const std::string padded = " \t" + std::string(value) + "\t ";
  if (padded.size() <= max_length) {
    const PrintDestination p = rtl::classify_print_setting(padded, max_length);
    FUZZ_PROPERTY(p.kind == d.kind && p.device == d.device && p.file_name == d.file_name);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string value(reinterpret_cast<const char*>(data), size);
  check(value, 260);   // caldrix
  check(value, 4096);  // brenmark
  return 0;
}
