// A numbered, record-oriented output unit: where it writes, how its records
// end, and the record being formed.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/files.h"
#include "rtl/spin_lock.h"

namespace rtl {

inline constexpr int32_t kDefaultOutputUnit = -1;
inline constexpr size_t kRecordLength = 132;
inline constexpr size_t kLineWidth = 80;  // list-directed wrap margin, leading blank included
inline constexpr size_t kBlockSize = 131072;
inline constexpr size_t kMaxNameLength = 4096;

// What a destination counts as; it decides the invalid-handle rule.
enum class DestinationClass { kStandardOutput, kStandardError, kStandardInput, kDevice, kFile };

struct Terminator {
  char bytes[2];
  uint8_t length;
};
inline constexpr Terminator kCrLf{{'\r', '\n'}, 2};
inline constexpr Terminator kCr{{'\r', 0}, 1};
inline constexpr Terminator kLf{{'\n', 0}, 1};

struct Unit {
  int32_t number = 0;
  bool exists = false;
  bool connected = false;

  platform::Handle handle = platform::kNullHandle;
  platform::FileType file_type = platform::FileType::kUnknown;
  DestinationClass destination = DestinationClass::kStandardOutput;
  // The handle is the process's standard output handle and a character
  // device: records go through the text-mode write, as to a console.
  bool text_mode = false;
  bool owns_handle = false;       // opened by name: closed with the unit
  bool disk_file_mark = false;    // cut the file behind the first record
  bool read_only = false;         // the open fell back to reading only
  Terminator terminator = kCrLf;

  char name[kMaxNameLength + 1] = {};

  // Buffered units gather whole records here and write them at close.
  char* buffer = nullptr;
  size_t buffered = 0;

  // The record being formed, with room for its terminator behind it.
  char record[kRecordLength + sizeof(Terminator::bytes)] = {};
  size_t position = 0;
  bool leading_blank = true;
  bool has_item = false;

  platform::OsError last_error;   // kept for the report's operating-system line
  SpinLock lock;
  const void* holder = nullptr;   // the thread that took `lock` for its statement
};

}  // namespace rtl
