// The second master's calls with host work: answers decoded, counts and
// sizes refused before anything is sent, registers, SDO, the process image
// and PDO values located through its own cache.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "card_fixture.h"
#include "ecat/ecat_cache.h"
#include "ecat_network.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;


class HEcatServicesTest : public CardFixture {
 protected:
  // Slave 0: TxPDO 0x6041 whole bytes at 0, a 4-bit field at 10, a 6-bit one
  // at 5, and 0x2000:1 in both lists; RxPDO 0x6040 whole bytes, a 3-bit
  // field at 12 and a 16-bit entry of a type that cannot be written.
  std::unique_ptr<sim::EcatNetwork> Net() {
    sim::EcatNetworkLayout n = sim::EcatNetworkLayout::SecondMaster();
    sim::EcatSlaveLayout s;
    s.rxPdoOfs = 64;
    s.txPdoOfs = 32;
    s.txPdo = {{0x6041, 0, 6, 0, 16}, {0x3000, 1, 1, 10, 4}, {0x3000, 2, 1, 5, 6}, {0x2000, 1, 7, 16, 8}};
    s.rxPdo = {{0x6040, 0, 7, 0, 16}, {0x2000, 1, 7, 24, 8}, {0x3001, 1, 7, 12, 3}, {0x3002, 0, 6, 32, 16}};
    s.registers[0x10] = 0x11, s.registers[0x11] = 0x22, s.registers[0x12] = 0x33, s.registers[0x13] = 0x44;
    n.slaves = {s};
    auto net = std::make_unique<sim::EcatNetwork>(Sim(), n);
    ClearRecords();
    return net;
  }
  // Answers of the image read, the words after the status.
  void Image(std::vector<uint16_t> words) { ScriptDsp(0x370, 0, std::move(words), 1); }
};

TEST_F(HEcatServicesTest, AnswersAreDecoded) {
  ScriptDsp(0x220, 0, {0x0000, 0x3E80}, 1);  // 0.25 as a 32-bit float, low word first
  double ratio = 0;
  ASSERT_EQ(ZOR_H_GetCalcLoadRatio(0, &ratio), 0u);
  EXPECT_EQ(ratio, 0.25);
  ScriptDsp(0x222, 0, {0x5678, 0x1234, 0x0002, 0x0001}, 1);
  uint32_t t = 0, m = 0;
  ASSERT_EQ(ZOR_H_GetTime(0, 1, &t, &m), 0u);
  EXPECT_EQ(t, 0x12345678u);
  EXPECT_EQ(m, 0x00010002u);
  ScriptDsp(0x228, 0, {5, 6, 7}, 1);
  uint16_t v[3] = {9, 9, 9};
  ASSERT_EQ(ZOR_H_GetAddressValue(0, 1, 2, 0, v), 0u);  // none asked: none written
  EXPECT_THAT(v, ElementsAre(9, 9, 9));
  ASSERT_EQ(ZOR_H_GetAddressValue(0, 1, 2, 2, v), 0u);
  EXPECT_THAT(v, ElementsAre(5, 6, 9));
  ScriptDsp(0x353, 0, {0x0000, 0x3FC0, 0x0000, 0xC020}, 1);
  float f[3] = {7, 7, 7};
  ASSERT_EQ(ZOR_H_GetEcatInReg32(0, 0, f, 2), 0u);
  EXPECT_THAT(f, ElementsAre(1.5f, -2.5f, 7.0f));
  ScriptDsp(0x333, 0, {1}, 1);  // an answer short of the count asked: nothing written
  uint16_t di[2] = {9, 9};
  EXPECT_EQ(ZOR_H_GetEcatDi(0, 0, di, 2), Rtn(0x1A00, ERR_DSP_READ));
  EXPECT_THAT(di, ElementsAre(9, 9));
  EXPECT_THAT(DspRequests(0), IsEmpty());
}

