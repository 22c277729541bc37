// The request words of the straight move, stop, velocity read and every
// group call, written out from the card's command list; the answers read
// back; and the group's axis count that sizes line moves and position reads.
#include <cstdint>
#include <functional>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "export_sweep.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

using ::testing::ElementsAreArray;

const uint16_t kAxes[3] = {4, 7, 9};
const double kEnd[3] = {1.5, -2.5, 3.5};
uint16_t u1, u2;
uint32_t ul1;
double d1, pos[16];

class CrdDirectRequests : public RequestSweep {};

TEST_F(CrdDirectRequests, EveryCallSendsItsWords) {
  ExpectEveryRequest({
      // the straight move: pairs of axis and end, posType before the speeds
      {"MoveCrdLine", [] { return ZOR_MoveCrdLine(0, 6, kAxes, 2, kEnd, 10, 20, 30, 2, 1); },
       Words(0x3100).u16(6).u16(2).u16(4).f64(1.5).u16(7).f64(-2.5).u16(1).f64(10).f64(20).f64(30).u16(2)},
      {"MoveCrdLine no axes", [] { return ZOR_MoveCrdLine(0, 6, kAxes, 0, kEnd, 10, 20, 30, 2, 0); },
       Words(0x3100).u16(6).u16(0).u16(0).f64(10).f64(20).f64(30).u16(2)},
      {"MoveCrdStop", [] { return ZOR_MoveCrdStop(0, 6, 1); }, Words(0x310A).u16(6).u16(1)},
      {"MoveCrdGetVel", [] { return ZOR_MoveCrdGetVel(0, 6, &d1); }, Words(0x310B).u16(6)},

      // groups: the group number first
      {"MultiSetupSys", [] { return ZOR_MultiSetupSys(0, 5, kAxes, 3); }, Words(0x2100).u16(5).u16(3).u16(4).u16(7).u16(9)},
      {"MultiDeleteSys", [] { return ZOR_MultiDeleteSys(0, 5); }, Words(0x2101).u16(5)},
      {"MultiStart", [] { return ZOR_MultiStart(0, 5); }, Words(0x2102).u16(5)},
      {"MultiStop", [] { return ZOR_MultiStop(0, 5, 1); }, Words(0x2103).u16(5).u16(1)},
      {"MultiGetSpace", [] { return ZOR_MultiGetSpace(0, 5, &ul1); }, Words(0x2104).u16(5)},
      {"MultiClrData", [] { return ZOR_MultiClrData(0, 5); }, Words(0x2105).u16(5)},
      {"MultiClrError", [] { return ZOR_MultiClrError(0, 5); }, Words(0x2106).u16(5)},
      {"MultiSetPosType", [] { return ZOR_MultiSetPosType(0, 5, 1); }, Words(0x2107).u16(5).u16(1)},
      {"MultiGetPosType", [] { return ZOR_MultiGetPosType(0, 5, &u1); }, Words(0x2108).u16(5)},
      {"MultiGetUserID", [] { return ZOR_MultiGetUserID(0, 5, &ul1); }, Words(0x2109).u16(5)},
      {"MultiGetSts", [] { return ZOR_MultiGetSts(0, 5, &u1, &u2); }, Words(0x210A).u16(5)},
      {"MultiGetArrivalSts", [] { return ZOR_MultiGetArrivalSts(0, 5, &u1); }, Words(0x210B).u16(5)},
      {"MultiSetRatio", [] { return ZOR_MultiSetRatio(0, 5, 0.75); }, Words(0x210C).u16(5).f64(0.75)},
      {"MultiGetRatio", [] { return ZOR_MultiGetRatio(0, 5, &d1); }, Words(0x210D).u16(5)},
      {"MultiGetTrajPos", [] { return ZOR_MultiGetTrajPos(0, 5, pos); }, Words(0x210E).u16(5)},
      {"MultiGetTrajVel", [] { return ZOR_MultiGetTrajVel(0, 5, &d1); }, Words(0x210F).u16(5)},
      // a group never set up: no end values, straight to the speeds
      {"MultiLineMove", [] { return ZOR_MultiLineMove(0, 5, kEnd, 10, 20, 30, -1, 0.5, -2); },
       Words(0x2110).u16(5).f64(10).f64(20).f64(30).i16(-1).f64(0.5).i32(-2)},
      {"MultiWaitTime", [] { return ZOR_MultiWaitTime(0, 5, 100000, 3); }, Words(0x2111).u16(5).u32(100000).u32(3)},
      {"MultiWaitDI", [] { return ZOR_MultiWaitDI(0, 5, 8, 1, -1, 500, 3); },
       Words(0x2112).u16(5).u16(8).u16(1).i16(-1).u32(500).u32(3)},
      // a zero time word before the user id
      {"MultiSetDO", [] { return ZOR_MultiSetDO(0, 5, 8, 1, 1, 3); },
       Words(0x2113).u16(5).u16(8).u16(1).u16(1).u32(0).u32(3)},
      {"MultiSetReverseDO", [] { return ZOR_MultiSetReverseDO(0, 5, 8, 1, 0, 250, 3); },
       Words(0x2115).u16(5).u16(8).u16(1).u16(0).u32(250).u32(3)},
  });
}

