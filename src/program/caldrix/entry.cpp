// The program entry of caldrix: make sure the processor-feature word is
// detected, then run the main program between the run-time library's
// initialisation and finish. The finish's result is the exit status.
#include "cpu/gate.h"
#include "program/caldrix/main_program.h"
#include "rtl/io_api.h"

int main() {
  cpu::feature_gate(0, cpu::FeatureWord{});
  return rtl_run_main_program(MAIN__);
}
