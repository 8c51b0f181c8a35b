// A device path that exists but is no character device is no device.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/files.h"

namespace platform {
namespace {

TEST(OpenDevice, WhatIsNoCharacterDeviceIsAnInvalidDrive) {
  char pattern[] = "/tmp/open-device-XXXXXX";
  // mkdtemp writes the final name into its argument, so the pattern is a modifiable array and is
  // copied only afterwards.
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  const std::string file = dir + "/plain", fifo = dir + "/fifo";
  std::fclose(std::fopen(file.c_str(), "w"));
  // Opening a FIFO for writing blocks while it has no reader, unless O_NONBLOCK is given; a plain
  // blocking open could hang the test here.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string path;
    const char* what;
  };
  for (const Case& c : {Case{dir, "a directory"}, Case{file, "a plain file"},
                        Case{fifo, "a FIFO without a reader"}, Case{dir + "/absent", "nothing"}}) {
    HandleInfo opened;
    EXPECT_EQ(open_device(c.path.c_str(), &opened).code, kInvalidDrive) << c.what;
  }
  HandleInfo null_device;
  // The result converts to true on failure, so false means that the device was opened.
  ASSERT_FALSE(open_device("/dev/null", &null_device));
  EXPECT_EQ(null_device.type, FileType::kChar);
  // Descriptors 0 to 2 belong to the standard streams.
  EXPECT_GE(null_device.handle, 3);
  close_handle(null_device.handle);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace platform
