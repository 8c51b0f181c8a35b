/*
 * Checks the pure computation of a new MXCSR value from request flags, the current value and a
 * mask of supported bits; no register is touched.
 */
#include "cpu/fp_mode.h"

#include <gtest/gtest.h>

#include "cpu/mxcsr.h"

namespace cpu {
namespace {

struct FpModeCase {
  uint32_t flags, mxcsr, mask, expected;
};

TEST(FpMode, SetsOnlyTheRequestedBitsTheMaskAllows) {
  constexpr uint32_t kDefault = 0x1F80;  // all exceptions masked, round to nearest
  // The mask limits only what is added: with mask 0 the default comes back whole. 0xFFBF lacks bit
  // 6, denormals-are-zero, so only flush-to-zero gets in. Bits already set stay set, and an
  // unknown flag changes nothing.
  const FpModeCase cases[] = {
      {0, kDefault, 0xFFFF, kDefault},
      {kFlushToZero, kDefault, 0xFFFF, kDefault | kMxcsrFlushToZero},
      {kFlushToZero | kDenormalsAreZero, kDefault, 0xFFFF,
       kDefault | kMxcsrFlushToZero | kMxcsrDenormalsAreZero},
      {kFlushToZero | kDenormalsAreZero, kDefault, 0xFFBF, kDefault | kMxcsrFlushToZero},
      {kDenormalsAreZero, kDefault, 0, kDefault},
      {kFlushToZero, kDefault | kMxcsrDenormalsAreZero, 0xFFFF,
       kDefault | kMxcsrDenormalsAreZero | kMxcsrFlushToZero},
      {1u << 2, kDefault, 0xFFFF, kDefault},
  };
  for (const FpModeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "flags " << c.flags << " mask " << std::hex << c.mask);
    EXPECT_EQ(mxcsr_with_fp_mode(c.flags, c.mxcsr, c.mask), c.expected);
  }
}

}  // namespace
}  // namespace cpu
