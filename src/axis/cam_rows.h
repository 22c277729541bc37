// Electronic cam: one Dsp definition per call (the bulk key-point load has
// its trace side here and its transfer in axis/cam.cpp).  The Set side is
// traced whenever tracing is on, the readers with group 13; the single-point
// table calls are not traced.
#pragma once
#include <cstddef>
#include <tuple>

#include "request/dsp.h"
#include "zor/zor_cam.h"

namespace zor::cam_rows {

using namespace zor::dsp;

inline constexpr DspTrace kCamSet = TracedWhen(kTraceAlways);
// The rows that take an answer from the card carry this one; the traced rows without an answer
// carry kCamSet.
inline constexpr DspTrace kCamGet = TracedWhen(TraceWhen(TraceGroup::Cam));

// ---- the cam axis
inline constexpr auto kCamPrf =
    Dsp(0x3800, 0x1300, kCamSet, "ZOR_CamPrf(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>));
// In and Out count the call's arguments from 0, the card, which is not listed among the request
// words. Here 1 is axNo and 2 to 4 are masterType, masterNo and dirMode. Moving an argument in the
// call means renumbering the row and reordering its format text.
inline constexpr auto kCamSetParam = Dsp(
    0x3801, 0x1301, kCamSet, "ZOR_CamSetParam(cardIndex=%d,axNo=%d,masterType=%d,masterNo=%d,dirMode=%d);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>, In<4>));
// Ans gives the order in which the answer's values go to the output arguments; Show names the same
// arguments by the same index. The two lists must stay in step, or the trace prints a value under
// another argument's name.
inline constexpr auto kCamGetParam =
    Dsp(0x3802, 0x1302, kCamGet,
        "ZOR_CamGetParam(cardIndex=%d,axNo=%d,&pMasterType,&pMasterNo,&pDirMode);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>, Out<4>),
        Show(Line<2>(kInt, "pMasterType"), Line<3>(kInt, "pMasterNo"), Line<4>(kInt, "pDirMode")));
// Only the axis and the table go out; the card is not repeated in the request.
inline constexpr auto kCamTableSelect =
    Dsp(0x3803, 0x1303, kCamSet, "ZOR_CamTableSelect(cardIndex=%d,axNo=%d,tableId=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
inline constexpr auto kCamStart =
    Dsp(0x3804, 0x1304, kCamSet, "ZOR_CamStart(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>));
// Unlike the start, which sends the axis alone, the stop also sends its stopType.
inline constexpr auto kCamStop =
    Dsp(0x3805, 0x1305, kCamSet, "ZOR_CamStop(cardIndex=%d,axNo=%d,stopType=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
inline constexpr auto kCamGetStatus =
    Dsp(0x3806, 0x1306, kCamGet,
        "ZOR_CamGetStatus(cardIndex=%d,axNo=%d,&pStatus,&pTableId,&pCurUserID);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>, Out<4>),
        Show(Line<2>(kInt, "pStatus"), Line<3>(kInt, "pTableId"), Line<4>(kLong, "pCurUserID")));
// Both positions are shown as doubles, whereas the event rows below print their masterPos as an
// integer.
inline constexpr auto kCamGetCurPos =
    Dsp(0x3807, 0x1307, kCamGet, "ZOR_CamGetCurPos(cardIndex=%d,axNo=%d,&pMasterPos,&pSlavePos);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kDouble, "pMasterPos"), Line<3>(kDouble, "pSlavePos")));

// ---- looping and the start event
inline constexpr auto kCamSetLoop =
    Dsp(0x3810, 0x1310, kCamSet, "ZOR_CamSetLoop(cardIndex=%d,axNo=%d,loop=%lu);rtn = 0x%X\n\n", Req(In<1>, In<2>));
// The answer brings pCurLoop before pLoop, the order of the call's arguments. Both are shown
// unsigned, matching the %lu that kCamSetLoop prints.
inline constexpr auto kCamGetLoop =
    Dsp(0x3811, 0x1311, kCamGet, "ZOR_CamGetLoop(cardIndex=%d,axNo=%d,&pCurLoop,&pLoop);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>), Show(Line<2>(kULong, "pCurLoop"), Line<3>(kULong, "pLoop")));
// The position goes out after the type, and kCamGetEvent reads the pair back in that same order.
inline constexpr auto kCamSetEvent =
    Dsp(0x3812, 0x1312, kCamSet, "ZOR_CamSetEvent(cardIndex=%d,axNo=%d,type=%d,masterPos=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
// The position is shown with kLong, so its pointer must be to an integer and not to a double as in
// kCamGetCurPos.
inline constexpr auto kCamGetEvent =
    Dsp(0x3813, 0x1313, kCamGet, "ZOR_CamGetEvent(cardIndex=%d,axNo=%d,&pType,&pMasterPos);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pType"), Line<3>(kLong, "pMasterPos")));

// ---- phase shifting; the stop shares the start's command code
inline constexpr auto kCamPhasing =
    Dsp(0x3820, 0x1320, kCamSet,
        "ZOR_CamPhasing(cardIndex=%d,axNo=%d,phaseShift=%lf,phaseVel=%lf,phaseAcc=%lf,phaseDec=%lf,"
        "phaseShiftType=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>, In<5>, In<6>, Const(0)));
// Takes as many arguments as kCamPhasing, with masterDist and two ratios in place of a velocity
// and two accelerations, but adds no constant after phaseShiftType. The two request layouts are
// therefore not interchangeable.
inline constexpr auto kCamPhasingDist =
    Dsp(0x3821, 0x1321, kCamSet,
        "ZOR_CamPhasingDist(cardIndex=%d,axNo=%d,phaseShift=%lf,masterDist=%lf,accDistRatio=%lf,decDistRatio=%lf,"
        "phaseShiftType=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>, In<5>, In<6>));
// In the other rows the two numbers run in parallel, as 0x3823 with 0x1323; here 0x3822 goes with
// 0x1320, not 0x1322. This request ends after the axis, while kCamPhasing follows the axis with
// five more arguments and a constant 0.
inline constexpr auto kCamStopPhasing =
    Dsp(0x3822, 0x1320, kCamSet, "ZOR_CamStopPhasing(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>));
// The state comes first in the answer, then the phase and its velocity, which are shown as
// doubles.
inline constexpr auto kCamGetPhasing =
    Dsp(0x3823, 0x1323, kCamGet,
        "ZOR_CamGetPhasing(cardIndex=%d,axNo=%d,&phasingSts,&pPhase,&pPhaseVel);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>, Out<4>),
        Show(Line<2>(kInt, "phasingSts"), Line<3>(kDouble, "pPhase"), Line<4>(kDouble, "pPhaseVel")));

// ---- the card's tables
inline constexpr auto kCamTableClrData =
    Dsp(0x3830, 0x1330, kCamSet, "ZOR_CamTableClrData(cardIndex=%d,tableId=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kCamTableGetSpace =
    Dsp(0x3831, 0x1331, kCamGet, "ZOR_CamTableGetSpace(cardIndex=%d,axNo=%d,&pSpace);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kLong, "pSpace")));
// Sends the number of tables alone; kCamTableGetInfo reads a pTableNum back.
inline constexpr auto kCamTableResize =
    Dsp(0x3832, 0x1332, kCamSet, "ZOR_CamTableResize(cardIndex=%d,tableNum=%d);rtn = 0x%X\n\n", Req(In<1>));
// Asks about the card as a whole, so there is no Req, and the outputs start at argument 1 directly
// after the card instead of at 2.
inline constexpr auto kCamTableGetInfo =
    Dsp(0x3833, 0x1333, kCamGet, "ZOR_CamTableGetInfo(cardIndex=%d,&pTableNum,&pTableSize);rtn = 0x%X\n\n",
        Ans(Out<1>, Out<2>), Show(Line<1>(kInt, "pTableNum"), Line<2>(kLong, "pTableSize")));

// ---- single key points: the command code names the curve type
inline constexpr auto kCamTableLine = Dsp(0x3834, 0x1334, kUntraced, "", Req(In<1>, In<2>, In<3>, In<4>));
// This row, Percent and Ploy3 list the same five arguments, so only their numbers tell them apart.
// The request does not name the type, and a wrong command code would load the point as another
// kind of curve.
inline constexpr auto kCamTableParab = Dsp(0x3835, 0x1335, kUntraced, "", Req(In<1>, In<2>, In<3>, In<4>, In<5>));
inline constexpr auto kCamTablePercent = Dsp(0x3836, 0x1336, kUntraced, "", Req(In<1>, In<2>, In<3>, In<4>, In<5>));
inline constexpr auto kCamTablePloy3 = Dsp(0x3837, 0x1337, kUntraced, "", Req(In<1>, In<2>, In<3>, In<4>, In<5>));
// The argument count grows with CamExtraFloats: four for Line, five with one extra float, six here
// with two, seven for Ploy7 with three.
inline constexpr auto kCamTablePloy5 =
    Dsp(0x3838, 0x1338, kUntraced, "", Req(In<1>, In<2>, In<3>, In<4>, In<5>, In<6>));
inline constexpr auto kCamTablePloy7 =
    Dsp(0x3839, 0x1339, kUntraced, "", Req(In<1>, In<2>, In<3>, In<4>, In<5>, In<6>, In<7>));

// ---- the bulk load (tableId, count, pCurveType, pKeyPointParam, pUserID)
inline constexpr uint16_t kCamTableDataCmd = 0x133A;

// The first curve type and the five fields of the first key point; none
// when the call names no point (the arrays may then hold nothing).
struct FirstKeyPointLines {
  // Must equal the number of Add calls in Emit: one curve type and five fields.
  static constexpr size_t kLines = 6;
  template <class Tup>
  void Emit(LineSink& s, const Tup& a, ApiRtn) const {
    // Argument 2 is the count, 3 the curve types and 4 the key points. The test comes before
    // either array is used; a count of 5 still shows the first point only.
    if (std::get<2>(a) < 1) return;
    const TKeyPointParam* p = std::get<4>(a);
    s.Add(tv::Line(kInt, "pCurveType[0]", std::get<3>(a)));
    // The number in brackets counts fields of the first key point, not array elements:
    // pKeyPointParam[1] is that point's slave, not the second point.
    s.Add(tv::Member(kDouble, "pKeyPointParam[0]", p, &TKeyPointParam::master));
    s.Add(tv::Member(kDouble, "pKeyPointParam[1]", p, &TKeyPointParam::slave));
    // The curve type is not consulted from here on: a Line point also shows vel, acc and jerk as
    // the caller's array holds them, though CamTableData does not send them.
    s.Add(tv::Member(kDouble, "pKeyPointParam[2]", p, &TKeyPointParam::vel));
    s.Add(tv::Member(kDouble, "pKeyPointParam[3]", p, &TKeyPointParam::acc));
    s.Add(tv::Member(kDouble, "pKeyPointParam[4]", p, &TKeyPointParam::jerk));
  }
};
// Has no command code or request list because one call may need several requests; CamTableData
// builds those with kCamTableDataCmd. The format prints the three arrays by name only, and
// FirstKeyPointLines adds the values.
inline constexpr auto kCamTableData = TraceOnly(
    0x383A, kCamSet,
    "ZOR_CamTableData(cardIndex=%d,tableId=%d,count=%d,&pCurveType,&pKeyPointParam,&pUserID);rtn = 0x%X\n\n",
    Show(FirstKeyPointLines{}));

// ---- the curve evaluated on the host: no request, no trace
inline constexpr auto kCamTableGetDist = TraceOnly(0x383B, kUntraced, "");

}  // namespace zor::cam_rows
