/*
 * Repeats a system call until it ends with something other than EINTR, running the hook between
 * attempts. The interrupting side sets a request word shared with the assembler stub and, if the
 * thread was stopped inside the stub's window, redirects it to the stub's interrupted label.
 */
#include "platform/blocking_call.h"

#include <ucontext.h>

#include <atomic>
#include <cerrno>
#include <cstdint>

extern "C" {
// Read by the stub in blocking_syscall.S; nonzero while an interruption is requested.
[[gnu::visibility("hidden")]] int platform_interruption_requested = 0;

long platform_blocking_syscall(long number, long a, long b, long c, long d);
extern const char platform_blocking_window_begin[];
extern const char platform_blocking_window_end[];
extern const char platform_blocking_interrupted[];
}

namespace platform {

namespace {

std::atomic<InterruptionHook> g_hook{nullptr};

// The variable stays a plain int for the assembler stub; C++ reaches it atomically through this
// reference.
std::atomic_ref<int> request_word() { return std::atomic_ref<int>(platform_interruption_requested); }

}  // namespace

void set_interruption_hook(InterruptionHook hook) { g_hook.store(hook); }

void interrupt_blocking_calls(void* interrupted_context) {
  request_word().store(1);
  // A reference into the saved context: assigning to it changes where the thread resumes once the
  // handler returns.
  greg_t& pc = static_cast<ucontext_t*>(interrupted_context)->uc_mcontext.gregs[REG_RIP];
  const uintptr_t at = static_cast<uintptr_t>(pc);
  if (at >= reinterpret_cast<uintptr_t>(platform_blocking_window_begin) &&
      at < reinterpret_cast<uintptr_t>(platform_blocking_window_end))
    pc = static_cast<greg_t>(reinterpret_cast<uintptr_t>(platform_blocking_interrupted));
}

void clear_interruption() { request_word().store(0); }

long blocking_syscall(long number, long a, long b, long c, long d) {
  for (;;) {
    const long result = platform_blocking_syscall(number, a, b, c, d);
    if (result != -EINTR) return result;
    if (InterruptionHook hook = g_hook.load()) hook();
  }
}

}  // namespace platform
