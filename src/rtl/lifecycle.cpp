#include "rtl/lifecycle.h"

#include "platform/process.h"
#include "rtl/console_events.h"
#include "rtl/io_api.h"
#include "rtl/messages.h"
#include "rtl/reentrancy.h"
#include "rtl/report.h"
#include "rtl/unit_table.h"

namespace rtl {

namespace {

bool g_initialised = false;
constexpr int kNormalExitStatus = 0;

}  // namespace

void initialise() {
  if (g_initialised) {
    act_on_pending_event();  // the program entry's call: an event of the start-up ends the run here
    return;
  }
  g_initialised = true;
  platform::ignore_broken_pipe_signal();
  register_console_event_handler();
  create_preconnected_units();
}

int finish() {
  act_on_pending_event();
  // Records that a buffered unit kept until now must not be lost unreported.
  const CloseFailure failed = close_all_units();
  // The report of a failure ends the run as a fatal report does: an event
  // during it ends the process at once with the report's status.
  if (failed.unit) begin_process_ending(kMsgWriteError);
  end_console_event_handling();
  if (failed.unit) {
    report(kMsgWriteError, {failed.unit->number, failed.unit->name}, &failed.error);
    return kMsgWriteError;
  }
  return kNormalExitStatus;
}

// Runs with the start-up initialisers, after the processor-feature
// initialisation (priority 101) and before anything that relies on units.
__attribute__((constructor(102))) static void initialise_at_start_up() { initialise(); }

}  // namespace rtl

extern "C" int32_t rtl_run_main_program(int32_t (*main_program)()) {
  rtl::initialise();
  (void)main_program();
  return rtl::finish();
}
