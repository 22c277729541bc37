// Exports of the second EtherCAT master: life cycle, configuration and
// status, registers, shared memory and SDO.
#include "api/ecat_outcome.h"
#include "api/frame.h"
#include "ecat/ecat_ops.h"
#include "ecat/ecat_cache.h"
#include "ecat/ecat_objects.h"
#include "ecat/hecat_life.h"
#include "ecat/hecat_rows.h"
#include "zor/zor_hecat.h"

using namespace zor;
using namespace zor::hecat_rows;

namespace {

// This binds a reference and makes no copy, so M2 and kEcatMaster2 are the same object. The Ecat
// helpers that take a master as first argument are pointed at the second one through it, while the
// HEcat helpers take no such argument. The unnamed namespace keeps the short name local to this
// source file.
const EcatMaster& M2 = kEcatMaster2;

}  // namespace

// ---- life cycle ----------------------------------------------------------------------

ZOR_API ApiRtn ZOR_H_InitEcatComm(int16_t c) {
  // The closure does the work, and the trailing c is handed to the wrapper separately. Because the
  // closure captures by reference, it is valid only while this call is on the stack, so it must
  // run before the wrapper returns and must not be stored.
  return ExportOutcome<kInitEcatComm>([&] { return HEcatInitCommSeq(c); }, c);
}
ZOR_API ApiRtn ZOR_H_StartEcatComm(int16_t c) {
  return ExportOutcome<kStartEcatComm>([&] { return HEcatStartCommSeq(c); }, c);
}
ZOR_API ApiRtn ZOR_H_DelEcatComm(int16_t c) {
  return ExportOutcome<kDelEcatComm>([&] { return HEcatDelCommSeq(c); }, c);
}
// waitTime appears twice on purpose: the sequence gets it through the closure, the wrapper through
// the trailing list. A new parameter has to be added in both places, since the compiler does not
// link the two.
ZOR_API ApiRtn ZOR_H_ScanCardEcat(int16_t c, int16_t waitTime) {
  return ExportOutcome<kScanCardEcat>([&] { return HEcatScanCardSeq(c, waitTime); }, c, waitTime);
}
ZOR_API ApiRtn ZOR_H_ScanSlaves(int16_t c) {
  return ExportOutcome<kScanSlaves>([&] { return HEcatScanSlavesSeq(c); }, c);
}
ZOR_API ApiRtn ZOR_H_ConfSlaves(int16_t c) {
  return ExportOutcome<kConfSlaves>([&] { return HEcatConfSlavesSeq(c); }, c);
}

// ---- configuration and status ----------------------------------------------------------

ZOR_API ApiRtn ZOR_H_GetEcatInfo(int16_t c, THEcatInfo* pHEcatInfo) {
  return ExportWith<kGetEcatInfo>([&] { return HEcatGetInfoCopy(c, pHEcatInfo); }, c, pHEcatInfo);
}
// Unlike ZOR_H_GetEcatMasterStsEx, this goes straight through its row with no helper. The two
// exports have identical signatures but take different paths, so a change to one does not carry
// over to the other.
ZOR_API ApiRtn ZOR_H_GetEcatMasterSts(int16_t c, uint32_t* pStatus) { return Export<kGetEcatMasterSts>(c, pStatus); }
ZOR_API ApiRtn ZOR_H_GetEcatErrCode(int16_t c, uint32_t* pErrCode) { return Export<kGetEcatErrCode>(c, pErrCode); }
// slave is forwarded here as a signed value, without the cast that the slave info calls below
// apply.
ZOR_API ApiRtn ZOR_H_GetEcatSlaveSts(int16_t c, int16_t slave, uint16_t* pCurStatus, uint16_t* pReqStatus,
                                     uint16_t* pErrCode) {
  return Export<kGetEcatSlaveSts>(c, slave, pCurStatus, pReqStatus, pErrCode);
}
ZOR_API ApiRtn ZOR_H_GetEcatMasterInfo(int16_t c, TEcatMasterInfo* ptMasterInfo) {
  return ExportWith<kGetEcatMasterInfo>([&] { return EcatGetMasterInfo(M2, c, ptMasterInfo); }, c, ptMasterInfo);
}
// The helper takes the slave number as unsigned, so the cast wraps negative input: -1 becomes
// 65535. The trailing list keeps the signed value, so the wrapper sees -1 as the caller passed it.
ZOR_API ApiRtn ZOR_H_GetEcatSlaveInfo(int16_t c, int16_t slave, TEcatSlaveInfo* ptSlaveInfo) {
  return ExportWith<kGetEcatSlaveInfo>(
      [&] { return EcatGetSlaveInfo(M2, c, static_cast<uint16_t>(slave), ptSlaveInfo); }, c, slave, ptSlaveInfo);
}
ZOR_API ApiRtn ZOR_H_GetEcatSlaveEcfg(int16_t c, int16_t slave, TEcatSlaveEcfg* ptSlaveEcfg) {
  return ExportWith<kGetEcatSlaveEcfg>(
      [&] { return EcatGetSlaveEcfg(M2, c, static_cast<uint16_t>(slave), ptSlaveEcfg); }, c, slave, ptSlaveEcfg);
}
// The three counters share one pointer type, so their order is the only thing that tells them
// apart: PDO, SDO, then DC.
ZOR_API ApiRtn ZOR_H_GetEcatCrcErrCnt(int16_t c, uint16_t* pPdoCrcCnt, uint16_t* pSdoCrcCnt, uint16_t* pDcCrcCnt) {
  return Export<kGetEcatCrcErrCnt>(c, pPdoCrcCnt, pSdoCrcCnt, pDcCrcCnt);
}
ZOR_API ApiRtn ZOR_H_ClrEcatCrcErrCnt(int16_t c) { return Export<kClrEcatCrcErrCnt>(c); }
// The literal 0 selects the status word. ZOR_H_GetEcatErrCodeEx calls the same helper with 1, so
// these two literals must stay matched to their rows.
ZOR_API ApiRtn ZOR_H_GetEcatMasterStsEx(int16_t c, uint32_t* pStatus) {
  return ExportWith<kGetEcatMasterStsEx>([&] { return EcatGetStatusWord(M2, c, 0, pStatus); }, c, pStatus);
}
ZOR_API ApiRtn ZOR_H_GetEcatErrCodeEx(int16_t c, uint32_t* pErrCode) {
  return ExportWith<kGetEcatErrCodeEx>([&] { return EcatGetStatusWord(M2, c, 1, pErrCode); }, c, pErrCode);
}

