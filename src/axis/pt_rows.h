// Point-time packet rows: the single-request calls, and the requests that
// the hand-written calls (the motion points, the no-data protection) make.
#pragma once
#include "axis/pt.h"
#include "request/chunks.h"
#include "request/dsp.h"
#include "zor/zor_pt.h"

namespace zor::pt_rows {

using namespace zor::dsp;

// Setters always, readers with group 2.
inline constexpr DspTrace kPtSet = TracedWhen(kTraceAlways);
inline constexpr DspTrace kPtGet = TracedWhen(TraceWhen(TraceGroup::Pt));

// ---- systems
// The list may be null when it has no entries.
inline constexpr auto kSetupPtPackSys =
    Dsp(0x5000, 0x3000, kPtSet, "ZOR_SetupPtPackSys(cardIndex=%d,sysNo=%d,&pMaskcmdNo,maxAxNum=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<3>, Each<ArgN<3>, Col<2>>),
        Checks(CardIndex,
               Require([](const auto& a) { return std::get<2>(a) != nullptr || std::get<3>(a) <= 0; }, ERR_NULL_ARG)),
        Show(Lines<2, ArgN<3>>(kInt, "pMaskcmdNo")));
inline constexpr auto kDeletePtPackSys =
    Dsp(0x5001, 0x3001, kPtSet, "ZOR_DeletePtPackSys(cardIndex=%d,sysNo=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kSetPtPackIncMode = Dsp(
    0x5010, 0x3010, kPtSet, "ZOR_SetPtPackIncMode(cardIndex=%d,sysNo=%d,incMode=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
inline constexpr auto kGetPtPackIncMode =
    Dsp(0x5011, 0x3011, kPtGet, "ZOR_GetPtPackIncMode(cardIndex=%d,sysNo=%d,&pIncMode);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "pIncMode")));

// ---- no-data protection: one threshold per axis of the system
// (card, sysNo, thresholdVel, axNum): axNum from the system's state.
inline constexpr auto kEnableNoDataProtect =
    Dsp(0x5012, 0x3012, kUntraced, "", Req(In<1>, Each<ArgN<3>, Col<2>>));
inline constexpr auto kDisablePtPackNoDataProtect =
    Dsp(0x5013, 0x3013, kPtSet, "ZOR_DisablePtPackNoDataProtect(cardIndex=%d,sysNo=%d);rtn = 0x%X\n\n", Req(In<1>));
// (card, sysNo, enSts, thresholdVel, &count): the count the card reports
// stays with the library and bounds the thresholds written.
inline constexpr auto kGetPtPackNoDataProtectStatus = Dsp(
    0x5014, 0x3014, kPtGet, "ZOR_GetPtPackNoDataProtectStatus(cardIndex=%d,sysNo=%d,&enSts,&thresholdVel);rtn = 0x%X\n\n",
    Req(In<1>), Ans(Out<2>, CountOut<4, PT_PACK_AX_MAX>, Each<Reported, Col<3>>),
    Show(Line<2>(kInt, "enSts"), Lines<3, AnsweredN<4, PT_PACK_AX_MAX>>(kDouble, "thresholdVel")));

// ---- points and running
inline constexpr auto kAddDoPointPtPack =
    Dsp(0x5031, 0x3021, kPtSet, "ZOR_AddDoPointPtPack(cardIndex=%d,sysNo=%d,DONo=%d,dotype=%d,dolevel=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>));
inline constexpr auto kStartPtPack =
    Dsp(0x5040, 0x3030, kPtSet, "ZOR_StartPtPack(cardIndex=%d,sysNo=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kStopPtPack =
    Dsp(0x5041, 0x3031, kPtSet, "ZOR_StopPtPack(cardIndex=%d,sysNo=%d,type=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
inline constexpr auto kClrPtPackData =
    Dsp(0x5042, 0x3032, kPtSet, "ZOR_ClrPtPackData(cardIndex=%d,sysNo=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kClrPtPackError =
    Dsp(0x5043, 0x3033, kPtSet, "ZOR_ClrPtPackError(cardIndex=%d,sysNo=%d);rtn = 0x%X\n\n", Req(In<1>));

// ---- state
inline constexpr auto kGetPtPackRestSpace =
    Dsp(0x5050, 0x3040, kPtGet, "ZOR_GetPtPackRestSpace(cardIndex=%d,sysNo=%d,&pSpace);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "pSpace")));
inline constexpr auto kGetPtPackStatus =
    Dsp(0x5051, 0x3041, kPtGet, "ZOR_GetPtPackStatus(cardIndex=%d,sysNo=%d,&pStatus);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "pStatus")));
inline constexpr auto kGetPtPackError =
    Dsp(0x5052, 0x3042, kPtGet, "ZOR_GetPtPackError(cardIndex=%d,sysNo=%d,&err);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "err")));
inline constexpr auto kGetPtPackArrivalSts =
    Dsp(0x5053, 0x3043, kPtGet, "ZOR_GetPtPackArrivalSts(cardIndex=%d,sysNo=%d,&pSts);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "pSts")));

// ---- internal requests
// (card, sysNo, &restSpace, &axNum, &incMode, velLimit, lastPos): the axis
// pairs interleaved; more axes than the host holds is ERR_DSP_READ.
inline constexpr auto kPtPackGetInfo =
    Dsp(0x5030, 0x3002, kUntraced, "", Req(In<1>),
        Ans(Out<2>, CountOut<3, PT_PACK_AX_MAX>, Out<4>, Each<Reported, Col<5>, Col<6>>));
// (card, sysNo, &count, vel): the axes' current velocities.
inline constexpr auto kPtPackGetCurVel =
    Dsp(0x5030, 0x3044, kUntraced, "", Req(In<1>), Ans(CountOut<2, PT_PACK_AX_MAX>, Each<Reported, Col<3>>));
inline constexpr uint16_t kPtPackPointsCmd = 0x3020;
// A frame: sysNo, T (4 words) and the count after the command; a point is
// its type and one f64 per axis.
inline constexpr int kFrameHeadWords = 6;
constexpr int64_t PointsPerFrame(int axNum) { return ItemsPerRequest(kFrameHeadWords, 1 + 4 * axNum); }

}  // namespace zor::pt_rows
