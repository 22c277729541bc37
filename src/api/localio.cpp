// Exports of the local board: digital I/O, encoders and filters, capture,
// PWM, pulse outputs and data sampling (rows in localio/localio_rows.h).
#include "api/frame.h"
#include "localio/localio.h"
#include "localio/localio_rows.h"
#include "system/sys.h"
#include "zor/zor_localio.h"

using namespace zor;
using namespace zor::localio_rows;

// ---- digital I/O, encoders and filters
ZOR_API ApiRtn ZOR_GetLocalBoardWorkSts(int16_t c, uint16_t* pValue) {
  // Work is done by LocalGetBoardWorkSts rather than by the plain Export path. The closure holds
  // references to c and pValue, so it has to run before this function returns.
  return ExportWith<kGetLocalBoardWorkSts>([&] { return LocalGetBoardWorkSts(c, pValue); }, c, pValue);
}
ZOR_API ApiRtn ZOR_SetLocalDiFilterTime(int16_t c, uint16_t filterTime) {
  return Export<kSetLocalDiFilterTime>(c, filterTime);
}
ZOR_API ApiRtn ZOR_GetLocalDiFilterTime(int16_t c, uint16_t* pFilterTime) {
  return Export<kGetLocalDiFilterTime>(c, pFilterTime);
}
// Depth and coefficient are both uint16_t, and the getter returns them in the same order. Keep the
// pair aligned so that a value read back can be written again.
ZOR_API ApiRtn ZOR_SetLocalEncFilterPara(int16_t c, uint16_t filterDepth, uint16_t filterCoef) {
  return Export<kSetLocalEncFilterPara>(c, filterDepth, filterCoef);
}
ZOR_API ApiRtn ZOR_GetLocalEncFilterPara(int16_t c, uint16_t* pFilterDepth, uint16_t* pFilterCoef) {
  return Export<kGetLocalEncFilterPara>(c, pFilterDepth, pFilterCoef);
}
// One direction word per element is passed in, with the count after the array. The getter uses the
// same layout.
ZOR_API ApiRtn ZOR_SetLocalEncDir(int16_t c, uint16_t index, const uint16_t* pDir, int16_t count) {
  return Export<kSetLocalEncDir>(c, index, pDir, count);
}
ZOR_API ApiRtn ZOR_GetLocalEncDir(int16_t c, uint16_t index, uint16_t* pDirArray, int16_t count) {
  return Export<kGetLocalEncDir>(c, index, pDirArray, count);
}
ZOR_API ApiRtn ZOR_GetLocalDiBit(int16_t c, uint16_t diNo, uint16_t* pValue) {
  return Export<kGetLocalDiBit>(c, diNo, pValue);
}
ZOR_API ApiRtn ZOR_SetLocalDoBit(int16_t c, uint16_t doIndex, uint16_t value) {
  return Export<kSetLocalDoBit>(c, doIndex, value);
}
ZOR_API ApiRtn ZOR_GetLocalDoBit(int16_t c, uint16_t doIndex, uint16_t* pValue) {
  return Export<kGetLocalDoBit>(c, doIndex, pValue);
}
ZOR_API ApiRtn ZOR_GetLocalDi(int16_t c, uint16_t* pValue) { return Export<kGetLocalDi>(c, pValue); }
ZOR_API ApiRtn ZOR_SetLocalDo(int16_t c, uint16_t value) { return Export<kSetLocalDo>(c, value); }
ZOR_API ApiRtn ZOR_GetLocalDo(int16_t c, uint16_t* pValue) { return Export<kGetLocalDo>(c, pValue); }
// pulseNum is signed and comes before firstLevel. ZOR_EnablePulseDo has these two the other way
// round and its pulseNum is unsigned, so an argument list cannot be copied from one call to the
// other.
ZOR_API ApiRtn ZOR_SetLocalDoBitPulse(int16_t c, uint16_t doIndex, uint16_t enable, uint16_t highLevelTime,
                                      uint16_t lowLevelTime, int16_t pulseNum, uint16_t firstLevel) {
  return Export<kSetLocalDoBitPulse>(c, doIndex, enable, highLevelTime, lowLevelTime, pulseNum, firstLevel);
}
// Takes one position by value, while the getter fills an array. Presetting several encoders
// therefore needs a call for each.
ZOR_API ApiRtn ZOR_SetLocalEncPos(int16_t c, uint16_t index, int32_t encPos) {
  return Export<kSetLocalEncPos>(c, index, encPos);
}
ZOR_API ApiRtn ZOR_GetLocalEncPos(int16_t c, uint16_t index, int32_t* pEncPosArray, int16_t count) {
  return Export<kGetLocalEncPos>(c, index, pEncPosArray, count);
}
ZOR_API ApiRtn ZOR_GetLocalEncVel(int16_t c, uint16_t index, int32_t* pEncVelArray, int16_t count) {
  return Export<kGetLocalEncVel>(c, index, pEncVelArray, count);
}

