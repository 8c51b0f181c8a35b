#pragma once

// The main program of caldrix: the processor-feature gate, then the
// confirmation record on the default output unit. Its result is not used.
extern "C" int MAIN__();
