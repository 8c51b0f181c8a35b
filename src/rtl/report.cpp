#include "rtl/report.h"

#include <cstdlib>

#include "platform/files.h"
#include "rtl/console_events.h"
#include "rtl/traceback.h"
#include "rtl/unit_table.h"

namespace rtl {

namespace {

// Long enough for the longest message with a file name of the longest length.
constexpr size_t kReportBufferSize = 8192;

void write_to_stderr(std::string_view text, void*) {
  (void)platform::write_file(platform::std_handle(platform::StdStream::kError), text.data(),
                             text.size());
}

}  // namespace

void format_message_line(TextBuffer& out, const Message& message, const MessageArgs& args) {
  out.append(kShortName);
  out.append(": ");
  out.append(severity_word(message.severity));
  out.append(" (");
  out.append_decimal(message.number);
  out.append("): ");
  for (const char* p = message.text; *p != '\0'; ++p) {
    if (p[0] == '%' && p[1] == 'd') {
      out.append_decimal(args.unit);
      ++p;
    } else if (p[0] == '%' && p[1] == 's') {
      out.append(args.text);
      ++p;
    } else {
      out.append(*p);
    }
  }
  out.append('\n');
}

void format_os_error_line(TextBuffer& out, const platform::OsError& error) {
  out.append(kShortName);
  out.append(": ");
  out.append(platform::os_error_text(error));
  out.append('\n');
}

void report(int number, const MessageArgs& args, const platform::OsError* os_error) {
  const Message& message = find_message(number);
  char storage[kReportBufferSize];
  TextBuffer out(storage, sizeof storage);
  if (os_error && *os_error) format_os_error_line(out, *os_error);
  format_message_line(out, message, args);
  write_to_stderr(out.view(), nullptr);
  if (message.severity >= Severity::kError) write_traceback(write_to_stderr, nullptr);
}

void report_fatal(int number, const MessageArgs& args, const platform::OsError* os_error) {
  set_process_ending();
  report(number, args, os_error);
  close_all_units();
  std::exit(number);
}

}  // namespace rtl
