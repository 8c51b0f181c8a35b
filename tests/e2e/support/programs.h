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

// A CPU model with every extension caldrix needs.
inline constexpr const char* kPassingModel = "Haswell";

// caldrix on a processor that passes its gate: directly when this host
// passes, otherwise under the emulator with kPassingModel. Sanitized
// deliverables cannot use the emulator: on such a host their tests skip.
std::vector<std::string> caldrix_passing_command();

// A minimal environment plus the given settings.
std::vector<std::string> environment(std::vector<std::string> settings = {});

}  // namespace e2e
