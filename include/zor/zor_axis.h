/* Axes: configuration and safety parameters, zone limits, status and
 * position reads, stops and servo control, point-to-point and jog motion. */
#ifndef ZOR_ZOR_AXIS_H
#define ZOR_ZOR_AXIS_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/* Maximum motion parameters of an axis; sent and read in field order. */
typedef struct TMtPara {
  /* Seven doubles in a row leave no padding, 56 bytes in all. Because the transfer follows field
     order, moving or inserting a field here shifts the values after it, with no compile error to
     show it. */
  double bgVel;
  double maxVel;
  double maxAcc;
  double maxDec;
  double maxJerk;
  double stopDec;
  double eStopDec;
} TMtPara;

/* Attribute parameters of an axis.  On the wire the soft limits come first:
 * softPosLimitPos, softNegLimitPos, arrivalBand, arrivalTime, errorLmt. */
typedef struct TAxAttriPara {
  /* The memory order differs from the wire order above: the two 16-bit fields come first here, the
     two soft limits first there. The fields therefore have to be moved one by one; a block copy
     would put arrivalBand and arrivalTime where softPosLimitPos is expected. */
  int16_t arrivalBand;
  uint16_t arrivalTime;
  int32_t errorLmt;
  int32_t softPosLimitPos;
  int32_t softNegLimitPos;
} TAxAttriPara;

/* The four safety-check enables of an axis, one word each on the wire. */
typedef struct TAxCheckEn {
  int16_t alarmEn;
  int16_t softLmtEn;
  int16_t hwLmtEn;
  int16_t errorLmtEn;
} TAxCheckEn;

/* Configuration and safety parameters. */
ZOR_API ApiRtn ZOR_SetAxActive(int16_t cardIndex, uint16_t axNo, uint16_t active);
ZOR_API ApiRtn ZOR_GetAxActive(int16_t cardIndex, uint16_t axNo, uint16_t* pActive);
ZOR_API ApiRtn ZOR_SetAxMaxMtPara(int16_t cardIndex, uint16_t axNo, const TMtPara* pMtPara);
ZOR_API ApiRtn ZOR_GetAxMaxMtPara(int16_t cardIndex, uint16_t axNo, TMtPara* pMtPara);
ZOR_API ApiRtn ZOR_SetAxEquiv(int16_t cardIndex, uint16_t axNo, const double* pAxEqu, int16_t count);
ZOR_API ApiRtn ZOR_GetAxEquiv(int16_t cardIndex, uint16_t axNo, double* pAxEqu, int16_t count);
ZOR_API ApiRtn ZOR_SetAxBondCfg(int16_t cardIndex, uint16_t axNo, uint16_t axType, uint16_t outputChn);
ZOR_API ApiRtn ZOR_GetAxBondCfg(int16_t cardIndex, uint16_t axNo, uint16_t* pAxType, uint16_t* pOutputChn);
ZOR_API ApiRtn ZOR_ResetAxBondCfg(int16_t cardIndex);
ZOR_API ApiRtn ZOR_SetAxAttriPara(int16_t cardIndex, uint16_t axNo, const TAxAttriPara* pAxAttriPara);
ZOR_API ApiRtn ZOR_GetAxAttriPara(int16_t cardIndex, uint16_t axNo, TAxAttriPara* pAxAttriPara);
ZOR_API ApiRtn ZOR_SetAxSoftLimit(int16_t cardIndex, uint16_t axNo, int32_t softPosLimitPos, int32_t softNegLimitPos);
ZOR_API ApiRtn ZOR_GetAxSoftLimit(int16_t cardIndex, uint16_t axNo, int32_t* pSoftPosLimitPos,
                                  int32_t* pSoftNegLimitPos);
/* arrivalBand is unsigned here but int16_t in TAxAttriPara. Above 32767 the two readings of the
   same 16 bits differ: 40000 reads as -25536 there. */
ZOR_API ApiRtn ZOR_SetAxArrivalBand(int16_t cardIndex, uint16_t axNo, uint16_t arrivalBand, uint16_t arrivalTime);
ZOR_API ApiRtn ZOR_GetAxArrivalBand(int16_t cardIndex, uint16_t axNo, uint16_t* pArrivalBand,
                                    uint16_t* pArrivalTime);
