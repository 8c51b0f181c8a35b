// What the gate writes when it refuses the processor: an empty line, one
// message line and another empty line.
#pragma once

#include <cstddef>
#include <string_view>

#include "cpu/feature_word.h"

namespace cpu {

inline constexpr size_t kNameListBufferSize = 1024;
inline constexpr size_t kMessageLineBufferSize = 512;

struct RefusalMessage {
  // "\n", a line of up to 511 characters, "\n\n" and the terminating zero.
  char text[1 + kMessageLineBufferSize + 2];
  size_t size;

  std::string_view view() const { return {text, size}; }
};

// The output for a processor with `word` that lacks part of `required`. A set
// with bits that name no extension gets the incompatible-library line;
// otherwise the line names the missing extensions in bit order, e.g.
// "SSE4_2, POPCNT and AVX".
RefusalMessage refusal_message(const FeatureWord& required, const FeatureWord& word);

}  // namespace cpu
