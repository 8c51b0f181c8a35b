/*
 * Appends eleven characters to an eight-byte buffer and expects the first seven and a closing
 * zero.
 */
#include "cpu/bounded_text.h"

#include <gtest/gtest.h>

namespace cpu {
namespace {

TEST(BoundedText, CutsOffWhatDoesNotFitAndKeepsTheZero) {
  char buffer[8];
  BoundedText text(buffer, sizeof buffer);
  text.append("abcdef");
  // Only the 'g' still fits.
  text.append("ghij");
  text.append("k");
  EXPECT_EQ(text.view(), "abcdefg");
  EXPECT_EQ(buffer[7], '\0');
}

}  // namespace
}  // namespace cpu
