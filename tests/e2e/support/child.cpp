/*
 * Starts a program with fork and execve under the conditions a `ChildSpec` asks for, and collects
 * what it writes and how it ended. The constructor prepares descriptors, arguments and environment
 * before the fork, and the child half then only rearranges them and calls execve. `wait` drains
 * both streams until they close, reaps the process and sets `pid_` to -1, which tells the
 * destructor that nothing is left to kill. `run` does all of this in one call.
 */
#include "support/child.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace e2e {

// A leading blank, the 35-character text padded to a field of 40, then CR LF: 1 + 40 + 2 = 43
// bytes.
const std::string kRecord = " The operation check was successful!     \r\n";

namespace {

// The monotonic clock does not jump when the system time is set, so deadlines hold. Only
// differences between two values mean anything.
long now_ms() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000L + ts.tv_nsec / 1000000L;
}

// Reads errno, so it must directly follow the call that failed.
[[noreturn]] void fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + std::strerror(errno)); }

// The child's environment: the test's, and for sanitized deliverables the
// sanitizers' options of the tests' own environment, which the sanitize test
// preset sets. LeakSanitizer refuses to run under ptrace, so a child started
// through a tracer gets its leak check turned off.
std::vector<std::string> child_environment(const ChildSpec& request) {
  std::vector<std::string> env = request.env;
#if DELIVERABLES_SANITIZED
  const std::string& program = request.argv.empty() ? std::string() : request.argv.front();
  const std::string name = program.substr(program.rfind('/') + 1);
  const bool traced = name == "strace" || name == "gdb";
  for (const std::string variable : {"ASAN_OPTIONS", "UBSAN_OPTIONS"}) {
    bool given = false;
    // A value given by the test wins over the inherited one.
    for (const std::string& e : env) given |= e.rfind(variable + "=", 0) == 0;
    if (given) continue;
    const char* inherited = std::getenv(variable.c_str());
    std::string value = inherited ? inherited : "";
    if (traced && variable == "ASAN_OPTIONS") value += value.empty() ? "detect_leaks=0" : ":detect_leaks=0";
    if (!value.empty()) env.push_back(variable + "=" + value);
  }
#endif
  return env;
}

}  // namespace

std::string without_emulator_warnings(const std::string& text) {
  std::string kept;
  for (size_t at = 0; at < text.size();) {
    size_t end = text.find('\n', at);
    end = end == std::string::npos ? text.size() : end + 1;
    // 21 is the length of the prefix. `compare` stops at the end of the text, so a shorter last
    // line simply does not match and is kept.
    if (text.compare(at, 21, "qemu-x86_64: warning:") != 0) kept.append(text, at, end - at);
    at = end;
  }
  return kept;
}

