// The master's life cycle on a virtual network in virtual time: what each
// sequence sends, its polls and their bounds, and what it leaves in the cache.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "card_fixture.h"
#include "ecat/ecat_ops.h"
#include "ecat/ecat_cache.h"
#include "ecat_network.h"
#include "trace_session.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

using ::testing::ElementsAre;

// Drives the start, scan, stop and reconfiguration calls against a scripted master and board, and
// checks the commands sent, the return code and whether the cache ends up loaded. The layout gives
// the states that successive polls read, and virtual time lets the waits pass without real delay.
// ARM commands reach the master and DSP commands the motion processor; the two are recorded apart,
// so order is checked within each list, not between them. Tests that make several calls clear the
// records in between, since counts and lists would otherwise include the earlier traffic.
class EcatLifeTest : public CardFixture {
 protected:
  // Counts within the records since the last ClearRecords, so a looping test must clear them
  // before each case.
  size_t Count(uint16_t dspCommand) {
    const auto cmds = DspCommands();
    return static_cast<size_t>(std::count(cmds.begin(), cmds.end(), dspCommand));
  }
};

TEST_F(EcatLifeTest, ScanWaitsForTheMasterThenLoadsAndStarts) {
  sim::EcatNetworkLayout n;
  // One state per 0x210 read: two reads find the master not ready, and the third finds 6, on which
  // the scan goes on to the fill.
  n.masterStates = {0, 0, 6};
  n.pdolen = 77;
  n.slaves = {sim::EcatSlaveLayout{.axes = 1}};
  sim::EcatNetwork net(Sim(), n);
  auto clock = UseVirtualTime();
  ASSERT_EQ(ZOR_ScanCardEcat(card(), 2), 0u);
  EXPECT_THAT(ArmCommands(),
              ElementsAre(0x109, 0x201, 0x200, 0x210, 0x210, 0x210, 0x211, 0x212, 0x213, 0x228));
  // The axis record (0x100) has to reach the motion processor before the start command 0x111.
  EXPECT_THAT(DspCommands(), ElementsAre(0x44, 0x42, 0x401, 0x100, 0x111));
  EXPECT_EQ(DspRequests()[1], (std::vector<uint16_t>{0x42, 1000, 0}));
  EXPECT_TRUE(net.DspRunning());
  EXPECT_EQ(net.StartedPdolen(), 77);
  EXPECT_TRUE(EcatCacheLoaded(kEcatMaster1, card()));
  EXPECT_GE(clock->ticksElapsed(), 300u + 500u);  // three status polls, one board poll
}

