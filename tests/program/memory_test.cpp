// A source too large for memory fails the call with a code; nothing throws out
// of the export.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "compile_fixture.h"
#include "zor/zor.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define ZOR_TEST_NO_RLIMIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define ZOR_TEST_NO_RLIMIT 1
#endif
#endif

namespace zor::test {
namespace {

TEST(CompileMemory, SourceLargerThanMemoryIsNoMemory) {
#ifdef ZOR_TEST_NO_RLIMIT
  GTEST_SKIP() << "an address-space limit does not mix with a sanitizer's shadow memory";
#else
  const std::string dir = MakeTempDir("oom");
  const std::string path = dir + "huge.txt";
  {
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(ftruncate(fileno(f), off_t{3} << 30), 0);  // sparse: 3 GiB of zero bytes, no disk
    std::fclose(f);
  }
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    rlimit lim{off_t{1} << 30, off_t{1} << 30};  // 1 GiB of address space
    setrlimit(RLIMIT_AS, &lim);
    TWrongInfo info{};
    const ApiRtn rtn = ZOR_Compile(path.c_str(), &info);
    const bool cleared = info.pLine != nullptr && *info.pLine == 0 && info.pMessage != nullptr &&
                         info.pMessage[0] == 0;
    _exit(rtn == (0xB0000000u | ERR_NO_MEMORY) && cleared ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  std::filesystem::remove_all(dir);
  ASSERT_TRUE(WIFEXITED(status)) << "the compile did not return (status " << status << ")";
  EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}

}  // namespace
}  // namespace zor::test
