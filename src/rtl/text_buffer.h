// A fixed buffer that text is appended to; what does not fit is dropped, so
// no input can overrun it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rtl {

class TextBuffer {
 public:
  TextBuffer(char* data, size_t capacity) : data_(data), capacity_(capacity) {}

  void append(std::string_view text);
  void append(char c) { append(std::string_view(&c, 1)); }
  void append_decimal(int64_t value);

  std::string_view view() const { return {data_, size_}; }
  size_t size() const { return size_; }

 private:
  char* data_;
  size_t capacity_;
  size_t size_ = 0;
};

}  // namespace rtl