class CrdDirectAnswers : public CardFixture {};

// Each read takes its values in the card's order and width.
TEST_F(CrdDirectAnswers, ReadsTakeTheirValues) {
  ScriptDsp(0x310B, 0, Words().f64(-12.5));
  ScriptDsp(0x210A, 0, Words().u16(3).u16(0x8001));
  ScriptDsp(0x2104, 0, Words().u32(0x12345678));
  ScriptDsp(0x2109, 0, Words().u32(4000000000u));
  ScriptDsp(0x210D, 0, Words().f64(0.625));
  double vel = 0, ratio = 0;
  uint16_t sts = 0, err = 0;
  uint32_t space = 0, user = 0;
  EXPECT_EQ(ZOR_MoveCrdGetVel(0, 1, &vel), 0u);
  EXPECT_EQ(ZOR_MultiGetSts(0, 1, &sts, &err), 0u);
  EXPECT_EQ(ZOR_MultiGetSpace(0, 1, &space), 0u);
  EXPECT_EQ(ZOR_MultiGetUserID(0, 1, &user), 0u);
  EXPECT_EQ(ZOR_MultiGetRatio(0, 1, &ratio), 0u);
  EXPECT_EQ(vel, -12.5);
  EXPECT_EQ(sts, 3);
  EXPECT_EQ(err, 0x8001);
  EXPECT_EQ(space, 0x12345678u);
  EXPECT_EQ(user, 4000000000u);
  EXPECT_EQ(ratio, 0.625);
}

// A short answer is refused whole: nothing of it is written.
TEST_F(CrdDirectAnswers, ShortAnswerWritesNothing) {
  ScriptDsp(0x310B, 0, Words().u32(7));
  ScriptDsp(0x210A, 0, Words().u16(3));
  double vel = 9;
  uint16_t sts = 1, err = 2;
  EXPECT_EQ(ZOR_MoveCrdGetVel(0, 1, &vel), 0x550B0000u | ERR_DSP_READ);
  EXPECT_EQ(ZOR_MultiGetSts(0, 1, &sts, &err), 0x43200000u | ERR_DSP_READ);
  EXPECT_EQ(vel, 9);
  EXPECT_EQ(sts, 1);
  EXPECT_EQ(err, 2);
}

// More axes than one request holds are refused whole, nothing sent.
TEST_F(CrdDirectAnswers, StraightMoveTooLongForTheMailbox) {
  std::vector<uint16_t> axes(52, 1);
  std::vector<double> ends(52, 0.0);
  // 17 words besides the pairs: 51 pairs of five words fill 272.
  EXPECT_EQ(ZOR_MoveCrdLine(0, 0, axes.data(), 51, ends.data(), 1, 1, 1, 0, 0), 0u);
  ASSERT_EQ(DspRequests().size(), 1u);
  EXPECT_EQ(DspRequests()[0].size(), 272u);
  ClearRecords();
  EXPECT_EQ(ZOR_MoveCrdLine(0, 0, axes.data(), 52, ends.data(), 1, 1, 1, 0, 0), 0x55000000u | ERR_COUNT_RANGE);
  EXPECT_TRUE(DspRequests().empty());
}

