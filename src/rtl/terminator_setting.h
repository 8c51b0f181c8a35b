// The grammar of FOR_FMT_TERMINATOR, which replaces the CR LF behind the
// records of formatted units. Pure: the caller reads the setting once.
//
//   value        = mode | default-part [ unit-part { ";" unit-part } ]
//   default-part = mode ";"
//   unit-part    = mode ":" unit { "," unit }
//   mode         = "CR" | "LF" | "CRLF"
//   unit         = digit { digit }            0 to 2147483647
//
// Compared exactly: upper case only, no blanks anywhere. A whole mode applies
// to every formatted unit; the default part to every unit that no unit part
// names; a unit part to the units it lists. Unit numbers are never negative,
// so the default output unit takes the whole mode or the default part.
#pragma once

#include <optional>
#include <string_view>

#include "rtl/unit.h"

namespace rtl {

struct TerminatorSetting {
  bool syntax_error = false;
  // The terminator for units that no unit part names; none when the value
  // is empty or has a syntax error.
  std::optional<Terminator> default_terminator;
};

TerminatorSetting parse_terminator_setting(std::string_view value);

}  // namespace rtl
