// Every export and alias of the EtherCAT object, I/O and CiA 402 calls in
// one table: the identifier and command code typed in from the card's
// command list, the call with one pointer replaced by null on request, the
// trace side and the expected record.  The sweeps check the argument errors,
// a failing card status and the trace.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "card_fixture.h"
#include "export_sweep.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

// Inputs.
const uint8_t kBytes[4] = {129, 2, 3, 4};
// Of an input array the records print the first element alone: ZOR_SetEcatDo passes a count of 2
// and logs pValue = 7, with no sign of the 8. Changing a first element therefore means changing
// the expected text of the traced rows that pass the array.
const uint16_t kU16s[4] = {7, 8, 9, 10};
// The leading -7 shows that encoder positions are printed as signed numbers; an unsigned format
// would give 4294967289.
const int32_t kI32s[4] = {-7, 8, -9, 10};
// Halves are exact in binary floating point, so the printed 2.500000 involves no rounding.
const float kF32s[4] = {2.5f, 3.5f, 4.5f, 5.5f};
// Initialised by position: method 3, high velocity 100, low velocity 50, acceleration 10, offset
// -20. The expected record of ZOR_StartHoming prints the offset second, right after the method, so
// the order of its lines can't be used to fill this in.
const THomingPara kHome{3, 100, 50, 10, -20};

// Outputs, with values that show in value lines.
struct Outputs {
  // Eight bytes, twice what the byte-reading rows ask for; those with a size argument pass 4.
  uint8_t bytes[8];
  uint8_t u8;
  // Three separate 16-bit outputs, since ZOR_GetEcatSlavePdoEntry takes three such pointers next
  // to the 8-bit one. With a field for each pointer, a call that mixes them up gives different
  // values.
  uint16_t a, b, c;
  // Four of these, because ZOR_GetEcatAxProbeSts takes four 32-bit pointers after its 16-bit
  // status.
  uint32_t ua, ub, uc, ud;
  float f;
  int16_t sa[4];
  // Three arrays for the three pointers of ZOR_GetEcatAxProbeContinousCount. The other rows that
  // read unsigned 16-bit arrays use the first one.
  uint16_t ua16[4], ub16[4], uc16[4];
  int32_t la[4];
  float fa[4];
  uint32_t probe[4];

  // Puts every field back to a known value. Many rows write to the same fields, so without a reset
  // the value lines of one row would depend on the rows that ran before it. A changed value here
  // has to be changed in the expected records too.
  void Init() {
    // Clears the padding between the fields as well as the fields, which matters because the sweep
    // receives this struct as raw bytes. It also means that the struct may hold nothing but plain
    // data: a std::string or a vector member would be destroyed by this line.
    std::memset(this, 0, sizeof *this);
    // The fill shows up as pData = 33 in the rows where a failed call leaves the buffer alone.
    // ZOR_GetEcatTxData, ZOR_GetEcatRxData and ZOR_GetEcatAxPdoData expect pData = 0 instead, so
    // for them the printed value is not this fill.
    std::memset(bytes, 33, sizeof bytes);
    u8 = 5;
    // Three different values, so that exchanged pointers change the text: ZOR_GetEcatAxStation
    // must print pSlave = 11 and pSlotIndex = 12, in that order.
    a = 11, b = 12, c = 13;
    // All four are above 65535, so a value line that cut them to 16 bits would be noticed: 70000
    // would print as 4464.
    ua = 70000, ub = 80000, uc = 90000, ud = 100000;
    // Printed with six decimals, as in pValue = 1.500000.
    f = 1.5f;
    // The first value is negative to show signed printing, as in pValue = -1 for ZOR_GetEcatDi.
    // The second one is visible too, because ZOR_GetEcatAxActTorq prints an element for each axis:
    // started at axis 3 with count 2, it gives index 3 as -1 and index 4 as 2.
    const int16_t sa0[4] = {-1, 2, -3, 4};
    // The encoder rows print the first of these, -10, which again needs a signed format.
    const int32_t la0[4] = {-10, 20, -30, 40};
    // Quarters are exact in binary, so 0.25 prints as 0.250000.
    const float fa0[4] = {0.25f, 0.5f, 0.75f, 1.0f};
    // The values go through local arrays and memcpy because an array member can't be assigned from
    // a list once it exists.
    std::memcpy(sa, sa0, sizeof sa);
    std::memcpy(la, la0, sizeof la);
    std::memcpy(fa, fa0, sizeof fa);
    // One statement joined by commas, so all four assignments belong to the loop. ua16 counts up
    // from 1, and its first element is the 1 seen in records such as pValue = 1.
    for (int k = 0; k < 4; ++k) ua16[k] = static_cast<uint16_t>(1 + k), ub16[k] = 20, uc16[k] = 30, probe[k] = 40;
  }
};
// The calls in the table take addresses inside this object when they run. Init() rewrites it in
// place, so those addresses stay good from one row to the next.
Outputs o;

// The trace side of a row. kSet rows are recorded whether or not a group is on, kEcat is the
// number of the group that a read needs, and kNone rows leave no record, so their expected text is
// empty. The enum converts to int without a cast, which lets its values sit in the table rows.
enum Side : int { kSet = kSweepSet, kEcat = 4, kNone = kSweepUntraced };

