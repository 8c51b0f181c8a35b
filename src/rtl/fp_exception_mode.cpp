/*
 * Translates one mode word into the control state of both the SSE and x87 units. The registers are
 * read, changed by two functions that touch no state, and written back, so bits outside the mode,
 * such as rounding control, survive. The registers belong to the calling thread, while the
 * remembered mode is one value for the process.
 */
#include "rtl/fp_exception_mode.h"

#include "rtl/io_api.h"

namespace rtl {

namespace {

struct ExceptionBits {
  uint32_t mode;      // set: the exception traps
  uint32_t mxcsr;     // SSE mask bit
  uint16_t x87;       // x87 control-word mask bit
};

constexpr ExceptionBits kExceptions[] = {
    {kFpTrapInvalid, 1u << 7, 1u << 0},
    {kFpTrapDivideByZero, 1u << 9, 1u << 2},
    {kFpTrapOverflow, 1u << 10, 1u << 3},
    {kFpTrapUnderflow, 1u << 11, 1u << 4},
    {kFpTrapInexact, 1u << 12, 1u << 5},
};
constexpr uint32_t kMxcsrFlushToZero = 1u << 15;
constexpr uint32_t kMxcsrDenormalsAreZero = 1u << 6;
constexpr uint16_t kX87DenormalMask = 1u << 1;

uint32_t g_mode = 0;

}  // namespace

uint32_t mxcsr_for_mode(uint32_t mode, uint32_t mxcsr) {
  // A set mode bit clears the mask bit, because a masked exception does not trap. With only
  // kFpTrapOverflow set, bit 10 is cleared and bits 7, 9, 11 and 12 are set.
  for (const ExceptionBits& e : kExceptions) mxcsr = (mode & e.mode) ? mxcsr & ~e.mxcsr : mxcsr | e.mxcsr;
  const uint32_t flush = kMxcsrFlushToZero | kMxcsrDenormalsAreZero;
  return (mode & kFpFlushDenormals) ? mxcsr | flush : mxcsr & ~flush;
}

uint16_t x87_control_for_mode(uint32_t mode, uint16_t control_word) {
  for (const ExceptionBits& e : kExceptions)
    control_word = (mode & e.mode) ? control_word & ~e.x87 : control_word | e.x87;
  // The denormal exception has no row in the table, so it is masked here whatever the mode.
  return control_word | kX87DenormalMask;
}

uint32_t set_fp_exception_mode(uint32_t mode) {
  const uint32_t previous = g_mode;
  g_mode = mode;
  uint32_t mxcsr;
  asm volatile("stmxcsr %0" : "=m"(mxcsr));
  mxcsr = mxcsr_for_mode(mode, mxcsr);
  asm volatile("ldmxcsr %0" : : "m"(mxcsr));
  uint16_t control;
  asm volatile("fnstcw %0" : "=m"(control));
  control = x87_control_for_mode(mode, control);
  asm volatile("fldcw %0" : : "m"(control));
  return previous;
}

}  // namespace rtl

extern "C" uint32_t rtl_set_fp_exception_mode(const uint32_t* mode) {
  return rtl::set_fp_exception_mode(*mode);
}
