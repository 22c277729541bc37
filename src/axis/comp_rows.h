// Error compensation rows: the single-request calls, the head requests of
// the chunked table transfers, and the 2-D table record on the wire and in
// the trace.
#pragma once
#include "request/chunks.h"
#include "request/dsp.h"
#include "zor/zor_comp.h"

namespace zor::comp_rows {

using namespace zor::dsp;

// Setters always, readers with group 12.
inline constexpr DspTrace kCompSet = TracedWhen(kTraceAlways);
inline constexpr DspTrace kCompGet = TracedWhen(TraceWhen(TraceGroup::Comp));

// Screw tables: 67 pairs after tableId, start and n; 2-D tables: 133 values
// after tableId, a 32-bit start and n.
inline constexpr int64_t kScrewPairsPerChunk = ItemsPerRequest(3, 4);
inline constexpr int64_t kTableValuesPerChunk = ItemsPerRequest(4, 2);
inline constexpr int kTableDimMax = 3;

// The entries of a record that travel: its dimension, 0 when 0 or less.
constexpr int UsedDims(const TTableCompParam& p) { return p.dimension > 0 ? p.dimension : 0; }

// The record of argument I after the axis number: tableId, dimension, then
// per used dimension srcAxNo, srcType (one word each), startPos, count, step
// (two words each).  The checks keep the dimension within 3.
template <size_t I>
struct TableParamReq {
  template <class Tup>
  static int64_t Words(const Tup& a) {
    return 2 + 8 * int64_t{UsedDims(*std::get<I>(a))};
  }
  template <class Tup>
  static void Push(DspChan ch, CardIdx card, const Tup& a) {
    const TTableCompParam& p = *std::get<I>(a);
    PushValue<Wire::U16>(ch, card, p.tableId);
    PushValue<Wire::U16>(ch, card, p.dimension);
    for (int d = 0; d < UsedDims(p) && d < kTableDimMax; ++d) {
      PushValue<Wire::U16>(ch, card, p.srcAxNo[d]);
      PushValue<Wire::U16>(ch, card, p.srcType[d]);
      PushValue<Wire::U32>(ch, card, p.startPos[d]);
      PushValue<Wire::U32>(ch, card, p.count[d]);
      PushValue<Wire::U32>(ch, card, p.step[d]);
    }
  }
};

// The same record in an answer; a dimension above 3 would pass the record's
// entries, so the answer is refused (ERR_DSP_READ) and nothing is written.
template <size_t I>
struct TableParamAns {
  template <class Tup>
  static void Pop(AnswerReader& r, const Tup& a) {
    TTableCompParam& p = *std::get<I>(a);
    TTableCompParam got{};
    got.tableId = DecodeValue<Wire::U16, int16_t>(r.Take<Wire::U16>());
    got.dimension = DecodeValue<Wire::U16, int16_t>(r.Take<Wire::U16>());
    if (!r.ok || got.dimension > kTableDimMax) {
      r.ok = false;
      return;
    }
    if (r.write) {
      p.tableId = got.tableId;
      p.dimension = got.dimension;
    }
    for (int d = 0; d < UsedDims(got); ++d) {
      TakeInto<Wire::U16>(r, &p.srcAxNo[d]);
      TakeInto<Wire::U16>(r, &p.srcType[d]);
      TakeInto<Wire::U32>(r, &p.startPos[d]);
      TakeInto<Wire::U32>(r, &p.count[d]);
      TakeInto<Wire::U32>(r, &p.step[d]);
    }
  }
};

// The record's value lines: tableId and dimension, then for a dimension of
// 1 to 3 the used entries from the highest index down, five lines each.
template <size_t I>
struct TableParamLines {
  static constexpr size_t kLines = 2 + 5 * kTableDimMax;
  static constexpr const char* kNames[kTableDimMax][5] = {
      {"pTTableCompParam.srcAxNo[0]", "pTTableCompParam.srcType[0]", "pTTableCompParam.startPos[0]",
       "pTTableCompParam.count[0]", "pTTableCompParam.step[0]"},
      {"pTTableCompParam.srcAxNo[1]", "pTTableCompParam.srcType[1]", "pTTableCompParam.startPos[1]",
       "pTTableCompParam.count[1]", "pTTableCompParam.step[1]"},
      {"pTTableCompParam.srcAxNo[2]", "pTTableCompParam.srcType[2]", "pTTableCompParam.startPos[2]",
       "pTTableCompParam.count[2]", "pTTableCompParam.step[2]"}};
  template <class Tup>
  void Emit(LineSink& s, const Tup& a, ApiRtn) const {
    const TTableCompParam* p = std::get<I>(a);
    if (p == nullptr) return;
    s.Add(tv::Line(kInt, "pTTableCompParam.tableId", &p->tableId));
    s.Add(tv::Line(kInt, "pTTableCompParam.dimension", &p->dimension));
    if (p->dimension < 1 || p->dimension > kTableDimMax) return;
    for (int d = p->dimension - 1; d >= 0; --d) {
      s.Add(tv::Line(kLong, kNames[d][0], &p->srcAxNo[d]));
      s.Add(tv::Line(kLong, kNames[d][1], &p->srcType[d]));
      s.Add(tv::Line(kLong, kNames[d][2], &p->startPos[d]));
      s.Add(tv::Line(kLong, kNames[d][3], &p->count[d]));
      s.Add(tv::Line(kLong, kNames[d][4], &p->step[d]));
    }
  }
};

inline constexpr auto kDimWithinRecord = Require(
    [](const auto& a) { return std::get<2>(a)->dimension <= kTableDimMax; }, ERR_COUNT_RANGE);

// ---- screw tables
inline constexpr auto kSetAxScrewCompParam =
    Dsp(0x9002, 0x5004, kCompSet,
        "ZOR_SetAxScrewCompTable(cardIndex=%d,axNo=%d,pointCnt=%d,startPos=%d,len=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>, In<3>, In<4>));
inline constexpr auto kGetAxScrewCompParam =
    Dsp(0x9003, 0x5005, kCompGet,
        "ZOR_GetAxScrewCompParam(cardIndex=%d,axNo=%d,&pPointCnt,&pStartPos,&pLen);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>, Out<4>),
        Show(Line<2>(kInt, "pPointCnt"), Line<3>(kLong, "pStartPos"), Line<4>(kLong, "pLen")));
inline constexpr auto kEnableAxScrewComp = Dsp(
    0x9004, 0x5006, kCompSet, "ZOR_EnableAxScrewComp(cardIndex=%d,axNo=%d,enable=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
inline constexpr auto kGetAxScrewCompSts =
    Dsp(0x9005, 0x5007, kCompGet, "ZOR_GetAxScrewCompSts(cardIndex=%d,axNo=%d,&pEnable,&pCompVal);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pEnable"), Line<3>(kDouble, "pCompVal")));

// ---- 2-D tables
inline constexpr auto kTableCompSetParam =
    Dsp(0x9022, 0x5024, kCompSet, "ZOR_TableCompSetParam(cardIndex=%d,axNo=%d,&pTTableCompParam);rtn = 0x%X\n\n",
        Req(In<1>, TableParamReq<2>{}), Checks(CardIndex, AllNotNull, kDimWithinRecord), Show(TableParamLines<2>{}));
inline constexpr auto kTableCompGetParam =
    Dsp(0x9023, 0x5025, kCompGet, "ZOR_TableCompGetParam(cardIndex=%d,axNo=%d,&pTTableCompParam);rtn = 0x%X\n\n",
        Req(In<1>), Ans(TableParamAns<2>{}), Show(TableParamLines<2>{}));
inline constexpr auto kTableCompEnable = Dsp(
    0x9024, 0x5026, kCompSet, "ZOR_TableCompEnable(cardIndex=%d,axNo=%d,enable=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
inline constexpr auto kTableCompGetSts =
    Dsp(0x9025, 0x5027, kCompGet, "ZOR_TableCompGetSts(cardIndex=%d,axNo=%d,&pEnable,&pCompVal);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pEnable"), Line<3>(kDouble, "pCompVal")));
