// brenmark's main program: a version entry and two versions of one source,
// all named after the program unit. The traceback shows each as "brenmark".
#pragma once

#include <cstdint>

extern "C" {

// The version entry: turns flush-to-zero and denormals-are-zero on, then
// jumps (does not call) to the version the version pointer holds.
int32_t brenmark() asm("brenmark");

// Built for the version set; called only when the processor offers it.
int32_t brenmark_specific() asm("brenmark.specific");
// Built for the x86-64 baseline.
int32_t brenmark_generic() asm("brenmark.generic");

using BrenmarkVersion = int32_t (*)();

// Written once, by the version resolver during start-up; the generic version
// until then.
extern BrenmarkVersion brenmark_version_pointer;

}  // extern "C"
