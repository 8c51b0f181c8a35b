// What the run-time library's reports look like, for the tests to compare.
#pragma once

#include <string>

namespace e2e {

// "rtl: severe (<number>): <text>\n"
std::string severe_line(int number, const std::string& text);

inline const std::string kTracebackHeader =
    "Image              PC                Routine                        Line  Source\n";

// The message text of a failure of the default output unit: the system's
// own words for `number`, filled with unit -1 and `file`. One table for every
// test that expects such a report.
std::string unit_failure_text(int number, const std::string& file);

// A connection failure's report: the message line, then a traceback down to
// the record program's main program, and nothing before it.
bool is_report_without_os_line(const std::string& err, int number, const std::string& text);

}  // namespace e2e
