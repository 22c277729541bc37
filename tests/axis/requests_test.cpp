// The request words of every mailbox call of the axis family, written out
// from the card's command list, and the answers read back into the callers'
// variables and records.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "export_sweep.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

using ::testing::ElementsAreArray;

// Caller data shared by the cases.
TMtPara mt{1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0};
// Initialised by position: arrivalBand, arrivalTime, errorLmt, then the positive and the negative
// soft limit. The request carries the limits first, so copying the record as it lies in memory
// would fail. 70000 and 100000 do not fit in 16 bits, which exposes a truncated field.
TAxAttriPara attri{-2, 40, 70000, 100000, -100000};
// The -1 in the last member has to arrive as the word 0xFFFF.
TAxCheckEn checkEn{1, 0, 1, -1};
const double equ[2] = {1.5, 2.5};
const uint16_t pair[2] = {1, 2};
const int32_t center[2] = {-300, 400};
// The x and y values all differ, so sending the coordinates as two blocks, or swapped, cannot
// produce the expected words.
const int32_t xs[3] = {10, -20, 30};
const int32_t ys[3] = {-40, 50, 60};
const uint16_t ptpAxes[2] = {1, 4};
// One positive and one negative target, each paired with a different axis and type, so that
// mixed-up elements show.
const double ptpPos[2] = {10.0, -20.0};
const uint16_t ptpTypes[2] = {0, 1};
const uint16_t jogAxes[2] = {5, 6};
const double jogVel[2] = {1.0, -1.0};
// Outputs (the default answer of the card fills nothing).
uint16_t u1, u2, u3, u4;
// These variables only give the getters somewhere valid to write. Several cases reuse the same
// one, and the request cases compare what is sent, not what ends up here.
int16_t s1;
int32_t l1, l2;
// The array outputs have four elements while the cases ask for at most two.
uint32_t ul[4];
double d1, d2, d3, darr[4];
int16_t sarr[4];
int32_t larr[4];
uint64_t q1;
TMtPara mtOut;
TAxAttriPara attriOut;
TAxCheckEn checkOut;
uint16_t pairOut[2];
// The segment getter is told no capacity, so the point buffers must be large enough for whatever
// count an answer carries.
int32_t centerOut[2], xo[66], yo[66];

