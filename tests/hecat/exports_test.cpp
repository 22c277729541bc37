// Every export and alias of the second EtherCAT master in one table: the
// identifier typed in from the command list, the row's command (a Dsp
// command of the second mailbox below 0x400, an Arm command from 0x400; 0
// for hand-written work), the call with one pointer left out on request,
// the trace side and the record.  The sweeps check argument errors, a
// failing card status, the request words and the trace.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "export_sweep.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

// The trace prints only the first element of an array, here 129. That is above 127, so a byte
// printed as signed would show up as a negative number.
const uint8_t kBytes[4] = {129, 2, 3, 4};
// The values differ from each other so that a request shows which elements were sent: a count of 3
// must carry 7, 8 and 9 and leave out the 10.
const uint16_t kU16s[4] = {7, 8, 9, 10};
// All four are exact in binary, so they can be compared bit for bit in a request and print as
// 2.500000 in a record.
const float kF32s[4] = {2.5f, 3.5f, 4.5f, 5.5f};

// Gathers nearly all the outputs that the table's calls write into one block of plain data, so
// that a sweep can compare it byte by byte before and after a call. A new output belongs here,
// with a value of its own in Init, or the comparison will not notice a change to it.
struct HOutputs {
  // Eight bytes, while the table's calls ask for four, so a short overrun stays inside the block
  // and still shows in the comparison.
  uint8_t bytes[8];
  uint16_t a, b, c;
  uint16_t ua16[4];
  uint32_t ua, ub;
  float f;
  float fa[4];
  double d;
  TEcatMasterInfo mi;
  TEcatSlaveInfo si;
  TEcatSlaveEcfg se;

  // Puts known values into every output. The expected records in the table quote them, so a change
  // here has to be carried over to those strings.
  void Init() {
    // Clears the padding between members too, since the sweeps compare raw bytes.
    std::memset(this, 0, sizeof *this);
    std::memset(bytes, 33, sizeof bytes);
    a = 11, b = 12, c = 13;
    // Elements differ, so the records show that the first one is printed: 1 for the words and
    // 0.250000 for the floats.
    for (int k = 0; k < 4; ++k) ua16[k] = static_cast<uint16_t>(1 + k), fa[k] = 0.25f * static_cast<float>(k + 1);
    // Both are above 65535, so cutting them to 16 bits would change the record.
    ua = 70000, ub = 80000;
    f = 1.5f;
    d = 2.5;
    // Members not set here stay zero and appear so in the record, for example slaveCnt = 0;
    // regOutCnt is set to 4 to give the last printed member a value.
    mi.cycleTime = 1000, mi.sysHwCfg = 1, mi.aliasMode = 2, mi.pdolen = 3, mi.regOutCnt = 4;
    // Filled in member order. The fifth member gets 99, a value that is absent from the expected
    // record, which goes from revisionNo = 4 straight to axisCnt = 5.
    si = {1, 2, 3, 4, 99, 5, 6, 7};
    // The eight members count from 1 to 8 in the order they are printed, so two swapped fields
    // would show up in the record.
    se.active = 1, se.sl_idx = 2, se.rxPdoOfs = 3, se.txPdoOfs = 4, se.rxPdoLen = 5, se.txPdoLen = 6;
    se.rxPdoCnt = 7, se.txPdoCnt = 8;
  }
};
// Shared by all rows, because the calls in the table capture nothing and need somewhere to write.
// Every call can change it, so a test that depends on the values has to call Init first.
HOutputs o;
// Kept outside HOutputs, so the byte comparison does not cover it. Its record prints no member
// either, and its row has command 0, which the status sweep skips.
THEcatInfo info;

// Replaces one chosen pointer argument with null. k is the position of the pointer among the
// call's pointers, counted from 0, and nullPtr is the position to leave out. With nullPtr = 1, a
// call with three pointers gets its first and third as they are and null for the second; -1
// matches no position, so all are passed.
template <class T>
T* P(T* p, int k, int nullPtr) {
  return k == nullPtr ? nullptr : p;
}

// The value is also the number of the trace group that has to be on before these reads are
// recorded.
constexpr int kH = 5;    // the second master's Get side
constexpr int kSys = 9;  // the system services' Get side
// Marks rows that write or command something; they belong to none of the Get groups.
constexpr int kSet = kSweepSet;
// Rows on this side must leave no record at all, which is why their record string is empty.
constexpr int kNone = kSweepUntraced;

// The command number alone picks the channel: 0x345 goes to the second mailbox and 0x410 to the
// Arm side. Hand-written rows have 0 and count as not Arm, so callers that script Dsp commands
// must rule out 0 themselves.
bool IsArm(uint16_t command) { return command >= 0x400; }

