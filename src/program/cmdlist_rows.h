// The command-list family's rows: list control and the three entry groups
// (axis move, wait, action), one Dsp definition per call.  The card judges
// every index and entry; the host checks only the card and the PDO length.
#pragma once
#include "request/dsp.h"
#include "zor/zor_cmdlist.h"

namespace zor::cmdlist_rows {

using namespace zor::dsp;

inline constexpr DspTrace kListSet = TracedWhen(kTraceAlways);
inline constexpr DspTrace kListGet = TracedWhen(TraceWhen(TraceGroup::CmdList));

inline constexpr uint16_t kAxMoveEntry = 0x2810;
inline constexpr uint16_t kWaitEntry = 0x2811;
inline constexpr uint16_t kActionEntry = 0x2812;

// ---- Control
inline constexpr auto kStart = Dsp(0x5400, 0x2800, kListSet, "ZOR_CmdListStart(cardIndex=%d,index=%d,type=%d);rtn = 0x%X\n\n",
                                   Req(In<1>, In<2>));
inline constexpr auto kStop =
    Dsp(0x5401, 0x2801, kListSet, "ZOR_CmdListStop(cardIndex=%d,index=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kSetMode = Dsp(0x5402, 0x2802, kListSet,
                                     "ZOR_CmdListSetMode(cardIndex=%d,index=%d,mode=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
inline constexpr auto kGetMode = Dsp(0x5403, 0x2803, kListGet, "ZOR_CmdListGetMode(cardIndex=%d,index=%d,&pMode);rtn = 0x%X\n\n",
                                     Req(In<1>), Ans(Out<2>), Show(Line<2>(kInt, "pMode")));
// The space is traced as its low half, read as a signed number.
inline constexpr auto kGetSpace =
    Dsp(0x5404, 0x2804, kListGet, "ZOR_CmdListGetSpace(cardIndex=%d,index=%d,&pSpace);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "pSpace")));
inline constexpr auto kGetStatus =
    Dsp(0x5405, 0x2805, kListGet,
        "ZOR_CmdListGetStatus(cardIndex=%d,index=%d,&pStatus, &pErrorCode, &pCurrentId);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>, Out<4>),
        Show(Line<2>(kInt, "pStatus"), Line<3>(kInt, "pErrorCode"), Line<4>(kLong, "pCurrentId")));
inline constexpr auto kClearData =
    Dsp(0x5406, 0x2806, kListSet, "ZOR_CmdListClearData(cardIndex=%d,index=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kClearError =
    Dsp(0x5407, 0x2807, kListSet, "ZOR_CmdListClearError(cardIndex=%d,index=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kSetLoop = Dsp(0x5408, 0x2808, kListSet,
                                     "ZOR_CmdListSetLoop(cardIndex=%d,index=%d,count=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
inline constexpr auto kGetLoop =
    Dsp(0x5409, 0x2809, kListGet, "ZOR_CmdListGetLoop(cardIndex=%d,index=%d,&pSetCount, &pRunCount);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kLong, "pSetCount"), Line<3>(kLong, "pRunCount")));
inline constexpr auto kSetPriority =
    Dsp(0x540A, 0x280A, kListSet, "ZOR_CmdListSetPriority(cardIndex=%d,index=%d,priority=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
inline constexpr auto kGetPriority =
    Dsp(0x540B, 0x280B, kListGet, "ZOR_CmdListGetPriority(cardIndex=%d,index=%d,&pPriority);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>), Show(Line<2>(kInt, "pPriority")));

// ---- Axis-move entries: index, axNo, kind, the kind's fields, userID
inline constexpr auto kAxMove =
    Dsp(0x5411, kAxMoveEntry, kListSet,
        "ZOR_CmdListAxMove(cardIndex=%d,index=%d,axNo=%d,tgtPos=%lf,userID=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, Const(0), In<3>, In<4>));
inline constexpr auto kUpdateAxMovePos =
    Dsp(0x5412, kAxMoveEntry, kListSet,
        "ZOR_CmdListUpdateAxMovePos(cardIndex=%d,index=%d,axNo=%d,tgtPos=%lf,userID=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, Const(1), In<3>, In<4>));
inline constexpr auto kUpdateAxMovePara = Dsp(
    0x5413, kAxMoveEntry, kListSet,
    "ZOR_CmdListUpdateAxMovePara(cardIndex=%d,index=%d,axNo=%d,tgtVel=%lf,tgtAcc=%lf,tgtDec=%lf,userID=%d);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, Const(2), In<3>, In<4>, In<5>, In<6>));
// The user value's index travels where a target position would.
inline constexpr auto kAxMoveUserVal =
    Dsp(0x5414, kAxMoveEntry, kListSet,
        "ZOR_CmdListAxMoveUserVal(cardIndex=%d,index=%d,axNo=%d,varIndex=%d,userID=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, Const(3), Calc<Wire::F64>([](const auto& a) { return static_cast<double>(std::get<3>(a)); }),
            In<4>));
inline constexpr auto kStopMove =
    Dsp(0x5415, kAxMoveEntry, kListSet,
        "ZOR_CmdListStopMove(cardIndex=%d,index=%d,axNo=%d,stopType=%d,userID=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, Const(4), In<3>, In<4>));

// ---- Wait entries: index, waitTime (u32, 0 but for kind 0), kind, fields, userID.
// 16-bit levels and times travel sign-extended in 32-bit fields.
inline constexpr auto kNoWaitTime = Const<Wire::U32>(0);
inline constexpr auto kWaitTime =
    Dsp(0x5421, kWaitEntry, kListSet, "ZOR_CmdListWaitTime(cardIndex=%d,index=%d,waitTime=%d,userID=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2, Wire::U32>, Const(0), In<3>));
// Level before type in the arguments, type first on the wire.
inline constexpr auto kWaitDi = Dsp(
    0x5422, kWaitEntry, kListSet,
    "ZOR_CmdListWaitDi(cardIndex=%d,index=%d,diNo=%d,diLevel=%d,diType=%d,userID=%d);rtn = 0x%X\n\n",
    Req(In<1>, kNoWaitTime, Const(1), In<2>, In<4>, In<3, Wire::U32>, In<5>));
inline constexpr auto kWaitAxMoveDone =
    Dsp(0x5423, kWaitEntry, kListSet,
        "ZOR_CmdListWaitAxMoveDone(cardIndex=%d,index=%d,axNo=%d,arrvType=%d,userID=%d);rtn = 0x%X\n\n",
        Req(In<1>, kNoWaitTime, Const(2), In<2>, In<3>, In<4>));
// Position before crossing type in the arguments, after it on the wire.
inline constexpr auto kWaitAxPosCross = Dsp(
    0x5424, kWaitEntry, kListSet,
    "ZOR_CmdListWaitAxPosCross(cardIndex=%d,index=%d,axNo=%d,posType=%d,pos=%d,crossType=%d,userID=%d);rtn = 0x%X\n\n",
    Req(In<1>, kNoWaitTime, Const(3), In<2>, In<3>, In<5>, In<4>, In<6>));
inline constexpr auto kWaitUserVal =
    Dsp(0x5425, kWaitEntry, kListSet,
        "ZOR_CmdListWaitUserVal(cardIndex=%d,index=%d,varIndex=%d,varValue=%d,userID=%d);rtn = 0x%X\n\n",
        Req(In<1>, kNoWaitTime, Const(4), In<2>, In<3>, In<4>));
inline constexpr auto kWaitEventDone =
    Dsp(0x5426, kWaitEntry, kListSet,
        "ZOR_CmdListWaitEventDone(cardIndex=%d,index=%d,eventIndex=%d,userID=%d);rtn = 0x%X\n\n",
        Req(In<1>, kNoWaitTime, Const(5), In<2>, In<3>));
inline constexpr auto kWaitLocalEnc = Dsp(
    0x5427, kWaitEntry, kListSet,
    "ZOR_CmdListWaitLocalEnc(cardIndex=%d,index=%d,encIndex=%d,waitType=%d,waitValue=%d,userID=%d);rtn = 0x%X\n\n",
    Req(In<1>, kNoWaitTime, Const(6), In<2>, In<3>, In<4>, In<5>));

// A process-image value of 2 or 4 bytes; the length argument is argument 3
// of both PDO entries.
inline constexpr auto kPdoLenChecks = Checks(
    CardIndex, Require([](const auto& a) { return std::get<3>(a) == 2 || std::get<3>(a) == 4; }, ERR_SIZE_RANGE));
template <uint16_t Kind2, uint16_t Kind4>
constexpr auto PdoKind() {
  return Calc<Wire::U16>([](const auto& a) { return std::get<3>(a) == 2 ? Kind2 : Kind4; });
}
// The length is carried by the kind alone.
inline constexpr auto kWaitTxPDO = Dsp(
    0x5428, kWaitEntry, kListSet,
    "ZOR_CmdListWaitTxPDO(cardIndex=%d,index=%d,pdoOffset=%d,pdoLen=%d,waitType=%d,waitValue=%d,userID=%d);"
    "rtn = 0x%X\n\n",
    kPdoLenChecks, Req(In<1>, kNoWaitTime, PdoKind<7, 8>(), In<2>, In<4>, In<5>, In<6>));

// ---- Action entries: index, kind, fields, userID
inline constexpr auto kSetDo = Dsp(
    0x5431, kActionEntry, kListSet,
    "ZOR_CmdListSetDo(cardIndex=%d,index=%d,doNo=%d,doLevel=%d,doType=%d,userID=%d);rtn = 0x%X\n\n",
    Req(In<1>, Const(0), In<2>, In<4>, In<3, Wire::U32>, In<5>));
inline constexpr auto kSetPulseDo =
    Dsp(0x5432, kActionEntry, kListSet,
        "ZOR_CmdListSetPulseDo(cardIndex=%d,index=%d,outIndex=%d,userID=%d);rtn = 0x%X\n\n",
        Req(In<1>, Const(1), In<2>, In<3>));
inline constexpr auto kSetUserVal =
    Dsp(0x5433, kActionEntry, kListSet,
        "ZOR_CmdListSetUserVal(cardIndex=%d,index=%d,varIndex=%d,varValue=%d,userID=%d);rtn = 0x%X\n\n",
        Req(In<1>, Const(2), In<2>, In<3>, In<4>));
inline constexpr auto kSetEventTrigger =
    Dsp(0x5434, kActionEntry, kListSet,
        "ZOR_CmdListSetEventTrigger(cardIndex=%d,index=%d,eventIndex=%d,userID=%d);rtn = 0x%X\n\n",
        Req(In<1>, Const(3), In<2>, In<3>));
// The kind and the length word both travel; the call text has its double comma.
inline constexpr auto kSetRxPDO = Dsp(
    0x5435, kActionEntry, kListSet,
    "ZOR_CmdListSetRxPDO(cardIndex=%d,index=%d,pdoOffset=%d,pdoLen=%d,,waitValue=%d,userID=%d);rtn = 0x%X\n\n",
    kPdoLenChecks, Req(In<1>, PdoKind<4, 5>(), In<2>, In<3>, In<4>, In<5>));

}  // namespace zor::cmdlist_rows
