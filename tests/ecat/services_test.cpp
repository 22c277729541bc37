// The master's service exports: argument errors of every export, frames of
// the calls with host work, FoE, the log upload, and the trace records.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <thread>
#include <memory>
#include <string>

#include "card_fixture.h"
#include "channel/card.h"
#include "channel/lock.h"
#include "ecat_network.h"
#include "export_sweep.h"
#include "trace_session.h"
#include "zor/zor.h"

namespace zor::test {
namespace {


// Runs the EtherCAT service exports on card 0 of a virtual card and checks three things: the
// returned code, the request that reached the card, and the trace text. A test either scripts
// single command answers or installs a sim::EcatNetwork that answers for a whole network, makes
// the call, then inspects ArmRequests(). The argument sweep instead walks the Exports() table,
// whose calls write into the file-wide outputs declared here. Those outputs outlive a single test,
// so a test that depends on their contents has to reset them first, as the trace test does.
struct Outs {
  // Four words, because ZOR_GetEcatSlaveOpSts fills a mask of four: its trace record lists
  // pMask[0] to pMask[3].
  uint32_t u32[4] = {};
  uint16_t u16[3] = {};
  uint64_t u64 = 0;
  uint8_t bytes[16] = {};
  TEcatMasterInfo master{};
  TEcatSlaveInfo slave{};
};
Outs o;
// These two records live outside o, so the byte span that Outputs() hands to the sweep does not
// cover them.
std::unique_ptr<TEcatSlaveEcfg> g_ecfg = std::make_unique<TEcatSlaveEcfg>();
std::unique_ptr<TEcatInfo> g_info = std::make_unique<TEcatInfo>();
const uint8_t kBytes[4] = {9, 8, 7, 6};


// ApiIds typed in from the card's command list.
// Only the argument sweep runs over these: no command, no record.
const std::vector<SweepExport>& Exports() {
  // A row holds the export's name, its identifier, the command, the number of pointer arguments,
  // the trace side, the call and the expected record. The call's n picks the pointer that P
  // replaces by null, so the pointer count must match the P indices: ZOR_GetEcatSlaveSts has 3 and
  // uses 0, 1 and 2. Identifiers are not unique keys, since 0x1757 stands in three rows.
  static const std::vector<SweepExport> all = {
      {"ZOR_GetEcatInfo", 0x1017, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_GetEcatInfo(c, P(g_info.get(), 0, n)); }, ""},
      {"ZOR_InitEcatComm", 0x1000, 0, 0, kSweepUntraced, [](int16_t c, int) { return ZOR_InitEcatComm(c); }, ""},
      {"ZOR_GetEcatMasterSts", 0x1010, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_GetEcatMasterSts(c, P(o.u32, 0, n)); }, ""},
      {"ZOR_GetEcatErrCode", 0x1011, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_GetEcatErrCode(c, P(o.u32, 0, n)); }, ""},
      {"ZOR_GetEcatSlaveSts", 0x1012, 0, 3, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_GetEcatSlaveSts(c, 1, P(o.u16, 0, n), P(o.u16 + 1, 1, n), P(o.u16 + 2, 2, n)); }, ""},
      {"ZOR_GetEcatMasterInfo", 0x1014, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_GetEcatMasterInfo(c, P(&o.master, 0, n)); }, ""},
      {"ZOR_GetEcatSlaveInfo", 0x1015, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_GetEcatSlaveInfo(c, 1, P(&o.slave, 0, n)); }, ""},
      {"ZOR_GetEcatSlaveEcfg", 0x1016, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_GetEcatSlaveEcfg(c, 1, P(g_ecfg.get(), 0, n)); }, ""},
      {"ZOR_GetEcatCrcErrCnt", 0x1018, 0, 3, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_GetEcatCrcErrCnt(c, P(o.u16, 0, n), P(o.u16 + 1, 1, n), P(o.u16 + 2, 2, n)); }, ""},
      {"ZOR_ClrEcatCrcErrCnt", 0x1019, 0, 0, kSweepUntraced,
       [](int16_t c, int) { return ZOR_ClrEcatCrcErrCnt(c); }, ""},
      {"ZOR_GetEcatSlaveRegVal", 0x101A, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_GetEcatSlaveRegVal(c, 1, 0x130, 2, P(o.bytes, 0, n)); }, ""},
      {"ZOR_SetEcatSlaveRegVal", 0x101B, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_SetEcatSlaveRegVal(c, 1, 0x130, 2, P(kBytes, 0, n)); }, ""},
      {"ZOR_GetEcatMasterStsEx", 0x1020, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_GetEcatMasterStsEx(c, P(o.u32, 0, n)); }, ""},
      {"ZOR_GetEcatErrCodeEx", 0x1021, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_GetEcatErrCodeEx(c, P(o.u32, 0, n)); }, ""},
      {"ZOR_GetEcatShm", 0xF012, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_GetEcatShm(c, 0x40, 4, P(o.bytes, 0, n)); }, ""},
      {"ZOR_SetEcatShm", 0xF013, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_SetEcatShm(c, 0x40, 4, P(kBytes, 0, n)); }, ""},
      {"ZOR_SetEcatEEPRomAlias", 0x1324, 0, 0, kSweepUntraced,
       [](int16_t c, int) { return ZOR_SetEcatEEPRomAlias(c, 1, 0x1234); }, ""},
      {"ZOR_GetEcatEEPRomAlias", 0x1325, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_GetEcatEEPRomAlias(c, 1, P(o.u32, 0, n)); }, ""},
      {"ZOR_GetEcatSlaveOpSts", 0x1330, 0, 2, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_GetEcatSlaveOpSts(c, P(o.u16, 0, n), P(o.u32, 1, n)); }, ""},
      {"ZOR_EcatReconnect", 0x1331, 0, 0, kSweepUntraced, [](int16_t c, int) { return ZOR_EcatReconnect(c); }, ""},
      {"ZOR_SetEcatReconnectConfig", 0x1332, 0, 0, kSweepUntraced,
       [](int16_t c, int) { return ZOR_SetEcatReconnectConfig(c, 1); }, ""},
      {"ZOR_GetEcatReconnectConfig", 0x1333, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_GetEcatReconnectConfig(c, P(o.u16, 0, n)); }, ""},
      {"ZOR_ShiftSlaveState", 0x1757, 0, 0, kSweepUntraced,
       [](int16_t c, int) { return ZOR_ShiftSlaveState(c, 1, 8); }, ""},
      {"ZOR_EcatLogEnable", 0xF000, 0, 0, kSweepUntraced,
       [](int16_t c, int) { return ZOR_EcatLogEnable(c, 1, 5); }, ""},
      {"ZOR_UploadEcatLog", 0xF001, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_UploadEcatLog(c, P("/nonexistent/x", 0, n)); }, ""},
      {"ZOR_GetEcatTime", 0xF100, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_GetEcatTime(c, P(&o.u64, 0, n)); }, ""},
      {"ZOR_SetEcatLinkStsIgnore", 0x020B, 0, 0, kSweepUntraced,
       [](int16_t c, int) { return ZOR_SetEcatLinkStsIgnore(c, 1); }, ""},
      {"ZOR_FoeDownloadFile", 0x1757, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_FoeDownloadFile(c, 1, 0, P("/nonexistent/app.bin", 0, n)); }, ""},
      {"ZOR_GetFoeProcess", 0x1757, 0, 1, kSweepUntraced,
       [](int16_t c, int n) { return ZOR_GetFoeProcess(c, 1, P(o.u32, 0, n)); }, ""},
  };
  return all;
}

