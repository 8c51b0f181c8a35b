/*
 * Holds the fixed table of numbered messages and looks them up for the report code, which fills
 * the placeholders itself. Lookup yields a reference into constant data, so callers may keep it
 * and never free it.
 */
#include "rtl/messages.h"

namespace rtl {

namespace {

constexpr Message kMessages[] = {
    {kMsgPermissionDenied, Severity::kSevere, "permission to access file denied, unit %d, file %s"},
    {kMsgCannotOverwrite, Severity::kSevere, "cannot overwrite existing file, unit %d, file %s"},
    {kMsgFileNotFound, Severity::kSevere, "file not found, unit %d, file %s"},
    {kMsgOpenFailure, Severity::kSevere, "open failure, unit %d, file %s"},
    {kMsgWriteError, Severity::kSevere, "error during write, unit %d, file %s"},
    {kMsgNoMemory, Severity::kSevere, "insufficient virtual memory"},
    {kMsgNoSuchDevice, Severity::kSevere, "no such device, unit %d, file %s"},
    {kMsgFileNameError, Severity::kSevere, "file name specification error, unit %d, file %s"},
    {kMsgWriteReadOnly, Severity::kSevere, "write to READONLY file, unit %d, file %s"},
    {kMsgTerminatorSyntax, Severity::kWarning,
     "FOR_FMT_TERMINATOR was ignored because of erroneous syntax"},
    {kMsgConsoleEvent, Severity::kError, "program aborting due to %s event"},
};

constexpr Message kUnknownMessage = {0, Severity::kSevere, "unknown run-time error"};

// Indexed by the value of Severity, so the order must match that enum: kInfo is 0 and gives
// "info", kSevere is 3 and gives "severe".
constexpr const char* kSeverityWords[] = {"info", "warning", "error", "severe"};

}  // namespace

const Message& find_message(int number) {
  for (const Message& m : kMessages)
    if (m.number == number) return m;
  // An unlisted number still gives a printable message, but the report line then shows 0 instead
  // of the number asked for.
  return kUnknownMessage;
}

const char* severity_word(Severity severity) { return kSeverityWords[static_cast<int>(severity)]; }

}  // namespace rtl