// ---- capture
ZOR_API ApiRtn ZOR_SetLocalCaptMode(int16_t c, uint16_t encIndex, uint16_t diIndex, uint16_t edge) {
  return Export<kSetLocalCaptMode>(c, encIndex, diIndex, edge);
}
ZOR_API ApiRtn ZOR_GetLocalCaptMode(int16_t c, uint16_t encIndex, uint16_t* pDiIndex, uint16_t* pEdge) {
  return Export<kGetLocalCaptMode>(c, encIndex, pDiIndex, pEdge);
}
// Two latched positions come back through pointers of one type: pPosVal first, then pNegVal. The
// status word is separate, so the caller can test it before using either.
ZOR_API ApiRtn ZOR_GetLocalCaptStatus(int16_t c, uint16_t index, uint16_t* pSts, int32_t* pPosVal,
                                      int32_t* pNegVal) {
  return Export<kGetLocalCaptStatus>(c, index, pSts, pPosVal, pNegVal);
}
// Takes the arguments of ZOR_SetLocalCaptMode plus a capture count, but through its own row, so
// the single and repeat settings are separate requests.
ZOR_API ApiRtn ZOR_SetLocalCaptRepeatMode(int16_t c, uint16_t encIndex, uint16_t diIndex, uint16_t edge,
                                          uint16_t captCount) {
  return Export<kSetLocalCaptRepeatMode>(c, encIndex, diIndex, edge, captCount);
}
ZOR_API ApiRtn ZOR_GetLocalCaptRepeatMode(int16_t c, uint16_t encIndex, uint16_t* pDiIndex, uint16_t* pEdge,
                                          uint16_t* pCaptCount) {
  return Export<kGetLocalCaptRepeatMode>(c, encIndex, pDiIndex, pEdge, pCaptCount);
}
// Gives the status and the count without positions. The positions are fetched by
// ZOR_GetLocalCaptRepeatPos, whose startNo and count can be chosen from the count returned here.
ZOR_API ApiRtn ZOR_GetLocalCaptRepeatStatus(int16_t c, uint16_t encIndex, uint16_t* pCaptSts, uint16_t* pCaptCount) {
  return Export<kGetLocalCaptRepeatStatus>(c, encIndex, pCaptSts, pCaptCount);
}
// Goes through a helper instead of the plain Export path. startNo and count are adjacent int16_t
// values, and the array must have room for count entries of 32 bits: a count of 10 needs 40 bytes.
ZOR_API ApiRtn ZOR_GetLocalCaptRepeatPos(int16_t c, uint16_t encIndex, int16_t startNo, int16_t count,
                                         int32_t* pCaptPosArray) {
  return ExportWith<kGetLocalCaptRepeatPos>(
      [&] { return LocalGetCaptRepeatPos(c, encIndex, startNo, count, pCaptPosArray); }, c, encIndex, startNo, count,
      pCaptPosArray);
}

// ---- PWM
ZOR_API ApiRtn ZOR_SetLocalPwmPara(int16_t c, uint16_t chn, uint32_t frequency, double dutyRatio) {
  // Frequency is an integer and duty a double, and C++ converts between them implicitly. Passing
  // 0.5 and 1000 in the wrong order would compile and deliver a frequency of 0 and a duty of
  // 1000.0.
  return Export<kSetLocalPwmPara>(c, chn, frequency, dutyRatio);
}
ZOR_API ApiRtn ZOR_GetLocalPwmPara(int16_t c, uint16_t chn, uint32_t* pFrequency, double* pDutyRatio) {
  return Export<kGetLocalPwmPara>(c, chn, pFrequency, pDutyRatio);
}
// Sends the frequency without a duty value. Use it, or ZOR_SetLocalPwmDuty, when the caller has
// just one of the two to pass.
ZOR_API ApiRtn ZOR_SetLocalPwmFrq(int16_t c, uint16_t chn, uint32_t frequency) {
  return Export<kSetLocalPwmFrq>(c, chn, frequency);
}
ZOR_API ApiRtn ZOR_SetLocalPwmDuty(int16_t c, uint16_t chn, double dutyRatio) {
  return Export<kSetLocalPwmDuty>(c, chn, dutyRatio);
}
// onOff and delay are both uint16_t, with the switch value first.
ZOR_API ApiRtn ZOR_SetLocalPwmOnOffDelay(int16_t c, uint16_t chn, uint16_t onOff, uint16_t delay) {
  return Export<kSetLocalPwmOnOffDelay>(c, chn, onOff, delay);
}

