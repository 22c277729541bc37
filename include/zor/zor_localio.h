/* Local board I/O: digital inputs and outputs, encoders and filters,
 * capture, PWM, position compare (single and multi-channel), position-
 * synchronised output, multi-axis compare, pulse outputs and data sampling.
 * Channel, bit and port numbers and their values belong to the card and are
 * passed through unchecked. */
#ifndef ZOR_ZOR_LOCALIO_H
#define ZOR_ZOR_LOCALIO_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/* One record of a multi-channel compare list, sent in index order. */
typedef struct TComparaData {
  /* The size is fixed at three positions, 12 bytes a record, so a full list of 20 records carries
     240 bytes. The number of compare sources is set apart from it, with
     ZOR_SetLocalMultiCmpSrcCfg. */
  int32_t compareData[3];
} TComparaData;

/* Sampling parameters, one word each on the wire in this order. */
typedef struct TSamplePara {
  /* The field order is the wire order, so moving a field would hand the card the wrong parameter
     without any compiler error. */
  uint16_t interval;
  uint16_t trigType;
  uint16_t delay;
  uint16_t diNo;
  uint16_t diLevel;
} TSamplePara;

/* ---- digital I/O, encoders and filters ------------------------------------ */
ZOR_API ApiRtn ZOR_GetLocalBoardWorkSts(int16_t cardIndex, uint16_t* pValue);
/* There is no channel parameter: one filter time serves the board's inputs together. */
ZOR_API ApiRtn ZOR_SetLocalDiFilterTime(int16_t cardIndex, uint16_t filterTime);
ZOR_API ApiRtn ZOR_GetLocalDiFilterTime(int16_t cardIndex, uint16_t* pFilterTime);
/* Depth and coefficient apply to the board as a whole. */
ZOR_API ApiRtn ZOR_SetLocalEncFilterPara(int16_t cardIndex, uint16_t filterDepth, uint16_t filterCoef);
ZOR_API ApiRtn ZOR_GetLocalEncFilterPara(int16_t cardIndex, uint16_t* pFilterDepth, uint16_t* pFilterCoef);
/* count consecutive encoders from index (at most 269 to set, 270 to read). */
ZOR_API ApiRtn ZOR_SetLocalEncDir(int16_t cardIndex, uint16_t index, const uint16_t* pDir, int16_t count);
/* pDirArray must hold count words. The larger limit for reading comes from the request to set,
   which has one word less for values. */
ZOR_API ApiRtn ZOR_GetLocalEncDir(int16_t cardIndex, uint16_t index, uint16_t* pDirArray, int16_t count);
ZOR_API ApiRtn ZOR_GetLocalDiBit(int16_t cardIndex, uint16_t diNo, uint16_t* pValue);
ZOR_API ApiRtn ZOR_SetLocalDoBit(int16_t cardIndex, uint16_t doIndex, uint16_t value);
ZOR_API ApiRtn ZOR_GetLocalDoBit(int16_t cardIndex, uint16_t doIndex, uint16_t* pValue);
/* Returns the inputs as one word, so the bits come from a single request; separate
   ZOR_GetLocalDiBit calls can see the inputs at different moments. */
ZOR_API ApiRtn ZOR_GetLocalDi(int16_t cardIndex, uint16_t* pValue);
/* Replaces the whole output word. If it is 0x0005 and bit 1 is to be switched on as well, 0x0007
   must be written; ZOR_SetLocalDoBit avoids having to know the other outputs. */
ZOR_API ApiRtn ZOR_SetLocalDo(int16_t cardIndex, uint16_t value);
ZOR_API ApiRtn ZOR_GetLocalDo(int16_t cardIndex, uint16_t* pValue);
/* pulseNum travels sign-extended to 32 bits (-1: 0xFFFF, 0xFFFF). */
ZOR_API ApiRtn ZOR_SetLocalDoBitPulse(int16_t cardIndex, uint16_t doIndex, uint16_t enable, uint16_t highLevelTime,
                                      uint16_t lowLevelTime, int16_t pulseNum, uint16_t firstLevel);
/* Sets one encoder per call, unlike ZOR_GetLocalEncPos, which reads a range, so several encoders
   are not set at the same instant. */
