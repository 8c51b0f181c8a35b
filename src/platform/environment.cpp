/*
 * Forwards to getenv, so an unset variable gives nullptr.
 */
#include "platform/environment.h"

#include <cstdlib>

namespace platform {

const char* environment_value(const char* name) { return std::getenv(name); }

}  // namespace platform
