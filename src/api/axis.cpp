// Axis configuration and safety parameters, and the zone limits of a pair of
// axes: one Dsp request each.
#include "api/frame.h"
#include "axis/axis_rows.h"
#include "axis/axis.h"

using zor::Export;
using namespace zor::axis_rows;

// Each entry point here is one call to Export, with a row constant from axis_rows as the template
// argument and the parameters passed on in their declared order. No range check, null check or
// conversion happens at this level; whatever applies to an argument is decided by Export and the
// row. The ApiRtn handed back is Export's result. To change a function's behaviour, edit its row;
// to change its parameters, keep signature, call and row in step.
ZOR_API ApiRtn ZOR_SetAxActive(int16_t cardIndex, uint16_t axNo, uint16_t active) {
  return Export<kSetAxActive>(cardIndex, axNo, active);
}
// Getters return their values through pointers and keep the return value for the ApiRtn, so a
// caller should look at that result before using the output.
ZOR_API ApiRtn ZOR_GetAxActive(int16_t cardIndex, uint16_t axNo, uint16_t* pActive) {
  return Export<kGetAxActive>(cardIndex, axNo, pActive);
}
// Structures go in by const pointer and are handed on as that same pointer, so no copy is made at
// this level.
ZOR_API ApiRtn ZOR_SetAxMaxMtPara(int16_t cardIndex, uint16_t axNo, const TMtPara* pMtPara) {
  return Export<kSetAxMaxMtPara>(cardIndex, axNo, pMtPara);
}
ZOR_API ApiRtn ZOR_GetAxMaxMtPara(int16_t cardIndex, uint16_t axNo, TMtPara* pMtPara) {
  return Export<kGetAxMaxMtPara>(cardIndex, axNo, pMtPara);
}
// The array travels with its own element count, a signed 16-bit value that is forwarded as given,
// even when zero or negative.
ZOR_API ApiRtn ZOR_SetAxEquiv(int16_t cardIndex, uint16_t axNo, const double* pAxEqu, int16_t count) {
  return Export<kSetAxEquiv>(cardIndex, axNo, pAxEqu, count);
}
// Here count is an input, not a result: the caller states how many doubles pAxEqu refers to, and
// no number of filled elements is reported back.
ZOR_API ApiRtn ZOR_GetAxEquiv(int16_t cardIndex, uint16_t axNo, double* pAxEqu, int16_t count) {
  return Export<kGetAxEquiv>(cardIndex, axNo, pAxEqu, count);
}
ZOR_API ApiRtn ZOR_SetAxBondCfg(int16_t cardIndex, uint16_t axNo, uint16_t axType, uint16_t outputChn) {
  return Export<kSetAxBondCfg>(cardIndex, axNo, axType, outputChn);
}
ZOR_API ApiRtn ZOR_GetAxBondCfg(int16_t cardIndex, uint16_t axNo, uint16_t* pAxType, uint16_t* pOutputChn) {
  return Export<kGetAxBondCfg>(cardIndex, axNo, pAxType, pOutputChn);
}
// Takes no axis number, unlike the set and get calls for the same configuration, so a caller
// cannot limit the reset to one axis through this function.
ZOR_API ApiRtn ZOR_ResetAxBondCfg(int16_t cardIndex) { return Export<kResetAxBondCfg>(cardIndex); }
ZOR_API ApiRtn ZOR_SetAxAttriPara(int16_t cardIndex, uint16_t axNo, const TAxAttriPara* pAxAttriPara) {
  return Export<kSetAxAttriPara>(cardIndex, axNo, pAxAttriPara);
}
ZOR_API ApiRtn ZOR_GetAxAttriPara(int16_t cardIndex, uint16_t axNo, TAxAttriPara* pAxAttriPara) {
  return Export<kGetAxAttriPara>(cardIndex, axNo, pAxAttriPara);
}
// The positive limit comes before the negative one. Both are int32_t, so swapped arguments still
// compile: for limits of +5000 and -2000 on axis 3, pass (card, 3, 5000, -2000).
ZOR_API ApiRtn ZOR_SetAxSoftLimit(int16_t cardIndex, uint16_t axNo, int32_t softPosLimitPos, int32_t softNegLimitPos) {
  return Export<kSetAxSoftLimit>(cardIndex, axNo, softPosLimitPos, softNegLimitPos);
}
ZOR_API ApiRtn ZOR_GetAxSoftLimit(int16_t cardIndex, uint16_t axNo, int32_t* pSoftPosLimitPos,
                                  int32_t* pSoftNegLimitPos) {
  return Export<kGetAxSoftLimit>(cardIndex, axNo, pSoftPosLimitPos, pSoftNegLimitPos);
}
ZOR_API ApiRtn ZOR_SetAxArrivalBand(int16_t cardIndex, uint16_t axNo, uint16_t arrivalBand, uint16_t arrivalTime) {
  return Export<kSetAxArrivalBand>(cardIndex, axNo, arrivalBand, arrivalTime);
}
ZOR_API ApiRtn ZOR_GetAxArrivalBand(int16_t cardIndex, uint16_t axNo, uint16_t* pArrivalBand,
                                    uint16_t* pArrivalTime) {
  return Export<kGetAxArrivalBand>(cardIndex, axNo, pArrivalBand, pArrivalTime);
}
ZOR_API ApiRtn ZOR_SetAxErrorPos(int16_t cardIndex, uint16_t axNo, int32_t errorPos) {
  return Export<kSetAxErrorPos>(cardIndex, axNo, errorPos);
}
ZOR_API ApiRtn ZOR_GetAxErrorPos(int16_t cardIndex, uint16_t axNo, int32_t* pErrorPos) {
  return Export<kGetAxErrorPos>(cardIndex, axNo, pErrorPos);
}
// All three values are signed and the direction is an argument of its own, placed last. The getter
// returns them in this same order.
ZOR_API ApiRtn ZOR_SetAxBacklash(int16_t cardIndex, uint16_t axNo, int32_t wholeCmpVal, int32_t cmpVel,
                                 int16_t cmpDir) {
  return Export<kSetAxBacklash>(cardIndex, axNo, wholeCmpVal, cmpVel, cmpDir);
}
ZOR_API ApiRtn ZOR_GetAxBacklash(int16_t cardIndex, uint16_t axNo, int32_t* pWholeCmpVal, int32_t* pCmpVel,
                                 int16_t* pCmpDir) {
  return Export<kGetAxBacklash>(cardIndex, axNo, pWholeCmpVal, pCmpVel, pCmpDir);
}
// Passes the check settings as one TAxCheckEn structure, whereas the four calls after the getter
// each take a plain enable and count for a single check.
ZOR_API ApiRtn ZOR_SetAxSafeCheck(int16_t cardIndex, uint16_t axNo, const TAxCheckEn* pAxCheckEn) {
  return Export<kSetAxSafeCheck>(cardIndex, axNo, pAxCheckEn);
}
ZOR_API ApiRtn ZOR_GetAxSafeCheck(int16_t cardIndex, uint16_t axNo, TAxCheckEn* pAxCheckEn) {
  return Export<kGetAxSafeCheck>(cardIndex, axNo, pAxCheckEn);
}
ZOR_API ApiRtn ZOR_SetAxAlarmCheck(int16_t cardIndex, uint16_t axNo, uint16_t enable, uint16_t count) {
  return Export<kSetAxAlarmCheck>(cardIndex, axNo, enable, count);
}
ZOR_API ApiRtn ZOR_SetAxSoftLmtsCheck(int16_t cardIndex, uint16_t axNo, uint16_t enable, uint16_t count) {
  return Export<kSetAxSoftLmtsCheck>(cardIndex, axNo, enable, count);
}
// The name lacks the Ax of its neighbours, but the call is still per axis and has the same
// parameter list as the other enable and count functions.
ZOR_API ApiRtn ZOR_SetHwLmtsCheck(int16_t cardIndex, uint16_t axNo, uint16_t enable, uint16_t count) {
  return Export<kSetHwLmtsCheck>(cardIndex, axNo, enable, count);
}
ZOR_API ApiRtn ZOR_SetAxErrPosCheck(int16_t cardIndex, uint16_t axNo, uint16_t enable, uint16_t count) {
  return Export<kSetAxErrPosCheck>(cardIndex, axNo, enable, count);
}
// The smooth-stop deceleration comes first and the abrupt one second; both are double, so the
// compiler cannot notice a swap.
ZOR_API ApiRtn ZOR_SetAxStopDec(int16_t cardIndex, uint16_t axNo, double decSmoothStop, double decAbruptStop) {
  return Export<kSetAxStopDec>(cardIndex, axNo, decSmoothStop, decAbruptStop);
}
ZOR_API ApiRtn ZOR_GetAxStopDec(int16_t cardIndex, uint16_t axNo, double* pDecSmoothStop, double* pDecAbruptStop) {
  return Export<kGetAxStopDec>(cardIndex, axNo, pDecSmoothStop, pDecAbruptStop);
}
// Unlike the two decelerations above, this limit is a 16-bit integer time, so a double passed by a
// caller loses its fraction in the implicit conversion.
ZOR_API ApiRtn ZOR_SetAxEmgMaxDecLmt(int16_t cardIndex, uint16_t axNo, uint16_t decLmtTime) {
  return Export<kSetAxEmgMaxDecLmt>(cardIndex, axNo, decLmtTime);
}
ZOR_API ApiRtn ZOR_GetAxEmgMaxDecLmt(int16_t cardIndex, uint16_t axNo, uint16_t* pDecLmtTime) {
  return Export<kGetAxEmgMaxDecLmt>(cardIndex, axNo, pDecLmtTime);
}
ZOR_API ApiRtn ZOR_SetAxEndVel(int16_t cardIndex, uint16_t axNo, double endVel) {
  return Export<kSetAxEndVel>(cardIndex, axNo, endVel);
}
ZOR_API ApiRtn ZOR_GetAxEndVel(int16_t cardIndex, uint16_t axNo, double* pEndVelVal) {
  return Export<kGetAxEndVel>(cardIndex, axNo, pEndVelVal);
}
// One call describes the zone for a pair of axes, so the axis numbers arrive as an array instead
// of the usual axNo. Neither array has a length argument: the sizes are fixed by convention, and
// the caller must supply full arrays.
ZOR_API ApiRtn ZOR_ArcZoneLmtSetParam(int16_t cardIndex, const uint16_t* pAxNoArray, const int32_t* pCenterArray,
                                      int32_t radius, int16_t sourceType) {
  return Export<kArcZoneLmtSetParam>(cardIndex, pAxNoArray, pCenterArray, radius, sourceType);
}
ZOR_API ApiRtn ZOR_ArcZoneLmtGetParam(int16_t cardIndex, uint16_t* pAxNoArray, int32_t* pCenterArray,
                                      int32_t* pRadius, uint16_t* pSourceType) {
  return Export<kArcZoneLmtGetParam>(cardIndex, pAxNoArray, pCenterArray, pRadius, pSourceType);
}
// Carries only the card and the switch. The axes, centre and radius are not repeated here; they
// are given through ZOR_ArcZoneLmtSetParam.
ZOR_API ApiRtn ZOR_ArcZoneLmtEnable(int16_t cardIndex, uint16_t enable) {
  return Export<kArcZoneLmtEnable>(cardIndex, enable);
}
// The points are split into two parallel arrays that share one pointCount: with a count of 3,
// point 1 is pPointXArray[1] with pPointYArray[1]. The source type stands before the points here
// but last in the arc call, and integer arguments convert silently, so do not copy the argument
// order from one to the other.
ZOR_API ApiRtn ZOR_SegLmtSetParam(int16_t cardIndex, const uint16_t* pAxNoArray, uint16_t sourceType,
                                  const int32_t* pPointXArray, const int32_t* pPointYArray, int16_t pointCount,
                                  uint16_t yLmtDir) {
  return Export<kSegLmtSetParam>(cardIndex, pAxNoArray, sourceType, pPointXArray, pPointYArray, pointCount,
                                    yLmtDir);
}
// pPointCount is an output pointer and no other parameter states how much room the two point
// arrays have, so the caller has to size them beforehand for the largest set of points that can
// come back.
ZOR_API ApiRtn ZOR_SegLmtGetParam(int16_t cardIndex, uint16_t* pAxNoArray, uint16_t* pSourceType,
                                  int32_t* pPointXArray, int32_t* pPointYArray, int16_t* pPointCount,
                                  uint16_t* pYLmtDir) {
  return Export<kSegLmtGetParam>(cardIndex, pAxNoArray, pSourceType, pPointXArray, pPointYArray, pPointCount,
                                    pYLmtDir);
}
// As with the arc zone, the switch names no axes; those belong to the parameters set for the
// segment limit.
ZOR_API ApiRtn ZOR_SegLmtEnable(int16_t cardIndex, uint16_t enable) { return Export<kSegLmtEnable>(cardIndex, enable); }