ZOR_API ApiRtn ZOR_SetAxErrorPos(int16_t cardIndex, uint16_t axNo, int32_t errorPos);
ZOR_API ApiRtn ZOR_GetAxErrorPos(int16_t cardIndex, uint16_t axNo, int32_t* pErrorPos);
ZOR_API ApiRtn ZOR_SetAxBacklash(int16_t cardIndex, uint16_t axNo, int32_t wholeCmpVal, int32_t cmpVel,
                                 int16_t cmpDir);
ZOR_API ApiRtn ZOR_GetAxBacklash(int16_t cardIndex, uint16_t axNo, int32_t* pWholeCmpVal, int32_t* pCmpVel,
                                 int16_t* pCmpDir);
/* All four enables travel in one record, so fill every field, for example from ZOR_GetAxSafeCheck,
   before changing one of them; a field left uninitialised has no defined setting. The four setters
   below take a single enable each. */
ZOR_API ApiRtn ZOR_SetAxSafeCheck(int16_t cardIndex, uint16_t axNo, const TAxCheckEn* pAxCheckEn);
ZOR_API ApiRtn ZOR_GetAxSafeCheck(int16_t cardIndex, uint16_t axNo, TAxCheckEn* pAxCheckEn);
ZOR_API ApiRtn ZOR_SetAxAlarmCheck(int16_t cardIndex, uint16_t axNo, uint16_t enable, uint16_t count);
ZOR_API ApiRtn ZOR_SetAxSoftLmtsCheck(int16_t cardIndex, uint16_t axNo, uint16_t enable, uint16_t count);
ZOR_API ApiRtn ZOR_SetHwLmtsCheck(int16_t cardIndex, uint16_t axNo, uint16_t enable, uint16_t count);
ZOR_API ApiRtn ZOR_SetAxErrPosCheck(int16_t cardIndex, uint16_t axNo, uint16_t enable, uint16_t count);
ZOR_API ApiRtn ZOR_SetAxStopDec(int16_t cardIndex, uint16_t axNo, double decSmoothStop, double decAbruptStop);
ZOR_API ApiRtn ZOR_GetAxStopDec(int16_t cardIndex, uint16_t axNo, double* pDecSmoothStop, double* pDecAbruptStop);
/* decLmtTime has 16 bits. A larger integer is reduced modulo 65536 on the way in, so 70000 would
   arrive as 4464. */
ZOR_API ApiRtn ZOR_SetAxEmgMaxDecLmt(int16_t cardIndex, uint16_t axNo, uint16_t decLmtTime);
ZOR_API ApiRtn ZOR_GetAxEmgMaxDecLmt(int16_t cardIndex, uint16_t axNo, uint16_t* pDecLmtTime);
ZOR_API ApiRtn ZOR_SetAxEndVel(int16_t cardIndex, uint16_t axNo, double endVel);
ZOR_API ApiRtn ZOR_GetAxEndVel(int16_t cardIndex, uint16_t axNo, double* pEndVelVal);

/* Zone limits of a pair of axes: a circle and a polyline (at most 66 points). */
ZOR_API ApiRtn ZOR_ArcZoneLmtSetParam(int16_t cardIndex, const uint16_t* pAxNoArray, const int32_t* pCenterArray,
                                      int32_t radius, int16_t sourceType);
ZOR_API ApiRtn ZOR_ArcZoneLmtGetParam(int16_t cardIndex, uint16_t* pAxNoArray, int32_t* pCenterArray,
                                      int32_t* pRadius, uint16_t* pSourceType);
ZOR_API ApiRtn ZOR_ArcZoneLmtEnable(int16_t cardIndex, uint16_t enable);
/* Point k is pPointXArray[k] with pPointYArray[k], so both arrays need pointCount entries, while
   pAxNoArray holds the two axis numbers. */
ZOR_API ApiRtn ZOR_SegLmtSetParam(int16_t cardIndex, const uint16_t* pAxNoArray, uint16_t sourceType,
                                  const int32_t* pPointXArray, const int32_t* pPointYArray, int16_t pointCount,
                                  uint16_t yLmtDir);
/* pPointCount is an output and no capacity is passed in, so the caller cannot bound the reply.
   Give both point arrays room for the full 66 entries, 264 bytes each, and pAxNoArray room for
   two. */
ZOR_API ApiRtn ZOR_SegLmtGetParam(int16_t cardIndex, uint16_t* pAxNoArray, uint16_t* pSourceType,
                                  int32_t* pPointXArray, int32_t* pPointYArray, int16_t* pPointCount,
                                  uint16_t* pYLmtDir);
ZOR_API ApiRtn ZOR_SegLmtEnable(int16_t cardIndex, uint16_t enable);

