#include "rtl/text_buffer.h"

#include <cstring>

namespace rtl {

void TextBuffer::append(std::string_view text) {
  size_t n = text.size() < capacity_ - size_ ? text.size() : capacity_ - size_;
  // An empty view may have no data at all, and memcpy must not see a null
  // pointer even for no bytes.
  if (n == 0) return;
  std::memcpy(data_ + size_, text.data(), n);
  size_ += n;
}

void TextBuffer::append_decimal(int64_t value) {
  char digits[24];
  size_t n = 0;
  // Work with the magnitude as unsigned so the most negative value is safe.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  do {
    digits[sizeof digits - 1 - n++] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) digits[sizeof digits - 1 - n++] = '-';
  append(std::string_view(digits + sizeof digits - n, n));
}

}  // namespace rtl
