// Where detection and the gate get their processor facts from: the host's
// instructions in the library, a fake processor in tests.
#pragma once

#include <cstdint>

namespace cpu {

struct CpuidRegisters {
  uint32_t eax, ebx, ecx, edx;
};

class CpuidSource {
 public:
  virtual CpuidRegisters cpuid(uint32_t leaf, uint32_t subleaf) const = 0;
  // XGETBV with ECX = 0, low word: the register state the OS has enabled.
  // Only asked for when CPUID reports OSXSAVE.
  virtual uint32_t xcr0_low() const = 0;
  // MXCSR_MASK: the MXCSR bits the processor lets software set.
  virtual uint32_t mxcsr_mask() const = 0;

 protected:
  // Not virtual and out of reach: sources are never deleted through here.
  ~CpuidSource() = default;
};

}  // namespace cpu
