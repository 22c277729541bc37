#include "crd/corner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "crd/geometry.h"

namespace zor {

namespace {

constexpr double kHalfPi = std::numbers::pi / 2.0;
constexpr int32_t kGoOn = 1000;  // the common opening found nothing to stop at

// Steps shared by the four routines: the half interior angle h between P's
// exit direction e and Q's entry direction f, the early results, the
// transition's normal.
int32_t TransOpen(CrdTransWork& w, const CrdVec3& e, const CrdVec3& f, bool offPlane, double& h) {
  const double x = Clamp1(-Dot(e, f));
  h = std::acos(x) / 2.0;
  if (x > w.cosHigh) return CRD_TRANS_REVERSAL;
  if (x < w.cosLow) return CRD_TRANS_STRAIGHT;
  if (w.tol < 0) return CRD_TRANS_TOL_NEGATIVE;
  if (w.tol < 1e-6) return CRD_TRANS_TOL_SMALL;
  if (offPlane) return CRD_TRANS_PLANE;
  w.N = Unit(Cross(e, f));
  return kGoOn;
}

// Of base +- root, the value of smaller magnitude; false for a negative radicand.
bool SmallerRoot(double base, double radicand, double& s) {
  if (radicand < 0) return false;
  const double root = std::sqrt(radicand);
  const double a = base + root;
  const double b = base - root;
  s = std::fabs(a) <= std::fabs(b) ? a : b;
  return true;
}

double ArcSweep(const CrdArcGeom& g) { return g.arcLength / g.radius; }

// An arc's share of a transition: the tangent-length limit it sets, and the
// half angle the radius formula takes.  inner: the transition circle lies
// inside the arc's circle; part: the part of the sweep that may be given up.
struct ArcSide {
  double limit;
  double hEff;
};
ArcSide ArcLimit(double h, bool inner, double part, double rho) {
  const double a = std::min(inner ? h : kHalfPi, part);
  if (!inner) return {a * rho, h};
  return {std::sin(a / 4.0) * rho, a > 0 ? h - a / 4.0 : h};
}
// Distance of the two centres when the circles touch.
double CentreDistance(double rho, double R, bool inner) { return inner ? rho - R : rho + R; }

// Centre C = J + R m - s d of the circle of radius R that touches the line
// through J along d (on the side m) and the circle about A at centre
// distance D; s is the smaller root.  False when no such circle exists.
bool LineCircleCentre(const CrdVec3& J, const CrdVec3& A, const CrdVec3& d, const CrdVec3& m, double R, double D,
                      double& s, CrdVec3& C) {
  const CrdVec3 r = J - A;
  const double rm = R + Dot(r, m);
  if (!SmallerRoot(Dot(r, d), D * D - rm * rm, s)) return false;
  C = J + R * m - s * d;
  return true;
}

// An arc Q now starts at newStart (on its circle about centre, radius rho).
void ArcStartAt(CrdArcGeom& g, const CrdVec3& newStart, double rho) {
  const CrdVec3 rNew = newStart - g.centre;
  const double lost = std::acos(Clamp1(Dot(g.r0, rNew) / (rho * rho)));
  g.arcLength = (ArcSweep(g) - lost) * rho;
  g.r0 = rNew;
  g.t0 = Cross(g.normal, rNew);
}

}  // namespace

double CrdTransRadius(double h, double tol, double limit1, double limit2) {
  const double tangent = tol * std::cos(h) / (1.0 - std::sin(h));
  return std::tan(h) * std::min({limit1, limit2, tangent});
}

CrdVec3 CrdTransPointAlong(const CrdVec3& C, const CrdVec3& base, double r) { return base + r * Unit(C - base); }

void CrdTransArcFrame(CrdTransWork& w) {
  w.sweep = std::acos(Clamp1(Dot(Unit(w.P1 - w.C), Unit(w.P2 - w.C))));
  w.length = w.sweep * w.R;
}

CrdSegment CrdTransRecord(const CrdTransWork& w) {
  CrdSegment rec{};
  rec.length = w.length;
  CrdArcGeom& g = rec.geom.arc;
  g.r0 = w.P1 - w.C;
  g.t0 = Cross(w.N, g.r0);
  g.centre = w.C;
  g.radius = w.R;
  g.normal = w.N;
  g.arcLength = w.length;
  g.end = {0, 0, 0};
  return rec;
}

int32_t CrdTransClassify(CrdSegment& p, CrdSegment& q, const CrdPlanCtx& ctx, CrdTransWork& w) {
  w = CrdTransWork{};
  w.cosHigh = kCrdTransCosHigh;
  w.cosLow = -kCrdTransCosHigh;
  w.tol = ctx.tol;
  w.p = &p;
  w.q = &q;
  const bool pLine = p.type == CRD_SEG_LINE;
  const bool qLine = q.type == CRD_SEG_LINE;
  if ((!pLine && p.type != CRD_SEG_ARC) || (!qLine && q.type != CRD_SEG_ARC)) return -1;
  w.kind = pLine ? (qLine ? CRD_TRANS_LINE_LINE : CRD_TRANS_LINE_ARC) : (qLine ? CRD_TRANS_ARC_LINE : CRD_TRANS_ARC_ARC);
  return w.kind;
}

int32_t CrdTransLineLine(CrdTransWork& w) {
  CrdLineGeom& lp = w.p->geom.line;
  CrdLineGeom& lq = w.q->geom.line;
  double h;
  if (const int32_t r = TransOpen(w, lp.dir, lq.dir, false, h); r != kGoOn) return r;
  const CrdVec3 J = lq.start;
  w.R = CrdTransRadius(h, w.tol, lp.lineLength / 2.0, lq.lineLength / 2.0);
  const double T = w.R / std::tan(h);
  w.C = J + (w.R / std::sin(h)) * Unit(lq.dir - lp.dir);
  w.P1 = lp.start + (lp.lineLength - T) * lp.dir;
  w.P2 = J + T * lq.dir;
  CrdTransArcFrame(w);
  lp.lineLength -= T;  // P's end stays the corner
  lq.start = w.P2;
  lq.lineLength -= T;
  return CRD_TRANS_MADE;
}

int32_t CrdTransLineArc(CrdTransWork& w) {
  CrdLineGeom& lp = w.p->geom.line;
  CrdArcGeom& aq = w.q->geom.arc;
  const CrdVec3& d = lp.dir;
  const CrdVec3 A = aq.centre;
  const double rho = Norm(aq.r0);
  const double sweepQ = ArcSweep(aq);
  const CrdVec3 f = Unit(Cross(aq.normal, aq.r0));
  double h;
  if (const int32_t r = TransOpen(w, d, f, std::fabs(Dot(d, aq.normal)) > 1e-6, h); r != kGoOn) return r;
  const CrdVec3 J = lp.end;

  // The arc bending with the turn takes the transition circle inside.
  const bool inner = !(Dot(J - A, d) < 0);
  const ArcSide side = ArcLimit(h, inner, sweepQ / 3.0, rho);
  w.R = CrdTransRadius(side.hEff, w.tol, std::min(aq.arcLength / 2.0, lp.lineLength), side.limit);
  double s;
  const CrdVec3 m = Unit(Cross(w.N, d));
  if (!LineCircleCentre(J, A, d, m, w.R, CentreDistance(rho, w.R, inner), s, w.C)) return CRD_TRANS_NO_CIRCLE;
  w.P1 = lp.start + (lp.lineLength - s) * d;
  w.P2 = CrdTransPointAlong(w.C, A, rho);
  CrdTransArcFrame(w);
  lp.lineLength -= s;
  ArcStartAt(aq, w.P2, rho);
  return CRD_TRANS_MADE;
}

int32_t CrdTransArcLine(CrdTransWork& w) {
  CrdArcGeom& ap = w.p->geom.arc;
  CrdLineGeom& lq = w.q->geom.line;
  const CrdVec3& d = lq.dir;
  const CrdVec3 A = ap.centre;
  const double rho = Norm(ap.r0);
  const double sweepP = ArcSweep(ap);
  const CrdVec3 e = Unit(Cross(ap.normal, ap.end - A));
  double h;
  if (const int32_t r = TransOpen(w, e, d, std::fabs(Dot(d, ap.normal)) > 1e-6, h); r != kGoOn) return r;
  const CrdVec3 J = lq.start;

  // The line turning towards the arc's centre takes the circle inside.
  const bool inner = Dot(J - A, d) < 0;
  const ArcSide side = ArcLimit(h, inner, 2.0 * sweepP / 3.0, rho);
  w.R = CrdTransRadius(side.hEff, w.tol, side.limit, lq.lineLength / 2.0);
  double back;  // how far the centre lies back along d from J
  const CrdVec3 m = Unit(Cross(w.N, d));
  if (!LineCircleCentre(J, A, d, m, w.R, CentreDistance(rho, w.R, inner), back, w.C)) return CRD_TRANS_NO_CIRCLE;
  const double s = -back;
  w.P2 = J + s * d;
  w.P1 = CrdTransPointAlong(w.C, A, rho);
  CrdTransArcFrame(w);
  lq.start = w.P2;
  lq.lineLength -= s;
  const double lost = std::acos(Clamp1(Dot(ap.end - A, w.P1 - A) / (rho * rho)));
  ap.arcLength = (sweepP - lost) * rho;
  ap.end = w.P1;
  return CRD_TRANS_MADE;
}

int32_t CrdTransArcArc(CrdTransWork& w) {
  CrdArcGeom& ap = w.p->geom.arc;
  CrdArcGeom& aq = w.q->geom.arc;
  const CrdVec3 A = ap.centre;
  const CrdVec3 B = aq.centre;
  const double rhoA = Norm(ap.r0);
  const double rhoB = Norm(aq.r0);
  const double sweepP = ArcSweep(ap);
  const double sweepQ = ArcSweep(aq);
  const CrdVec3 J = B + aq.r0;
  const CrdVec3 e = Unit(Cross(ap.normal, J - A));
  const CrdVec3 f = Unit(Cross(aq.normal, aq.r0));
  const bool offPlane = std::fabs(Dot(ap.normal, aq.normal)) < std::cos(1e-6);
  double h;
  if (const int32_t r = TransOpen(w, e, f, offPlane, h); r != kGoOn) return r;

  const bool innerA = Dot(J - A, f) < 0;
  const bool innerB = !(Dot(J - B, e) < 0);
  const ArcSide sideA = ArcLimit(h, innerA, 2.0 * sweepP / 3.0, rhoA);
  const ArcSide sideB = ArcLimit(h, innerB, sweepQ / 3.0, rhoB);
  w.R = CrdTransRadius(std::min(sideA.hEff, sideB.hEff), w.tol, sideA.limit, sideB.limit);
  const double DA = CentreDistance(rhoA, w.R, innerA);
  const double DB = CentreDistance(rhoB, w.R, innerB);

  // The centre lies DA from A and DB from B: p along A->B, off it by sqrt(off2).
  const double L = Norm(B - A);
  if (L < 1e-8) return CRD_TRANS_NO_CIRCLE;  // concentric: no 0/0 below
  const CrdVec3 u = (1.0 / L) * (B - A);
  const double p = (DB * DB - DA * DA - L * L) / (-2.0 * L);
  const double off2 = DA * DA - p * p;
  if (off2 < 0) return CRD_TRANS_NO_CIRCLE;
  CrdVec3 q = Unit(Cross(w.N, u));
  if (Dot(q, Unit(f - e)) < 0) q = -q;
  q = std::sqrt(off2) * q;
  const CrdVec3 foot = A + p * u;
  const CrdVec3 c1 = foot + q;
  const CrdVec3 c2 = foot - q;
  w.C = Norm(c1 - J) <= Norm(c2 - J) ? c1 : c2;

  w.P1 = CrdTransPointAlong(w.C, A, rhoA);
  w.P2 = CrdTransPointAlong(w.C, B, rhoB);
  CrdTransArcFrame(w);
  const double lost = std::acos(Clamp1(Dot(w.P1 - A, J - A) / (rhoA * rhoA)));
  ap.arcLength = (sweepP - lost) * rhoA;  // P's end stays J
  ArcStartAt(aq, w.P2, rhoB);
  return CRD_TRANS_MADE;
}

int32_t CrdTransInsert(CrdPlanCtx& ctx, CrdSegment& q, uint32_t userID) {
  CrdSegment* p = CrdPlanNewestMotion(ctx, nullptr);
  if (!p || p->junction == CRD_JUNC_STOP) return 0;
  CrdTransWork w;
  const int32_t kind = CrdTransClassify(*p, q, ctx, w);
  if (kind < 0) {
    p->junction = CRD_JUNC_PLAIN;
    return 0;
  }
  // Without room for the transition record the attempt runs on copies, so
  // that a refused record leaves no gap between shortened neighbours.
  const bool noRoom = !ctx.window || ctx.full;
  CrdSegment pCopy, qCopy;
  if (noRoom) {
    pCopy = *p;
    qCopy = q;
    w.p = &pCopy;
    w.q = &qCopy;
  }
  int32_t res;
  switch (kind) {
    case CRD_TRANS_LINE_LINE:
      res = CrdTransLineLine(w);
      break;
    case CRD_TRANS_LINE_ARC:
      res = CrdTransLineArc(w);
      break;
    case CRD_TRANS_ARC_LINE:
      res = CrdTransArcLine(w);
      break;
    default:
      res = CrdTransArcArc(w);
      break;
  }
  switch (res) {
    case CRD_TRANS_MADE: {
      if (noRoom) return -1;
      CrdSegment rec = CrdTransRecord(w);
      rec.type = CRD_SEG_TRANS_ARC;
      rec.junction = CRD_JUNC_CONTINUOUS;
      rec.userID = userID;
      p->junction = CRD_JUNC_CONTINUOUS;
      CrdPlanPush(ctx, rec);
      q.length = q.type == CRD_SEG_LINE ? q.geom.line.lineLength : q.geom.arc.arcLength;
      p->length = p->type == CRD_SEG_LINE ? p->geom.line.lineLength : p->geom.arc.arcLength;
      return 0;
    }
    case CRD_TRANS_PLANE:
      return -2;
    case CRD_TRANS_STRAIGHT:
      p->junction = CRD_JUNC_CONTINUOUS;
      return 0;
    default:
      p->junction = CRD_JUNC_PLAIN;
      return 0;
  }
}

void CrdCornerByAngle(const CrdPlanCtx& ctx, const CrdSegment& q, CrdSegment& p) {
  if (p.junction == CRD_JUNC_STOP) return;
  p.junction = CRD_JUNC_CORNER;
  const double aMin = std::min({ctx.axisMaxAcc[0], ctx.axisMaxAcc[1], ctx.axisMaxAcc[2]});
  double theta;
  if (CrdSegEntryAngle(q, p, theta) != 0) return;
  // The direction change across one period, k * v, stays within aMin * period.
  double k = 2.0 * std::cos(theta / 2.0);
  if (k < 1e-8) k = 1e-8;
  if (k > 1.99999999) {
    p.cornerSq = 0;
    return;
  }
  const double v = aMin * ctx.period / k;
  p.cornerSq = v * v * ctx.turnCoef;
}

}  // namespace zor
