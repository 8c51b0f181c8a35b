// Start-up and shut-down of the run-time library around the main program.
#pragma once

#include "rtl/io_api.h"

namespace rtl {

// Runs once; later calls find it done. Registered as a start-up initialiser,
// and called again by rtl_run_main_program.
void initialise();

// Closes the units and returns the exit status of a normal run; when the
// records that a buffered unit held cannot be written, reports message 38
// and returns 38.
int finish();

}  // namespace rtl
