#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "channel/dsp.h"
#include "channel/lock.h"

namespace zor {
namespace {

using test::Requests;
using test::Words;

class DspExchange : public test::CardFixtureModes {};

TEST_P(DspExchange, SendsWordsAndReadsAnswer) {
  ScriptDsp(0x0030, 0, {0x1111, 0x2222, 0x3333, 0x4444, 0x5555, 0x6666});
  DspCmdStart(0, 0x0030);
  DspCmdPushU16(0, 7);
  DspCmdPushU32(0, 0xAABBCCDD);
  DspCmdPushF64(0, 2.5);
  ASSERT_EQ(DspCmdSend(0), 0u);
  EXPECT_EQ(DspRequests(), (Requests{Words(0x0030).u16(7).u32(0xAABBCCDD).f64(2.5)}));
  uint16_t a = 0;
  uint32_t b = 0;
  ASSERT_TRUE(DspCmdPopU16(0, &a));
  ASSERT_TRUE(DspCmdPopU32(0, &b));
  EXPECT_EQ(a, 0x1111);
  EXPECT_EQ(b, 0x33332222u);
}

INSTANTIATE_TEST_SUITE_P(Modes, DspExchange, test::kBothModes);

}  // namespace
}  // namespace zor
