// The console control handler: Ctrl-C, Ctrl-Break and the closing of the
// console window end the run with message 200, at whatever point it is.
//
// The signal handler only marks the event; the thread it interrupted acts on
// it, in ordinary context: at every entry into and exit from the library, in
// every blocking call (see platform/blocking_call.h), while waiting for a
// lock, and at the finish. Acting reports the event, closes the units that no
// statement holds and ends the process through exit().
//
// Once the process is ending (a fatal report, or an event's own report, under
// way), an event ends it at once, from the handler, with the status of that
// ending: no write can hold the process while it ignores the events.
#pragma once

namespace rtl {

// At initialisation, unless FOR_DISABLE_CONSOLE_CTRL_HANDLER is true.
void register_console_event_handler();

// Ends the process if an event is pending; cheap when none is.
void act_on_pending_event();

// At the finish, after the units are closed: a pending event is acted upon
// now; a later one finds the run over and takes the signal's default action.
void end_console_event_handling();

// The process is ending with `exit_status`: from now on an event ends it at
// once with that status. False when an ending is already under way, which
// keeps its own status.
bool begin_process_ending(int exit_status);

// Placed first in every routine that programs call.
struct EventCheckpoint {
  EventCheckpoint() { act_on_pending_event(); }
  ~EventCheckpoint() { act_on_pending_event(); }
  EventCheckpoint(const EventCheckpoint&) = delete;
  EventCheckpoint& operator=(const EventCheckpoint&) = delete;
};

}  // namespace rtl
