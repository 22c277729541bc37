// SDO, process image, axis objects, PDO values and station lookups against
// a virtual card that reports a small network.
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "channel/card.h"
#include "ecat_network.h"
#include "ecat_objects.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

using ::testing::ElementsAre;


// Slave 0: two axes, alias 7, station 0x1001; its data start at bit 16 of
// the image (byte 2).  Slave 1: one axis, alias 9.  The axis records are
// zeros: the mode object is in the process data.
sim::EcatNetworkLayout TwoSlaves() {
  sim::EcatNetworkLayout net;
  net.aliasMode = 1;
  // Both image offsets are bits. The smaller one, 16, is the base that the tests below add to
  // input and output entries alike, so an output entry at 24 lies at bit 40, byte 5.
  sim::EcatSlaveLayout s0{.axes = 2, .actStation = 0x1001, .aliasNo = 7, .rxPdoOfs = 48, .txPdoOfs = 16};
  // Each entry gives index, sub-index, type, bit offset and bit length. 0x60FD takes bits 13 to
  // 15, the top of one byte, while 0x60FE takes 13 to 16 and so crosses into the next. The
  // negative offset of 0x2000 marks an input entry that has no place in the image.
  s0.txPdo = {{0x6041, 0, 6, 0, 16}, {0x60FD, 0, 7, 13, 3}, {0x60FE, 0, 7, 13, 4}, {0x2000, 1, 7, -8, 8},
              {0x3000, 0, 7, 0, 8}};
  // 0x2000 and 0x3000 repeat indices of the input list, which lets the tests tell which list a
  // call searches and when it falls through to the other.
  s0.rxPdo = {{0x6040, 0, 6, 0, 16}, {0x7000, 1, 8, 19, 1}, {0x2000, 1, 7, 24, 8}, {0x7001, 0, 5, 32, 8},
              {0x3000, 0, 7, 40, 8}};
  net.slaves = {s0, sim::EcatSlaveLayout{.axes = 1, .actStation = 0x1002, .aliasNo = 9}};
  // One record for each axis of the two slaves, 2 + 1.
  net.axisRecords.resize(3);
  return net;
}

class EcatObjectsTest : public CardFixture {
 protected:
  // The base class has to run first, because the network is built on the card that Sim() returns.
  void SetUp() override {
    CardFixture::SetUp();
    net_.emplace(Sim(), TwoSlaves());
  }
  // The card's answer to a process-image read: these bytes as words.
  void ImageAnswer(std::vector<uint8_t> bytes) {
    // The card answers in 16-bit words, so an odd count gets a zero byte. Without it the halved
    // vector size would round down and the copy below would write past its end.
    if (bytes.size() % 2) bytes.push_back(0);
    std::vector<uint16_t> words(bytes.size() / 2);
    std::memcpy(words.data(), bytes.data(), bytes.size());
    ScriptDsp(0x170, 0, words);
  }
  // Scripts the answer to the bond query of an axis. The tests use type 1 for an EtherCAT axis,
  // which goes on to channel chn; types 0 and 2 are refused with ERR_AX_NOT_ECAT.
  void Bond(uint16_t type, uint16_t chn) { ScriptDsp(0x507, 0, {type, chn}); }
  // Keeps the image reads (0x170) and writes (0x171) in the order they were sent, so that other
  // mailbox traffic does not disturb the comparisons.
  Requests ImageRequests() {
    Requests out;
    for (const auto& r : DspRequests()) {
      if (r[0] == 0x170 || r[0] == 0x171) out.push_back(r);
    }
    return out;
  }

  // Optional so that construction can wait for SetUp.
  std::optional<sim::EcatNetwork> net_;
};

