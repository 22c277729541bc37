// Look-ahead speed planning: speed and acceleration limits of the newest
// record, the junction blend where helices, vortices or a plane mismatch
// meet, and the backward pass that keeps every planned end speed reachable
// by a stop at the end of the window.
#pragma once
#include <cstdint>

#include "crd/plan.h"

namespace zor {

// sqrt(15) / 4: the factor of every centripetal limit sqrt(r * k * a).
inline constexpr double kCrdCentripetal = 0.968245836551854;

// A trapezoid profile, or a triangle when the length is too short.
struct CrdProfile {
  double L, a, d, vs, ve;                  // inputs
  double tAcc, tConst, tDec, vPeak, vEnd;  // outputs
};
void CrdProfilePhases(CrdProfile& prof, double vmax);

// Speed limit of an arc of the given radius from the smoothing window
// level * period; negative when the limit does not apply (tolerance <= 0,
// radius below the tolerance, no positive window).
double CrdSmoothSpeed(double radius, double period, int16_t level, double smoothTol);

// Limits of the newest record and of a transition arc just before it, then
// the backward pass.  Returns the records the pass visited.
uint32_t CrdSpeedLimits(CrdPlanCtx& ctx);

// Plans the end speeds backwards from the newest motion record; returns the
// records visited.
uint32_t CrdBackPass(CrdPlanCtx& ctx);

// Junction of p (the newest motion record before the segment call) and q
// (the newest now) where a helix or vortex is involved or the transition
// found no common plane (res -2).
void CrdJunctionBlend(CrdPlanCtx& ctx, CrdSegment* q, CrdSegment* p, int32_t res);

}  // namespace zor
