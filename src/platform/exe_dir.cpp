/*
 * Cuts the target of /proc/self/exe after its last slash; a link text that fills the whole buffer
 * counts as cut off and gives an empty string.
 */
#include "platform/exe_dir.h"

#include <limits.h>
#include <unistd.h>

namespace zor::platform {

std::string ExecutableDir() {
  char buf[PATH_MAX + 1];
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf);
  if (n <= 0 || static_cast<size_t>(n) >= sizeof buf) return {};  // failed or cut
  std::string path(buf, static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  path.resize(slash + 1);
  return path;
}

}  // namespace zor::platform
