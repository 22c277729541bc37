// The configuration cache against a virtual network: what a fill asks in
// which order, the bounds of the card's counts, the axis map, the download
// to the motion processor and the readers of the other families.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "card_fixture.h"
#include "ecat/ecat_cache.h"
#include "ecat_network.h"
#include "intruder.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

using ::testing::ElementsAre;

// Plays a virtual network to the host code and checks the requests it sends and the records it
// keeps. A test describes slaves, axes and modules in a layout, builds the network on the
// simulator, fills a TEcatInfo through the public call or EcatGetInfo, then reads back the
// recorded ARM commands. The filled record is also the input of EcatDownloadInfo, whose requests
// appear on the DSP side, so a fill has to succeed first. The axis map builder is tested last on
// plain arrays, without a card.
sim::EcatNetworkLayout TwoDrives() {
  sim::EcatNetworkLayout n;
  n.aliasMode = 1;
  n.ao = 2;
  n.slaves = {sim::EcatSlaveLayout{.vendorId = 0x9A, .axes = 2, .aliasNo = 0x10001},
              sim::EcatSlaveLayout{.vendorId = 0x9B, .axes = 3, .aliasNo = 0x20002}};
  n.dioModules = {{1, 2, 3, 4, 5, 6, 7, 8}};
  n.aioModules = {{11, 12, 13, 14, 15, 16}};
  n.regModules = {{21, 22, 23, 24, 25, 26}};
  n.extRecords = {{31, 32, 33}};
  return n;
}

class EcatCacheTest : public CardFixture {
 protected:
  // make_unique value-initialises the record, so a test that stops a fill early does not read
  // indeterminate fields.
  std::unique_ptr<TEcatInfo> info = std::make_unique<TEcatInfo>();
};

TEST_F(EcatCacheTest, FillsInOrderBuildsTheAxisMapAndAsksOnce) {
  sim::EcatNetwork net(Sim(), TwoDrives());
  ASSERT_EQ(ZOR_GetEcatInfo(card(), info.get()), 0u);
  // The fill goes table by table, not slave by slave: both 0x212, then both 0x213, then 0x228 for
  // each of the 2 + 3 axes, then one request for each kind of module and extra record.
  EXPECT_THAT(ArmCommands(),
              ElementsAre(0x211, 0x212, 0x212, 0x213, 0x213, 0x228, 0x228, 0x228, 0x228, 0x228, 0x229, 0x22A, 0x22B,
                          0x22C));
  // Columns are slave, slot within that slave, and alias. The slot restarts at 0 with each slave,
  // so the card's axis 3 is slot 1 of slave 1.
  const std::vector<std::array<uint32_t, 3>> map = {
      {0, 0, 0x10001}, {0, 1, 0x10001}, {1, 0, 0x20002}, {1, 1, 0x20002}, {1, 2, 0x20002}};
  for (size_t k = 0; k < map.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(info->axisMap[k].slave, map[k][0]);
    EXPECT_EQ(info->axisMap[k].slotIndex, map[k][1]);
    EXPECT_EQ(info->axisMap[k].aliasNo, map[k][2]);
  }
  // Five axes fill entries 0 to 4; the entry after them stays zero.
  EXPECT_EQ(info->axisMap[5].aliasNo, 0u);
  EXPECT_EQ(info->masterInfo.axisCnt, 5);
  EXPECT_EQ(info->slaveInfo[1].vendorId, 0x9Bu);
  EXPECT_EQ(info->slaveInfo[1].actStation, 0x1002);
  // The last word of the last axis record: 4 * 0x100 + 33 = 0x421, which shows that the upload
  // arrived whole and in the right slot.
  EXPECT_EQ(info->axisCfg[4].w[33], 0x421);
  EXPECT_EQ(info->dioModule[0].w[7], 8);
  EXPECT_EQ(info->extRecord[0].w[2], 33);
  // Each upload asks for exactly its record.
  EXPECT_EQ(ArmRequests()[3].bulkLength, 9232u);
  // 34 words of two bytes each make the 68 bytes of an axis record.
  EXPECT_EQ(ArmRequests()[5].bulkLength, 68u);

  ClearRecords();
  auto again = std::make_unique<TEcatInfo>();
  // The second call is answered from the cache, so no request goes out and the copy must match
  // byte for byte.
  ASSERT_EQ(ZOR_GetEcatInfo(card(), again.get()), 0u);
  EXPECT_TRUE(ArmRequests().empty());
  EXPECT_EQ(std::memcmp(again.get(), info.get(), sizeof *info), 0);
}

