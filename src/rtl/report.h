// Run-time error reports: the operating-system line, the message line and,
// for errors and severe errors, a stack traceback, on standard error.
// FOR_DISABLE_STACK_TRACE drops the traceback, FOR_DIAGNOSTIC_LOG_FILE adds
// the message line and traceback to the end of a file, and
// FOR_DISABLE_DIAGNOSTIC_DISPLAY keeps those two off standard error unless
// that log cannot take them; the operating-system line stays there. Each
// destination receives its part in one write.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/os_error.h"
#include "rtl/messages.h"
#include "rtl/text_buffer.h"

namespace rtl {

// The short name that every report line begins with.
inline constexpr std::string_view kShortName = "rtl";

// What fills a message's placeholders, in order: %d takes the unit number,
// %s the text. The text is copied byte for byte, never interpreted.
struct MessageArgs {
  int64_t unit = 0;
  std::string_view text;
};

// "rtl: <severity> (<number>): <text filled>\n"
void format_message_line(TextBuffer& out, const Message& message, const MessageArgs& args);

// "rtl: <system text>\n"
void format_os_error_line(TextBuffer& out, const platform::OsError& error);

// Reports the message; the process goes on.
void report(int number, const MessageArgs& args, const platform::OsError* os_error = nullptr);

// Reports the message, closes every unit and ends the process with the
// message number as its exit status. A console event from the start of the
// report on ends the process at once with that status.
[[noreturn]] void report_fatal(int number, const MessageArgs& args,
                               const platform::OsError* os_error = nullptr);

}  // namespace rtl
