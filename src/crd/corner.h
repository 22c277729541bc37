// Corner transitions between the previous motion record P and a new record
// Q before Q enters the window: a transition arc that replaces the corner
// within the path tolerance, or a corner speed limit by the angle.
#pragma once
#include <cstdint>

#include "crd/plan.h"

namespace zor {

// cos 0.1 degree: closer to a reversal or to a straight continuation than
// this, no transition arc is made.
inline constexpr double kCrdTransCosHigh = 0.999998476913288;

enum CrdTransKind : int32_t { CRD_TRANS_LINE_LINE = 0, CRD_TRANS_LINE_ARC = 1, CRD_TRANS_ARC_LINE = 2, CRD_TRANS_ARC_ARC = 3 };

enum CrdTransResult : int32_t {
  CRD_TRANS_NO_CIRCLE = -1,  // no tangent circle exists
  CRD_TRANS_MADE = 0,
  CRD_TRANS_REVERSAL = 2,
  CRD_TRANS_TOL_NEGATIVE = 3,
  CRD_TRANS_PLANE = 4,  // P and Q not in one plane
  CRD_TRANS_TOL_SMALL = 5,
  CRD_TRANS_STRAIGHT = 8  // straight or tangent continuation
};

// One transition attempt.  The routines shorten p's and q's geometry in
// place, and only when they make the arc (result 0).
struct CrdTransWork {
  double cosHigh;
  double cosLow;
  int32_t kind;
  double tol;
  CrdVec3 P1;  // start of the transition arc, on P
  CrdVec3 P2;  // end of the transition arc, on Q
  double R;
  double sweep;
  double length;
  CrdVec3 C;  // centre
  CrdVec3 N;  // unit normal
  CrdSegment* p;
  CrdSegment* q;
};

// Tangent-length limited radius: tan h * min(limit1, limit2, tol cos h / (1 - sin h));
// the last term puts the arc's middle exactly tol from the corner.
double CrdTransRadius(double h, double tol, double limit1, double limit2);
// base + r * unit(C - base).
CrdVec3 CrdTransPointAlong(const CrdVec3& C, const CrdVec3& base, double r);
void CrdTransArcFrame(CrdTransWork& w);
// The type 3 record of a made transition (type, junction and userID are the
// caller's).
CrdSegment CrdTransRecord(const CrdTransWork& w);

// Kind of the pair (P, Q) with the work record filled, or -1 for a pair that
// takes no transition arc.
int32_t CrdTransClassify(CrdSegment& p, CrdSegment& q, const CrdPlanCtx& ctx, CrdTransWork& w);
int32_t CrdTransLineLine(CrdTransWork& w);
int32_t CrdTransLineArc(CrdTransWork& w);
int32_t CrdTransArcLine(CrdTransWork& w);
int32_t CrdTransArcArc(CrdTransWork& w);

// Transition between the newest motion record and q (not yet pushed): 0, -1
// when the ring has no room for the transition record, -2 when P and q are
// not in one plane (the junction blend then treats the junction).
int32_t CrdTransInsert(CrdPlanCtx& ctx, CrdSegment& q, uint32_t userID);

// Corner speed limit by the angle between p and the following q.
void CrdCornerByAngle(const CrdPlanCtx& ctx, const CrdSegment& q, CrdSegment& p);

}  // namespace zor
