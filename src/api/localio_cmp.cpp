// Exports of the local board's position compare, position-synchronised
// output and multi-axis compare (rows in localio/cmp_rows.h).
#include "api/frame.h"
#include "localio/cmp_rows.h"
#include "zor/zor_localio.h"

using namespace zor;
using namespace zor::localio_rows;

// ---- single-channel compare
ZOR_API ApiRtn ZOR_SetLocalCmpSrcCfg(int16_t c, uint16_t portNo, uint16_t compSrc) {
  // This row comes from cmp_rows.h but lives in zor::localio_rows, the namespace that localio.cpp
  // also uses. A new row name should be unique across both headers, so that a source can include
  // them together.
  return Export<kSetLocalCmpSrcCfg>(c, portNo, compSrc);
}
// ctrlMode comes first, ahead of the start level. The multi-channel version has no such argument,
// so its remaining values sit one place earlier.
ZOR_API ApiRtn ZOR_SetLocalCmpOutputCfg(int16_t c, uint16_t portNo, uint16_t ctrlMode, uint16_t stLevel,
                                        uint16_t outputType, uint16_t pulseWidth) {
  return Export<kSetLocalCmpOutputCfg>(c, portNo, ctrlMode, stLevel, outputType, pulseWidth);
}
// The status is a 16-bit word, but the compare count is 32 bits wide and needs a uint32_t
// variable.
ZOR_API ApiRtn ZOR_GetLocalCmpSts(int16_t c, uint16_t portNo, uint16_t* pCmpSts, uint32_t* pCmpCount) {
  return Export<kGetLocalCmpSts>(c, portNo, pCmpSts, pCmpCount);
}
// Data type and position type are separate settings with identical signatures. The row name alone
// keeps them apart.
ZOR_API ApiRtn ZOR_SetLocalCmpDataType(int16_t c, uint16_t portNo, uint16_t type) {
  return Export<kSetLocalCmpDataType>(c, portNo, type);
}
ZOR_API ApiRtn ZOR_GetLocalCmpDataType(int16_t c, uint16_t portNo, uint16_t* pType) {
  return Export<kGetLocalCmpDataType>(c, portNo, pType);
}
ZOR_API ApiRtn ZOR_SetLocalCmpPosType(int16_t c, uint16_t portNo, uint16_t type) {
  return Export<kSetLocalCmpPosType>(c, portNo, type);
}
ZOR_API ApiRtn ZOR_GetLocalCmpPosType(int16_t c, uint16_t portNo, uint16_t* pType) {
  return Export<kGetLocalCmpPosType>(c, portNo, pType);
}
// The count is signed and comes before the buffer. ZOR_SetLocalMultiCmpData has it after the
// buffer.
ZOR_API ApiRtn ZOR_SetLocalCmpData(int16_t c, uint16_t portNo, int16_t compCount, const int32_t* pPosBufArray) {
  return Export<kSetLocalCmpData>(c, portNo, compCount, pPosBufArray);
}
ZOR_API ApiRtn ZOR_SetLocalCmpManualOut(int16_t c, uint16_t portNo, uint16_t outval) {
  return Export<kSetLocalCmpManualOut>(c, portNo, outval);
}
// pulseNum has 32 bits but pulseCycle only 16. A cycle of 70000 would be reduced at the call to
// 4464, so range checks belong with the caller's wider variable.
ZOR_API ApiRtn ZOR_SetLocalCmpManualMultiOut(int16_t c, uint16_t chn, uint32_t pulseNum, uint16_t pulseCycle) {
  return Export<kSetLocalCmpManualMultiOut>(c, chn, pulseNum, pulseCycle);
}
// The interval is signed, so negative lengths reach the row unchanged. The count is unsigned, so a
// caller's -1 would become 4294967295.
ZOR_API ApiRtn ZOR_SetLocalCmpLinearOut(int16_t c, uint16_t chn, int32_t intrvalLen, uint32_t cmpCount) {
  return Export<kSetLocalCmpLinearOut>(c, chn, intrvalLen, cmpCount);
}
// Takes just the port. Source, output and data are passed by the separate set calls above, not by
// the start request.
ZOR_API ApiRtn ZOR_StartLocalCmpOut(int16_t c, uint16_t portNo) { return Export<kStartLocalCmpOut>(c, portNo); }
ZOR_API ApiRtn ZOR_StopLocalCmpOut(int16_t c, uint16_t portNo) { return Export<kStopLocalCmpOut>(c, portNo); }
ZOR_API ApiRtn ZOR_SetLocalGpoType(int16_t c, uint16_t portNo, uint16_t type) {
  return Export<kSetLocalGpoType>(c, portNo, type);
}
// The second argument is called index here and portNo in the setter, but it has the same type and
// position in both.
ZOR_API ApiRtn ZOR_GetLocalGpoType(int16_t c, uint16_t index, uint16_t* pType) {
  return Export<kGetLocalGpoType>(c, index, pType);
}

