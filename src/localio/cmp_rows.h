// Rows of the local board's position compare (single and multi-channel
// ports), position-synchronised output and multi-axis compare.
#pragma once
#include <array>
#include <cstdint>
#include <cstdio>
#include <tuple>

#include "localio/localio_rows.h"

namespace zor::localio_rows {

// Configuration, data and enable calls of the multi-axis compare are traced whatever groups are
// on.
inline constexpr DspTrace kMultiAxCmpSet = TracedWhen(kTraceAlways);
// Multi-axis reads have their own trace group and do not follow kLocalGet, which the other reads
// in this header use.
inline constexpr DspTrace kMultiAxCmpGet = TracedWhen(TraceWhen(TraceGroup::MultiAxCmp));

// ---- single-channel compare
inline constexpr int kCmpPositionsMax = 50;
// The source's text shows compSrc in a dimension place.
inline constexpr auto kSetLocalCmpSrcCfg =
    Dsp(0x2501, 0x460, kLocalSet,
        "ZOR_SetLocalCmpSrcCfg(cardIndex=%d,portNo=%d,dimension=%d,&pCompSrcArray);rtn = 0x%X\n\n", Req(In<1>, In<2>));
// Five plain values go out in the order of the call, so the text already shows everything and
// there is no Show.
inline constexpr auto kSetLocalCmpOutputCfg = Dsp(
    0x2502, 0x461, kLocalSet,
    "ZOR_SetLocalCmpOutputCfg(cardIndex=%d,portNo=%d,ctrlMode=%d,stLevel=%d,outputType=%d,pulseWidth=%d);"
    "rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>, In<4>, In<5>));
// Status and count come back in one answer. The count is shown as kULong because it can outgrow
// the 16 bits of a kInt line.
inline constexpr auto kGetLocalCmpSts =
    Dsp(0x2509, 0x462, kLocalGet, "ZOR_GetLocalCmpSts(cardIndex=%d,portNo=%d,&pCmpSts,&pCmpCount);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pCmpSts"), Line<3>(kULong, "pCmpCount")));