/* Status and position reads of count consecutive axes from axNo. */
ZOR_API ApiRtn ZOR_GetAxPrfMode(int16_t cardIndex, uint16_t axNo, int16_t* pPrfMode, int16_t count);
/* The array needs one element per axis: axNo 4 with count 3 puts axes 4, 5 and 6 into
   pAxStsArray[0] to [2]. The array reads below are likewise indexed by the offset from axNo. */
ZOR_API ApiRtn ZOR_GetAxSts(int16_t cardIndex, uint16_t axNo, uint32_t* pAxStsArray, int16_t count);
ZOR_API ApiRtn ZOR_ClrAxSts(int16_t cardIndex, uint16_t axNo, uint16_t count);
ZOR_API ApiRtn ZOR_GetAxPrfPos(int16_t cardIndex, uint16_t axNo, double* pPrfPosArray, int16_t count);
ZOR_API ApiRtn ZOR_GetAxPrfVel(int16_t cardIndex, uint16_t axNo, double* pPrfVel, int16_t count);
ZOR_API ApiRtn ZOR_GetAxPrfAcc(int16_t cardIndex, uint16_t axNo, double* pPrfAcc, int16_t count);
ZOR_API ApiRtn ZOR_GetAxEncPos(int16_t cardIndex, uint16_t axNo, double* pEncPosArray, int16_t count);
ZOR_API ApiRtn ZOR_GetAxEncVel(int16_t cardIndex, uint16_t axNo, double* pEncVel, int16_t count);
ZOR_API ApiRtn ZOR_GetAxEncAcc(int16_t cardIndex, uint16_t axNo, double* pEncAcc, int16_t count);
/* Axes are chosen by bit, not by axNo and count, and the mask has 32 bits, so it cannot name all
   AX_NUM_MAX (64) axes. One status word comes back for the whole call. */
ZOR_API ApiRtn ZOR_GetMultiAxArrivalSts(int16_t cardIndex, uint32_t axMask, uint16_t* pSts, uint16_t option);
ZOR_API ApiRtn ZOR_GetAxBacklashCmpVal(int16_t cardIndex, uint16_t axNo, int32_t* pCmpVal);
ZOR_API ApiRtn ZOR_GetAxStopReason(int16_t cardIndex, uint16_t axNo, int16_t* pAxStopReason, int16_t count);
/* Elements are int32_t here and double in ZOR_GetAxPrfPos: eight axes need 32 bytes against 64, so
   the buffers are not interchangeable. */
ZOR_API ApiRtn ZOR_GetAxPrfPos32(int16_t cardIndex, uint16_t axNo, int32_t* pPrfPosArray, int16_t count);
ZOR_API ApiRtn ZOR_GetAxEncPos32(int16_t cardIndex, uint16_t axNo, int32_t* pEncPosArray, int16_t count);
ZOR_API ApiRtn ZOR_GetPrfPos(int16_t cardIndex, uint16_t axNo, double* pPrfPosArray, int16_t count);
ZOR_API ApiRtn ZOR_GetAxOrgEncPos(int16_t cardIndex, uint16_t axNo, int32_t* pOrgEncPos, int16_t count);

/* Direct reads of the card's status area: 1 to 32 axes, axNo + count <= 64. */
ZOR_API ApiRtn ZOR_GetAxStsEx(int16_t cardIndex, uint16_t axNo, uint32_t* pAxStsArray, int16_t count);
/* One call cannot cover the whole card. All 64 axes take two: axNo 0 with count 32, then axNo 32
   with count 32, whose sum just reaches 64. From axis 40 the largest count is 24. */
ZOR_API ApiRtn ZOR_GetAxPrfPosEx(int16_t cardIndex, uint16_t axNo, double* pPrfPosArray, int16_t count);
ZOR_API ApiRtn ZOR_GetAxEncPosEx(int16_t cardIndex, uint16_t axNo, double* pEncPosArray, int16_t count);
ZOR_API ApiRtn ZOR_GetAxActTorqEx(int16_t cardIndex, uint16_t axNo, int16_t* pActTrqArray, int16_t count);

/* Servo control, stops, position setting. */
ZOR_API ApiRtn ZOR_ServoOn(int16_t cardIndex, uint16_t axNo, uint16_t count);
ZOR_API ApiRtn ZOR_ServoOff(int16_t cardIndex, uint16_t axNo, uint16_t count);
ZOR_API ApiRtn ZOR_StopMove(int16_t cardIndex, uint16_t axNo, uint16_t stopType);
/* Bit k of stopTypeBits goes with bit k of axMask. One bit per axis leaves room for just two kinds
   of stop, where ZOR_StopMove passes a whole word. */
