/*
 * Checks parse_terminator_setting against accepted and rejected texts. judged reduces each parsed
 * result to one Expect value, so a row needs just the text and its outcome. For a longer setting
 * such as "LF;CR:1" the rows look at the default part, not at what was stored for the listed
 * units.
 */
#include "rtl/terminator_setting.h"

#include <gtest/gtest.h>

#include <string>

namespace rtl {
namespace {

enum class Expect { kNone, kCr, kLf, kCrLf, kSyntaxError };

// The error flag is looked at first, so a default terminator left beside an error does not count.
Expect judged(const TerminatorSetting& s) {
  if (s.syntax_error) return Expect::kSyntaxError;
  if (!s.default_terminator) return Expect::kNone;
  const Terminator& t = *s.default_terminator;
  // Two bytes in another order or of other values cannot satisfy a row that expects kCrLf.
  if (t.length == 2)
    return t.bytes[0] == '\r' && t.bytes[1] == '\n' ? Expect::kCrLf : Expect::kSyntaxError;
  return t.bytes[0] == '\r' ? Expect::kCr : Expect::kLf;
}

TEST(TerminatorSetting, FollowsTheGrammar) {
  struct Case {
    std::string value;
    Expect expected;
  };
  // Unit numbers go up to 2147483647; one more is an error, and so are 5000 nines, which would
  // overflow. Leading zeros are accepted, as in "0010". A semicolon may end the setting right
  // after the default, as in "CR;", but not after a unit list.
  const Case cases[] = {
      {"", Expect::kNone},
      {"CR", Expect::kCr},
      {"LF", Expect::kLf},
      {"CRLF", Expect::kCrLf},
      {"CR;", Expect::kCr},
      {"LF;CR:1", Expect::kLf},
      {"CRLF;LF:7;CR:0,10,2147483647", Expect::kCrLf},
      {"CR;CRLF:0010", Expect::kCr},
      {"lf", Expect::kSyntaxError},
      {"Cr", Expect::kSyntaxError},
      {" LF", Expect::kSyntaxError},
      {"LF ", Expect::kSyntaxError},
      {"LF\n", Expect::kSyntaxError},
      {"CRCR", Expect::kSyntaxError},
      {"CRL", Expect::kSyntaxError},
      {";", Expect::kSyntaxError},
      {"LF:5", Expect::kSyntaxError},          // the longer form begins with its default part
      {"CR;;", Expect::kSyntaxError},
      {"CR;LF", Expect::kSyntaxError},
      {"CR;LF:", Expect::kSyntaxError},
      {"CR;LF:1,", Expect::kSyntaxError},
      {"CR;LF:1;", Expect::kSyntaxError},
      {"CR;LF:,1", Expect::kSyntaxError},
      {"CR;LF:-1", Expect::kSyntaxError},      // unit numbers are never negative
      {"CR;LF:+1", Expect::kSyntaxError},
      {"CR;LF:1-3", Expect::kSyntaxError},
      {"CR;LF:2147483648", Expect::kSyntaxError},
      {"CR;LF:" + std::string(5000, '9'), Expect::kSyntaxError},
      {"CR;LF:1 ", Expect::kSyntaxError},
      {"CR;XX:1", Expect::kSyntaxError},
      {"%s%n", Expect::kSyntaxError},
      {std::string(5000, 'C'), Expect::kSyntaxError},
      {"LF\xc3\xa9", Expect::kSyntaxError},
  };
  for (const Case& c : cases)
    EXPECT_EQ(judged(parse_terminator_setting(c.value)), c.expected) << '"' << c.value << '"';
}

}  // namespace
}  // namespace rtl