// ---- the group's axis count

class MultiGroups : public CardFixture {};

TEST_F(MultiGroups, SetUpSizesLineMovesAndPositionReads) {
  ScriptDsp(0x2100, 0);
  ScriptDsp(0x2101, 0);
  ScriptDsp(0x210E, 0, Words().f64(1).f64(2).f64(3).f64(99));
  ASSERT_EQ(ZOR_MultiSetupSys(0, 15, kAxes, 3), 0u);
  EXPECT_EQ(ZOR_MultiLineMove(0, 15, kEnd, 10, 20, 30, 1, 0.5, 7), 0u);
  double got[4] = {-1, -1, -1, -1};
  EXPECT_EQ(ZOR_MultiGetTrajPos(0, 15, got), 0u);
  EXPECT_THAT(got, ElementsAreArray({1.0, 2.0, 3.0, -1.0}));
  // Another group of the card has no axes.
  EXPECT_EQ(ZOR_MultiLineMove(0, 14, kEnd, 10, 20, 30, 1, 0.5, 7), 0u);

  // After a delete: no ends, and nothing read into the caller's array.
  ASSERT_EQ(ZOR_MultiDeleteSys(0, 15), 0u);
  EXPECT_EQ(ZOR_MultiLineMove(0, 15, kEnd, 10, 20, 30, 1, 0.5, 7), 0u);
  double after[3] = {-1, -1, -1};
  EXPECT_EQ(ZOR_MultiGetTrajPos(0, 15, after), 0u);
  EXPECT_THAT(after, ElementsAreArray({-1.0, -1.0, -1.0}));

  const Requests sent = DspRequests();
  ASSERT_EQ(sent.size(), 7u);
  const std::vector<uint16_t> tail = Words().f64(10).f64(20).f64(30).u16(1).f64(0.5).u32(7);
  auto move = [&](uint16_t group, std::vector<double> ends) {
    Words w(0x2110);
    w.u16(group);
    for (double e : ends) w.f64(e);
    std::vector<uint16_t> v = w;
    v.insert(v.end(), tail.begin(), tail.end());
    return v;
  };
  EXPECT_EQ(sent[1], move(15, {1.5, -2.5, 3.5}));
  EXPECT_EQ(sent[3], move(14, {}));
  EXPECT_EQ(sent[5], move(15, {}));
}

// A set-up or delete that the card refuses leaves the count as it was.
TEST_F(MultiGroups, RefusedSetUpOrDeleteKeepsTheCount) {
  ScriptDsp(0x2100, 0);
  ASSERT_EQ(ZOR_MultiSetupSys(0, 1, kAxes, 2), 0u);
  ScriptDsp(0x2100, 0x33);
  ScriptDsp(0x2101, 0x34);
  EXPECT_EQ(ZOR_MultiSetupSys(0, 1, kAxes, 3), 0x43000033u);
  EXPECT_EQ(ZOR_MultiDeleteSys(0, 1), 0x43010034u);
  ClearRecords();
  EXPECT_EQ(ZOR_MultiLineMove(0, 1, kEnd, 0, 0, 0, 0, 0, 0), 0u);
  ASSERT_EQ(DspRequests().size(), 1u);
  EXPECT_EQ(DspRequests()[0].size(), 2u + 2 * 4 + 3 * 4 + 1 + 4 + 2);
}

