#include "rtl/print_destination.h"

#include "rtl/settings.h"

namespace rtl {

namespace {

constexpr const char* kCom1 = "/dev/ttyS0";
constexpr const char* kLpt1 = "/dev/lp0";

// The 17 device names. The console names are the process's standard streams
// as they are, so they follow a redirection.
constexpr Device kDevices[] = {
    {"CON", DestinationClass::kStandardOutput, nullptr},
    {"CONOUT$", DestinationClass::kStandardOutput, nullptr},
    {"USER", DestinationClass::kStandardOutput, nullptr},
    {"ERR", DestinationClass::kStandardError, nullptr},
    {"CONIN$", DestinationClass::kStandardInput, nullptr},
    {"NUL", DestinationClass::kDevice, "/dev/null"},
    {"COM1", DestinationClass::kDevice, kCom1},
    {"COM2", DestinationClass::kDevice, "/dev/ttyS1"},
    {"COM3", DestinationClass::kDevice, "/dev/ttyS2"},
    {"COM4", DestinationClass::kDevice, "/dev/ttyS3"},
    {"AUX", DestinationClass::kDevice, kCom1},
    {"LINE", DestinationClass::kDevice, kCom1},
    {"PRN", DestinationClass::kDevice, kLpt1},
    {"LPT1", DestinationClass::kDevice, kLpt1},
    {"LPT2", DestinationClass::kDevice, "/dev/lp1"},
    {"LPT3", DestinationClass::kDevice, "/dev/lp2"},
    {"LPT4", DestinationClass::kDevice, "/dev/lp3"},
};

const Device* find_device(std::string_view stem) {
  for (const Device& device : kDevices)
    if (equals_ignoring_case(stem, device.name)) return &device;
  return nullptr;
}

// With an extension behind it, a device name stays a device only when it
// does not begin with E, L or U and is not one of the two console buffers.
bool keeps_device_with_extension(const Device& device) {
  const char first = device.name.front();
  if (first == 'E' || first == 'L' || first == 'U') return false;
  return device.name != "CONOUT$" && device.name != "CONIN$";
}

}  // namespace

PrintDestination classify_print_setting(std::string_view value, size_t max_length) {
  if (value.size() > max_length) return {};
  const std::string_view name = trim_blanks(value);
  if (name.empty()) return {};
  const size_t dot = name.rfind('.');
  const bool has_extension = dot != std::string_view::npos;
  const Device* device = find_device(has_extension ? name.substr(0, dot) : name);
  if (device && (!has_extension || keeps_device_with_extension(*device)))
    return {PrintDestination::Kind::kDevice, device, {}};
  return {PrintDestination::Kind::kFile, nullptr, name};
}

}  // namespace rtl
