// Process-wide set-up that the file services rely on.
#pragma once

namespace platform {

// A write to a pipe whose reader has gone must fail with EPIPE, to be
// reported, rather than end the process by SIGPIPE.
void ignore_broken_pipe_signal();

}  // namespace platform
