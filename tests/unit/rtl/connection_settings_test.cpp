// The settings read at a connection, as the build of the library under test
// reads them: brenmark's build reads FOR_CONTROL_VIRTUAL_RECL, caldrix's not.
#include "rtl/connection_settings.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include "rtl/virtual_recl_setting.h"

namespace rtl {
namespace {

TEST(ConnectionSettings, VirtualRecordLengthIsReadInBrenmarksBuildOnly) {
  struct Case {
    const char* value;
    int64_t in_brenmark;
  };
  const Case cases[] = {{"100", 100}, {"0", 0}, {"", kDefaultVirtualRecordLength}};
  for (const Case& c : cases) {
    setenv("FOR_CONTROL_VIRTUAL_RECL", c.value, 1);
    const ConnectionSettings settings = read_connection_settings();
    unsetenv("FOR_CONTROL_VIRTUAL_RECL");
    EXPECT_EQ(settings.virtual_record_length,
              RTL_BRENMARK_SETTINGS ? c.in_brenmark : kDefaultVirtualRecordLength)
        << '"' << c.value << '"';
  }
}

TEST(ConnectionSettings, BufferStdoutIsReadInBothBuilds) {
  setenv("FORT_BUFFER_STDOUT", "yes", 1);
  EXPECT_TRUE(read_connection_settings().buffered);
  unsetenv("FORT_BUFFER_STDOUT");
  EXPECT_FALSE(read_connection_settings().buffered);
}

}  // namespace
}  // namespace rtl
