// The request words of every mailbox call of the Ptps, cam and gear
// families, written out from the card's command list, and the answers read
// back into the callers' variables and records.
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

// Six different values, so that two swapped fields show up in the sent words. The fourth goes out
// before the third, which the expected words of GearSetParam below pin as 4, 3.
const TGearParam kGear{1, 2, 3, 4, 5, 6};
// The output variables stand at namespace scope so that the lambdas of the table can name them
// without a capture. The request sweep passes only their addresses. The answer tests below share
// them, so a value left by one call is still there before the next, and each block there expects
// values of its own.
uint16_t u1, u2, u3;
int16_t s1;
uint32_t ul1, ul2;
int32_t l1;
double d1, d2, d3, d4, d5;
TGearParam gearOut;

// Built once, on the first call, and handed out by reference afterwards.
const std::vector<RequestCase>& Cases() {
  // Each row holds a name, the call to make and the words the card must receive. The first
  // argument, card 0, picks the card and is no word of the request. A 32-bit value takes two
  // words, low word first, and a float takes four. Output pointers leave no word either:
  // CamGetStatus with three of them sends just 0x1306 and the axis 3.
  static const std::vector<RequestCase> cases = {
      // Ptps moves: axis and posType one word each, every float four
      {"PrfPtps", [] { return ZOR_PrfPtps(0, 3); }, Words(0x1050).u16(3)},
      {"SetPtpsBeginVel", [] { return ZOR_SetPtpsBeginVel(0, 3, 1.5); }, Words(0x1051).u16(3).f64(1.5)},
      {"SetPtpsEndVel", [] { return ZOR_SetPtpsEndVel(0, 3, -2.5); }, Words(0x1052).u16(3).f64(-2.5)},
      {"SetPtpsMovePara", [] { return ZOR_SetPtpsMovePara(0, 3, 10, 20, 30); },
       Words(0x1053).u16(3).f64(10).f64(20).f64(30)},
      {"StartPtpsMove", [] { return ZOR_StartPtpsMove(0, 3, 100.5, 1); }, Words(0x1054).u16(3).f64(100.5).u16(1)},
      {"StartPtpsMoveA", [] { return ZOR_StartPtpsMoveA(0, 3, 100, 10, 2, 1); },
       Words(0x1055).u16(3).f64(100).f64(10).f64(2).u16(1)},
      {"StartPtpsMoveD", [] { return ZOR_StartPtpsMoveD(0, 3, 100, 90, 3, 0); },
       Words(0x1056).u16(3).f64(100).f64(90).f64(3).u16(0)},
      // 22 words after the code: axNo, five floats, posType
      {"StartPtpsMoveM", [] { return ZOR_StartPtpsMoveM(0, 3, 100, 10, 2, 90, 3, 1); },
       Words(0x1057).u16(3).f64(100).f64(10).f64(2).f64(90).f64(3).u16(1)},
      {"UpdatePtpsMovePos", [] { return ZOR_UpdatePtpsMovePos(0, 3, -50); }, Words(0x1058).u16(3).f64(-50)},
      {"UpdatePtpsMoveVel", [] { return ZOR_UpdatePtpsMoveVel(0, 3, 7.25); }, Words(0x1059).u16(3).f64(7.25)},
      {"UpdatePtpsMovePara", [] { return ZOR_UpdatePtpsMovePara(0, 3, 10, 20, 30); },
       Words(0x105A).u16(3).f64(10).f64(20).f64(30)},
      {"UpdatePtpsMoveD", [] { return ZOR_UpdatePtpsMoveD(0, 3, 100, 90, 3); },
       Words(0x105B).u16(3).f64(100).f64(90).f64(3)},
      {"GetPtpsBeginVel", [] { return ZOR_GetPtpsBeginVel(0, 3, &d1); }, Words(0x105C).u16(3)},
      {"GetPtpsEndVel", [] { return ZOR_GetPtpsEndVel(0, 3, &d1); }, Words(0x105D).u16(3)},
      {"GetPtpsMovePara", [] { return ZOR_GetPtpsMovePara(0, 3, &d1, &d2, &d3); }, Words(0x105E).u16(3)},
      {"SetPtpsMoveParaEx", [] { return ZOR_SetPtpsMoveParaEx(0, 3, 1, 2, 3, 4, 5); },
       Words(0x1060).u16(3).f64(1).f64(2).f64(3).f64(4).f64(5)},
      {"GetPtpsMoveParaEx", [] { return ZOR_GetPtpsMoveParaEx(0, 3, &d1, &d2, &d3, &d4, &d5); },
       Words(0x1061).u16(3)},

      // electronic cam: 0x1300 plus the identifier's low byte
      {"CamPrf", [] { return ZOR_CamPrf(0, 3); }, Words(0x1300).u16(3)},
      {"CamSetParam", [] { return ZOR_CamSetParam(0, 3, 1, 2, 0xFFFF); },
       Words(0x1301).u16(3).u16(1).u16(2).u16(0xFFFF)},
      {"CamGetParam", [] { return ZOR_CamGetParam(0, 3, &u1, &u2, &u3); }, Words(0x1302).u16(3)},
      {"CamTableSelect", [] { return ZOR_CamTableSelect(0, 3, 4); }, Words(0x1303).u16(3).u16(4)},
      {"CamStart", [] { return ZOR_CamStart(0, 3); }, Words(0x1304).u16(3)},
      {"CamStop", [] { return ZOR_CamStop(0, 3, 1); }, Words(0x1305).u16(3).u16(1)},
      {"CamGetStatus", [] { return ZOR_CamGetStatus(0, 3, &u1, &u2, &ul1); }, Words(0x1306).u16(3)},
      {"CamGetCurPos", [] { return ZOR_CamGetCurPos(0, 3, &d1, &d2); }, Words(0x1307).u16(3)},
      {"CamSetLoop", [] { return ZOR_CamSetLoop(0, 3, 0x12345678u); }, Words(0x1310).u16(3).u32(0x12345678u)},
      {"CamGetLoop", [] { return ZOR_CamGetLoop(0, 3, &ul1, &ul2); }, Words(0x1311).u16(3)},
      {"CamSetEvent", [] { return ZOR_CamSetEvent(0, 3, 1, -2000); }, Words(0x1312).u16(3).u16(1).i32(-2000)},
      {"CamGetEvent", [] { return ZOR_CamGetEvent(0, 3, &u1, &l1); }, Words(0x1313).u16(3)},
      // four floats, the shift type, and a word 0 (20 words)
      {"CamPhasing", [] { return ZOR_CamPhasing(0, 3, 10, 2, 3, 4, -1); },
       Words(0x1320).u16(3).f64(10).f64(2).f64(3).f64(4).i16(-1).u16(0)},
      // no word after the shift type (19 words)
      {"CamPhasingDist", [] { return ZOR_CamPhasingDist(0, 3, 10, 100, 0.25, 0.5, 1); },
       Words(0x1321).u16(3).f64(10).f64(100).f64(0.25).f64(0.5).u16(1)},
      // the code of the start, and the axis only
      {"CamStopPhasing", [] { return ZOR_CamStopPhasing(0, 3); }, Words(0x1320).u16(3)},
      {"CamGetPhasing", [] { return ZOR_CamGetPhasing(0, 3, &u1, &d1, &d2); }, Words(0x1323).u16(3)},
      {"CamTableClrData", [] { return ZOR_CamTableClrData(0, 4); }, Words(0x1330).u16(4)},
      {"CamTableGetSpace", [] { return ZOR_CamTableGetSpace(0, 3, &ul1); }, Words(0x1331).u16(3)},
      {"CamTableResize", [] { return ZOR_CamTableResize(0, 8); }, Words(0x1332).u16(8)},
      {"CamTableGetInfo", [] { return ZOR_CamTableGetInfo(0, &u1, &ul1); }, Words(0x1333)},
      {"CamTableLine", [] { return ZOR_CamTableLine(0, 4, 1, 2, 70000); },
       Words(0x1334).u16(4).f64(1).f64(2).u32(70000)},
      {"CamTableParab", [] { return ZOR_CamTableParab(0, 4, 1, 2, 0.5, 7); },
       Words(0x1335).u16(4).f64(1).f64(2).f64(0.5).u32(7)},
      {"CamTablePercent", [] { return ZOR_CamTablePercent(0, 4, 1, 2, 50, 7); },
       Words(0x1336).u16(4).f64(1).f64(2).f64(50).u32(7)},
      {"CamTablePloy3", [] { return ZOR_CamTablePloy3(0, 4, 1, 2, 0.5, 7); },
       Words(0x1337).u16(4).f64(1).f64(2).f64(0.5).u32(7)},
      {"CamTablePloy5", [] { return ZOR_CamTablePloy5(0, 4, 1, 2, 0.5, 0.125, 7); },
       Words(0x1338).u16(4).f64(1).f64(2).f64(0.5).f64(0.125).u32(7)},
      {"CamTablePloy7", [] { return ZOR_CamTablePloy7(0, 4, 1, 2, 0.5, 0.125, 0.25, 7); },
       Words(0x1339).u16(4).f64(1).f64(2).f64(0.5).f64(0.125).f64(0.25).u32(7)},

      // electronic gear: the master type before the master number
      {"GearPrf", [] { return ZOR_GearPrf(0, 3); }, Words(0x1100).u16(3)},
      {"GearSetParam", [] { return ZOR_GearSetParam(0, 0, &kGear); },
       {0x1101, 0, 1, 0, 2, 0, 4, 3, 5, 6, 0}},
      {"GearGetParam", [] { return ZOR_GearGetParam(0, 3, &gearOut); }, Words(0x1102).u16(3)},
      {"GearStart", [] { return ZOR_GearStart(0, 3); }, Words(0x1105).u16(3)},
      {"GearStop", [] { return ZOR_GearStop(0, 3, 2); }, Words(0x1106).u16(3).u16(2)},
      {"GearGetStatus", [] { return ZOR_GearGetStatus(0, 3, &u1, &s1); }, Words(0x1107).u16(3)},
      {"GearUpdateScale", [] { return ZOR_GearUpdateScale(0, 3, 3, -4, 100000); },
       Words(0x1108).u16(3).i32(3).i32(-4).i32(100000)},
  };
  return cases;
}

