// Every export of the Ptps, cam and gear families in one table: the
// identifier and command code typed in from the card's command list, the
// call with one pointer replaced by null on request, the trace side and the
// expected trace record.  The sweeps check the argument errors, a failing
// card status and the trace.
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "card_fixture.h"
#include "export_sweep.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

// Inputs.
const TGearParam kGear{1000, -2000, 3, 4, 5, 6};
// The value lines print the numeric curve type, so this entry shows up in the ZOR_CamTableData
// record as pCurveType[0] = 3. One element is enough because the call passes a count of 1.
const int16_t kTypes[1] = {CAM_CURVE_PLOY3};
// Five different values, so two fields printed in the wrong order would change the record. A Ploy3
// point sends master, slave and vel but neither acc nor jerk, yet the trace prints all five
// numbers: the value lines do not depend on the curve type.
const TKeyPointParam kKey[1] = {{1, 2, 3, 4, 5}};
// The id array is optional, so it stays out of the numbered pointers and is never swapped for null
// in the sweep. The record names &pUserID without a value, so 9 does not appear there.
const uint32_t kIds[1] = {9};

// Outputs, with values that show in value lines.
struct Outputs {
  // The table entries share these fields, picking them by width and sign. Within one call each
  // pointer must get a field of its own, or two outputs would print the same value and a swap
  // would go unnoticed.
  uint16_t a, b, c;
  int16_t s;
  uint32_t u, v;
  int32_t x;
  double f, g, h, i, j;
  // Used by ZOR_GearGetParam alone, which fills the whole structure through one pointer.
  TGearParam gear;

  // Puts the outputs into the known state that the value lines in the table are typed from.
  // Changing a number here means retyping the records that print it: a = 11, for example, appears
  // as pMasterType, pStatus, pType, phasingSts and pTableNum.
  void Init() {
    // Clears the padding between fields as well, since the structure is handed to the sweep as raw
    // bytes. This holds only while every member is plain data; a std::string or a virtual method
    // here would be corrupted.
    std::memset(this, 0, sizeof *this);
    a = 11, b = 12, c = 13;
    // Negative, so that printing it as an unsigned word would give 65531 instead of -5.
    s = -5;
    // Both need their full unsigned 32 bits. Cut to 16 bits, 70000 would print as 4464; read as
    // signed, 4000000000 would print as -294967296.
    u = 70000, v = 4000000000u;
    // Below the range of int16_t: cut to 16 bits it would print as -4464.
    x = -70000;
    // Halves are exact in binary, so the six decimals in the records carry no rounding. The five
    // values differ, which ties each printed line to its own pointer.
    f = 1.5, g = 2.5, h = 3.5, i = 4.5, j = 5.5;
    // The records print the first five fields. The last one, 10, has no value line, but it is
    // still among the bytes returned by Outputs().
    gear = {70000, -80000, 7, 8, -9, 10};
  }
};
// At namespace scope because the calls in the table are lambdas without captures and need an
// object that outlives every test. The tests share it, so what one call writes stays until Init()
// runs again.
Outputs o;

// The trace side of an entry: the set side, the group that opens a family's Get records, or no
// trace at all. It is an unscoped enum so that the values convert to int in Groups() and in the
// list of groups to try.
enum Side : int { kSet = kSweepSet, kGearGroup = 10, kCamGroup = 13, kPtpsGroup = 18, kNone = kSweepUntraced };

using Export = SweepExport;

