// Rows of the direct coordinated moves: the straight move, stop and velocity
// read as regular rows, the trace sides of the arc calls, and the two
// untraced requests the arcs are made of (position read, arc).
#pragma once
#include <cstddef>
#include <tuple>

#include "crd/direct.h"
#include "request/dsp.h"
#include "zor/zor_crd_direct.h"

namespace zor::direct_rows {

using namespace zor::dsp;

inline constexpr DspTrace kDirectSet = TracedWhen(kTraceAlways);

// The call texts show smoothCoef as a floating-point value: arguments I...,
// with argument Smooth widened to double.
template <size_t I, size_t Smooth, class Tup>
constexpr auto ShownArg(const Tup& a) {
  if constexpr (I == Smooth) return static_cast<double>(std::get<I>(a));
  else return std::get<I>(a);
}
template <size_t Smooth, size_t... I>
constexpr auto SmoothText() {
  return TextArgs([](const auto& a) { return std::tuple{ShownArg<I, Smooth>(a)...}; });
}

// ---- Regular rows
// (card, moveCrdNo, pAxArray, axNum, pEndPos, trajVel, trajAcc, trajDec, smoothCoef, posType)
inline constexpr auto kMoveCrdLine = Dsp(
    0x5500, 0x3100, kDirectSet,
    "ZOR_MoveCrdLine(cardIndex=%d, moveCrdNo=%d, &pAxArray, axNum=%d, &pEndPos, trajVel=%lf, trajAcc=%lf, "
    "trajDec=%lf,smoothCoef=%lf, posType=%d);rtn = 0x%X\n\n",
    Req(In<1>, In<3>, Each<ArgN<3>, Col<2>, Col<4>>, In<9>, In<5>, In<6>, In<7>, In<8>),
    Show(Lines<2, ArgN<3>>(kInt, "pAxArray"), Lines<4, ArgN<3>>(kDouble, "pEndPos")),
    SmoothText<8, 0, 1, 3, 5, 6, 7, 8, 9>());
inline constexpr auto kMoveCrdStop =
    Dsp(0x550A, 0x310A, kDirectSet, "ZOR_MoveCrdStop(cardIndex=%d, moveCrdNo=%d, stopType=%d);rtn = 0x%X\n\n ",
        Req(In<1>, In<2>));
inline constexpr auto kMoveCrdGetVel = Dsp(0x550B, 0x310B, kUntraced, "", Req(In<1>), Ans(Out<2>));

// ---- Trace sides of the arcs
// (card, moveCrdNo, pAxArray, axNum, pMidPos, pEndPos, turn, trajVel, trajAcc, trajDec, smoothCoef,
//  arcDimension, posType)
inline constexpr auto kMoveCrdArcThreePoint = TraceOnly(
    0x5501, kDirectSet,
    "ZOR_MoveCrdArcThreePoint(cardIndex=%d, moveCrdNo=%d, &pAxArray, axNum=%d, &pMidPos, &pEndPos, turn=%ld, "
    "trajVel=%lf, trajAcc=%lf, trajDec=%lf,smoothCoef=%lf, arcDimension=%d, posType=%d);rtn = 0x%X\n\n",
    Show(Lines<2, ArgNAtMost<3, kMoveCrdAxisMax>>(kInt, "pAxArray"), Lines<4, ArgNAtMost<11, 3>>(kDouble, "pMidPos"),
         Lines<5, ArgNAtMost<3, kMoveCrdAxisMax>>(kDouble, "pEndPos")),
    SmoothText<10, 0, 1, 3, 6, 7, 8, 9, 10, 11, 12>());
// (card, moveCrdNo, pAxArray, axNum, pCenterPos, pEndPos, dir, turn, trajVel, trajAcc, trajDec, smoothCoef,
//  posType)
inline constexpr auto kMoveCrdArcCenter = TraceOnly(
    0x5502, kDirectSet,
    "ZOR_MoveCrdArcCenter(cardIndex=%d, moveCrdNo=%d, &pAxArray, axNum=%d, &pCenterPos, &pEndPos, dir=%d, "
    "turn=%ld, trajVel=%lf, trajAcc=%lf, trajDec=%lf,smoothCoef=%lf, posType=%d);rtn = 0x%X\n\n ",
    Show(Lines<2, ArgNAtMost<3, kMoveCrdAxisMax>>(kInt, "pAxArray"), Lines<4, FixedN<2>>(kDouble, "pCenterPos"),
         Lines<5, ArgNAtMost<3, kMoveCrdAxisMax>>(kDouble, "pEndPos")),
    SmoothText<11, 0, 1, 3, 6, 7, 8, 9, 10, 11, 12>());
// (card, moveCrdNo, pAxArray, axNum, radius, pEndPos, dir, turn, trajVel, trajAcc, trajDec, smoothCoef, posType)
inline constexpr auto kMoveCrdArcRadius = TraceOnly(
    0x5503, kDirectSet,
    "ZOR_MoveCrdArcRadius(cardIndex=%d, moveCrdNo=%d, &pAxArray, axNum=%d, radius=%lf, &pEndPos, dir=%d, "
    "turn=%ld, trajVel=%lf, trajAcc=%lf, trajDec=%lf,smoothCoef=%lf, posType=%d);rtn = 0x%X\n\n ",
    Show(Lines<2, ArgNAtMost<3, kMoveCrdAxisMax>>(kInt, "pAxArray"),
         Lines<5, ArgNAtMost<3, kMoveCrdAxisMax>>(kDouble, "pEndPos")),
    SmoothText<11, 0, 1, 3, 4, 6, 7, 8, 9, 10, 11, 12>());
// (card, moveCrdNo, pAxArray, pCenterPos, angle, trajVel, trajAcc, trajDec, smoothCoef)
inline constexpr auto kMoveCrdArcAngle = TraceOnly(
    0x5504, kDirectSet,
    "ZOR_MoveCrdArcAngle(cardIndex=%d, moveCrdNo=%d, &pAxArray, &pCenterPos, angle=%lf, trajVel=%lf, "
    "trajAcc=%lf, trajDec=%lf,smoothCoef=%lf);rtn = 0x%X\n\n ",
    Show(Lines<2, FixedN<2>>(kInt, "pAxArray"), Lines<3, FixedN<2>>(kDouble, "pCenterPos")),
    SmoothText<8, 0, 1, 4, 5, 6, 7, 8>());
// (card, moveCrdNo, pAxArray, axNum, pCenterPos, pEndPos, pNormal, height, turn, trajVel, trajAcc, trajDec,
//  smoothCoef, posType)
inline constexpr auto kMoveCrdArc3DCenter = TraceOnly(
    0x5505, kDirectSet,
    "ZOR_MoveCrdArc3DCenter(cardIndex=%d, moveCrdNo=%d, &pAxArray, axNum=%d, &pCenterPos, &pEndPos, &pNormal, "
    "height=%lf, turn=%ld, trajVel=%lf, trajAcc=%lf, trajDec=%lf,smoothCoef=%lf, posType=%d);rtn = 0x%X\n\n ",
    Show(Lines<2, ArgNAtMost<3, kMoveCrdAxisMax>>(kInt, "pAxArray"), Lines<4, FixedN<3>>(kDouble, "pCenterPos"),
         Lines<5, ArgNAtMost<3, kMoveCrdAxisMax>>(kDouble, "pEndPos"), Lines<6, FixedN<3>>(kDouble, "pNormal")),
    SmoothText<12, 0, 1, 3, 7, 8, 9, 10, 11, 12, 13>());
// (card, moveCrdNo, pAxArray, axNum, radius, pEndPos, pNormal, height, turn, trajVel, trajAcc, trajDec,
//  smoothCoef, posType)
inline constexpr auto kMoveCrdArc3DRadius = TraceOnly(
    0x5506, kDirectSet,
    "ZOR_MoveCrdArc3DRadius(cardIndex=%d, moveCrdNo=%d, &pAxArray, axNum=%d, radius=%lf, &pEndPos, &pNormal, "
    "height=%lf, turn=%ld, trajVel=%lf, trajAcc=%lf, trajDec=%lf,smoothCoef=%lf, posType=%d);rtn = 0x%X\n\n ",
    Show(Lines<2, ArgNAtMost<3, kMoveCrdAxisMax>>(kInt, "pAxArray"),
         Lines<5, ArgNAtMost<3, kMoveCrdAxisMax>>(kDouble, "pEndPos"), Lines<6, FixedN<3>>(kDouble, "pNormal")),
    SmoothText<12, 0, 1, 3, 4, 7, 8, 9, 10, 11, 12, 13>());
// (card, moveCrdNo, pAxArray, pCenterPos, pNormal, angle, height, trajVel, trajAcc, trajDec, smoothCoef);
// no normal lines.
inline constexpr auto kMoveCrdArc3DAngle = TraceOnly(
    0x5507, kDirectSet,
    "ZOR_MoveCrdArc3DAngle(cardIndex=%d, moveCrdNo=%d, &pAxArray, &pCenterPos, &pNormal, angle=%lf, height=%lf, "
    "trajVel=%lf, trajAcc=%lf, trajDec=%lf,smoothCoef=%lf);rtn = 0x%X\n\n ",
    Show(Lines<2, FixedN<3>>(kInt, "pAxArray"), Lines<3, FixedN<3>>(kDouble, "pCenterPos")),
    SmoothText<10, 0, 1, 5, 6, 7, 8, 9, 10>());

// ---- The requests an arc is made of, untraced
// (card, moveCrdNo, count, pAxArray, pPos): the current positions of count axes.
inline constexpr auto kMoveCrdPositions =
    Dsp(0, 0x3101, kUntraced, "", Req(In<1>, In<2>, Each<ArgN<2>, Col<3>>), Ans(Each<ArgN<2>, Col<4>>));
// (card, moveCrdNo, axNum, dims, pAxArray, pSpiral (16), further, pTravel, vel, acc, dec, smoothCoef)
inline constexpr auto kMoveCrdArc =
    Dsp(0, 0x3102, kUntraced, "",
        Req(In<1>, In<2>, In<3>, Each<ArgN<2>, Col<4>>, Each<FixedN<kMoveCrdSpiralWords>, Col<5>>, Each<ArgN<6>, Col<7>>,
            In<8>, In<9>, In<10>, In<11>));

}  // namespace zor::direct_rows
