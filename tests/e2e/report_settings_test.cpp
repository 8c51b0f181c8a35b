// The settings that shape a report: FOR_DISABLE_STACK_TRACE,
// FOR_DIAGNOSTIC_LOG_FILE and FOR_DISABLE_DIAGNOSTIC_DISPLAY.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sstream>

#include "support/child.h"
#include "support/programs.h"
#include "support/reports.h"
#include "support/temp_dir.h"

namespace e2e {
namespace {

// A run that fails to connect: message 29 for a file in a missing directory.
class ReportSettings : public ::testing::Test {
 protected:
  // Adds the failing FOR_PRINT to the test's own settings, so each test names only the setting it
  // is about.
  ChildResult run_failing(std::vector<std::string> settings) {
    settings.push_back("FOR_PRINT=" + missing_);
    return run({.argv = record_program().argv, .env = environment(std::move(settings))});
  }

  // Members are initialized in the order of their declaration: `missing_` and `log_` need `dir_`,
  // and `line_` needs `missing_`. Moving one ahead of what it uses would read an object not yet
  // constructed.
  TempDir dir_;
  const std::string missing_ = dir_.file("missing/out");
  const std::string line_ = severe_line(29, "file not found, unit -1, file " + missing_);
  const std::string log_ = dir_.file("diagnostics.log");
};

TEST_F(ReportSettings, DisabledStackTraceLeavesTheMessageLine) {
  ChildResult r = run_failing({"FOR_DISABLE_STACK_TRACE=yes"});
  EXPECT_EQ(r.exit_code, 29);
  // Full equality, not a prefix test: a traceback after the message line would fail it.
  EXPECT_EQ(r.err, line_);
}

TEST_F(ReportSettings, LogFileGetsTheMessageLineAndTracebackAppended) {
  write_file(log_, "earlier\n");
  ChildResult r = run_failing({"FOR_DIAGNOSTIC_LOG_FILE=" + log_});
  EXPECT_EQ(r.exit_code, 29);
  const std::string log = read_file(log_);
  // `rfind(text, 0) == 0` tests for a prefix, since it looks at position 0 only. The earlier
  // content must still stand first, with the report right behind it.
  EXPECT_EQ(log.rfind("earlier\n" + line_ + kTracebackHeader, 0), 0u) << log;
  EXPECT_NE(log.find(record_program().main_routine), std::string::npos) << log;
  // 8 is the length of "earlier\n".
  EXPECT_EQ(r.err, log.substr(8));  // standard error shows the same report
}

TEST_F(ReportSettings, LogFileIsCreatedWithoutTheSystemsLine) {
  // The missing directory gives a report without a line of the system's text, so this test fails
  // at the write instead, where such a line comes first.
  int fd = open("/dev/full", O_WRONLY);
  ChildResult r = run({.argv = record_program().argv,
                       .env = environment({"FOR_DIAGNOSTIC_LOG_FILE=" + log_,
                                           "FOR_DISABLE_STACK_TRACE=1"}),
                       .stdout_mode = Output::kFd, .stdout_fd = fd});
  close(fd);
  const std::string line = severe_line(38, "error during write, unit -1, file CONOUT$");
  EXPECT_EQ(r.exit_code, 38);
  // The log holds the message line alone, while standard error has the system's line before it.
  EXPECT_EQ(read_file(log_), line);
  EXPECT_EQ(r.err, "rtl: No space left on device\n" + line);
}

TEST_F(ReportSettings, DisabledDisplayKeepsStandardErrorEmpty) {
  ChildResult r =
      run_failing({"FOR_DISABLE_DIAGNOSTIC_DISPLAY=TRUE", "FOR_DIAGNOSTIC_LOG_FILE=" + log_});
  EXPECT_EQ(r.exit_code, 29);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(read_file(log_).rfind(line_ + kTracebackHeader, 0), 0u);

  // With the display off and no log named, the report appears nowhere, and only the exit status
  // still tells of the failure.
  ChildResult alone = run_failing({"FOR_DISABLE_DIAGNOSTIC_DISPLAY=on"});
  EXPECT_EQ(alone.exit_code, 29);
  EXPECT_EQ(alone.err, "");
}

// The system's own text for the error is no part of what the setting hides.
TEST_F(ReportSettings, DisabledDisplayKeepsTheSystemsLine) {
  int fd = open("/dev/full", O_WRONLY);
  ChildResult r = run({.argv = record_program().argv,
                       .env = environment({"FOR_DISABLE_DIAGNOSTIC_DISPLAY=1",
                                           "FOR_DIAGNOSTIC_LOG_FILE=" + log_}),
                       .stdout_mode = Output::kFd, .stdout_fd = fd});
  close(fd);
  EXPECT_EQ(r.exit_code, 38);
  EXPECT_EQ(r.err, "rtl: No space left on device\n");
  // The message line and traceback missing from standard error are found in the log.
  EXPECT_EQ(read_file(log_).rfind(
                severe_line(38, "error during write, unit -1, file CONOUT$") + kTracebackHeader, 0),
            0u);
}

// Many failing runs at once on one log and one standard error: each report
// reaches each of them in one piece, never interleaved with another's lines.
TEST_F(ReportSettings, ConcurrentRunsOnOneLogKeepEachReportWhole) {
  constexpr int kRuns = 200;
  const std::vector<std::string> env =
      environment({"FOR_PRINT=" + missing_, "FOR_DIAGNOSTIC_LOG_FILE=" + log_});
  // One run by itself gives the number of lines in a report, which the check of the shared log
  // below relies on.
  const std::string alone = run({.argv = {brenmark_path()}, .env = env}).err;
  ASSERT_EQ(alone.rfind(line_ + kTracebackHeader, 0), 0u) << alone;
  // The single run wrote to the log as well. Without the removal its report would be counted too,
  // and the total would be one report too high.
  std::remove(log_.c_str());
  const size_t lines_per_report = size_t(std::count(alone.begin(), alone.end(), '\n'));

  // `Child` can be neither copied nor moved, so the vector holds pointers. All runs are started
  // before the first wait, which lets them overlap.
  std::vector<std::unique_ptr<Child>> children;
  for (int i = 0; i < kRuns; ++i)
    children.push_back(std::make_unique<Child>(ChildSpec{.argv = {brenmark_path()}, .env = env}));
  for (auto& child : children) EXPECT_EQ(child->wait().exit_code, 29);

  std::istringstream log(read_file(log_));
  size_t line_number = 0;
  for (std::string line; std::getline(log, line); ++line_number) {
    line += '\n';
    const size_t at = line_number % lines_per_report;
    if (at == 0) EXPECT_EQ(line, line_) << "line " << line_number;
    else if (at == 1) EXPECT_EQ(line, kTracebackHeader) << "line " << line_number;
    else EXPECT_TRUE(line != line_ && line != kTracebackHeader) << "line " << line_number;
  }
  // Catches reports that are lost or cut short at the end of the log, which the checks by position
  // would not notice.
  EXPECT_EQ(line_number, kRuns * lines_per_report);
}

TEST_F(ReportSettings, LogThatCannotBeOpenedLeavesTheReportOnStandardError) {
  // Both values must give the same result: when the log cannot be opened, the report goes to
  // standard error even with the display disabled.
  for (const char* display :
       {"FOR_DISABLE_DIAGNOSTIC_DISPLAY=no", "FOR_DISABLE_DIAGNOSTIC_DISPLAY=yes"}) {
    // The directory `none` does not exist, so the open fails. The percent signs are ordinary
    // characters of the file name.
    ChildResult r = run_failing({display, "FOR_DIAGNOSTIC_LOG_FILE=" + dir_.file("none/%s%n.log"),
                                 "FOR_DISABLE_STACK_TRACE=T"});
    EXPECT_EQ(r.exit_code, 29) << display;
    EXPECT_EQ(r.err, line_) << display;
  }
}

// A FIFO that nobody reads would hold the open of the log forever.
TEST_F(ReportSettings, LogThatIsAFifoWithoutReaderLeavesTheReportOnStandardError) {
  const std::string fifo = dir_.file("fifo.log");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ChildResult r = run_failing({"FOR_DIAGNOSTIC_LOG_FILE=" + fifo, "FOR_DISABLE_STACK_TRACE=T"});
  // A run stuck in the open would be killed by `wait` at its timeout and show SIGKILL here.
  EXPECT_EQ(r.signal, 0) << "the run did not end by itself";
  EXPECT_EQ(r.exit_code, 29);
  EXPECT_EQ(r.err, line_);
}

}  // namespace
}  // namespace e2e
