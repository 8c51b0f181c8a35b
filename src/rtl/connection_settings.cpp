#include "rtl/connection_settings.h"

#include <cstdio>
#include <optional>

#include "rtl/settings.h"
#include "rtl/virtual_recl_setting.h"

namespace rtl {

namespace {

// Unset in caldrix's build, which does not read it.
int64_t virtual_record_length() {
  const NumberSetting setting = setting_number(Setting::kControlVirtualRecl);
  switch (setting.state) {
    case NumberSetting::State::kNumber:
      return setting.value;
    case NumberSetting::State::kNotANumber:
      // The stream is in text mode on the system this library was designed
      // for: its line end leaves as CR LF.
      std::fwrite(kVirtualRecordLengthMessage.data(), 1, kVirtualRecordLengthMessage.size(), stdout);
      std::fputs("\r\n", stdout);
      break;
    case NumberSetting::State::kUnset:
      break;
  }
  return kDefaultVirtualRecordLength;
}

}  // namespace

ConnectionSettings read_connection_settings() {
  ConnectionSettings settings;
  // An unbuffered connection is what the default output unit has anyway;
  // FORT_BUFFER_STDOUT below can still buffer it.
  if (setting_is_true(Setting::kNoBuffering)) settings.buffered = false;
  settings.virtual_record_length = virtual_record_length();
  if (setting_is_true(Setting::kBufferStdout)) settings.buffered = true;
  return settings;
}

}  // namespace rtl
