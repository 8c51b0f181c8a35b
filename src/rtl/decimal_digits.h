// The one scanner of decimal digits behind every number read from a setting.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rtl {

struct DecimalDigits {
  size_t count = 0;       // digits at the front of the text
  uint64_t value = 0;     // their value, when it is within the limit
  bool too_large = false;  // their value exceeds the limit (any number of digits)
};

// Reads the decimal digits at the front of `text`, up to the first other
// character, and compares their value with `limit`.
DecimalDigits scan_decimal_digits(std::string_view text, uint64_t limit);

}  // namespace rtl
