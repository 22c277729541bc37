/*
 * Evaluates a cam curve at one master position from the caller's key points, with no state kept
 * between calls. CamTableEval walks to the segment that holds the position, carrying along the
 * velocity that the earlier segments leave, and builds the segment's start and end points.
 * CamCurveSplit cuts the segment into pieces, CamCurveCoeffs fits a polynomial to the piece that
 * holds the position, and CamCurveEval evaluates it at the distance from that piece's start.
 */
#include "axis/cam_curve.h"

#include <cmath>

namespace zor::cam {

// Percent shares the cubic with Ploy3 because its acceleration is at most linear within a piece.
// The degree indexes CamPoly::c, so it must stay within 0..7.
int CamCurveDegree(int16_t type) {
  switch (type) {
    case CAM_CURVE_LINE: return 1;
    case CAM_CURVE_PARAB: return 2;
    case CAM_CURVE_PERCENT:
    case CAM_CURVE_PLOY3: return 3;
    case CAM_CURVE_PLOY5: return 5;
    case CAM_CURVE_PLOY7: return 7;
    default: return 1;
  }
}

int PercentSplit(double x0, double y0, double v, double vE, double L, double q, double eps, PercentSum sum,
                 CamPoint inner[2]) {
  // The negated comparisons also turn a NaN share or velocity into no split.
  if (!(q > 0) || !(std::fabs(vE - v) >= eps)) return 0;
  const double h = q * L * 0.5;
  // What the linear acceleration ramp adds to the drift v * h. With v = 0, vE = 2, L = 1 and q =
  // 0.5, h is 0.25, the rise is 1/36 and the first inner velocity is 1/3.
  const double rise = q * q / (2 - q) / 12 * (vE - v) * L;
  const double y = sum == PercentSum::StartFirst ? y0 + rise + v * h : y0 + (rise + v * h);
  inner[0] = CamPoint{x0 + h, y, (vE * q + (4 - 3 * q) * v) / (4 - 2 * q)};
  // At q = 1 the two ramps meet, so a second inner point would make a piece of zero length, by
  // which CamCurveCoeffs would divide.
  if (!(L - 2 * h > 0)) return 1;
  inner[1] = CamPoint{inner[0].x + (L - 2 * h), inner[0].y + (vE + v) * ((1 - q) * 0.5) * L,
                      (v * q + (4 - 3 * q) * vE) / (4 - 2 * q)};
  return 2;
}

CamSplit CamCurveSplit(int16_t type, const CamPoint& s, const CamPoint& e) {
  CamSplit out;
  const double L = e.x - s.x;
  const double H = e.y - s.y;
  out.points[0] = s;
  CamPoint end = e;
  int inner = 0;
  if (type == CAM_CURVE_PARAB) {
    // One parabola from s's velocity meets e's only when the mean of the two
    // velocities covers H; otherwise two, joined at the middle.
    if (std::fabs((s.v + e.v) * L * 0.5 - H) > kCamMinStep) {
      // Both halves share the velocity at the joint, which fixes its height. For L = 2, H = 1 and
      // zero end velocities, d is 0.5 and the joint velocity is 1.
      const double d = H * 0.5 - (e.v - s.v) * L * 0.125;
      out.points[1] = CamPoint{s.x + L * 0.5, s.y + d, d * 4 / L - s.v};
      inner = 1;
    }
  } else if (type == CAM_CURVE_PERCENT) {
    const double q = e.v / 100;
    // The mean of the start and end velocities must cover H, since the acceleration profile is
    // symmetric. VelocityAfter uses the same rule, so the next segment starts with this velocity.
    end.v = H * 2 / L - s.v;
    end.a = end.j = 0;
    CamPoint mid[2];
    inner = PercentSplit(s.x, s.y, s.v, end.v, L, q, kCamMinStep, PercentSum::StartFirst, mid);
    for (int k = 0; k < inner; ++k) out.points[static_cast<size_t>(k + 1)] = mid[k];
  }
  out.points[static_cast<size_t>(inner + 1)] = end;
  out.count = inner + 2;
  return out;
}

// Solves for the end conditions in t = x - a.x, so l must not be 0. D is the negated rise: a Ploy3
// piece with l = 1, rise 1 and zero end velocities has D = -1 and gives 3t^2 - 2t^3.
CamPoly CamCurveCoeffs(const CamPoint& a, const CamPoint& b, int16_t type) {
  CamPoly poly;
  poly.degree = CamCurveDegree(type);
  auto& c = poly.c;
  const double l = b.x - a.x;
  const double D = a.y - b.y;
  c[0] = a.y;
  switch (type) {
    case CAM_CURVE_LINE:
      c[1] = (b.y - a.y) / (b.x - a.x);
      break;
    case CAM_CURVE_PARAB:
      // From a's velocity to b's position.
      c[1] = a.v;
      // b.v is not used here; CamCurveSplit has chosen the pieces so that it is met within the
      // tolerance.
      c[2] = -((D / l + a.v) / l);
      break;
    case CAM_CURVE_PERCENT:
    case CAM_CURVE_PLOY3:
      c[1] = a.v;
      c[2] = -((3 * D / l + 2 * a.v + b.v) / l);
      c[3] = ((2 * D / l + a.v + b.v) / l) / l;
      break;
    case CAM_CURVE_PLOY5:
      c[1] = a.v;
      c[2] = a.a * 0.5;
      c[3] = -(((20 * D / l + 12 * a.v + 8 * b.v) / l + 6 * c[2] - b.a) / (2 * l));
      c[4] = ((15 * D / l + 8 * a.v + 7 * b.v) / l + 3 * c[2] - b.a) / (l * l);
      c[5] = -(((12 * D / l + 6 * a.v + 6 * b.v) / l + 2 * c[2] - b.a) / (2 * l * l * l));
      break;
    case CAM_CURVE_PLOY7:
      c[1] = a.v;
      c[2] = a.a * 0.5;
      c[3] = a.j / 6;
      c[4] = -((((210 * D / l + 120 * a.v + 90 * b.v) / l + 60 * c[2] - 15 * b.a) / l + 24 * c[3] + b.j) / (6 * l));
      c[5] = (((168 * D / l + 90 * a.v + 78 * b.v) / l + 40 * c[2] - 14 * b.a) / l + 12 * c[3] + b.j) / (2 * l * l);
      c[6] = -((((140 * D / l + 72 * a.v + 68 * b.v) / l + 30 * c[2] - 13 * b.a) / l + 8 * c[3] + b.j) /
               (2 * l * l * l));
      c[7] = (((120 * D / l + 60 * a.v + 60 * b.v) / l + 24 * c[2] - 12 * b.a) / l + 6 * c[3] + b.j) /
             (6 * l * l * l * l);
      break;
    default:
      break;
  }
  return poly;
}

CamDist CamCurveEval(const CamPoly& poly, double t) {
  const auto& c = poly.c;
  const int m = poly.degree;
  double pos = c[static_cast<size_t>(m)];
  for (int k = m - 1; k >= 0; --k) pos = pos * t + c[static_cast<size_t>(k)];
  // The derivatives of c_k t^k, each summed by Horner's rule from the top.
  double vel = 0, acc = 0, jerk = 0;
  for (int k = m; k >= 1; --k) vel = vel * t + k * c[static_cast<size_t>(k)];
  for (int k = m; k >= 2; --k) acc = acc * t + k * (k - 1) * c[static_cast<size_t>(k)];
  for (int k = m; k >= 3; --k) jerk = jerk * t + k * (k - 1) * (k - 2) * c[static_cast<size_t>(k)];
  return {pos, vel, acc, jerk};
}

namespace {

bool Finite(const CamPoint& p) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.v) && std::isfinite(p.a) &&
         std::isfinite(p.j);
}

