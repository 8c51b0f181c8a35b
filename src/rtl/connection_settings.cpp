#include "rtl/connection_settings.h"

#include <cstdio>
#include <optional>

#include "rtl/settings.h"
#include "rtl/virtual_recl_setting.h"

namespace rtl {

namespace {

// The record length it sets (kDefaultVirtualRecordLength when unset) is far
// above any record of ours, so of this setting only a value that is not a
// number shows: as its complaint. Unset in caldrix's build, which does not
// read it.
void check_virtual_record_length() {
  if (setting_number(Setting::kControlVirtualRecl).state != NumberSetting::State::kNotANumber)
    return;
  // The stream is in text mode on the system this library was designed for:
  // its line end leaves as CR LF.
  std::fwrite(kVirtualRecordLengthMessage.data(), 1, kVirtualRecordLengthMessage.size(), stdout);
  std::fputs("\r\n", stdout);
}

}  // namespace

ConnectionSettings read_connection_settings() {
  ConnectionSettings settings;
  // An unbuffered connection is what the default output unit has anyway;
  // FORT_BUFFER_STDOUT below can still buffer it.
  if (setting_is_true(Setting::kNoBuffering)) settings.buffered = false;
  check_virtual_record_length();
  if (setting_is_true(Setting::kBufferStdout)) settings.buffered = true;
  return settings;
}

}  // namespace rtl