// Pairs each call with the complete request it must send: the command word, then for most calls
// the axis number, then the arguments in wire order and width. Getters send only what selects the
// data, since the outputs are filled from the answer. A count of 0 or -1 is expected to reach the
// card for SetAxEquiv, the latter as 0xFFFF, so the call must not filter it.
const std::vector<RequestCase>& Cases() {
  // Built on the first call and kept for the life of the program. The lambdas capture nothing and
  // reach the variables above directly, which is why those have to be at namespace scope.
  static const std::vector<RequestCase> cases = {
      // configuration and safety
      {"SetAxActive", [] { return ZOR_SetAxActive(0, 3, 1); }, Words(0x500).u16(3).u16(1)},
      {"GetAxActive", [] { return ZOR_GetAxActive(0, 3, &u1); }, Words(0x501).u16(3)},
      {"SetAxMaxMtPara", [] { return ZOR_SetAxMaxMtPara(0, 3, &mt); },
       Words(0x502).u16(3).f64(1).f64(2).f64(3).f64(4).f64(5).f64(6).f64(7)},
      {"GetAxMaxMtPara", [] { return ZOR_GetAxMaxMtPara(0, 3, &mtOut); }, Words(0x503).u16(3)},
      {"SetAxEquiv", [] { return ZOR_SetAxEquiv(0, 3, equ, 2); }, Words(0x504).u16(3).u16(2).f64(1.5).f64(2.5)},
      {"SetAxEquiv count 0", [] { return ZOR_SetAxEquiv(0, 3, equ, 0); }, Words(0x504).u16(3).u16(0)},
      {"SetAxEquiv count -1", [] { return ZOR_SetAxEquiv(0, 3, equ, -1); }, Words(0x504).u16(3).u16(0xFFFF)},
      {"GetAxEquiv", [] { return ZOR_GetAxEquiv(0, 3, darr, 2); }, Words(0x505).u16(3).u16(2)},
      {"SetAxBondCfg", [] { return ZOR_SetAxBondCfg(0, 3, 1, 7); }, Words(0x506).u16(3).u16(1).u16(7)},
      {"GetAxBondCfg", [] { return ZOR_GetAxBondCfg(0, 3, &u1, &u2); }, Words(0x507).u16(3)},
      {"ResetAxBondCfg", [] { return ZOR_ResetAxBondCfg(0); }, Words(0x508)},
      // soft limits before the arrival band
      {"SetAxAttriPara", [] { return ZOR_SetAxAttriPara(0, 3, &attri); },
       Words(0x510).u16(3).i32(100000).i32(-100000).i16(-2).u16(40).i32(70000)},
      {"GetAxAttriPara", [] { return ZOR_GetAxAttriPara(0, 3, &attriOut); }, Words(0x511).u16(3)},
      {"SetAxSoftLimit", [] { return ZOR_SetAxSoftLimit(0, 3, 100000, -100000); },
       Words(0x512).u16(3).i32(100000).i32(-100000)},
      {"GetAxSoftLimit", [] { return ZOR_GetAxSoftLimit(0, 3, &l1, &l2); }, Words(0x513).u16(3)},
      {"SetAxArrivalBand", [] { return ZOR_SetAxArrivalBand(0, 3, 5, 40); }, Words(0x514).u16(3).u16(5).u16(40)},
      {"GetAxArrivalBand", [] { return ZOR_GetAxArrivalBand(0, 3, &u1, &u2); }, Words(0x515).u16(3)},
      {"SetAxErrorPos", [] { return ZOR_SetAxErrorPos(0, 3, -70000); }, Words(0x516).u16(3).i32(-70000)},
      {"GetAxErrorPos", [] { return ZOR_GetAxErrorPos(0, 3, &l1); }, Words(0x517).u16(3)},
      {"SetAxBacklash", [] { return ZOR_SetAxBacklash(0, 3, 1000, -200, -1); },
       Words(0x518).u16(3).i32(1000).i32(-200).i16(-1)},
      {"GetAxBacklash", [] { return ZOR_GetAxBacklash(0, 3, &l1, &l2, &s1); }, Words(0x519).u16(3)},
      {"SetAxSafeCheck", [] { return ZOR_SetAxSafeCheck(0, 3, &checkEn); },
       Words(0x520).u16(3).u16(1).u16(0).u16(1).i16(-1)},
      {"GetAxSafeCheck", [] { return ZOR_GetAxSafeCheck(0, 3, &checkOut); }, Words(0x521).u16(3)},
      {"SetAxAlarmCheck", [] { return ZOR_SetAxAlarmCheck(0, 3, 1, 4); }, Words(0x522).u16(3).u16(1).u16(4)},
      {"SetAxSoftLmtsCheck", [] { return ZOR_SetAxSoftLmtsCheck(0, 3, 1, 4); }, Words(0x523).u16(3).u16(1).u16(4)},
      {"SetHwLmtsCheck", [] { return ZOR_SetHwLmtsCheck(0, 3, 0, 4); }, Words(0x524).u16(3).u16(0).u16(4)},
      {"SetAxErrPosCheck", [] { return ZOR_SetAxErrPosCheck(0, 3, 1, 2); }, Words(0x525).u16(3).u16(1).u16(2)},
      {"SetAxStopDec", [] { return ZOR_SetAxStopDec(0, 3, 0.5, 2.0); }, Words(0x526).u16(3).f64(0.5).f64(2.0)},
      {"GetAxStopDec", [] { return ZOR_GetAxStopDec(0, 3, &d1, &d2); }, Words(0x527).u16(3)},
      {"SetAxEmgMaxDecLmt", [] { return ZOR_SetAxEmgMaxDecLmt(0, 3, 100); }, Words(0x528).u16(3).u16(100)},
      {"GetAxEmgMaxDecLmt", [] { return ZOR_GetAxEmgMaxDecLmt(0, 3, &u1); }, Words(0x529).u16(3)},
      {"SetAxEndVel", [] { return ZOR_SetAxEndVel(0, 3, 12.5); }, Words(0x52A).u16(3).f64(12.5)},
      {"GetAxEndVel", [] { return ZOR_GetAxEndVel(0, 3, &d1); }, Words(0x52B).u16(3)},
      {"ArcZoneLmtSetParam", [] { return ZOR_ArcZoneLmtSetParam(0, pair, center, 250, -1); },
       Words(0x570).u16(1).u16(2).i32(-300).i32(400).i32(250).i16(-1)},
      {"ArcZoneLmtGetParam", [] { return ZOR_ArcZoneLmtGetParam(0, pairOut, centerOut, &l1, &u1); }, Words(0x571)},
      {"ArcZoneLmtEnable", [] { return ZOR_ArcZoneLmtEnable(0, 1); }, Words(0x572).u16(1)},
      // x then y for each point, the direction last
      {"SegLmtSetParam", [] { return ZOR_SegLmtSetParam(0, pair, 3, xs, ys, 3, 1); },
       Words(0x573).u16(1).u16(2).u16(3).u16(3).i32(10).i32(-40).i32(-20).i32(50).i32(30).i32(60).u16(1)},
      {"SegLmtSetParam no points", [] { return ZOR_SegLmtSetParam(0, pair, 3, xs, ys, 0, 1); },
       Words(0x573).u16(1).u16(2).u16(3).u16(0).u16(1)},
      {"SegLmtGetParam", [] { return ZOR_SegLmtGetParam(0, pairOut, &u1, xo, yo, &s1, &u2); }, Words(0x574)},
      {"SegLmtEnable", [] { return ZOR_SegLmtEnable(0, 0); }, Words(0x575).u16(0)},

      // status, stops, servo
      {"GetAxPrfMode", [] { return ZOR_GetAxPrfMode(0, 3, sarr, 2); }, Words(0x530).u16(3).u16(2)},
      {"GetAxSts", [] { return ZOR_GetAxSts(0, 3, ul, 2); }, Words(0x531).u16(3).u16(2)},
      {"ClrAxSts", [] { return ZOR_ClrAxSts(0, 3, 2); }, Words(0x532).u16(3).u16(2)},
      {"GetAxPrfPos", [] { return ZOR_GetAxPrfPos(0, 3, darr, 2); }, Words(0x533).u16(3).u16(2)},
      {"GetAxPrfVel", [] { return ZOR_GetAxPrfVel(0, 3, darr, 2); }, Words(0x534).u16(3).u16(2)},
      {"GetAxPrfAcc", [] { return ZOR_GetAxPrfAcc(0, 3, darr, 2); }, Words(0x535).u16(3).u16(2)},
      {"GetAxEncPos", [] { return ZOR_GetAxEncPos(0, 3, darr, 2); }, Words(0x536).u16(3).u16(2)},
      {"GetAxEncVel", [] { return ZOR_GetAxEncVel(0, 3, darr, 2); }, Words(0x539).u16(3).u16(2)},
      {"GetAxEncAcc", [] { return ZOR_GetAxEncAcc(0, 3, darr, 2); }, Words(0x53A).u16(3).u16(2)},
      // no axis number: the mask, then the caller's option word
      {"GetMultiAxArrivalSts", [] { return ZOR_GetMultiAxArrivalSts(0, 0x80000005u, &u1, 9); },
       Words(0x53D).u32(0x80000005u).u16(9)},
      {"GetAxBacklashCmpVal", [] { return ZOR_GetAxBacklashCmpVal(0, 3, &l1); }, Words(0x53E).u16(3)},
      {"GetAxStopReason", [] { return ZOR_GetAxStopReason(0, 3, sarr, 2); }, Words(0x53F).u16(3).u16(2)},
      {"GetAxPrfPos32", [] { return ZOR_GetAxPrfPos32(0, 3, larr, 2); }, Words(0x53B).u16(3).u16(2)},
      {"GetAxEncPos32", [] { return ZOR_GetAxEncPos32(0, 3, larr, 2); }, Words(0x537).u16(3).u16(2)},
      {"GetAxEncPos32 count 0", [] { return ZOR_GetAxEncPos32(0, 3, larr, 0); }, Words(0x537).u16(3).u16(0)},
      {"GetPrfPos", [] { return ZOR_GetPrfPos(0, 3, darr, 2); }, Words(0x53C).u16(3).u16(2)},
      {"GetAxOrgEncPos", [] { return ZOR_GetAxOrgEncPos(0, 3, larr, 2); }, Words(0x538).u16(3).u16(2)},
      {"ServoOn", [] { return ZOR_ServoOn(0, 3, 2); }, Words(0x550).u16(3).u16(2)},
      {"ServoOff", [] { return ZOR_ServoOff(0, 3, 2); }, Words(0x551).u16(3).u16(2)},
      {"StopMove", [] { return ZOR_StopMove(0, 3, 1); }, Words(0x552).u16(3).u16(1)},
      {"StopMoveBits", [] { return ZOR_StopMoveBits(0, 0xCu, 0x00010002u); }, Words(0x553).u32(0xC).u32(0x00010002)},
      {"SetAxStopTrigPara", [] { return ZOR_SetAxStopTrigPara(0, 3, 1, 7, -1, 2); },
       Words(0x554).u16(3).u16(1).u16(7).i16(-1).u16(2)},
      {"GetAxStopTrigPara", [] { return ZOR_GetAxStopTrigPara(0, 3, &u1, &u2, &u3, &u4); }, Words(0x555).u16(3)},
      {"SetAxCurPos", [] { return ZOR_SetAxCurPos(0, 3, -250.25); }, Words(0x556).u16(3).f64(-250.25)},
      {"SyncAxPos", [] { return ZOR_SyncAxPos(0, 3); }, Words(0x557).u16(3)},

      // point-to-point and jog
      {"SetAxMvPara", [] { return ZOR_SetAxMvPara(0, 3, 100, 1000, 2000); },
       Words(0x1000).u16(3).f64(100).f64(1000).f64(2000)},
      {"GetAxMvPara", [] { return ZOR_GetAxMvPara(0, 3, &d1, &d2, &d3); }, Words(0x1001).u16(3)},
      {"SetAxVelType", [] { return ZOR_SetAxVelType(0, 3, 2, 0.5); }, Words(0x1002).u16(3).u16(2).f64(0.5)},
      {"GetAxVelType", [] { return ZOR_GetAxVelType(0, 3, &u1, &d1); }, Words(0x1003).u16(3)},
      {"StartPtpMove", [] { return ZOR_StartPtpMove(0, 2, 1000.0, 0); },
       Words(0x1010).u16(2).u16(0x0000).u16(0x0000).u16(0x4000).u16(0x408F).u16(0)},
      // axis by axis: axNo, tgtPos, posType
      {"StartMultiPtpMove", [] { return ZOR_StartMultiPtpMove(0, 2, ptpAxes, ptpPos, ptpTypes); },
       Words(0x1011).u16(2).u16(1).f64(10.0).u16(0).u16(4).f64(-20.0).u16(1)},
      {"StartMultiPtpMove none", [] { return ZOR_StartMultiPtpMove(0, 0, ptpAxes, ptpPos, ptpTypes); },
       Words(0x1011).u16(0)},
      {"UpdatePtpTgtPos", [] { return ZOR_UpdatePtpTgtPos(0, 3, 50.0); }, Words(0x1012).u16(3).f64(50.0)},
      {"GetPtpTgtPos", [] { return ZOR_GetPtpTgtPos(0, 3, &d1); }, Words(0x1013).u16(3)},
      {"UpdatePtpMvPara", [] { return ZOR_UpdatePtpMvPara(0, 3, 10, 20, 30); },
       Words(0x1014).u16(3).f64(10).f64(20).f64(30)},
      {"UpdatePtpTgtVel", [] { return ZOR_UpdatePtpTgtVel(0, 3, 7.5); }, Words(0x1015).u16(3).f64(7.5)},
      {"PtpPrf", [] { return ZOR_PtpPrf(0, 3); }, Words(0x1016).u16(3)},
      {"StartPtpMoveDiag", [] { return ZOR_StartPtpMoveDiag(0, 3, -5.0, 1, &d1, &q1); },
       Words(0x1017).u16(3).f64(-5.0).u16(1)},
      {"StartJogMove", [] { return ZOR_StartJogMove(0, 3, -15.0); }, Words(0x1020).u16(3).f64(-15.0)},
      {"StartMultiJogMove", [] { return ZOR_StartMultiJogMove(0, 2, jogAxes, jogVel); },
       Words(0x1021).u16(2).u16(5).f64(1.0).u16(6).f64(-1.0)},
      {"UpdateJogTgtVel", [] { return ZOR_UpdateJogTgtVel(0, 3, 2.0); }, Words(0x1022).u16(3).f64(2.0)},
      // the constant word 1 that the point-to-point form does not carry
      {"UpdateJogMvPara", [] { return ZOR_UpdateJogMvPara(0, 3, 10, 20, 30); },
       Words(0x1023).u16(3).u16(1).f64(10).f64(20).f64(30)},
      {"JogPrf", [] { return ZOR_JogPrf(0, 3); }, Words(0x1024).u16(3)},
  };
  return cases;
}

