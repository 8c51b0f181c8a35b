#include <string>

#include <gtest/gtest.h>

#include "rtl/io_api.h"

namespace {

// Assigns `source` to a destination of `length` bytes that held 'x' before.
std::string assign(size_t length, const std::string& source, uint64_t fill = 0) {
  std::string destination(length, 'x');
  rtl_assign_text(destination.data(), int64_t(length), source.data(), int64_t(source.size()), fill);
  return destination;
}

TEST(TextAssignment, PadsOrCutsToTheDestinationLength) {
  struct Case {
    size_t length;
    const char* source;
    uint64_t fill;
    std::string expected;
  };
  const Case cases[] = {
      {40, "The operation check was successful!", 0, "The operation check was successful!     "},
      {5, "abc", 0, "abc  "},
      {5, "abc", 1, std::string("abc\0\0", 5)},  // any other fill selector: zero bytes
      {3, "abc", 0, "abc"},                      // as long: copies, fills nothing
      {2, "abc", 0, "ab"},                       // longer source: cut
      {3, "", 0, "   "},
  };
  for (const Case& c : cases) EXPECT_EQ(assign(c.length, c.source, c.fill), c.expected) << c.source;
}

TEST(TextAssignment, OverlappingOperandsAreSafe) {
  char text[] = "abcdef";
  rtl_assign_text(text + 1, 5, text, 4, 0);  // destination overlaps the source's tail
  EXPECT_STREQ(text, "aabcd ");
}

TEST(TextAssignment, NonPositiveLengthsWriteNothingOutside) {
  std::string destination = "keep";
  rtl_assign_text(destination.data(), 0, "abc", 3, 0);
  rtl_assign_text(destination.data(), 4, "abc", -7, 0);  // a negative source length is empty
  EXPECT_EQ(destination, "    ");
}

}  // namespace
