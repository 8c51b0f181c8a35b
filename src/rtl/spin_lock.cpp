#include "rtl/spin_lock.h"

#include <sched.h>

namespace rtl {

void SpinLock::lock() {
  while (held_.exchange(true, std::memory_order_acquire)) {
    while (held_.load(std::memory_order_relaxed)) sched_yield();
  }
}

}  // namespace rtl
