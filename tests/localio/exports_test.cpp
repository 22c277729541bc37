// Every one-request export of the local board in one table: the identifier
// and command code typed in from the card's command list, the request words
// the call must send, the call with one pointer replaced by null on request,
// the trace side and the expected trace record.  The sweeps check the
// request words, the argument errors, a failing card status and the trace.
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "card_fixture.h"
#include "export_sweep.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

// Inputs.
const uint16_t kDirs[2] = {1, 0};
// 70000 does not fit in 16 bits, so it tells a full 32-bit element from its low half. The expected
// request of ZOR_SetLocalCmpData carries it whole, as i32(70000), while the expected value line
// reads 4464, which is 70000 - 65536. The first element, 100, reads the same either way.
const int32_t kCmpPos[2] = {100, 70000};
// Two rows share this array, ZOR_SetLocalMultiCmpSrcCfg and ZOR_MultiAxCmpSrcCfg. Both pass a
// dimension of 2, which must not exceed the length here. Both requests carry 7 and 8, but the
// first row's expected record shows just element 0, as pCompSrcArray = 7, and the second row's
// shows both elements.
const uint16_t kSrc[2] = {7, 8};
// The inner braces fill the compareData array of one record. The request lays the records end to
// end behind the port and the count: 1, 2, 3, then 4, 5, 70000, each a 32-bit value. As with
// kCmpPos, the expected value line for 70000 reads 4464.
const TComparaData kRecs[2] = {{{1, 2, 3}}, {{4, 5, 70000}}};
// Holds as many entries as the dimension of 2 passed to ZOR_SetLocalPSOPara. The request puts them
// between the pin type and the pulse width, so everything behind them moves with the dimension: 1,
// 2, 3, then 4, 5, then 10 and the two halves of -2.
const uint16_t kPsoIdx[2] = {4, 5};
// The negative entry shows that a position travels as a signed 32-bit value. -10 is 0xFFFFFFF6,
// which the ZOR_MultiAxCmpPushDataEx row spells out as 0xFFF6 then 0xFFFF, low half first, just as
// 10 becomes 10 then 0. The ZOR_MultiAxCmpPushData row expects the same pair, written with i32.
const int32_t kMacPos[2] = {10, -10};
// Five different values, so that two fields sent or traced in swapped order show up. The expected
// words 1 to 5 follow interval, trigType, delay, diNo and diLevel, the same order as the value
// lines.
const TSamplePara kSample{1, 2, 3, 4, 5};
// Entry k pairs with entry k of kIndices, so both arrays need at least the 2 entries passed as
// count. The request interleaves them instead of sending one array after the other: type 1, index
// 70000, type 2, index 3, with 16 bits for a type and 32 for an index.
const uint16_t kTypes[2] = {1, 2};
// The first index needs its upper half: cut to 16 bits it would read 4464, but both the request
// and the value line expect 70000.
const uint32_t kIndices[2] = {70000, 3};

// Outputs, with values that show in value lines.
struct Outputs {
  // Five are needed because ZOR_GetPulseDoOutputParamEx has five 16-bit outputs. Rows with fewer
  // take them from a onwards, so a call's first plain 16-bit output shows as 11 in its record.
  uint16_t a, b, c, d, e;
  // Signed to match the dimension output of ZOR_GetLocalPSOPara. Its value of -5 would read 65531
  // if it were printed as unsigned.
  int16_t s;
  int32_t l1, l2;
  uint32_t u1, u2;
  double f;
  uint16_t ua[4];
  int32_t la[4];
  // Used by ZOR_MultiAxCmpGetOutputPos alone. That call takes no element count, so the array has
  // to be long enough for all it may write; shortening it risks a write into whatever follows o.
  int32_t out30[30];

  // Puts the outputs back to the values the expected records are written against. The memset has
  // to come first, since it would wipe the values set below. It also clears the padding between
  // members, which matters because LocalExportSweep::Outputs() hands over the raw bytes of the
  // whole object. It is valid only while the members stay plain numbers and arrays of them.
  void Init() {
    std::memset(this, 0, sizeof *this);
    // Each value differs from the next, so a record reveals which variable a pointer led to. In
    // ZOR_GetLocalCaptRepeatStatus the lines pCaptSts = 11 and pCaptCount = 12 prove that the two
    // were not exchanged. Changing a number here means changing it in the trace text of the rows
    // that use it.
    a = 11, b = 12, c = 13, d = 14, e = 15;
    s = -5;
    // Both lie outside the 16-bit range and have opposite signs. Cut to 16 bits, -70000 would read
    // -4464 and 80000 would read 14464, so a record that shows the full numbers proves a 32-bit
    // signed read.
    l1 = -70000, l2 = 80000;
    // 90000 would read 24464 if only its low half were used. u2 is needed just by
    // ZOR_GetSampleStatus, which has two 32-bit unsigned outputs, and 7 keeps the two apart.
    u1 = 90000, u2 = 7;
    // 1.5 has an exact binary form, so the duty ratio prints as 1.500000 with no rounding to allow
    // for.
    f = 1.5;
    // A member array cannot be assigned from a braced list, so the values go through local arrays
    // and memcpy. The local arrays must keep the length of ua and la, because the copies take
    // their size from the destination: 8 bytes for ua and 16 for la.
    const uint16_t ua0[4] = {21, 22, 23, 24};
    const int32_t la0[4] = {-10, 20, -30, 40};
    std::memcpy(ua, ua0, sizeof ua);
    std::memcpy(la, la0, sizeof la);
    // Every element holds its own index, so a write to any of them, other than of the same number,
    // changes the object's bytes. With zeros left in place, a stray write of 0 would not be seen.
    for (int k = 0; k < 30; ++k) out30[k] = k;
  }
};
// The one set of output variables for the whole table. The lambdas in Exports() capture nothing
// and name o directly, so a call made by one row leaves its results here until InitOutputs() runs
// again. Code that compares or traces outputs depends on that reset having come first.
Outputs o;

// Trace sides: the Set side, the groups of the Get sides, untraced.
enum Side : int { kSet = kSweepSet, kLocalGroup = 6, kSampleGroup = 8, kMacGroup = 16, kPulseGroup = 17, kNone = kSweepUntraced };

using Export = SweepExportWords;

