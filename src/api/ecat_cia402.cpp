// CiA 402 drives: homing, modes, limits, profiles, capture and touch probe.
#include "api/frame.h"
#include "ecat/ecat_cia402.h"
#include "ecat/ecat_cia402_rows.h"

using zor::Export;
using zor::ExportWith;
using namespace zor::ecat_cia402_rows;

// ---- homing
ZOR_API ApiRtn ZOR_SetEcatHomingPara(int16_t cardIndex, uint16_t axNo, uint16_t method, uint32_t highVel,
                                     uint32_t lowVel, uint32_t acc, int32_t offset) {
  // The arguments are listed twice for a reason: the lambda's list drives zor::EcatSetHomingPara,
  // while the list after it only feeds the trace record. All seven are arithmetic, so the default
  // call text numbers them 0 to 6 in this order. highVel and lowVel are both uint32_t, so swapping
  // them in either list would still compile.
  return ExportWith<kSetEcatHomingPara>(
      [&] { return zor::EcatSetHomingPara(cardIndex, axNo, method, highVel, lowVel, acc, offset); }, cardIndex, axNo,
      method, highVel, lowVel, acc, offset);
}
// Runs a hand-written implementation, as ZOR_ExitEcatHomingMode does, while the start and stop
// calls between them use their row's own exchange. The wrappers keep no state, so nothing at this
// level records whether homing mode was entered before a start.
ZOR_API ApiRtn ZOR_SetEcatHomingMode(int16_t cardIndex, uint16_t axNo) {
  return ExportWith<kSetEcatHomingMode>([&] { return zor::EcatSetHomingMode(cardIndex, axNo); }, cardIndex, axNo);
}
// The raw result of Body<kStartEcatHoming> goes through ApiCompose: 0 stays 0, while a reason of 5
// under an identifier of 0x0123, say, would come back as 0x01230005.
ZOR_API ApiRtn ZOR_StartEcatHoming(int16_t cardIndex, uint16_t axNo) {
  return Export<kStartEcatHoming>(cardIndex, axNo);
}
ZOR_API ApiRtn ZOR_StopEcatHoming(int16_t cardIndex, uint16_t axNo) { return Export<kStopEcatHoming>(cardIndex, axNo); }
// The lambda captures the parameters by reference, which holds because ExportWith runs it before
// returning. Storing it for a later call would leave it with dangling references.
ZOR_API ApiRtn ZOR_ExitEcatHomingMode(int16_t cardIndex, uint16_t axNo) {
  return ExportWith<kExitEcatHomingMode>([&] { return zor::EcatExitHomingMode(cardIndex, axNo); }, cardIndex, axNo);
}
// The status travels through pStatus, apart from the return value, which carries just success or a
// composed failure. A caller has to look at both.
ZOR_API ApiRtn ZOR_GetHomingStatus(int16_t cardIndex, uint16_t axNo, uint16_t* pStatus) {
  return Export<kGetHomingStatus>(cardIndex, axNo, pStatus);
}
// pHomingPara is not arithmetic, so ScalarIndices passes over it and the default call text can
// show at most cardIndex, axNo and the result. The record's tuple holds the pointer, not a copy of
// the structure, so the structure has to stay valid until the export returns.
ZOR_API ApiRtn ZOR_StartHoming(int16_t cardIndex, uint16_t axNo, const THomingPara* pHomingPara) {
  return ExportWith<kStartHoming>([&] { return zor::EcatStartHoming(cardIndex, axNo, pHomingPara); }, cardIndex, axNo,
                                  pHomingPara);
}
ZOR_API ApiRtn ZOR_FinishHoming(int16_t cardIndex, uint16_t axNo) {
  return ExportWith<kFinishHoming>([&] { return zor::EcatFinishHoming(cardIndex, axNo); }, cardIndex, axNo);
}
ZOR_API ApiRtn ZOR_SetEcatAxProbeMaskBit(int16_t cardIndex, uint16_t axNo, uint16_t prbDiBitNo) {
  return Export<kSetEcatAxProbeMaskBit>(cardIndex, axNo, prbDiBitNo);
}
ZOR_API ApiRtn ZOR_GetEcatAxProbeMaskBit(int16_t cardIndex, uint16_t axNo, uint16_t* pPrbDiBitNo) {
  return Export<kGetEcatAxProbeMaskBit>(cardIndex, axNo, pPrbDiBitNo);
}
// Takes velocities, acceleration and offset as double, where ZOR_SetEcatHomingPara takes integers.
// All nine arguments are arithmetic, so a default call text may hold up to ten conversions, the
// last for the result; with the row's trace on, an eleventh fails the static_assert in
// DspTraceRecord.
ZOR_API ApiRtn ZOR_StartEcatAxCSPHoming(int16_t cardIndex, uint16_t axNo, uint16_t method, uint16_t dir,
                                        int16_t level, double hVel, double lVel, double acc, double offset) {
  return Export<kStartEcatAxCSPHoming>(cardIndex, axNo, method, dir, level, hVel, lVel, acc, offset);
}
ZOR_API ApiRtn ZOR_StopEcatAxCSPHoming(int16_t cardIndex, uint16_t axNo, uint16_t stopMode) {
  return Export<kStopEcatAxCSPHoming>(cardIndex, axNo, stopMode);
}
// pSts and pExtra have the same type, so their order in the call is the one thing that keeps the
// two answers apart.
ZOR_API ApiRtn ZOR_GetEcatAxCSPHomingSts(int16_t cardIndex, uint16_t axNo, uint16_t* pSts, uint16_t* pExtra) {
  return Export<kGetEcatAxCSPHomingSts>(cardIndex, axNo, pSts, pExtra);
}
ZOR_API ApiRtn ZOR_FinishEcatAxCSPHoming(int16_t cardIndex, uint16_t axNo) {
  return Export<kFinishEcatAxCSPHoming>(cardIndex, axNo);
}