ZOR_API ApiRtn ZOR_SetLocalEncPos(int16_t cardIndex, uint16_t index, int32_t encPos);
/* count consecutive encoders from index, at most 135. */
ZOR_API ApiRtn ZOR_GetLocalEncPos(int16_t cardIndex, uint16_t index, int32_t* pEncPosArray, int16_t count);
/* Velocities are signed 32-bit values of two words each, so 135 of them fill the 270 words that a
   read can return. */
ZOR_API ApiRtn ZOR_GetLocalEncVel(int16_t cardIndex, uint16_t index, int32_t* pEncVelArray, int16_t count);

/* ---- capture ---------------------------------------------------------------- */
ZOR_API ApiRtn ZOR_SetLocalCaptMode(int16_t cardIndex, uint16_t encIndex, uint16_t diIndex, uint16_t edge);
ZOR_API ApiRtn ZOR_GetLocalCaptMode(int16_t cardIndex, uint16_t encIndex, uint16_t* pDiIndex, uint16_t* pEdge);
/* One position for each edge. Look at pSts before using them, as the call can succeed without a
   capture having taken place. */
ZOR_API ApiRtn ZOR_GetLocalCaptStatus(int16_t cardIndex, uint16_t index, uint16_t* pSts, int32_t* pPosVal,
                                      int32_t* pNegVal);
ZOR_API ApiRtn ZOR_SetLocalCaptRepeatMode(int16_t cardIndex, uint16_t encIndex, uint16_t diIndex, uint16_t edge,
                                          uint16_t captCount);
/* Read pEdge before sizing the buffer of ZOR_GetLocalCaptRepeatPos: in edge mode 2 each capture
   gives two values, so 512 captures fill 1024 entries. */
ZOR_API ApiRtn ZOR_GetLocalCaptRepeatMode(int16_t cardIndex, uint16_t encIndex, uint16_t* pDiIndex, uint16_t* pEdge,
                                          uint16_t* pCaptCount);
/* pCaptCount tells how many captures there are to fetch. 1500 captures, for example, take two
   calls of ZOR_GetLocalCaptRepeatPos, for 1024 and 476, with startNo advanced by 1024; in edge
   mode 2 they take three. */
ZOR_API ApiRtn ZOR_GetLocalCaptRepeatStatus(int16_t cardIndex, uint16_t encIndex, uint16_t* pCaptSts,
                                            uint16_t* pCaptCount);
/* count captures from capture startNo (at most 1024, 512 in edge mode 2);
 * pCaptPosArray receives count values, 2 x count in edge mode 2. */
ZOR_API ApiRtn ZOR_GetLocalCaptRepeatPos(int16_t cardIndex, uint16_t encIndex, int16_t startNo, int16_t count,
                                         int32_t* pCaptPosArray);

/* ---- PWM ---------------------------------------------------------------------- */
ZOR_API ApiRtn ZOR_SetLocalPwmPara(int16_t cardIndex, uint16_t chn, uint32_t frequency, double dutyRatio);
ZOR_API ApiRtn ZOR_GetLocalPwmPara(int16_t cardIndex, uint16_t chn, uint32_t* pFrequency, double* pDutyRatio);
/* Sends the frequency alone, so a caller need not know the present duty ratio, which
   ZOR_SetLocalPwmPara would require. */
ZOR_API ApiRtn ZOR_SetLocalPwmFrq(int16_t cardIndex, uint16_t chn, uint32_t frequency);
/* The counterpart for the duty ratio, suited to changing the output power while the frequency
   stays as set. */
ZOR_API ApiRtn ZOR_SetLocalPwmDuty(int16_t cardIndex, uint16_t chn, double dutyRatio);
ZOR_API ApiRtn ZOR_SetLocalPwmOnOffDelay(int16_t cardIndex, uint16_t chn, uint16_t onOff, uint16_t delay);

/* ---- position compare: single-channel ports -------------------------------- */
ZOR_API ApiRtn ZOR_SetLocalCmpSrcCfg(int16_t cardIndex, uint16_t portNo, uint16_t compSrc);
ZOR_API ApiRtn ZOR_SetLocalCmpOutputCfg(int16_t cardIndex, uint16_t portNo, uint16_t ctrlMode, uint16_t stLevel,
                                        uint16_t outputType, uint16_t pulseWidth);
/* The count is 32 bits wide; comparing it with the number of positions sent shows how far the list
   has been worked off. */
