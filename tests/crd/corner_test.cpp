// Corner transitions: the transition arc must be tangent to both shortened
// neighbours, start where P now ends and end where Q now starts, and keep
// its middle within the tolerance of the corner.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "crd_fixture.h"

namespace zor::test {
namespace {

constexpr double kPi = std::numbers::pi;
const CrdVec3 kZ{0, 0, 1};
const double kS = std::sqrt(0.5);

CrdSegment Arc(const CrdVec3& start, const CrdVec3& end, const CrdVec3& centre, const CrdVec3& normal) {
  CrdArcGeom g{};
  EXPECT_EQ(CrdGeoArcCenter(start, end, centre, normal, 0, g), CRD_GEO_OK);
  return ArcRecord(g);
}

// Direction of travel at the end (exit) or start (entry) of a shortened record.
CrdVec3 ExitDir(const CrdSegment& s) {
  if (s.type == CRD_SEG_LINE) return s.geom.line.dir;
  return Unit(Cross(s.geom.arc.normal, CrdSegActualEnd(s) - s.geom.arc.centre));
}
CrdVec3 EntryDir(const CrdSegment& s) {
  if (s.type == CRD_SEG_LINE) return s.geom.line.dir;
  return Unit(s.geom.arc.t0);
}
CrdVec3 StartOf(const CrdSegment& s) {
  return s.type == CRD_SEG_LINE ? s.geom.line.start : s.geom.arc.centre + s.geom.arc.r0;
}
double GeomLength(const CrdSegment& s) { return s.type == CRD_SEG_LINE ? s.geom.line.lineLength : s.geom.arc.arcLength; }

class CrdCornerTest : public CrdPlanFixture {
 protected:
  // Pushes p, runs the transition towards q and checks what every made
  // transition must satisfy.  Returns the distance of the transition arc's
  // middle from the corner J.
  double Transition(const CrdSegment& p, CrdSegment& q, double tol) {
    ctx().tol = tol;
    EXPECT_EQ(CrdPlanPush(ctx(), p), 0);
    const CrdVec3 J = StartOf(q);
    const double pLen = p.length, qLen = q.length;
    const uint32_t before = ctx().count;
    EXPECT_EQ(CrdTransInsert(ctx(), q, 77), 0);
    if (ctx().count != before + 1) {
      ADD_FAILURE() << "no transition record";
      return -1;
    }
    const CrdSegment& t = *CrdPlanBack(ctx(), 0);
    const CrdSegment& pp = *CrdPlanBack(ctx(), 1);
    EXPECT_EQ(t.type, CRD_SEG_TRANS_ARC);
    EXPECT_EQ(t.junction, CRD_JUNC_CONTINUOUS);
    EXPECT_EQ(t.userID, 77u);
    EXPECT_EQ(pp.junction, CRD_JUNC_CONTINUOUS);
    const CrdArcGeom& g = t.geom.arc;
    const double R = g.radius;
    EXPECT_GT(R, 0);
    EXPECT_NEAR(Norm(g.r0), R, 1e-12);
    EXPECT_NEAR(Dot(g.r0, g.t0), 0, 1e-12);
    EXPECT_NEAR(t.length, g.arcLength, 0);
    ExpectNear(g.end, {0, 0, 0}, 0);  // a transition arc keeps no end
    // Starts where P now ends, ends where Q now starts.
    ExpectNear(g.centre + g.r0, CrdSegActualEnd(pp), 1e-12);
    ExpectNear(CrdSegActualEnd(t), StartOf(q), 1e-12);
    // Tangent to both.
    const double sweep = g.arcLength / R;
    ExpectNear(Unit(g.t0), ExitDir(pp), 1e-9);
    ExpectNear(Unit(-std::sin(sweep) * g.r0 + std::cos(sweep) * g.t0), EntryDir(q), 1e-9);
    // Shortened neighbours stay on their circles and carry their new lengths.
    if (q.type == CRD_SEG_ARC) {
      EXPECT_NEAR(Norm(q.geom.arc.r0), q.geom.arc.radius, 1e-12);
    }
    EXPECT_EQ(q.length, GeomLength(q));
    EXPECT_EQ(pp.length, GeomLength(pp));
    EXPECT_LT(q.length, qLen);
    EXPECT_LT(pp.length, pLen);
    return Norm(g.centre + std::cos(sweep / 2) * g.r0 + std::sin(sweep / 2) * g.t0 - J);
  }
};

TEST_F(CrdCornerTest, RightAngleOfTwoLines) {
  CrdSegment q = LineRecord({10, 0, 0}, {10, 10, 0});
  const double mid = Transition(LineRecord({0, 0, 0}, {10, 0, 0}), q, 0.1);
  const CrdSegment& t = *CrdPlanBack(ctx(), 0);
  const double R = 0.1 * (1 + std::sqrt(2.0));
  EXPECT_NEAR(t.geom.arc.radius, R, 1e-14);
  EXPECT_NEAR(mid, 0.1, 1e-14);
  ExpectNear(t.geom.arc.centre, CrdVec3{10, 0, 0} + (std::sqrt(2.0) * R) * Unit({-1, 1, 0}), 1e-14);
  ExpectNear(t.geom.arc.normal, kZ, 0);
  EXPECT_NEAR(t.length, R * kPi / 2, 1e-14);
  EXPECT_NEAR(CrdPlanBack(ctx(), 1)->length, 10 - R, 1e-14);
  ExpectNear(CrdPlanBack(ctx(), 1)->geom.line.end, {10, 0, 0}, 0);  // the end stays the corner
  EXPECT_NEAR(q.length, 10 - R, 1e-14);
  ExpectNear(q.geom.line.start, {10, R, 0}, 1e-14);
}

TEST_F(CrdCornerTest, ShortLinesLimitTheTangentLength) {
  // A 60-degree turn: the tolerance would allow a tangent of 0.37; half of
  // the lines (0.05) wins.
  CrdSegment q = LineRecord({0.1, 0, 0}, {0.15, 0.05 * std::sqrt(3.0), 0});
  Transition(LineRecord({0, 0, 0}, {0.1, 0, 0}), q, 0.1);
  const CrdSegment& t = *CrdPlanBack(ctx(), 0);
  EXPECT_NEAR(q.length, 0.05, 1e-15);
  EXPECT_NEAR(CrdPlanBack(ctx(), 1)->length, 0.05, 1e-15);
  EXPECT_NEAR(t.geom.arc.radius, 0.05 * std::tan(kPi / 3), 1e-15);
}

TEST_F(CrdCornerTest, LinesAtManyAnglesStayTangentWithinTheTolerance) {
  for (double turn : {0.01, 0.3, 1.0, 2.0, 2.9, 3.1}) {  // radians; 0.01 is limited by the lines
    SCOPED_TRACE(turn);
    SetUpWindow(20);
    const CrdVec3 J{3, 1, 2};
    const CrdVec3 d{std::cos(turn), 0, std::sin(turn)};  // in the x-z plane
    CrdSegment q = LineRecord(J, J + 4.0 * d);
    const double mid = Transition(LineRecord({0, 1, 2}, J), q, 0.05);
    EXPECT_GT(mid, 0);
    if (turn > 0.1) {
      EXPECT_NEAR(mid, 0.05, 1e-12);
    }
    EXPECT_LE(mid, 0.05 + 1e-12);
  }
}

struct ArcCase {
  const char* name;
  CrdSegment p, q;
};

TEST_F(CrdCornerTest, TransitionsWithArcs) {
  const CrdVec3 O{0, 0, 0}, X{1, 0, 0};
  // Centres of arcs of radius 1 leaving X at 45 degrees left (bending left
  // or right) and at 45 degrees right (bending right).
  const CrdVec3 bLeft = X - CrdVec3{kS, kS, 0}, bApart = X + CrdVec3{kS, kS, 0}, bRight = X + CrdVec3{kS, -kS, 0};
  const ArcCase cases[] = {
      // Line along +x into J = O, then an arc leaving at 45 degrees left.
      {"line, arc bending with the turn", LineRecord({-2, 0, 0}, O), Arc(O, {0, 2, 0}, {-1, 1, 0}, kZ)},
      {"line, arc bending against it", LineRecord({-2, 0, 0}, O), Arc(O, {2, 0, 0}, {1, -1, 0}, -kZ)},
      // Quarter arc about O ending at J = X going +y, then the line.
      {"arc, line turning inwards", Arc({0, -1, 0}, X, O, kZ), LineRecord(X, X + CrdVec3{-kS, kS, 0} * 2.0)},
      {"arc, line turning outwards", Arc({0, -1, 0}, X, O, kZ), LineRecord(X, X + CrdVec3{kS, kS, 0} * 2.0)},
      {"arc, arc both bending left", Arc({0, -1, 0}, X, O, kZ), Arc(X, bLeft + CrdVec3{-kS, kS, 0}, bLeft, kZ)},
      {"arc, arc bending apart", Arc({0, -1, 0}, X, O, kZ), Arc(X, bApart + CrdVec3{-kS, kS, 0}, bApart, -kZ)},
      {"arc, arc turning right", Arc({0, -1, 0}, X, O, kZ), Arc(X, bRight + CrdVec3{kS, kS, 0}, bRight, -kZ)},
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpWindow(20);
    CrdSegment q = c.q;
    const double mid = Transition(c.p, q, 0.01);
    EXPECT_GT(mid, 0);
    EXPECT_LE(mid, 0.01 * (1 + 1e-9));
  }
}

// Distance of x from the path of a record as built: a line segment, or an
// arc within its sweep (beyond it, the nearer end point).
double PathDistance(const CrdSegment& s, const CrdVec3& x) {
  if (s.type == CRD_SEG_LINE) {
    const CrdLineGeom& l = s.geom.line;
    const double u = std::clamp(Dot(x - l.start, l.dir), 0.0, l.lineLength);
    return Norm(x - (l.start + u * l.dir));
  }
  const CrdArcGeom& a = s.geom.arc;
  const CrdVec3 rx = x - a.centre;
  double th = std::atan2(Dot(rx, a.t0), Dot(rx, a.r0));
  if (th < 0) th += 2 * kPi;
  const double sweep = a.arcLength / a.radius;
  if (th <= sweep) return std::fabs(Norm(rx) - a.radius);
  return std::min(Norm(x - (a.centre + a.r0)), Norm(x - a.end));
}

TEST_F(CrdCornerTest, EveryKindAndSideStaysWithinTheToleranceOfThePath) {
  // P arrives at the origin along +x, Q leaves it at the angle `turn`; arcs
  // bend left (about +z) or right (about -z).  On arcs the middle of the
  // transition may lie further than tol from the corner, but no point of it
  // further than tol from the path.
  enum Shape { kLine, kLeft, kRight };
  const CrdVec3 J{0, 0, 0};
  auto arriving = [&](Shape shape, double rho) {
    if (shape == kLine) return LineRecord({-2, 0, 0}, J);
    const double side = shape == kLeft ? 1 : -1;
    const CrdVec3 centre{0, side * rho, 0};
    // One radian before the origin on that circle.
    const CrdVec3 start = centre + rho * CrdVec3{std::sin(-1.0), -side * std::cos(-1.0), 0};
    CrdArcGeom g{};
    EXPECT_EQ(CrdGeoArcAngle(start, centre, {0, 0, side}, 1.0, g), CRD_GEO_OK);
    return ArcRecord(g);
  };
  auto leaving = [&](Shape shape, double rho, double turn) {
    const CrdVec3 d{std::cos(turn), std::sin(turn), 0};
    if (shape == kLine) return LineRecord(J, 2.0 * d);
    const double side = shape == kLeft ? 1 : -1;
    CrdArcGeom g{};
    EXPECT_EQ(CrdGeoArcAngle(J, rho * Cross({0, 0, side}, d), {0, 0, side}, 1.0, g), CRD_GEO_OK);
    return ArcRecord(g);
  };
  int made = 0;
  for (Shape ps : {kLine, kLeft, kRight}) {
    for (Shape qs : {kLine, kLeft, kRight}) {
      for (double rho : {0.5, 4.0}) {
        for (double turn : {-2.5, -1.2, -0.3, 0.3, 1.2, 2.5}) {
          for (double tol : {0.01, 0.2}) {
            SCOPED_TRACE(testing::Message() << ps << " " << qs << " rho " << rho << " turn " << turn << " tol " << tol);
            SetUpWindow(20);
            const CrdSegment p = arriving(ps, rho);
            CrdSegment q = leaving(qs, rho, turn);
            const CrdSegment q0 = q;
            if (Transition(p, q, tol) < 0) continue;
            const CrdArcGeom& g = CrdPlanBack(ctx(), 0)->geom.arc;
            const double sweep = g.arcLength / g.radius;
            for (int k = 0; k <= 32; ++k) {
              const double th = sweep * k / 32;
              const CrdVec3 x = g.centre + std::cos(th) * g.r0 + std::sin(th) * g.t0;
              EXPECT_LE(std::min(PathDistance(p, x), PathDistance(q0, x)), tol * (1 + 1e-9)) << k;
            }
            ++made;
          }
        }
      }
    }
  }
  EXPECT_EQ(made, 3 * 3 * 2 * 6 * 2);
}

TEST_F(CrdCornerTest, ArcSidesLimitTheRadius) {
  // Right-angle turns from +x to +y (or -y) at the origin with a loose
  // tolerance, so that the share an arc may give up sets the radius: with
  // the transition inside the arc's circle tan(h - a/4) sin(a/4) rho, outside
  // it tan(h) a rho, where a is the part of the sweep (at most h inside, at
  // most pi/2 outside).  Radii 1, h = pi/4, lines of length 2.
  auto arcInto = [](double sweep) {  // ends at the origin going +x, about (0, 1, 0)
    CrdArcGeom g{};
    EXPECT_EQ(CrdGeoArcAngle({-std::sin(sweep), 1 - std::cos(sweep), 0}, {0, 1, 0}, kZ, sweep, g), CRD_GEO_OK);
    return ArcRecord(g);
  };
  auto arcOut = [](const CrdVec3& centre, const CrdVec3& normal, double sweep) {
    CrdArcGeom g{};
    EXPECT_EQ(CrdGeoArcAngle({0, 0, 0}, centre, normal, sweep, g), CRD_GEO_OK);
    return ArcRecord(g);
  };
  const CrdSegment line = LineRecord({-2, 0, 0}, {0, 0, 0});
  const double h = kPi / 4;
  auto inside = [&](double a, double hEff) { return std::tan(hEff) * std::sin(a / 4); };
  struct Case {
    const char* name;
    CrdSegment p, q;
    double radius;
  } cases[] = {
      // Line, then an arc bending with the turn (inside): a = min(h, sweep / 3).
      {"line, arc inside, a = h", line, arcOut({-1, 0, 0}, kZ, 3.0), inside(h, h - h / 4)},
      {"line, arc inside, a = sweep / 3", line, arcOut({-1, 0, 0}, kZ, 0.6), inside(0.2, h - 0.05)},
      // Bending against it (outside): a = min(pi/2, sweep / 3).
      {"line, arc outside", line, arcOut({1, 0, 0}, -kZ, 0.3), 0.1},
      {"short line, arc outside", LineRecord({-0.05, 0, 0}, {0, 0, 0}), arcOut({1, 0, 0}, -kZ, 3.0), 0.05},
      // Arc, then a line turning towards its centre (inside): a = min(2 sweep / 3, h).
      {"arc, line inside, a = h", arcInto(3.0), LineRecord({0, 0, 0}, {0, 2, 0}), inside(h, h - h / 4)},
      {"arc, line inside, a = 2 sweep / 3", arcInto(0.3), LineRecord({0, 0, 0}, {0, 2, 0}), inside(0.2, h - 0.05)},
      {"arc, line outside", arcInto(0.3), LineRecord({0, 0, 0}, {0, -2, 0}), 0.2},
      // Arc into arc, both inside: the smaller limit with the smaller half angle.
      {"arc, arc inside both", arcInto(3.0), arcOut({-1, 0, 0}, kZ, 0.6),
       std::tan(h - h / 4) * std::sin(0.05)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpWindow(20);
    CrdSegment q = c.q;
    if (Transition(c.p, q, 1.0) < 0) continue;
    EXPECT_NEAR(CrdPlanBack(ctx(), 0)->geom.arc.radius, c.radius, 1e-12);
  }
}

TEST_F(CrdCornerTest, NoTransitionCases) {
  struct Case {
    const char* name;
    CrdSegment q;
    double tol;
    uint32_t junction;
  };
  const CrdSegment p = LineRecord({0, 0, 0}, {1, 0, 0});
  const Case cases[] = {
      {"straight on", LineRecord({1, 0, 0}, {2, 0, 0}), 0.1, CRD_JUNC_CONTINUOUS},
      {"within 0.1 degree of straight", LineRecord({1, 0, 0}, {2, 0.001, 0}), 0.1, CRD_JUNC_CONTINUOUS},
      {"reversal", LineRecord({1, 0, 0}, {0.5, 0, 0}), 0.1, CRD_JUNC_PLAIN},
      {"tolerance 0", LineRecord({1, 0, 0}, {1, 1, 0}), 0, CRD_JUNC_PLAIN},
      {"tolerance 5e-7", LineRecord({1, 0, 0}, {1, 1, 0}), 5e-7, CRD_JUNC_PLAIN},
      {"tolerance negative", LineRecord({1, 0, 0}, {1, 1, 0}), -1, CRD_JUNC_PLAIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpWindow(20);
    ctx().tol = c.tol;
    ASSERT_EQ(CrdPlanPush(ctx(), p), 0);
    CrdSegment q = c.q;
    EXPECT_EQ(CrdTransInsert(ctx(), q, 1), 0);
    EXPECT_EQ(ctx().count, 1u);  // no record added
    EXPECT_EQ(CrdPlanBack(ctx(), 0)->junction, c.junction);
    EXPECT_EQ(CrdPlanBack(ctx(), 0)->length, 1.0);
    EXPECT_EQ(q.geom.line.start, c.q.geom.line.start);
  }
}

TEST_F(CrdCornerTest, OffPlaneArcIsLeftToTheBlend) {
  // The line leaves the arc's plane (x-y) by 0.01 in z.
  const CrdSegment p = LineRecord({-1, 0, -0.01}, {0, 0, 0});
  ASSERT_EQ(CrdPlanPush(ctx(), p), 0);
  CrdSegment q = Arc({0, 0, 0}, {-1, 1, 0}, {-1, 0, 0}, kZ);  // leaves along +y
  const CrdSegment q0 = q;
  EXPECT_EQ(CrdTransInsert(ctx(), q, 1), -2);
  EXPECT_EQ(ctx().count, 1u);
  EXPECT_EQ(CrdPlanBack(ctx(), 0)->junction, CRD_JUNC_PLAIN);
  EXPECT_EQ(q.geom.arc.arcLength, q0.geom.arc.arcLength);
}

TEST_F(CrdCornerTest, PairsWithoutTransitionArcsAndStops) {
  CrdSegment helix{};
  helix.type = CRD_SEG_HELIX;
  helix.junction = CRD_JUNC_CONTINUOUS;
  ASSERT_EQ(CrdPlanPush(ctx(), helix), 0);
  CrdSegment q = LineRecord({0, 0, 0}, {1, 0, 0});
  EXPECT_EQ(CrdTransInsert(ctx(), q, 1), 0);
  EXPECT_EQ(CrdPlanBack(ctx(), 0)->junction, CRD_JUNC_PLAIN);

  SetUpWindow(20);
  EXPECT_EQ(CrdTransInsert(ctx(), q, 1), 0);  // no P
  CrdSegment p = LineRecord({-1, -1, 0}, {0, 0, 0});
  p.junction = CRD_JUNC_STOP;
  ASSERT_EQ(CrdPlanPush(ctx(), p), 0);
  EXPECT_EQ(CrdTransInsert(ctx(), q, 1), 0);
  EXPECT_EQ(ctx().count, 1u);
  EXPECT_EQ(CrdPlanBack(ctx(), 0)->junction, CRD_JUNC_STOP);
}

TEST_F(CrdCornerTest, FullRingRefusesWithoutShorteningEitherSide) {
  SetUpWindow(11);
  for (int i = 0; i < 10; ++i) ASSERT_EQ(CrdPlanPush(ctx(), CrdSegment{}), 0);
  const CrdSegment p = LineRecord({0, 0, 0}, {1, 0, 0});
  ASSERT_EQ(CrdPlanPush(ctx(), p), 0);
  ASSERT_EQ(ctx().full, 1u);
  CrdSegment q = LineRecord({1, 0, 0}, {1, 1, 0});
  const CrdSegment q0 = q;
  EXPECT_EQ(CrdTransInsert(ctx(), q, 1), -1);
  EXPECT_EQ(CrdPlanBack(ctx(), 0)->length, 1.0);
  EXPECT_EQ(CrdPlanBack(ctx(), 0)->junction, CRD_JUNC_PLAIN);
  EXPECT_EQ(q.geom.line.start, q0.geom.line.start);
  EXPECT_EQ(q.length, q0.length);
}

TEST_F(CrdCornerTest, CornerSpeedByAngle) {
  ctx().axisMaxAcc[1] = 400;  // the smallest counts
  ctx().turnCoef = 2;
  CrdSegment p = LineRecord({0, 0, 0}, {1, 0, 0});
  CrdCornerByAngle(ctx(), LineRecord({1, 0, 0}, {1, 1, 0}), p);
  EXPECT_EQ(p.junction, CRD_JUNC_CORNER);
  const double v = 400 * 0.001 / std::sqrt(2.0);
  EXPECT_NEAR(p.cornerSq, v * v * 2, 1e-15);
  CrdCornerByAngle(ctx(), LineRecord({1, 0, 0}, {0, 0, 0}), p);  // reversal
  EXPECT_EQ(p.cornerSq, 0);
  CrdCornerByAngle(ctx(), LineRecord({1, 0, 0}, {2, 0, 0}), p);  // straight: k counts as 1e-8
  EXPECT_NEAR(p.cornerSq, std::pow(400 * 0.001 / 1e-8, 2) * 2, 1e3);
  p.cornerSq = 5;
  CrdSegment wait{};
  wait.type = CRD_SEG_WAIT;
  CrdCornerByAngle(ctx(), wait, p);  // no angle: the limit keeps its value
  EXPECT_EQ(p.cornerSq, 5);
  p.junction = CRD_JUNC_STOP;
  CrdCornerByAngle(ctx(), LineRecord({1, 0, 0}, {1, 1, 0}), p);
  EXPECT_EQ(p.junction, CRD_JUNC_STOP);
  EXPECT_EQ(p.cornerSq, 5);
}

TEST(CrdTransHelpers, RadiusAndPointAlong) {
  const double h = kPi / 4;
  EXPECT_NEAR(CrdTransRadius(h, 0.1, 5, 5), 0.1 * std::cos(h) / (1 - std::sin(h)), 1e-15);
  EXPECT_NEAR(CrdTransRadius(h, 0.1, 0.2, 5), 0.2, 1e-15);
  EXPECT_NEAR(CrdTransRadius(h, 0.1, 5, 0.1), 0.1, 1e-15);
  ExpectNear(CrdTransPointAlong({3, 4, 0}, {0, 0, 0}, 10), {6, 8, 0}, 1e-14);
  ExpectNear(CrdTransPointAlong({1, 1, 1}, {1, 1, 1}, 10), {1, 1, 1}, 0);  // no direction
}

}  // namespace
}  // namespace zor::test
