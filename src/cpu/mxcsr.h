// The SSE control and status register: its one read and its one write.
#pragma once

#include <cstdint>

#include "cpu/fp_control_bits.h"

namespace cpu {

inline uint32_t read_mxcsr() {
  uint32_t value;
  asm volatile("stmxcsr %0" : "=m"(value));
  return value;
}

inline void write_mxcsr(uint32_t value) { asm volatile("ldmxcsr %0" : : "m"(value)); }

}  // namespace cpu
