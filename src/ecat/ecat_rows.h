// The EtherCAT family's rows: the first master's service calls that are one
// request each, with their trace sides.
#pragma once
#include "ecat/ecat_io_rows.h"
#include "request/arm.h"
#include "request/dsp.h"
#include "trace/trace.h"
#include "zor/zor_ecat.h"

namespace zor::ecat_rows {

using namespace zor::dsp;

using ecat_io_rows::kEcatGet;
using ecat_io_rows::kEcatSet;
// Lists the one-request service calls as constant rows, each joining a trace id, a command code,
// the argument mapping and the value lines to show. Arm rows go to the communication processor and
// Dsp rows to the motion processor. In an Arm row the data entries fill the words after the
// command in the order listed, and N counts the command word too, so adding or removing an entry
// means changing N with it. Command codes are literals here and do not follow an EcatMaster's
// parameters. The value-line templates take the record's argument position, so calls of both
// masters can share them.
inline constexpr TraceKind kUChar = TraceKind::UChar;

// Value lines of the counts of a master's record (argument I), both masters.
template <size_t I>
inline constexpr auto kMasterInfoCountLines =
    Show(Member<I, &TEcatMasterInfo::slaveCnt>(kInt, "ptMasterInfo.slaveCnt"),
         Member<I, &TEcatMasterInfo::axisCnt>(kInt, "ptMasterInfo.axisCnt"),
         Member<I, &TEcatMasterInfo::dioModuleCnt>(kInt, "ptMasterInfo.dioModuleCnt"),
         Member<I, &TEcatMasterInfo::aioModuleCnt>(kInt, "ptMasterInfo.aioModuleCnt"),
         Member<I, &TEcatMasterInfo::regModuleCnt>(kInt, "ptMasterInfo.regModuleCnt"),
         Member<I, &TEcatMasterInfo::diCnt>(kInt, "ptMasterInfo.diCnt"),
         Member<I, &TEcatMasterInfo::doCnt>(kInt, "ptMasterInfo.doCnt"),
         Member<I, &TEcatMasterInfo::aiCnt>(kInt, "ptMasterInfo.aiCnt"),
         Member<I, &TEcatMasterInfo::aoCnt>(kInt, "ptMasterInfo.aoCnt"),
         Member<I, &TEcatMasterInfo::regInCnt>(kInt, "ptMasterInfo.regInCnt"),
         Member<I, &TEcatMasterInfo::regOutCnt>(kInt, "ptMasterInfo.regOutCnt"));

// Value lines of a slave's information record (argument I), both masters.
template <size_t I>
inline constexpr auto kSlaveInfoLines =
    Show(Member<I, &TEcatSlaveInfo::devType>(kInt, "ptSlaveInfo.devType"),
         Member<I, &TEcatSlaveInfo::vendorId>(kULong, "ptSlaveInfo.vendorId"),
         Member<I, &TEcatSlaveInfo::productCode>(kULong, "ptSlaveInfo.productCode"),
         Member<I, &TEcatSlaveInfo::revisionNo>(kULong, "ptSlaveInfo.revisionNo"),
         Member<I, &TEcatSlaveInfo::axisCnt>(kInt, "ptSlaveInfo.axisCnt"),
         Member<I, &TEcatSlaveInfo::actStation>(kInt, "ptSlaveInfo.actStation"),
         Member<I, &TEcatSlaveInfo::aliasNo>(kULong, "ptSlaveInfo.aliasNo"));

// Value lines of a slave's PDO configuration (argument I); the masters show
// rxPdoLen as RxLenKind.
template <size_t I, TraceKind RxLenKind>
inline constexpr auto kSlaveEcfgLines =
    Show(Member<I, &TEcatSlaveEcfg::active>(kInt, "ptSlaveEcfg.active"),
         Member<I, &TEcatSlaveEcfg::sl_idx>(kInt, "ptSlaveEcfg.sl_idx"),
         Member<I, &TEcatSlaveEcfg::rxPdoOfs>(kInt, "ptSlaveEcfg.rxPdoOfs"),
         Member<I, &TEcatSlaveEcfg::txPdoOfs>(kInt, "ptSlaveEcfg.txPdoOfs"),
         Member<I, &TEcatSlaveEcfg::rxPdoLen>(RxLenKind, "ptSlaveEcfg.rxPdoLen"),
         Member<I, &TEcatSlaveEcfg::txPdoLen>(kInt, "ptSlaveEcfg.txPdoLen"),
         Member<I, &TEcatSlaveEcfg::rxPdoCnt>(kInt, "ptSlaveEcfg.rxPdoCnt"),
         Member<I, &TEcatSlaveEcfg::txPdoCnt>(kInt, "ptSlaveEcfg.txPdoCnt"));

// ---- the communication processor: (id, command, N, trace, call text, data words from word 1)
inline constexpr auto kGetEcatMasterSts = arm::Arm(0x1010, 0x210, 2, kEcatGet,
                                                   "ZOR_GetEcatMasterSts(cardIndex=%d,&pStatus);rtn = 0x%X\n\n",
                                                   arm::Data(arm::Out<1>), Show(Line<1>(kULong, "pStatus")));
// N is 2: the command and the one word that brings back the error code.
inline constexpr auto kGetEcatErrCode = arm::Arm(0x1011, 0x218, 2, kEcatGet,
                                                 "ZOR_GetEcatErrCode(cardIndex=%d,&pErrCode);rtn = 0x%X\n\n",
                                                 arm::Data(arm::Out<1>), Show(Line<1>(kULong, "pErrCode")));
// The slave goes out in word 1 and the three results come back in words 2 to 4, so N is 1 + 1 + 3
// = 5. Moving an entry in the list would shift the words behind it.
inline constexpr auto kGetEcatSlaveSts = arm::Arm(
    0x1012, 0x219, 5, kEcatGet,
    "ZOR_GetEcatSlaveSts(cardIndex=%d,slave=%d,&pCurStatus,&pReqStatus,&pErrCode);rtn = 0x%X\n\n",
    arm::Data(arm::In<1>, arm::Out<2>, arm::Out<3>, arm::Out<4>),
    Show(Line<2>(kInt, "pCurStatus"), Line<3>(kInt, "pReqStatus"), Line<4>(kInt, "pErrCode")));
// All three counters come from a single exchange, in words 1 to 3, and nothing but the command is
// sent.
inline constexpr auto kGetEcatCrcErrCnt = arm::Arm(
    0x1018, 0x236, 4, kEcatGet, "ZOR_GetEcatCrcErrCnt(cardIndex=%d,&pPdoCrcCnt,&pSdoCrcCnt,&pDcCrcCnt);rtn = 0x%X\n\n",
    arm::Data(arm::Out<1>, arm::Out<2>, arm::Out<3>),
    Show(Line<1>(kLong, "pPdoCrcCnt"), Line<2>(kLong, "pSdoCrcCnt"), Line<3>(kLong, "pDcCrcCnt")));
// N is 1, the command alone: the row sends no selector that would pick one of the counters.
inline constexpr auto kClrEcatCrcErrCnt = arm::Arm(0x1019, 0x237, 1, kEcatSet,
                                                   "ZOR_ClrEcatCrcErrCnt(cardIndex=%d);rtn = 0x%X\n\n");
// Slave and alias are both inputs, in words 1 and 2, which makes N 3.
inline constexpr auto kSetEcatEEPRomAlias = arm::Arm(0x1324, 0x235, 3, kEcatSet,
                                                     "ZOR_SetEcatEPRomAlias(cardIndex=%d,slave=%d,alias=%lu);rtn = 0x%X\n\n",
                                                     arm::Data(arm::In<1>, arm::In<2>));
// Uses the same word positions as the write, but word 2 is now an answer, so N stays 3.
inline constexpr auto kGetEcatEEPRomAlias = arm::Arm(0x1325, 0x234, 3, kEcatGet,
                                                     "ZOR_GetEcatEPRomAlias(cardIndex=%d,slave=%u,&pAlias);rtn = 0x%X\n\n",
                                                     arm::Data(arm::In<1>, arm::Out<2>), Show(Line<2>(kUInt, "pAlias")));
// pMask is an array: OutWords stores four words through argument 2, so the caller must provide
// room for four elements. The 4 in OutWords, the 4 in FixedN and N (1 + 1 + 4 = 6) have to be
// changed together.
inline constexpr auto kGetEcatSlaveOpSts = arm::Arm(
    0x1330, 0x23D, 6, kEcatGet, "ZOR_GetEcatSlaveOpSts(cardIndex=%d,&pSts,&pMask);rtn = 0x%X\n\n",
    arm::Data(arm::Out<1>, arm::OutWords<2, 4>), Show(Line<1>(kUInt, "pSts"), Lines<2, FixedN<4>>(kHex, "pMask")));
// Takes nothing besides the card, hence N of 1 and no data list.
inline constexpr auto kEcatReconnect = arm::Arm(0x1331, 0x23C, 1, kEcatSet, "ZOR_EcatReconnect(cardIndex=%d);rtn = 0x%X\n\n");
// The enable value is passed on as given; the row itself does no range check.
inline constexpr auto kSetEcatReconnectConfig = arm::Arm(
    0x1332, 0x23A, 2, kEcatSet, "ZOR_SetEcatReconnectConfig(cardIndex=%d, enable = %d);rtn = 0x%X\n\n",
    arm::Data(arm::In<1>));
// Reads back through the one data word, so the command differs from the write while N is the same.
inline constexpr auto kGetEcatReconnectConfig = arm::Arm(
    0x1333, 0x23B, 2, kEcatGet, "ZOR_GetEcatReconnectConfig(cardIndex=%d, &pEnable);rtn = 0x%X\n\n",
    arm::Data(arm::Out<1>), Show(Line<1>(kInt, "pEnable")));
// Leaves no trace. Its id is also that of kGetFoeProcess, so the command code, not the id, tells
// the two rows apart.
inline constexpr auto kShiftSlaveState = arm::Arm(0x1757, 0x260, 3, kUntraced, "", arm::Data(arm::In<1>, arm::In<2>));
// Both values, enable and time, always travel together; there is no row here that sets one of them
// alone.
inline constexpr auto kEcatLogEnable = arm::Arm(0xF000, 0x115, 3, kEcatSet,
                                                "ZOR_EcatLogEnable(cardIndex=%d,enable=%d,time=%d);rtn = 0x%X\n\n",
                                                arm::Data(arm::In<1>, arm::In<2>));
// The slave's number goes out in word 1, and three words come back into the array at argument 2,
// which must hold three elements: N is 1 + 1 + 3 = 5.
inline constexpr auto kGetFoeProcess = arm::Arm(0x1757, 0x262, 5, kUntraced, "",
                                                arm::Data(arm::In<1>, arm::OutWords<2, 3>));

// ---- the motion processor: (id, command, trace, call text, request, answer)
// The time comes as two 32-bit words, low first: one 64-bit value.
inline constexpr auto kGetEcatTime = Dsp(0xF100, 0x1F0, kUntraced, "", Ans(Out<1, Wire::U64>));
// Has a request part but no answer part, so the flag is sent and no data is read back.
inline constexpr auto kSetEcatLinkStsIgnore = Dsp(0x020B, 0x0C, kEcatSet,
                                                  "ZOR_SetEcatLinkStsIgnoreFlag(cardIndex=%d,flag=%d);rtn = 0x%X\n\n",
                                                  Req(In<1>));

}  // namespace zor::ecat_rows
