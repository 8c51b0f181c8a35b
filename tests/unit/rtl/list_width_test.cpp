// The list-directed line width of 80, driven through the write statement
// against a unit that FOR_PRINT connects to a temporary file.
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "rtl/io_api.h"
#include "rtl/lifecycle.h"
#include "rtl/unit_table.h"

namespace rtl {
namespace {

// The records that one write statement of these text items produces.
std::string written_records(const std::vector<std::string>& items) {
  initialise();  // once; the start-up initialiser is not linked into tests
  char path[] = "/tmp/list-width-XXXXXX";
  const int fd = mkstemp(path);
  close(fd);
  setenv("FOR_PRINT", path, 1);

  std::vector<uint8_t> list;
  std::vector<uint64_t> arguments;
  for (const std::string& item : items) {
    list.insert(list.end(), {RTL_ITEM_TEXT, RTL_FORM_LENGTH_ADDRESS});
    arguments.push_back(item.size());
    arguments.push_back(reinterpret_cast<uintptr_t>(item.data()));
  }
  list.insert(list.end(), {RTL_ITEM_END, 0});
  rtl_statement_context context{};
  const int32_t status = rtl_write_list_directed(
      &context, RTL_DEFAULT_OUTPUT_UNIT, RTL_FLAG_STATUS_CLAUSE, list.data(), arguments.data());
  close_all_units();
  unsetenv("FOR_PRINT");
  EXPECT_EQ(status, 0);

  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  unlink(path);
  return content.str();
}

std::string record(const std::string& data) { return " " + data + "\r\n"; }

TEST(ListWidth, TextContinuesOnNewRecordsEachWithItsLeadingBlank) {
  const std::string x79(79, 'a'), x80 = x79 + "b", x40(40, 'c'), x39(39, 'd');
  struct Case {
    std::vector<std::string> items;
    std::string expected;
  };
  const Case cases[] = {
      {{x79}, record(x79)},
      {{x80}, record(x79) + record("b")},
      {{std::string(200, 'e')},
       record(std::string(79, 'e')) + record(std::string(79, 'e')) + record(std::string(42, 'e'))},
      {{x40, x39}, record(x40 + x39)},
      {{x40, x40}, record(x40) + record(x40)},
      {{x40, x80}, record(x40) + record(x79) + record("b")},
      {{""}, record("")},
  };
  for (const Case& c : cases) EXPECT_EQ(written_records(c.items), c.expected) << c.items.size();
}

}  // namespace
}  // namespace rtl
