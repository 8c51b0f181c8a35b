/*
 * Checks how a mode word becomes MXCSR and x87 control values, first as calculations on given
 * values and then through set_fp_exception_mode on the real registers. A trap bit in the mode
 * clears the matching mask bit, and kFpFlushDenormals turns on the flushing of denormals.
 */
#include "rtl/fp_exception_mode.h"

#include <gtest/gtest.h>

namespace rtl {
namespace {

constexpr uint32_t kAllSseMasks = 0x1F80;  // invalid .. inexact, denormal included
constexpr uint32_t kRoundUp = 2u << 13;
constexpr uint16_t kDefaultX87 = 0x037F;   // all masked, extended precision, nearest

TEST(FpExceptionMode, MasksEverythingAndFlushesWithBit16Alone) {
  // 0x8040 is flush-to-zero (bit 15) plus denormals-are-zero (bit 6). The 0x1E80 of the next check
  // is 0x1F80 without bit 8, the denormal-operand mask, which stays clear if it was clear.
  EXPECT_EQ(mxcsr_for_mode(kFpFlushDenormals, 0x1F80), 0x1F80u | 0x8040u);
  // Rounding and a set denormal-operand mask are kept.
  EXPECT_EQ(mxcsr_for_mode(kFpFlushDenormals, kRoundUp), kRoundUp | 0x1E80u | 0x8040u);
  EXPECT_EQ(x87_control_for_mode(kFpFlushDenormals, 0x0000), 0x003F);
  EXPECT_EQ(x87_control_for_mode(kFpFlushDenormals, kDefaultX87), kDefaultX87);
}

TEST(FpExceptionMode, EachModeBitUnmasksItsException) {
  struct Case {
    uint32_t mode;
    uint32_t sse_mask;
    uint16_t x87_mask;
  };
  const Case cases[] = {
      {kFpTrapInvalid, 1u << 7, 1u << 0},   {kFpTrapDivideByZero, 1u << 9, 1u << 2},
      {kFpTrapOverflow, 1u << 10, 1u << 3}, {kFpTrapUnderflow, 1u << 11, 1u << 4},
      {kFpTrapInexact, 1u << 12, 1u << 5},
  };
  for (const Case& c : cases) {
    // The input has both flush bits set and the expected value has neither, so a mode without
    // kFpFlushDenormals turns flushing off. For kFpTrapInvalid the result is 0x1F80 - 0x80 =
    // 0x1F00.
    EXPECT_EQ(mxcsr_for_mode(c.mode, kAllSseMasks | 0x8040), kAllSseMasks & ~c.sse_mask) << c.mode;
    EXPECT_EQ(x87_control_for_mode(c.mode, kDefaultX87), kDefaultX87 & ~c.x87_mask) << c.mode;
  }
}

TEST(FpExceptionMode, SetterProgramsTheRegistersAndReturnsThePreviousMode) {
  uint32_t saved_mxcsr;
  uint16_t saved_x87;
  // The setter changes the running thread's registers, so both are saved here and loaded again at
  // the end.
  asm volatile("stmxcsr %0" : "=m"(saved_mxcsr));
  asm volatile("fnstcw %0" : "=m"(saved_x87));

  // Sets a known mode, so that the next call has 0 to return.
  set_fp_exception_mode(0);
  EXPECT_EQ(set_fp_exception_mode(kFpFlushDenormals), 0u);
  uint32_t mxcsr;
  uint16_t x87;
  asm volatile("stmxcsr %0" : "=m"(mxcsr));
  asm volatile("fnstcw %0" : "=m"(x87));
  EXPECT_EQ(mxcsr & 0x9FC0u, 0x9FC0u);  // FTZ, DAZ and the five exception masks
  EXPECT_EQ(x87 & 0x3Fu, 0x3Fu);
  EXPECT_EQ(set_fp_exception_mode(0), kFpFlushDenormals);

  asm volatile("ldmxcsr %0" : : "m"(saved_mxcsr));
  asm volatile("fldcw %0" : : "m"(saved_x87));
}

}  // namespace
}  // namespace rtl