// A row holds the name, the identifier, the command code, the number of pointer arguments, the
// trace side, the call, the request words and the trace record. The pointer number must equal the
// number of P(...) wrappers in the lambda, and their positions run from 0 without gaps, as n picks
// the pointer to leave out by position. A new row also changes the size checked in
// TheTableHoldsTheFamily.
const std::vector<Export>& Exports() {
  // Built on the first call and kept; building it runs none of the exports, since the calls sit
  // inside lambdas. The words start with the command code, followed by the arguments in the order
  // the card takes them, wide values low word first. In ZOR_SetLocalPwmPara the frequency 1000 is
  // 0x03E8, 0, and the ratio 0.5, the double 0x3FE0000000000000, is 0, 0, 0, 0x3FE0. That order
  // can differ from the C parameter order: ZOR_MultiAxCmpSrcCfg passes 100 last but sends it ahead
  // of the source array.
  static const std::vector<Export> all = {
      // ---- digital I/O, encoders and filters
      {"ZOR_GetLocalBoardWorkSts", 0x2001, 0x401, 1, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalBoardWorkSts(c, P(&o.a, 0, n)); }, Words(0x401),
       "pValue = 11;\nZOR_GetLocalBoardWorkSts(cardIndex=0,&pValue);rtn = 0x5\n\n"},
      {"ZOR_SetLocalDiFilterTime", 0x2100, 0x410, 0, kSet,
       [](int16_t c, int) { return ZOR_SetLocalDiFilterTime(c, 40000); }, Words(0x410).u16(40000),
       "filterTime = 40000;\nZOR_SetLocalDiFilterTime(cardIndex=0,&filterTime);rtn = 0x5\n\n"},
      {"ZOR_GetLocalDiFilterTime", 0x2101, 0x411, 1, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalDiFilterTime(c, P(&o.a, 0, n)); }, Words(0x411),
       "pFilterTime = 11;\nZOR_GetLocalDiFilterTime(cardIndex=0,&pFilterTime);rtn = 0x5\n\n"},
      {"ZOR_SetLocalEncFilterPara", 0x2102, 0x430, 0, kSet,
       [](int16_t c, int) { return ZOR_SetLocalEncFilterPara(c, 3, 4); }, Words(0x430).u16(3).u16(4),
       "ZOR_SetLocalEncFilterPara(cardIndex=0,index=0,filterDepth=3,filterCoef=4);rtn = 0x5\n\n"},
      {"ZOR_GetLocalEncFilterPara", 0x2103, 0x431, 2, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalEncFilterPara(c, P(&o.a, 0, n), P(&o.b, 1, n)); }, Words(0x431),
       "pFilterDepth = 11;\npFilterCoef = 12;\n"
       "ZOR_GetLocalEncFilterPara(cardIndex=0,index=0,&pFilterDepth,&pFilterCoef);rtn = 0x5\n\n"},
      {"ZOR_SetLocalEncDir", 0x2108, 0x432, 1, kSet,
       [](int16_t c, int n) { return ZOR_SetLocalEncDir(c, 1, P(kDirs, 0, n), 2); },
       Words(0x432).u16(1).u16(2).u16(1).u16(0),
       "pDir = 1;\nZOR_SetLocalEncDir(cardIndex=0,index=1,&pDir,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetLocalEncDir", 0x2109, 0x433, 1, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalEncDir(c, 1, P(o.ua, 0, n), 2); }, Words(0x433).u16(1).u16(2),
       "pDirArray[0] = 21;\npDirArray[1] = 22;\nZOR_GetLocalEncDir(cardIndex=0,index=1,&pDirArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetLocalDiBit", 0x2203, 0x420, 1, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalDiBit(c, 5, P(&o.a, 0, n)); }, Words(0x420).u16(5),
       "pValue = 11;\nZOR_GetLocalDiBit(cardIndex=0,diNo=5,&pValue);rtn = 0x5\n\n"},
      {"ZOR_SetLocalDoBit", 0x2204, 0x421, 0, kSet, [](int16_t c, int) { return ZOR_SetLocalDoBit(c, 6, 1); },
       Words(0x421).u16(6).u16(1), "ZOR_SetLocalDoBit(cardIndex=0,value=1);rtn = 0x5\n\n"},
      {"ZOR_GetLocalDoBit", 0x2205, 0x422, 1, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalDoBit(c, 6, P(&o.a, 0, n)); }, Words(0x422).u16(6),
       "pValue = 11;\nZOR_GetLocalDoBit(cardIndex=0,doIndex=6,&pValue);rtn = 0x5\n\n"},
      {"ZOR_GetLocalDi", 0x2200, 0x423, 1, kLocalGroup, [](int16_t c, int n) { return ZOR_GetLocalDi(c, P(&o.a, 0, n)); },
       Words(0x423), "pValue = 11;\nZOR_GetLocalDi(cardIndex=0,&pValue);rtn = 0x5\n\n"},
      {"ZOR_SetLocalDo", 0x2201, 0x424, 0, kSet, [](int16_t c, int) { return ZOR_SetLocalDo(c, 0xF0); },
       Words(0x424).u16(0xF0), "ZOR_SetLocalDo(cardIndex=0,value=240);rtn = 0x5\n\n"},
      {"ZOR_GetLocalDo", 0x2202, 0x425, 1, kLocalGroup, [](int16_t c, int n) { return ZOR_GetLocalDo(c, P(&o.a, 0, n)); },
       Words(0x425), "pValue = 11;\nZOR_GetLocalDo(cardIndex=0,&pValue);rtn = 0x5\n\n"},
      {"ZOR_SetLocalDoBitPulse", 0x2206, 0x426, 0, kSet,
       [](int16_t c, int) { return ZOR_SetLocalDoBitPulse(c, 3, 1, 100, 200, -1, 1); },
       Words(0x426).u16(3).u16(1).u16(100).u16(200).u16(0xFFFF).u16(0xFFFF).u16(1),
       "ZOR_SetLocalDoBitPulse(cardIndex=0,doIndex=3,enable=1,highLevelTime=100,lowLevelTime=200,pulseNum=-1,"
       "firstLevel=1);rtn = 0x5\n\n"},
      {"ZOR_SetLocalEncPos", 0x2220, 0x434, 0, kSet, [](int16_t c, int) { return ZOR_SetLocalEncPos(c, 2, -70000); },
       Words(0x434).u16(2).i32(-70000), "ZOR_SetLocalEncPos(cardIndex=0,index=2,encPos=-70000);rtn = 0x5\n\n"},
      {"ZOR_GetLocalEncPos", 0x2221, 0x435, 1, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalEncPos(c, 2, P(o.la, 0, n), 3); }, Words(0x435).u16(2).u16(3),
       "pEncPosArray[0] = -10;\npEncPosArray[1] = 20;\npEncPosArray[2] = -30;\n"
       "ZOR_GetLocalEncPos(cardIndex=0,index=2,&pEncPosArray,count=3);rtn = 0x5\n\n"},
      {"ZOR_GetLocalEncVel", 0x2222, 0x436, 1, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalEncVel(c, 2, P(o.la, 0, n), 2); }, Words(0x436).u16(2).u16(2),
       "pEncVelArray[0] = -10;\npEncVelArray[1] = 20;\n"
       "ZOR_GetLocalEncVel(cardIndex=0,index=2,&pEncVelArray,count=2);rtn = 0x5\n\n"},
      // ---- capture
      {"ZOR_SetLocalCaptMode", 0x2300, 0x440, 0, kSet, [](int16_t c, int) { return ZOR_SetLocalCaptMode(c, 1, 2, 3); },
       Words(0x440).u16(1).u16(2).u16(3),
       "ZOR_SetLocalCaptMode(cardIndex=0,encIndex=1,diIndex=2,edge=3);rtn = 0x5\n\n"},
      {"ZOR_GetLocalCaptMode", 0x2301, 0x441, 2, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalCaptMode(c, 1, P(&o.a, 0, n), P(&o.b, 1, n)); },
       Words(0x441).u16(1), "pEdge = 12;\nZOR_GetLocalCaptMode(cardIndex=0,encIndex=1,diIndex=11,&pEdge);rtn = 0x5\n\n"},
      {"ZOR_GetLocalCaptStatus", 0x2302, 0x442, 3, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalCaptStatus(c, 1, P(&o.a, 0, n), P(&o.l1, 1, n), P(&o.l2, 2, n)); },
       Words(0x442).u16(1),
       "pSts = 11;\npPosVal = -70000;\npNegVal = 80000;\n"
       "ZOR_GetLocalCaptStatus(cardIndex=0,index=1,&pSts,&pPosVal,&pNegVal);rtn = 0x5\n\n"},
      {"ZOR_SetLocalCaptRepeatMode", 0x2303, 0x443, 0, kSet,
       [](int16_t c, int) { return ZOR_SetLocalCaptRepeatMode(c, 1, 2, 3, 100); },
       Words(0x443).u16(1).u16(2).u16(3).u16(100),
       "ZOR_SetLocalCaptRepeatMode(cardIndex=0,encIndex=1,diIndex=2,edge=3,captCount=100);rtn = 0x5\n\n"},
      {"ZOR_GetLocalCaptRepeatMode", 0x2304, 0x444, 3, kLocalGroup,
       [](int16_t c, int n) {
         // The encoder index 1 is a plain value and is not numbered; the pointers behind it have
         // positions 0, 1 and 2. With n at 1, pEdge is the one replaced by null while the other
         // two stay valid, so the error can come from that argument alone. The request carries
         // just the encoder index, as the rest is output.
         return ZOR_GetLocalCaptRepeatMode(c, 1, P(&o.a, 0, n), P(&o.b, 1, n), P(&o.c, 2, n));
       },
       Words(0x444).u16(1),
       "pDiIndex = 11;\npEdge = 12;\npCaptCount = 13;\n"
       "ZOR_GetLocalCaptRepeatMode(cardIndex=0,encIndex=1,&pDiIndex,&pEdge,&pCaptCount);rtn = 0x5\n\n"},
      {"ZOR_GetLocalCaptRepeatStatus", 0x2305, 0x445, 2, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalCaptRepeatStatus(c, 1, P(&o.a, 0, n), P(&o.b, 1, n)); },
       Words(0x445).u16(1),
       "pCaptSts = 11;\npCaptCount = 12;\n"
       "ZOR_GetLocalCaptRepeatStatus(cardIndex=0,encIndex=1,&pCaptSts,&pCaptCount);rtn = 0x5\n\n"},
      // ---- PWM
      {"ZOR_SetLocalPwmPara", 0x2400, 0x450, 0, kSet, [](int16_t c, int) { return ZOR_SetLocalPwmPara(c, 1, 1000, 0.5); },
       Words(0x450).u16(1).u16(0x03E8).u16(0).u16(0).u16(0).u16(0).u16(0x3FE0),
       "ZOR_SetLocalPwmPara(cardIndex=0,chn=1,pwmMode=0,frequency=1000,dutyRatio=0.500000);rtn = 0x5\n\n"},
      {"ZOR_GetLocalPwmPara", 0x2401, 0x451, 2, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalPwmPara(c, 1, P(&o.u1, 0, n), P(&o.f, 1, n)); }, Words(0x451).u16(1),
       "pPwmMode = 0;\npFrequency = 90000;\npDutyRatio = 1.500000;\n"
       "ZOR_GetLocalPwmPara(cardIndex=0,chn=1,&pPwmMode,&pFrequency,&pDutyRatio);rtn = 0x5\n\n"},
      {"ZOR_SetLocalPwmFrq", 0x2402, 0x452, 0, kSet, [](int16_t c, int) { return ZOR_SetLocalPwmFrq(c, 2, 70000); },
       Words(0x452).u16(2).u32(70000), "ZOR_SetLocalPwmFrq(cardIndex=0,chn=2,frequency=70000);rtn = 0x5\n\n"},
      {"ZOR_SetLocalPwmDuty", 0x2403, 0x453, 0, kSet, [](int16_t c, int) { return ZOR_SetLocalPwmDuty(c, 2, 0.25); },
       Words(0x453).u16(2).u16(0).u16(0).u16(0).u16(0x3FD0),
       "ZOR_SetLocalPwmDuty(cardIndex=0,chn=2,dutyRatio=0.250000);rtn = 0x5\n\n"},
      {"ZOR_SetLocalPwmOnOffDelay", 0x2404, 0x454, 0, kSet,
       [](int16_t c, int) { return ZOR_SetLocalPwmOnOffDelay(c, 2, 1, 50000); }, Words(0x454).u16(2).u16(1).u16(50000),
       "ZOR_SetLocalPwmOnOffDelay(cardIndex=0,chn=2,onOff=1,delay=50000);rtn = 0x5\n\n"},
      // ---- single-channel compare
      {"ZOR_SetLocalCmpSrcCfg", 0x2501, 0x460, 0, kSet, [](int16_t c, int) { return ZOR_SetLocalCmpSrcCfg(c, 1, 7); },
       Words(0x460).u16(1).u16(7),
       "ZOR_SetLocalCmpSrcCfg(cardIndex=0,portNo=1,dimension=7,&pCompSrcArray);rtn = 0x5\n\n"},
      {"ZOR_SetLocalCmpOutputCfg", 0x2502, 0x461, 0, kSet,
       [](int16_t c, int) { return ZOR_SetLocalCmpOutputCfg(c, 1, 2, 3, 4, 5); },
       Words(0x461).u16(1).u16(2).u16(3).u16(4).u16(5),
       "ZOR_SetLocalCmpOutputCfg(cardIndex=0,portNo=1,ctrlMode=2,stLevel=3,outputType=4,pulseWidth=5);rtn = 0x5\n\n"},
      {"ZOR_GetLocalCmpSts", 0x2509, 0x462, 2, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalCmpSts(c, 1, P(&o.a, 0, n), P(&o.u1, 1, n)); }, Words(0x462).u16(1),
       "pCmpSts = 11;\npCmpCount = 90000;\nZOR_GetLocalCmpSts(cardIndex=0,portNo=1,&pCmpSts,&pCmpCount);rtn = 0x5\n\n"},
      {"ZOR_SetLocalCmpDataType", 0x2503, 0x463, 0, kSet, [](int16_t c, int) { return ZOR_SetLocalCmpDataType(c, 1, 2); },
       Words(0x463).u16(1).u16(2), "ZOR_SetLocalCmpDataType(cardIndex=0,portNo=1,type=2);rtn = 0x5\n\n"},
      {"ZOR_GetLocalCmpDataType", 0x2504, 0x464, 1, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalCmpDataType(c, 1, P(&o.a, 0, n)); }, Words(0x464).u16(1),
       "pType = 11;\nZOR_GetLocalCmpDataType(cardIndex=0,portNo=1,&pType);rtn = 0x5\n\n"},
      {"ZOR_SetLocalCmpPosType", 0x2505, 0x465, 0, kSet, [](int16_t c, int) { return ZOR_SetLocalCmpPosType(c, 1, 2); },
       Words(0x465).u16(1).u16(2), "ZOR_SetLocalCmpPosType(cardIndex=0,portNo=1,type=2);rtn = 0x5\n\n"},
      {"ZOR_GetLocalCmpPosType", 0x2506, 0x466, 1, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalCmpPosType(c, 1, P(&o.a, 0, n)); }, Words(0x466).u16(1),
       "pType = 11;\nZOR_GetLocalCmpPosType(cardIndex=0,portNo=1,&pType);rtn = 0x5\n\n"},
      {"ZOR_SetLocalCmpData", 0x2512, 0x467, 1, kSet,
       [](int16_t c, int n) { return ZOR_SetLocalCmpData(c, 1, 2, P(kCmpPos, 0, n)); },
       Words(0x467).u16(1).u16(2).i32(100).i32(70000),
       "pPosBufArray[0] = 100;\npPosBufArray[1] = 4464;\n"
       "ZOR_SetLocalCmpData(cardIndex=0,portNo=1,compCount=2,&pPosBufArray);rtn = 0x5\n\n"},
      {"ZOR_SetLocalCmpManualOut", 0x2513, 0x468, 0, kSet,
       [](int16_t c, int) { return ZOR_SetLocalCmpManualOut(c, 1, 1); }, Words(0x468).u16(1).u16(1),
       "ZOR_SetLocalCmpManualOutput(cardIndex=0,portNo=1,outval=1);rtn = 0x5\n\n"},
      {"ZOR_SetLocalCmpManualMultiOut", 0x2514, 0x469, 0, kSet,
       [](int16_t c, int) { return ZOR_SetLocalCmpManualMultiOut(c, 2, 70000, 40000); },
       Words(0x469).u16(2).u32(70000).u16(40000),
       "ZOR_SetLocalCmpManualMultiOut(cardIndex=0,chn=2,pulseNum=70000,pulseCycle=40000);rtn = 0x5\n\n"},
      {"ZOR_SetLocalCmpLinearOut", 0x2515, 0x46A, 0, kSet,
       [](int16_t c, int) { return ZOR_SetLocalCmpLinearOut(c, 2, -500, 70000); },
       Words(0x46A).u16(2).i32(-500).u32(70000),
       "ZOR_SetLocalCmpLinearOut(cardIndex=0,chn=2,intrvalLen=-500,cmpCount=70000);rtn = 0x5\n\n"},
      {"ZOR_StartLocalCmpOut", 0x2511, 0x46B, 0, kSet, [](int16_t c, int) { return ZOR_StartLocalCmpOut(c, 1); },
       Words(0x46B).u16(1), "ZOR_StartLocalCmpOut(cardIndex=0,portNo=1);rtn = 0x5\n\n"},
      {"ZOR_StopLocalCmpOut", 0x2510, 0x46C, 0, kSet, [](int16_t c, int) { return ZOR_StopLocalCmpOut(c, 1); },
       Words(0x46C).u16(1), "ZOR_StopLocalCmpOut(cardIndex=0,portNo=1);rtn = 0x5\n\n"},
      {"ZOR_SetLocalGpoType", 0x2507, 0x46D, 0, kSet, [](int16_t c, int) { return ZOR_SetLocalGpoType(c, 1, 2); },
       Words(0x46D).u16(1).u16(2), "ZOR_SetLocalGpoType(cardIndex=0,portNo=1,type=2);rtn = 0x5\n\n"},
      {"ZOR_GetLocalGpoType", 0x2508, 0x46E, 1, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalGpoType(c, 1, P(&o.a, 0, n)); }, Words(0x46E).u16(1),
       "pType = 11;\nZOR_GetLocalGpoType(cardIndex=0,index=1,&pType);rtn = 0x5\n\n"},
      // ---- multi-channel compare
      {"ZOR_SetLocalMultiCmpSrcCfg", 0x2530, 0x470, 1, kSet,
       [](int16_t c, int n) { return ZOR_SetLocalMultiCmpSrcCfg(c, 1, 2, P(kSrc, 0, n)); },
       Words(0x470).u16(1).u16(2).u16(7).u16(8),
       "pCompSrcArray = 7;\nZOR_SetLocalMultiCmpSrcCfg(cardIndex=0,chn=1,dimension=2,&pCompSrcArray);rtn = 0x5\n\n"},
      {"ZOR_SetLocalMultiCmpOutputCfg", 0x2531, 0x471, 0, kSet,
       [](int16_t c, int) { return ZOR_SetLocalMultiCmpOutputCfg(c, 1, 2, 3, 4); },
       Words(0x471).u16(1).u16(2).u16(3).u16(4),
       "ZOR_SetLocalMultiCmpOutputCfg(cardIndex=0,chn=1,stLevel=2,outputType=3,pulseWidth=4);rtn = 0x5\n\n"},
      {"ZOR_GetLocalMultiCmpSts", 0x2532, 0x472, 2, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalMultiCmpSts(c, 1, P(&o.a, 0, n), P(&o.u1, 1, n)); },
       Words(0x472).u16(1),
       "pCmpSts = 11;\npCmpCount = 90000;\n"
       "ZOR_GetLocalMultiCmpSts(cardIndex=0,portNo=1,&pCmpSts,&pCmpCount);rtn = 0x5\n\n"},
      {"ZOR_SetLocalMultiCmpDataType", 0x2533, 0x473, 0, kSet,
       [](int16_t c, int) { return ZOR_SetLocalMultiCmpDataType(c, 1, 2); }, Words(0x473).u16(1).u16(2),
       "ZOR_SetLocalMultiCmpDataType(cardIndex=0,chn=1,type=2);rtn = 0x5\n\n"},
      {"ZOR_GetLocalMultiCmpDataType", 0x2534, 0x474, 1, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalMultiCmpDataType(c, 1, P(&o.a, 0, n)); }, Words(0x474).u16(1),
       "pType = 11;\nZOR_GetLocalMultiCmpDataType(cardIndex=0,chn=1,&pType);rtn = 0x5\n\n"},
      {"ZOR_SetLocalMultiCmpPara", 0x2540, 0x475, 0, kSet,
       [](int16_t c, int) { return ZOR_SetLocalMultiCmpPara(c, 1, 2, 3); }, Words(0x475).u16(1).u16(2).u16(3),
       "ZOR_SetLocalMultiCmpPara(cardIndex=0,portNo=1,error=2,outPinType=3);rtn = 0x5\n\n"},
      {"ZOR_GetLocalMultiCmpPara", 0x2541, 0x476, 2, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalMultiCmpPara(c, 1, P(&o.a, 0, n), P(&o.b, 1, n)); },
       Words(0x476).u16(1),
       "pError = 11;\npOutPinType = 12;\n"
       "ZOR_GetLocalMultiCmpPara(cardIndex=0,portNo=1,&pError,&pOutPinType);rtn = 0x5\n\n"},
      {"ZOR_SetLocalMultiCmpData", 0x2542, 0x477, 1, kSet,
       [](int16_t c, int n) { return ZOR_SetLocalMultiCmpData(c, 1, P(kRecs, 0, n), 2); },
       Words(0x477).u16(1).u16(2).i32(1).i32(2).i32(3).i32(4).i32(5).i32(70000),
       "pComparaDataArray[0].compareData[0] = 1;\npComparaDataArray[0].compareData[1] = 2;\n"
       "pComparaDataArray[0].compareData[2] = 3;\npComparaDataArray[1].compareData[0] = 4;\n"
       "pComparaDataArray[1].compareData[1] = 5;\npComparaDataArray[1].compareData[2] = 4464;\n"
       "ZOR_SetLocalMultiCmpData(cardIndex=0,portNo=1,&pComparaDataArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_StartLocalMultiCmpOut", 0x2536, 0x478, 0, kSet, [](int16_t c, int) { return ZOR_StartLocalMultiCmpOut(c, 1); },
       Words(0x478).u16(1), "ZOR_StartLocalMultiCmpOut(cardIndex=0,chn=1);rtn = 0x5\n\n"},
      {"ZOR_StopLocalMultiCmpOut", 0x2535, 0x479, 0, kSet, [](int16_t c, int) { return ZOR_StopLocalMultiCmpOut(c, 1); },
       Words(0x479).u16(1), "ZOR_StopLocalMultiCmpOut(cardIndex=0,chn=1);rtn = 0x5\n\n"},
      // ---- position-synchronised output
      {"ZOR_SetLocalPSOPara", 0x2600, 0x480, 1, kSet,
       [](int16_t c, int n) { return ZOR_SetLocalPSOPara(c, 1, 2, 3, P(kPsoIdx, 0, n), 10, -2); },
       Words(0x480).u16(1).u16(2).u16(3).u16(4).u16(5).u16(10).u16(0xFFFE).u16(0xFFFF),
       "pPsoPosIndexArray[0] = 4;\npPsoPosIndexArray[1] = 5;\n"
       "ZOR_SetLocalPSOPara(cardIndex=0,portNo=1,dimension=2,pinType=3,&pPsoPosIndexArray,outPlsWidth=10,"
       "syncDeltaPos=-2);rtn = 0x5\n\n"},
      {"ZOR_GetLocalPSOPara", 0x2601, 0x481, 5, kLocalGroup,
       [](int16_t c, int n) {
         // The five outputs have four different shapes: a signed 16-bit value, two unsigned ones,
         // an array and a 32-bit value, so each needs a variable of its own type. The expected
         // record has four value lines for them. The index array at position 2 appears only in the
         // call line, and b, which holds 12, is written as 12.000000.
         return ZOR_GetLocalPSOPara(c, 1, P(&o.s, 0, n), P(&o.a, 1, n), P(o.ua, 2, n), P(&o.b, 3, n), P(&o.l1, 4, n));
       },
       Words(0x481).u16(1),
       "pDimension = -5;\npPinType = 11;\npDimension = 12.000000;\npSyncDeltaPos = -70000;\n"
       "ZOR_GetLocalPSOPara(cardIndex=0,portNo=1,&pDimension,&pPinType,&pPsoPosIndexArray,&pOutPlsWidth,"
       "&pSyncDeltaPos);rtn = 0x5\n\n"},
      {"ZOR_StartLocalPSO", 0x2602, 0x482, 0, kSet, [](int16_t c, int) { return ZOR_StartLocalPSO(c, 1); },
       Words(0x482).u16(1), "ZOR_StartLocalPSO(cardIndex=0,portNo=1);rtn = 0x5\n\n"},
      {"ZOR_StopLocalPSO", 0x2603, 0x483, 0, kSet, [](int16_t c, int) { return ZOR_StopLocalPSO(c, 1); },
       Words(0x483).u16(1), "ZOR_StopLocalPSO(cardIndex=0,portNo=1);rtn = 0x5\n\n"},
      {"ZOR_GetLocalPSOSts", 0x2604, 0x484, 2, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalPSOSts(c, 1, P(&o.a, 0, n), P(&o.u1, 1, n)); }, Words(0x484).u16(1),
       "pSts = 11;\npPsoCount = 90000;\nZOR_GetLocalPSOSts(cardIndex=0,chn=1,&pSts,&pPsoCount);rtn = 0x5\n\n"},
      {"ZOR_SetLocalPSOBaseFrq", 0x2605, 0x485, 0, kSet, [](int16_t c, int) { return ZOR_SetLocalPSOBaseFrq(c, 1, 3); },
       Words(0x485).u16(1).u16(3), "ZOR_SetLocalPSOBaseFrq(cardIndex=0,chn=1,baseFrq=3);rtn = 0x5\n\n"},
      {"ZOR_GetLocalPSOBaseFrq", 0x2606, 0x486, 1, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalPSOBaseFrq(c, 1, P(&o.a, 0, n)); }, Words(0x486).u16(1),
       "pBaseFrq = 11;\nZOR_GetLocalPSOBaseFrq(cardIndex=0,chn=1,&pBaseFrq);rtn = 0x5\n\n"},
      {"ZOR_SetLocalPSOWindow", 0x2607, 0x487, 0, kSet,
       [](int16_t c, int) { return ZOR_SetLocalPSOWindow(c, 1, 1, -70000, 80000); },
       Words(0x487).u16(1).u16(1).i32(-70000).i32(80000),
       "ZOR_SetLocalPSOWindow(cardIndex=0,portNo=1,enable=1,startPos=-70000,endPos=80000);rtn = 0x5\n\n"},
      {"ZOR_GetLocalPSOWindow", 0x2608, 0x488, 3, kLocalGroup,
       [](int16_t c, int n) { return ZOR_GetLocalPSOWindow(c, 1, P(&o.a, 0, n), P(&o.l1, 1, n), P(&o.l2, 2, n)); },
       Words(0x488).u16(1),
       "pEnable = 11;\npStartPos = -70000;\npEndPos = 80000;\n"
       "ZOR_GetLocalPSOWindow(cardIndex=0,chn=1,&pEnable,&pStartPos,&pEndPos);rtn = 0x5\n\n"},
      // ---- multi-axis compare
      {"ZOR_MultiAxCmpSrcCfg", 0x5300, 0x2600, 1, kSet,
       [](int16_t c, int n) { return ZOR_MultiAxCmpSrcCfg(c, 1, 2, 5, P(kSrc, 0, n), 100); },
       Words(0x2600).u16(1).u16(2).u16(5).u16(100).u16(0).u16(7).u16(8),
       "pCmpSrcArray[0] = 7;\npCmpSrcArray[1] = 8;\n"
       "ZOR_MultiAxCmpSrcCfg(cardIndex=0,groupNo=1,cmpDimNum=2,cmpSrcType=5, &pCmpSrcArray, errorLmte=100);"
       "rtn = 0x5\n\n"},
      {"ZOR_MultiAxCmpOutputCfg", 0x5301, 0x2601, 0, kSet, [](int16_t c, int) { return ZOR_MultiAxCmpOutputCfg(c, 1, 2); },
       Words(0x2601).u16(1).u16(2), "ZOR_MultiAxCmpOutputCfg(cardIndex=0,groupNo=1,outType=2);rtn = 0x5\n\n"},
      {"ZOR_MultiAxCmpPushData", 0x5302, 0x2602, 2, kSet,
       [](int16_t c, int n) { return ZOR_MultiAxCmpPushData(c, 1, 2, 3, P(kMacPos, 0, n), P(&o.a, 1, n)); },
       Words(0x2602).u16(1).u16(2).u16(3).i32(10).i32(-10),
       "pCmpPosArray[0] = 10;\npCmpPosArray[1] = -10;\npSpace = 11;\n"
       "ZOR_MultiAxCmpPushData(cardIndex=0,groupNo=1,cmpDimNum=2,eventIndex=3,&pCmpPosArray,&pSpace);rtn = 0x5\n\n"},
      {"ZOR_MultiAxCmpClrData", 0x5303, 0x2603, 0, kSet, [](int16_t c, int) { return ZOR_MultiAxCmpClrData(c, 1); },
       Words(0x2603).u16(1), "ZOR_MultiAxCmpClrData(cardIndex=0,groupNo=1);rtn = 0x5\n\n"},
      {"ZOR_MultiAxCmpEnable", 0x5304, 0x2604, 0, kSet, [](int16_t c, int) { return ZOR_MultiAxCmpEnable(c, 1, 1); },
       Words(0x2604).u16(1).u16(1), "ZOR_MultiAxCmpEnable(cardIndex=0,groupNo=1,enable=1);rtn = 0x5\n\n"},
      {"ZOR_MultiAxCmpGetSpace", 0x5305, 0x2605, 1, kMacGroup,
       [](int16_t c, int n) { return ZOR_MultiAxCmpGetSpace(c, 1, P(&o.a, 0, n)); }, Words(0x2605).u16(1),
       "pSpace = 11;\nZOR_MultiAxCmpGetSpace(cardIndex=0,groupNo=1,&pSpace);rtn = 0x5\n\n"},
      {"ZOR_MultiAxCmpGetSts", 0x5306, 0x2606, 3, kMacGroup,
       [](int16_t c, int n) { return ZOR_MultiAxCmpGetSts(c, 1, P(&o.a, 0, n), P(&o.b, 1, n), P(&o.c, 2, n)); },
       Words(0x2606).u16(1),
       "pStatus = 11;\npCmpCnt = 12;\npCmpIndex = 13;\n"
       "ZOR_MultiAxCmpGetSts(cardIndex=0,groupNo=1,&pStatus,&pCmpCnt,&pCmpIndex);rtn = 0x5\n\n"},
      {"ZOR_MultiAxCmpPushDataEx", 0x5307, 0x2607, 2, kSet,
       [](int16_t c, int n) { return ZOR_MultiAxCmpPushDataEx(c, 1, 2, 3, P(kMacPos, 0, n), 4, P(&o.a, 1, n)); },
       Words(0x2607).u16(1).u16(2).u16(3).u16(10).u16(0).u16(0xFFF6).u16(0xFFFF).u16(4).u16(0),
       "pCmpPosArray[0] = 10;\npCmpPosArray[1] = -10;\npSpace = 11;\n"
       "ZOR_MultiAxCmpPushDataEx(cardIndex=0,groupNo=1,cmpDimNum=2,outIndexMask=3,&pCmpPosArray,cmpErrorLmt=4,"
       "&pSpace);rtn = 0x5\n\n"},
      {"ZOR_MultiAxCmpGetOutputPos", 0x5308, 0x2608, 2, kNone,
       [](int16_t c, int n) { return ZOR_MultiAxCmpGetOutputPos(c, 1, P(o.out30, 0, n), P(&o.a, 1, n)); },
       Words(0x2608).u16(1), ""},
      // ---- pulse outputs
      {"ZOR_SetPulseDoMap", 0x5200, 0x2700, 0, kSet, [](int16_t c, int) { return ZOR_SetPulseDoMap(c, 1, 2); },
       Words(0x2700).u16(1).u16(2), "ZOR_SetPulseDoMap(cardIndex=0,index=1,doIndex=2);rtn = 0x5\n\n"},
      {"ZOR_GetPulseDoMap", 0x5201, 0x2701, 1, kPulseGroup,
       [](int16_t c, int n) { return ZOR_GetPulseDoMap(c, 1, P(&o.a, 0, n)); }, Words(0x2701).u16(1),
       "pDoIndex = 11;\nZOR_SetPulseDoMap(cardIndex=0,index=1,&pDoIndex);rtn = 0x5\n\n"},
      {"ZOR_EnablePulseDo", 0x5202, 0x2702, 0, kSet, [](int16_t c, int) { return ZOR_EnablePulseDo(c, 1, 2, 3, 4, 5); },
       Words(0x2702).u16(1).u16(2).u16(3).u16(4).u16(5),
       "ZOR_EnablePulseDo(cardIndex=0,index=1,highLevTime=2,lowLevTime=3,firstLevel=4,pulseNum=5);rtn = 0x5\n\n"},
      {"ZOR_DisablePulseDo", 0x5203, 0x2703, 0, kSet, [](int16_t c, int) { return ZOR_DisablePulseDo(c, 1); },
       Words(0x2703).u16(1), "ZOR_DisablePulseDo(cardIndex=0,index=1);rtn = 0x5\n\n"},
      {"ZOR_GetPulseDoStatus", 0x5205, 0x2705, 1, kPulseGroup,
       [](int16_t c, int n) { return ZOR_GetPulseDoStatus(c, 1, P(&o.a, 0, n)); }, Words(0x2705).u16(1),
       "pStatus = 11;\nZOR_GetPulseDoStatus(cardIndex=0,index=1,&pStatus);rtn = 0x5\n\n"},
      {"ZOR_SetPulseDoOutputParam", 0x5206, 0x2706, 0, kSet,
       [](int16_t c, int) { return ZOR_SetPulseDoOutputParam(c, 1, 2, 3, 4, 5); },
       Words(0x2706).u16(1).u16(2).u16(3).u16(4).u16(5),
       "ZOR_SetPulseDoOutputParam(cardIndex=0,index=1,highLevTime=2,lowLevTime=3,firstLevel=4,pulseNum=5);"
       "rtn = 0x5\n\n"},
      {"ZOR_GetPulseDoOutputParam", 0x5207, 0x2707, 4, kPulseGroup,
       [](int16_t c, int n) {
         // Four 16-bit outputs of one type, which the compiler would let pass in any order. The
         // values 11 to 14 are what ties each position to its name: firstLevel has to show 13 and
         // pulseNum 14.
         return ZOR_GetPulseDoOutputParam(c, 1, P(&o.a, 0, n), P(&o.b, 1, n), P(&o.c, 2, n), P(&o.d, 3, n));
       },
       Words(0x2707).u16(1),
       "pHighLevTime = 11;\npLowLevTime = 12;\npFirstLevel = 13;\npPulseNum = 14;\n"
       "ZOR_GetPulseDoOutputParam(cardIndex=0,index=1,&pHighLevTime,&pLowLevTime,&pFirstLevel,&pPulseNum);"
       "rtn = 0x5\n\n"},
      {"ZOR_SetPulseDoOutputParamEx", 0x5208, 0x2708, 0, kSet,
       [](int16_t c, int) { return ZOR_SetPulseDoOutputParamEx(c, 1, 2, 3, 4, 5, 6); },
       Words(0x2708).u16(1).u16(2).u16(3).u16(4).u16(5).u16(6),
       "ZOR_SetPulseDoOutputParamEx(cardIndex=0,index=1,highLevTime=2,lowLevTime=3,firstLevel=4,endLevel=5,"
       "pulseNum=6);rtn = 0x5\n\n"},
      {"ZOR_GetPulseDoOutputParamEx", 0x5209, 0x2709, 5, kPulseGroup,
       [](int16_t c, int n) {
         // The Ex form has endLevel between firstLevel and pulseNum, so pulseNum moves from
         // position 3 to 4 and from o.d to o.e. Its value line therefore reads 15 here and 14 in
         // the row of the plain form. The Set rows shift in the same way: pulseNum is the sixth
         // argument word instead of the fifth.
         return ZOR_GetPulseDoOutputParamEx(c, 1, P(&o.a, 0, n), P(&o.b, 1, n), P(&o.c, 2, n), P(&o.d, 3, n),
                                            P(&o.e, 4, n));
       },
       Words(0x2709).u16(1),
       "pHighLevTime = 11;\npLowLevTime = 12;\npFirstLevel = 13;\npEndLevel = 14;\npPulseNum = 15;\n"
       "ZOR_GetPulseDoOutputParamEx(cardIndex=0,index=1,&pHighLevTime,&pLowLevTime,&pFirstLevel,&pEndLevel,"
       "&pPulseNum);rtn = 0x5\n\n"},
      // ---- data sampling
      {"ZOR_ConfigSamplePara", 0xA000, 0x6000, 1, kSet,
       [](int16_t c, int n) { return ZOR_ConfigSamplePara(c, P(&kSample, 0, n)); },
       Words(0x6000).u16(1).u16(2).u16(3).u16(4).u16(5),
       "pSamplePara.interval = 1;\npSamplePara.trigType = 2;\npSamplePara.delay = 3;\npSamplePara.diNo = 4;\n"
       "pSamplePara.diLevel = 5;\nZOR_ConfigSamplePara(cardIndex=0,&pSamplePara);rtn = 0x5\n\n"},
      {"ZOR_ConfigSampleData", 0xA001, 0x6001, 2, kSet,
       [](int16_t c, int n) { return ZOR_ConfigSampleData(c, 2, P(kTypes, 0, n), P(kIndices, 1, n)); },
       Words(0x6001).u16(2).u16(1).u32(70000).u16(2).u32(3),
       "pDataTypeArray[0] = 1;\npDataIndexArray[0] = 70000;\npDataTypeArray[1] = 2;\npDataIndexArray[1] = 3;\n"
       "ZOR_ConfigSampleData(cardIndex=0,count=2,&pDataTypeArray,&pDataIndexArray);rtn = 0x5\n\n"},
      {"ZOR_ConfigSampleEnable", 0xA002, 0x6002, 0, kSet, [](int16_t c, int) { return ZOR_ConfigSampleEnable(c, 1); },
       Words(0x6002).u16(1), "ZOR_ConfigSampleEnable(cardIndex=0,enable=1);rtn = 0x5\n\n"},
      {"ZOR_GetSampleStatus", 0xA003, 0x6003, 3, kSampleGroup,
       [](int16_t c, int n) { return ZOR_GetSampleStatus(c, P(&o.a, 0, n), P(&o.u1, 1, n), P(&o.u2, 2, n)); },
       Words(0x6003),
       "pStatus = 11;\npLen = 90000;\npLeakageCount = 7;\n"
       "ZOR_GetSampleStatus(cardIndex=0,&pStatus,&pLen,&pLeakageCount);rtn = 0x5\n\n"},
      {"ZOR_GetSampleData", 0xA004, 0x6004, 2, kSampleGroup,
       [](int16_t c, int n) { return ZOR_GetSampleData(c, P(&o.a, 0, n), P(o.ua, 1, n)); }, Words(0x6004),
       "pPackNum = 11;\npDataArray = 21;\nZOR_GetSampleData(cardIndex=0,&pPackNum,&pDataArray);rtn = 0x5\n\n"},
  };
  // The reference stays valid for the rest of the run because the vector is static, so tests can
  // loop over it and keep references to its rows without copying.
  return all;
}