const std::vector<Export>& Exports() {
  // Built on the first call and kept until the program ends, so references to it stay valid. The
  // lambdas read o when they run, not when the table is built, so Init() may come later. The
  // identifier ends up in the high half of a return value and the card's status in the low half,
  // as in 0x383A0077; the records print just the low half, hence rtn = 0x5.
  static const std::vector<Export> all = {
      // ---- Ptps moves
      {"ZOR_PrfPtps", 0x3480, 0x1050, 0, kSet, [](int16_t c, int) { return ZOR_PrfPtps(c, 3); },
       "ZOR_PrfPtps(cardIndex=0,axNo=3);rtn = 0x5\n\n"},
      {"ZOR_SetPtpsBeginVel", 0x3481, 0x1051, 0, kSet, [](int16_t c, int) { return ZOR_SetPtpsBeginVel(c, 3, 1.5); },
       "ZOR_SetPtpsBeginVel(cardIndex=0,axNo=3,beginVel=1.500000);rtn = 0x5\n\n"},
      {"ZOR_SetPtpsEndVel", 0x3482, 0x1052, 0, kSet, [](int16_t c, int) { return ZOR_SetPtpsEndVel(c, 3, 2.5); },
       "ZOR_SetPtpsEndVel(cardIndex=0,axNo=3,endVel=2.500000);rtn = 0x5\n\n"},
      {"ZOR_SetPtpsMovePara", 0x3483, 0x1053, 0, kSet,
       [](int16_t c, int) { return ZOR_SetPtpsMovePara(c, 3, 10, 20, 30); },
       "ZOR_SetPtpsMovePara(cardIndex=0,axNo=3,tgtVel=10.000000,acc=20.000000,dec=30.000000);rtn = 0x5\n\n"},
      {"ZOR_StartPtpsMove", 0x3484, 0x1054, 0, kSet, [](int16_t c, int) { return ZOR_StartPtpsMove(c, 3, 100.5, 1); },
       "ZOR_StartPtpsMove(cardIndex=0,axNo=3,tgtPos=100.500000,posType=1);rtn = 0x5\n\n"},
      {"ZOR_StartPtpsMoveA", 0x3485, 0x1055, 0, kSet,
       [](int16_t c, int) { return ZOR_StartPtpsMoveA(c, 3, 100, 10, 2, 1); },
       "ZOR_StartPtpsMoveA(cardIndex=0,axNo=3,tgtPos=100.000000,startSlowPos=10.000000,startSlowVel=2.000000,"
       "posType=1);rtn = 0x5\n\n"},
      {"ZOR_StartPtpsMoveD", 0x3486, 0x1056, 0, kSet,
       [](int16_t c, int) { return ZOR_StartPtpsMoveD(c, 3, 100, 90, 3, 0); },
       "ZOR_StartPtpsMoveD(cardIndex=0,axNo=3,tgtPos=100.000000,stopSlowPos=90.000000,stopSlowVel=3.000000,"
       "posType=0);rtn = 0x5\n\n"},
      {"ZOR_StartPtpsMoveM", 0x3487, 0x1057, 0, kSet,
       [](int16_t c, int) { return ZOR_StartPtpsMoveM(c, 3, 100, 10, 2, 90, 3, 1); },
       "ZOR_StartPtpsMoveM(cardIndex=0,axNo=3,tgtPos=100.000000,startSlowPos=10.000000,startSlowVel=2.000000,"
       "stopSlowPos=90.000000,stopSlowVel=3.000000,posType=1);rtn = 0x5\n\n"},
      {"ZOR_UpdatePtpsMovePos", 0x3488, 0x1058, 0, kSet, [](int16_t c, int) { return ZOR_UpdatePtpsMovePos(c, 3, -50); },
       "ZOR_UpdatePtpsMovePos(cardIndex=0,axNo=3,tgtPos=-50.000000);rtn = 0x5\n\n"},
      {"ZOR_UpdatePtpsMoveVel", 0x3489, 0x1059, 0, kSet,
       [](int16_t c, int) { return ZOR_UpdatePtpsMoveVel(c, 3, 7.25); },
       "ZOR_UpdatePtpsMoveVel(cardIndex=0,axNo=3,tgtVel=7.250000);rtn = 0x5\n\n"},
      {"ZOR_UpdatePtpsMovePara", 0x348A, 0x105A, 0, kSet,
       [](int16_t c, int) { return ZOR_UpdatePtpsMovePara(c, 3, 10, 20, 30); },
       "ZOR_UpdatePtpsMovePara(cardIndex=0,axNo=3,tgtVel=10.000000,acc=20.000000,dec=30.000000);rtn = 0x5\n\n"},
      {"ZOR_UpdatePtpsMoveD", 0x348B, 0x105B, 0, kSet,
       [](int16_t c, int) { return ZOR_UpdatePtpsMoveD(c, 3, 100, 90, 3); },
       "ZOR_UpdatePtpsMoveD(cardIndex=0,axNo=3,tgtPos=100.000000,stopSlowPos=90.000000,stopSlowVel=3.000000);"
       "rtn = 0x5\n\n"},
      {"ZOR_GetPtpsBeginVel", 0x348C, 0x105C, 1, kPtpsGroup,
       [](int16_t c, int n) { return ZOR_GetPtpsBeginVel(c, 3, P(&o.f, 0, n)); },
       "pBeginVel = 1.500000;\nZOR_GetPtpsBeginVel(cardIndex=0,axNo=3,&pBeginVel);rtn = 0x5\n\n"},
      {"ZOR_GetPtpsEndVel", 0x348D, 0x105D, 1, kPtpsGroup,
       [](int16_t c, int n) { return ZOR_GetPtpsEndVel(c, 3, P(&o.g, 0, n)); },
       "pEndVel = 2.500000;\nZOR_GetPtpsEndVel(cardIndex=0,axNo=3,&pEndVel);rtn = 0x5\n\n"},
      {"ZOR_GetPtpsMovePara", 0x348E, 0x105E, 3, kPtpsGroup,
       [](int16_t c, int n) { return ZOR_GetPtpsMovePara(c, 3, P(&o.f, 0, n), P(&o.g, 1, n), P(&o.h, 2, n)); },
       "pTgtVel = 1.500000;\npAcc = 2.500000;\npDec = 3.500000;\n"
       "ZOR_GetPtpsMovePara(cardIndex=0,axNo=3,&pTgtVel,&pAcc,&pDec);rtn = 0x5\n\n"},
      {"ZOR_SetPtpsMoveParaEx", 0x3490, 0x1060, 0, kSet,
       [](int16_t c, int) { return ZOR_SetPtpsMoveParaEx(c, 3, 1, 2, 3, 4, 5); },
       "ZOR_SetPtpsMoveParaEx(cardIndex=0,axNo=3,tgtVel=1.000000,startAcc=2.000000,stopDec=3.000000,"
       "tgtAcc=4.000000,tgtDec=5.000000);rtn = 0x5\n\n"},
      {"ZOR_GetPtpsMoveParaEx", 0x3491, 0x1061, 5, kPtpsGroup,
       [](int16_t c, int n) {
         // The one entry that needs all five doubles. The numbers given to P run from 0 to 4 and
         // must match the pointer count 5 in the entry; with a smaller count the last pointers
         // would not be covered as null.
         return ZOR_GetPtpsMoveParaEx(c, 3, P(&o.f, 0, n), P(&o.g, 1, n), P(&o.h, 2, n), P(&o.i, 3, n),
                                      P(&o.j, 4, n));
       },
       "pTgtVel = 1.500000;\npStartAcc = 2.500000;\npStopDec = 3.500000;\npTgtAcc = 4.500000;\npTgtDec = 5.500000;\n"
       "ZOR_GetPtpsMovePara(cardIndex=0,axNo=3,&pTgtVel,&pStartAcc,&pStopDec,&pTgtAcc,&pTgtDec);rtn = 0x5\n\n"},

      // ---- electronic cam
      {"ZOR_CamPrf", 0x3800, 0x1300, 0, kSet, [](int16_t c, int) { return ZOR_CamPrf(c, 3); },
       "ZOR_CamPrf(cardIndex=0,axNo=3);rtn = 0x5\n\n"},
      {"ZOR_CamSetParam", 0x3801, 0x1301, 0, kSet, [](int16_t c, int) { return ZOR_CamSetParam(c, 3, 1, 2, 0); },
       "ZOR_CamSetParam(cardIndex=0,axNo=3,masterType=1,masterNo=2,dirMode=0);rtn = 0x5\n\n"},
      {"ZOR_CamGetParam", 0x3802, 0x1302, 3, kCamGroup,
       [](int16_t c, int n) { return ZOR_CamGetParam(c, 3, P(&o.a, 0, n), P(&o.b, 1, n), P(&o.c, 2, n)); },
       "pMasterType = 11;\npMasterNo = 12;\npDirMode = 13;\n"
       "ZOR_CamGetParam(cardIndex=0,axNo=3,&pMasterType,&pMasterNo,&pDirMode);rtn = 0x5\n\n"},
      {"ZOR_CamTableSelect", 0x3803, 0x1303, 0, kSet, [](int16_t c, int) { return ZOR_CamTableSelect(c, 3, 4); },
       "ZOR_CamTableSelect(cardIndex=0,axNo=3,tableId=4);rtn = 0x5\n\n"},
      {"ZOR_CamStart", 0x3804, 0x1304, 0, kSet, [](int16_t c, int) { return ZOR_CamStart(c, 3); },
       "ZOR_CamStart(cardIndex=0,axNo=3);rtn = 0x5\n\n"},
      {"ZOR_CamStop", 0x3805, 0x1305, 0, kSet, [](int16_t c, int) { return ZOR_CamStop(c, 3, 1); },
       "ZOR_CamStop(cardIndex=0,axNo=3,stopType=1);rtn = 0x5\n\n"},
      {"ZOR_CamGetStatus", 0x3806, 0x1306, 3, kCamGroup,
       [](int16_t c, int n) { return ZOR_CamGetStatus(c, 3, P(&o.a, 0, n), P(&o.b, 1, n), P(&o.u, 2, n)); },
       "pStatus = 11;\npTableId = 12;\npCurUserID = 70000;\n"
       "ZOR_CamGetStatus(cardIndex=0,axNo=3,&pStatus,&pTableId,&pCurUserID);rtn = 0x5\n\n"},
      {"ZOR_CamGetCurPos", 0x3807, 0x1307, 2, kCamGroup,
       [](int16_t c, int n) { return ZOR_CamGetCurPos(c, 3, P(&o.f, 0, n), P(&o.g, 1, n)); },
       "pMasterPos = 1.500000;\npSlavePos = 2.500000;\n"
       "ZOR_CamGetCurPos(cardIndex=0,axNo=3,&pMasterPos,&pSlavePos);rtn = 0x5\n\n"},
      {"ZOR_CamSetLoop", 0x3810, 0x1310, 0, kSet, [](int16_t c, int) { return ZOR_CamSetLoop(c, 3, 4000000000u); },
       "ZOR_CamSetLoop(cardIndex=0,axNo=3,loop=4000000000);rtn = 0x5\n\n"},
      {"ZOR_CamGetLoop", 0x3811, 0x1311, 2, kCamGroup,
       [](int16_t c, int n) { return ZOR_CamGetLoop(c, 3, P(&o.u, 0, n), P(&o.v, 1, n)); },
       "pCurLoop = 70000;\npLoop = 4000000000;\nZOR_CamGetLoop(cardIndex=0,axNo=3,&pCurLoop,&pLoop);rtn = 0x5\n\n"},
      {"ZOR_CamSetEvent", 0x3812, 0x1312, 0, kSet, [](int16_t c, int) { return ZOR_CamSetEvent(c, 3, 1, -2000); },
       "ZOR_CamSetEvent(cardIndex=0,axNo=3,type=1,masterPos=-2000);rtn = 0x5\n\n"},
      {"ZOR_CamGetEvent", 0x3813, 0x1313, 2, kCamGroup,
       [](int16_t c, int n) { return ZOR_CamGetEvent(c, 3, P(&o.a, 0, n), P(&o.x, 1, n)); },
       "pType = 11;\npMasterPos = -70000;\nZOR_CamGetEvent(cardIndex=0,axNo=3,&pType,&pMasterPos);rtn = 0x5\n\n"},
      {"ZOR_CamPhasing", 0x3820, 0x1320, 0, kSet, [](int16_t c, int) { return ZOR_CamPhasing(c, 3, 10, 2, 3, 4, -1); },
       "ZOR_CamPhasing(cardIndex=0,axNo=3,phaseShift=10.000000,phaseVel=2.000000,phaseAcc=3.000000,"
       "phaseDec=4.000000,phaseShiftType=-1);rtn = 0x5\n\n"},
      {"ZOR_CamPhasingDist", 0x3821, 0x1321, 0, kSet,
       [](int16_t c, int) { return ZOR_CamPhasingDist(c, 3, 10, 100, 0.25, 0.5, 1); },
       "ZOR_CamPhasingDist(cardIndex=0,axNo=3,phaseShift=10.000000,masterDist=100.000000,accDistRatio=0.250000,"
       "decDistRatio=0.500000,phaseShiftType=1);rtn = 0x5\n\n"},
      {"ZOR_CamStopPhasing", 0x3822, 0x1320, 0, kSet, [](int16_t c, int) { return ZOR_CamStopPhasing(c, 3); },
       "ZOR_CamStopPhasing(cardIndex=0,axNo=3);rtn = 0x5\n\n"},
      {"ZOR_CamGetPhasing", 0x3823, 0x1323, 3, kCamGroup,
       [](int16_t c, int n) { return ZOR_CamGetPhasing(c, 3, P(&o.a, 0, n), P(&o.f, 1, n), P(&o.g, 2, n)); },
       "phasingSts = 11;\npPhase = 1.500000;\npPhaseVel = 2.500000;\n"
       "ZOR_CamGetPhasing(cardIndex=0,axNo=3,&phasingSts,&pPhase,&pPhaseVel);rtn = 0x5\n\n"},
      {"ZOR_CamTableClrData", 0x3830, 0x1330, 0, kSet, [](int16_t c, int) { return ZOR_CamTableClrData(c, 4); },
       "ZOR_CamTableClrData(cardIndex=0,tableId=4);rtn = 0x5\n\n"},
      {"ZOR_CamTableGetSpace", 0x3831, 0x1331, 1, kCamGroup,
       [](int16_t c, int n) { return ZOR_CamTableGetSpace(c, 3, P(&o.u, 0, n)); },
       "pSpace = 70000;\nZOR_CamTableGetSpace(cardIndex=0,axNo=3,&pSpace);rtn = 0x5\n\n"},
      {"ZOR_CamTableResize", 0x3832, 0x1332, 0, kSet, [](int16_t c, int) { return ZOR_CamTableResize(c, 8); },
       "ZOR_CamTableResize(cardIndex=0,tableNum=8);rtn = 0x5\n\n"},
      {"ZOR_CamTableGetInfo", 0x3833, 0x1333, 2, kCamGroup,
       [](int16_t c, int n) { return ZOR_CamTableGetInfo(c, P(&o.a, 0, n), P(&o.u, 1, n)); },
       "pTableNum = 11;\npTableSize = 70000;\nZOR_CamTableGetInfo(cardIndex=0,&pTableNum,&pTableSize);rtn = 0x5\n\n"},
      {"ZOR_CamTableLine", 0x3834, 0x1334, 0, kNone, [](int16_t c, int) { return ZOR_CamTableLine(c, 4, 1, 2, 7); },
       ""},
      {"ZOR_CamTableParab", 0x3835, 0x1335, 0, kNone,
       [](int16_t c, int) { return ZOR_CamTableParab(c, 4, 1, 2, 0.5, 7); }, ""},
      {"ZOR_CamTablePercent", 0x3836, 0x1336, 0, kNone,
       [](int16_t c, int) { return ZOR_CamTablePercent(c, 4, 1, 2, 50, 7); }, ""},
      {"ZOR_CamTablePloy3", 0x3837, 0x1337, 0, kNone,
       [](int16_t c, int) { return ZOR_CamTablePloy3(c, 4, 1, 2, 0.5, 7); }, ""},
      {"ZOR_CamTablePloy5", 0x3838, 0x1338, 0, kNone,
       [](int16_t c, int) { return ZOR_CamTablePloy5(c, 4, 1, 2, 0.5, 0.1, 7); }, ""},
      {"ZOR_CamTablePloy7", 0x3839, 0x1339, 0, kNone,
       [](int16_t c, int) { return ZOR_CamTablePloy7(c, 4, 1, 2, 0.5, 0.1, 0.01, 7); }, ""},
      // Pointer 0 is the key points: a null curve-type array is refused
      // before the card index is looked at (its own test below).
      {"ZOR_CamTableData", 0x383A, 0x133A, 2, kSet,
       [](int16_t c, int n) { return ZOR_CamTableData(c, 4, 1, P(kTypes, 1, n), P(kKey, 0, n), kIds); },
       "pCurveType[0] = 3;\npKeyPointParam[0] = 1.000000;\npKeyPointParam[1] = 2.000000;\n"
       "pKeyPointParam[2] = 3.000000;\npKeyPointParam[3] = 4.000000;\npKeyPointParam[4] = 5.000000;\n"
       "ZOR_CamTableData(cardIndex=0,tableId=4,count=1,&pCurveType,&pKeyPointParam,&pUserID);rtn = 0x5\n\n"},

      // ---- electronic gear
      {"ZOR_GearPrf", 0x3600, 0x1100, 0, kSet, [](int16_t c, int) { return ZOR_GearPrf(c, 3); },
       "ZOR_GearPrf(cardIndex=0,axNo=3);rtn = 0x5\n\n"},
      {"ZOR_GearSetParam", 0x3601, 0x1101, 1, kSet,
       [](int16_t c, int n) { return ZOR_GearSetParam(c, 3, P(&kGear, 0, n)); },
       "pGearParam.masterScale = 1000;\npGearParam.slaveScale = -2000;\npGearParam.masterNo = 3;\n"
       "pGearParam.masterType = 4;\npGearParam.dirMode = 5;\n"
       "ZOR_GearSetParam(cardIndex=0,axNo=3,&pGearParam);rtn = 0x5\n\n"},
      {"ZOR_GearGetParam", 0x3602, 0x1102, 1, kGearGroup,
       [](int16_t c, int n) { return ZOR_GearGetParam(c, 3, P(&o.gear, 0, n)); },
       "pGearParam.masterScale = 70000;\npGearParam.slaveScale = -80000;\npGearParam.masterNo = 7;\n"
       "pGearParam.masterType = 8;\npGearParam.dirMode = -9;\n"
       "ZOR_GearGetParam(cardIndex=0,axNo=3,&pGearParam);rtn = 0x5\n\n"},
      {"ZOR_GearStart", 0x3605, 0x1105, 0, kSet, [](int16_t c, int) { return ZOR_GearStart(c, 3); },
       "ZOR_GearStart(cardIndex=0,axNo=3);rtn = 0x5\n\n"},
      {"ZOR_GearStop", 0x3606, 0x1106, 0, kSet, [](int16_t c, int) { return ZOR_GearStop(c, 3, 2); },
       "ZOR_GearStop(cardIndex=0,axNo=3);rtn = 0x5\n\n"},
      {"ZOR_GearGetStatus", 0x3607, 0x1107, 2, kGearGroup,
       [](int16_t c, int n) { return ZOR_GearGetStatus(c, 3, P(&o.a, 0, n), P(&o.s, 1, n)); },
       "pStatus = 11;\npErr = -5;\nZOR_GearGetStatus(cardIndex=0,axNo=3,&pStatus,&pErr);rtn = 0x5\n\n"},
      {"ZOR_GearUpdateScale", 0x3608, 0x1108, 0, kSet,
       [](int16_t c, int) { return ZOR_GearUpdateScale(c, 3, 3, -4, 100000); },
       "ZOR_GearUpdateScale(cardIndex=0,axNo=3,masterScale=3,slaveScale=-4,masterDis=100000);rtn = 0x5\n\n"},
  };
  return all;
}