// A row holds the name, identifier, command, number of pointers, trace side, call and expected
// record. The pointer count must match the positions given to P in the call: GetEcatSlaveSts has 3
// and uses 0, 1 and 2. An alias repeats the identifier and command of its main export, and its
// record shows the main name, so ZOR_H_GetEcatInReg32Val is traced as ZOR_H_GetEcatRegInVal.
// Spelling in the records is exact, including cases like GetECATMasterSts where it differs from
// the export.
const std::vector<SweepExport>& Exports() {
  // Built on the first call and kept, so the returned reference stays valid and all tests walk the
  // same rows. The records say rtn = 0x5 because FailEveryRequest answers with 0x10005, whose low
  // half is 5; the identifier is not part of the printed value.
  static const std::vector<SweepExport> all = {
      // ---- network, cache and objects
      {"ZOR_H_InitEcatComm", 0x1800, 0, 0, kSet, [](int16_t c, int) { return ZOR_H_InitEcatComm(c); },
       "ZOR_H_InitEcatComm(cardIndex=0);rtn = 0x5\n\n"},
      {"ZOR_H_StartEcatComm", 0x1801, 0, 0, kSet, [](int16_t c, int) { return ZOR_H_StartEcatComm(c); },
       "ZOR_H_StartEcatComm(cardIndex=0);rtn = 0x5\n\n"},
      {"ZOR_H_DelEcatComm", 0x1802, 0, 0, kSet, [](int16_t c, int) { return ZOR_H_DelEcatComm(c); },
       "ZOR_H_DelEcatComm(cardIndex=0);rtn = 0x5\n\n"},
      {"ZOR_H_ScanCardEcat", 0x1803, 0, 0, kSet, [](int16_t c, int) { return ZOR_H_ScanCardEcat(c, 1); },
       "ZOR_H_ScanCardEcat(cardIndex=0,waitTime=1);rtn = 0x5\n\n"},
      {"ZOR_H_ScanSlaves", 0xF030, 0, 0, kSet, [](int16_t c, int) { return ZOR_H_ScanSlaves(c); },
       "ZOR_H_ScanSlaves(cardIndex=0);rtn = 0x5\n\n"},
      {"ZOR_H_ConfSlaves", 0xF031, 0, 0, kSet, [](int16_t c, int) { return ZOR_H_ConfSlaves(c); },
       "ZOR_H_ConfSlaves(cardIndex=0);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatShm", 0xF032, 0, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatShm(c, 0x100, 4, P(o.bytes, 0, n)); },
       "pBuf = 33;\nZOR_H_GetEcatShm(cardIndex=0,addr=256,dataSize=4,&pBuf);rtn = 0x5\n\n"},
      {"ZOR_H_SetEcatShm", 0xF033, 0, 1, kSet, [](int16_t c, int n) { return ZOR_H_SetEcatShm(c, 0x100, 4, P(kBytes, 0, n)); },
       "pBuf = 129;\nZOR_H_SetEcatShm(cardIndex=0,addr=256,dataSize=4,&pBuf);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatMasterSts", 0x1810, 0x410, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatMasterSts(c, P(&o.ua, 0, n)); },
       "pStatus = 70000;\nZOR_H_GetECATMasterSts(cardIndex=0,&pStatus);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatErrCode", 0x1811, 0x418, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatErrCode(c, P(&o.ua, 0, n)); },
       "pErrCode = 70000;\nZOR_H_GetEcatErrCode(cardIndex=0,&pErrCode);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatSlaveSts", 0x1812, 0x419, 3, kH,
       [](int16_t c, int n) { return ZOR_H_GetEcatSlaveSts(c, 2, P(&o.a, 0, n), P(&o.b, 1, n), P(&o.c, 2, n)); },
       "pCurStatus = 11;\npReqStatus = 12;\npErrCode = 13;\n"
       "ZOR_H_GetEcatSlaveSts(cardIndex=0,slave=2,&pCurStatus,&pReqStatus,&pErrCode);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatMasterInfo", 0x1814, 0, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatMasterInfo(c, P(&o.mi, 0, n)); },
       "ptMasterInfo.sysHwCfg = 1;\nptMasterInfo.cycleTime = 1000;\nptMasterInfo.alias_mode = 2;\nptMasterInfo.pdolen = 3;\n"
       "ptMasterInfo.slaveCnt = 0;\nptMasterInfo.axisCnt = 0;\nptMasterInfo.dioModuleCnt = 0;\n"
       "ptMasterInfo.aioModuleCnt = 0;\nptMasterInfo.regModuleCnt = 0;\nptMasterInfo.diCnt = 0;\nptMasterInfo.doCnt = 0;\n"
       "ptMasterInfo.aiCnt = 0;\nptMasterInfo.aoCnt = 0;\nptMasterInfo.regInCnt = 0;\nptMasterInfo.regOutCnt = 4;\n"
       "ZOR_H_GetEcatMasterInfo(cardIndex=0,&ptMasterInfo);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatSlaveInfo", 0x1815, 0, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatSlaveInfo(c, 2, P(&o.si, 0, n)); },
       "ptSlaveInfo.devType = 1;\nptSlaveInfo.vendorId = 2;\nptSlaveInfo.productCode = 3;\nptSlaveInfo.revisionNo = 4;\n"
       "ptSlaveInfo.axisCnt = 5;\nptSlaveInfo.actStation = 6;\nptSlaveInfo.aliasNo = 7;\n"
       "ZOR_H_GetEcatSlaveInfo(cardIndex=0,slave=2,&ptSlaveInfo);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatSlaveEcfg", 0x1816, 0, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatSlaveEcfg(c, 2, P(&o.se, 0, n)); },
       "ptSlaveEcfg.active = 1;\nptSlaveEcfg.sl_idx = 2;\nptSlaveEcfg.rxPdoOfs = 3;\nptSlaveEcfg.txPdoOfs = 4;\n"
       "ptSlaveEcfg.rxPdoLen = 5;\nptSlaveEcfg.txPdoLen = 6;\nptSlaveEcfg.rxPdoCnt = 7;\nptSlaveEcfg.txPdoCnt = 8;\n"
       "ZOR_H_GetEcatSlaveEcfg(cardIndex=0,slave=2,&ptSlaveEcfg);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatInfo", 0x1817, 0, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatInfo(c, P(&info, 0, n)); },
       "ZOR_H_GetEcatInfo(cardIndex=0,&pHEcatInfo);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatCrcErrCnt", 0x1818, 0x436, 3, kH,
       [](int16_t c, int n) { return ZOR_H_GetEcatCrcErrCnt(c, P(&o.a, 0, n), P(&o.b, 1, n), P(&o.c, 2, n)); },
       "pPdoCrcCnt = 11;\npSdoCrcCnt = 12;\npDcCrcCnt = 13;\n"
       "ZOR_H_GetEcatCrcErrCnt(cardIndex=0,&pPdoCrcCnt,&pSdoCrcCnt,&pDcCrcCnt);rtn = 0x5\n\n"},
      {"ZOR_H_ClrEcatCrcErrCnt", 0x1819, 0x437, 0, kSet, [](int16_t c, int) { return ZOR_H_ClrEcatCrcErrCnt(c); },
       "ZOR_H_ClrEcatCrcErrCnt(cardIndex=0);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatSlaveRegVal", 0x181A, 0, 1, kH,
       [](int16_t c, int n) { return ZOR_H_GetEcatSlaveRegVal(c, 2, 0x10, 4, P(o.bytes, 0, n)); },
       "pData = 33;\nZOR_H_GetEcatSlaveRegVal(cardIndex=0,slave=2,offset=16,length=4,&pData);rtn = 0x5\n\n"},
      {"ZOR_H_SetEcatSlaveRegVal", 0x181B, 0, 1, kSet,
       [](int16_t c, int n) { return ZOR_H_SetEcatSlaveRegVal(c, 2, 0x10, 4, P(kBytes, 0, n)); },
       "pData = 129;\nZOR_H_SetEcatSlaveRegVal(cardIndex=0,slave=2,offset=16,length=4,&pData);rtn = 0x5\n\n"},
      // The status-area reads cannot fail on the card: their records show what they read.
      {"ZOR_H_GetEcatMasterStsEx", 0x1820, 0, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatMasterStsEx(c, P(&o.ua, 0, n)); },
       "pStatus = 6;\nZOR_H_GetECATMasterStsEx(cardIndex=0,&pStatus);rtn = 0x0\n\n"},
      {"ZOR_H_GetEcatErrCodeEx", 0x1821, 0, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatErrCodeEx(c, P(&o.ua, 0, n)); },
       "pErrCode = 9;\nZOR_H_GetEcatErrCodeEx(cardIndex=0,&pErrCode);rtn = 0x0\n\n"},
      // SDO outputs come from any answer of the card, a refusing one too.
      {"ZOR_H_GetEcatSlaveSdo", 0x1920, 0, 3, kH,
       [](int16_t c, int n) { return ZOR_H_GetEcatSlaveSdo(c, 2, 0x1018, 2, P(o.bytes, 0, n), 4, P(&o.ua, 1, n), P(&o.ub, 2, n)); },
       "pData = 33;\npResultSize = 0;\npAbortCode = 0;\n"
       "ZOR_H_GetEcatSlaveSdo(cardIndex=0,slave=2,index=4120,subIndex=2,&pData,dataSize=4,&pResultSize,&pAbortCode);"
       "rtn = 0x5\n\n"},
      {"ZOR_H_SetEcatSlaveSdo", 0x1921, 0, 2, kSet,
       [](int16_t c, int n) { return ZOR_H_SetEcatSlaveSdo(c, 2, 0x1018, 2, P(kBytes, 0, n), 4, P(&o.ub, 1, n)); },
       "pData = 129;\npAbortCode = 0;\n"
       "ZOR_H_SetEcatSlaveSdo(cardIndex=0,slave=2,index=4120,subIndex=2,&pData,dataSize=4,&pAbortCode);rtn = 0x5\n\n"},

      // ---- process I/O
      {"ZOR_H_GetEcatDiBit", 0x1A03, 0x330, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatDiBit(c, 3, P(&o.a, 0, n)); },
       "pValue = 11;\nZOR_H_GetEcatDiBit(cardIndex=0,diIndex=3,&pValue);rtn = 0x5\n\n"},
      {"ZOR_H_SetEcatDoBit", 0x1A04, 0x331, 0, kSet, [](int16_t c, int) { return ZOR_H_SetEcatDoBit(c, 3, 1); },
       "ZOR_H_SetEcatDoBit(cardIndex=0,doIndex=3,value=1);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatDoBit", 0x1A05, 0x332, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatDoBit(c, 3, P(&o.a, 0, n)); },
       "pValue = 11;\nZOR_H_GetEcatDoBit(cardIndex=0,doIndex=3,&pValue);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatDi", 0x1A00, 0x333, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatDi(c, 1, P(o.ua16, 0, n), 2); },
       "pValue = 1;\nZOR_H_GetEcatDI(cardIndex=0,packIndex=1,&pValue,packCnt=2);rtn = 0x5\n\n"},
      {"ZOR_H_SetEcatDo", 0x1A02, 0x334, 1, kSet, [](int16_t c, int n) { return ZOR_H_SetEcatDo(c, 1, P(kU16s, 0, n), 2); },
       "pValue = 7;\nZOR_H_SetEcatDo(cardIndex=0,packIndex=1,&pValue,packCnt=2);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatDo", 0x1A01, 0x335, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatDo(c, 1, P(o.ua16, 0, n), 2); },
       "pValue = 1;\nZOR_H_GetEcatDo(cardIndex=0,packIndex=1,&pValue,packCnt=2);rtn = 0x5\n\n"},
      {"ZOR_H_SetEcatDoStsHold", 0x1A06, 0x336, 0, kSet, [](int16_t c, int) { return ZOR_H_SetEcatDoStsHold(c, 1); },
       "ZOR_H_SetEcatDoStsHold(cardIndex=0,isHold=1);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatDoStsHold", 0x1A07, 0x337, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatDoStsHold(c, P(&o.a, 0, n)); },
       "pIsHold = 11;\nZOR_H_GetEcatDoStsHold(cardIndex=0,&pIsHold);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatAdVal", 0x1A20, 0x340, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatAdVal(c, 3, P(&o.a, 0, n)); },
       "pValue = 11;\nZOR_H_GetEcatAdVal(cardIndex=0,adNo=3,&pValue);rtn = 0x5\n\n"},
      {"ZOR_H_SetEcatDaVal", 0x1A21, 0x341, 0, kSet, [](int16_t c, int) { return ZOR_H_SetEcatDaVal(c, 3, 500); },
       "ZOR_H_SetEcatDaVal(cardIndex=0,daNo=3,Value=500);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatDaVal", 0x1A22, 0x342, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatDaVal(c, 3, P(&o.a, 0, n)); },
       "pValue = 11;\nZOR_H_GetEcatDaVal(cardIndex=0,daNo=3,&pValue);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatRegInVal", 0x1A24, 0x343, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatRegInVal(c, 3, P(&o.f, 0, n)); },
       "pValue = 1.500000;\nZOR_H_GetEcatRegInVal(cardIndex=0,regIndex=3,&pValue);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatInReg32Val", 0x1A24, 0x343, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatInReg32Val(c, 3, P(&o.f, 0, n)); },
       "pValue = 1.500000;\nZOR_H_GetEcatRegInVal(cardIndex=0,regIndex=3,&pValue);rtn = 0x5\n\n"},
      {"ZOR_H_SetEcatRegOutVal", 0x1A26, 0x344, 0, kSet, [](int16_t c, int) { return ZOR_H_SetEcatRegOutVal(c, 3, 2.5f); },
       "ZOR_H_SetEcatRegOutVal(cardIndex=0,regIndex=3,Value=2.500000);rtn = 0x5\n\n"},
      {"ZOR_H_SetEcatOutReg32Val", 0x1A26, 0x344, 0, kSet, [](int16_t c, int) { return ZOR_H_SetEcatOutReg32Val(c, 3, 2.5f); },
       "ZOR_H_SetEcatRegOutVal(cardIndex=0,regIndex=3,Value=2.500000);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatRegOutVal", 0x1A25, 0x345, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatRegOutVal(c, 3, P(&o.f, 0, n)); },
       "pValue = 1.500000;\nZOR_H_GetEcatRegOutVal(cardIndex=0,regIndex=3,&pValue);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatOutReg32Val", 0x1A25, 0x345, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatOutReg32Val(c, 3, P(&o.f, 0, n)); },
       "pValue = 1.500000;\nZOR_H_GetEcatRegOutVal(cardIndex=0,regIndex=3,&pValue);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatAd", 0x1A30, 0x350, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatAd(c, 1, P(o.ua16, 0, n), 2); },
       "pValueArray = 1;\nZOR_H_GetEcatAd(cardIndex=0,adIndex=1,&pValueArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_H_SetEcatDa", 0x1A31, 0x351, 1, kSet, [](int16_t c, int n) { return ZOR_H_SetEcatDa(c, 1, P(kU16s, 0, n), 2); },
       "pValueArray = 7;\nZOR_H_SetEcatDa(cardIndex=0,daIndex=1,&pValueArray, count=2);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatDa", 0x1A32, 0x352, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatDa(c, 1, P(o.ua16, 0, n), 2); },
       "pValueArray = 1;\nZOR_H_GetEcatDa(cardIndex=0,daIndex=1,&pValueArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatRegIn", 0x1A34, 0x353, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatRegIn(c, 1, P(o.fa, 0, n), 2); },
       "pValueArray = 0.250000;\nZOR_H_GetEcatRegIn(cardIndex=0,regIndex=1,&pValueArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatInReg32", 0x1A34, 0x353, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatInReg32(c, 1, P(o.fa, 0, n), 2); },
       "pValueArray = 0.250000;\nZOR_H_GetEcatRegIn(cardIndex=0,regIndex=1,&pValueArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_H_SetEcatRegOut", 0x1A35, 0x354, 1, kSet, [](int16_t c, int n) { return ZOR_H_SetEcatRegOut(c, 1, P(kF32s, 0, n), 2); },
       "pValueArray = 2.500000;\nZOR_H_SetEcatRegOut(cardIndex=0,regIndex=1,&pValueArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_H_SetEcatOutReg32", 0x1A35, 0x354, 1, kSet, [](int16_t c, int n) { return ZOR_H_SetEcatOutReg32(c, 1, P(kF32s, 0, n), 2); },
       "pValueArray = 2.500000;\nZOR_H_SetEcatRegOut(cardIndex=0,regIndex=1,&pValueArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatRegOut", 0x1A36, 0x355, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatRegOut(c, 1, P(o.fa, 0, n), 2); },
       "pValueArray = 0.250000;\nZOR_H_GetEcatRegOut(cardIndex=0,regIndex=1,&pValueArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatOutReg32", 0x1A36, 0x355, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatOutReg32(c, 1, P(o.fa, 0, n), 2); },
       "pValueArray = 0.250000;\nZOR_H_GetEcatRegOut(cardIndex=0,regIndex=1,&pValueArray,count=2);rtn = 0x5\n\n"},
      // A failed image read hands back zero bytes.
      {"ZOR_H_GetEcatTxData", 0x1900, 0, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatTxData(c, 2, 4, P(o.bytes, 0, n)); },
       "pData = 0;\nZOR_H_GetEcatTxData(cardIndex=0,ofs=2,data_size=4,&pData);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatRxData", 0x1902, 0, 1, kH, [](int16_t c, int n) { return ZOR_H_GetEcatRxData(c, 2, 4, P(o.bytes, 0, n)); },
       "pData = 0;\nZOR_H_GetEcatRxData(cardIndex=0,ofs=2,data_size=4,&pData);rtn = 0x5\n\n"},
      {"ZOR_H_SetEcatRxData", 0x1901, 0, 1, kSet, [](int16_t c, int n) { return ZOR_H_SetEcatRxData(c, 2, 4, P(kBytes, 0, n)); },
       "pData = 129;\nZOR_H_SetEcatRxData(cardIndex=0,ofs=2,data_size=4,&pData);rtn = 0x5\n\n"},
      {"ZOR_H_GetEcatSlavePdoData", 0x1904, 0, 1, kH,
       [](int16_t c, int n) { return ZOR_H_GetEcatSlavePdoData(c, 1, 0x6041, 0, P(o.bytes, 0, n)); },
       "pData = 33;\nZOR_H_GetEcatSlavePdoData(cardIndex=0,slave=1,index=24641,subIndex=0,&pData);rtn = 0x5\n\n"},
      {"ZOR_H_SetEcatSlavePdoData", 0x1905, 0, 1, kSet,
       [](int16_t c, int n) { return ZOR_H_SetEcatSlavePdoData(c, 1, 0x6040, 0, P(kBytes, 0, n)); },
       "pData = 129;\nZOR_H_SetEcatSlavePdoData(cardIndex=0,slave=1,index=24640,subIndex=0,&pData);rtn = 0x5\n\n"},

      // ---- system services of the second mailbox
      {"ZOR_H_GetCalcLoadRatio", 0x0410, 0x220, 1, kSys, [](int16_t c, int n) { return ZOR_H_GetCalcLoadRatio(c, P(&o.d, 0, n)); },
       "pLoadRatio = 2.500000;\nZOR_H_GetCalcLoadRatio(cardIndex=0,&pLoadRatio);rtn = 0x5\n\n"},
      {"ZOR_H_GetMaxLoadRatio", 0x0413, 0x224, 1, kSys, [](int16_t c, int n) { return ZOR_H_GetMaxLoadRatio(c, P(&o.d, 0, n)); },
       "pLoadRatio = 2.500000;\nZOR_H_GetMaxLoadRatio(cardIndex=0,&pLoadRatio);rtn = 0x5\n\n"},
      {"ZOR_H_ClearMaxLoadRatio", 0x0414, 0x225, 0, kSet, [](int16_t c, int) { return ZOR_H_ClearMaxLoadRatio(c); },
       "ZOR_H_ClearMaxLoadRatio(cardIndex=0);rtn = 0x5\n\n"},
      {"ZOR_H_ClearTime", 0x0411, 0x221, 0, kSet, [](int16_t c, int) { return ZOR_H_ClearTime(c, 1); },
       "ZOR_H_ClearTime(cardIndex=0, timeType=1);rtn = 0x5\n\n"},
      {"ZOR_H_GetTime", 0x0412, 0x222, 2, kSys, [](int16_t c, int n) { return ZOR_H_GetTime(c, 1, P(&o.ua, 0, n), P(&o.ub, 1, n)); },
       "pTime = 70000;\npMaxTime = 80000;\nZOR_H_GetTime(cardIndex=0,timeType=1,&pTime,&pMaxTime);rtn = 0x5\n\n"},
      {"ZOR_H_GetResMax", 0x0510, 0x230, 1, kSys, [](int16_t c, int n) { return ZOR_H_GetResMax(c, 2, P(&o.a, 0, n)); },
       "pCount = 11;\nZOR_H_GetResMax(cardIndex=0,type=2,&pCount);rtn = 0x5\n\n"},
      {"ZOR_H_GetResCount", 0x0511, 0x231, 1, kSys, [](int16_t c, int n) { return ZOR_H_GetResCount(c, 2, P(&o.a, 0, n)); },
       "pCount = 11;\nZOR_H_GetResCount(cardIndex=0,type=2,&pCount);rtn = 0x5\n\n"},
      {"ZOR_H_GetHwSysPara", 0x0613, 0x242, 2, kSys,
       [](int16_t c, int n) { return ZOR_H_GetHwSysPara(c, P(&o.a, 0, n), P(&o.b, 1, n)); },
       "pCycleTime = 11;\npHwType = 12;\nZOR_H_GetHwSysPara(cardIndex=0,&pCycleTime,&pHwType);rtn = 0x5\n\n"},
      {"ZOR_H_GetAddressValue", 0xF040, 0x228, 1, kNone,
       [](int16_t c, int n) { return ZOR_H_GetAddressValue(c, 2, 0x12345, 2, P(o.ua16, 0, n)); }, ""},
      {"ZOR_H_SetAddressValue", 0xF041, 0x229, 1, kNone,
       [](int16_t c, int n) { return ZOR_H_SetAddressValue(c, 2, 0x12345, 2, P(kU16s, 0, n)); }, ""},
      {"ZOR_H_ResetSysPara", 0x0710, 0x243, 0, kSet, [](int16_t c, int) { return ZOR_H_ResetSysPara(c); },
       "ZOR_H_ResetSysPara(cardIndex=0);rtn = 0x5\n\n"},
  };
  return all;
}

