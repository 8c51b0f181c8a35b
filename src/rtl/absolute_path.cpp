/*
 * Builds the path from left to right in the caller's buffer: the directory's components if the
 * name is relative, then the name's, then the terminating zero. Each component is stored with a
 * slash before it, so ".." only has to cut back to the last slash.
 */
#include "rtl/absolute_path.h"

#include <cstring>

namespace rtl {

namespace {

class PathBuilder {
 public:
  PathBuilder(char* out, size_t capacity) : out_(out), capacity_(capacity) {}

  // Adds the components of `text`; false when the path no longer fits.
  bool add_components(std::string_view text) {
    while (!text.empty()) {
      const size_t slash = text.find('/');
      const std::string_view component = text.substr(0, slash);
      text.remove_prefix(slash == std::string_view::npos ? text.size() : slash + 1);
      if (component.empty() || component == ".") continue;
      if (component == "..") {
        drop_last();
        continue;
      }
      if (!append('/') || !append(component)) return false;
    }
    return true;
  }

  // Ends the path; the root when no component is left.
  size_t finish(bool trailing_slash) {
    // At most one slash is added, so the name "/" gives "/" and not "//".
    if ((length_ == 0 || trailing_slash) && !append('/')) return 0;
    out_[length_] = '\0';
    return length_;
  }

 private:
  bool append(std::string_view text) {
    // length_ stays below capacity_, so the subtraction cannot wrap.
    if (text.size() >= capacity_ - length_) return false;  // room for the zero stays
    std::memcpy(out_ + length_, text.data(), text.size());
    length_ += text.size();
    return true;
  }
  bool append(char c) { return append(std::string_view(&c, 1)); }

  // For "/a/bc" the loop stops at length 3, just behind the slash; the step after it removes that
  // slash and leaves "/a".
  void drop_last() {
    while (length_ > 0 && out_[length_ - 1] != '/') --length_;
    if (length_ > 0) --length_;
  }

  char* out_;
  size_t capacity_;
  size_t length_ = 0;
};

}  // namespace

size_t make_absolute_path(std::string_view directory, std::string_view name, char* out,
                          size_t capacity) {
  // A zero capacity would make the subtraction in append wrap.
  if (capacity == 0) return 0;
  PathBuilder path(out, capacity);
  const bool relative = name.empty() || name.front() != '/';
  if (relative && !path.add_components(directory)) return 0;
  if (!path.add_components(name)) return 0;
  return path.finish(!name.empty() && name.back() == '/');
}

}  // namespace rtl
