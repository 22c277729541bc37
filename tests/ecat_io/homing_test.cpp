// Drive homing: the homing objects written by SDO, and the switches between
// homing mode and cyclic position mode watched through the mode display, in
// virtual time.
#include <cstdint>
#include <optional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "ecat_network.h"
#include "ecat_objects.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

using ::testing::ElementsAre;
using By = sim::EcatObjects::By;

// Runs the homing calls against a simulated card and checks two records of what they did: the
// object accesses logged by objects_ and the request words kept by the fixture. Each test first
// scripts the answer to the axis lookup and the drive's objects, then makes the call and compares
// writes, polls and return code. Network has to run before a mode switch is tested, since its axis
// record decides whether 0x6060 is written at all. The clock is virtual, so polling costs no real
// time.
constexpr uint16_t kAx = 3;    // the card's axis
constexpr uint32_t kChn = 1;   // its EtherCAT channel

struct Write {
  uint16_t index, sub;
  std::vector<uint8_t> data;
  bool operator==(const Write&) const = default;
};

class HomingTest : public CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    clock_ = UseVirtualTime();
    objects_ = std::make_unique<sim::EcatObjects>(Sim());
    // The lookup 0x507 answers with two words, a 1 and the channel. Tests script other pairs to
    // have the axis refused.
    ScriptDsp(0x507, 0, {1, static_cast<uint16_t>(kChn)});
  }
  void TearDown() override {
    objects_.reset();
    clock_.reset();
    CardFixture::TearDown();
  }
  // Two axes; axis record 1 says whether the mode object is set by SDO.
  void Network(bool modeBySdo) {
    // Two axes are needed because channel 1 picks the second record, axisRecords[1].
    sim::EcatNetworkLayout net;
    net.slaves = {sim::EcatSlaveLayout{.axes = 2}};
    net.axisRecords.resize(2);
    net.axisRecords[1][8] = modeBySdo ? 0xFFFF : 0;
    net_.emplace(Sim(), net);
  }
  std::vector<Write> Writes() const {
    std::vector<Write> out;
    for (const auto& a : objects_->Log()) {
      if (a.write) out.push_back({a.index, a.subIndex, a.data});
    }
    return out;
  }
  size_t DisplayReads() const {
    size_t n = 0;
    // The bool counts as 0 or 1, so writes and other objects add nothing.
    for (const auto& a : objects_->Log()) n += !a.write && a.index == 0x6061;
    return n;
  }
  std::vector<uint16_t> ModeRequests() {
    std::vector<uint16_t> modes;
    for (const auto& r : DspRequests()) {
      // Word 0 is the command, word 1 the axis, word 2 the mode; at() throws if a request is too
      // short to hold one.
      if (r[0] == 0x150) modes.push_back(r.at(2));
    }
    return modes;
  }

  std::unique_ptr<VirtualClock> clock_;
  std::unique_ptr<sim::EcatObjects> objects_;
  std::optional<sim::EcatNetwork> net_;
};

TEST_F(HomingTest, ParametersLeaveOutZerosAndTakeADriveWithoutAcceleration) {
  // The method is cut to one byte, 0x0123 to 0x23, and the rest goes low byte first: 500 is 0x1F4,
  // sent as F4 01 00 00. The zero second speed produces no write to 0x6099:2.
  ASSERT_EQ(ZOR_SetEcatHomingPara(0, kAx, 0x0123, 500, 0, 1000, -2), 0u);
  EXPECT_EQ(Writes(), (std::vector<Write>{{0x6098, 0, {0x23}},
                                          {0x6099, 1, {0xF4, 1, 0, 0}},
                                          {0x609A, 0, {0xE8, 3, 0, 0}},
                                          {0x607C, 0, {0xFE, 0xFF, 0xFF, 0xFF}}}));
  for (const auto& a : objects_->Log()) EXPECT_EQ(a.who, kChn);

  // With this abort code on the acceleration object the call still succeeds; the loop below shows
  // that 0x08000020 on the same object does not.
  objects_->Abort(By::Axis, kChn, 0x609A, 0, 0x06020000);
  EXPECT_EQ(ZOR_SetEcatHomingPara(0, kAx, 1, 0, 0, 1000, 0), 0u);
  // Any other refusal ends the writes with the object's code.
  struct Case {
    uint16_t index, sub;
    uint32_t code;
  };
  for (const Case& c : {Case{0x6098, 0, 0x8281}, Case{0x6099, 1, 0x8282}, Case{0x6099, 2, 0x8283},
                        Case{0x609A, 0, 0x8284}, Case{0x607C, 0, 0x8285}}) {
    sim::EcatObjects fresh(Sim());
    fresh.Abort(By::Axis, kChn, c.index, c.sub, 0x08000020);
    // Speeds and acceleration are 1 so that their writes take place. The offset is 0, yet its
    // abort comes back as 0x8285: a zero offset is written.
    EXPECT_EQ(ZOR_SetEcatHomingPara(0, kAx, 1, 1, 1, 1, 0), Rtn(0x1500, c.code)) << std::hex << c.index;
  }
  ScriptDsp(0x507, 0, {0, 1});
  EXPECT_EQ(ZOR_SetEcatHomingPara(0, kAx, 1, 1, 1, 1, 0), Rtn(0x1500, ERR_AX_NOT_ECAT));
}