// The terms follow the three sections of the table: 23 network, cache and object rows, 31 process
// I/O rows with six aliases among them, and 11 system services. A new export has to raise the term
// of its section.
TEST(HEcatExports, TheTableHoldsEveryExportAndAlias) { EXPECT_EQ(Exports().size(), 23u + 31u + 11u); }

// Connects the table and its shared outputs to the generic sweeps of ExportSweep, which reach them
// through the four overrides below.
class HEcatSweep : public ExportSweep {
 protected:
  const std::vector<SweepExport>& Table() const override { return Exports(); }
  void InitOutputs() override { o.Init(); }
  // Hands over the block as address and size, so the sweep needs no knowledge of its members; info
  // is not part of it.
  OutputBytes Outputs() const override { return {&o, sizeof o}; }
  // Lists the groups that the Get rows of this table use. A row with a new group must have it
  // added here.
  std::vector<int> Groups() const override { return {kH, kSys}; }

  // Every request of the card fails with status 0x10005, on the second
  // mailbox and the communication processor.
  void FailEveryRequest() {
    for (const SweepExport& e : Exports()) {
      // Rows with command 0 have no single command to script, so the commands behind them are
      // listed separately below. The last argument, 1, selects the second mailbox.
      if (e.command != 0 && !IsArm(e.command)) ScriptDsp(e.command, 0x00010005, {}, 1);
      if (IsArm(e.command)) ScriptArm(e.command, 0x00010005);
    }
    // Commands sent by the hand-written rows; 0x370 and 0x371, for example, are the image read and
    // write. One that is left out would not get the failing status, and its row would no longer
    // match the 0x5 in its record.
    for (uint16_t cmd : {0x244, 0x315, 0x370, 0x371}) ScriptDsp(cmd, 0x00010005, {}, 1);
    for (uint32_t cmd : {0x403u, 0x409u, 0x411u, 0x412u, 0x431u, 0x438u, 0x439u}) ScriptArm(cmd, 0x00010005);
    // These commands are scripted through the upload call, with no data behind the failing status.
    for (uint32_t cmd : {0x408u, 0x413u, 0x430u}) ScriptArmUpload(cmd, 0x00010005, {}, {});
    // The two Ex reads take their values from card memory and not from a command. The 6 and 9
    // stored here are what their records show as pStatus and pErrCode, with rtn = 0x0.
    Sim().Write32(0x2180, 6);
    Sim().Write32(0x2184, 9);
  }
};

