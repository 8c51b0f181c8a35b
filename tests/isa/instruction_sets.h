// Which instruction-set extension beyond the x86-64 baseline an instruction
// needs, judged from its disassembly (objdump, AT&T syntax).
#pragma once

#include <string>
#include <string_view>

namespace isa {

// "" for baseline instructions, otherwise the extension's name, e.g. "AVX2".
std::string extension_of(std::string_view mnemonic, std::string_view operands);

}  // namespace isa
