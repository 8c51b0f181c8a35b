// The fuzz targets check properties, not just the absence of a crash. A
// property that fails is a finding like a crash: the run stops and libFuzzer
// keeps the input that broke it.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_PROPERTY(condition) \
  ((condition) ? (void)0 : fuzz::property_failed(#condition, __FILE__, __LINE__))

namespace fuzz {

[[noreturn]] inline void property_failed(const char* property, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: property does not hold: %s\n", file, line, property);
  std::abort();
}

}  // namespace fuzz
