// Text built in a fixed buffer: what does not fit is cut off, never written
// past the end.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace cpu {

class BoundedText {
 public:
  // `capacity` counts the terminating zero, which is always kept.
  BoundedText(char* buffer, size_t capacity) : buffer_(buffer), capacity_(capacity) {
    buffer_[0] = '\0';
  }

  void append(std::string_view text) {
    size_t room = capacity_ - 1 - size_;
    size_t n = text.size() < room ? text.size() : room;
    std::memcpy(buffer_ + size_, text.data(), n);
    size_ += n;
    buffer_[size_] = '\0';
  }

  std::string_view view() const { return {buffer_, size_}; }

 private:
  char* buffer_;
  size_t capacity_;
  size_t size_ = 0;
};

}  // namespace cpu