TEST_F(HEcatSweep, ArgumentErrorsSendNothingAndTakeNoLock) {
  // Takes the lock slots of both command mailboxes and of the Arm side, so that a wrong argument
  // is shown to be rejected before any of them is taken.
  ExpectArgumentErrorsSendNothing({CardMutexSlot::DspCmdPro, CardMutexSlot::DspCmd, CardMutexSlot::ArmCmd,
                                   CardMutexSlot::ArmFifo});
  // Looks at the Arm requests as well, since part of the table goes there and not through a
  // mailbox.
  EXPECT_TRUE(ArmRequests().empty());
}

// A status with a high half: its low 16 bits under the identifier (the
// identifier alone for 0x10000), every output as it was.
TEST_F(HEcatSweep, CardStatusKeepsOutputsAndItsLowHalf) {
  for (const SweepExport& e : Exports()) {
    // Without a command in the row there is nothing to script here; the hand-written rows get
    // their failures in the trace tests.
    if (e.command == 0) continue;
    // Adds the export's name to a failure message, since all rows share the same check.
    SCOPED_TRACE(e.name);
    // The first status must lose its high half: GetEcatMasterSts, identifier 0x1810, returns
    // 0x18102345. The second has a low half of zero and must still count as a failure, giving
    // 0x18100000; code that tested only the low 16 bits would take it for success.
    for (uint32_t status : {0x00012345u, 0x00010000u}) {
      // The failing answer is filled with 0x7777, which matches no value set by Init, so any data
      // copied despite the status changes the block and is caught below.
      if (IsArm(e.command)) ScriptArm(e.command, status, std::vector<uint32_t>(15, 0x7777));
      else ScriptDsp(e.command, status, std::vector<uint16_t>(270, 0x7777), 1);
      // Restores the values for each status, so that a row that did write something cannot hide or
      // cause a failure in the next pass.
      o.Init();
      const HOutputs before = o;
      // The -1 leaves no pointer out, so the call gets past its argument checks and reaches the
      // card.
      EXPECT_EQ(e.call(0, -1), (uint32_t{e.id} << 16) | (status & 0xFFFFu));
      EXPECT_EQ(std::memcmp(&before, &o, sizeof o), 0);
    }
  }
  // Checked once after all rows: none of these commands may have gone to the first mailbox.
  EXPECT_TRUE(DspRequests(0).empty());
}