TEST_F(EcatCacheTest, EmptyNetworkAsksOnlyTheMaster) {
  sim::EcatNetwork net(Sim(), sim::EcatNetworkLayout{});
  ASSERT_EQ(EcatGetInfo(kEcatMaster1, card(), info.get()), 0);
  EXPECT_THAT(ArmCommands(), ElementsAre(0x211));
  ASSERT_EQ(EcatDownloadInfo(kEcatMaster1, card(), info.get()), 0);
  EXPECT_TRUE(DspRequests().empty());
}

// Counts the card reports are bounded before they index a table: the last
// one that fits is taken, the next refused with no slave asked.
TEST_F(EcatCacheTest, CountLimits) {
  struct Case {
    int16_t slaves, axes, ext;
    int32_t code;
  };
  // The failing rows exceed one limit each, so the code tells which check fired. Negative counts
  // are no error: they act as zero and the fill ends after the master record.
  for (const Case& c : {Case{128, 64, 8, 0}, Case{129, 0, 0, ERR_ECAT_SLAVE_COUNT},
                        Case{0, 65, 0, ERR_ECAT_AXIS_COUNT}, Case{0, 0, 9, ERR_COUNT_RANGE},
                        Case{-1, -1, -1, 0}}) {
    SCOPED_TRACE(c.slaves);
    sim::EcatNetworkLayout n;
    n.reportSlaveCnt = c.slaves;
    n.reportAxisCnt = c.axes;
    n.reportExtRecCnt = c.ext;
    sim::EcatNetwork net(Sim(), n);
    ClearRecords();
    EXPECT_EQ(EcatGetInfo(kEcatMaster1, card(), info.get()), c.code);
    const auto cmds = ArmCommands();
    if (c.code != 0 || c.slaves < 0) {
      EXPECT_THAT(cmds, ElementsAre(0x211));
    } else {
      EXPECT_EQ(std::count(cmds.begin(), cmds.end(), 0x213u), 128);
      EXPECT_EQ(std::count(cmds.begin(), cmds.end(), 0x228u), 64);
    }
  }
}

TEST_F(EcatCacheTest, AxesBeyondTheMapAreRefused) {
  sim::EcatNetworkLayout n;
  n.slaves = {sim::EcatSlaveLayout{.axes = 40}, sim::EcatSlaveLayout{.axes = 25}};
  // The reported count of 10 passes the first check, but the slaves' own counts add up to 40 + 25
  // = 65, one more than the 64 accepted. That sum is known only after both 0x212 answers, hence
  // the refusal before 0x213.
  n.reportAxisCnt = 10;
  sim::EcatNetwork net(Sim(), n);
  EXPECT_EQ(EcatGetInfo(kEcatMaster1, card(), info.get()), ERR_ECAT_AXIS_COUNT);
  EXPECT_THAT(ArmCommands(), ElementsAre(0x211, 0x212, 0x212));
  EXPECT_EQ(info->axisMap[0].slave, 0);  // nothing of the map was written
}

TEST_F(EcatCacheTest, ShortUploadFailsTheFillAndLeavesTheCacheUnloaded) {
  sim::EcatNetworkLayout n = TwoDrives();
  sim::EcatNetwork net(Sim(), n);
  // 9000 bytes arrive where the request asks for 9232.
  ScriptArmUpload(0x213, 0, {}, std::vector<uint8_t>(9000, 1));
  EXPECT_EQ(ZOR_GetEcatInfo(card(), info.get()), (0x1017u << 16) | ERR_ARM_UPLOAD);
  EXPECT_FALSE(EcatCacheLoaded(kEcatMaster1, card()));
}