// Adds nothing to the sweep fixture; it gives these tests a suite name of their own.
class AxMotionRequests : public RequestSweep {};

TEST_F(AxMotionRequests, EveryCallSendsItsWords) {
  // Guards against a row lost from the table, which the sweep alone could not notice: 17 Ptps, 26
  // cam and 7 gear calls make 50. A new export needs a row here and a new count.
  EXPECT_EQ(Cases().size(), 50u);  // every export but the bulk load, which has tests of its own
  ExpectEveryRequest(Cases());
}

// The record example of the gear: the mailbox head's count and checksum.
TEST_F(AxMotionRequests, GearSetParamChecksum) {
  // Axis 0 keeps the second word at 0, so only the code and the six fields add to the sum.
  ASSERT_EQ(ZOR_GearSetParam(0, 0, &kGear), 0u);
  const auto sent = Sim().DspRequests(0);
  // Stops the test here when nothing was sent, since sent[0] below would read past an empty
  // vector.
  ASSERT_EQ(sent.size(), 1u);
  // The eleven words add up to 0x1101 + 1 + 2 + 4 + 3 + 5 + 6 = 0x1116, and their count 11 on top
  // gives 0x1121.
  EXPECT_EQ(MailboxChecksum(sent[0].words), 0x1121u);
  EXPECT_TRUE(sent[0].checksumOk);
}