inline constexpr auto kTableCompTableResize =
    Dsp(0x9026, 0x5028, kCompSet, "ZOR_TableCompTableResize(cardIndex=%d,tableNum=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kTableCompTableGetInfo =
    Dsp(0x9027, 0x5029, kCompGet, "ZOR_TableCompTableGetInfo(cardIndex=%d,&pTableNum,&pTableSize);rtn = 0x%X\n\n",
        Ans(Out<1>, Out<2>), Show(Line<1>(kInt, "pTableNum"), Line<2>(kLong, "pTableSize")));

// ---- compensation position
inline constexpr auto kSetAxCompPos = Dsp(
    0x9040, 0x5040, kCompSet,
    "ZOR_SetAxCompPos(cardIndex=%d,axNo=%d,compPos=%lf,compTime=%lf,posType=%d);rtn = 0x%X\n\n",
    Req(In<1>, In<2>, In<3>, In<4>));
// Its record carries the setter's name.
inline constexpr auto kGetAxCompSts =
    Dsp(0x9041, 0x5041, kCompGet, "ZOR_SetAxCompPos(cardIndex=%d,axNo=%d,&pSts,&pCompPos);rtn = 0x%X\n\n", Req(In<1>),
        Ans(Out<2>, Out<3>), Show(Line<2>(kInt, "pSts"), Line<3>(kDouble, "pCompPos")));

// ---- head requests of the table transfers (the chunks follow by hand)
inline constexpr auto kScrewTableHead = Dsp(0x9000, 0x5000, kUntraced, "", Req(In<1>, In<2>));
inline constexpr auto kScrewTableCount = Dsp(0x9001, 0x5001, kUntraced, "", Req(In<1>), Ans(Out<2>));
inline constexpr auto kTableHead = Dsp(0x9020, 0x5020, kUntraced, "", Req(In<1>, In<2>));
inline constexpr auto kTableCount = Dsp(0x9021, 0x5021, kUntraced, "", Req(In<1>), Ans(Out<2>));
inline constexpr uint16_t kScrewChunkWrite = 0x5002;
inline constexpr uint16_t kScrewChunkRead = 0x5003;
inline constexpr uint16_t kTableChunkWrite = 0x5022;
inline constexpr uint16_t kTableChunkRead = 0x5023;

}  // namespace zor::comp_rows
