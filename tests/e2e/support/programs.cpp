/*
 * Decides which program the tests run and with what command. The choice rests on one real run of
 * caldrix: if this host gives the expected record, it runs directly, otherwise under the emulator,
 * and where neither works brenmark takes its place. The results are kept in function-local
 * statics, so a test process decides once.
 */
#include "support/programs.h"

#include <unistd.h>

#include <stdexcept>

#include "support/child.h"

namespace e2e {

std::string caldrix_path() { return CALDRIX_PATH; }
std::string brenmark_path() { return BRENMARK_PATH; }

std::vector<std::string> under_emulator(const std::string& cpu_model, const std::string& binary) {
  return {QEMU_PATH, "-cpu", cpu_model, binary};
}

bool emulator_available() { return access(QEMU_PATH, X_OK) == 0; }

bool emulator_runs_deliverables() {
#if DELIVERABLES_SANITIZED
  return false;
#else
  return true;
#endif
}

std::vector<std::string> environment(std::vector<std::string> settings) {
  settings.insert(settings.begin(), "PATH=/usr/bin:/bin");
  return settings;
}

namespace {

bool host_passes_caldrix_gate() {
  // Exit status and output must both match, so a run that ends with 0 but without the record does
  // not pass.
  static const bool passes = [] {
    ChildResult probe = run({.argv = {caldrix_path()}, .env = environment()});
    return probe.exit_code == 0 && probe.out == kRecord;
  }();
  return passes;
}

}  // namespace

bool caldrix_gives_its_record() { return host_passes_caldrix_gate() || emulator_runs_deliverables(); }

std::vector<std::string> caldrix_passing_command() {
  if (host_passes_caldrix_gate()) return {caldrix_path()};
  if (!emulator_runs_deliverables())
    throw std::runtime_error("this host does not pass caldrix's gate, and sanitized binaries "
                             "do not run under qemu-user");
  return under_emulator(kPassingModel, caldrix_path());
}

const RecordProgram& record_program() {
  static const RecordProgram program = [] {
    // Asking first matters: `caldrix_passing_command` throws where neither way is open.
    if (caldrix_gives_its_record()) return RecordProgram{caldrix_passing_command(), "MAIN__", 260};
    return RecordProgram{{brenmark_path()}, "brenmark", 4096};
  }();
  return program;
}

}  // namespace e2e
