// The console's events as this platform delivers them: Ctrl-C is SIGINT,
// Ctrl-Break is SIGQUIT (a terminal's Ctrl-\), and the closing of the console
// window is SIGHUP.
#pragma once

namespace platform {

enum class ConsoleEvent { kControlC, kControlBreak, kWindowClose };

// Runs in a signal handler: async-signal-safe work only. `interrupted_context`
// is the handler's ucontext_t, for `interrupt_blocking_calls`.
using ConsoleEventHandler = void (*)(ConsoleEvent event, void* interrupted_context);

// One sigaction per signal. Without SA_RESTART, so that blocking calls see the
// event; each signal is blocked while the handler runs for any of them. A
// signal that was not at its default action (ignored by the parent, as nohup
// does, or caught by the program already) is left as it was.
void install_console_event_handler(ConsoleEventHandler handler);

// From the handler: the event's signal takes its default action once the
// handler returns, as if no handler had been installed.
void take_default_action(ConsoleEvent event);

}  // namespace platform