TEST_F(EcatLifeTest, ScanEndsAndItsBounds) {
  struct Case {
    const char* what;
    int16_t waitTime;
    std::vector<uint32_t> states;
    ApiRtn rtn;
    int statusReads;
  };
  // Status is read every 100 ms, so one second allows ten reads. A wait of zero still reads once,
  // state 7 ends the scan without using up its five seconds, and a negative wait is refused before
  // the first read.
  const std::vector<Case> cases = {
      {"no time to wait", 0, {0}, Rtn(0x1003, ERR_ECAT_SCAN_TIMEOUT), 1},
      {"one second", 1, {0}, Rtn(0x1003, ERR_ECAT_SCAN_TIMEOUT), 10},
      {"scan failed", 5, {0, 7}, Rtn(0x1003, ERR_ECAT_SCAN_FAIL), 2},
      {"negative wait", -1, {6}, Rtn(0x1003, ERR_PARAM_RANGE), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::EcatNetworkLayout n;
    n.masterStates = c.states;
    sim::EcatNetwork net(Sim(), n);
    ClearRecords();
    auto clock = UseVirtualTime();
    EXPECT_EQ(ZOR_ScanCardEcat(card(), c.waitTime), c.rtn);
    const auto cmds = ArmCommands();
    EXPECT_EQ(std::count(cmds.begin(), cmds.end(), 0x210u), c.statusReads);
    EXPECT_FALSE(EcatCacheLoaded(kEcatMaster1, card()));
  }
}

// Board state 1 (or 3) is retried with a cycle toggle four times; the fifth
// is not ready, as is state 0 at once.
TEST_F(EcatLifeTest, BoardRetries) {
  struct Case {
    std::vector<uint16_t> board;
    ApiRtn rtn;
    size_t cycleSettings;
  };
  // Each toggle sends 0x42 twice, and the scan itself sends it once beforehand: four retries give
  // 1 + 4 * 2 = 9. State 2 on the fifth read still succeeds; a fifth 1 does not.
  for (const Case& c : {Case{{1, 3, 1, 1, 2}, 0, 1 + 8}, Case{{1, 1, 1, 1, 1}, Rtn(0x1003, ERR_BOARD_NOT_READY), 1 + 8},
                        Case{{0}, Rtn(0x1003, ERR_BOARD_NOT_READY), 1}}) {
    sim::EcatNetworkLayout n;
    n.boardStates = c.board;
    sim::EcatNetwork net(Sim(), n);
    ClearRecords();
    auto clock = UseVirtualTime();
    EXPECT_EQ(ZOR_ScanCardEcat(card(), 10), c.rtn);
    EXPECT_EQ(Count(0x42), c.cycleSettings);
  }
}

TEST_F(EcatLifeTest, BoardStateOutsideTheKnownOnesTimesOut) {
  sim::EcatNetworkLayout n;
  n.boardStates = {9};
  sim::EcatNetwork net(Sim(), n);
  auto clock = UseVirtualTime();
  EXPECT_EQ(ZOR_ScanCardEcat(card(), 2), Rtn(0x1003, ERR_BOARD_TIMEOUT));
  // The master was running: stopped again.
  EXPECT_EQ(ArmCommands().back(), 0x201u);
  ClearRecords();
  // Unlike the card scan, this call waits for the board before it asks the master anything, so a
  // timeout leaves the ARM side untouched.
  EXPECT_EQ(ZOR_ScanSlaves(card(), 1), Rtn(0xF010, ERR_BOARD_TIMEOUT));
  EXPECT_TRUE(ArmRequests().empty());
  EXPECT_GE(clock->ticksElapsed(), kEcatScanSlavesBoardWaitMs);
}

// Hardware type 2 has no master: no init, no status wait, no fill; the
// cache holds the host's fields only and is loaded.  Type 1 has no board.
TEST_F(EcatLifeTest, HardwareTypes) {
  {
    sim::EcatNetworkLayout n;
    n.hwBits = 0x4;
    n.cycle = 0xFFFE;  // a negative cycle widens with its sign
    sim::EcatNetwork net(Sim(), n);
    auto clock = UseVirtualTime();
    ASSERT_EQ(ZOR_ScanCardEcat(card(), 1), 0u);
    EXPECT_THAT(ArmCommands(), ElementsAre(0x109, 0x201));
    EXPECT_THAT(DspCommands(), ElementsAre(0x44, 0x42, 0x401, 0x111));
    ASSERT_TRUE(EcatCacheLoaded(kEcatMaster1, card()));
    const TEcatMasterInfo& mi = EcatCacheRecord(kEcatMaster1, card()).masterInfo;
    // The 16-bit cycle 0xFFFE is -2, which becomes 0xFFFFFFFE in the 32-bit field; zero extension
    // would give 0x0000FFFE.
    EXPECT_EQ(mi.cycleTime, 0xFFFFFFFEu);
    EXPECT_EQ(mi.sysHwCfg, 2);
    EXPECT_EQ(mi.pdolen, 0);
  }
  ClearRecords();
  {
    sim::EcatNetworkLayout n;
    n.hwBits = 0x1;
    sim::EcatNetwork net(Sim(), n);
    auto clock = UseVirtualTime();
    ASSERT_EQ(ZOR_ScanCardEcat(card(), 1), 0u);
    EXPECT_EQ(Count(0x401), 0u);
  }
  ClearRecords();
  sim::EcatNetworkLayout none;
  // With no hardware bit set there is no type to choose, and each call reports that under its own
  // function code.
  none.hwBits = 0;
  sim::EcatNetwork net(Sim(), none);
  EXPECT_EQ(ZOR_ScanCardEcat(card(), 1), Rtn(0x1003, ERR_HW_TYPE));
  EXPECT_EQ(ZOR_InitEcatComm(card()), Rtn(0x1000, ERR_HW_TYPE));
  EXPECT_EQ(ZOR_ConfSlaves(card()), Rtn(0xF011, ERR_HW_TYPE));
}

TEST_F(EcatLifeTest, StartNeedsARunningMasterAndStopsItWhenItFails) {
  sim::EcatNetworkLayout n;
  // State 5 is not the running state. Start reads the status once and gives up, where a scan would
  // poll.
  n.masterStates = {5};
  sim::EcatNetwork net(Sim(), n);
  EXPECT_EQ(ZOR_StartEcatComm(card()), Rtn(0x1001, ERR_ECAT_NOT_RUNNING));
  EXPECT_THAT(ArmCommands(), ElementsAre(0x109, 0x210));  // no stop: it never ran

  sim::EcatNetwork running(Sim(), sim::EcatNetworkLayout{});
  ClearRecords();
  // Here the master runs and only the last step, 0x111, is refused. The master must then be
  // stopped and the cache left unloaded, so that a failed start does not look like a finished one.
  ScriptDsp(0x111, 0x55);
  EXPECT_EQ(ZOR_StartEcatComm(card()), Rtn(0x1001, 0x55));
  EXPECT_EQ(ArmCommands().back(), 0x201u);
  EXPECT_FALSE(EcatCacheLoaded(kEcatMaster1, card()));

  sim::EcatNetwork again(Sim(), sim::EcatNetworkLayout{});
  ClearRecords();
  ASSERT_EQ(ZOR_StartEcatComm(card()), 0u);
  EXPECT_TRUE(EcatCacheLoaded(kEcatMaster1, card()));
  EXPECT_TRUE(again.DspRunning());
}

// Already running: 0 at once, nothing else asked, and no trace record.
TEST_F(EcatLifeTest, StartOnARunningSideIsQuiet) {
  sim::EcatNetwork net(Sim(), sim::EcatNetworkLayout{});
  // The first answer word, 1, reports the motion side as running, which ends the start after this
  // single query.
  ScriptDsp(0x115, 0, {1, 0});
  TraceSession trace;
  EXPECT_EQ(ZOR_StartEcatComm(card()), 0u);
  // Rtn is not applied to this failure: the caller gets 0x1234 without the 0x1000 function code in
  // the upper half, and again no trace record is made.
  ScriptDsp(0x42, 0x1234);
  EXPECT_EQ(ZOR_InitEcatComm(card()), 0x1234u);  // the card's status alone
  trace.monitor.Drain();
  EXPECT_TRUE(trace.monitor.Records().empty());
  EXPECT_THAT(DspCommands(), ElementsAre(0x115, 0x44, 0x42));
}

TEST_F(EcatLifeTest, ClearsAndStopsTheCache) {
  sim::EcatNetworkLayout n;
  n.slaves = {sim::EcatSlaveLayout{.axes = 1}};
  sim::EcatNetwork net(Sim(), n);
  struct Case {
    const char* what;
    ApiRtn (*call)(int16_t);
  };
  // ZOR_ScanSlaves takes a second argument, so a lambda without captures wraps it to fit the
  // one-argument function pointer.
  for (const Case& c : {Case{"init", ZOR_InitEcatComm}, Case{"del", ZOR_DelEcatComm},
                        Case{"conf", ZOR_ConfSlaves},
                        Case{"scan slaves", [](int16_t k) { return ZOR_ScanSlaves(k, 1); }}}) {
    SCOPED_TRACE(c.what);
    const TEcatInfo* info = nullptr;
    // Loads the cache anew for each case, because the call before has emptied it.
    ASSERT_EQ(EcatCacheGet(card(), &info), 0);
    auto clock = UseVirtualTime();
    ASSERT_EQ(c.call(card()), 0u);
    EXPECT_FALSE(EcatCacheLoaded(kEcatMaster1, card()));
    // The pointer still refers to the cache's own record, so this shows that its contents were
    // cleared and not just the loaded flag.
    EXPECT_EQ(info->masterInfo.slaveCnt, 0);
  }
  // A refused reconfiguration keeps the cache.
  const TEcatInfo* info = nullptr;
  ASSERT_EQ(EcatCacheGet(card(), &info), 0);
  // The cache may be cleared only once the card has accepted 0x203; clearing it earlier would lose
  // a configuration that is still in force.
  ScriptArm(0x203, 0x31);
  EXPECT_EQ(ZOR_ConfSlaves(card()), Rtn(0xF011, 0x31));
  EXPECT_TRUE(EcatCacheLoaded(kEcatMaster1, card()));
}

TEST_F(EcatLifeTest, ScanSlavesSendsTheArmRequestOnlyWhenLinked) {
  sim::EcatNetwork net(Sim(), sim::EcatNetworkLayout{});
  auto clock = UseVirtualTime();
  ASSERT_EQ(ZOR_ScanSlaves(card(), 0), 0u);
  EXPECT_TRUE(ArmRequests().empty());
  // The board state is read both before and after the cycle is set.
  EXPECT_THAT(DspCommands(), ElementsAre(0x44, 0x401, 0x42, 0x401, 0x44));
  // The last word is 2 here, while the card scan sends 0 with the same cycle of 1000.
  EXPECT_EQ(DspRequests()[2], (std::vector<uint16_t>{0x42, 1000, 2}));
  ClearRecords();
  ASSERT_EQ(ZOR_ScanSlaves(card(), 1), 0u);
  EXPECT_THAT(ArmCommands(), ElementsAre(0x202));
}

TEST_F(EcatLifeTest, CardIndexBeforeAnything) {
  // These are the nearest indexes outside the range on either side. No network is built, as the
  // index check has to come before any request.
  for (int16_t c : {int16_t{4}, int16_t{-1}}) {
    EXPECT_EQ(ZOR_InitEcatComm(c), Rtn(0x1000, ERR_CARD_INDEX));
    EXPECT_EQ(ZOR_StartEcatComm(c), Rtn(0x1001, ERR_CARD_INDEX));
    EXPECT_EQ(ZOR_DelEcatComm(c), Rtn(0x1002, ERR_CARD_INDEX));
    EXPECT_EQ(ZOR_ScanCardEcat(c, 1), Rtn(0x1003, ERR_CARD_INDEX));
    EXPECT_EQ(ZOR_ScanSlaves(c, 1), Rtn(0xF010, ERR_CARD_INDEX));
    EXPECT_EQ(ZOR_ConfSlaves(c), Rtn(0xF011, ERR_CARD_INDEX));
  }
  EXPECT_TRUE(ArmRequests().empty());
  EXPECT_TRUE(DspRequests().empty());
}

}  // namespace
}  // namespace zor::test
