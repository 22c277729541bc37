// Bulk transfers through the virtual card: device configuration to and from
// files, firmware download, and the user store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "card_fixture.h"
#include "system/sys.h"
#include "zor/zor.h"
#include "zor/zor_system.h"

namespace fs = std::filesystem;

namespace {

using zor::test::Rtn;


// Moves data between files and the simulated card and checks both ends: the bytes in the file or
// buffer, and the request frames the card received. A test scripts the card's answers, makes the
// call, then reads the frames with ArmRequests; ClearRecords has to come between two calls whose
// frames are to be counted apart. Pattern supplies repeatable pseudo-random bytes, so a lost,
// repeated or shifted block would show. Failure cases also list the directory, to prove that no
// partial or temporary file remains.
std::vector<uint8_t> Pattern(size_t n, uint8_t seed) {
  std::vector<uint8_t> v(n);
  // Unsigned arithmetic wraps at 32 bits by definition, so a seed gives the same bytes on every
  // platform.
  uint32_t x = seed * 2654435761u + 1;
  for (auto& b : v) {
    x = x * 1103515245u + 12345u;
    // Bits 16 to 23 are taken because the low bits of such a generator repeat after very few
    // steps.
    b = static_cast<uint8_t>(x >> 16);
  }
  return v;
}

class TransferTest : public zor::test::CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    // A directory of its own next to the simulated device, so that Entries lists nothing but what
    // the test and the calls created.
    dir_ = fs::path(Devices().path()).parent_path() / "files";
    fs::create_directories(dir_);
  }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }
  std::string WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::ofstream(dir_ / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return PathOf(name);
  }
  // A missing file reads as an empty vector, so the comparison fails in the test instead of
  // throwing.
  std::vector<uint8_t> ReadFile(const std::string& name) const {
    std::ifstream in(dir_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting lets the tests compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }
  // The card's side of an upload: the size query answers `announced`, the
  // upload command sends `data`.
  void CardHolds(uint32_t announced, const std::vector<uint8_t>& data) {
    // The size travels in the second word of the answer. It is scripted apart from the data so
    // that a test can make the two disagree.
    ScriptArm(0x0100, 0, {0, announced});
    ScriptArmUpload(0x0102, 0, {}, data);
  }

  fs::path dir_;
};

TEST_F(TransferTest, DeviceConfigRoundTripsByteForByte) {
  const std::vector<uint8_t> config = Pattern(1300, 1);
  CardHolds(1300, config);
  ASSERT_EQ(ZOR_UpLoadDeviceConfig(0, PathOf("device.cfg").c_str()), 0u);
  EXPECT_EQ(ReadFile("device.cfg"), config);
  // The listing also proves that the temporary name was renamed away.
  EXPECT_EQ(Entries(), (std::vector<std::string>{"device.cfg"}));

  auto frames = ArmRequests();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].command, 0x0100u);
  EXPECT_EQ(frames[0].words(), (std::vector<uint32_t>{0, 0, 0}));
  EXPECT_EQ(frames[1].command, 0x0102u);
  EXPECT_TRUE(frames[1].upload);
  // The second word stays at 0x100000 whatever size was announced; the announced size shows in the
  // buffer's capacity instead.
  EXPECT_EQ(frames[1].words(), (std::vector<uint32_t>{0, 0x100000}));
  EXPECT_EQ(frames[1].bulkLength, 1300u);  // the host buffer's capacity: the announced size

  // Forgets the two upload frames, so the single frame expected below is the download's.
  ClearRecords();
  ASSERT_EQ(ZOR_DownLoadDeviceConfig(0, PathOf("device.cfg").c_str()), 0u);
  frames = ArmRequests();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].command, 0x0101u);
  EXPECT_EQ(frames[0].words(), (std::vector<uint32_t>{1300, 0}));
  EXPECT_EQ(frames[0].bulkLength, 1300u);
  EXPECT_EQ(frames[0].bulk, config);
  // 1300 bytes make two full blocks of 512 and a last one of 276.
  ASSERT_EQ(frames[0].blocks.size(), 3u);
  EXPECT_EQ(frames[0].blocks[2].length, 276u);
}

