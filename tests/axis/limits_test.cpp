// What the host refuses or checks itself: requests longer than the mailbox,
// answers that do not hold the values asked for, counts the card reports,
// and the direct reads of the status area.
#include <chrono>
#include <cstdint>
#include <cstring>
#include <future>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "axis/axis.h"
#include "card_fixture.h"
#include "channel/card_protocol.h"
#include "channel/lock.h"
#include "trace_monitor.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;

class AxisLimits : public CardFixture {};


// The longest requests fill the mailbox; one element more is refused whole
// instead of losing its tail.
TEST_F(AxisLimits, ArraysLongerThanOneRequestAreRefused) {
  std::vector<double> d(100, 0.5);
  std::vector<uint16_t> axes(100, 1), types(100, 0);
  std::vector<int32_t> xs(100, 7), ys(100, -7);
  const uint16_t pair[2] = {0, 1};
  struct Case {
    const char* name;
    std::function<ApiRtn(int16_t n)> call;
    int16_t most;
    size_t wordsAtMost;  // with the command word
    uint16_t id;
  };
  const Case cases[] = {
      {"SetAxEquiv", [&](int16_t n) { return ZOR_SetAxEquiv(0, 0, d.data(), n); }, 67, 271, 0x3004},
      {"SegLmtSetParam", [&](int16_t n) { return ZOR_SegLmtSetParam(0, pair, 0, xs.data(), ys.data(), n, 0); }, 66,
       270, 0x3033},
      {"StartMultiPtpMove",
       [&](int16_t n) { return ZOR_StartMultiPtpMove(0, n, axes.data(), d.data(), types.data()); }, 45, 272, 0x3401},
      {"StartMultiJogMove", [&](int16_t n) { return ZOR_StartMultiJogMove(0, n, axes.data(), d.data()); }, 54, 272,
       0x3501},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRecords();
    EXPECT_EQ(c.call(c.most), 0u);
    Requests sent = DspRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].size(), c.wordsAtMost);
    ClearRecords();
    EXPECT_EQ(c.call(static_cast<int16_t>(c.most + 1)), Rtn(c.id, ERR_COUNT_RANGE));
    EXPECT_EQ(c.call(32767), Rtn(c.id, ERR_COUNT_RANGE));
    EXPECT_TRUE(DspRequests().empty());
  }
}

// An answer without every value asked for writes nothing.
TEST_F(AxisLimits, ShortAnswersWriteNothing) {
  double d[70];
  std::fill(std::begin(d), std::end(d), 9.0);
  ScriptDsp(0x505, 0, Words().f64(1).f64(2));
  EXPECT_EQ(ZOR_GetAxEquiv(0, 0, d, 3), Rtn(0x3005, ERR_DSP_READ));
  EXPECT_THAT(d, Each(9.0));

  // More values than an answer can hold go to the card as asked.
  std::vector<uint16_t> most;
  for (int k = 0; k < 67; ++k) most.insert(most.end(), {0, 0, 0, 0x3FF0});
  ScriptDsp(0x505, 0, most);
  ClearRecords();
  EXPECT_EQ(ZOR_GetAxEquiv(0, 0, d, 68), Rtn(0x3005, ERR_DSP_READ));
  EXPECT_EQ(DspRequests(), (Requests{Words(0x505).u16(0).u16(68)}));
  EXPECT_THAT(d, Each(9.0));
  EXPECT_EQ(ZOR_GetAxEquiv(0, 0, d, 67), 0u);
  EXPECT_THAT(std::vector<double>(d, d + 67), Each(1.0));
  EXPECT_EQ(d[67], 9.0);

  TMtPara mt{1, 2, 3, 4, 5, 6, 7};
  ScriptDsp(0x503, 0, Words().f64(10).f64(20).f64(30).f64(40).f64(50).f64(60));
  EXPECT_EQ(ZOR_GetAxMaxMtPara(0, 1, &mt), Rtn(0x3003, ERR_DSP_READ));
  EXPECT_EQ(mt.bgVel, 1);
  EXPECT_EQ(mt.stopDec, 6);

  // Three of four words: the third value is there, the fourth is not.
  uint16_t a = 1, b = 2, c = 3, e = 4;
  ScriptDsp(0x555, 0, {7, 8, 9});
  EXPECT_EQ(ZOR_GetAxStopTrigPara(0, 1, &a, &b, &c, &e), Rtn(0x3205, ERR_DSP_READ));
  EXPECT_THAT((std::vector<uint16_t>{a, b, c, e}), ElementsAre(1, 2, 3, 4));
}

