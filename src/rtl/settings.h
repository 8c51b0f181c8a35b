// The run-time library's settings: one table names every setting that it
// reads from the environment, with its kind, its limits and when it is read.
// Parsers take the text, so tests never touch the process environment; the
// functions that take a `Setting` are the one place that reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rtl {

enum class Setting : uint8_t {
  kPrint,
  kFmtTerminator,
  kBufferStdout,
  kNoBuffering,
  kControlVirtualRecl,
  kDisableStackTrace,
  kDiagnosticLogFile,
  kDisableDiagnosticDisplay,
  kDisableConsoleCtrlHandler,
};

enum class SettingKind : uint8_t {
  kTrueOrFalse,  // parse_true_or_false
  kText,         // taken as it is, or by its own grammar
  kNumber,       // parse_setting_number
};

struct SettingRule {
  Setting setting;
  const char* name;   // the environment variable
  SettingKind kind;
  size_t max_length;  // the longest value taken; 0: any length
  bool read_here;     // false: this build of the library does not read it
};

// In the order of `Setting`.
inline constexpr SettingRule kSettings[] = {
    // At the connection of the default output unit; a longer value counts as unset.
    {Setting::kPrint, "FOR_PRINT", SettingKind::kText, RTL_FOR_PRINT_MAX, true},
    // Once per run, at the first connection of a formatted unit; units 0 to 2147483647.
    {Setting::kFmtTerminator, "FOR_FMT_TERMINATOR", SettingKind::kText, 0, true},
    // At each connection.
    {Setting::kBufferStdout, "FORT_BUFFER_STDOUT", SettingKind::kTrueOrFalse, 0, true},
    {Setting::kNoBuffering, "FORT_NO_BUFFERING", SettingKind::kTrueOrFalse, 0, RTL_BRENMARK_SETTINGS},
    // At each connection; 64 bits, and fewer than 100 characters.
    {Setting::kControlVirtualRecl, "FOR_CONTROL_VIRTUAL_RECL", SettingKind::kNumber, 99,
     RTL_BRENMARK_SETTINGS},
    // At each report.
    {Setting::kDisableStackTrace, "FOR_DISABLE_STACK_TRACE", SettingKind::kTrueOrFalse, 0, true},
    {Setting::kDiagnosticLogFile, "FOR_DIAGNOSTIC_LOG_FILE", SettingKind::kText, 0, true},
    {Setting::kDisableDiagnosticDisplay, "FOR_DISABLE_DIAGNOSTIC_DISPLAY", SettingKind::kTrueOrFalse, 0,
     true},
    // At initialisation.
    {Setting::kDisableConsoleCtrlHandler, "FOR_DISABLE_CONSOLE_CTRL_HANDLER",
     SettingKind::kTrueOrFalse, 0, true},
};

constexpr const SettingRule& setting_rule(Setting setting) {
  return kSettings[static_cast<size_t>(setting)];
}

namespace settings_table {
constexpr bool is_in_order() {
  for (size_t i = 0; i < sizeof kSettings / sizeof kSettings[0]; ++i)
    if (static_cast<size_t>(kSettings[i].setting) != i) return false;
  return true;
}
static_assert(is_in_order());
}  // namespace settings_table

// The value of a text setting; nullopt when it is unset or this build does
// not read it. Its length limit belongs to its own grammar (FOR_PRINT's
// classification), which sees the value whole.
std::optional<std::string_view> setting_text(Setting setting);

// A true-or-false setting under parse_true_or_false; false when unset.
bool setting_is_true(Setting setting);

// A number setting: unset (or empty), a number, or a value that does not
// read as one.
struct NumberSetting {
  enum class State { kUnset, kNumber, kNotANumber };
  State state = State::kUnset;
  int64_t value = 0;
};
NumberSetting setting_number(Setting setting);

// A setting's text without its leading and trailing blanks (spaces and tabs).
std::string_view trim_blanks(std::string_view text);

// Equal when `text`, with its letters taken in upper case, is `upper`.
bool equals_ignoring_case(std::string_view text, std::string_view upper);

// The true-or-false rule of every boolean setting: true for a decimal number
// other than zero (digits with one optional sign), and for "T", "TRUE", "Y",
// "YES" and "ON" in any case, each with surrounding blanks ignored; false for
// anything else, the empty value included.
bool parse_true_or_false(std::string_view text);

// A number setting's value as a signed decimal number: blanks around it, one
// optional sign, digits, nothing else, at most `max_length` characters in
// all, within 64 bits. nullopt when it does not read so.
std::optional<int64_t> parse_setting_number(std::string_view text, size_t max_length);

}  // namespace rtl
