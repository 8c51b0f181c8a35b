/*
 * Turns an errno into the pair of code and errno that callers carry, and turns such a pair back
 * into text. The lookup scans the table from the top and takes the first match.
 */
#include "platform/os_error.h"

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

struct ErrnoMapping {
  int sys_errno;
  uint32_t code;
};

// One table from errno to code; anything absent is a general failure.
constexpr ErrnoMapping kErrnoTable[] = {
    {ENOENT, kFileNotFound},      {ENOTDIR, kPathNotFound},
    {EMFILE, kTooManyOpenFiles},  {ENFILE, kTooManyOpenFiles},
    {EACCES, kAccessDenied},      {EPERM, kAccessDenied},
    {EISDIR, kAccessDenied},      {EROFS, kWriteProtect},
    {EBADF, kInvalidHandle},      {ENOMEM, kNotEnoughMemory},
    {ENXIO, kInvalidDrive},       {ENODEV, kInvalidDrive},
    {EEXIST, kFileExists},        {EPIPE, kBrokenPipe},
    {ENOSPC, kDiskFull},          {EDQUOT, kDiskFull},
    {EINVAL, kInvalidName},       {EILSEQ, kInvalidName},
    {ELOOP, kBadPathname},        {ENAMETOOLONG, kFilenameTooLong},
    {EIO, kWriteFault},
};

}  // namespace

OsError os_error_from_errno(int sys_errno) {
  for (const ErrnoMapping& m : kErrnoTable)
    if (m.sys_errno == sys_errno) return {m.code, sys_errno};
  // The errno is kept even without a table row, so a report can still show the system's own text
  // for it.
  return {kGeneralFailure, sys_errno};
}

const char* os_error_text(const OsError& error) {
  // An error made without an errno, such as {kFilenameTooLong, 0}, skips strerror and gets a fixed
  // text.
  if (error.sys_errno != 0) return std::strerror(error.sys_errno);
  return error.code == kInvalidHandle ? "Bad file descriptor" : "Unknown error";
}

}  // namespace platform