// ---- multi-channel compare
ZOR_API ApiRtn ZOR_SetLocalMultiCmpSrcCfg(int16_t c, uint16_t chn, int16_t dimension, const uint16_t* pCompSrcArray) {
  // dimension precedes the source array, and the array must hold as many entries as it states: a
  // dimension of 2 goes with two uint16_t sources.
  return Export<kSetLocalMultiCmpSrcCfg>(c, chn, dimension, pCompSrcArray);
}
// Without ctrlMode the list is start level, output type, pulse width. Pasting arguments from
// ZOR_SetLocalCmpOutputCfg gives one too many and fails to compile.
ZOR_API ApiRtn ZOR_SetLocalMultiCmpOutputCfg(int16_t c, uint16_t chn, uint16_t stLevel, uint16_t outputType,
                                             uint16_t pulseWidth) {
  return Export<kSetLocalMultiCmpOutputCfg>(c, chn, stLevel, outputType, pulseWidth);
}
ZOR_API ApiRtn ZOR_GetLocalMultiCmpSts(int16_t c, uint16_t portNo, uint16_t* pCmpSts, uint32_t* pCmpCount) {
  return Export<kGetLocalMultiCmpSts>(c, portNo, pCmpSts, pCmpCount);
}
ZOR_API ApiRtn ZOR_SetLocalMultiCmpDataType(int16_t c, uint16_t chn, uint16_t type) {
  return Export<kSetLocalMultiCmpDataType>(c, chn, type);
}
ZOR_API ApiRtn ZOR_GetLocalMultiCmpDataType(int16_t c, uint16_t chn, uint16_t* pType) {
  return Export<kGetLocalMultiCmpDataType>(c, chn, pType);
}
// The error value is an unsigned 16-bit number here, while ZOR_MultiAxCmpSrcCfg takes its limit as
// int32_t. A value above 65535 fits the latter alone.
ZOR_API ApiRtn ZOR_SetLocalMultiCmpPara(int16_t c, uint16_t portNo, uint16_t error, uint16_t outPinType) {
  return Export<kSetLocalMultiCmpPara>(c, portNo, error, outPinType);
}
ZOR_API ApiRtn ZOR_GetLocalMultiCmpPara(int16_t c, uint16_t portNo, uint16_t* pError, uint16_t* pOutPinType) {
  return Export<kGetLocalMultiCmpPara>(c, portNo, pError, pOutPinType);
}
// count is the number of TComparaData elements, not bytes, since the pointer is typed.
ZOR_API ApiRtn ZOR_SetLocalMultiCmpData(int16_t c, uint16_t portNo, const TComparaData* pComparaDataArray,
                                        int16_t count) {
  return Export<kSetLocalMultiCmpData>(c, portNo, pComparaDataArray, count);
}
ZOR_API ApiRtn ZOR_StartLocalMultiCmpOut(int16_t c, uint16_t chn) { return Export<kStartLocalMultiCmpOut>(c, chn); }
ZOR_API ApiRtn ZOR_StopLocalMultiCmpOut(int16_t c, uint16_t chn) { return Export<kStopLocalMultiCmpOut>(c, chn); }

// ---- position-synchronised output
ZOR_API ApiRtn ZOR_SetLocalPSOPara(int16_t c, uint16_t portNo, int16_t dimension, uint16_t pinType,
                                   const uint16_t* pPsoPosIndexArray, uint16_t outPlsWidth, int32_t syncDeltaPos) {
  // The pin type stands between the dimension and the array that the dimension describes. The
  // getter keeps the same interleaved order.
  return Export<kSetLocalPSOPara>(c, portNo, dimension, pinType, pPsoPosIndexArray, outPlsWidth, syncDeltaPos);
}
// The dimension is an output and no capacity is passed, so the caller cannot limit the number of
// indexes through this call. Size the array for the largest dimension in use.
ZOR_API ApiRtn ZOR_GetLocalPSOPara(int16_t c, uint16_t portNo, int16_t* pDimension, uint16_t* pPinType,
                                   uint16_t* pPsoPosIndexArray, uint16_t* pOutPlsWidth, int32_t* pSyncDeltaPos) {
  return Export<kGetLocalPSOPara>(c, portNo, pDimension, pPinType, pPsoPosIndexArray, pOutPlsWidth, pSyncDeltaPos);
}
ZOR_API ApiRtn ZOR_StartLocalPSO(int16_t c, uint16_t portNo) { return Export<kStartLocalPSO>(c, portNo); }
ZOR_API ApiRtn ZOR_StopLocalPSO(int16_t c, uint16_t portNo) { return Export<kStopLocalPSO>(c, portNo); }
// The count is 32 bits wide beside a 16-bit status, the same pairing as in ZOR_GetLocalCmpSts.
ZOR_API ApiRtn ZOR_GetLocalPSOSts(int16_t c, uint16_t chn, uint16_t* pSts, uint32_t* pPsoCount) {
  return Export<kGetLocalPSOSts>(c, chn, pSts, pPsoCount);
}
ZOR_API ApiRtn ZOR_SetLocalPSOBaseFrq(int16_t c, uint16_t chn, uint16_t baseFrq) {
  return Export<kSetLocalPSOBaseFrq>(c, chn, baseFrq);
}
ZOR_API ApiRtn ZOR_GetLocalPSOBaseFrq(int16_t c, uint16_t chn, uint16_t* pBaseFrq) {
  return Export<kGetLocalPSOBaseFrq>(c, chn, pBaseFrq);
}
// The enable flag and both ends travel in one request, so a caller switching the window off still
// has to supply two positions. Both ends are signed, which allows a window such as -500 to 500.
ZOR_API ApiRtn ZOR_SetLocalPSOWindow(int16_t c, uint16_t portNo, uint16_t enable, int32_t startPos, int32_t endPos) {
  return Export<kSetLocalPSOWindow>(c, portNo, enable, startPos, endPos);
}
ZOR_API ApiRtn ZOR_GetLocalPSOWindow(int16_t c, uint16_t chn, uint16_t* pEnable, int32_t* pStartPos,
                                     int32_t* pEndPos) {
  return Export<kGetLocalPSOWindow>(c, chn, pEnable, pStartPos, pEndPos);
}

