/*
 * Checks how the text of a print setting is sorted into unset, a device or a file. The length is
 * judged first, on the untrimmed value; then surrounding blanks are dropped and the name is
 * compared with the devices without regard to case. A device result points to an entry with its
 * name, destination class and path, while a file result carries the trimmed name. The tables cover
 * the names, the length limit of each build and the Linux target of each device.
 */
#include "rtl/print_destination.h"

#include <gtest/gtest.h>

#include <string>

namespace rtl {
namespace {

using Kind = PrintDestination::Kind;

TEST(PrintDestination, ClassifiesNames) {
  struct Case {
    std::string value;
    Kind kind;
    std::string expected;  // the device's name, or the file's name
  };
  // Devices come back in capitals however they were written, while file names keep their case.
  // Trimming touches only the ends: " out file.txt " becomes "out file.txt" with its inner blank.
  // A directory part makes a file of any name, as "./NUL" shows, and COM5 is a file because the
  // port names stop at 4.
  const Case cases[] = {
      {"", Kind::kUnset, ""},
      {" \t ", Kind::kUnset, ""},
      {"CON", Kind::kDevice, "CON"},
      {"con", Kind::kDevice, "CON"},
      {"  NUL  ", Kind::kDevice, "NUL"},
      {"ConOut$", Kind::kDevice, "CONOUT$"},
      {"conin$", Kind::kDevice, "CONIN$"},
      {"user", Kind::kDevice, "USER"},
      {"Err", Kind::kDevice, "ERR"},
      {"aux", Kind::kDevice, "AUX"},
      {"LINE", Kind::kDevice, "LINE"},
      {"prn", Kind::kDevice, "PRN"},
      {"com4", Kind::kDevice, "COM4"},
      {"LPT3", Kind::kDevice, "LPT3"},
      // An extension keeps the device, except for E, L, U and the console buffers.
      {"nul.txt", Kind::kDevice, "NUL"},
      {"CON.log", Kind::kDevice, "CON"},
      {"com1.a", Kind::kDevice, "COM1"},
      {"NUL.", Kind::kDevice, "NUL"},
      {"err.txt", Kind::kFile, "err.txt"},
      {"LPT1.out", Kind::kFile, "LPT1.out"},
      {"line.x", Kind::kFile, "line.x"},
      {"User.dat", Kind::kFile, "User.dat"},
      {"CONOUT$.txt", Kind::kFile, "CONOUT$.txt"},
      {"conin$.a", Kind::kFile, "conin$.a"},
      // Only the part before the last full stop counts.
      {"nul.a.b", Kind::kFile, "nul.a.b"},
      {"a.nul", Kind::kFile, "a.nul"},
      {"./NUL", Kind::kFile, "./NUL"},
      {"dir/con", Kind::kFile, "dir/con"},
      {"COM5", Kind::kFile, "COM5"},
      {"NULL", Kind::kFile, "NULL"},
      {" out file.txt ", Kind::kFile, "out file.txt"},
      {"%s%n%d", Kind::kFile, "%s%n%d"},
      {"\x01\x7f\xc3\xa9", Kind::kFile, "\x01\x7f\xc3\xa9"},
      {std::string(kPrintSettingMaxLength, 'x'), Kind::kFile,
       std::string(kPrintSettingMaxLength, 'x')},
      {std::string(kPrintSettingMaxLength + 1, 'x'), Kind::kUnset, ""},
      {std::string(kPrintSettingMaxLength + 1, ' ') + "NUL", Kind::kUnset, ""},
      {std::string(5000, 'x'), Kind::kUnset, ""},
  };
  for (const Case& c : cases) {
    const PrintDestination d = classify_print_setting(c.value);
    EXPECT_EQ(d.kind, c.kind) << '"' << c.value << '"';
    // The device entry is read only for kDevice. Unset results take the other branch, so they must
    // leave the file name empty.
    const std::string_view name = d.kind == Kind::kDevice ? d.device->name : d.file_name;
    EXPECT_EQ(name, c.expected) << '"' << c.value << '"';
  }
}

// The build of the library under test: caldrix takes 260 characters, brenmark 4096.
TEST(PrintDestination, TheLimitIsTheVariantsOwn) {
  constexpr size_t kLimit = kPrintSettingMaxLength;
  // Pins the constant to the build, since the cases below are computed from it and would pass with
  // any limit.
  EXPECT_EQ(kLimit, RTL_BRENMARK_SETTINGS ? 4096u : 260u);
  struct Case {
    std::string value;
    Kind kind;
  };
  // The length is the value's own, blanks included.
  const Case cases[] = {
      {std::string(kLimit - 1, 'x'), Kind::kFile},
      {std::string(kLimit, 'x'), Kind::kFile},
      {std::string(kLimit + 1, 'x'), Kind::kUnset},
      {std::string(kLimit - 4, ' ') + "NUL", Kind::kDevice},
      {std::string(kLimit - 3, ' ') + "NUL", Kind::kDevice},
      {std::string(kLimit - 2, ' ') + "NUL", Kind::kUnset},
  };
  // With a limit of 260, 257 blanks and "NUL" make 260 characters and still name the device; 258
  // blanks make 261, and the value counts as unset although its trimmed name has three characters.
  for (const Case& c : cases)
    EXPECT_EQ(classify_print_setting(c.value).kind, c.kind) << c.value.size() << " characters";

  // The second argument replaces the build's own limit, so the boundary at 4096 is tested in both
  // builds.
  EXPECT_EQ(classify_print_setting(std::string(4096, 'x'), 4096).kind, Kind::kFile);
  EXPECT_EQ(classify_print_setting(std::string(4097, 'x'), 4096).kind, Kind::kUnset);
}

TEST(PrintDestination, DevicesMeanTheirLinuxTargets) {
  struct Case {
    const char* name;
    DestinationClass destination;
    // Null for the standard streams, which are named by their class alone.
    const char* path;
  };
  // Port numbers start at 1 and the Linux devices at 0, so COM4 is ttyS3 and LPT4 is lp3. AUX and
  // LINE share the target of COM1, and PRN that of LPT1.
  const Case cases[] = {
      {"CON", DestinationClass::kStandardOutput, nullptr},
      {"CONOUT$", DestinationClass::kStandardOutput, nullptr},
      {"USER", DestinationClass::kStandardOutput, nullptr},
      {"ERR", DestinationClass::kStandardError, nullptr},
      {"CONIN$", DestinationClass::kStandardInput, nullptr},
      {"NUL", DestinationClass::kDevice, "/dev/null"},
      {"COM1", DestinationClass::kDevice, "/dev/ttyS0"},
      {"COM2", DestinationClass::kDevice, "/dev/ttyS1"},
      {"COM3", DestinationClass::kDevice, "/dev/ttyS2"},
      {"COM4", DestinationClass::kDevice, "/dev/ttyS3"},
      {"AUX", DestinationClass::kDevice, "/dev/ttyS0"},
      {"LINE", DestinationClass::kDevice, "/dev/ttyS0"},
      {"LPT1", DestinationClass::kDevice, "/dev/lp0"},
      {"LPT2", DestinationClass::kDevice, "/dev/lp1"},
      {"LPT3", DestinationClass::kDevice, "/dev/lp2"},
      {"LPT4", DestinationClass::kDevice, "/dev/lp3"},
      {"PRN", DestinationClass::kDevice, "/dev/lp0"},
  };
  for (const Case& c : cases) {
    const PrintDestination d = classify_print_setting(c.name);
    // This has to stop the test on failure, because the next lines follow the device pointer,
    // which has a meaning only for kDevice.
    ASSERT_EQ(d.kind, Kind::kDevice) << c.name;
    EXPECT_EQ(d.device->destination, c.destination) << c.name;
    // Compares the text and not the pointers, and accepts null on both sides, as the standard
    // streams need.
    EXPECT_STREQ(d.device->path, c.path) << c.name;
  }
}

}  // namespace
}  // namespace rtl
