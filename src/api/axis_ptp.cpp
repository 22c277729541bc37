// Point-to-point and jog motion: one Dsp request each; the profiles are
// computed on the card.
#include "api/frame.h"
#include "axis/axis_rows.h"

using zor::Export;
using namespace zor::axis_rows;

// Hands point-to-point and jog calls to a compile-time request row: the row named in the template
// argument decides what goes to the card, and the wrapper adds nothing but the C signature.
// Arguments are forwarded in signature order, and that order matters because the rows and their
// trace lines address arguments by position. A move is started with a target, and the update calls
// then replace the target or the profile values by separate requests. No state is kept here
// between calls.
ZOR_API ApiRtn ZOR_SetAxMvPara(int16_t cardIndex, uint16_t axNo, double vel, double acc, double dec) {
  return Export<kSetAxMvPara>(cardIndex, axNo, vel, acc, dec);
}
// The three outputs share one pointer type, so a swapped pair would still compile; they have to
// stay in the order vel, acc, dec used by the setter.
ZOR_API ApiRtn ZOR_GetAxMvPara(int16_t cardIndex, uint16_t axNo, double* pVel, double* pAcc, double* pDec) {
  return Export<kGetAxMvPara>(cardIndex, axNo, pVel, pAcc, pDec);
}
ZOR_API ApiRtn ZOR_SetAxVelType(int16_t cardIndex, uint16_t axNo, uint16_t velType, double ratio) {
  return Export<kSetAxVelType>(cardIndex, axNo, velType, ratio);
}
ZOR_API ApiRtn ZOR_GetAxVelType(int16_t cardIndex, uint16_t axNo, uint16_t* pVelType, double* pRatio) {
  return Export<kGetAxVelType>(cardIndex, axNo, pVelType, pRatio);
}
ZOR_API ApiRtn ZOR_StartPtpMove(int16_t cardIndex, uint16_t axNo, double tgtPos, uint16_t posType) {
  return Export<kStartPtpMove>(cardIndex, axNo, tgtPos, posType);
}
// axNum is the one length passed along with the three arrays. Neither it nor the pointers are
// checked at this level.
ZOR_API ApiRtn ZOR_StartMultiPtpMove(int16_t cardIndex, int16_t axNum, const uint16_t* pAxNoArray,
                                     const double* pTgtPosArray, const uint16_t* pPosTypeArray) {
  return Export<kStartMultiPtpMove>(cardIndex, axNum, pAxNoArray, pTgtPosArray, pPosTypeArray);
}
// There is no posType here, unlike in the start call, so the request cannot tell the card how to
// read tgtPos.
ZOR_API ApiRtn ZOR_UpdatePtpTgtPos(int16_t cardIndex, uint16_t axNo, double tgtPos) {
  return Export<kUpdatePtpTgtPos>(cardIndex, axNo, tgtPos);
}
ZOR_API ApiRtn ZOR_GetPtpTgtPos(int16_t cardIndex, uint16_t axNo, double* pTgtPos) {
  return Export<kGetPtpTgtPos>(cardIndex, axNo, pTgtPos);
}
ZOR_API ApiRtn ZOR_UpdatePtpMvPara(int16_t cardIndex, uint16_t axNo, double tgtVel, double acc, double dec) {
  return Export<kUpdatePtpMvPara>(cardIndex, axNo, tgtVel, acc, dec);
}
ZOR_API ApiRtn ZOR_UpdatePtpTgtVel(int16_t cardIndex, uint16_t axNo, double tgtVel) {
  return Export<kUpdatePtpTgtVel>(cardIndex, axNo, tgtVel);
}
ZOR_API ApiRtn ZOR_PtpPrf(int16_t cardIndex, uint16_t axNo) { return Export<kPtpPrf>(cardIndex, axNo); }
ZOR_API ApiRtn ZOR_StartPtpMoveDiag(int16_t cardIndex, uint16_t axNo, double tgtPos, uint16_t posType,
                                    double* pPrfTime, uint64_t* pSysTime) {
  return Export<kStartPtpMoveDiag>(cardIndex, axNo, tgtPos, posType, pPrfTime, pSysTime);
}
ZOR_API ApiRtn ZOR_StartJogMove(int16_t cardIndex, uint16_t axNo, double tgtVel) {
  return Export<kStartJogMove>(cardIndex, axNo, tgtVel);
}
ZOR_API ApiRtn ZOR_StartMultiJogMove(int16_t cardIndex, int16_t axNum, const uint16_t* pAxNoArray,
                                     const double* pTgtVelArray) {
  return Export<kStartMultiJogMove>(cardIndex, axNum, pAxNoArray, pTgtVelArray);
}
ZOR_API ApiRtn ZOR_UpdateJogTgtVel(int16_t cardIndex, uint16_t axNo, double tgtVel) {
  return Export<kUpdateJogTgtVel>(cardIndex, axNo, tgtVel);
}
ZOR_API ApiRtn ZOR_UpdateJogMvPara(int16_t cardIndex, uint16_t axNo, double tgtVel, double acc, double dec) {
  return Export<kUpdateJogMvPara>(cardIndex, axNo, tgtVel, acc, dec);
}
ZOR_API ApiRtn ZOR_JogPrf(int16_t cardIndex, uint16_t axNo) { return Export<kJogPrf>(cardIndex, axNo); }