class EcatServicesTest : public CardFixture {};

class EcatServicesSweep : public ExportSweep {
 protected:
  const std::vector<SweepExport>& Table() const override { return Exports(); }
  void InitOutputs() override {}
  OutputBytes Outputs() const override { return {&o, sizeof o}; }
  // Group 4 is the trace group that the reads here belong to; EcatTraceTest switches the same
  // number on and off.
  std::vector<int> Groups() const override { return {4}; }
};

// Card 4 and -1 and every pointer left out: the identifier with the code,
// nothing sent, no mutex taken.
TEST_F(EcatServicesSweep, ArgumentErrorsSendNothing) {
  ExpectArgumentErrorsSendNothing({CardMutexSlot::DspCmd, CardMutexSlot::DspBlk, CardMutexSlot::ArmFifo});
}

TEST_F(EcatServicesTest, SizeRangesSendNothing) {
  // The buffer has 17 bytes so that even the refused length of 17 comes with enough memory.
  // Register transfers take 1 to 16 bytes, so 0 and 17 are the nearest values outside the range.
  uint8_t buf[17] = {};
  for (uint16_t len : {uint16_t{0}, uint16_t{17}}) {
    EXPECT_EQ(ZOR_SetEcatSlaveRegVal(0, 1, 0, len, buf), Rtn(0x101B, ERR_SIZE_RANGE));
    EXPECT_EQ(ZOR_GetEcatSlaveRegVal(0, 1, 0, len, buf), Rtn(0x101A, ERR_SIZE_RANGE));
  }
  // The shared memory size is a signed argument, so a negative value is tried as well as zero.
  for (int32_t size : {0, -1}) {
    EXPECT_EQ(ZOR_GetEcatShm(0, 0, size, buf), Rtn(0xF012, ERR_SIZE_RANGE));
    EXPECT_EQ(ZOR_SetEcatShm(0, 0, size, buf), Rtn(0xF013, ERR_SIZE_RANGE));
  }
  EXPECT_TRUE(ArmRequests().empty());
}

