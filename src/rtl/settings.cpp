/*
 * Looks settings up in the process environment and decides whether a text means true. Texts travel
 * as views that own nothing, so the characters behind them must outlive every result. A boolean
 * setting passes from lookup through trimming to the number test and then the word list.
 */
#include "rtl/settings.h"

#include "platform/environment.h"

namespace rtl {

namespace {

bool is_nonzero_number(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  if (text.empty()) return false;
  bool nonzero = false;
  // The digits are never converted, so a long number cannot overflow: "-007" is true, "+0" is
  // false, and "1.5" is no number because of its full stop.
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    nonzero |= c != '0';
  }
  return nonzero;
}

constexpr std::string_view kTrueWords[] = {"T", "TRUE", "Y", "YES", "ON"};

}  // namespace

std::string_view trim_blanks(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

bool equals_ignoring_case(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    // Only ASCII letters are folded, independent of the locale.
    char c = text[i] >= 'a' && text[i] <= 'z' ? char(text[i] - 'a' + 'A') : text[i];
    if (c != upper[i]) return false;
  }
  return true;
}

std::optional<std::string_view> setting_text(const char* name) {
  const char* value = platform::environment_value(name);
  if (value == nullptr) return std::nullopt;
  return std::string_view(value);
}

bool parse_true_or_false(std::string_view text) {
  text = trim_blanks(text);
  if (is_nonzero_number(text)) return true;
  for (std::string_view word : kTrueWords)
    if (equals_ignoring_case(text, word)) return true;
  return false;
}

bool setting_is_true(const char* name) {
  std::optional<std::string_view> text = setting_text(name);
  return text && parse_true_or_false(*text);
}

}  // namespace rtl