TEST_F(TransferTest, FiveByteConfigGoesAsOneBlockWrittenAsEight) {
  const std::string path = WriteFile("small.cfg", {1, 2, 3, 4, 5});
  ASSERT_EQ(ZOR_DownLoadDeviceConfig(0, path.c_str()), 0u);
  const auto frames = ArmRequests();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].command, 0x0101u);
  EXPECT_EQ(frames[0].wordCount, 2u);
  EXPECT_EQ(frames[0].words(), (std::vector<uint32_t>{5, 0}));
  EXPECT_EQ(frames[0].bulk, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
  ASSERT_EQ(frames[0].blocks.size(), 1u);
  EXPECT_EQ(frames[0].blocks[0].length, 5u);
  // The frame announces the true length, 5, although 8 bytes are written; the card needs the first
  // number to drop the padding.
  EXPECT_EQ(frames[0].blocks[0].written, 8u);
  EXPECT_EQ(frames[0].blocks[0].handshake, 2u);
}

TEST_F(TransferTest, FirmwareFileCarriesItsLengthInWordOne) {
  // One byte more than a 512-byte block, and not a multiple of four: both a second block and
  // padding are needed, yet the announced length must stay 513.
  const std::vector<uint8_t> image = Pattern(513, 2);
  const std::string path = WriteFile("fw.bin", image);
  ASSERT_EQ(ZOR_DownloadSysFwFile(0, path.c_str()), 0u);
  const auto frames = ArmRequests();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].command, 0x0120u);
  // The configuration download above puts its length in the first word, this one in the second, so
  // the two layouts are not interchangeable.
  EXPECT_EQ(frames[0].words(), (std::vector<uint32_t>{0, 513}));
  EXPECT_EQ(frames[0].bulk, image);
  // Now the card refuses the same file, and its status comes back as the low half of the result.
  ScriptArm(0x0120, 0x55);
  EXPECT_EQ(ZOR_DownloadSysFwFile(0, path.c_str()), Rtn(0xF100, 0x55));
}

// A file that cannot be opened, is too large or reads short sends nothing.
TEST_F(TransferTest, DownloadsThatCannotBeReadSendNothing) {
  EXPECT_EQ(ZOR_DownLoadDeviceConfig(0, PathOf("absent.cfg").c_str()), Rtn(0x0101, ERR_FILE_OPEN));
  EXPECT_EQ(ZOR_DownloadSysFwFile(0, PathOf("absent.bin").c_str()), Rtn(0xF100, ERR_FILE_OPEN));
  EXPECT_EQ(ZOR_DownLoadDeviceConfig(0, nullptr), Rtn(0x0101, ERR_NULL_ARG));
  // Both the card index and the file are bad; the index is reported, so it is checked before the
  // file is opened.
  EXPECT_EQ(ZOR_DownLoadDeviceConfig(4, PathOf("absent.cfg").c_str()), Rtn(0x0101, ERR_CARD_INDEX));
  {
    std::ofstream(dir_ / "big.bin", std::ios::binary);
    fs::resize_file(dir_ / "big.bin", zor::kDownloadMaxBytes + 1);
  }
  EXPECT_EQ(ZOR_DownloadSysFwFile(0, PathOf("big.bin").c_str()), Rtn(0xF100, ERR_FILE_SIZE));
  for (const char* sys : {"/sys/kernel/profiling", "/sys/kernel/mm/transparent_hugepage/enabled"}) {
    std::error_code ec;
    if (!fs::exists(sys, ec) || fs::file_size(sys, ec) != 4096) continue;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(ZOR_DownLoadDeviceConfig(0, sys), Rtn(0x0101, ERR_FILE_OPEN));
    ::testing::internal::GetCapturedStdout();
    break;
  }
  // Nothing was cleared on the way, so this covers all the calls above.
  EXPECT_TRUE(ArmRequests().empty());
}