// All but the repeat-capture read, which makes several requests (its own tests).
TEST(LocalExports, TheTableHoldsTheFamily) { EXPECT_EQ(Exports().size(), 85u); }

// Ties the table and the output variables of this file to the general sweeps in ExportSweep. The
// base class decides which calls to make and what to check; the overrides supply the rows, the
// reset of the outputs, the bytes to watch and the trace groups. Tests that need the expected
// words go back to Exports() for them, as Table() hands out rows of the type SweepExport.
class LocalExportSweep : public ExportSweep {
 protected:
  // SweepTable turns the rows of Exports() into the row type of the base class. The result is kept
  // in a static because a reference is returned: a local vector would be gone before the caller
  // could read it. Exports() stays the one place to edit.
  const std::vector<SweepExport>& Table() const override {
    static const std::vector<SweepExport> table = SweepTable(Exports());
    return table;
  }
  // Resets all outputs together, so a row cannot pass or fail because of what an earlier row left
  // in o.
  void InitOutputs() override { o.Init(); }
  // Covers the object from its first byte to its last, so a write to a variable that the row did
  // not pass is seen as well, and a member added to the struct is included without a change here.
  // Inside this class the name Outputs means this method and hides the struct, which is why the
  // size is taken from o.
  OutputBytes Outputs() const override { return {&o, sizeof o}; }
  // Lists the group of each traced Get row: 6, 8, 16 and 17. kSet and kNone are left out because
  // they are not Get groups. A row with a new group needs that group added here and in
  // GetSideOnlyWithItsGroup.
  std::vector<int> Groups() const override { return {kLocalGroup, kSampleGroup, kMacGroup, kPulseGroup}; }
};

