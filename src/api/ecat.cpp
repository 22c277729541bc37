// Exports of the first EtherCAT master: the cache copy, the life cycle, the
// services (rows of ecat/ecat_rows.h and hand-written ones) and FoE.
#include "api/ecat_outcome.h"
#include "api/frame.h"
#include "ecat/ecat_ops.h"
#include "ecat/ecat_cache.h"
#include "ecat/ecat_objects_rows.h"
#include "ecat/ecat_rows.h"
#include "zor/zor_ecat.h"

using namespace zor;
using namespace zor::ecat_rows;

namespace {

using namespace zor::dsp;

// TraceOnly stores command code 0 and no request or answer items, so a definition like this
// belongs with ExportWith or ExportOutcome. Run through DspBody or DspExport, it would start an
// exchange with command 0. There is no Show part either, so the record carries the call text
// without the contents of ptMasterInfo.
constexpr auto kGetEcatInfo = TraceOnly(0x1017, kEcatGet, "ZOR_GetEcatInfo(cardIndex=%d,&ptMasterInfo);rtn = 0x%X\n\n");

// Calls that change something use the kEcatSet gate, reads use kEcatGet. DspTraceRecord tests the
// gate before it copies an argument or builds a line, so a closed gate costs little.
constexpr auto kInitEcatComm = TraceOnly(0x1000, kEcatSet, "ZOR_InitEcatComm(cardIndex=%d);rtn = 0x%X\n\n");
constexpr auto kStartEcatComm = TraceOnly(0x1001, kEcatSet, "ZOR_StartEcatComm(cardIndex=%d);rtn = 0x%X\n\n");
constexpr auto kDelEcatComm = TraceOnly(0x1002, kEcatSet, "ZOR_DelEcatComm(cardIndex=%d);rtn = 0x%X\n\n");
// Three conversions, the last for the result, leave two for scalar arguments: cardIndex and
// waitTime, taken in call order.
constexpr auto kScanCardEcat = TraceOnly(0x1003, kEcatSet, "ZOR_ScanCardEcat(cardIndex=%d,waitTime=%d);rtn = 0x%X\n\n");
constexpr auto kScanSlaves = TraceOnly(0xF010, kEcatSet, "ZOR_ScanSlaves(cardIndex=%d,ecatLinked=%d);rtn = 0x%X\n\n");
constexpr auto kConfSlaves = TraceOnly(0xF011, kEcatSet, "ZOR_ConfSlaves(cardIndex=%d);rtn = 0x%X\n\n");

using MI = TEcatMasterInfo;
// Position 1 is ptMasterInfo, since 0 is the card index. ShowPart adds up the kLines of its items
// to size the line store, and LineSink drops what exceeds it, so an item's kLines must cover
// everything it emits.
constexpr auto kGetEcatMasterInfo = TraceOnly(
    0x1014, kEcatGet, "ZOR_GetEcatMasterInfo(cardIndex=%d,&ptMasterInfo);rtn = 0x%X\n\n",
    Show(Member<1, &MI::sysHwCfg>(kInt, "ptMasterInfo.sysHwCfg"), Member<1, &MI::cycleTime>(kULong, "ptMasterInfo.cycleTime"),
         Member<1, &MI::aliasMode>(kInt, "ptMasterInfo.aliasMode"), kMasterInfoCountLines<1>));
// kSlaveInfoLines<2> is passed without Show(), so it must itself be a complete part; a bare line
// item would fail the static_assert in Dsp(). The 2 is the position of ptSlaveInfo, after the card
// index and slave.
constexpr auto kGetEcatSlaveInfo = TraceOnly(
    0x1015, kEcatGet, "ZOR_GetEcatSlaveInfo(cardIndex=%d,slave=%d,&ptSlaveInfo);rtn = 0x%X\n\n", kSlaveInfoLines<2>);
constexpr auto kGetEcatSlaveEcfg = TraceOnly(
    0x1016, kEcatGet, "ZOR_GetEcatSlaveEcfg(cardIndex=%d,slave=%d,&ptSlaveEcfg);rtn = 0x%X\n\n",
    kSlaveEcfgLines<2, kInt>);
// Pointers are not arithmetic, so ScalarIndices skips pData and yields positions 0 to 3 for the
// four %d. A call with (0, 2, 16, 4, p) fills in cardIndex=0, slave=2, offset=16, length=4. The
// setter below keeps the same argument order, which lets both share one positional data part.
constexpr auto kGetEcatSlaveRegVal = TraceOnly(
    0x101A, kEcatGet, "ZOR_GetEcatSlaveRegVal(cardIndex=%d,slave=%d,offset=%d,length=%d,&pData);rtn = 0x%X\n\n",
    ecat_objects_rows::kPdoDataLine);
constexpr auto kSetEcatSlaveRegVal = TraceOnly(
    0x101B, kEcatSet, "ZOR_SetEcatSlaveRegVal(cardIndex=%d,slave=%d,offset=%d,length=%d,&pData);rtn = 0x%X\n\n",
    ecat_objects_rows::kPdoDataLine);
// ShowLine::Emit ignores the result, so this line is added after a failed call too. It then shows
// what the caller's variable holds, not an answer from the card.
constexpr auto kGetEcatMasterStsEx = TraceOnly(0x1020, kEcatGet,
                                               "ZOR_GetEcatMasterStsEx(cardIndex=%d,&pStatus);rtn = 0x%X\n\n",
                                               Show(Line<1>(kULong, "pStatus")));
constexpr auto kGetEcatErrCodeEx = TraceOnly(0x1021, kEcatGet, "ZOR_GetEcatErrCodeEx(cardIndex=%d,&pErrCode);rtn = 0x%X\n\n",
                                             Show(Line<1>(kULong, "pErrCode")));
// Line<3> adds a single value line for pBuf whatever dataSize is; showing more elements would take
// Lines with a count.
constexpr auto kGetEcatShm = TraceOnly(0xF012, kEcatGet,
                                       "ZOR_GetEcatShm(cardIndex=%d,addr=%lu,dataSize=%lu,&pBuf);rtn = 0x%X\n\n",
                                       Show(Line<3>(kUChar, "pBuf")));
constexpr auto kSetEcatShm = TraceOnly(0xF013, kEcatSet,
                                       "ZOR_SetEcatShm(cardIndex=%d,addr=%lu,dataSize=%lu,&pBuf);rtn = 0x%X\n\n",
                                       Show(Line<3>(kUChar, "pBuf")));
// The path is a pointer, so the default text arguments leave it out, and "&pathName" in the text
// is literal. The string gets its own value line instead, built from position 1 of the argument
// tuple.
constexpr auto kUploadEcatLog = TraceOnly(
    0xF001, kEcatSet, "ZOR_UploadEcatLog(cardIndex=%d,&pathName);rtn = 0x%X\n\n",
    Show(Value([](const auto& a) { return tv::String("pathName", std::get<1>(a)); })));
// With trace.on false, DspTraceRecord discards its whole body at compile time, including the check
// that the text has a conversion for the result. Giving this a gate would also need a proper call
// text and the arguments passed on by the export.
constexpr auto kFoeDownloadFile = TraceOnly(0x1757, kUntraced, "");

}  // namespace

