// FOR_CONTROL_VIRTUAL_RECL, one of brenmark's connection settings: the record
// length above which a unit's record area is allocated piece by piece.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "rtl/settings.h"

namespace rtl {

inline constexpr int64_t kDefaultVirtualRecordLength = 20480;  // 0: never piece by piece
inline constexpr size_t kVirtualRecordLengthMaxText =
    setting_rule(Setting::kControlVirtualRecl).max_length;

// The line written when the value is not a number.
inline constexpr std::string_view kVirtualRecordLengthMessage =
    "FOR_CONTROL_VIRTUAL_RECL must be defined as a number; zero turns off virtualization.";

// The value as a signed decimal number (parse_setting_number) of fewer than
// 100 characters; nullopt when it does not read so.
std::optional<int64_t> parse_virtual_record_length(std::string_view text);

}  // namespace rtl