// Checks the table against itself before using it against the exports. The command code is typed
// twice in a row, once as a field and once as the first request word, and a slip in either one
// would otherwise look like a fault of the export.
TEST_F(LocalExportSweep, RequestWords) {
  for (const Export& e : Exports()) {
    // Adds the export's name to any failure reported in this pass of the loop; without it a
    // mismatch would show two numbers and no row.
    SCOPED_TRACE(e.name);
    // Reading words[0] of an empty list is undefined, so this has to be fatal. It leaves the whole
    // test at the first empty row, and the sweep after the loop is then not run.
    ASSERT_FALSE(e.words.empty());
    // Not fatal, so one run reports all rows whose two codes differ. For ZOR_GetLocalBoardWorkSts
    // both must be 0x401; the identifier 0x2001 in the same row is a separate number and takes no
    // part.
    EXPECT_EQ(e.words[0], e.command);
  }
  // RequestCases works from Exports() and not from Table(), since the expected words are needed
  // here. The sweep then makes the calls and compares what was sent.
  ExpectEveryRequest(RequestCases(Exports()));
}

// Card 4 and -1, and every pointer left out in turn: the identifier with the
// right code, nothing sent, and no mutex taken.
TEST_F(LocalExportSweep, ArgumentErrorsSendNothingAndTakeNoLock) {
  // The two slots name the mutexes that must stay untouched. How many pointers can be left out
  // comes from the row: five for ZOR_GetPulseDoOutputParamEx, none for ZOR_StartLocalPSO, where
  // the card number is the one argument error to try.
  ExpectArgumentErrorsSendNothing({CardMutexSlot::DspCmd, CardMutexSlot::DspBlk});
}