// ---- the cache ----------------------------------------------------------------------

ZOR_API ApiRtn ZOR_GetEcatInfo(int16_t c, TEcatInfo* ptMasterInfo) {
  // The arguments appear twice on purpose: the lambda uses them for the work, and the trailing
  // list forms the tuple that the definition addresses by position. Keep that list complete and in
  // signature order.
  return ExportWith<kGetEcatInfo>([&] { return EcatGetInfoCopy(c, ptMasterInfo); }, c, ptMasterInfo);
}

// ---- life cycle ------------------------------------------------------------------------

ZOR_API ApiRtn ZOR_InitEcatComm(int16_t c) {
  return ExportOutcome<kInitEcatComm>([&] { return EcatInitCommSeq(c); }, c);
}
ZOR_API ApiRtn ZOR_StartEcatComm(int16_t c) {
  return ExportOutcome<kStartEcatComm>([&] { return EcatStartCommSeq(c); }, c);
}
ZOR_API ApiRtn ZOR_DelEcatComm(int16_t c) {
  return ExportOutcome<kDelEcatComm>([&] { return EcatDelCommSeq(c); }, c);
}
ZOR_API ApiRtn ZOR_ScanCardEcat(int16_t c, int16_t waitTime) {
  // Leaving waitTime out of the trailing list would give DspTraceRecord one scalar for two
  // conversions, which its static_assert rejects.
  return ExportOutcome<kScanCardEcat>([&] { return EcatScanCardSeq(c, waitTime); }, c, waitTime);
}
ZOR_API ApiRtn ZOR_ScanSlaves(int16_t c, int16_t ecatLinked) {
  return ExportOutcome<kScanSlaves>([&] { return EcatScanSlavesSeq(c, ecatLinked); }, c, ecatLinked);
}
ZOR_API ApiRtn ZOR_ConfSlaves(int16_t c) {
  return ExportOutcome<kConfSlaves>([&] { return EcatConfSlavesSeq(c); }, c);
}

