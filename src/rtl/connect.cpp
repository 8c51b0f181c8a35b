#include "rtl/connect.h"

#include <cstring>

#include "platform/files.h"

namespace rtl {

namespace {

void set_name(Unit& unit, const char* name) {
  size_t n = std::strlen(name);
  if (n > kMaxNameLength) n = kMaxNameLength;
  std::memcpy(unit.name, name, n);
  unit.name[n] = '\0';
}

}  // namespace

int connect_default_output(Unit& unit, uint64_t statement_flags) {
  platform::StdHandleInfo out = platform::std_handle_info(platform::StdStream::kOutput);
  unit.handle = out.handle;  // a null handle is taken as it is
  unit.file_type = out.type;
  unit.destination = DestinationClass::kStandardOutput;
  unit.owns_handle = false;
  set_name(unit, "CONOUT$");

  unit.disk_file_mark = unit.file_type == platform::FileType::kDisk;
  unit.carriage_control = CarriageControl::kList;
  unit.terminator = kCrLf;
  unit.statement_flags = statement_flags;
  unit.position = 0;
  unit.leading_blank = true;
  unit.has_item = false;
  unit.connected = true;
  return 0;
}

}  // namespace rtl
