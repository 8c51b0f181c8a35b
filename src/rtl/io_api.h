// What a program calls: the whole contract between a program (its entry and
// its main program) and the run-time library. Everything else in this folder
// is internal.
#pragma once

#include <cstdint>

extern "C" {

// Scratch area of one I/O statement. The caller clears the first word; the
// library keeps the statement's unit there while the statement runs.
struct rtl_statement_context {
  uint64_t words[8];
};

// List description: two-byte entries, an item type then an argument form.
enum : uint8_t {
  RTL_ITEM_END = 0x01,
  RTL_ITEM_TEXT = 0x38,          // text whose length comes with its argument
  RTL_FORM_LENGTH_ADDRESS = 0x04  // two argument words: signed length, address
};

// Statement flags word.
enum : uint64_t {
  RTL_FLAG_STATUS_CLAUSE = 1ull << 0,  // failures come back as a status; the only bit read
};

inline constexpr int32_t RTL_DEFAULT_OUTPUT_UNIT = -1;

// The program entry's one call: the library's initialisation (a second time;
// the start-up initialisers ran it before main), the main program, whose
// result is not used, then the finish. Returns the finish's result, the exit
// status: 0, or 38 when records a buffered unit held could not be written.
int32_t rtl_run_main_program(int32_t (*main_program)());

// One list-directed write statement. Returns 0, or with the status clause
// the message number of a failure; without it a failure does not return.
int32_t rtl_write_list_directed(rtl_statement_context* context, int32_t unit, uint64_t flags,
                                const uint8_t* list, const void* arguments);

// Stores *mode (3 only queries) and returns the previous reentrancy mode.
int32_t rtl_set_reentrancy(const int32_t* mode);

// Records the floating-point exception mode and programs the SSE and x87
// units from it; returns the previous mode.
uint32_t rtl_set_fp_exception_mode(const uint32_t* mode);

// Fixed-length text assignment: copies the source, then fills the rest of a
// longer destination with blanks (fill 0) or zero bytes (any other fill).
void rtl_assign_text(char* destination, int64_t destination_length, const char* source,
                     int64_t source_length, uint64_t fill);

}  // extern "C"
