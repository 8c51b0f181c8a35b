/*
 * Reads settings from the environment and interprets them as text, truth values or signed numbers.
 * Every lookup passes through one reader that applies the setting's rule, and the parsers work on
 * the text alone, so they can be called without the environment.
 */
#include "rtl/settings.h"

#include "platform/environment.h"
#include "rtl/decimal_digits.h"

namespace rtl {

namespace {

constexpr std::string_view kTrueWords[] = {"T", "TRUE", "Y", "YES", "ON"};

// One optional sign; true when it is a minus.
bool take_sign(std::string_view& text) {
  if (text.empty() || (text.front() != '+' && text.front() != '-')) return false;
  const bool negative = text.front() == '-';
  text.remove_prefix(1);
  return negative;
}

// A setting whose rule is not read here looks the same as an unset one. The view borrows the
// environment's string, so it must not outlive it.
std::optional<std::string_view> read(Setting setting) {
  const SettingRule& rule = setting_rule(setting);
  if (!rule.read_here) return std::nullopt;
  const char* value = platform::environment_value(rule.name);
  if (value == nullptr) return std::nullopt;
  return std::string_view(value);
}

}  // namespace

std::string_view trim_blanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Only `text` is folded, and only a to z; a lower-case letter in `upper` could never match.
bool equals_ignoring_case(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i] >= 'a' && text[i] <= 'z' ? char(text[i] - 'a' + 'A') : text[i];
    if (c != upper[i]) return false;
  }
  return true;
}

bool parse_true_or_false(std::string_view text) {
  text = trim_blanks(text);
  for (std::string_view word : kTrueWords)
    if (equals_ignoring_case(text, word)) return true;
  std::string_view number = text;
  // The sign is dropped because only zero or non-zero matters: "-1" is true, "-0" is false.
  take_sign(number);
  // Any count of digits: a value beyond 64 bits is still not zero.
  const DecimalDigits digits = scan_decimal_digits(number, UINT64_MAX);
  // Comparing the count with the size rejects trailing characters, such as "1x".
  return digits.count > 0 && digits.count == number.size() && (digits.too_large || digits.value != 0);
}

std::optional<int64_t> parse_setting_number(std::string_view text, size_t max_length) {
  // Measured before trimming, so surrounding blanks count towards the maximum.
  if (text.size() > max_length) return std::nullopt;
  text = trim_blanks(text);
  const bool negative = take_sign(text);
  // The negative range reaches one further, to 2^63.
  const uint64_t limit = negative ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  const DecimalDigits digits = scan_decimal_digits(text, limit);
  if (digits.count == 0 || digits.count != text.size() || digits.too_large) return std::nullopt;
  // Negating as unsigned lets -2^63 through; its magnitude does not fit in int64_t.
  return negative ? int64_t(0 - digits.value) : int64_t(digits.value);
}

std::optional<std::string_view> setting_text(Setting setting) { return read(setting); }

bool setting_is_true(Setting setting) {
  const std::optional<std::string_view> text = read(setting);
  return text && parse_true_or_false(*text);
}

NumberSetting setting_number(Setting setting) {
  const std::optional<std::string_view> text = read(setting);
  // An empty value counts as unset, but one of blanks only reaches the parser and becomes
  // kNotANumber.
  if (!text || text->empty()) return {};
  const std::optional<int64_t> value = parse_setting_number(*text, setting_rule(setting).max_length);
  if (!value) return {NumberSetting::State::kNotANumber, 0};
  return {NumberSetting::State::kNumber, *value};
}

}  // namespace rtl