// Adds nothing to the base class; it gives the tests of this family their own suite name.
class AxisRequests : public RequestSweep {};

TEST_F(AxisRequests, EveryCallSendsItsWords) {
  ExpectEveryRequest(Cases());
}

// The example of the card's command list, word by word, with the mailbox
// head's count and checksum.
TEST_F(AxisRequests, StartPtpMoveMailboxImage) {
  EXPECT_EQ(ZOR_StartPtpMove(0, 2, 1000.0, 0), 0u);
  // The full record of the card is read here instead of the plain word lists, because it also
  // tells whether the checksum matched.
  const auto sent = Sim().DspRequests(0);
  ASSERT_EQ(sent.size(), 1u);
  // 1000.0 is 0x408F400000000000 as a double. Its four words go out lowest first: 0x0000, 0x0000,
  // 0x4000, 0x408F. The position type follows as the last word.
  EXPECT_THAT(sent[0].words, ElementsAreArray({0x1010, 0x0002, 0x0000, 0x0000, 0x4000, 0x408F, 0x0000}));
  // The seven words add up to 0x90A1, and the expected value is 7 more, which is the word count.
  EXPECT_EQ(MailboxChecksum(sent[0].words), 0x90A8u);
  EXPECT_TRUE(sent[0].checksumOk);  // the card found the same sum in the mailbox head
}