ZOR_API ApiRtn ZOR_StopMoveBits(int16_t cardIndex, uint32_t axMask, uint32_t stopTypeBits);
ZOR_API ApiRtn ZOR_SetAxStopTrigPara(int16_t cardIndex, uint16_t axNo, uint16_t uselessFlag, uint16_t bitNo,
                                     int16_t stopType, int16_t diType);
/* The stop and input types come back unsigned although the setter takes them signed. A word
   holding -1 would read 65535, so cast to int16_t before comparing with a negative value. */
ZOR_API ApiRtn ZOR_GetAxStopTrigPara(int16_t cardIndex, uint16_t axNo, uint16_t* pUselessFlag, uint16_t* pBitNo,
                                     uint16_t* pStopType, uint16_t* pDiType);
ZOR_API ApiRtn ZOR_SetAxCurPos(int16_t cardIndex, uint16_t axNo, double setPos);
ZOR_API ApiRtn ZOR_SyncAxPos(int16_t cardIndex, uint16_t axNo);

/* Point-to-point and jog motion.  One request carries at most 45 axes of a
 * multi-axis point-to-point start and 54 of a multi-axis jog start. */
ZOR_API ApiRtn ZOR_SetAxMvPara(int16_t cardIndex, uint16_t axNo, double vel, double acc, double dec);
ZOR_API ApiRtn ZOR_GetAxMvPara(int16_t cardIndex, uint16_t axNo, double* pVel, double* pAcc, double* pDec);
ZOR_API ApiRtn ZOR_SetAxVelType(int16_t cardIndex, uint16_t axNo, uint16_t velType, double ratio);
ZOR_API ApiRtn ZOR_GetAxVelType(int16_t cardIndex, uint16_t axNo, uint16_t* pVelType, double* pRatio);
ZOR_API ApiRtn ZOR_StartPtpMove(int16_t cardIndex, uint16_t axNo, double tgtPos, uint16_t posType);
/* Element k of the three arrays describes one axis, so each needs axNum entries. An axis costs a
   2-byte number, an 8-byte target and a 2-byte type, six 16-bit words: 45 axes make 270, and 46
   would make 276, over DSP_CMD_WORD_MAX (272). */
ZOR_API ApiRtn ZOR_StartMultiPtpMove(int16_t cardIndex, int16_t axNum, const uint16_t* pAxNoArray,
                                     const double* pTgtPosArray, const uint16_t* pPosTypeArray);
ZOR_API ApiRtn ZOR_UpdatePtpTgtPos(int16_t cardIndex, uint16_t axNo, double tgtPos);
ZOR_API ApiRtn ZOR_GetPtpTgtPos(int16_t cardIndex, uint16_t axNo, double* pTgtPos);
ZOR_API ApiRtn ZOR_UpdatePtpMvPara(int16_t cardIndex, uint16_t axNo, double tgtVel, double acc, double dec);
ZOR_API ApiRtn ZOR_UpdatePtpTgtVel(int16_t cardIndex, uint16_t axNo, double tgtVel);
ZOR_API ApiRtn ZOR_PtpPrf(int16_t cardIndex, uint16_t axNo);
ZOR_API ApiRtn ZOR_StartPtpMoveDiag(int16_t cardIndex, uint16_t axNo, double tgtPos, uint16_t posType,
                                    double* pPrfTime, uint64_t* pSysTime);
ZOR_API ApiRtn ZOR_StartJogMove(int16_t cardIndex, uint16_t axNo, double tgtVel);
/* Without a position type an axis costs five 16-bit words, number plus velocity: 54 axes make 270,
   and 55 would make 275, past the same 272. */
ZOR_API ApiRtn ZOR_StartMultiJogMove(int16_t cardIndex, int16_t axNum, const uint16_t* pAxNoArray,
                                     const double* pTgtVelArray);
ZOR_API ApiRtn ZOR_UpdateJogTgtVel(int16_t cardIndex, uint16_t axNo, double tgtVel);
/* Velocity, acc and dec are passed together, so the caller must supply all three;
   ZOR_UpdateJogTgtVel takes the velocity alone. */
ZOR_API ApiRtn ZOR_UpdateJogMvPara(int16_t cardIndex, uint16_t axNo, double tgtVel, double acc, double dec);
ZOR_API ApiRtn ZOR_JogPrf(int16_t cardIndex, uint16_t axNo);

#endif
