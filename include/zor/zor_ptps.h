/* Ptps moves: single-axis point-to-point moves with a begin and an end
 * velocity and optional slow stretches after the start and before the stop.
 * The card plans and runs the profile. */
#ifndef ZOR_ZOR_PTPS_H
#define ZOR_ZOR_PTPS_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

ZOR_API ApiRtn ZOR_PrfPtps(int16_t cardIndex, uint16_t axNo);
ZOR_API ApiRtn ZOR_SetPtpsBeginVel(int16_t cardIndex, uint16_t axNo, double beginVel);
ZOR_API ApiRtn ZOR_SetPtpsEndVel(int16_t cardIndex, uint16_t axNo, double endVel);
ZOR_API ApiRtn ZOR_SetPtpsMovePara(int16_t cardIndex, uint16_t axNo, double tgtVel, double acc, double dec);
ZOR_API ApiRtn ZOR_SetPtpsMoveParaEx(int16_t cardIndex, uint16_t axNo, double tgtVel, double startAcc, double stopDec,
                                     double tgtAcc, double tgtDec);

/* Starts: plain, with a slow stretch after the start (A), before the stop
 * (D), or both (M). */
ZOR_API ApiRtn ZOR_StartPtpsMove(int16_t cardIndex, uint16_t axNo, double tgtPos, uint16_t posType);
ZOR_API ApiRtn ZOR_StartPtpsMoveA(int16_t cardIndex, uint16_t axNo, double tgtPos, double startSlowPos,
                                  double startSlowVel, uint16_t posType);
ZOR_API ApiRtn ZOR_StartPtpsMoveD(int16_t cardIndex, uint16_t axNo, double tgtPos, double stopSlowPos,
                                  double stopSlowVel, uint16_t posType);
ZOR_API ApiRtn ZOR_StartPtpsMoveM(int16_t cardIndex, uint16_t axNo, double tgtPos, double startSlowPos,
                                  double startSlowVel, double stopSlowPos, double stopSlowVel, uint16_t posType);

/* Changes to a running move. */
ZOR_API ApiRtn ZOR_UpdatePtpsMovePos(int16_t cardIndex, uint16_t axNo, double tgtPos);
ZOR_API ApiRtn ZOR_UpdatePtpsMoveVel(int16_t cardIndex, uint16_t axNo, double tgtVel);
ZOR_API ApiRtn ZOR_UpdatePtpsMovePara(int16_t cardIndex, uint16_t axNo, double tgtVel, double acc, double dec);
ZOR_API ApiRtn ZOR_UpdatePtpsMoveD(int16_t cardIndex, uint16_t axNo, double tgtPos, double stopSlowPos,
                                   double stopSlowVel);

/* Reads; the outputs are written only on success. */
ZOR_API ApiRtn ZOR_GetPtpsBeginVel(int16_t cardIndex, uint16_t axNo, double* pBeginVel);
ZOR_API ApiRtn ZOR_GetPtpsEndVel(int16_t cardIndex, uint16_t axNo, double* pEndVel);
ZOR_API ApiRtn ZOR_GetPtpsMovePara(int16_t cardIndex, uint16_t axNo, double* pTgtVel, double* pAcc, double* pDec);
ZOR_API ApiRtn ZOR_GetPtpsMoveParaEx(int16_t cardIndex, uint16_t axNo, double* pTgtVel, double* pStartAcc,
                                     double* pStopDec, double* pTgtAcc, double* pTgtDec);

#endif