TEST_F(EcatServicesTest, RecordsWithSplitWords) {
  // The answer packs two 16-bit counts into one word, the first field in the high half: 0x00070008
  // gives diCnt 7 and doCnt 8. The halves are signed, so 0x0003FFFF gives aiCnt 3 and aoCnt -1.
  ScriptArm(0x211, 0, {100000, 2, 1, 9, 3, 5, 1, 2, 0, 0x00070008, 0x0003FFFF, 0x00050006, 4});
  TEcatMasterInfo mi{};
  ASSERT_EQ(ZOR_GetEcatMasterInfo(0, &mi), 0u);
  // The request is as long as the answer it makes room for: 13 answer words and one in front make
  // 14. The slave record below follows the same rule with 9 and 10.
  EXPECT_EQ(ArmRequests()[0].wordCount, 14u);
  EXPECT_EQ(mi.cycleTime, 100000u);
  EXPECT_EQ(mi.pdolen, 9);
  EXPECT_EQ(mi.diCnt, 7);
  EXPECT_EQ(mi.doCnt, 8);
  EXPECT_EQ(mi.aiCnt, 3);
  EXPECT_EQ(mi.aoCnt, -1);
  EXPECT_EQ(mi.regInCnt, 5);
  EXPECT_EQ(mi.regOutCnt, 6);
  EXPECT_EQ(mi.extRecCnt, 4);

  // The word 0x10055 has a bit above its low half, and the record keeps 0x55 of it, while the
  // alias number keeps all 32 bits.
  ScriptArm(0x212, 0, {3, 0x11, 0x22, 0x33, 0x44, 0x10055, 2, 0x1003, 0xABCD0001});
  TEcatSlaveInfo si{};
  ASSERT_EQ(ZOR_GetEcatSlaveInfo(0, 3, &si), 0u);
  EXPECT_EQ(ArmRequests()[1].words(), (std::vector<uint32_t>{0, 3, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(si.productCode, 0x33u);
  EXPECT_EQ(si.reserved, 0x55);
  EXPECT_EQ(si.axisCnt, 2);
  EXPECT_EQ(si.actStation, 0x1003);
  EXPECT_EQ(si.aliasNo, 0xABCD0001u);

  // A status leaves the record as it was.
  ScriptArm(0x211, 0x21);
  // The record still holds nonzero values from the first call, so clearing it on a failure would
  // show up in the comparison.
  TEcatMasterInfo before = mi;
  EXPECT_EQ(ZOR_GetEcatMasterInfo(0, &mi), Rtn(0x1014, 0x21));
  EXPECT_EQ(std::memcmp(&before, &mi, sizeof mi), 0);
}

TEST_F(EcatServicesTest, RegistersAndTime) {
  sim::EcatNetworkLayout n;
  n.slaves.resize(2);
  sim::EcatNetwork net(Sim(), n);
  const uint8_t three[3] = {0xA1, 0xA2, 0xA3};
  ASSERT_EQ(ZOR_SetEcatSlaveRegVal(0, 1, 0x120, 3, three), 0u);
  // Register bytes are packed with the first one lowest: A1, A2, A3 become 0x00A3A2A1. Words 1 and
  // 2 are 0, 1 in this write but 1, 0 in the read below, although both calls name slave 1, so the
  // two requests can't share one layout.
  EXPECT_EQ(ArmRequests()[0].words(), (std::vector<uint32_t>{0, 0, 1, 0x120, 3, 0x00A3A2A1, 0, 0, 0}));
  uint8_t sixteen[16] = {};
  for (uint8_t k = 0; k < 16; ++k) sixteen[k] = static_cast<uint8_t>(k + 1);
  ASSERT_EQ(ZOR_SetEcatSlaveRegVal(0, 1, 0x200, 16, sixteen), 0u);
  // The data starts at word 5, so bytes 13 to 16 of a full transfer land in word 8, the last one.
  EXPECT_EQ(ArmRequests()[1].data[8], 0x100F0E0Du);
  uint8_t back[16] = {};
  ASSERT_EQ(ZOR_GetEcatSlaveRegVal(0, 1, 0x120, 3, back), 0u);
  EXPECT_EQ(ArmRequests()[2].words(), (std::vector<uint32_t>{0, 1, 0, 0x120, 3, 0, 0, 0, 0}));
  EXPECT_EQ(std::vector<uint8_t>(back, back + 4), (std::vector<uint8_t>{0xA1, 0xA2, 0xA3, 0}));

  // The time arrives as 16-bit words, lowest first: 1 + (0 << 16) + (2 << 32) + (0 << 48).
  ScriptDsp(0x1F0, 0, {1, 0, 2, 0});
  uint64_t t = 0;
  ASSERT_EQ(ZOR_GetEcatTime(0, &t), 0u);
  EXPECT_EQ(t, (uint64_t{2} << 32) + 1);
}

TEST_F(EcatServicesTest, SharedMemoryBothWays) {
  sim::EcatNetwork net(Sim(), sim::EcatNetworkLayout{});
  const uint8_t data[5] = {1, 2, 3, 4, 5};
  ASSERT_EQ(ZOR_SetEcatShm(0, 0x100, 5, data), 0u);
  EXPECT_EQ(net.Shm(0x100, 5), (std::vector<uint8_t>{1, 2, 3, 4, 5}));
  uint8_t back[5] = {};
  ASSERT_EQ(ZOR_GetEcatShm(0, 0x101, 4, back), 0u);
  EXPECT_EQ(std::vector<uint8_t>(back, back + 4), (std::vector<uint8_t>{2, 3, 4, 5}));
  // An upload that ends early fails and leaves the buffer as it was.
  ScriptArmUpload(0x208, 0, {}, {7, 7});
  EXPECT_EQ(ZOR_GetEcatShm(0, 0x101, 4, back), Rtn(0xF012, ERR_ARM_UPLOAD));
  EXPECT_EQ(std::vector<uint8_t>(back, back + 5), (std::vector<uint8_t>{2, 3, 4, 5, 0}));
  EXPECT_EQ(ArmRequests().back().words(), (std::vector<uint32_t>{0, 0x101, 4}));
  EXPECT_EQ(ArmRequests().back().bulkLength, 4u);
}

TEST_F(EcatServicesTest, StatusAreaReadsWhileTheMailboxIsHeld) {
  sim::EcatNetworkLayout n;
  n.errCode = 0x77;
  sim::EcatNetwork net(Sim(), n);
  std::promise<void> held, release;
  // The mutex is held by a second thread, and the main thread waits for held before it reads.
  // Without that wait the reads could run before the lock is taken and prove nothing.
  std::thread holder([&] {
    CardLock(0, CardMutexSlot::ArmFifo);
    held.set_value();
    release.get_future().wait();
    CardUnlock(0, CardMutexSlot::ArmFifo);
  });
  held.get_future().wait();
  uint32_t sts = 0, err = 0;
  // These checks must stay non-fatal. A failed ASSERT would return here with holder still
  // joinable, and destroying a joinable std::thread terminates the program.
  EXPECT_EQ(ZOR_GetEcatMasterStsEx(0, &sts), 0u);
  EXPECT_EQ(ZOR_GetEcatErrCodeEx(0, &err), 0u);
  release.set_value();
  holder.join();
  EXPECT_EQ(sts, 6u);
  EXPECT_EQ(err, 0x77u);
}

// The read pattern of the status area: the value is copied out also when
// the read fails (a closed card gives zeros), on both masters.
TEST_F(EcatServicesTest, StatusAreaReadsCopyOutAlsoWhenTheyFail) {
  zor::CardStateResetForTest();
  uint32_t v[4] = {9, 9, 9, 9};
  EXPECT_EQ(ZOR_GetEcatMasterStsEx(0, &v[0]), Rtn(0x1020, ERR_CARD_NOT_OPEN));
  EXPECT_EQ(ZOR_GetEcatErrCodeEx(0, &v[1]), Rtn(0x1021, ERR_CARD_NOT_OPEN));
  EXPECT_EQ(ZOR_H_GetEcatMasterStsEx(0, &v[2]), Rtn(0x1820, ERR_CARD_NOT_OPEN));
  EXPECT_EQ(ZOR_H_GetEcatErrCodeEx(0, &v[3]), Rtn(0x1821, ERR_CARD_NOT_OPEN));
  EXPECT_THAT(v, ::testing::Each(0u));
}

class EcatFileTest : public EcatServicesTest {
 protected:
  void SetUp() override {
    EcatServicesTest::SetUp();
    // mkdtemp writes the chosen name over the X characters, so this has to be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/zor-ecat-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    EcatServicesTest::TearDown();
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir + "/" + name;
    // The stream is a temporary, destroyed at the end of this statement, so the bytes are on file
    // before the path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string dir;
};

TEST_F(EcatFileTest, FoeSendsTheFileUnderItsName) {
  sim::EcatNetwork net(Sim(), sim::EcatNetworkLayout{});
  const std::string path = Write("app.bin", "HELLO");
  ASSERT_EQ(ZOR_FoeDownloadFile(0, 3, 0xCAFE, path.c_str()), 0u);
  const sim::ArmRequest r = ArmRequests().at(0);
  EXPECT_EQ(r.command, 0x261u);
  // Three words come before the name, and "app.bin" with its terminator fills two more, so 5 in
  // all. The name is the last part of the path, without the directory.
  EXPECT_EQ(r.wordCount, 5u);
  EXPECT_EQ(r.bulkLength, 5u);
  EXPECT_EQ(r.data[1], 3u);
  EXPECT_EQ(r.data[2], 0xCAFEu);
  char name[8] = {};
  std::memcpy(name, &r.data[3], 8);
  EXPECT_EQ(std::string(name, 8), std::string("app.bin\0", 8));
  ASSERT_EQ(r.blocks.size(), 1u);
  EXPECT_EQ(r.blocks[0].length, 5u);
  EXPECT_EQ(r.blocks[0].written, 8u);  // the padded buffer's block
  EXPECT_EQ(net.FoeFile(3), (std::vector<uint8_t>{'H', 'E', 'L', 'L', 'O'}));

  uint32_t progress[3] = {};
  ASSERT_EQ(ZOR_GetFoeProcess(0, 3, progress), 0u);
  EXPECT_EQ(progress[0], 5u);
}

TEST_F(EcatFileTest, FoeNames) {
  sim::EcatNetwork net(Sim(), sim::EcatNetworkLayout{});
  struct Case {
    std::string path;
    ApiRtn rtn;
    uint32_t words;
  };
  // Both files exist, so the 53-character one is refused for its name's length and not for a
  // failed open. The 52 characters fill 13 words, which with the 3 in front make 16.
  Write(std::string(52, 'n'), "x");
  Write(std::string(53, 'n'), "x");
  const std::vector<Case> cases = {
      {dir + "/" + std::string(52, 'n'), 0, 16},
      {dir + "/" + std::string(53, 'n'), Rtn(0x1757, ERR_SIZE_RANGE), 0},
      {dir + "/missing.bin", Rtn(0x1757, ERR_FILE_OPEN), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Clearing for each case makes at(0) the request of this case.
    ClearRecords();
    EXPECT_EQ(ZOR_FoeDownloadFile(0, 1, 0, c.path.c_str()), c.rtn);
    if (c.words == 0) {
      EXPECT_TRUE(ArmRequests().empty());
    } else {
      EXPECT_EQ(ArmRequests().at(0).wordCount, c.words);
    }
  }
}

TEST_F(EcatFileTest, LogUploadWritesTheWholeFileOrNone) {
  sim::EcatNetworkLayout n;
  n.log = std::vector<uint8_t>(1500, 0x5A);
  sim::EcatNetwork net(Sim(), n);
  const std::string path = dir + "/ecat.log";
  ASSERT_EQ(ZOR_UploadEcatLog(0, path.c_str()), 0u);
  EXPECT_EQ(std::filesystem::file_size(path), 1500u);
  EXPECT_EQ(ArmRequests().at(0).words(), (std::vector<uint32_t>{0, 1, 0}));
  EXPECT_EQ(ArmRequests().at(1).command, 0x104u);
  EXPECT_EQ(ArmRequests().at(1).bulkLength, 1500u);

  const std::string none = dir + "/none.log";
  ScriptArm(0x100, 0, {1, 0});
  EXPECT_EQ(ZOR_UploadEcatLog(0, none.c_str()), Rtn(0xF001, ERR_UPLOAD_EMPTY));
  // 0x100001 is one byte more than 1 MiB (0x100000), and a log announced with that size is
  // refused.
  ScriptArm(0x100, 0, {1, 0x100001});
  EXPECT_EQ(ZOR_UploadEcatLog(0, none.c_str()), Rtn(0xF001, ERR_FILE_SIZE));
  ScriptArm(0x100, 0, {1, 2000});
  EXPECT_EQ(ZOR_UploadEcatLog(0, none.c_str()), Rtn(0xF001, ERR_ARM_UPLOAD));  // 1500 came
  EXPECT_FALSE(std::filesystem::exists(none));
  // One entry, the first log, may remain. This also catches a partial file left under some other
  // name.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

constexpr const char* kStamp = kTraceStamp;

class EcatTraceTest : public EcatServicesTest {
 protected:
  TraceSession trace;
  // Bound to a member of trace, so trace has to be declared before it.
  TraceMonitor& monitor = trace.monitor;
};

TEST_F(EcatTraceTest, RecordsOfTheParts) {
  ZOR_HookGetApiGroup(4, 1);
  struct Case {
    std::function<void()> call;
    std::string record;
  };
  sim::EcatNetworkLayout n;
  n.masterStates = {0};
  sim::EcatNetwork net(Sim(), n);
  ScriptArm(0x211, 5);
  ScriptArm(0x219, 0, {2, 3, 4, 5});
  ScriptArm(0x23D, 0, {1, 0x10, 0x20, 0x30, 0x40});
  // The alias record prints 22136, which is 0x5678, the low half of this word.
  ScriptArm(0x234, 0, {1, 0x12345678});
  // The texts are compared whole, and some name the call differently from the export, such as
  // ZOR_GetEcatEPRomAlias, so don't align the spelling. The empty text of ZOR_ShiftSlaveState
  // means that it leaves no record.
  const std::vector<Case> cases = {
      {[] { ZOR_GetEcatSlaveSts(0, 2, o.u16, o.u16 + 1, o.u16 + 2); },
       std::string(kStamp) + "pCurStatus = 3;\npReqStatus = 4;\npErrCode = 5;\n"
                             "ZOR_GetEcatSlaveSts(cardIndex=0,slave=2,&pCurStatus,&pReqStatus,&pErrCode);rtn = 0x0\n\n"},
      {[] { ZOR_GetEcatSlaveOpSts(0, o.u16, o.u32); },
       std::string(kStamp) + "pSts = 1;\npMask[0] = 0x10;\npMask[1] = 0x20;\npMask[2] = 0x30;\npMask[3] = 0x40;\n"
                             "ZOR_GetEcatSlaveOpSts(cardIndex=0,&pSts,&pMask);rtn = 0x0\n\n"},
      {[] { ZOR_GetEcatEEPRomAlias(0, 1, o.u32); },
       std::string(kStamp) + "pAlias = 22136;\nZOR_GetEcatEPRomAlias(cardIndex=0,slave=1,&pAlias);rtn = 0x0\n\n"},
      {[] { ZOR_SetEcatReconnectConfig(0, 1); },
       std::string(kStamp) + "ZOR_SetEcatReconnectConfig(cardIndex=0, enable = 1);rtn = 0x0\n\n"},
      {[] { ZOR_SetEcatLinkStsIgnore(0, 1); },
       std::string(kStamp) + "ZOR_SetEcatLinkStsIgnoreFlag(cardIndex=0,flag=1);rtn = 0x0\n\n"},
      {[] { ZOR_GetEcatMasterInfo(0, &o.master); },
       std::string("ERROR  ") + kStamp +
           "ptMasterInfo.sysHwCfg = 0;\nptMasterInfo.cycleTime = 0;\nptMasterInfo.aliasMode = 0;\n"
           "ptMasterInfo.slaveCnt = 0;\nptMasterInfo.axisCnt = 0;\nptMasterInfo.dioModuleCnt = 0;\n"
           "ptMasterInfo.aioModuleCnt = 0;\nptMasterInfo.regModuleCnt = 0;\nptMasterInfo.diCnt = 0;\n"
           "ptMasterInfo.doCnt = 0;\nptMasterInfo.aiCnt = 0;\nptMasterInfo.aoCnt = 0;\nptMasterInfo.regInCnt = 0;\n"
           "ptMasterInfo.regOutCnt = 0;\nZOR_GetEcatMasterInfo(cardIndex=0,&ptMasterInfo);rtn = 0x5\n\n"},
      {[] { ZOR_ScanCardEcat(0, -1); },
       std::string("ERROR  ") + kStamp + "ZOR_ScanCardEcat(cardIndex=0,waitTime=-1);rtn = 0x80\n\n"},
      {[] { ZOR_ShiftSlaveState(0, 1, 2); }, ""},
  };
  // The failing ZOR_GetEcatMasterInfo row prints o.master as it was before the call, so its
  // expected zeros depend on this reset.
  o = Outs{};
  for (const Case& c : cases) {
    monitor.Clear();
    c.call();
    monitor.Drain();
    EXPECT_EQ(monitor.Records().empty() ? "" : monitor.Records().back().text, c.record);
  }
  // Reads are traced only with their group.
  ZOR_HookGetApiGroup(4, 0);
  monitor.Clear();
  ZOR_GetEcatSlaveSts(0, 2, o.u16, o.u16 + 1, o.u16 + 2);
  // A clearing call counts as a set, so it is recorded even with group 4 off. It is the one record
  // expected here.
  ZOR_ClrEcatCrcErrCnt(0);
  monitor.Drain();
  ASSERT_EQ(monitor.Records().size(), 1u);
  EXPECT_EQ(monitor.Records()[0].text, std::string(kStamp) + "ZOR_ClrEcatCrcErrCnt(cardIndex=0);rtn = 0x0\n\n");
}

}  // namespace
}  // namespace zor::test
