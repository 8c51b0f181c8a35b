// The processor this process runs on.
#pragma once

#include "cpu/cpuid_source.h"

namespace cpu {

const CpuidSource& host_cpuid();

}  // namespace cpu
