// The units of the process. The preconnected ones exist from start-up and are
// connected by their first statement.
#pragma once

#include <cstdint>

#include "rtl/unit.h"

namespace rtl {

// Creates the preconnected units; writes nothing and opens nothing.
void create_preconnected_units();

// Finds a unit and holds it (locked in the threaded mode) for a statement;
// nullptr when no such unit exists.
Unit* acquire_unit(int32_t number);
void release_unit(Unit* unit);

struct CloseFailure {
  const Unit* unit = nullptr;  // the first unit whose buffered records failed
  platform::OsError error;
};

// Closes every connected unit: buffered records are written, handles that the
// library opened are closed, the process's standard handles stay open. In the
// threaded mode it waits for units that other threads' statements hold.
CloseFailure close_all_units();

// The same for an event that ends the process, without waiting: a unit that
// is held, by the interrupted statement or by another thread, is left as it is.
void close_units_not_held();

}  // namespace rtl
