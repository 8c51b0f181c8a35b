// caldrix's processor-feature gate on processors this host may not be: the
// record on one that has every required extension, otherwise the three lines
// naming what is missing and exit status 1.
#include <gtest/gtest.h>

#include "support/child.h"
#include "support/programs.h"

namespace e2e {
namespace {

std::string refusal(const std::string& names) {
  return "\r\nPlease verify that both the operating system and the processor support " + names +
         " instructions.\r\n\r\n";
}

struct GateCase {
  const char* model;
  std::string names;  // what the refusal lists; empty: the processor passes
};

// Names the case in test names, stably.
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.model; }

class Gate : public testing::TestWithParam<GateCase> {};

TEST_P(Gate, WritesTheRecordOrRefusesWithTheMissingNames) {
  if (!emulator_runs_deliverables()) GTEST_SKIP() << "sanitized binaries do not run under qemu-user";
  const GateCase& c = GetParam();
  ChildResult r = run({.argv = under_emulator(c.model, caldrix_path()), .env = environment()});
  if (c.names.empty()) {
    EXPECT_EQ(r.out, kRecord);
    EXPECT_EQ(r.exit_code, 0);
  } else {
    EXPECT_EQ(r.out, refusal(c.names));
    EXPECT_EQ(r.exit_code, 1);
  }
  EXPECT_EQ(r.err, "");
}

const std::string kAllTwelve =
    "X87, CMOV, MMX, FXSAVE, SSE, SSE2, SSE3, SSSE3, SSE4_1, SSE4_2, POPCNT and AVX";

INSTANTIATE_TEST_SUITE_P(
    CpuModels, Gate,
    testing::Values(GateCase{"Haswell", ""}, GateCase{"Nehalem", "AVX"},
                    GateCase{"Haswell,-avx", "AVX"},
                    // The OS has not enabled the AVX register state.
                    GateCase{"Haswell,-xsave", "AVX"},
                    GateCase{"Haswell,-fxsr",
                             "FXSAVE, SSE, SSE2, SSE3, SSSE3, SSE4_1, SSE4_2 and POPCNT"},
                    GateCase{"Haswell,-popcnt,-avx", "POPCNT and AVX"},
                    GateCase{"Haswell,-sse4.2,-popcnt,-avx", "SSE4_2, POPCNT and AVX"},
                    // Another vendor counts as having none of them.
                    GateCase{"Haswell,vendor=AuthenticAMD", kAllTwelve},
                    GateCase{"EPYC", kAllTwelve}),
    [](const testing::TestParamInfo<GateCase>& info) { return "Case" + std::to_string(info.index); });

TEST(Gate, RefusalOfAnotherVendorIsOneLineOf163Characters) {
  EXPECT_EQ(refusal(kAllTwelve).size(), 2 + 163 + 4u);
}

}  // namespace
}  // namespace e2e
