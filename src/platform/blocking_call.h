// Blocking system calls that a signal handler can interrupt without a race.
//
// A handler that calls `interrupt_blocking_calls` makes the blocking call its
// thread is in, or is about to enter, return at once, and so every later one
// until `clear_interruption`. An interrupted call runs the interruption hook on
// its own thread, in ordinary context, and is tried again if the hook returns.
#pragma once

namespace platform {

using InterruptionHook = void (*)();
void set_interruption_hook(InterruptionHook hook);

// Async-signal-safe. `interrupted_context` is the handler's ucontext_t.
void interrupt_blocking_calls(void* interrupted_context);
void clear_interruption();

// The system call with up to four arguments: its result, or -errno. EINTR
// never comes back: the hook runs and the call is tried again.
long blocking_syscall(long number, long a, long b, long c, long d = 0);

}  // namespace platform
