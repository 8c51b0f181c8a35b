/*
 * Reads a signed 64-bit decimal by gathering its unsigned magnitude digit by digit and applying
 * the sign last.
 */
#include "rtl/virtual_recl_setting.h"

#include "rtl/settings.h"

namespace rtl {

std::optional<int64_t> parse_virtual_record_length(std::string_view text) {
  if (text.size() > kVirtualRecordLengthMaxText) return std::nullopt;
  text = trim_blanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  uint64_t magnitude = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const uint64_t digit = uint64_t(c - '0');
    // Keeps the next step at or below 9223372036854775809, which cannot wrap in uint64_t; the
    // exact limit is checked after the loop.
    if (magnitude > (uint64_t{1} << 63) / 10) return std::nullopt;  // beyond 64 bits
    magnitude = magnitude * 10 + digit;
  }
  // The negative side reaches one further, to -9223372036854775808.
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  if (magnitude > limit) return std::nullopt;
  return negative ? int64_t(0 - magnitude) : int64_t(magnitude);
}

}  // namespace rtl
