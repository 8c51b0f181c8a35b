// The lock of the threaded reentrancy mode: taken by atomic exchange and
// waited for, yielding, while another thread holds it.
#pragma once

#include <atomic>

namespace rtl {

class SpinLock {
 public:
  void lock();
  bool try_lock() { return !held_.exchange(true, std::memory_order_acquire); }
  void unlock() { held_.store(false, std::memory_order_release); }

 private:
  std::atomic<bool> held_{false};
};

}  // namespace rtl
