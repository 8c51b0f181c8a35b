// The report's lines for any unit number and any file name: the message
// line holds the name byte for byte (a "%n" or "%s" in it is text), the unit
// number in decimal, and nothing after them but the line end; a buffer too
// small for the line keeps the line's beginning and never more than it holds.
//
// Input: one byte choosing the message, eight bytes of unit number, two
// bytes of buffer capacity, then the file name.
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "platform/os_error.h"
#include "property.h"
#include "rtl/messages.h"
#include "rtl/report.h"
#include "rtl/text_buffer.h"

namespace {

// Every message, and numbers that name none.
constexpr int kNumbers[] = {9, 10, 29, 30, 38, 41, 42, 43, 47, 96, 200, 0, 1, -1, 65536};

struct Input {
  int number;
  int64_t unit;
  size_t capacity;
  std::string_view name;
};

Input read_input(const uint8_t* data, size_t size) {
  uint8_t head[11] = {};
  std::memcpy(head, data, size < sizeof head ? size : sizeof head);
  Input input;
  input.number = kNumbers[head[0] % (sizeof kNumbers / sizeof kNumbers[0])];
  std::memcpy(&input.unit, head + 1, sizeof input.unit);
  input.capacity = (head[9] | head[10] << 8) % 9000;
  if (size > sizeof head)
    input.name = std::string_view(reinterpret_cast<const char*>(data) + sizeof head, size - sizeof head);
  return input;
}

// The message text with its placeholders filled, by plain replacement.
std::string filled(std::string_view text, int64_t unit, std::string_view name) {
  std::string line;
  for (size_t at = 0; at < text.size();) {
    const size_t mark = text.find('%', at);
    line.append(text.substr(at, mark - at));
    if (mark == std::string_view::npos) break;
    const std::string_view placeholder = text.substr(mark, 2);
    if (placeholder == "%d") line += std::to_string(unit);
    else if (placeholder == "%s") line.append(name);
    else line += placeholder;
    at = mark + placeholder.size();
  }
  return line;
}

// The library's line in a buffer of exactly `capacity` bytes.
template <typename Format>
std::string formatted(size_t capacity, Format format) {
  std::unique_ptr<char[]> storage(new char[capacity]);
  rtl::TextBuffer out(storage.get(), capacity);
  format(out);
  FUZZ_PROPERTY(out.size() <= capacity);
  return std::string(out.view());
}

void check_message_line(const Input& in) {
  const rtl::Message& message = rtl::find_message(in.number);
  const std::string_view severity = rtl::severity_word(message.severity);
  FUZZ_PROPERTY(severity == "info" || severity == "warning" || severity == "error" || severity == "severe");
  const rtl::MessageArgs args{in.unit, in.name};
  const std::string expected = "rtl: " + std::string(severity) + " (" + std::to_string(message.number) +
                               "): " + filled(message.text, in.unit, in.name) + "\n";
  auto format = [&](rtl::TextBuffer& out) { rtl::format_message_line(out, message, args); };

  const std::string whole = formatted(expected.size(), format);
  FUZZ_PROPERTY(whole == expected);
  if (std::string_view(message.text).find("file %s") != std::string_view::npos)
    FUZZ_PROPERTY(whole.size() >= in.name.size() + 1 &&
                  whole.compare(whole.size() - in.name.size() - 1, in.name.size(), in.name) == 0);
  FUZZ_PROPERTY(formatted(in.capacity, format) == expected.substr(0, in.capacity));
}

void check_os_error_line(const Input& in) {
  const int sys_errno = int(uint64_t(in.unit) % 160);
  const platform::OsError error = platform::os_error_from_errno(sys_errno);
  auto format = [&](rtl::TextBuffer& out) { rtl::format_os_error_line(out, error); };
  const std::string expected = "rtl: " + std::string(platform::os_error_text(error)) + "\n";
  if (sys_errno != 0) FUZZ_PROPERTY(expected == "rtl: " + std::string(std::strerror(sys_errno)) + "\n");
  FUZZ_PROPERTY(formatted(expected.size(), format) == expected);
  FUZZ_PROPERTY(formatted(in.capacity, format) == expected.substr(0, in.capacity));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Input input = read_input(data, size);
  check_message_line(input);
  check_os_error_line(input);
  return 0;
}
