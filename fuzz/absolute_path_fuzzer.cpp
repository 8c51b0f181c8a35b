// The absolute path of a FOR_PRINT file name, made by its text alone. The
// input is a directory and a name, split at the first zero byte (neither a
// current directory nor an environment value can hold one); without a zero
// byte the whole input is the name, behind a fixed directory.
//
// The path is compared with a second, plainer construction (a stack of
// components), in a buffer of exactly the given capacity so that a write
// past it is caught. A path that does not fit, at its end or on the way
// (a component that a later ".." takes away still has to fit), gives 0.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "property.h"
#include "rtl/absolute_path.h"
#include "rtl/unit.h"

namespace {

struct Expected {
  std::string path;
  size_t longest = 0;  // the longest the path gets while it is built
};

Expected plain_absolute_path(std::string_view directory, std::string_view name) {
  std::vector<std::string_view> components;
  size_t length = 0;
  Expected expected;
  auto add = [&](std::string_view text) {
    size_t start = 0;
    while (start <= text.size()) {
      size_t end = std::min(text.find('/', start), text.size());
      const std::string_view c = text.substr(start, end - start);
      start = end + 1;
      if (c.empty() || c == ".") continue;
      if (c == "..") {
        if (!components.empty()) {
          length -= components.back().size() + 1;
          components.pop_back();
        }
        continue;
      }
      components.push_back(c);
      length += c.size() + 1;
      expected.longest = std::max(expected.longest, length);
    }
  };
  if (name.empty() || name.front() != '/') add(directory);
  add(name);
  for (std::string_view c : components) expected.path += "/" + std::string(c);
  if (expected.path.empty() || (!name.empty() && name.back() == '/')) expected.path += '/';
  expected.longest = std::max(expected.longest, expected.path.size());
  return expected;
}

// Calls the library with a buffer of exactly `capacity` bytes; "" for 0.
std::string absolute_path(std::string_view directory, std::string_view name, size_t capacity) {
  std::unique_ptr<char[]> out(new char[capacity]);
  const size_t n = rtl::make_absolute_path(directory, name, out.get(), capacity);
  if (n == 0) return {};
  FUZZ_PROPERTY(n < capacity && out[n] == '\0');
  return std::string(out.get(), n);
}

void check(std::string_view directory, std::string_view name, size_t capacity) {
  const Expected expected = plain_absolute_path(directory, name);
  const std::string path = absolute_path(directory, name, capacity);
  if (expected.longest >= capacity) {
    FUZZ_PROPERTY(path.empty());
    return;
  }
  FUZZ_PROPERTY(path == expected.path);
  // Absolute, collapsed, and so a fixed point.
  FUZZ_PROPERTY(path.front() == '/');
  FUZZ_PROPERTY(path.find("//") == std::string::npos);
  FUZZ_PROPERTY((path + "/").find("/./") == std::string::npos);
  FUZZ_PROPERTY((path + "/").find("/../") == std::string::npos);
  FUZZ_PROPERTY(absolute_path("/elsewhere", path, capacity) == path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t zero = input.find('\0');
  const std::string_view directory =
      zero == std::string_view::npos ? std::string_view("/work/run") : input.substr(0, zero);
  const std::string_view name = zero == std::string_view::npos ? input : input.substr(zero + 1);
  // The unit's name buffer, and capacities around the path's own length.
  check(directory, name, rtl::kMaxNameLength + 1);
  const size_t longest = plain_absolute_path(directory, name).longest;
  for (size_t capacity : {longest, longest + 1, size_t(1)}) check(directory, name, capacity);
  return 0;
}
