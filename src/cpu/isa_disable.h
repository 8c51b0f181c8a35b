// CPU_ISA_DISABLE: a comma-separated list of lower-case extension names whose
// bits start-up clears after detection, so that the program behaves as if the
// processor lacked them.
#pragma once

#include "cpu/feature_word.h"

namespace cpu {

inline constexpr const char kIsaDisableVariable[] = "CPU_ISA_DISABLE";

// The bits that `value` names. Empty items are skipped; blanks belong to the
// item; names match whole and case-sensitively; unknown items are ignored.
// nullptr (unset) names nothing.
FeatureWord disabled_extensions(const char* value);

}  // namespace cpu
