#include "cpu/gate.h"

#include <cstdlib>

#include "cpu/extensions.h"
#include "cpu/gate_internal.h"
#include "cpu/host_cpuid.h"
#include "cpu/processor_features.h"
#include "cpu/refusal_message.h"
#include "platform/files.h"

namespace cpu {

namespace {

constexpr int kStandardOutput = 1;

[[noreturn]] void refuse(const FeatureWord& required, const FeatureWord& word) {
  const RefusalMessage message = refusal_message(required, word);
  // One write, so the three lines cannot be split by other output. A failed
  // write changes nothing: the process ends with status 1 either way.
  platform::text_mode_write(kStandardOutput, message.text, message.size);
  std::exit(1);
}

}  // namespace

void gate_with(const FeatureWord& word, const CpuidSource& source, uint32_t fp_mode_flags,
               const FeatureWord& required) {
  if (!contains_all(word, required)) refuse(required, word);
  if (test_bit(word, bit_of("SSE"))) apply_fp_mode(fp_mode_flags, source);
}

void feature_gate(uint32_t fp_mode_flags, const FeatureWord& required) {
  gate_with(processor_features(), host_cpuid(), fp_mode_flags, required);
}

}  // namespace cpu
