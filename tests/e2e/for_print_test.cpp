// FOR_PRINT: the default output unit on the file or device that it names.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "support/child.h"
#include "support/programs.h"
#include "support/reports.h"
#include "support/temp_dir.h"

namespace e2e {
namespace {

// Starts the record program with FOR_PRINT set to a file, device name or unusable path, then
// checks the exit status, both output streams and what is left on disk. Most tests go through
// run_record_program, whose working directory settles relative names and whose mode and descriptor
// choose the standard output. The FIFO test drives a Child directly because reader and writer must
// overlap, and the fixture at the end runs a copied binary as another user to meet real permission
// failures.
ChildResult run_record_program(const std::string& for_print, const std::string& cwd = "",
                        Output mode = Output::kPipe, int fd = -1) {
  return run({.argv = record_program().argv,
              .env = environment({"FOR_PRINT=" + for_print}),
              .stdout_mode = mode,
              .stdout_fd = fd,
              .cwd = cwd});
}

TEST(ForPrint, RelativeFileHoldsOnlyTheRecordWhateverItHeldBefore) {
  TempDir dir;
  write_file(dir.file("out.txt"), std::string(500, 'x'));
  // The blanks around the name are not part of it: the record lands in out.txt, resolved against
  // the working directory. The 500 old bytes outlast the record unless the file is truncated.
  ChildResult r = run_record_program(" out.txt ", dir.path());
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(read_file(dir.file("out.txt")), kRecord);
}

TEST(ForPrint, MissingFileIsCreated) {
  TempDir dir;
  ChildResult r = run_record_program(dir.file("new.txt"));
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(read_file(dir.file("new.txt")), kRecord);
}

TEST(ForPrint, StandardOutputNamesFollowItsRedirection) {
  // Names match in any case, and an extension does not turn a device into a file: con.txt still
  // means standard output.
  for (const char* name : {"CON", "conout$", "User", "con.txt"}) {
    TempDir dir;
    const std::string path = dir.file("redirected");
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ChildResult r = run_record_program(name, dir.path(), Output::kFd, fd);
    close(fd);
    EXPECT_EQ(r.exit_code, 0) << name;
    EXPECT_EQ(read_file(path), kRecord) << name;
    // The child runs in this directory, so a name mistaken for a file would show up here.
    EXPECT_FALSE(std::filesystem::exists(dir.file(name))) << name;
  }
}

TEST(ForPrint, StandardOutputNameWithoutStandardOutputIsNoFailure) {
  // With standard output closed the record has nowhere to go, yet the run ends with status 0 and
  // no report.
  ChildResult r = run_record_program("CON", "", Output::kClosed);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.err, "");
}

TEST(ForPrint, ErrWritesTheRecordToStandardError) {
  ChildResult r = run_record_program("err");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, kRecord);
}

TEST(ForPrint, NulTakesTheRecordAndCreatesNoFile) {
  for (const char* name : {"NUL", "nul.txt"}) {
    TempDir dir;
    ChildResult r = run_record_program(name, dir.path());
    EXPECT_EQ(r.exit_code, 0) << name;
    EXPECT_EQ(r.out, "") << name;
    EXPECT_EQ(r.err, "") << name;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << name;
  }
}

TEST(ForPrint, StandardInputThatIsNotWritableIsAWriteError) {
  ChildResult r = run_record_program("CONIN$");  // the harness opens it for reading only
  EXPECT_EQ(r.exit_code, 38);
  // Only the start of the report is compared: the system's text for the failed write, then the
  // message line. The traceback after them is left open.
  EXPECT_EQ(r.err.rfind("rtl: Bad file descriptor\n" +
                            severe_line(38, unit_failure_text(38, "CONIN$")),
                        0),
            0u)
      << r.err;
}

TEST(ForPrint, AbsentDeviceIsNoSuchDevice) {
  // The expected status depends on the device being absent, so a host that has it cannot run this
  // case.
  if (access("/dev/lp0", F_OK) == 0) GTEST_SKIP() << "this host has /dev/lp0";
  ChildResult r = run_record_program("lpt1");
  EXPECT_EQ(r.exit_code, 42);
  // The report shows the device name in capitals although the setting gave it in lower case.
  EXPECT_TRUE(is_report_without_os_line(r.err, 42, unit_failure_text(42, "LPT1")))
      << r.err;
}

TEST(ForPrint, MissingDirectoryIsFileNotFoundWithTheFullPath) {
  TempDir dir;
  // The reported path has "./" and "missing/.." folded away even though the directory does not
  // exist, so the name is shortened as text, without looking at the disk.
  ChildResult r = run_record_program("./missing/../missing/out.txt", dir.path());
  EXPECT_EQ(r.exit_code, 29);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(is_report_without_os_line(
      r.err, 29, unit_failure_text(29, dir.file("missing/out.txt"))))
      << r.err;
}

TEST(ForPrint, DirectoryIsPermissionDenied) {
  TempDir dir;
  ChildResult r = run_record_program(dir.path());
  EXPECT_EQ(r.exit_code, 9);
  EXPECT_TRUE(is_report_without_os_line(
      r.err, 9, unit_failure_text(9, dir.path())))
      << r.err;
}

TEST(ForPrint, NameTooLongIsFileNameError) {
  TempDir dir;
  // Linux file systems commonly allow 255 bytes in one component, so 256 is the first length that
  // fails.
  const std::string name(256, 'n');  // one component longer than the system allows
  ChildResult r = run_record_program(name, dir.path());
  EXPECT_EQ(r.exit_code, 43);
  EXPECT_TRUE(is_report_without_os_line(
      r.err, 43, unit_failure_text(43, dir.file(name))))
      << r.err;
}

