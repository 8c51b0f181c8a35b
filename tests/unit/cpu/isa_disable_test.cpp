/*
 * Checks how a comma-separated disable list becomes a feature word. A table of whole lists comes
 * first, then every entry of kExtensions with a lower-case name is fed in alone and compared with
 * a word that holds just its own bit.
 */
#include "cpu/isa_disable.h"

#include <gtest/gtest.h>

#include "cpu/extensions.h"

namespace cpu {
namespace {

struct ParseCase {
  const char* value;
  FeatureWord expected;
};

TEST(IsaDisable, ClearsWholeCaseSensitiveNamesOnly) {
  const ParseCase cases[] = {
      {"avx2", word_of({"AVX2"})},
      {"sse4", word_of({"SSE4_2"})},
      {"sse4.1", word_of({"SSE4_1"})},
      {"popcnt,avx", word_of({"POPCNT", "AVX"})},
      {",,fma,,", word_of({"FMA"})},
      {"avx512f", word_of({"AVX512F"})},
      {"AVX2", {}},
      {"avx2 ", {}},
      {" avx2", {}},
      {"avx", word_of({"AVX"})},  // not a prefix match of "avx2" or "avx512f"
      {"x87", {}},
      {"cmov", {}},
      {"fxsave,generic_ia32", {}},
      {"nonsense,mmx", word_of({"MMX"})},
      {"", {}},
      {nullptr, {}},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.value ? c.value : "(unset)");
    EXPECT_EQ(disabled_extensions(c.value), c.expected);
  }
}

TEST(IsaDisable, EveryLowerCaseNameSelectsItsOwnBitAlone) {
  for (const Extension& e : kExtensions) {
    // An entry with a null lower_name has no spelling that a list could use, so there is no input
    // to try for it.
    if (e.lower_name == nullptr) continue;
    SCOPED_TRACE(e.lower_name);
    FeatureWord expected{};
    set_bit(expected, e.bit);
    EXPECT_EQ(disabled_extensions(e.lower_name), expected);
  }
}

}  // namespace
}  // namespace cpu
