// The true-or-false rule of every boolean setting: true only for a decimal
// number other than zero (one optional sign) or one of T, TRUE, Y, YES, ON,
// with blanks around ignored; the case of the letters and more blanks around
// never change the answer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "property.h"
#include "rtl/settings.h"

namespace {

std::string_view without_blanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string ascii_upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return upper;
}

bool is_nonzero_number(std::string_view text) {
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos &&
         text.find_first_not_of('0') != std::string_view::npos;
}

bool expected_truth(std::string_view value) {
  const std::string_view text = without_blanks(value);
  const std::string upper = ascii_upper(text);
  return is_nonzero_number(text) || upper == "T" || upper == "TRUE" || upper == "Y" ||
         upper == "YES" || upper == "ON";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string value(reinterpret_cast<const char*>(data), size);
  const bool truth = rtl::parse_true_or_false(value);
  FUZZ_PROPERTY(truth == rtl::parse_true_or_false(value));
  FUZZ_PROPERTY(truth == expected_truth(value));
  FUZZ_PROPERTY(truth == rtl::parse_true_or_false(ascii_upper(value)));
  FUZZ_PROPERTY(truth == rtl::parse_true_or_false("\t " + value + " \t"));
  // Blanks are spaces and tabs only: any other character around is part of the value.
  for (const char* other : {"\n", "\r", "\v", "x", "0"}) {
    const std::string longer = value + other;
    FUZZ_PROPERTY(rtl::parse_true_or_false(longer) == expected_truth(longer));
  }
  return 0;
}
