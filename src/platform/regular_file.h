// Whole reads of input files that come from outside: regular files only,
// with a size bound, and a read that comes up short is a failure.
#pragma once
#include <cstddef>
#include <string>

namespace zor::platform {

enum class FileRead { Ok, CannotOpen, NotRegular, TooLarge, Short };

// The whole file at path into *out (cleared first).
FileRead ReadRegularFile(const std::string& path, size_t maxBytes, std::string* out);

}  // namespace zor::platform
