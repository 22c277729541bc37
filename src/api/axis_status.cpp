// Axis status and position reads, stops and servo control: one Dsp request
// each, and the direct reads of the card's status area.
#include "api/frame.h"
#include "axis/axis_rows.h"
#include "axis/axis.h"

using zor::Export;
using namespace zor::axis_rows;
using zor::ExportWith;

// Gives C callers the axis reads, stops and servo switches by two routes. Most calls name a row
// and let Export build the request from it, while the calls ending in Ex run a host function from
// axis/axis.h inside ExportWith. Reads with a count take a first axis and fill a caller-owned
// array, so the buffer must hold count elements of the type in the signature. Other calls address
// one axis, or several through a 32-bit mask.
ZOR_API ApiRtn ZOR_GetAxPrfMode(int16_t cardIndex, uint16_t axNo, int16_t* pPrfMode, int16_t count) {
  return Export<kGetAxPrfMode>(cardIndex, axNo, pPrfMode, count);
}
ZOR_API ApiRtn ZOR_GetAxSts(int16_t cardIndex, uint16_t axNo, uint32_t* pAxStsArray, int16_t count) {
  return Export<kGetAxSts>(cardIndex, axNo, pAxStsArray, count);
}
// count is unsigned here but signed in the array reads above. A caller passing -1 therefore hands
// over 65535, not a negative number that a sign test could catch.
ZOR_API ApiRtn ZOR_ClrAxSts(int16_t cardIndex, uint16_t axNo, uint16_t count) {
  return Export<kClrAxSts>(cardIndex, axNo, count);
}
ZOR_API ApiRtn ZOR_GetAxPrfPos(int16_t cardIndex, uint16_t axNo, double* pPrfPosArray, int16_t count) {
  return Export<kGetAxPrfPos>(cardIndex, axNo, pPrfPosArray, count);
}
ZOR_API ApiRtn ZOR_GetAxPrfVel(int16_t cardIndex, uint16_t axNo, double* pPrfVel, int16_t count) {
  return Export<kGetAxPrfVel>(cardIndex, axNo, pPrfVel, count);
}
ZOR_API ApiRtn ZOR_GetAxPrfAcc(int16_t cardIndex, uint16_t axNo, double* pPrfAcc, int16_t count) {
  return Export<kGetAxPrfAcc>(cardIndex, axNo, pPrfAcc, count);
}
ZOR_API ApiRtn ZOR_GetAxEncPos(int16_t cardIndex, uint16_t axNo, double* pEncPosArray, int16_t count) {
  return Export<kGetAxEncPos>(cardIndex, axNo, pEncPosArray, count);
}
ZOR_API ApiRtn ZOR_GetAxEncVel(int16_t cardIndex, uint16_t axNo, double* pEncVel, int16_t count) {
  return Export<kGetAxEncVel>(cardIndex, axNo, pEncVel, count);
}
ZOR_API ApiRtn ZOR_GetAxEncAcc(int16_t cardIndex, uint16_t axNo, double* pEncAcc, int16_t count) {
  return Export<kGetAxEncAcc>(cardIndex, axNo, pEncAcc, count);
}
// Axes are chosen by bits and not by a first axis and a count, so one call can name at most 32
// axes. pSts carries no length of its own.
ZOR_API ApiRtn ZOR_GetMultiAxArrivalSts(int16_t cardIndex, uint32_t axMask, uint16_t* pSts, uint16_t option) {
  return Export<kGetMultiAxArrivalSts>(cardIndex, axMask, pSts, option);
}
// One value for one axis: there is no count, so pCmpVal needs room for a single int32_t.
ZOR_API ApiRtn ZOR_GetAxBacklashCmpVal(int16_t cardIndex, uint16_t axNo, int32_t* pCmpVal) {
  return Export<kGetAxBacklashCmpVal>(cardIndex, axNo, pCmpVal);
}
ZOR_API ApiRtn ZOR_GetAxStopReason(int16_t cardIndex, uint16_t axNo, int16_t* pAxStopReason, int16_t count) {
  return Export<kGetAxStopReason>(cardIndex, axNo, pAxStopReason, count);
}
// Elements are int32_t here and double in ZOR_GetAxPrfPos. For count 8 the caller's buffer is 32
// bytes instead of 64, so the two calls cannot share a buffer type.
ZOR_API ApiRtn ZOR_GetAxPrfPos32(int16_t cardIndex, uint16_t axNo, int32_t* pPrfPosArray, int16_t count) {
  return Export<kGetAxPrfPos32>(cardIndex, axNo, pPrfPosArray, count);
}
ZOR_API ApiRtn ZOR_GetAxEncPos32(int16_t cardIndex, uint16_t axNo, int32_t* pEncPosArray, int16_t count) {
  return Export<kGetAxEncPos32>(cardIndex, axNo, pEncPosArray, count);
}
// Same signature as ZOR_GetAxPrfPos but a different row, so the row name alone separates the two
// requests.
ZOR_API ApiRtn ZOR_GetPrfPos(int16_t cardIndex, uint16_t axNo, double* pPrfPosArray, int16_t count) {
  return Export<kGetPrfPos>(cardIndex, axNo, pPrfPosArray, count);
}
ZOR_API ApiRtn ZOR_GetAxOrgEncPos(int16_t cardIndex, uint16_t axNo, int32_t* pOrgEncPos, int16_t count) {
  return Export<kGetAxOrgEncPos>(cardIndex, axNo, pOrgEncPos, count);
}

