// Which message reports a failed connection of a unit: one table from the
// platform's error codes to message numbers.
#pragma once

#include "platform/os_error.h"

namespace rtl {

struct OpenFailure {
  int message;
  bool with_os_line;  // the report shows the system's text first
};

OpenFailure open_failure_message(const platform::OsError& error);

}  // namespace rtl
