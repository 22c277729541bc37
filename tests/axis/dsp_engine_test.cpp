// The Dsp export engine with made-up definitions, for the parts the axis
// family does not use: the second mailbox, checks of its own, computed and
// constant words, skipped answer words, float widening and call texts with
// arguments of their own.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "api/frame.h"
#include "card_fixture.h"
#include "platform/clock.h"
#include "trace_session.h"

namespace zor::test {
namespace {

using namespace zor::dsp;

struct Rec2 {
  int16_t mode;
  double value;
};
using Rec2Wire = Rec<&Rec2::value, &Rec2::mode>;

// Checks in the order of a family that tests its pointer before the card,
// then a range.
constexpr auto kSetThing = Dsp(
    0x7001, 0x0123, TracedWhen(kTraceAlways), "ZOR_SetThing(cardIndex=%d,index=%d,level=%lf);rtn = 0x%X\n\n",
    Checks(NotNull<3>, CardIndex, InRange<2>(0.0, 10.0, ERR_PARAM_RANGE),
           Require([](const auto& a) { return std::get<1>(a) != 7; }, ERR_VAR_INDEX)),
    Req(In<1>, Calc<Wire::U16>([](const auto& a) { return std::get<1>(a) + 1; }), Const<Wire::U32>(0x12345678),
        In<2, Wire::F32>, InRec<3, Rec2Wire>),
    Show(Member<3, &Rec2::mode>(kInt, "pRec.mode")));
ApiRtn SetThing(int16_t card, int16_t index, double level, const Rec2* rec) {
  return Export<kSetThing>(card, index, level, rec);
}

// On the second mailbox: a skipped word, a float widened, a sign-extended
// count, and a call text that shows a value the call does not have.
constexpr auto kGetThing = Dsp(0x7002, 0x0232, TracedWhen(TraceWhen(TraceGroup::Sys)),
                               "ZOR_GetThing(cardIndex=%d,index=%d,&pValue);rtn = 0x%X\n\n", OnPro,
                               Req(In<1, Wire::U32>), Ans(Skip<Wire::U16>, Out<2, Wire::F32>),
                               Show(Line<2>(kDouble, "pValue")),
                               TextArgs([](const auto& a) { return std::tuple{std::get<0>(a), 0}; }));
ApiRtn GetThing(int16_t card, int16_t index, double* value) { return Export<kGetThing>(card, index, value); }

constexpr auto kQuiet = Dsp(0x7003, 0x0011, kUntraced, "");
ApiRtn Quiet(int16_t card) { return Export<kQuiet>(card); }

// A record field the card keeps one higher than the caller.
constexpr auto kGetRec = Dsp(0x7004, 0x0012, kUntraced, "", Req(In<1>),
                             Ans(Store<Wire::U16>([](const auto& a, uint16_t v) {
                                   std::get<2>(a)->mode = static_cast<int16_t>(v - 1);
                                 }),
                                 OutRec<2, Rec<&Rec2::value>>));
int32_t GetRec(int16_t card, uint16_t index, Rec2* rec) { return DspBody<kGetRec>(card, index, rec); }

class DspEngine : public CardFixture {};

TEST_F(DspEngine, ChecksRunInTheirOrder) {
  const Rec2 rec{-2, 1.5};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(SetThing(9, 1, 1.0, nullptr), 0x70010009u);  // the pointer before the card
  EXPECT_EQ(SetThing(9, 1, 1.0, &rec), 0x70010021u);
  EXPECT_EQ(SetThing(0, 1, 10.5, &rec), 0x70010080u);
  EXPECT_EQ(SetThing(0, 1, nan, &rec), 0x70010080u);  // NaN is in no range
  EXPECT_EQ(SetThing(0, 1, -std::numeric_limits<double>::infinity(), &rec), 0x70010080u);
  EXPECT_EQ(SetThing(0, 7, 10.0, &rec), 0x70010020u);
  EXPECT_TRUE(DspRequests().empty());
}

TEST_F(DspEngine, ComputedConstantAndRecordWords) {
  const Rec2 rec{-2, 1.5};
  EXPECT_EQ(SetThing(0, -1, 2.5, &rec), 0u);
  EXPECT_EQ(DspRequests(),
            (Requests{Words(0x0123).i16(-1).u16(0).u32(0x12345678).f32(2.5f).f64(1.5).i16(-2)}));
}

TEST_F(DspEngine, SecondMailbox) {
  ScriptDsp(0x0232, 0, Words().u16(0xAAAA).f32(12.5f), 1);
  double v = 0;
  EXPECT_EQ(GetThing(0, -2, &v), 0u);
  EXPECT_EQ(v, 12.5);
  EXPECT_TRUE(DspRequests(0).empty());
  // A signed index sign-extended into a 32-bit word.
  EXPECT_EQ(DspRequests(1), (Requests{Words(0x0232).u32(0xFFFFFFFEu)}));
}

TEST_F(DspEngine, StoredAnswerValues) {
  Rec2 rec{9, 9.0};
  ScriptDsp(0x0012, 0, Words().u16(1));  // the double is missing
  EXPECT_EQ(GetRec(0, 2, &rec), ERR_DSP_READ);
  EXPECT_EQ(rec.mode, 9);
  ScriptDsp(0x0012, 0, Words().u16(1).f64(-0.5));
  EXPECT_EQ(GetRec(0, 2, &rec), 0);
  EXPECT_EQ(rec.mode, 0);
  EXPECT_EQ(rec.value, -0.5);
}

platform::LocalTime FixedTime() { return {2024, 1, 2, 3, 4, 5, 6}; }

TEST_F(DspEngine, TraceSidesAndTextArguments) {
  TraceSession trace(FixedTime);
  TraceMonitor& monitor = trace.monitor;
  const Rec2 rec{-2, 1.5};
  double v = 3.25;
  ScriptDsp(0x0232, 0x10, {}, 1);
  SetThing(0, 1, 2.5, &rec);
  GetThing(0, 5, &v);  // group 9 is off
  Quiet(0);
  ZOR_HookGetApiGroup(9, 1);
  GetThing(0, 5, &v);
  monitor.Drain();
  EXPECT_THAT(monitor.Texts(),
              ::testing::ElementsAre("[2024-1-2]3:4:5:6  pRec.mode = -2;\nZOR_SetThing(cardIndex=0,index=1,level=2.500000);"
                                     "rtn = 0x0\n\n",
                                     "ERROR  [2024-1-2]3:4:5:6  pValue = 3.250000;\nZOR_GetThing(cardIndex=0,index=0,&pValue);"
                                     "rtn = 0x10\n\n"));
}

}  // namespace
}  // namespace zor::test
