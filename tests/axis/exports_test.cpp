// Every export of the axis family in one table: the identifier and command
// code typed in from the card's command list, the call with one pointer
// replaced by null on request, the trace side and the expected trace record.
// The sweeps check the argument errors, a failing card status and the trace.
#include <cstdint>
#include <cstring>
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

// Inputs.
const TMtPara kMt{1.5, 2.5, 3.5, 4.5, 5.5, 6.5, 7.5};
// The signs and sizes are chosen to expose a wrong value-line kind. A line cut to 16 bits would
// show errorLmt as 4464 (70000 - 65536), and an unsigned kind could not print arrivalBand as -2.
const TAxAttriPara kAttri{-2, 40, 70000, 100000, -100000};
// The values go in by field order. The -1 in the last field must appear as "errorLmtEn = -1", so
// the line has to keep the sign instead of treating the switch as unsigned or as a plain bool.
const TAxCheckEn kCheckEn{1, 0, 1, -1};
// Both factors are exact in binary, so the six decimals of %lf give 0.500000 and 1.250000 without
// rounding. Their lines are numbered from the axis in the call, so element 0 shows as pAxEqu[3].
const double kEqu[2] = {0.5, 1.25};
// Shared by the rows of ZOR_ArcZoneLmtSetParam and ZOR_SegLmtSetParam; a change here alters the
// expected text of both. These lines are numbered from 0 and not from an axis number.
const uint16_t kPair[2] = {1, 2};
const int32_t kCenter[2] = {-300, 400};
// Read together with kYs as the points (10,-40) and (-20,50). The record interleaves the two
// arrays, X then Y for each point, and SuccessfulCall scripts the same two points as the card's
// answer.
const int32_t kXs[2] = {10, -20};
const int32_t kYs[2] = {-40, 50};
// Parallel to kPtpPos and kPtpTypes: element k of the three arrays belongs to one axis. All three
// need as many elements as the axNum of 2 passed in the row.
const uint16_t kPtpAxes[2] = {1, 4};
const double kPtpPos[2] = {10.0, -20.0};
const uint16_t kPtpTypes[2] = {0, 1};
// Parallel to kJogVel, so axis 5 gets 1.0 and axis 6 gets -1.0; both arrays must be as long as the
// axNum passed in the row.
const uint16_t kJogAxes[2] = {5, 6};
const double kJogVel[2] = {1.0, -1.0};

// Outputs, with values that show in value lines.
struct Outputs {
  // The four fields get the numbers 11 to 14, so in a call that takes several of them a swapped
  // pair of pointers changes the record.
  uint16_t a, b, c, d;
  // pointCount has a field of its own because it decides how many point lines a ZOR_SegLmtGetParam
  // record gets.
  int16_t s, pointCount;
  int32_t x, y;
  double f, g, h;
  uint64_t q;
  TMtPara mt;
  TAxAttriPara attri;
  TAxCheckEn checkEn;
  // The rows ask for two elements, so the last two of each four-element array lie past the
  // requested count and should never show in a record.
  double da[4];
  int16_t sa[4];
  uint32_t ua[4];
  int32_t la[4];
  uint16_t pair[2];
  int32_t center[2];
  // Filled with k and -k, so a point line that appears by mistake shows which element and which of
  // the two arrays it came from.
  int32_t px[66], py[66];

  // Puts known values in every field, because the expected records quote them: a call that fails
  // leaves them in place, and the value lines then print them. The memset runs first and also
  // covers the padding, as the sweep is handed the struct as raw bytes. It is valid only while all
  // fields are plain data; a std::string or std::vector member would be destroyed by it.
  void Init() {
    std::memset(this, 0, sizeof *this);
    a = 11, b = 12, c = 13, d = 14;
    // The negative value proves a signed line: pCmpDir must print as -5. The count of 2 is there
    // to show that a failed call prints the count but none of the points.
    s = -5, pointCount = 2;
    // Both numbers lie outside the 16-bit range, so a line that kept only the low half would show
    // -4464 instead of -70000 and 14464 instead of 80000.
    x = -70000, y = 80000;
    f = 1.5, g = 2.5, h = 3.5;
    // 2 to the 40th, shown as 1099511627776. Its low 32 bits are all 0, so a line that read or
    // formatted only 32 bits would print 0.
    q = uint64_t{1} << 40;
    // Assigned by field order; the rising tens make two exchanged fields visible in the seven
    // lines of the record.
    mt = {10, 20, 30, 40, 50, 60, 70};
    attri = {-3, 50, 1234, 5678, -5678};
    // Alternates the other way round from the start of kCheckEn, so a record that showed the Set
    // side's input would not match the Get side's text.
    checkEn = {0, 1, 0, 1};
    // An array member cannot be assigned from a braced list after construction, so the values go
    // through local arrays and memcpy. The sizes are taken from the members, so each local must
    // have the same type and length as its member.
    const double da0[4] = {0.25, 0.5, 0.75, 1.0};
    const int16_t sa0[4] = {-1, 2, -3, 4};
    const uint32_t ua0[4] = {1, 2, 3, 0xFFFFFFFFu};
    const int32_t la0[4] = {-10, 20, -30, 40};
    std::memcpy(da, da0, sizeof da);
    std::memcpy(sa, sa0, sizeof sa);
    std::memcpy(ua, ua0, sizeof ua);
    std::memcpy(la, la0, sizeof la);
    // These differ from the inputs in kPair (1 and 2), which keeps the Get records of the arc and
    // segment limits distinct from the Set records.
    pair[0] = 21, pair[1] = 22;
    center[0] = -31, center[1] = 32;
    // The bound is the array length written out again; it has to change together with the
    // declaration of px and py.
    for (int k = 0; k < 66; ++k) px[k] = k, py[k] = -k;
  }
};
// Shared by the whole table. The lambdas capture nothing and take the address of its fields at
// each call, which works because it has static storage. Calls may write to it, so it has to be
// filled again through Init before a test relies on the values quoted in the expected texts.
Outputs o;

