/*
 * Computes lines, arcs, helices and spirals, and the angle and chord cuts used where segments
 * meet. A circle is held as its centre plus two perpendicular vectors: r0 from the centre to the
 * start, and t0, the normal crossed with r0, so that cos(phi) * r0 + sin(phi) * t0 turns about the
 * normal by the right-hand rule. Arc lengths are radius times sweep, and later steps divide by the
 * radius to get the sweep back. The functions share no state, and those returning a CRD_GEO code
 * fill their output completely only on CRD_GEO_OK.
 */
#include "crd/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zor {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

bool TurnsOutOfRange(int32_t turns) { return turns < 0 || turns > 100000000; }

// A NaN compares false with the threshold and so comes out as CRD_GEO_OK; MoveCrdPlanArc catches
// such figures with Finite.
int32_t ArcLengthCode(const CrdArcGeom& g, double threshold) {
  return g.arcLength < threshold || g.radius < threshold ? CRD_GEO_DEGENERATE : CRD_GEO_OK;
}

CrdVec3 ArcPoint(const CrdArcGeom& g, double phi) { return g.centre + std::cos(phi) * g.r0 + std::sin(phi) * g.t0; }

}  // namespace

int32_t CrdGeoLine(const CrdVec3& start, const CrdVec3& end, CrdLineGeom& out) {
  out.start = start;
  out.end = end;
  const CrdVec3 d = end - start;
  out.lineLength = Norm(d);
  if (out.lineLength < 1e-6) return CRD_GEO_DEGENERATE;
  // Divided, not multiplied by the reciprocal: the card gets the exact
  // quotients (3/5 is 0.6, not 0.6000000000000001).
  const double len = out.lineLength;
  out.dir = {d.x / len, d.y / len, d.z / len};
  return CRD_GEO_OK;
}

int32_t CrdGeoArcRadius(const CrdVec3& start, const CrdVec3& end, double radius, const CrdVec3& normal,
                        int32_t turns, double eps, CrdArcGeom& out) {
  const CrdVec3 chord = end - start;
  const double d = Norm(chord) / 2.0;
  if (d < 1e-6) return CRD_GEO_DEGENERATE;
  if (std::fabs(radius) < 1e-6) return CRD_GEO_CENTRE;
  if (TurnsOutOfRange(turns)) return CRD_GEO_TURNS;
  const double nLen = Norm(normal);
  if (nLen < 1e-8) return CRD_GEO_NORMAL;
  const CrdVec3 n = (1.0 / nLen) * normal;
  const CrdVec3 u = (1.0 / (2.0 * d)) * chord;
  const double un = Dot(u, n);
  if (std::fabs(un) > kCrdCos30) return CRD_GEO_PLANE;
  const CrdVec3 np = Unit(n - un * u);  // the normal made perpendicular to the chord

  // Half the chord, the radius and the centre's distance h from the chord form a right triangle:
  // start (0, 0), end (8, 0) and radius 5 give d 4, h2 9 and h 3.
  const double h2 = radius * radius - d * d;
  // Rounding may leave a half circle's h2 just below 0. With radius 10 and eps 1e-6, values down
  // to -0.0001 are taken as 0; below that the radius cannot span the chord.
  if (h2 < -radius * radius * eps) return CRD_GEO_RADIUS;
  double h = std::sqrt(std::max(h2, 0.0));
  // A negative radius puts the centre on the chord's other side: about +z the example has centre
  // (4, 3) for 5 and (4, -3) for -5.
  if (radius < 0) h = -h;
  const CrdVec3 m = Unit(Cross(np, chord));
  out.centre = 0.5 * (start + end) + h * m;
  out.r0 = start - out.centre;
  out.normal = np;
  out.t0 = Cross(np, out.r0);
  out.radius = h2 < 0 ? d : std::fabs(radius);
  out.end = end;

  const double inv = 1.0 / out.radius;
  const double phi = std::acos(Clamp1(Dot(inv * out.r0, inv * (end - out.centre))));
  // acos gives only the shorter way, up to pi. In the example phi is 1.855, so radius 5 has an arc
  // of 9.27, while -5 takes the rest of the circle, 22.14.
  const double sweep = kTwoPi * turns + (radius > 0 ? phi : kTwoPi - phi);
  out.arcLength = out.radius * sweep;
  return ArcLengthCode(out, 1e-6);
}

