#include "rtl/handover.h"

#include <cstdlib>
#include <cstring>

namespace rtl {

namespace {

// One write to the unit's destination, by the write path chosen when the unit
// was connected. `text_mode` is false for what a buffer gathered: it leaves
// unchanged, as the C run-time's plain write would send it.
platform::OsError write_to_destination(Unit& unit, const char* data, size_t size, bool text_mode) {
  if (text_mode && platform::text_mode_write(unit.handle, data, size)) return {};
  size_t written = 0;
  const platform::OsError error = platform::write_file(unit.handle, data, size, &written);
  if (!error) return {};
  // The standard output class: a rejected handle is a process without
  // standard output, which is no failure.
  if (error.code == platform::kInvalidHandle && unit.destination == DestinationClass::kStandardOutput)
    return {};
  // No half record stays in a disk file: it ends where this write began.
  if (written > 0 && unit.file_type == platform::FileType::kDisk)
    (void)platform::cut_back(unit.handle, written);
  return error;
}

// Cuts a disk file behind the first record once that record has reached it.
platform::OsError cut_after_first_record(Unit& unit) {
  if (!unit.disk_file_mark) return {};
  unit.disk_file_mark = false;
  return platform::set_end_of_file(unit.handle);
}

platform::OsError flush_buffer(Unit& unit) {
  if (unit.buffered == 0) return {};
  // Taken out before the write, so that a flush that a console event cuts
  // short is never repeated by the close that follows.
  const size_t size = unit.buffered;
  unit.buffered = 0;
  platform::OsError error = write_to_destination(unit, unit.buffer, size, false);
  return error ? error : cut_after_first_record(unit);
}

}  // namespace

platform::OsError hand_over(Unit& unit, const char* data, size_t size) {
  if (unit.buffer == nullptr) {
    // Pieces of at most one block; a record is far smaller.
    while (size > kBlockSize) {
      if (platform::OsError e = write_to_destination(unit, data, kBlockSize, unit.text_mode)) return e;
      data += kBlockSize;
      size -= kBlockSize;
    }
    return write_to_destination(unit, data, size, unit.text_mode);
  }
  while (size > 0) {
    if (unit.buffered == kBlockSize)
      if (platform::OsError e = flush_buffer(unit)) return e;
    size_t room = kBlockSize - unit.buffered;
    size_t n = size < room ? size : room;
    std::memcpy(unit.buffer + unit.buffered, data, n);
    unit.buffered += n;
    data += n;
    size -= n;
  }
  return {};
}

platform::OsError end_record(Unit& unit) {
  // The only place a record's terminator is added.
  std::memcpy(unit.record + unit.position, unit.terminator.bytes, unit.terminator.length);
  platform::OsError error = hand_over(unit, unit.record, unit.position + unit.terminator.length);
  // A buffered record has not reached the file yet: its flush makes the cut.
  if (!error && unit.buffer == nullptr) error = cut_after_first_record(unit);
  unit.position = 0;
  unit.leading_blank = true;
  unit.has_item = false;
  return error;
}

platform::OsError close_unit(Unit& unit) {
  platform::OsError error = flush_buffer(unit);
  std::free(unit.buffer);
  unit.buffer = nullptr;
  if (unit.owns_handle) platform::close_handle(unit.handle);
  unit.handle = platform::kNullHandle;
  unit.connected = false;
  return error;
}

}  // namespace rtl
