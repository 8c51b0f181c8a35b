/*
 * Checks how the feature word is made: the processor's CPUID answers set its bits, then the names
 * in CPU_ISA_DISABLE clear some of them. FakeProcessor supplies the answers and FakeEnvironment
 * the variable. The fake environment keeps its state in static members, so set() has to run before
 * each call under test.
 */
#include <gtest/gtest.h>

#include <string>

#include "cpu/detection.h"
#include "cpu/extensions.h"
#include "cpu/processor_features.h"
#include "cpu/required_sets.h"
#include "fakes/fake_processor.h"

namespace cpu {
namespace {

using fakes::everything_processor;
using fakes::FakeProcessor;

TEST(WideFeatureWord, BitsFrom64LieInTheSecondHalf) {
  FeatureWord word{};
  // Bit 70 is bit 70 - 64 = 6 of the second half.
  set_bit(word, 70);
  EXPECT_EQ(word.half[0], 0u);
  EXPECT_EQ(word.half[1], uint64_t{1} << 6);

  FeatureWord required = kBrenmarkVersionSet;
  set_bit(required, 70);
  // The two sets differ only in bit 70, so a comparison of the first halves alone would find
  // nothing missing.
  EXPECT_FALSE(contains_all(kBrenmarkVersionSet, required));
  EXPECT_EQ(minus(required, kBrenmarkVersionSet), word);
}

// The environment as the initialisation sees it, with a record of its reads.
struct FakeEnvironment {
  static inline const char* value = nullptr;
  static inline int reads = 0;
  static inline std::string last_name;

  static const char* lookup(const char* name) {
    ++reads;
    last_name = name;
    return value;
  }
  // Also resets the record of reads, so that the counts checked afterwards belong to one
  // initialisation.
  static void set(const char* v) {
    value = v;
    reads = 0;
    last_name.clear();
  }
};

TEST(InitialisedFeatures, ClearsWhatCpuIsaDisableNamesAfterDetection) {
  const FakeProcessor processor = everything_processor();
  const FeatureWord detected = detect_features(processor);
  ASSERT_TRUE(contains_all(detected, kBrenmarkVersionSet));

  struct Case {
    const char* value;
    FeatureWord cleared;
  };
  // Upper-case "AVX2" clears nothing because the names are matched in lower case; "sse4" clears
  // SSE4_2 but leaves SSE4_1 set.
  const Case cases[] = {
      {nullptr, {}},
      {"", {}},
      {"AVX2", {}},
      {"sse4,avx512f", word_of({"SSE4_2", "AVX512F"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    FakeEnvironment::set(c.value);
    EXPECT_EQ(initialised_features(processor, FakeEnvironment::lookup), minus(detected, c.cleared));
    EXPECT_EQ(FakeEnvironment::reads, 1);
    EXPECT_EQ(FakeEnvironment::last_name, "CPU_ISA_DISABLE");
  }
}

TEST(InitialisedFeatures, UnrecognisedProcessorIgnoresTheEnvironment) {
  FakeProcessor other_vendor = everything_processor();
  other_vendor.leaf(0) = {0xD, 1, 2, 3};
  FakeProcessor no_basic_leaves = everything_processor();
  // EAX of leaf 0 is the highest basic leaf, so 0 says that leaf 1 can't be asked for.
  no_basic_leaves.leaf(0).eax = 0;

  for (const FakeProcessor* processor : {&other_vendor, &no_basic_leaves}) {
    FakeEnvironment::set("avx2");
    // Only bit 0 is left although the fake sets every feature bit, and the variable isn't even
    // looked up.
    EXPECT_EQ(initialised_features(*processor, FakeEnvironment::lookup), FeatureWord{{1}});
    EXPECT_EQ(FakeEnvironment::reads, 0);
  }
}

}  // namespace
}  // namespace cpu
