// CPU_ISA_DISABLE, as brenmark's start-up reads it: an extension is cleared
// exactly when its lower-case name is one whole comma-separated item of the
// value; nothing else changes the detected word, and bit 0 stays set.
#include <cstddef>
#include <cstdint>
#include <string>

#include "cpu/detection.h"
#include "cpu/extensions.h"
#include "cpu/isa_disable.h"
#include "cpu/processor_features.h"
#include "fakes/fake_processor.h"
#include "property.h"

namespace {

using cpu::FeatureWord;

// Each name looked for between commas, independently of the item walk.
FeatureWord named_in(const std::string& value) {
  const std::string list = "," + value + ",";
  FeatureWord word{};
  for (const cpu::Extension& e : cpu::kExtensions)
    if (e.lower_name && list.find("," + std::string(e.lower_name) + ",") != std::string::npos)
      set_bit(word, e.bit);
  return word;
}

constexpr unsigned kWithoutLowerName[] = {cpu::bit_of("GENERIC_IA32"), cpu::bit_of("X87"),
                                          cpu::bit_of("CMOV"), cpu::bit_of("FXSAVE")};

const char* g_setting = nullptr;
const char* environment(const char*) { return g_setting; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The environment holds no zero byte: the value ends at the first one.
  const std::string value(reinterpret_cast<const char*>(data), size);
  const FeatureWord disabled = cpu::disabled_extensions(value.c_str());
  FUZZ_PROPERTY(disabled == cpu::disabled_extensions(value.c_str()));
  FUZZ_PROPERTY(disabled == named_in(value.c_str()));

  static const fakes::FakeProcessor processor = fakes::everything_processor();
  const FeatureWord detected = cpu::detect_features(processor);
  g_setting = value.c_str();
  const FeatureWord word = cpu::initialised_features(processor, environment);
  FUZZ_PROPERTY(word == cpu::minus(detected, disabled));
  FUZZ_PROPERTY(cpu::test_bit(word, 0));
  // Extensions without a lower-case name cannot be disabled.
  for (unsigned bit : kWithoutLowerName)
    FUZZ_PROPERTY(cpu::test_bit(word, bit) == cpu::test_bit(detected, bit));
  return 0;
}
