// The reentrancy mode: 2 (threaded) guards the unit table and each unit with
// locks. It is 2 from load.
#pragma once

#include <cstdint>

namespace rtl {

inline constexpr int32_t kReentrancyNone = 0;
inline constexpr int32_t kReentrancyThreaded = 2;
inline constexpr int32_t kReentrancyQuery = 3;

// Stores *mode unless it is kReentrancyQuery; returns the previous mode.
int32_t set_reentrancy(const int32_t* mode);

bool locking_enabled();

}  // namespace rtl
