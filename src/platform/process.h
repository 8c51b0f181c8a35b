// Process-wide set-up that the file services rely on.
#pragma once

namespace platform {

// A write to a pipe whose reader has gone must fail with EPIPE, to be
// reported, rather than end the process by SIGPIPE.
void ignore_broken_pipe_signal();

// A write to a disk file that may not grow (a file-size limit) must fail with
// EFBIG, to be reported, rather than end the process by SIGXFSZ. Only a disk
// file raises it, so only a unit or a log on one pays for this.
void ignore_file_size_signal();

// Ends the process at once with `status`: no exit handlers, no buffered
// output, no waiting. Async-signal-safe.
[[noreturn]] void exit_immediately(int status);

}  // namespace platform