ZOR_API ApiRtn ZOR_GetAxStsEx(int16_t cardIndex, uint16_t axNo, uint32_t* pAxStsArray, int16_t count) {
  // The parameters are named twice on purpose: the lambda uses them for the read, and the list
  // after it gives the frame the values for the trace record. A changed signature has to be
  // carried into both places.
  return ExportWith<kGetAxStsEx>([&] { return zor::AxGetStsEx(cardIndex, axNo, pAxStsArray, count); }, cardIndex, axNo, pAxStsArray,
                                count);
}
ZOR_API ApiRtn ZOR_GetAxPrfPosEx(int16_t cardIndex, uint16_t axNo, double* pPrfPosArray, int16_t count) {
  return ExportWith<kGetAxPrfPosEx>([&] { return zor::AxGetPrfPosEx(cardIndex, axNo, pPrfPosArray, count); }, cardIndex, axNo,
                                   pPrfPosArray, count);
}
ZOR_API ApiRtn ZOR_GetAxEncPosEx(int16_t cardIndex, uint16_t axNo, double* pEncPosArray, int16_t count) {
  return ExportWith<kGetAxEncPosEx>([&] { return zor::AxGetEncPosEx(cardIndex, axNo, pEncPosArray, count); });
}
ZOR_API ApiRtn ZOR_GetAxActTorqEx(int16_t cardIndex, uint16_t axNo, int16_t* pActTrqArray, int16_t count) {
  return ExportWith<kGetAxActTorqEx>([&] { return zor::AxGetActTorqEx(cardIndex, axNo, pActTrqArray, count); }, cardIndex, axNo,
                                    pActTrqArray, count);
}

// As with ZOR_ClrAxSts, count is unsigned, so a negative value from the caller arrives as a large
// positive one.
ZOR_API ApiRtn ZOR_ServoOn(int16_t cardIndex, uint16_t axNo, uint16_t count) {
  return Export<kServoOn>(cardIndex, axNo, count);
}
ZOR_API ApiRtn ZOR_ServoOff(int16_t cardIndex, uint16_t axNo, uint16_t count) {
  return Export<kServoOff>(cardIndex, axNo, count);
}
ZOR_API ApiRtn ZOR_StopMove(int16_t cardIndex, uint16_t axNo, uint16_t stopType) {
  return Export<kStopMove>(cardIndex, axNo, stopType);
}
// Both masks are uint32_t, so exchanging them compiles without a warning; the axis mask must stay
// first.
ZOR_API ApiRtn ZOR_StopMoveBits(int16_t cardIndex, uint32_t axMask, uint32_t stopTypeBits) {
  return Export<kStopMoveBits>(cardIndex, axMask, stopTypeBits);
}
// uselessFlag is still forwarded, which keeps bitNo, stopType and diType at the argument positions
// the row expects. The last two are signed here and unsigned in the getter: the bits 0xFFFF mean
// -1 in this call and 65535 in the other.
ZOR_API ApiRtn ZOR_SetAxStopTrigPara(int16_t cardIndex, uint16_t axNo, uint16_t uselessFlag, uint16_t bitNo,
                                     int16_t stopType, int16_t diType) {
  return Export<kSetAxStopTrigPara>(cardIndex, axNo, uselessFlag, bitNo, stopType, diType);
}
ZOR_API ApiRtn ZOR_GetAxStopTrigPara(int16_t cardIndex, uint16_t axNo, uint16_t* pUselessFlag, uint16_t* pBitNo,
                                     uint16_t* pStopType, uint16_t* pDiType) {
  return Export<kGetAxStopTrigPara>(cardIndex, axNo, pUselessFlag, pBitNo, pStopType, pDiType);
}
ZOR_API ApiRtn ZOR_SetAxCurPos(int16_t cardIndex, uint16_t axNo, double setPos) {
  return Export<kSetAxCurPos>(cardIndex, axNo, setPos);
}
// No position is passed, so unlike ZOR_SetAxCurPos the caller has no say in the value.
ZOR_API ApiRtn ZOR_SyncAxPos(int16_t cardIndex, uint16_t axNo) { return Export<kSyncAxPos>(cardIndex, axNo); }
