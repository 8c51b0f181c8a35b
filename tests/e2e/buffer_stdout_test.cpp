// FORT_BUFFER_STDOUT: the record waits in the unit and leaves, by the plain
// write, when the unit is closed at the finish.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/child.h"
#include "support/programs.h"
#include "support/reports.h"
#include "support/temp_dir.h"

namespace e2e {
namespace {

// Runs the record program with output buffering switched on and compares exit status, output and
// error text across a pipe, a terminal, an inherited descriptor and a named file. run_buffered
// adds the setting to whatever the test passes; the one test of the disabled setting calls run
// itself.
ChildResult run_buffered(Output mode, int fd = -1, std::vector<std::string> settings = {}) {
  settings.push_back("FORT_BUFFER_STDOUT=true");
  return run({.argv = record_program().argv, .env = environment(std::move(settings)),
              .stdout_mode = mode, .stdout_fd = fd});
}

TEST(BufferStdout, PipeReceivesTheRecord) {
  ChildResult r = run_buffered(Output::kPipe);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, kRecord);
  EXPECT_EQ(r.err, "");
}

TEST(BufferStdout, TerminalReceivesThePlainWrite) {
  ChildResult r = run_buffered(Output::kPty);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(r.out, kRecord);  // CR LF alone: no text-mode CR in front
}

TEST(BufferStdout, FalseLeavesTheUnitUnbuffered) {
  ChildResult r = run({.argv = record_program().argv,
                       .env = environment({"FORT_BUFFER_STDOUT=0"}),
                       .stdout_mode = Output::kPty});
  // On a terminal the first 41 characters stay as they are, but the line end gains a CR that the
  // buffered run does not have.
  EXPECT_EQ(r.out, kRecord.substr(0, 41) + "\r\r\n");
}

TEST(BufferStdout, AppendedFileKeepsWhatItHeld) {
  TempDir dir;
  write_file(dir.file("out"), "before\n");
  // O_APPEND puts the record after the 7 bytes already there; a plain write at offset 0 would
  // replace them.
  int fd = open(dir.file("out").c_str(), O_WRONLY | O_APPEND);
  ChildResult r = run_buffered(Output::kFd, fd);
  close(fd);
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(read_file(dir.file("out")), "before\n" + kRecord);
}

TEST(BufferStdout, NamedFileHoldsOnlyTheRecord) {
  TempDir dir;
  // Longer than the record, so a missing truncation would leave x's behind it.
  write_file(dir.file("out"), std::string(500, 'x'));
  ChildResult r = run_buffered(Output::kPipe, -1, {"FOR_PRINT=" + dir.file("out")});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(read_file(dir.file("out")), kRecord);
}

TEST(BufferStdout, FailedFinalWriteIsReported) {
  // Opening /dev/full succeeds and writing to it fails for lack of space, so the error arises only
  // at the write.
  int fd = open("/dev/full", O_WRONLY);
  ChildResult r = run_buffered(Output::kFd, fd);
  close(fd);
  EXPECT_EQ(r.exit_code, 38);
  EXPECT_EQ(r.err.rfind("rtl: No space left on device\n" +
                            severe_line(38, "error during write, unit -1, file CONOUT$") +
                            kTracebackHeader,
                        0),
            0u)
      << r.err;
}

}  // namespace
}  // namespace e2e
