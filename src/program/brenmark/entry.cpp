// The program entry of brenmark: the run-time library's initialisation (a
// second time), the version entry, the finish. The processor-feature word is
// filled already, so there is no gate call here.
#include "program/brenmark/versions.h"
#include "rtl/io_api.h"

int main() { return rtl_run_main_program(brenmark); }