TEST(ForPrint, LongerValueCountsAsUnset) {
  // The first length is one past the program's own limit, which pins the boundary; the second is
  // far beyond it. Both fall back to standard output without a warning.
  for (size_t length : {record_program().for_print_max + 1, size_t(100000)}) {
    TempDir dir;
    ChildResult r = run_record_program(std::string(length, 'n'), dir.path());
    EXPECT_EQ(r.exit_code, 0) << length;
    EXPECT_EQ(r.out, kRecord) << length;
    EXPECT_TRUE(std::filesystem::is_empty(dir.path())) << length;
  }
}

TEST(ForPrint, NameIsNeverAFormat) {
  TempDir dir;
  // The missing directory "gone" forces a failure, so the name has to pass through the report,
  // where percent signs and non-ASCII bytes must come out unchanged.
  ChildResult r = run_record_program("gone/%s%n%d%%\x01\xc3\xa9", dir.path());
  EXPECT_EQ(r.exit_code, 29);
  EXPECT_TRUE(is_report_without_os_line(
      r.err, 29, unit_failure_text(29, dir.file("gone/%s%n%d%%\x01\xc3\xa9"))))
      << r.err;
}

// A FIFO is written as a shell's redirection writes it: the record reaches
// its reader. The reader opens without waiting, then reads until the record
// is whole or the writer has gone.
TEST(ForPrint, FifoDeliversTheRecordToItsReader) {
  TempDir dir;
  const std::string fifo = dir.file("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // The child must be started without waiting for it: its open of the FIFO blocks until a reader
  // exists, which is the next step here.
  Child child({.argv = record_program().argv, .env = environment({"FOR_PRINT=" + fifo})});
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  std::string received;
  // Each empty pass sleeps one millisecond, so 20000 passes bound the wait at roughly 20 seconds.
  for (int waited_ms = 0; received.size() < kRecord.size() && waited_ms < 20000; ++waited_ms) {
    char buf[256];
    const ssize_t n = read(reader, buf, sizeof buf);
    if (n > 0) received.append(buf, size_t(n));
    // A result of 0 is not taken as the end, since a nonblocking read also returns 0 before the
    // writer has opened the FIFO. A negative result, such as no data yet, is retried the same way.
    if (n <= 0) usleep(1000);
  }
  close(reader);
  const ChildResult r = child.wait();
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(received, kRecord);
}

// A file that may not grow (ulimit -f): the write fails with the system's
// text, nothing of the record stays, and no signal ends the run.
TEST(ForPrint, FileSizeLimitIsAWriteErrorThatLeavesNoHalfRecord) {
  TempDir dir;
  const std::string path = dir.file("out.txt");
  const ChildResult r = run({.argv = record_program().argv,
                             .env = environment({"FOR_PRINT=" + path}),
                             .file_size_limit = 20});
  // Passing the size limit raises SIGXFSZ, whose default action would kill the process before it
  // could report anything.
  EXPECT_EQ(r.signal, 0);
  EXPECT_EQ(r.exit_code, 38);
  EXPECT_EQ(r.err.rfind("rtl: File too large\n" + severe_line(38, unit_failure_text(38, path)), 0), 0u)
      << r.err;
  // An empty file shows that no leading part of the record was left behind.
  EXPECT_EQ(read_file(path), "");
}

// Files that an unprivileged user may not write; root would ignore the modes.
class ForPrintUnprivileged : public ::testing::Test {
 protected:
  static constexpr uid_t kNobody = 65534;

  void SetUp() override {
    // A skip in SetUp also keeps the test body from running.
    if (geteuid() != 0) GTEST_SKIP() << "needs root to run the binary as another user";
    // The other user needs search permission on the directory to reach both the binary and the
    // output file.
    chmod(dir_.path().c_str(), 0755);
    // A copy of the binary that the user can surely reach.
    argv_ = record_program().argv;
    // The binary is the last argument, whatever may come before it. The copy has to be made before
    // that argument is replaced by the copy's path below.
    std::filesystem::copy_file(argv_.back(), dir_.file("caldrix"));
    chmod(dir_.file("caldrix").c_str(), 0755);
    argv_.back() = dir_.file("caldrix");
  }

  // Root creates the file and the child runs as a different user, so the last digit of the mode
  // decides what the child may do. The old content "kept" lets the tests see that a refused open
  // changed nothing.
  ChildResult run_as_nobody(const std::string& path, mode_t mode) {
    write_file(path, "kept");
    chmod(path.c_str(), mode);
    return run({.argv = argv_, .env = environment({"FOR_PRINT=" + path}), .uid = kNobody});
  }

  TempDir dir_;
  std::vector<std::string> argv_;
};

TEST_F(ForPrintUnprivileged, ReadOnlyFileIsWriteToReadOnly) {
  const std::string path = dir_.file("readonly.txt");
  // Mode 0444 lets the child read but not write, which gives status 47 rather than the general
  // refusal, 9.
  ChildResult r = run_as_nobody(path, 0444);
  EXPECT_EQ(r.exit_code, 47);
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(is_report_without_os_line(r.err, 47, unit_failure_text(47, path)))
      << r.err;
  EXPECT_EQ(read_file(path), "kept");
}

TEST_F(ForPrintUnprivileged, FileThatCannotEvenBeReadIsPermissionDenied) {
  const std::string path = dir_.file("private.txt");
  // Mode 0600 gives the child no access at all, so the status is 9; the test itself can still read
  // the file back as root.
  ChildResult r = run_as_nobody(path, 0600);
  EXPECT_EQ(r.exit_code, 9);
  EXPECT_TRUE(is_report_without_os_line(
      r.err, 9, unit_failure_text(9, path)))
      << r.err;
  EXPECT_EQ(read_file(path), "kept");
}

}  // namespace
}  // namespace e2e
