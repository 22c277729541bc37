// Every export of error compensation and point-time packets in one table:
// the identifier and first request typed in from the card's command list,
// the call with one pointer left out on request, the trace side and the
// expected record, run through the families' sweeps; then the records of
// calls that learn their lengths from the card.
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export_sweep.h"
#include "trace_monitor.h"

namespace zor::test {
namespace {

// Inputs.
const int32_t kPos[2] = {10, 20};
const int32_t kNeg[2] = {-10, -20};
const int32_t kData[2] = {-7, 8};
const uint16_t kMask[2] = {4, 5};
// The call reads one threshold per axis that the card reports, so a script must not announce more
// than three axes with this array.
const double kThresholds[3] = {1.5, 2.5, 3.5};
// Positions run point by point, all axes of one point together. With dataNum 2 these four values
// cover two points of two axes; a script with one axis uses the first two.
const double kPoints[4] = {1.0, 2.0, 3.0, 4.0};
const uint16_t kTypes[2] = {0, 1};
// Dimension 2 out of three possible entries: the expected record prints entry 1, then entry 0, and
// the third column (12, -3, -300000, 52, 70002) must not turn up. Start positions and steps lie
// outside 16 bits, so a narrowed field would print a different number.
const TTableCompParam kParam{3, 2, {10, 11, 12}, {-1, -2, -3}, {-100000, -200000, -300000}, {50, 51, 52},
                             {70000, 70001, 70002}};

// Outputs, with values that show in value lines.
struct Outputs {
  uint16_t a;
  int16_t cnt16;
  int32_t x, y;
  uint32_t cnt32, size;
  double f;
  int32_t pos[2], neg[2], data[2];
  double th[4];
  TTableCompParam param;

