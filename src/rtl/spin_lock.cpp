#include "rtl/spin_lock.h"

#include <sched.h>

#include "rtl/console_events.h"

namespace rtl {

void SpinLock::lock() {
  while (held_.exchange(true, std::memory_order_acquire)) {
    while (held_.load(std::memory_order_relaxed)) {
      act_on_pending_event();  // a console event ends the run while this thread waits, too
      sched_yield();
    }
  }
}

}  // namespace rtl
