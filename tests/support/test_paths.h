// Paths a test works with: a temporary folder of its own, and the programs
// of the build it runs beside.
//
//   test::TempDir dir("zor-files");        // <$TMPDIR or /tmp>/zor-files-XXXXXX
//   std::ofstream(dir.path() + "/a.txt") << "x";
//   auto monitor = test::BuiltProgram("zor-trace-monitor");
//   if (!monitor) ZOR_SKIP_LACKING("zor-trace-monitor is not built");  // skip.h
#pragma once
#include <optional>
#include <string>

namespace zor::test {

// A fresh folder under the temporary directory ($TMPDIR, else /tmp), removed
// with all it holds when the object goes.  Throws when it cannot be made.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The program `name` of the build: in $ZOR_TEST_BIN_DIR (set by ctest), else
// beside the test program; empty when it is not there or cannot be run.
std::optional<std::string> BuiltProgram(const char* name);

}  // namespace zor::test
