/*
 * Keeps the records of each coordinate system in a ring: head is the oldest record, tail the slot
 * the next one goes into, and count the number held. Push writes at tail and pop advances head,
 * while the look-back walks start at the newest record through CrdPlanBack. As head equals tail
 * both on an empty and on a filled ring, the full flag tells the two apart and has to change
 * together with them. Calls that take a card and a system number look up the context first and act
 * on the same ring as the calls that take a context.
 */
#include "crd/plan.h"

#include <cmath>
#include <new>

namespace zor {

CrdPlanCtx* CrdCtx(int32_t card, int32_t crdNo) {
  // The flat index serves only as a range test here; it must come first, so that a bad card number
  // never reaches CardHost nor a bad crdNo the array.
  if (CrdTableIndex(card, crdNo) < 0) return nullptr;
  return &CardHost<CrdCardState>(card).ctx[crdNo];
}

CrdSysParams* CrdSys(int32_t card, int32_t crdNo) {
  if (CrdTableIndex(card, crdNo) < 0) return nullptr;
  return &CardHost<CrdCardState>(card).sys[crdNo];
}

void CrdPlanEmpty(CrdPlanCtx& ctx) {
  ctx.count = 0;
  ctx.head = 0;
  ctx.tail = 0;
  ctx.full = 0;
}

void CrdPlanDropNewest(CrdPlanCtx& ctx, uint32_t n) {
  if (!ctx.window || n == 0) return;
  // Also keeps the unsigned subtraction below from wrapping when n exceeds count.
  if (n >= ctx.count) {
    CrdPlanEmpty(ctx);
    return;
  }
  ctx.count -= n;
  // Tail is rebuilt from head, which does not move: with capacity 10, head 8 and count 5, dropping
  // 2 leaves count 3 and tail (8 + 3) % 10 = 1.
  ctx.tail = static_cast<int32_t>((static_cast<int64_t>(ctx.head) + ctx.count) % ctx.capacity);
  ctx.full = 0;
}

int32_t CrdPlanAllocWindow(CrdPlanCtx& ctx, int32_t capacity) {
  if (capacity < 1 || capacity > kCrdWindowMax) return -1;
  // A window left behind by a card-wide reset is replaced here, not leaked.
  std::unique_ptr<CrdSegment[]> ring(new (std::nothrow) CrdSegment[capacity]());
  if (!ring) return -1;
  // The old ring is released only here, once the new one exists, so a failed allocation leaves the
  // context as it was.
  ctx.window = std::move(ring);
  ctx.capacity = capacity;
  CrdPlanEmpty(ctx);
  return 0;
}

void CrdPlanFreeWindow(CrdPlanCtx& ctx) {
  ctx.window.reset();
  ctx.capacity = 0;
  CrdPlanEmpty(ctx);
}

int32_t CrdPlanCreateWindow(CardIdx card, uint16_t crdNo, int16_t capacity) {
  CrdPlanCtx* ctx = CrdCtx(card, crdNo);
  if (!ctx || CrdPlanAllocWindow(*ctx, capacity) != 0) return -1;
  ctx->setUp = 1;
  return 0;
}

void CrdPlanSetDefaults(CrdPlanCtx& ctx) {
  ctx.setUp = 0;
  if (ctx.window) CrdPlanEmpty(ctx);
  ctx.period = 1.0;
  ctx.tol = 0;
  ctx.backPassLimit = 1000;
  ctx.noCoplaneCircOptm = 0;
  for (int i = 0; i < 3; ++i) {
    ctx.axisMaxVel[i] = 0.5;
    ctx.axisMaxAcc[i] = 0.001;
    ctx.axes[i] = 0xFFFF;
  }
  ctx.startPos = {0, 0, 0};
  ctx.transCode = 2;
  ctx.turnCoef = 1.0;
  ctx.userVelMode = 0;
  ctx.smoothLevel = 0;
  ctx.smoothTol = 1e-4;
  ctx.folVelMode = 0;
}

int32_t CrdPlanInit(CardIdx card, uint16_t crdNo, bool ok) {
  CrdPlanCtx* ctx = CrdCtx(card, crdNo);
  if (!ctx) return -1;
  CrdPlanSetDefaults(*ctx);
  // Must follow the defaults, which clear setUp.
  ctx->setUp = ok ? 1 : 0;
  return 0;
}

void CrdPlanClearCard(CardIdx card) {
  for (int32_t crdNo = 0; crdNo < kCrdPerCard; ++crdNo) {
    if (CrdPlanCtx* ctx = CrdCtx(card, crdNo)) ctx->setUp = 0;
  }
}

int32_t CrdPlanSetStart(CardIdx card, uint16_t crdNo, const CrdVec3& pos) {
  CrdPlanCtx* ctx = CrdCtx(card, crdNo);
  if (!ctx) return -1;
  if (!ctx->setUp) return -2;
  ctx->startPos = pos;
  return 0;
}

int32_t CrdPlanStoreEnd(CardIdx card, uint16_t crdNo, CrdVec3& out) {
  CrdPlanCtx* ctx = CrdCtx(card, crdNo);
  if (!ctx) return -1;
  // Null covers both a missing window and an empty ring, so one test below handles the two.
  const CrdSegment* newest = CrdPlanBack(*ctx, 0);
  if (!ctx->setUp || !newest) return -2;
  out = CrdSegStoredEnd(*newest);
  return 0;
}

int32_t CrdPlanPush(CrdPlanCtx& ctx, const CrdSegment& rec) {
  if (!ctx.window || ctx.full) return -1;
  ctx.window[ctx.tail] = rec;
  ++ctx.count;
  ctx.tail = ctx.tail + 1 == ctx.capacity ? 0 : ctx.tail + 1;
  // Tail meeting head right after a write means the last free slot was used; with capacity 1 this
  // happens on the first push.
  if (ctx.tail == ctx.head) ctx.full = 1;
  return 0;
}

void CrdPlanPopOldest(CrdPlanCtx& ctx) {
  if (!ctx.window || (ctx.head == ctx.tail && !ctx.full) || ctx.count < 1) return;
  ctx.full = 0;
  ctx.head = ctx.head + 1 == ctx.capacity ? 0 : ctx.head + 1;
  --ctx.count;
}

int32_t CrdPlanPop(CardIdx card, uint16_t crdNo) {
  CrdPlanCtx* ctx = CrdCtx(card, crdNo);
  if (!ctx) return -1;
  if (!ctx->setUp) return -2;
  CrdPlanPopOldest(*ctx);
  return 0;
}

int16_t CrdPlanFreeSlots(const CrdPlanCtx& ctx) {
  // Without a window the result is capacity + 1, so 1 after CrdPlanFreeWindow; a positive result
  // alone does not mean that a push will succeed.
  const int32_t held = ctx.window ? static_cast<int32_t>(ctx.count) : -1;
  return static_cast<int16_t>(ctx.capacity - held);
}

CrdSegment* CrdPlanMotionBack(CrdPlanCtx& ctx, uint32_t k, uint32_t* skipped) {
  uint32_t passed = 0;
  // k is a private copy that grows towards the oldest record, and CrdPlanBack ends the walk with
  // null once k reaches count.
  for (CrdSegment* rec = CrdPlanBack(ctx, k); rec; rec = CrdPlanBack(ctx, ++k)) {
    if (CrdIsMotion(rec->type)) {
      if (skipped) *skipped = passed;
      return rec;
    }
    ++passed;
  }
  if (skipped) *skipped = passed;
  return nullptr;
}

static bool IsSync(uint32_t type) { return type == CRD_SEG_SYNC || type == CRD_SEG_SYNC_ABS; }

CrdSegment* CrdPlanNewestMotion(CrdPlanCtx& ctx, uint16_t* syncAfter) {
  bool sync = false;
  CrdSegment* found = nullptr;
  for (uint32_t k = 0; CrdSegment* rec = CrdPlanBack(ctx, k); ++k) {
    if (CrdIsMotion(rec->type)) {
      found = rec;
      break;
    }
    sync = sync || IsSync(rec->type);
  }
  // Synchronous moves seen on the way count only if a motion record was reached; a ring holding
  // nothing but such moves gives 0.
  if (syncAfter) *syncAfter = (found && sync && ctx.userVelMode == 0) ? 1 : 0;
  return found;
}

uint16_t CrdPlanSyncBefore(CrdPlanCtx& ctx) {
  int motions = 0;
  bool sync = false;
  for (uint32_t k = 0; CrdSegment* rec = CrdPlanBack(ctx, k); ++k) {
    if (CrdIsMotion(rec->type)) {
      if (++motions == 2) break;
    } else if (motions == 1 && IsSync(rec->type)) {
      sync = true;
    }
  }
  // The older motion record may already be on the card: a synchronous move
  // behind the newest motion record counts even when the walk ends first.
  return sync ? 1 : 0;
}

CrdVec3 CrdSegStoredEnd(const CrdSegment& rec) {
  switch (rec.type) {
    case CRD_SEG_LINE:
      return rec.geom.line.end;
    case CRD_SEG_ARC:
    case CRD_SEG_TRANS_ARC:
      return rec.geom.arc.end;
    case CRD_SEG_HELIX:
      return rec.geom.helix.end;
    case CRD_SEG_VORTEX:
      return rec.geom.vortex.end;
    default:
      return {0, 0, 0};
  }
}

CrdVec3 CrdSegActualEnd(const CrdSegment& rec) {
  switch (rec.type) {
    case CRD_SEG_LINE: {
      const CrdLineGeom& g = rec.geom.line;
      // Computed from the current length, since the stored end still holds the programmed point
      // after a shortening.
      return g.start + g.lineLength * g.dir;
    }
    case CRD_SEG_ARC:
    case CRD_SEG_TRANS_ARC: {
      const CrdArcGeom& g = rec.geom.arc;
      // Arc length over radius is the swept angle: radius 2 and length pi give pi/2, which puts
      // the end at centre + t0. Helices and vortices take the stored end instead.
      const double phi = g.arcLength / g.radius;
      return g.centre + std::cos(phi) * g.r0 + std::sin(phi) * g.t0;
    }
    default:
      return CrdSegStoredEnd(rec);
  }
}

}  // namespace zor
