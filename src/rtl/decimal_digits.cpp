/*
 * Folds leading digits into a value that stays within the caller's limit.
 */
#include "rtl/decimal_digits.h"

namespace rtl {

DecimalDigits scan_decimal_digits(std::string_view text, uint64_t limit) {
  DecimalDigits digits;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    ++digits.count;
    if (digits.too_large) continue;  // the rest are only counted
    const uint64_t digit = uint64_t(c - '0');
    // Checked before multiplying, so nothing wraps: limit 255, value 25, digit 6 gives 25 > 24.
    if (digit > limit || digits.value > (limit - digit) / 10) {
      digits.too_large = true;
      continue;
    }
    digits.value = digits.value * 10 + digit;
  }
  return digits;
}

}  // namespace rtl
