// Handles, file types, writes and opens: the few file services the run-time
// library needs, with the semantics it was designed against, on Linux
// descriptors.
#pragma once

#include <cstddef>

#include "platform/os_error.h"

namespace platform {

// A handle is a descriptor; the null handle stands for a standard stream that
// the process does not have.
using Handle = int;
inline constexpr Handle kNullHandle = -1;

enum class StdStream { kInput = 0, kOutput = 1, kError = 2 };

// The process's current handle for a standard stream, or kNullHandle when that
// descriptor is closed.
Handle std_handle(StdStream stream);

enum class FileType : unsigned { kUnknown = 0, kDisk = 1, kChar = 2, kPipe = 3 };

// Regular file: disk; terminal or other character device: char; FIFO or
// socket: pipe; anything else, or a null handle: unknown.
FileType file_type(Handle handle);

// Both at once, with one system call: the connection of a unit needs both.
struct StdHandleInfo {
  Handle handle;
  FileType type;
};
StdHandleInfo std_handle_info(StdStream stream);

// Writes all `size` bytes, going on after short writes and interruptions (see
// blocking_call.h). A null or
// closed handle fails with kInvalidHandle; an open handle that is not
// writable fails with kAccessDenied.
OsError write_file(Handle handle, const void* data, size_t size);

// The C library's low-level write in text mode: each LF leaves as CR LF.
// Returns false when the write failed.
bool text_mode_write(int fd, const void* data, size_t size);

// Cuts the file at the handle's current offset.
OsError set_end_of_file(Handle handle);

enum class Access { kReadWrite, kReadOnly, kWriteOnly };
enum class Disposition { kOpenAlways, kOpenExisting };

// Opens a file or device by name; reads are shared, output starts at the
// beginning, and the file is not truncated. A directory is never opened: it
// fails with kAccessDenied, whatever the access.
OsError create_file(const char* path, Access access, Disposition disposition, Handle* handle);

// Opens an existing character device for writing, without making it the
// controlling terminal and without waiting for a line to come up. A device
// that is absent, or a name that is no character device, fails with
// kInvalidDrive.
OsError open_device(const char* path, Handle* handle);

// Opens a file for writing at its end, creating it when missing.
OsError open_for_append(const char* path, Handle* handle);

// The current directory as an absolute path; a path that does not fit in
// `size` bytes (its terminating zero included) fails with kFilenameTooLong.
OsError current_directory(char* buffer, size_t size);

void close_handle(Handle handle);

}  // namespace platform