// The positive values are the numbers of TraceGroup: Axis is 1, Ecat is 4 and Ptp is 7. kSet is 0,
// the group of kTraceAlways, so those records need only the hook. kNone is no group at all and
// marks a call that leaves no record. The enum is unscoped so that its values convert to int in
// the table and the group lists.
enum Side : int { kSet = 0, kAxisGroup = 1, kEcatGroup = 4, kPtpGroup = 7, kNone = -1 };

using Export = SweepExport;

// Direct reads are called with axNo 63 and count 2 (ERR_COUNT_RANGE), the
// mailbox calls with axNo 3.
const std::vector<Export>& Exports() {
  // Built at the first call and kept for the run. The number after the command code is the count
  // of pointers, and the second argument of P numbers them from 0, so a row with 6 uses 0 to 5;
  // both must change together. The expected texts end in 0x5, the card status in the low half of
  // the result, while the identifier in the high half does not show. The rows with command 0 are
  // the direct reads, which end in 0x41.
  static const std::vector<Export> all = {
      {"ZOR_SetAxActive", 0x3000, 0x500, 0, kSet, [](int16_t c, int) { return ZOR_SetAxActive(c, 3, 1); },
       "ZOR_SetAxActive(cardIndex=0,axNo=3,active=1);rtn = 0x5\n\n"},
      {"ZOR_GetAxActive", 0x3001, 0x501, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxActive(c, 3, P(&o.a, 0, n)); },
       "pActive = 11;\nZOR_GetAxActive(cardIndex=0,axNo=3,&pActive);rtn = 0x5\n\n"},
      {"ZOR_SetAxMaxMtPara", 0x3002, 0x502, 1, kSet,
       [](int16_t c, int n) { return ZOR_SetAxMaxMtPara(c, 3, P(&kMt, 0, n)); },
       "pMtPara.bgVel = 1.500000;\npMtPara.maxVel = 2.500000;\npMtPara.maxAcc = 3.500000;\npMtPara.maxDec = 4.500000;\n"
       "pMtPara.maxJerk = 5.500000;\npMtPara.stopDec = 6.500000;\npMtPara.eStopDec = 7.500000;\n"
       "ZOR_SetAxMaxMtPara(cardIndex=0,axNo=3,&pMtPara);rtn = 0x5\n\n"},
      {"ZOR_GetAxMaxMtPara", 0x3003, 0x503, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxMaxMtPara(c, 3, P(&o.mt, 0, n)); },
       "pMtPara.bgVel = 10.000000;\npMtPara.maxVel = 20.000000;\npMtPara.maxAcc = 30.000000;\n"
       "pMtPara.maxDec = 40.000000;\npMtPara.maxJerk = 50.000000;\npMtPara.stopDec = 60.000000;\n"
       "pMtPara.eStopDec = 70.000000;\nZOR_GetAxMaxMtPara(cardIndex=0,axNo=3,&pMtPara);rtn = 0x5\n\n"},
      {"ZOR_SetAxEquiv", 0x3004, 0x504, 1, kSet, [](int16_t c, int n) { return ZOR_SetAxEquiv(c, 3, P(kEqu, 0, n), 2); },
       "pAxEqu[3] = 0.500000;\npAxEqu[4] = 1.250000;\nZOR_SetAxEquiv(cardIndex=0,axNo=3,&pAxEqu,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetAxEquiv", 0x3005, 0x505, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxEquiv(c, 3, P(o.da, 0, n), 2); },
       "pAxEqu[3] = 0.250000;\npAxEqu[4] = 0.500000;\nZOR_GetAxEquiv(cardIndex=0,axNo=3,&pAxEqu,count=2);rtn = 0x5\n\n"},
      {"ZOR_SetAxBondCfg", 0x3006, 0x506, 0, kSet, [](int16_t c, int) { return ZOR_SetAxBondCfg(c, 3, 1, 7); },
       "ZOR_SetAxBondCfg(cardIndex=0,axNo=3,axType=1,outputChn=7);rtn = 0x5\n\n"},
      {"ZOR_GetAxBondCfg", 0x3007, 0x507, 2, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxBondCfg(c, 3, P(&o.a, 0, n), P(&o.b, 1, n)); },
       "pAxType = 11;\npOutputChn = 12;\nZOR_GetAxBondCfg(cardIndex=0,axNo=3,&pAxType,&pOutputChn);rtn = 0x5\n\n"},
      {"ZOR_ResetAxBondCfg", 0x3008, 0x508, 0, kSet, [](int16_t c, int) { return ZOR_ResetAxBondCfg(c); },
       "ZOR_ResetAxBondCfg(cardIndex=0);rtn = 0x5\n\n"},
      {"ZOR_SetAxAttriPara", 0x3009, 0x510, 1, kSet,
       [](int16_t c, int n) { return ZOR_SetAxAttriPara(c, 3, P(&kAttri, 0, n)); },
       "pAxAttriPara.arrivalBand = -2;\npAxAttriPara.arrivalTime = 40;\npAxAttriPara.errorLmt = 70000;\n"
       "pAxAttriPara.softPosLimitPos = 100000;\npAxAttriPara.softNegLimitPos = -100000;\n"
       "ZOR_SetAxAttriPara(cardIndex=0,axNo=3,&pAxAttriPara);rtn = 0x5\n\n"},
      {"ZOR_GetAxAttriPara", 0x300A, 0x511, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxAttriPara(c, 3, P(&o.attri, 0, n)); },
       "pAxAttriPara.arrivalBand = -3;\npAxAttriPara.arrivalTime = 50;\npAxAttriPara.errorLmt = 1234;\n"
       "pAxAttriPara.softPosLimitPos = 5678;\npAxAttriPara.softNegLimitPos = -5678;\n"
       "ZOR_GetAxAttriPara(cardIndex=0,axNo=3,&pAxAttriPara);rtn = 0x5\n\n"},
      {"ZOR_SetAxSoftLimit", 0x300B, 0x512, 0, kSet,
       [](int16_t c, int) { return ZOR_SetAxSoftLimit(c, 3, 100000, -100000); },
       "ZOR_SetAxSoftLimit(cardIndex=0,axNo=3,softPosLimitPos=100000,softNegLimitPos=-100000);rtn = 0x5\n\n"},
      {"ZOR_GetAxSoftLimit", 0x300C, 0x513, 2, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxSoftLimit(c, 3, P(&o.x, 0, n), P(&o.y, 1, n)); },
       "pSoftPosLimitPos = -70000;\npSoftNegLimitPos = 80000;\n"
       "ZOR_GetAxSoftLimit(cardIndex=0,axNo=3,&pSoftPosLimitPos,&pSoftNegLimitPos);rtn = 0x5\n\n"},
      {"ZOR_SetAxArrivalBand", 0x300D, 0x514, 0, kSet, [](int16_t c, int) { return ZOR_SetAxArrivalBand(c, 3, 5, 40); },
       "ZOR_SetAxArrivalBand(cardIndex=0,axNo=3,arrivalBand=5,arrivalTime=40);rtn = 0x5\n\n"},
      {"ZOR_GetAxArrivalBand", 0x300E, 0x515, 2, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxArrivalBand(c, 3, P(&o.a, 0, n), P(&o.b, 1, n)); },
       "pArrivalBand = 11;\npArrivalTime = 12;\n"
       "ZOR_GetAxArrivalBand(cardIndex=0,axNo=3,&pArrivalBand,&pArrivalTime);rtn = 0x5\n\n"},
      {"ZOR_SetAxErrorPos", 0x300F, 0x516, 0, kSet, [](int16_t c, int) { return ZOR_SetAxErrorPos(c, 3, -70000); },
       "ZOR_SetAxErrorPos(cardIndex=0,axNo=3,errorPos=-70000);rtn = 0x5\n\n"},
      {"ZOR_GetAxErrorPos", 0x3010, 0x517, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxErrorPos(c, 3, P(&o.x, 0, n)); },
       "pErrorPos = -70000;\nZOR_GetAxErrorPos(cardIndex=0,axNo=3,&pErrorPos);rtn = 0x5\n\n"},
      {"ZOR_SetAxBacklash", 0x3011, 0x518, 0, kSet, [](int16_t c, int) { return ZOR_SetAxBacklash(c, 3, 1000, -200, -1); },
       "ZOR_SetAxBacklash(cardIndex=0,axNo=3,wholeCmpVal=1000,cmpVel=-200,cmpDir=-1);rtn = 0x5\n\n"},
      {"ZOR_GetAxBacklash", 0x3012, 0x519, 3, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxBacklash(c, 3, P(&o.x, 0, n), P(&o.y, 1, n), P(&o.s, 2, n)); },
       "pWholeCmpVal = -70000;\npCmpVel = 80000;\npCmpDir = -5;\n"
       "ZOR_GetAxBacklash(cardIndex=0,axNo=3,&pWholeCmpVal,&pCmpVel,&pCmpDir);rtn = 0x5\n\n"},
      {"ZOR_SetAxSafeCheck", 0x3013, 0x520, 1, kSet,
       [](int16_t c, int n) { return ZOR_SetAxSafeCheck(c, 3, P(&kCheckEn, 0, n)); },
       "pAxCheckEn.alarmEn = 1;\npAxCheckEn.softLmtEn = 0;\npAxCheckEn.hwLmtEn = 1;\npAxCheckEn.errorLmtEn = -1;\n"
       "ZOR_SetAxSafeCheck(cardIndex=0,axNo=3,&pAxCheckEn);rtn = 0x5\n\n"},
      {"ZOR_GetAxSafeCheck", 0x3014, 0x521, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxSafeCheck(c, 3, P(&o.checkEn, 0, n)); },
       "pAxCheckEn.alarmEn = 0;\npAxCheckEn.softLmtEn = 1;\npAxCheckEn.hwLmtEn = 0;\npAxCheckEn.errorLmtEn = 1;\n"
       "ZOR_GetAxSafeCheck(cardIndex=0,axNo=3,&pAxCheckEn);rtn = 0x5\n\n"},
      {"ZOR_SetAxAlarmCheck", 0x3015, 0x522, 0, kSet, [](int16_t c, int) { return ZOR_SetAxAlarmCheck(c, 3, 1, 4); },
       "ZOR_SetAxAlarmCheck(cardIndex=0,axNo=3,enable=1,count=4);rtn = 0x5\n\n"},
      {"ZOR_SetAxSoftLmtsCheck", 0x3016, 0x523, 0, kSet,
       [](int16_t c, int) { return ZOR_SetAxSoftLmtsCheck(c, 3, 1, 4); },
       "ZOR_SetAxSoftLmtsCheck(cardIndex=0,axNo=3,enable=1,count=4);rtn = 0x5\n\n"},
      {"ZOR_SetHwLmtsCheck", 0x3017, 0x524, 0, kSet, [](int16_t c, int) { return ZOR_SetHwLmtsCheck(c, 3, 1, 4); },
       "ZOR_SetHwLmtsCheck(cardIndex=0,axNo=3,enable=1,count=4);rtn = 0x5\n\n"},
      {"ZOR_SetAxErrPosCheck", 0x3018, 0x525, 0, kSet, [](int16_t c, int) { return ZOR_SetAxErrPosCheck(c, 3, 1, 4); },
       "ZOR_SetErrPosCheck(cardIndex=0,axNo=3,enable=1,count=4);rtn = 0x5\n\n"},
      {"ZOR_SetAxStopDec", 0x3019, 0x526, 0, kSet, [](int16_t c, int) { return ZOR_SetAxStopDec(c, 3, 0.5, 2.0); },
       "ZOR_SetAxStopDec(cardIndex=0,axNo=3,decSmoothStop=0.500000,decAbruptStop=2.000000);rtn = 0x5\n\n"},
      {"ZOR_GetAxStopDec", 0x301A, 0x527, 2, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxStopDec(c, 3, P(&o.f, 0, n), P(&o.g, 1, n)); },
       "pDecSmoothStop = 1.500000;\npDecAbruptStop = 2.500000;\n"
       "ZOR_GetAxStopDec(cardIndex=0,axNo=3,&pDecSmoothStop,&pDecAbruptStop);rtn = 0x5\n\n"},
      {"ZOR_SetAxEmgMaxDecLmt", 0x301B, 0x528, 0, kSet, [](int16_t c, int) { return ZOR_SetAxEmgMaxDecLmt(c, 3, 100); },
       "ZOR_SetAxEmgMaxDecLmt(cardIndex=0,axNo=3,decLmtTime=100);rtn = 0x5\n\n"},
      {"ZOR_GetAxEmgMaxDecLmt", 0x301C, 0x529, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxEmgMaxDecLmt(c, 3, P(&o.a, 0, n)); },
       "pDecLmtTime = 11;\nZOR_GetAxEmgMaxDecLmt(cardIndex=0,axNo=3,&pDecLmtTime);rtn = 0x5\n\n"},
      {"ZOR_SetAxEndVel", 0x301D, 0x52A, 0, kSet, [](int16_t c, int) { return ZOR_SetAxEndVel(c, 3, 12.5); },
       "ZOR_SetAxEndVel(cardIndex=0,axNo=3,endVel=12.500000);rtn = 0x5\n\n"},
      {"ZOR_GetAxEndVel", 0x301E, 0x52B, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxEndVel(c, 3, P(&o.f, 0, n)); },
       "pEndVelVal = 1.500000;\nZOR_GetAxEndVel(cardIndex=0,axNo=3,&pEndVelVal);rtn = 0x5\n\n"},
      {"ZOR_ArcZoneLmtSetParam", 0x3030, 0x570, 2, kSet,
       [](int16_t c, int n) { return ZOR_ArcZoneLmtSetParam(c, P(kPair, 0, n), P(kCenter, 1, n), 250, -1); },
       "pAxNoArray[0] = 1;\npAxNoArray[1] = 2;\npCenterArray[0] = -300;\npCenterArray[1] = 400;\n"
       "ZOR_ArcZoneLmtSetParam(cardIndex=0,&pAxNoArray,&pCenterArray,radius=250,sourceType=-1);rtn = 0x5\n\n"},
      {"ZOR_ArcZoneLmtGetParam", 0x3031, 0x571, 4, kAxisGroup,
       [](int16_t c, int n) {
         // Radius and source type are pointers here, so this row numbers four of them and shows
         // both as value lines. The Set row passes the two by value: it numbers only two pointers
         // and shows them in the call text.
         return ZOR_ArcZoneLmtGetParam(c, P(o.pair, 0, n), P(o.center, 1, n), P(&o.x, 2, n), P(&o.a, 3, n));
       },
       "pAxNoArray[0] = 21;\npAxNoArray[1] = 22;\npCenterArray[0] = -31;\npCenterArray[1] = 32;\npRadius = -70000;\n"
       "pSourceType = 11;\nZOR_ArcZoneLmtGetParam(cardIndex=0,&pAxNoArray,&pCenterArray,&pRadius,&pSourceType);"
       "rtn = 0x5\n\n"},
      {"ZOR_ArcZoneLmtEnable", 0x3032, 0x572, 0, kSet, [](int16_t c, int) { return ZOR_ArcZoneLmtEnable(c, 1); },
       "ZOR_ArcZoneLmtEnable(cardIndex=0,enable=1);rtn = 0x5\n\n"},
      {"ZOR_SegLmtSetParam", 0x3033, 0x573, 3, kSet,
       [](int16_t c, int n) { return ZOR_SegLmtSetParam(c, P(kPair, 0, n), 3, P(kXs, 1, n), P(kYs, 2, n), 2, 1); },
       "pAxNoArray[0] = 1;\npAxNoArray[1] = 2;\npPointXArray[0] = 10;\npPointYArray[0] = -40;\npPointXArray[1] = -20;\n"
       "pPointYArray[1] = 50;\nZOR_SegLmtSetParam(cardIndex=0,&pAxNoArray,sourceType=3,&pPointXArray,&pPointYArray,"
       "pointCount=2,yLmtDir=1);rtn = 0x5\n\n"},
      // After a failure no count from the card makes points valid.
      {"ZOR_SegLmtGetParam", 0x3034, 0x574, 6, kAxisGroup,
       [](int16_t c, int n) {
         // The numbers given to P follow the argument order, but the value lines do not: the count
         // is the fifth pointer, yet its line comes third, before the place where the points would
         // stand.
         return ZOR_SegLmtGetParam(c, P(o.pair, 0, n), P(&o.a, 1, n), P(o.px, 2, n), P(o.py, 3, n),
                                   P(&o.pointCount, 4, n), P(&o.b, 5, n));
       },
       "pAxNoArray[0] = 21;\npAxNoArray[1] = 22;\npSourceType = 11;\npPointCount = 2;\nyLmtDir = 12;\n"
       "ZOR_SegLmtGetParam(cardIndex=0,&pAxNoArray,pSourceType,&pPointXArray,&pPointYArray,&pPointCount,&pYLmtDir);"
       "rtn = 0x5\n\n"},
      {"ZOR_SegLmtEnable", 0x3035, 0x575, 0, kSet, [](int16_t c, int) { return ZOR_SegLmtEnable(c, 0); },
       "ZOR_SegLmtEnable(cardIndex=0,enable=0);rtn = 0x5\n\n"},

      {"ZOR_GetAxPrfMode", 0x3100, 0x530, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxPrfMode(c, 3, P(o.sa, 0, n), 2); },
       "pPrfMode[3] = -1;\npPrfMode[4] = 2;\nZOR_GetAxPrfMode(cardIndex=0,axNo=3,&pPrfMode,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetAxSts", 0x3101, 0x531, 1, kAxisGroup, [](int16_t c, int n) { return ZOR_GetAxSts(c, 3, P(o.ua, 0, n), 2); },
       "pAxStsArray[3] = 1;\npAxStsArray[4] = 2;\nZOR_GetAxSts(cardIndex=0,axNo=3,&pAxStsArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_ClrAxSts", 0x3102, 0x532, 0, kSet, [](int16_t c, int) { return ZOR_ClrAxSts(c, 3, 2); },
       "ZOR_ClrAxSts(cardIndex=0,axNo=3,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetAxPrfPos", 0x3103, 0x533, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxPrfPos(c, 3, P(o.da, 0, n), 2); },
       "pPrfPosArray[3] = 0.250000;\npPrfPosArray[4] = 0.500000;\n"
       "ZOR_GetAxPrfPos(cardIndex=0,axNo=3,&pPrfPosArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetAxPrfVel", 0x3104, 0x534, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxPrfVel(c, 3, P(o.da, 0, n), 2); },
       "pPrfVel[3] = 0.250000;\npPrfVel[4] = 0.500000;\nZOR_GetAxPrfVel(cardIndex=0,axNo=3,&pPrfVel,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetAxPrfAcc", 0x3105, 0x535, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxPrfAcc(c, 3, P(o.da, 0, n), 2); },
       "pPrfAcc[3] = 0.250000;\npPrfAcc[4] = 0.500000;\nZOR_GetAxPrfAcc(cardIndex=0,axNo=3,&pPrfAcc,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetAxEncPos", 0x3106, 0x536, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxEncPos(c, 3, P(o.da, 0, n), 2); },
       "pEncPosArray[3] = 0.250000;\npEncPosArray[4] = 0.500000;\n"
       "ZOR_GetAxEncPos(cardIndex=0,axNo=3,&pEncPosArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetAxEncVel", 0x3107, 0x539, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxEncVel(c, 3, P(o.da, 0, n), 2); },
       "pEncVel[3] = 0.250000;\npEncVel[4] = 0.500000;\nZOR_GetAxEncVel(cardIndex=0,axNo=3,&pEncVel,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetAxEncAcc", 0x3108, 0x53A, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxEncAcc(c, 3, P(o.da, 0, n), 2); },
       "pEncAcc[3] = 0.250000;\npEncAcc[4] = 0.500000;\nZOR_GetAxEncAcc(cardIndex=0,axNo=3,&pEncAcc,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetMultiAxArrivalSts", 0x3110, 0x53D, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetMultiAxArrivalSts(c, 0x80000005u, P(&o.a, 0, n), 9); },
       "pSts = 11;\nZOR_GetMultiAxArrivalSts(cardIndex=0,axMask=2147483653,&pSts);rtn = 0x5\n\n"},
      {"ZOR_GetAxBacklashCmpVal", 0x3111, 0x53E, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxBacklashCmpVal(c, 3, P(&o.x, 0, n)); },
       "pCmpVal = -70000;\nZOR_GetAxBacklashCmpVal(cardIndex=0,axNo=3,&pCmpVal);rtn = 0x5\n\n"},
      {"ZOR_GetAxStopReason", 0x3112, 0x53F, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxStopReason(c, 3, P(o.sa, 0, n), 2); },
       "pAxStopReason[3] = -1;\npAxStopReason[4] = 2;\n"
       "ZOR_GetAxStopReason(cardIndex=0,axNo=3,&pAxStopReason,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetAxPrfPos32", 0x3120, 0x53B, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxPrfPos32(c, 3, P(o.la, 0, n), 2); },
       "pPrfPosArray[3] = -10;\npPrfPosArray[4] = 20;\n"
       "ZOR_GetAxPrfPos32(cardIndex=0,axNo=3,&pPrfPosArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetAxEncPos32", 0x3121, 0x537, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxEncPos32(c, 3, P(o.la, 0, n), 2); },
       "pEncPosArray[3] = -10;\npEncPosArray[4] = 20;\n"
       "ZOR_GetAxEncPos32(cardIndex=0,axNo=3,&pEncPosArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetPrfPos", 0x3122, 0x53C, 1, kAxisGroup, [](int16_t c, int n) { return ZOR_GetPrfPos(c, 3, P(o.da, 0, n), 2); },
       "pPrfPosArray[3] = 0.250000;\npPrfPosArray[4] = 0.500000;\n"
       "ZOR_GetPrfPos(cardIndex=0,axNo=3,&pPrfPosArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetAxOrgEncPos", 0x3123, 0x538, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxOrgEncPos(c, 3, P(o.la, 0, n), 2); },
       "pOrgEncPos[3] = -10;\npOrgEncPos[4] = 20;\nZOR_GetAxOrgEncPos(cardIndex=0,axNo=3,&pOrgEncPos,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetAxStsEx", 0x3130, 0, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxStsEx(c, 63, P(o.ua, 0, n), 2); },
       "pAxStsArray[63] = 1;\npAxStsArray[64] = 2;\nZOR_GetAxStsEx(cardIndex=0,axNo=63,&pAxStsArray,count=2);rtn = 0x41\n\n"},
      {"ZOR_GetAxPrfPosEx", 0x3131, 0, 1, kAxisGroup,
       [](int16_t c, int n) { return ZOR_GetAxPrfPosEx(c, 63, P(o.da, 0, n), 2); },
       "pPrfPosArray[63] = 0.250000;\npPrfPosArray[64] = 0.500000;\n"
       "ZOR_GetAxPrfPosEx(cardIndex=0,axNo=63,&pPrfPosArray,count=2);rtn = 0x41\n\n"},
      {"ZOR_GetAxEncPosEx", 0x3132, 0, 1, kNone,
       [](int16_t c, int n) { return ZOR_GetAxEncPosEx(c, 63, P(o.da, 0, n), 2); }, ""},
      {"ZOR_GetAxActTorqEx", 0x3133, 0, 1, kEcatGroup,
       [](int16_t c, int n) { return ZOR_GetAxActTorqEx(c, 63, P(o.sa, 0, n), 2); },
       "pActTrqArray[63] = -1;\npActTrqArray[64] = 2;\nZOR_GetAxActTorqEx(cardIndex=0,axNo=63,&pActTrqArray);rtn = 0x41\n\n"},
      {"ZOR_ServoOn", 0x3200, 0x550, 0, kSet, [](int16_t c, int) { return ZOR_ServoOn(c, 3, 2); },
       "ZOR_AxServoOn(cardIndex=0,axNo=3,count=2);rtn = 0x5\n\n"},
      {"ZOR_ServoOff", 0x3201, 0x551, 0, kSet, [](int16_t c, int) { return ZOR_ServoOff(c, 3, 2); },
       "ZOR_AxServoOff(cardIndex=0,axNo=3,count=2);rtn = 0x5\n\n"},
      {"ZOR_StopMove", 0x3202, 0x552, 0, kSet, [](int16_t c, int) { return ZOR_StopMove(c, 3, 1); },
       "ZOR_StopAxMove(cardIndex=0,axNo=3,stopType=1);rtn = 0x5\n\n"},
      {"ZOR_StopMoveBits", 0x3203, 0x553, 0, kSet, [](int16_t c, int) { return ZOR_StopMoveBits(c, 0xCu, 0x00010002u); },
       "ZOR_StopMoveBits(cardIndex=0,axMask=12,stopTypeBits=65538);rtn = 0x5\n\n"},
      {"ZOR_SetAxStopTrigPara", 0x3204, 0x554, 0, kSet,
       [](int16_t c, int) { return ZOR_SetAxStopTrigPara(c, 3, 1, 7, -1, 2); },
       "ZOR_SetAxStopTrigPara(cardIndex=0,axNo=3,uselessFlag=1,bitNo=7,stopType=-1,diType=2);rtn = 0x5\n\n"},
      {"ZOR_GetAxStopTrigPara", 0x3205, 0x555, 4, kAxisGroup,
       [](int16_t c, int n) {
         // Four outputs of the same type, so the compiler would accept them in any order; only the
         // values 11 to 14 in the record tell them apart.
         return ZOR_GetAxStopTrigPara(c, 3, P(&o.a, 0, n), P(&o.b, 1, n), P(&o.c, 2, n), P(&o.d, 3, n));
       },
       "pUselessFlag = 11;\npBitNo = 12;\npStopType = 13;\npDiType = 14;\n"
       "ZOR_GetAxStopTrigPara(cardIndex=0,axNo=3,&pUselessFlag,&pBitNo,&pStopType,&pDiType);rtn = 0x5\n\n"},
      {"ZOR_SetAxCurPos", 0x3206, 0x556, 0, kSet, [](int16_t c, int) { return ZOR_SetAxCurPos(c, 3, -250.25); },
       "ZOR_SetAxCurPos(cardIndex=0,axNo=3,setPos=-250.250000);rtn = 0x5\n\n"},
      {"ZOR_SyncAxPos", 0x3207, 0x557, 0, kSet, [](int16_t c, int) { return ZOR_SyncAxPos(c, 3); },
       "ZOR_SyncAxPos(cardIndex=0,axNo=3);rtn = 0x5\n\n"},

      {"ZOR_SetAxMvPara", 0x3300, 0x1000, 0, kSet, [](int16_t c, int) { return ZOR_SetAxMvPara(c, 3, 100, 1000, 2000); },
       "ZOR_SetAxMvPara(cardIndex=0,axNo=3,vel=100.000000,acc=1000.000000,dec=2000.000000);rtn = 0x5\n\n"},
      {"ZOR_GetAxMvPara", 0x3301, 0x1001, 3, kPtpGroup,
       [](int16_t c, int n) { return ZOR_GetAxMvPara(c, 3, P(&o.f, 0, n), P(&o.g, 1, n), P(&o.h, 2, n)); },
       "pVel = 1.500000;\npAcc = 2.500000;\npDec = 3.500000;\n"
       "ZOR_GetAxMvPara(cardIndex=0,axNo=3,&pVel,&pAcc,&pDec);rtn = 0x5\n\n"},
      {"ZOR_SetAxVelType", 0x3302, 0x1002, 0, kSet, [](int16_t c, int) { return ZOR_SetAxVelType(c, 3, 2, 0.5); },
       "ZOR_SetAxVelType(cardIndex=0,axNo=3,velType=2,ratio=0.500000);rtn = 0x5\n\n"},
      {"ZOR_GetAxVelType", 0x3303, 0x1003, 2, kPtpGroup,
       [](int16_t c, int n) { return ZOR_GetAxVelType(c, 3, P(&o.a, 0, n), P(&o.f, 1, n)); },
       "pVelType = 11;\npRatio = 1.500000;\nZOR_GetAxVelType(cardIndex=0,axNo=3,&pVelType,&pRatio);rtn = 0x5\n\n"},
      {"ZOR_StartPtpMove", 0x3400, 0x1010, 0, kSet, [](int16_t c, int) { return ZOR_StartPtpMove(c, 2, 1000.0, 0); },
       "ZOR_StartPtpMove(cardIndex=0,axNo=2,tgtPos=1000.000000,posType=0);rtn = 0x5\n\n"},
      {"ZOR_StartMultiPtpMove", 0x3401, 0x1011, 3, kSet,
       [](int16_t c, int n) {
         // The axNum of 2 sets the number of lines for each array, so the record has six: both
         // axes, then both positions, then both position types. The pointers are numbered from 0
         // and axNum takes no number.
         return ZOR_StartMultiPtpMove(c, 2, P(kPtpAxes, 0, n), P(kPtpPos, 1, n), P(kPtpTypes, 2, n));
       },
       "pAxNoArray[0] = 1;\npAxNoArray[1] = 4;\npTgtPosArray[0] = 10.000000;\npTgtPosArray[1] = -20.000000;\n"
       "pPosTypeArray[0] = 0;\npPosTypeArray[1] = 1;\n"
       "ZOR_StartMultiPtpMove(cardIndex=0,axNum=2,&pAxNoArray,&pTgtPosArray,&pPosTypeArray);rtn = 0x5\n\n"},
      {"ZOR_UpdatePtpTgtPos", 0x3402, 0x1012, 0, kSet, [](int16_t c, int) { return ZOR_UpdatePtpTgtPos(c, 3, 50.0); },
       "ZOR_UpdatePtpTgtPos(cardIndex=0,axNo=3,tgtVel=50.000000);rtn = 0x5\n\n"},
      {"ZOR_GetPtpTgtPos", 0x3403, 0x1013, 1, kPtpGroup,
       [](int16_t c, int n) { return ZOR_GetPtpTgtPos(c, 3, P(&o.f, 0, n)); },
       "pTgtPos = 1.500000;\nZOR_GetPtpTgtPos(cardIndex=0,axNo=3,&pTgtPos);rtn = 0x5\n\n"},
      {"ZOR_UpdatePtpMvPara", 0x3404, 0x1014, 0, kSet,
       [](int16_t c, int) { return ZOR_UpdatePtpMvPara(c, 3, 10, 20, 30); },
       "ZOR_UpdatePtpMvPara(cardIndex=0,axNo=3,tgtVel=10.000000,acc=20.000000,dec=30.000000);rtn = 0x5\n\n"},
      {"ZOR_UpdatePtpTgtVel", 0x3405, 0x1015, 0, kSet, [](int16_t c, int) { return ZOR_UpdatePtpTgtVel(c, 3, 7.5); },
       "ZOR_UpdatePtpTgtVel(cardIndex=0,axNo=3,tgtVel=7.500000);rtn = 0x5\n\n"},
      {"ZOR_PtpPrf", 0x3406, 0x1016, 0, kSet, [](int16_t c, int) { return ZOR_PtpPrf(c, 3); },
       "ZOR_PtpPrf(cardIndex=0,axNo=3);rtn = 0x5\n\n"},
      {"ZOR_StartPtpMoveDiag", 0x3407, 0x1017, 2, kSet,
       [](int16_t c, int n) { return ZOR_StartPtpMoveDiag(c, 3, -5.0, 1, P(&o.f, 0, n), P(&o.q, 1, n)); },
       "pPrfTime = 1.500000;\npSysTime = 1099511627776;\n"
       "ZOR_StartPtpMoveDiag(cardIndex=0,axNo=3,tgtPos=-5.000000,posType=1,&pPrfTime,&pSysTime);rtn = 0x5\n\n"},
      {"ZOR_StartJogMove", 0x3500, 0x1020, 0, kSet, [](int16_t c, int) { return ZOR_StartJogMove(c, 3, -15.0); },
       "ZOR_StartJogMove(cardIndex=0,axNo=3,tgtVel=-15.000000);rtn = 0x5\n\n"},
      {"ZOR_StartMultiJogMove", 0x3501, 0x1021, 2, kSet,
       [](int16_t c, int n) { return ZOR_StartMultiJogMove(c, 2, P(kJogAxes, 0, n), P(kJogVel, 1, n)); },
       "pAxNoArray[0] = 5;\npAxNoArray[1] = 6;\npTgtVelArray[0] = 1.000000;\npTgtVelArray[1] = -1.000000;\n"
       "ZOR_StartMultiJogMove(cardIndex=0,axNum=2,&pAxNoArray,&pTgtVelArray);rtn = 0x5\n\n"},
      {"ZOR_UpdateJogTgtVel", 0x3502, 0x1022, 0, kSet, [](int16_t c, int) { return ZOR_UpdateJogTgtVel(c, 3, 2.0); },
       "ZOR_UpdateJogTgtVel(cardIndex=0,axNo=3,tgtVel=2.000000);rtn = 0x5\n\n"},
      {"ZOR_UpdateJogMvPara", 0x3503, 0x1023, 0, kSet,
       [](int16_t c, int) { return ZOR_UpdateJogMvPara(c, 3, 10, 20, 30); },
       "ZOR_UpdateJogMvPara(cardIndex=0,axNo=3,tgtVel=10.000000,acc=20.000000,dec=30.000000);rtn = 0x5\n\n"},
      {"ZOR_JogPrf", 0x3504, 0x1024, 0, kSet, [](int16_t c, int) { return ZOR_JogPrf(c, 3); },
       "ZOR_JogPrf(cardIndex=0,axNo=3);rtn = 0x5\n\n"},
  };
  // A reference to the static table, so it stays valid after the return and callers share one
  // copy.
  return all;
}

