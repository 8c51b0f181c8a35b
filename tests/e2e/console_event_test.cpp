// Console events: Ctrl-C (SIGINT), Ctrl-Break (SIGQUIT) and the closing of the
// window (SIGHUP), above all while the record's write is blocked on a pipe
// that nobody reads.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/child.h"
#include "support/programs.h"
#include "support/temp_dir.h"

namespace e2e {
namespace {

struct Event {
  int signal;
  const char* name;
  const char* word;
  int exit_status;
};

constexpr Event kEvents[] = {
    {SIGINT, "SIGINT", "control-C", 130},
    {SIGQUIT, "SIGQUIT", "control-BREAK", 1},
    {SIGHUP, "SIGHUP", "window-CLOSE", 2},
};

std::string report_line(const Event& e) {
  return std::string("rtl: error (200): program aborting due to ") + e.word + " event\n";
}

// A pipe filled to capacity, so that the child's write blocks until the test
// reads. Only the test holds the read end.
class FullPipe {
 public:
  FullPipe() {
    if (pipe2(fds_, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    fcntl(fds_[1], F_SETFL, O_NONBLOCK);
    const std::string chunk(4096, 'x');
    for (size_t size : {chunk.size(), size_t(1)})
      for (ssize_t n; (n = write(fds_[1], chunk.data(), size)) > 0;) filled_ += size_t(n);
    fcntl(fds_[1], F_SETFL, 0);  // the child's write must block, not fail
  }
  ~FullPipe() {
    close_write_end();
    close(fds_[0]);
  }
  int write_end() const { return fds_[1]; }
  void close_write_end() {
    if (fds_[1] >= 0) close(fds_[1]);
    fds_[1] = -1;
  }
  std::string filler() const { return std::string(filled_, 'x'); }

  // Everything until the last writer has gone.
  std::string drain(int timeout_ms = 20000) {
    std::string data;
    char buf[65536];
    for (;;) {
      pollfd p{fds_[0], POLLIN, 0};
      if (poll(&p, 1, timeout_ms) <= 0) return data + "<timed out>";
      ssize_t n = read(fds_[0], buf, sizeof buf);
      if (n <= 0) return data;
      data.append(buf, size_t(n));
    }
  }

 private:
  int fds_[2];
  size_t filled_ = 0;
};

std::string proc_file(pid_t pid, const char* name) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// True once the child sits in the system call that /proc/PID/syscall shows
// beginning with `call` (its number, then its first argument), with no
// signal waiting for it.
bool wait_until_blocked_in(pid_t pid, const std::string& call) {
  for (int i = 0; i < 10000; ++i) {
    const std::string status = proc_file(pid, "status");
    const bool nothing_pending = status.find("SigPnd:\t0000000000000000") != std::string::npos &&
                                 status.find("ShdPnd:\t0000000000000000") != std::string::npos;
    if (nothing_pending && proc_file(pid, "syscall").rfind(call, 0) == 0) return true;
    timespec pause{0, 1000000};
    nanosleep(&pause, nullptr);
  }
  return false;
}

bool wait_until_blocked_in_write(pid_t pid, int fd = 1) {
  return wait_until_blocked_in(pid, std::to_string(SYS_write) + " 0x" + std::to_string(fd) + " ");
}

struct Outcome {
  ChildResult result;
  std::string drained;  // what the pipe held, the filler included
};

// Starts the command on a full pipe, waits until its write blocks, sends the
// signals one by one, then lets it end on its own before the pipe is read.
Outcome signal_blocked_write(const std::vector<std::string>& argv, const std::vector<int>& signals,
                             std::vector<std::string> settings = {}) {
  FullPipe pipe;
  Child child({.argv = argv, .env = environment(std::move(settings)), .stdout_mode = Output::kFd,
               .stdout_fd = pipe.write_end()});
  pipe.close_write_end();
  for (int signal : signals) {
    EXPECT_TRUE(wait_until_blocked_in_write(child.pid()));
    child.send_signal(signal);
  }
  Outcome outcome;
  outcome.result = child.wait();
  outcome.drained = pipe.drain();
  EXPECT_EQ(outcome.drained, pipe.filler()) << "nothing of the record may reach the pipe";
  return outcome;
}

TEST(ConsoleEvent, EndsABlockedWriteWithReportTracebackAndStatus) {
  for (const Event& e : kEvents) {
    SCOPED_TRACE(e.name);
    const ChildResult r = signal_blocked_write(record_program().argv, {e.signal}).result;
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exit_code, e.exit_status);
    EXPECT_EQ(r.err.find(report_line(e) + "Image              PC                Routine"), 0u) << r.err;
    EXPECT_NE(r.err.find(record_program().main_routine), std::string::npos) << r.err;
  }
}

TEST(ConsoleEvent, DisabledHandlerLeavesTheDefaultAction) {
  const rlimit no_core{0, 0};
  setrlimit(RLIMIT_CORE, &no_core);  // SIGQUIT's default action dumps core
  for (const Event& e : kEvents) {
    SCOPED_TRACE(e.name);
    const ChildResult r = signal_blocked_write(record_program().argv, {e.signal},
                                               {"FOR_DISABLE_CONSOLE_CTRL_HANDLER=true"})
                              .result;
    EXPECT_EQ(r.signal, e.signal);
    EXPECT_EQ(r.err.find("rtl:"), std::string::npos) << r.err;  // qemu-user may say it dumped core
  }
}

// The program's own handlers take Ctrl-C and Ctrl-Break; the library's write
// goes on after each of them and completes once the pipe is read.
TEST(ConsoleEvent, ProgramsOwnHandlersTakeControlCAndControlBreak) {
  FullPipe pipe;
  Child child({.argv = {RECORD_WRITER_PATH, "--own-handlers"}, .env = environment(),
               .stdout_mode = Output::kFd, .stdout_fd = pipe.write_end()});
  pipe.close_write_end();
  for (int signal : {SIGINT, SIGQUIT}) {
    ASSERT_TRUE(wait_until_blocked_in_write(child.pid()));
    child.send_signal(signal);
  }
  ASSERT_TRUE(wait_until_blocked_in_write(child.pid()));
  EXPECT_EQ(pipe.drain(), pipe.filler() + kRecord);
  const ChildResult r = child.wait();
  EXPECT_EQ(r.err, "own handler: SIGINT\nown handler: SIGQUIT\n");
  EXPECT_EQ(r.exit_code, 0);
}

// Started ignoring a signal, as under nohup, the program keeps ignoring it.
TEST(ConsoleEvent, SignalIgnoredAtStartStaysIgnored) {
  FullPipe pipe;
  std::vector<std::string> argv = {"/usr/bin/nohup"};
  for (const std::string& a : record_program().argv) argv.push_back(a);
  Child child({.argv = argv, .env = environment(), .stdout_mode = Output::kFd,
               .stdout_fd = pipe.write_end()});
  pipe.close_write_end();
  ASSERT_TRUE(wait_until_blocked_in_write(child.pid()));
  child.send_signal(SIGHUP);
  EXPECT_EQ(pipe.drain(), pipe.filler() + kRecord);
  const ChildResult r = child.wait();
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.exit_code, 0);
}

// Standard error is a full pipe that nobody reads, so the report of the
// ending blocks. Any event then ends the process at once, with the status of
// the ending under way, and nothing more reaches either pipe.
constexpr int kStuckReportTimeoutMs = 10000;  // a hang, not a speed, is what fails

TEST(ConsoleEvent, EndsAFatalReportStuckOnStandardErrorWithTheReportsStatus) {
  for (const Event& e : kEvents) {
    SCOPED_TRACE(e.name);
    FullPipe err;
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    Child child({.argv = record_program().argv, .env = environment(), .stdout_mode = Output::kFd,
                 .stdout_fd = full, .stderr_fd = err.write_end()});
    close(full);
    err.close_write_end();
    ASSERT_TRUE(wait_until_blocked_in_write(child.pid(), 2));
    child.send_signal(e.signal);
    const ChildResult r = child.wait(kStuckReportTimeoutMs);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exit_code, 38);
    EXPECT_EQ(err.drain(), err.filler());
  }
}

TEST(ConsoleEvent, SecondEventEndsTheFirstOnesStuckReportWithTheFirstOnesStatus) {
  for (size_t i = 0; i < std::size(kEvents); ++i) {
    const Event& first = kEvents[i];
    const Event& second = kEvents[(i + 1) % std::size(kEvents)];
    SCOPED_TRACE(std::string(first.name) + " then " + second.name);
    FullPipe out, err;
    Child child({.argv = record_program().argv, .env = environment(), .stdout_mode = Output::kFd,
                 .stdout_fd = out.write_end(), .stderr_fd = err.write_end()});
    out.close_write_end();
    err.close_write_end();
    ASSERT_TRUE(wait_until_blocked_in_write(child.pid(), 1));
    child.send_signal(first.signal);
    ASSERT_TRUE(wait_until_blocked_in_write(child.pid(), 2));
    child.send_signal(second.signal);
    const ChildResult r = child.wait(kStuckReportTimeoutMs);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.exit_code, first.exit_status);
    EXPECT_EQ(out.drain(), out.filler());
    EXPECT_EQ(err.drain(), err.filler());
  }
}

