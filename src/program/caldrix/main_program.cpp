// Built for caldrix's required instruction-set extensions. The gate must pass
// before any of them can run, so MAIN__ itself does nothing but call the gate
// and then the part of the program that may use them.
#include "program/caldrix/main_program.h"

#include <cstdint>

#include "cpu/gate.h"
#include "rtl/io_api.h"

namespace {

constexpr char kConfirmationText[] = "The operation check was successful!";
constexpr int64_t kConfirmationTextLength = sizeof kConfirmationText - 1;  // 35
constexpr int64_t kConfirmationFieldLength = 40;

// Static storage for the whole run; all zero bytes until the assignment.
char g_confirmation_field[kConfirmationFieldLength];

constexpr int32_t kThreadedReentrancy = 2;
constexpr uint8_t kListDescription[] = {RTL_ITEM_TEXT, RTL_FORM_LENGTH_ADDRESS, RTL_ITEM_END, 0x00};
constexpr uint64_t kWriteFlags = 0x1208384FF00;
constexpr cpu::FeatureWord kRequiredSet{{0x117FE}};  // X87 .. SSE4_2, POPCNT, AVX

[[gnu::noinline]] void write_confirmation() {
  rtl_set_reentrancy(&kThreadedReentrancy);
  rtl_assign_text(g_confirmation_field, kConfirmationFieldLength, kConfirmationText,
                  kConfirmationTextLength, 0);
  rtl_statement_context context;
  context.words[0] = 0;
  const uint64_t arguments[2] = {static_cast<uint64_t>(kConfirmationFieldLength),
                                 reinterpret_cast<uintptr_t>(g_confirmation_field)};
  rtl_write_list_directed(&context, RTL_DEFAULT_OUTPUT_UNIT, kWriteFlags, kListDescription,
                          arguments);
}

}  // namespace

extern "C" int MAIN__() {
  cpu::feature_gate(0, kRequiredSet);
  write_confirmation();
  return 1;
}

