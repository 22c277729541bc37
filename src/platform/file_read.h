// Whole reads of small input files (configuration files): only regular
// files, never a device, FIFO or directory that could block or run on.
#pragma once
#include <cstddef>
#include <string>

namespace zor::platform {

enum class FileReadResult { Ok, CannotOpen, NotRegular, TooLarge, ReadFailed };

// The whole file at path into *out when it is a regular file of at most
// maxBytes bytes.  Opened without blocking and without becoming the
// controlling terminal; a file that grows past maxBytes while it is read is
// TooLarge.
FileReadResult ReadRegularFile(const char* path, size_t maxBytes, std::string* out);

}  // namespace zor::platform
