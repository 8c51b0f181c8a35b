// Where FOR_PRINT sends the default output unit: nowhere else (unset), one of
// the device names, or a file. Pure: the caller reads the setting.
#pragma once

#include <cstddef>
#include <string_view>

#include "rtl/settings.h"
#include "rtl/unit.h"

namespace rtl {

// The longest FOR_PRINT value that is taken; a longer one counts as unset.
inline constexpr size_t kPrintSettingMaxLength = setting_rule(Setting::kPrint).max_length;

// A device name and what it means on this system.
struct Device {
  std::string_view name;          // upper case; the unit's name in reports
  DestinationClass destination;   // standard output, error, input, or a device
  const char* path;               // opened by name; nullptr for the standard streams
};

struct PrintDestination {
  enum class Kind { kUnset, kDevice, kFile };
  Kind kind = Kind::kUnset;
  const Device* device = nullptr;  // kDevice
  std::string_view file_name;      // kFile: the value without its blanks
};

// Classifies a FOR_PRINT value: empty, all blanks or longer than `max_length`
// is unset; a name whose part before its last full stop (all of it without
// one) is a device name, in any case, is that device, unless an extension
// follows and the name begins with E, L or U or that part is CONOUT$ or
// CONIN$; anything else is a file.
PrintDestination classify_print_setting(std::string_view value,
                                        size_t max_length = kPrintSettingMaxLength);

}  // namespace rtl