TEST_F(HEcatServicesTest, CountsAndSizesRefusedBeforeAnythingIsSent) {
  uint16_t u[300] = {};
  float f[40] = {};
  uint8_t b[64] = {};
  const std::vector<std::pair<ApiRtn, ApiRtn>> cases = {
      {ZOR_H_GetEcatDi(0, 0, u, 0), 0x1A000041u},
      {ZOR_H_GetEcatDi(0, 0, u, 129), 0x1A000041u},
      {ZOR_H_SetEcatDo(0, 0, u, -1), 0x1A020041u},
      {ZOR_H_SetEcatDa(0, 0, u, 65), 0x1A310041u},
      {ZOR_H_GetEcatAd(0, 0, u, 0), 0x1A300041u},
      {ZOR_H_GetEcatRegIn(0, 0, f, 33), 0x1A340041u},
      {ZOR_H_SetEcatOutReg32(0, 0, f, 33), 0x1A350041u},
      {ZOR_H_GetAddressValue(0, 0, 0, 271, u), 0xF0400041u},
      {ZOR_H_SetAddressValue(0, 0, 0, 268, u), 0xF0410041u},
      {ZOR_H_GetEcatTxData(0, 0, 41, b), 0x19000041u},
      {ZOR_H_SetEcatRxData(0, 0, 41, b), 0x19010041u},
      {ZOR_H_GetEcatSlaveRegVal(0, 0, 0, 17, b), 0x181A0042u},
      {ZOR_H_GetEcatSlaveRegVal(0, 0, 0, 0, b), 0x181A0042u},
      {ZOR_H_SetEcatSlaveRegVal(0, 0, 0, 0, b), 0x181B0042u},
      {ZOR_H_SetEcatSlaveRegVal(0, 0, 0, -1, b), 0x181B0042u},
      {ZOR_H_GetEcatShm(0, 0, 0, b), 0xF0320042u},
      {ZOR_H_GetEcatInfo(0, nullptr), 0x18170009u},
  };
  for (size_t k = 0; k < cases.size(); ++k) EXPECT_EQ(cases[k].first, cases[k].second) << "case " << k;
  EXPECT_THAT(DspRequests(0), IsEmpty());
  EXPECT_THAT(DspRequests(1), IsEmpty());
  EXPECT_THAT(ArmRequests(), IsEmpty());
  // The largest of each goes whole in one request.
  ScriptDsp(0x333, 0, std::vector<uint16_t>(128, 1), 1);
  EXPECT_EQ(ZOR_H_GetEcatDi(0, 0, u, 128), 0u);
  EXPECT_EQ(u[127], 1);
  EXPECT_EQ(ZOR_H_SetAddressValue(0, 0, 0, 267, u), 0u);
  EXPECT_EQ(DspRequests(1).back().size(), 272u);
}

