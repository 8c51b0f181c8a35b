// Process environment, read by name. The run-time library never keeps the
// pointer past the parse of the value.
#pragma once

namespace platform {

// The value of the variable, or nullptr when it is unset.
const char* environment_value(const char* name);

}  // namespace platform
