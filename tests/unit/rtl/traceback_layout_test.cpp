#include "rtl/traceback_layout.h"

#include <gtest/gtest.h>

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace rtl {
namespace {

std::string header() {
  char storage[256];
  TextBuffer out(storage, sizeof storage);
  format_traceback_header(out);
  return std::string(out.view());
}

std::string row(const TracebackRow& r) {
  char storage[512];
  TextBuffer out(storage, sizeof storage);
  format_traceback_row(out, r);
  return std::string(out.view());
}

TEST(TracebackLayout, EachTitleStandsOverItsColumn) {
  const std::string titles = header();
  std::istringstream words(titles);
  const std::vector<std::string> expected = {"Image", "PC", "Routine", "Line", "Source"};
  EXPECT_EQ(std::vector<std::string>(std::istream_iterator<std::string>(words), {}), expected);
  EXPECT_EQ(titles.back(), '\n');

  const TracebackRow rows[] = {
      {"caldrix", "0000000000401A30", "rtl_write_list_directed", "93", "list_write.cpp"},
      {"b", "0000000000000007", "MAIN__", "7", "m.cpp"},
      {"brenmark", "00000000004001F0", "main", "Unknown", "Unknown"},
  };
  for (const TracebackRow& r : rows) {
    const std::string line = row(r);
    SCOPED_TRACE(line);
    // Each value is looked for behind the one before it.
    const size_t image = line.find(r.image);
    const size_t pc = line.find(r.pc, image + r.image.size());
    const size_t routine = line.find(r.routine, pc + r.pc.size());
    const size_t number = line.find(r.line, routine + r.routine.size());
    const size_t source = line.find(r.source, number + r.line.size());
    EXPECT_EQ(image, titles.find("Image"));
    EXPECT_EQ(pc, titles.find("PC"));
    EXPECT_EQ(routine, titles.find("Routine"));
    EXPECT_EQ(number + r.line.size(), titles.find("Line") + 4);  // right-aligned
    EXPECT_EQ(source, titles.find("Source"));
    EXPECT_EQ(line.size(), source + r.source.size() + 1);
  }
}

}  // namespace
}  // namespace rtl
