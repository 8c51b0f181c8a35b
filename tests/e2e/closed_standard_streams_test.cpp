// A process started with descriptor 0, 1 or 2 closed: nothing that the
// library opens takes a standard stream's place, so every byte lands where it
// belongs -- the record in its destination, the warning and reports on
// standard error when there is one, and nowhere else.
#include <unistd.h>

#include <gtest/gtest.h>

#include <sstream>

#include "support/child.h"
#include "support/programs.h"
#include "support/reports.h"
#include "support/temp_dir.h"

namespace e2e {
namespace {

const std::string kTerminatorWarning =
    "rtl: warning (96): FOR_FMT_TERMINATOR was ignored because of erroneous syntax\n";

// What the library opens, with what each stream and file must hold after.
struct LibraryOpen {
  const char* what;
  bool record_in_file;  // the FOR_PRINT file holds exactly the record
  int exit_code;
  bool reports_missing_file;  // standard error: message 29's line, else the warning
};

constexpr LibraryOpen kOpens[] = {
    {"a FOR_PRINT file", true, 0, false},
    {"a FOR_PRINT device", false, 0, false},
    {"a log whose write fails", false, 29, true},
};

struct Paths {
  std::string file, missing;
};

std::vector<std::string> settings_for(const LibraryOpen& open, const Paths& paths) {
  if (open.record_in_file) return {"FOR_PRINT=" + paths.file, "FOR_FMT_TERMINATOR=lf"};
  if (!open.reports_missing_file) return {"FOR_PRINT=NUL", "FOR_FMT_TERMINATOR=lf"};
  return {"FOR_PRINT=" + paths.missing, "FOR_DIAGNOSTIC_LOG_FILE=/dev/full",
          "FOR_DISABLE_STACK_TRACE=1"};
}

TEST(ClosedStandardStream, NothingTheLibraryOpensTakesItsPlace) {
  for (int closed : {0, 1, 2}) {
    for (const LibraryOpen& open : kOpens) {
      SCOPED_TRACE("descriptor " + std::to_string(closed) + " closed, " + open.what);
      TempDir dir;
      const Paths paths{dir.file("out.txt"), dir.file("missing/out.txt")};
      const ChildResult r = run({.argv = record_program().argv,
                                 .env = environment(settings_for(open, paths)),
                                 .closed_fds = {closed}});
      EXPECT_EQ(r.signal, 0);
      EXPECT_EQ(r.exit_code, open.exit_code);
      EXPECT_EQ(r.out, "");
      const std::string expected_err =
          open.reports_missing_file ? severe_line(29, unit_failure_text(29, paths.missing))
                                    : kTerminatorWarning;
      EXPECT_EQ(r.err, closed == 2 ? "" : expected_err);
      EXPECT_EQ(read_file(paths.file), open.record_in_file ? kRecord : "");
    }
  }
}

// The descriptors themselves, as the system call trace shows them: the
// library's own opens all land above the standard streams' numbers and are
// closed on exec; a closed stream's number holds a path-only placeholder.
TEST(ClosedStandardStream, LibraryDescriptorsAreAboveTheStandardOnesAndCloseOnExec) {
  if (access("/usr/bin/strace", X_OK) != 0) GTEST_SKIP() << "strace is not installed";
  for (int closed : {0, 1, 2}) {
    for (const LibraryOpen& open : kOpens) {
      SCOPED_TRACE("descriptor " + std::to_string(closed) + " closed, " + open.what);
      TempDir dir;
      const Paths paths{dir.file("out.txt"), dir.file("missing/out.txt")};
      std::vector<std::string> settings = settings_for(open, paths);
      const std::string log = dir.file("diagnostics.log");
      if (open.reports_missing_file) settings.back() = "FOR_DIAGNOSTIC_LOG_FILE=" + log;
      // brenmark runs natively on every host, so the trace is its own.
      run({.argv = {"/usr/bin/strace", "-qq", "-e", "trace=openat", "-o", dir.file("trace"),
                    brenmark_path()},
           .env = environment(settings),
           .closed_fds = {closed}});
      std::istringstream trace(read_file(dir.file("trace")));
      int library_opens = 0;
      for (std::string line; std::getline(trace, line);) {
        const size_t result = line.rfind(" = ");
        if (result == std::string::npos || line[result + 3] == '-') continue;
        const int fd = std::stoi(line.substr(result + 3));
        if (line.find("O_PATH") != std::string::npos) {
          EXPECT_EQ(fd, closed) << line;
          continue;
        }
        for (const std::string& path : {paths.file, log, std::string("/dev/null"),
                                        std::string("/proc/self/exe")})
          if (line.find("\"" + path + "\"") != std::string::npos) {
            ++library_opens;
            EXPECT_GE(fd, 3) << line;
            EXPECT_NE(line.find("O_CLOEXEC"), std::string::npos) << line;
          }
      }
      EXPECT_GT(library_opens, 0) << read_file(dir.file("trace"));
    }
  }
}

}  // namespace
}  // namespace e2e
