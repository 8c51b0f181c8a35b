// The processor-feature gate: returns only when the processor offers every
// extension of the required set, otherwise tells the user which are missing
// and ends the process with status 1.
#pragma once

#include <cstdint>

#include "cpu/feature_word.h"
#include "cpu/fp_mode.h"
#include "cpu/required_sets.h"

namespace cpu {

// Detects the processor-feature word on first use; afterwards one load, one
// AND and one comparison. When the processor passes and has SSE, the
// floating-point mode flags (kFlushToZero, kDenormalsAreZero) are applied.
void feature_gate(uint32_t fp_mode_flags, const FeatureWord& required);

}  // namespace cpu