TEST_F(HEcatSweep, EveryRecordWithItsGroup) {
  StartTrace();
  FailEveryRequest();
  // Turns on the trace groups, since the Get rows are recorded only while their group is on.
  SetGroups(true);
  for (const SweepExport& e : Exports()) {
    SCOPED_TRACE(e.name);
    const std::string record = e.record;
    // Only the two status-area reads have rtn = 0x0 in their record, so success can be told from
    // the string and needs no column in the table.
    const bool failed = record.find("rtn = 0x0\n") == std::string::npos;
    // A failed call has "ERROR  " before the time stamp and a successful one starts with the
    // stamp. Untraced rows expect an empty string; they have to be tested first, because their
    // empty record would otherwise count as failed.
    const std::string expected = e.side == kNone ? "" : (failed ? "ERROR  " : "") + std::string(kStamp) + record;
    EXPECT_EQ(RecordOf([&] { return e.call(0, -1); }), expected);
  }
  StopTrace();
}

// The second master's reads under group 5, the system reads under group 9.
TEST_F(HEcatSweep, GetSideOnlyWithItsGroup) {
  StartTrace();
  // The failing card keeps the records the same as in the test above.
  FailEveryRequest();
  // 5 and 9 are the groups that Groups() returns; 0 and 4 are tried as well, as settings that
  // belong to neither set of reads.
  ExpectGetSideOnlyWithItsGroup({0, kH, kSys, 4});
  StopTrace();
}

