// Disassembles the project's own objects and binaries: each uses only the
// instructions its build allows, and nothing beyond the baseline runs before
// the processor-feature gate has passed.
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "instruction_sets.h"

namespace isa {
namespace {

struct Instruction {
  std::string mnemonic, operands, line;
};

const std::set<std::string> kCaldrixSet = {"SSE3", "SSSE3", "SSE4_1", "SSE4_2", "POPCNT", "AVX"};
const std::set<std::string> kBrenmarkSet = {"SSE3", "SSSE3", "SSE4_1", "SSE4_2", "POPCNT", "MOVBE",
                                            "F16C", "AVX",  "FMA",    "BMI1",   "BMI2",   "LZCNT",
                                            "AVX2"};
// The detection executes XGETBV only after CPUID has said the OS enabled it.
const std::map<std::string, std::set<std::string>> kAllowed = {
    {"baseline", {}},
    {"detection", {"XSAVE"}},
    {"caldrix", kCaldrixSet},
    {"brenmark", kBrenmarkSet},
};

std::vector<Instruction> disassemble(const std::string& args) {
  std::vector<Instruction> out;
  FILE* pipe = popen(("objdump -d --no-show-raw-insn -w " + args + " 2>/dev/null").c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  while (fgets(buf, sizeof buf, pipe)) {
    std::string line(buf);
    size_t tab = line.find('\t');
    if (tab == std::string::npos || line.find(':') > tab) continue;
    std::istringstream fields(line.substr(tab + 1));
    std::string mnemonic;
    fields >> mnemonic;
    // Prefixes are not instructions of their own.
    while (mnemonic == "lock" || mnemonic == "rep" || mnemonic == "repz" || mnemonic == "repnz" ||
           mnemonic == "notrack" || mnemonic == "bnd" || mnemonic == "data16" || mnemonic == "cs" ||
           mnemonic == "ds")
      fields >> mnemonic;
    std::string operands;
    std::getline(fields, operands);
    out.push_back({mnemonic, operands, line});
  }
  pclose(pipe);
  return out;
}

TEST(InstructionSets, ClassifiesTheFamiliesThatMatter) {
  struct Case {
    const char *mnemonic, *operands, *extension;
  };
  const Case cases[] = {
      {"movdqa", "%xmm0,%xmm1", ""},          {"pextrw", "$0x1,%xmm0,%eax", ""},
      {"andnps", "%xmm1,%xmm0", ""},          {"shl", "%cl,%eax", ""},
      {"pshufb", "%xmm1,%xmm0", "SSSE3"},     {"pextrq", "$0x1,%xmm0,%rax", "SSE4_1"},
      {"crc32b", "%al,%ecx", "SSE4_2"},       {"popcnt", "%rax,%rax", "POPCNT"},
      {"tzcnt", "%eax,%eax", "BMI1"},         {"shlx", "%eax,%ecx,%edx", "BMI2"},
      {"movbe", "(%rdi),%eax", "MOVBE"},      {"lzcnt", "%rax,%rax", "LZCNT"},
      {"vmovdqu", "%ymm0,(%rdi)", "AVX"},     {"vzeroupper", "", "AVX"},
      {"vpxor", "%xmm0,%xmm0,%xmm0", "AVX"},  {"vpxor", "%ymm0,%ymm0,%ymm0", "AVX2"},
      {"vptest", "%ymm0,%ymm0", "AVX"},       {"vpbroadcastb", "%xmm0,%xmm1", "AVX2"},
      {"vfmadd231sd", "%xmm1,%xmm2,%xmm0", "FMA"}, {"vcvtph2ps", "%xmm0,%ymm1", "F16C"},
      {"vmovdqu64", "%zmm0,(%rdi)", "AVX512"}, {"xgetbv", "", "XSAVE"},
  };
  for (const Case& c : cases) EXPECT_EQ(extension_of(c.mnemonic, c.operands), c.extension) << c.mnemonic << ' ' << c.operands;
}

// Each line of the manifest the build writes: an allowed set, an object.
TEST(InstructionSets, EveryObjectStaysWithinItsBuild) {
  std::ifstream manifest(ISA_MANIFEST);
  ASSERT_TRUE(manifest) << ISA_MANIFEST;
  std::string set_name, object;
  size_t objects = 0;
  while (manifest >> set_name >> object) {
    ++objects;
    const std::set<std::string>& allowed = kAllowed.at(set_name);
    std::vector<Instruction> code = disassemble(object);
    EXPECT_FALSE(code.empty()) << object;
    for (const Instruction& i : code) {
      std::string extension = extension_of(i.mnemonic, i.operands);
      EXPECT_TRUE(extension.empty() || allowed.count(extension))
          << object << " (" << set_name << ") uses " << extension << ": " << i.line;
    }
  }
  EXPECT_GT(objects, 0u);
}

// MAIN__ is built for more than the baseline; up to its call of the gate it
// may run only baseline instructions.
TEST(InstructionSets, CaldrixRunsOnlyBaselineCodeBeforeItsGate) {
  std::vector<Instruction> code = disassemble("--disassemble=MAIN__ " CALDRIX_PATH);
  ASSERT_FALSE(code.empty());
  bool gate_called = false;
  for (const Instruction& i : code) {
    if (i.mnemonic == "call") {
      EXPECT_NE(i.operands.find("feature_gate"), std::string::npos) << "first call is not the gate: " << i.line;
      gate_called = true;
      break;
    }
    EXPECT_EQ(extension_of(i.mnemonic, i.operands), "") << i.line;
  }
  EXPECT_TRUE(gate_called);
}

}  // namespace
}  // namespace isa