// Reduces the general case to CrdGeoArcRadius, with the mean of both distances as radius. The
// centre is computed anew there, so one not equally far from both ends gets moved: distances of 10
// and 10.2 give a circle of radius 10.1.
int32_t CrdGeoArcCenter(const CrdVec3& start, const CrdVec3& end, const CrdVec3& centre, const CrdVec3& normal,
                        int32_t turns, CrdArcGeom& out) {
  const CrdVec3 chord = end - start;
  const double chordLen = Norm(chord);
  if (chordLen < 1e-6) return CRD_GEO_DEGENERATE;
  if (TurnsOutOfRange(turns)) return CRD_GEO_TURNS;
  const double nLen = Norm(normal);
  if (nLen < 1e-8) return CRD_GEO_NORMAL;
  const CrdVec3 n = (1.0 / nLen) * normal;
  const CrdVec3 rs = start - centre;
  const CrdVec3 re = end - centre;
  const double rsLen = Norm(rs);
  const double reLen = Norm(re);
  if (rsLen < 1e-8 || reLen < 1e-8) return CRD_GEO_CENTRE;
  const CrdVec3 rsHat = (1.0 / rsLen) * rs;
  const CrdVec3 reHat = (1.0 / reLen) * re;

  if (std::fabs(Dot(rsHat, reHat) + 1.0) < 1e-8) {
    // Start and end opposite each other: half a turn about the chord's middle.
    out.centre = 0.5 * (start + end);
    const CrdVec3 u = (1.0 / chordLen) * chord;
    const double un = Dot(u, n);
    if (std::fabs(un) > 0.5) return CRD_GEO_PLANE;
    out.normal = Unit(n - un * u);
    out.r0 = start - out.centre;
    out.t0 = Cross(out.normal, out.r0);
    out.radius = chordLen / 2.0;
    out.arcLength = (2.0 * turns + 1.0) * kPi * out.radius;
    out.end = end;
    return ArcLengthCode(out, 1e-6);
  }

  CrdVec3 p = Unit(Cross(rsHat, reHat));
  const double s = Dot(p, n);
  double signedRadius = (rsLen + reLen) / 2.0;
  // p is the normal of the shorter way. If the caller's normal points against it, the longer way
  // is meant: p is turned to the caller's side and the negative radius makes CrdGeoArcRadius take
  // it.
  if (s < -kCrdCos30) {
    p = -p;
    signedRadius = -signedRadius;
  } else if (!(s > kCrdCos30)) {
    return CRD_GEO_PLANE;
  }
  const int32_t code = CrdGeoArcRadius(start, end, signedRadius, p, turns, 1e-6, out);
  if (code != CRD_GEO_OK) return code;
  return ArcLengthCode(out, 1e-6);
}

int32_t CrdGeoArcAngle(const CrdVec3& start, const CrdVec3& centre, const CrdVec3& normal, double angle,
                       CrdArcGeom& out) {
  out.r0 = start - centre;
  out.radius = Norm(out.r0);
  if (out.radius < 1e-6 || angle < 1e-8) return CRD_GEO_DEGENERATE;
  const double nLen = Norm(normal);
  if (nLen < 1e-8) return CRD_GEO_NORMAL;
  const CrdVec3 n = (1.0 / nLen) * normal;
  const CrdVec3 r0Hat = (1.0 / out.radius) * out.r0;
  const double rn = Dot(r0Hat, n);
  if (std::fabs(rn) > 0.5) return CRD_GEO_PLANE;
  out.normal = Unit(n - rn * r0Hat);
  out.t0 = Cross(out.normal, out.r0);
  out.centre = centre;
  out.arcLength = angle * out.radius;
  // ArcPoint reads centre, r0 and t0, so they must be set before this.
  out.end = ArcPoint(out, angle);
  return ArcLengthCode(out, 1e-6);
}