TEST_F(EcatObjectsTest, SdoByNumberAndByAxisCarryTheirFramesAndAnswers) {
  sim::EcatObjects objects(Sim());
  objects.Set(sim::EcatObjects::By::Slave, 1, 0x1018, 2, {0x11, 0x22, 0x33, 0x44});
  // Stored under channel 5, although the calls below name axis 3; only the bond scripted later
  // joins the two.
  objects.Set(sim::EcatObjects::By::Axis, 5, 0x6064, 0, {1, 2, 3, 4});
  uint8_t data[8] = {};
  // The abort code starts at 99 so that the zero expected after success must have been written by
  // the call.
  uint32_t size = 0, abort = 99;
  ASSERT_EQ(ZOR_GetEcatSlaveSdo(0, 1, 0x1018, 2, data, 8, &size, &abort), 0u);
  EXPECT_EQ(size, 4u);
  EXPECT_EQ(abort, 0u);
  // The buffer holds 8 bytes and the object 4: the reported size is the object's, and the fifth
  // byte stays zero.
  EXPECT_THAT(std::vector<uint8_t>(data, data + 5), ElementsAre(0x11, 0x22, 0x33, 0x44, 0));

  Bond(1, 5);
  const uint8_t out[2] = {0xAB, 0xCD};
  ASSERT_EQ(ZOR_SetEcatAxSdo(0, 3, 0x607A, 0, out, 2, &abort), 0u);
  ASSERT_EQ(ZOR_GetEcatAxSdo(0, 3, 0x6064, 0, data, 4, &size, &abort), 0u);
  const auto frames = ArmRequests();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].command, 0x230u);
  EXPECT_THAT(frames[0].words(), ElementsAre(0, 1, 0x1018, 2, 8, 0, 0));
  // The read asks for as many bytes as the caller's buffer holds, not for the object's size, which
  // is unknown until the answer comes.
  EXPECT_EQ(frames[0].bulkLength, 8u);
  EXPECT_EQ(frames[1].command, 0x233u);
  EXPECT_THAT(frames[1].words(), ElementsAre(0, 5, 0x607A, 0, 2, 0));  // the bond's channel, not the axis
  EXPECT_THAT(frames[1].bulk, ElementsAre(0xAB, 0xCD));
  EXPECT_EQ(frames[2].command, 0x232u);
  // Reading the simulated object back under channel 5 shows that the write reached the bonded
  // channel with its bytes in order.
  EXPECT_EQ(objects.Get(sim::EcatObjects::By::Axis, 5, 0x607A, 0), (std::vector<uint8_t>{0xAB, 0xCD}));
}

TEST_F(EcatObjectsTest, SdoAbortComesAsStatusAndCodeAndOtherBondsAreRefused) {
  sim::EcatObjects objects(Sim());
  objects.Set(sim::EcatObjects::By::Slave, 0, 0x2000, 0, {1});
  // The object exists, so the code returned below is this one and not the one for a missing
  // object.
  objects.Abort(sim::EcatObjects::By::Slave, 0, 0x2000, 0, 0x06010002);
  uint8_t data[4] = {};
  // The size starts at 7, which makes the zero after the aborted read visible as a write.
  uint32_t size = 7, abort = 0;
  const uint8_t one = 1;
  EXPECT_EQ(ZOR_SetEcatSlaveSdo(0, 0, 0x2000, 0, &one, 1, &abort), Rtn(0x1121, sim::EcatObjects::kAbortStatus));
  EXPECT_EQ(abort, 0x06010002u);
  // 0x2001 was never set, so the simulated card answers with its own code for a missing object.
  EXPECT_EQ(ZOR_GetEcatSlaveSdo(0, 0, 0x2001, 0, data, 4, &size, &abort), Rtn(0x1120, sim::EcatObjects::kAbortStatus));
  EXPECT_EQ(abort, sim::EcatObjects::kNoObject);
  EXPECT_EQ(size, 0u);

  // Drops the frames of the slave calls above; the check for no frames at the end covers only the
  // axis calls.
  ClearRecords();
  Bond(0, 5);
  EXPECT_EQ(ZOR_GetEcatAxSdo(0, 3, 0x6064, 0, data, 4, &size, &abort), Rtn(0x1122, ERR_AX_NOT_ECAT));
  EXPECT_EQ(ZOR_SetEcatAxSdo(0, 3, 0x6064, 0, data, 4, &abort), Rtn(0x1123, ERR_AX_NOT_ECAT));
  EXPECT_TRUE(ArmRequests().empty());
}

