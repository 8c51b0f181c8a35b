/*
 * Builds the report text that the tests expect from a small table of message texts, and checks a
 * program's error output for the severe line, the traceback header and the main routine's name.
 */
#include "support/reports.h"

#include "support/programs.h"

namespace e2e {

namespace {

struct FailureText {
  int number;
  const char* text;
};

constexpr FailureText kFailureTexts[] = {
    {9, "permission to access file denied"}, {29, "file not found"},
    {38, "error during write"},              {42, "no such device"},
    {43, "file name specification error"},   {47, "write to READONLY file"},
};

}  // namespace

std::string unit_failure_text(int number, const std::string& file) {
  for (const FailureText& f : kFailureTexts)
    if (f.number == number) return std::string(f.text) + ", unit -1, file " + file;
  // A number that the table lacks gives this placeholder instead of an error, so the caller's
  // comparison shows which number was asked for.
  return "(no text for message " + std::to_string(number) + ")";
}

std::string severe_line(int number, const std::string& text) {
  return "rtl: severe (" + std::to_string(number) + "): " + text + "\n";
}

bool is_report_without_os_line(const std::string& err, int number, const std::string& text) {
  // Searching back from position 0 can match only at the very start, so output before the severe
  // line makes this false.
  return err.rfind(severe_line(number, text) + kTracebackHeader, 0) == 0 &&
         err.find(record_program().main_routine) != std::string::npos;
}

}  // namespace e2e
