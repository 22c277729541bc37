// Electronic gear: one Dsp definition per call.  The Set side is traced
// whenever tracing is on, the two readers with group 10.
#pragma once
#include "request/dsp.h"
#include "zor/zor_gear.h"

namespace zor::gear_rows {

using namespace zor::dsp;

inline constexpr DspTrace kGearSet = TracedWhen(kTraceAlways);
inline constexpr DspTrace kGearGet = TracedWhen(TraceWhen(TraceGroup::Gear));

// The gear record, described once in wire order: the card takes the master
// type before the master number.  The lines keep the record's order and
// leave out extra.
inline constexpr auto kGearParam = Describe(
    Field<&TGearParam::masterScale>{kLong, "pGearParam.masterScale"},
    Field<&TGearParam::slaveScale>{kLong, "pGearParam.slaveScale"},
    Field<&TGearParam::masterType>{kInt, "pGearParam.masterType"},
    Field<&TGearParam::masterNo>{kInt, "pGearParam.masterNo"},
    Field<&TGearParam::dirMode>{kInt, "pGearParam.dirMode"}, Field<&TGearParam::extra>{kULong, "pGearParam.extra"});
using GearWire = RecOf<kGearParam>;
inline constexpr auto kGearLines = Show(RecordLines<2, 0, 1, 3, 2, 4>(kGearParam));

inline constexpr auto kGearPrf =
    Dsp(0x3600, 0x1100, kGearSet, "ZOR_GearPrf(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kGearSetParam =
    Dsp(0x3601, 0x1101, kGearSet, "ZOR_GearSetParam(cardIndex=%d,axNo=%d,&pGearParam);rtn = 0x%X\n\n",
        Req(In<1>, InRec<2, GearWire>), kGearLines);
inline constexpr auto kGearGetParam =
    Dsp(0x3602, 0x1102, kGearGet, "ZOR_GearGetParam(cardIndex=%d,axNo=%d,&pGearParam);rtn = 0x%X\n\n", Req(In<1>),
        Ans(OutRec<2, GearWire>), kGearLines);
inline constexpr auto kGearStart =
    Dsp(0x3605, 0x1105, kGearSet, "ZOR_GearStart(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>));
// The stop type goes to the card but not into the call text.
inline constexpr auto kGearStop =
    Dsp(0x3606, 0x1106, kGearSet, "ZOR_GearStop(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
inline constexpr auto kGearGetStatus =
    Dsp(0x3607, 0x1107, kGearGet, "ZOR_GearGetStatus(cardIndex=%d,axNo=%d,&pStatus,&pErr);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pStatus"), Line<3>(kInt, "pErr")));
inline constexpr auto kGearUpdateScale = Dsp(
    0x3608, 0x1108, kGearSet,
    "ZOR_GearUpdateScale(cardIndex=%d,axNo=%d,masterScale=%d,slaveScale=%d,masterDis=%d);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>, In<4>));

}  // namespace zor::gear_rows
