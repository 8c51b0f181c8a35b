// Reading the run-time library's settings. Parsers take the text, so tests
// never touch the process environment; `setting_text` is the one place that
// reads it.
#pragma once

#include <optional>
#include <string_view>

namespace rtl {

// The value of a setting; nullopt when it is unset.
std::optional<std::string_view> setting_text(const char* name);

// A setting's text without its leading and trailing blanks (spaces and tabs).
std::string_view trim_blanks(std::string_view text);

// Equal when `text`, with its letters taken in upper case, is `upper`.
bool equals_ignoring_case(std::string_view text, std::string_view upper);

// The true-or-false rule of every boolean setting: true for a decimal number
// other than zero (digits with one optional sign), and for "T", "TRUE", "Y",
// "YES" and "ON" in any case, each with surrounding blanks ignored; false for
// anything else, the empty value included.
bool parse_true_or_false(std::string_view text);

// A boolean setting under that rule; false when unset.
bool setting_is_true(const char* name);

}  // namespace rtl