// A FOR_PRINT FIFO without a reader holds the open, as a shell's redirection
// would; the event still ends the run.
TEST(ConsoleEvent, EndsTheWaitForAFifosReader) {
  TempDir dir;
  const std::string fifo = dir.file("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Child child({.argv = record_program().argv, .env = environment({"FOR_PRINT=" + fifo})});
  ASSERT_TRUE(wait_until_blocked_in(child.pid(), std::to_string(SYS_openat) + " "));
  child.send_signal(SIGINT);
  const ChildResult r = child.wait(kStuckReportTimeoutMs);
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exit_code, 130);
  EXPECT_EQ(r.err.find(report_line(kEvents[0])), 0u) << r.err;
}

// strace delivers the signal as each write returns: the first comes right
// after the record's write, the others during the report.
TEST(ConsoleEvent, AfterTheRecordLeavesItAsWrittenAndReportsOnce) {
  if (access("/usr/bin/strace", X_OK) != 0) GTEST_SKIP() << "strace is not installed";
  for (const Event& e : kEvents) {
    SCOPED_TRACE(e.name);
    const ChildResult r =
        run({.argv = {"/usr/bin/strace", "-qq", "-o", "/dev/null", "-e", "trace=write", "-e",
                      std::string("inject=write:signal=") + e.name, RECORD_WRITER_PATH},
             .env = environment()});
    EXPECT_EQ(r.out, kRecord);
    EXPECT_EQ(r.exit_code, e.exit_status);
    EXPECT_EQ(r.err.find(report_line(e)), 0u) << r.err;
    EXPECT_EQ(r.err.find("rtl: error (200)", 1), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace e2e
