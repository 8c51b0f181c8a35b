// The one table of instruction-set extensions: the bit each owns in the
// feature word, the name the gate prints, the name CPU_ISA_DISABLE accepts,
// and the CPUID condition under which detection sets the bit.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "cpu/feature_word.h"

namespace cpu {

enum class Register : uint8_t { kEax, kEbx, kEcx, kEdx };

// What must hold besides the CPUID bits themselves.
enum class Prerequisite : uint8_t {
  kNone,
  kFxsave,       // leaf 1 EDX bit 24: the SSE family needs FXSAVE/FXRSTOR
  kAvxState,     // OSXSAVE and XCR0 bits 1 and 2: the OS saves XMM and YMM
  kAvx512State,  // the AVX state and XCR0 bits 5 to 7: opmask and ZMM as well
};

// Set when every bit of `mask` is set in `reg` of CPUID `leaf` (sub-leaf 0)
// and the prerequisite holds. An empty mask is always met.
struct Condition {
  uint32_t leaf;
  Register reg;
  uint32_t mask;
  Prerequisite prerequisite;
};

struct Extension {
  unsigned bit;
  const char* name;        // as printed by the gate
  const char* lower_name;  // as CPU_ISA_DISABLE spells it; nullptr: cannot be disabled
  Condition condition;
};

inline constexpr uint32_t kLeafFeatures = 1;
inline constexpr uint32_t kLeafStructuredFeatures = 7;
inline constexpr uint32_t kLeafExtendedFeatures = 0x80000001;

namespace table {
constexpr uint32_t bit(unsigned n) { return uint32_t{1} << n; }
constexpr Condition always() { return {0, Register::kEax, 0, Prerequisite::kNone}; }
constexpr Condition edx1(uint32_t mask, Prerequisite p = Prerequisite::kNone) {
  return {kLeafFeatures, Register::kEdx, mask, p};
}
constexpr Condition ecx1(uint32_t mask, Prerequisite p = Prerequisite::kNone) {
  return {kLeafFeatures, Register::kEcx, mask, p};
}
constexpr Condition ebx7(uint32_t mask, Prerequisite p = Prerequisite::kNone) {
  return {kLeafStructuredFeatures, Register::kEbx, mask, p};
}
constexpr Condition ecx7(uint32_t mask, Prerequisite p = Prerequisite::kNone) {
  return {kLeafStructuredFeatures, Register::kEcx, mask, p};
}
constexpr Condition ecx_ext(uint32_t mask) {
  return {kLeafExtendedFeatures, Register::kEcx, mask, Prerequisite::kNone};
}
constexpr Prerequisite kFx = Prerequisite::kFxsave;
constexpr Prerequisite kAvx = Prerequisite::kAvxState;
constexpr Prerequisite kZmm = Prerequisite::kAvx512State;
}  // namespace table

// Bits 0 to 23 are the established set that both builds' required sets are
// written against; do not renumber them. New extensions go at the end.
inline constexpr Extension kExtensions[] = {
    // clang-format off
    {0,  "GENERIC_IA32",    nullptr,           table::always()},
    {1,  "X87",             nullptr,           table::edx1(table::bit(0))},
    {2,  "CMOV",            nullptr,           table::edx1(table::bit(15))},
    {3,  "MMX",             "mmx",             table::edx1(table::bit(23))},
    {4,  "FXSAVE",          nullptr,           table::edx1(table::bit(24))},
    {5,  "SSE",             "sse",             table::edx1(table::bit(25), table::kFx)},
    {6,  "SSE2",            "sse2",            table::edx1(table::bit(26), table::kFx)},
    {7,  "SSE3",            "sse3",            table::ecx1(table::bit(0), table::kFx)},
    {8,  "SSSE3",           "ssse3",           table::ecx1(table::bit(9), table::kFx)},
    {9,  "SSE4_1",          "sse4.1",          table::ecx1(table::bit(19), table::kFx)},
    {10, "SSE4_2",          "sse4",            table::ecx1(table::bit(20), table::kFx)},
    {11, "MOVBE",           "movbe",           table::ecx1(table::bit(22), table::kFx)},
    {12, "POPCNT",          "popcnt",          table::ecx1(table::bit(23), table::kFx)},
    {13, "PCLMULQDQ",       "pclmulqdq",       table::ecx1(table::bit(1), table::kFx)},
    {14, "AES",             "aes",             table::ecx1(table::bit(25), table::kFx)},
    {15, "F16C",            "f16c",            table::ecx1(table::bit(29), table::kAvx)},
    {16, "AVX",             "avx",             table::ecx1(table::bit(28), table::kAvx)},
    {17, "RDRND",           "rdrnd",           table::ecx1(table::bit(30))},
    {18, "FMA",             "fma",             table::ecx1(table::bit(12), table::kAvx)},
    {19, "BMI",             "bmi",             table::ebx7(table::bit(3) | table::bit(8))},
    {20, "LZCNT",           "lzcnt",           table::ecx_ext(table::bit(5))},
    {21, "HLE",             "hle",             table::ebx7(table::bit(4))},
    {22, "RTM",             "rtm",             table::ebx7(table::bit(11))},
    {23, "AVX2",            "avx2",            table::ebx7(table::bit(5), table::kAvx)},
    {24, "AVX512F",         "avx512f",         table::ebx7(table::bit(16), table::kZmm)},
    {25, "AVX512DQ",        "avx512dq",        table::ebx7(table::bit(17), table::kZmm)},
    {26, "AVX512IFMA",      "avx512ifma",      table::ebx7(table::bit(21), table::kZmm)},
    {27, "AVX512CD",        "avx512cd",        table::ebx7(table::bit(28), table::kZmm)},
    {28, "AVX512BW",        "avx512bw",        table::ebx7(table::bit(30), table::kZmm)},
    {29, "AVX512VL",        "avx512vl",        table::ebx7(table::bit(31), table::kZmm)},
    {30, "AVX512VBMI",      "avx512vbmi",      table::ecx7(table::bit(1), table::kZmm)},
    {31, "AVX512VBMI2",     "avx512vbmi2",     table::ecx7(table::bit(6), table::kZmm)},
    {32, "AVX512VNNI",      "avx512vnni",      table::ecx7(table::bit(11), table::kZmm)},
    {33, "AVX512BITALG",    "avx512bitalg",    table::ecx7(table::bit(12), table::kZmm)},
    {34, "AVX512VPOPCNTDQ", "avx512vpopcntdq", table::ecx7(table::bit(14), table::kZmm)},
    {35, "SHA",             "sha",             table::ebx7(table::bit(29), table::kFx)},
    {36, "ADX",             "adx",             table::ebx7(table::bit(19))},
    {37, "RDSEED",          "rdseed",          table::ebx7(table::bit(18))},
    {38, "GFNI",            "gfni",            table::ecx7(table::bit(8), table::kFx)},
    {39, "VAES",            "vaes",            table::ecx7(table::bit(9), table::kAvx)},
    {40, "VPCLMULQDQ",      "vpclmulqdq",      table::ecx7(table::bit(10), table::kAvx)},
    {41, "PREFETCHW",       "prefetchw",       table::ecx_ext(table::bit(8))},
    // clang-format on
};

inline constexpr unsigned kExtensionCount = sizeof kExtensions / sizeof kExtensions[0];

// Bits from here up name nothing: a required set that has one cannot be
// interpreted, and detection never sets one.
inline constexpr unsigned kFirstReservedBit = 56;

namespace table {
constexpr bool is_well_formed() {
  for (unsigned i = 0; i < kExtensionCount; ++i) {
    const Condition& c = kExtensions[i].condition;
    bool known_leaf = c.leaf == kLeafFeatures || c.leaf == kLeafStructuredFeatures ||
                      c.leaf == kLeafExtendedFeatures || c.mask == 0;
    // Direct indexing by bit relies on the table being dense and in order.
    if (kExtensions[i].bit != i || i >= kFirstReservedBit || !known_leaf) return false;
  }
  return true;
}
static_assert(is_well_formed());

// Not constexpr: calling it stops constant evaluation, so an unknown name
// fails the build.
inline void unknown_extension_name() {}
}  // namespace table

// The table entry for `bit`, or nullptr when the bit names no extension.
constexpr const Extension* extension_at(unsigned bit) {
  return bit < kExtensionCount ? &kExtensions[bit] : nullptr;
}

consteval unsigned bit_of(std::string_view name) {
  for (const Extension& e : kExtensions)
    if (name == e.name) return e.bit;
  table::unknown_extension_name();
  return 0;
}

// A feature word spelled by extension names, for constants and tests.
consteval FeatureWord word_of(std::initializer_list<std::string_view> names) {
  FeatureWord word{};
  for (std::string_view name : names) set_bit(word, bit_of(name));
  return word;
}

}  // namespace cpu
