// Runs a deliverable as a child process under real conditions: its standard
// output on a pipe, a file, a pseudo-terminal, a closed descriptor or any
// descriptor the test opened; its environment exactly as the test gives it.
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace e2e {

enum class Output {
  kPipe,    // captured through a pipe
  kPty,     // captured through a pseudo-terminal
  kClosed,  // descriptor closed in the child
  kFd,      // the descriptor given in `stdout_fd`
};

struct ChildSpec {
  std::vector<std::string> argv;
  std::vector<std::string> env;  // KEY=VALUE; nothing is inherited (see child.cpp for sanitizers)
  Output stdout_mode = Output::kPipe;
  int stdout_fd = -1;
  int stderr_fd = -1;  // when not -1, the child's standard error; `err` then stays empty
  std::vector<int> closed_fds;  // closed in the child, standard descriptors included
  rlim_t file_size_limit = RLIM_INFINITY;  // as `ulimit -f` sets it, in bytes
  uid_t uid = 0;  // run as this user when not 0
  std::string cwd;  // run in this directory when not empty
};

struct ChildResult {
  std::string out;  // standard output, for a pipe or a pseudo-terminal
  std::string err;  // standard error, without qemu-user's own warnings
  int exit_code = -1;
  int signal = 0;   // the signal that ended the child, or 0
};

class Child {
 public:
  explicit Child(const ChildSpec& request);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  pid_t pid() const { return pid_; }
  void send_signal(int signal) const;
  // Reads what the child writes until it ends; gives up (killing it) after
  // `timeout_ms`, reported as signal SIGKILL.
  ChildResult wait(int timeout_ms = 20000);

 private:
  pid_t pid_ = -1;
  int out_fd_ = -1;
  int err_fd_ = -1;
};

ChildResult run(const ChildSpec& request);

// The record both deliverables write to a file or a pipe.
extern const std::string kRecord;

// Drops qemu-user's warning lines, which some CPU models print.
std::string without_emulator_warnings(const std::string& text);

}  // namespace e2e