// Answers go into the callers' variables in the order of the command list,
// with each value's own width and sign.
TEST_F(AxMotionRequests, AnswersFillTheOutputs) {
  // The answer has to be scripted before the call that takes it. It holds the status 0 and then
  // the values alone, with no echo of the code or the axis.
  ScriptDsp(0x1061, 0, Words().f64(1).f64(-2).f64(3.5).f64(4).f64(5e6));
  ASSERT_EQ(ZOR_GetPtpsMoveParaEx(0, 1, &d1, &d2, &d3, &d4, &d5), 0u);
  // Exact comparison is right here: the doubles travel as their bit patterns and nothing is
  // computed on the way.
  EXPECT_EQ((std::vector<double>{d1, d2, d3, d4, d5}), (std::vector<double>{1, -2, 3.5, 4, 5e6}));

  // The two halves differ and the top bit is set, so swapped words or a value cut to 16 bits would
  // show.
  ScriptDsp(0x1306, 0, Words().u16(2).u16(5).u32(0x89ABCDEFu));
  ASSERT_EQ(ZOR_CamGetStatus(0, 1, &u1, &u2, &ul1), 0u);
  EXPECT_EQ(u1, 2u);
  EXPECT_EQ(u2, 5u);
  EXPECT_EQ(ul1, 0x89ABCDEFu);

  // -123456 is 0xFFFE1DC0 and travels as 0x1DC0, 0xFFFE. Reading the low word alone would give
  // 7616.
  ScriptDsp(0x1313, 0, Words().u16(1).i32(-123456));
  ASSERT_EQ(ZOR_CamGetEvent(0, 1, &u1, &l1), 0u);
  EXPECT_EQ(u1, 1u);
  EXPECT_EQ(l1, -123456);

  // One single word comes before the floats, so the first float starts at the second word of the
  // answer and the second float at the sixth.
  ScriptDsp(0x1323, 0, Words().u16(3).f64(1.25).f64(-0.5));
  ASSERT_EQ(ZOR_CamGetPhasing(0, 1, &u1, &d1, &d2), 0u);
  EXPECT_EQ(u1, 3u);
  EXPECT_EQ(d1, 1.25);
  EXPECT_EQ(d2, -0.5);

  // This call has no axis argument. 100000 needs both of its words; the low one alone would read
  // as 34464.
  ScriptDsp(0x1333, 0, Words().u16(16).u32(100000));
  ASSERT_EQ(ZOR_CamTableGetInfo(0, &u1, &ul1), 0u);
  EXPECT_EQ(u1, 16u);
  EXPECT_EQ(ul1, 100000u);

  // The second output is signed: the word 0xFFFF has to arrive as -1.
  ScriptDsp(0x1107, 0, Words().u16(2).u16(0xFFFF));
  ASSERT_EQ(ZOR_GearGetStatus(0, 1, &u1, &s1), 0u);
  EXPECT_EQ(u1, 2u);
  EXPECT_EQ(s1, -1);
}

