// CiA 402 drives run through the motion processor's axis table: homing,
// modes, limits, profiles, capture and touch probe, one Dsp row each.  The
// axis word is the card's axis number.
#pragma once
#include "ecat/ecat_io_rows.h"
#include "request/dsp.h"
#include "zor/zor_ecat_io.h"

namespace zor::ecat_cia402_rows {

using namespace zor::dsp;
using ecat_io_rows::IoGet;
using ecat_io_rows::kEcatGet;
using ecat_io_rows::kEcatSet;
using ecat_io_rows::kReadU16Max;

// Answer items that follow a CountOut<> only when the value it decoded is
// not 0 (a status word behind which the card sends data only when it is set).
template <class... T>
struct WhenReportedItem {
  // The nested items, held by value so that a whole row can stay a constexpr object.
  std::tuple<T...> items;
  // Takes its turn in the row's answer list after the CountOut<>, because it relies on the number
  // that item left in r.reported. The number serves only as a yes or no here: a status of 3 still
  // reads the listed items once each, not three times.
  template <class Tup>
  void Pop(AnswerReader& r, const Tup& a) const {
    // With a reported 0 nothing is taken from the answer and the caller's outputs behind these
    // items are not written, so they keep whatever they held before the call.
    if (!r.ok || r.reported == 0) return;
    // The comma fold runs left to right, so the items are read in the order they were listed,
    // which has to be the order in which the card sends them.
    std::apply([&](const auto&... it) { (it.Pop(r, a), ...); }, items);
  }
};
// Deduces the item types, so a row can write WhenReported(Out<3>, Out<4>) without spelling out the
// template arguments.
template <class... T>
constexpr WhenReportedItem<T...> WhenReported(T... items) {
  // The outer braces fill the aggregate, the inner ones its tuple.
  return {{items...}};
}

// ---- homing: the requests of the sequences, and the plain calls
inline constexpr uint16_t kModeHoming = 6;
// Like kModeHoming, this number is used in three places: as the mode word of kSetHomingModeDsp,
// cut to one byte when written to object 0x6060, and compared with the byte read from 0x6061. It
// must therefore fit in 8 bits, or the comparison in AwaitMode could not match.
inline constexpr uint16_t kModeCsp = 8;
// (card, axNo, mode)
inline constexpr auto kSetHomingModeDsp = Dsp(0, 0x150, kUntraced, "", Req(In<1>, In<2>));
// (card, axNo)
inline constexpr auto kStartEcatHoming =
    Dsp(0x1502, 0x151, kEcatSet, "ZOR_StartEcatHoming(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>));
// EcatFinishHoming sends this before it touches the mode. If the request fails, the sequence ends
// there and no switch to cyclic position mode is tried.
inline constexpr auto kStopEcatHoming =
    Dsp(0x1503, 0x152, kEcatSet, "ZOR_StopEcatHoming(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>));
// Built by the IoGet shape: the axis word goes out, one value comes back into argument 2, and that
// value gets its own trace line.
inline constexpr auto kGetHomingStatus = IoGet(
    0x1505, 0x153, kEcatGet, "ZOR_GetHomingStatus(cardIndex=%d,axNo=%d,&pStatus);rtn = 0x%X\n\n", kInt, "pStatus");
// Item numbers are positions in the call, counted from the card index as 0. In<1> is thus axNo and
// In<2> is prbDiBitNo; the card index is not among the request items.
inline constexpr auto kSetEcatAxProbeMaskBit =
    Dsp(0x1540, 0x160, kEcatSet, "ZOR_SetEcatAxProbeMaskBit(cardIndex=%d,axNo=%d,prbDiBitNo=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
inline constexpr auto kGetEcatAxProbeMaskBit =
    IoGet(0x1541, 0x161, kEcatGet, "ZOR_GetEcatAxProbeMaskBit(cardIndex=%d,axNo=%d,&pPrbDiBitNo);rtn = 0x%X\n\n",
          kInt, "pPrbDiBitNo");
// Carries the method, speeds, acceleration and offset in the request itself, whereas
// kStartEcatHoming sends only the axis because EcatStartHoming has already written those values to
// the drive by SDO. The text has ten conversions: arguments 0 to 8, then the result. The %lf ones
// need arguments 5 to 8 to be floating point.
inline constexpr auto kStartEcatAxCSPHoming =
    Dsp(0x1542, 0x162, kEcatSet,
        "ZOR_StartEcatAxCSPHoming(cardIndex=%d,axNo=%d,method=%d,dir=%d,level=%d,hVel=%lf,lVel=%lf,acc=%lf,"
        "offset=%lf);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>, In<5>, In<6>, In<7>, In<8>));
inline constexpr auto kStopEcatAxCSPHoming =
    Dsp(0x1543, 0x163, kEcatSet, "ZOR_StopEcatAxCSPHoming(cardIndex=%d,axNo=%d,stopMode=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
// Two values are read, in the order pSts, pExtra, but only pSts has a trace line.
inline constexpr auto kGetEcatAxCSPHomingSts =
    Dsp(0x1544, 0x164, kEcatGet, "ZOR_GetEcatAxCSPHomingSts(cardIndex=%d,axNo=%d,&pSts,&pExtra);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pSts")));
inline constexpr auto kFinishEcatAxCSPHoming =
    Dsp(0x1545, 0x165, kEcatSet, "ZOR_FinishEcatAxCSPHoming(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>));

// The sequences (ecat/ecat_cia402.cpp): trace sides only.
inline constexpr auto kSetEcatHomingPara =
    TraceOnly(0x1500, kEcatSet,
              "ZOR_SetEcatHomingPara(cardIndex=%d,axNo=%d,method=%d,highVel=%lu,lowVel=%lu,acc=%lu,offset=%ld);"
              "rtn = 0x%X\n\n");
// Has no command code, since the work is a sequence: EcatSetHomingMode sends kSetHomingModeDsp,
// writes the mode by SDO where the process data lacks it, and polls the display.
inline constexpr auto kSetEcatHomingMode =
    TraceOnly(0x1501, kEcatSet, "ZOR_SetEcatHomingMode(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n");
// The sequence behind this sleeps before each of its reads, so a drive that never shows mode 8
// holds the caller for 11 x 100 ms = 1.1 s of sleep, plus the reads themselves.
inline constexpr auto kExitEcatHomingMode =
    TraceOnly(0x1504, kEcatSet, "ZOR_ExitEcatHomingMode(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n");
// The call text can only name the structure, so its fields are traced one by one through pointer
// argument 2. Their order here is that of the trace, not of the SDO writes, where the offset comes
// last.
inline constexpr auto kStartHoming =
    TraceOnly(0x1508, kEcatSet, "ZOR_StartHoming(cardIndex=%d,axNo=%d,&pHomingPara);rtn = 0x%X\n\n",
              Show(Member<2, &THomingPara::homeMethod>(kInt, "pHomingPara.homeMethod"),
                   Member<2, &THomingPara::offset>(kLong, "pHomingPara.offset"),
                   Member<2, &THomingPara::highVel>(kULong, "pHomingPara.highVel"),
                   Member<2, &THomingPara::lowVel>(kULong, "pHomingPara.lowVel"),
                   Member<2, &THomingPara::acc>(kULong, "pHomingPara.acc")));
// Sleeps 100 ms once after the stop request, then only between reads: at worst 100 + 10 x 100 ms =
// 1.1 s.
inline constexpr auto kFinishHoming =
    TraceOnly(0x1509, kEcatSet, "ZOR_FinishHoming(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n");

// ---- modes, limits and profiles
// The low 16 bits of a u32 shown as a signed number.
inline constexpr auto kLowHalfSigned =
    TextArgs([](const auto& a) { return std::tuple{std::get<0>(a), std::get<1>(a), static_cast<int16_t>(std::get<2>(a))}; });

// A single request: it does not wait for the drive's mode display as SwitchToHoming and
// SwitchToCsp do.
inline constexpr auto kSetEcatAxMode = Dsp(
    0x1600, 0x180, kEcatSet, "ZOR_SetEcatAxMode(cardIndex=%d,axNo=%d,ctrlMode=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
inline constexpr auto kGetEcatAxMode = IoGet(
    0x1601, 0x181, kEcatGet, "ZOR_GetEcatAxMode(cardIndex=%d,axNo=%d,&pCtrlMode);rtn = 0x%X\n\n", kInt, "pCtrlMode");
inline constexpr auto kGetEcatAxDi =
    IoGet(0x1602, 0x182, kEcatGet, "ZOR_GetEcatAxDi(cardIndex=%d,axNo=%d,&pDigitalInput);rtn = 0x%X\n\n", kULong,
          "pDigitalInput");
// kLowHalfSigned alters only the trace text, while the request takes the argument itself. For
// doVal 0x18000 the text shows -32768.
inline constexpr auto kSetEcatAxDo = Dsp(0x1603, 0x183, kEcatSet,
                                         "ZOR_SetEcatAxDo(cardIndex=%d,axNo=%d,doVal=%d);rtn = 0x%X\n\n",
                                         Req(In<1>, In<2>), kLowHalfSigned);
// The value line is not cut to 16 bits as the Set text is: 0x18000 reads 98304 here.
inline constexpr auto kGetEcatAxDo = IoGet(
    0x1604, 0x184, kEcatGet, "ZOR_GetEcatAxDo(cardIndex=%d,axNo=%d,&pDoVal);rtn = 0x%X\n\n", kULong, "pDoVal");
inline constexpr auto kGetEcatAxErrCode =
    IoGet(0x1605, 0x185, kEcatGet, "ZOR_GetEcatAxErrCode(cardIndex=%d,axNo=%d,&pErrorCode);rtn = 0x%X\n\n", kInt,
          "pErrorCode");
inline constexpr auto kSetEcatAxMaxVelLmt =
    Dsp(0x1606, 0x186, kEcatSet, "ZOR_SetEcatAxMaxVelLmt(cardIndex=%d,axNo=%d,maxVel=%lu);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
inline constexpr auto kGetEcatAxMaxVelLmt =
    IoGet(0x1607, 0x187, kEcatGet, "ZOR_GetEcatAxMaxVelLmt(cardIndex=%d,axNo=%d,&pMaxVel);rtn = 0x%X\n\n", kULong,
          "pMaxVel");
inline constexpr auto kSetEcatAxPosTorqLmt =
    Dsp(0x1608, 0x188, kEcatSet, "ZOR_SetEcatAxPosTorqLmt(cardIndex=%d,axNo=%d,posTorqLmt=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
inline constexpr auto kGetEcatAxPosTorqLmt =
    IoGet(0x1609, 0x189, kEcatGet, "ZOR_GetEcatAxPosTorqLmt(cardIndex=%d,axNo=%d,&pPosTorqLmt);rtn = 0x%X\n\n",
          kUInt, "pPosTorqLmt");
inline constexpr auto kSetEcatAxNegTorqLmt =
    Dsp(0x160A, 0x18A, kEcatSet, "ZOR_SetEcatAxNegTorqLmt(cardIndex=%d,axNo=%d,negTorqLmt=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
inline constexpr auto kGetEcatAxNegTorqLmt =
    IoGet(0x160B, 0x18B, kEcatGet, "ZOR_GetEcatAxNegTorqLmt(cardIndex=%d,axNo=%d,&pNegTorqLmt);rtn = 0x%X\n\n",
          kUInt, "pNegTorqLmt");
inline constexpr auto kSetEcatAxMaxTorqLmt =
    Dsp(0x160C, 0x18C, kEcatSet, "ZOR_SetEcatAxMaxTorqLmt(cardIndex=%d,axNo=%d,maxTorqLmt=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
// Traced as signed, unlike the positive and negative torque limits, whose value lines are
// unsigned.
inline constexpr auto kGetEcatAxMaxTorqLmt =
    IoGet(0x160D, 0x18D, kEcatGet, "ZOR_GetEcatAxMaxTorqLmt(cardIndex=%d,axNo=%d,&pMaxTorqLmt);rtn = 0x%X\n\n", kInt,
          "pMaxTorqLmt");
inline constexpr auto kSetEcatAxOnThreshold =
    Dsp(0x1680, 0x190, kEcatSet, "ZOR_SetEcatAxOnThreshold(cardIndex=%d,axNo=%d,waitPeriod=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
// The value line carries another name than the argument.
inline constexpr auto kGetEcatAxOnThreshold =
    IoGet(0x1681, 0x191, kEcatGet, "ZOR_GetEcatAxOnThreshold(cardIndex=%d,axNo=%d,&waitPeriod);rtn = 0x%X\n\n", kUInt,
          "waitTime");
inline constexpr auto kStartEcatAxCsvPrf =
    Dsp(0x1700, 0x1A0, kEcatSet,
        "ZOR_StartEcatAxCsvPrf(cardIndex=%d,axNo=%d,tgtVel=%ld,acc=%ld,prfType=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>));
// Sends a new target velocity alone; acceleration and profile type are given only in
// kStartEcatAxCsvPrf.
inline constexpr auto kUpdateEcatAxCsvPrf =
    Dsp(0x1701, 0x1A1, kEcatSet, "ZOR_UpdateEcatAxCsvPrf(cardIndex=%d,axNo=%d,tgtVel=%ld);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
inline constexpr auto kGetEcatAxCsvPrfSts =
    IoGet(0x1702, 0x1A2, kEcatGet, "ZOR_GetEcatAxCsvPrfSts(cardIndex=%d,axNo=%d,&pStatus);rtn = 0x%X\n\n", kInt,
          "pStatus");
// Traced under the name of the target-torque call.
inline constexpr auto kStartEcatAxTorqPrf =
    Dsp(0x1720, 0x1B0, kEcatSet, "ZOR_SetEcatAxTgtTorq(cardIndex=%d,axNo=%d,tgtTrq=%d,time=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
// One torque per axis from axNo, the lines numbered by axis.
inline constexpr auto kGetEcatAxActTorq =
    Dsp(0x1721, 0x1B1, kEcatGet, "ZOR_GetEcatAxActTorq(cardIndex=%d,axNo=%d,&pActTrqArray,count=%d);rtn = 0x%X\n\n",
        Checks(CardIndex, AllNotNull, InRange<3>(1, kReadU16Max, ERR_COUNT_RANGE)), Req(In<1>, In<3>),
        Ans(Each<ArgN<3>, Col<2>>), Show(Lines<2, ArgN<3>, FirstArg<1>>(kInt, "pActTrqArray")));
// The text shows only the low half of the slope, so 70000 appears as 4464 (70000 - 65536).
inline constexpr auto kSetEcatAxTorqSlope =
    Dsp(0x1724, 0x1B3, kEcatSet, "ZOR_SetEcatAxTorqSlope(cardIndex=%d,axNo=%d,torqSlope=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>), kLowHalfSigned);
inline constexpr auto kGetEcatAxTorqSlope =
    IoGet(0x1725, 0x1B4, kEcatGet, "ZOR_GetEcatAxTorqSlope(cardIndex=%d,axNo=%d,&pTrqSlope);rtn = 0x%X\n\n", kLong,
          "pTrqSlope");
// Shares its call name in the trace with kStartEcatAxTorqPrf. The identifier, 0x1726 against
// 0x1720, and the absence of a time field tell the two apart.
inline constexpr auto kSetEcatAxTgtTorq =
    Dsp(0x1726, 0x1B5, kEcatSet, "ZOR_SetEcatAxTgtTorq(cardIndex=%d,axNo=%d,tgtTrq=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
inline constexpr auto kGetEcatAxTgtTorq = IoGet(
    0x1727, 0x1B6, kEcatGet, "ZOR_GetEcatAxTgtTorq(cardIndex=%d,axNo=%d,&pTgtTrq);rtn = 0x%X\n\n", kInt, "pTgtTrq");
// No call text: no record.
inline constexpr auto kSetEcatAxCapt = Dsp(0x1750, 0x1C0, kUntraced, "", Req(In<1>, In<2>, In<3>));
// The answer order is trigger type, then edge; swapping the two Out items would swap the caller's
// results.
inline constexpr auto kGetEcatAxCapt =
    Dsp(0x1751, 0x1C1, kEcatGet, "ZOR_GetEcatAxCapt(cardIndex=%d,axNo=%d,&pTrigType,&pEdge);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pTrigType"), Line<3>(kInt, "pEdge")));
// The positions follow the status only when it is set.
inline constexpr auto kGetEcatAxCaptStatus =
    Dsp(0x1752, 0x1C2, kEcatGet,
        "ZOR_GetEcatAxCaptStatus(cardIndex=%d,axNo=%d,&pSts,&pPosVal,&pNegVal);rtn = 0x%X\n\n", Req(In<1>),
        Ans(CountOut<2, 0xFFFF>, WhenReported(Out<3>, Out<4>)),
        Show(Line<2>(kInt, "pSts"), Line<3>(kLong, "pPosVal"), Line<4>(kLong, "pNegVal")));
inline constexpr auto kClrEcatAxCaptStatus =
    Dsp(0x1757, 0x1CC, kEcatSet, "ZOR_ClrEcatAxCaptStatus(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>));

// Touch probe: not traced.
inline constexpr auto kSetEcatAxProbeFun = Dsp(0x1760, 0x1E0, kUntraced, "", Req(In<1>, In<2>));
// IoGet builds a value line for every row, so a kind and a label must be passed even with
// kUntraced.
inline constexpr auto kGetEcatAxProbeFun = IoGet(0x1761, 0x1E1, kUntraced, "", kInt, "");
// Five separate outputs, arguments 2 to 6, filled in answer order.
inline constexpr auto kGetEcatAxProbeSts =
    Dsp(0x1762, 0x1E2, kUntraced, "", Req(In<1>), Ans(Out<2>, Out<3>, Out<4>, Out<5>, Out<6>));
// Four values are taken from the array in argument 2. No count is passed, so the caller's array
// must hold at least four.
inline constexpr auto kSetEcatAxProbeContinousCount =
    Dsp(0x1763, 0x1E8, kUntraced, "", Req(In<1>, Each<FixedN<4>, Col<2>>));
// Fills four elements in each of three arrays, arguments 2 to 4, so each needs room for four
// whatever the caller wants to use.
inline constexpr auto kGetEcatAxProbeContinousCount =
    Dsp(0x1764, 0x1E9, kUntraced, "", Req(In<1>), Ans(Each<FixedN<4>, Col<2>, Col<3>, Col<4>>));
// No single request does this: EcatGetProbeContinousData repeats kProbeDataChunk until count
// values have arrived.
inline constexpr auto kGetEcatAxProbeContinousData = TraceOnly(0x1765, kUntraced, "");
inline constexpr auto kSetEcatAxProbeContinousTable = Dsp(0x1766, 0x1EB, kUntraced, "", Req(In<1>, In<2>));
inline constexpr auto kGetEcatAxProbeContinousTable = IoGet(0x1767, 0x1EC, kUntraced, "", kInt, "");

// One request of the continuous probe data: (card, axNo, select, remaining,
// u32* values, u16* n); the card sends n, then n values.
inline constexpr int kProbeChunkMax = (DSP_CMD_WORD_MAX - 3) / 2;
// CountOut puts n into argument 5, and Reported then makes Each read that many values into
// argument 4. The limit matches the size of the caller's chunk array, so both must change
// together. The request names all that is still missing and the card decides how much to send:
// with 10 wanted and 6 reported, the next request asks for 4. A count of 0 still makes one
// request.
inline constexpr auto kProbeDataChunk =
    Dsp(0, 0x1EA, kUntraced, "", Req(In<1>, In<2>, In<3>), Ans(CountOut<5, kProbeChunkMax>, Each<Reported, Col<4>>));

}  // namespace zor::ecat_cia402_rows
