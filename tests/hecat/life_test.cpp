// The second master's life cycle on a virtual network in virtual time: what
// each sequence sends on which mailbox, its poll and its bounds, and what it
// leaves in the cache.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "card_fixture.h"
#include "ecat/ecat_cache.h"
#include "ecat_network.h"
#include "trace_monitor.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;


class HEcatLifeTest : public CardFixture {
 protected:
  // Each call puts a fresh network on the fixture's card, with the master in the first of the
  // given states. One entry is used per status read, so {0, 0, 6} needs three reads to reach 6.
  // Clearing the records last makes a test's command lists begin with its own first call.
  std::unique_ptr<sim::EcatNetwork> Net(std::vector<uint32_t> states, uint32_t cycleTime = 1000) {
    sim::EcatNetworkLayout n = sim::EcatNetworkLayout::SecondMaster();
    n.masterStates = std::move(states);
    n.cycleTime = cycleTime;
    n.pdolen = 77;
    n.slaves = {sim::EcatSlaveLayout{.reserved = 5}};
    n.dioModules = {{1, 2, 3, 4, 5, 6, 7, 8}};
    auto net = std::make_unique<sim::EcatNetwork>(Sim(), n);
    ClearRecords();
    return net;
  }
  bool Loaded() { return EcatCacheLoaded(kEcatMaster2, card()); }
};

TEST_F(HEcatLifeTest, ScanWaitsForTheMasterThenLoadsAndStartsOnTheSecondMailbox) {
  auto net = Net({0, 0, 6}, 0x00012710);
  auto clock = UseVirtualTime();
  ASSERT_EQ(ZOR_H_ScanCardEcat(card(), 2), 0u);
  // 0x400 is sent once, then 0x410 repeats until it reads state 6, here on the third read. The
  // four commands after it depend on a master in that state, so their order after the poll
  // matters.
  EXPECT_THAT(ArmCommands(), ElementsAre(0x400, 0x410, 0x410, 0x410, 0x411, 0x412, 0x413, 0x429));
  EXPECT_EQ(ArmRequests()[0].wordCount, 2u);
  EXPECT_EQ(ArmRequests()[4].wordCount, 13u);
  EXPECT_THAT(DspCommands(1), ElementsAre(0x244, 0x241, 0x302, 0x311));
  const Requests pro = DspRequests(1);
  EXPECT_EQ(pro[1], (std::vector<uint16_t>{0x241, 0x2710, 0}));  // the cycle's low half, mode 0
  // After a leading 0 come the module's eight values from Net, with the second moved behind the
  // fourth: 1, 3, 4, 2, then 5 to 8 unchanged.
  EXPECT_EQ(pro[2], (std::vector<uint16_t>{0x302, 0, 1, 3, 4, 2, 5, 6, 7, 8}));
  EXPECT_EQ(pro[3], (std::vector<uint16_t>{0x311, 77}));
  EXPECT_THAT(DspRequests(0), IsEmpty());
  EXPECT_TRUE(net->DspRunning());
  EXPECT_TRUE(Loaded());
  // Three status reads at no less than 100 ticks each.
  EXPECT_GE(clock->ticksElapsed(), 300u);
}