ZOR_API ApiRtn ZOR_GetLocalCmpSts(int16_t cardIndex, uint16_t portNo, uint16_t* pCmpSts, uint32_t* pCmpCount);
ZOR_API ApiRtn ZOR_SetLocalCmpDataType(int16_t cardIndex, uint16_t portNo, uint16_t type);
ZOR_API ApiRtn ZOR_GetLocalCmpDataType(int16_t cardIndex, uint16_t portNo, uint16_t* pType);
ZOR_API ApiRtn ZOR_SetLocalCmpPosType(int16_t cardIndex, uint16_t portNo, uint16_t type);
ZOR_API ApiRtn ZOR_GetLocalCmpPosType(int16_t cardIndex, uint16_t portNo, uint16_t* pType);
/* compCount 1..50 positions. */
ZOR_API ApiRtn ZOR_SetLocalCmpData(int16_t cardIndex, uint16_t portNo, int16_t compCount, const int32_t* pPosBufArray);
/* Drives the compare output by hand, without a position match, which helps to check the wiring
   before a run. */
ZOR_API ApiRtn ZOR_SetLocalCmpManualOut(int16_t cardIndex, uint16_t portNo, uint16_t outval);
ZOR_API ApiRtn ZOR_SetLocalCmpManualMultiOut(int16_t cardIndex, uint16_t chn, uint32_t pulseNum, uint16_t pulseCycle);
/* Evenly spaced compares need no position list: an interval of 1000 puts neighbouring compare
   points 1000 position units apart. The interval is signed, so it can also describe travel in the
   negative direction. */
ZOR_API ApiRtn ZOR_SetLocalCmpLinearOut(int16_t cardIndex, uint16_t chn, int32_t intrvalLen, uint32_t cmpCount);
/* Set source, output and compare data before starting; an axis that moves past a position before
   it is loaded gives no pulse for it. */
ZOR_API ApiRtn ZOR_StartLocalCmpOut(int16_t cardIndex, uint16_t portNo);
ZOR_API ApiRtn ZOR_StopLocalCmpOut(int16_t cardIndex, uint16_t portNo);
ZOR_API ApiRtn ZOR_SetLocalGpoType(int16_t cardIndex, uint16_t portNo, uint16_t type);
ZOR_API ApiRtn ZOR_GetLocalGpoType(int16_t cardIndex, uint16_t index, uint16_t* pType);

/* ---- position compare: multi-channel ports --------------------------------- */
ZOR_API ApiRtn ZOR_SetLocalMultiCmpSrcCfg(int16_t cardIndex, uint16_t chn, int16_t dimension,
                                          const uint16_t* pCompSrcArray);
ZOR_API ApiRtn ZOR_SetLocalMultiCmpOutputCfg(int16_t cardIndex, uint16_t chn, uint16_t stLevel, uint16_t outputType,
                                             uint16_t pulseWidth);
/* Same pair of results as ZOR_GetLocalCmpSts, but for the multi-channel ports, which are numbered
   and configured through their own calls. */
ZOR_API ApiRtn ZOR_GetLocalMultiCmpSts(int16_t cardIndex, uint16_t portNo, uint16_t* pCmpSts, uint32_t* pCmpCount);
ZOR_API ApiRtn ZOR_SetLocalMultiCmpDataType(int16_t cardIndex, uint16_t chn, uint16_t type);
ZOR_API ApiRtn ZOR_GetLocalMultiCmpDataType(int16_t cardIndex, uint16_t chn, uint16_t* pType);
ZOR_API ApiRtn ZOR_SetLocalMultiCmpPara(int16_t cardIndex, uint16_t portNo, uint16_t error, uint16_t outPinType);
ZOR_API ApiRtn ZOR_GetLocalMultiCmpPara(int16_t cardIndex, uint16_t portNo, uint16_t* pError, uint16_t* pOutPinType);
/* count 1..20 records. */
ZOR_API ApiRtn ZOR_SetLocalMultiCmpData(int16_t cardIndex, uint16_t portNo, const TComparaData* pComparaDataArray,
                                        int16_t count);
/* Source, output, error and data have to be in place first, because the comparison can trigger as
   soon as it runs. */
ZOR_API ApiRtn ZOR_StartLocalMultiCmpOut(int16_t cardIndex, uint16_t chn);
ZOR_API ApiRtn ZOR_StopLocalMultiCmpOut(int16_t cardIndex, uint16_t chn);

