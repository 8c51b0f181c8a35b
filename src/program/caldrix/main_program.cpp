// Built for caldrix's required instruction-set extensions. The gate must pass
// before any of them can run, so MAIN__ itself does nothing but call the gate
// and then the part of the program that may use them.
#include "program/caldrix/main_program.h"

#include <cstdint>

#include "cpu/gate.h"
#include "program/confirmation.h"
#include "rtl/io_api.h"

namespace {

using namespace confirmation;

// Static storage for the whole run; all zero bytes until the assignment.
char g_confirmation_field[kFieldLength];

constexpr uint8_t kListDescription[] = {RTL_ITEM_TEXT, RTL_FORM_LENGTH_ADDRESS, RTL_ITEM_END, 0x00};
constexpr uint64_t kWriteFlags = 0x1208384FF00;

[[gnu::noinline]] void write_confirmation() {
  rtl_set_reentrancy(&kThreadedReentrancy);
  rtl_assign_text(g_confirmation_field, kFieldLength, kText, kTextLength, 0);
  rtl_statement_context context;
  context.words[0] = 0;
  const uint64_t arguments[2] = {kFieldLength, reinterpret_cast<uintptr_t>(g_confirmation_field)};
  rtl_write_list_directed(&context, RTL_DEFAULT_OUTPUT_UNIT, kWriteFlags, kListDescription,
                          arguments);
}

}  // namespace

extern "C" int MAIN__() {
  cpu::feature_gate(0, cpu::kCaldrixRequiredSet);
  write_confirmation();
  return 1;
}

