// Error codes of the platform layer. The run-time library's decisions are
// written against the code numbers of the system it was designed for, so each
// failure carries that number and, for the report's operating-system line,
// the errno it came from.
#pragma once

#include <cstdint>

namespace platform {

enum ErrorCode : uint32_t {
  kSuccess = 0,
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kInvalidHandle = 6,
  kNotEnoughMemory = 8,
  kInvalidDrive = 15,
  kWriteProtect = 19,
  kWriteFault = 29,
  kFileExists = 80,
  kBrokenPipe = 109,
  kDiskFull = 112,
  kInvalidName = 123,
  kBadPathname = 161,
  kFilenameTooLong = 206,
  kGeneralFailure = 31,
};

struct OsError {
  uint32_t code = kSuccess;
  int sys_errno = 0;  // 0 when the failure did not come from a system call
  explicit operator bool() const { return code != kSuccess; }
};

// Translates an errno from a system call into the platform's error code.
OsError os_error_from_errno(int sys_errno);

// The system's own text for the error, for the report's first line.
const char* os_error_text(const OsError& error);

}  // namespace platform
