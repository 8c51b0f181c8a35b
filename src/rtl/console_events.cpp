#include "rtl/console_events.h"

#include <atomic>
#include <cstdlib>

#include "platform/blocking_call.h"
#include "platform/console_signals.h"
#include "platform/process.h"
#include "rtl/messages.h"
#include "rtl/report.h"
#include "rtl/settings.h"
#include "rtl/unit_table.h"

namespace rtl {

namespace {

struct EventEnd {
  const char* word;
  int exit_status;
};

// Indexed by platform::ConsoleEvent. Ctrl-C ends with 128 + SIGINT, as shells
// report an interrupted command, so that an aborted run never looks successful.
constexpr EventEnd kEventEnds[] = {
    {"control-C", 130},
    {"control-BREAK", 1},
    {"window-CLOSE", 2},
};

constexpr int kNotEnding = -1;

std::atomic<int> g_pending{0};  // 1 + the event waiting to be acted on; 0 while none is
std::atomic<int> g_ending_status{kNotEnding};
std::atomic<bool> g_run_over{false};

// In the signal handler: atomics and async-signal-safe platform calls only.
void on_console_event(platform::ConsoleEvent event, void* interrupted_context) {
  // The process is ending already: whatever it waits on, it ends now, with
  // that ending's status, and writes nothing more.
  const int ending = g_ending_status.load();
  if (ending != kNotEnding) platform::exit_immediately(ending);
  if (g_run_over.load()) {
    platform::take_default_action(event);
    return;
  }
  // Only the first event counts until it is acted on.
  int none = 0;
  if (g_pending.compare_exchange_strong(none, static_cast<int>(event) + 1))
    platform::interrupt_blocking_calls(interrupted_context);
}

[[noreturn]] void end_process(const EventEnd& end) {
  report(kMsgConsoleEvent, {0, end.word});
  // A held unit is in the middle of a statement, maybe the interrupted one:
  // left alone, so nothing is waited for and nothing is written twice.
  close_units_not_held();
  std::exit(end.exit_status);
}

}  // namespace

void register_console_event_handler() {
  if (setting_is_true(Setting::kDisableConsoleCtrlHandler)) return;
  platform::set_interruption_hook(act_on_pending_event);
  platform::install_console_event_handler(on_console_event);
}

void act_on_pending_event() {
  const int pending = g_pending.load(std::memory_order_acquire);
  if (pending == 0) return;
  const EventEnd& end = kEventEnds[pending - 1];
  // An ending that began as the event came keeps its status.
  if (!begin_process_ending(end.exit_status)) platform::exit_immediately(g_ending_status.load());
  g_pending.store(0);
  platform::clear_interruption();
  end_process(end);
}

void end_console_event_handling() {
  g_run_over.store(true);
  act_on_pending_event();
}

bool begin_process_ending(int exit_status) {
  int none = kNotEnding;
  return g_ending_status.compare_exchange_strong(none, exit_status);
}

}  // namespace rtl