// ---- pulse outputs
ZOR_API ApiRtn ZOR_SetPulseDoMap(int16_t c, uint16_t index, uint16_t doIndex) {
  return Export<kSetPulseDoMap>(c, index, doIndex);
}
ZOR_API ApiRtn ZOR_GetPulseDoMap(int16_t c, uint16_t index, uint16_t* pDoIndex) {
  return Export<kGetPulseDoMap>(c, index, pDoIndex);
}
// The argument list equals that of ZOR_SetPulseDoOutputParam, so the row is the only difference
// between the two. Exchanging the rows would still compile.
ZOR_API ApiRtn ZOR_EnablePulseDo(int16_t c, uint16_t index, uint16_t highLevTime, uint16_t lowLevTime,
                                 uint16_t firstLevel, uint16_t pulseNum) {
  return Export<kEnablePulseDo>(c, index, highLevTime, lowLevTime, firstLevel, pulseNum);
}
ZOR_API ApiRtn ZOR_DisablePulseDo(int16_t c, uint16_t index) { return Export<kDisablePulseDo>(c, index); }
ZOR_API ApiRtn ZOR_GetPulseDoStatus(int16_t c, uint16_t index, uint16_t* pStatus) {
  return Export<kGetPulseDoStatus>(c, index, pStatus);
}
ZOR_API ApiRtn ZOR_SetPulseDoOutputParam(int16_t c, uint16_t index, uint16_t highLevTime, uint16_t lowLevTime,
                                         uint16_t firstLevel, uint16_t pulseNum) {
  return Export<kSetPulseDoOutputParam>(c, index, highLevTime, lowLevTime, firstLevel, pulseNum);
}
// Results come back in the order in which the setter takes them, so the four variables can be
// passed straight on to it.
ZOR_API ApiRtn ZOR_GetPulseDoOutputParam(int16_t c, uint16_t index, uint16_t* pHighLevTime, uint16_t* pLowLevTime,
                                         uint16_t* pFirstLevel, uint16_t* pPulseNum) {
  return Export<kGetPulseDoOutputParam>(c, index, pHighLevTime, pLowLevTime, pFirstLevel, pPulseNum);
}
// endLevel is inserted before pulseNum, not appended. Levels 1 and 0 with 20 pulses are passed as
// 1, 0, 20; the plain form would take 1, 20. Extending a plain call by adding the end level last
// would put the pulse count in the endLevel slot.
ZOR_API ApiRtn ZOR_SetPulseDoOutputParamEx(int16_t c, uint16_t index, uint16_t highLevTime, uint16_t lowLevTime,
                                           uint16_t firstLevel, uint16_t endLevel, uint16_t pulseNum) {
  return Export<kSetPulseDoOutputParamEx>(c, index, highLevTime, lowLevTime, firstLevel, endLevel, pulseNum);
}
// The pointers follow the order of the Ex setter, with pEndLevel in fourth place among the
// results. All five are uint16_t pointers, so the compiler cannot detect a mix-up.
ZOR_API ApiRtn ZOR_GetPulseDoOutputParamEx(int16_t c, uint16_t index, uint16_t* pHighLevTime, uint16_t* pLowLevTime,
                                           uint16_t* pFirstLevel, uint16_t* pEndLevel, uint16_t* pPulseNum) {
  return Export<kGetPulseDoOutputParamEx>(c, index, pHighLevTime, pLowLevTime, pFirstLevel, pEndLevel, pPulseNum);
}

// ---- data sampling
ZOR_API ApiRtn ZOR_ConfigSamplePara(int16_t c, const TSamplePara* pSamplePara) {
  return Export<kConfigSamplePara>(c, pSamplePara);
}
// One count serves both arrays, so they must run in parallel: entry i of the types belongs to
// entry i of the indexes. Their element widths differ: with a count of 4 the types take 8 bytes
// and the indexes 16.
ZOR_API ApiRtn ZOR_ConfigSampleData(int16_t c, uint16_t count, const uint16_t* pDataTypeArray,
                                    const uint32_t* pDataIndexArray) {
  return Export<kConfigSampleData>(c, count, pDataTypeArray, pDataIndexArray);
}
ZOR_API ApiRtn ZOR_ConfigSampleEnable(int16_t c, uint16_t enable) { return Export<kConfigSampleEnable>(c, enable); }
// The status is 16 bits wide but both counters are 32, so the three variables cannot share one
// type.
ZOR_API ApiRtn ZOR_GetSampleStatus(int16_t c, uint16_t* pStatus, uint32_t* pLen, uint32_t* pLeakageCount) {
  return Export<kGetSampleStatus>(c, pStatus, pLen, pLeakageCount);
}
// SampleGetData does the work and receives no buffer capacity in this call. pPackNum is a pointer
// to non-const, so the helper is able to write through it.
ZOR_API ApiRtn ZOR_GetSampleData(int16_t c, uint16_t* pPackNum, uint16_t* pDataArray) {
  return ExportWith<kGetSampleData>([&] { return SampleGetData(c, pPackNum, pDataArray); }, c, pPackNum, pDataArray);
}
