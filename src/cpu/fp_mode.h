// The floating-point mode flags a caller of the gate may ask for, and how
// they map onto MXCSR.
#pragma once

#include <cstdint>

#include "cpu/cpuid_source.h"

namespace cpu {

// Bit 0 flush-to-zero, bit 1 denormals-are-zero (where the MXCSR mask allows
// it). Bit 2 stands for a further MXCSR mode (bit 17) that nothing requests.
inline constexpr uint32_t kFlushToZero = 1u << 0;
inline constexpr uint32_t kDenormalsAreZero = 1u << 1;

// `mxcsr` with the modes `flags` ask for set; bits are only ever set. The
// denormals-are-zero bit is set only when `mxcsr_mask` has it.
uint32_t mxcsr_with_fp_mode(uint32_t flags, uint32_t mxcsr, uint32_t mxcsr_mask);

// Applies `flags` to the MXCSR of this thread. Flags that ask for nothing
// leave MXCSR unread and unwritten.
void apply_fp_mode(uint32_t flags, const CpuidSource& source);

}  // namespace cpu