using Export = SweepExport;  // command 0: hand-written work

const std::vector<Export>& Exports() {
  static const std::vector<Export> all = {
      {"ZOR_GetEcatTxData", 0x1100, 0x0, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatTxData(c, 2, 4, P(o.bytes, 0, n)); },
       "pData = 0;\nZOR_GetEcatTxData(cardIndex=0,ofs=2,data_size=4,&pData);rtn = 0x5\n\n"},
      {"ZOR_GetEcatRxData", 0x1102, 0x0, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatRxData(c, 2, 4, P(o.bytes, 0, n)); },
       "pData = 0;\nZOR_GetEcatRxData(cardIndex=0,ofs=2,data_size=4,&pData);rtn = 0x5\n\n"},
      {"ZOR_SetEcatRxData", 0x1101, 0x0, 1, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatRxData(c, 2, 4, P(kBytes, 0, n)); },
       "pData = 129;\nZOR_SetEcatRxData(cardIndex=0,ofs=2,data_size=4,&pData);rtn = 0x5\n\n"},
      {"ZOR_GetEcatSlavePdoData", 0x1104, 0x0, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatSlavePdoData(c, 1, 0x6041, 0, P(o.bytes, 0, n)); },
       "pData = 33;\nZOR_GetEcatSlavePdoData(cardIndex=0,slave=1,index=24641,subIndex=0,&pData);rtn = 0x5\n\n"},
      {"ZOR_SetEcatSlavePdoData", 0x1105, 0x0, 1, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatSlavePdoData(c, 1, 0x6040, 0, P(kBytes, 0, n)); },
       "pData = 129;\nZOR_SetEcatSlavePdoData(cardIndex=0,slave=1,index=24640,subIndex=0,&pData);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxPdoData", 0x1106, 0x0, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxPdoData(c, 3, 0x6064, P(o.bytes, 0, n)); },
       "pData = 0;\nZOR_GetEcatAxPdoData(cardIndex=0,axNo=3,index=24676,&pData);rtn = 0x5\n\n"},
      {"ZOR_SetEcatAxPdoData", 0x1107, 0x0, 1, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatAxPdoData(c, 3, 0x607F, P(kBytes, 0, n)); },
       "pData = 129;\nZOR_SetEcatAxPdoData(cardIndex=0,axNo=3,index=24703,&pData);rtn = 0x5\n\n"},
      {"ZOR_GetEcatSlavePdoEntry", 0x1108, 0x0, 4, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatSlavePdoEntry(c, 1, 0x6041, 0, P(&o.u8, 0, n), P(&o.a, 1, n), P(&o.b, 2, n), P(&o.c, 3, n)); },
       "ZOR_GetEcatSlavePdoEntry(cardIndex=0,slave=1,index=24641,subIndex=0);rtn = 0x5\n\n"},
      {"ZOR_GetEcatSlaveSdo", 0x1120, 0x0, 3, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatSlaveSdo(c, 1, 0x1018, 2, P(o.bytes, 0, n), 4, P(&o.ua, 1, n), P(&o.ub, 2, n)); },
       "pData = 33;\npResultSize = 0;\npAbortCode = 0;\nZOR_GetEcatSlaveSdo(cardIndex=0,slave=1,index=4120,subIndex=2,&pData,dataSize=4,&pResultSize,&pAbortCode);rtn = 0x5\n\n"},
      {"ZOR_SetEcatSlaveSdo", 0x1121, 0x0, 2, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatSlaveSdo(c, 1, 0x1018, 2, P(kBytes, 0, n), 4, P(&o.ub, 1, n)); },
       "pData = 129;\npAbortCode = 0;\nZOR_SetEcatSlaveSdo(cardIndex=0,slave=1,index=4120,subIndex=2,&pData,dataSize=4,&pAbortCode);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxSdo", 0x1122, 0x0, 3, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxSdo(c, 3, 0x1018, 2, P(o.bytes, 0, n), 4, P(&o.ua, 1, n), P(&o.ub, 2, n)); },
       "pData = 33;\npResultSize = 70000;\npAbortCode = 80000;\nZOR_GetEcatAxSdo(cardIndex=0,axNo=3,index=4120,subIndex=2,&pData,dataSize=4,&pResultSize,&pAbortCode);rtn = 0x5\n\n"},
      {"ZOR_SetEcatAxSdo", 0x1123, 0x0, 2, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatAxSdo(c, 3, 0x1018, 2, P(kBytes, 0, n), 4, P(&o.ub, 1, n)); },
       "pData = 129;\npAbortCode = 80000;\nZOR_SetEcatAxSdo(cardIndex=0,axNo=3,index=4120,subIndex=2,&pData,dataSize=4,&pAbortCode);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxStation", 0x1300, 0x0, 2, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxStation(c, 3, P(&o.a, 0, n), P(&o.b, 1, n)); },
       "pSlave = 11;\npSlotIndex = 12;\nZOR_GetEcatAxStation(cardIndex=0,axNo=3,&pSlave,&pSlotIndex);rtn = 0x5\n\n", true},
      {"ZOR_GetEcatSlaveAxChn", 0x1301, 0x0, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatSlaveAxChn(c, 1, 0, P(&o.a, 0, n)); },
       "pAxChn = 11;\nZOR_GetEcatSlaveAxChn(cardIndex=0,slave=1,slotIndex=0,&pAxChn);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAliasSlaveAxChn", 0x1320, 0x0, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAliasSlaveAxChn(c, 0x12345, 1, P(&o.a, 0, n)); },
       "pAxChn = 11;\nZOR_GetEcatAliasSlaveAxChn(cardIndex=0,aliasNo=9029,slotIndex=1,&pAxChn);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAliasSlaveStation", 0x1321, 0x0, 2, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAliasSlaveStation(c, -1, P(&o.a, 0, n), P(&o.b, 1, n)); },
       "pCfgStation = 11;\npPhyStation = 12;\nZOR_GetEcatAliasSlaveStation(cardIndex=0,aliasNo=4294967295,&pCfgStation,&pPhyStation);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAliasSdo", 0x1322, 0x0, 3, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAliasSdo(c, 7, 0x1018, 2, P(o.bytes, 0, n), 4, P(&o.ua, 1, n), P(&o.ub, 2, n)); },
       "pData = 33;\npResultSize = 70000;\npAbortCode = 80000;\nZOR_GetEcatAliasSdo(cardIndex=0,aliasNo=7,index=4120,subIndex=2,&pData,dataSize=4,&pResultSize,&pAbortCode);rtn = 0x5\n\n"},
      {"ZOR_SetEcatAliasSdo", 0x1323, 0x0, 2, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatAliasSdo(c, 7, 0x1018, 2, P(kBytes, 0, n), 4, P(&o.ub, 1, n)); },
       "pData = 129;\npAbortCode = 80000;\nZOR_SetEcatAliasSdo(cardIndex=0,aliasNo=7,index=4120,subIndex=2,&pData,dataSize=4,&pAbortCode);rtn = 0x5\n\n"},
      {"ZOR_SetEcatDoStsHold", 0x1400, 0x125, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatDoStsHold(c, 1); },
       "ZOR_SetEcatDoStsHold(cardIndex=0,isHold=1);rtn = 0x5\n\n"},
      {"ZOR_GetEcatDoStsHold", 0x1401, 0x126, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatDoStsHold(c, P(&o.a, 0, n)); },
       "pIsHold = 11;\nZOR_GetEcatDoStsHold(cardIndex=0,&pIsHold);rtn = 0x5\n\n"},
      {"ZOR_GetEcatDi", 0x1410, 0x133, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatDi(c, 2, P(o.sa, 0, n), 2); },
       "pValue = -1;\nZOR_GetEcatDi(cardIndex=0,packIndex=2,&pValue,packCnt=2);rtn = 0x5\n\n"},
      {"ZOR_SetEcatDo", 0x1411, 0x134, 1, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatDo(c, 2, P(kU16s, 0, n), 2); },
       "pValue = 7;\nZOR_SetEcatDo(cardIndex=0,packIndex=2,&pValue,packCnt=2);rtn = 0x5\n\n"},
      {"ZOR_GetEcatDo", 0x1412, 0x135, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatDo(c, 2, P(o.ua16, 0, n), 2); },
       "pValue = 1;\nZOR_GetEcatDo(cardIndex=0,packIndex=2,&pValue,packCnt=2);rtn = 0x5\n\n"},
      {"ZOR_GetEcatDiBit", 0x1413, 0x130, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatDiBit(c, 2, P(&o.a, 0, n)); },
       "pValue = 11;\nZOR_GetEcatDiBit(cardIndex=0,diIndex=2,&pValue);rtn = 0x5\n\n"},
      {"ZOR_GetEcatDoBit", 0x1414, 0x132, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatDoBit(c, 2, P(&o.a, 0, n)); },
       "pValue = 11;\nZOR_GetEcatDoBit(cardIndex=0,doIndex=2,&pValue);rtn = 0x5\n\n"},
      {"ZOR_SetEcatDoBit", 0x1415, 0x131, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatDoBit(c, 2, 1); },
       "ZOR_SetEcatDoBit(cardIndex=0,doNo=2,Value=1);rtn = 0x5\n\n"},
      {"ZOR_SetEcatDoBitInverse", 0x1416, 0x124, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatDoBitInverse(c, 2, 1, 100); },
       "ZOR_SetEcatDoBitInverse(cardIndex=0,doIndex=2,value=1,inverseTime=100);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAdVal", 0x1420, 0x140, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAdVal(c, 2, P(&o.a, 0, n)); },
       "pValue = 11;\nZOR_GetEcatAdVal(cardIndex=0,adNo=2,&pValue);rtn = 0x5\n\n"},
      {"ZOR_SetEcatDaVal", 0x1421, 0x141, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatDaVal(c, 2, 300); },
       "ZOR_SetEcatDaVal(cardIndex=0,daNo=2,Value=300);rtn = 0x5\n\n"},
      {"ZOR_GetEcatDaVal", 0x1422, 0x142, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatDaVal(c, 2, P(&o.a, 0, n)); },
       "pValue = 11;\nZOR_GetEcatDaVal(cardIndex=0,daNo=2,&pValue);rtn = 0x5\n\n"},
      {"ZOR_GetEcatRegInVal", 0x1424, 0x143, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatRegInVal(c, 2, P(&o.f, 0, n)); },
       "pValue = 1.500000;\nZOR_GetEcatRegInVal(cardIndex=0,adNo=2,&pValue);rtn = 0x5\n\n"},
      {"ZOR_GetEcatInReg32Val", 0x1424, 0x143, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatInReg32Val(c, 2, P(&o.f, 0, n)); },
       "pValue = 1.500000;\nZOR_GetEcatRegInVal(cardIndex=0,adNo=2,&pValue);rtn = 0x5\n\n"},
      {"ZOR_GetEcatRegOutVal", 0x1425, 0x145, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatRegOutVal(c, 2, P(&o.f, 0, n)); },
       "pValue = 1.500000;\nZOR_GetEcatRegOutVal(cardIndex=0,daNo=2,&pValue);rtn = 0x5\n\n"},
      {"ZOR_GetEcatOutReg32Val", 0x1425, 0x145, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatOutReg32Val(c, 2, P(&o.f, 0, n)); },
       "pValue = 1.500000;\nZOR_GetEcatRegOutVal(cardIndex=0,daNo=2,&pValue);rtn = 0x5\n\n"},
      {"ZOR_SetEcatRegOutVal", 0x1426, 0x144, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatRegOutVal(c, 2, 2.5f); },
       "ZOR_SetEcatRegOutVal(cardIndex=0,regIndex=2,Value=2.500000);rtn = 0x5\n\n"},
      {"ZOR_SetEcatOutReg32Val", 0x1426, 0x144, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatOutReg32Val(c, 2, 2.5f); },
       "ZOR_SetEcatRegOutVal(cardIndex=0,regIndex=2,Value=2.500000);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAd", 0x1430, 0x148, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAd(c, 2, P(o.ua16, 0, n), 2); },
       "pValueArray = 1;\nZOR_GetEcatAd(cardIndex=0,adIndex=2,&pValueArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_SetEcatDa", 0x1431, 0x149, 1, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatDa(c, 2, P(kU16s, 0, n), 2); },
       "pValueArray = 7;\nZOR_SetEcatDa(cardIndex=0,daIndex=2,&pValueArray, count=2);rtn = 0x5\n\n"},
      {"ZOR_GetEcatDa", 0x1432, 0x14A, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatDa(c, 2, P(o.ua16, 0, n), 2); },
       "pValueArray = 1;\nZOR_GetEcatDa(cardIndex=0,daIndex=2,&pValueArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetEcatRegIn", 0x1434, 0x14B, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatRegIn(c, 2, P(o.fa, 0, n), 2); },
       "pValueArray = 0.250000;\nZOR_GetEcatRegIn(cardIndex=0,regIndex=2,&pValueArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetEcatInReg32", 0x1434, 0x14B, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatInReg32(c, 2, P(o.fa, 0, n), 2); },
       "pValueArray = 0.250000;\nZOR_GetEcatRegIn(cardIndex=0,regIndex=2,&pValueArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetEcatRegOut", 0x1435, 0x14D, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatRegOut(c, 2, P(o.fa, 0, n), 2); },
       "pValueArray = 0.250000;\nZOR_GetEcatRegOut(cardIndex=0,regIndex=2,&pValueArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetEcatOutReg32", 0x1435, 0x14D, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatOutReg32(c, 2, P(o.fa, 0, n), 2); },
       "pValueArray = 0.250000;\nZOR_GetEcatRegOut(cardIndex=0,regIndex=2,&pValueArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_SetEcatRegOut", 0x1436, 0x14C, 1, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatRegOut(c, 2, P(kF32s, 0, n), 2); },
       "pValueArray = 2.500000;\nZOR_SetEcatRegOut(cardIndex=0,regIndex=2,&pValueArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_SetEcatOutReg32", 0x1436, 0x14C, 1, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatOutReg32(c, 2, P(kF32s, 0, n), 2); },
       "pValueArray = 2.500000;\nZOR_SetEcatRegOut(cardIndex=0,regIndex=2,&pValueArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_SetEcatEncDir", 0x1440, 0x1D0, 1, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatEncDir(c, 2, P(kU16s, 0, n), 2); },
       "pValueArray = 7;\nZOR_SetEcatEncDir(cardIndex=0,encIndex=2,&pDirArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetEcatEncDir", 0x1441, 0x1D1, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatEncDir(c, 2, P(o.ua16, 0, n), 2); },
       "pValueArray = 1;\nZOR_GetEcatEncDir(cardIndex=0,encIndex=2,&pDirArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_SetEcatEncPos", 0x1442, 0x1D2, 1, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatEncPos(c, 2, P(kI32s, 0, n), 2); },
       "pEncPosArray = -7;\nZOR_SetEcatEncPos(cardIndex=0,encIndex=2,&pEncPosArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetEcatEncPos", 0x1443, 0x1D3, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatEncPos(c, 2, P(o.la, 0, n), 2); },
       "pValueArray = -10;\nZOR_GetEcatEncPos(cardIndex=0,encIndex=2,&pEncPosArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetEcatEncPosRaw", 0x1444, 0x1D4, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatEncPosRaw(c, 2, P(o.la, 0, n), 2); },
       "pValueArray = -10;\nZOR_GetEcatEncPosRaw(cardIndex=0,encIndex=2,&pEncPosArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetEcatEncVel", 0x1445, 0x1D5, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatEncVel(c, 2, P(o.la, 0, n), 2); },
       "pValueArray = -10;\nZOR_GetEcatEncVel(cardIndex=0,encIndex=2,&pEncVelArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_SetEcatHomingPara", 0x1500, 0x0, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatHomingPara(c, 3, 1, 100, 50, 10, -20); },
       "ZOR_SetEcatHomingPara(cardIndex=0,axNo=3,method=1,highVel=100,lowVel=50,acc=10,offset=-20);rtn = 0x5\n\n"},
      {"ZOR_SetEcatHomingMode", 0x1501, 0x0, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatHomingMode(c, 3); },
       "ZOR_SetEcatHomingMode(cardIndex=0,axNo=3);rtn = 0x5\n\n"},
      {"ZOR_StartEcatHoming", 0x1502, 0x151, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_StartEcatHoming(c, 3); },
       "ZOR_StartEcatHoming(cardIndex=0,axNo=3);rtn = 0x5\n\n"},
      {"ZOR_StopEcatHoming", 0x1503, 0x152, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_StopEcatHoming(c, 3); },
       "ZOR_StopEcatHoming(cardIndex=0,axNo=3);rtn = 0x5\n\n"},
      {"ZOR_ExitEcatHomingMode", 0x1504, 0x0, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_ExitEcatHomingMode(c, 3); },
       "ZOR_ExitEcatHomingMode(cardIndex=0,axNo=3);rtn = 0x5\n\n"},
      {"ZOR_GetHomingStatus", 0x1505, 0x153, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetHomingStatus(c, 3, P(&o.a, 0, n)); },
       "pStatus = 11;\nZOR_GetHomingStatus(cardIndex=0,axNo=3,&pStatus);rtn = 0x5\n\n"},
      {"ZOR_StartHoming", 0x1508, 0x0, 1, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_StartHoming(c, 3, P(&kHome, 0, n)); },
       "pHomingPara.homeMethod = 3;\npHomingPara.offset = -20;\npHomingPara.highVel = 100;\npHomingPara.lowVel = 50;\npHomingPara.acc = 10;\nZOR_StartHoming(cardIndex=0,axNo=3,&pHomingPara);rtn = 0x5\n\n"},
      {"ZOR_FinishHoming", 0x1509, 0x0, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_FinishHoming(c, 3); },
       "ZOR_FinishHoming(cardIndex=0,axNo=3);rtn = 0x5\n\n"},
      {"ZOR_SetEcatAxProbeMaskBit", 0x1540, 0x160, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatAxProbeMaskBit(c, 3, 4); },
       "ZOR_SetEcatAxProbeMaskBit(cardIndex=0,axNo=3,prbDiBitNo=4);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxProbeMaskBit", 0x1541, 0x161, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxProbeMaskBit(c, 3, P(&o.a, 0, n)); },
       "pPrbDiBitNo = 11;\nZOR_GetEcatAxProbeMaskBit(cardIndex=0,axNo=3,&pPrbDiBitNo);rtn = 0x5\n\n"},
      {"ZOR_StartEcatAxCSPHoming", 0x1542, 0x162, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_StartEcatAxCSPHoming(c, 3, 17, 1, -1, 10.0, 2.0, 100.0, -5.0); },
       "ZOR_StartEcatAxCSPHoming(cardIndex=0,axNo=3,method=17,dir=1,level=-1,hVel=10.000000,lVel=2.000000,acc=100.000000,offset=-5.000000);rtn = 0x5\n\n"},
      {"ZOR_StopEcatAxCSPHoming", 0x1543, 0x163, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_StopEcatAxCSPHoming(c, 3, 1); },
       "ZOR_StopEcatAxCSPHoming(cardIndex=0,axNo=3,stopMode=1);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxCSPHomingSts", 0x1544, 0x164, 2, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxCSPHomingSts(c, 3, P(&o.a, 0, n), P(&o.b, 1, n)); },
       "pSts = 11;\nZOR_GetEcatAxCSPHomingSts(cardIndex=0,axNo=3,&pSts,&pExtra);rtn = 0x5\n\n"},
      {"ZOR_FinishEcatAxCSPHoming", 0x1545, 0x165, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_FinishEcatAxCSPHoming(c, 3); },
       "ZOR_FinishEcatAxCSPHoming(cardIndex=0,axNo=3);rtn = 0x5\n\n"},
      {"ZOR_SetEcatAxMode", 0x1600, 0x180, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatAxMode(c, 3, 8); },
       "ZOR_SetEcatAxMode(cardIndex=0,axNo=3,ctrlMode=8);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxMode", 0x1601, 0x181, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxMode(c, 3, P(&o.a, 0, n)); },
       "pCtrlMode = 11;\nZOR_GetEcatAxMode(cardIndex=0,axNo=3,&pCtrlMode);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxDi", 0x1602, 0x182, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxDi(c, 3, P(&o.ua, 0, n)); },
       "pDigitalInput = 70000;\nZOR_GetEcatAxDi(cardIndex=0,axNo=3,&pDigitalInput);rtn = 0x5\n\n"},
      {"ZOR_SetEcatAxDo", 0x1603, 0x183, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatAxDo(c, 3, 0x1FFFF); },
       "ZOR_SetEcatAxDo(cardIndex=0,axNo=3,doVal=-1);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxDo", 0x1604, 0x184, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxDo(c, 3, P(&o.ua, 0, n)); },
       "pDoVal = 70000;\nZOR_GetEcatAxDo(cardIndex=0,axNo=3,&pDoVal);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxErrCode", 0x1605, 0x185, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxErrCode(c, 3, P(&o.a, 0, n)); },
       "pErrorCode = 11;\nZOR_GetEcatAxErrCode(cardIndex=0,axNo=3,&pErrorCode);rtn = 0x5\n\n"},
      {"ZOR_SetEcatAxMaxVelLmt", 0x1606, 0x186, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatAxMaxVelLmt(c, 3, 3000000000u); },
       "ZOR_SetEcatAxMaxVelLmt(cardIndex=0,axNo=3,maxVel=3000000000);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxMaxVelLmt", 0x1607, 0x187, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxMaxVelLmt(c, 3, P(&o.ua, 0, n)); },
       "pMaxVel = 70000;\nZOR_GetEcatAxMaxVelLmt(cardIndex=0,axNo=3,&pMaxVel);rtn = 0x5\n\n"},
      {"ZOR_SetEcatAxPosTorqLmt", 0x1608, 0x188, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatAxPosTorqLmt(c, 3, 500); },
       "ZOR_SetEcatAxPosTorqLmt(cardIndex=0,axNo=3,posTorqLmt=500);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxPosTorqLmt", 0x1609, 0x189, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxPosTorqLmt(c, 3, P(&o.a, 0, n)); },
       "pPosTorqLmt = 11;\nZOR_GetEcatAxPosTorqLmt(cardIndex=0,axNo=3,&pPosTorqLmt);rtn = 0x5\n\n"},
      {"ZOR_SetEcatAxNegTorqLmt", 0x160A, 0x18A, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatAxNegTorqLmt(c, 3, 500); },
       "ZOR_SetEcatAxNegTorqLmt(cardIndex=0,axNo=3,negTorqLmt=500);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxNegTorqLmt", 0x160B, 0x18B, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxNegTorqLmt(c, 3, P(&o.a, 0, n)); },
       "pNegTorqLmt = 11;\nZOR_GetEcatAxNegTorqLmt(cardIndex=0,axNo=3,&pNegTorqLmt);rtn = 0x5\n\n"},
      {"ZOR_SetEcatAxMaxTorqLmt", 0x160C, 0x18C, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatAxMaxTorqLmt(c, 3, 500); },
       "ZOR_SetEcatAxMaxTorqLmt(cardIndex=0,axNo=3,maxTorqLmt=500);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxMaxTorqLmt", 0x160D, 0x18D, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxMaxTorqLmt(c, 3, P(&o.a, 0, n)); },
       "pMaxTorqLmt = 11;\nZOR_GetEcatAxMaxTorqLmt(cardIndex=0,axNo=3,&pMaxTorqLmt);rtn = 0x5\n\n"},
      {"ZOR_SetEcatAxOnThreshold", 0x1680, 0x190, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatAxOnThreshold(c, 3, 20); },
       "ZOR_SetEcatAxOnThreshold(cardIndex=0,axNo=3,waitPeriod=20);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxOnThreshold", 0x1681, 0x191, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxOnThreshold(c, 3, P(&o.a, 0, n)); },
       "waitTime = 11;\nZOR_GetEcatAxOnThreshold(cardIndex=0,axNo=3,&waitPeriod);rtn = 0x5\n\n"},
      {"ZOR_StartEcatAxCsvPrf", 0x1700, 0x1A0, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_StartEcatAxCsvPrf(c, 3, -1000, 500, 1); },
       "ZOR_StartEcatAxCsvPrf(cardIndex=0,axNo=3,tgtVel=-1000,acc=500,prfType=1);rtn = 0x5\n\n"},
      {"ZOR_UpdateEcatAxCsvPrf", 0x1701, 0x1A1, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_UpdateEcatAxCsvPrf(c, 3, -1000); },
       "ZOR_UpdateEcatAxCsvPrf(cardIndex=0,axNo=3,tgtVel=-1000);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxCsvPrfSts", 0x1702, 0x1A2, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxCsvPrfSts(c, 3, P(&o.a, 0, n)); },
       "pStatus = 11;\nZOR_GetEcatAxCsvPrfSts(cardIndex=0,axNo=3,&pStatus);rtn = 0x5\n\n"},
      {"ZOR_StartEcatAxTorqPrf", 0x1720, 0x1B0, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_StartEcatAxTorqPrf(c, 3, 300, 20); },
       "ZOR_SetEcatAxTgtTorq(cardIndex=0,axNo=3,tgtTrq=300,time=20);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxActTorq", 0x1721, 0x1B1, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxActTorq(c, 3, P(o.sa, 0, n), 2); },
       "pActTrqArray[3] = -1;\npActTrqArray[4] = 2;\nZOR_GetEcatAxActTorq(cardIndex=0,axNo=3,&pActTrqArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_SetEcatAxTorqSlope", 0x1724, 0x1B3, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatAxTorqSlope(c, 3, 0x10002); },
       "ZOR_SetEcatAxTorqSlope(cardIndex=0,axNo=3,torqSlope=2);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxTorqSlope", 0x1725, 0x1B4, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxTorqSlope(c, 3, P(&o.ua, 0, n)); },
       "pTrqSlope = 70000;\nZOR_GetEcatAxTorqSlope(cardIndex=0,axNo=3,&pTrqSlope);rtn = 0x5\n\n"},
      {"ZOR_SetEcatAxTgtTorq", 0x1726, 0x1B5, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatAxTgtTorq(c, 3, 300); },
       "ZOR_SetEcatAxTgtTorq(cardIndex=0,axNo=3,tgtTrq=300);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxTgtTorq", 0x1727, 0x1B6, 1, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxTgtTorq(c, 3, P(&o.a, 0, n)); },
       "pTgtTrq = 11;\nZOR_GetEcatAxTgtTorq(cardIndex=0,axNo=3,&pTgtTrq);rtn = 0x5\n\n"},
      {"ZOR_SetEcatAxCapt", 0x1750, 0x1C0, 0, kNone,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatAxCapt(c, 3, 1, 2); },
       ""},
      {"ZOR_GetEcatAxCapt", 0x1751, 0x1C1, 2, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxCapt(c, 3, P(&o.a, 0, n), P(&o.b, 1, n)); },
       "pTrigType = 11;\npEdge = 12;\nZOR_GetEcatAxCapt(cardIndex=0,axNo=3,&pTrigType,&pEdge);rtn = 0x5\n\n"},
      {"ZOR_GetEcatAxCaptStatus", 0x1752, 0x1C2, 3, kEcat,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxCaptStatus(c, 3, P(&o.a, 0, n), P(&o.ua, 1, n), P(&o.ub, 2, n)); },
       "pSts = 11;\npPosVal = 70000;\npNegVal = 80000;\nZOR_GetEcatAxCaptStatus(cardIndex=0,axNo=3,&pSts,&pPosVal,&pNegVal);rtn = 0x5\n\n"},
      {"ZOR_ClrEcatAxCaptStatus", 0x1757, 0x1CC, 0, kSet,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_ClrEcatAxCaptStatus(c, 3); },
       "ZOR_ClrEcatAxCaptStatus(cardIndex=0,axNo=3);rtn = 0x5\n\n"},
      {"ZOR_SetEcatAxProbeFun", 0x1760, 0x1E0, 0, kNone,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatAxProbeFun(c, 3, 1); },
       ""},
      {"ZOR_GetEcatAxProbeFun", 0x1761, 0x1E1, 1, kNone,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxProbeFun(c, 3, P(&o.a, 0, n)); },
       ""},
      {"ZOR_GetEcatAxProbeSts", 0x1762, 0x1E2, 5, kNone,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxProbeSts(c, 3, P(&o.a, 0, n), P(&o.ua, 1, n), P(&o.ub, 2, n), P(&o.uc, 3, n), P(&o.ud, 4, n)); },
       ""},
      {"ZOR_SetEcatAxProbeContinousCount", 0x1763, 0x1E8, 1, kNone,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatAxProbeContinousCount(c, 3, P(kU16s, 0, n)); },
       ""},
      {"ZOR_GetEcatAxProbeContinousCount", 0x1764, 0x1E9, 3, kNone,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxProbeContinousCount(c, 3, P(o.ua16, 0, n), P(o.ub16, 1, n), P(o.uc16, 2, n)); },
       ""},
      {"ZOR_GetEcatAxProbeContinousData", 0x1765, 0x1EA, 1, kNone,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxProbeContinousData(c, 3, 0, P(o.probe, 0, n), 2); },
       "", true},
      {"ZOR_SetEcatAxProbeContinousTable", 0x1766, 0x1EB, 0, kNone,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_SetEcatAxProbeContinousTable(c, 3, 1); },
       ""},
      {"ZOR_GetEcatAxProbeContinousTable", 0x1767, 0x1EC, 1, kNone,
       [](int16_t c, [[maybe_unused]] int n) { return ZOR_GetEcatAxProbeContinousTable(c, 3, P(&o.a, 0, n)); },
       ""},
  };
  return all;
}

