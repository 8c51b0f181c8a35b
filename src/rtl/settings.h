// Reading the run-time library's settings. Parsers take the text, so tests
// never touch the process environment; `setting_text` is the one place that
// reads it.
#pragma once

#include <optional>
#include <string_view>

namespace rtl {

// The value of a setting; nullopt when it is unset.
std::optional<std::string_view> setting_text(const char* name);

// The true-or-false rule of every boolean setting: true for "1".."9"-led
// decimal numbers other than zero, and for "T", "TRUE", "Y", "YES" and "ON"
// in any case, each with surrounding blanks ignored; false for anything else,
// the empty value included.
bool parse_true_or_false(std::string_view text);

// A boolean setting under that rule; false when unset.
bool setting_is_true(const char* name);

}  // namespace rtl
