/*
 * Maps a disassembled instruction to the extension it needs, using only its mnemonic and operand
 * text. extension_of splits the work by first letter: mnemonics in 'v' go to vex_extension, where
 * register width and masks matter, and the rest are looked up in kFamilies by name alone. The
 * answer is a single extension name, or an empty string for the baseline.
 */
#include "instruction_sets.h"

#include <array>

namespace isa {

namespace {

// One extension and the legacy-encoded mnemonics that need it, without their size suffix where one
// can follow.
struct Family {
  const char* extension;
  std::initializer_list<std::string_view> mnemonics;
};

// Whole mnemonics (a size suffix b/w/l/q may follow). Every instruction whose
// mnemonic starts with 'v' is VEX or EVEX encoded and handled apart.
const Family kFamilies[] = {
    {"SSE3", {"addsubpd", "addsubps", "haddpd", "haddps", "hsubpd", "hsubps", "lddqu", "movddup",
              "movshdup", "movsldup", "fisttp", "fisttps", "fisttpl", "fisttpll", "monitor", "mwait"}},
    {"SSSE3", {"pabsb", "pabsw", "pabsd", "palignr", "phaddw", "phaddd", "phaddsw", "phsubw",
               "phsubd", "phsubsw", "pmaddubsw", "pmulhrsw", "pshufb", "psignb", "psignw", "psignd"}},
    {"SSE4_1", {"blendpd", "blendps", "blendvpd", "blendvps", "dppd", "dpps", "extractps",
                "insertps", "movntdqa", "mpsadbw", "packusdw", "pblendvb", "pblendw", "pcmpeqq",
                "pextrb", "pextrd", "pextrq", "phminposuw", "pinsrb", "pinsrd", "pinsrq", "pmaxsb",
                "pmaxsd", "pmaxud", "pmaxuw", "pminsb", "pminsd", "pminud", "pminuw", "pmovsxbw",
                "pmovsxbd", "pmovsxbq", "pmovsxwd", "pmovsxwq", "pmovsxdq", "pmovzxbw", "pmovzxbd",
                "pmovzxbq", "pmovzxwd", "pmovzxwq", "pmovzxdq", "pmuldq", "pmulld", "ptest",
                "roundpd", "roundps", "roundsd", "roundss"}},
    {"SSE4_2", {"crc32", "pcmpestri", "pcmpestrm", "pcmpistri", "pcmpistrm", "pcmpgtq"}},
    {"POPCNT", {"popcnt"}},
    {"LZCNT", {"lzcnt"}},
    {"MOVBE", {"movbe"}},
    {"BMI1", {"andn", "bextr", "blsi", "blsmsk", "blsr", "tzcnt"}},
    {"BMI2", {"bzhi", "mulx", "pdep", "pext", "rorx", "sarx", "shlx", "shrx"}},
    {"XSAVE", {"xgetbv", "xsetbv", "xsave", "xrstor", "xsaveopt", "xsavec"}},
};

// VEX instructions that AVX2 added at every width.
constexpr std::string_view kAvx2Anywhere[] = {
    "vbroadcasti128", "vinserti128", "vextracti128", "vperm2i128", "vpbroadcastb", "vpbroadcastw",
    "vpbroadcastd", "vpbroadcastq", "vpmaskmovd", "vpmaskmovq", "vpsllvd", "vpsllvq", "vpsrlvd",
    "vpsrlvq", "vpsravd", "vpblendd", "vpermd", "vpermq", "vpermps", "vpermpd", "vgatherdps",
    "vgatherdpd", "vgatherqps", "vgatherqpd", "vpgatherdd", "vpgatherdq", "vpgatherqd", "vpgatherqq"};
// 256-bit "vp" instructions that AVX already had.
constexpr std::string_view kAvxWideIntegerForms[] = {"vptest", "vpermilps", "vpermilpd", "vperm2f128"};

// Accepts the base name plus at most one size letter: "crc32b" matches "crc32". Exactly one extra
// character is allowed, so the baseline "andnps" is not taken for BMI1's "andn", nor "pextrw" for
// BMI2's "pext".
bool same_with_suffix(std::string_view mnemonic, std::string_view base) {
  if (mnemonic == base) return true;
  return mnemonic.size() == base.size() + 1 && mnemonic.substr(0, base.size()) == base &&
         std::string_view("bwlq").find(mnemonic.back()) != std::string_view::npos;
}

// substr stops at the end of a shorter string, which then simply compares unequal.
bool starts_with(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

template <typename List>
bool listed(std::string_view mnemonic, const List& list) {
  for (std::string_view m : list)
    if (mnemonic == m) return true;
  return false;
}

// The order of the tests matters, from the most specific answer to the general one. "vpxor" on
// %ymm registers passes the first checks and ends as AVX2, on %xmm registers it falls through to
// AVX, while "vpbroadcastb" is AVX2 even on %xmm because its name is listed.
std::string vex_extension(std::string_view m, std::string_view operands) {
  // Operands come before names, because a 512-bit register, a mask register or a brace means EVEX
  // encoding even for a mnemonic that also exists in AVX or FMA.
  if (operands.find("%zmm") != std::string_view::npos || operands.find('{') != std::string_view::npos ||
      operands.find("%k") != std::string_view::npos)
    return "AVX512";
  // These prefixes also cover the alternating forms, such as vfmaddsub and vfmsubadd.
  if (starts_with(m, "vfmadd") || starts_with(m, "vfmsub") || starts_with(m, "vfnmadd") ||
      starts_with(m, "vfnmsub"))
    return "FMA";
  if (m == "vcvtph2ps" || m == "vcvtps2ph") return "F16C";
  if (listed(m, kAvx2Anywhere)) return "AVX2";
  // AVX brought most integer operations only at 128 bits, so a %ymm operand on a "vp" name means
  // AVX2, except for the few listed forms.
  if (starts_with(m, "vp") && operands.find("%ymm") != std::string_view::npos &&
      !listed(m, kAvxWideIntegerForms))
    return "AVX2";
  return "AVX";
}

}  // namespace

std::string extension_of(std::string_view mnemonic, std::string_view operands) {
  // verr and verw are old system instructions that merely begin with 'v'.
  if (!mnemonic.empty() && mnemonic.front() == 'v' && mnemonic != "verr" && mnemonic != "verw")
    return vex_extension(mnemonic, operands);
  for (const Family& family : kFamilies)
    for (std::string_view base : family.mnemonics)
      if (same_with_suffix(mnemonic, base)) return family.extension;
  // Whatever no row lists counts as baseline, so a further extension needs its row in kFamilies
  // before it is reported.
  return "";
}

}  // namespace isa