// Bits 5..7 of the byte at base + 1 (base = min(16, 48) / 8 = 2), moved down.
TEST_F(EcatObjectsTest, PdoBitFieldsAreReadFromTheirByteAndMovedDown) {
  ImageAnswer({0xB7});  // 101 10111
  uint8_t v = 0xFF;
  ASSERT_EQ(ZOR_GetEcatSlavePdoData(0, 0, 0x60FD, 0, &v), 0u);
  EXPECT_EQ(v, 0b101);
  EXPECT_EQ(ImageRequests(), (Requests{Words(0x170).u16(3).u16(1).u16(0)}));

  // Four bits from bit 5 cross into the next byte: refused after the read,
  // the byte as it came.
  ClearRecords();
  ImageAnswer({0xB7});
  EXPECT_EQ(ZOR_GetEcatSlavePdoData(0, 0, 0x60FE, 0, &v), Rtn(0x1104, ERR_PDO_BIT_SPAN));
  EXPECT_EQ(ImageRequests(), (Requests{Words(0x170).u16(3).u16(1).u16(0)}));
  EXPECT_EQ(v, 0xB7);

  // Whole bytes stand as read; an input entry without a place hides nothing.
  ImageAnswer({0x34, 0x12});
  uint8_t w[2] = {};
  ASSERT_EQ(ZOR_GetEcatSlavePdoData(0, 0, 0x6041, 0, w), 0u);
  EXPECT_THAT(w, ElementsAre(0x34, 0x12));
  ClearRecords();
  ASSERT_EQ(ZOR_GetEcatSlavePdoData(0, 0, 0x2000, 1, w), 0u);
  EXPECT_EQ(ImageRequests(), (Requests{Words(0x170).u16(5).u16(1).u16(1)}));  // the output entry, area 1

  // In both lists: read from the inputs, reported as an output entry.
  ClearRecords();
  ASSERT_EQ(ZOR_GetEcatSlavePdoData(0, 0, 0x3000, 0, w), 0u);
  EXPECT_EQ(ImageRequests(), (Requests{Words(0x170).u16(2).u16(1).u16(0)}));
  uint8_t type = 0;
  uint16_t offset = 0, length = 0, dir = 9;
  ASSERT_EQ(ZOR_GetEcatSlavePdoEntry(0, 0, 0x3000, 0, &type, &offset, &length, &dir), 0u);
  EXPECT_EQ(dir, 0);
  EXPECT_EQ(offset, 40 + 16);
  EXPECT_EQ(length, 8);
  EXPECT_EQ(ZOR_GetEcatSlavePdoEntry(0, 0, 0x9999, 0, &type, &offset, &length, &dir), Rtn(0x1108, ERR_PDO_NOT_FOUND));
  EXPECT_EQ(ZOR_GetEcatSlavePdoData(0, 2, 0x6041, 0, w), Rtn(0x1104, ERR_SLAVE_INDEX));
}

TEST_F(EcatObjectsTest, PdoWritesChangeOnlyTheirBitsAndCheckTheEntry) {
  // The write of a single bit reads its byte first: 0xF0 with bit 3 set becomes 0xF8, and the
  // other seven bits go back unchanged.
  ImageAnswer({0xF0});
  const uint8_t one = 1;
  ASSERT_EQ(ZOR_SetEcatSlavePdoData(0, 0, 0x7000, 1, &one), 0u);
  // Bit 19: byte 2 + 2, bit 3.
  EXPECT_EQ(ImageRequests(), (Requests{Words(0x170).u16(4).u16(1).u16(1), Words(0x171).u16(4).u16(1).u16(0xF8)}));

  ClearRecords();
  const uint8_t byte = 0x5A;
  // An entry that fills its byte needs no read beforehand; bit 24 + 16 = 40 is byte 5.
  ASSERT_EQ(ZOR_SetEcatSlavePdoData(0, 0, 0x2000, 1, &byte), 0u);
  EXPECT_EQ(ImageRequests(), (Requests{Words(0x171).u16(5).u16(1).u16(0x5A)}));

  ClearRecords();
  // The entry is found, but its type 5 is refused before any request is sent.
  EXPECT_EQ(ZOR_SetEcatSlavePdoData(0, 0, 0x7001, 0, &byte), Rtn(0x1105, ERR_PDO_TYPE));
  EXPECT_EQ(ZOR_SetEcatSlavePdoData(0, 0, 0x6041, 0, &byte), Rtn(0x1105, ERR_PDO_NOT_FOUND));  // inputs only
  EXPECT_TRUE(ImageRequests().empty());
}

