// The file side of the transfers: reading a download whole, writing an
// upload through a temporary name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "system/sys.h"
#include "skip.h"
#include "test_paths.h"

namespace fs = std::filesystem;

namespace {

// Runs the file reader and writer against real files in a folder held by the fixture, which gtest
// builds afresh for each test. A test puts its input there, makes the call, then judges it by
// return code and buffer or, for uploads, by what the folder holds afterwards. The short-read test
// uses kernel files instead, and the mapping of hardware bits needs no folder.
class FilesTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const fs::path p = dir_ / name;
    // The stream is a temporary that ends with this statement, so the bytes are flushed and the
    // file closed before the path is handed out.
    std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                             static_cast<std::streamsize>(bytes.size()));
    return p.string();
  }
  // Names starting with a dot are listed too, so a hidden temporary would show. The order is
  // unspecified, which does not matter while callers expect a single name.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    return names;
  }

  // Must stay declared before dir_, which is initialised from it.
  zor::test::TempDir temp_{"zor-sysfiles"};
  const fs::path dir_{temp_.path()};
};

TEST_F(FilesTest, DownloadFileIsReadWholeAndPaddedWithZeros) {
  const std::string path = Write("cfg.bin", {1, 2, 3, 4, 5});
  zor::DownloadFile file;
  ASSERT_EQ(zor::SysReadDownloadFile(path.c_str(), &file), 0);
  EXPECT_EQ(file.size, 5u);
  // Reads three bytes past size: the buffer has to be longer than the 5 that size reports.
  const std::vector<uint8_t> padded(file.data.get(), file.data.get() + 8);
  EXPECT_EQ(padded, (std::vector<uint8_t>{1, 2, 3, 4, 5, 0, 0, 0}));
}

TEST_F(FilesTest, DownloadFileErrors) {
  zor::DownloadFile file;
  EXPECT_EQ(zor::SysReadDownloadFile(nullptr, &file), ERR_NULL_ARG);
  EXPECT_EQ(zor::SysReadDownloadFile((dir_ / "absent.bin").c_str(), &file), ERR_FILE_OPEN);
  EXPECT_FALSE(file.data);
}

// The limit applies to the padded length and is tested before any buffer
// exists: sparse files cost nothing to make.
TEST_F(FilesTest, DownloadSizeLimitIsCheckedOnThePaddedLength) {
  struct Case {
    uintmax_t length;
    int32_t rc;
  };
  // The last case catches a length narrowed to 32 bits: 2^32 + 1 would become 1 and pass as a tiny
  // file.
  for (const Case c : {Case{zor::kDownloadMaxBytes, 0}, Case{zor::kDownloadMaxBytes - 1, 0},
                       Case{zor::kDownloadMaxBytes + 1, ERR_FILE_SIZE}, Case{(uintmax_t{1} << 32) + 1, ERR_FILE_SIZE}}) {
    const fs::path p = dir_ / "big.bin";
    { std::ofstream(p, std::ios::binary); }
    fs::resize_file(p, c.length);
    zor::DownloadFile file;
    EXPECT_EQ(zor::SysReadDownloadFile(p.c_str(), &file), c.rc) << c.length;
    EXPECT_EQ(static_cast<bool>(file.data), c.rc == 0) << c.length;
    fs::remove(p);
  }
}

// A file whose length says more than it yields (sysfs reports 4096 bytes
// for a few bytes of text) fails instead of going out with zeros.
TEST_F(FilesTest, DownloadFileThatReadsShortFails) {
  const char* candidates[] = {"/sys/kernel/profiling", "/sys/kernel/mm/transparent_hugepage/enabled",
                              "/sys/power/state"};
  for (const char* path : candidates) {
    std::error_code ec;
    // With an error code file_size does not throw but returns the largest uintmax_t, so an
    // unreadable candidate is passed over like one of another length.
    if (!fs::exists(path, ec) || fs::file_size(path, ec) != 4096) continue;
    zor::DownloadFile file;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(zor::SysReadDownloadFile(path, &file), ERR_FILE_OPEN);
    // Ends the capture before the checks, so that their failure messages reach the real output.
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("file_len is 4096 \n"), std::string::npos) << out;
    EXPECT_FALSE(file.data);
    // One suitable file is enough; the skip below is reached only when no candidate fits.
    return;
  }
  ZOR_SKIP_LACKING("no file here that reads shorter than its length");
}

TEST_F(FilesTest, WholeFileReplacesTheTargetAndLeavesNoTemporary) {
  // Longer than the new content, so that old bytes left at the end would show in the comparison.
  const std::string path = Write("out.bin", {9, 9, 9, 9, 9, 9, 9, 9, 9});
  const uint8_t data[] = {1, 2, 3};
  ASSERT_EQ(zor::SysWriteWholeFile(path.c_str(), data, 3), 0);
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> back((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(back, (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"out.bin"}));
}

TEST_F(FilesTest, WholeFileThatCannotBeWrittenIsAnErrorAndLeavesNothing) {
  const uint8_t data[] = {1, 2, 3};
  // No such directory.
  EXPECT_EQ(zor::SysWriteWholeFile((dir_ / "no" / "out.bin").c_str(), data, 3), ERR_FILE_OPEN);
  // The target is a directory: the data are written, the rename fails, the
  // temporary is removed and the directory stays.
  fs::create_directory(dir_ / "taken");
  EXPECT_EQ(zor::SysWriteWholeFile((dir_ / "taken").c_str(), data, 3), ERR_FILE_OPEN);
  EXPECT_TRUE(fs::is_directory(dir_ / "taken"));
  // Covers the missing directory case above as well: neither failure may leave an entry behind.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"taken"}));
  EXPECT_EQ(zor::SysWriteWholeFile(nullptr, data, 3), ERR_NULL_ARG);
}

// Bit 0 selects Ecat and bit 2 local; other bits are ignored. So 0x2 gives none, 0x3 counts as
// 0x1, and 0xC as 0x4.
TEST(HwType, MappingOfTheConfigurationBits) {
  struct Case {
    uint32_t bits;
    uint16_t type;
  };
  for (const Case c : {Case{0x5, zor::kHwEcatAndLocal}, Case{0x1, zor::kHwEcatOnly}, Case{0x4, zor::kHwLocalOnly},
                       Case{0x0, zor::kHwNone}, Case{0x2, zor::kHwNone}, Case{0xFFFFFFFF, zor::kHwEcatAndLocal},
                       Case{0x3, zor::kHwEcatOnly}, Case{0xC, zor::kHwLocalOnly}}) {
    EXPECT_EQ(zor::HwTypeFromBits(c.bits), c.type) << std::hex << c.bits;
  }
}

}  // namespace