// 17 Ptps, 27 cam and 7 gear exports. The sweeps see only what is in the table, so an entry lost
// in an edit would otherwise pass silently. Adding an export means raising this number too.
TEST(AxMotionExports, TheTableHoldsTheThreeFamilies) { EXPECT_EQ(Exports().size(), 51u); }

// Supplies the shared sweep with what is particular to these families: the table, the output
// object and the group numbers. The checks themselves live in the base class.
class AxMotionSweep : public ExportSweep {
 protected:
  const std::vector<SweepExport>& Table() const override { return Exports(); }
  void InitOutputs() override { o.Init(); }
  // The whole object as bytes, not just the fields one call uses, so a write to a neighbouring
  // field can be noticed too.
  OutputBytes Outputs() const override { return {&o, sizeof o}; }
  // The groups that have getters in the table. kSet and kNone are sides without a group of their
  // own and do not belong here.
  std::vector<int> Groups() const override { return {kGearGroup, kCamGroup, kPtpsGroup}; }
};

TEST_F(AxMotionSweep, ArgumentErrorsSendNothingAndTakeNoLock) {
  // A bad argument has to be refused before the command mutex is taken; otherwise a call that
  // sends nothing could still wait behind another thread's transfer, which for a bulk load spans
  // several requests.
  ExpectArgumentErrorsSendNothing({CardMutexSlot::DspCmd});
}

