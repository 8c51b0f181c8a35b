#include "cpu/processor_features.h"

#include "cpu/detection.h"
#include "cpu/host_cpuid.h"
#include "cpu/isa_disable.h"
#include "platform/environment.h"

namespace cpu {

namespace {

// Written without a lock: everything runs on the main thread, and a repeated
// detection would store the same value.
constinit FeatureWord g_processor_features{};

}  // namespace

const FeatureWord& ensure_detected(FeatureWord& word, const CpuidSource& source) {
  if (is_empty(word)) word = detect_features(source);
  return word;
}

const FeatureWord& processor_features() { return ensure_detected(g_processor_features, host_cpuid()); }

#if CPU_FEATURE_WORD_BITS == 128
FeatureWord initialised_features(const CpuidSource& source, EnvironmentLookup environment) {
  FeatureWord word = detect_features(source);
  if (!is_recognised_processor(source)) return word;
  return minus(word, disabled_extensions(environment(kIsaDisableVariable)));
}

void initialise_processor_features() {
  g_processor_features = initialised_features(host_cpuid(), platform::environment_value);
}
#endif

}  // namespace cpu
