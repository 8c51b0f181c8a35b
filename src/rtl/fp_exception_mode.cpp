/*
 * Turns one mode word into exception mask bits for the SSE and x87 units, using one table for both
 * conversions. The setter reads each unit's control register, passes it through its conversion and
 * writes it back, so bits outside the conversion survive.
 */
#include "rtl/fp_exception_mode.h"

#include "cpu/fp_control_bits.h"
#include "cpu/mxcsr.h"
#include "rtl/io_api.h"

namespace rtl {

namespace {

struct ExceptionBits {
  uint32_t mode;      // set: the exception traps
  uint32_t mxcsr;     // SSE mask bit
  uint16_t x87;       // x87 control-word mask bit
};

constexpr ExceptionBits kExceptions[] = {
    {kFpTrapInvalid, cpu::kMxcsrInvalidMask, cpu::kX87InvalidMask},
    {kFpTrapDivideByZero, cpu::kMxcsrDivideByZeroMask, cpu::kX87DivideByZeroMask},
    {kFpTrapOverflow, cpu::kMxcsrOverflowMask, cpu::kX87OverflowMask},
    {kFpTrapUnderflow, cpu::kMxcsrUnderflowMask, cpu::kX87UnderflowMask},
    {kFpTrapInexact, cpu::kMxcsrInexactMask, cpu::kX87InexactMask},
};

// The last mode set through this code, not a reading of the registers.
uint32_t g_mode = 0;

}  // namespace

uint32_t mxcsr_for_mode(uint32_t mode, uint32_t mxcsr) {
  // The senses are opposite: a set mode bit clears its mask bit. Mode 4 unmasks divide-by-zero and
  // masks the other four.
  for (const ExceptionBits& e : kExceptions) mxcsr = (mode & e.mode) ? mxcsr & ~e.mxcsr : mxcsr | e.mxcsr;
  const uint32_t flush = cpu::kMxcsrFlushToZero | cpu::kMxcsrDenormalsAreZero;
  return (mode & kFpFlushDenormals) ? mxcsr | flush : mxcsr & ~flush;
}

uint16_t x87_control_for_mode(uint32_t mode, uint16_t control_word) {
  for (const ExceptionBits& e : kExceptions)
    control_word = (mode & e.mode) ? control_word & ~e.x87 : control_word | e.x87;
  return control_word | cpu::kX87DenormalMask;
}

uint32_t set_fp_exception_mode(uint32_t mode) {
  const uint32_t previous = g_mode;
  g_mode = mode;
  cpu::write_mxcsr(mxcsr_for_mode(mode, cpu::read_mxcsr()));
  uint16_t control;
  // The no-wait form stores the control word without first raising a pending unmasked x87
  // exception.
  asm volatile("fnstcw %0" : "=m"(control));
  control = x87_control_for_mode(mode, control);
  asm volatile("fldcw %0" : : "m"(control));
  return previous;
}

}  // namespace rtl

extern "C" uint32_t rtl_set_fp_exception_mode(const uint32_t* mode) {
  return rtl::set_fp_exception_mode(*mode);
}
