#include "rtl/open_errors.h"

#include "rtl/messages.h"

namespace rtl {

namespace {

struct Mapping {
  uint32_t code;
  int message;
};

constexpr Mapping kOpenFailures[] = {
    {platform::kFileNotFound, kMsgFileNotFound},
    {platform::kPathNotFound, kMsgFileNotFound},
    {platform::kAccessDenied, kMsgPermissionDenied},
    {platform::kWriteProtect, kMsgPermissionDenied},
    {platform::kTooManyOpenFiles, kMsgOpenFailure},
    {platform::kInvalidDrive, kMsgNoSuchDevice},
    {platform::kInvalidName, kMsgFileNameError},
    {platform::kBadPathname, kMsgFileNameError},
    {platform::kFilenameTooLong, kMsgFileNameError},
    {platform::kFileExists, kMsgCannotOverwrite},
    {platform::kNotEnoughMemory, kMsgNoMemory},
};

}  // namespace

OpenFailure open_failure_message(const platform::OsError& error) {
  for (const Mapping& m : kOpenFailures)
    if (m.code == error.code) return {m.message, false};
  // Anything the table does not name is a general open failure, explained
  // by the system's own text.
  return {kMsgOpenFailure, true};
}

}  // namespace rtl
