// The confirmation record as it reaches each kind of standard output.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/child.h"
#include "support/programs.h"
#include "support/temp_dir.h"

namespace e2e {
namespace {

// `fd` matters only with `Output::kFd`. It stays the caller's: the child works on a duplicate, so
// the test closes its own copy after the run.
ChildResult run_record_program(Output mode, int fd = -1, std::vector<std::string> settings = {}) {
  return run({.argv = record_program().argv, .env = environment(std::move(settings)),
              .stdout_mode = mode, .stdout_fd = fd});
}

TEST(Record, PipeReceivesExactlyTheRecord) {
  ChildResult r = run_record_program(Output::kPipe);
  EXPECT_EQ(r.out, kRecord);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.exit_code, 0);
}

TEST(Record, TerminalReceivesDataThenCrCrLf) {
  ChildResult r = run_record_program(Output::kPty);
  // The first 41 bytes are the record without its CR LF. The pseudo-terminal is set raw and
  // converts nothing, so both carriage returns come from the program itself.
  EXPECT_EQ(r.out, kRecord.substr(0, 41) + "\r\r\n");
  EXPECT_EQ(r.exit_code, 0);
}

TEST(Record, ExistingLongerFileOpenedReadWriteHoldsOnlyTheRecord) {
  TempDir dir;
  const std::string path = dir.file("out.txt");
  // 500 bytes are far more than the 43 of the record, so any old tail left behind would show in
  // the comparison below.
  write_file(path, std::string(500, 'x'));
  int fd = open(path.c_str(), O_RDWR);  // like `1<>file`: not truncated by the shell
  ChildResult r = run_record_program(Output::kFd, fd);
  close(fd);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(read_file(path), kRecord);
}

TEST(Record, AppendedFileKeepsWhatItHeld) {
  TempDir dir;
  const std::string path = dir.file("out.txt");
  write_file(path, "before\n");
  // With O_APPEND the kernel puts each write at the end of the file. Without it the offset would
  // start at 0 and the record would overwrite "before\n".
  int fd = open(path.c_str(), O_WRONLY | O_APPEND);
  ChildResult r = run_record_program(Output::kFd, fd);
  close(fd);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(read_file(path), "before\n" + kRecord);
}

TEST(Record, ClosedStandardOutputIsNoFailure) {
  ChildResult r = run_record_program(Output::kClosed);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.exit_code, 0);
}

// A failed write: the system's text, message 38 naming the unit and its
// file, a traceback, and the message number as exit status.
void expect_write_error_report(const ChildResult& r, const std::string& system_text) {
  EXPECT_EQ(r.exit_code, 38);
  // A run ended by SIGPIPE or SIGXFSZ would show here, so the program has to outlive the signal
  // and report the error itself.
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.err.find("rtl: " + system_text + "\nrtl: severe (38): error during write, unit -1, "
                       "file CONOUT$\nImage              PC                Routine"),
            0u)
      << r.err;
  EXPECT_NE(r.err.find(record_program().main_routine), std::string::npos) << r.err;
}

TEST(Record, FullDeviceIsReportedAsWriteError) {
  // Opening /dev/full succeeds and each write to it fails with ENOSPC, so the error arises at the
  // write and not earlier.
  int fd = open("/dev/full", O_WRONLY);
  ChildResult r = run_record_program(Output::kFd, fd);
  close(fd);
  expect_write_error_report(r, "No space left on device");
}

TEST(Record, PipeWhoseReaderHasGoneIsReportedAsWriteError) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  // The read end must be closed before the child starts. A copy inherited by the child would count
  // as a reader, and the write would succeed.
  close(fds[0]);
  ChildResult r = run_record_program(Output::kFd, fds[1]);
  close(fds[1]);
  expect_write_error_report(r, "Broken pipe");
}

// Standard output appended to a file that may grow by only part of the
// record: the part is cut off again, and what the file held stays whole.
TEST(Record, FileSizeLimitOnAnAppendedFileKeepsItsContentWhole) {
  TempDir dir;
  const std::string path = dir.file("out.txt");
  write_file(path, "before\n");
  int fd = open(path.c_str(), O_WRONLY | O_APPEND);
  // The file already holds 7 bytes, so under a limit of 30 only 23 of the record's 43 bytes fit. A
  // write that starts at the limit then fails with EFBIG.
  ChildResult r = run({.argv = record_program().argv, .env = environment(),
                       .stdout_mode = Output::kFd, .stdout_fd = fd, .file_size_limit = 30});
  close(fd);
  expect_write_error_report(r, "File too large");
  EXPECT_EQ(read_file(path), "before\n");
}

TEST(Record, ReadOnlyStandardOutputIsReportedAsWriteError) {
  TempDir dir;
  write_file(dir.file("ro"), "");
  int fd = open(dir.file("ro").c_str(), O_RDONLY);
  ChildResult r = run_record_program(Output::kFd, fd);
  close(fd);
  expect_write_error_report(r, "Bad file descriptor");
}

TEST(Record, LeavesTheProcessInOneWrite) {
  if (access("/usr/bin/strace", X_OK) != 0) GTEST_SKIP() << "strace is not installed";
  TempDir dir;
  // `-o` keeps the trace out of the captured standard error, and `-f` follows child processes and
  // threads too.
  std::vector<std::string> argv = {"/usr/bin/strace", "-f", "-qq", "-e", "trace=write",
                                   "-o", dir.file("trace")};
  for (const std::string& a : record_program().argv) argv.push_back(a);
  ChildResult r = run({.argv = argv, .env = environment()});
  EXPECT_EQ(r.out, kRecord);
  const std::string trace = read_file(dir.file("trace"));
  size_t writes = 0;
  // With `-f` a line may begin with a process id, so the call is searched for anywhere in the
  // text.
  for (size_t at = trace.find("write(1,"); at != std::string::npos; at = trace.find("write(1,", at + 1))
    ++writes;
  EXPECT_EQ(writes, 1u) << trace;
  EXPECT_NE(trace.find(", 43) = 43"), std::string::npos) << trace;
}

}  // namespace
}  // namespace e2e