TEST_F(HomingTest, ModeSixOnTheEleventhReadCompletesTheSwitch) {
  Network(true);
  // Ten reads show mode 8 and the eleventh shows 6, so the switch succeeds on the last poll that
  // the next test allows.
  std::vector<std::vector<uint8_t>> shown(10, {8});
  shown.push_back({6});
  objects_->SetReads(By::Axis, kChn, 0x6061, 0, shown);
  const uint32_t before = clock_->ticksElapsed();
  ASSERT_EQ(ZOR_SetEcatHomingMode(0, kAx), 0u);
  EXPECT_EQ(DisplayReads(), 11u);
  EXPECT_GE(clock_->ticksElapsed() - before, 1000u);
  EXPECT_EQ(Writes(), (std::vector<Write>{{0x6060, 0, {6}}}));
  EXPECT_THAT(ModeRequests(), ElementsAre(6));
}

TEST_F(HomingTest, AFailedSwitchToHomingSetsCyclicPositionModeAgain) {
  Network(true);
  // The display stays at 8, so polling gives up after eleven reads and the mode goes back: 6, then
  // 8, both by SDO and by request.
  objects_->Set(By::Axis, kChn, 0x6061, 0, {8});
  EXPECT_EQ(ZOR_SetEcatHomingMode(0, kAx), Rtn(0x1501, 0x8241));
  EXPECT_EQ(DisplayReads(), 11u);
  EXPECT_EQ(Writes(), (std::vector<Write>{{0x6060, 0, {6}}, {0x6060, 0, {8}}}));
  EXPECT_THAT(ModeRequests(), ElementsAre(6, 8));

  // A display that cannot be read, and a mode object that cannot be written.
  objects_->Abort(By::Axis, kChn, 0x6061, 0, 0x06010000);
  EXPECT_EQ(ZOR_SetEcatHomingMode(0, kAx), Rtn(0x1501, 0x8290));
  objects_->Abort(By::Axis, kChn, 0x6060, 0, 0x06010000);
  // Drops the requests of the calls above, so that the empty list below speaks for the refused
  // write alone: no 0x150 follows it.
  ClearRecords();
  EXPECT_EQ(ZOR_SetEcatHomingMode(0, kAx), Rtn(0x1501, 0x8280));
  EXPECT_TRUE(ModeRequests().empty());
}

TEST_F(HomingTest, WithTheModeInTheProcessDataOnlyTheRequestAndThePollsGo) {
  Network(false);
  objects_->Set(By::Axis, kChn, 0x6061, 0, {6});
  ASSERT_EQ(ZOR_SetEcatHomingMode(0, kAx), 0u);
  // Leaving takes three reads, 6, 6 and 8; with the one read on entering that makes the four
  // counted below.
  objects_->SetReads(By::Axis, kChn, 0x6061, 0, {{6}, {6}, {8}});
  ASSERT_EQ(ZOR_ExitEcatHomingMode(0, kAx), 0u);
  EXPECT_TRUE(Writes().empty());
  EXPECT_THAT(ModeRequests(), ElementsAre(6, 8));
  EXPECT_EQ(DisplayReads(), 4u);
  objects_->Set(By::Axis, kChn, 0x6061, 0, {6});
  EXPECT_EQ(ZOR_ExitEcatHomingMode(0, kAx), Rtn(0x1504, 0x8242));
}

TEST_F(HomingTest, StartAndFinishRunTheWholeSequence) {
  Network(true);
  objects_->Set(By::Axis, kChn, 0x6061, 0, {6});
  const THomingPara p{17, 0, 0, 0, 5};
  ASSERT_EQ(ZOR_StartHoming(0, kAx, &p), 0u);
  // Unlike ZOR_SetEcatHomingPara, the start writes zero speeds and acceleration too. The mode
  // comes first, and request 0x151 goes out last.
  EXPECT_EQ(Writes(), (std::vector<Write>{{0x6060, 0, {6}},
                                          {0x6098, 0, {17}},
                                          {0x6099, 1, {0, 0, 0, 0}},
                                          {0x6099, 2, {0, 0, 0, 0}},
                                          {0x609A, 0, {0, 0, 0, 0}},
                                          {0x607C, 0, {5, 0, 0, 0}}}));
  EXPECT_EQ(DspRequests().back(), Words(0x151).u16(kAx).vec());

  objects_->Set(By::Axis, kChn, 0x6061, 0, {8});
  ClearRecords();
  ASSERT_EQ(ZOR_FinishHoming(0, kAx), 0u);
  // The whole list is compared, so the order counts: 0x152 goes before the request for mode 8, and
  // the axis is looked up once.
  EXPECT_EQ(DspRequests(), (Requests{Words(0x507).u16(kAx), Words(0x152).u16(kAx), Words(0x150).u16(kAx).u16(8)}));

  // An axis past the configured ones is refused before anything moves.
  ScriptDsp(0x507, 0, {1, 2});
  ClearRecords();
  EXPECT_EQ(ZOR_StartHoming(0, kAx, &p), Rtn(0x1508, ERR_ECAT_AX_INDEX));
  ScriptDsp(0x507, 0, {1, 64});
  EXPECT_EQ(ZOR_SetEcatHomingMode(0, kAx), Rtn(0x1501, ERR_ECAT_AX_INDEX));
  EXPECT_TRUE(ModeRequests().empty());
}

}  // namespace
}  // namespace zor::test
