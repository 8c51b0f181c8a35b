#include "rtl/virtual_recl_setting.h"

namespace rtl {

std::optional<int64_t> parse_virtual_record_length(std::string_view text) {
  return parse_setting_number(text, kVirtualRecordLengthMaxText);
}

}  // namespace rtl
