// The script compiler over arbitrary sources.  Each input is the main source;
// an include file lies beside it so that includes are reached too.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "program/script.h"

namespace {

std::string g_dir;

void RemoveDir() {
  std::error_code ec;
  std::filesystem::remove_all(g_dir, ec);
}

const std::string& Dir() {
  if (g_dir.empty()) {
    std::random_device rd;
    const auto dir = std::filesystem::temp_directory_path() /
                     ("zor-fuzz-compile-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir);
    g_dir = dir.string() + "/";
    std::FILE* f = std::fopen((g_dir + "inc.h").c_str(), "wb");
    if (f == nullptr) std::abort();
    std::fputs("#define K 3\nint inc[K];\nTPid pid;\nvoid incf(int a) {\nL: Plc_Delay(K);\nif (a) goto L;\n}\n", f);
    std::fclose(f);
    std::atexit(RemoveDir);
  }
  return g_dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = Dir() + "prog.txt";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);

  TWrongInfo info{};
  const uint32_t rc = zor::ProgCompile(path.c_str(), &info);
  if (rc != 0 && rc != ERR_COMPILE_FAILED) std::abort();
  // The error info always points at terminated storage of the library.
  if (std::strlen(info.pFileName) > zor::script::kMaxPath || std::strlen(info.pMessage) > 255) std::abort();
  if (rc == 0 && (*info.pLine != 0 || info.pMessage[0] != 0)) std::abort();
  return 0;
}
