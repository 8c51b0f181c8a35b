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

// Before the library opens anything: notes which standard descriptors the
// process lacks and holds their numbers with placeholders, so that nothing
// opened later can take a standard stream's place. Runs once; later calls
// return at once. A stream found closed keeps the null handle for the run.
void guard_standard_descriptors();

// The process's handle for a standard stream, or kNullHandle when the process
// does not have that stream.
Handle std_handle(StdStream stream);

// Regular file: disk; terminal or other character device: char; FIFO or
// socket: pipe; anything else, or a null handle: unknown.
enum class FileType : unsigned { kUnknown = 0, kDisk = 1, kChar = 2, kPipe = 3 };


// A handle with its file type: what connecting a unit needs of it.
struct HandleInfo {
  Handle handle = kNullHandle;
  FileType type = FileType::kUnknown;
};

// The standard stream's handle and type, with one system call.
HandleInfo std_handle_info(StdStream stream);

// Writes all `size` bytes, going on after short writes and interruptions (see
// blocking_call.h). A null or closed handle fails with kInvalidHandle; an open
// handle that is not writable fails with kAccessDenied. `written`, when
// given, receives how many bytes reached the handle, also after a failure.
OsError write_file(Handle handle, const void* data, size_t size, size_t* written = nullptr);

// The C library's low-level write in text mode: each LF leaves as CR LF.
// Returns false when the write failed.
bool text_mode_write(Handle handle, const void* data, size_t size);

// Cuts the file at the handle's current offset.
OsError set_end_of_file(Handle handle);

// Cuts the last `size` bytes written through the handle off the file again:
// the file ends where they began.
OsError cut_back(Handle handle, size_t size);

enum class Access { kReadWrite, kReadOnly };
enum class Disposition { kOpenAlways, kOpenExisting };

// Every handle that the functions below open is above the standard streams'
// numbers and is closed on exec.

// Opens a file by name; reads are shared, output starts at the beginning,
// and the file is not truncated. A directory is never opened: it fails with
// kAccessDenied, whatever the access. A FIFO opened for writing is opened for
// writing only, as a shell's redirection does: it waits for a reader (a
// console event ends the wait) rather than becoming its own reader.
OsError create_file(const char* path, Access access, Disposition disposition, HandleInfo* opened);

// Opens an existing character device for writing, without making it the
// controlling terminal and without waiting for a line to come up. A device
// that is absent, or a name that is no character device (a directory, a
// plain file), fails with kInvalidDrive.
OsError open_device(const char* path, HandleInfo* opened);

// Opens a file for writing at its end, creating it when missing.
OsError open_for_append(const char* path, Handle* handle);

// The current directory as an absolute path; a path that does not fit in
// `size` bytes (its terminating zero included) fails with kFilenameTooLong.
OsError current_directory(char* buffer, size_t size);

void close_handle(Handle handle);

}  // namespace platform
