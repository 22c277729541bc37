/*
 * Makes a scratch folder that lives as long as its object, and finds a built program through an
 * environment variable or the running executable's own link.
 */
#include "test_paths.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace zor::test {

TempDir::TempDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp fills in the X characters in place, so pattern is the real folder name once it
  // succeeds.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("mkdtemp " + pattern + ": " + std::strerror(errno));
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error_code, a failed removal is ignored instead of throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::optional<std::string> BuiltProgram(const char* name) {
  std::string dir;
  if (const char* d = std::getenv("ZOR_TEST_BIN_DIR")) {
    dir = d;
  } else {
    dir = std::filesystem::read_symlink("/proc/self/exe").parent_path().string();
  }
  std::string path = dir + "/" + name;
  if (access(path.c_str(), X_OK) != 0) return std::nullopt;
  return path;
}

}  // namespace zor::test