// The gear record comes back field for field from its wire order; a short
// answer writes nothing.
TEST_F(AxMotionRequests, GearGetParamRecord) {
  // Nine words for six fields: both scales and extra take two words each, low word first, and the
  // master type 4 comes before the master number 3.
  ScriptDsp(0x1102, 0, {1, 0, 2, 0, 4, 3, 5, 6, 0});
  TGearParam got{};
  ASSERT_EQ(ZOR_GearGetParam(0, 0, &got), 0u);
  EXPECT_EQ(got.masterScale, 1);
  EXPECT_EQ(got.slaveScale, 2);
  EXPECT_EQ(got.masterNo, 3);
  EXPECT_EQ(got.masterType, 4);
  EXPECT_EQ(got.dirMode, 5);
  EXPECT_EQ(got.extra, 6u);

  // Eight of the nine words, each with a value that the record does not hold yet, so even a partly
  // stored answer would be seen.
  ScriptDsp(0x1102, 0, {9, 0, 9, 0, 9, 9, 9, 9});  // extra's high word missing
  // Copied after the first answer, so that the comparison is against 1, 3 and 6 and not against
  // zeros.
  const TGearParam before = got;
  // The high half 0x3602 belongs to the call and the low half 0x800A is the error. The card's own
  // status was 0, so the failure comes from the host finding the answer too short.
  EXPECT_EQ(ZOR_GearGetParam(0, 0, &got), 0x3602800Au);
  // One field from the start of the record, one from the middle and the last one stand for the
  // whole.
  EXPECT_EQ(got.masterScale, before.masterScale);
  EXPECT_EQ(got.masterNo, before.masterNo);
  EXPECT_EQ(got.extra, before.extra);
}

}  // namespace
}  // namespace zor::test
