// FOR_CONTROL_VIRTUAL_RECL, one of brenmark's connection settings: the record
// length above which a unit's record area is allocated piece by piece.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rtl {

inline constexpr int64_t kDefaultVirtualRecordLength = 20480;  // 0: never piece by piece
inline constexpr size_t kVirtualRecordLengthMaxText = 99;

// The line written when the value is not a number.
inline constexpr std::string_view kVirtualRecordLengthMessage =
    "FOR_CONTROL_VIRTUAL_RECL must be defined as a number; zero turns off virtualization.";

// The value as a signed decimal number: blanks around it, one optional sign,
// digits, nothing else, fewer than 100 characters, within 64 bits. nullopt
// when it does not read so.
std::optional<int64_t> parse_virtual_record_length(std::string_view text);

}  // namespace rtl