// A nonzero card status: only its low 16 bits under the identifier, and
// every output as it was, even behind an answer whose counts would fit.
TEST_F(LocalExportSweep, CardStatusKeepsOutputsAndItsLowHalf) { ExpectCardStatusKeepsOutputs(0x0003); }

// Adds tracing on top of the same table and hooks, so nothing has to be overridden again. It is a
// fixture of its own so that the request and error tests above run without the tracing setup.
class LocalTrace : public TracedSweep<LocalExportSweep> {};

// Compares with the last field of each row. The texts end in rtn = 0x5, so they describe calls
// that return 5, and their output lines show the numbers from Outputs::Init(), which must
// therefore still be in place when the record is written. ZOR_MultiAxCmpGetOutputPos has the side
// kNone and an empty text.
TEST_F(LocalTrace, EveryRecordWithItsGroups) { ExpectEveryRecord(); }

TEST_F(LocalTrace, GetSideOnlyWithItsGroup) {
  // The four groups of Groups() with 0 added, a value that matches none of them. Each Get row is
  // thus tried with its own group, with the groups of other rows and with no Get group at all; a
  // row of group 6 must leave a record for 6 alone.
  ExpectGetSideOnlyWithItsGroup({0, kLocalGroup, kSampleGroup, kMacGroup, kPulseGroup});
}

}  // namespace
}  // namespace zor::test