// The point count of a polyline comes from the card: one above 66 would
// pass the caller's arrays.
TEST_F(AxisLimits, ReportedPointCount) {
  uint16_t axes[2] = {50, 51};
  uint16_t source = 5, dir = 6;
  int16_t count = 7;
  int32_t x[66], y[66];
  std::fill(std::begin(x), std::end(x), 1);
  std::fill(std::begin(y), std::end(y), 1);

  auto answer = [](int16_t n, int points) {
    Words w;
    w.u16(2).u16(3).u16(4).i16(n);
    for (int k = 0; k < points; ++k) w.i32(k).i32(-k);
    w.u16(1);
    return std::vector<uint16_t>(w);
  };
  // 67 points would need 272 words after the status; the card claims them anyway.
  ScriptDsp(0x574, 0, answer(67, 66));
  EXPECT_EQ(ZOR_SegLmtGetParam(0, axes, &source, x, y, &count, &dir), Rtn(0x3034, ERR_DSP_READ));
  EXPECT_THAT(axes, ElementsAre(50, 51));
  EXPECT_EQ(count, 7);
  EXPECT_EQ(source, 5);
  EXPECT_EQ(dir, 6);
  EXPECT_THAT(x, Each(1));

  ScriptDsp(0x574, 0, answer(66, 66));
  EXPECT_EQ(ZOR_SegLmtGetParam(0, axes, &source, x, y, &count, &dir), 0u);
  EXPECT_EQ(count, 66);
  EXPECT_EQ(x[65], 65);
  EXPECT_EQ(y[65], -65);
  EXPECT_EQ(dir, 1);

  // A count the answer does not cover.
  ScriptDsp(0x574, 0, answer(10, 9));
  count = 7;
  EXPECT_EQ(ZOR_SegLmtGetParam(0, axes, &source, x, y, &count, &dir), Rtn(0x3034, ERR_DSP_READ));
  EXPECT_EQ(count, 7);

  // No points: the direction follows the count at once.
  ScriptDsp(0x574, 0, answer(-1, 0));
  EXPECT_EQ(ZOR_SegLmtGetParam(0, axes, &source, x, y, &count, &dir), 0u);
  EXPECT_EQ(count, -1);
  EXPECT_EQ(dir, 1);
}

TEST_F(AxisLimits, PrfPos32RefusesAnEmptyCount) {
  int32_t v[2] = {5, 6};
  EXPECT_EQ(ZOR_GetAxPrfPos32(0, 1, v, 0), Rtn(0x3120, ERR_COUNT_RANGE));
  EXPECT_EQ(ZOR_GetAxPrfPos32(0, 1, v, -3), Rtn(0x3120, ERR_COUNT_RANGE));
  EXPECT_EQ(ZOR_GetAxPrfPos32(0, 1, nullptr, 0), Rtn(0x3120, ERR_NULL_ARG));
  EXPECT_TRUE(DspRequests().empty());
  // Its 32-bit twin of the encoder side sends the request and reads nothing.
  ScriptDsp(0x537, 0, Words().i32(1).i32(2));
  EXPECT_EQ(ZOR_GetAxEncPos32(0, 1, v, 0), 0u);
  EXPECT_THAT(v, ElementsAre(5, 6));
  EXPECT_EQ(DspRequests(), (Requests{Words(0x537).u16(1).u16(0)}));
}

