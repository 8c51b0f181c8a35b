#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "rtl/report.h"

namespace rtl {
namespace {

TEST(ReportLine, FillsTheMessageAndKeepsWhatFits) {
  struct Case {
    int number;
    MessageArgs args;
    size_t capacity;
    std::string expected;
  };
  const Case cases[] = {
      {29, {-1, "/tmp/%s%n\x01\xc3\xa9"}, 8192,
       "rtl: severe (29): file not found, unit -1, file /tmp/%s%n\x01\xc3\xa9\n"},
      {38, {INT64_MIN, "CONOUT$"}, 8192,
       "rtl: severe (38): error during write, unit -9223372036854775808, file CONOUT$\n"},
      {96, {}, 8192, "rtl: warning (96): FOR_FMT_TERMINATOR was ignored because of erroneous syntax\n"},
      {12345, {}, 8192, "rtl: severe (0): unknown run-time error\n"},
      {29, {-1, "/tmp/out"}, 10, "rtl: sever"},
      // An empty name without data, and a buffer without room: no bytes, and
      // no null pointer reaches memcpy (found by the report_line fuzzer).
      {29, {-1, std::string_view()}, 8192, "rtl: severe (29): file not found, unit -1, file \n"},
      {29, {-1, std::string_view()}, 0, ""},
  };
  for (const Case& c : cases) {
    std::vector<char> storage(c.capacity);
    TextBuffer out(storage.empty() ? nullptr : storage.data(), c.capacity);
    format_message_line(out, find_message(c.number), c.args);
    EXPECT_EQ(out.view(), c.expected) << c.number << " " << c.capacity;
  }
}

}  // namespace
}  // namespace rtl
