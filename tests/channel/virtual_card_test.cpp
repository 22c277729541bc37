// The virtual card as programs beside it meet it: its own status for what it
// does not model, and answers after it has backed off.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "arm_frame.h"
#include "card_fixture.h"
#include "channel/arm.h"
#include "channel/dsp.h"
#include "zor/zor.h"

namespace zor {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class UnmodelledTest : public test::CardFixture {
 protected:
  test::CardFixtureConfig Config() const override { return {.open = false}; }
  void SetUp() override {
    CardFixture::SetUp();
    Sim().SetUnmodelledAnswers([this](const sim::UnmodelledCommand& u) {
      std::lock_guard lock(mu_);
      reports_.emplace_back(u.dspMailbox, u.command);
    });
    ASSERT_EQ(ZOR_OpenCard(0), 0u);
  }
  std::vector<std::pair<int, uint32_t>> Reports() {
    std::lock_guard lock(mu_);
    return reports_;
  }

 private:
  std::mutex mu_;
  std::vector<std::pair<int, uint32_t>> reports_;
};

TEST_F(UnmodelledTest, GetTheirOwnStatusOnEachProcessorAndAreReportedOnce) {
  uint32_t sts[2] = {7, 7};
  uint32_t mac[2] = {7, 7};
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(ZOR_GetAxSts(0, 0, sts, 2), test::Rtn(0x3101, sim::kUnmodelledStatus));
    EXPECT_EQ(ZOR_H_SetEcatDoStsHold(0, 1), test::Rtn(0x1A06, sim::kUnmodelledStatus));
    EXPECT_EQ(ZOR_GetFactoryMac(0, mac), test::Rtn(0xF002, sim::kUnmodelledStatus));
  }
  EXPECT_THAT(sts, ElementsAre(7u, 7u));
  EXPECT_THAT(mac, ElementsAre(7u, 7u));
  EXPECT_THAT(Reports(), ElementsAre(Pair(0, 0x531u), Pair(1, 0x336u), Pair(-1, 0x129u)));
}

// The open (resource reads, clock), the versions, the hardware configuration
// and a scripted command are served: none of them is reported.
TEST_F(UnmodelledTest, WhatACardAlwaysAnswersAndWhatIsScriptedAreServed) {
  ScriptDsp(0x531, 0, test::Words().u32(0x800));
  uint32_t sts = 0;
  EXPECT_EQ(ZOR_GetAxSts(0, 0, &sts, 1), 0u);
  EXPECT_EQ(sts, 0x800u);
  uint16_t v[12] = {};
  for (int16_t type : {int16_t{0}, int16_t{1}, int16_t{5}}) EXPECT_EQ(ZOR_GetVersion(0, type, v), 0u) << type;
  uint16_t cycle = 0, hw = 0, axes = 0;
  EXPECT_EQ(ZOR_GetHwCfgXml(0, &cycle, &hw), 0u);
  EXPECT_EQ(ZOR_GetResMax(0, 31, &axes), 0u);
  EXPECT_EQ(ZOR_CloseCard(0), 0u);
  EXPECT_THAT(Reports(), IsEmpty());
}

// A card left alone backs off until only its Arm thread polls; each mailbox
// still answers the first request after that, and the heartbeat ran on.
class IdleCardTest : public test::CardFixture {};

TEST_F(IdleCardTest, EachMailboxAnswersAfterALongIdle) {
  const auto idle = [this] {
    const uint32_t beat = Sim().Heartbeat();
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // past every step of the back-off
    EXPECT_NE(Sim().Heartbeat(), beat);
  };
  for (int round = 0; round < 2; ++round) {
    idle();
    DspCmdStart(0, 0x0030);
    DspCmdPushU16(0, 31);
    EXPECT_EQ(DspCmdSend(0), 0u);
    idle();
    DspCmdProStart(0, 0x0232);
    EXPECT_EQ(DspCmdProSend(0), 0u);
    idle();
    ArmFifoFrame f = test::ArmFrame(0x0110, 14);
    EXPECT_EQ(ArmFifoSend(0, &f), 0);
    EXPECT_EQ(f.data[5], 12u);  // the default version's day
  }
}

}  // namespace
}  // namespace zor
