// The axis family's rows: one Dsp definition per call (request, answer and
// trace side), used by the exports and by the family's internal calls.
#pragma once
#include "request/dsp.h"
#include "axis/axis.h"
#include "zor/zor_axis.h"

namespace zor::axis_rows {

using namespace zor::dsp;

// Axis parameters and status: Set side always, Get side with group 1.
inline constexpr DspTrace kAxSet = TracedWhen(kTraceAlways);
// One switch for the reads of configuration, status and position in this header, including those
// built by AxRead and two of the direct reads. Changing it changes the tracing of them all.
inline constexpr DspTrace kAxGet = TracedWhen(TraceWhen(TraceGroup::Axis));
// Point-to-point and jog: Get side with group 7.
inline constexpr DspTrace kPtpSet = TracedWhen(kTraceAlways);
// Used by the three reads of the point-to-point block; the jog rows read nothing back and use
// kPtpSet alone.
inline constexpr DspTrace kPtpGet = TracedWhen(TraceWhen(TraceGroup::Ptp));
// The torque read is traced with the EtherCAT family's Get side.
inline constexpr DspTrace kEcatGet = TracedWhen(TraceWhen(TraceGroup::Ecat));

// The axis records, described once: fields in wire order with their lines.
inline constexpr auto kMtPara = Describe(
    Field<&TMtPara::bgVel>{kDouble, "pMtPara.bgVel"}, Field<&TMtPara::maxVel>{kDouble, "pMtPara.maxVel"},
    Field<&TMtPara::maxAcc>{kDouble, "pMtPara.maxAcc"}, Field<&TMtPara::maxDec>{kDouble, "pMtPara.maxDec"},
    Field<&TMtPara::maxJerk>{kDouble, "pMtPara.maxJerk"}, Field<&TMtPara::stopDec>{kDouble, "pMtPara.stopDec"},
    Field<&TMtPara::eStopDec>{kDouble, "pMtPara.eStopDec"});
// The card takes the soft limits first; the lines keep the record's order.
inline constexpr auto kAttri = Describe(
    Field<&TAxAttriPara::softPosLimitPos>{kLong, "pAxAttriPara.softPosLimitPos"},
    Field<&TAxAttriPara::softNegLimitPos>{kLong, "pAxAttriPara.softNegLimitPos"},
    Field<&TAxAttriPara::arrivalBand>{kInt, "pAxAttriPara.arrivalBand"},
    Field<&TAxAttriPara::arrivalTime>{kUInt, "pAxAttriPara.arrivalTime"},
    Field<&TAxAttriPara::errorLmt>{kLong, "pAxAttriPara.errorLmt"});
// The order of the fields is the order on the wire, so moving one changes both the set request and
// the decoding of the answer.
inline constexpr auto kCheckEn = Describe(
    Field<&TAxCheckEn::alarmEn>{kInt, "pAxCheckEn.alarmEn"}, Field<&TAxCheckEn::softLmtEn>{kInt, "pAxCheckEn.softLmtEn"},
    Field<&TAxCheckEn::hwLmtEn>{kInt, "pAxCheckEn.hwLmtEn"}, Field<&TAxCheckEn::errorLmtEn>{kInt, "pAxCheckEn.errorLmtEn"});

using MtParaWire = RecOf<kMtPara>;
using AttriWire = RecOf<kAttri>;
using CheckEnWire = RecOf<kCheckEn>;

// Value lines of the records (argument 2 of every call that carries one).
inline constexpr auto kMtParaLines = Show(RecordLines<2>(kMtPara));
// The first number is the argument that holds the record; the rest are field positions in wire
// order, listed in the order to print. Fields 2, 3, 4 are arrivalBand, arrivalTime and errorLmt,
// and 0, 1 are the two soft limits, which therefore come last in the trace. A field added to
// kAttri needs its position added here.
inline constexpr auto kAttriLines = Show(RecordLines<2, 2, 3, 4, 0, 1>(kAttri));
// Without a list of positions the lines follow the wire order, from alarmEn to errorLmtEn.
inline constexpr auto kCheckEnLines = Show(RecordLines<2>(kCheckEn));

// ---- Axis configuration, safety parameters and zone limits
inline constexpr auto kSetAxActive = Dsp(0x3000, 0x500, kAxSet, "ZOR_SetAxActive(cardIndex=%d,axNo=%d,active=%d);rtn = 0x%X\n\n",
                                  Req(In<1>, In<2>));
// A read row in its basic form: Req sends argument 1, the axis, Ans stores the reply through
// argument 2, and Show prints what was stored. Argument 0 is the card index and is not listed in
// Req. The output needs both Out<2> and Line<2>: the first fetches it, the second only traces it.
inline constexpr auto kGetAxActive = Dsp(0x3001, 0x501, kAxGet, "ZOR_GetAxActive(cardIndex=%d,axNo=%d,&pActive);rtn = 0x%X\n\n",
                                  Req(In<1>), Ans(Out<2>), Show(Line<2>(kInt, "pActive")));
inline constexpr auto kSetAxMaxMtPara =
    Dsp(0x3002, 0x502, kAxSet, "ZOR_SetAxMaxMtPara(cardIndex=%d,axNo=%d,&pMtPara);rtn = 0x%X\n\n",
        Req(In<1>, InRec<2, MtParaWire>), kMtParaLines);
// The answer is decoded with the same MtParaWire that the set row sends, so the two directions
// cannot drift apart. AxGetMaxMtPara runs this row too, which means a change here also reaches the
// internal callers.
inline constexpr auto kGetAxMaxMtPara =
    Dsp(0x3003, 0x503, kAxGet, "ZOR_GetAxMaxMtPara(cardIndex=%d,axNo=%d,&pMtPara);rtn = 0x%X\n\n", Req(In<1>),
        Ans(OutRec<2, MtParaWire>), kMtParaLines);
// One value per axis from axNo; the lines are numbered by axis.
inline constexpr auto kSetAxEquiv =
    Dsp(0x3004, 0x504, kAxSet, "ZOR_SetAxEquiv(cardIndex=%d,axNo=%d,&pAxEqu,count=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<3>, Each<ArgN<3>, Col<2>>), Show(Lines<2, ArgN<3>, FirstArg<1>>(kDouble, "pAxEqu")));
// The count is used three times: it is sent after the axis, it sizes the answer, and it limits the
// value lines. With axNo = 4 and count = 3 the request is 4, 3, the answer fills pAxEqu[0] to
// pAxEqu[2], and the lines are numbered 4, 5 and 6.
inline constexpr auto kGetAxEquiv =
    Dsp(0x3005, 0x505, kAxGet, "ZOR_GetAxEquiv(cardIndex=%d,axNo=%d,&pAxEqu,count=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<3>), Ans(Each<ArgN<3>, Col<2>>), Show(Lines<2, ArgN<3>, FirstArg<1>>(kDouble, "pAxEqu")));
// AxSetBondCfg sends the same request for other families, so the order axis, type, channel is
// shared with them. For an EtherCAT axis the type is kAxTypeEcat, which is 1.
inline constexpr auto kSetAxBondCfg =
    Dsp(0x3006, 0x506, kAxSet, "ZOR_SetAxBondCfg(cardIndex=%d,axNo=%d,axType=%d,outputChn=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
inline constexpr auto kGetAxBondCfg =
    Dsp(0x3007, 0x507, kAxGet, "ZOR_GetAxBondCfg(cardIndex=%d,axNo=%d,&pAxType,&pOutputChn);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pAxType"), Line<3>(kInt, "pOutputChn")));
// There is no Req because the call takes nothing but the card index; the reset cannot be narrowed
// to one axis.
inline constexpr auto kResetAxBondCfg = Dsp(0x3008, 0x508, kAxSet, "ZOR_ResetAxBondCfg(cardIndex=%d);rtn = 0x%X\n\n");
// The command is not the id minus a fixed offset: from the previous row to this one the id goes
// from 0x3008 to 0x3009, but the command from 0x508 to 0x510. A new row needs both numbers given
// explicitly.
inline constexpr auto kSetAxAttriPara =
    Dsp(0x3009, 0x510, kAxSet, "ZOR_SetAxAttriPara(cardIndex=%d,axNo=%d,&pAxAttriPara);rtn = 0x%X\n\n",
        Req(In<1>, InRec<2, AttriWire>), kAttriLines);
inline constexpr auto kGetAxAttriPara =
    Dsp(0x300A, 0x511, kAxGet, "ZOR_GetAxAttriPara(cardIndex=%d,axNo=%d,&pAxAttriPara);rtn = 0x%X\n\n", Req(In<1>),
        Ans(OutRec<2, AttriWire>), kAttriLines);
// The positive limit goes before the negative one, as in kAttri and in the read below. Both are
// printed as the same type, so an exchange of the two would be hard to spot.
inline constexpr auto kSetAxSoftLimit = Dsp(
    0x300B, 0x512, kAxSet,
    "ZOR_SetAxSoftLimit(cardIndex=%d,axNo=%d,softPosLimitPos=%ld,softNegLimitPos=%ld);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>));
// Both limits come back in one answer, so a caller gets a matching pair rather than two values
// read at different moments.
inline constexpr auto kGetAxSoftLimit =
    Dsp(0x300C, 0x513, kAxGet,
        "ZOR_GetAxSoftLimit(cardIndex=%d,axNo=%d,&pSoftPosLimitPos,&pSoftNegLimitPos);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>), Show(Line<2>(kLong, "pSoftPosLimitPos"), Line<3>(kLong, "pSoftNegLimitPos")));
inline constexpr auto kSetAxArrivalBand = Dsp(
    0x300D, 0x514, kAxSet, "ZOR_SetAxArrivalBand(cardIndex=%d,axNo=%d,arrivalBand=%d,arrivalTime=%d);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>));
inline constexpr auto kGetAxArrivalBand =
    Dsp(0x300E, 0x515, kAxGet, "ZOR_GetAxArrivalBand(cardIndex=%d,axNo=%d,&pArrivalBand,&pArrivalTime);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pArrivalBand"), Line<3>(kUInt, "pArrivalTime")));
inline constexpr auto kSetAxErrorPos = Dsp(0x300F, 0x516, kAxSet,
                                    "ZOR_SetAxErrorPos(cardIndex=%d,axNo=%d,errorPos=%ld);rtn = 0x%X\n\n", Req(In<1>, In<2>));
inline constexpr auto kGetAxErrorPos =
    Dsp(0x3010, 0x517, kAxGet, "ZOR_GetAxErrorPos(cardIndex=%d,axNo=%d,&pErrorPos);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kLong, "pErrorPos")));
// Whole compensation, velocity and direction follow the axis in the order of the signature. The
// read below stores its answer in the same order, and the two have to be changed together.
inline constexpr auto kSetAxBacklash =
    Dsp(0x3011, 0x518, kAxSet,
        "ZOR_SetAxBacklash(cardIndex=%d,axNo=%d,wholeCmpVal=%ld,cmpVel=%ld,cmpDir=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>));
inline constexpr auto kGetAxBacklash =
    Dsp(0x3012, 0x519, kAxGet, "ZOR_GetAxBacklash(cardIndex=%d,axNo=%d,&pWholeCmpVal,&pCmpVel,&pCmpDir);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>, Out<4>),
        Show(Line<2>(kLong, "pWholeCmpVal"), Line<3>(kLong, "pCmpVel"), Line<4>(kInt, "pCmpDir")));
// AxSetSafeCheck uses this row as well. The record carries all four enables at once, so a caller
// who wants to change one must fill in the other three, for example from kGetAxSafeCheck.
inline constexpr auto kSetAxSafeCheck =
    Dsp(0x3013, 0x520, kAxSet, "ZOR_SetAxSafeCheck(cardIndex=%d,axNo=%d,&pAxCheckEn);rtn = 0x%X\n\n",
        Req(In<1>, InRec<2, CheckEnWire>), kCheckEnLines);
inline constexpr auto kGetAxSafeCheck =
    Dsp(0x3014, 0x521, kAxGet, "ZOR_GetAxSafeCheck(cardIndex=%d,axNo=%d,&pAxCheckEn);rtn = 0x%X\n\n", Req(In<1>),
        Ans(OutRec<2, CheckEnWire>), kCheckEnLines);
// The check enables of count consecutive axes; the last one is traced under
// a shorter name.
inline constexpr auto kSetAxAlarmCheck =
    Dsp(0x3015, 0x522, kAxSet, "ZOR_SetAxAlarmCheck(cardIndex=%d,axNo=%d,enable=%d,count=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
// A single enable is sent for the whole range, so axes with different settings need separate
// calls. With axNo = 2, enable = 1 and count = 3 the request is 2, 1, 3 and concerns axes 2, 3 and
// 4.
inline constexpr auto kSetAxSoftLmtsCheck =
    Dsp(0x3016, 0x523, kAxSet, "ZOR_SetAxSoftLmtsCheck(cardIndex=%d,axNo=%d,enable=%d,count=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
inline constexpr auto kSetHwLmtsCheck =
    Dsp(0x3017, 0x524, kAxSet, "ZOR_SetHwLmtsCheck(cardIndex=%d,axNo=%d,enable=%d,count=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
inline constexpr auto kSetAxErrPosCheck =
    Dsp(0x3018, 0x525, kAxSet, "ZOR_SetErrPosCheck(cardIndex=%d,axNo=%d,enable=%d,count=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
// The smooth deceleration precedes the abrupt one, both here and in the answer of kGetAxStopDec.
// Both are printed as floating-point values, so swapped arguments would pass unnoticed.
inline constexpr auto kSetAxStopDec =
    Dsp(0x3019, 0x526, kAxSet,
        "ZOR_SetAxStopDec(cardIndex=%d,axNo=%d,decSmoothStop=%lf,decAbruptStop=%lf);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
inline constexpr auto kGetAxStopDec =
    Dsp(0x301A, 0x527, kAxGet, "ZOR_GetAxStopDec(cardIndex=%d,axNo=%d,&pDecSmoothStop,&pDecAbruptStop);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kDouble, "pDecSmoothStop"), Line<3>(kDouble, "pDecAbruptStop")));
// The internal AxSetEmgMaxDecLmt runs this same row, so its request changes along with that of the
// export.
inline constexpr auto kSetAxEmgMaxDecLmt =
    Dsp(0x301B, 0x528, kAxSet, "ZOR_SetAxEmgMaxDecLmt(cardIndex=%d,axNo=%d,decLmtTime=%u);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
inline constexpr auto kGetAxEmgMaxDecLmt =
    Dsp(0x301C, 0x529, kAxGet, "ZOR_GetAxEmgMaxDecLmt(cardIndex=%d,axNo=%d,&pDecLmtTime);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "pDecLmtTime")));
inline constexpr auto kSetAxEndVel = Dsp(0x301D, 0x52A, kAxSet, "ZOR_SetAxEndVel(cardIndex=%d,axNo=%d,endVel=%lf);rtn = 0x%X\n\n",
                                  Req(In<1>, In<2>));
inline constexpr auto kGetAxEndVel =
    Dsp(0x301E, 0x52B, kAxGet, "ZOR_GetAxEndVel(cardIndex=%d,axNo=%d,&pEndVelVal);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kDouble, "pEndVelVal")));

// Zone limits: the pair of axes travels in pAxNoArray.
inline constexpr auto kArcZoneLines =
    Show(Lines<1, FixedN<2>>(kInt, "pAxNoArray"), Lines<2, FixedN<2>>(kLong, "pCenterArray"));
// Each array has its own Each group, so it travels whole: axis 0, axis 1, centre 0, centre 1, then
// radius and sourceType. Putting both columns into one group would interleave them as axis 0,
// centre 0, axis 1, centre 1. The pair is always two entries long, so there is no count to send.
inline constexpr auto kArcZoneLmtSetParam = Dsp(
    0x3030, 0x570, kAxSet,
    "ZOR_ArcZoneLmtSetParam(cardIndex=%d,&pAxNoArray,&pCenterArray,radius=%d,sourceType=%d);rtn = 0x%X\n\n",
    Req(Each<FixedN<2>, Col<1>>, Each<FixedN<2>, Col<2>>, In<3>, In<4>), kArcZoneLines);
// Nothing is asked for beyond the card, and the axis pair is part of the answer. pAxNoArray is
// therefore an output here and must have room for two entries, although the set row reads it as an
// input.
inline constexpr auto kArcZoneLmtGetParam =
    Dsp(0x3031, 0x571, kAxGet,
        "ZOR_ArcZoneLmtGetParam(cardIndex=%d,&pAxNoArray,&pCenterArray,&pRadius,&pSourceType);rtn = 0x%X\n\n",
        Ans(Each<FixedN<2>, Col<1>>, Each<FixedN<2>, Col<2>>, Out<3>, Out<4>),
        Show(Lines<1, FixedN<2>>(kInt, "pAxNoArray"), Lines<2, FixedN<2>>(kLong, "pCenterArray"),
             Line<3>(kLong, "pRadius"), Line<4>(kInt, "pSourceType")));
// Only the switch is sent; the zone's axes, centre and radius go separately through
// kArcZoneLmtSetParam.
inline constexpr auto kArcZoneLmtEnable =
    Dsp(0x3032, 0x572, kAxSet, "ZOR_ArcZoneLmtEnable(cardIndex=%d,enable=%d);rtn = 0x%X\n\n", Req(In<1>));

// A polyline of at most 66 points; a point is x, then y.  A record shows
// about 150 points before it is cut.
inline constexpr int kSegLmtPointsMax = 66;
// This limits only the trace of the set call, whose pointCount comes from the caller. The read
// uses kSegLmtPointsMax for its lines instead.
inline constexpr int kSegLmtPointsShown = 160;
// The wire order differs from the signature: the point count, argument 5, goes ahead of the points
// so that their number is known before they arrive. For pointCount = 2 the request holds the axis
// pair, sourceType, 2, x0, y0, x1, y1 and last yLmtDir. Both columns sit in one Each group, which
// is what interleaves x and y.
inline constexpr auto kSegLmtSetParam = Dsp(
    0x3033, 0x573, kAxSet,
    "ZOR_SegLmtSetParam(cardIndex=%d,&pAxNoArray,sourceType=%d,&pPointXArray,&pPointYArray,pointCount=%d,"
    "yLmtDir=%d);rtn = 0x%X\n\n",
    Req(Each<FixedN<2>, Col<1>>, In<2>, In<5>, Each<ArgN<5>, Col<3>, Col<4>>, In<6>),
    Show(Lines<1, FixedN<2>>(kInt, "pAxNoArray"),
         Zip<ArgN<5>, kSegLmtPointsShown>(Column<3>(kLong, "pPointXArray"), Column<4>(kLong, "pPointYArray"))));
// The card reports the point count; one above 66 would pass the arrays.
inline constexpr auto kSegLmtGetParam = Dsp(
    0x3034, 0x574, kAxGet,
    "ZOR_SegLmtGetParam(cardIndex=%d,&pAxNoArray,pSourceType,&pPointXArray,&pPointYArray,&pPointCount,&pYLmtDir);"
    "rtn = 0x%X\n\n",
    Ans(Each<FixedN<2>, Col<1>>, Out<2>, CountOut<5, kSegLmtPointsMax>, Each<Reported, Col<3>, Col<4>>, Out<6>),
    Show(Lines<1, FixedN<2>>(kInt, "pAxNoArray"), Line<2>(kInt, "pSourceType"), Line<5>(kInt, "pPointCount"),
         Zip<AnsweredN<5, kSegLmtPointsMax>, kSegLmtPointsMax>(Column<3>(kLong, "pPointXArray"),
                                                             Column<4>(kLong, "pPointYArray")),
         Line<6>(kInt, "yLmtDir")));
// Like the arc zone's switch, this carries no axis, because the pair was given with the
// parameters.
inline constexpr auto kSegLmtEnable =
    Dsp(0x3035, 0x575, kAxSet, "ZOR_SegLmtEnable(cardIndex=%d,enable=%d);rtn = 0x%X\n\n", Req(In<1>));

// ---- Point-to-point and jog moves
inline constexpr auto kSetAxMvPara =
    Dsp(0x3300, 0x1000, kPtpSet, "ZOR_SetAxMvPara(cardIndex=%d,axNo=%d,vel=%lf,acc=%lf,dec=%lf);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>));
// Velocity, acceleration and deceleration are stored in the order in which kSetAxMvPara sends
// them.
inline constexpr auto kGetAxMvPara =
    Dsp(0x3301, 0x1001, kPtpGet, "ZOR_GetAxMvPara(cardIndex=%d,axNo=%d,&pVel,&pAcc,&pDec);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>, Out<4>), Show(Line<2>(kDouble, "pVel"), Line<3>(kDouble, "pAcc"), Line<4>(kDouble, "pDec")));
// The ratio is sent whatever velType is; the row makes no distinction between the types, so the
// caller has to supply a value every time.
inline constexpr auto kSetAxVelType =
    Dsp(0x3302, 0x1002, kPtpSet, "ZOR_SetAxVelType(cardIndex=%d,axNo=%d,velType=%d,ratio=%lf);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
inline constexpr auto kGetAxVelType =
    Dsp(0x3303, 0x1003, kPtpGet, "ZOR_GetAxVelType(cardIndex=%d,axNo=%d,&pVelType,&pRatio);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pVelType"), Line<3>(kDouble, "pRatio")));
inline constexpr auto kStartPtpMove =
    Dsp(0x3400, 0x1010, kPtpSet, "ZOR_StartPtpMove(cardIndex=%d,axNo=%d,tgtPos=%lf,posType=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
// axNo, tgtPos, posType axis by axis: at most 45 axes fit one request.
inline constexpr auto kStartMultiPtpMove = Dsp(
    0x3401, 0x1011, kPtpSet,
    "ZOR_StartMultiPtpMove(cardIndex=%d,axNum=%d,&pAxNoArray,&pTgtPosArray,&pPosTypeArray);rtn = 0x%X\n\n",
    Req(In<1>, Each<ArgN<1>, Col<2>, Col<3>, Col<4>>),
    Show(Lines<2, ArgN<1>>(kInt, "pAxNoArray"), Lines<3, ArgN<1>>(kDouble, "pTgtPosArray"),
         Lines<4, ArgN<1>>(kInt, "pPosTypeArray")));
// Traced with the name of the velocity it is not.
inline constexpr auto kUpdatePtpTgtPos = Dsp(0x3402, 0x1012, kPtpSet,
                                      "ZOR_UpdatePtpTgtPos(cardIndex=%d,axNo=%d,tgtVel=%lf);rtn = 0x%X\n\n", Req(In<1>, In<2>));
// The position is printed as a double, the same form in which kStartPtpMove and kUpdatePtpTgtPos
// take it.
inline constexpr auto kGetPtpTgtPos =
    Dsp(0x3403, 0x1013, kPtpGet, "ZOR_GetPtpTgtPos(cardIndex=%d,axNo=%d,&pTgtPos);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kDouble, "pTgtPos")));
// All three values are sent on every call, so changing the velocity alone through this row also
// means repeating acceleration and deceleration. kUpdatePtpTgtVel sends just the velocity.
inline constexpr auto kUpdatePtpMvPara = Dsp(
    0x3404, 0x1014, kPtpSet, "ZOR_UpdatePtpMvPara(cardIndex=%d,axNo=%d,tgtVel=%lf,acc=%lf,dec=%lf);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>, In<4>));
// The trace of kUpdatePtpTgtPos labels its value tgtVel as well, so only the call name shows
// whether a logged number is a velocity or a position.
inline constexpr auto kUpdatePtpTgtVel = Dsp(0x3405, 0x1015, kPtpSet,
                                      "ZOR_UpdatePtpTgtVel(cardIndex=%d,axNo=%d,tgtVel=%lf);rtn = 0x%X\n\n", Req(In<1>, In<2>));
inline constexpr auto kPtpPrf = Dsp(0x3406, 0x1016, kPtpSet, "ZOR_PtpPrf(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>));
// Returns values but is traced on the Set side; the time stamp comes as two
// 32-bit halves, the low half first.
inline constexpr auto kStartPtpMoveDiag = Dsp(0x3407, 0x1017, kPtpSet,
                                       "ZOR_StartPtpMoveDiag(cardIndex=%d,axNo=%d,tgtPos=%lf,posType=%d,&pPrfTime,&pSysTime);"
                                       "rtn = 0x%X\n\n",
                                       Req(In<1>, In<2>, In<3>), Ans(Out<4>, Out<5>),
                                       Show(Line<4>(kDouble, "pPrfTime"), Line<5>(kLongLong, "pSysTime")));
// A jog is started with a velocity alone: there is no target position and no posType, unlike in
// kStartPtpMove.
inline constexpr auto kStartJogMove = Dsp(0x3500, 0x1020, kPtpSet,
                                   "ZOR_StartJogMove(cardIndex=%d,axNo=%d,tgtVel=%lf);rtn = 0x%X\n\n", Req(In<1>, In<2>));
// axNo, tgtVel axis by axis: at most 54 axes fit one request.
inline constexpr auto kStartMultiJogMove =
    Dsp(0x3501, 0x1021, kPtpSet, "ZOR_StartMultiJogMove(cardIndex=%d,axNum=%d,&pAxNoArray,&pTgtVelArray);rtn = 0x%X\n\n",
        Req(In<1>, Each<ArgN<1>, Col<2>, Col<3>>),
        Show(Lines<2, ArgN<1>>(kInt, "pAxNoArray"), Lines<3, ArgN<1>>(kDouble, "pTgtVelArray")));
inline constexpr auto kUpdateJogTgtVel = Dsp(0x3502, 0x1022, kPtpSet,
                                      "ZOR_UpdateJogTgtVel(cardIndex=%d,axNo=%d,tgtVel=%lf);rtn = 0x%X\n\n", Req(In<1>, In<2>));
// The card expects a constant word 1 after the axis here (its point-to-point
// counterpart has none).
inline constexpr auto kUpdateJogMvPara = Dsp(
    0x3503, 0x1023, kPtpSet, "ZOR_UpdateJogMvPara(cardIndex=%d,axNo=%d,tgtVel=%lf,acc=%lf,dec=%lf);rtn = 0x%X\n\n",
    Req(In<1>, Const(1), In<2>, In<3>, In<4>));
// The constant word that kUpdateJogMvPara sends after the axis does not belong here; the request
// is the axis alone, as in kPtpPrf.
inline constexpr auto kJogPrf = Dsp(0x3504, 0x1024, kPtpSet, "ZOR_JogPrf(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>));

// ---- Status and position reads, stops and servo control
// A read of count consecutive axes from axNo into the array at argument 2;
// its value lines are numbered by axis.
inline constexpr auto AxRead(ApiId id, uint16_t cmd, TraceKind kind, const char* name, const char* text) {
  // This fits only exports with the arguments card, axis, array, count in that order, since the
  // positions 1, 2 and 3 are fixed here. The request is axis, then count, and the answer fills
  // count elements from the start of the array. With axNo = 8 and count = 2, elements 0 and 1 are
  // printed as axes 8 and 9. The kind must suit the element type of the array, and no check of the
  // count is added.
  return Dsp(id, cmd, kAxGet, text, Req(In<1>, In<3>), Ans(Each<ArgN<3>, Col<2>>),
             Show(Lines<2, ArgN<3>, FirstArg<1>>(kind, name)));
}

inline constexpr auto kGetAxPrfMode = AxRead(0x3100, 0x530, kInt, "pPrfMode",
                                      "ZOR_GetAxPrfMode(cardIndex=%d,axNo=%d,&pPrfMode,count=%d);rtn = 0x%X\n\n");
// This goes through a request to the card, whereas kGetAxStsEx covers the direct read of the
// status area. The limit of 32 axes that AxGetStsEx checks is not part of this row.
inline constexpr auto kGetAxSts = AxRead(0x3101, 0x531, kLong, "pAxStsArray",
                                  "ZOR_GetAxSts(cardIndex=%d,axNo=%d,&pAxStsArray,count=%d);rtn = 0x%X\n\n");
// With no array in the signature, the count is argument 2 here rather than argument 3 as in the
// reads around it.
inline constexpr auto kClrAxSts =
    Dsp(0x3102, 0x532, kAxSet, "ZOR_ClrAxSts(cardIndex=%d,axNo=%d,count=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
// The answer arrives as doubles. kGetAxPrfPos32 fetches 32-bit integers with a command of its own,
// so the caller's array type decides which of the two rows fits.
inline constexpr auto kGetAxPrfPos = AxRead(0x3103, 0x533, kDouble, "pPrfPosArray",
                                     "ZOR_GetAxPrfPos(cardIndex=%d,axNo=%d,&pPrfPosArray,count=%d);rtn = 0x%X\n\n");
inline constexpr auto kGetAxPrfVel = AxRead(0x3104, 0x534, kDouble, "pPrfVel",
                                     "ZOR_GetAxPrfVel(cardIndex=%d,axNo=%d,&pPrfVel,count=%d);rtn = 0x%X\n\n");
inline constexpr auto kGetAxPrfAcc = AxRead(0x3105, 0x535, kDouble, "pPrfAcc",
                                     "ZOR_GetAxPrfAcc(cardIndex=%d,axNo=%d,&pPrfAcc,count=%d);rtn = 0x%X\n\n");
inline constexpr auto kGetAxEncPos = AxRead(0x3106, 0x536, kDouble, "pEncPosArray",
                                     "ZOR_GetAxEncPos(cardIndex=%d,axNo=%d,&pEncPosArray,count=%d);rtn = 0x%X\n\n");
// The command jumps from 0x536 to 0x539 because 0x537 and 0x538 belong to kGetAxEncPos32 and
// kGetAxOrgEncPos further down.
inline constexpr auto kGetAxEncVel = AxRead(0x3107, 0x539, kDouble, "pEncVel",
                                     "ZOR_GetAxEncVel(cardIndex=%d,axNo=%d,&pEncVel,count=%d);rtn = 0x%X\n\n");
inline constexpr auto kGetAxEncAcc = AxRead(0x3108, 0x53A, kDouble, "pEncAcc",
                                     "ZOR_GetAxEncAcc(cardIndex=%d,axNo=%d,&pEncAcc,count=%d);rtn = 0x%X\n\n");
// The option word goes to the card but not into the call text.
inline constexpr auto kGetMultiAxArrivalSts =
    Dsp(0x3110, 0x53D, kAxGet, "ZOR_GetMultiAxArrivalSts(cardIndex=%d,axMask=%lu,&pSts);rtn = 0x%X\n\n",
        Req(In<1>, In<3>), Ans(Out<2>), Show(Line<2>(kInt, "pSts")));
// One axis and one value: this read takes no count, so AxRead does not fit it.
inline constexpr auto kGetAxBacklashCmpVal =
    Dsp(0x3111, 0x53E, kAxGet, "ZOR_GetAxBacklashCmpVal(cardIndex=%d,axNo=%d,&pCmpVal);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kLong, "pCmpVal")));
inline constexpr auto kGetAxStopReason =
    AxRead(0x3112, 0x53F, kInt, "pAxStopReason",
           "ZOR_GetAxStopReason(cardIndex=%d,axNo=%d,&pAxStopReason,count=%d);rtn = 0x%X\n\n");
// The only read that refuses an empty count on the host.
inline constexpr auto kGetAxPrfPos32 =
    Dsp(0x3120, 0x53B, kAxGet, "ZOR_GetAxPrfPos32(cardIndex=%d,axNo=%d,&pPrfPosArray,count=%d);rtn = 0x%X\n\n",
        Checks(CardIndex, AllNotNull, AtLeast<3>(1, ERR_COUNT_RANGE)), Req(In<1>, In<3>),
        Ans(Each<ArgN<3>, Col<2>>), Show(Lines<2, ArgN<3>, FirstArg<1>>(kLong, "pPrfPosArray")));
inline constexpr auto kGetAxEncPos32 = AxRead(0x3121, 0x537, kLong, "pEncPosArray",
                                       "ZOR_GetAxEncPos32(cardIndex=%d,axNo=%d,&pEncPosArray,count=%d);rtn = 0x%X\n\n");
// The value label is the same as in kGetAxPrfPos, but the command is 0x53C instead of 0x533. These
// are two separate requests, and one row cannot stand in for the other.
inline constexpr auto kGetPrfPos = AxRead(0x3122, 0x53C, kDouble, "pPrfPosArray",
                                   "ZOR_GetPrfPos(cardIndex=%d,axNo=%d,&pPrfPosArray,count=%d);rtn = 0x%X\n\n");
inline constexpr auto kGetAxOrgEncPos = AxRead(0x3123, 0x538, kLong, "pOrgEncPos",
                                        "ZOR_GetAxOrgEncPos(cardIndex=%d,axNo=%d,&pOrgEncPos,count=%d);rtn = 0x%X\n\n");

// Direct reads: the exchange is hand-written (axis/axis.cpp); the encoder
// read is not traced, the torque read is traced with the EtherCAT family.
inline constexpr auto kGetAxStsEx =
    TraceOnly(0x3130, kAxGet, "ZOR_GetAxStsEx(cardIndex=%d,axNo=%d,&pAxStsArray,count=%d);rtn = 0x%X\n\n",
              Show(Lines<2, ArgN<3>, FirstArg<1>>(kLong, "pAxStsArray")));
// The lines print doubles because AxGetPrfPosEx has already converted the card's 32-bit integers
// when the trace is written; a raw 1000 is shown as a floating-point 1000.
inline constexpr auto kGetAxPrfPosEx =
    TraceOnly(0x3131, kAxGet, "ZOR_GetAxPrfPosEx(cardIndex=%d,axNo=%d,&pPrfPosArray,count=%d);rtn = 0x%X\n\n",
              Show(Lines<2, ArgN<3>, FirstArg<1>>(kDouble, "pPrfPosArray")));
inline constexpr auto kGetAxEncPosEx = TraceOnly(0x3132, kUntraced, "");
// The call text leaves out the count, yet the value lines take it from argument 3, so the export
// still has to hand it over. The lines are numbered from axNo, and the extra word that
// AxGetActTorqEx reads for an odd axis never reaches them.
inline constexpr auto kGetAxActTorqEx =
    TraceOnly(0x3133, kEcatGet, "ZOR_GetAxActTorqEx(cardIndex=%d,axNo=%d,&pActTrqArray);rtn = 0x%X\n\n",
              Show(Lines<2, ArgN<3>, FirstArg<1>>(kInt, "pActTrqArray")));

// Servo, stops and positions; three are traced under other names.
inline constexpr auto kServoOn =
    Dsp(0x3200, 0x550, kAxSet, "ZOR_AxServoOn(cardIndex=%d,axNo=%d,count=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
// The request has the same layout as that of kServoOn, axis then count, so the command number
// alone separates switching off from switching on.
inline constexpr auto kServoOff =
    Dsp(0x3201, 0x551, kAxSet, "ZOR_AxServoOff(cardIndex=%d,axNo=%d,count=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
// Stops one axis with one stop type. The trace prints ZOR_StopAxMove, which is the name to search
// for in a log.
inline constexpr auto kStopMove =
    Dsp(0x3202, 0x552, kAxSet, "ZOR_StopAxMove(cardIndex=%d,axNo=%d,stopType=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
// A mask and a matching word of stop types replace the axis number, so several axes are stopped by
// a single request instead of one after another.
inline constexpr auto kStopMoveBits =
    Dsp(0x3203, 0x553, kAxSet, "ZOR_StopMoveBits(cardIndex=%d,axMask=%lu,stopTypeBits=%lu);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
// The flag is sent even though its name calls it useless: it holds the second place in the
// request. Without it bitNo, stopType and diType would each move up one place.
inline constexpr auto kSetAxStopTrigPara = Dsp(
    0x3204, 0x554, kAxSet,
    "ZOR_SetAxStopTrigPara(cardIndex=%d,axNo=%d,uselessFlag=%d,bitNo=%d,stopType=%d,diType=%d);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>, In<4>, In<5>));
// The answer has the set row's layout without the axis, so the flag has to be fetched here too for
// the three values after it to land in the right outputs.
inline constexpr auto kGetAxStopTrigPara =
    Dsp(0x3205, 0x555, kAxGet,
        "ZOR_GetAxStopTrigPara(cardIndex=%d,axNo=%d,&pUselessFlag,&pBitNo,&pStopType,&pDiType);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>, Out<4>, Out<5>),
        Show(Line<2>(kInt, "pUselessFlag"), Line<3>(kInt, "pBitNo"), Line<4>(kInt, "pStopType"),
             Line<5>(kInt, "pDiType")));
inline constexpr auto kSetAxCurPos =
    Dsp(0x3206, 0x556, kAxSet, "ZOR_SetAxCurPos(cardIndex=%d,axNo=%d,setPos=%lf);rtn = 0x%X\n\n", Req(In<1>, In<2>));
// No position is passed, in contrast to kSetAxCurPos; the axis number is the whole request.
inline constexpr auto kSyncAxPos =
    Dsp(0x3207, 0x557, kAxSet, "ZOR_SyncAxPos(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>));

}  // namespace zor::axis_rows
