/*
 * Sets two signals to be ignored through one shared helper, and wraps the exit call.
 */
#include "platform/process.h"

#include <signal.h>
#include <unistd.h>

namespace platform {

namespace {

void ignore_signal(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void ignore_broken_pipe_signal() { ignore_signal(SIGPIPE); }

void ignore_file_size_signal() {
  // Later calls skip the system call, since the disposition holds process-wide.
  static bool ignored = false;
  if (ignored) return;
  ignored = true;
  ignore_signal(SIGXFSZ);
}

void exit_immediately(int status) { _exit(status); }

}  // namespace platform
