// Every setting is outside input: the environment of a script, an installer
// or a user. Whatever it holds -- very long values, format text, control and
// non-ASCII bytes, empty and blank values -- both programs end with a
// documented status, leave either the whole record or none of it, and a
// report, when there is one, is well-formed.
#include <dirent.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "support/child.h"
#include "support/programs.h"
#include "support/reports.h"
#include "support/temp_dir.h"

namespace e2e {
namespace {

enum class Program { kCaldrix, kBrenmark };
// caldrix only where it can give its record (not in a sanitized build on a
// processor that its gate refuses).
std::vector<Program> programs_here() {
  if (caldrix_gives_its_record()) return {Program::kCaldrix, Program::kBrenmark};
  return {Program::kBrenmark};
}

const char* name_of(Program p) { return p == Program::kCaldrix ? "caldrix" : "brenmark"; }

ChildResult run_program(Program p, std::vector<std::string> settings, const std::string& cwd) {
  return run({.argv = p == Program::kCaldrix ? caldrix_passing_command()
                                             : std::vector<std::string>{brenmark_path()},
              .env = environment(std::move(settings)),
              .cwd = cwd});
}

std::string repeated(const std::string& text, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += text;
  return out;
}

struct Value {
  const char* what;
  std::string text;
};

// None of them is true, a terminator, a number or a name of an extension.
const Value kHostileValues[] = {
    {"empty", ""},
    {"blank", " \t  \t"},
    {"very long", std::string(100000, 'x')},
    {"very long format text", repeated("%n%s", 25000)},
    {"format text", "%n%s%d%x%p%%%999999999s%n"},
    {"control bytes", "\x01\x02\x1b[31m\x7f\r\n\t\b"},
    {"non-ASCII", "\xc3\xa9\xe2\x82\xac\xff\xfe\x80"},
    {"long list", repeated(",avx2 ,AVX2", 10000)},
};

const std::string kTerminatorWarning =
    "rtl: warning (96): FOR_FMT_TERMINATOR was ignored because of erroneous syntax\n";
const std::string kVirtualReclLine =
    "FOR_CONTROL_VIRTUAL_RECL must be defined as a number; zero turns off virtualization.\r\n";

std::vector<std::string> entries_of(const std::string& directory) {
  std::vector<std::string> names;
  if (DIR* d = opendir(directory.c_str())) {
    while (const dirent* e = readdir(d))
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    closedir(d);
  }
  return names;
}

// A failed run's report: perhaps the system's line, then the message line of
// the run's status, then the traceback; every line it begins is ours.
void expect_well_formed_report(const std::string& err, int status) {
  const std::string message = "rtl: severe (" + std::to_string(status) + "): ";
  const size_t at = err.find(message);
  ASSERT_NE(at, std::string::npos) << err;
  EXPECT_EQ(err.rfind("rtl: ", 0), 0u) << err;
  if (at != 0) {
    EXPECT_EQ(err.find('\n'), at - 1) << "one system line at most: " << err;
  }
  EXPECT_NE(err.find(kTracebackHeader, at), std::string::npos) << err;
  EXPECT_EQ(err.back(), '\n') << err;
}

// -- Settings that do not say where the record goes --------------------------

// What a hostile value of the setting adds to the record.
enum class Reaction {
  kNothing,
  kWarning,    // FOR_FMT_TERMINATOR: the syntax warning, unless the value is empty
  kComplaint,  // FOR_CONTROL_VIRTUAL_RECL: brenmark's line beside the record, unless empty
};

struct Setting {
  const char* name;
  Reaction reaction;
};

void PrintTo(const Setting& s, std::ostream* os) { *os << s.name; }

class HostileSetting : public testing::TestWithParam<Setting> {};

TEST_P(HostileSetting, EndsWithTheRecordAndADocumentedStatus) {
  const Setting& setting = GetParam();
  for (Program program : programs_here()) {
    for (const Value& value : kHostileValues) {
      SCOPED_TRACE(std::string(name_of(program)) + ", " + setting.name + " " + value.what);
      TempDir dir;
      const ChildResult r =
          run_program(program, {std::string(setting.name) + "=" + value.text}, dir.path());
      const bool reacts = !value.text.empty();
      const bool complains = setting.reaction == Reaction::kComplaint && reacts &&
                             program == Program::kBrenmark;
      EXPECT_EQ(r.exit_code, 0) << r.err;
      EXPECT_EQ(r.signal, 0);
      EXPECT_EQ(r.out, complains ? kRecord + kVirtualReclLine : kRecord);
      EXPECT_EQ(r.err, setting.reaction == Reaction::kWarning && reacts ? kTerminatorWarning : "");
      EXPECT_TRUE(entries_of(dir.path()).empty()) << "a run that reports nothing opens no log";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Settings, HostileSetting,
    testing::Values(Setting{"FOR_FMT_TERMINATOR", Reaction::kWarning},
                    Setting{"FORT_BUFFER_STDOUT", Reaction::kNothing},
                    Setting{"FOR_DISABLE_STACK_TRACE", Reaction::kNothing},
                    Setting{"FOR_DIAGNOSTIC_LOG_FILE", Reaction::kNothing},
                    Setting{"FOR_DISABLE_DIAGNOSTIC_DISPLAY", Reaction::kNothing},
                    Setting{"FOR_DISABLE_CONSOLE_CTRL_HANDLER", Reaction::kNothing},
                    Setting{"CPU_ISA_DISABLE", Reaction::kNothing},
                    Setting{"FORT_NO_BUFFERING", Reaction::kNothing},
                    Setting{"FOR_CONTROL_VIRTUAL_RECL", Reaction::kComplaint}),
    [](const testing::TestParamInfo<Setting>& info) { return std::string(info.param.name); });

TEST(HostileEnvironment, EverySettingHostileAtOnce) {
  for (Program program : programs_here()) {
    for (const Value& value : kHostileValues) {
      SCOPED_TRACE(std::string(name_of(program)) + ", all " + value.what);
      std::vector<std::string> settings;
      for (const char* name :
           {"FOR_FMT_TERMINATOR", "FORT_BUFFER_STDOUT", "FOR_DISABLE_STACK_TRACE",
            "FOR_DIAGNOSTIC_LOG_FILE", "FOR_DISABLE_DIAGNOSTIC_DISPLAY",
            "FOR_DISABLE_CONSOLE_CTRL_HANDLER", "CPU_ISA_DISABLE", "FORT_NO_BUFFERING"})
        settings.push_back(std::string(name) + "=" + value.text);
      TempDir dir;
      const ChildResult r = run_program(program, settings, dir.path());
      EXPECT_EQ(r.exit_code, 0) << r.err;
      EXPECT_EQ(r.out, kRecord);
      EXPECT_EQ(r.err, value.text.empty() ? "" : kTerminatorWarning);
    }
  }
}

// -- FOR_PRINT: where the record goes ----------------------------------------

// Where a run leaves the record, or how it fails.
struct Destination {
  int status = 0;
  std::string file;   // status 0: the file (in the run's directory) that holds the record
  bool standard_output = false;
  std::string shown;  // status not 0: the name the report shows ("{dir}" for the run's directory)
};
Destination on_standard_output() { return {0, "", true, ""}; }
Destination in_file(const std::string& name) { return {0, name, false, ""}; }
Destination nowhere() { return {}; }  // a device that keeps it: NUL
Destination fails(int status, const std::string& shown) { return {status, "", false, shown}; }

std::string with_directory(const std::string& text, const std::string& dir) {
  return text.rfind("{dir}", 0) == 0 ? dir + text.substr(5) : text;
}

struct PrintCase {
  const char* what;
  std::string value;
  Destination caldrix;
  Destination brenmark;
};

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.what; }

const std::string kFormatText = "%n%s%d%x%p%%%999999999s%n";
const std::string kControlBytes = "\x01\x02\x1b[31m\x7f\r\n\t\b";
const std::string kNonAscii = "\xc3\xa9\xe2\x82\xac\xff\xfe\x80";
const std::string kAllTheWayUp = repeated("../", 86);            // 258 characters: the root
const std::string kLongNonAscii = repeated("\xc3\xa9", 130);     // 260 bytes, one component
const std::string kBrenmarksLongest = repeated("x/", 2048);      // 4096 characters

class HostilePrintSetting : public testing::TestWithParam<PrintCase> {};

TEST_P(HostilePrintSetting, LeavesTheWholeRecordOrNoneOfIt) {
  const PrintCase& c = GetParam();
  for (Program program : programs_here()) {
    SCOPED_TRACE(name_of(program));
    const Destination& expected = program == Program::kCaldrix ? c.caldrix : c.brenmark;
    TempDir dir;
    const ChildResult r = run_program(program, {"FOR_PRINT=" + c.value}, dir.path());
    EXPECT_EQ(r.signal, 0);
    ASSERT_EQ(r.exit_code, expected.status) << r.err;
    const std::vector<std::string> entries = entries_of(dir.path());
    if (expected.status != 0) {
      EXPECT_EQ(r.out, "");
      EXPECT_TRUE(entries.empty()) << "a failed connection creates nothing";
      expect_well_formed_report(r.err, expected.status);
      EXPECT_EQ(r.err.rfind(severe_line(expected.status,
                                        unit_failure_text(expected.status,
                                                          with_directory(expected.shown, dir.path()))),
                            0),
                0u)
          << r.err;
      continue;
    }
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, expected.standard_output ? kRecord : "");
    if (expected.file.empty()) {
      EXPECT_TRUE(entries.empty());
    } else {
      EXPECT_EQ(entries, std::vector<std::string>{expected.file});
      EXPECT_EQ(read_file(dir.file(expected.file)), kRecord);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, HostilePrintSetting,
    testing::Values(
        PrintCase{"empty", "", on_standard_output(), on_standard_output()},
        PrintCase{"blank", " \t  \t", on_standard_output(), on_standard_output()},
        PrintCase{"very long", std::string(100000, 'x'), on_standard_output(), on_standard_output()},
        PrintCase{"very long format text", repeated("%n%s", 25000), on_standard_output(),
                  on_standard_output()},
        PrintCase{"format text", kFormatText, in_file(kFormatText), in_file(kFormatText)},
        PrintCase{"control bytes", kControlBytes, in_file(kControlBytes), in_file(kControlBytes)},
        PrintCase{"non-ASCII", kNonAscii, in_file(kNonAscii), in_file(kNonAscii)},
        PrintCase{"a device behind an extension of control bytes", "Nul.\x1b[0m", nowhere(), nowhere()},
        PrintCase{"a file that looks like a device", "err.\x01", in_file("err.\x01"), in_file("err.\x01")},
        PrintCase{"all the way up to the root", kAllTheWayUp, fails(9, "/"), fails(9, "/")},
        PrintCase{"the directory itself", ".", fails(9, "{dir}"), fails(9, "{dir}")},
        PrintCase{"a file under a file", "/dev/null/%n", fails(29, "/dev/null/%n"),
                  fails(29, "/dev/null/%n")},
        PrintCase{"a component too long for the system", kLongNonAscii,
                  fails(43, "{dir}/" + kLongNonAscii), fails(43, "{dir}/" + kLongNonAscii)},
        // Beyond caldrix's limit; for brenmark a path too long to make absolute,
        // reported by the name as given.
        PrintCase{"brenmark's longest value", kBrenmarksLongest, on_standard_output(),
                  fails(43, kBrenmarksLongest)}),
    [](const testing::TestParamInfo<PrintCase>& info) { return "Case" + std::to_string(info.index); });

// -- Reports under hostile report settings -----------------------------------

// A log that cannot be opened, or refuses the message line, never hides the
// report, whatever its name and whatever FOR_DISABLE_DIAGNOSTIC_DISPLAY says.
TEST(HostileEnvironment, ReportIsNeverLostToAHostileLogName) {
  std::vector<Value> logs(std::begin(kHostileValues), std::end(kHostileValues));
  logs.push_back({"a log that refuses the line", "/dev/full"});
  for (Program program : programs_here()) {
    for (const Value& log : logs) {
      for (const bool display : {true, false}) {
        SCOPED_TRACE(std::string(name_of(program)) + ", log " + log.what + (display ? "" : ", no display"));
        TempDir dir;
        const ChildResult r = run_program(
            program,
            {"FOR_PRINT=missing/" + kFormatText, "FOR_DIAGNOSTIC_LOG_FILE=" + log.text,
             std::string("FOR_DISABLE_DIAGNOSTIC_DISPLAY=") + (display ? "\x01yes" : "1")},
            dir.path());
        EXPECT_EQ(r.exit_code, 29);
        EXPECT_EQ(r.out, "");
        if (log.text.empty() && !display) {
          EXPECT_EQ(r.err, "") << "no log, and the display turned off: no report, as asked";
          continue;
        }
        const std::string line =
            severe_line(29, "file not found, unit -1, file " + dir.file("missing/" + kFormatText));
        // The log, when it could be had, is the one file in the directory.
        std::string logged;
        for (const std::string& entry : entries_of(dir.path())) logged += read_file(dir.file(entry));
        const bool shown = !r.err.empty();
        EXPECT_TRUE(shown || logged.rfind(line, 0) == 0) << "the report is nowhere";
        if (shown) {
          expect_well_formed_report(r.err, 29);
          EXPECT_EQ(r.err.rfind(line, 0), 0u) << r.err;
        }
        if (!logged.empty()) {
          EXPECT_EQ(logged.rfind(line + kTracebackHeader, 0), 0u) << logged;
        }
      }
    }
  }
}

}  // namespace
}  // namespace e2e
