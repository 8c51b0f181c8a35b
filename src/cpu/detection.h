// Detection of the processor-feature word from CPUID and XGETBV.
#pragma once

#include "cpu/cpuid_source.h"
#include "cpu/feature_word.h"

namespace cpu {

// The vendor identification that CPUID leaf 0 must return; any other vendor
// counts as offering no extension.
inline constexpr uint32_t kRequiredVendorEbx = 0x756E6547;
inline constexpr uint32_t kRequiredVendorEdx = 0x49656E69;
inline constexpr uint32_t kRequiredVendorEcx = 0x6C65746E;

// True when leaf 0 reports a maximum basic leaf above 0 and the required
// vendor identification.
bool is_recognised_processor(const CpuidSource& source);

// The word for `source`. Bit 0 is always set, so a detected word is never
// zero; an unrecognised processor gets bit 0 alone.
FeatureWord detect_features(const CpuidSource& source);

}  // namespace cpu