// ---- registers, shared memory, SDO --------------------------------------------------------

ZOR_API ApiRtn ZOR_H_GetEcatSlaveRegVal(int16_t c, int16_t slave, int16_t offset, int16_t length, uint8_t* pData) {
  return ExportWith<kGetEcatSlaveRegVal>(
      [&] {
        return EcatGetSlaveRegVal(M2, c, static_cast<uint16_t>(slave), static_cast<uint16_t>(offset),
                                  static_cast<uint16_t>(length), pData);
      },
      c, slave, offset, length, pData);
}
// The casts match those of the read call, so one offset value names the same register in both
// directions. Change them together.
ZOR_API ApiRtn ZOR_H_SetEcatSlaveRegVal(int16_t c, int16_t slave, int16_t offset, int16_t length,
                                        const uint8_t* pData) {
  return ExportWith<kSetEcatSlaveRegVal>(
      [&] {
        return EcatSetSlaveRegVal(M2, c, static_cast<uint16_t>(slave), static_cast<uint16_t>(offset),
                                  static_cast<uint16_t>(length), pData);
      },
      c, slave, offset, length, pData);
}
// Address and size are already unsigned 32-bit, so no cast is needed, unlike in the register
// calls. They are adjacent and of one type, so a swap would still compile.
ZOR_API ApiRtn ZOR_H_GetEcatShm(int16_t c, uint32_t addr, uint32_t dataSize, uint8_t* pBuf) {
  return ExportWith<kGetEcatShm>([&] { return EcatGetShm(M2, c, addr, dataSize, pBuf); }, c, addr, dataSize,
                                 pBuf);
}
ZOR_API ApiRtn ZOR_H_SetEcatShm(int16_t c, uint32_t addr, uint32_t dataSize, const uint8_t* pBuf) {
  return ExportWith<kSetEcatShm>([&] { return EcatSetShm(M2, c, addr, dataSize, pBuf); }, c, addr, dataSize,
                                 pBuf);
}
// SdoBy::Slave tells the shared helper how to interpret the number after it. The slave stays
// signed here. dataSize goes in by value while the result size comes back through its own pointer,
// and the abort code is an output apart from the ApiRtn result.
ZOR_API ApiRtn ZOR_H_GetEcatSlaveSdo(int16_t c, int16_t slave, uint16_t index, uint16_t subIndex, uint8_t* pData,
                                     uint32_t dataSize, uint32_t* pResultSize, uint32_t* pAbortCode) {
  return ExportWith<kGetEcatSlaveSdo>(
      [&] { return EcatGetSdo(M2, c, SdoBy::Slave, slave, index, subIndex, pData, dataSize, pResultSize, pAbortCode); },
      c, slave, index, subIndex, pData, dataSize, pResultSize, pAbortCode);
}
// The write has no pResultSize, so pAbortCode directly follows dataSize. Its position differs from
// that in the read call.
ZOR_API ApiRtn ZOR_H_SetEcatSlaveSdo(int16_t c, int16_t slave, uint16_t index, uint16_t subIndex,
                                     const uint8_t* pData, uint32_t dataSize, uint32_t* pAbortCode) {
  return ExportWith<kSetEcatSlaveSdo>(
      [&] { return EcatSetSdo(M2, c, SdoBy::Slave, slave, index, subIndex, pData, dataSize, pAbortCode); }, c, slave,
      index, subIndex, pData, dataSize, pAbortCode);
}