// The velocity at point k that segment k leaves, given the one at point k-1.
double VelocityAfter(int16_t type, const TKeyPointParam& from, const TKeyPointParam& to, double v) {
  const double slope = (to.slave - from.slave) / (to.master - from.master);
  if (type == CAM_CURVE_LINE) return slope;
  // A Percent point's vel holds the percentage, so the velocity has to come from the slope.
  if (type == CAM_CURVE_PERCENT) return slope * 2 - v;
  return to.vel;
}

}  // namespace

int32_t CamTableEval(int32_t count, const int16_t* types, const TKeyPointParam* points, double masterPos,
                     CamDist* out) {
  if (count < 2) return ERR_COUNT_RANGE;
  // Written as a negated range so that a NaN master position is refused too.
  if (!(points[0].master <= masterPos && masterPos <= points[count - 1].master)) return ERR_CAM_MASTER_RANGE;

  // Walk to the segment that holds masterPos; only the pairs up to it must be in order.
  double v = points[0].vel;
  // types[k] is the kind of the segment that ends at point k; types[0] belongs to no segment.
  int32_t k = 1;
  for (;; ++k) {
    if (k >= count) return ERR_CAM_MASTER_RANGE;
    const double x0 = points[k - 1].master, x1 = points[k].master;
    if (x0 > x1 || std::fabs(x1 - x0) < kCamMinStep) return ERR_CAM_MASTER_ORDER;
    // A position on a key point belongs to the segment that ends there: with masters 0, 10, 20,
    // position 10 stops at k = 1.
    if (x1 >= masterPos) break;
    v = VelocityAfter(types[k], points[k - 1], points[k], v);
  }

  const int16_t startType = types[k - 1];
  const int16_t type = types[k];
  const int startExtra = CamExtraFloats(startType);
  const int extra = CamExtraFloats(type);
  if (startExtra < 0 || extra < 0) return ERR_CAM_CURVE_TYPE;
  const TKeyPointParam& ps = points[k - 1];
  const TKeyPointParam& pe = points[k];
  // Line and Percent start from the velocity the curve runs with.
  CamPoint s{ps.master, ps.slave, v, 0, 0};
  if (startType != CAM_CURVE_LINE && startType != CAM_CURVE_PERCENT) s.v = ps.vel;
  // The start point's own type decides which derivatives it carries; those it lacks stay 0,
  // whatever its acc and jerk fields hold.
  if (startExtra >= 2) s.a = ps.acc;
  if (startExtra >= 3) s.j = ps.jerk;
  CamPoint e{pe.master, pe.slave, pe.vel, 0, 0};
  if (extra >= 2) e.a = pe.acc;
  if (extra >= 3) e.j = pe.jerk;

  // Outside 0..100 the split divides by zero (at 200) or leaves the segment.
  if (type == CAM_CURVE_PERCENT && !(0 <= e.v && e.v <= 100)) return ERR_PARAM_RANGE;
  if (!Finite(s) || !Finite(e)) return ERR_PARAM_RANGE;

  const CamSplit split = CamCurveSplit(type, s, e);
  // A master position on a split point belongs to the piece that ends there.
  int piece = 0;
  while (piece + 2 < split.count && split.points[static_cast<size_t>(piece + 1)].x < masterPos) ++piece;
  const CamPoint& a = split.points[static_cast<size_t>(piece)];
  const CamPoint& b = split.points[static_cast<size_t>(piece + 1)];
  const CamDist d = CamCurveEval(CamCurveCoeffs(a, b, type), masterPos - a.x);
  // Finite inputs can still overflow in the differences and coefficients, so the result is tested
  // before *out is written.
  for (double x : d) {
    if (!std::isfinite(x)) return ERR_PARAM_RANGE;
  }
  *out = d;
  return 0;
}

}  // namespace zor::cam