// The operations other families call: the same requests, raw results, no trace.
TEST_F(AxisLimits, UntracedOperations) {
  TraceMonitor monitor;
  ZOR_HookPipeConfig(1);
  ZOR_HookGetApiGroup(1, 1);
  const TMtPara mt{1, 2, 3, 4, 5, 6, 7};
  const TAxAttriPara attri{1, 2, 3, 4, 5};
  const TAxCheckEn en{1, 1, 0, 0};
  EXPECT_EQ(AxSetMaxMtPara(0, 2, &mt), 0);
  EXPECT_EQ(AxSetBondCfg(0, 2, kAxTypeEcat, 5), 0);
  EXPECT_EQ(AxSetAttriPara(0, 2, &attri), 0);
  EXPECT_EQ(AxSetSafeCheck(0, 2, &en), 0);
  EXPECT_EQ(AxSetEmgMaxDecLmt(0, 2, 100), 0);
  ScriptDsp(0x507, 0x20005);
  uint16_t type = 0, chn = 0;
  EXPECT_EQ(AxGetBondCfg(0, 2, &type, &chn), 0x20005);  // the card's whole status
  TMtPara back{};
  ScriptDsp(0x503, 0, Words().f64(1).f64(2).f64(3).f64(4).f64(5).f64(6).f64(7));
  EXPECT_EQ(AxGetMaxMtPara(0, 2, &back), 0);
  EXPECT_EQ(back.eStopDec, 7);
  EXPECT_EQ(AxGetMaxMtPara(4, 2, &back), ERR_CARD_INDEX);
  EXPECT_EQ(AxGetBondCfg(0, 2, &type, nullptr), ERR_NULL_ARG);
  EXPECT_EQ(DspRequests(), (Requests{
                               Words(0x502).u16(2).f64(1).f64(2).f64(3).f64(4).f64(5).f64(6).f64(7),
                               Words(0x506).u16(2).u16(1).u16(5),
                               Words(0x510).u16(2).i32(4).i32(5).i16(1).u16(2).i32(3),
                               Words(0x520).u16(2).u16(1).u16(1).u16(0).u16(0),
                               Words(0x528).u16(2).u16(100),
                               Words(0x507).u16(2),
                               Words(0x503).u16(2),
                           }));
  monitor.Drain();
  EXPECT_TRUE(monitor.Records().empty());
  ZOR_HookPipeConfig(0);
}

// ---------------------------------------------------------------------------
// Direct reads, in both access modes

class AxisDirectReads : public CardFixtureModes {
 protected:
  void Put32(uint32_t offset, uint32_t v) { Sim().Write32(offset, v); }
  void PutTorques() {
    for (uint32_t ax = 0; ax < 64; ax += 2) Put32(bar0::kAxTorque + 2 * ax, (100 + ax) | ((100 + ax + 1) << 16));
  }
};
INSTANTIATE_TEST_SUITE_P(Modes, AxisDirectReads, kBothModes);

TEST_P(AxisDirectReads, ArgumentChecksInOrder) {
  uint32_t v[40];
  struct Case {
    int16_t card;
    uint16_t axNo;
    uint32_t* p;
    int16_t count;
    uint32_t code;
  };
  const Case cases[] = {
      {4, 0, v, 1, ERR_CARD_INDEX},  {-1, 64, nullptr, 0, ERR_CARD_INDEX}, {0, 64, nullptr, 0, ERR_NULL_ARG},
      {0, 64, v, 0, ERR_AX_INDEX},   {0, 63, v, 2, ERR_COUNT_RANGE},      {0, 0, v, 0, ERR_COUNT_RANGE},
      {0, 0, v, 33, ERR_COUNT_RANGE}, {0, 0, v, -1, ERR_COUNT_RANGE},     {0, 32, v, 32, 0},
      {0, 63, v, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.card << " " << c.axNo << " " << c.count);
    const ApiRtn expected = c.code == 0 ? 0 : c.code;
    double d[40];
    int16_t t[40];
    const auto dp = c.p ? d : nullptr;
    const auto tp = c.p ? t : nullptr;
    EXPECT_EQ(ZOR_GetAxStsEx(c.card, c.axNo, c.p, c.count), expected ? Rtn(0x3130, expected) : 0u);
    EXPECT_EQ(ZOR_GetAxPrfPosEx(c.card, c.axNo, dp, c.count), expected ? Rtn(0x3131, expected) : 0u);
    EXPECT_EQ(ZOR_GetAxEncPosEx(c.card, c.axNo, dp, c.count), expected ? Rtn(0x3132, expected) : 0u);
    EXPECT_EQ(ZOR_GetAxActTorqEx(c.card, c.axNo, tp, c.count), expected ? Rtn(0x3133, expected) : 0u);
  }
  EXPECT_TRUE(DspRequests().empty());
}

