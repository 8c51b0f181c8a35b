// The processor-feature gate: returns only when the processor offers every
// extension of the required set, otherwise tells the user which are missing
// and ends the process with status 1.
#pragma once

#include <cstdint>

#include "cpu/feature_word.h"

namespace cpu {

// Floating-point mode flags: bit 0 flush-to-zero, bit 1 denormals-are-zero
// (where the MXCSR mask allows it), bit 2 a further MXCSR mode (bit 17).
inline constexpr uint32_t kFlushToZero = 1u << 0;
inline constexpr uint32_t kDenormalsAreZero = 1u << 1;

// Detects the processor-feature word on first use; afterwards one load, one
// AND and one comparison.
void feature_gate(uint32_t fp_mode_flags, const FeatureWord& required);

}  // namespace cpu