  // Every byte is set first, padding included, because CompPtSweep::Outputs hands the whole object
  // out as raw bytes; a field without its own value below is then zero. The expected getter
  // records in Exports() quote these numbers, since a call that ends in status 5 leaves its
  // outputs as they were. A changed value here needs the same change there.
  void Init() {
    std::memset(this, 0, sizeof *this);
    a = 11;
    cnt16 = 2;
    x = -70000, y = 80000;
    // 65538, whose low 16 bits are 2: the record of ZOR_TableCompGetTable must show 2, not the
    // full number.
    cnt32 = 0x10002;
    size = 100000;
    f = 1.5;
    pos[0] = 31, pos[1] = 32, neg[0] = -31, neg[1] = -32;
    data[0] = 41, data[1] = 42;
    th[0] = 0.25, th[1] = 0.5;
    // Dimension 1, so only the first of the three entries is printed: 20, 1, -5, 8 and 11. The
    // other numbers would show only if the record ignored the dimension.
    param = {6, 1, {20, 21, 22}, {1, 2, 3}, {-5, -6, -7}, {8, 9, 10}, {11, 12, 13}};
  }
};
// At namespace scope because the calls in the table are lambdas without captures that get just a
// card index and a pointer number. The rows share this state, so InitOutputs has to refresh it
// before values are compared.
Outputs o;

// Passes p on, or null when its number k equals nullPtr. With n = 1 the first row calls
// ZOR_SetAxScrewCompTable with kPos and a null negative table; an n that matches no k leaves every
// pointer in place.
template <class T>
T* P(T* p, int k, int nullPtr) {
  return k == nullPtr ? nullptr : p;
}

// kSet marks the rows without outputs; a getter row carries the number of its family's trace group
// instead, 2 for packets and 12 for compensation.
constexpr int kSet = kSweepSet, kPtGroup = 2, kCompGroup = 12;

// A row holds the name, the export's identifier, the first request the card sees, the number of
// pointers to leave out one at a time, the group, the call and the record. Pointer numbers in a
// call start at 0 and must stay below the row's count: three pointers mean 0, 1 and 2. The
// identifier is also the high half of a failing return value, as 0x5030 in 0x50300009. Every
// record ends in 0x5, so it describes a call that the card refused.
const std::vector<SweepExport>& Exports() {
  static const std::vector<SweepExport> all = {
      // ---- error compensation
      {"ZOR_SetAxScrewCompTable", 0x9000, 0x5000, 2, kSet,
       [](int16_t c, int n) { return ZOR_SetAxScrewCompTable(c, 1, 2, P(kPos, 0, n), P(kNeg, 1, n)); },
       "pPosCompArray = 10.000000;\npNegCompArray = -10.000000;\n"
       "ZOR_SetAxScrewCompTable(cardIndex=0,tableId=1,cnt=2,&pPosCompArray,&pNegCompArray);rtn = 0x5\n\n"},
      {"ZOR_GetAxScrewCompTable", 0x9001, 0x5001, 3, kCompGroup,
       [](int16_t c, int n) {
         return ZOR_GetAxScrewCompTable(c, 1, P(&o.cnt16, 0, n), P(o.pos, 1, n), P(o.neg, 2, n));
       },
       "pCnt = 2;\npPosCompArray = 31;\npNegCompArray = -31;\n"
       "ZOR_GetAxScrewCompTable(cardIndex=0,tableId=1,&pCnt,&pPosCompArray,&pNegCompArray);rtn = 0x5\n\n"},
      {"ZOR_SetAxScrewCompParam", 0x9002, 0x5004, 0, kSet,
       [](int16_t c, int) { return ZOR_SetAxScrewCompParam(c, 3, 40, -5000, 120000); },
       "ZOR_SetAxScrewCompTable(cardIndex=0,axNo=3,pointCnt=40,startPos=-5000,len=120000);rtn = 0x5\n\n"},
      {"ZOR_GetAxScrewCompParam", 0x9003, 0x5005, 3, kCompGroup,
       [](int16_t c, int n) { return ZOR_GetAxScrewCompParam(c, 3, P(&o.a, 0, n), P(&o.x, 1, n), P(&o.y, 2, n)); },
       "pPointCnt = 11;\npStartPos = -70000;\npLen = 80000;\n"
       "ZOR_GetAxScrewCompParam(cardIndex=0,axNo=3,&pPointCnt,&pStartPos,&pLen);rtn = 0x5\n\n"},
      {"ZOR_EnableAxScrewComp", 0x9004, 0x5006, 0, kSet,
       [](int16_t c, int) { return ZOR_EnableAxScrewComp(c, 3, 1); },
       "ZOR_EnableAxScrewComp(cardIndex=0,axNo=3,enable=1);rtn = 0x5\n\n"},
      {"ZOR_GetAxScrewCompSts", 0x9005, 0x5007, 2, kCompGroup,
       [](int16_t c, int n) { return ZOR_GetAxScrewCompSts(c, 3, P(&o.a, 0, n), P(&o.f, 1, n)); },
       "pEnable = 11;\npCompVal = 1.500000;\nZOR_GetAxScrewCompSts(cardIndex=0,axNo=3,&pEnable,&pCompVal);rtn = 0x5\n\n"},
      {"ZOR_TableCompSetTable", 0x9020, 0x5020, 1, kSet,
       [](int16_t c, int n) { return ZOR_TableCompSetTable(c, 4, 2, P(kData, 0, n)); },
       "pData = -7.000000;\nZOR_TableCompSetTable(cardIndex=0,tableId=4,cnt=2,&pData);rtn = 0x5\n\n"},
      // The count line shows the low 16 bits of the count.
      {"ZOR_TableCompGetTable", 0x9021, 0x5021, 2, kCompGroup,
       [](int16_t c, int n) { return ZOR_TableCompGetTable(c, 4, P(&o.cnt32, 0, n), P(o.data, 1, n)); },
       "pCnt = 2;\npData = 41;\nZOR_TableCompGetTable(cardIndex=0,tableId=4,&pCnt,&pData);rtn = 0x5\n\n"},
      {"ZOR_TableCompSetParam", 0x9022, 0x5024, 1, kSet,
       [](int16_t c, int n) { return ZOR_TableCompSetParam(c, 3, P(&kParam, 0, n)); },
       "pTTableCompParam.tableId = 3;\npTTableCompParam.dimension = 2;\n"
       "pTTableCompParam.srcAxNo[1] = 11;\npTTableCompParam.srcType[1] = -2;\npTTableCompParam.startPos[1] = -200000;\n"
       "pTTableCompParam.count[1] = 51;\npTTableCompParam.step[1] = 70001;\n"
       "pTTableCompParam.srcAxNo[0] = 10;\npTTableCompParam.srcType[0] = -1;\npTTableCompParam.startPos[0] = -100000;\n"
       "pTTableCompParam.count[0] = 50;\npTTableCompParam.step[0] = 70000;\n"
       "ZOR_TableCompSetParam(cardIndex=0,axNo=3,&pTTableCompParam);rtn = 0x5\n\n"},
      {"ZOR_TableCompGetParam", 0x9023, 0x5025, 1, kCompGroup,
       [](int16_t c, int n) { return ZOR_TableCompGetParam(c, 3, P(&o.param, 0, n)); },
       "pTTableCompParam.tableId = 6;\npTTableCompParam.dimension = 1;\n"
       "pTTableCompParam.srcAxNo[0] = 20;\npTTableCompParam.srcType[0] = 1;\npTTableCompParam.startPos[0] = -5;\n"
       "pTTableCompParam.count[0] = 8;\npTTableCompParam.step[0] = 11;\n"
       "ZOR_TableCompGetParam(cardIndex=0,axNo=3,&pTTableCompParam);rtn = 0x5\n\n"},
      {"ZOR_TableCompEnable", 0x9024, 0x5026, 0, kSet,
       [](int16_t c, int) { return ZOR_TableCompEnable(c, 3, 0); },
       "ZOR_TableCompEnable(cardIndex=0,axNo=3,enable=0);rtn = 0x5\n\n"},
      {"ZOR_TableCompGetSts", 0x9025, 0x5027, 2, kCompGroup,
       [](int16_t c, int n) { return ZOR_TableCompGetSts(c, 3, P(&o.a, 0, n), P(&o.f, 1, n)); },
       "pEnable = 11;\npCompVal = 1.500000;\nZOR_TableCompGetSts(cardIndex=0,axNo=3,&pEnable,&pCompVal);rtn = 0x5\n\n"},
      {"ZOR_TableCompTableResize", 0x9026, 0x5028, 0, kSet,
       [](int16_t c, int) { return ZOR_TableCompTableResize(c, 8); },
       "ZOR_TableCompTableResize(cardIndex=0,tableNum=8);rtn = 0x5\n\n"},
      {"ZOR_TableCompTableGetInfo", 0x9027, 0x5029, 2, kCompGroup,
       [](int16_t c, int n) { return ZOR_TableCompTableGetInfo(c, P(&o.a, 0, n), P(&o.size, 1, n)); },
       "pTableNum = 11;\npTableSize = 100000;\nZOR_TableCompTableGetInfo(cardIndex=0,&pTableNum,&pTableSize);rtn = 0x5\n\n"},
      {"ZOR_SetAxCompPos", 0x9040, 0x5040, 0, kSet,
       [](int16_t c, int) { return ZOR_SetAxCompPos(c, 3, 1.5, 0.25, -1); },
       "ZOR_SetAxCompPos(cardIndex=0,axNo=3,compPos=1.500000,compTime=0.250000,posType=-1);rtn = 0x5\n\n"},
      {"ZOR_GetAxCompSts", 0x9041, 0x5041, 2, kCompGroup,
       [](int16_t c, int n) { return ZOR_GetAxCompSts(c, 3, P(&o.a, 0, n), P(&o.f, 1, n)); },
       "pSts = 11;\npCompPos = 1.500000;\nZOR_SetAxCompPos(cardIndex=0,axNo=3,&pSts,&pCompPos);rtn = 0x5\n\n"},

      // ---- point-time packets
      {"ZOR_SetupPtPackSys", 0x5000, 0x3000, 1, kSet,
       [](int16_t c, int n) { return ZOR_SetupPtPackSys(c, 1, P(kMask, 0, n), 2); },
       "pMaskcmdNo[0] = 4;\npMaskcmdNo[1] = 5;\nZOR_SetupPtPackSys(cardIndex=0,sysNo=1,&pMaskcmdNo,maxAxNum=2);rtn = 0x5\n\n"},
      {"ZOR_DeletePtPackSys", 0x5001, 0x3001, 0, kSet, [](int16_t c, int) { return ZOR_DeletePtPackSys(c, 1); },
       "ZOR_DeletePtPackSys(cardIndex=0,sysNo=1);rtn = 0x5\n\n"},
      {"ZOR_SetPtPackIncMode", 0x5010, 0x3010, 0, kSet,
       [](int16_t c, int) { return ZOR_SetPtPackIncMode(c, 1, 1); },
       "ZOR_SetPtPackIncMode(cardIndex=0,sysNo=1,incMode=1);rtn = 0x5\n\n"},
      {"ZOR_GetPtPackIncMode", 0x5011, 0x3011, 1, kPtGroup,
       [](int16_t c, int n) { return ZOR_GetPtPackIncMode(c, 1, P(&o.a, 0, n)); },
       "pIncMode = 11;\nZOR_GetPtPackIncMode(cardIndex=0,sysNo=1,&pIncMode);rtn = 0x5\n\n"},
      // The axis count is not known yet: no threshold lines.
      {"ZOR_EnablePtPackNoDataProtect", 0x5012, 0x3002, 1, kSet,
       [](int16_t c, int n) { return ZOR_EnablePtPackNoDataProtect(c, 1, P(kThresholds, 0, n)); },
       "ZOR_EnablePtPackNoDataProtect(cardIndex=0,sysNo=1,&thresholdVel);rtn = 0x5\n\n"},
      {"ZOR_DisablePtPackNoDataProtect", 0x5013, 0x3013, 0, kSet,
       [](int16_t c, int) { return ZOR_DisablePtPackNoDataProtect(c, 1); },
       "ZOR_DisablePtPackNoDataProtect(cardIndex=0,sysNo=1);rtn = 0x5\n\n"},
      {"ZOR_GetPtPackNoDataProtectStatus", 0x5014, 0x3014, 2, kPtGroup,
       [](int16_t c, int n) { return ZOR_GetPtPackNoDataProtectStatus(c, 1, P(&o.a, 0, n), P(o.th, 1, n)); },
       "enSts = 11;\nZOR_GetPtPackNoDataProtectStatus(cardIndex=0,sysNo=1,&enSts,&thresholdVel);rtn = 0x5\n\n"},
      // Its pointers are tested before the card index (pt_test.cpp): left out of the sweep's null cases.
      {"ZOR_AddMotionPointPtPack", 0x5030, 0x3002, 0, kSet,
       [](int16_t c, int n) { return ZOR_AddMotionPointPtPack(c, 1, P(kPoints, 0, n), P(kTypes, 1, n), 0.01, 2); },
       "pType[0] = 0;\npType[1] = 1;\n"
       "ZOR_AddMotionPointPtPack(cardIndex=0,sysNo=1,&pPos,&pType,T=0.010000,dataNum=2);rtn = 0x5\n\n"},
      {"ZOR_AddDoPointPtPack", 0x5031, 0x3021, 0, kSet,
       [](int16_t c, int) { return ZOR_AddDoPointPtPack(c, 1, 7, 1, 0); },
       "ZOR_AddDoPointPtPack(cardIndex=0,sysNo=1,DONo=7,dotype=1,dolevel=0);rtn = 0x5\n\n"},
      {"ZOR_StartPtPack", 0x5040, 0x3030, 0, kSet, [](int16_t c, int) { return ZOR_StartPtPack(c, 1); },
       "ZOR_StartPtPack(cardIndex=0,sysNo=1);rtn = 0x5\n\n"},
      {"ZOR_StopPtPack", 0x5041, 0x3031, 0, kSet, [](int16_t c, int) { return ZOR_StopPtPack(c, 1, 1); },
       "ZOR_StopPtPack(cardIndex=0,sysNo=1,type=1);rtn = 0x5\n\n"},
      {"ZOR_ClrPtPackData", 0x5042, 0x3032, 0, kSet, [](int16_t c, int) { return ZOR_ClrPtPackData(c, 1); },
       "ZOR_ClrPtPackData(cardIndex=0,sysNo=1);rtn = 0x5\n\n"},
      {"ZOR_ClrPtPackError", 0x5043, 0x3033, 0, kSet, [](int16_t c, int) { return ZOR_ClrPtPackError(c, 1); },
       "ZOR_ClrPtPackError(cardIndex=0,sysNo=1);rtn = 0x5\n\n"},
      {"ZOR_GetPtPackRestSpace", 0x5050, 0x3040, 1, kPtGroup,
       [](int16_t c, int n) { return ZOR_GetPtPackRestSpace(c, 1, P(&o.a, 0, n)); },
       "pSpace = 11;\nZOR_GetPtPackRestSpace(cardIndex=0,sysNo=1,&pSpace);rtn = 0x5\n\n"},
      {"ZOR_GetPtPackStatus", 0x5051, 0x3041, 1, kPtGroup,
       [](int16_t c, int n) { return ZOR_GetPtPackStatus(c, 1, P(&o.a, 0, n)); },
       "pStatus = 11;\nZOR_GetPtPackStatus(cardIndex=0,sysNo=1,&pStatus);rtn = 0x5\n\n"},
      {"ZOR_GetPtPackError", 0x5052, 0x3042, 1, kPtGroup,
       [](int16_t c, int n) { return ZOR_GetPtPackError(c, 1, P(&o.a, 0, n)); },
       "err = 11;\nZOR_GetPtPackError(cardIndex=0,sysNo=1,&err);rtn = 0x5\n\n"},
      {"ZOR_GetPtPackArrivalSts", 0x5053, 0x3043, 1, kPtGroup,
       [](int16_t c, int n) { return ZOR_GetPtPackArrivalSts(c, 1, P(&o.a, 0, n)); },
       "pSts = 11;\nZOR_GetPtPackArrivalSts(cardIndex=0,sysNo=1,&pSts);rtn = 0x5\n\n"},
  };
  return all;
}

// 16 compensation rows and 17 packet rows. A row lost or added by mistake fails here, where the
// sweeps would just run over whatever the table holds.
TEST(CompPtExports, TheTableHoldsBothFamilies) { EXPECT_EQ(Exports().size(), 33u); }

// Plugs this table and its output record into ExportSweep; the sweeps themselves live in the base
// class and reach the data through these four overrides.
class CompPtSweep : public ExportSweep {
 protected:
  const std::vector<SweepExport>& Table() const override { return Exports(); }
  void InitOutputs() override { o.Init(); }
  OutputBytes Outputs() const override { return {&o, sizeof o}; }
  // Has to name every group that a getter row above carries.
  std::vector<int> Groups() const override { return {kPtGroup, kCompGroup}; }
};

TEST_F(CompPtSweep, ArgumentErrorsSendNothingAndTakeNoLock) { ExpectArgumentErrorsSendNothing({CardMutexSlot::DspCmd}); }
// The card's status can be wider than 16 bits, and just its low half reaches the caller: 0x10077
// comes back as 0x77 under the export's identifier.
TEST_F(CompPtSweep, CardStatusKeepsOutputsAndItsLowHalf) { ExpectCardStatusKeepsOutputs(); }

class CompPtTrace : public CompPtSweep {
 protected:
  // The base must be up before the trace starts, and TearDown undoes the two in reverse, so the
  // trace ends while the card fixture still exists.
  void SetUp() override {
    CompPtSweep::SetUp();
    StartTrace();
  }
  void TearDown() override {
    StopTrace();
    CompPtSweep::TearDown();
  }
};

TEST_F(CompPtTrace, EveryRecordWithItsGroups) { ExpectEveryRecord(); }
TEST_F(CompPtTrace, GetSideOnlyWithItsGroup) { ExpectGetSideOnlyWithItsGroup({0, kPtGroup, kCompGroup}); }

// Answer to request 0x3002: free places, axis count, a zero for absolute input, then a velocity
// limit and last position for each axis. A double takes four words, so three axes give 3 + 3 * 8 =
// 27 words. The default of 256 places is just enough for the longest stream a call accepts, and
// the limit of 1e300 keeps the velocity check out of these tests.
Words Info(int axes, uint16_t rest = 256) {
  Words w;
  w.u16(rest).u16(static_cast<uint16_t>(axes)).u16(0);
  for (int k = 0; k < axes; ++k) w.f64(1e300).f64(0);
  return w;
}

// Calls whose lines depend on what the card said: one line per axis or
// position once the axis count is known (also when a later request fails),
// entries of the record as the card sent them, no table value when the
// table is empty.
TEST_F(CompPtTrace, RecordsShapedByTheAnswers) {
  SetGroups(true);
  struct Case {
    const char* name;
    std::function<void()> script;
    std::function<ApiRtn()> call;
    std::string record;  // after the time stamp
  };
  static double th[4];
  static TTableCompParam param;
  static uint16_t en;
  TTableCompParam three{};
  three.tableId = 1, three.dimension = 3;
  for (int d = 0; d < 3; ++d) three.srcAxNo[d] = static_cast<int16_t>(d), three.step[d] = 100 + d;
  Words paramAnswer;
  paramAnswer.i16(1).i16(3);
  for (int d = 0; d < 3; ++d) paramAnswer.i16(three.srcAxNo[d]).i16(0).i32(0).i32(0).i32(three.step[d]);
  const std::vector<uint16_t> paramWords = paramAnswer;
  const Case cases[] = {
      {"thresholds of three axes", [this] { ScriptDsp(0x3002, 0, Info(3)); ScriptDsp(0x3012, 0); },
       [] { return ZOR_EnablePtPackNoDataProtect(0, 1, kThresholds); },
       "thresholdVel[0] = 1.500000;\nthresholdVel[1] = 2.500000;\nthresholdVel[2] = 3.500000;\n"
       "ZOR_EnablePtPackNoDataProtect(cardIndex=0,sysNo=1,&thresholdVel);rtn = 0x0\n\n"},
      {"thresholds known, the request failed", [this] { ScriptDsp(0x3002, 0, Info(1)); ScriptDsp(0x3012, 0x9); },
       [] { return ZOR_EnablePtPackNoDataProtect(0, 1, kThresholds); },
       "ERROR  thresholdVel[0] = 1.500000;\n"
       "ZOR_EnablePtPackNoDataProtect(cardIndex=0,sysNo=1,&thresholdVel);rtn = 0x9\n\n"},
      {"thresholds the card counted", [this] { ScriptDsp(0x3014, 0, Words().u16(1).u16(2).f64(7).f64(8)); },
       [] { return ZOR_GetPtPackNoDataProtectStatus(0, 1, &en, th); },
       "enSts = 1;\nthresholdVel[0] = 7.000000;\nthresholdVel[1] = 8.000000;\n"
       "ZOR_GetPtPackNoDataProtectStatus(cardIndex=0,sysNo=1,&enSts,&thresholdVel);rtn = 0x0\n\n"},
      {"positions of two axes", [this] { ScriptDsp(0x3002, 0, Info(2)); ScriptDsp(0x3044, 0, Words().u16(0)); ScriptDsp(0x3020, 0); },
       [] { return ZOR_AddMotionPointPtPack(0, 1, kPoints, kTypes, 0.01, 2); },
       "pPos[0] = 1.000000;\npPos[1] = 2.000000;\npPos[2] = 3.000000;\npPos[3] = 4.000000;\n"
       "pType[0] = 0;\npType[1] = 1;\n"
       "ZOR_AddMotionPointPtPack(cardIndex=0,sysNo=1,&pPos,&pType,T=0.010000,dataNum=2);rtn = 0x0\n\n"},
      {"a system without axes", [this] { ScriptDsp(0x3002, 0, Info(0)); ScriptDsp(0x3044, 0, Words().u16(0)); ScriptDsp(0x3020, 0); },
       [] { return ZOR_AddMotionPointPtPack(0, 1, kPoints, kTypes, 0.01, 2); },
       "pType[0] = 0;\npType[1] = 1;\n"
       "ZOR_AddMotionPointPtPack(cardIndex=0,sysNo=1,&pPos,&pType,T=0.010000,dataNum=2);rtn = 0x0\n\n"},
      {"positions known, no room", [this] { ScriptDsp(0x3002, 0, Info(1, 1)); ScriptDsp(0x3044, 0, Words().u16(0)); },
       [] { return ZOR_AddMotionPointPtPack(0, 1, kPoints, kTypes, 0.01, 2); },
       "ERROR  pPos[0] = 1.000000;\npPos[1] = 2.000000;\npType[0] = 0;\npType[1] = 1;\n"
       "ZOR_AddMotionPointPtPack(cardIndex=0,sysNo=1,&pPos,&pType,T=0.010000,dataNum=2);rtn = 0xF0\n\n"},
      {"three entries from the card", [&, this] { ScriptDsp(0x5025, 0, paramWords); },
       [] { return ZOR_TableCompGetParam(0, 3, &param); },
       "pTTableCompParam.tableId = 1;\npTTableCompParam.dimension = 3;\n"
       "pTTableCompParam.srcAxNo[2] = 2;\npTTableCompParam.srcType[2] = 0;\npTTableCompParam.startPos[2] = 0;\n"
       "pTTableCompParam.count[2] = 0;\npTTableCompParam.step[2] = 102;\n"
       "pTTableCompParam.srcAxNo[1] = 1;\npTTableCompParam.srcType[1] = 0;\npTTableCompParam.startPos[1] = 0;\n"
       "pTTableCompParam.count[1] = 0;\npTTableCompParam.step[1] = 101;\n"
       "pTTableCompParam.srcAxNo[0] = 0;\npTTableCompParam.srcType[0] = 0;\npTTableCompParam.startPos[0] = 0;\n"
       "pTTableCompParam.count[0] = 0;\npTTableCompParam.step[0] = 100;\n"
       "ZOR_TableCompGetParam(cardIndex=0,axNo=3,&pTTableCompParam);rtn = 0x0\n\n"},
      {"an empty screw table", [this] { ScriptDsp(0x5000, 0); },
       [] { return ZOR_SetAxScrewCompTable(0, 1, 0, kPos, kNeg); },
       "ZOR_SetAxScrewCompTable(cardIndex=0,tableId=1,cnt=0,&pPosCompArray,&pNegCompArray);rtn = 0x0\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.script();
    std::string want = c.record;
    const bool failed = want.rfind("ERROR  ", 0) == 0;
    want = (failed ? std::string("ERROR  ") : std::string()) + kStamp + want.substr(failed ? 7 : 0);
    EXPECT_EQ(RecordOf(c.call), want);
  }
}

// 256 points of 16 axes would ask for 4096 position lines: the record is
// cut to the trace buffer, and the call text still ends it.
TEST_F(CompPtTrace, LongPointStreamsAreCut) {
  ScriptDsp(0x3002, 0, Info(16));
  ScriptDsp(0x3044, 0, Words().u16(0));
  std::vector<double> pos(4096, 1.0);
  const std::vector<uint16_t> types(256, 2);
  const std::string record =
      RecordOf([&] { return ZOR_AddMotionPointPtPack(0, 1, pos.data(), types.data(), 0.01, 256); });
  const std::string text = "ZOR_AddMotionPointPtPack(cardIndex=0,sysNo=1,&pPos,&pType,T=0.010000,dataNum=256);rtn = 0x0\n\n";
  // A line such as pPos[0] = 1.000000; takes 20 characters with its line feed, so 4096 of them
  // need over 80000. The upper bound is the limit of the record; the lower one makes sure that the
  // space is used and lines are not dropped early.
  EXPECT_LE(record.size(), 8188u);
  EXPECT_GT(record.size(), 8000u);
  EXPECT_EQ(record.rfind(std::string(kStamp) + "pPos[0] = 1.000000;\npPos[1] = ", 0), 0u);
  // Stops here when the record is too short, since the subtraction below would wrap around and
  // substr would throw.
  ASSERT_GE(record.size(), text.size());
  EXPECT_EQ(record.substr(record.size() - text.size()), text);
}

}  // namespace
}  // namespace zor::test
