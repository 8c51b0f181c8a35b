// The gate with its inputs passed in, so that tests can run it against a fake
// processor.
#pragma once

#include <cstdint>

#include "cpu/cpuid_source.h"
#include "cpu/feature_word.h"

namespace cpu {

// feature_gate() for an already detected `word`; `source` supplies the MXCSR
// mask when the flags need it.
void gate_with(const FeatureWord& word, const CpuidSource& source, uint32_t fp_mode_flags,
               const FeatureWord& required);

}  // namespace cpu
