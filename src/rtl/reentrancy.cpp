/*
 * Keeps one process-wide mode in an atomic, so threads can query, change and test it without a
 * data race.
 */
#include "rtl/reentrancy.h"

#include <atomic>

#include "rtl/console_events.h"
#include "rtl/io_api.h"

namespace rtl {

namespace {
std::atomic<int32_t> g_mode{kReentrancyThreaded};
}

int32_t set_reentrancy(const int32_t* mode) {
  if (*mode == kReentrancyQuery) return g_mode.load(std::memory_order_relaxed);
  return g_mode.exchange(*mode, std::memory_order_relaxed);
}

// Any stored value except 0 turns locking on, so 1 locks as 2 does.
bool locking_enabled() { return g_mode.load(std::memory_order_relaxed) != kReentrancyNone; }

}  // namespace rtl

extern "C" int32_t rtl_set_reentrancy(const int32_t* mode) {
  rtl::EventCheckpoint checkpoint;
  return rtl::set_reentrancy(mode);
}
