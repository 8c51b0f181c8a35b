/*
 * Checks feature detection against fake processors whose CPUID leaves and XCR0 are altered one
 * condition at a time. Each table case names a required set and the exact part of it that
 * detection must fail to find; one loop runs them all. A separate test covers the subleaf, which
 * the table does not vary.
 */
#include "cpu/detection.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "cpu/extensions.h"
#include "cpu/required_sets.h"
#include "fakes/fake_processor.h"

namespace cpu {
namespace {

using fakes::bit;
using fakes::everything_processor;
using fakes::FakeProcessor;
using fakes::version_set_processor;

// Every bit that names an extension other than GENERIC_IA32.
const FeatureWord kAllExtensions = minus(bits_from(1), bits_from(kFirstReservedBit));

// An empty expected_missing means that the whole required set must be found. Extensions outside
// required are not compared, so a case says nothing about them.
struct DetectionCase {
  const char* label;
  FakeProcessor processor;
  FeatureWord required;
  FeatureWord expected_missing;
};

// Takes the processor by value, so the change touches this case's copy alone.
FakeProcessor with(FakeProcessor p, const std::function<void(FakeProcessor&)>& change) {
  change(p);
  return p;
}

std::vector<DetectionCase> detection_cases() {
  // AVX depends on three things beyond its own CPUID bit: OSXSAVE and XCR0 bits 1 and 2. An XCR0
  // of 0x3 has bits 0 and 1 set but bit 2 clear, so F16C, AVX, FMA and AVX2 all go missing,
  // whereas clearing CPUID bit 28 removes AVX alone. BMI is one feature that needs both bit 3 and
  // bit 8 of leaf 7. The cases with a wrong vendor or a maximum leaf of 0 must lose every
  // extension, however many bits are set.
  return {
      {"caldrix's set with the AVX state", version_set_processor(), kCaldrixRequiredSet, {}},
      {"brenmark's version set", version_set_processor(), kBrenmarkVersionSet, {}},
      {"OSXSAVE clear",
       with(version_set_processor(), [](FakeProcessor& p) { p.leaf(1).ecx &= ~bit(27); }),
       kCaldrixRequiredSet, word_of({"AVX"})},
      {"XCR0 SSE state clear",
       with(version_set_processor(), [](FakeProcessor& p) { p.xcr0 &= ~bit(1); }),
       kCaldrixRequiredSet, word_of({"AVX"})},
      {"XCR0 AVX state clear",
       with(version_set_processor(), [](FakeProcessor& p) { p.xcr0 &= ~bit(2); }),
       kCaldrixRequiredSet, word_of({"AVX"})},
      {"AVX2 without the AVX state",
       with(version_set_processor(), [](FakeProcessor& p) { p.xcr0 = 0x3; }),
       kBrenmarkVersionSet, word_of({"F16C", "AVX", "FMA", "AVX2"})},
      {"F16C, FMA and AVX2 do not need the AVX bit",
       with(version_set_processor(), [](FakeProcessor& p) { p.leaf(1).ecx &= ~bit(28); }),
       kBrenmarkVersionSet, word_of({"AVX"})},
      {"FXSAVE clear",
       with(everything_processor(), [](FakeProcessor& p) { p.leaf(1).edx &= ~bit(24); }),
       kCaldrixRequiredSet,
       word_of({"FXSAVE", "SSE", "SSE2", "SSE3", "SSSE3", "SSE4_1", "SSE4_2", "POPCNT"})},
      {"BMI1 without BMI2",
       with(version_set_processor(), [](FakeProcessor& p) { p.leaf(7).ebx &= ~bit(8); }),
       kBrenmarkVersionSet, word_of({"BMI"})},
      {"BMI2 without BMI1",
       with(version_set_processor(), [](FakeProcessor& p) { p.leaf(7).ebx &= ~bit(3); }),
       kBrenmarkVersionSet, word_of({"BMI"})},
      {"leaves 7 and 0x80000001 read beyond the reported maximum",
       with(version_set_processor(), [](FakeProcessor& p) { p.leaf(0).eax = 1; }),
       kBrenmarkVersionSet, {}},
      {"other vendor with every bit set",
       with(everything_processor(), [](FakeProcessor& p) { p.leaf(0) = {0xD, 1, 2, 3}; }),
       kAllExtensions, kAllExtensions},
      {"vendor words in the wrong registers",
       with(everything_processor(),
            [](FakeProcessor& p) { std::swap(p.leaf(0).ecx, p.leaf(0).edx); }),
       kAllExtensions, kAllExtensions},
      {"last vendor word differs",
       with(everything_processor(), [](FakeProcessor& p) { p.leaf(0).ecx ^= 1; }),
       kAllExtensions, kAllExtensions},
      {"maximum basic leaf 0",
       with(everything_processor(), [](FakeProcessor& p) { p.leaf(0).eax = 0; }),
       kAllExtensions, kAllExtensions},
  };
}

TEST(Detection, FindsExactlyTheExtensionsTheProcessorAndSystemOffer) {
  for (const DetectionCase& c : detection_cases()) {
    SCOPED_TRACE(c.label);
    const FeatureWord word = detect_features(c.processor);
    // Bit 0 is set even when no extension is found, which tells a finished detection from a word
    // still zero.
    EXPECT_TRUE(test_bit(word, 0)) << "a detected word is never zero";
    EXPECT_FALSE(intersects(word, bits_from(kFirstReservedBit)));
    // Equality catches both kinds of error: an extension wrongly missed and one reported although
    // the case took it away.
    EXPECT_EQ(minus(c.required, word), c.expected_missing);
  }
}

TEST(Detection, AsksForLeafSevenWithSubleafZero) {
  FakeProcessor p = version_set_processor();
  p.leaves.erase({7, 0});
  // Subleaf 1 holds the bits for BMI (3 and 8) and AVX2 (5), while subleaf 0 is gone. Detection
  // that read the wrong subleaf would find both, and they would no longer be missing.
  p.leaf(7, 1).ebx = bit(3) | bit(5) | bit(8);
  EXPECT_EQ(minus(kBrenmarkVersionSet, detect_features(p)), word_of({"BMI", "AVX2"}));
}

}  // namespace
}  // namespace cpu