// Whatever goes wrong, the target holds either what it held before or the
// whole upload, and no temporary is left beside it.
TEST_F(TransferTest, UploadsThatFailLeaveNoFileThatLooksWhole) {
  const std::vector<uint8_t> before = {'o', 'l', 'd'};
  struct Case {
    const char* what;
    uint32_t announced;
    size_t sent;
    ApiRtn rtn;
    bool uploadSent;
  };
  const Case cases[] = {
      {"short upload", 1300, 1000, Rtn(0x0100, ERR_ARM_UPLOAD), true},
      {"nothing sent", 1300, 0, Rtn(0x0100, ERR_ARM_UPLOAD), true},
      {"size 0", 0, 0, Rtn(0x0100, ERR_UPLOAD_EMPTY), false},
      {"above the 1 MiB buffer", zor::kUploadMaxBytes + 1, 0, Rtn(0x0100, ERR_FILE_SIZE), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both scripts are set anew for each case; where the size alone is refused, the upload script
    // goes unused.
    CardHolds(c.announced, Pattern(c.sent, 3));
    // Restored for each case, so damage done by one case cannot hide in the next.
    WriteFile("kept.cfg", before);
    ClearRecords();
    EXPECT_EQ(ZOR_UpLoadDeviceConfig(0, PathOf("kept.cfg").c_str()), c.rtn);
    EXPECT_EQ(ReadFile("kept.cfg"), before);
    // The same failure with a target that does not exist yet: it must not appear at all, not even
    // empty.
    EXPECT_EQ(ZOR_UpLoadDeviceConfig(0, PathOf("new.cfg").c_str()), c.rtn);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"kept.cfg"}));
    const auto frames = ArmRequests();
    // Two calls were made. Each sends the size query, and an upload too if the size was accepted:
    // 2 x 2 = 4 frames, otherwise 2.
    EXPECT_EQ(frames.size(), c.uploadSent ? 4u : 2u);
  }
  // The card refuses the size query: its status is the result.
  ScriptArm(0x0100, 0x31);
  EXPECT_EQ(ZOR_UpLoadDeviceConfig(0, PathOf("new.cfg").c_str()), Rtn(0x0100, 0x31));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"kept.cfg"}));
}

TEST_F(TransferTest, UnwritableOutputFileFailsAndLeavesNothing) {
  CardHolds(600, Pattern(600, 4));
  EXPECT_EQ(ZOR_UpLoadDeviceConfig(0, PathOf("no/such/dir.cfg").c_str()), Rtn(0x0100, ERR_FILE_OPEN));
  fs::create_directory(dir_ / "taken");
  // The target is a directory, so the finished upload cannot be renamed onto it; the data must
  // vanish and the directory stay.
  EXPECT_EQ(ZOR_UpLoadDeviceConfig(0, PathOf("taken").c_str()), Rtn(0x0100, ERR_FILE_OPEN));
  EXPECT_TRUE(fs::is_directory(dir_ / "taken"));
  EXPECT_EQ(Entries(), (std::vector<std::string>{"taken"}));
  EXPECT_EQ(ZOR_UpLoadDeviceConfig(0, nullptr), Rtn(0x0100, ERR_NULL_ARG));
}

// The other upload through the same path: kind 1 with its own command.
TEST_F(TransferTest, UploadToFileServesOtherKinds) {
  const std::vector<uint8_t> log = Pattern(700, 5);
  ScriptArm(0x0100, 0, {0, 700});
  ScriptArmUpload(0x0104, 0, {}, log);
  // Called below the exported layer, so success and errors are bare reason codes without the
  // call's number in the upper half.
  ASSERT_EQ(zor::SysUploadToFile(0, 1, 0x0104, 1, PathOf("log.bin").c_str()), 0);
  EXPECT_EQ(ReadFile("log.bin"), log);
  const auto frames = ArmRequests();
  ASSERT_EQ(frames.size(), 2u);
  // The kind goes into the second word of the size query, where the device configuration sends 0.
  EXPECT_EQ(frames[0].words(), (std::vector<uint32_t>{0, 1, 0}));
  EXPECT_EQ(frames[1].command, 0x0104u);
  EXPECT_EQ(frames[1].words(), (std::vector<uint32_t>{0, 1}));
}

