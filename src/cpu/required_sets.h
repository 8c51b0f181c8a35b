// The two required sets the programs are built for.
#pragma once

#include "cpu/extensions.h"
#include "cpu/feature_word.h"

namespace cpu {

// caldrix's main program refuses to run without these.
inline constexpr FeatureWord kCaldrixRequiredSet{{0x117FE}};

// brenmark runs its processor-specific version only with these.
inline constexpr FeatureWord kBrenmarkVersionSet{{0x9D9FEE}};

// The numbers are what callers pass; the names are what the user reads.
static_assert(kCaldrixRequiredSet == word_of({"X87", "CMOV", "MMX", "FXSAVE", "SSE", "SSE2",
                                              "SSE3", "SSSE3", "SSE4_1", "SSE4_2", "POPCNT",
                                              "AVX"}));
static_assert(kBrenmarkVersionSet ==
              word_of({"X87", "CMOV", "MMX", "SSE", "SSE2", "SSE3", "SSSE3", "SSE4_1", "SSE4_2",
                       "MOVBE", "POPCNT", "F16C", "AVX", "FMA", "BMI", "LZCNT", "AVX2"}));

}  // namespace cpu
