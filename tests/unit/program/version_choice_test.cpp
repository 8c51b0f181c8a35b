// brenmark's version choice, from the processor and CPU_ISA_DISABLE to the
// version that runs.
#include <gtest/gtest.h>

#include "cpu/processor_features.h"
#include "fakes/fake_processor.h"
#include "program/brenmark/version_choice.h"

namespace version_choice {
namespace {

using fakes::bit;
using fakes::FakeProcessor;

// The lookup function receives nothing but a name, so choose() hands it the list through this
// variable.
const char* g_isa_disable = nullptr;
const char* lookup(const char* name) {
  // Any other name reads as unset, so the list reaches the choice only if the right variable is
  // asked for.
  return std::string_view(name) == "CPU_ISA_DISABLE" ? g_isa_disable : nullptr;
}

Version choose(const FakeProcessor& processor, const char* isa_disable) {
  g_isa_disable = isa_disable;
  return version_for(cpu::initialised_features(processor, lookup));
}

// Takes single bits away from a processor that just meets the version set. The register counts
// from 0 in the order EAX, EBX, ECX, EDX: without(7, kEbx, bit(8)) drops BMI2 and keeps BMI1,
// which is bit 3.
FakeProcessor without(uint32_t leaf, uint32_t reg, uint32_t mask) {
  FakeProcessor p = fakes::version_set_processor();
  // The reference points into p's own map, so clearing bits through it changes the copy that is
  // returned.
  cpu::CpuidRegisters& r = p.leaf(leaf);
  uint32_t* regs[] = {&r.eax, &r.ebx, &r.ecx, &r.edx};
  *regs[reg] &= ~mask;
  return p;
}
constexpr uint32_t kEbx = 1, kEcx = 2;

TEST(VersionChoice, FollowsTheProcessor) {
  FakeProcessor other_vendor = fakes::everything_processor();
  // One changed bit, 0x756E6547 to 0x756E6546, is enough to make the vendor unrecognised, even
  // with every feature present.
  other_vendor.leaf(0).ebx ^= 1;
  FakeProcessor no_avx_state = fakes::version_set_processor();
  // CPUID still reports AVX here; only bit 2 of XCR0, the AVX register state, is missing compared
  // with 0x7.
  no_avx_state.xcr0 = 0x3;  // SSE state only

  struct Case {
    const char* what;
    FakeProcessor processor;
    Version expected;
  };
  const Case cases[] = {
      {"all seventeen", fakes::version_set_processor(), Version::kSpecific},
      {"everything", fakes::everything_processor(), Version::kSpecific},
      {"another vendor", other_vendor, Version::kGeneric},
      {"AVX state off", no_avx_state, Version::kGeneric},
      {"BMI1 without BMI2", without(7, kEbx, bit(8)), Version::kGeneric},
      {"no MOVBE", without(1, kEcx, bit(22)), Version::kGeneric},
      {"no LZCNT", without(0x80000001, kEcx, bit(5)), Version::kGeneric},
  };
  for (const Case& c : cases) EXPECT_EQ(choose(c.processor, nullptr), c.expected) << c.what;
}

TEST(VersionChoice, ExtensionsNamedInTheDisableListCountAsMissing) {
  struct Case {
    const char* isa_disable;
    Version expected;
  };
  // Names must match exactly and in lower case: "AVX2" and "avx2 " with its trailing blank disable
  // nothing. Empty entries are skipped, so ",,fma,," still disables FMA. Naming x87 or cmov
  // doesn't change the choice, and neither does avx512f, which this processor lacks.
  const Case cases[] = {
      {"avx2", Version::kGeneric},     {"sse4", Version::kGeneric},
      {"sse4.1", Version::kGeneric},   {"popcnt,avx", Version::kGeneric},
      {",,fma,,", Version::kGeneric},  {"mmx", Version::kGeneric},
      {"AVX2", Version::kSpecific},    {"avx2 ", Version::kSpecific},
      {"x87", Version::kSpecific},     {"cmov", Version::kSpecific},
      {"avx512f", Version::kSpecific}, {"", Version::kSpecific},
      {"%s%n", Version::kSpecific},
  };
  for (const Case& c : cases)
    EXPECT_EQ(choose(fakes::version_set_processor(), c.isa_disable), c.expected) << '"' << c.isa_disable << '"';
}

}  // namespace
}  // namespace version_choice
