// The buffered EtherCAT analog output: its number is checked against the
// master's analog outputs, which the library reads from the card once.
#include <gtest/gtest.h>

#include "crd_card_fixture.h"
#include "ecat_network.h"
#include "trace_monitor.h"

namespace zor::test {
namespace {


class CrdEcatDaTest : public CrdCardFixture {
 protected:
  static sim::EcatNetworkLayout TwoOutputs() {
    sim::EcatNetworkLayout n;
    n.ao = 2;
    return n;
  }
};

TEST_F(CrdEcatDaTest, ChecksTheOutputAgainstTheConfigurationReadOnce) {
  sim::EcatNetwork net(Sim(), TwoOutputs());
  SetUpSystem(5);
  EXPECT_EQ(ZOR_CrdSetEcatDA(card(), kCrd, 1, -300, 9), 0u);
  const int masterInfoReads = net.Fetches(0x11);
  EXPECT_EQ(masterInfoReads, 1);
  // Out of range on either side: the variable-index code, nothing queued.
  const uint32_t queued = Ctx().count;
  EXPECT_EQ(ZOR_CrdSetEcatDA(card(), kCrd, 2, 0, 9), Rtn(0x415E, ERR_VAR_INDEX));
  EXPECT_EQ(ZOR_CrdSetEcatDA(card(), kCrd, -1, 0, 9), Rtn(0x415E, ERR_VAR_INDEX));
  EXPECT_EQ(Ctx().count, queued);
  EXPECT_EQ(net.Fetches(0x11), masterInfoReads);  // the configuration is not asked again

  // The record reaches the card with the output's number and value.
  ClearRecords();
  uint16_t done = 0;
  ASSERT_EQ(ZOR_CrdEndData(card(), kCrd, &done), 0u);
  EXPECT_EQ(done, 1);
  const auto records = Sent(0x2030);
  ASSERT_EQ(records.size(), 1u);
  // System, type 6 (output), userID 9, subKind 6, the output and its value.
  EXPECT_EQ(records[0], (std::vector<uint16_t>{0, 6, 9, 0, 6, 1, uint16_t(-300)}));
}

TEST_F(CrdEcatDaTest, CardIndexComesFirstAndAsksNothing) {
  for (int16_t c : {int16_t{4}, int16_t{-1}}) {
    EXPECT_EQ(ZOR_CrdSetEcatDA(c, kCrd, 0, 0, 0), Rtn(0x415E, ERR_CARD_INDEX));
  }
  EXPECT_TRUE(DspRequests().empty());
  EXPECT_TRUE(ArmRequests().empty());
}

TEST_F(CrdEcatDaTest, TracedOnTheSetSide) {
  sim::EcatNetwork net(Sim(), TwoOutputs());
  SetUpSystem(5);
  TraceMonitor monitor;
  ZOR_HookPipeConfig(1);
  EXPECT_EQ(ZOR_CrdSetEcatDA(card(), kCrd, 1, 7, 9), 0u);
  ZOR_HookPipeConfig(0);
  ASSERT_TRUE(monitor.WaitRecords(1));
  EXPECT_NE(monitor.Texts().back().find("ZOR_CrdSetEcatDA(cardIndex=0,crdNo=0,daNO=1,daValue=7,userID=9);rtn = 0x0\n\n"),
            std::string::npos);
}

}  // namespace
}  // namespace zor::test
