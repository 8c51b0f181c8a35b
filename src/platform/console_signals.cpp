/*
 * Routes three signals through one handler, which maps the signal number back to its ConsoleEvent
 * by its position in kSignals.
 */
#include "platform/console_signals.h"

#include <signal.h>

#include <cerrno>

namespace platform {

namespace {

// Indexed by ConsoleEvent.
constexpr int kSignals[] = {SIGINT, SIGQUIT, SIGHUP};

ConsoleEventHandler g_handler = nullptr;

void on_signal(int signal, siginfo_t*, void* context) {
  // The interrupted code may be about to read errno, which calls made by the handler can change.
  const int saved_errno = errno;
  for (int i = 0; i < 3; ++i)
    if (kSignals[i] == signal) g_handler(static_cast<ConsoleEvent>(i), context);
  errno = saved_errno;
}

bool at_default_action(const struct sigaction& action) {
  // sa_handler is meaningful only without SA_SIGINFO, so the flag is tested first.
  return !(action.sa_flags & SA_SIGINFO) && action.sa_handler == SIG_DFL;
}

}  // namespace

void install_console_event_handler(ConsoleEventHandler handler) {
  // Stored before the first sigaction, since a signal may arrive as soon as on_signal is
  // installed.
  g_handler = handler;
  struct sigaction action {};
  action.sa_sigaction = on_signal;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  for (int signal : kSignals) sigaddset(&action.sa_mask, signal);
  for (int signal : kSignals) {
    struct sigaction previous {};
    if (sigaction(signal, &action, &previous) == 0 && !at_default_action(previous))
      sigaction(signal, &previous, nullptr);
  }
}

void take_default_action(ConsoleEvent event) {
  const int signal = kSignals[static_cast<int>(event)];
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigaction(signal, &action, nullptr);
  raise(signal);  // blocked until the handler returns, then default
}

}  // namespace platform