inline constexpr auto kSetLocalCmpDataType =
    Dsp(0x2503, 0x463, kLocalSet, "ZOR_SetLocalCmpDataType(cardIndex=%d,portNo=%d,type=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
// The port goes out as argument 1 and the type comes back into argument 2, the position at which
// the matching write sends it.
inline constexpr auto kGetLocalCmpDataType =
    Dsp(0x2504, 0x464, kLocalGet, "ZOR_GetLocalCmpDataType(cardIndex=%d,portNo=%d,&pType);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "pType")));
inline constexpr auto kSetLocalCmpPosType =
    Dsp(0x2505, 0x465, kLocalSet, "ZOR_SetLocalCmpPosType(cardIndex=%d,portNo=%d,type=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
inline constexpr auto kGetLocalCmpPosType =
    Dsp(0x2506, 0x466, kLocalGet, "ZOR_GetLocalCmpPosType(cardIndex=%d,portNo=%d,&pType);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "pType")));
// Each position is shown by its low 16 bits.
inline constexpr auto kSetLocalCmpData =
    Dsp(0x2512, 0x467, kLocalSet,
        "ZOR_SetLocalCmpData(cardIndex=%d,portNo=%d,compCount=%d,&pPosBufArray);rtn = 0x%X\n\n",
        Checks(CardIndex, AllNotNull, InRange<2>(1, kCmpPositionsMax, ERR_COUNT_RANGE)),
        Req(In<1>, In<2>, Each<ArgN<2>, Col<3>>),
        Show(Lines<3, ArgNAtMost<2, kCmpPositionsMax>>(kInt, "pPosBufArray")));
// The trace text spells the call ZOR_SetLocalCmpManualOutput, longer than the row's name, so
// search a log for that spelling.
inline constexpr auto kSetLocalCmpManualOut =
    Dsp(0x2513, 0x468, kLocalSet, "ZOR_SetLocalCmpManualOutput(cardIndex=%d,portNo=%d,outval=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
inline constexpr auto kSetLocalCmpManualMultiOut =
    Dsp(0x2514, 0x469, kLocalSet,
        "ZOR_SetLocalCmpManualMultiOut(cardIndex=%d,chn=%d,pulseNum=%u,pulseCycle=%u);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
// The interval prints signed and the count unsigned, so a negative interval stays readable in the
// trace.
inline constexpr auto kSetLocalCmpLinearOut =
    Dsp(0x2515, 0x46A, kLocalSet, "ZOR_SetLocalCmpLinearOut(cardIndex=%d,chn=%d,intrvalLen=%d,cmpCount=%u);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
// Start has the higher id, 0x2511 against 0x2510 for stop, but the lower command, 0x46B against
// 0x46C. Keep the pairs together when editing.
inline constexpr auto kStartLocalCmpOut =
    Dsp(0x2511, 0x46B, kLocalSet, "ZOR_StartLocalCmpOut(cardIndex=%d,portNo=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kStopLocalCmpOut =
    Dsp(0x2510, 0x46C, kLocalSet, "ZOR_StopLocalCmpOut(cardIndex=%d,portNo=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kSetLocalGpoType = Dsp(
    0x2507, 0x46D, kLocalSet, "ZOR_SetLocalGpoType(cardIndex=%d,portNo=%d,type=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
// The text calls argument 1 index where the write says portNo. It holds the same position in both
// calls.
inline constexpr auto kGetLocalGpoType =
    Dsp(0x2508, 0x46E, kLocalGet, "ZOR_GetLocalGpoType(cardIndex=%d,index=%d,&pType);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "pType")));

// ---- multi-channel compare
inline constexpr int kMultiCmpRecordsMax = 20;

// The records of argument I, count argument N: three u32 words each.
template <size_t I, size_t N>
struct CompareRecordsIn {
  // Counts 16-bit words: three values of two words make 6 a record, so 20 records take 120. The
  // figure must equal what Push sends, or the request's length and contents disagree.
  template <class Tup>
  static int64_t Words(const Tup& a) {
    return ArgN<N>::Get(a) * 6;
  }
  // Relies on the row's Checks having refused a null pointer and a count outside 1 to 20, as it
  // tests neither itself.
  template <class Tup>
  static void Push(DspChan ch, int16_t card, const Tup& a) {
    const TComparaData* p = std::get<I>(a);
    // The index is 64 bits wide like the count in Words, so the two are compared without
    // narrowing.
    for (int64_t k = 0; k < ArgN<N>::Get(a); ++k) {
      // Walks the whole compareData array, so the 6 in Words holds while that array has three
      // elements. Values go out as unsigned with their bits unchanged: -1 leaves as 0xFFFFFFFF.
      for (const int32_t v : p[k].compareData) PushValue<Wire::U32>(ch, card, v);
    }
  }
};

// "pComparaDataArray[k].compareData[j]", for the records one request holds.
inline const char* CompareLineName(int record, int value) {
  using Name = std::array<char, 48>;
  // Built once, on the first call, and kept until the program ends, so the pointers handed out
  // stay valid and no name is formatted again. Initialising a function's static is thread-safe in
  // C++.
  static const auto names = [] {
    std::array<Name, kMultiCmpRecordsMax * 3> t{};
    for (int k = 0; k < kMultiCmpRecordsMax; ++k) {
      for (int j = 0; j < 3; ++j) {
        // The longest name, for record 19 and value 2, has 36 characters and a terminator, which
        // fits the 48 of Name. A larger record limit or a longer text must still fit, or snprintf
        // cuts it.
        std::snprintf(t[static_cast<size_t>(k * 3 + j)].data(), sizeof(Name), "pComparaDataArray[%d].compareData[%d]",
                      k, j);
      }
    }
    return t;
  }();
  // There is no range check: record must be 0 to 19 and value 0 to 2. Record 2, value 1 gives
  // entry 7, the same formula that filled the table.
  return names[static_cast<size_t>(record * 3 + value)].data();
}

// Three lines a record, each value's low 16 bits.
template <size_t I, size_t N>
struct CompareRecordLines {
  // The most lines Emit can add, 20 records of three values or 60. It has to change together with
  // Emit's loops.
  static constexpr size_t kLines = kMultiCmpRecordsMax * 3;
  // The return code is ignored, so Emit must cope with arguments that the checks refused, hence
  // its own null test and limit.
  template <class Tup>
  void Emit(LineSink& s, const Tup& a, ApiRtn) const {
    const TComparaData* p = std::get<I>(a);
    if (p == nullptr) return;
    // Caps the count so that CompareLineName stays inside its table: 500 becomes 20. With a count
    // of 0 or less the loop adds nothing.
    const int64_t n = ArgNAtMost<N, kMultiCmpRecordsMax>::Get(a);
    for (int k = 0; k < n; ++k) {
      // kInt shows 16 bits, so a value of 70000 appears as 4464, although the request carries it
      // in full.
      for (int j = 0; j < 3; ++j) s.Add(tv::Line(kInt, CompareLineName(k, j), &p[k].compareData[j]));
    }
  }
};

// Only the first source is shown.
inline constexpr auto kSetLocalMultiCmpSrcCfg =
    Dsp(0x2530, 0x470, kLocalSet,
        "ZOR_SetLocalMultiCmpSrcCfg(cardIndex=%d,chn=%d,dimension=%d,&pCompSrcArray);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, Each<ArgN<2>, Col<3>>), Show(Line<3>(kInt, "pCompSrcArray")));
// Has no ctrlMode, unlike the single-channel row, so stLevel moves up to argument 2 and four
// values are sent, not five.
inline constexpr auto kSetLocalMultiCmpOutputCfg = Dsp(
    0x2531, 0x471, kLocalSet,
    "ZOR_SetLocalMultiCmpOutputCfg(cardIndex=%d,chn=%d,stLevel=%d,outputType=%d,pulseWidth=%d);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>, In<4>));
inline constexpr auto kGetLocalMultiCmpSts =
    Dsp(0x2532, 0x472, kLocalGet, "ZOR_GetLocalMultiCmpSts(cardIndex=%d,portNo=%d,&pCmpSts,&pCmpCount);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pCmpSts"), Line<3>(kULong, "pCmpCount")));
inline constexpr auto kSetLocalMultiCmpDataType =
    Dsp(0x2533, 0x473, kLocalSet, "ZOR_SetLocalMultiCmpDataType(cardIndex=%d,chn=%d,type=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
inline constexpr auto kGetLocalMultiCmpDataType =
    Dsp(0x2534, 0x474, kLocalGet, "ZOR_GetLocalMultiCmpDataType(cardIndex=%d,chn=%d,&pType);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>), Show(Line<2>(kInt, "pType")));
inline constexpr auto kSetLocalMultiCmpPara =
    Dsp(0x2540, 0x475, kLocalSet, "ZOR_SetLocalMultiCmpPara(cardIndex=%d,portNo=%d,error=%d,outPinType=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>));
// Both parameters come back in the order in which kSetLocalMultiCmpPara sends them: error, then
// outPinType.
inline constexpr auto kGetLocalMultiCmpPara =
    Dsp(0x2541, 0x476, kLocalGet,
        "ZOR_GetLocalMultiCmpPara(cardIndex=%d,portNo=%d,&pError,&pOutPinType);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pError"), Line<3>(kInt, "pOutPinType")));
// The count is the last argument of the call but goes out before the records, so the receiver
// knows how many follow. Two records add 12 words after it. The checks are needed because Push
// reads through the pointer unguarded.
inline constexpr auto kSetLocalMultiCmpData = Dsp(
    0x2542, 0x477, kLocalSet,
    "ZOR_SetLocalMultiCmpData(cardIndex=%d,portNo=%d,&pComparaDataArray,count=%d);rtn = 0x%X\n\n",
    Checks(CardIndex, AllNotNull, InRange<3>(1, kMultiCmpRecordsMax, ERR_COUNT_RANGE)),
    Req(In<1>, In<3>, CompareRecordsIn<2, 3>{}), Show(CompareRecordLines<2, 3>{}));
inline constexpr auto kStartLocalMultiCmpOut =
    Dsp(0x2536, 0x478, kLocalSet, "ZOR_StartLocalMultiCmpOut(cardIndex=%d,chn=%d);rtn = 0x%X\n\n", Req(In<1>));
// As with the single-channel pair, ids and commands run in opposite order: stop has the lower id
// and the higher command.
inline constexpr auto kStopLocalMultiCmpOut =
    Dsp(0x2535, 0x479, kLocalSet, "ZOR_StopLocalMultiCmpOut(cardIndex=%d,chn=%d);rtn = 0x%X\n\n", Req(In<1>));

// ---- position-synchronised output
// portNo, dimension, pinType, outPlsWidth and syncDeltaPos leave room for 265
// indices in a request or an answer.
inline constexpr int kPsoIndicesMax = DSP_CMD_WORD_MAX - 7;
// The indices sit in the middle, so the place of the width depends on dimension: with 2 it follows
// three leading values and two indices. The cap in Show limits the trace lines, not what is sent.
inline constexpr auto kSetLocalPSOPara =
    Dsp(0x2600, 0x480, kLocalSet,
        "ZOR_SetLocalPSOPara(cardIndex=%d,portNo=%d,dimension=%d,pinType=%d,&pPsoPosIndexArray,outPlsWidth=%ld,"
        "syncDeltaPos=%ld);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, Each<ArgN<2>, Col<4>>, In<5>, In<6>),
        Show(Lines<4, ArgNAtMost<2, kPsoIndicesMax>>(kInt, "pPsoPosIndexArray")));
// The card reports the dimension: one above 265 or beyond its answer writes
// nothing.  The width is shown as a real under the dimension's name.
inline constexpr auto kGetLocalPSOPara = Dsp(
    0x2601, 0x481, kLocalGet,
    "ZOR_GetLocalPSOPara(cardIndex=%d,portNo=%d,&pDimension,&pPinType,&pPsoPosIndexArray,&pOutPlsWidth,"
    "&pSyncDeltaPos);rtn = 0x%X\n\n",
    Req(In<1>), Ans(CountOut<2, kPsoIndicesMax>, Out<3>, Each<Reported, Col<4>>, Out<5>, Out<6>),
    Show(Line<2>(kInt, "pDimension"), Line<3>(kInt, "pPinType"),
         Lines<4, AnsweredN<2, kPsoIndicesMax>>(kInt, "pPsoPosIndexArray"), Line<5>(kDouble, "pDimension"),
         Line<6>(kLong, "pSyncDeltaPos")));
inline constexpr auto kStartLocalPSO =
    Dsp(0x2602, 0x482, kLocalSet, "ZOR_StartLocalPSO(cardIndex=%d,portNo=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kStopLocalPSO =
    Dsp(0x2603, 0x483, kLocalSet, "ZOR_StopLocalPSO(cardIndex=%d,portNo=%d);rtn = 0x%X\n\n", Req(In<1>));
// Sends the channel and gets status and count in one answer, so both belong to the same request.
inline constexpr auto kGetLocalPSOSts =
    Dsp(0x2604, 0x484, kLocalGet, "ZOR_GetLocalPSOSts(cardIndex=%d,chn=%d,&pSts,&pPsoCount);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pSts"), Line<3>(kULong, "pPsoCount")));
inline constexpr auto kSetLocalPSOBaseFrq = Dsp(
    0x2605, 0x485, kLocalSet, "ZOR_SetLocalPSOBaseFrq(cardIndex=%d,chn=%d,baseFrq=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
inline constexpr auto kGetLocalPSOBaseFrq =
    Dsp(0x2606, 0x486, kLocalGet, "ZOR_GetLocalPSOBaseFrq(cardIndex=%d,chn=%d,&pBaseFrq);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>), Show(Line<2>(kInt, "pBaseFrq")));
// The enable flag and both limits go out in one request, so the window is never sent half changed.
inline constexpr auto kSetLocalPSOWindow =
    Dsp(0x2607, 0x487, kLocalSet,
        "ZOR_SetLocalPSOWindow(cardIndex=%d,portNo=%d,enable=%d,startPos=%d,endPos=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>));
// Start and end are shown as kLong, since positions need more than 16 bits.
inline constexpr auto kGetLocalPSOWindow =
    Dsp(0x2608, 0x488, kLocalGet,
        "ZOR_GetLocalPSOWindow(cardIndex=%d,chn=%d,&pEnable,&pStartPos,&pEndPos);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>, Out<4>),
        Show(Line<2>(kInt, "pEnable"), Line<3>(kLong, "pStartPos"), Line<4>(kLong, "pEndPos")));

// ---- multi-axis compare: the sources travel after the tolerance.
inline constexpr int kMultiAxDimShown = DSP_CMD_WORD_MAX;
// The tolerance, argument 5, is sent ahead of the sources, so the fixed values keep their places
// and the array of cmpDimNum entries comes last.
inline constexpr auto kMultiAxCmpSrcCfg = Dsp(
    0x5300, 0x2600, kMultiAxCmpSet,
    "ZOR_MultiAxCmpSrcCfg(cardIndex=%d,groupNo=%d,cmpDimNum=%d,cmpSrcType=%d, &pCmpSrcArray, errorLmte=%d);"
    "rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>, In<5>, Each<ArgN<2>, Col<4>>),
    Show(Lines<4, ArgNAtMost<2, kMultiAxDimShown>>(kInt, "pCmpSrcArray")));
inline constexpr auto kMultiAxCmpOutputCfg =
    Dsp(0x5301, 0x2601, kMultiAxCmpSet, "ZOR_MultiAxCmpOutputCfg(cardIndex=%d,groupNo=%d,outType=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
// A push also answers with pSpace, so a caller feeding many points can watch the room left without
// calling kMultiAxCmpGetSpace each time.
inline constexpr auto kMultiAxCmpPushData =
    Dsp(0x5302, 0x2602, kMultiAxCmpSet,
        "ZOR_MultiAxCmpPushData(cardIndex=%d,groupNo=%d,cmpDimNum=%d,eventIndex=%d,&pCmpPosArray,&pSpace);"
        "rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, Each<ArgN<2>, Col<4>>), Ans(Out<5>),
        Show(Lines<4, ArgNAtMost<2, kMultiAxDimShown>>(kLong, "pCmpPosArray"), Line<5>(kInt, "pSpace")));
inline constexpr auto kMultiAxCmpClrData =
    Dsp(0x5303, 0x2603, kMultiAxCmpSet, "ZOR_MultiAxCmpClrData(cardIndex=%d,groupNo=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kMultiAxCmpEnable =
    Dsp(0x5304, 0x2604, kMultiAxCmpSet, "ZOR_MultiAxCmpEnable(cardIndex=%d,groupNo=%d,enable=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
// Asks for the space alone, without pushing a point, and follows the multi-axis read group.
inline constexpr auto kMultiAxCmpGetSpace =
    Dsp(0x5305, 0x2605, kMultiAxCmpGet, "ZOR_MultiAxCmpGetSpace(cardIndex=%d,groupNo=%d,&pSpace);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>), Show(Line<2>(kInt, "pSpace")));
inline constexpr auto kMultiAxCmpGetSts =
    Dsp(0x5306, 0x2606, kMultiAxCmpGet,
        "ZOR_MultiAxCmpGetSts(cardIndex=%d,groupNo=%d,&pStatus,&pCmpCnt,&pCmpIndex);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>, Out<4>),
        Show(Line<2>(kInt, "pStatus"), Line<3>(kInt, "pCmpCnt"), Line<4>(kInt, "pCmpIndex")));
// Here the error limit goes after the positions, unlike the tolerance in kMultiAxCmpSrcCfg. With
// three dimensions it follows the third position, so cmpDimNum must match the array.
inline constexpr auto kMultiAxCmpPushDataEx =
    Dsp(0x5307, 0x2607, kMultiAxCmpSet,
        "ZOR_MultiAxCmpPushDataEx(cardIndex=%d,groupNo=%d,cmpDimNum=%d,outIndexMask=%d,&pCmpPosArray,cmpErrorLmt=%d,"
        "&pSpace);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, Each<ArgN<2>, Col<4>>, In<5>), Ans(Out<6>),
        Show(Lines<4, ArgNAtMost<2, kMultiAxDimShown>>(kLong, "pCmpPosArray"), Line<6>(kInt, "pSpace")));
// A fixed number: the call has no count argument, so the caller's array must have room for 30
// positions.
inline constexpr int kMultiAxOutputPositions = 30;
// The positions fill argument 2 and the value after them goes to argument 3. The row is untraced,
// which is why its text is empty.
inline constexpr auto kMultiAxCmpGetOutputPos = Dsp(0x5308, 0x2608, kUntraced, "", Req(In<1>),
                                                    Ans(Each<FixedN<kMultiAxOutputPositions>, Col<2>>, Out<3>));

}  // namespace zor::localio_rows