TEST_F(EcatObjectsTest, ProcessImageTransfersAreBoundedAndReadsHandOverZerosOnFailure) {
  // One byte more than the largest transfer of 400, so that the last one can serve as a guard.
  uint8_t buf[401];
  std::memset(buf, 0x77, sizeof buf);
  // The failing answer still carries data, three words for five bytes, to show that none of it
  // reaches the caller.
  ScriptDsp(0x170, 0x31, std::vector<uint16_t>(3, 0xFFFF));
  EXPECT_EQ(ZOR_GetEcatTxData(0, 10, 5, buf), Rtn(0x1100, 0x31));
  EXPECT_THAT(std::vector<uint8_t>(buf, buf + 6), ElementsAre(0, 0, 0, 0, 0, 0x77));

  const uint8_t data[5] = {1, 2, 3, 4, 5};
  ASSERT_EQ(ZOR_SetEcatRxData(0, 10, 5, data), 0u);
  // Five bytes travel in three words, low byte first, and the upper half of the last word is zero;
  // the count stays 5.
  EXPECT_EQ(DspRequests().back(), Words(0x171).u16(10).u16(5).u16(0x0201).u16(0x0403).u16(5).vec());

  ClearRecords();
  std::memset(buf, 0x77, sizeof buf);
  EXPECT_EQ(ZOR_GetEcatRxData(0, 0, 401, buf), Rtn(0x1102, ERR_COUNT_RANGE));
  EXPECT_EQ(ZOR_GetEcatTxData(0, 0, -1, buf), Rtn(0x1100, ERR_COUNT_RANGE));
  EXPECT_EQ(ZOR_SetEcatRxData(0, 0, 401, buf), Rtn(0x1101, ERR_COUNT_RANGE));
  EXPECT_TRUE(DspRequests().empty());
  // A count out of range leaves the buffer alone, unlike the failed read above, which zeroed it.
  EXPECT_EQ(buf[0], 0x77);
  ScriptDsp(0x170, 0, std::vector<uint16_t>(200, 0x0101));
  EXPECT_EQ(ZOR_GetEcatRxData(0, 0, 400, buf), 0u);
  EXPECT_EQ(buf[399], 1);
  EXPECT_EQ(buf[400], 0x77);
}

TEST_F(EcatObjectsTest, AxisObjectsHaveTheSizesOfTheirTables) {
  // The same two words answer every read below, so the number of bytes changed shows the size each
  // object has: 1, 2, then 4.
  ScriptDsp(0x172, 0, {0xBBAA, 0xDDCC});
  uint8_t v[4] = {};
  ASSERT_EQ(ZOR_GetEcatAxPdoData(0, 2, 0x6060, v), 0u);
  EXPECT_THAT(v, ElementsAre(0xAA, 0, 0, 0));
  ASSERT_EQ(ZOR_GetEcatAxPdoData(0, 2, 0x60B2, v), 0u);
  EXPECT_THAT(v, ElementsAre(0xAA, 0xBB, 0, 0));
  ASSERT_EQ(ZOR_GetEcatAxPdoData(0, 2, 0x6064, v), 0u);
  EXPECT_THAT(v, ElementsAre(0xAA, 0xBB, 0xCC, 0xDD));
  const uint8_t w[4] = {1, 2, 3, 4};
  // Sizes depend on direction: 0x60B2 is read as two bytes above but written as two words.
  ASSERT_EQ(ZOR_SetEcatAxPdoData(0, 2, 0x60B2, w), 0u);
  ASSERT_EQ(ZOR_SetEcatAxPdoData(0, 2, 0x6072, w), 0u);
  EXPECT_EQ(DspRequests(), (Requests{Words(0x172).u16(2).u16(0x6060), Words(0x172).u16(2).u16(0x60B2),
                                     Words(0x172).u16(2).u16(0x6064),
                                     Words(0x173).u16(2).u16(0x60B2).u16(0x0201).u16(0x0403),
                                     Words(0x173).u16(2).u16(0x6072).u16(0x0201)}));
  ClearRecords();
  EXPECT_EQ(ZOR_GetEcatAxPdoData(0, 2, 0x6061, v), Rtn(0x1106, ERR_PDO_TYPE));
  // 0x6060 can be read, as above, but not written, so each direction has its own list of objects.
  EXPECT_EQ(ZOR_SetEcatAxPdoData(0, 2, 0x6060, w), Rtn(0x1107, ERR_PDO_TYPE));
  EXPECT_TRUE(DspRequests().empty());
}