// ---- modes, limits and profiles
ZOR_API ApiRtn ZOR_SetEcatAxMode(int16_t cardIndex, uint16_t axNo, uint16_t ctrlMode) {
  return Export<kSetEcatAxMode>(cardIndex, axNo, ctrlMode);
}
ZOR_API ApiRtn ZOR_GetEcatAxMode(int16_t cardIndex, uint16_t axNo, uint16_t* pCtrlMode) {
  return Export<kGetEcatAxMode>(cardIndex, axNo, pCtrlMode);
}
ZOR_API ApiRtn ZOR_GetEcatAxDi(int16_t cardIndex, uint16_t axNo, uint32_t* pDigitalInput) {
  return Export<kGetEcatAxDi>(cardIndex, axNo, pDigitalInput);
}
ZOR_API ApiRtn ZOR_SetEcatAxDo(int16_t cardIndex, uint16_t axNo, uint32_t doVal) {
  return Export<kSetEcatAxDo>(cardIndex, axNo, doVal);
}
ZOR_API ApiRtn ZOR_GetEcatAxDo(int16_t cardIndex, uint16_t axNo, uint32_t* pDoVal) {
  return Export<kGetEcatAxDo>(cardIndex, axNo, pDoVal);
}
ZOR_API ApiRtn ZOR_GetEcatAxErrCode(int16_t cardIndex, uint16_t axNo, uint16_t* pErrorCode) {
  return Export<kGetEcatAxErrCode>(cardIndex, axNo, pErrorCode);
}
ZOR_API ApiRtn ZOR_SetEcatAxMaxVelLmt(int16_t cardIndex, uint16_t axNo, uint32_t maxVel) {
  return Export<kSetEcatAxMaxVelLmt>(cardIndex, axNo, maxVel);
}
ZOR_API ApiRtn ZOR_GetEcatAxMaxVelLmt(int16_t cardIndex, uint16_t axNo, uint32_t* pMaxVel) {
  return Export<kGetEcatAxMaxVelLmt>(cardIndex, axNo, pMaxVel);
}
// The positive, negative and maximum limit setters have identical parameter types. The row tag
// alone decides which limit is written and which identifier a failure carries, so check it first
// when copying one of them.
ZOR_API ApiRtn ZOR_SetEcatAxPosTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t posTorqLmt) {
  return Export<kSetEcatAxPosTorqLmt>(cardIndex, axNo, posTorqLmt);
}
ZOR_API ApiRtn ZOR_GetEcatAxPosTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t* pPosTorqLmt) {
  return Export<kGetEcatAxPosTorqLmt>(cardIndex, axNo, pPosTorqLmt);
}
ZOR_API ApiRtn ZOR_SetEcatAxNegTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t negTorqLmt) {
  return Export<kSetEcatAxNegTorqLmt>(cardIndex, axNo, negTorqLmt);
}
ZOR_API ApiRtn ZOR_GetEcatAxNegTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t* pNegTorqLmt) {
  return Export<kGetEcatAxNegTorqLmt>(cardIndex, axNo, pNegTorqLmt);
}
ZOR_API ApiRtn ZOR_SetEcatAxMaxTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t maxTorqLmt) {
  return Export<kSetEcatAxMaxTorqLmt>(cardIndex, axNo, maxTorqLmt);
}
ZOR_API ApiRtn ZOR_GetEcatAxMaxTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t* pMaxTorqLmt) {
  return Export<kGetEcatAxMaxTorqLmt>(cardIndex, axNo, pMaxTorqLmt);
}
ZOR_API ApiRtn ZOR_SetEcatAxOnThreshold(int16_t cardIndex, uint16_t axNo, uint16_t waitPeriod) {
  return Export<kSetEcatAxOnThreshold>(cardIndex, axNo, waitPeriod);
}
// waitPeriod is a non-const pointer here, although it has no p prefix; in ZOR_SetEcatAxOnThreshold
// the same name is a plain value.
ZOR_API ApiRtn ZOR_GetEcatAxOnThreshold(int16_t cardIndex, uint16_t axNo, uint16_t* waitPeriod) {
  return Export<kGetEcatAxOnThreshold>(cardIndex, axNo, waitPeriod);
}
ZOR_API ApiRtn ZOR_StartEcatAxCsvPrf(int16_t cardIndex, uint16_t axNo, int32_t tgtVel, int32_t acc, uint16_t prfType) {
  return Export<kStartEcatAxCsvPrf>(cardIndex, axNo, tgtVel, acc, prfType);
}
// Only tgtVel can be given here. acc and prfType are arguments of ZOR_StartEcatAxCsvPrf, so this
// call has no way to pass new ones.
ZOR_API ApiRtn ZOR_UpdateEcatAxCsvPrf(int16_t cardIndex, uint16_t axNo, int32_t tgtVel) {
  return Export<kUpdateEcatAxCsvPrf>(cardIndex, axNo, tgtVel);
}
ZOR_API ApiRtn ZOR_GetEcatAxCsvPrfSts(int16_t cardIndex, uint16_t axNo, uint16_t* pStatus) {
  return Export<kGetEcatAxCsvPrfSts>(cardIndex, axNo, pStatus);
}
// tgtTrq is unsigned, while ZOR_GetEcatAxActTorq delivers int16_t. A caller that passes -100 has
// it converted to 65436 before the row or the trace sees it.
ZOR_API ApiRtn ZOR_StartEcatAxTorqPrf(int16_t cardIndex, uint16_t axNo, uint16_t tgtTrq, uint16_t time) {
  return Export<kStartEcatAxTorqPrf>(cardIndex, axNo, tgtTrq, time);
}
// The array length is a signed 16-bit count, so one call can ask for at most 32767 values. The
// wrapper forwards count as given; checks on it belong to the row.
ZOR_API ApiRtn ZOR_GetEcatAxActTorq(int16_t cardIndex, uint16_t axNo, int16_t* pActTrqArray, int16_t count) {
  return Export<kGetEcatAxActTorq>(cardIndex, axNo, pActTrqArray, count);
}
ZOR_API ApiRtn ZOR_SetEcatAxTorqSlope(int16_t cardIndex, uint16_t axNo, uint32_t torqSlope) {
  return Export<kSetEcatAxTorqSlope>(cardIndex, axNo, torqSlope);
}
ZOR_API ApiRtn ZOR_GetEcatAxTorqSlope(int16_t cardIndex, uint16_t axNo, uint32_t* pTrqSlope) {
  return Export<kGetEcatAxTorqSlope>(cardIndex, axNo, pTrqSlope);
}
ZOR_API ApiRtn ZOR_SetEcatAxTgtTorq(int16_t cardIndex, uint16_t axNo, uint16_t tgtTrq) {
  return Export<kSetEcatAxTgtTorq>(cardIndex, axNo, tgtTrq);
}
ZOR_API ApiRtn ZOR_GetEcatAxTgtTorq(int16_t cardIndex, uint16_t axNo, uint16_t* pTgtTrq) {
  return Export<kGetEcatAxTgtTorq>(cardIndex, axNo, pTgtTrq);
}
ZOR_API ApiRtn ZOR_SetEcatAxCapt(int16_t cardIndex, uint16_t axNo, uint16_t trigType, uint16_t edge) {
  return Export<kSetEcatAxCapt>(cardIndex, axNo, trigType, edge);
}
ZOR_API ApiRtn ZOR_GetEcatAxCapt(int16_t cardIndex, uint16_t axNo, uint16_t* pTrigType, uint16_t* pEdge) {
  return Export<kGetEcatAxCapt>(cardIndex, axNo, pTrigType, pEdge);
}
// The two captured values come back as unsigned 32-bit numbers. A pattern of 0xFFFFFFFF reads as
// 4294967295, and a caller that wants it signed has to convert it to int32_t.
ZOR_API ApiRtn ZOR_GetEcatAxCaptStatus(int16_t cardIndex, uint16_t axNo, uint16_t* pSts, uint32_t* pPosVal,
                                       uint32_t* pNegVal) {
  return Export<kGetEcatAxCaptStatus>(cardIndex, axNo, pSts, pPosVal, pNegVal);
}
ZOR_API ApiRtn ZOR_ClrEcatAxCaptStatus(int16_t cardIndex, uint16_t axNo) {
  return Export<kClrEcatAxCaptStatus>(cardIndex, axNo);
}
ZOR_API ApiRtn ZOR_SetEcatAxProbeFun(int16_t cardIndex, uint16_t axNo, uint16_t value) {
  return Export<kSetEcatAxProbeFun>(cardIndex, axNo, value);
}
ZOR_API ApiRtn ZOR_GetEcatAxProbeFun(int16_t cardIndex, uint16_t axNo, uint16_t* pValue) {
  return Export<kGetEcatAxProbeFun>(cardIndex, axNo, pValue);
}
// Five output pointers go on in declaration order, and p1 to p4 share one type, so an exchange
// among them would go unnoticed by the compiler.
ZOR_API ApiRtn ZOR_GetEcatAxProbeSts(int16_t cardIndex, uint16_t axNo, uint16_t* pSts, uint32_t* p1, uint32_t* p2,
                                     uint32_t* p3, uint32_t* p4) {
  return Export<kGetEcatAxProbeSts>(cardIndex, axNo, pSts, p1, p2, p3, p4);
}
// The count is passed by pointer, so the default call text can show only the card and axis, not
// the value. The matching getter differs in shape: it delivers through three separate pointers.
ZOR_API ApiRtn ZOR_SetEcatAxProbeContinousCount(int16_t cardIndex, uint16_t axNo, const uint16_t* pCount) {
  return Export<kSetEcatAxProbeContinousCount>(cardIndex, axNo, pCount);
}
ZOR_API ApiRtn ZOR_GetEcatAxProbeContinousCount(int16_t cardIndex, uint16_t axNo, uint16_t* pA, uint16_t* pB,
                                                uint16_t* pC) {
  return Export<kGetEcatAxProbeContinousCount>(cardIndex, axNo, pA, pB, pC);
}
ZOR_API ApiRtn ZOR_GetEcatAxProbeContinousData(int16_t cardIndex, uint16_t axNo, uint16_t select, uint32_t* pData,
                                               uint16_t count) {
  // Unlike the neighbouring probe calls, this one has a hand-written implementation. The call has
  // to stay inside the lambda, because RunGuarded turns an exception into ERR_NO_MEMORY only while
  // it is running that lambda.
  return ExportWith<kGetEcatAxProbeContinousData>(
      [&] { return zor::EcatGetProbeContinousData(cardIndex, axNo, select, pData, count); }, cardIndex, axNo, select,
      pData, count);
}
ZOR_API ApiRtn ZOR_SetEcatAxProbeContinousTable(int16_t cardIndex, uint16_t axNo, uint16_t value) {
  return Export<kSetEcatAxProbeContinousTable>(cardIndex, axNo, value);
}
ZOR_API ApiRtn ZOR_GetEcatAxProbeContinousTable(int16_t cardIndex, uint16_t axNo, uint16_t* pValue) {
  return Export<kGetEcatAxProbeContinousTable>(cardIndex, axNo, pValue);
}
