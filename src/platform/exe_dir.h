// The directory of the running executable: file names without a directory
// part are taken relative to it.
#pragma once
#include <string>

namespace zor::platform {

// The directory, ending in '/'; empty when it cannot be found.
std::string ExecutableDir();

}  // namespace zor::platform
