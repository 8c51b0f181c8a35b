#include "support/programs.h"

#include <unistd.h>

#include <stdexcept>

#include <gtest/gtest.h>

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
  static const bool passes = [] {
    ChildResult probe = run({.argv = {caldrix_path()}, .env = environment()});
    return probe.exit_code == 0 && probe.out == kRecord;
  }();
  return passes;
}

// Sanitized binaries on a host that fails caldrix's gate: no test can have
// caldrix's record, so none of this binary's tests runs (the release build's
// run them under the emulator). Skipping here, before any test, keeps a
// host of another kind from turning them into failures.
class SanitizedOnFailingHost : public testing::Environment {
 public:
  void SetUp() override {
    if (!emulator_runs_deliverables() && !host_passes_caldrix_gate())
      GTEST_SKIP() << "this host does not pass caldrix's gate, and sanitized binaries do not "
                      "run under qemu-user";
  }
};

[[maybe_unused]] testing::Environment* const kSanitizedOnFailingHost =
    testing::AddGlobalTestEnvironment(new SanitizedOnFailingHost);

}  // namespace

std::vector<std::string> caldrix_passing_command() {
  if (host_passes_caldrix_gate()) return {caldrix_path()};
  if (!emulator_runs_deliverables())
    throw std::runtime_error("this host does not pass caldrix's gate, and sanitized binaries "
                             "do not run under qemu-user");
  return under_emulator(kPassingModel, caldrix_path());
}

}  // namespace e2e
