/*
 * Cuts the list at commas and compares each piece with the lower_name entries of kExtensions,
 * gathering the bits of the matches in one word.
 */
#include "cpu/isa_disable.h"

#include <string_view>

#include "cpu/extensions.h"

namespace cpu {

namespace {

void disable_named(std::string_view item, FeatureWord& bits) {
  for (const Extension& e : kExtensions)
    if (e.lower_name != nullptr && item == e.lower_name) set_bit(bits, e.bit);
}

}  // namespace

FeatureWord disabled_extensions(const char* value) {
  FeatureWord bits{};
  if (value == nullptr) return bits;
  std::string_view rest(value);
  while (!rest.empty()) {
    size_t comma = rest.find(',');
    std::string_view item = rest.substr(0, comma);
    if (!item.empty()) disable_named(item, bits);
    // The last item has no comma after it; npos + 1 would wrap to 0 and the same item would repeat
    // forever.
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return bits;
}

}  // namespace cpu
