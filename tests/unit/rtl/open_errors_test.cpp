/*
 * Checks which message number an errno value leads to after platform::os_error_from_errno has
 * translated it, and whether with_os_line is set.
 */
#include "rtl/open_errors.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace rtl {
namespace {

TEST(OpenErrors, EachFailureHasItsMessage) {
  struct Case {
    int sys_errno;
    int message;
    bool with_os_line;
  };
  // Message 30 occurs with both flag values: EMFILE and ENFILE leave with_os_line false, while
  // EIO, ETXTBSY and EFBIG set it, so the number alone does not tell the flag.
  const Case cases[] = {
      {ENOENT, 29, false},       {ENOTDIR, 29, false}, {EACCES, 9, false},   {EPERM, 9, false},
      {EROFS, 9, false},         {EISDIR, 9, false},   {EMFILE, 30, false},  {ENFILE, 30, false},
      {ENAMETOOLONG, 43, false}, {ELOOP, 43, false},   {EINVAL, 43, false},  {EEXIST, 10, false},
      {ENOMEM, 41, false},       {ENXIO, 42, false},   {ENODEV, 42, false},  {EIO, 30, true},
      {ETXTBSY, 30, true},       {EFBIG, 30, true},
  };
  for (const Case& c : cases) {
    const OpenFailure f = open_failure_message(platform::os_error_from_errno(c.sys_errno));
    EXPECT_EQ(f.message, c.message) << c.sys_errno;
    EXPECT_EQ(f.with_os_line, c.with_os_line) << c.sys_errno;
  }
}

}  // namespace
}  // namespace rtl
