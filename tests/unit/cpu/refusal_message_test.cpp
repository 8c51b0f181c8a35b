/*
 * Checks the text that refusal_message builds from a required set and the processor's feature
 * word. Missing extensions are named in one sentence, while a required set with reserved bits gets
 * the fixed library line instead. The expected texts all have one newline before the line and two
 * after it.
 */
#include "cpu/refusal_message.h"

#include <gtest/gtest.h>

#include <string>

#include "cpu/extensions.h"
#include "cpu/messages.h"
#include "cpu/required_sets.h"

namespace cpu {
namespace {

struct WordingCase {
  FeatureWord missing;
  const char* expected_line;
};

// caldrix's set on a processor that lacks `missing` of it.
std::string refusal_for_missing(const FeatureWord& missing) {
  FeatureWord word = minus(kCaldrixRequiredSet, missing);
  // After minus, the word holds just bits of the required set, so bit 0 is added by hand. An
  // unrecognised processor is the case where bit 0 stands alone, as in FeatureWord{{1}} below.
  set_bit(word, 0);
  return std::string(refusal_message(kCaldrixRequiredSet, word).view());
}

TEST(RefusalMessage, NamesTheMissingExtensionsInBitOrder) {
  // The last row passes SSE4_2 at the end and still expects it first, so the order of the
  // arguments has no influence on the wording.
  const WordingCase cases[] = {
      {word_of({"AVX"}),
       "Please verify that both the operating system and the processor support AVX "
       "instructions."},
      {word_of({"AVX", "POPCNT"}),
       "Please verify that both the operating system and the processor support POPCNT and AVX "
       "instructions."},
      {word_of({"POPCNT", "AVX", "SSE4_2"}),
       "Please verify that both the operating system and the processor support SSE4_2, POPCNT "
       "and AVX instructions."},
  };
  for (const WordingCase& c : cases) {
    SCOPED_TRACE(c.expected_line);
    EXPECT_EQ(refusal_for_missing(c.missing), "\n" + std::string(c.expected_line) + "\n\n");
  }
}

TEST(RefusalMessage, ListsAllTwelveForAnUnrecognisedProcessor) {
  const std::string line =
      "Please verify that both the operating system and the processor support X87, CMOV, MMX, "
      "FXSAVE, SSE, SSE2, SSE3, SSSE3, SSE4_1, SSE4_2, POPCNT and AVX instructions.";
  EXPECT_EQ(line.size(), 163u);
  EXPECT_EQ(std::string(refusal_message(kCaldrixRequiredSet, FeatureWord{{1}}).view()),
            "\n" + line + "\n\n");
}

TEST(RefusalMessage, SetWithReservedBitsGetsTheLibraryLineWhateverTheProcessorOffers) {
  const std::string library_line = message_text(kMessageIncompatibleLibrary);
  // An empty text would let the comparison below succeed on newlines alone.
  ASSERT_FALSE(library_line.empty());
  EXPECT_EQ(library_line.find('\n'), std::string::npos);

  // All bits below kFirstReservedBit are set, so the reserved bit is the one thing the processor
  // lacks.
  const FeatureWord everything = minus(bits_from(0), bits_from(kFirstReservedBit));
  for (unsigned reserved : {kFirstReservedBit, 63u}) {
    FeatureWord required = kCaldrixRequiredSet;
    set_bit(required, reserved);
    EXPECT_EQ(std::string(refusal_message(required, everything).view()),
              "\n" + library_line + "\n\n");
  }
}

}  // namespace
}  // namespace cpu
