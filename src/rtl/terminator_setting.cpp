#include "rtl/terminator_setting.h"

#include <cstdint>

#include "rtl/decimal_digits.h"

namespace rtl {

namespace {

struct Mode {
  std::string_view word;
  Terminator terminator;
};

// The longest word first, so that "CRLF" is not read as "CR".
constexpr Mode kModes[] = {{"CRLF", kCrLf}, {"CR", kCr}, {"LF", kLf}};

// Reads from the front of `text`; each reader consumes only what it accepts.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  bool at_end() const { return text_.empty(); }

  bool take(char c) {
    if (text_.empty() || text_.front() != c) return false;
    text_.remove_prefix(1);
    return true;
  }

  std::optional<Terminator> take_mode() {
    for (const Mode& mode : kModes)
      if (text_.substr(0, mode.word.size()) == mode.word) {
        text_.remove_prefix(mode.word.size());
        return mode.terminator;
      }
    return std::nullopt;
  }

  bool take_unit_number() {
    const DecimalDigits digits = scan_decimal_digits(text_, INT32_MAX);
    text_.remove_prefix(digits.count);
    return digits.count > 0 && !digits.too_large;
  }

  // mode ":" unit { "," unit }
  bool take_unit_part() {
    if (!take_mode() || !take(':') || !take_unit_number()) return false;
    // A comma must be followed by another number, so "LF:1," fails.
    while (take(','))
      if (!take_unit_number()) return false;
    return true;
  }

 private:
  std::string_view text_;
};

}  // namespace

TerminatorSetting parse_terminator_setting(std::string_view value) {
  if (value.empty()) return {};
  constexpr TerminatorSetting kSyntaxError{true, std::nullopt};
  Reader reader(value);
  const std::optional<Terminator> mode = reader.take_mode();
  if (!mode) return kSyntaxError;
  if (reader.at_end()) return {false, mode};
  if (!reader.take(';')) return kSyntaxError;
  // One semicolon may end the value directly after the mode: "LF;" gives LF.
  if (reader.at_end()) return {false, mode};
  do {
    // Each later semicolon needs a complete part behind it: "CRLF;LF:10,11" gives CRLF, but
    // "CRLF;LF:10;" is a syntax error.
    if (!reader.take_unit_part()) return kSyntaxError;
  } while (reader.take(';'));
  return reader.at_end() ? TerminatorSetting{false, mode} : kSyntaxError;
}

}  // namespace rtl
