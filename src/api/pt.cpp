// Exports of point-time packets: the single requests as rows; the motion
// points and the no-data protection by hand, with their trace sides.
#include "api/frame.h"
#include "axis/pt.h"
#include "axis/pt_rows.h"
#include "zor/zor_pt.h"

using namespace zor;
using namespace zor::pt_rows;

namespace {

using namespace zor::dsp;

// (card, sysNo, thresholdVel, &axNum): one line per axis once the card has
// told how many.
constexpr auto kEnablePtPackNoDataProtect =
    TraceOnly(0x5012, kPtSet, "ZOR_EnablePtPackNoDataProtect(cardIndex=%d,sysNo=%d,&thresholdVel);rtn = 0x%X\n\n",
              Show(Lines<2, KnownN<3, PT_PACK_AX_MAX>>(kDouble, "thresholdVel")));
// (card, sysNo, pPos, pType, T, dataNum, &axNum): the positions row by row
// once the axis count is known, then the types.
constexpr auto kAddMotionPointPtPack = TraceOnly(
    0x5030, kPtSet, "ZOR_AddMotionPointPtPack(cardIndex=%d,sysNo=%d,&pPos,&pType,T=%lf,dataNum=%d);rtn = 0x%X\n\n",
    Show(Value([](const auto& a) {
           // Position 6 is &axNum and position 5 is dataNum. The positions hold one value per axis
           // and point, so 3 axes and 4 points give 3 * 4 = 12 doubles, while pType below has one
           // entry per point, 4 in that case. An axis count of 0 gives 0 doubles, so pPos is then
           // not listed. The product is formed in 64 bits before it is narrowed.
           const int64_t axes = KnownN<6, PT_PACK_AX_MAX>::Get(a);
           return tv::Doubles("pPos", std::get<2>(a), static_cast<int32_t>(axes * std::get<5>(a)), 0);
         }),
         Lines<3, ArgN<5>>(kInt, "pType")));

}  // namespace

// pMaskcmdNo comes without a length; maxAxNum is the only count in the call. It is signed, while
// sysNo is not.
ZOR_API ApiRtn ZOR_SetupPtPackSys(int16_t cardIndex, uint16_t sysNo, const uint16_t* pMaskcmdNo, int16_t maxAxNum) {
  return Export<kSetupPtPackSys>(cardIndex, sysNo, pMaskcmdNo, maxAxNum);
}
ZOR_API ApiRtn ZOR_DeletePtPackSys(int16_t cardIndex, uint16_t sysNo) {
  return Export<kDeletePtPackSys>(cardIndex, sysNo);
}
ZOR_API ApiRtn ZOR_SetPtPackIncMode(int16_t cardIndex, uint16_t sysNo, uint16_t incMode) {
  return Export<kSetPtPackIncMode>(cardIndex, sysNo, incMode);
}
ZOR_API ApiRtn ZOR_GetPtPackIncMode(int16_t cardIndex, uint16_t sysNo, uint16_t* pIncMode) {
  return Export<kGetPtPackIncMode>(cardIndex, sysNo, pIncMode);
}
// thresholdVel also arrives without a length, and the caller is not asked for one: the number of
// axes is found out during the call and kept in a local.
ZOR_API ApiRtn ZOR_EnablePtPackNoDataProtect(int16_t cardIndex, uint16_t sysNo, const double* thresholdVel) {
  // Starts at 0 so that the trace reads a defined count even if the implementation returns before
  // writing it. The address is passed to ExportWith, not the value, because the argument list is
  // evaluated before the lambda runs; a copy would stay 0.
  uint16_t axNum = 0;
  return ExportWith<kEnablePtPackNoDataProtect>(
      [&] { return PtPackEnableNoDataProtect(cardIndex, sysNo, thresholdVel, &axNum); }, cardIndex, sysNo,
      thresholdVel, &axNum);
}
ZOR_API ApiRtn ZOR_DisablePtPackNoDataProtect(int16_t cardIndex, uint16_t sysNo) {
  return Export<kDisablePtPackNoDataProtect>(cardIndex, sysNo);
}
ZOR_API ApiRtn ZOR_GetPtPackNoDataProtectStatus(int16_t cardIndex, uint16_t sysNo, uint16_t* enSts,
                                                double* thresholdVel) {
  // The row takes one output more than the export offers. This local receives it and is dropped on
  // return, so the caller learns the status and the velocities but not how many velocities there
  // are.
  uint16_t count = 0;
  return Export<kGetPtPackNoDataProtectStatus>(cardIndex, sysNo, enSts, thresholdVel, &count);
}
// dataNum counts points, not doubles: pPos must hold dataNum values for each axis of the system,
// and pType one value for each point. axNum plays the same part as in
// ZOR_EnablePtPackNoDataProtect and must stay last, at position 6, where kAddMotionPointPtPack
// looks for it.
ZOR_API ApiRtn ZOR_AddMotionPointPtPack(int16_t cardIndex, uint16_t sysNo, const double* pPos, const uint16_t* pType,
                                        double T, uint16_t dataNum) {
  uint16_t axNum = 0;
  return ExportWith<kAddMotionPointPtPack>(
      [&] { return PtPackAddMotionPoints(cardIndex, sysNo, pPos, pType, T, dataNum, &axNum); }, cardIndex, sysNo,
      pPos, pType, T, dataNum, &axNum);
}
// The type comes before the level, the other way round from ZOR_CmdListSetDo. All three arguments
// after sysNo are uint16_t, so a mix-up passes the compiler.
ZOR_API ApiRtn ZOR_AddDoPointPtPack(int16_t cardIndex, uint16_t sysNo, uint16_t DONo, uint16_t dotype,
                                    uint16_t dolevel) {
  return Export<kAddDoPointPtPack>(cardIndex, sysNo, DONo, dotype, dolevel);
}
ZOR_API ApiRtn ZOR_StartPtPack(int16_t cardIndex, uint16_t sysNo) { return Export<kStartPtPack>(cardIndex, sysNo); }
ZOR_API ApiRtn ZOR_StopPtPack(int16_t cardIndex, uint16_t sysNo, uint16_t type) {
  return Export<kStopPtPack>(cardIndex, sysNo, type);
}
ZOR_API ApiRtn ZOR_ClrPtPackData(int16_t cardIndex, uint16_t sysNo) { return Export<kClrPtPackData>(cardIndex, sysNo); }
ZOR_API ApiRtn ZOR_ClrPtPackError(int16_t cardIndex, uint16_t sysNo) {
  return Export<kClrPtPackError>(cardIndex, sysNo);
}
ZOR_API ApiRtn ZOR_GetPtPackRestSpace(int16_t cardIndex, uint16_t sysNo, uint16_t* pSpace) {
  return Export<kGetPtPackRestSpace>(cardIndex, sysNo, pSpace);
}
ZOR_API ApiRtn ZOR_GetPtPackStatus(int16_t cardIndex, uint16_t sysNo, uint16_t* pStatus) {
  return Export<kGetPtPackStatus>(cardIndex, sysNo, pStatus);
}
ZOR_API ApiRtn ZOR_GetPtPackError(int16_t cardIndex, uint16_t sysNo, uint16_t* err) {
  return Export<kGetPtPackError>(cardIndex, sysNo, err);
}
ZOR_API ApiRtn ZOR_GetPtPackArrivalSts(int16_t cardIndex, uint16_t sysNo, uint16_t* pSts) {
  return Export<kGetPtPackArrivalSts>(cardIndex, sysNo, pSts);
}
