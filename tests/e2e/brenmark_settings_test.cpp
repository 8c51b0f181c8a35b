// Where brenmark's run-time library differs from caldrix's: its settings.
// brenmark runs on any host, so these run it directly.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/child.h"
#include "support/programs.h"
#include "support/temp_dir.h"

namespace e2e {
namespace {

const std::string kVirtualReclLine =
    "FOR_CONTROL_VIRTUAL_RECL must be defined as a number; zero turns off virtualization.\r\n";

ChildResult run_brenmark(std::vector<std::string> settings, Output mode = Output::kPipe) {
  return run({.argv = {brenmark_path()}, .env = environment(std::move(settings)), .stdout_mode = mode});
}

// The C library's stream is emptied at exit on a pipe, at each line on a
// terminal; the record leaves at the end of its statement.
TEST(BrenmarkSettings, VirtualRecordLengthThatIsNoNumberIsToldOnStandardOutput) {
  ChildResult piped = run_brenmark({"FOR_CONTROL_VIRTUAL_RECL=abc"});
  EXPECT_EQ(piped.out, kRecord + kVirtualReclLine);
  EXPECT_EQ(piped.exit_code, 0);
  ChildResult terminal = run_brenmark({"FOR_CONTROL_VIRTUAL_RECL=abc"}, Output::kPty);
  EXPECT_EQ(terminal.out, kVirtualReclLine + kRecord.substr(0, 41) + "\r\r\n");
  EXPECT_EQ(terminal.exit_code, 0);
}

TEST(BrenmarkSettings, VirtualRecordLengthNumbersChangeNothing) {
  for (const char* value : {"0", "100", "-5", ""}) {
    ChildResult r = run_brenmark({std::string("FOR_CONTROL_VIRTUAL_RECL=") + value});
    EXPECT_EQ(r.out, kRecord) << value;
    EXPECT_EQ(r.exit_code, 0) << value;
  }
}

TEST(BrenmarkSettings, NoBufferingStillLetsStandardOutputBeBuffered) {
  for (const char* buffer : {"FORT_BUFFER_STDOUT=0", "FORT_BUFFER_STDOUT=1"}) {
    ChildResult r = run_brenmark({"FORT_NO_BUFFERING=1", buffer});
    EXPECT_EQ(r.out, kRecord) << buffer;
    EXPECT_EQ(r.exit_code, 0);
  }
}

// brenmark takes FOR_PRINT up to 4096 characters, caldrix up to 260.
TEST(BrenmarkSettings, PrintSettingLimitIs4096Characters) {
  TempDir dir;
  const std::string long_name = dir.path() + "/" + std::string(300, 'n');  // beyond caldrix's limit
  ChildResult named = run_brenmark({"FOR_PRINT=" + long_name});
  EXPECT_EQ(named.exit_code, 43) << named.err;  // a file name component over the system's limit

  const std::string too_long(4097, 'x');
  ChildResult unset = run_brenmark({"FOR_PRINT=" + too_long});
  EXPECT_EQ(unset.out, kRecord);
  EXPECT_EQ(unset.exit_code, 0);
}

TEST(BrenmarkSettings, PrintSettingNamesAFileOfUpTo4096Characters) {
  TempDir dir;
  std::string path = dir.path();
  while (path.size() < 3000) {
    path += "/" + std::string(200, 'd');
    ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
  }
  path += "/out";
  ChildResult r = run_brenmark({"FOR_PRINT=" + path});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(read_file(path), kRecord);
}

TEST(BrenmarkSettings, TracebackNamesTheVersionsAfterTheProgram) {
  for (const char* isa_disable : {"", "avx2"}) {
    int full = open("/dev/full", O_WRONLY);
    ChildResult r = run({.argv = {brenmark_path()},
                         .env = environment({std::string("CPU_ISA_DISABLE=") + isa_disable}),
                         .stdout_mode = Output::kFd,
                         .stdout_fd = full});
    close(full);
    EXPECT_EQ(r.exit_code, 38);
    EXPECT_NE(r.err.find("  brenmark  "), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("brenmark."), std::string::npos) << r.err;
  }
}

}  // namespace
}  // namespace e2e
