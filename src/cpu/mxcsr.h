// The SSE control and status register.
#pragma once

#include <cstdint>

namespace cpu {

inline constexpr uint32_t kMxcsrDenormalsAreZero = uint32_t{1} << 6;
inline constexpr uint32_t kMxcsrFlushToZero = uint32_t{1} << 15;

inline uint32_t read_mxcsr() {
  uint32_t value;
  asm volatile("stmxcsr %0" : "=m"(value));
  return value;
}

inline void write_mxcsr(uint32_t value) { asm volatile("ldmxcsr %0" : : "m"(value)); }

}  // namespace cpu
