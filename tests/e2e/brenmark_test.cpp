// brenmark's version choice, seen from outside: qemu-user's log of executed
// code names the version that ran. Whichever runs, the record is the same.
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/child.h"
#include "support/programs.h"
#include "support/temp_dir.h"

namespace e2e {
namespace {

struct VersionCase {
  const char* model;
  const char* isa_disable;  // nullptr: unset
  const char* version;      // "specific" or "generic"
};

void PrintTo(const VersionCase& c, std::ostream* os) {
  *os << c.model << " CPU_ISA_DISABLE=" << (c.isa_disable ? c.isa_disable : "(unset)");
}

class VersionChoice : public testing::TestWithParam<VersionCase> {};

TEST_P(VersionChoice, RunsTheExpectedVersionAndWritesTheRecord) {
  if (!emulator_runs_deliverables()) GTEST_SKIP() << "sanitized binaries do not run under qemu-user";
  const VersionCase& c = GetParam();
  TempDir dir;
  std::vector<std::string> argv = {QEMU_PATH_FOR_TESTS, "-cpu", c.model, "-d", "in_asm", "-D",
                                   dir.file("log"), brenmark_path()};
  std::vector<std::string> settings;
  if (c.isa_disable) settings.push_back(std::string("CPU_ISA_DISABLE=") + c.isa_disable);
  ChildResult r = run({.argv = argv, .env = environment(settings)});
  EXPECT_EQ(r.out, kRecord);
  EXPECT_EQ(r.exit_code, 0);
  const std::string log = read_file(dir.file("log"));
  const std::string ran = std::string("brenmark.") + c.version;
  const std::string other = std::string("brenmark.") + (c.version[0] == 's' ? "generic" : "specific");
  EXPECT_NE(log.find(ran), std::string::npos) << ran << " did not run";
  EXPECT_EQ(log.find(other), std::string::npos) << other << " ran";
}

INSTANTIATE_TEST_SUITE_P(
    Processors, VersionChoice,
    testing::Values(VersionCase{"Haswell", nullptr, "specific"},
                    VersionCase{"Haswell,vendor=AuthenticAMD", nullptr, "generic"},
                    VersionCase{"EPYC", nullptr, "generic"},
                    VersionCase{"Haswell,-xsave", nullptr, "generic"},  // no AVX state
                    VersionCase{"Haswell,-bmi2", nullptr, "generic"},
                    VersionCase{"Nehalem", nullptr, "generic"}),
    [](const testing::TestParamInfo<VersionCase>& info) { return "Case" + std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    DisableList, VersionChoice,
    testing::Values(VersionCase{"Haswell", "avx2", "generic"},
                    VersionCase{"Haswell", "sse4", "generic"},
                    VersionCase{"Haswell", "sse4.1", "generic"},
                    VersionCase{"Haswell", "popcnt,avx", "generic"},
                    VersionCase{"Haswell", ",,fma,,", "generic"},
                    // Not names of the version set's extensions, as written:
                    VersionCase{"Haswell", "AVX2", "specific"},
                    VersionCase{"Haswell", "avx2 ", "specific"},
                    VersionCase{"Haswell", "x87", "specific"},
                    VersionCase{"Haswell", "cmov", "specific"},
                    VersionCase{"Haswell", "avx512f", "specific"},
                    VersionCase{"Haswell", "", "specific"}),
    [](const testing::TestParamInfo<VersionCase>& info) { return "Case" + std::to_string(info.index); });

// After either version the SSE unit flushes denormals and masks the five
// exceptions. Read at exit by a debugger; the disable list forces the
// generic version on any host.
class FloatingPointState : public testing::TestWithParam<const char*> {};

TEST_P(FloatingPointState, FlushesDenormalsAndMasksTheExceptionsAtExit) {
  if (access("/usr/bin/gdb", X_OK) != 0) GTEST_SKIP() << "gdb is not installed";
  std::vector<std::string> settings;
  if (*GetParam()) settings.push_back(std::string("CPU_ISA_DISABLE=") + GetParam());
  std::vector<std::string> argv = {"/usr/bin/gdb", "-nx", "-batch", "-ex", "break exit", "-ex", "run",
                                   "-ex", "p/x $mxcsr", brenmark_path()};
  ChildResult r = run({.argv = argv, .env = environment(settings)});
  size_t at = r.out.find("$1 = 0x");
  ASSERT_NE(at, std::string::npos) << r.out << r.err;
  unsigned long mxcsr = std::stoul(r.out.substr(at + 7), nullptr, 16);
  EXPECT_EQ(mxcsr & 0x9EC0ul, 0x9EC0ul) << std::hex << mxcsr;  // FZ, DAZ, IM ZM OM UM PM
}

INSTANTIATE_TEST_SUITE_P(Versions, FloatingPointState, testing::Values("", "avx2"));

}  // namespace
}  // namespace e2e
