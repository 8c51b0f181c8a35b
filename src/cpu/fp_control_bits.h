// The bits of MXCSR and of the x87 control word that the project sets or
// clears, defined once. The macros are plain numbers so that assembler
// sources (brenmark's version entry) include this header too; C++ uses the
// typed constants below them.
#ifndef CPU_FP_CONTROL_BITS_H
#define CPU_FP_CONTROL_BITS_H

// MXCSR.
#define CPU_MXCSR_DENORMALS_ARE_ZERO (1 << 6)
#define CPU_MXCSR_INVALID_MASK (1 << 7)
#define CPU_MXCSR_DIVIDE_BY_ZERO_MASK (1 << 9)
#define CPU_MXCSR_OVERFLOW_MASK (1 << 10)
#define CPU_MXCSR_UNDERFLOW_MASK (1 << 11)
#define CPU_MXCSR_INEXACT_MASK (1 << 12)
#define CPU_MXCSR_FLUSH_TO_ZERO (1 << 15)

// The x87 control word's exception masks.
#define CPU_X87_INVALID_MASK (1 << 0)
#define CPU_X87_DENORMAL_MASK (1 << 1)
#define CPU_X87_DIVIDE_BY_ZERO_MASK (1 << 2)
#define CPU_X87_OVERFLOW_MASK (1 << 3)
#define CPU_X87_UNDERFLOW_MASK (1 << 4)
#define CPU_X87_INEXACT_MASK (1 << 5)

#ifndef __ASSEMBLER__
#include <cstdint>

namespace cpu {

inline constexpr uint32_t kMxcsrDenormalsAreZero = CPU_MXCSR_DENORMALS_ARE_ZERO;
inline constexpr uint32_t kMxcsrInvalidMask = CPU_MXCSR_INVALID_MASK;
inline constexpr uint32_t kMxcsrDivideByZeroMask = CPU_MXCSR_DIVIDE_BY_ZERO_MASK;
inline constexpr uint32_t kMxcsrOverflowMask = CPU_MXCSR_OVERFLOW_MASK;
inline constexpr uint32_t kMxcsrUnderflowMask = CPU_MXCSR_UNDERFLOW_MASK;
inline constexpr uint32_t kMxcsrInexactMask = CPU_MXCSR_INEXACT_MASK;
inline constexpr uint32_t kMxcsrFlushToZero = CPU_MXCSR_FLUSH_TO_ZERO;

inline constexpr uint16_t kX87InvalidMask = CPU_X87_INVALID_MASK;
inline constexpr uint16_t kX87DenormalMask = CPU_X87_DENORMAL_MASK;
inline constexpr uint16_t kX87DivideByZeroMask = CPU_X87_DIVIDE_BY_ZERO_MASK;
inline constexpr uint16_t kX87OverflowMask = CPU_X87_OVERFLOW_MASK;
inline constexpr uint16_t kX87UnderflowMask = CPU_X87_UNDERFLOW_MASK;
inline constexpr uint16_t kX87InexactMask = CPU_X87_INEXACT_MASK;

}  // namespace cpu
#endif  // __ASSEMBLER__

#endif  // CPU_FP_CONTROL_BITS_H