// ---- services: one definition each ---------------------------------------------------------

ZOR_API ApiRtn ZOR_GetEcatMasterSts(int16_t c, uint32_t* pStatus) { return Export<kGetEcatMasterSts>(c, pStatus); }
ZOR_API ApiRtn ZOR_GetEcatErrCode(int16_t c, uint32_t* pErrCode) { return Export<kGetEcatErrCode>(c, pErrCode); }
ZOR_API ApiRtn ZOR_GetEcatSlaveSts(int16_t c, int16_t slave, uint16_t* pCurStatus, uint16_t* pReqStatus,
                                   uint16_t* pErrCode) {
  // The row finds its outputs by position, and these three pointers have the same type. Swapping
  // two of them would still compile and put the values in the wrong variables.
  return Export<kGetEcatSlaveSts>(c, slave, pCurStatus, pReqStatus, pErrCode);
}
ZOR_API ApiRtn ZOR_GetEcatCrcErrCnt(int16_t c, uint16_t* pPdoCrcCnt, uint16_t* pSdoCrcCnt, uint16_t* pDcCrcCnt) {
  return Export<kGetEcatCrcErrCnt>(c, pPdoCrcCnt, pSdoCrcCnt, pDcCrcCnt);
}
ZOR_API ApiRtn ZOR_ClrEcatCrcErrCnt(int16_t c) { return Export<kClrEcatCrcErrCnt>(c); }
ZOR_API ApiRtn ZOR_SetEcatEEPRomAlias(int16_t c, int16_t slave, uint32_t alias) {
  return Export<kSetEcatEEPRomAlias>(c, slave, alias);
}
ZOR_API ApiRtn ZOR_GetEcatEEPRomAlias(int16_t c, int16_t slave, uint32_t* pAlias) {
  return Export<kGetEcatEEPRomAlias>(c, slave, pAlias);
}
ZOR_API ApiRtn ZOR_GetEcatSlaveOpSts(int16_t c, uint16_t* pSts, uint32_t* pMask) {
  return Export<kGetEcatSlaveOpSts>(c, pSts, pMask);
}
ZOR_API ApiRtn ZOR_EcatReconnect(int16_t c) { return Export<kEcatReconnect>(c); }
// The int16_t here and the uint16_t in the getter below both map to Wire::U16 by default, so the
// differing sign does not change the word count.
ZOR_API ApiRtn ZOR_SetEcatReconnectConfig(int16_t c, int16_t enable) { return Export<kSetEcatReconnectConfig>(c, enable); }
ZOR_API ApiRtn ZOR_GetEcatReconnectConfig(int16_t c, uint16_t* pEnable) { return Export<kGetEcatReconnectConfig>(c, pEnable); }
ZOR_API ApiRtn ZOR_ShiftSlaveState(int16_t c, uint16_t slave, uint8_t state) {
  // WireFor rejects one-byte types, so a request item for state has to name its wire type. Sent as
  // U16, a state of 8 becomes the word 0x0008.
  return Export<kShiftSlaveState>(c, slave, state);
}
ZOR_API ApiRtn ZOR_EcatLogEnable(int16_t c, int16_t enable, int16_t time) {
  return Export<kEcatLogEnable>(c, enable, time);
}
// By default a uint64_t output takes four answer words, lowest first: the words 0, 1, 0, 0 decode
// to 65536.
ZOR_API ApiRtn ZOR_GetEcatTime(int16_t c, uint64_t* pTime) { return Export<kGetEcatTime>(c, pTime); }
ZOR_API ApiRtn ZOR_SetEcatLinkStsIgnore(int16_t c, uint16_t flag) { return Export<kSetEcatLinkStsIgnore>(c, flag); }
ZOR_API ApiRtn ZOR_GetFoeProcess(int16_t c, uint16_t slave, uint32_t* pProcess) {
  return Export<kGetFoeProcess>(c, slave, pProcess);
}

