// The local board's rows: digital I/O, encoders and filters, capture, PWM,
// pulse outputs and data sampling, one Dsp definition per call.  The compare
// and position-synchronised output rows are in cmp_rows.h.
#pragma once
#include <cstdint>
#include <tuple>

#include "localio/localio.h"
#include "request/dsp.h"
#include "zor/zor_localio.h"

namespace zor::localio_rows {

using namespace zor::dsp;

// Set side always, Get side with its group.
inline constexpr DspTrace kLocalSet = TracedWhen(kTraceAlways);
// The Local, PulseDo and Sample Get rows each name a group of their own, so one family's reads can
// be recorded while the others stay quiet. A Get row given a kLocalSet kind of trace would be
// recorded on every call.
inline constexpr DspTrace kLocalGet = TracedWhen(TraceWhen(TraceGroup::Local));
inline constexpr DspTrace kPulseSet = TracedWhen(kTraceAlways);
inline constexpr DspTrace kPulseGet = TracedWhen(TraceWhen(TraceGroup::PulseDo));
inline constexpr DspTrace kSampleSet = TracedWhen(kTraceAlways);
inline constexpr DspTrace kSampleGet = TracedWhen(TraceWhen(TraceGroup::Sample));

// ---- digital I/O, encoders and filters
inline constexpr auto kSetLocalDiFilterTime =
    Dsp(0x2100, 0x410, kLocalSet, "ZOR_SetLocalDiFilterTime(cardIndex=%d,&filterTime);rtn = 0x%X\n\n", Req(In<1>),
        Show(Value([](const auto& a) { return tv::UInt("filterTime", std::get<1>(a)); })));
// How to read a row: the first number belongs to the trace record (0 in the untraced rows, the
// only number in the TraceOnly ones), the second is the request's code. Argument 0 is the card, so
// In<1> and Out<1> mean the first argument after it. With no Req part, as here, no argument
// besides the card goes into the call.
inline constexpr auto kGetLocalDiFilterTime =
    Dsp(0x2101, 0x411, kLocalGet, "ZOR_GetLocalDiFilterTime(cardIndex=%d,&pFilterTime);rtn = 0x%X\n\n", Ans(Out<1>),
        Show(Line<1>(kUInt, "pFilterTime")));
// The texts show an encoder index the calls do not have: 0.
inline constexpr auto kSetLocalEncFilterPara = Dsp(
    0x2102, 0x430, kLocalSet,
    "ZOR_SetLocalEncFilterPara(cardIndex=%d,index=%d,filterDepth=%d,filterCoef=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>),
    TextArgs([](const auto& a) { return std::tuple{std::get<0>(a), 0, std::get<1>(a), std::get<2>(a)}; }));
// The text has two conversions before the result, but after the card this call has only pointers.
// TextArgs therefore supplies the card and the fixed 0; without it the second %d would have no
// number to print.
inline constexpr auto kGetLocalEncFilterPara = Dsp(
    0x2103, 0x431, kLocalGet,
    "ZOR_GetLocalEncFilterPara(cardIndex=%d,index=%d,&pFilterDepth,&pFilterCoef);rtn = 0x%X\n\n", Ans(Out<1>, Out<2>),
    Show(Line<1>(kInt, "pFilterDepth"), Line<2>(kInt, "pFilterCoef")),
    TextArgs([](const auto& a) { return std::tuple{std::get<0>(a), 0}; }));
// Only the first direction is shown.
inline constexpr auto kSetLocalEncDir =
    Dsp(0x2108, 0x432, kLocalSet, "ZOR_SetLocalEncDir(cardIndex=%d,index=%d,&pDir,count=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<3>, Each<ArgN<3>, Col<2>>), Show(Line<2>(kInt, "pDir")));
// count directions starting at index, one answer word each, so a full answer's worth of words is
// the upper limit. The lower limit is INT16_MIN, the smallest 16-bit number: this check refuses no
// zero or negative count, only one that is too large.
inline constexpr auto kGetLocalEncDir =
    Dsp(0x2109, 0x433, kLocalGet, "ZOR_GetLocalEncDir(cardIndex=%d,index=%d,&pDirArray,count=%d);rtn = 0x%X\n\n",
        Checks(CardIndex, AllNotNull, InRange<3>(INT16_MIN, kDspAnswerWordsMax, ERR_COUNT_RANGE)), Req(In<1>, In<3>),
        Ans(Each<ArgN<3>, Col<2>>), Show(Lines<2, ArgN<3>>(kInt, "pDirArray")));
// The input number is sent and the value comes back through argument 2. No TextArgs is needed
// because card and diNo already stand in the order of the text's conversions.
inline constexpr auto kGetLocalDiBit =
    Dsp(0x2203, 0x420, kLocalGet, "ZOR_GetLocalDiBit(cardIndex=%d,diNo=%d,&pValue);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "pValue")));
// The bit's text shows the value, not the bit number.
inline constexpr auto kSetLocalDoBit =
    Dsp(0x2204, 0x421, kLocalSet, "ZOR_SetLocalDoBit(cardIndex=%d,value=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>),
        TextArgs([](const auto& a) { return std::tuple{std::get<0>(a), std::get<2>(a)}; }));
// Here the text does show the output's number, unlike the Set row above, so the arguments are used
// as they come.
inline constexpr auto kGetLocalDoBit =
    Dsp(0x2205, 0x422, kLocalGet, "ZOR_GetLocalDoBit(cardIndex=%d,doIndex=%d,&pValue);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "pValue")));
inline constexpr auto kGetLocalDi = Dsp(0x2200, 0x423, kLocalGet, "ZOR_GetLocalDi(cardIndex=%d,&pValue);rtn = 0x%X\n\n",
                                        Ans(Out<1>), Show(Line<1>(kInt, "pValue")));
inline constexpr auto kSetLocalDo =
    Dsp(0x2201, 0x424, kLocalSet, "ZOR_SetLocalDo(cardIndex=%d,value=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kGetLocalDo = Dsp(0x2202, 0x425, kLocalGet, "ZOR_GetLocalDo(cardIndex=%d,&pValue);rtn = 0x%X\n\n",
                                        Ans(Out<1>), Show(Line<1>(kInt, "pValue")));
// pulseNum travels sign-extended to 32 bits.
inline constexpr auto kSetLocalDoBitPulse =
    Dsp(0x2206, 0x426, kLocalSet,
        "ZOR_SetLocalDoBitPulse(cardIndex=%d,doIndex=%d,enable=%d,highLevelTime=%u,lowLevelTime=%u,pulseNum=%d,"
        "firstLevel=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>, In<5, Wire::U32>, In<6>));
// Sets a single encoder per call; the Get row below reads a run of them.
inline constexpr auto kSetLocalEncPos =
    Dsp(0x2220, 0x434, kLocalSet, "ZOR_SetLocalEncPos(cardIndex=%d,index=%d,encPos=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
// Positions are 32-bit and take two answer words each, hence half of kDspAnswerWordsMax as the
// largest count. With the full limit of kGetLocalEncDir, a long run would need twice the words an
// answer can hold. Zero and negative counts pass this check too.
inline constexpr auto kGetLocalEncPos =
    Dsp(0x2221, 0x435, kLocalGet, "ZOR_GetLocalEncPos(cardIndex=%d,index=%d,&pEncPosArray,count=%d);rtn = 0x%X\n\n",
        Checks(CardIndex, AllNotNull, InRange<3>(INT16_MIN, kDspAnswerWordsMax / 2, ERR_COUNT_RANGE)), Req(In<1>, In<3>),
        Ans(Each<ArgN<3>, Col<2>>), Show(Lines<2, ArgN<3>>(kLong, "pEncPosArray")));
// Same shape and same halved limit as the positions: a velocity is also a two-word value.
inline constexpr auto kGetLocalEncVel =
    Dsp(0x2222, 0x436, kLocalGet, "ZOR_GetLocalEncVel(cardIndex=%d,index=%d,&pEncVelArray,count=%d);rtn = 0x%X\n\n",
        Checks(CardIndex, AllNotNull, InRange<3>(INT16_MIN, kDspAnswerWordsMax / 2, ERR_COUNT_RANGE)), Req(In<1>, In<3>),
        Ans(Each<ArgN<3>, Col<2>>), Show(Lines<2, ArgN<3>>(kLong, "pEncVelArray")));
// The export reads the state through the system family's call.
inline constexpr auto kGetLocalBoardWorkSts = TraceOnly(
    0x2001, kLocalGet, "ZOR_GetLocalBoardWorkSts(cardIndex=%d,&pValue);rtn = 0x%X\n\n", Show(Line<1>(kInt, "pValue")));

// ---- capture
inline constexpr auto kSetLocalCaptMode =
    Dsp(0x2300, 0x440, kLocalSet, "ZOR_SetLocalCaptMode(cardIndex=%d,encIndex=%d,diIndex=%d,edge=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
// The text shows the input index read back in its diIndex place.
inline constexpr auto kGetLocalCaptMode = Dsp(
    0x2301, 0x441, kLocalGet, "ZOR_GetLocalCaptMode(cardIndex=%d,encIndex=%d,diIndex=%d,&pEdge);rtn = 0x%X\n\n",
    Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<3>(kInt, "pEdge")), TextArgs([](const auto& a) {
      // The argument is the caller's pointer, not the index itself, so the text has to read
      // through it. It shows the card's answer only because the text is made after the answer has
      // been stored.
      const uint16_t* di = std::get<2>(a);
      // A null pointer from the caller must not be followed just to write the text; 0 is shown in
      // its place.
      return std::tuple{std::get<0>(a), std::get<1>(a), di != nullptr ? *di : uint16_t{0}};
    }));
inline constexpr auto kGetLocalCaptStatus =
    Dsp(0x2302, 0x442, kLocalGet,
        "ZOR_GetLocalCaptStatus(cardIndex=%d,index=%d,&pSts,&pPosVal,&pNegVal);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>, Out<4>),
        Show(Line<2>(kInt, "pSts"), Line<3>(kLong, "pPosVal"), Line<4>(kLong, "pNegVal")));
// The edge chosen here decides how many values each capture leaves in the list: two for mode 2,
// otherwise one. PieceValues has to be given the same mode when the list is read.
inline constexpr auto kSetLocalCaptRepeatMode = Dsp(
    0x2303, 0x443, kLocalSet,
    "ZOR_SetLocalCaptRepeatMode(cardIndex=%d,encIndex=%d,diIndex=%d,edge=%d,captCount=%d);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>, In<4>));
// The three answers come back in the order in which the Set row sends them: input, edge, count.
inline constexpr auto kGetLocalCaptRepeatMode = Dsp(
    0x2304, 0x444, kLocalGet,
    "ZOR_GetLocalCaptRepeatMode(cardIndex=%d,encIndex=%d,&pDiIndex,&pEdge,&pCaptCount);rtn = 0x%X\n\n", Req(In<1>),
    Ans(Out<2>, Out<3>, Out<4>),
    Show(Line<2>(kInt, "pDiIndex"), Line<3>(kInt, "pEdge"), Line<4>(kInt, "pCaptCount")));
inline constexpr auto kGetLocalCaptRepeatStatus =
    Dsp(0x2305, 0x445, kLocalGet,
        "ZOR_GetLocalCaptRepeatStatus(cardIndex=%d,encIndex=%d,&pCaptSts,&pCaptCount);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pCaptSts"), Line<3>(kInt, "pCaptCount")));
// One piece of the repeat list: (card, encIndex, first, n, destination,
// edge mode); n captures of one value each, or two in edge mode 2.
struct PieceValues {
  // Gives Each the number of values to store for a piece. It follows from the arguments alone, so
  // the answer reader is accepted but not used.
  template <class Tup>
  static int64_t Get(const Tup& a, const AnswerReader* = nullptr) {
    // Widened to 64 bits before the doubling below, so the product cannot overflow whatever
    // integer type the row's argument has.
    const int64_t n = std::get<3>(a);
    // A count below 1 gives 0 values, never a negative length. With n = 20, edge mode 2 gives 40
    // values, a full piece, while any other mode gives 20 and needs n = 40 to reach the same size.
    return n < 1 ? 0 : n * (std::get<5>(a) == kCaptEdgeBoth ? 2 : 1);
  }
};
// Only the encoder, the first capture and n are sent. The destination and the edge mode stay on
// the host, where the mode merely sizes the answer, so a mode that differs from the card's setting
// would make the expected length wrong. Untraced, because one call may take many pieces and is
// recorded once, by the row below.
inline constexpr auto kCaptRepeatPiece =
    Dsp(0, 0x446, kUntraced, "", Req(In<1>, In<2>, In<3>), Ans(Each<PieceValues, Col<4>>));
// The first count values of the caller's array, whatever the result: it
// holds count values, and the record only reads them.
inline constexpr auto kGetLocalCaptRepeatPos = TraceOnly(
    0x2306, kLocalGet,
    "ZOR_GetLocalCaptRepeatPos(cardIndex=%d,encIndex=%d,startNo=%d,count=%d,&pCaptPosArray);rtn = 0x%X\n\n",
    Show(Lines<4, ArgN<3>>(kLong, "pCaptPosArray")));

// ---- PWM: the texts of the parameter pair show a mode the calls do not
// have (0).
inline constexpr auto kSetLocalPwmPara = Dsp(
    0x2400, 0x450, kLocalSet,
    "ZOR_SetLocalPwmPara(cardIndex=%d,chn=%d,pwmMode=%d,frequency=%d,dutyRatio=%lf);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>),
    TextArgs([](const auto& a) { return std::tuple{std::get<0>(a), std::get<1>(a), 0, std::get<2>(a), std::get<3>(a)}; }));
// No argument holds a mode, so its line comes from a Value that ignores the arguments and prints
// 0. The first line needs no TextArgs here: card and chn are the only conversions before the
// result.
inline constexpr auto kGetLocalPwmPara =
    Dsp(0x2401, 0x451, kLocalGet,
        "ZOR_GetLocalPwmPara(cardIndex=%d,chn=%d,&pPwmMode,&pFrequency,&pDutyRatio);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>),
        Show(Value([](const auto&) { return tv::Int("pPwmMode", int16_t{0}); }), Line<2>(kLong, "pFrequency"),
             Line<3>(kDouble, "pDutyRatio")));
// Sends the frequency without a duty ratio; the next row does the reverse. kSetLocalPwmPara
// carries both in one request.
inline constexpr auto kSetLocalPwmFrq = Dsp(
    0x2402, 0x452, kLocalSet, "ZOR_SetLocalPwmFrq(cardIndex=%d,chn=%d,frequency=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
inline constexpr auto kSetLocalPwmDuty = Dsp(
    0x2403, 0x453, kLocalSet, "ZOR_SetLocalPwmDuty(cardIndex=%d,chn=%d,dutyRatio=%lf);rtn = 0x%X\n\n", Req(In<1>, In<2>));
inline constexpr auto kSetLocalPwmOnOffDelay =
    Dsp(0x2404, 0x454, kLocalSet, "ZOR_SetLocalPwmOnOffDelay(cardIndex=%d,chn=%d,onOff=%d,delay=%u);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));

// ---- pulse outputs
inline constexpr auto kSetPulseDoMap = Dsp(
    0x5200, 0x2700, kPulseSet, "ZOR_SetPulseDoMap(cardIndex=%d,index=%d,doIndex=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
// Traced under the Set call's name.
inline constexpr auto kGetPulseDoMap =
    Dsp(0x5201, 0x2701, kPulseGet, "ZOR_SetPulseDoMap(cardIndex=%d,index=%d,&pDoIndex);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "pDoIndex")));
// pulseNum goes out without the Wire::U32 widening that kSetLocalDoBitPulse uses, and after
// firstLevel, so the two pulse requests are not interchangeable.
inline constexpr auto kEnablePulseDo = Dsp(
    0x5202, 0x2702, kPulseSet,
    "ZOR_EnablePulseDo(cardIndex=%d,index=%d,highLevTime=%d,lowLevTime=%d,firstLevel=%d,pulseNum=%d);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>, In<4>, In<5>));
inline constexpr auto kDisablePulseDo =
    Dsp(0x5203, 0x2703, kPulseSet, "ZOR_DisablePulseDo(cardIndex=%d,index=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kGetPulseDoStatus =
    Dsp(0x5205, 0x2705, kPulseGet, "ZOR_GetPulseDoStatus(cardIndex=%d,index=%d,&pStatus);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "pStatus")));
// Same arguments in the same order as kEnablePulseDo. Only the codes and the text tell the rows
// apart, so a mix-up would compile without complaint.
inline constexpr auto kSetPulseDoOutputParam =
    Dsp(0x5206, 0x2706, kPulseSet,
        "ZOR_SetPulseDoOutputParam(cardIndex=%d,index=%d,highLevTime=%d,lowLevTime=%d,firstLevel=%d,pulseNum=%d);"
        "rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>, In<5>));
inline constexpr auto kGetPulseDoOutputParam = Dsp(
    0x5207, 0x2707, kPulseGet,
    "ZOR_GetPulseDoOutputParam(cardIndex=%d,index=%d,&pHighLevTime,&pLowLevTime,&pFirstLevel,&pPulseNum);"
    "rtn = 0x%X\n\n",
    Req(In<1>), Ans(Out<2>, Out<3>, Out<4>, Out<5>),
    Show(Line<2>(kInt, "pHighLevTime"), Line<3>(kInt, "pLowLevTime"), Line<4>(kInt, "pFirstLevel"),
         Line<5>(kInt, "pPulseNum")));
// endLevel comes before pulseNum, which moves pulseNum from argument 5 to 6. Reusing the argument
// list of the row without Ex would send endLevel in the place of the pulse count and drop the
// count itself.
inline constexpr auto kSetPulseDoOutputParamEx =
    Dsp(0x5208, 0x2708, kPulseSet,
        "ZOR_SetPulseDoOutputParamEx(cardIndex=%d,index=%d,highLevTime=%d,lowLevTime=%d,firstLevel=%d,endLevel=%d,"
        "pulseNum=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>, In<5>, In<6>));
// The same shift applies to the answers: Out<5> is the end level and Out<6> the pulse count.
inline constexpr auto kGetPulseDoOutputParamEx = Dsp(
    0x5209, 0x2709, kPulseGet,
    "ZOR_GetPulseDoOutputParamEx(cardIndex=%d,index=%d,&pHighLevTime,&pLowLevTime,&pFirstLevel,&pEndLevel,"
    "&pPulseNum);rtn = 0x%X\n\n",
    Req(In<1>), Ans(Out<2>, Out<3>, Out<4>, Out<5>, Out<6>),
    Show(Line<2>(kInt, "pHighLevTime"), Line<3>(kInt, "pLowLevTime"), Line<4>(kInt, "pFirstLevel"),
         Line<5>(kInt, "pEndLevel"), Line<6>(kInt, "pPulseNum")));

// ---- data sampling
using SampleParaWire =
    Rec<&TSamplePara::interval, &TSamplePara::trigType, &TSamplePara::delay, &TSamplePara::diNo, &TSamplePara::diLevel>;
// The members are sent in the order SampleParaWire lists them, not as a copy of the structure's
// memory, so reordering that list changes the request. The Show lines are a separate list: a new
// member has to be added to both.
inline constexpr auto kConfigSamplePara =
    Dsp(0xA000, 0x6000, kSampleSet, "ZOR_ConfigSamplePara(cardIndex=%d,&pSamplePara);rtn = 0x%X\n\n",
        Req(InRec<1, SampleParaWire>),
        Show(Member<1, &TSamplePara::interval>(kInt, "pSamplePara.interval"),
             Member<1, &TSamplePara::trigType>(kInt, "pSamplePara.trigType"),
             Member<1, &TSamplePara::delay>(kInt, "pSamplePara.delay"),
             Member<1, &TSamplePara::diNo>(kInt, "pSamplePara.diNo"),
             Member<1, &TSamplePara::diLevel>(kInt, "pSamplePara.diLevel")));
// Three words an entry: 90 entries fill the request.
inline constexpr int kSampleEntriesMax = kDspAnswerWordsMax / 3;
// The count goes first, then the entries, each a one-word type and a two-word index: a count of 2
// is followed by 6 words. Zip gets kSampleEntriesMax as its bound, so that an oversized count does
// not set how far the text reads into the caller's arrays.
inline constexpr auto kConfigSampleData = Dsp(
    0xA001, 0x6001, kSampleSet,
    "ZOR_ConfigSampleData(cardIndex=%d,count=%d,&pDataTypeArray,&pDataIndexArray);rtn = 0x%X\n\n",
    Req(In<1>, Each<ArgN<1>, Col<2>, Col<3>>),
    Show(Zip<ArgN<1>, kSampleEntriesMax>(Column<2>(kInt, "pDataTypeArray"), Column<3>(kLong, "pDataIndexArray"))));
inline constexpr auto kConfigSampleEnable =
    Dsp(0xA002, 0x6002, kSampleSet, "ZOR_ConfigSampleEnable(cardIndex=%d,enable=%d);rtn = 0x%X\n\n", Req(In<1>));
// There is no index argument in this call, so the outputs start at argument 1, directly after the
// card.
inline constexpr auto kGetSampleStatus =
    Dsp(0xA003, 0x6003, kSampleGet, "ZOR_GetSampleStatus(cardIndex=%d,&pStatus,&pLen,&pLeakageCount);rtn = 0x%X\n\n",
        Ans(Out<1>, Out<2>, Out<3>),
        Show(Line<1>(kInt, "pStatus"), Line<2>(kLong, "pLen"), Line<3>(kLong, "pLeakageCount")));
// The amount of data: packs and words per pack.
inline constexpr auto kSampleDataAmount = Dsp(0, 0x6004, kUntraced, "", Ans(Out<1>, Out<2>));
// Only the record of the call; the exchange itself is SampleGetData's, which asks for the amount
// and then reads the data block. Line, not Lines, shows just the first data word, where a full
// block of 4096 bytes holds 2048 of them. The words per pack have no argument here and so do not
// appear in the text.
inline constexpr auto kGetSampleData =
    TraceOnly(0xA004, kSampleGet, "ZOR_GetSampleData(cardIndex=%d,&pPackNum,&pDataArray);rtn = 0x%X\n\n",
              Show(Line<1>(kInt, "pPackNum"), Line<2>(kInt, "pDataArray")));

}  // namespace zor::localio_rows
