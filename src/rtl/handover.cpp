#include "rtl/handover.h"

#include <cstdlib>
#include <cstring>

namespace rtl {

namespace {

platform::OsError write_direct(Unit& unit, const char* data, size_t size) {
  // Descriptor 1 is the standard output handle whenever the process has one.
  const bool console = unit.handle == 1 && unit.file_type == platform::FileType::kChar;
  if (console && platform::text_mode_write(1, data, size)) return {};
  platform::OsError error = platform::write_file(unit.handle, data, size);
  if (error.code == platform::kInvalidHandle && unit.destination == DestinationClass::kStandardOutput)
    return {};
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
  // The buffered bytes go unchanged, as the C run-time's plain write would.
  platform::OsError error = platform::write_file(unit.handle, unit.buffer, size);
  if (error.code == platform::kInvalidHandle && unit.destination == DestinationClass::kStandardOutput)
    error = {};
  return error ? error : cut_after_first_record(unit);
}

}  // namespace

platform::OsError hand_over(Unit& unit, const char* data, size_t size) {
  if (unit.buffer == nullptr) {
    // Pieces of at most one block; a record is far smaller.
    while (size > kBlockSize) {
      if (platform::OsError e = write_direct(unit, data, kBlockSize)) return e;
      data += kBlockSize;
      size -= kBlockSize;
    }
    return write_direct(unit, data, size);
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
