// Host-side planner of the coordinate systems: the segment record, the
// planning context with its look-ahead window (a ring of records), and the
// per-system tables.  Each card's eight systems live in the card's host
// record.  Nothing here talks to the card.
#pragma once
#include <cstdint>
#include <memory>

#include "channel/card.h"
#include "crd/vec.h"

namespace zor {

inline constexpr int kCrdCardCount = 4;
inline constexpr int kCrdPerCard = 8;
inline constexpr int kCrdTableStride = 9;
inline constexpr int32_t kCrdWindowMax = 30000;

enum CrdSegType : uint32_t {
  CRD_SEG_LINE = 1,
  CRD_SEG_ARC = 2,
  CRD_SEG_TRANS_ARC = 3,
  CRD_SEG_HELIX = 4,
  CRD_SEG_WAIT = 5,
  CRD_SEG_OUTPUT = 6,
  CRD_SEG_SYNC = 7,
  CRD_SEG_SYNC_ABS = 9,
  CRD_SEG_BUF_STOP = 10,
  CRD_SEG_VORTEX = 11
};

// How a motion segment passes into the next one.  The backward pass plans
// the end speed of STOP, PLAIN and BLENDED as 0.
enum CrdJunction : uint32_t {
  CRD_JUNC_STOP = 0,        // waits, buffered stops, synchronous moves, zero flag
  CRD_JUNC_PLAIN = 1,       // new record; no transition could be made
  CRD_JUNC_BLENDED = 2,     // the next segment overlaps from blendStart on
  CRD_JUNC_CONTINUOUS = 3,  // limited by the speed limits of both segments
  CRD_JUNC_CORNER = 4       // like 3, and by cornerSq
};

constexpr bool CrdIsMotion(uint32_t type) {
  return type < 32 && ((1u << type) & ((1u << CRD_SEG_LINE) | (1u << CRD_SEG_ARC) | (1u << CRD_SEG_TRANS_ARC) |
                                       (1u << CRD_SEG_HELIX) | (1u << CRD_SEG_VORTEX))) != 0;
}

// Geometry blocks of the motion records, in the order the card receives
// their fields.  t0 = normal x r0 (axis x r0): a point at angle th of an arc
// is centre + cos th * r0 + sin th * t0.
struct CrdLineGeom {
  CrdVec3 start, end, dir;
  double lineLength;
};
struct CrdArcGeom {  // arcs and transition arcs
  CrdVec3 r0, t0, centre;
  double radius;
  CrdVec3 normal;
  double arcLength;
  CrdVec3 end;
};
struct CrdHelixGeom {
  CrdVec3 centre, r0, t0, axis;
  double arcLength;  // planar length
  double radius;
  CrdVec3 end;
  double rise;  // travel along axis over the whole helix
};
struct CrdVortexGeom {
  CrdVec3 centre, r0, t0, axis;
  double spanLength;  // the larger radius times the swept angle
  double startRadius, endRadius;
  CrdVec3 end;
  double rise;
};

// Parameter blocks of the non-motion records.  Types 5 and 6 open with their
// subKind, so `head.subKind` may be read before the kind is known.
struct CrdSubKindHead {
  uint16_t subKind;
};
struct CrdWaitTimeBlock {  // 5/0 wait time, 5/3 wait in position
  uint16_t subKind;
  uint32_t waitTime;
};
struct CrdWaitDiBlock {  // 5/1
  uint16_t subKind, diType, diLevel, diNO;
  uint32_t waitTime;
};
struct CrdPtpBlock {  // 5/2 waited for, 6/1 not waited for
  uint16_t subKind, axNo;
  double tgtPos;
  float tgtVel, acc;
  uint16_t mvType;
};
struct CrdMultiSyncBlock {  // 5/4
  uint16_t subKind, contiFlag;
  int16_t axNum;
  uint16_t axNo[2];
  double tgtPos[2];
  double tgtVel, tgtAcc;
};
struct CrdWaitUserValBlock {  // 5/5
  uint16_t subKind, index, condition;
  int32_t compareValue;
  uint32_t waitTime;
};
struct CrdSetDoBlock {  // 6/0
  uint16_t subKind, doNO, doType, doLevel;
};
struct CrdDistanceDoBlock {  // 6/2
  uint16_t subKind, doNO, doType, doLevel;
  double waitPos;
};
struct CrdTimeDoBlock {  // 6/3
  uint16_t subKind, doNO, doType, doLevel;
  uint32_t waitTime;
};
struct CrdSetUserValBlock {  // 6/5
  uint16_t subKind, index;
  int32_t value;
};
struct CrdEcatDaBlock {  // 6/6
  uint16_t subKind, daNO, daValue;
};
struct CrdSyncBlock {  // 7 and 9
  uint16_t axNo;
  double pos;
};
struct CrdBufStopBlock {  // 10
  uint16_t zero;
};

// The member in use follows the record's type; raw (the first member) is
// what a value-initialised record zeroes.
union CrdGeomBlock {
  double raw[19];
  CrdLineGeom line;
  CrdArcGeom arc;
  CrdHelixGeom helix;
  CrdVortexGeom vortex;
  CrdSubKindHead head;
  CrdWaitTimeBlock waitTime;
  CrdWaitDiBlock waitDi;
  CrdPtpBlock ptp;
  CrdMultiSyncBlock multiSync;
  CrdWaitUserValBlock waitUserVal;
  CrdSetDoBlock setDo;
  CrdDistanceDoBlock distanceDo;
  CrdTimeDoBlock timeDo;
  CrdSetUserValBlock setUserVal;
  CrdEcatDaBlock ecatDa;
  CrdSyncBlock sync;
  CrdBufStopBlock bufStop;
};
static_assert(sizeof(CrdGeomBlock) == 19 * sizeof(double));

// One window record.  `CrdSegment{}` is the all-zero record every builder
// starts from; records are copied by value and never point anywhere.
struct CrdSegment {
  double length;      // line, arc, planar helix or vortex span length
  double cornerSq;    // squared corner speed limit at the end (junction 4)
  double exitSq;      // squared planned speed at the end
  double maxSpeed;
  double maxAcc;
  double tgtVel;
  double acc;
  double dec;
  double uStartVel;
  double uEndVel;
  uint32_t type;      // CrdSegType
  uint32_t junction;  // CrdJunction
  double segTol;
  double blendStart;  // junction 2: where the blend into the next segment starts
  CrdGeomBlock geom;
  uint32_t userID;
};

struct CrdPlanCtx {
  std::unique_ptr<CrdSegment[]> window;  // null until set-up
  int32_t capacity;                      // look-ahead length + 10
  uint32_t count;
  int32_t head;  // oldest record
  int32_t tail;  // slot of the next record
  uint32_t full;
  uint32_t setUp;
  double period;  // interpolation period in seconds
  double tol;
  int32_t backPassLimit;
  uint32_t noCoplaneCircOptm;
  double axisMaxVel[3];
  double axisMaxAcc[3];
  CrdVec3 startPos;
  uint32_t transCode;  // 1 corner speed by angle, 2 transition arcs
  double turnCoef;
  uint16_t userVelMode;
  int32_t smoothLevel;
  double smoothTol;
  uint16_t axes[3];  // 0xFFFF = none
  uint16_t folVelMode;
};

// Per-system values of the segment calls (set-up and parameter calls fill
// them; the builders read them).
struct CrdSysParams {
  CrdVec3 progEnd;  // end of the last accepted segment
  double tgtVel, tgtAcc, tgtDec;
  double uStartVel, uEndVel;
  uint16_t zeroFlag;
  uint16_t incMode;
  double tolRestore;  // one-segment tolerance: the value to put back
  uint16_t tolRestorePending;
  double turnCoefRestore;  // one-segment turn coefficient
  uint16_t turnCoefRestorePending;
};

// The coordinate systems of one card.
struct CrdCardState : CardHostState {
  CrdPlanCtx ctx[kCrdPerCard]{};
  CrdSysParams sys[kCrdPerCard]{};
};

// One coordinate system: its planner context and its per-system values.
struct CrdSys3 {
  CrdPlanCtx& ctx;
  CrdSysParams& sys;
};
// System crdNo (0..7) of a checked card.
inline CrdSys3 CrdSystemOf(CardIdx card, uint16_t crdNo) {
  CrdCardState& st = CardHost<CrdCardState>(card);
  return {st.ctx[crdNo], st.sys[crdNo]};
}

// Flat number of (card, crdNo), card * 9 + crdNo, or -1 when card is not
// 0..3 or crdNo not 0..7.
constexpr int32_t CrdTableIndex(int32_t card, int32_t crdNo) {
  return card >= 0 && card < kCrdCardCount && crdNo >= 0 && crdNo < kCrdPerCard ? card * kCrdTableStride + crdNo : -1;
}
// Null for an index out of range.
CrdPlanCtx* CrdCtx(int32_t card, int32_t crdNo);
CrdSysParams* CrdSys(int32_t card, int32_t crdNo);

// ---- window life cycle ------------------------------------------------------

// Replaces the context's ring by `capacity` zeroed records (1..30000) and
// empties it; -1 (nothing changed) on a bad capacity or a failed allocation.
int32_t CrdPlanAllocWindow(CrdPlanCtx& ctx, int32_t capacity);
void CrdPlanFreeWindow(CrdPlanCtx& ctx);
// Allocates the system's window and marks it set up; 0 or -1.
int32_t CrdPlanCreateWindow(CardIdx card, uint16_t crdNo, int16_t capacity);
// Not set up, ring emptied (window kept), parameters at their defaults.
void CrdPlanSetDefaults(CrdPlanCtx& ctx);
// Defaults, then set up when ok; -1 for an index out of range.
int32_t CrdPlanInit(CardIdx card, uint16_t crdNo, bool ok);
// Marks the eight systems of the card not set up; nothing else changes.
void CrdPlanClearCard(CardIdx card);
// startPos := pos; 0, -2 when not set up, -1 for an index out of range.
int32_t CrdPlanSetStart(CardIdx card, uint16_t crdNo, const CrdVec3& pos);
// out := stored end of the newest record; 0, or -2 when not set up, no
// window or an empty ring (out unchanged); -1 for an index out of range.
int32_t CrdPlanStoreEnd(CardIdx card, uint16_t crdNo, CrdVec3& out);

// ---- ring -----------------------------------------------------------------

// Copies the record in at tail; -1 when there is no window or the ring is full.
int32_t CrdPlanPush(CrdPlanCtx& ctx, const CrdSegment& rec);
// Drops the oldest record (nothing on an empty ring or without a window).
void CrdPlanPopOldest(CrdPlanCtx& ctx);
// -1 for a card outside 0..3 or crdNo > 7, -2 when not set up, else 0.
int32_t CrdPlanPop(CardIdx card, uint16_t crdNo);
// Empties the ring; the window stays.
void CrdPlanEmpty(CrdPlanCtx& ctx);
// Drops the n newest records (all when n >= count).
void CrdPlanDropNewest(CrdPlanCtx& ctx, uint32_t n);
// capacity - count in 16 bits; without a window count counts as -1.
int16_t CrdPlanFreeSlots(const CrdPlanCtx& ctx);

// The record k places back from the newest, or null.
inline CrdSegment* CrdPlanBack(CrdPlanCtx& ctx, uint32_t k) {
  if (!ctx.window || k >= ctx.count) return nullptr;
  int64_t idx = static_cast<int64_t>(ctx.head) + ctx.count - 1 - k;
  if (idx >= ctx.capacity) idx -= ctx.capacity;
  return &ctx.window[idx];
}
inline CrdSegment* CrdPlanOldest(CrdPlanCtx& ctx) { return CrdPlanBack(ctx, ctx.count - 1); }

// From k places back towards the oldest: the first motion record, or null
// when the walk leaves the ring; skipped := non-motion records passed over.
CrdSegment* CrdPlanMotionBack(CrdPlanCtx& ctx, uint32_t k, uint32_t* skipped);
// The newest motion record; syncAfter := 1 when a synchronous move (type 7
// or 9) lies after it and userVelMode is 0.
CrdSegment* CrdPlanNewestMotion(CrdPlanCtx& ctx, uint16_t* syncAfter);
// 1 when a synchronous move lies behind the newest motion record, before the
// second newest one (or the oldest record).
uint16_t CrdPlanSyncBefore(CrdPlanCtx& ctx);

// ---- ends of a record ---------------------------------------------------------

// The end as built (the programmed end); (0,0,0) for non-motion records.
CrdVec3 CrdSegStoredEnd(const CrdSegment& rec);
// The end after corner transitions have shortened the record.
CrdVec3 CrdSegActualEnd(const CrdSegment& rec);

}  // namespace zor