TEST_F(EcatCacheTest, DownloadSendsEveryRecordInTheCardsWordOrder) {
  sim::EcatNetwork net(Sim(), TwoDrives());
  ASSERT_EQ(EcatGetInfo(kEcatMaster1, card(), info.get()), 0);
  ASSERT_EQ(EcatDownloadInfo(kEcatMaster1, card(), info.get()), 0);
  const Requests got = DspRequests();
  ASSERT_EQ(got.size(), 9u);
  for (size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(got[k][0], 0x100);
    EXPECT_EQ(got[k][1], k);
    // Command, index and 34 data words.
    EXPECT_EQ(got[k].size(), 36u);
    // Data starts after two header words, so element 10 is word 8 of the axis record.
    EXPECT_EQ(got[k][2 + 8], k * 0x100 + 8);
  }
  // The second word of the record travels behind the fourth: 1, 2, 3, 4 goes out as 1, 3, 4, 2.
  // The next two kinds are reordered alike, while the extra record keeps its order.
  EXPECT_EQ(got[5], (std::vector<uint16_t>{0x102, 0, 1, 3, 4, 2, 5, 6, 7, 8}));
  EXPECT_EQ(got[6], (std::vector<uint16_t>{0x104, 0, 11, 13, 14, 12, 15, 16}));
  EXPECT_EQ(got[7], (std::vector<uint16_t>{0x106, 0, 21, 23, 24, 22, 25, 26}));
  EXPECT_EQ(got[8], (std::vector<uint16_t>{0x108, 0, 31, 32, 33}));

  // The first refusal ends it.
  ClearRecords();
  ScriptDsp(0x102, 0x77);
  EXPECT_EQ(EcatDownloadInfo(kEcatMaster1, card(), info.get()), 0x77);
  // Five axis records and the refused 0x102; the remaining three are not sent.
  EXPECT_EQ(DspRequests().size(), 6u);
}

// Each record of the download takes the mailbox for itself: a request of
// another thread that waits meanwhile comes between two records.
TEST_F(EcatCacheTest, AnotherRequestComesBetweenTheDownloadsRecords) {
  sim::EcatNetwork net(Sim(), TwoDrives());
  ASSERT_EQ(EcatGetInfo(kEcatMaster1, card(), info.get()), 0);
  ClearRecords();
  Intruder other(Sim(), 0x100, {}, [] { ZOR_CmdListStop(0, 1); });
  ASSERT_EQ(EcatDownloadInfo(kEcatMaster1, card(), info.get()), 0);
  other.Join();
  EXPECT_THAT(DspCommands(), ElementsAre(0x100, 0x2801, 0x100, 0x100, 0x100, 0x100, 0x102, 0x104, 0x106, 0x108));
}

// The readers that the axis, homing, PDO and coordinate families use.
TEST(EcatAxisMap, EntriesPerSlaveAxisAndOverflow) {
  TEcatSlaveInfo slaves[3] = {};
  slaves[0].axisCnt = 1, slaves[0].aliasNo = 5;
  slaves[1].axisCnt = -2;  // a negative count adds nothing
  slaves[2].axisCnt = 2, slaves[2].aliasNo = 7;
  TEcatAxisMapEntry map[4] = {};
  ASSERT_EQ(EcatBuildAxisMap(slaves, map), 0);
  EXPECT_EQ(map[0].slave, 0);
  EXPECT_EQ(map[1].slave, 2);
  // Slave 2 fills entries 1 and 2, so entry 2 holds its second slot.
  EXPECT_EQ(map[2].slotIndex, 1);
  EXPECT_EQ(map[2].aliasNo, 7u);
  EXPECT_EQ(map[3].aliasNo, 0u);
  // Now 3 + 2 = 5 axes are too many for the four entries.
  slaves[0].axisCnt = 3;
  EXPECT_EQ(EcatBuildAxisMap(slaves, map), -1);
}

}  // namespace
}  // namespace zor::test
