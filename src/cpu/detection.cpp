#include "cpu/detection.h"

#include "cpu/extensions.h"

namespace cpu {

namespace {

constexpr uint32_t kOsxsave = uint32_t{1} << 27;  // leaf 1 ECX
constexpr uint32_t kXcr0AvxState = 0x6;           // XMM and YMM
// Contains the bits of kXcr0AvxState, so avx512_state implies avx_state.
constexpr uint32_t kXcr0Avx512State = 0xE6;       // and opmask, ZMM_Hi256, Hi16_ZMM

// Everything the table's conditions look at, read once.
struct ProcessorFacts {
  CpuidRegisters leaf0, leaf1, leaf7, extended;
  bool fxsave, avx_state, avx512_state;
};

uint32_t register_value(const CpuidRegisters& r, Register reg) {
  switch (reg) {
    case Register::kEax: return r.eax;
    case Register::kEbx: return r.ebx;
    case Register::kEcx: return r.ecx;
    case Register::kEdx: return r.edx;
  }
  return 0;
}

const CpuidRegisters& leaf_registers(const ProcessorFacts& facts, uint32_t leaf) {
  switch (leaf) {
    case kLeafFeatures: return facts.leaf1;
    case kLeafStructuredFeatures: return facts.leaf7;
    case kLeafExtendedFeatures: return facts.extended;
    default: return facts.leaf0;  // only the always-met empty mask uses it
  }
}

// Every bit of the mask must be set; an empty mask is met by any register value.
bool bits_met(const Condition& c, const ProcessorFacts& facts) {
  return (register_value(leaf_registers(facts, c.leaf), c.reg) & c.mask) == c.mask;
}

bool prerequisite_met(Prerequisite p, const ProcessorFacts& facts) {
  switch (p) {
    case Prerequisite::kNone: return true;
    case Prerequisite::kFxsave: return facts.fxsave;
    case Prerequisite::kAvxState: return facts.avx_state;
    case Prerequisite::kAvx512State: return facts.avx512_state;
  }
  return false;
}

ProcessorFacts read_facts(const CpuidSource& source, const CpuidRegisters& leaf0) {
  ProcessorFacts facts{};
  facts.leaf0 = leaf0;
  facts.leaf1 = source.cpuid(kLeafFeatures, 0);
  // Leaf 7 and leaf 0x80000001 are read without comparing with the maximum
  // leaf numbers (leaf 0's and leaf 0x80000000's EAX), as intended: whatever
  // the processor returns for them is taken as it is.
  facts.leaf7 = source.cpuid(kLeafStructuredFeatures, 0);
  facts.extended = source.cpuid(kLeafExtendedFeatures, 0);
  // Must follow the leaf reads, since bits_met looks in facts. Indexing by bit number relies on
  // the table being in bit order.
  facts.fxsave = bits_met(kExtensions[bit_of("FXSAVE")].condition, facts);
  // XGETBV is an invalid opcode without OSXSAVE; both states then stay false from the zero
  // initialisation.
  if (facts.leaf1.ecx & kOsxsave) {
    uint32_t xcr0 = source.xcr0_low();
    facts.avx_state = (xcr0 & kXcr0AvxState) == kXcr0AvxState;
    // An XCR0 of 0x7 passes the AVX test but fails here, as 0x7 & 0xE6 is only 0x6.
    facts.avx512_state = (xcr0 & kXcr0Avx512State) == kXcr0Avx512State;
  }
  return facts;
}

bool is_recognised(const CpuidRegisters& leaf0) {
  return leaf0.eax != 0 && leaf0.ebx == kRequiredVendorEbx && leaf0.edx == kRequiredVendorEdx &&
         leaf0.ecx == kRequiredVendorEcx;
}

}  // namespace

bool is_recognised_processor(const CpuidSource& source) { return is_recognised(source.cpuid(0, 0)); }

FeatureWord detect_features(const CpuidSource& source) {
  FeatureWord word{};
  set_bit(word, bit_of("GENERIC_IA32"));
  const CpuidRegisters leaf0 = source.cpuid(0, 0);
  if (!is_recognised(leaf0)) return word;

  const ProcessorFacts facts = read_facts(source, leaf0);
  for (const Extension& e : kExtensions)
    if (bits_met(e.condition, facts) && prerequisite_met(e.condition.prerequisite, facts))
      set_bit(word, e.bit);
  return word;
}

}  // namespace cpu
