// Ptps moves: one Dsp request each; the card plans and runs the profile.
#include "api/frame.h"
#include "axis/ptps_rows.h"

using zor::Export;
using namespace zor::ptps_rows;

ZOR_API ApiRtn ZOR_PrfPtps(int16_t cardIndex, uint16_t axNo) { return Export<kPrfPtps>(cardIndex, axNo); }
ZOR_API ApiRtn ZOR_SetPtpsBeginVel(int16_t cardIndex, uint16_t axNo, double beginVel) {
  return Export<kSetPtpsBeginVel>(cardIndex, axNo, beginVel);
}
ZOR_API ApiRtn ZOR_SetPtpsEndVel(int16_t cardIndex, uint16_t axNo, double endVel) {
  return Export<kSetPtpsEndVel>(cardIndex, axNo, endVel);
}
// One acceleration and one deceleration. ZOR_SetPtpsMoveParaEx takes two of each kind, through a
// row of its own, so the two calls differ in what they send and not only in their defaults.
ZOR_API ApiRtn ZOR_SetPtpsMovePara(int16_t cardIndex, uint16_t axNo, double tgtVel, double acc, double dec) {
  return Export<kSetPtpsMovePara>(cardIndex, axNo, tgtVel, acc, dec);
}
// The order is start acceleration, stop deceleration, then target acceleration and target
// deceleration; it is not grouped by acceleration and deceleration. All five are doubles, so only
// the order tells them apart, and ZOR_GetPtpsMoveParaEx returns them in the same one.
ZOR_API ApiRtn ZOR_SetPtpsMoveParaEx(int16_t cardIndex, uint16_t axNo, double tgtVel, double startAcc, double stopDec,
                                     double tgtAcc, double tgtDec) {
  return Export<kSetPtpsMoveParaEx>(cardIndex, axNo, tgtVel, startAcc, stopDec, tgtAcc, tgtDec);
}
// The plain form of four start calls. The A form adds a slow position and velocity for the start,
// the D form adds them for the stop, and the M form adds both. posType stays last in all four.
ZOR_API ApiRtn ZOR_StartPtpsMove(int16_t cardIndex, uint16_t axNo, double tgtPos, uint16_t posType) {
  return Export<kStartPtpsMove>(cardIndex, axNo, tgtPos, posType);
}
ZOR_API ApiRtn ZOR_StartPtpsMoveA(int16_t cardIndex, uint16_t axNo, double tgtPos, double startSlowPos,
                                  double startSlowVel, uint16_t posType) {
  return Export<kStartPtpsMoveA>(cardIndex, axNo, tgtPos, startSlowPos, startSlowVel, posType);
}
ZOR_API ApiRtn ZOR_StartPtpsMoveD(int16_t cardIndex, uint16_t axNo, double tgtPos, double stopSlowPos,
                                  double stopSlowVel, uint16_t posType) {
  return Export<kStartPtpsMoveD>(cardIndex, axNo, tgtPos, stopSlowPos, stopSlowVel, posType);
}
// The start pair goes before the stop pair, and within each pair the position goes before the
// velocity. With five doubles in a row, a swapped pair would compile and send a different move.
ZOR_API ApiRtn ZOR_StartPtpsMoveM(int16_t cardIndex, uint16_t axNo, double tgtPos, double startSlowPos,
                                  double startSlowVel, double stopSlowPos, double stopSlowVel, uint16_t posType) {
  return Export<kStartPtpsMoveM>(cardIndex, axNo, tgtPos, startSlowPos, startSlowVel, stopSlowPos, stopSlowVel,
                                 posType);
}
ZOR_API ApiRtn ZOR_UpdatePtpsMovePos(int16_t cardIndex, uint16_t axNo, double tgtPos) {
  return Export<kUpdatePtpsMovePos>(cardIndex, axNo, tgtPos);
}
// Changes the velocity alone; ZOR_UpdatePtpsMovePara also needs an acceleration and a
// deceleration, so a caller without those at hand uses this one.
ZOR_API ApiRtn ZOR_UpdatePtpsMoveVel(int16_t cardIndex, uint16_t axNo, double tgtVel) {
  return Export<kUpdatePtpsMoveVel>(cardIndex, axNo, tgtVel);
}
ZOR_API ApiRtn ZOR_UpdatePtpsMovePara(int16_t cardIndex, uint16_t axNo, double tgtVel, double acc, double dec) {
  return Export<kUpdatePtpsMovePara>(cardIndex, axNo, tgtVel, acc, dec);
}
// Takes the same three doubles as ZOR_StartPtpsMoveD but no posType, so an update cannot state how
// tgtPos is to be read.
ZOR_API ApiRtn ZOR_UpdatePtpsMoveD(int16_t cardIndex, uint16_t axNo, double tgtPos, double stopSlowPos,
                                   double stopSlowVel) {
  return Export<kUpdatePtpsMoveD>(cardIndex, axNo, tgtPos, stopSlowPos, stopSlowVel);
}
ZOR_API ApiRtn ZOR_GetPtpsBeginVel(int16_t cardIndex, uint16_t axNo, double* pBeginVel) {
  return Export<kGetPtpsBeginVel>(cardIndex, axNo, pBeginVel);
}
ZOR_API ApiRtn ZOR_GetPtpsEndVel(int16_t cardIndex, uint16_t axNo, double* pEndVel) {
  return Export<kGetPtpsEndVel>(cardIndex, axNo, pEndVel);
}
// The outputs follow the argument order of ZOR_SetPtpsMovePara. Being three double pointers, they
// have to be forwarded in exactly that order.
ZOR_API ApiRtn ZOR_GetPtpsMovePara(int16_t cardIndex, uint16_t axNo, double* pTgtVel, double* pAcc, double* pDec) {
  return Export<kGetPtpsMovePara>(cardIndex, axNo, pTgtVel, pAcc, pDec);
}
ZOR_API ApiRtn ZOR_GetPtpsMoveParaEx(int16_t cardIndex, uint16_t axNo, double* pTgtVel, double* pStartAcc,
                                     double* pStopDec, double* pTgtAcc, double* pTgtDec) {
  return Export<kGetPtpsMoveParaEx>(cardIndex, axNo, pTgtVel, pStartAcc, pStopDec, pTgtAcc, pTgtDec);
}
