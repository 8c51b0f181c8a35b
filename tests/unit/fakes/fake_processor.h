// A processor made of data, for tests that must not depend on the machine
// they run on.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "cpu/cpuid_source.h"

namespace fakes {

constexpr uint32_t bit(unsigned n) { return uint32_t{1} << n; }

class FakeProcessor final : public cpu::CpuidSource {
 public:
  // Leaves not filled in read as all zero, as unused leaves do.
  cpu::CpuidRegisters cpuid(uint32_t leaf, uint32_t subleaf) const override {
    ++cpuid_calls;
    auto it = leaves.find({leaf, subleaf});
    return it == leaves.end() ? cpu::CpuidRegisters{} : it->second;
  }
  uint32_t xcr0_low() const override { return xcr0; }
  uint32_t mxcsr_mask() const override { return mask; }

  cpu::CpuidRegisters& leaf(uint32_t number, uint32_t subleaf = 0) {
    return leaves[{number, subleaf}];
  }

  std::map<std::pair<uint32_t, uint32_t>, cpu::CpuidRegisters> leaves;
  uint32_t xcr0 = 0;
  uint32_t mask = 0xFFFF;
  mutable int cpuid_calls = 0;
};

// Leaf 0 of a processor with the required vendor identification.
inline cpu::CpuidRegisters recognised_leaf0(uint32_t max_leaf) {
  return {max_leaf, 0x756E6547, 0x6C65746E, 0x49656E69};
}

// Exactly the CPUID bits of X87, CMOV, MMX, FXSAVE, SSE, SSE2, SSE3, SSSE3,
// SSE4_1, SSE4_2, MOVBE, POPCNT, F16C, AVX, FMA, BMI, LZCNT and AVX2, with
// OSXSAVE and the SSE and AVX register state enabled.
inline FakeProcessor version_set_processor() {
  FakeProcessor p;
  p.leaf(0) = recognised_leaf0(0xD);
  p.leaf(1).edx = bit(0) | bit(15) | bit(23) | bit(24) | bit(25) | bit(26);
  p.leaf(1).ecx = bit(0) | bit(9) | bit(12) | bit(19) | bit(20) | bit(22) | bit(23) | bit(27) |
                  bit(28) | bit(29);
  p.leaf(7).ebx = bit(3) | bit(5) | bit(8);
  p.leaf(0x80000001).ecx = bit(5);
  p.xcr0 = 0x7;
  return p;
}

// Every feature bit of leaves 1, 7 and 0x80000001 set, and every XCR0 bit.
inline FakeProcessor everything_processor() {
  FakeProcessor p;
  p.leaf(0) = recognised_leaf0(0xD);
  for (uint32_t number : {1u, 7u, 0x80000001u}) p.leaf(number) = {~0u, ~0u, ~0u, ~0u};
  p.xcr0 = ~0u;
  return p;
}

}  // namespace fakes
