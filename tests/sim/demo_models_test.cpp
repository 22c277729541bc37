// The demo's stand-ins, which zor-cardsim serves: what the first programs in
// examples/first rely on, kept and answered back.
#include <gtest/gtest.h>

#include <memory>

#include "card_fixture.h"
#include "demo_models.h"
#include "zor/zor.h"

namespace zor {
namespace {

class DemoModelsTest : public test::CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    models_ = std::make_unique<sim::DemoModels>(Sim());
  }
  void TearDown() override {
    models_.reset();
    CardFixture::TearDown();
  }

 private:
  std::unique_ptr<sim::DemoModels> models_;
};

TEST_F(DemoModelsTest, AxisSettingsComeBackForTheirAxisOnly) {
  const TMtPara limits{1, 2, 3, 4, 5, 6, 7};
  ASSERT_EQ(ZOR_SetAxActive(0, 3, 1), 0u);
  ASSERT_EQ(ZOR_SetAxMaxMtPara(0, 3, &limits), 0u);
  ASSERT_EQ(ZOR_SetAxMvPara(0, 3, 200, 2000, 3000), 0u);

  uint16_t active = 0;
  TMtPara got{};
  double vel = 0, acc = 0, dec = 0;
  ASSERT_EQ(ZOR_GetAxActive(0, 3, &active), 0u);
  ASSERT_EQ(ZOR_GetAxMaxMtPara(0, 3, &got), 0u);
  ASSERT_EQ(ZOR_GetAxMvPara(0, 3, &vel, &acc, &dec), 0u);
  EXPECT_EQ(active, 1);
  EXPECT_EQ((std::vector<double>{got.bgVel, got.maxVel, got.maxAcc, got.maxDec, got.maxJerk, got.stopDec, got.eStopDec}),
            (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ((std::vector<double>{vel, acc, dec}), (std::vector<double>{200, 2000, 3000}));

  // An axis that was never set reads zeros.
  vel = acc = dec = -1;
  ASSERT_EQ(ZOR_GetAxMvPara(0, 4, &vel, &acc, &dec), 0u);
  EXPECT_EQ((std::vector<double>{vel, acc, dec}), (std::vector<double>{0, 0, 0}));
}

TEST_F(DemoModelsTest, APointToPointMoveArrivesAtItsTargetAtOnce) {
  ASSERT_EQ(ZOR_StartPtpMove(0, 2, 750.0, 0), 0u);
  double target = 0, pos[2] = {}, vel = -1;
  uint32_t sts[2] = {}, area[2] = {};
  ASSERT_EQ(ZOR_GetPtpTgtPos(0, 2, &target), 0u);
  ASSERT_EQ(ZOR_GetAxPrfPos(0, 2, pos, 2), 0u);
  ASSERT_EQ(ZOR_GetAxPrfVel(0, 2, &vel, 1), 0u);
  EXPECT_EQ(target, 750.0);
  EXPECT_EQ(pos[0], 750.0);
  EXPECT_EQ(pos[1], 0.0);
  EXPECT_EQ(vel, 0.0);
  // The status words through the mailbox are those of the status area.
  ASSERT_EQ(ZOR_GetAxSts(0, 2, sts, 2), 0u);
  ASSERT_EQ(ZOR_GetAxStsEx(0, 2, area, 2), 0u);
  EXPECT_EQ(sts[0], area[0]);
  EXPECT_EQ(sts[1], area[1]);
  EXPECT_NE(sts[0], sts[1]) << "the moved axis shows its move";
}

TEST_F(DemoModelsTest, TheFirstNetworksCouplerHasItsOutputsWiredBackToItsInputs) {
  ASSERT_EQ(ZOR_ScanCardEcat(0, 5), 0u);
  const uint8_t out[2] = {0x34, 0x12};
  uint8_t in[2] = {};
  ASSERT_EQ(ZOR_SetEcatSlavePdoData(0, 2, 0x7000, 1, out), 0u);
  ASSERT_EQ(ZOR_GetEcatSlavePdoData(0, 2, 0x6000, 1, in), 0u);
  EXPECT_EQ(in[0], 0x34);
  EXPECT_EQ(in[1], 0x12);
  EXPECT_EQ(ZOR_DelEcatComm(0), 0u);
}

}  // namespace
}  // namespace zor
