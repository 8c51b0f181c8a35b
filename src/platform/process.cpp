/*
 * Sets SIGPIPE to ignored for all threads, a disposition that exec'd programs inherit.
 */
#include "platform/process.h"

#include <signal.h>

namespace platform {

void ignore_broken_pipe_signal() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &action, nullptr);
}

}  // namespace platform
