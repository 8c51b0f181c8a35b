// Placeholder; replaced by the processor-support implementation.
#include "cpu/gate.h"
namespace cpu {
void feature_gate(uint32_t, const FeatureWord&) {}
}  // namespace cpu
