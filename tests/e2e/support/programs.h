// Where the deliverables are, and how to run them on a processor of a given
// kind whatever this host is.
#pragma once

#include <string>
#include <vector>

namespace e2e {

std::string caldrix_path();
std::string brenmark_path();

// qemu-user with this CPU model (`-cpu MODEL[,+feat,-feat,vendor=...]`).
std::vector<std::string> under_emulator(const std::string& cpu_model, const std::string& binary);
bool emulator_available();

// False when the deliverables are sanitized: qemu-user cannot map the shadow
// memory of AddressSanitizer, so tests that need the emulator skip.
bool emulator_runs_deliverables();

// A CPU model with every extension caldrix needs, less the features that the
// emulator cannot offer, so that the emulator writes no warning of its own
// (which would block on a standard error that nobody reads).
inline constexpr const char* kPassingModel =
    "Haswell,-pcid,-x2apic,-tsc-deadline,-hle,-invpcid,-rtm";

// True when caldrix can give its record here: this host passes its gate, or
// the deliverables can run under the emulator.
bool caldrix_gives_its_record();

// caldrix on a processor that passes its gate: directly when this host
// passes, otherwise under the emulator with kPassingModel. Only where
// caldrix_gives_its_record().
std::vector<std::string> caldrix_passing_command();

// The program that the tests of the run-time library's shared behaviour
// (records, settings, reports, events, faults) run: caldrix where it gives
// its record, otherwise brenmark, which runs on every x86-64 processor and
// holds the same library. So a sanitized build on any processor runs them.
struct RecordProgram {
  std::vector<std::string> argv;
  std::string main_routine;  // the main program as the traceback names it
  size_t for_print_max;      // the longest FOR_PRINT value that it takes
};
const RecordProgram& record_program();

// A minimal environment plus the given settings.
std::vector<std::string> environment(std::vector<std::string> settings = {});

}  // namespace e2e
