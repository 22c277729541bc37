// Shared pieces of the axis family's Dsp definitions: the trace sides and the
// wire order of the axis records.
#pragma once
#include "api/dsp_export.h"
#include "zor/zor_axis.h"

namespace zor::axis_defs {

using namespace zor::dsp;

// Axis parameters and status: Set side always, Get side with group 1.
inline constexpr DspTrace kAxSet = TracedWhen(kTraceAlways);
inline constexpr DspTrace kAxGet = TracedWhen(TraceWhen(TraceGroup::Axis));
// Point-to-point and jog: Get side with group 7.
inline constexpr DspTrace kPtpSet = TracedWhen(kTraceAlways);
inline constexpr DspTrace kPtpGet = TracedWhen(TraceWhen(TraceGroup::Ptp));
// The torque read is traced with the EtherCAT family's Get side.
inline constexpr DspTrace kEcatGet = TracedWhen(TraceWhen(TraceGroup::Ecat));

using MtParaWire = Rec<&TMtPara::bgVel, &TMtPara::maxVel, &TMtPara::maxAcc, &TMtPara::maxDec, &TMtPara::maxJerk,
                       &TMtPara::stopDec, &TMtPara::eStopDec>;
// The card takes the soft limits first.
using AttriWire = Rec<&TAxAttriPara::softPosLimitPos, &TAxAttriPara::softNegLimitPos, &TAxAttriPara::arrivalBand,
                      &TAxAttriPara::arrivalTime, &TAxAttriPara::errorLmt>;
using CheckEnWire = Rec<&TAxCheckEn::alarmEn, &TAxCheckEn::softLmtEn, &TAxCheckEn::hwLmtEn, &TAxCheckEn::errorLmtEn>;

// Value lines of the records (argument 2 of every call that carries one), in
// record order.
inline constexpr auto kMtParaLines =
    Show(Member<2, &TMtPara::bgVel>(kDouble, "pMtPara.bgVel"), Member<2, &TMtPara::maxVel>(kDouble, "pMtPara.maxVel"),
         Member<2, &TMtPara::maxAcc>(kDouble, "pMtPara.maxAcc"), Member<2, &TMtPara::maxDec>(kDouble, "pMtPara.maxDec"),
         Member<2, &TMtPara::maxJerk>(kDouble, "pMtPara.maxJerk"),
         Member<2, &TMtPara::stopDec>(kDouble, "pMtPara.stopDec"),
         Member<2, &TMtPara::eStopDec>(kDouble, "pMtPara.eStopDec"));
inline constexpr auto kAttriLines = Show(Member<2, &TAxAttriPara::arrivalBand>(kInt, "pAxAttriPara.arrivalBand"),
                                         Member<2, &TAxAttriPara::arrivalTime>(kUInt, "pAxAttriPara.arrivalTime"),
                                         Member<2, &TAxAttriPara::errorLmt>(kLong, "pAxAttriPara.errorLmt"),
                                         Member<2, &TAxAttriPara::softPosLimitPos>(kLong, "pAxAttriPara.softPosLimitPos"),
                                         Member<2, &TAxAttriPara::softNegLimitPos>(kLong, "pAxAttriPara.softNegLimitPos"));
inline constexpr auto kCheckEnLines = Show(Member<2, &TAxCheckEn::alarmEn>(kInt, "pAxCheckEn.alarmEn"),
                                           Member<2, &TAxCheckEn::softLmtEn>(kInt, "pAxCheckEn.softLmtEn"),
                                           Member<2, &TAxCheckEn::hwLmtEn>(kInt, "pAxCheckEn.hwLmtEn"),
                                           Member<2, &TAxCheckEn::errorLmtEn>(kInt, "pAxCheckEn.errorLmtEn"));

}  // namespace zor::axis_defs
