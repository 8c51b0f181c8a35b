// A file name made absolute the way a full-path call does it: by the text
// alone, without asking the file system, so links are not resolved.
#pragma once

#include <cstddef>
#include <string_view>

namespace rtl {

// Writes `name`, put behind `directory` unless it begins with a slash, with
// "." and empty components dropped and each ".." taking away the component
// before it (never the root), as a zero-terminated path into `out`. A name
// that ends in a slash keeps one. Returns the path's length, or 0 when it
// does not fit in `capacity` bytes with its terminating zero.
size_t make_absolute_path(std::string_view directory, std::string_view name, char* out,
                          size_t capacity);

}  // namespace rtl