TEST_F(HEcatServicesTest, RecordsRegistersSharedMemoryAndSdo) {
  auto net = Net();
  TEcatMasterInfo mi{};
  mi.extRecCnt = 42;
  ASSERT_EQ(ZOR_H_GetEcatMasterInfo(0, &mi), 0u);
  EXPECT_EQ(ArmRequests().back().wordCount, 13u);
  EXPECT_EQ(mi.slaveCnt, 1);
  EXPECT_EQ(mi.extRecCnt, 42);  // not part of this master's record
  TEcatSlaveInfo si{};
  si.reserved = 0xBEEF;
  ASSERT_EQ(ZOR_H_GetEcatSlaveInfo(0, 0, &si), 0u);
  EXPECT_EQ(si.actStation, 0x1001);
  EXPECT_EQ(si.reserved, 0xBEEF);

  uint8_t reg[5] = {0, 0, 0, 0, 0xAA};
  ASSERT_EQ(ZOR_H_GetEcatSlaveRegVal(0, 0, 0x10, 3, reg), 0u);
  EXPECT_THAT(reg, ElementsAre(0x11, 0x22, 0x33, 0, 0xAA));
  EXPECT_THAT(ArmRequests().back().words(), ElementsAre(0, 0, 0, 0x10, 3, 0, 0, 0, 0));
  const uint8_t out[3] = {0x55, 0x66, 0x77};
  ASSERT_EQ(ZOR_H_SetEcatSlaveRegVal(0, 0, 0x20, 3, out), 0u);
  EXPECT_THAT(ArmRequests().back().words(), ElementsAre(0, 0, 0, 0x20, 3, 0x00776655u, 0, 0, 0));

  const uint8_t shm[3] = {1, 2, 3};
  ASSERT_EQ(ZOR_H_SetEcatShm(0, 0x40, 3, shm), 0u);
  EXPECT_EQ(net->Shm(0x40, 3), (std::vector<uint8_t>{1, 2, 3}));
  uint8_t back[3] = {};
  ASSERT_EQ(ZOR_H_GetEcatShm(0, 0x41, 2, back), 0u);
  EXPECT_THAT(back, ElementsAre(2, 3, 0));
  // An upload that ends early fails and leaves the buffer as it was.
  ScriptArmUpload(0x408, 0, {}, {7});
  EXPECT_EQ(ZOR_H_GetEcatShm(0, 0x41, 2, back), Rtn(0xF032, ERR_ARM_UPLOAD));
  EXPECT_THAT(back, ElementsAre(2, 3, 0));
  EXPECT_EQ(ArmRequests().back().words(), (std::vector<uint32_t>{0, 0x41, 2}));

  // An aborted transfer: the card's status returned, its size and abort code written.
  ScriptArmUpload(0x430, 0x0E, {0, 0, 0, 0, 3, 0x06020000}, {});
  uint8_t data[4] = {};
  uint32_t size = 9, abort = 9;
  EXPECT_EQ(ZOR_H_GetEcatSlaveSdo(0, 1, 0x1018, 2, data, 4, &size, &abort), Rtn(0x1920, 0x0E));
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(abort, 0x06020000u);
  EXPECT_EQ(ArmRequests().back().wordCount, 7u);
  EXPECT_THAT(ArmRequests().back().words(), ElementsAre(0, 1, 0x1018, 2, 4, 0, 0));
}

TEST_F(HEcatServicesTest, ProcessImage) {
  Image({0x2211, 0x0033});
  uint8_t b[4] = {9, 9, 9, 9};
  ASSERT_EQ(ZOR_H_GetEcatTxData(0, 4, 3, b), 0u);
  EXPECT_THAT(b, ElementsAre(0x11, 0x22, 0x33, 9));
  ScriptDsp(0x370, 5, {}, 1);
  EXPECT_EQ(ZOR_H_GetEcatRxData(0, 4, 3, b), Rtn(0x1902, 5));
  EXPECT_THAT(b, ElementsAre(0, 0, 0, 9));  // a failed read hands back zeros
  uint8_t whole[40] = {};
  ScriptDsp(0x370, 0, std::vector<uint16_t>(20, 0x0101), 1);
  EXPECT_EQ(ZOR_H_GetEcatTxData(0, 0, 40, whole), 0u);
  EXPECT_EQ(whole[39], 1);
}