// When the card refuses a command, the caller's variables must keep their old values, and the
// return value joins the export's identifier to the low 16 bits of the status. In the cam table
// tests a status of 0x00010077 comes back as 0x383A0077: the upper half of the status is dropped.
TEST_F(AxMotionSweep, CardStatusKeepsOutputsAndItsLowHalf) { ExpectCardStatusKeepsOutputs(); }

// Runs the same table, outputs and groups with the trace in place, as a suite separate from the
// untraced sweeps.
class AxMotionTrace : public TracedSweep<AxMotionSweep> {};

// Compares against the text typed in each entry. The six single-point cam loads are marked kNone
// and have an empty text, so for them the expectation is that no record appears.
TEST_F(AxMotionTrace, EveryRecordWithItsGroups) { ExpectEveryRecord(); }

// Each group opens its own family's Get side and no other (7, the
// point-to-point group, opens none of them).
TEST_F(AxMotionTrace, GetSideOnlyWithItsGroup) {
  // 0 is in the list for the same reason as 7: it equals none of 10, 13 and 18, so the absence of
  // Get records is tried as well as their presence.
  ExpectGetSideOnlyWithItsGroup({0, kGearGroup, kCamGroup, kPtpsGroup, 7});
}

// The bulk load: a good call without the tag, the values of the first point;
// a bad curve type returns before the frame and leaves no record; a call
// with no points reads neither array.
TEST_F(AxMotionTrace, TableDataRecords) {
  // The card accepts the bulk load with status 0, so the first call below ends in rtn = 0x0 and
  // its record has no ERROR tag.
  ScriptDsp(0x133A, 0);
  const int16_t types[2] = {CAM_CURVE_LINE, CAM_CURVE_PLOY7};
  // The second point has values unlike the first, so if the trace went on past the first point, 10
  // and 20 would show up in the record.
  const TKeyPointParam keys[2] = {{0, 0, 0, 0, 0}, {10, 20, 1, 2, 3}};
  // The count is 2, but the value lines stop after point 0. The indexes 0 to 4 of pKeyPointParam
  // number the five fields of that one point, not five points.
  EXPECT_EQ(RecordOf([&] { return ZOR_CamTableData(0, 1, 2, types, keys, nullptr); }),
            std::string(kStamp) +
                "pCurveType[0] = 0;\npKeyPointParam[0] = 0.000000;\npKeyPointParam[1] = 0.000000;\n"
                "pKeyPointParam[2] = 0.000000;\npKeyPointParam[3] = 0.000000;\npKeyPointParam[4] = 0.000000;\n"
                "ZOR_CamTableData(cardIndex=0,tableId=1,count=2,&pCurveType,&pKeyPointParam,&pUserID);rtn = 0x0\n\n");
  // The bad type sits last, behind a good one, so the check has to walk the whole count to find
  // it.
  const int16_t bad[2] = {CAM_CURVE_LINE, 6};
  // An empty string means no record at all, not even one tagged ERROR. The caller learns of the
  // bad type from the return value alone.
  EXPECT_EQ(RecordOf([&] { return ZOR_CamTableData(0, 1, 2, bad, keys, nullptr); }), "");
  // Null key points are an error even with a count of 0, although no point would be read. The
  // types array is valid here, yet there is no pCurveType line, because without points there is no
  // first value to print.
  EXPECT_EQ(RecordOf([&] { return ZOR_CamTableData(0, 1, 0, types, nullptr, nullptr); }),
            std::string("ERROR  ") + kStamp +
                "ZOR_CamTableData(cardIndex=0,tableId=1,count=0,&pCurveType,&pKeyPointParam,&pUserID);rtn = 0x9\n\n");
  // Unlike a bad curve type, a null type array does leave a record. Its pCurveType line is
  // missing, while the key points, which are valid, are still printed.
  EXPECT_EQ(RecordOf([&] { return ZOR_CamTableData(0, 1, 1, nullptr, keys, nullptr); }),
            std::string("ERROR  ") + kStamp +
                "pKeyPointParam[0] = 0.000000;\npKeyPointParam[1] = 0.000000;\npKeyPointParam[2] = 0.000000;\n"
                "pKeyPointParam[3] = 0.000000;\npKeyPointParam[4] = 0.000000;\n"
                "ZOR_CamTableData(cardIndex=0,tableId=1,count=1,&pCurveType,&pKeyPointParam,&pUserID);rtn = 0x9\n\n");
  // Only the first of the four calls got as far as the card. Its two points fit one request: 3
  // words of header, 11 for the Line and 23 for the Ploy7 make 37, far below the 269 words that
  // the largest packed request in the cam table tests reaches.
  EXPECT_TRUE(DspRequests().size() == 1u);
}

}  // namespace
}  // namespace zor::test
