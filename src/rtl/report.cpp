#include "rtl/report.h"

#include <cstdlib>
#include <optional>

#include "platform/files.h"
#include "platform/process.h"
#include "rtl/console_events.h"
#include "rtl/settings.h"
#include "rtl/traceback.h"
#include "rtl/unit_table.h"

namespace rtl {

namespace {

// Long enough for the longest message with a file name of the longest
// length, and a traceback of many frames; what does not fit is dropped.
constexpr size_t kReportBufferSize = 16384;

// FOR_DIAGNOSTIC_LOG_FILE: the message line and the traceback go to the end of
// that file, in one write. False when a log is named but cannot be opened or
// refuses the text; true when it took it or none is named.
bool append_to_log(std::string_view text) {
  const std::optional<std::string_view> name = setting_text(Setting::kDiagnosticLogFile);
  if (!name || name->empty()) return true;
  platform::Handle log;
  // The name comes from the environment and ends with its zero there.
  if (platform::open_for_append(name->data(), &log)) return false;
  platform::ignore_file_size_signal();
  const bool written = !platform::write_file(log, text.data(), text.size());
  platform::close_handle(log);
  return written;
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
  // The traceback and the log open files: none may take a standard stream's place.
  platform::guard_standard_descriptors();
  const Message& message = find_message(number);
  char storage[kReportBufferSize];
  TextBuffer out(storage, sizeof storage);
  if (os_error && *os_error) format_os_error_line(out, *os_error);
  const size_t os_line_size = out.size();
  format_message_line(out, message, args);
  if (message.severity >= Severity::kError && !setting_is_true(Setting::kDisableStackTrace))
    append_traceback(out);

  // Each destination gets its part in one write, so that reports of runs that
  // share a log or a standard error never interleave.
  const std::string_view whole = out.view();
  bool display = !setting_is_true(Setting::kDisableDiagnosticDisplay);
  // A log that cannot take the report leaves it on standard error.
  if (!append_to_log(whole.substr(os_line_size))) display = true;
  // The system's own text for the error is shown on standard error only, and always.
  const std::string_view shown = display ? whole : whole.substr(0, os_line_size);
  if (!shown.empty())
    (void)platform::write_file(platform::std_handle(platform::StdStream::kError), shown.data(),
                               shown.size());
}

void report_fatal(int number, const MessageArgs& args, const platform::OsError* os_error) {
  // An event that came first ends the run as that event.
  act_on_pending_event();
  begin_process_ending(number);
  report(number, args, os_error);
  close_all_units();
  std::exit(number);
}

}  // namespace rtl
