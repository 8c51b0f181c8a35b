// FOR_CONTROL_VIRTUAL_RECL: a value is a number exactly when it reads as one
// signed decimal integer of 64 bits, blanks around allowed, in fewer than 100
// characters; and then it is that number. Every 64-bit number written out in
// decimal reads back as itself.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "property.h"
#include "rtl/virtual_recl_setting.h"

namespace {

// The standard library's reading of the number, for comparison.
std::optional<int64_t> standard_reading(std::string_view text) {
  if (text.size() >= 100) return std::nullopt;
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  const bool signed_text = text[0] == '+' || text[0] == '-';
  const std::string_view digits = signed_text ? text.substr(1) : text;
  if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
    return std::nullopt;
  if (text[0] == '+') text = digits;  // from_chars takes a minus only
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::optional<int64_t> value = rtl::parse_virtual_record_length(text);
  FUZZ_PROPERTY(value == rtl::parse_virtual_record_length(text));
  FUZZ_PROPERTY(value == standard_reading(text));
  if (size > rtl::kVirtualRecordLengthMaxText) FUZZ_PROPERTY(!value);

  if (size >= sizeof(int64_t)) {
    int64_t number;
    std::memcpy(&number, data, sizeof number);
    const std::string decimal = std::to_string(number);
    FUZZ_PROPERTY(rtl::parse_virtual_record_length(decimal) == number);
    FUZZ_PROPERTY(rtl::parse_virtual_record_length(" \t" + decimal + "\t ") == number);
    if (number >= 0) FUZZ_PROPERTY(rtl::parse_virtual_record_length("+" + decimal) == number);
    FUZZ_PROPERTY(!rtl::parse_virtual_record_length(decimal + "0x"));
  }
  return 0;
}
