// The floating-point exception mode: which exceptions trap, and whether the
// SSE unit flushes denormals, programmed into both floating-point units.
#pragma once

#include <cstdint>

namespace rtl {

// Mode bits 0..4 unmask (trap) underflow, overflow, divide-by-zero, invalid
// operation and inexact result; bit 16 turns flush-to-zero and
// denormals-are-zero on.
inline constexpr uint32_t kFpTrapUnderflow = 1u << 0;
inline constexpr uint32_t kFpTrapOverflow = 1u << 1;
inline constexpr uint32_t kFpTrapDivideByZero = 1u << 2;
inline constexpr uint32_t kFpTrapInvalid = 1u << 3;
inline constexpr uint32_t kFpTrapInexact = 1u << 4;
inline constexpr uint32_t kFpFlushDenormals = 1u << 16;

// The register values a mode gives: rounding, precision and the SSE
// denormal-operand mask are kept; the x87 denormal-operand exception is
// always masked.
uint32_t mxcsr_for_mode(uint32_t mode, uint32_t mxcsr);
uint16_t x87_control_for_mode(uint32_t mode, uint16_t control_word);

// Records the mode and programs both units; returns the previous mode.
uint32_t set_fp_exception_mode(uint32_t mode);

}  // namespace rtl
