/*
 * Computes the speed and acceleration limits of the newest record in the planning window and
 * carries them backwards into squared end speeds for the records before it. CrdSpeedLimits writes
 * the limits into the records and ends with CrdBackPass, which reads them and writes exitSq.
 * CrdJunctionBlend works on the same records once their limits are set; it changes the junction
 * kind, which a backward pass then turns into an end speed. CrdSmoothSpeed and CrdProfilePhases
 * are plain calculations that touch no window.
 */
#include "crd/speed.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "crd/geometry.h"

namespace zor {

namespace {

double Min3(const double (&v)[3]) { return std::min({v[0], v[1], v[2]}); }

// A segment never runs faster than ten times its length per period.
double CapByPeriod(double v, double length, double period) {
  // Without a positive period there is nothing to divide by and v passes uncapped.
  return period > 0 ? std::min(v, 10.0 * length / period) : v;
}

double ApplySmoothing(const CrdPlanCtx& ctx, double v, double radius) {
  // The negated comparison also turns away a NaN radius. A negative result of CrdSmoothSpeed means
  // "no limit" and must not reach std::min, where it would win.
  if (ctx.smoothLevel < 3 || ctx.userVelMode != 0 || !(radius >= ctx.smoothTol)) return v;
  const double s = CrdSmoothSpeed(radius, ctx.period, static_cast<int16_t>(ctx.smoothLevel), ctx.smoothTol);
  return s >= 0 ? std::min(v, s) : v;
}

// x / y, or no time at all for a rate that is not positive.
double PhaseTime(double x, double y) { return y > 0 ? x / y : 0.0; }
double SqrtPos(double x) { return x > 0 ? std::sqrt(x) : 0.0; }

void LineLimits(const CrdPlanCtx& ctx, CrdSegment& q) {
  double v = std::numeric_limits<double>::infinity();
  double a = v;
  for (int i = 0; i < 3; ++i) {
    // An axis sees only its share of the path speed, so its limit is divided by that share. With
    // direction (0.6, 0.8, 0) and 100 on each axis the quotients are 166.7, 125 and 1e11, and the
    // path gets 125. The floor of 1e-9 keeps an axis that does not move from dividing by zero.
    const double c = std::max(std::fabs(q.geom.line.dir[i]), 1e-9);
    v = std::min(v, ctx.axisMaxVel[i] / c);
    a = std::min(a, ctx.axisMaxAcc[i] / c);
  }
  q.maxSpeed = CapByPeriod(v, q.length, ctx.period);
  q.maxAcc = a;
}

// Helices and vortices plan their planar motion: speeds and rates scale by f.
void ScaleToPlane(CrdSegment& q, double f) {
  // Changes the record in place, so it may run only once per record; a second call would divide by
  // f again.
  q.tgtVel /= f;
  q.acc /= f;
  q.dec /= f;
}

}  // namespace

// Looks for the angular speed w at which averaging a circular motion over the window tau shrinks
// its radius by smoothTol. The averaged radius is radius * sin(w*h) / (w*h) with h = tau / 2, so
// the equation is sin(w*h) = w * (1 - q) * h, solved by Newton steps.
double CrdSmoothSpeed(double radius, double period, int16_t level, double smoothTol) {
  // Without a positive tolerance, a radius at least as large or a positive
  // window there is nothing to solve: no limit rather than 0, a negative
  // square root or a division by zero.
  const double tau = level * period;
  if (!(smoothTol > 0) || !(radius >= smoothTol) || !(tau > 0)) return -1.0;
  const double q = smoothTol / radius;
  const double h = tau / 2.0;
  const double c = (1.0 - q) * h;
  // From sin(x) = x - x^3/6 the equation becomes x^2 = 6q with x = w*h. Starting here rather than
  // near 0 matters because w = 0 also solves the equation.
  double w = 2.0 * std::sqrt(6.0 * q) / tau;  // small-angle solution
  double g = std::sin(w * h) - w * c;
  for (int i = 0; i < 50 && !(std::fabs(g) < 1e-6); ++i) {
    const double slope = h * std::cos(w * h) - c;
    if (slope == 0) break;
    w -= g / slope;
    g = std::sin(w * h) - w * c;
  }
  if (!std::isfinite(w) || !(w > 0)) return -1.0;
  return w * radius;
}

// Example with a = d = 2, L = 4 and vs = ve = 0: vTop is sqrt(8) = 2.83. A vmax of 2 lies below
// it, so tAcc = 1 over a distance of 1, tDec = 1 over a distance of 1, and the remaining 2 at
// speed 2 give tConst = 1. A vmax of 3 gives the triangle.
void CrdProfilePhases(CrdProfile& p, double vmax) {
  const double vReach = SqrtPos(2.0 * p.a * p.L + p.vs * p.vs);
  if (p.ve >= vReach) {  // accelerating only
    p.tDec = 0;
    if (vmax >= vReach) {
      p.vPeak = p.vEnd = vReach;
      p.tConst = 0;
      p.tAcc = std::max(0.0, PhaseTime(vReach - p.vs, p.a));
    } else {
      p.tAcc = PhaseTime(vmax - p.vs, p.a);
      const double xAcc = p.a * p.tAcc * p.tAcc / 2.0 + p.vs * p.tAcc;
      // The floor keeps a vmax of zero from dividing by zero.
      p.tConst = (p.L - xAcc) / std::max(vmax, 1e-12);
      p.vPeak = p.vEnd = vmax;
      p.tAcc = std::max(0.0, p.tAcc);
      p.tConst = std::max(0.0, p.tConst);
    }
    return;
  }
  // Inner quotient: the distance x spent accelerating, from vs^2 + 2*a*x = ve^2 + 2*d*(L - x).
  // PhaseTime serves here as a guarded division that gives 0 when a + d is not positive.
  const double vTop =
      SqrtPos(PhaseTime(2.0 * p.d * p.L + p.ve * p.ve - p.vs * p.vs, 2.0 * (p.a + p.d)) * 2.0 * p.a + p.vs * p.vs);
  if (vmax >= vTop) {  // triangle
    p.tConst = 0;
    p.tDec = PhaseTime(vTop - p.ve, p.d);
    p.tAcc = PhaseTime(vTop - p.vs, p.a);
    p.vEnd = vTop - p.tDec * p.d;
    p.vPeak = vTop;
    p.tAcc = std::max(0.0, p.tAcc);
    p.tDec = std::max(0.0, p.tDec);
    p.vEnd = std::max(0.0, p.vEnd);
    return;
  }
  p.tAcc = PhaseTime(vmax - p.vs, p.a);
  const double xAcc = p.a * p.tAcc * p.tAcc / 2.0 + p.vs * p.tAcc;
  // When vmax is below ve there is nothing to brake for, and the profile ends at vmax.
  p.tDec = vmax >= p.ve ? PhaseTime(vmax - p.ve, p.d) : 0.0;
  p.tConst = (p.L - xAcc - (p.tDec * vmax - p.d * p.tDec * p.tDec / 2.0)) / std::max(vmax, 1e-12);
  p.vEnd = vmax - p.tDec * p.d;
  p.vPeak = vmax;
  p.tAcc = std::max(0.0, p.tAcc);
  p.tDec = std::max(0.0, p.tDec);
  p.tConst = std::max(0.0, p.tConst);
  p.vEnd = std::max(0.0, p.vEnd);
}

uint32_t CrdSpeedLimits(CrdPlanCtx& ctx) {
  CrdSegment* q = CrdPlanBack(ctx, 0);
  if (!q) return 0;
  const double vAx = Min3(ctx.axisMaxVel);
  const double aMin = Min3(ctx.axisMaxAcc);
  switch (q->type) {
    case CRD_SEG_LINE:
      LineLimits(ctx, *q);
      break;
    case CRD_SEG_ARC: {
      const double r = q->geom.arc.radius;
      // Tangential acceleration is held to aMin / 4 below, which leaves sqrt(1 - 1/16) =
      // sqrt(15)/4 of aMin for the centripetal part; the two are perpendicular and together reach
      // aMin. Changing one factor means changing the other.
      double v = std::min(vAx, std::sqrt(r * kCrdCentripetal * aMin));
      v = ApplySmoothing(ctx, v, r);
      q->maxSpeed = CapByPeriod(v, q->length, ctx.period);
      q->maxAcc = aMin / 4.0;
      break;
    }
    case CRD_SEG_HELIX: {
      const CrdHelixGeom& g = q->geom.helix;
      const double slope = g.rise / g.arcLength;
      // f is the path length per unit of planar length. A rise of 3 over an arc length of 4 gives
      // 0.75 and f = 1.25, so a target speed of 100 is planned as 80 in the plane.
      const double f = std::sqrt(1.0 + slope * slope);
      double v = std::min(vAx / f, std::sqrt(g.radius * kCrdCentripetal * aMin));
      v = ApplySmoothing(ctx, v, g.radius);
      q->maxSpeed = CapByPeriod(v, q->length, ctx.period);
      q->maxAcc = aMin / (4.0 * f);
      ScaleToPlane(*q, f);
      break;
    }
    case CRD_SEG_VORTEX: {
      const CrdVortexGeom& g = q->geom.vortex;
      const double slope = g.rise / g.spanLength;
      const double f = std::sqrt(1.0 + slope * slope);
      const double v =
          std::min(vAx / f, std::sqrt(std::max(g.startRadius, g.endRadius) * kCrdCentripetal * aMin));
      q->maxSpeed = CapByPeriod(v, q->length, ctx.period);
      q->maxAcc = aMin / (4.0 * f);
      ScaleToPlane(*q, f);
      break;
    }
    default:
      break;
  }
  CrdSegment* t = CrdPlanBack(ctx, 1);
  // Must follow the switch, since the arc inherits q's finished limits, including the scaling by
  // f.
  if (t && t->type == CRD_SEG_TRANS_ARC) {
    t->maxSpeed = std::min(q->maxSpeed, vAx);
    t->tgtVel = q->tgtVel;
    t->maxSpeed = CapByPeriod(t->maxSpeed, t->length, ctx.period);
    t->acc = q->acc;
    t->dec = q->dec;
    const double r = t->geom.arc.radius;
    t->maxSpeed = std::min(t->maxSpeed, std::sqrt(r * kCrdCentripetal * aMin * ctx.turnCoef));
    t->maxSpeed = ApplySmoothing(ctx, t->maxSpeed, r);
    t->maxAcc = aMin / 4.0;
  }
  return CrdBackPass(ctx);
}

uint32_t CrdBackPass(CrdPlanCtx& ctx) {
  CrdSegment* const win = ctx.window.get();
  if (!win || ctx.count == 0) return 0;
  const int64_t head = ctx.head;
  const int64_t cap = ctx.capacity;
  // Ring slot of position pos (0 = oldest); positions of motion records only.
  auto slot = [&](int64_t pos) -> CrdSegment& {
    const int64_t i = head + pos;
    return win[i >= cap ? i - cap : i];
  };
  // Gives -1 when no motion record is left; pos is tested first, so slot never sees a negative
  // position.
  auto motionAtOrBefore = [&](int64_t pos) {
    while (pos >= 0 && !CrdIsMotion(slot(pos).type)) --pos;
    return pos;
  };

  int64_t posC = motionAtOrBefore(static_cast<int64_t>(ctx.count) - 1);
  if (posC < 0) return 0;
  CrdSegment* c = &slot(posC);
  uint32_t visited = 0;
  int64_t steps = 0;
  for (;;) {
    const int64_t posP = motionAtOrBefore(posC - 1);
    if (posP < 0) break;
    CrdSegment& p = slot(posP);
    ++visited;
    // The highest squared speed at C's start from which C's end speed holds.
    const double reachSq = 2.0 * std::min(c->dec, c->maxAcc) * c->length + c->exitSq;
    const double old = p.exitSq;
    if (p.junction == CRD_JUNC_CONTINUOUS || p.junction == CRD_JUNC_CORNER) {
      const double vc = std::min(c->tgtVel, c->maxSpeed);
      const double vp = std::min(p.tgtVel, p.maxSpeed);
      // Example: C with a deceleration of 2, length 4 and end speed 0 gives reachSq = 16. If C may
      // run at 5 and P at 3, the smallest of 16, 25 and 9 is 9, so P ends at speed 3.
      double e = std::min({reachSq, vc * vc, vp * vp});
      if (p.junction == CRD_JUNC_CORNER) e = std::min(e, p.cornerSq);
      p.exitSq = e;
    } else {
      p.exitSq = 0;
    }
    // Earlier records depend on P's end speed and P's own limits. If the end speed did not move,
    // they need no update, except behind a transition arc, whose limits CrdSpeedLimits may just
    // have rewritten.
    if (std::fabs(p.exitSq - old) < 1e-6 && p.type != CRD_SEG_TRANS_ARC) break;
    // Tested after the update, so a limit of 1 still plans one record.
    if (++steps >= ctx.backPassLimit) break;
    c = &p;
    posC = posP;
  }
  return visited;
}

void CrdJunctionBlend(CrdPlanCtx& ctx, CrdSegment* q, CrdSegment* p, int32_t res) {
  if (!p || !q || p->junction == CRD_JUNC_STOP || p->junction == CRD_JUNC_CORNER) return;
  auto curved = [](uint32_t type) { return type == CRD_SEG_HELIX || type == CRD_SEG_VORTEX; };
  if (!curved(p->type) && !curved(q->type) && res != -2) return;

  CrdVec3 e;  // P's exit direction
  switch (p->type) {
    case CRD_SEG_LINE:
      e = p->geom.line.dir;
      break;
    case CRD_SEG_HELIX:
      e = CrdGeoHelixTangent(p->geom.helix);
      break;
    case CRD_SEG_VORTEX:
      e = CrdGeoSpiralTangent(p->geom.vortex);
      break;
    default:
      // The tangent at the arc's end, for a motion that turns counterclockwise about the normal.
      e = Unit(Cross(p->geom.arc.normal, p->geom.arc.end - p->geom.arc.centre));
      break;
  }
  bool haveF = true;
  CrdVec3 f{};  // Q's entry direction
  switch (q->type) {
    case CRD_SEG_LINE:
      f = q->geom.line.dir;
      break;
    case CRD_SEG_HELIX:
    case CRD_SEG_VORTEX:
      // Taken only after a helix; a vortex is read at the helix's positions
      // of rise, arc length and radius.
      haveF = p->type == CRD_SEG_HELIX;
      if (haveF && q->type == CRD_SEG_HELIX) {
        const CrdHelixGeom& g = q->geom.helix;
        f = Unit(g.t0 + (g.rise / (g.arcLength / g.radius)) * g.axis);
      } else if (haveF) {
        const CrdVortexGeom& g = q->geom.vortex;
        f = Unit(g.t0 + (g.end.z / (g.spanLength / g.startRadius)) * g.axis);
      }
      break;
    default:
      f = (1.0 / q->geom.arc.radius) * q->geom.arc.t0;
      break;
  }
  // x is the cosine of the angle between the way back along P and the way into Q: -1 straight on,
  // 0 at a right angle, 1 for a reversal. Without a direction for Q the junction counts as a right
  // angle, with cosHalf = 0.707.
  const double x = haveF ? Clamp1(-Dot(e, f)) : 0.0;
  const double cosHalf = std::fabs(std::cos(std::acos(x) / 2.0));
  if (haveF && std::fabs(x - 1.0) < 1e-6) {
    // A full reversal: stop at the junction, never pass it at speed.
    p->junction = CRD_JUNC_STOP;
    // The new junction kind takes effect on exitSq only through another pass, which sets it to 0.
    CrdBackPass(ctx);
    return;
  }
  const CrdSegment* r2 = CrdPlanMotionBack(ctx, 2, nullptr);
  if (r2 && (r2->junction == CRD_JUNC_CONTINUOUS || r2->junction == CRD_JUNC_CORNER)) {
    p->junction = CRD_JUNC_STOP;
    return;
  }

  CrdProfile pp{};
  pp.L = p->length;
  pp.a = std::min(p->acc, p->maxAcc);
  // P's braking and Q's acceleration overlap in the blend, so each gets only half of its record's
  // maxAcc. vs and ve stay zero from the initialisation: both records are profiled from rest to
  // rest.
  pp.d = std::min(p->dec, p->maxAcc / 2.0);
  CrdProfilePhases(pp, std::min(p->maxSpeed, p->tgtVel));
  // With equal rates d on both sides the blended path misses the corner by v^2 * cosHalf / (4*d)
  // at its midpoint. Holding that to tol gives v = 2 * sqrt(d * tol / cosHalf); the factor 2
  // follows in the next line. For d = 100, tol = 0.1 and a right angle this is 7.5.
  const double vTol = cosHalf > 0 ? SqrtPos(pp.d * ctx.tol / cosHalf) : std::numeric_limits<double>::infinity();
  const double v = std::min(2.0 * vTol, pp.vPeak);

  CrdProfile qp{};
  qp.L = q->length;
  qp.a = std::min(q->acc, q->maxAcc / 2.0);
  qp.d = std::min(q->dec, q->maxAcc);
  CrdProfilePhases(qp, std::min(q->maxSpeed, q->tgtVel));

  // The blend lasts no longer than P's braking from v or Q's acceleration phase. With d = 2 and
  // tBlend = 0.5 the braking covers 0.25, so a P of length 10 starts its blend at 9.75.
  const double tBlend = pp.d > 0 ? std::min(v / pp.d, qp.tAcc) : 0.0;
  p->junction = CRD_JUNC_BLENDED;
  p->blendStart = p->length - pp.d * tBlend * tBlend / 2.0;
}

}  // namespace zor
