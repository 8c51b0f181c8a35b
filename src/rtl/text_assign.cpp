/*
 * Copies a string into a fixed-length destination, cutting a source that is too long and padding
 * behind one that is too short.
 */
#include <cstring>

#include "rtl/console_events.h"
#include "rtl/io_api.h"

extern "C" void rtl_assign_text(char* destination, int64_t destination_length, const char* source,
                                int64_t source_length, uint64_t fill) {
  rtl::EventCheckpoint checkpoint;
  if (destination_length <= 0) return;
  if (destination_length > source_length) {
    size_t copied = source_length > 0 ? static_cast<size_t>(source_length) : 0;
    // Copied before the padding, which could overwrite source bytes when the two areas overlap.
    std::memmove(destination, source, copied);
    std::memset(destination + copied, fill == 0 ? ' ' : '\0',
                static_cast<size_t>(destination_length) - copied);
  } else {
    std::memmove(destination, source, static_cast<size_t>(destination_length));
  }
}
