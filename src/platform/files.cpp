#include "platform/files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

#include "platform/blocking_call.h"

namespace platform {

namespace {

constexpr int kStandardStreams = 3;

bool is_open(int fd) { return fd >= 0 && fcntl(fd, F_GETFD) != -1; }

// Bit n set: descriptor n was closed when the guard ran, and holds a
// placeholder since. Written once, by the guard.
unsigned g_absent_streams = 0;
std::atomic<bool> g_guarded{false};

bool is_absent(StdStream stream) { return g_absent_streams & (1u << static_cast<int>(stream)); }

// write(2) until done; the errno of a failure is left in place and `written`
// counts what got through. Each write is a blocking call, so a console event
// is acted upon even while a reader keeps the pipe full.
bool write_all(int fd, const char* p, size_t size, size_t& written) {
  while (written < size) {
    long n = blocking_syscall(SYS_write, fd, reinterpret_cast<long>(p + written),
                              static_cast<long>(size - written));
    if (n < 0) {
      errno = static_cast<int>(-n);
      return false;
    }
    written += static_cast<size_t>(n);
  }
  return true;
}

bool write_all(int fd, const char* p, size_t size) {
  size_t written = 0;
  return write_all(fd, p, size, written);
}

// A descriptor that landed on a standard stream's number (the guard could not
// hold it) moves above them.
int above_standard_streams(int fd) {
  if (fd >= kStandardStreams) return fd;
  const int moved = fcntl(fd, F_DUPFD_CLOEXEC, kStandardStreams);
  const int saved = errno;
  close(fd);
  errno = saved;
  return moved;
}

// Opening is a blocking call too: a FIFO waits for its reader, so a console
// event must be able to interrupt it.
int open_interruptibly(const char* path, int flags) {
  guard_standard_descriptors();
  long fd = blocking_syscall(SYS_openat, AT_FDCWD, reinterpret_cast<long>(path),
                             flags | O_CLOEXEC | O_NOCTTY, 0666);
  if (fd < 0) {
    errno = static_cast<int>(-fd);
    return -1;
  }
  return above_standard_streams(static_cast<int>(fd));
}

FileType type_of(const struct stat& st) {
  if (S_ISREG(st.st_mode)) return FileType::kDisk;
  if (S_ISCHR(st.st_mode)) return FileType::kChar;
  if (S_ISFIFO(st.st_mode) || S_ISSOCK(st.st_mode)) return FileType::kPipe;
  return FileType::kUnknown;
}

OsError close_with(int fd, const OsError& error) {
  close(fd);
  return error;
}

}  // namespace

void guard_standard_descriptors() {
  if (g_guarded.exchange(true)) return;
  // One poll tells which of the three are closed (POLLNVAL) without waiting.
  pollfd fds[kStandardStreams] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
  if (poll(fds, kStandardStreams, 0) < 0) return;
  for (int fd = 0; fd < kStandardStreams; ++fd) {
    if (!(fds[fd].revents & POLLNVAL)) continue;
    g_absent_streams |= 1u << fd;
    // The lowest free number is this one: the ones below are open or held.
    // A path-only descriptor can neither be read nor written.
    const int placeholder = open("/", O_PATH | O_CLOEXEC);
    if (placeholder >= 0 && placeholder != fd) {
      dup3(placeholder, fd, O_CLOEXEC);
      close(placeholder);
    }
  }
}

Handle std_handle(StdStream stream) {
  guard_standard_descriptors();
  return is_absent(stream) ? kNullHandle : static_cast<Handle>(stream);
}

HandleInfo std_handle_info(StdStream stream) {
  // Before the guard has run nothing has been opened, so a closed descriptor
  // is still closed; after it, a placeholder stands for a closed one.
  if (is_absent(stream)) return {};
  struct stat st;
  const int fd = static_cast<int>(stream);
  if (fstat(fd, &st) != 0) return {errno == EBADF ? kNullHandle : fd, FileType::kUnknown};
  return {fd, type_of(st)};
}

OsError write_file(Handle handle, const void* data, size_t size, size_t* written) {
  size_t unused = 0;
  size_t& done = written ? *written : unused;
  done = 0;
  if (handle == kNullHandle) return {kInvalidHandle, 0};
  if (write_all(handle, static_cast<const char*>(data), size, done)) return {};
  int err = errno;
  // EBADF on a descriptor that is open means it was not opened for writing.
  if (err == EBADF && is_open(handle)) return {kAccessDenied, err};
  return os_error_from_errno(err);
}

bool text_mode_write(Handle handle, const void* data, size_t size) {
  // Expand into a small stack buffer; pieces go out as the buffer fills.
  char buf[1024];
  size_t used = 0;
  const char* p = static_cast<const char*>(data);
  for (size_t i = 0; i < size; ++i) {
    if (used + 2 > sizeof buf) {
      if (!write_all(handle, buf, used)) return false;
      used = 0;
    }
    if (p[i] == '\n') buf[used++] = '\r';
    buf[used++] = p[i];
  }
  return used == 0 || write_all(handle, buf, used);
}

OsError set_end_of_file(Handle handle) { return cut_back(handle, 0); }

OsError cut_back(Handle handle, size_t size) {
  const off_t at = lseek(handle, 0, SEEK_CUR);
  if (at < 0) return os_error_from_errno(errno);
  const off_t end = static_cast<size_t>(at) > size ? at - static_cast<off_t>(size) : 0;
  if (ftruncate(handle, end) != 0) return os_error_from_errno(errno);
  return {};
}

OsError create_file(const char* path, Access access, Disposition disposition, HandleInfo* opened) {
  static constexpr int kAccessFlags[] = {O_RDWR, O_RDONLY};
  int flags = kAccessFlags[static_cast<int>(access)];
  // Read and write would make this process a FIFO's reader, and the record
  // would vanish with it (and a reader that came for the open would see it
  // end at once): a FIFO is opened for writing only, asked before the open.
  struct stat st;
  if (access == Access::kReadWrite && stat(path, &st) == 0 && S_ISFIFO(st.st_mode))
    flags = O_WRONLY;
  if (disposition == Disposition::kOpenAlways) flags |= O_CREAT;
  // Nothing is ever read through a read-only handle: its open must not wait
  // for a FIFO's writer.
  if (access == Access::kReadOnly) flags |= O_NONBLOCK;
  const int fd = open_interruptibly(path, flags);
  if (fd < 0) return os_error_from_errno(errno);
  if (fstat(fd, &st) != 0) return close_with(fd, os_error_from_errno(errno));
  // Only a read-only open can succeed on a directory; refuse it as a write would.
  if (S_ISDIR(st.st_mode)) return close_with(fd, os_error_from_errno(EISDIR));
  *opened = {fd, type_of(st)};
  return {};
}

OsError open_device(const char* path, HandleInfo* opened) {
  // Non-blocking for the open alone: a serial line without carrier would
  // otherwise hold the open forever.
  int fd = open_interruptibly(path, O_WRONLY | O_NONBLOCK);
  if (fd < 0) {
    // No such device here, or one that will not open as a device.
    static constexpr int kNoDevice[] = {ENOENT, ENOTDIR, ENXIO, ENODEV, EIO, EISDIR};
    const int err = errno;
    for (int no_device : kNoDevice)
      if (err == no_device) return {kInvalidDrive, err};
    return os_error_from_errno(err);
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISCHR(st.st_mode)) return close_with(fd, {kInvalidDrive, ENODEV});
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  *opened = {fd, FileType::kChar};
  return {};
}

OsError open_for_append(const char* path, Handle* handle) {
  // Non-blocking for the open alone: a FIFO without a reader must not hold a
  // failing run forever; it fails with ENXIO and the log is not used.
  int fd = open_interruptibly(path, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK);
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
  if (handle >= kStandardStreams) close(handle);
}

}  // namespace platform
