// The PVT family's rows: motion and status calls, the two table transfer
// requests, and the trace sides of the table computations.
#pragma once
#include "request/chunks.h"
#include "request/dsp.h"
#include "zor/zor_pvt.h"

namespace zor::pvt_rows {

using namespace zor::dsp;

inline constexpr DspTrace kPvtSet = TracedWhen(kTraceAlways);
inline constexpr DspTrace kPvtGet = TracedWhen(TraceWhen(TraceGroup::Pvt));

// 270 axis numbers fill a request; 53 pairs (u16 table, f64 time) fill an answer.
inline constexpr int kPvtStartAxesMax = 270;
inline constexpr int kPvtStatusPairsMax = 53;

inline constexpr auto kPvtPrf =
    Dsp(0x3700, 0x1200, kPvtSet, "ZOR_PvtPrf(cardIndex=%d,axNo=%d);rtn = 0x%X\n\n", Req(In<1>));
inline constexpr auto kPvtTableSelect =
    Dsp(0x3701, 0x1201, kPvtSet, "ZOR_PvtTableSelect(cardIndex=%d,axNo=%d,tableId=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<2>));
inline constexpr auto kPvtStart =
    Dsp(0x3702, 0x1202, kPvtSet, "ZOR_PvtStart(cardIndex=%d,axNum=%d,&pAxList);rtn = 0x%X\n\n",
        Req(In<1>, Each<ArgN<1>, Col<2>>), Show(Line<2>(kInt, "pAxList")),
        Checks(CardIndex, NotNull<2>, InRange<1>(1, kPvtStartAxesMax, ERR_AXNUM_RANGE)));
inline constexpr auto kPvtGetStatus =
    Dsp(0x3703, 0x1203, kPvtGet, "ZOR_PvtGetStatus(cardIndex=%d,axNo=%d,&pTableId,&pTime,count=%d);rtn = 0x%X\n\n",
        Req(In<1>, In<4>), Ans(Each<ArgN<4>, Col<2>, Col<3>>),
        Show(Line<2>(kInt, "pTableId"), Line<3>(kDouble, "pTime")),
        Checks(CardIndex, AllNotNull, InRange<4>(1, kPvtStatusPairsMax, ERR_COUNT_RANGE)));
inline constexpr auto kPvtSetLoop =
    Dsp(0x3704, 0x1204, kPvtSet, "ZOR_PvtSetLoop(cardIndex=%d,axNo=%d,loop=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
inline constexpr auto kPvtGetLoop =
    Dsp(0x3705, 0x1205, kPvtGet, "ZOR_PvtGetLoop(cardIndex=%d,axNo=%d,&pCurLoop,&pLoop);rtn = 0x%X\n\n",
        Req(In<1>), Ans(Out<2>, Out<3>), Show(Line<2>(kLong, "pCurLoop"), Line<3>(kLong, "pLoop")));

// Table transfer, no trace of its own: the announcement (card, tableId,
// u32 count), and one frame of n entries (card, tableId, u16 n, then the
// arrays p, T, c3, c2, c1 from the frame's first entry).
inline constexpr int64_t kPvtFrameEntries = ItemsPerRequest(2, 20);  // 13 entries of 5 f64
inline constexpr auto kPvtTableBegin = Dsp(0, 0x1206, kUntraced, "", Req(In<1>, In<2>));
inline constexpr auto kPvtTableFrame =
    Dsp(0, 0x1207, kUntraced, "", Req(In<1>, In<2>, Each<ArgN<2>, Col<3>, Col<4>, Col<5>, Col<6>, Col<7>>));

// The table computations: the first element of each array.
inline constexpr auto kPvtTablePt =
    TraceOnly(0x3706, kPvtSet, "ZOR_PvtTablePt(cardIndex=%d,tableId=%d,count=%d,&p,&T);rtn = 0x%X\n\n",
              Show(Line<3>(kDouble, "*P"), Line<4>(kDouble, "*T")));
inline constexpr auto kPvtTablePvt =
    TraceOnly(0x3707, kPvtSet, "ZOR_PvtTablePvt(cardIndex=%d,tableId=%d,count=%d,&p,&V,&T);rtn = 0x%X\n\n",
              Show(Line<3>(kDouble, "*P"), Line<4>(kDouble, "*V"), Line<5>(kDouble, "*T")));
inline constexpr auto kPvtTablePercent = TraceOnly(
    0x3708, kPvtSet,
    "ZOR_PvtTablePercent(cardIndex=%d,tableId=%d,count=%d,&p,&T,&percent,startVel=%lf);rtn = 0x%X\n\n",
    Show(Line<3>(kDouble, "*P"), Line<4>(kDouble, "*T"), Line<5>(kDouble, "*percent")));
inline constexpr auto kPvtTableComplete = TraceOnly(
    0x3709, kPvtSet,
    "ZOR_PvtTableComplete(cardIndex=%d,tableId=%d,count=%d,&p,&T,startVel=%lf,endVel=%lf);rtn = 0x%X\n\n",
    Show(Line<3>(kDouble, "*P"), Line<4>(kDouble, "*T")));

}  // namespace zor::pvt_rows