Child::Child(const ChildSpec& request) {
  int out_pipe[2] = {-1, -1}, err_pipe[2];
  int pty_master = -1, pty_slave = -1;
  // Close-on-exec keeps these ends out of other children started meanwhile. A stray copy of a
  // write end would hold back the end of file that `wait` needs.
  if (pipe2(err_pipe, O_CLOEXEC) != 0) fail("pipe");
  if (request.stdout_mode == Output::kPipe && pipe2(out_pipe, O_CLOEXEC) != 0) fail("pipe");
  if (request.stdout_mode == Output::kPty) {
    termios raw{};
    cfmakeraw(&raw);
    if (openpty(&pty_master, &pty_slave, nullptr, &raw, nullptr) != 0) fail("openpty");
    fcntl(pty_master, F_SETFD, FD_CLOEXEC);
  }

  std::vector<char*> argv, envp;
  // The pointers refer to the strings in `request` and `env`, which must live until execve. The
  // arrays are built before the fork because allocating memory is not async-signal-safe.
  for (const std::string& a : request.argv) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const std::vector<std::string> env = child_environment(request);
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);

  pid_ = fork();
  if (pid_ < 0) fail("fork");
  if (pid_ == 0) {
    // Child: only async-signal-safe calls from here on. Standard input first,
    // so that its open cannot take the place of a closed standard output.
    int devnull = open("/dev/null", O_RDONLY);
    dup2(devnull, 0);
    if (devnull > 2) close(devnull);
    dup2(request.stderr_fd >= 0 ? request.stderr_fd : err_pipe[1], 2);
    switch (request.stdout_mode) {
      case Output::kPipe: dup2(out_pipe[1], 1); break;
      case Output::kPty:
        // TIOCSCTTY needs a session leader without a controlling terminal, which setsid makes of
        // the child.
        setsid();
        ioctl(pty_slave, TIOCSCTTY, 0);
        dup2(pty_slave, 1);
        break;
      case Output::kClosed: close(1); break;
      case Output::kFd: dup2(request.stdout_fd, 1); break;
    }
    for (int fd : request.closed_fds) close(fd);
    if (request.file_size_limit != RLIM_INFINITY) {
      const rlimit limit{request.file_size_limit, request.file_size_limit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Ignored signals and the signal mask survive execve, so both are reset lest the test runner's
    // state change the program's behaviour.
    signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // Groups and group id go first, because after setuid the process may no longer change them.
    if (request.uid != 0 &&
        (setgroups(0, nullptr) != 0 || setgid(request.uid) != 0 || setuid(request.uid) != 0))
      _exit(125);
    if (!request.cwd.empty() && chdir(request.cwd.c_str()) != 0) _exit(126);
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  // The parent must give up its write end, or reading would never reach end of file.
  close(err_pipe[1]);
  err_fd_ = err_pipe[0];
  if (out_pipe[1] >= 0) {
    close(out_pipe[1]);
    out_fd_ = out_pipe[0];
  }
  if (pty_slave >= 0) {
    close(pty_slave);
    out_fd_ = pty_master;
  }
}

Child::~Child() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (out_fd_ >= 0) close(out_fd_);
  if (err_fd_ >= 0) close(err_fd_);
}

// Call this before `wait` only: afterwards `pid_` is -1, which kill takes as every process it may
// signal.
void Child::send_signal(int signal) const { kill(pid_, signal); }

ChildResult Child::wait(int timeout_ms) {
  ChildResult result;
  const long deadline = now_ms() + timeout_ms;
  bool killed = false;
  for (;;) {
    pollfd fds[2];
    int n = 0;
    // Both streams are polled together, so the child cannot block on one full pipe while the other
    // is being read.
    if (out_fd_ >= 0) fds[n++] = {out_fd_, POLLIN, 0};
    if (err_fd_ >= 0) fds[n++] = {err_fd_, POLLIN, 0};
    if (n == 0) break;
    long left = deadline - now_ms();
    if (left <= 0 && !killed) {
      kill(pid_, SIGKILL);
      killed = true;
    }
    // After the kill the loop goes on in steps of 100 ms to collect what is still buffered. When a
    // signal interrupts poll, `revents` is still 0 and the loop below skips the entries.
    if (poll(fds, n, left > 0 ? int(left) : 100) < 0 && errno != EINTR) break;
    for (int i = 0; i < n; ++i) {
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[4096];
      ssize_t got = read(fds[i].fd, buf, sizeof buf);
      // A reference to the member, so that setting it to -1 drops the stream from the next poll.
      // `sink` must be chosen before that, as it compares with the same member.
      int& fd = fds[i].fd == out_fd_ ? out_fd_ : err_fd_;
      std::string& sink = fds[i].fd == out_fd_ ? result.out : result.err;
      if (got > 0) {
        sink.append(buf, size_t(got));
      } else if (got == 0 || errno != EINTR) {  // EOF; a pty reports EIO once the child is gone
        close(fd);
        fd = -1;
      }
    }
  }
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
  result.err = without_emulator_warnings(result.err);
  return result;
}

ChildResult run(const ChildSpec& request) { return Child(request).wait(); }

}  // namespace e2e