// The number is kept by hand and fails when a row is added or lost without changing it. A row
// replaced by another keeps the size and passes, so this does not prove that each export has its
// row.
TEST(AxisExports, TheTableHoldsTheWholeFamily) { EXPECT_EQ(Exports().size(), 82u); }

// Supplies the general sweep with what is particular to the axis family: the rows, the way to
// reset the outputs, their bytes and the trace groups. The checks themselves are in the base
// class, so a new axis export needs a row and no test of its own.
class AxisExportSweep : public ExportSweep {
 protected:
  const std::vector<SweepExport>& Table() const override { return Exports(); }
  // Needed because the calls of the table write into one shared object; without a reset, values
  // left by one call would show in the records of the next.
  void InitOutputs() override { o.Init(); }
  // Covers the whole object and not only the fields a row names, so a write to a neighbouring
  // field can be noticed too. A field added to the struct is included through sizeof.
  OutputBytes Outputs() const override { return {&o, sizeof o}; }
  // The groups that the Get-side rows use. kSet and kNone are left out because neither is a group
  // that can be switched. A row with a further group needs that group here and in the list of
  // GetSideOnlyWithItsGroup.
  std::vector<int> Groups() const override { return {kAxisGroup, kEcatGroup, kPtpGroup}; }
};

// Card 4 and -1, and every pointer left out in turn: the identifier with the
// right code, nothing sent, and no mutex taken (card 0's mutexes are held by
// another thread meanwhile, so a call that tried one would not return).
TEST_F(AxisExportSweep, ArgumentErrorsSendNothingAndTakeNoLock) {
  // Names the mutexes the other thread holds. A call that took a mutex missing from this list
  // would get it at once and return, and the test would not notice.
  ExpectArgumentErrorsSendNothing({CardMutexSlot::DspCmd, CardMutexSlot::DspBlk});
}

