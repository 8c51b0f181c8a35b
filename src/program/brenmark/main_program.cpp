// The main program of brenmark, compiled twice: with BRENMARK_SPECIFIC=1 for
// the version set (it passes the gate itself, which cannot refuse: the
// version was chosen by the same test), with BRENMARK_SPECIFIC=0 for the
// baseline (it turns the flush modes on itself and checks nothing).
#include <cstdint>
#include <cstring>

#include "program/brenmark/versions.h"
#include "program/confirmation.h"
#include "rtl/io_api.h"

#if BRENMARK_SPECIFIC
#include "cpu/gate.h"
#define BRENMARK_VERSION brenmark_specific
#else
#include "cpu/mxcsr.h"
#define BRENMARK_VERSION brenmark_generic
#endif

namespace {

using namespace confirmation;

// Static storage for the whole run.
char g_confirmation_field[kFieldLength];

constexpr uint32_t kMaskAllFlushDenormals = 0x10000;
constexpr uint64_t kWriteFlags = 0x801208384FF00;

#if !BRENMARK_SPECIFIC
void turn_flush_modes_on() {
  cpu::write_mxcsr(cpu::read_mxcsr() | cpu::kMxcsrFlushToZero | cpu::kMxcsrDenormalsAreZero);
}
#endif

}  // namespace

extern "C" int32_t BRENMARK_VERSION() {
#if BRENMARK_SPECIFIC
  cpu::feature_gate(cpu::kFlushToZero | cpu::kDenormalsAreZero, cpu::kBrenmarkVersionSet);
#else
  turn_flush_modes_on();
#endif
  rtl_set_fp_exception_mode(&kMaskAllFlushDenormals);
  rtl_set_reentrancy(&kThreadedReentrancy);

  // The field is filled by stores, the list description built in this frame.
  std::memcpy(g_confirmation_field, kText, kTextLength);
  std::memset(g_confirmation_field + kTextLength, ' ', kFieldLength - kTextLength);
  const uint8_t list[4] = {RTL_ITEM_TEXT, RTL_FORM_LENGTH_ADDRESS, RTL_ITEM_END, 0x00};
  rtl_statement_context context;
  context.words[0] = 0;
  const uint64_t arguments[2] = {kFieldLength, reinterpret_cast<uintptr_t>(g_confirmation_field)};
  return rtl_write_list_directed(&context, RTL_DEFAULT_OUTPUT_UNIT, kWriteFlags, list, arguments);
}
