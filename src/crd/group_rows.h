// Rows of the multi-axis groups: one Dsp request each.  Every row refuses a
// group number outside the host's table with ERR_CRD_INDEX, after the card
// index and before anything is sent.
#pragma once
#include <cstdint>
#include <tuple>

#include "crd/group.h"
#include "request/dsp.h"
#include "zor/zor_crd_direct.h"

namespace zor::group_rows {

using namespace zor::dsp;

inline constexpr DspTrace kMultiSet = TracedWhen(kTraceAlways);
inline constexpr DspTrace kMultiGet = TracedWhen(TraceWhen(TraceGroup::Crd));

inline constexpr auto kGroupNo =
    Require([](const auto& a) { return MultiGroupValid(static_cast<int32_t>(std::get<1>(a))); }, ERR_CRD_INDEX);
inline constexpr auto kGroupChecks = Checks(CardIndex, kGroupNo, AllNotNull);

// One value per axis of the group (arguments 0 and 1 are card and group).
struct GroupAxes {
  template <class Tup>
  static int64_t Get(const Tup& a, const AnswerReader* = nullptr) {
    return MultiGroupAxes(static_cast<int32_t>(std::get<0>(a)), static_cast<int32_t>(std::get<1>(a)));
  }
};

// The two shapes most calls have: the group alone, or the group and one
// value (argument 2) sent; the group sent and one value read into *arg 2.
constexpr auto MultiCall(ApiId id, uint16_t cmd, const char* text) {
  return Dsp(id, cmd, kMultiSet, text, Req(In<1>), kGroupChecks);
}
constexpr auto MultiSet(ApiId id, uint16_t cmd, const char* text) {
  return Dsp(id, cmd, kMultiSet, text, Req(In<1>, In<2>), kGroupChecks);
}
constexpr auto MultiGet(ApiId id, uint16_t cmd, const char* text, TraceKind kind, const char* name) {
  return Dsp(id, cmd, kMultiGet, text, Req(In<1>), Ans(Out<2>), Show(Line<2>(kind, name)), kGroupChecks);
}

// ---- Set-up and run control (Set side)
inline constexpr auto kMultiSetupSys =
    Dsp(0x4300, 0x2100, kMultiSet, "ZOR_MultiSetupSys(cardIndex=%d,groupNo=%d,&pMaskAxNo,maxAxNum=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<3>, Each<ArgN<3>, Col<2>>), Show(Lines<2, ArgNAtMost<3, kMultiGroupAxesMax>>(kInt, "pMaskAxNo")),
        Checks(CardIndex, kGroupNo, InRange<3>(kMultiGroupAxesMin, kMultiGroupAxesMax, ERR_COUNT_RANGE), AllNotNull));
inline constexpr auto kMultiDeleteSys =
    MultiCall(0x4301, 0x2101, "ZOR_MultiDeleteSys(cardIndex=%d,groupNo=%d);rtn = 0x%X\n\n");
inline constexpr auto kMultiStart = MultiCall(0x4302, 0x2102, "ZOR_MultiStart(cardIndex=%d,groupNo=%d);rtn = 0x%X\n\n");
inline constexpr auto kMultiStop =
    MultiSet(0x4303, 0x2103, "ZOR_MultiStop(cardIndex=%d,groupNo=%d,stopType=%d);rtn = 0x%X\n\n");
inline constexpr auto kMultiSetPosType =
    MultiSet(0x4310, 0x2107, "ZOR_MultiSetPosType(cardIndex=%d,groupNo=%d,posType=%d);rtn = 0x%X\n\n");
inline constexpr auto kMultiSetRatio =
    MultiSet(0x4312, 0x210C, "ZOR_MultiSetRatio(cardIndex=%d,groupNo=%d,ratio=%lf);rtn = 0x%X\n\n");
inline constexpr auto kMultiClrData =
    MultiCall(0x4314, 0x2105, "ZOR_MultiClrData(cardIndex=%d,groupNo=%d);rtn = 0x%X\n\n");
inline constexpr auto kMultiClrError =
    MultiCall(0x4315, 0x2106, "ZOR_MultiClrError(cardIndex=%d,groupNo=%d);rtn = 0x%X\n\n");

// ---- Status reads (Get side)
inline constexpr auto kMultiGetPosType =
    MultiGet(0x4311, 0x2108, "ZOR_MultiGetPosType(cardIndex=%d,groupNo=%d,&pType);rtn = 0x%X\n\n", kInt, "pType");
inline constexpr auto kMultiGetRatio = MultiGet(
    0x4313, 0x210D, "ZOR_MultiGetRatio(cardIndex=%d,groupNo=%d,&pRatio);rtn = 0x%X\n\n", kDouble, "pRatio");
inline constexpr auto kMultiGetSts =
    Dsp(0x4320, 0x210A, kMultiGet, "ZOR_MultiGetSts(cardIndex=%d,groupNo=%d,&pSts,&pErrocode);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pSts"), Line<3>(kInt, "pErrocode")), kGroupChecks);
