#include "rtl/unit_table.h"

#include "rtl/handover.h"
#include "rtl/reentrancy.h"

namespace rtl {

namespace {

// Preconnected units only: the programs never open a unit of their own.
constinit Unit g_units[1];
constinit SpinLock g_table_lock;

// Its address tells the threads apart.
thread_local char t_this_thread;

Unit* find(int32_t number) {
  for (Unit& unit : g_units)
    if (unit.exists && unit.number == number) return &unit;
  return nullptr;
}

}  // namespace

void create_preconnected_units() {
  g_units[0].number = kDefaultOutputUnit;
  g_units[0].exists = true;
}

Unit* acquire_unit(int32_t number) {
  if (!locking_enabled()) return find(number);
  g_table_lock.lock();
  Unit* unit = find(number);
  g_table_lock.unlock();
  // Units live for the whole run, so the unit is waited for outside the
  // table's lock: a statement held up by its destination delays only the
  // statements of its own unit.
  if (unit) {
    unit->lock.lock();
    unit->holder = &t_this_thread;
  }
  return unit;
}

void release_unit(Unit* unit) {
  // Unlocks what acquire_unit locked, even if the mode changed in between.
  if (unit->holder == nullptr) return;
  unit->holder = nullptr;
  unit->lock.unlock();
}

CloseFailure close_all_units() {
  CloseFailure failure;
  const bool locking = locking_enabled();
  for (Unit& unit : g_units) {
    // A unit this thread holds (a fatal report from inside its statement)
    // is closed as it is; one another thread holds is waited for.
    const bool take = locking && unit.holder != &t_this_thread;
    if (take) unit.lock.lock();
    if (unit.connected) {
      platform::OsError error = close_unit(unit);
      if (error && failure.unit == nullptr) failure = {&unit, error};
    }
    if (take) unit.lock.unlock();
  }
  return failure;
}

void close_units_not_held() {
  for (Unit& unit : g_units) {
    if (!unit.lock.try_lock()) continue;
    if (unit.connected) (void)close_unit(unit);
    unit.lock.unlock();
  }
}

}  // namespace rtl