int32_t CrdGeoArcThreePoint(const CrdVec3& start, const CrdVec3& mid, const CrdVec3& end, CrdArcGeom& out) {
  const CrdVec3 a = start - mid;
  const CrdVec3 b = end - mid;
  const double aLen = Norm(a);
  const double bLen = Norm(b);
  if (aLen < 1e-6 || bLen < 1e-6) return CRD_GEO_DEGENERATE;
  const CrdVec3 bHat = (1.0 / bLen) * b;
  if (std::fabs(Dot((1.0 / aLen) * a, bHat)) > 0.99999999) return CRD_GEO_COLLINEAR;

  // From the chord directions: on a small, flat arc the product of the
  // chords themselves may fall below the normalising threshold.
  const CrdVec3 aHat = (-1.0 / aLen) * a;  // unit(mid - start)
  // Taken in the order start, mid, end, so that turning about it from the start meets mid before
  // the end.
  out.normal = Unit(Cross(aHat, bHat));
  // The centre lies on both perpendicular bisectors, of (mid, end) along w
  // and of (start, mid).
  const CrdVec3 w = Unit(Cross(out.normal, bHat));
  const CrdVec3 m1 = 0.5 * (start + mid);
  const CrdVec3 m2 = 0.5 * (mid + end);
  // Solves for the point m2 + t * w that lies as far along aHat as m1. For (10, 0), (0, 10) and
  // (-10, 0), m1 is (5, 5), m2 (-5, 5) and t 7.071, so the centre is (0, 0) and the radius 10.
  const double t = (Dot(aHat, m1) - Dot(aHat, m2)) / Dot(aHat, w);
  out.centre = m2 + t * w;
  out.radius = std::sqrt(bLen * bLen / 4.0 + t * t);

  const double inv = 1.0 / out.radius;
  const CrdVec3 toStart = inv * (out.centre - start);
  const CrdVec3 toEnd = inv * (out.centre - end);
  const double phi = std::acos(Clamp1(Dot(toStart, toEnd)));
  // From unit radii as well, so that only a diameter, not a small radius,
  // leaves q unnormalised.
  const CrdVec3 q = Unit(Cross(toStart, toEnd));
  const CrdVec3 dq = q - out.normal;
  const bool differs = std::fabs(dq.x) >= 1e-6 || std::fabs(dq.y) >= 1e-6 || std::fabs(dq.z) >= 1e-6;
  // q is the normal of the shorter way. Where it disagrees with the arc's normal, the arc exceeds
  // half a circle: points at 0, 90 and 270 degrees give phi 90 and a sweep of 270. For a diameter
  // both branches give pi.
  const double sweep = differs ? kTwoPi - phi : phi;

  out.r0 = start - out.centre;
  out.t0 = Cross(out.normal, out.r0);
  out.arcLength = out.radius * sweep;
  out.end = end;
  return ArcLengthCode(out, 1e-8);
}

void CrdGeoHelixFromArc(const CrdArcGeom& arc, double heightPerTurn, CrdHelixGeom& out) {
  const double sweep = arc.arcLength / arc.radius;
  out.centre = arc.centre;
  out.r0 = arc.r0;
  out.t0 = arc.t0;
  out.axis = arc.normal;
  out.arcLength = arc.arcLength;
  out.radius = arc.radius;
  out.rise = sweep * heightPerTurn / kTwoPi;
  out.end = ArcPoint(arc, sweep) + out.rise * arc.normal;
}

