// Process I/O of the second EtherCAT master: one request on the second Dsp
// mailbox each, the process image and PDO values.  The register calls have
// a second export name each, traced under the first.
#include "api/frame.h"
#include "ecat/ecat_objects.h"
#include "ecat/hecat_rows.h"

using zor::Export;
using zor::ExportWith;
using zor::ImageArea;
using zor::kEcatMaster2;
using namespace zor::hecat_rows;

// A single bit is still delivered through a uint16_t pointer, so the caller must supply a full
// 16-bit variable.
ZOR_API ApiRtn ZOR_H_GetEcatDiBit(int16_t c, uint16_t diIndex, uint16_t* pValue) {
  return Export<kGetEcatDiBit>(c, diIndex, pValue);
}
ZOR_API ApiRtn ZOR_H_SetEcatDoBit(int16_t c, uint16_t doIndex, uint16_t value) {
  return Export<kSetEcatDoBit>(c, doIndex, value);
}
ZOR_API ApiRtn ZOR_H_GetEcatDoBit(int16_t c, uint16_t doIndex, uint16_t* pValue) {
  return Export<kGetEcatDoBit>(c, doIndex, pValue);
}
// The count follows the pointer and is signed, whereas packIndex is unsigned. ZOR_H_SetEcatDo and
// ZOR_H_GetEcatDo keep the same order.
ZOR_API ApiRtn ZOR_H_GetEcatDi(int16_t c, uint16_t packIndex, uint16_t* pValue, int16_t packCnt) {
  return Export<kGetEcatDi>(c, packIndex, pValue, packCnt);
}
ZOR_API ApiRtn ZOR_H_SetEcatDo(int16_t c, uint16_t packIndex, const uint16_t* pValue, int16_t packCnt) {
  return Export<kSetEcatDo>(c, packIndex, pValue, packCnt);
}
ZOR_API ApiRtn ZOR_H_GetEcatDo(int16_t c, uint16_t packIndex, uint16_t* pValue, int16_t packCnt) {
  return Export<kGetEcatDo>(c, packIndex, pValue, packCnt);
}
ZOR_API ApiRtn ZOR_H_SetEcatDoStsHold(int16_t c, uint16_t isHold) { return Export<kSetEcatDoStsHold>(c, isHold); }
ZOR_API ApiRtn ZOR_H_GetEcatDoStsHold(int16_t c, uint16_t* pIsHold) { return Export<kGetEcatDoStsHold>(c, pIsHold); }
// The Val calls move one value and take no count. ZOR_H_GetEcatAd is the array form and has a row
// of its own, so the two row names differ by the suffix alone.
ZOR_API ApiRtn ZOR_H_GetEcatAdVal(int16_t c, uint16_t adNo, uint16_t* pValue) {
  return Export<kGetEcatAdVal>(c, adNo, pValue);
}
ZOR_API ApiRtn ZOR_H_SetEcatDaVal(int16_t c, uint16_t daNo, uint16_t value) {
  return Export<kSetEcatDaVal>(c, daNo, value);
}
ZOR_API ApiRtn ZOR_H_GetEcatDaVal(int16_t c, uint16_t daNo, uint16_t* pValue) {
  return Export<kGetEcatDaVal>(c, daNo, pValue);
}
// The value comes back as a float, not as the 16-bit word used by the analog calls, so the
// caller's variable must be a float.
ZOR_API ApiRtn ZOR_H_GetEcatRegInVal(int16_t c, uint16_t regIndex, float* pValue) {
  return Export<kGetEcatRegInVal>(c, regIndex, pValue);
}
// Shares the row of ZOR_H_GetEcatRegInVal, so a change to that row affects both names. Giving this
// one its own row would split what is now a single request.
ZOR_API ApiRtn ZOR_H_GetEcatInReg32Val(int16_t c, uint16_t regIndex, float* pValue) {
  return Export<kGetEcatRegInVal>(c, regIndex, pValue);
}
// An integer argument is converted to float at the call. Whole numbers above 16777216 may be
// rounded: 16777217 arrives as 16777216.
ZOR_API ApiRtn ZOR_H_SetEcatRegOutVal(int16_t c, uint16_t regIndex, float value) {
  return Export<kSetEcatRegOutVal>(c, regIndex, value);
}
// Shares kSetEcatRegOutVal with the export above, so both signatures must stay the same.
ZOR_API ApiRtn ZOR_H_SetEcatOutReg32Val(int16_t c, uint16_t regIndex, float value) {
  return Export<kSetEcatRegOutVal>(c, regIndex, value);
}
ZOR_API ApiRtn ZOR_H_GetEcatRegOutVal(int16_t c, uint16_t regIndex, float* pValue) {
  return Export<kGetEcatRegOutVal>(c, regIndex, pValue);
}
ZOR_API ApiRtn ZOR_H_GetEcatOutReg32Val(int16_t c, uint16_t regIndex, float* pValue) {
  return Export<kGetEcatRegOutVal>(c, regIndex, pValue);
}
ZOR_API ApiRtn ZOR_H_GetEcatAd(int16_t c, uint16_t adIndex, uint16_t* pValueArray, int16_t count) {
  return Export<kGetEcatAd>(c, adIndex, pValueArray, count);
}
// The input array is const and its count comes last, as in the digital pack calls. The row differs
// from the single-value kSetEcatDaVal.
ZOR_API ApiRtn ZOR_H_SetEcatDa(int16_t c, uint16_t daIndex, const uint16_t* pValueArray, int16_t count) {
  return Export<kSetEcatDa>(c, daIndex, pValueArray, count);
}
ZOR_API ApiRtn ZOR_H_GetEcatDa(int16_t c, uint16_t daIndex, uint16_t* pValueArray, int16_t count) {
  return Export<kGetEcatDa>(c, daIndex, pValueArray, count);
}
// The array form uses kGetEcatRegIn, not kGetEcatRegInVal. Mixing them up would not match the
// argument list, because the single form has no count.
ZOR_API ApiRtn ZOR_H_GetEcatRegIn(int16_t c, uint16_t regIndex, float* pValueArray, int16_t count) {
  return Export<kGetEcatRegIn>(c, regIndex, pValueArray, count);
}
// Second name for ZOR_H_GetEcatRegIn. The pairing holds within the array forms: array name to
// array row, Val name to Val row.
ZOR_API ApiRtn ZOR_H_GetEcatInReg32(int16_t c, uint16_t regIndex, float* pValueArray, int16_t count) {
  return Export<kGetEcatRegIn>(c, regIndex, pValueArray, count);
}
ZOR_API ApiRtn ZOR_H_SetEcatRegOut(int16_t c, uint16_t regIndex, const float* pValueArray, int16_t count) {
  return Export<kSetEcatRegOut>(c, regIndex, pValueArray, count);
}
ZOR_API ApiRtn ZOR_H_SetEcatOutReg32(int16_t c, uint16_t regIndex, const float* pValueArray, int16_t count) {
  return Export<kSetEcatRegOut>(c, regIndex, pValueArray, count);
}
ZOR_API ApiRtn ZOR_H_GetEcatRegOut(int16_t c, uint16_t regIndex, float* pValueArray, int16_t count) {
  return Export<kGetEcatRegOut>(c, regIndex, pValueArray, count);
}
// Reads back through the same row as ZOR_H_GetEcatRegOut, so the two names cannot drift apart.
ZOR_API ApiRtn ZOR_H_GetEcatOutReg32(int16_t c, uint16_t regIndex, float* pValueArray, int16_t count) {
  return Export<kGetEcatRegOut>(c, regIndex, pValueArray, count);
}

