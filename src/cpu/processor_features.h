// The process's processor-feature word: zero at load, detected on first use
// and unchanged afterwards. The gate reads it, and so does anything else that
// dispatches on the processor.
#pragma once

#include "cpu/cpuid_source.h"
#include "cpu/feature_word.h"

namespace cpu {

// The process's word, detected from the host processor if still zero.
const FeatureWord& processor_features();

// Detects into `word` from `source` when it is zero (not yet detected);
// returns `word`. A second call finds it set and leaves it alone.
const FeatureWord& ensure_detected(FeatureWord& word, const CpuidSource& source);

#if CPU_FEATURE_WORD_BITS == 128
// brenmark's start-up step, run before the version is chosen: detects the
// word and clears the extensions that CPU_ISA_DISABLE names.
void initialise_processor_features();

using EnvironmentLookup = const char* (*)(const char* name);

// The word that initialise_processor_features() stores. The environment is
// consulted once, and only for a recognised processor.
FeatureWord initialised_features(const CpuidSource& source, EnvironmentLookup environment);
#endif

}  // namespace cpu
