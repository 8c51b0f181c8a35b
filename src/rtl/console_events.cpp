#include "rtl/console_events.h"

#include <atomic>
#include <cstdlib>

#include "platform/blocking_call.h"
#include "platform/console_signals.h"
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

std::atomic<int> g_pending{0};  // 1 + the first event; 0 while none came
std::atomic<bool> g_ending{false};
std::atomic<bool> g_run_over{false};

// In the signal handler: atomics and async-signal-safe platform calls only.
void on_console_event(platform::ConsoleEvent event, void* interrupted_context) {
  // Only the first event counts; one that comes while the process is already
  // ending (for an event or a fatal report) is ignored.
  if (g_ending.load() || g_pending.load() != 0) return;
  if (g_run_over.load()) {
    platform::take_default_action(event);
    return;
  }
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
  if (setting_is_true("FOR_DISABLE_CONSOLE_CTRL_HANDLER")) return;
  platform::set_interruption_hook(act_on_pending_event);
  platform::install_console_event_handler(on_console_event);
}

void act_on_pending_event() {
  const int pending = g_pending.load(std::memory_order_acquire);
  if (pending == 0) return;
  platform::clear_interruption();
  if (g_ending.exchange(true)) return;
  end_process(kEventEnds[pending - 1]);
}

void end_console_event_handling() {
  g_run_over.store(true);
  act_on_pending_event();
}

void set_process_ending() { g_ending.store(true); }

}  // namespace rtl
