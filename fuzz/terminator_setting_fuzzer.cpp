// FOR_FMT_TERMINATOR: any value is judged the same way every time, agrees
// with a second reading of the grammar that works by splitting the value at
// its separators, and gives the default output unit the mode it begins with.
// A value built by the grammar from the input's bytes is taken when its unit
// numbers are in range, and spoiled by one more character it is a syntax
// error.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "property.h"
#include "rtl/terminator_setting.h"

namespace {

using rtl::Terminator;
using rtl::TerminatorSetting;

struct Mode {
  std::string_view word;
  Terminator terminator;
};
constexpr Mode kModes[] = {{"CR", rtl::kCr}, {"LF", rtl::kLf}, {"CRLF", rtl::kCrLf}};

bool same(const Terminator& a, const Terminator& b) {
  return a.length == b.length && std::string_view(a.bytes, a.length) == std::string_view(b.bytes, b.length);
}

std::optional<Terminator> mode_named(std::string_view word) {
  for (const Mode& m : kModes)
    if (m.word == word) return m.terminator;
  return std::nullopt;
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    fields.push_back(text.substr(start, end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

// 0 to 2147483647, digits only, leading zeros allowed.
bool is_unit_number(std::string_view digits) {
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
  digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size()));
  constexpr std::string_view kLargest = "2147483647";
  return digits.size() < kLargest.size() || (digits.size() == kLargest.size() && digits <= kLargest);
}

// The grammar read field by field: "MODE", "MODE;", or "MODE;" followed by
// unit parts "MODE:unit,unit" separated by ";". nullopt: a syntax error.
std::optional<Terminator> read_by_fields(std::string_view value) {
  const std::vector<std::string_view> parts = split(value, ';');
  const std::optional<Terminator> mode = mode_named(parts[0]);
  if (!mode) return std::nullopt;
  if (parts.size() == 1 || (parts.size() == 2 && parts[1].empty())) return mode;
  for (size_t i = 1; i < parts.size(); ++i) {
    const size_t colon = parts[i].find(':');
    if (colon == std::string_view::npos || !mode_named(parts[i].substr(0, colon))) return std::nullopt;
    for (std::string_view unit : split(parts[i].substr(colon + 1), ','))
      if (!is_unit_number(unit)) return std::nullopt;
  }
  return mode;
}

void check_judgement(std::string_view value) {
  const TerminatorSetting s = rtl::parse_terminator_setting(value);
  const TerminatorSetting again = rtl::parse_terminator_setting(value);
  FUZZ_PROPERTY(s.syntax_error == again.syntax_error &&
                s.default_terminator.has_value() == again.default_terminator.has_value());
  if (value.empty()) {
    FUZZ_PROPERTY(!s.syntax_error && !s.default_terminator);
    return;
  }
  // A value that is not empty either ends the records or is ignored.
  FUZZ_PROPERTY(s.syntax_error != s.default_terminator.has_value());
  const std::optional<Terminator> expected = read_by_fields(value);
  FUZZ_PROPERTY(s.syntax_error == !expected);
  if (expected) FUZZ_PROPERTY(same(*s.default_terminator, *expected));
}

// A value spelled by the grammar from the input's bytes; its unit numbers
// may be out of range (above 2147483647).
class GrammarValue {
 public:
  GrammarValue(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  std::string build(Terminator* mode, bool* units_in_range) {
    *units_in_range = true;
    const Mode& first = kModes[next() % 3];
    *mode = first.terminator;
    std::string value(first.word);
    const uint8_t form = next() % 3;  // the whole mode, a default part alone, or with unit parts
    if (form == 0) return value;
    value += ';';
    if (form == 1) return value;
    const int parts = 1 + next() % 4;
    for (int part = 0; part < parts; ++part) {
      if (part > 0) value += ';';
      value += kModes[next() % 3].word;
      value += ':';
      const int units = 1 + next() % 4;
      for (int unit = 0; unit < units; ++unit) {
        if (unit > 0) value += ',';
        const uint32_t number = next_unit();
        *units_in_range &= number <= 2147483647u;
        value += std::string(next() % 3, '0') + std::to_string(number);
      }
    }
    return value;
  }

 private:
  uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }
  // Mostly in range; every fourth near the largest unit number.
  uint32_t next_unit() {
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n = n << 8 | next();
    return n % 4 == 0 ? 2147483647u - 4 + (n >> 2) % 8 : n & 0x7FFFFFFF;
  }

  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view value(reinterpret_cast<const char*>(data), size);
  check_judgement(value);

  Terminator mode{};
  bool units_in_range = true;
  const std::string built = GrammarValue(data, size).build(&mode, &units_in_range);
  const TerminatorSetting s = rtl::parse_terminator_setting(built);
  FUZZ_PROPERTY(s.syntax_error == !units_in_range);
  if (!units_in_range) return 0;
  FUZZ_PROPERTY(s.default_terminator && same(*s.default_terminator, mode));
  // One character too many is a syntax error: upper case only, no blanks.
  for (char spoiler : {' ', 'c', ',', ':', '\n', '-'}) {
    FUZZ_PROPERTY(rtl::parse_terminator_setting(built + spoiler).syntax_error);
    FUZZ_PROPERTY(rtl::parse_terminator_setting(spoiler + built).syntax_error);
  }
  check_judgement(built + std::string(value.substr(0, 1)));
  return 0;
}