// Each row sends exactly its words, once, on the second mailbox.
TEST_F(HEcatSweep, RequestWordsOnTheSecondMailbox) {
  // Four words are enough for the largest read below, which asks for three words, or three bytes
  // through the cast pointer. These locals are captured by reference and live longer than the
  // cases.
  uint16_t u[4] = {};
  float f[4] = {};
  float one = 0;
  double d = 0;
  uint32_t t = 0, m = 0;
  // Expected words are written out by hand and not computed from the call. The address 0x00012345
  // needs more than 16 bits, so losing its upper part would show. A count of -1 is passed on
  // unchanged and still gives one request. Three bytes keep their count of 3 but travel as two
  // words, 0x2211 and 0x0033. The image reads differ only in their last word, 0 for Tx and 1 for
  // Rx. Several cases go through an alias, such as SetEcatOutReg32Val, and must send the words of
  // the main export.
  const std::vector<RequestCase> cases = {
      {"SetAddressValue", [] { const uint16_t v[2] = {7, 8}; return ZOR_H_SetAddressValue(0, 2, 0x00012345, 2, v); },
       Words(0x229).u16(2).u32(0x00012345).u16(2).u16(7).u16(8)},
      {"GetAddressValue", [&] { return ZOR_H_GetAddressValue(0, 1, 0x00010002, 3, u); },
       Words(0x228).u16(1).u32(0x00010002).u16(3)},
      {"GetAddressValue none", [&] { return ZOR_H_GetAddressValue(0, 1, 0x00010002, -1, u); },
       Words(0x228).u16(1).u32(0x00010002).i16(-1)},
      {"GetTime", [&] { return ZOR_H_GetTime(0, 1, &t, &m); }, Words(0x222).u16(1)},
      {"GetCalcLoadRatio", [&] { return ZOR_H_GetCalcLoadRatio(0, &d); }, Words(0x220)},
      {"GetMaxLoadRatio", [&] { return ZOR_H_GetMaxLoadRatio(0, &d); }, Words(0x224)},
      {"ClearTime", [] { return ZOR_H_ClearTime(0, 4); }, Words(0x221).u16(4)},
      {"GetResMax", [&] { return ZOR_H_GetResMax(0, 6, u); }, Words(0x230).u16(6)},
      {"GetHwSysPara", [&] { return ZOR_H_GetHwSysPara(0, u, u + 1); }, Words(0x242)},
      {"ResetSysPara", [] { return ZOR_H_ResetSysPara(0); }, Words(0x243)},
      {"SetEcatDoBit", [] { return ZOR_H_SetEcatDoBit(0, 9, 1); }, Words(0x331).u16(9).u16(1)},
      {"GetEcatDi", [&] { return ZOR_H_GetEcatDi(0, 5, u, 3); }, Words(0x333).u16(5).u16(3)},
      {"SetEcatDo", [] { return ZOR_H_SetEcatDo(0, 5, kU16s, 3); }, Words(0x334).u16(5).u16(3).u16(7).u16(8).u16(9)},
      {"SetEcatDaVal", [] { return ZOR_H_SetEcatDaVal(0, 2, 0x8001); }, Words(0x341).u16(2).u16(0x8001)},
      {"SetEcatRegOutVal", [] { return ZOR_H_SetEcatOutReg32Val(0, 2, 2.5f); }, Words(0x344).u16(2).f32(2.5f)},
      {"GetEcatRegInVal", [&] { return ZOR_H_GetEcatRegInVal(0, 2, &one); }, Words(0x343).u16(2)},
      {"SetEcatRegOut", [] { return ZOR_H_SetEcatRegOut(0, 1, kF32s, 2); }, Words(0x354).u16(1).u16(2).f32(2.5f).f32(3.5f)},
      {"GetEcatRegOut", [&] { return ZOR_H_GetEcatOutReg32(0, 1, f, 2); }, Words(0x355).u16(1).u16(2)},
      {"SetEcatDa", [] { return ZOR_H_SetEcatDa(0, 3, kU16s, 1); }, Words(0x351).u16(3).u16(1).u16(7)},
      {"SetEcatDoStsHold", [] { return ZOR_H_SetEcatDoStsHold(0, 1); }, Words(0x336).u16(1)},
      {"GetEcatTxData", [&] { return ZOR_H_GetEcatTxData(0, 4, 3, reinterpret_cast<uint8_t*>(u)); },
       Words(0x370).u16(4).u16(3).u16(0)},
      {"GetEcatRxData", [&] { return ZOR_H_GetEcatRxData(0, 4, 3, reinterpret_cast<uint8_t*>(u)); },
       Words(0x370).u16(4).u16(3).u16(1)},
      {"SetEcatRxData", [] { const uint8_t b[3] = {0x11, 0x22, 0x33}; return ZOR_H_SetEcatRxData(0, 0, 3, b); },
       Words(0x371).u16(0).u16(3).u16(0x2211).u16(0x0033)},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The first expected word is the command, so each case scripts its own successful answer. It
    // has 270 zero words, far more than any case asks for.
    ScriptDsp(c.words[0], 0, std::vector<uint16_t>(270, 0), 1);
    // Removes the requests of the case before, so that the count below applies to this call alone.
    ClearRecords();
    EXPECT_EQ(c.call(), 0u);
    const Requests sent = DspRequests(1);
    // Must be an ASSERT, because the next check reads the first element and an empty list would
    // have none.
    ASSERT_EQ(sent.size(), 1u);
    // Compares length as well as content, so a missing or extra word at the end fails too.
    EXPECT_THAT(sent[0], ::testing::ElementsAreArray(c.words));
    // Together with the count above, this shows that the request went to the second mailbox and
    // was not sent to the first as well.
    EXPECT_TRUE(DspRequests(0).empty());
  }
}

}  // namespace
}  // namespace zor::test