/* ---- position-synchronised output ------------------------------------------- */
/* dimension source indices, at most 265. */
ZOR_API ApiRtn ZOR_SetLocalPSOPara(int16_t cardIndex, uint16_t portNo, int16_t dimension, uint16_t pinType,
                                   const uint16_t* pPsoPosIndexArray, uint16_t outPlsWidth, int32_t syncDeltaPos);
/* pPsoPosIndexArray holds as many entries as the port's dimension (at most
 * 265); a larger dimension reported by the card fails with ERR_DSP_READ. */
ZOR_API ApiRtn ZOR_GetLocalPSOPara(int16_t cardIndex, uint16_t portNo, int16_t* pDimension, uint16_t* pPinType,
                                   uint16_t* pPsoPosIndexArray, uint16_t* pOutPlsWidth, int32_t* pSyncDeltaPos);
/* Set the parameters with ZOR_SetLocalPSOPara first, and the window too if the output is to be
   limited to a range of positions. */
ZOR_API ApiRtn ZOR_StartLocalPSO(int16_t cardIndex, uint16_t portNo);
ZOR_API ApiRtn ZOR_StopLocalPSO(int16_t cardIndex, uint16_t portNo);
/* To count pulses over a stretch, subtract two readings as uint32_t: the difference stays right
   even across a wrap, as from 0xFFFFFFFE to 3, which gives 5. */
ZOR_API ApiRtn ZOR_GetLocalPSOSts(int16_t cardIndex, uint16_t chn, uint16_t* pSts, uint32_t* pPsoCount);
ZOR_API ApiRtn ZOR_SetLocalPSOBaseFrq(int16_t cardIndex, uint16_t chn, uint16_t baseFrq);
ZOR_API ApiRtn ZOR_GetLocalPSOBaseFrq(int16_t cardIndex, uint16_t chn, uint16_t* pBaseFrq);
/* Switch and limits travel together, so both positions must be passed even when the window is
   being turned off. To change only the switch, read the present limits with ZOR_GetLocalPSOWindow
   and send them back. */
ZOR_API ApiRtn ZOR_SetLocalPSOWindow(int16_t cardIndex, uint16_t portNo, uint16_t enable, int32_t startPos,
                                     int32_t endPos);
ZOR_API ApiRtn ZOR_GetLocalPSOWindow(int16_t cardIndex, uint16_t chn, uint16_t* pEnable, int32_t* pStartPos,
                                     int32_t* pEndPos);

/* ---- multi-axis compare ------------------------------------------------------ */
ZOR_API ApiRtn ZOR_MultiAxCmpSrcCfg(int16_t cardIndex, uint16_t groupNo, int16_t cmpDimNum, uint16_t cmpSrcType,
                                    const uint16_t* pCmpSrcArray, int32_t errorLmte);
ZOR_API ApiRtn ZOR_MultiAxCmpOutputCfg(int16_t cardIndex, uint16_t groupNo, uint16_t outType);
/* Adds one compare point per call, with cmpDimNum positions in pCmpPosArray. pSpace returns the
   room in the card's buffer, so a long list can be fed piece by piece while the axes move: stop
   pushing when it reaches zero and ask ZOR_MultiAxCmpGetSpace later. */
ZOR_API ApiRtn ZOR_MultiAxCmpPushData(int16_t cardIndex, uint16_t groupNo, int16_t cmpDimNum, uint16_t eventIndex,
                                      const int32_t* pCmpPosArray, uint16_t* pSpace);
/* Clear before loading a new path, so that points left from an earlier run do not come before the
   new ones. */
ZOR_API ApiRtn ZOR_MultiAxCmpClrData(int16_t cardIndex, uint16_t groupNo);
ZOR_API ApiRtn ZOR_MultiAxCmpEnable(int16_t cardIndex, uint16_t groupNo, uint16_t enable);
ZOR_API ApiRtn ZOR_MultiAxCmpGetSpace(int16_t cardIndex, uint16_t groupNo, uint16_t* pSpace);
ZOR_API ApiRtn ZOR_MultiAxCmpGetSts(int16_t cardIndex, uint16_t groupNo, uint16_t* pStatus, uint16_t* pCmpCnt,
                                    uint16_t* pCmpIndex);
/* Differs from ZOR_MultiAxCmpPushData in two ways: the outputs are given as a bit mask instead of
   an event index (0x0005 selects bits 0 and 2), and the error limit comes with each point instead
   of only from ZOR_MultiAxCmpSrcCfg. */
