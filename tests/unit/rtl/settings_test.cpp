#include "rtl/settings.h"

#include <gtest/gtest.h>

namespace rtl {
namespace {

TEST(TrueOrFalse, FollowsOneRule) {
  struct Case {
    const char* text;
    bool expected;
  };
  const Case cases[] = {
      {"1", true},      {"42", true},     {"-3", true},   {"007", true},  {"T", true},
      {"true", true},   {"TrUe", true},   {"y", true},    {"yes", true},  {"on", true},
      {" true ", true}, {"0", false},     {"000", false}, {"", false},    {"   ", false},
      {"F", false},     {"false", false}, {"no", false},  {"off", false}, {"truthy", false},
      {"1x", false},    {"+", false},     {"%n%s", false}, {"t\n", false},
      // Beyond 64 bits a number is still not zero; all zeros still are.
      {"123456789012345678901234567890", true}, {"-000000000000000000000000000", false},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_true_or_false(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace rtl