// Adding or dropping a row fails here until the number is updated. The sweeps run over whatever
// the table holds, so without this count a lost row would simply go untested.
TEST(EcatIoExports, TheTableHoldsTheWholeFamily) { EXPECT_EQ(Exports().size(), 102u); }

// Connects the table and the outputs above to the shared sweep code. The expectations themselves
// sit in ExportSweep; this class supplies what to call, how to reset the outputs, which bytes to
// watch and which trace group is involved.
class EcatIoExportSweep : public ExportSweep {
 protected:
  const std::vector<SweepExport>& Table() const override { return Exports(); }
  // Unlike a set of zeroed outputs, these start with recognisable values, so a failed call that
  // clears an output is noticed as well as one that writes garbage.
  void InitOutputs() override { o.Init(); }
  // Passes the whole struct, padding included, so a call that writes to a field that is not its
  // own changes the watched bytes too.
  OutputBytes Outputs() const override { return {&o, sizeof o}; }
  // The reads of this table belong to one group, the same number that stands in their side column.
  std::vector<int> Groups() const override { return {kEcat}; }
};

TEST_F(EcatIoExportSweep, ArgumentErrorsSendNothingAndTakeNoLock) {
  // The list names the mutexes of both command paths and of the block transfer. A call that locked
  // first and checked its arguments afterwards would send nothing either, so the absence of
  // requests alone would not reveal that order.
  ExpectArgumentErrorsSendNothing({CardMutexSlot::DspCmd, CardMutexSlot::DspBlk, CardMutexSlot::ArmFifo});
}