TEST_F(HEcatLifeTest, ScanEndsAndItsBounds) {
  struct Case {
    const char* what;
    int16_t waitTime;
    std::vector<uint32_t> states;
    ApiRtn rtn;
    int statusReads;
  };
  // The wait is in seconds and a poll takes 100 ticks, so a wait of 1 allows ten reads. A wait of
  // 0 still reads once, state 7 ends the poll at once although time is left, and a negative wait
  // is refused before any read, even with the master already in state 6.
  const std::vector<Case> cases = {
      {"no time to wait", 0, {0}, 0x18038240u, 1},
      {"one second", 1, {0}, Rtn(0x1803, ERR_ECAT_SCAN_TIMEOUT), 10},
      {"scan failed", 5, {0, 7}, Rtn(0x1803, ERR_ECAT_SCAN_FAIL), 2},
      {"negative wait", -1, {6}, 0x18030080u, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto net = Net(c.states);
    auto clock = UseVirtualTime();
    EXPECT_EQ(ZOR_H_ScanCardEcat(card(), c.waitTime), c.rtn);
    EXPECT_EQ(net->Fetches(0x10), c.statusReads);
    EXPECT_GE(clock->ticksElapsed(), 100u * static_cast<uint32_t>(c.statusReads));
    EXPECT_EQ(net->Fetches(0x01), 0);  // the master had not run: nothing to stop
    EXPECT_FALSE(Loaded());
  }
}

TEST_F(HEcatLifeTest, AFailureAfterTheMasterRanStopsItAndClearsTheCache) {
  auto net = Net({6});
  ScriptDsp(0x302, 0x00010005, {}, 1);  // the module download refused
  auto clock = UseVirtualTime();
  // Only the low 16 bits of the card's status reach the caller: 0x00010005 comes back as 5 under
  // the call's own code.
  EXPECT_EQ(ZOR_H_ScanCardEcat(card(), 1), Rtn(0x1803, 5));
  EXPECT_EQ(net->Fetches(0x01), 1);
  EXPECT_FALSE(Loaded());
  EXPECT_EQ(ZOR_H_StartEcatComm(card()), Rtn(0x1801, ERR_ECAT_NOT_RUNNING));  // stopped indeed

  // The stop left the first network's master not running, so the same failure on the start path
  // needs a new network that begins in state 6.
  auto again = Net({6});
  ScriptDsp(0x302, 0x00010005, {}, 1);
  EXPECT_EQ(ZOR_H_StartEcatComm(card()), Rtn(0x1801, 5));
  EXPECT_EQ(again->Fetches(0x01), 1);
  EXPECT_FALSE(Loaded());
}

TEST_F(HEcatLifeTest, StartNeedsARunningMasterAndLeavesTheCacheOtherwise) {
  auto net = Net({5});
  THEcatInfo* info = new THEcatInfo{};
  // This loads the cache, so that the refused start below has something to leave in place.
  ASSERT_EQ(ZOR_H_GetEcatInfo(card(), info), 0u);
  ClearRecords();
  EXPECT_EQ(ZOR_H_StartEcatComm(card()), 0x18018201u);
  EXPECT_THAT(ArmCommands(), ElementsAre(0x410));
  EXPECT_THAT(DspCommands(1), ElementsAre(0x315));
  EXPECT_TRUE(Loaded());
  delete info;

  auto running = Net({6});
  // A start sends neither 0x400 nor 0x244, which belong to the scan, and reads the state just once
  // instead of polling for it.
  ASSERT_EQ(ZOR_H_StartEcatComm(card()), 0u);
  EXPECT_THAT(ArmCommands(), ElementsAre(0x410, 0x411, 0x412, 0x413, 0x429));
  EXPECT_THAT(DspCommands(1), ElementsAre(0x315, 0x241, 0x302, 0x311));
  EXPECT_TRUE(running->DspRunning());
}

TEST_F(HEcatLifeTest, StartOnARunningSideIsQuiet) {
  auto net = Net({6});
  ASSERT_EQ(ZOR_H_StartEcatComm(card()), 0u);
  ClearRecords();
  TraceMonitor monitor;
  ZOR_HookPipeConfig(1);
  EXPECT_EQ(ZOR_H_StartEcatComm(card()), 0u);
  // This refused call must leave a record, which proves tracing was on while the successful call
  // before it left none.
  EXPECT_EQ(ZOR_H_StartEcatComm(-1), Rtn(0x1801, ERR_CARD_INDEX));  // a record of the same export
  monitor.Drain();
  // The hook is switched off before the ASSERT below, which would leave the test early on a
  // failure and keep it on for later tests.
  ZOR_HookPipeConfig(0);
  EXPECT_THAT(ArmCommands(), IsEmpty());
  EXPECT_THAT(DspCommands(1), ElementsAre(0x315));
  ASSERT_EQ(monitor.Records().size(), 1u);
  EXPECT_NE(monitor.Records()[0].text.find("cardIndex=-1"), std::string::npos);
}

// Each call that resets the network leaves the cache empty; a failing
// reset leaves it and sends nothing to the communication processor.
TEST_F(HEcatLifeTest, LifeCycleCallsClearTheCache) {
  struct Case {
    const char* what;
    ApiRtn (*call)(int16_t);
    std::vector<uint32_t> arm;
  };
  const std::vector<Case> cases = {
      {"init", ZOR_H_InitEcatComm, {0x400}},
      {"delete", ZOR_H_DelEcatComm, {0x401}},
      {"scan slaves", ZOR_H_ScanSlaves, {0x402}},
      {"configure slaves", ZOR_H_ConfSlaves, {0x403}},
  };
  auto net = Net({6});
  THEcatInfo* info = new THEcatInfo{};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous case emptied the cache, so each pass loads it again; otherwise the check after
    // the call would hold without the call doing anything.
    ASSERT_EQ(ZOR_H_GetEcatInfo(card(), info), 0u);
    ASSERT_TRUE(Loaded());
    ClearRecords();
    EXPECT_EQ(c.call(card()), 0u);
    EXPECT_FALSE(Loaded());
    EXPECT_EQ(ArmCommands(), c.arm);
    if (c.arm[0] != 0x401) {  // two words, word 1 = 0
      EXPECT_EQ(ArmRequests()[0].wordCount, 2u);
      EXPECT_EQ(ArmRequests()[0].data[1], 0u);
    }
  }
  // 0x244 goes out before the command to the communication processor. When it fails, the call
  // returns its low half, 7, and neither 0x402 nor 0x400 follows.
  ScriptDsp(0x244, 0x00010007, {}, 1);
  ASSERT_EQ(ZOR_H_GetEcatInfo(card(), info), 0u);
  ClearRecords();
  EXPECT_EQ(ZOR_H_ScanSlaves(card()), Rtn(0xF030, 7));
  EXPECT_EQ(ZOR_H_InitEcatComm(card()), Rtn(0x1800, 7));
  EXPECT_THAT(ArmCommands(), IsEmpty());
  EXPECT_TRUE(Loaded());
  delete info;
}

}  // namespace
}  // namespace zor::test