TEST_F(TransferTest, UserDataSitsFrom2048InTheStore) {
  const std::vector<uint8_t> data = Pattern(240, 6);
  ASSERT_EQ(ZOR_WriteUserData(0, 10000, data.data(), 240), 0u);
  auto frames = ArmRequests();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].command, 0x0114u);
  // The caller's offset is moved by 2048: 10000 becomes 12048. The read further down turns 5 into
  // 2053 the same way.
  EXPECT_EQ(frames[0].words(), (std::vector<uint32_t>{0, 12048, 240}));
  EXPECT_EQ(frames[0].bulk, data);

  ClearRecords();
  ScriptArmUpload(0x0113, 0, {}, {9, 8, 7, 6});
  // Two bytes longer than the read. Their 0x55 must survive, which proves that no more than the
  // asked 4 bytes are written.
  uint8_t out[6] = {0x55, 0x55, 0x55, 0x55, 0x55, 0x55};
  ASSERT_EQ(ZOR_ReadUserData(0, 5, out, 4), 0u);
  EXPECT_EQ(std::vector<uint8_t>(out, out + 6), (std::vector<uint8_t>{9, 8, 7, 6, 0x55, 0x55}));
  frames = ArmRequests();
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].command, 0x0113u);
  EXPECT_TRUE(frames[0].upload);
  EXPECT_EQ(frames[0].words(), (std::vector<uint32_t>{0, 2053, 4}));
  EXPECT_EQ(frames[0].bulkLength, 4u);

  // Fewer bytes than asked: a failure, and the caller's array untouched.
  ScriptArmUpload(0x0113, 0, {}, {1, 2});
  EXPECT_EQ(ZOR_ReadUserData(0, 5, out, 4), Rtn(0x0803, ERR_ARM_UPLOAD));
  EXPECT_EQ(out[0], 9);
  // All four bytes arrive this time, but with an error status: the data must still not reach the
  // caller.
  ScriptArmUpload(0x0113, 0x21, {}, {1, 2, 3, 4});
  EXPECT_EQ(ZOR_ReadUserData(0, 5, out, 4), Rtn(0x0803, 0x21));
  EXPECT_EQ(out[0], 9);
}

TEST_F(TransferTest, UserDataLimits) {
  std::vector<uint8_t> buf(10240, 1);
  struct Case {
    int16_t card, offset, len;
    bool null;
    uint32_t reason;
  };
  // The user area is 10240 bytes and offset plus length may just reach its end: 10000 + 240
  // passes, 10000 + 241 is an offset error. A length that could not fit at any offset, such as
  // 10241, is a size error instead.
  const Case cases[] = {
      {0, 10000, 240, false, 0},
      {0, 0, 10240, false, 0},
      {0, 10239, 1, false, 0},
      {0, 10000, 241, false, ERR_OFFSET_RANGE},
      {0, 0, 0, false, ERR_SIZE_RANGE},
      {0, 0, 10241, false, ERR_SIZE_RANGE},
      {0, 0, -1, false, ERR_SIZE_RANGE},
      {0, -1, 1, false, ERR_OFFSET_RANGE},
      {0, 10240, 1, false, ERR_OFFSET_RANGE},
      {0, 0, 0, true, ERR_SIZE_RANGE},  // the length is checked before the pointer
      {0, 0, 1, true, ERR_NULL_ARG},
      {-1, 0, 1, false, ERR_CARD_INDEX},
      {4, 0, 1, false, ERR_CARD_INDEX},
  };
  ScriptArmUpload(0x0113, 0, {}, buf);
  for (const Case& c : cases) {
    ClearRecords();
    // The card sends what the store holds for the asked length.
    ScriptArmUpload(0x0113, 0, {}, std::vector<uint8_t>(c.len > 0 ? static_cast<size_t>(c.len) : 0, 1));
    uint8_t* p = c.null ? nullptr : buf.data();
    EXPECT_EQ(ZOR_WriteUserData(c.card, c.offset, p, c.len), c.reason == 0 ? 0u : Rtn(0x0802, c.reason))
        << c.offset << " " << c.len;
    EXPECT_EQ(ZOR_ReadUserData(c.card, c.offset, p, c.len), c.reason == 0 ? 0u : Rtn(0x0803, c.reason))
        << c.offset << " " << c.len;
    // An accepted case sends one frame for the write and one for the read; a refused one must fail
    // before anything goes to the card.
    EXPECT_EQ(ArmRequests().size(), c.reason == 0 ? 2u : 0u);
  }
}

}  // namespace