int32_t CrdGeoSpiral(const CrdVec3& start, const CrdVec3& end, const CrdVec3& centre, const CrdVec3& normal,
                     double heightPerTurn, int32_t turns, CrdVortexGeom& out) {
  if (Norm(end - start) < 1e-6) return CRD_GEO_DEGENERATE;
  if (TurnsOutOfRange(turns)) return CRD_GEO_TURNS;
  const double nLen = Norm(normal);
  if (nLen < 1e-8) return CRD_GEO_NORMAL;
  const CrdVec3 n = (1.0 / nLen) * normal;
  const CrdVec3 rs = start - centre;
  const double rsLen = Norm(rs);
  if (rsLen < 1e-8) return CRD_GEO_CENTRE;
  const CrdVec3 re = end - centre;
  const double reLen = Norm(re);
  const CrdVec3 rsHat = (1.0 / rsLen) * rs;
  // An end on the centre has no direction and borrows the start's, which leaves whole turns only,
  // winding in to radius 0.
  const CrdVec3 reHat = reLen < 1e-8 ? rsHat : (1.0 / reLen) * re;
  const double x = Dot(rsHat, reHat);

  double sweep;
  if (std::fabs(1.0 - std::fabs(x)) < 1e-8) {
    // End on the start's ray or opposite it: the plane comes from the normal.
    const double rn = Dot(rsHat, n);
    if (std::fabs(rn) > 0.5) return CRD_GEO_PLANE;
    out.axis = Unit(n - rn * rsHat);
    sweep = std::fabs(x - 1.0) < 1e-6 ? kTwoPi * turns : (2.0 * turns + 1.0) * kPi;
  } else {
    CrdVec3 p = Unit(Cross(rsHat, reHat));
    const double s = Dot(p, n);
    if (s < -kCrdCos30) {
      p = -p;
      sweep = kTwoPi - std::acos(Clamp1(x));
    } else if (s > kCrdCos30) {
      sweep = std::acos(Clamp1(x));
    } else {
      return CRD_GEO_PLANE;
    }
    out.axis = p;
    sweep += kTwoPi * turns;
  }

  out.centre = centre;
  out.r0 = rs;
  out.t0 = Cross(out.axis, out.r0);
  out.startRadius = rsLen;
  out.endRadius = reLen;
  // This is the larger radius times the sweep, not the path's true length; CrdGeoSpiralTangent and
  // CrdSegEntryAngle divide by the same larger radius to get the sweep back.
  out.spanLength = std::max(rsLen, reLen) * sweep;
  out.rise = sweep * heightPerTurn / kTwoPi;
  out.end = CrdGeoSpiralPoint(out.centre, out.r0, out.t0, out.axis, sweep, out.endRadius, out.rise, sweep);
  return out.spanLength < 1e-6 || out.startRadius < 1e-6 ? CRD_GEO_DEGENERATE : CRD_GEO_OK;
}

CrdVec3 CrdGeoSpiralPoint(const CrdVec3& centre, const CrdVec3& r0, const CrdVec3& t0, const CrdVec3& axis,
                          double sweep, double endRadius, double rise, double th) {
  // A vortex without sweep has no point beyond its start (and no 0/0).
  const double frac = sweep > 0 ? th / sweep : 0.0;
  const double k = endRadius / Norm(r0);
  // Radius and height both change evenly with the angle: from radius 10 to 20, half the sweep
  // gives k 2, scale 1.5 and radius 15.
  const double scale = (k - 1.0) * frac + 1.0;
  return centre + scale * (std::cos(th) * r0 + std::sin(th) * t0) + (rise * frac) * axis;
}

CrdVec3 CrdGeoHelixTangent(const CrdHelixGeom& g) {
  const double sweep = g.arcLength / g.radius;
  return Unit(-std::sin(sweep) * g.r0 + std::cos(sweep) * g.t0 + (g.rise / sweep) * g.axis);
}

CrdVec3 CrdGeoSpiralTangent(const CrdVortexGeom& g) {
  const double sweep = g.spanLength / std::max(g.startRadius, g.endRadius);
  const double k = g.endRadius / Norm(g.r0);
  return Unit(k * (-std::sin(sweep) * g.r0 + std::cos(sweep) * g.t0) + (g.rise / sweep) * g.axis);
}