// ---- services with host work ---------------------------------------------------------------

ZOR_API ApiRtn ZOR_GetEcatMasterInfo(int16_t c, TEcatMasterInfo* ptMasterInfo) {
  // kEcatMaster1 binds this export to the first master; the shared function takes the master as a
  // parameter.
  return ExportWith<kGetEcatMasterInfo>([&] { return EcatGetMasterInfo(kEcatMaster1, c, ptMasterInfo); }, c,
                                        ptMasterInfo);
}
ZOR_API ApiRtn ZOR_GetEcatSlaveInfo(int16_t c, uint16_t slave, TEcatSlaveInfo* ptSlaveInfo) {
  return ExportWith<kGetEcatSlaveInfo>([&] { return EcatGetSlaveInfo(kEcatMaster1, c, slave, ptSlaveInfo); }, c,
                                       slave, ptSlaveInfo);
}
ZOR_API ApiRtn ZOR_GetEcatSlaveEcfg(int16_t c, uint16_t slave, TEcatSlaveEcfg* ptSlaveEcfg) {
  return ExportWith<kGetEcatSlaveEcfg>([&] { return EcatGetSlaveEcfg(kEcatMaster1, c, slave, ptSlaveEcfg); }, c,
                                       slave, ptSlaveEcfg);
}
ZOR_API ApiRtn ZOR_GetEcatSlaveRegVal(int16_t c, uint16_t slave, uint16_t offset, uint16_t length, uint8_t* pData) {
  return ExportWith<kGetEcatSlaveRegVal>(
      [&] { return EcatGetSlaveRegVal(kEcatMaster1, c, slave, offset, length, pData); }, c, slave, offset, length,
      pData);
}
ZOR_API ApiRtn ZOR_SetEcatSlaveRegVal(int16_t c, uint16_t slave, uint16_t offset, uint16_t length,
                                      const uint8_t* pData) {
  return ExportWith<kSetEcatSlaveRegVal>(
      [&] { return EcatSetSlaveRegVal(kEcatMaster1, c, slave, offset, length, pData); }, c, slave, offset, length,
      pData);
}
ZOR_API ApiRtn ZOR_GetEcatMasterStsEx(int16_t c, uint32_t* pStatus) {
  // The literal 0 selects the word, while ZOR_GetEcatErrCodeEx passes 1 to the same function. Both
  // outputs are uint32_t*, so the compiler would not notice a mix-up.
  return ExportWith<kGetEcatMasterStsEx>([&] { return EcatGetStatusWord(kEcatMaster1, c, 0, pStatus); }, c, pStatus);
}
ZOR_API ApiRtn ZOR_GetEcatErrCodeEx(int16_t c, uint32_t* pErrCode) {
  return ExportWith<kGetEcatErrCodeEx>([&] { return EcatGetStatusWord(kEcatMaster1, c, 1, pErrCode); }, c, pErrCode);
}
ZOR_API ApiRtn ZOR_GetEcatShm(int16_t c, uint32_t addr, int32_t dataSize, uint8_t* pBuf) {
  return ExportWith<kGetEcatShm>([&] { return EcatGetShm(kEcatMaster1, c, addr, dataSize, pBuf); }, c, addr,
                                 dataSize, pBuf);
}
ZOR_API ApiRtn ZOR_SetEcatShm(int16_t c, uint32_t addr, int32_t dataSize, const uint8_t* pBuf) {
  return ExportWith<kSetEcatShm>([&] { return EcatSetShm(kEcatMaster1, c, addr, dataSize, pBuf); }, c, addr,
                                 dataSize, pBuf);
}
ZOR_API ApiRtn ZOR_UploadEcatLog(int16_t c, const char* pathName) {
  return ExportWith<kUploadEcatLog>([&] { return EcatUploadLog(c, pathName); }, c, pathName);
}
ZOR_API ApiRtn ZOR_FoeDownloadFile(int16_t c, uint16_t slave, uint32_t password, const char* pathName) {
  // No arguments follow the lambda, so neither the password nor the path is handed over for
  // tracing. This matches the untraced definition.
  return ExportWith<kFoeDownloadFile>([&] { return EcatFoeDownloadFile(c, slave, password, pathName); });
}