// Moves changed while they run: each update is its own request.
TEST_F(AxisRequests, UpdatesOfARunningMove) {
  // Each call is asserted, so the test stops at the first refusal instead of comparing a shifted
  // list of requests afterwards.
  ASSERT_EQ(ZOR_StartPtpMove(0, 1, 500.0, 0), 0u);
  ASSERT_EQ(ZOR_UpdatePtpTgtPos(0, 1, 750.0), 0u);
  ASSERT_EQ(ZOR_UpdatePtpTgtVel(0, 1, 40.0), 0u);
  ASSERT_EQ(ZOR_UpdatePtpMvPara(0, 1, 50.0, 400.0, 300.0), 0u);
  ASSERT_EQ(ZOR_StartJogMove(0, 2, 20.0), 0u);
  ASSERT_EQ(ZOR_UpdateJogTgtVel(0, 2, -20.0), 0u);
  // The velocity is negative while the other two values stay positive, so the sign has to pass
  // through unchanged.
  ASSERT_EQ(ZOR_UpdateJogMvPara(0, 2, -25.0, 100.0, 100.0), 0u);
  const Requests sent = DspRequests();
  // The count must be right before the loop below indexes sent with the positions of the expected
  // list.
  ASSERT_EQ(sent.size(), 7u);
  // In call order. An update must neither be merged with an earlier one nor repeat the start
  // command, even though several of them concern the same axis.
  const std::vector<std::vector<uint16_t>> expected = {
      Words(0x1010).u16(1).f64(500.0).u16(0),
      Words(0x1012).u16(1).f64(750.0),
      Words(0x1015).u16(1).f64(40.0),
      Words(0x1014).u16(1).f64(50.0).f64(400.0).f64(300.0),
      Words(0x1020).u16(2).f64(20.0),
      Words(0x1022).u16(2).f64(-20.0),
      Words(0x1023).u16(2).u16(1).f64(-25.0).f64(100.0).f64(100.0),
  };
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(sent[k], expected[k]) << k;
  // The first 1 is the command word. The 13 are one word for the axis and four for each of the
  // three doubles.
  EXPECT_EQ(sent[3].size(), 1u + 13u);  // axNo and three doubles
  // The jog form is one word longer than the point-to-point form with the same three values, so
  // the two cannot share a layout.
  EXPECT_EQ(sent[6].size(), 1u + 14u);  // and the constant word
}

