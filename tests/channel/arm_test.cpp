#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numeric>

#include "card_fixture.h"
#include "channel/arm.h"

namespace zor {
namespace {

using ::testing::ElementsAre;

class ArmExchange : public test::CardFixtureModes {};

TEST_P(ArmExchange, PlainCommandAnswersOverTheDataWords) {
  ScriptArm(0x0605, 0, {0x11, 0x22});
  ArmFifoFrame f{};
  f.command = 0x0605;
  f.wordCount = 3;
  f.data[1] = 0xA1;
  f.data[2] = 0xA2;
  ASSERT_EQ(ArmFifoSend(0, &f), 0);
  EXPECT_THAT(std::vector<uint32_t>(f.data, f.data + 3), ElementsAre(0u, 0x11u, 0x22u));
  const auto reqs = ArmRequests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_THAT(reqs[0].words(), ElementsAre(0u, 0xA1u, 0xA2u));
}

TEST_P(ArmExchange, DownloadAndUpload) {
  std::vector<uint8_t> data(1300);
  std::iota(data.begin(), data.end(), 0);
  ArmFifoFrame f{};
  f.command = 0x0700;
  f.wordCount = 2;
  f.bulkLength = 1300;
  f.hostBuffer = data.data();
  ASSERT_EQ(ArmFifoSend(0, &f), 0);
  auto reqs = ArmRequests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].bulk, data);

  ScriptArmUpload(0x0701, 0, {5}, data);
  std::vector<uint8_t> in(2000);
  ArmFifoFrame u{};
  u.command = 0x0701;
  u.wordCount = 2;
  u.bulkLength = 2000;
  u.hostBuffer = in.data();
  uint32_t got = 0;
  ASSERT_EQ(ArmFifoSendUpload(0, &u, &got), 0);
  EXPECT_EQ(got, 1300u);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), in.begin()));
  EXPECT_EQ(u.data[1], 5u);
}

INSTANTIATE_TEST_SUITE_P(Modes, ArmExchange, test::kBothModes);

}  // namespace
}  // namespace zor