// A nonzero card status: only its low 16 bits under the identifier, and
// every output as it was.
TEST_F(EcatIoExportSweep, CardStatusKeepsOutputsAndItsLowHalf) { ExpectCardStatusKeepsOutputs(); }

// Adds a trace session to the same sweep, so the table is used once more, this time for its last
// column. The expected records end in rtn = 0x5, which means each recorded call has to fail with
// status 5, including the rows whose command is 0.
class EcatIoTrace : public TracedSweep<EcatIoExportSweep> {
 protected:
  void SetUp() override {
    // The base goes first: it sets up the card that the scripts below are installed on.
    TracedSweep::SetUp();
    // The hand-written calls' requests: the bond, the image and axis
    // objects, the configuration and the SDO transfers.
    for (uint16_t cmd : {0x507, 0x170, 0x171, 0x172, 0x173}) ScriptDsp(cmd, 0x00010005);
    // The status 0x00010005 has a bit above its low half. The records expect rtn = 0x5, so a call
    // that passed the full word on would be caught.
    ScriptArm(0x211, 0x00010005);
    // Rows with command 0 give the sweep no command to script, so the requests they make are
    // answered here by number. A new hand-written row that sends some other command needs its own
    // line, or it will not come back with status 5.
    ScriptArm(0x231, 0x00010005);
    // This command answers with an upload, so it is scripted through the upload variant, with no
    // answer words and no data besides the status.
    ScriptArmUpload(0x230, 0x00010005, {}, {});
  }
};

