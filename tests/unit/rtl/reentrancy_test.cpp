#include <gtest/gtest.h>

#include "rtl/io_api.h"

namespace {

// One run of the setter, from load: each call returns the mode before it,
// and 3 only asks.
TEST(Reentrancy, StoresAnyModeButThreeAndReturnsThePreviousOne) {
  struct Step {
    int32_t given;
    int32_t returned;
  };
  const Step steps[] = {
      {3, 2},  // threaded from load
      {2, 2},  // setting it again changes nothing
      {0, 2}, {3, 0}, {3, 0}, {2, 0}, {3, 2},
  };
  for (const Step& s : steps) EXPECT_EQ(rtl_set_reentrancy(&s.given), s.returned) << s.given;
}

}  // namespace