inline constexpr auto kMultiGetArrivalSts =
    MultiGet(0x4321, 0x210B, "ZOR_MultiGetArrivalSts(cardIndex=%d,groupNo=%d,&pArrivalSts);rtn = 0x%X\n\n", kInt,
             "pArrivalSts");
inline constexpr auto kMultiGetSpace = MultiGet(
    0x4322, 0x2104, "ZOR_MultiGetSpace(cardIndex=%d,groupNo=%d,&pSpace);rtn = 0x%X\n\n", kLong, "pSpace");
inline constexpr auto kMultiGetUserID = MultiGet(
    0x4323, 0x2109, "ZOR_MultiGetUserID(cardIndex=%d,groupNo=%d,&pUserID);rtn = 0x%X\n\n", kLong, "pUserID");
// Not traced; reads one position per axis of the group, none without axes.
inline constexpr auto kMultiGetTrajPos =
    Dsp(0x4324, 0x210E, kUntraced, "", Req(In<1>), Ans(Each<GroupAxes, Col<2>>), kGroupChecks);
inline constexpr auto kMultiGetTrajVel =
    MultiGet(0x4325, 0x210F, "ZOR_MultiGetTrajVel(cardIndex=%d,groupNo=%d,&pVel);rtn = 0x%X\n\n", kDouble, "pVel");

// ---- Buffered moves, waits and outputs (Set side)
// (card, groupNo, pEndPosVal, trajVel, trajAcc, trajdec, blendType, blendRatio, userID)
inline constexpr auto kMultiLineMove = Dsp(
    0x4330, 0x2110, kMultiSet,
    "ZOR_MultiLineMove(cardIndex=%d,groupNo=%d,&pEndPosVal,trajVel=%lf,trajAcc=%lf,trajdec=%lf,blendType=%d,"
    "blendRatio=%lf,userID=%ld);rtn = 0x%X\n\n",
    Req(In<1>, Each<GroupAxes, Col<2>>, In<3>, In<4>, In<5>, In<6>, In<7>, In<8>),
    Show(Lines<2, GroupAxes>(kDouble, "pEndPos")), kGroupChecks);
inline constexpr auto kMultiWaitTime =
    Dsp(0x4331, 0x2111, kMultiSet, "ZOR_MultiWaitTime(cardIndex=%d,groupNo=%d,waitTime=%ld,userID=%ld);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>), kGroupChecks);
inline constexpr auto kMultiWaitDI = Dsp(0x4332, 0x2112, kMultiSet,
                                         "ZOR_MultiWaitDI(cardIndex=%d,groupNo=%d,diIndex=%d,diType=%d,diLevel=%d,"
                                         "waitTime=%ld,userID=%ld);rtn = 0x%X\n\n",
                                         Req(In<1>, In<2>, In<3>, In<4>, In<5>, In<6>), kGroupChecks);
// The card's request has a time word, 0 here.
inline constexpr auto kMultiSetDO =
    Dsp(0x4333, 0x2113, kMultiSet,
        "ZOR_MultiSetDO(cardIndex=%d,groupNo=%d,doIndex=%d,doType=%d,doLevel=%d,userID=%ld);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>, Const<Wire::U32>(0), In<5>), kGroupChecks);
inline constexpr auto kMultiSetReverseDO = Dsp(0x4335, 0x2115, kMultiSet,
                                               "ZOR_MultiSetReverseDO(cardIndex=%d,groupNo=%d,doIndex=%d,doType=%d,"
                                               "doLevel=%d,waitTime=%ld,userID=%ld);rtn = 0x%X\n\n",
                                               Req(In<1>, In<2>, In<3>, In<4>, In<5>, In<6>), kGroupChecks);

}  // namespace zor::group_rows
