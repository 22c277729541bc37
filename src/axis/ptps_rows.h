// Ptps moves: one Dsp definition per call.  Setters, starts and updates are
// traced whenever tracing is on, the four readers with group 18.
#pragma once
#include "request/dsp.h"
#include "zor/zor_ptps.h"

namespace zor::ptps_rows {

using namespace zor::dsp;

inline constexpr DspTrace kPtpsSet = TracedWhen(kTraceAlways);
inline constexpr DspTrace kPtpsGet = TracedWhen(TraceWhen(TraceGroup::Ptps));

// Argument 0 is the card index. It appears in the call text but not in Req, so the request's own
// words start with In<1>, the axis number. The last conversion of the text, 0x%X, prints the
// return code.
inline constexpr auto kPrfPtps =
    Dsp(0x3480, 0x1050, kPtpsSet, "ZOR_PrfPtps(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kSetPtpsBeginVel =
    Dsp(0x3481, 0x1051, kPtpsSet, "ZOR_SetPtpsBeginVel(cardIndex=%d,axNo=%d,beginVel=%lf);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
inline constexpr auto kSetPtpsEndVel =
    Dsp(0x3482, 0x1052, kPtpsSet, "ZOR_SetPtpsEndVel(cardIndex=%d,axNo=%d,endVel=%lf);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
// In<2> to In<4> follow the order tgtVel, acc, dec of the text. The order inside Req is the order
// on the wire, so swapping two of these doubles would still compile and exchange their meaning.
inline constexpr auto kSetPtpsMovePara =
    Dsp(0x3483, 0x1053, kPtpsSet, "ZOR_SetPtpsMovePara(cardIndex=%d,axNo=%d,tgtVel=%lf,acc=%lf,dec=%lf);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>));
inline constexpr auto kStartPtpsMove =
    Dsp(0x3484, 0x1054, kPtpsSet, "ZOR_StartPtpsMove(cardIndex=%d,axNo=%d,tgtPos=%lf,posType=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
// Two slow-phase values stand between the target and posType, which therefore moves from In<3> in
// the plain start to In<5> here.
inline constexpr auto kStartPtpsMoveA = Dsp(
    0x3485, 0x1055, kPtpsSet,
    "ZOR_StartPtpsMoveA(cardIndex=%d,axNo=%d,tgtPos=%lf,startSlowPos=%lf,startSlowVel=%lf,posType=%d);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>, In<4>, In<5>));
inline constexpr auto kStartPtpsMoveD = Dsp(
    0x3486, 0x1056, kPtpsSet,
    "ZOR_StartPtpsMoveD(cardIndex=%d,axNo=%d,tgtPos=%lf,stopSlowPos=%lf,stopSlowVel=%lf,posType=%d);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>, In<4>, In<5>));
// Both slow pairs travel, start before stop: In<3> and In<4> are the start pair, In<5> and In<6>
// the stop pair, and posType comes last as In<7>. The two adjacent literals join into one format
// string.
inline constexpr auto kStartPtpsMoveM =
    Dsp(0x3487, 0x1057, kPtpsSet,
        "ZOR_StartPtpsMoveM(cardIndex=%d,axNo=%d,tgtPos=%lf,startSlowPos=%lf,startSlowVel=%lf,stopSlowPos=%lf,"
        "stopSlowVel=%lf,posType=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>, In<5>, In<6>, In<7>));
// Unlike the start requests, this one carries no posType; the request holds only the axis and the
// new target.
inline constexpr auto kUpdatePtpsMovePos =
    Dsp(0x3488, 0x1058, kPtpsSet, "ZOR_UpdatePtpsMovePos(cardIndex=%d,axNo=%d,tgtPos=%lf);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
inline constexpr auto kUpdatePtpsMoveVel =
    Dsp(0x3489, 0x1059, kPtpsSet, "ZOR_UpdatePtpsMoveVel(cardIndex=%d,axNo=%d,tgtVel=%lf);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
// Same argument layout as kSetPtpsMovePara, told apart on the card only by the request's numbers.
inline constexpr auto kUpdatePtpsMovePara = Dsp(
    0x348A, 0x105A, kPtpsSet, "ZOR_UpdatePtpsMovePara(cardIndex=%d,axNo=%d,tgtVel=%lf,acc=%lf,dec=%lf);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>, In<4>));
// The stop pair follows the target as in kStartPtpsMoveD, but the request ends there, without
// posType.
inline constexpr auto kUpdatePtpsMoveD =
    Dsp(0x348B, 0x105B, kPtpsSet,
        "ZOR_UpdatePtpsMoveD(cardIndex=%d,axNo=%d,tgtPos=%lf,stopSlowPos=%lf,stopSlowVel=%lf);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>));
// Only the axis is sent. The answer goes through the pointer at argument 2, and since the call
// text names that pointer without a conversion, the value itself is shown by the Show line.
inline constexpr auto kGetPtpsBeginVel =
    Dsp(0x348C, 0x105C, kPtpsGet, "ZOR_GetPtpsBeginVel(cardIndex=%d,axNo=%d,&pBeginVel);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kDouble, "pBeginVel")));
inline constexpr auto kGetPtpsEndVel =
    Dsp(0x348D, 0x105D, kPtpsGet, "ZOR_GetPtpsEndVel(cardIndex=%d,axNo=%d,&pEndVel);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kDouble, "pEndVel")));
// Ans and Show use the same indexes, so each value line prints what the answer stored: tgtVel,
// acc, dec, in the setter's order.
inline constexpr auto kGetPtpsMovePara =
    Dsp(0x348E, 0x105E, kPtpsGet, "ZOR_GetPtpsMovePara(cardIndex=%d,axNo=%d,&pTgtVel,&pAcc,&pDec);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>, Out<4>),
        Show(Line<2>(kDouble, "pTgtVel"), Line<3>(kDouble, "pAcc"), Line<4>(kDouble, "pDec")));
// Both start and stop rates come before the target rates, so acceleration and deceleration
// alternate: In<3> startAcc, In<4> stopDec, In<5> tgtAcc, In<6> tgtDec. The extended reader below
// takes its answer in this same order, so a change here needs one there.
inline constexpr auto kSetPtpsMoveParaEx = Dsp(
    0x3490, 0x1060, kPtpsSet,
    "ZOR_SetPtpsMoveParaEx(cardIndex=%d,axNo=%d,tgtVel=%lf,startAcc=%lf,stopDec=%lf,tgtAcc=%lf,tgtDec=%lf);"
    "rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>, In<4>, In<5>, In<6>));
// Traced under the plain reader's name.
inline constexpr auto kGetPtpsMoveParaEx =
    Dsp(0x3491, 0x1061, kPtpsGet,
        "ZOR_GetPtpsMovePara(cardIndex=%d,axNo=%d,&pTgtVel,&pStartAcc,&pStopDec,&pTgtAcc,&pTgtDec);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>, Out<4>, Out<5>, Out<6>),
        Show(Line<2>(kDouble, "pTgtVel"), Line<3>(kDouble, "pStartAcc"), Line<4>(kDouble, "pStopDec"),
             Line<5>(kDouble, "pTgtAcc"), Line<6>(kDouble, "pTgtDec")));

}  // namespace zor::ptps_rows
