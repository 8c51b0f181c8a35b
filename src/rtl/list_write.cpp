// The list-directed write statement: connect on first use, form the record
// from the output list, end it, release the unit.
#include <cstring>

#include "rtl/connect.h"
#include "rtl/console_events.h"
#include "rtl/handover.h"
#include "rtl/io_api.h"
#include "rtl/messages.h"
#include "rtl/report.h"
#include "rtl/unit_table.h"

namespace rtl {

namespace {

void begin_record_if_needed(Unit& unit) {
  if (!unit.leading_blank) return;
  // Every new list-directed record begins with one blank.
  unit.record[0] = ' ';
  unit.position = 1;
  unit.leading_blank = false;
}

// Copies a text item; what does not fit on the line continues on new records,
// each with its own leading blank.
platform::OsError put_text(Unit& unit, const char* text, size_t length) {
  if (unit.has_item && !unit.leading_blank && unit.position + length > kLineWidth)
    if (platform::OsError e = end_record(unit)) return e;
  for (;;) {
    begin_record_if_needed(unit);
    size_t room = kLineWidth - unit.position;
    size_t n = length < room ? length : room;
    std::memcpy(unit.record + unit.position, text, n);
    unit.position += n;
    text += n;
    length -= n;
    if (length == 0) break;
    if (platform::OsError e = end_record(unit)) return e;
  }
  unit.has_item = true;
  return {};
}

// Walks the list description; returns 0 or a message number.
int transfer_items(Unit& unit, const uint8_t* list, const void* arguments) {
  const uint64_t* args = static_cast<const uint64_t*>(arguments);
  for (const uint8_t* entry = list;; entry += 2) {
    const uint8_t type = entry[0], form = entry[1];
    if (type == RTL_ITEM_TEXT && form == RTL_FORM_LENGTH_ADDRESS) {
      int64_t length = static_cast<int64_t>(args[0]);
      const char* text = reinterpret_cast<const char*>(args[1]);
      args += 2;
      if (platform::OsError e = put_text(unit, text, length > 0 ? size_t(length) : 0)) {
        unit.last_error = e;
        return kMsgWriteError;
      }
      continue;
    }
    // The end of the list; the compiler emits no other entries for us.
    return 0;
  }
}

// A failed statement: back to the caller with the status clause, otherwise
// reported, and the process ends.
int32_t fail(rtl_statement_context* context, Unit* unit, uint64_t flags, int number) {
  const platform::OsError error = unit->last_error;
  MessageArgs args{unit->number, unit->name};
  context->words[0] = 0;
  release_unit(unit);
  if (flags & RTL_FLAG_STATUS_CLAUSE) return number;
  report_fatal(number, args, error ? &error : nullptr);
}

}  // namespace

}  // namespace rtl

extern "C" int32_t rtl_write_list_directed(rtl_statement_context* context, int32_t unit_number,
                                           uint64_t flags, const uint8_t* list,
                                           const void* arguments) {
  using namespace rtl;
  EventCheckpoint checkpoint;
  Unit* unit = acquire_unit(unit_number);
  if (unit == nullptr) {
    if (flags & RTL_FLAG_STATUS_CLAUSE) return kMsgOpenFailure;
    report_fatal(kMsgOpenFailure, {unit_number, ""});
  }
  context->words[0] = reinterpret_cast<uintptr_t>(unit);
  unit->last_error = {};
  if (!unit->connected)
    if (int number = connect_default_output(*unit)) return fail(context, unit, flags, number);
  // A destination that could be opened for reading only takes no record.
  if (unit->read_only) return fail(context, unit, flags, kMsgWriteReadOnly);

  if (int number = transfer_items(*unit, list, arguments)) return fail(context, unit, flags, number);
  if (platform::OsError e = end_record(*unit)) {
    unit->last_error = e;
    return fail(context, unit, flags, kMsgWriteError);
  }
  context->words[0] = 0;
  release_unit(unit);
  return 0;
}
