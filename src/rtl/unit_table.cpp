#include "rtl/unit_table.h"

#include "rtl/handover.h"
#include "rtl/reentrancy.h"

namespace rtl {

namespace {

// Preconnected units only: the programs never open a unit of their own.
constinit Unit g_units[1];
constinit SpinLock g_table_lock;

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
  const bool locking = locking_enabled();
  if (locking) g_table_lock.lock();
  Unit* unit = find(number);
  if (unit && locking) unit->lock.lock();
  if (locking) g_table_lock.unlock();
  return unit;
}

void release_unit(Unit* unit) {
  if (locking_enabled()) unit->lock.unlock();
}

CloseFailure close_all_units() {
  CloseFailure failure;
  for (Unit& unit : g_units) {
    if (!unit.connected) continue;
    platform::OsError error = close_unit(unit);
    if (error && failure.unit == nullptr) failure = {&unit, error};
  }
  return failure;
}

}  // namespace rtl
