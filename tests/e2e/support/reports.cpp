#include "support/reports.h"

namespace e2e {

std::string severe_line(int number, const std::string& text) {
  return "rtl: severe (" + std::to_string(number) + "): " + text + "\n";
}

bool is_report_without_os_line(const std::string& err, int number, const std::string& text) {
  return err.rfind(severe_line(number, text) + kTracebackHeader, 0) == 0 &&
         err.find("MAIN__") != std::string::npos;
}

}  // namespace e2e