// ImageArea::Tx picks the half of the process image to read. The helper is shared with
// ZOR_H_GetEcatRxData, so the area and the row must be changed as a pair. The helper is written
// with zor:: because this source imports single names and not the whole namespace.
ZOR_API ApiRtn ZOR_H_GetEcatTxData(int16_t c, uint16_t ofs, uint16_t data_size, uint8_t* pData) {
  return ExportWith<kGetEcatTxData>(
      [&] { return zor::EcatGetImageData(kEcatMaster2, c, ofs, data_size, pData, ImageArea::Tx); }, c, ofs, data_size,
      pData);
}
// Differs from the Tx read in the row and the area alone. An ofs of 0 therefore names a different
// place in each of the two calls.
ZOR_API ApiRtn ZOR_H_GetEcatRxData(int16_t c, uint16_t ofs, uint16_t data_size, uint8_t* pData) {
  return ExportWith<kGetEcatRxData>(
      [&] { return zor::EcatGetImageData(kEcatMaster2, c, ofs, data_size, pData, ImageArea::Rx); }, c, ofs, data_size,
      pData);
}
// No area is passed, because the write helper takes none. The row name ties this call to the Rx
// side.
ZOR_API ApiRtn ZOR_H_SetEcatRxData(int16_t c, uint16_t ofs, uint16_t data_size, const uint8_t* pData) {
  return ExportWith<kSetEcatRxData>([&] { return zor::EcatSetImageData(kEcatMaster2, c, ofs, data_size, pData); }, c,
                                    ofs, data_size, pData);
}
// There is no size argument, unlike in the image calls, so the caller must provide a buffer wide
// enough for the PDO entry named by index and subIndex. slave is passed without a cast.
ZOR_API ApiRtn ZOR_H_GetEcatSlavePdoData(int16_t c, int16_t slave, uint16_t index, uint16_t subIndex, uint8_t* pData) {
  return ExportWith<kGetEcatSlavePdoData>(
      [&] { return zor::EcatGetSlavePdoData(kEcatMaster2, c, slave, index, subIndex, pData); }, c, slave, index,
      subIndex, pData);
}
// As with the read, the byte count is not part of the call, so pData must hold the complete value
// of the chosen entry.
ZOR_API ApiRtn ZOR_H_SetEcatSlavePdoData(int16_t c, int16_t slave, uint16_t index, uint16_t subIndex,
                                         const uint8_t* pData) {
  return ExportWith<kSetEcatSlavePdoData>(
      [&] { return zor::EcatSetSlavePdoData(kEcatMaster2, c, slave, index, subIndex, pData); }, c, slave, index,
      subIndex, pData);
}
