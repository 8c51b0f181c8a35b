/*
 * Checks through one table that parse_virtual_record_length yields either the exact value or
 * std::nullopt, never a partial or clamped number.
 */
#include "rtl/virtual_recl_setting.h"

#include <string>

#include <gtest/gtest.h>

namespace rtl {
namespace {

TEST(VirtualRecordLength, ReadsSignedDecimalNumbersOnly) {
  struct Case {
    std::string text;
    std::optional<int64_t> expected;
  };
  // Both zero strings spell 0, so only their length, 99 against 100, decides the result.
  const Case cases[] = {
      {"0", 0},
      {"100", 100},
      {"-5", -5},
      {"+7", 7},
      {" 42 ", 42},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"9223372036854775808", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {"1 2", std::nullopt},
      {"-", std::nullopt},
      {"%n", std::nullopt},
      {std::string(99, '0'), 0},
      {std::string(100, '0'), std::nullopt},  // 100 characters or more
  };
  // The quotes make blanks such as those in " 42 " visible on failure.
  for (const Case& c : cases) EXPECT_EQ(parse_virtual_record_length(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace rtl
