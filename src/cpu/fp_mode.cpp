#include "cpu/fp_mode.h"

#include "cpu/fp_control_bits.h"
#include "cpu/mxcsr.h"

namespace cpu {

// Bit 2 of the flags is deliberately not mapped: no caller asks for it, and
// MXCSR bit 17 is reserved on the processors in use, where loading it faults.
uint32_t mxcsr_with_fp_mode(uint32_t flags, uint32_t mxcsr, uint32_t mxcsr_mask) {
  if (flags & kFlushToZero) mxcsr |= kMxcsrFlushToZero;
  if ((flags & kDenormalsAreZero) && (mxcsr_mask & kMxcsrDenormalsAreZero))
    mxcsr |= kMxcsrDenormalsAreZero;
  return mxcsr;
}

void apply_fp_mode(uint32_t flags, const CpuidSource& source) {
  if ((flags & (kFlushToZero | kDenormalsAreZero)) == 0) return;
  // FXSAVE is only worth running when the mask decides something.
  const uint32_t mask = (flags & kDenormalsAreZero) ? source.mxcsr_mask() : 0;
  write_mxcsr(mxcsr_with_fp_mode(flags, read_mxcsr(), mask));
}

}  // namespace cpu
