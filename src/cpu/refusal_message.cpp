/*
 * Builds the refusal output in fixed-size buffers. The names of the missing extensions are joined
 * into a list, the list is substituted into a message line, and the line is framed by newlines in
 * the struct that is returned.
 */
#include "cpu/refusal_message.h"

#include "cpu/bounded_text.h"
#include "cpu/extensions.h"
#include "cpu/messages.h"

namespace cpu {

namespace {

constexpr std::string_view kNameSeparator = ", ";
constexpr std::string_view kPlaceholder = "%s";

// "A", "A and B", "A, B and C": no comma before the conjunction.
void append_name_list(const FeatureWord& missing, BoundedText& out) {
  // One slot for each bit the loop visits, so count cannot run past the array.
  const char* names[kFirstReservedBit];
  unsigned count = 0;
  for (unsigned bit = 0; bit < kFirstReservedBit; ++bit) {
    const Extension* e = extension_at(bit);
    if (test_bit(missing, bit) && e != nullptr) names[count++] = e->name;
  }
  for (unsigned i = 0; i < count; ++i) {
    // With three names, i = 1 appends ", " and i = 2, the last, appends " and "; a single name
    // gets neither.
    if (i > 0) out.append(i + 1 == count ? message_text(kMessageConjunction) : kNameSeparator);
    out.append(names[i]);
  }
}

// Plain substitution: the names are data and never read as a format.
void append_substituted(std::string_view pattern, std::string_view value, BoundedText& out) {
  size_t at = pattern.find(kPlaceholder);
  if (at == std::string_view::npos) {
    out.append(pattern);
    return;
  }
  out.append(pattern.substr(0, at));
  out.append(value);
  out.append(pattern.substr(at + kPlaceholder.size()));
}

}  // namespace

RefusalMessage refusal_message(const FeatureWord& required, const FeatureWord& word) {
  char line_buffer[kMessageLineBufferSize];
  BoundedText line(line_buffer, sizeof line_buffer);
  // Tested first and on `required` alone: a set with bit 56 or higher gets the library line even
  // if named extensions are missing too.
  if (intersects(required, bits_from(kFirstReservedBit))) {
    line.append(message_text(kMessageIncompatibleLibrary));
  } else {
    char list_buffer[kNameListBufferSize];
    BoundedText list(list_buffer, sizeof list_buffer);
    append_name_list(minus(required, word), list);
    append_substituted(message_text(kMessageVerifySupport), list.view(), line);
  }

  RefusalMessage message;
  BoundedText out(message.text, sizeof message.text);
  out.append("\n");
  out.append(line.view());
  out.append("\n\n");
  message.size = out.view().size();
  return message;
}

}  // namespace cpu
