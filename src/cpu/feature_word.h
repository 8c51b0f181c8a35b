// The processor-feature word: one bit per instruction-set extension. The
// caldrix variant keeps it in one 64-bit half, brenmark's in two; bit b lies
// in half b / 64 at position b % 64.
#pragma once

#include <cstdint>

namespace cpu {

inline constexpr unsigned kFeatureWordBits = CPU_FEATURE_WORD_BITS;
static_assert(kFeatureWordBits == 64 || kFeatureWordBits == 128,
              "the feature word has one or two 64-bit halves");
inline constexpr unsigned kFeatureWordHalves = kFeatureWordBits / 64;

// An aggregate, so that FeatureWord{{0x117FE}} spells a set by its low half.
struct FeatureWord {
  uint64_t half[kFeatureWordHalves];

  friend constexpr bool operator==(const FeatureWord&, const FeatureWord&) = default;
};

constexpr bool test_bit(const FeatureWord& word, unsigned bit) {
  return (word.half[bit / 64] >> (bit % 64)) & 1u;
}

constexpr void set_bit(FeatureWord& word, unsigned bit) {
  word.half[bit / 64] |= uint64_t{1} << (bit % 64);
}

constexpr bool is_empty(const FeatureWord& word) {
  for (uint64_t h : word.half)
    if (h != 0) return false;
  return true;
}

// True when every bit of `subset` is in `word`.
constexpr bool contains_all(const FeatureWord& word, const FeatureWord& subset) {
  for (unsigned i = 0; i < kFeatureWordHalves; ++i)
    if ((word.half[i] & subset.half[i]) != subset.half[i]) return false;
  return true;
}

// The bits of `a` that are not in `b`.
constexpr FeatureWord minus(const FeatureWord& a, const FeatureWord& b) {
  FeatureWord result{};
  for (unsigned i = 0; i < kFeatureWordHalves; ++i) result.half[i] = a.half[i] & ~b.half[i];
  return result;
}

constexpr bool intersects(const FeatureWord& a, const FeatureWord& b) {
  for (unsigned i = 0; i < kFeatureWordHalves; ++i)
    if ((a.half[i] & b.half[i]) != 0) return true;
  return false;
}

// Bits `first` and up: in a required set they name no extension.
constexpr FeatureWord bits_from(unsigned first) {
  FeatureWord result{};
  for (unsigned bit = first; bit < kFeatureWordBits; ++bit) set_bit(result, bit);
  return result;
}

}  // namespace cpu
