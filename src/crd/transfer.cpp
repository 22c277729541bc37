// The window drains to the card oldest first, one record per request, each
// taking the card's DspCmd mutex for itself; the card's answer tells how
// much room it has left.
#include "crd/crd.h"
#include "crd/crd_rows.h"

namespace zor {

namespace {

// Transfers of one after-step at most.
constexpr int kAfterMax = 11;

bool InMotionRange(double v) { return 1e-9 <= v && v <= 1e9; }

}  // namespace

int32_t CrdSegTransfer(int16_t card, uint16_t crdNo, const CrdSegment* rec, uint32_t* space) {
  return dsp::DspBody<crd_rows::kSegTransfer>(card, crdNo, rec, space);
}

int32_t CrdSendOldest(int16_t card, uint16_t crdNo, CrdPlanCtx& ctx, uint32_t* space) {
  const CrdSegment* oldest = CrdPlanOldest(ctx);
  if (!oldest) return ERR_CRD_NO_ROOM;
  if (const int32_t rc = CrdSegTransfer(card, crdNo, oldest, space); rc != 0) return rc;
  CrdPlanPopOldest(ctx);
  return 0;
}

int32_t CrdGetStartPos(int16_t card, uint16_t crdNo, double out[3]) {
  return dsp::DspBody<crd_rows::kGetStartPos>(card, crdNo, &out[0]);
}

int32_t CrdSendBefore(int16_t card, uint16_t no, CrdSys3 s, CrdCallMark* mark) {
  CrdPlanCtx& ctx = s.ctx;
  CrdSysParams& sys = s.sys;
  if (!ctx.setUp) return ERR_CRD_NOT_SETUP;
  int32_t free = CrdPlanFreeSlots(ctx);
  if (free <= kCrdReserve) {
    while (free <= kCrdReserve) {
      uint32_t space = 0;
      if (const int32_t rc = CrdSendOldest(card, no, ctx, &space); rc != 0) return rc;
      if (static_cast<int32_t>(space) <= 0) return ERR_CRD_CARD_FULL;
      free = CrdPlanFreeSlots(ctx);
    }
  } else if (free == ctx.capacity) {
    double pos[3];
    const int32_t rc = CrdGetStartPos(card, no, &pos[0]);
    if (rc == 0) {
      sys.progEnd = {pos[0], pos[1], pos[2]};
    } else if ((rc & 0xFFFF) != ERR_CRD_WINDOW_BUSY) {
      return rc;
    }
  }
  if (!InMotionRange(sys.tgtVel)) return ERR_VEL_RANGE;
  if (!InMotionRange(sys.tgtAcc) || !InMotionRange(sys.tgtDec)) return ERR_CRD_ACC;
  *mark = {ctx.count, sys.progEnd};
  return 0;
}

int32_t CrdSendAfter(int16_t card, uint16_t no, CrdSys3 s, const CrdCallMark& mark) {
  CrdPlanCtx& ctx = s.ctx;
  int sent = 0;
  int32_t rc = 0;
  while (rc == 0 && CrdPlanFreeSlots(ctx) <= kCrdReserve) {
    // An empty window ends the call as it stands.
    if (sent == kAfterMax || !CrdPlanOldest(ctx)) return ERR_CRD_NO_ROOM;
    uint32_t space = 0;
    rc = CrdSendOldest(card, no, ctx, &space);
    if (rc == 0) ++sent;
  }
  if (rc == 0) return 0;
  if (ctx.capacity > kCrdReserve + 1) {
    // A full card takes the rest with later calls or the drain.
    return (rc & 0xFFFF) == ERR_CRD_CARD_FULL ? 0 : rc;
  }
  // A window of one segment: the call's records go whole or not at all.
  // Before any of them reached the card they are dropped and the path ends
  // where the call found it; once one is on the card the rest stay queued,
  // so that the card still reaches the programmed end.
  if (sent == 0) {
    CrdPlanDropNewest(ctx, ctx.count > mark.countBefore ? ctx.count - mark.countBefore : 0);
    s.sys.progEnd = mark.progEndBefore;
  }
  return rc;
}

}  // namespace zor