// A multi-axis start of three axes, every value distinct.
TEST_F(AxisRequests, MultiAxisStart) {
  // Neither sorted nor contiguous, with 0 in the middle: the axes must go out in the caller's
  // order, and an axis number of 0 must not end the list.
  const uint16_t axes[3] = {7, 0, 63};
  // A fraction, a large value and 0.0, each exact as a double, so comparing the words needs no
  // tolerance.
  const double pos[3] = {-1.25, 3e6, 0.0};
  const uint16_t types[3] = {1, 0, 1};
  ASSERT_EQ(ZOR_StartMultiPtpMove(0, 3, axes, pos, types), 0u);
  const double vel[3] = {5.0, -6.0, 7.0};
  ASSERT_EQ(ZOR_StartMultiJogMove(0, 3, axes, vel), 0u);
  const Requests sent = DspRequests();
  ASSERT_EQ(sent.size(), 2u);
  // The values are grouped by axis, not by array. Each axis takes six words, number, position and
  // type, so the request is 2 + 3 * 6 = 20 words long.
  EXPECT_EQ(sent[0], Words(0x1011).u16(3).u16(7).f64(-1.25).u16(1).u16(0).f64(3e6).u16(0).u16(63).f64(0.0).u16(1).vec());
  // Without a type the group shrinks to five words for each axis, and the request to 17.
  EXPECT_EQ(sent[1], Words(0x1021).u16(3).u16(7).f64(5.0).u16(0).f64(-6.0).u16(63).f64(7.0).vec());
}