TEST_F(HEcatServicesTest, PdoValuesThroughTheCache) {
  auto net = Net();
  struct Read {
    const char* what;
    uint16_t index, sub;
    std::vector<uint16_t> image;
    ApiRtn rtn;
    std::vector<uint16_t> request;  // after the command
    uint8_t first;
  };
  // The slave's data start at byte min(64, 32) / 8 = 4.
  const std::vector<Read> reads = {
      {"whole bytes", 0x6041, 0, {0x1234}, 0, {4, 2, 0}, 0x34},
      {"4 bits at 10", 0x3000, 1, {0x00B4}, 0, {5, 1, 0}, 0x0D},  // (0xB4 >> 2) & 0x0F
      {"6 bits at 5 span two bytes", 0x3000, 2, {0x00E0}, Rtn(0x1904, ERR_PDO_BIT_SPAN), {4, 1, 0}, 0xE0},
      {"in both lists: the inputs", 0x2000, 1, {0x0077}, 0, {6, 1, 0}, 0x77},
      {"outputs only", 0x6040, 0, {0x0201}, 0, {4, 2, 1}, 0x01},
  };
  for (const Read& r : reads) {
    SCOPED_TRACE(r.what);
    Image(r.image);
    ClearRecords();
    uint8_t v[2] = {0xFF, 0xFF};
    EXPECT_EQ(ZOR_H_GetEcatSlavePdoData(0, 0, r.index, r.sub, v), r.rtn);
    std::vector<uint16_t> expected{0x370};
    expected.insert(expected.end(), r.request.begin(), r.request.end());
    EXPECT_EQ(DspRequests(1), (Requests{expected}));
    EXPECT_EQ(v[0], r.first);
  }
  uint8_t v[2] = {};
  EXPECT_EQ(ZOR_H_GetEcatSlavePdoData(0, 0, 0x9999, 0, v), Rtn(0x1904, ERR_PDO_NOT_FOUND));
  EXPECT_EQ(ZOR_H_GetEcatSlavePdoData(0, 1, 0x6041, 0, v), Rtn(0x1904, ERR_SLAVE_INDEX));
  EXPECT_EQ(ZOR_H_SetEcatSlavePdoData(0, -1, 0x6040, 0, v), Rtn(0x1905, ERR_SLAVE_INDEX));
  EXPECT_EQ(ZOR_H_SetEcatSlavePdoData(0, 0, 0x6041, 0, v), Rtn(0x1905, ERR_PDO_NOT_FOUND));  // inputs only
  EXPECT_EQ(ZOR_H_SetEcatSlavePdoData(0, 0, 0x3002, 0, v), Rtn(0x1905, ERR_PDO_TYPE));
  EXPECT_EQ(net->Fetches(0x11), 1);  // one load for all of them

  // Whole bytes in one write; a field read, changed and written back.
  ClearRecords();
  const uint8_t word[2] = {0x0F, 0x06};
  ASSERT_EQ(ZOR_H_SetEcatSlavePdoData(0, 0, 0x6040, 0, word), 0u);
  EXPECT_EQ(DspRequests(1), (Requests{{0x371, 4, 2, 0x060F}}));
  Image({0x00FF});
  ClearRecords();
  const uint8_t three = 0x02;  // bits 4..6 of byte 5 become 010
  ASSERT_EQ(ZOR_H_SetEcatSlavePdoData(0, 0, 0x3001, 1, &three), 0u);
  EXPECT_EQ(DspRequests(1), (Requests{{0x370, 5, 1, 1}, {0x371, 5, 1, 0x00AF}}));
  EXPECT_THAT(DspRequests(0), IsEmpty());
}

TEST_F(HEcatServicesTest, ALoadThatFailsIsReturnedAndLeavesTheCacheEmpty) {
  ScriptArm(0x411, 0x00010005);
  uint8_t v = 0;
  EXPECT_EQ(ZOR_H_GetEcatSlavePdoData(0, 0, 0x6041, 0, &v), Rtn(0x1904, 5));
  EXPECT_FALSE(EcatCacheLoaded(kEcatMaster2, 0));
  sim::EcatNetworkLayout n = sim::EcatNetworkLayout::SecondMaster();
  n.reportSlaveCnt = 129;
  sim::EcatNetwork net(Sim(), n);
  ClearRecords();
  EXPECT_EQ(ZOR_H_SetEcatSlavePdoData(0, 0, 0x6040, 0, &v), Rtn(0x1905, ERR_ECAT_SLAVE_COUNT));
  EXPECT_THAT(ArmRequests().size(), 1u);  // no slave asked
  EXPECT_FALSE(EcatCacheLoaded(kEcatMaster2, 0));
}

}  // namespace
}  // namespace zor::test
