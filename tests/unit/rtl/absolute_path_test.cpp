/*
 * Checks make_absolute_path, which joins a name to a directory and tidies the result without
 * asking the file system, so "link/../x" simply loses "link". It returns the length without the
 * final zero, or 0 when the buffer is too small.
 */
#include "rtl/absolute_path.h"

#include <gtest/gtest.h>

#include <string>

namespace rtl {
namespace {

TEST(AbsolutePath, JoinsAndCollapsesByTheTextAlone) {
  struct Case {
    const char* directory;
    const char* name;
    const char* expected;
  };
  // Going up from the root stays at the root. A closing slash survives in "b/" but not in "b/.".
  const Case cases[] = {
      {"/home/u", "out.txt", "/home/u/out.txt"},
      {"/home/u", "/var/log/x", "/var/log/x"},
      {"/home/u", "../v/./w", "/home/v/w"},
      {"/home/u", "a//b///c", "/home/u/a/b/c"},
      {"/home/u", "link/../x", "/home/u/x"},
      {"/", "../../a", "/a"},
      {"/a", "..", "/"},
      {"/", ".", "/"},
      {"/a", "b/", "/a/b/"},
      {"/a", "//x", "/x"},
      {"/a/", "b/.", "/a/b"},
      {"/a", "%s%n", "/a/%s%n"},
  };
  for (const Case& c : cases) {
    char out[64];
    const size_t n = make_absolute_path(c.directory, c.name, out, sizeof out);
    EXPECT_STREQ(out, c.expected) << c.directory << " + " << c.name;
    EXPECT_EQ(n, std::string(c.expected).size());
  }
}

TEST(AbsolutePath, APathThatDoesNotFitFails) {
  char out[8];
  EXPECT_EQ(make_absolute_path("/abc", "def", out, sizeof out), 0u);  // "/abc/def" and its zero
  // Seven characters and the zero fill the eight bytes exactly.
  EXPECT_EQ(make_absolute_path("/abc", "de", out, sizeof out), 7u);
  EXPECT_EQ(make_absolute_path("/", std::string(5000, 'x'), out, sizeof out), 0u);
}

}  // namespace
}  // namespace rtl
