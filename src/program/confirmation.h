// What both main programs write: the confirmation text in a 40-character
// field, padded with blanks, as one list-directed record.
#pragma once

#include <cstddef>
#include <cstdint>

namespace confirmation {

inline constexpr char kText[] = "The operation check was successful!";
inline constexpr size_t kTextLength = sizeof kText - 1;  // 35
inline constexpr size_t kFieldLength = 40;

// The run-time library's threaded mode: units guarded by locks.
inline constexpr int32_t kThreadedReentrancy = 2;

}  // namespace confirmation
