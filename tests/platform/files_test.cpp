// The file services: what the library reads must be a regular file, found at
// once; what it writes replaces regular files only, under unique names.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "test_paths.h"

namespace zor::platform {
namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Put(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }
  std::string Get(const std::string& name) const {
    std::ifstream in(Path(name));
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TempDir temp_{"zor-files"};
  const fs::path dir_{temp_.path()};
};

TEST_F(FilesTest, ReadsARegularFileAndALinkToOne) {
  Put("a.txt", "hello");
  fs::create_symlink(Path("a.txt"), Path("link"));
  for (const char* name : {"a.txt", "link"}) {
    std::string text;
    EXPECT_EQ(ReadWholeFile(Path(name), &text, 100), FileStatus::Ok) << name;
    EXPECT_EQ(text, "hello");
  }
  std::string text;
  EXPECT_EQ(ReadWholeFile(Path("a.txt"), &text, 4), FileStatus::TooLarge);
  EXPECT_EQ(ReadWholeFile(Path("missing"), &text, 100), FileStatus::Open);
}

// A FIFO without a writer, a folder and a device fail at once (no wait, no
// endless read).
TEST_F(FilesTest, RefusesWhatIsNotARegularFileAtOnce) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  fs::create_directory(Path("folder"));
  fs::create_symlink("/dev/zero", Path("zero"));
  for (const char* name : {"fifo", "folder", "zero"}) {
    const auto start = std::chrono::steady_clock::now();
    std::vector<uint8_t> bytes;
    EXPECT_EQ(ReadWholeFile(Path(name), &bytes, UINT64_MAX), FileStatus::Open) << name;
    EXPECT_TRUE(bytes.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5)) << name;
  }
}

TEST_F(FilesTest, WritesWholeUnderAUniqueNameAndLeavesNoTemporary) {
  Put("out.bin", "old content");
  // Leftovers of crashed writers, named as temporaries are, stop nothing.
  Put("out.bin.tmp", "x");
  Put("out.bin.tmp000000000000", "x");
  ASSERT_TRUE(WriteWholeFile(Path("out.bin"), "new", 3));
  EXPECT_EQ(Get("out.bin"), "new");
  EXPECT_EQ(Entries(), (std::vector<std::string>{"out.bin", "out.bin.tmp", "out.bin.tmp000000000000"}));
}

TEST_F(FilesTest, AnOutputThatIsNotCommittedLeavesNothing) {
  {
    OutputFile out;
    ASSERT_TRUE(out.Stage(Path("new.bin"), "abc", 3));
  }
  EXPECT_TRUE(Entries().empty());
  EXPECT_FALSE(WriteWholeFile(Path("no/such/folder.bin"), "abc", 3));
  EXPECT_TRUE(Entries().empty());
}

// A link is followed: its target gets the content, the link stays a link.
TEST_F(FilesTest, WritingThroughALinkReplacesItsTarget) {
  fs::create_directory(Path("real"));
  Put("real/target.bin", "old");
  fs::create_symlink(Path("real/target.bin"), Path("link.bin"));
  ASSERT_TRUE(WriteWholeFile(Path("link.bin"), "new", 3));
  EXPECT_TRUE(fs::is_symlink(Path("link.bin")));
  EXPECT_EQ(Get("real/target.bin"), "new");
  EXPECT_EQ(fs::directory_iterator(Path("real"))->path().filename(), "target.bin");
}

// A FIFO or a device at the output path is never replaced by a file.
TEST_F(FilesTest, OutputsOverNonRegularFilesKeepTheirType) {
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  EXPECT_FALSE(WriteWholeFile(Path("fifo"), "abc", 3));
  EXPECT_TRUE(fs::is_fifo(Path("fifo")));
  fs::create_directory(Path("folder"));
  EXPECT_FALSE(WriteWholeFile(Path("folder"), "abc", 3));
  EXPECT_TRUE(fs::is_directory(Path("folder")));
  // A device node needs the right to make one.
  if (mknod(Path("null").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) {
    EXPECT_FALSE(WriteWholeFile(Path("null"), "abc", 3));
    EXPECT_TRUE(fs::is_character_file(Path("null")));
  }
  EXPECT_EQ(Entries().size(), fs::exists(Path("null")) ? 3u : 2u);
}

TEST(UserPath, ANameWithoutAFolderIsBesideTheExecutable) {
  EXPECT_EQ(ResolveUserPath("dir/a.txt"), "dir/a.txt");
  EXPECT_EQ(ResolveUserPath("/abs/a.txt"), "/abs/a.txt");
  const std::string p = ResolveUserPath("a.txt");
  EXPECT_EQ(p, fs::canonical("/proc/self/exe").parent_path().string() + "/a.txt");
}

}  // namespace
}  // namespace zor::platform
