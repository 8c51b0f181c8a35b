// Start-up and shut-down of the run-time library around the main program.
#pragma once

namespace rtl {

// Runs once; later calls find it done. Registered as a start-up initialiser,
// and called again by the program entry.
void initialise();

// Closes the units and returns the exit status of a normal run; when the
// records that a buffered unit held cannot be written, reports message 38
// and returns 38.
int finish();

using MainProgram = int (*)();

// The program entry's common part: the initialisation (a second time), the
// main program, whose result is not used, then the finish.
int run_main_program(MainProgram main_program);

}  // namespace rtl
