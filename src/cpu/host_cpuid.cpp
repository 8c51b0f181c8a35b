#include "cpu/host_cpuid.h"

#include <cpuid.h>

#include <cstring>

namespace cpu {

namespace {

class HostCpuid final : public CpuidSource {
 public:
  constexpr HostCpuid() = default;

  CpuidRegisters cpuid(uint32_t leaf, uint32_t subleaf) const override {
    CpuidRegisters r;
    __cpuid_count(leaf, subleaf, r.eax, r.ebx, r.ecx, r.edx);
    return r;
  }

  uint32_t xcr0_low() const override {
    // The mnemonic rather than the intrinsic: this file is built for the
    // baseline, without -mxsave.
    uint32_t low, high;
    asm volatile("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    return low;
  }

  uint32_t mxcsr_mask() const override {
    // Processors without a mask field may leave it unwritten; clearing the
    // area first makes them read as mask 0.
    alignas(16) unsigned char area[512] = {};
    asm volatile("fxsave %0" : "+m"(area));
    uint32_t mask;
    std::memcpy(&mask, area + 28, sizeof mask);
    return mask;
  }
};

// Constant-initialised: usable from start-up initialisers of any order.
constinit const HostCpuid kHost;

}  // namespace

const CpuidSource& host_cpuid() { return kHost; }

}  // namespace cpu
