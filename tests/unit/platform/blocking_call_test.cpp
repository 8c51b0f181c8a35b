// A blocking call stops for an interruption requested by a signal handler,
// whether the signal came while the call blocked or just before it.
#include "platform/blocking_call.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/files.h"

namespace platform {
namespace {

int g_read_end = -1;
int g_hook_runs = 0;

void request_interruption(int, siginfo_t*, void* context) { interrupt_blocking_calls(context); }

// Lets the interrupted write complete when it is tried again.
void drain_pipe() {
  ++g_hook_runs;
  clear_interruption();
  char buf[65536];
  while (read(g_read_end, buf, sizeof buf) > 0) {
  }
}

class BlockingCall : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe2(fds_, O_CLOEXEC), 0);
    fcntl(fds_[1], F_SETFL, O_NONBLOCK);
    const std::string chunk(4096, 'x');
    for (size_t size : {chunk.size(), size_t(1)})
      while (write(fds_[1], chunk.data(), size) > 0) {
      }
    fcntl(fds_[1], F_SETFL, 0);
    fcntl(fds_[0], F_SETFL, O_NONBLOCK);
    g_read_end = fds_[0];
    g_hook_runs = 0;
    set_interruption_hook(drain_pipe);
  }
  void TearDown() override {
    signal(SIGUSR1, SIG_DFL);
    set_interruption_hook(nullptr);
    close(fds_[0]);
    close(fds_[1]);
  }
  void install(int flags) {
    struct sigaction action {};
    action.sa_sigaction = request_interruption;
    action.sa_flags = SA_SIGINFO | flags;
    sigaction(SIGUSR1, &action, nullptr);
  }
  int fds_[2];
};

std::string syscall_of(pid_t tid) {
  std::ifstream in("/proc/self/task/" + std::to_string(tid) + "/syscall");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::atomic<bool> g_write_returned{false};

// Signals the writing thread once it sits in write(2); should the write not
// return, empties the pipe so that the test fails instead of hanging.
std::thread signal_when_blocked(pthread_t writer, pid_t writer_tid) {
  g_write_returned = false;
  return std::thread([=] {
    while (syscall_of(writer_tid).rfind("1 ", 0) != 0) usleep(1000);
    pthread_kill(writer, SIGUSR1);
    for (int i = 0; i < 10000 && !g_write_returned; ++i) usleep(1000);
    char buf[65536];
    if (!g_write_returned) (void)read(g_read_end, buf, sizeof buf);
  });
}

TEST_F(BlockingCall, StopsEvenWhenTheHandlerAsksForRestart) {
  install(SA_RESTART);  // the kernel would restart the write and block again
  std::thread signaller = signal_when_blocked(pthread_self(), gettid());
  const std::string record(43, 'r');
  EXPECT_EQ(write_file(fds_[1], record.data(), record.size()).code, kSuccess);
  g_write_returned = true;
  signaller.join();
  EXPECT_EQ(g_hook_runs, 1);
}

TEST_F(BlockingCall, StopsForARequestMadeBeforeTheCall) {
  install(0);
  raise(SIGUSR1);
  const std::string record(43, 'r');
  EXPECT_EQ(write_file(fds_[1], record.data(), record.size()).code, kSuccess);
  EXPECT_EQ(g_hook_runs, 1);
}

}  // namespace
}  // namespace platform