// The angle lies between the way back along prev and the way on along next, so going straight on
// gives pi and turning back gives 0. A line along x followed by one along y gives pi / 2. An
// unlisted type returns -1 and leaves angle unwritten.
int32_t CrdSegEntryAngle(const CrdSegment& next, const CrdSegment& prev, double& angle) {
  CrdVec3 u;  // back along prev at its end
  switch (prev.type) {
    case CRD_SEG_LINE:
      u = -prev.geom.line.dir;
      break;
    case CRD_SEG_ARC:
    case CRD_SEG_TRANS_ARC:
      // Centre minus end is the end radius reversed, which turns the forward tangent into the one
      // pointing back.
      u = Cross(prev.geom.arc.normal, prev.geom.arc.centre - prev.geom.arc.end);
      break;
    case CRD_SEG_HELIX: {
      const CrdHelixGeom& g = prev.geom.helix;
      const double sweep = g.arcLength / g.radius;
      u = std::sin(sweep) * g.r0 - std::cos(sweep) * g.t0 - (g.rise / kTwoPi) * g.axis;
      break;
    }
    case CRD_SEG_VORTEX: {
      const CrdVortexGeom& g = prev.geom.vortex;
      if (g.startRadius > g.endRadius) {
        angle = 0;
        return 0;
      }
      const double sweep = g.spanLength / std::max(g.startRadius, g.endRadius);
      const double k = g.endRadius / g.startRadius;
      u = k * (std::sin(sweep) * g.r0 - std::cos(sweep) * g.t0) - (g.rise / kTwoPi) * g.axis;
      break;
    }
    default:
      return -1;
  }
  CrdVec3 w;  // along next at its start
  switch (next.type) {
    case CRD_SEG_LINE:
      w = next.geom.line.dir;
      break;
    case CRD_SEG_ARC:
    case CRD_SEG_TRANS_ARC:
      w = Cross(next.geom.arc.normal, next.geom.arc.r0);
      break;
    case CRD_SEG_HELIX:
      w = Cross(next.geom.helix.axis, next.geom.helix.r0);
      break;
    case CRD_SEG_VORTEX:
      if (next.geom.vortex.endRadius > next.geom.vortex.startRadius) {
        angle = 0;
        return 0;
      }
      w = Cross(next.geom.vortex.axis, next.geom.vortex.r0);
      break;
    default:
      return -1;
  }
  angle = std::acos(Clamp1(Dot(Unit(u), Unit(w))));
  return 0;
}

// Cuts a piece from one end of the arc and replaces it by its chord. Returns 0 for line then arc,
// 1 for arc then line, and 2 when the line replaces the whole arc and arcOut stays unwritten.
int32_t CrdGeoChordSplit(double d, bool atEnd, const CrdArcGeom& arc, CrdLineGeom& line, CrdArcGeom& arcOut) {
  const double sweep = arc.arcLength / arc.radius;
  const CrdVec3 start = arc.centre + arc.r0;
  const bool halfTurn = !(d < arc.radius);  // the half turn at the split end becomes its diameter
  double cut = kPi;
  // d is the depth of the arc over its chord, radius * (1 - cos(cut / 2)); radius 10 and d 2 give
  // a cut of 1.287 and a chord of 12.
  if (!halfTurn) cut = 2.0 * std::acos(Clamp1((arc.radius - d) / arc.radius));
  if (halfTurn ? sweep <= kPi : cut >= sweep) {
    CrdGeoLine(start, arc.end, line);
    return 2;
  }
  arcOut = arc;
  arcOut.arcLength = arc.arcLength - cut * arc.radius;
  if (atEnd) {
    const CrdVec3 p = halfTurn ? 2.0 * arc.centre - arc.end : ArcPoint(arc, sweep - cut);
    arcOut.end = p;
    CrdGeoLine(p, arc.end, line);
    return 1;
  }
  const CrdVec3 p = halfTurn ? 2.0 * arc.centre - start : ArcPoint(arc, cut);
  // The arc now starts at p, so r0 and t0 must follow; a cut at the end leaves both valid.
  arcOut.r0 = p - arc.centre;
  arcOut.t0 = Cross(arc.normal, arcOut.r0);
  CrdGeoLine(start, p, line);
  return 0;
}

}  // namespace zor
