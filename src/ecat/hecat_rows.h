// Rows of the second master: its one-request services on the
// communication processor, the trace sides of its hand-written calls, and
// its process I/O on the second Dsp mailbox (the first master's shapes with
// this master's codes).
#pragma once
#include "ecat/ecat_io_rows.h"
#include "ecat/ecat_master.h"
#include "ecat/ecat_objects_rows.h"
#include "ecat/ecat_rows.h"
#include "request/arm.h"
#include "request/dsp.h"
#include "system/sys.h"
#include "trace/trace.h"
#include "zor/zor_ecat.h"

namespace zor::hecat_rows {

using namespace zor::dsp;
using ecat_io_rows::IoGet;
using ecat_io_rows::IoGetArray;
using ecat_io_rows::IoSetArray;
using ecat_io_rows::kAnalogMax;
using ecat_io_rows::kPackMax;
using ecat_io_rows::kRegMax;

// Set side always, Get side with the second master's group.
inline constexpr DspTrace kHSet = TracedWhen(kTraceAlways);
// The group comes from kEcatMaster2 and is not named here, so the read rows follow the master's
// own description. Changing the group there moves these reads with it, while kHSet stays traced in
// any case.
inline constexpr DspTrace kHGet = TracedWhen(TraceWhen(kEcatMaster2.group));
inline constexpr TraceKind kUChar = TraceKind::UChar;

// Joins a service offset with kEcatMaster2, so the choice of master is made in one place and the
// rows below name the service by its ecat_arm offset. It is constexpr because its result goes into
// constexpr rows.
constexpr uint32_t Arm2(uint32_t offset) { return EcatArmCommand(kEcatMaster2, offset); }

// ---- the communication processor: (id, command, N, trace, call text, data words from word 1)
inline constexpr auto kGetEcatMasterSts =
    arm::Arm(0x1810, Arm2(ecat_arm::kMasterSts), 2, kHGet, "ZOR_H_GetECATMasterSts(cardIndex=%d,&pStatus);rtn = 0x%X\n\n",
             arm::Data(arm::Out<1>), Show(Line<1>(kULong, "pStatus")));
// N counts the command word as well as the data words: here one answer word plus the command gives
// 2. Adding a data word to a row means raising N with it.
inline constexpr auto kGetEcatErrCode =
    arm::Arm(0x1811, Arm2(ecat_arm::kErrCode), 2, kHGet, "ZOR_H_GetEcatErrCode(cardIndex=%d,&pErrCode);rtn = 0x%X\n\n",
             arm::Data(arm::Out<1>), Show(Line<1>(kULong, "pErrCode")));
// Template numbers are argument positions, with cardIndex as 0. The slave goes out in word 1 and
// the three results come back in words 2 to 4, so four data words and the command make N = 5.
inline constexpr auto kGetEcatSlaveSts = arm::Arm(
    0x1812, Arm2(ecat_arm::kSlaveSts), 5, kHGet,
    "ZOR_H_GetEcatSlaveSts(cardIndex=%d,slave=%d,&pCurStatus,&pReqStatus,&pErrCode);rtn = 0x%X\n\n",
    arm::Data(arm::In<1>, arm::Out<2>, arm::Out<3>, arm::Out<4>),
    Show(Line<2>(kInt, "pCurStatus"), Line<3>(kInt, "pReqStatus"), Line<4>(kInt, "pErrCode")));
// With no input besides the card, the answers start at word 1. Three counters and the command word
// give N = 4, and the order of the Out entries must match the order of the pointers in the call.
inline constexpr auto kGetEcatCrcErrCnt = arm::Arm(
    0x1818, Arm2(ecat_arm::kCrcErrCnt), 4, kHGet,
    "ZOR_H_GetEcatCrcErrCnt(cardIndex=%d,&pPdoCrcCnt,&pSdoCrcCnt,&pDcCrcCnt);rtn = 0x%X\n\n",
    arm::Data(arm::Out<1>, arm::Out<2>, arm::Out<3>),
    Show(Line<1>(kUInt, "pPdoCrcCnt"), Line<2>(kUInt, "pSdoCrcCnt"), Line<3>(kUInt, "pDcCrcCnt")));
// Nothing travels but the command, so N is 1 and the row has neither Data nor Show. It changes
// state on the card, hence the set-side trace.
inline constexpr auto kClrEcatCrcErrCnt =
    arm::Arm(0x1819, Arm2(ecat_arm::kClrCrcErrCnt), 1, kHSet, "ZOR_H_ClrEcatCrcErrCnt(cardIndex=%d);rtn = 0x%X\n\n");

// ---- trace sides of the hand-written calls
inline constexpr auto kInitEcatComm = TraceOnly(0x1800, kHSet, "ZOR_H_InitEcatComm(cardIndex=%d);rtn = 0x%X\n\n");
// TraceOnly rows hold an id, a trace rule and a text but no command. Starting takes several
// dependent steps, which HEcatStartCommSeq carries out, so one request row could not describe it.
inline constexpr auto kStartEcatComm = TraceOnly(0x1801, kHSet, "ZOR_H_StartEcatComm(cardIndex=%d);rtn = 0x%X\n\n");
// Stopping is two calls, a reset and a stop, and HEcatDelCommSeq makes the second even when the
// first fails. The result is the reset's code if that is not 0, otherwise the stop's.
inline constexpr auto kDelEcatComm = TraceOnly(0x1802, kHSet, "ZOR_H_DelEcatComm(cardIndex=%d);rtn = 0x%X\n\n");
// The trace prints waitTime as the caller gave it. HEcatScanCardSeq refuses a negative value and
// multiplies the rest by 1000 for its wait in milliseconds, so waitTime=5 in the trace means a
// limit of 5000 ms.
inline constexpr auto kScanCardEcat =
    TraceOnly(0x1803, kHSet, "ZOR_H_ScanCardEcat(cardIndex=%d,waitTime=%d);rtn = 0x%X\n\n");
// HEcatScanSlavesSeq resets the motion processor and clears the cache before it scans, so a
// nonzero code here can come from the reset, with no scan made.
inline constexpr auto kScanSlaves = TraceOnly(0xF030, kHSet, "ZOR_H_ScanSlaves(cardIndex=%d);rtn = 0x%X\n\n");
// The order differs from scanning: HEcatConfSlavesSeq configures first and clears the cache on
// success, so a failed call leaves the cached record as it was.
inline constexpr auto kConfSlaves = TraceOnly(0xF031, kHSet, "ZOR_H_ConfSlaves(cardIndex=%d);rtn = 0x%X\n\n");
// pBuf is argument 3 and has a single Line, so the trace shows one byte of the buffer however
// large dataSize is.
inline constexpr auto kGetEcatShm = TraceOnly(
    0xF032, kHGet, "ZOR_H_GetEcatShm(cardIndex=%d,addr=%lu,dataSize=%lu,&pBuf);rtn = 0x%X\n\n", Show(Line<3>(kUChar, "pBuf")));
// Same arguments as the read, so pBuf is again argument 3. The write is traced always, the read by
// the master's group.
inline constexpr auto kSetEcatShm = TraceOnly(
    0xF033, kHSet, "ZOR_H_SetEcatShm(cardIndex=%d,addr=%lu,dataSize=%lu,&pBuf);rtn = 0x%X\n\n", Show(Line<3>(kUChar, "pBuf")));

using MI = TEcatMasterInfo;
// Member reads a field through the pointer in argument 1. The names in quotes are trace text and
// need not match the field: aliasMode appears as alias_mode. The count lines are shared with
// ecat_rows and take the argument's position as a parameter.
inline constexpr auto kGetEcatMasterInfo = TraceOnly(
    0x1814, kHGet, "ZOR_H_GetEcatMasterInfo(cardIndex=%d,&ptMasterInfo);rtn = 0x%X\n\n",
    Show(Member<1, &MI::sysHwCfg>(kInt, "ptMasterInfo.sysHwCfg"), Member<1, &MI::cycleTime>(kULong, "ptMasterInfo.cycleTime"),
         Member<1, &MI::aliasMode>(kInt, "ptMasterInfo.alias_mode"), Member<1, &MI::pdolen>(kInt, "ptMasterInfo.pdolen"),
         ecat_rows::kMasterInfoCountLines<1>));
// The slave number takes position 1, which moves the record's pointer to 2, so the shared lines
// are given 2 here where the master's record used 1.
inline constexpr auto kGetEcatSlaveInfo = TraceOnly(
    0x1815, kHGet, "ZOR_H_GetEcatSlaveInfo(cardIndex=%d,slave=%d,&ptSlaveInfo);rtn = 0x%X\n\n",
    ecat_rows::kSlaveInfoLines<2>);
// Besides the pointer's position, the shared lines take the kind to print with, and this master's
// row passes kUInt.
inline constexpr auto kGetEcatSlaveEcfg = TraceOnly(
    0x1816, kHGet, "ZOR_H_GetEcatSlaveEcfg(cardIndex=%d,slave=%d,&ptSlaveEcfg);rtn = 0x%X\n\n",
    ecat_rows::kSlaveEcfgLines<2, kUInt>);
// There is no Show, so the trace holds the call and its code but no contents. The record is made
// of whole tables, which HEcatGetInfoCopy copies out of the cache.
inline constexpr auto kGetEcatInfo =
    TraceOnly(0x1817, kHGet, "ZOR_H_GetEcatInfo(cardIndex=%d,&pHEcatInfo);rtn = 0x%X\n\n");
// The PDO data line can be reused because pData is argument 4 here as well: offset and length
// stand where the PDO calls have index and subIndex. Adding an argument before pData would break
// this.
inline constexpr auto kGetEcatSlaveRegVal = TraceOnly(
    0x181A, kHGet, "ZOR_H_GetEcatSlaveRegVal(cardIndex=%d,slave=%d,offset=%d,length=%d,&pData);rtn = 0x%X\n\n",
    ecat_objects_rows::kPdoDataLine);
inline constexpr auto kSetEcatSlaveRegVal = TraceOnly(
    0x181B, kHSet, "ZOR_H_SetEcatSlaveRegVal(cardIndex=%d,slave=%d,offset=%d,length=%d,&pData);rtn = 0x%X\n\n",
    ecat_objects_rows::kPdoDataLine);
// Reads the same kind of value as kGetEcatMasterSts and shows it the same way, but has no command
// of its own, as the request is made by hand-written code.
inline constexpr auto kGetEcatMasterStsEx = TraceOnly(
    0x1820, kHGet, "ZOR_H_GetECATMasterStsEx(cardIndex=%d,&pStatus);rtn = 0x%X\n\n", Show(Line<1>(kULong, "pStatus")));
// The Ex twin of kGetEcatErrCode, with its own id so that the two calls can be told apart by id.
inline constexpr auto kGetEcatErrCodeEx = TraceOnly(
    0x1821, kHGet, "ZOR_H_GetEcatErrCodeEx(cardIndex=%d,&pErrCode);rtn = 0x%X\n\n", Show(Line<1>(kULong, "pErrCode")));
// The call passes a buffer size and gets back both a result size and an abort code, at positions 6
// and 7. The shared lines rely on that argument order.
inline constexpr auto kGetEcatSlaveSdo =
    TraceOnly(0x1920, kHGet,
              "ZOR_H_GetEcatSlaveSdo(cardIndex=%d,slave=%d,index=%u,subIndex=%u,&pData,dataSize=%lu,&pResultSize,"
              "&pAbortCode);rtn = 0x%X\n\n",
              ecat_objects_rows::kSdoGetLines);
// A write has no pResultSize, so pAbortCode moves from position 7 to 6. That is why it needs its
// own set of lines and cannot borrow the read's.
inline constexpr auto kSetEcatSlaveSdo = TraceOnly(
    0x1921, kHSet,
    "ZOR_H_SetEcatSlaveSdo(cardIndex=%d,slave=%d,index=%u,subIndex=%u,&pData,dataSize=%lu,&pAbortCode);rtn = 0x%X\n\n",
    ecat_objects_rows::kSdoSetLines);

// ---- process image and PDO values (hand-written work)
inline constexpr auto kGetEcatTxData = TraceOnly(
    0x1900, kHGet, "ZOR_H_GetEcatTxData(cardIndex=%d,ofs=%d,data_size=%d,&pData);rtn = 0x%X\n\n",
    ecat_objects_rows::kDataLine);
// kDataLine fits the three process image rows because pData is argument 3 in each, after ofs and
// data_size.
inline constexpr auto kSetEcatRxData = TraceOnly(
    0x1901, kHSet, "ZOR_H_SetEcatRxData(cardIndex=%d,ofs=%d,data_size=%d,&pData);rtn = 0x%X\n\n",
    ecat_objects_rows::kDataLine);
// Takes the same arguments as kSetEcatRxData and differs in its id, its name and its trace rule,
// which is the get side's.
inline constexpr auto kGetEcatRxData = TraceOnly(
    0x1902, kHGet, "ZOR_H_GetEcatRxData(cardIndex=%d,ofs=%d,data_size=%d,&pData);rtn = 0x%X\n\n",
    ecat_objects_rows::kDataLine);
inline constexpr auto kGetEcatSlavePdoData = TraceOnly(
    0x1904, kHGet, "ZOR_H_GetEcatSlavePdoData(cardIndex=%d,slave=%d,index=%u,subIndex=%u,&pData);rtn = 0x%X\n\n",
    ecat_objects_rows::kPdoDataLine);
// Neither this call nor its read takes a length for pData, so the trace cannot tell how many bytes
// were meant. The data line is the one for argument 4.
inline constexpr auto kSetEcatSlavePdoData = TraceOnly(
    0x1905, kHSet, "ZOR_H_SetEcatSlavePdoData(cardIndex=%d,slave=%d,index=%u,subIndex=%u,&pData);rtn = 0x%X\n\n",
    ecat_objects_rows::kPdoDataLine);

// ---- process I/O on the second Dsp mailbox
inline constexpr auto kGetEcatDiBit = IoGet(0x1A03, 0x330, kHGet,
                                            "ZOR_H_GetEcatDiBit(cardIndex=%d,diIndex=%d,&pValue);rtn = 0x%X\n\n", kInt,
                                            "pValue", OnPro);
// Index and value both go out and nothing comes back, so this is a plain Dsp row and not IoGet.
// OnPro marks the row for the second mailbox and has to be kept when a row is copied.
inline constexpr auto kSetEcatDoBit = Dsp(0x1A04, 0x331, kHSet,
                                          "ZOR_H_SetEcatDoBit(cardIndex=%d,doIndex=%d,value=%d);rtn = 0x%X\n\n",
                                          Req(In<1>, In<2>), OnPro);
inline constexpr auto kGetEcatDoBit = IoGet(0x1A05, 0x332, kHGet,
                                            "ZOR_H_GetEcatDoBit(cardIndex=%d,doIndex=%d,&pValue);rtn = 0x%X\n\n", kInt,
                                            "pValue", OnPro);
// Ids and commands are numbered separately: this row pairs 0x1A00 with 0x333, while kGetEcatDiBit
// pairs 0x1A03 with 0x330. Neither can be worked out from the other.
inline constexpr auto kGetEcatDi =
    IoGetArray(0x1A00, 0x333, kHGet, "ZOR_H_GetEcatDI(cardIndex=%d,packIndex=%d,&pValue,packCnt=%d);rtn = 0x%X\n\n",
               kInt, "pValue", kPackMax, OnPro);
// The packs to write are shown unsigned, while both pack reads show theirs as kInt, so the same
// bits can print differently in a write and in its read-back.
inline constexpr auto kSetEcatDo =
    IoSetArray(0x1A02, 0x334, kHSet, "ZOR_H_SetEcatDo(cardIndex=%d,packIndex=%d,&pValue,packCnt=%d);rtn = 0x%X\n\n",
               kUInt, "pValue", kPackMax, OnPro);
inline constexpr auto kGetEcatDo =
    IoGetArray(0x1A01, 0x335, kHGet, "ZOR_H_GetEcatDo(cardIndex=%d,packIndex=%d,&pValue,packCnt=%d);rtn = 0x%X\n\n",
               kInt, "pValue", kPackMax, OnPro);
inline constexpr auto kSetEcatDoStsHold =
    Dsp(0x1A06, 0x336, kHSet, "ZOR_H_SetEcatDoStsHold(cardIndex=%d,isHold=%d);rtn = 0x%X\n\n", Req(In<1>), OnPro);
// The flag is the whole answer and no request words are needed, so there is Ans without Req.
inline constexpr auto kGetEcatDoStsHold =
    Dsp(0x1A07, 0x337, kHGet, "ZOR_H_GetEcatDoStsHold(cardIndex=%d,&pIsHold);rtn = 0x%X\n\n", Ans(Out<1>),
        Show(Line<1>(kInt, "pIsHold")), OnPro);
inline constexpr auto kGetEcatAdVal = IoGet(0x1A20, 0x340, kHGet,
                                            "ZOR_H_GetEcatAdVal(cardIndex=%d,adNo=%d,&pValue);rtn = 0x%X\n\n", kInt,
                                            "pValue", OnPro);
// The value is passed directly and not through a pointer, so the call text prints it and no Show
// is needed.
inline constexpr auto kSetEcatDaVal = Dsp(0x1A21, 0x341, kHSet,
                                          "ZOR_H_SetEcatDaVal(cardIndex=%d,daNo=%d,Value=%d);rtn = 0x%X\n\n",
                                          Req(In<1>, In<2>), OnPro);
inline constexpr auto kGetEcatDaVal = IoGet(0x1A22, 0x342, kHGet,
                                            "ZOR_H_GetEcatDaVal(cardIndex=%d,daNo=%d,&pValue);rtn = 0x%X\n\n", kInt,
                                            "pValue", OnPro);
// Register values are real numbers, so the kind is kFloat where the digital and analog reads use
// kInt.
inline constexpr auto kGetEcatRegInVal = IoGet(0x1A24, 0x343, kHGet,
                                               "ZOR_H_GetEcatRegInVal(cardIndex=%d,regIndex=%d,&pValue);rtn = 0x%X\n\n",
                                               kFloat, "pValue", OnPro);
// The read has command 0x345 and the write 0x344, although their ids run the other way, 0x1A25 and
// 0x1A26. Sorting one column by the other would swap read and write.
inline constexpr auto kGetEcatRegOutVal = IoGet(0x1A25, 0x345, kHGet,
                                                "ZOR_H_GetEcatRegOutVal(cardIndex=%d,regIndex=%d,&pValue);rtn = 0x%X\n\n",
                                                kFloat, "pValue", OnPro);
inline constexpr auto kSetEcatRegOutVal =
    Dsp(0x1A26, 0x344, kHSet, "ZOR_H_SetEcatRegOutVal(cardIndex=%d,regIndex=%d,Value=%f);rtn = 0x%X\n\n",
        Req(In<1>, In<2>), OnPro);
// The array rows carry the limit that belongs to their kind of data: kAnalogMax here, kPackMax for
// the digital packs and kRegMax for registers.
inline constexpr auto kGetEcatAd = IoGetArray(
    0x1A30, 0x350, kHGet, "ZOR_H_GetEcatAd(cardIndex=%d,adIndex=%d,&pValueArray,count=%d);rtn = 0x%X\n\n", kInt,
    "pValueArray", kAnalogMax, OnPro);
inline constexpr auto kSetEcatDa = IoSetArray(
    0x1A31, 0x351, kHSet, "ZOR_H_SetEcatDa(cardIndex=%d,daIndex=%d,&pValueArray, count=%d);rtn = 0x%X\n\n", kInt,
    "pValueArray", kAnalogMax, OnPro);
inline constexpr auto kGetEcatDa = IoGetArray(
    0x1A32, 0x352, kHGet, "ZOR_H_GetEcatDa(cardIndex=%d,daIndex=%d,&pValueArray,count=%d);rtn = 0x%X\n\n", kInt,
    "pValueArray", kAnalogMax, OnPro);
inline constexpr auto kGetEcatRegIn = IoGetArray(
    0x1A34, 0x353, kHGet, "ZOR_H_GetEcatRegIn(cardIndex=%d,regIndex=%d,&pValueArray,count=%d);rtn = 0x%X\n\n",
    kFloat, "pValueArray", kRegMax, OnPro);
// Kind and limit match both register array reads, so values written and read back are traced
// alike.
inline constexpr auto kSetEcatRegOut = IoSetArray(
    0x1A35, 0x354, kHSet, "ZOR_H_SetEcatRegOut(cardIndex=%d,regIndex=%d,&pValueArray,count=%d);rtn = 0x%X\n\n",
    kFloat, "pValueArray", kRegMax, OnPro);
inline constexpr auto kGetEcatRegOut = IoGetArray(
    0x1A36, 0x355, kHGet, "ZOR_H_GetEcatRegOut(cardIndex=%d,regIndex=%d,&pValueArray,count=%d);rtn = 0x%X\n\n",
    kFloat, "pValueArray", kRegMax, OnPro);

// ---- system services of the second mailbox (0x200 above the first's)
inline constexpr DspTrace kSysSet = TracedWhen(kTraceAlways);
// These reads follow the Sys group and not the second master's, so switching on that master's
// group alone does not trace them.
inline constexpr DspTrace kSysGet = TracedWhen(TraceWhen(TraceGroup::Sys));

// The ratio travels as a 32-bit float but is shown as a double, so the wire type has to be named.
// Command 0x220 is 0x20 plus this mailbox's 0x200.
inline constexpr auto kGetCalcLoadRatio =
    Dsp(0x0410, 0x220, kSysGet, "ZOR_H_GetCalcLoadRatio(cardIndex=%d,&pLoadRatio);rtn = 0x%X\n\n",
        Ans(Out<1, Wire::F32>), Show(Line<1>(kDouble, "pLoadRatio")), OnPro);
inline constexpr auto kClearTime = Dsp(0x0411, 0x221, kSysSet,
                                       "ZOR_H_ClearTime(cardIndex=%d, timeType=%d);rtn = 0x%X\n\n", Req(In<1>), OnPro);
// The timeType goes out as argument 1, and the two times come back into arguments 2 and 3 in that
// order. Swapping the Out entries would exchange current and maximum.
inline constexpr auto kGetTime =
    Dsp(0x0412, 0x222, kSysGet, "ZOR_H_GetTime(cardIndex=%d,timeType=%d,&pTime,&pMaxTime);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>), Show(Line<2>(kULong, "pTime"), Line<3>(kULong, "pMaxTime")), OnPro);
// The maximum's read of this mailbox, as on the first one (0x24 there).
inline constexpr auto kGetMaxLoadRatio =
    Dsp(0x0413, 0x224, kSysGet, "ZOR_H_GetMaxLoadRatio(cardIndex=%d,&pLoadRatio);rtn = 0x%X\n\n",
        Ans(Out<1, Wire::F32>), Show(Line<1>(kDouble, "pLoadRatio")), OnPro);
// Needs neither request nor answer words, so OnPro follows the text directly.
inline constexpr auto kClearMaxLoadRatio =
    Dsp(0x0414, 0x225, kSysSet, "ZOR_H_ClearMaxLoadRatio(cardIndex=%d);rtn = 0x%X\n\n", OnPro);
inline constexpr auto kGetResMax = Dsp(0x0510, 0x230, kSysGet,
                                       "ZOR_H_GetResMax(cardIndex=%d,type=%d,&pCount);rtn = 0x%X\n\n", Req(In<1>),
                                       Ans(Out<2>), Show(Line<2>(kInt, "pCount")), OnPro);
inline constexpr auto kGetResCount = Dsp(0x0511, 0x231, kSysGet,
                                         "ZOR_H_GetResCount(cardIndex=%d,type=%d,&pCount);rtn = 0x%X\n\n", Req(In<1>),
                                         Ans(Out<2>), Show(Line<2>(kInt, "pCount")), OnPro);
// Both values come from one request, cycle time first, and are shown as kInt.
inline constexpr auto kGetHwSysPara =
    Dsp(0x0613, 0x242, kSysGet, "ZOR_H_GetHwSysPara(cardIndex=%d,&pCycleTime,&pHwType);rtn = 0x%X\n\n", Ans(Out<1>, Out<2>),
        Show(Line<1>(kInt, "pCycleTime"), Line<2>(kInt, "pHwType")), OnPro);
// A count below 1 asks for no values.
inline constexpr auto kGetAddressValue =
    Dsp(0xF040, 0x228, kUntraced, "", Checks(CardIndex, AllNotNull, InRange<3>(INT16_MIN, kAddressGetMax, ERR_COUNT_RANGE)),
        Req(In<1>, In<2>, In<3>), Ans(Each<ArgN<3>, Col<4>>), OnPro);
// The lower bound is 0, so a negative count is refused here, while the read lets it through and
// asks for nothing. The count goes out before the values, so a count of 0 sends the three leading
// arguments alone.
inline constexpr auto kSetAddressValue =
    Dsp(0xF041, 0x229, kUntraced, "", Checks(CardIndex, AllNotNull, InRange<3>(0, kAddressSetMax, ERR_COUNT_RANGE)),
        Req(In<1>, In<2>, In<3>, Each<ArgN<3>, Col<4>>), OnPro);
// Takes nothing but the card and returns nothing but the code. As a change of state it is traced
// always.
inline constexpr auto kResetSysPara = Dsp(0x0710, 0x243, kSysSet, "ZOR_H_ResetSysPara(cardIndex=%d);rtn = 0x%X\n\n", OnPro);

}  // namespace zor::hecat_rows