// This rule is why the failing records in the table can quote the values of Init: after status 5
// ZOR_GetAxActive must still find 11 in its output, and the record shows "pActive = 11".
TEST_F(AxisExportSweep, CardStatusKeepsOutputsAndItsLowHalf) { ExpectCardStatusKeepsOutputs(); }

// Wraps the sweep above, so the trace tests run over the same table, outputs and groups as the
// argument and status tests, with a monitor added to receive the records.
class AxisTrace : public TracedSweep<AxisExportSweep> {};

// The expected text comes from the row's last column and cannot be built from its name: the row of
// ZOR_ServoOn expects a call text that begins with ZOR_AxServoOn. The row of ZOR_GetAxEncPosEx has
// an empty text, as it belongs to no side.
TEST_F(AxisTrace, EveryRecordWithItsGroups) { ExpectEveryRecord(); }

// Group numbers start at 1, so the 0 in the list switches no Get-side call on; the other three are
// the groups found in the table.
TEST_F(AxisTrace, GetSideOnlyWithItsGroup) { ExpectGetSideOnlyWithItsGroup({0, kAxisGroup, kEcatGroup, kPtpGroup}); }

// A good call is traced without the tag and with rtn 0; the values read back
// show in the value lines.
TEST_F(AxisTrace, SuccessfulCall) {
  // Both calls below are on the Get side, in the axis group. With that group off the gate stays
  // shut and no record would arrive.
  SetGroups(true);
  // Status 0 followed by one 16-bit word for each output: 1 becomes the axis type and 9 the output
  // channel.
  ScriptDsp(0x507, 0, {1, 9});
  // Starting from 0 makes the proof clear: the record can show 1 and 9 only if the value lines are
  // read after the card's answer has been stored.
  uint16_t type = 0, chn = 0;
  // Drops anything received earlier, so that the count of 2 and the indexes 0 and 1 below refer to
  // these two calls. It has to stand before the first of them.
  monitor->Clear();
  // The whole result is 0 on success; the identifier fills the high half only when there is an
  // error to report.
  ASSERT_EQ(ZOR_GetAxBondCfg(0, 5, &type, &chn), 0u);
  // Thirteen words in answer order: axes 4 and 5, source type 1, count 2, two points, direction 1.
  // Each coordinate takes two words, low word first: 10, 0 is 10; 0xFFD8, 0xFFFF is 0xFFFFFFD8, or
  // -40; 0xFFEC, 0xFFFF is -20; and 50, 0 is 50. The count stands before the points and has to
  // agree with the number of coordinate pairs that follow.
  ScriptDsp(0x574, 0, {4, 5, 1, 2, 10, 0, 0xFFD8, 0xFFFF, 0xFFEC, 0xFFFF, 50, 0, 1});
  // Begins at 0, so the count of 2 in the record, and the point lines that depend on it, can only
  // come from the answer.
  int16_t count = 0;
  // The points go into the shared object, which has room for far more than two. Afterwards its
  // first elements hold the card's answer and no longer the values of Init.
  ASSERT_EQ(ZOR_SegLmtGetParam(0, o.pair, &o.a, o.px, o.py, &count, &o.b), 0u);
  // The records reach the monitor over a connection, so they must be collected before they are
  // counted or read.
  monitor->Drain();
  // An ASSERT and not an EXPECT, because the lines below index elements 0 and 1 and would read
  // past the end if a record were absent.
  ASSERT_EQ(monitor->Records().size(), 2u);
  // The axis is 5 here and not the 3 of the table, as this text belongs to the call above. The
  // std::string around the stamp makes the + join texts.
  EXPECT_EQ(monitor->Records()[0].text, std::string(kStamp) +
                                           "pAxType = 1;\npOutputChn = 9;\n"
                                           "ZOR_GetAxBondCfg(cardIndex=0,axNo=5,&pAxType,&pOutputChn);rtn = 0x0\n\n");
  // With a good answer the two points appear, X and Y in turn, between the count and the
  // direction; the failing row of the same export has no such lines. Their values are the scripted
  // words put back together, -40 and -20 with their signs.
  EXPECT_EQ(monitor->Records()[1].text,
            std::string(kStamp) +
                "pAxNoArray[0] = 4;\npAxNoArray[1] = 5;\npSourceType = 1;\npPointCount = 2;\n"
                "pPointXArray[0] = 10;\npPointYArray[0] = -40;\npPointXArray[1] = -20;\npPointYArray[1] = 50;\n"
                "yLmtDir = 1;\nZOR_SegLmtGetParam(cardIndex=0,&pAxNoArray,pSourceType,&pPointXArray,&pPointYArray,"
                "&pPointCount,&pYLmtDir);rtn = 0x0\n\n");
}

}  // namespace
}  // namespace zor::test
