// A main program for the tests: writes the confirmation record through the
// run-time library, as caldrix does, but without the processor gate, so that
// it runs directly on any host. With --own-handlers it first installs
// handlers of its own for SIGINT and SIGQUIT, which only say that they ran.
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

#include "rtl/io_api.h"

namespace {

char g_field[40];

void own_handler(int signal) {
  const char* line = signal == SIGINT ? "own handler: SIGINT\n" : "own handler: SIGQUIT\n";
  (void)write(2, line, std::strlen(line));
}

int32_t write_record() {
  static constexpr char kText[] = "The operation check was successful!";
  static constexpr uint8_t kList[] = {RTL_ITEM_TEXT, RTL_FORM_LENGTH_ADDRESS, RTL_ITEM_END, 0};
  rtl_assign_text(g_field, sizeof g_field, kText, sizeof kText - 1, 0);
  rtl_statement_context context;
  context.words[0] = 0;
  const uint64_t arguments[2] = {sizeof g_field, reinterpret_cast<uintptr_t>(g_field)};
  rtl_write_list_directed(&context, RTL_DEFAULT_OUTPUT_UNIT, 0, kList, arguments);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--own-handlers") == 0) {
    // The ordinary way; no SA_RESTART, so the library's write sees EINTR.
    struct sigaction action {};
    action.sa_handler = own_handler;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGQUIT, &action, nullptr);
  }
  return rtl_run_main_program(write_record);
}
