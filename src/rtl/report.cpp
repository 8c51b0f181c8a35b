#include "rtl/report.h"

#include <cstdlib>
#include <optional>

#include "platform/files.h"
#include "rtl/console_events.h"
#include "rtl/settings.h"
#include "rtl/traceback.h"
#include "rtl/unit_table.h"

namespace rtl {

namespace {

// Long enough for the longest message with a file name of the longest length.
constexpr size_t kReportBufferSize = 8192;

void write_to_stderr(std::string_view text) {
  (void)platform::write_file(platform::std_handle(platform::StdStream::kError), text.data(),
                             text.size());
}

// Where a report's message line and traceback go: standard error unless
// FOR_DISABLE_DIAGNOSTIC_DISPLAY is true, and the end of the file that
// FOR_DIAGNOSTIC_LOG_FILE names.
struct ReportSinks {
  bool display = true;
  platform::Handle log = platform::kNullHandle;
};

void write_to_sinks(std::string_view text, void* context) {
  const ReportSinks& sinks = *static_cast<const ReportSinks*>(context);
  if (sinks.display) write_to_stderr(text);
  if (sinks.log != platform::kNullHandle)
    (void)platform::write_file(sinks.log, text.data(), text.size());
}

// Opens the log and puts the message line at its end; false when either fails.
bool start_log(const char* name, std::string_view message_line, platform::Handle* log) {
  if (platform::open_for_append(name, log)) return false;
  if (platform::write_file(*log, message_line.data(), message_line.size())) {
    platform::close_handle(*log);
    *log = platform::kNullHandle;
    return false;
  }
  return true;
}

ReportSinks open_sinks(std::string_view message_line) {
  ReportSinks sinks;
  sinks.display = !setting_is_true("FOR_DISABLE_DIAGNOSTIC_DISPLAY");
  const std::optional<std::string_view> log_name = setting_text("FOR_DIAGNOSTIC_LOG_FILE");
  // The name comes from the environment and ends with its zero there.
  if (log_name && !log_name->empty() && !start_log(log_name->data(), message_line, &sinks.log))
    sinks.display = true;  // a log that cannot take the report leaves it on standard error
  return sinks;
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
  const size_t message_line_start = out.size();
  format_message_line(out, message, args);

  ReportSinks sinks = open_sinks(out.view().substr(message_line_start));
  if (sinks.display) write_to_stderr(out.view());
  if (message.severity >= Severity::kError && !setting_is_true("FOR_DISABLE_STACK_TRACE"))
    write_traceback(write_to_sinks, &sinks);
  platform::close_handle(sinks.log);
}

void report_fatal(int number, const MessageArgs& args, const platform::OsError* os_error) {
  set_process_ending();
  report(number, args, os_error);
  close_all_units();
  std::exit(number);
}

}  // namespace rtl
