// FOR_FMT_TERMINATOR: the terminator behind the record.
#include <gtest/gtest.h>

#include "support/child.h"
#include "support/programs.h"
#include "support/temp_dir.h"

namespace e2e {
namespace {

ChildResult run_record_program(std::vector<std::string> settings) {
  return run({.argv = record_program().argv, .env = environment(std::move(settings))});
}

// The record's 41 bytes of data (kRecord lives in another file: no copy at load).
std::string data() { return kRecord.substr(0, 41); }

// In the last two values only the part before the first semicolon shapes this output:
// "CR;LF:0,5;CRLF:7" ends the record with "\r".
TEST(Terminator, ValidValuesReplaceCrLf) {
  struct Case {
    const char* value;
    std::string record;
  };
  const Case cases[] = {
      {"LF", data() + "\n"},     {"CR", data() + "\r"},           {"CRLF", kRecord},
      {"LF;", data() + "\n"},    {"CR;LF:0,5;CRLF:7", data() + "\r"},
  };
  for (const Case& c : cases) {
    ChildResult r = run_record_program({std::string("FOR_FMT_TERMINATOR=") + c.value});
    EXPECT_EQ(r.exit_code, 0) << c.value;
    EXPECT_EQ(r.out, c.record) << c.value;
    EXPECT_EQ(r.err, "") << c.value;
  }
}

TEST(Terminator, GoesToANamedFileToo) {
  TempDir dir;
  // The old 100 bytes are longer than the new record of 41 + 1 = 42, so the exact comparison below
  // also proves that no old content is left behind it.
  write_file(dir.file("out"), std::string(100, 'x'));
  ChildResult r = run_record_program({"FOR_FMT_TERMINATOR=LF", "FOR_PRINT=" + dir.file("out")});
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_EQ(read_file(dir.file("out")), data() + "\n");
}

TEST(Terminator, SyntaxErrorIsAWarningAndTheRecordKeepsCrLf) {
  // Lower case, a second part without a colon, a negative number, printf conversions and an
  // overlong value all draw the same fixed warning, which doesn't repeat the value.
  for (const std::string& value :
       std::vector<std::string>{"lf", "LF;CR", "CR;LF:-1", "%s%n", std::string(5000, 'L')}) {
    ChildResult r = run_record_program({"FOR_FMT_TERMINATOR=" + value});
    // The warning doesn't end the program: it exits with 0 and still writes its record.
    EXPECT_EQ(r.exit_code, 0) << value;
    EXPECT_EQ(r.out, kRecord) << value;
    EXPECT_EQ(r.err,
              "rtl: warning (96): FOR_FMT_TERMINATOR was ignored because of erroneous syntax\n")
        << value;
  }
}

TEST(Terminator, EmptyValueCountsAsUnset) {
  // Unlike the malformed values above, an empty one draws no warning.
  ChildResult r = run_record_program({"FOR_FMT_TERMINATOR="});
  EXPECT_EQ(r.out, kRecord);
  EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace e2e