// The axis count is checked before the pointer: 1 and 17 give 65 even with
// no list; 2 and 16 are taken.
TEST_F(MultiGroups, SetUpAxisCountRange) {
  const uint16_t axes[16] = {};
  for (uint16_t n : {0, 1, 17, 0xFFFF}) {
    EXPECT_EQ(ZOR_MultiSetupSys(0, 0, axes, n), 0x43000000u | ERR_COUNT_RANGE) << n;
    EXPECT_EQ(ZOR_MultiSetupSys(0, 0, nullptr, n), 0x43000000u | ERR_COUNT_RANGE) << n;
  }
  EXPECT_TRUE(DspRequests().empty());
  EXPECT_EQ(ZOR_MultiSetupSys(0, 0, nullptr, 2), 0x43000000u | ERR_NULL_ARG);
  EXPECT_EQ(ZOR_MultiSetupSys(0, 0, axes, 2), 0u);
  EXPECT_EQ(ZOR_MultiSetupSys(0, 0, axes, 16), 0u);
  EXPECT_EQ(DspRequests().size(), 2u);
}

// A group number outside the host's table is refused by every group call
// before anything is sent; the card index still comes first.
TEST_F(MultiGroups, GroupNumberOutsideTheTable) {
  double d[16] = {};
  uint16_t a = 0, b = 0;
  uint32_t u = 0;
  const std::vector<std::function<ApiRtn(int16_t, int16_t)>> calls = {
      [&](int16_t c, int16_t g) { return ZOR_MultiSetupSys(c, g, kAxes, 2); },
      [&](int16_t c, int16_t g) { return ZOR_MultiDeleteSys(c, g); },
      [&](int16_t c, int16_t g) { return ZOR_MultiStart(c, g); },
      [&](int16_t c, int16_t g) { return ZOR_MultiStop(c, g, 0); },
      [&](int16_t c, int16_t g) { return ZOR_MultiSetPosType(c, g, 0); },
      [&](int16_t c, int16_t g) { return ZOR_MultiGetPosType(c, g, &a); },
      [&](int16_t c, int16_t g) { return ZOR_MultiSetRatio(c, g, 1); },
      [&](int16_t c, int16_t g) { return ZOR_MultiGetRatio(c, g, d); },
      [&](int16_t c, int16_t g) { return ZOR_MultiClrData(c, g); },
      [&](int16_t c, int16_t g) { return ZOR_MultiClrError(c, g); },
      [&](int16_t c, int16_t g) { return ZOR_MultiGetSts(c, g, &a, &b); },
      [&](int16_t c, int16_t g) { return ZOR_MultiGetArrivalSts(c, g, &a); },
      [&](int16_t c, int16_t g) { return ZOR_MultiGetSpace(c, g, &u); },
      [&](int16_t c, int16_t g) { return ZOR_MultiGetUserID(c, g, &u); },
      [&](int16_t c, int16_t g) { return ZOR_MultiGetTrajPos(c, g, d); },
      [&](int16_t c, int16_t g) { return ZOR_MultiGetTrajVel(c, g, d); },
      [&](int16_t c, int16_t g) { return ZOR_MultiLineMove(c, g, d, 1, 1, 1, 0, 0, 0); },
      [&](int16_t c, int16_t g) { return ZOR_MultiWaitTime(c, g, 1, 0); },
      [&](int16_t c, int16_t g) { return ZOR_MultiWaitDI(c, g, 0, 0, 0, 1, 0); },
      [&](int16_t c, int16_t g) { return ZOR_MultiSetDO(c, g, 0, 0, 0, 0); },
      [&](int16_t c, int16_t g) { return ZOR_MultiSetReverseDO(c, g, 0, 0, 0, 1, 0); },
  };
  for (size_t k = 0; k < calls.size(); ++k) {
    for (int16_t g : {int16_t{16}, int16_t{-1}, int16_t{0x7FFF}}) {
      EXPECT_EQ(calls[k](0, g) & 0xFFFFu, static_cast<uint32_t>(ERR_CRD_INDEX)) << k << " group " << g;
      EXPECT_EQ(calls[k](4, g) & 0xFFFFu, static_cast<uint32_t>(ERR_CARD_INDEX)) << k << " group " << g;
    }
  }
  EXPECT_TRUE(DspRequests().empty());
}

}  // namespace
}  // namespace zor::test