// Compares the text of each row with the groups switched on. The match is exact down to the
// spaces, the value lines and the two line ends, so a change in the trace format touches this
// table.
TEST_F(EcatIoTrace, EveryRecordWithItsGroup) { ExpectEveryRecord(); }

// The other half of the rule: with the group off, a kEcat row must leave no record, while a kSet
// row still leaves one.
TEST_F(EcatIoTrace, GetSideOnlyWithItsGroup) { ExpectGetSideOnlyWithItsGroup({0}); }

// A good call: no tag, rtn 0, the values read back in the value lines.
TEST_F(EcatIoTrace, SuccessfulCallShowsTheAnswer) {
  // ZOR_GetEcatAxActTorq is a read, so without its group there would be no record to look at.
  SetGroups(true);
  // Torques come as 16-bit words and are read as signed: 0xFFFE is -2, and 9 stays 9. This script
  // replaces the failing status that the sweeps use with 0 for this command.
  ScriptDsp(0x1B1, 0, {0xFFFE, 9});
  int16_t torques[2] = {};
  // Drops whatever was recorded before, so that the count of one below refers to this call alone.
  monitor->Clear();
  // Starts at axis 6, not 0, because the record numbers its value lines by axis: a count of 2 must
  // give the indices 6 and 7. An index counted from 0 would go unnoticed with axis 0.
  ASSERT_EQ(ZOR_GetEcatAxActTorq(0, 6, torques, 2), 0u);
  // Collects what the call has sent to the monitor; the records are examined after this step.
  monitor->Drain();
  ASSERT_EQ(monitor->Records().size(), 1u);
  // A failed call has "ERROR  " in front of the stamp, so the match from the very first character
  // also proves that a successful one has no tag.
  EXPECT_EQ(monitor->Records()[0].text, std::string(kStamp) +
                                           "pActTrqArray[6] = -2;\npActTrqArray[7] = 9;\n"
                                           "ZOR_GetEcatAxActTorq(cardIndex=0,axNo=6,&pActTrqArray,count=2);rtn = 0x0\n\n");
}

}  // namespace
}  // namespace zor::test
