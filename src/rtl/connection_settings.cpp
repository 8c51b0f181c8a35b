#include "rtl/connection_settings.h"

#include <cstdio>
#include <optional>

#include "rtl/settings.h"
#include "rtl/virtual_recl_setting.h"

namespace rtl {

namespace {

#if RTL_BRENMARK_SETTINGS
int64_t virtual_record_length() {
  const std::optional<std::string_view> text = setting_text("FOR_CONTROL_VIRTUAL_RECL");
  if (!text || text->empty()) return kDefaultVirtualRecordLength;
  if (std::optional<int64_t> value = parse_virtual_record_length(*text)) return *value;
  // The stream is in text mode on the system this library was designed for:
  // its line end leaves as CR LF.
  std::fwrite(kVirtualRecordLengthMessage.data(), 1, kVirtualRecordLengthMessage.size(), stdout);
  std::fputs("\r\n", stdout);
  return kDefaultVirtualRecordLength;
}
#endif

}  // namespace

ConnectionSettings read_connection_settings() {
  ConnectionSettings settings;
#if RTL_BRENMARK_SETTINGS
  // An unbuffered connection is what the default output unit has anyway;
  // FORT_BUFFER_STDOUT below can still buffer it.
  if (setting_is_true("FORT_NO_BUFFERING")) settings.buffered = false;
  settings.virtual_record_length = virtual_record_length();
#else
  settings.virtual_record_length = kDefaultVirtualRecordLength;
#endif
  if (setting_is_true("FORT_BUFFER_STDOUT")) settings.buffered = true;
  return settings;
}

}  // namespace rtl
