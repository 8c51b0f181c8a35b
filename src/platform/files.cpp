#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "platform/blocking_call.h"

namespace platform {

namespace {

bool is_open(int fd) { return fd >= 0 && fcntl(fd, F_GETFD) != -1; }

// write(2) until done; the errno of a failure is left in place. Each write is
// a blocking call, so a console event is acted upon even while a reader keeps
// the pipe full.
bool write_all(int fd, const char* p, size_t size) {
  while (size > 0) {
    long n = blocking_syscall(SYS_write, fd, reinterpret_cast<long>(p), static_cast<long>(size));
    if (n < 0) {
      errno = static_cast<int>(-n);
      return false;
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Opening is a blocking call too: a FIFO waits for its reader, so a console
// event must be able to interrupt it.
int open_interruptibly(const char* path, int flags) {
  long fd = blocking_syscall(SYS_openat, AT_FDCWD, reinterpret_cast<long>(path), flags, 0666);
  if (fd < 0) {
    errno = static_cast<int>(-fd);
    return -1;
  }
  return static_cast<int>(fd);
}

FileType type_of(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return FileType::kDisk;
  if (S_ISCHR(st.st_mode)) return FileType::kChar;
  if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) return FileType::kPipe;
  return FileType::kUnknown;
}

}  // namespace

Handle std_handle(StdStream stream) {
  int fd = static_cast<int>(stream);
  return is_open(fd) ? fd : kNullHandle;
}


FileType file_type(Handle handle) {
  struct stat st;
  if (handle == kNullHandle || fstat(handle, &st) != 0) return FileType::kUnknown;
  return type_of(st);
}

StdHandleInfo std_handle_info(StdStream stream) {
  struct stat st;
  int fd = static_cast<int>(stream);
  if (fstat(fd, &st) != 0) return {errno == EBADF ? kNullHandle : fd, FileType::kUnknown};
  return {fd, type_of(st)};
}

OsError write_file(Handle handle, const void* data, size_t size) {
  if (handle == kNullHandle) return {kInvalidHandle, 0};
  if (write_all(handle, static_cast<const char*>(data), size)) return {};
  int err = errno;
  // EBADF on a descriptor that is open means it was not opened for writing.
  if (err == EBADF && is_open(handle)) return {kAccessDenied, err};
  return os_error_from_errno(err);
}

bool text_mode_write(int fd, const void* data, size_t size) {
  // Expand into a small stack buffer; pieces go out as the buffer fills.
  char buf[1024];
  size_t used = 0;
  const char* p = static_cast<const char*>(data);
  for (size_t i = 0; i < size; ++i) {
    if (used + 2 > sizeof buf) {
      if (!write_all(fd, buf, used)) return false;
      used = 0;
    }
    if (p[i] == '\n') buf[used++] = '\r';
    buf[used++] = p[i];
  }
  return used == 0 || write_all(fd, buf, used);
}

OsError set_end_of_file(Handle handle) {
  off_t at = lseek(handle, 0, SEEK_CUR);
  if (at < 0 || ftruncate(handle, at) != 0) return os_error_from_errno(errno);
  return {};
}

OsError create_file(const char* path, Access access, Disposition disposition, Handle* handle) {
  static constexpr int kAccessFlags[] = {O_RDWR, O_RDONLY, O_WRONLY};
  int flags = kAccessFlags[static_cast<int>(access)] | O_CLOEXEC | O_NOCTTY;
  if (disposition == Disposition::kOpenAlways) flags |= O_CREAT;
  int fd = open_interruptibly(path, flags);
  if (fd < 0) return os_error_from_errno(errno);
  // Only a read-only open can succeed on a directory; refuse it as a write would.
  struct stat st;
  if (access == Access::kReadOnly && fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(fd);
    return os_error_from_errno(EISDIR);
  }
  *handle = fd;
  return {};
}

OsError open_device(const char* path, Handle* handle) {
  // Non-blocking for the open alone: a serial line without carrier would
  // otherwise hold the open forever.
  int fd = open_interruptibly(path, O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    // No such device here, or one that will not open as a device.
    static constexpr int kAbsent[] = {ENOENT, ENOTDIR, ENXIO, ENODEV, EIO};
    const int err = errno;
    for (int absent : kAbsent)
      if (err == absent) return {kInvalidDrive, err};
    return os_error_from_errno(err);
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) {
    close(fd);
    return {kInvalidDrive, ENODEV};
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  *handle = fd;
  return {};
}

OsError open_for_append(const char* path, Handle* handle) {
  // Non-blocking for the open alone: a FIFO without a reader must not hold a
  // failing run forever; it fails with ENXIO and the log is not used.
  int fd = open_interruptibly(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return os_error_from_errno(errno);
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  *handle = fd;
  return {};
}

OsError current_directory(char* buffer, size_t size) {
  if (getcwd(buffer, size) != nullptr) return {};
  if (errno == ERANGE) return {kFilenameTooLong, ENAMETOOLONG};
  return os_error_from_errno(errno);
}

void close_handle(Handle handle) {
  if (handle > 2) close(handle);
}

}  // namespace platform
