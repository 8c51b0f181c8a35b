// Placeholder; replaced by the processor-support implementation.
#pragma once
#include <cstdint>
namespace cpu {
struct FeatureWord {
  uint64_t half[CPU_FEATURE_WORD_BITS / 64];
};
}  // namespace cpu