ZOR_API ApiRtn ZOR_MultiAxCmpPushDataEx(int16_t cardIndex, uint16_t groupNo, int16_t cmpDimNum, uint16_t outIndexMask,
                                        const int32_t* pCmpPosArray, int32_t cmpErrorLmt, uint16_t* pSpace);
/* pOutputPosArray holds 30 positions. */
ZOR_API ApiRtn ZOR_MultiAxCmpGetOutputPos(int16_t cardIndex, uint16_t groupNo, int32_t* pOutputPosArray,
                                          uint16_t* pExtra);

/* ---- pulse outputs ------------------------------------------------------------ */
ZOR_API ApiRtn ZOR_SetPulseDoMap(int16_t cardIndex, uint16_t index, uint16_t doIndex);
ZOR_API ApiRtn ZOR_GetPulseDoMap(int16_t cardIndex, uint16_t index, uint16_t* pDoIndex);
/* The index is that of the pulse output, not of the digital output; ZOR_SetPulseDoMap connects the
   two and so has to come first. */
ZOR_API ApiRtn ZOR_EnablePulseDo(int16_t cardIndex, uint16_t index, uint16_t highLevTime, uint16_t lowLevTime,
                                 uint16_t firstLevel, uint16_t pulseNum);
ZOR_API ApiRtn ZOR_DisablePulseDo(int16_t cardIndex, uint16_t index);
ZOR_API ApiRtn ZOR_GetPulseDoStatus(int16_t cardIndex, uint16_t index, uint16_t* pStatus);
/* Takes the same values as ZOR_EnablePulseDo but only as parameters. Both times are 16 bits, so
   65535 is the longest; the event task TTaskPulseDo has 32-bit times. */
ZOR_API ApiRtn ZOR_SetPulseDoOutputParam(int16_t cardIndex, uint16_t index, uint16_t highLevTime, uint16_t lowLevTime,
                                         uint16_t firstLevel, uint16_t pulseNum);
ZOR_API ApiRtn ZOR_GetPulseDoOutputParam(int16_t cardIndex, uint16_t index, uint16_t* pHighLevTime,
                                         uint16_t* pLowLevTime, uint16_t* pFirstLevel, uint16_t* pPulseNum);
/* endLevel stands between firstLevel and pulseNum. As the parameters are all uint16_t, a call
   changed over from the shorter form with its arguments in the wrong order still compiles. */
ZOR_API ApiRtn ZOR_SetPulseDoOutputParamEx(int16_t cardIndex, uint16_t index, uint16_t highLevTime,
                                           uint16_t lowLevTime, uint16_t firstLevel, uint16_t endLevel,
                                           uint16_t pulseNum);
/* Returns pEndLevel before pPulseNum, matching the setter; swapped pointers would go unnoticed
   because their types are equal. */
ZOR_API ApiRtn ZOR_GetPulseDoOutputParamEx(int16_t cardIndex, uint16_t index, uint16_t* pHighLevTime,
                                           uint16_t* pLowLevTime, uint16_t* pFirstLevel, uint16_t* pEndLevel,
                                           uint16_t* pPulseNum);

/* ---- data sampling --------------------------------------------------------------- */
ZOR_API ApiRtn ZOR_ConfigSamplePara(int16_t cardIndex, const TSamplePara* pSamplePara);
/* count 0..90 entries of a type and an index each. */
ZOR_API ApiRtn ZOR_ConfigSampleData(int16_t cardIndex, uint16_t count, const uint16_t* pDataTypeArray,
                                    const uint32_t* pDataIndexArray);
/* Call it after ZOR_ConfigSamplePara and ZOR_ConfigSampleData, which set the timing and the list
   of values to record. */
ZOR_API ApiRtn ZOR_ConfigSampleEnable(int16_t cardIndex, uint16_t enable);
/* Poll this while sampling and fetch the packs with ZOR_GetSampleData. That call passes at most
   4096 bytes, so a buffer of 2048 words is large enough for its data. */
ZOR_API ApiRtn ZOR_GetSampleStatus(int16_t cardIndex, uint16_t* pStatus, uint32_t* pLen, uint32_t* pLeakageCount);
/* The packs the card reports, at most 4096 bytes: pDataArray receives
 * packNum x wordsPerPack words (ERR_SIZE_RANGE above; nothing read when the
 * card reports none). */
ZOR_API ApiRtn ZOR_GetSampleData(int16_t cardIndex, uint16_t* pPackNum, uint16_t* pDataArray);

#endif
