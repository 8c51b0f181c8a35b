/*
 * Connects the default output unit in two stages. First the print setting is classified as a
 * device, a file or unset, and the matching helper fills in the unit's name, destination, handle
 * and file type. Then connect_default_output derives the terminator, buffering and record state,
 * which need the file type to be known. Helpers return 0 or a message number, and a non-zero
 * number goes straight up to the caller with the handle still null.
 */
#include "rtl/connect.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/files.h"
#include "platform/process.h"
#include "rtl/absolute_path.h"
#include "rtl/connection_settings.h"
#include "rtl/messages.h"
#include "rtl/open_errors.h"
#include "rtl/print_destination.h"
#include "rtl/report.h"
#include "rtl/settings.h"
#include "rtl/terminator_setting.h"

namespace rtl {

namespace {

// A name longer than kMaxNameLength is cut, so the terminating zero always has its place at index
// n.
void set_name(Unit& unit, std::string_view name) {
  size_t n = name.size() < kMaxNameLength ? name.size() : kMaxNameLength;
  std::memcpy(unit.name, name.data(), n);
  unit.name[n] = '\0';
}

// Keeps the system's error with the unit only when its report shows it.
int connection_failure(Unit& unit, const platform::OsError& error) {
  const OpenFailure failure = open_failure_message(error);
  unit.last_error = failure.with_os_line ? error : platform::OsError{};
  return failure.message;
}

void take_handle(Unit& unit, const platform::HandleInfo& info) {
  unit.handle = info.handle;
  unit.file_type = info.type;
}

// The stream's handle as it is now; one the process lacks is the null handle.
void take_standard_stream(Unit& unit, platform::StdStream stream) {
  take_handle(unit, platform::std_handle_info(stream));
  // Only standard output on a character device gets text mode; redirected to a file or pipe, or
  // for standard error, it stays off.
  unit.text_mode = stream == platform::StdStream::kOutput && unit.handle != platform::kNullHandle &&
                   unit.file_type == platform::FileType::kChar;
}

int connect_device(Unit& unit, const Device& device) {
  set_name(unit, device.name);
  unit.destination = device.destination;
  switch (device.destination) {
    case DestinationClass::kStandardOutput:
      take_standard_stream(unit, platform::StdStream::kOutput);
      return 0;
    case DestinationClass::kStandardError:
      take_standard_stream(unit, platform::StdStream::kError);
      return 0;
    case DestinationClass::kStandardInput:
      take_standard_stream(unit, platform::StdStream::kInput);
      return 0;
    // These two are opened by path below, and the unit then owns the handle. The standard streams
    // returned above stay unowned.
    case DestinationClass::kDevice:
    case DestinationClass::kFile:
      break;
  }
  platform::HandleInfo opened;
  if (platform::OsError error = platform::open_device(device.path, &opened))
    return connection_failure(unit, error);
  take_handle(unit, opened);
  unit.owns_handle = true;
  return 0;
}

// Opens the named file for reading and writing, created when missing and
// never truncated; when that is refused for access, for reading only, and
// the unit's writes then fail.
int connect_file(Unit& unit, std::string_view name) {
  unit.destination = DestinationClass::kFile;
  char directory[kMaxNameLength + 1] = "";
  // The name must not be empty, because front() needs a first character. An absolute name leaves
  // the directory empty.
  if (name.front() != '/')
    if (platform::OsError error = platform::current_directory(directory, sizeof directory)) {
      // No absolute path exists yet, so the report gets the name as it was given.
      set_name(unit, name);
      return connection_failure(unit, error);
    }
  if (make_absolute_path(directory, name, unit.name, sizeof unit.name) == 0) {
    set_name(unit, name);
    return connection_failure(unit, {platform::kFilenameTooLong, 0});
  }
  platform::HandleInfo opened;
  platform::OsError error = platform::create_file(unit.name, platform::Access::kReadWrite,
                                                  platform::Disposition::kOpenAlways, &opened);
  // An OsError is true on failure, so the negated call means the read-only open succeeded. It uses
  // kOpenExisting, so the retry creates nothing. If it fails too, error still holds the first
  // refusal, and that one is reported.
  if (error.code == platform::kAccessDenied &&
      !platform::create_file(unit.name, platform::Access::kReadOnly,
                             platform::Disposition::kOpenExisting, &opened)) {
    unit.read_only = true;
    error = {};
  }
  if (error) return connection_failure(unit, error);
  take_handle(unit, opened);
  unit.owns_handle = true;
  return 0;
}

int connect_destination(Unit& unit) {
  // An unset variable is passed as an empty view, so it is classified just like one set to empty
  // text.
  const PrintDestination destination =
      classify_print_setting(setting_text(Setting::kPrint).value_or(std::string_view()));
  switch (destination.kind) {
    case PrintDestination::Kind::kDevice:
      return connect_device(unit, *destination.device);
    case PrintDestination::Kind::kFile:
      return connect_file(unit, destination.file_name);
    case PrintDestination::Kind::kUnset:
      break;
  }
  set_name(unit, "CONOUT$");
  unit.destination = DestinationClass::kStandardOutput;
  take_standard_stream(unit, platform::StdStream::kOutput);  // a null handle is taken as it is
  return 0;
}

// FOR_FMT_TERMINATOR, read and judged once per run, at the first connection
// of a formatted unit: the terminator it gives the default output unit.
const std::optional<Terminator>& default_unit_terminator() {
  // The static initialiser runs once, so a syntax error is reported once however often units
  // connect.
  static const std::optional<Terminator> terminator = [] {
    const std::optional<std::string_view> text = setting_text(Setting::kFmtTerminator);
    if (!text) return std::optional<Terminator>();
    const TerminatorSetting setting = parse_terminator_setting(*text);
    if (setting.syntax_error) report(kMsgTerminatorSyntax, {});
    return setting.default_terminator;
  }();
  return terminator;
}

}  // namespace

int connect_default_output(Unit& unit) {
  // Reset before connecting, since the helpers set these fields only on some paths.
  unit.handle = platform::kNullHandle;
  unit.owns_handle = false;
  unit.read_only = false;
  unit.text_mode = false;
  if (int number = connect_destination(unit)) return number;

  unit.disk_file_mark = unit.file_type == platform::FileType::kDisk;
  // Has to precede the unit's first write, which could already exceed the limit.
  if (unit.disk_file_mark) platform::ignore_file_size_signal();
  unit.terminator = default_unit_terminator().value_or(kCrLf);
  const ConnectionSettings settings = read_connection_settings();
  if (settings.buffered) {
    unit.buffer = static_cast<char*>(std::malloc(kBlockSize));
    if (unit.buffer == nullptr) {
      // Only a handle opened here is closed; a standard stream belongs to the process.
      if (unit.owns_handle) platform::close_handle(unit.handle);
      unit.handle = platform::kNullHandle;
      return kMsgNoMemory;
    }
    unit.buffered = 0;
  }
  unit.position = 0;
  unit.leading_blank = true;
  unit.has_item = false;
  unit.connected = true;
  return 0;
}

}  // namespace rtl