TEST_P(AxisDirectReads, ValuesOfTheStatusArea) {
  for (uint32_t ax = 0; ax < 64; ++ax) {
    Put32(bar0::kAxSts + 4 * ax, 0xA0000000u + ax);
    Put32(bar0::kAxPrfPos + 4 * ax, static_cast<uint32_t>(-1000 * static_cast<int32_t>(ax)));
    Put32(bar0::kAxEncPos + 4 * ax, 7 * ax);
  }
  Put32(bar0::kAxPrfPos + 4 * 5, 0xFFFFFFFFu);
  PutTorques();

  uint32_t sts[3] = {};
  EXPECT_EQ(ZOR_GetAxStsEx(0, 61, sts, 3), 0u);
  EXPECT_THAT(sts, ElementsAre(0xA000003Du, 0xA000003Eu, 0xA000003Fu));

  double pos[3] = {};
  EXPECT_EQ(ZOR_GetAxPrfPosEx(0, 4, pos, 3), 0u);
  EXPECT_THAT(pos, ElementsAre(-4000.0, -1.0, -6000.0));  // all ones: -1
  EXPECT_EQ(ZOR_GetAxEncPosEx(0, 62, pos, 2), 0u);
  EXPECT_THAT(std::vector<double>(pos, pos + 2), ElementsAre(434.0, 441.0));

  // Odd axes start one word early and drop it; the caller gets axNo on.
  int16_t trq[4] = {-9, -9, -9, -9};
  EXPECT_EQ(ZOR_GetAxActTorqEx(0, 3, trq, 2), 0u);
  EXPECT_THAT(trq, ElementsAre(103, 104, -9, -9));
  EXPECT_EQ(ZOR_GetAxActTorqEx(0, 4, trq, 2), 0u);
  EXPECT_THAT(trq, ElementsAre(104, 105, -9, -9));
  EXPECT_EQ(ZOR_GetAxActTorqEx(0, 63, trq, 1), 0u);
  EXPECT_EQ(trq[0], 163);
  EXPECT_EQ(ZOR_GetAxActTorqEx(0, 32, trq, 1), 0u);
  EXPECT_EQ(trq[0], 132);
  int16_t all[32];
  EXPECT_EQ(ZOR_GetAxActTorqEx(0, 31, all, 32), 0u);
  EXPECT_EQ(all[0], 131);
  EXPECT_EQ(all[31], 162);
  EXPECT_TRUE(DspRequests().empty());
}

TEST_P(AxisDirectReads, ClosedCard) {
  uint32_t sts[1] = {5};
  double pos[1] = {5};
  int16_t trq[1] = {5};
  EXPECT_EQ(ZOR_GetAxStsEx(1, 0, sts, 1), Rtn(0x3130, ERR_CARD_NOT_OPEN));
  EXPECT_EQ(ZOR_GetAxPrfPosEx(1, 0, pos, 1), Rtn(0x3131, ERR_CARD_NOT_OPEN));
  EXPECT_EQ(ZOR_GetAxActTorqEx(1, 0, trq, 1), Rtn(0x3133, ERR_CARD_NOT_OPEN));
  EXPECT_EQ(pos[0], 5);
  EXPECT_EQ(trq[0], 5);
}

// The status words are read without a mutex; the others wait for DspBlk.
TEST_P(AxisDirectReads, OnlyTheStatusWordsSkipTheMutex) {
  std::promise<void> held, release;
  std::thread holder([&] {
    CardLock(0, CardMutexSlot::DspBlk);
    held.set_value();
    release.get_future().wait();
    CardUnlock(0, CardMutexSlot::DspBlk);
  });
  held.get_future().wait();
  uint32_t sts[2];
  auto free = std::async(std::launch::async, [&] { return ZOR_GetAxStsEx(0, 0, sts, 2); });
  const bool returned = free.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
  EXPECT_TRUE(returned);
  double pos[2];
  auto blocked = std::async(std::launch::async, [&] { return ZOR_GetAxPrfPosEx(0, 0, pos, 2); });
  // The read cannot finish while the mutex is held; it does once released.
  EXPECT_EQ(blocked.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  release.set_value();
  EXPECT_EQ(blocked.get(), 0u);
  EXPECT_EQ(free.get(), 0u);
  holder.join();
}

}  // namespace
}  // namespace zor::test