// ---------------------------------------------------------------------------
// Answers

struct AnswerCase {
  // Names the case in the failure output through SCOPED_TRACE.
  const char* name;
  // The command whose answer is scripted. It must be the one that call sends, or the call would
  // not receive this answer.
  uint16_t command;
  // The data words alone; the status is given separately when the answer is scripted.
  std::vector<uint16_t> answer;
  // Makes the call with pointers to the test's local variables.
  std::function<ApiRtn()> call;
  // Runs after call and compares those variables with the values in answer.
  std::function<void()> check;
};

TEST_F(AxisRequests, AnswersFillTheOutputs) {
  // The variables are shared by all cases and not reset in between, so each check sees what
  // earlier cases left behind, apart from what its own call wrote. Reordering the cases can
  // therefore change a result.
  uint16_t a = 0, b = 0, c = 0, d = 0;
  int16_t s = 0;
  int32_t x = 0, y = 0;
  double f = 0, g = 0, h = 0;
  uint64_t q = 0;
  TMtPara m{};
  TAxAttriPara at{};
  TAxCheckEn ce{};
  // Carries a value from one case to another: GetAxEquiv fills all three elements, and the later
  // GetAxEncVel asks for two and expects the third still to be 0.003. Moving either case breaks
  // that check.
  double da[3] = {};
  // One element more than GetAxPrfMode asks for, so a write past the requested count would replace
  // the trailing 0.
  int16_t sa[3] = {};
  uint32_t ua[3] = {};
  int32_t la[3] = {};
  uint16_t axes[2] = {};
  int32_t centers[2] = {};
  // Zeroed so that elements beyond the number of points in the answer can be recognised as
  // untouched.
  int32_t px[66] = {}, py[66] = {};

  // The lambdas capture the locals above by reference. These are declared first and outlive the
  // vector, so the references stay valid through the loop.
  const std::vector<AnswerCase> cases = {
      {"GetAxActive", 0x501, Words().u16(1), [&] { return ZOR_GetAxActive(0, 3, &a); }, [&] { EXPECT_EQ(a, 1); }},
      {"GetAxMaxMtPara", 0x503, Words().f64(0.5).f64(100).f64(200).f64(300).f64(4000).f64(250).f64(900),
       [&] { return ZOR_GetAxMaxMtPara(0, 3, &m); },
       [&] {
         // Seven doubles in the record's own order. All the values differ, so two exchanged
         // members would be noticed.
         EXPECT_EQ(m.bgVel, 0.5);
         EXPECT_EQ(m.maxVel, 100);
         EXPECT_EQ(m.maxAcc, 200);
         EXPECT_EQ(m.maxDec, 300);
         EXPECT_EQ(m.maxJerk, 4000);
         EXPECT_EQ(m.stopDec, 250);
         EXPECT_EQ(m.eStopDec, 900);
       }},
      {"GetAxEquiv", 0x505, Words().f64(0.001).f64(0.002).f64(0.003), [&] { return ZOR_GetAxEquiv(0, 3, da, 3); },
       [&] { EXPECT_THAT(da, ::testing::ElementsAre(0.001, 0.002, 0.003)); }},
      {"GetAxBondCfg", 0x507, Words().u16(1).u16(9), [&] { return ZOR_GetAxBondCfg(0, 3, &a, &b); },
       [&] {
         EXPECT_EQ(a, 1);
         EXPECT_EQ(b, 9);
       }},
      // the soft limits come first on the wire
      {"GetAxAttriPara", 0x511, Words().i32(-5000).i32(-6000).i16(-3).u16(65000).i32(123456),
       [&] { return ZOR_GetAxAttriPara(0, 3, &at); },
       [&] {
         // The first two values on the wire belong to the last two members of the record, as in
         // the request that sets them.
         EXPECT_EQ(at.softPosLimitPos, -5000);
         EXPECT_EQ(at.softNegLimitPos, -6000);
         // arrivalBand is signed and must come back as -3, whereas the 65000 below only fits an
         // unsigned word. Reading both with the same type would spoil one of them.
         EXPECT_EQ(at.arrivalBand, -3);
         EXPECT_EQ(at.arrivalTime, 65000);
         EXPECT_EQ(at.errorLmt, 123456);
       }},
      {"GetAxSoftLimit", 0x513, Words().i32(-5).i32(6), [&] { return ZOR_GetAxSoftLimit(0, 3, &x, &y); },
       [&] {
         EXPECT_EQ(x, -5);
         EXPECT_EQ(y, 6);
       }},
      {"GetAxArrivalBand", 0x515, Words().u16(5).u16(40), [&] { return ZOR_GetAxArrivalBand(0, 3, &a, &b); },
       [&] {
         EXPECT_EQ(a, 5);
         EXPECT_EQ(b, 40);
       }},
      {"GetAxErrorPos", 0x517, Words().i32(-70000), [&] { return ZOR_GetAxErrorPos(0, 3, &x); },
       [&] { EXPECT_EQ(x, -70000); }},
      {"GetAxBacklash", 0x519, Words().i32(1000).i32(-200).i16(-1), [&] { return ZOR_GetAxBacklash(0, 3, &x, &y, &s); },
       [&] {
         EXPECT_EQ(x, 1000);
         EXPECT_EQ(y, -200);
         // A single signed word after two values of 32 bits; reading it as another 32-bit value
         // would run past the end of the answer.
         EXPECT_EQ(s, -1);
       }},
      {"GetAxSafeCheck", 0x521, Words().u16(1).u16(0).i16(-1).u16(2), [&] { return ZOR_GetAxSafeCheck(0, 3, &ce); },
       [&] {
         EXPECT_EQ(ce.alarmEn, 1);
         EXPECT_EQ(ce.softLmtEn, 0);
         // A word of 0xFFFF has to read as -1, not 65535, so the members are filled as signed
         // values.
         EXPECT_EQ(ce.hwLmtEn, -1);
         EXPECT_EQ(ce.errorLmtEn, 2);
       }},
      {"GetAxStopDec", 0x527, Words().f64(10).f64(20), [&] { return ZOR_GetAxStopDec(0, 3, &f, &g); },
       [&] {
         EXPECT_EQ(f, 10);
         EXPECT_EQ(g, 20);
       }},
      {"GetAxEmgMaxDecLmt", 0x529, Words().u16(100), [&] { return ZOR_GetAxEmgMaxDecLmt(0, 3, &a); },
       [&] { EXPECT_EQ(a, 100); }},
      {"GetAxEndVel", 0x52B, Words().f64(-3.5), [&] { return ZOR_GetAxEndVel(0, 3, &f); }, [&] { EXPECT_EQ(f, -3.5); }},
      {"ArcZoneLmtGetParam", 0x571, Words().u16(4).u16(5).i32(-300).i32(400).i32(250).u16(2),
       [&] { return ZOR_ArcZoneLmtGetParam(0, axes, centers, &x, &a); },
       [&] {
         // Nine words in all: two axes, two centre coordinates of two words each, a 32-bit value
         // and a closing word.
         EXPECT_THAT(axes, ::testing::ElementsAre(4, 5));
         EXPECT_THAT(centers, ::testing::ElementsAre(-300, 400));
         EXPECT_EQ(x, 250);
         EXPECT_EQ(a, 2);
       }},
      {"SegLmtGetParam", 0x574, Words().u16(4).u16(5).u16(1).u16(2).i32(10).i32(-40).i32(-20).i32(50).u16(1),
       [&] { return ZOR_SegLmtGetParam(0, axes, &a, px, py, &s, &b); },
       [&] {
         EXPECT_THAT(axes, ::testing::ElementsAre(4, 5));
         EXPECT_EQ(a, 1);
         // The number of points, which decides how many coordinate pairs are read and so where the
         // closing word for b is found.
         EXPECT_EQ(s, 2);
         EXPECT_EQ(px[0], 10);
         // The points arrive as x, y, x, y. Reading all x first would put -40 into px[1] instead
         // of here.
         EXPECT_EQ(py[0], -40);
         EXPECT_EQ(px[1], -20);
         EXPECT_EQ(py[1], 50);
         // The answer holds two points, so the third element must keep the 0 it started with.
         EXPECT_EQ(px[2], 0);
         EXPECT_EQ(b, 1);
       }},
      {"GetAxPrfMode", 0x530, Words().i16(-1).u16(3), [&] { return ZOR_GetAxPrfMode(0, 3, sa, 2); },
       [&] { EXPECT_THAT(sa, ::testing::ElementsAre(-1, 3, 0)); }},
      {"GetAxSts", 0x531, Words().u32(0x80000001u).u32(2), [&] { return ZOR_GetAxSts(0, 3, ua, 2); },
       [&] { EXPECT_THAT(ua, ::testing::ElementsAre(0x80000001u, 2u, 0u)); }},
      {"GetAxEncVel", 0x539, Words().f64(1.5).f64(-2.5), [&] { return ZOR_GetAxEncVel(0, 3, da, 2); },
       [&] { EXPECT_THAT(da, ::testing::ElementsAre(1.5, -2.5, 0.003)); }},
      {"GetAxOrgEncPos", 0x538, Words().i32(-1).i32(2).i32(3), [&] { return ZOR_GetAxOrgEncPos(0, 3, la, 3); },
       [&] { EXPECT_THAT(la, ::testing::ElementsAre(-1, 2, 3)); }},
      {"GetMultiAxArrivalSts", 0x53D, Words().u16(1), [&] { return ZOR_GetMultiAxArrivalSts(0, 3, &a, 0); },
       [&] { EXPECT_EQ(a, 1); }},
      {"GetAxBacklashCmpVal", 0x53E, Words().i32(-12), [&] { return ZOR_GetAxBacklashCmpVal(0, 3, &x); },
       [&] { EXPECT_EQ(x, -12); }},
      {"GetAxStopTrigPara", 0x555, Words().u16(1).u16(2).u16(3).u16(4),
       [&] { return ZOR_GetAxStopTrigPara(0, 3, &a, &b, &c, &d); },
       [&] {
         // Four different values for four outputs of the same type, the only way to see that none
         // of the pointers are exchanged.
         EXPECT_EQ(a, 1);
         EXPECT_EQ(b, 2);
         EXPECT_EQ(c, 3);
         EXPECT_EQ(d, 4);
       }},
      {"GetAxMvPara", 0x1001, Words().f64(1).f64(2).f64(3), [&] { return ZOR_GetAxMvPara(0, 3, &f, &g, &h); },
       [&] {
         EXPECT_EQ(f, 1);
         EXPECT_EQ(g, 2);
         EXPECT_EQ(h, 3);
       }},
      {"GetAxVelType", 0x1003, Words().u16(2).f64(0.25), [&] { return ZOR_GetAxVelType(0, 3, &a, &f); },
       [&] {
         // One word and then a double, so the double starts at the second word of the answer and
         // has no alignment to rely on.
         EXPECT_EQ(a, 2);
         EXPECT_EQ(f, 0.25);
       }},
      {"GetPtpTgtPos", 0x1013, Words().f64(-99.5), [&] { return ZOR_GetPtpTgtPos(0, 3, &f); },
       [&] { EXPECT_EQ(f, -99.5); }},
      // the time stamp: first half 1, second half 2
      {"StartPtpMoveDiag", 0x1017, Words().f64(0.75).u32(1).u32(2),
       [&] { return ZOR_StartPtpMoveDiag(0, 3, 10.0, 0, &f, &q); },
       [&] {
         EXPECT_EQ(f, 0.75);
         // The half that arrives first is the lower one: 2 * 4294967296 + 1 = 8589934593. With the
         // halves exchanged the result would be 4294967298.
         EXPECT_EQ(q, 2 * (uint64_t{1} << 32) + 1);
       }},
  };
  for (const AnswerCase& k : cases) {
    SCOPED_TRACE(k.name);
    // The answer has to be in place before the call, which sends its request and reads the reply
    // in one go. Status 0 makes the card accept it.
    ScriptDsp(k.command, 0, k.answer);
    // A failure here does not stop the test, so the outputs are still checked and the remaining
    // cases still run.
    EXPECT_EQ(k.call(), 0u);
    k.check();
  }
}

}  // namespace
}  // namespace zor::test
