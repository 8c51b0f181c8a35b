// The run-time library's numbered messages: one table, one place.
#pragma once

#include <cstdint>

namespace rtl {

enum class Severity : uint8_t { kInfo, kWarning, kError, kSevere };

enum MessageNumber : int {
  kMsgPermissionDenied = 9,
  kMsgCannotOverwrite = 10,
  kMsgFileNotFound = 29,
  kMsgOpenFailure = 30,
  kMsgWriteError = 38,
  kMsgNoMemory = 41,
  kMsgNoSuchDevice = 42,
  kMsgFileNameError = 43,
  kMsgWriteReadOnly = 47,
  kMsgTerminatorSyntax = 96,
  kMsgConsoleEvent = 200,
};

struct Message {
  int number;
  Severity severity;
  const char* text;  // %d and %s are filled in order; nothing else is special
};

// The message with this number; a message of its own for unknown numbers.
const Message& find_message(int number);

const char* severity_word(Severity severity);

}  // namespace rtl