TEST_F(EcatObjectsTest, StationLookupsAnswerFromTheBuiltMapOnly) {
  uint16_t slave = 0xAAAA, slot = 0xAAAA, chn = 0xAAAA;
  // Channels count through the slaves in order: slave 0 holds 0 and 1, and slave 1 holds 2 in its
  // slot 0.
  Bond(1, 2);
  ASSERT_EQ(ZOR_GetEcatAxStation(0, 3, &slave, &slot), 0u);
  EXPECT_EQ(slave, 1);
  EXPECT_EQ(slot, 0);
  // Channel 3 is past the three axes the slaves have: nothing stale comes back.
  slave = slot = 0xAAAA;
  Bond(1, 3);
  EXPECT_EQ(ZOR_GetEcatAxStation(0, 3, &slave, &slot), Rtn(0x1300, ERR_ECAT_AX_INDEX));
  Bond(1, 64);
  EXPECT_EQ(ZOR_GetEcatAxStation(0, 3, &slave, &slot), Rtn(0x1300, ERR_ECAT_AX_INDEX));
  Bond(2, 0);
  EXPECT_EQ(ZOR_GetEcatAxStation(0, 3, &slave, &slot), Rtn(0x1300, ERR_AX_NOT_ECAT));
  // None of the three refused lookups wrote its outputs.
  EXPECT_EQ(slave, 0xAAAA);

  ASSERT_EQ(ZOR_GetEcatSlaveAxChn(0, 0, 1, &chn), 0u);
  EXPECT_EQ(chn, 1);
  // Slave 1 has a single axis, so slot 1 is not found even though the slave index is valid.
  EXPECT_EQ(ZOR_GetEcatSlaveAxChn(0, 1, 1, &chn), Rtn(0x1301, ERR_ECAT_AXCHN_NOT_FOUND));
  EXPECT_EQ(ZOR_GetEcatSlaveAxChn(0, -1, 0, &chn), Rtn(0x1301, ERR_SLAVE_INDEX));
  ASSERT_EQ(ZOR_GetEcatAliasSlaveAxChn(0, 9, 0, &chn), 0u);
  EXPECT_EQ(chn, 2);

  uint16_t cfg = 0, phy = 0;
  ASSERT_EQ(ZOR_GetEcatAliasSlaveStation(0, 7, &cfg, &phy), 0u);
  EXPECT_EQ(cfg, 0);
  EXPECT_EQ(phy, 0x1001);
  // Unlike the axis lookup, a failed alias lookup overwrites both outputs with 0xFFFF.
  EXPECT_EQ(ZOR_GetEcatAliasSlaveStation(0, 8, &cfg, &phy), Rtn(0x1321, ERR_ECAT_ALIAS_NOT_FOUND));
  EXPECT_EQ(cfg, 0xFFFF);
  EXPECT_EQ(phy, 0xFFFF);

  // The configuration was asked for once.
  size_t masterReads = 0;
  // Each comparison adds 0 or 1, which counts the 0x211 frames over all lookups above, the failed
  // ones included.
  for (const auto& f : ArmRequests()) masterReads += f.command == 0x211;
  EXPECT_EQ(masterReads, 1u);
}

TEST_F(EcatObjectsTest, AliasCallsFindTheirSlaveOrReportTheMode) {
  sim::EcatObjects objects(Sim());
  objects.Set(sim::EcatObjects::By::Slave, 1, 0x1000, 0, {0x92, 1, 2, 0});
  uint8_t data[4] = {};
  uint32_t size = 0, abort = 0;
  ASSERT_EQ(ZOR_GetEcatAliasSdo(0, 9, 0x1000, 0, data, 4, &size, &abort), 0u);
  EXPECT_EQ(data[0], 0x92);
  EXPECT_EQ(ZOR_SetEcatAliasSdo(0, 8, 0x1000, 0, data, 4, &abort), Rtn(0x1323, ERR_ECAT_ALIAS_NOT_FOUND));

  // The read above has already loaded the network; the reset makes the next call load it again and
  // see the changed alias mode.
  CardHostResetForTest();
  sim::EcatNetworkLayout off = TwoSlaves();
  off.aliasMode = 0;
  sim::EcatNetwork aliasOff(Sim(), off);
  uint16_t chn = 0, cfg = 0, phy = 0;
  // Alias 9 is still in the layout, so the mode decides the result before the alias is looked up.
  EXPECT_EQ(ZOR_GetEcatAliasSlaveAxChn(0, 9, 0, &chn), Rtn(0x1320, ERR_ECAT_ALIAS_OFF));
  EXPECT_EQ(ZOR_GetEcatAliasSlaveStation(0, 9, &cfg, &phy), Rtn(0x1321, ERR_ECAT_ALIAS_OFF));
  EXPECT_EQ(ZOR_GetEcatAliasSdo(0, 9, 0x1000, 0, data, 4, &size, &abort), Rtn(0x1322, ERR_ECAT_ALIAS_OFF));
}

TEST_F(EcatObjectsTest, AFailedLoadIsReturnedAndTriedAgainNextTime) {
  CardHostResetForTest();
  // Makes the first request of the load fail; the lookup returns that status under its own
  // identifier.
  ScriptArm(0x211, 0x55);
  uint16_t chn = 0;
  EXPECT_EQ(ZOR_GetEcatSlaveAxChn(0, 0, 0, &chn), Rtn(0x1301, 0x55));
  sim::EcatNetwork again(Sim(), TwoSlaves());
  // No reset stands between the two calls, so a failed load must not be kept as if the map had
  // been built.
  EXPECT_EQ(ZOR_GetEcatSlaveAxChn(0, 0, 0, &chn), 0u);
}

}  // namespace
}  // namespace zor::test