// ---- multi-axis compare
ZOR_API ApiRtn ZOR_MultiAxCmpSrcCfg(int16_t c, uint16_t groupNo, int16_t cmpDimNum, uint16_t cmpSrcType,
                                    const uint16_t* pCmpSrcArray, int32_t errorLmte) {
  // The error limit is part of the source setup and applies to this request as a whole.
  // ZOR_MultiAxCmpPushDataEx also accepts a limit with the pushed data.
  return Export<kMultiAxCmpSrcCfg>(c, groupNo, cmpDimNum, cmpSrcType, pCmpSrcArray, errorLmte);
}
ZOR_API ApiRtn ZOR_MultiAxCmpOutputCfg(int16_t c, uint16_t groupNo, uint16_t outType) {
  return Export<kMultiAxCmpOutputCfg>(c, groupNo, outType);
}
// pSpace is an output of the push itself, so a caller feeding data in a loop can read it after
// each push without a separate ZOR_MultiAxCmpGetSpace call.
ZOR_API ApiRtn ZOR_MultiAxCmpPushData(int16_t c, uint16_t groupNo, int16_t cmpDimNum, uint16_t eventIndex,
                                      const int32_t* pCmpPosArray, uint16_t* pSpace) {
  return Export<kMultiAxCmpPushData>(c, groupNo, cmpDimNum, eventIndex, pCmpPosArray, pSpace);
}
// Takes no enable argument. Clearing and enabling are separate requests, so the caller decides
// their order.
ZOR_API ApiRtn ZOR_MultiAxCmpClrData(int16_t c, uint16_t groupNo) { return Export<kMultiAxCmpClrData>(c, groupNo); }
ZOR_API ApiRtn ZOR_MultiAxCmpEnable(int16_t c, uint16_t groupNo, uint16_t enable) {
  return Export<kMultiAxCmpEnable>(c, groupNo, enable);
}
// Reads the space without pushing anything, which suits a check before the first push.
ZOR_API ApiRtn ZOR_MultiAxCmpGetSpace(int16_t c, uint16_t groupNo, uint16_t* pSpace) {
  return Export<kMultiAxCmpGetSpace>(c, groupNo, pSpace);
}
// The three results share one pointer type. Keep the order status, count, index.
ZOR_API ApiRtn ZOR_MultiAxCmpGetSts(int16_t c, uint16_t groupNo, uint16_t* pStatus, uint16_t* pCmpCnt,
                                    uint16_t* pCmpIndex) {
  return Export<kMultiAxCmpGetSts>(c, groupNo, pStatus, pCmpCnt, pCmpIndex);
}
// outIndexMask takes the slot that eventIndex has in the plain push, and both are uint16_t, so a 3
// meant as an event index would arrive as a mask of 3. The error limit is inserted before pSpace,
// which keeps pSpace last.
ZOR_API ApiRtn ZOR_MultiAxCmpPushDataEx(int16_t c, uint16_t groupNo, int16_t cmpDimNum, uint16_t outIndexMask,
                                        const int32_t* pCmpPosArray, int32_t cmpErrorLmt, uint16_t* pSpace) {
  return Export<kMultiAxCmpPushDataEx>(c, groupNo, cmpDimNum, outIndexMask, pCmpPosArray, cmpErrorLmt, pSpace);
}
// No dimension is passed, so the caller must size the position array for the group's configured
// dimension. pExtra is a separate 16-bit output.
ZOR_API ApiRtn ZOR_MultiAxCmpGetOutputPos(int16_t c, uint16_t groupNo, int32_t* pOutputPosArray, uint16_t* pExtra) {
  return Export<kMultiAxCmpGetOutputPos>(c, groupNo, pOutputPosArray, pExtra);
}
