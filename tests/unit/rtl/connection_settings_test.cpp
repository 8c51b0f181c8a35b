// The settings read at a connection, as the build of the library under test
// reads them: brenmark's build reads FORT_NO_BUFFERING and
// FOR_CONTROL_VIRTUAL_RECL, caldrix's does not.
#include "rtl/connection_settings.h"

#include <stdlib.h>

#include <gtest/gtest.h>

#include "rtl/settings.h"
#include "rtl/virtual_recl_setting.h"

namespace rtl {
namespace {

TEST(ConnectionSettings, BrenmarksOwnSettingsAreReadInItsBuildOnly) {
  struct Case {
    const char* value;
    NumberSetting::State in_brenmark;
    int64_t number;
  };
  // The 0 in the last two cases is only a filler, as the number is compared for kNumber alone. The
  // empty value is present in the environment but still counts as unset.
  const Case cases[] = {{"100", NumberSetting::State::kNumber, 100},
                        {"-5", NumberSetting::State::kNumber, -5},
                        {"", NumberSetting::State::kUnset, 0},
                        {"abc", NumberSetting::State::kNotANumber, 0}};
  for (const Case& c : cases) {
    setenv("FOR_CONTROL_VIRTUAL_RECL", c.value, 1);
    const NumberSetting setting = setting_number(Setting::kControlVirtualRecl);
    // Removed before the checks, so that neither the next case nor a later test inherits it.
    unsetenv("FOR_CONTROL_VIRTUAL_RECL");
    // In the build that doesn't read this setting, even "100" has to come back as unset.
    EXPECT_EQ(setting.state, RTL_BRENMARK_SETTINGS ? c.in_brenmark : NumberSetting::State::kUnset)
        << '"' << c.value << '"';
    if (setting.state == NumberSetting::State::kNumber) EXPECT_EQ(setting.value, c.number);
  }
  setenv("FORT_NO_BUFFERING", "yes", 1);
  EXPECT_EQ(setting_is_true(Setting::kNoBuffering), bool(RTL_BRENMARK_SETTINGS));
  unsetenv("FORT_NO_BUFFERING");
}

// Only brenmark's build complains, on its standard output stream.
TEST(ConnectionSettings, VirtualRecordLengthThatIsNoNumberDrawsTheComplaintInBrenmarksBuild) {
  setenv("FOR_CONTROL_VIRTUAL_RECL", "abc", 1);
  // The capture has to start before the settings are read, because the complaint is written during
  // that call. It redirects the descriptor itself, so output that bypasses stdio is caught too.
  testing::internal::CaptureStdout();
  (void)read_connection_settings();
  const std::string out = testing::internal::GetCapturedStdout();
  unsetenv("FOR_CONTROL_VIRTUAL_RECL");
  // The complaint ends in CR LF, and the other build has to print nothing at all.
  EXPECT_EQ(out, RTL_BRENMARK_SETTINGS ? std::string(kVirtualRecordLengthMessage) + "\r\n" : "");
}

TEST(ConnectionSettings, BufferStdoutIsReadInBothBuilds) {
  setenv("FORT_BUFFER_STDOUT", "yes", 1);
  // The second call sees the variable gone, so the settings must be read afresh at every call and
  // not kept from the first.
  EXPECT_TRUE(read_connection_settings().buffered);
  unsetenv("FORT_BUFFER_STDOUT");
  EXPECT_FALSE(read_connection_settings().buffered);
}

}  // namespace
}  // namespace rtl
