// Process I/O of the EtherCAT master's modules: one Dsp request each.  The
// register calls have a second export name each, traced under the first.
#include "api/frame.h"
#include "ecat/ecat_io_rows.h"

using zor::Export;
using namespace zor::ecat_io_rows;

// Export uses the arguments twice: Body runs the row's exchange with them, then DspTraceRecord
// composes the record from them. The row tag also supplies the identifier that a failure carries
// in bits 31..16.
ZOR_API ApiRtn ZOR_SetEcatDoStsHold(int16_t cardIndex, uint16_t isHold) {
  return Export<kSetEcatDoStsHold>(cardIndex, isHold);
}
ZOR_API ApiRtn ZOR_GetEcatDoStsHold(int16_t cardIndex, uint16_t* pIsHold) {
  return Export<kGetEcatDoStsHold>(cardIndex, pIsHold);
}
// Packs are read into int16_t here but into uint16_t by ZOR_GetEcatDo. A pack with all 16 bits set
// reads as -1, so convert it to uint16_t before shifting or widening it.
ZOR_API ApiRtn ZOR_GetEcatDi(int16_t cardIndex, uint16_t packIndex, int16_t* pValue, int16_t packCnt) {
  return Export<kGetEcatDi>(cardIndex, packIndex, pValue, packCnt);
}
// pValue is an array owned by the caller and is passed on as a pointer to const. The default call
// text can show cardIndex, packIndex and packCnt, but not the values.
ZOR_API ApiRtn ZOR_SetEcatDo(int16_t cardIndex, uint16_t packIndex, const uint16_t* pValue, int16_t packCnt) {
  return Export<kSetEcatDo>(cardIndex, packIndex, pValue, packCnt);
}
ZOR_API ApiRtn ZOR_GetEcatDo(int16_t cardIndex, uint16_t packIndex, uint16_t* pValue, int16_t packCnt) {
  return Export<kGetEcatDo>(cardIndex, packIndex, pValue, packCnt);
}
ZOR_API ApiRtn ZOR_GetEcatDiBit(int16_t cardIndex, uint16_t diIndex, uint16_t* pValue) {
  return Export<kGetEcatDiBit>(cardIndex, diIndex, pValue);
}
ZOR_API ApiRtn ZOR_GetEcatDoBit(int16_t cardIndex, uint16_t doIndex, uint16_t* pValue) {
  return Export<kGetEcatDoBit>(cardIndex, doIndex, pValue);
}
ZOR_API ApiRtn ZOR_SetEcatDoBit(int16_t cardIndex, uint16_t doNo, uint16_t Value) {
  return Export<kSetEcatDoBit>(cardIndex, doNo, Value);
}
// Carries one more value than ZOR_SetEcatDoBit, so it needs its own row: inverseTime travels with
// the request, and no timing is done in this wrapper.
ZOR_API ApiRtn ZOR_SetEcatDoBitInverse(int16_t cardIndex, uint16_t doIndex, uint16_t value, uint16_t inverseTime) {
  return Export<kSetEcatDoBitInverse>(cardIndex, doIndex, value, inverseTime);
}
ZOR_API ApiRtn ZOR_GetEcatAdVal(int16_t cardIndex, uint16_t adNo, uint16_t* pValue) {
  return Export<kGetEcatAdVal>(cardIndex, adNo, pValue);
}
ZOR_API ApiRtn ZOR_SetEcatDaVal(int16_t cardIndex, uint16_t daNo, uint16_t Value) {
  return Export<kSetEcatDaVal>(cardIndex, daNo, Value);
}
ZOR_API ApiRtn ZOR_GetEcatDaVal(int16_t cardIndex, uint16_t daNo, uint16_t* pValue) {
  return Export<kGetEcatDaVal>(cardIndex, daNo, pValue);
}
ZOR_API ApiRtn ZOR_GetEcatRegInVal(int16_t cardIndex, uint16_t regIndex, float* pValue) {
  return Export<kGetEcatRegInVal>(cardIndex, regIndex, pValue);
}
// Shares the row of ZOR_GetEcatRegInVal, so a failure carries that call's identifier too and the
// caller cannot tell the two names apart from the code. A change to the row reaches both exports.
ZOR_API ApiRtn ZOR_GetEcatInReg32Val(int16_t cardIndex, uint16_t regIndex, float* pValue) {
  return Export<kGetEcatRegInVal>(cardIndex, regIndex, pValue);
}
ZOR_API ApiRtn ZOR_GetEcatRegOutVal(int16_t cardIndex, uint16_t regIndex, float* pValue) {
  return Export<kGetEcatRegOutVal>(cardIndex, regIndex, pValue);
}
ZOR_API ApiRtn ZOR_GetEcatOutReg32Val(int16_t cardIndex, uint16_t regIndex, float* pValue) {
  return Export<kGetEcatRegOutVal>(cardIndex, regIndex, pValue);
}
ZOR_API ApiRtn ZOR_SetEcatRegOutVal(int16_t cardIndex, uint16_t regIndex, float Value) {
  return Export<kSetEcatRegOutVal>(cardIndex, regIndex, Value);
}
// Value is a float and so counts as a scalar for the default call text, unlike the float pointers
// of the getters. With cardIndex and regIndex that makes three values available before the result.
ZOR_API ApiRtn ZOR_SetEcatOutReg32Val(int16_t cardIndex, uint16_t regIndex, float Value) {
  return Export<kSetEcatRegOutVal>(cardIndex, regIndex, Value);
}
ZOR_API ApiRtn ZOR_GetEcatAd(int16_t cardIndex, uint16_t adIndex, uint16_t* pValueArray, int16_t count) {
  return Export<kGetEcatAd>(cardIndex, adIndex, pValueArray, count);
}
// daIndex is int16_t here and uint16_t in ZOR_GetEcatDa. Export deduces its types from the
// parameters, so this row is handed a signed index, with 32767 as the highest it can express.
ZOR_API ApiRtn ZOR_SetEcatDa(int16_t cardIndex, int16_t daIndex, const uint16_t* pValueArray, int16_t count) {
  return Export<kSetEcatDa>(cardIndex, daIndex, pValueArray, count);
}
ZOR_API ApiRtn ZOR_GetEcatDa(int16_t cardIndex, uint16_t daIndex, uint16_t* pValueArray, int16_t count) {
  return Export<kGetEcatDa>(cardIndex, daIndex, pValueArray, count);
}
ZOR_API ApiRtn ZOR_GetEcatRegIn(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count) {
  return Export<kGetEcatRegIn>(cardIndex, regIndex, pValueArray, count);
}
// The array form follows the same pairing as the single-value calls: both names must keep the same
// parameter list, since they hand their arguments to one row.
ZOR_API ApiRtn ZOR_GetEcatInReg32(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count) {
  return Export<kGetEcatRegIn>(cardIndex, regIndex, pValueArray, count);
}
ZOR_API ApiRtn ZOR_GetEcatRegOut(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count) {
  return Export<kGetEcatRegOut>(cardIndex, regIndex, pValueArray, count);
}
ZOR_API ApiRtn ZOR_GetEcatOutReg32(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count) {
  return Export<kGetEcatRegOut>(cardIndex, regIndex, pValueArray, count);
}
ZOR_API ApiRtn ZOR_SetEcatRegOut(int16_t cardIndex, uint16_t regIndex, const float* pValueArray, int16_t count) {
  return Export<kSetEcatRegOut>(cardIndex, regIndex, pValueArray, count);
}
ZOR_API ApiRtn ZOR_SetEcatOutReg32(int16_t cardIndex, uint16_t regIndex, const float* pValueArray, int16_t count) {
  return Export<kSetEcatRegOut>(cardIndex, regIndex, pValueArray, count);
}
ZOR_API ApiRtn ZOR_SetEcatEncDir(int16_t cardIndex, int16_t encIndex, const uint16_t* pDirArray, int16_t count) {
  return Export<kSetEcatEncDir>(cardIndex, encIndex, pDirArray, count);
}
ZOR_API ApiRtn ZOR_GetEcatEncDir(int16_t cardIndex, int16_t encIndex, uint16_t* pDirArray, int16_t count) {
  return Export<kGetEcatEncDir>(cardIndex, encIndex, pDirArray, count);
}
// encIndex is unsigned here but signed in the other encoder calls. Changing it alters both the
// exported signature and the type Body is instantiated with.
ZOR_API ApiRtn ZOR_SetEcatEncPos(int16_t cardIndex, uint16_t encIndex, const int32_t* pEncPosArray, int16_t count) {
  return Export<kSetEcatEncPos>(cardIndex, encIndex, pEncPosArray, count);
}
ZOR_API ApiRtn ZOR_GetEcatEncPos(int16_t cardIndex, int16_t encIndex, int32_t* pEncPosArray, int16_t count) {
  return Export<kGetEcatEncPos>(cardIndex, encIndex, pEncPosArray, count);
}
// Has the same parameters as ZOR_GetEcatEncPos, so the row tag is the only thing that makes this
// the raw reading.
ZOR_API ApiRtn ZOR_GetEcatEncPosRaw(int16_t cardIndex, int16_t encIndex, int32_t* pEncPosArray, int16_t count) {
  return Export<kGetEcatEncPosRaw>(cardIndex, encIndex, pEncPosArray, count);
}
ZOR_API ApiRtn ZOR_GetEcatEncVel(int16_t cardIndex, int16_t encIndex, int32_t* pEncVelArray, int16_t count) {
  return Export<kGetEcatEncVel>(cardIndex, encIndex, pEncVelArray, count);
}
