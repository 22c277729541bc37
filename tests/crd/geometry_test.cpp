// Path geometry: result codes, exact values, and the invariants every arc
// block must keep (start and end on the circle, tangents perpendicular to
// the radius, the swept angle landing on the end).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "crd_fixture.h"

namespace zor::test {
namespace {

constexpr double kPi = std::numbers::pi;
const CrdVec3 kZ{0, 0, 1};

CrdVec3 ArcAt(const CrdArcGeom& g, double th) { return g.centre + std::cos(th) * g.r0 + std::sin(th) * g.t0; }

void ExpectArcBlock(const CrdArcGeom& g, const CrdVec3& start, const CrdVec3& end) {
  const double eps = 1e-9 * std::max(1.0, g.radius);
  EXPECT_NEAR(Norm(g.r0), g.radius, eps);
  EXPECT_NEAR(Norm(g.t0), g.radius, eps);
  EXPECT_NEAR(Dot(g.r0, g.t0), 0.0, eps * g.radius);
  EXPECT_NEAR(Norm(g.normal), 1.0, 1e-12);
  EXPECT_NEAR(Dot(g.normal, g.r0), 0.0, eps);
  ExpectNear(Cross(g.normal, g.r0), g.t0, eps);
  ExpectNear(g.centre + g.r0, start, eps);
  ExpectNear(g.end, end, eps);
  ExpectNear(ArcAt(g, g.arcLength / g.radius), end, eps);
}

TEST(CrdGeoLine, LengthDirectionAndDegenerateLine) {
  CrdLineGeom g{};
  EXPECT_EQ(CrdGeoLine({1, 2, 3}, {4, 6, 3}, g), CRD_GEO_OK);
  EXPECT_EQ(g.lineLength, 5.0);
  ExpectNear(g.dir, {0.6, 0.8, 0}, 1e-15);
  ExpectNear(g.start, {1, 2, 3}, 0);
  ExpectNear(g.end, {4, 6, 3}, 0);
  g = CrdLineGeom{};
  EXPECT_EQ(CrdGeoLine({0, 0, 0}, {5e-7, 0, 0}, g), CRD_GEO_DEGENERATE);
  ExpectNear(g.dir, {0, 0, 0}, 0);  // not set
}

struct RadiusCase {
  CrdVec3 start, end;
  double radius;
  CrdVec3 normal;
  int32_t turns;
  int32_t code;
  CrdVec3 centre;
  double sweep;
};

TEST(CrdGeoArcRadius, CodesCentresAndSweeps) {
  const double r2 = std::sqrt(2.0);
  const std::vector<RadiusCase> cases = {
      {{0, 0, 0}, {2, 0, 0}, 1, kZ, 0, CRD_GEO_OK, {1, 0, 0}, kPi},
      {{0, 0, 0}, {2, 0, 0}, r2, kZ, 0, CRD_GEO_OK, {1, 1, 0}, kPi / 2},
      {{0, 0, 0}, {2, 0, 0}, -r2, kZ, 0, CRD_GEO_OK, {1, -1, 0}, 3 * kPi / 2},
      {{0, 0, 0}, {2, 0, 0}, r2, -kZ, 0, CRD_GEO_OK, {1, -1, 0}, kPi / 2},
      {{0, 0, 0}, {2, 0, 0}, 1, kZ, 2, CRD_GEO_OK, {1, 0, 0}, 5 * kPi},
      {{0, 0, 0}, {2, 0, 0}, 1, {1, 0, 1}, 0, CRD_GEO_OK, {1, 0, 0}, kPi},  // normal tilted along the chord
      {{0, 0, 0}, {2, 0, 0}, 0.9, kZ, 0, CRD_GEO_RADIUS},  // 0.81 - 1 < -0.81e-6
      {{0, 0, 0}, {2, 0, 0}, 1 - 1e-7, kZ, 0, CRD_GEO_OK, {1, 0, 0}, kPi},  // within eps: radius d
      {{0, 0, 0}, {1e-6, 0, 0}, 1, kZ, 0, CRD_GEO_DEGENERATE},
      {{0, 0, 0}, {2, 0, 0}, 5e-7, kZ, 0, CRD_GEO_CENTRE},
      {{0, 0, 0}, {2, 0, 0}, 1, kZ, -1, CRD_GEO_TURNS},
      {{0, 0, 0}, {2, 0, 0}, 1, kZ, 100000001, CRD_GEO_TURNS},
      {{0, 0, 0}, {2, 0, 0}, 1, {0, 0, 5e-9}, 0, CRD_GEO_NORMAL},
      {{0, 0, 0}, {2, 0, 0}, 1, {1, 0, 0.5}, 0, CRD_GEO_PLANE},  // 26.6 degrees from the chord
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const RadiusCase& c = cases[i];
    CrdArcGeom g{};
    ASSERT_EQ(CrdGeoArcRadius(c.start, c.end, c.radius, c.normal, c.turns, 1e-6, g), c.code);
    if (c.code != CRD_GEO_OK) continue;
    ExpectNear(g.centre, c.centre, 1e-6);
    EXPECT_NEAR(g.arcLength / g.radius, c.sweep, 1e-6);
    ExpectArcBlock(g, c.start, c.end);
  }
}

TEST(CrdGeoArcRadius, HalfCircleTurnsAboutTheNormal) {
  CrdArcGeom g{};
  ASSERT_EQ(CrdGeoArcRadius({0, 0, 0}, {2, 0, 0}, 1, kZ, 0, 1e-6, g), CRD_GEO_OK);
  ExpectNear(ArcAt(g, kPi / 2), {1, -1, 0}, 1e-12);  // right-hand rule about +z
  EXPECT_NEAR(g.arcLength, kPi, 1e-12);
}

TEST(CrdGeoArcRadius, ArcInSpace) {
  const CrdVec3 start{1, 0, 0}, end{0, 1, 0};
  CrdArcGeom g{};
  ASSERT_EQ(CrdGeoArcRadius(start, end, 2, {1, 1, 1}, 0, 1e-6, g), CRD_GEO_OK);
  ExpectArcBlock(g, start, end);
  ExpectNear(g.normal, Unit({1, 1, 1}), 1e-12);
  EXPECT_NEAR(g.radius, 2, 1e-12);
  EXPECT_LT(g.arcLength / g.radius, kPi);
}

struct CenterCase {
  CrdVec3 start, end, centre, normal;
  int32_t turns;
  int32_t code;
  double arcLength;
  CrdVec3 normalOut;
};

TEST(CrdGeoArcCenter, CodesAndLengths) {
  const std::vector<CenterCase> cases = {
      {{1, 0, 0}, {-1, 0, 0}, {0, 0, 0}, kZ, 2, CRD_GEO_OK, 5 * kPi, kZ},  // half circle, two more turns
      {{1, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {0, 0.3, 1}, 0, CRD_GEO_OK, kPi, Unit({0, 0.3, 1})},
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}, kZ, 0, CRD_GEO_OK, kPi / 2, kZ},
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}, -kZ, 0, CRD_GEO_OK, 3 * kPi / 2, -kZ},  // reversed: the long arc
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}, kZ, 1, CRD_GEO_OK, 2 * kPi + kPi / 2, kZ},
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 1}, 0, CRD_GEO_PLANE},  // 45 degrees off
      {{1, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0.2}, 0, CRD_GEO_PLANE},
      {{1, 0, 0}, {1, 0, 5e-7}, {0, 0, 0}, kZ, 0, CRD_GEO_DEGENERATE},
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}, kZ, -1, CRD_GEO_TURNS},
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 0}, 0, CRD_GEO_NORMAL},
      {{1, 0, 0}, {0, 1, 0}, {1, 0, 0}, kZ, 0, CRD_GEO_CENTRE},
      {{1, 0, 0}, {2, 0, 0}, {0, 0, 0}, kZ, 0, CRD_GEO_PLANE},  // end on the start's ray
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const CenterCase& c = cases[i];
    CrdArcGeom g{};
    ASSERT_EQ(CrdGeoArcCenter(c.start, c.end, c.centre, c.normal, c.turns, g), c.code);
    if (c.code != CRD_GEO_OK) continue;
    EXPECT_NEAR(g.arcLength, c.arcLength, 1e-9);
    ExpectNear(g.centre, c.centre, 1e-9);
    ExpectNear(g.normal, c.normalOut, 1e-12);
    ExpectArcBlock(g, c.start, c.end);
  }
}

TEST(CrdGeoArcCenter, UnequalRadiiKeepBothEndPoints) {
  // The centre only chooses radius (the mean) and side.
  const CrdVec3 start{2, 0, 0}, end{0, 1, 0};
  CrdArcGeom g{};
  ASSERT_EQ(CrdGeoArcCenter(start, end, {0, 0, 0}, kZ, 0, g), CRD_GEO_OK);
  EXPECT_NEAR(g.radius, 1.5, 1e-12);
  ExpectArcBlock(g, start, end);
}

TEST(CrdGeoArcAngle, EndAndCodes) {
  CrdArcGeom g{};
  ASSERT_EQ(CrdGeoArcAngle({2, 0, 0}, {1, 0, 0}, kZ, kPi / 2, g), CRD_GEO_OK);
  ExpectNear(g.end, {1, 1, 0}, 1e-12);
  EXPECT_NEAR(g.arcLength, kPi / 2, 1e-12);
  ExpectArcBlock(g, {2, 0, 0}, {1, 1, 0});
  // A normal not perpendicular to the radius is made so.
  ASSERT_EQ(CrdGeoArcAngle({2, 0, 0}, {1, 0, 0}, {0.4, 0, 1}, 3.0, g), CRD_GEO_OK);
  ExpectNear(g.normal, kZ, 1e-12);
  EXPECT_EQ(CrdGeoArcAngle({2, 0, 0}, {1, 0, 0}, kZ, 0, g), CRD_GEO_DEGENERATE);
  EXPECT_EQ(CrdGeoArcAngle({1, 0, 5e-7}, {1, 0, 0}, kZ, 1, g), CRD_GEO_DEGENERATE);
  EXPECT_EQ(CrdGeoArcAngle({2, 0, 0}, {1, 0, 0}, {0, 0, 0}, 1, g), CRD_GEO_NORMAL);
  EXPECT_EQ(CrdGeoArcAngle({2, 0, 0}, {1, 0, 0}, {1, 0, 1.5}, 1, g), CRD_GEO_PLANE);
}

struct ThreePointCase {
  CrdVec3 start, mid, end;
  int32_t code;
  CrdVec3 centre;
  double radius, sweep;
};

TEST(CrdGeoArcThreePoint, CentreRadiusSweepAndMidOnTheArc) {
  const std::vector<ThreePointCase> cases = {
      {{5, 0, 0}, {-3, 4, 0}, {3, -4, 0}, CRD_GEO_OK, {0, 0, 0}, 5, 2 * kPi - std::acos(0.6)},
      {{5, 0, 0}, {3, 4, 0}, {-3, 4, 0}, CRD_GEO_OK, {0, 0, 0}, 5, std::acos(-0.6)},
      {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, CRD_GEO_OK, {0, 0, 0}, 1, kPi},   // on a diameter
      {{0, 1, 0}, {1, 0, 0}, {0, -1, 0}, CRD_GEO_OK, {0, 0, 0}, 1, kPi},   // clockwise about +z
      {{1, 0, 2}, {0, 1, 2}, {0, 0, 3}, CRD_GEO_OK, {1.0 / 3, 1.0 / 3, 7.0 / 3}, std::sqrt(2.0 / 3), 4 * kPi / 3},
      // Small arcs, whose chord products lie below the normalising threshold:
      // a flat one (sagitta 2e-6 on a chord of 2e-3) and one just short of a
      // half turn.
      {{-1e-3, 0, 0}, {0, 2e-6, 0}, {1e-3, 0, 0}, CRD_GEO_OK, {0, 2e-6 - 0.250001, 0}, 0.250001,
       2 * std::asin(1e-3 / 0.250001)},
      {{1e-3, 0, 0}, {0, 1e-3, 0}, {1e-3 * std::cos(kPi - 0.005), 1e-3 * std::sin(kPi - 0.005), 0}, CRD_GEO_OK,
       {0, 0, 0}, 1e-3, kPi - 0.005},
      {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, CRD_GEO_COLLINEAR},
      {{1, 0, 0}, {0, 1, 0}, {1, 0, 0}, CRD_GEO_COLLINEAR},  // start = end
      {{0, 0, 0}, {5e-7, 0, 0}, {1, 1, 0}, CRD_GEO_DEGENERATE},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const ThreePointCase& c = cases[i];
    CrdArcGeom g{};
    ASSERT_EQ(CrdGeoArcThreePoint(c.start, c.mid, c.end, g), c.code);
    if (c.code != CRD_GEO_OK) continue;
    ExpectNear(g.centre, c.centre, 1e-12);
    EXPECT_NEAR(g.radius, c.radius, 1e-12);
    EXPECT_NEAR(g.arcLength / g.radius, c.sweep, 1e-12);
    ExpectArcBlock(g, c.start, c.end);
    // The middle point lies on the arc, inside its sweep.
    const CrdVec3 rm = c.mid - g.centre;
    EXPECT_NEAR(Norm(rm), g.radius, 1e-12);
    double th = std::atan2(Dot(rm, g.t0) / g.radius, Dot(rm, g.r0) / g.radius);
    if (th < 0) th += 2 * kPi;
    EXPECT_GT(th, 0);
    EXPECT_LT(th, g.arcLength / g.radius);
  }
}

TEST(CrdGeoHelix, FromArcRiseEndAndTangent) {
  CrdArcGeom arc{};
  ASSERT_EQ(CrdGeoArcCenter({1, 0, 0}, {0, 1, 0}, {0, 0, 0}, kZ, 1, arc), CRD_GEO_OK);  // 1.25 turns
  CrdHelixGeom g{};
  CrdGeoHelixFromArc(arc, 4.0, g);
  EXPECT_NEAR(g.rise, 5.0, 1e-12);
  ExpectNear(g.end, {0, 1, 5}, 1e-12);
  EXPECT_EQ(g.arcLength, arc.arcLength);
  ExpectNear(g.axis, kZ, 0);
  // The tangent is the derivative of the helix point at its end.
  const double sweep = g.arcLength / g.radius;
  auto at = [&](double th) { return g.centre + std::cos(th) * g.r0 + std::sin(th) * g.t0 + (g.rise * th / sweep) * g.axis; };
  const double dt = 1e-6;
  ExpectNear(CrdGeoHelixTangent(g), Unit(at(sweep) - at(sweep - dt)), 1e-6);
  EXPECT_NEAR(Norm(CrdGeoHelixTangent(g)), 1.0, 1e-12);
}

TEST(CrdGeoSpiral, SweepSpanAndCodes) {
  CrdVortexGeom g{};
  ASSERT_EQ(CrdGeoSpiral({1, 0, 0}, {2, 0, 0}, {0, 0, 0}, kZ, 0, 1, g), CRD_GEO_OK);
  EXPECT_NEAR(g.spanLength, 4 * kPi, 1e-12);
  EXPECT_EQ(g.startRadius, 1.0);
  EXPECT_EQ(g.endRadius, 2.0);
  ExpectNear(g.end, {2, 0, 0}, 1e-12);
  EXPECT_EQ(CrdGeoSpiral({1, 0, 0}, {2, 0, 0}, {0, 0, 0}, kZ, 0, 0, g), CRD_GEO_DEGENERATE);

  // A quarter turn growing from radius 1 to 2 and rising 0.25.
  ASSERT_EQ(CrdGeoSpiral({1, 0, 0}, {0, 2, 0}, {0, 0, 0}, kZ, 1.0, 0, g), CRD_GEO_OK);
  const double sweep = kPi / 2;
  EXPECT_NEAR(g.spanLength, 2 * sweep, 1e-12);
  EXPECT_NEAR(g.rise, 0.25, 1e-12);
  ExpectNear(g.end, {0, 2, 0.25}, 1e-12);
  ExpectNear(CrdGeoSpiralPoint(g.centre, g.r0, g.t0, g.axis, sweep, g.endRadius, g.rise, 0), {1, 0, 0}, 1e-12);
  const CrdVec3 half = CrdGeoSpiralPoint(g.centre, g.r0, g.t0, g.axis, sweep, g.endRadius, g.rise, sweep / 2);
  EXPECT_NEAR(std::hypot(half.x, half.y), 1.5, 1e-12);  // the radius grows linearly
  EXPECT_NEAR(half.z, 0.125, 1e-12);
  // The tangent leaves out the radial growth.
  ExpectNear(CrdGeoSpiralTangent(g), Unit({-2, 0, 0.25 / sweep}), 1e-12);

  // Reversed normal: the other way round, three quarters.
  ASSERT_EQ(CrdGeoSpiral({1, 0, 0}, {0, 2, 0}, {0, 0, 0}, -kZ, 0, 0, g), CRD_GEO_OK);
  EXPECT_NEAR(g.spanLength, 2 * 3 * kPi / 2, 1e-12);
  ExpectNear(g.axis, -kZ, 0);
  ExpectNear(g.end, {0, 2, 0}, 1e-12);
  // End opposite the start: half a turn.
  ASSERT_EQ(CrdGeoSpiral({1, 0, 0}, {-3, 0, 0}, {0, 0, 0}, kZ, 0, 0, g), CRD_GEO_OK);
  EXPECT_NEAR(g.spanLength, 3 * kPi, 1e-12);
  ExpectNear(g.end, {-3, 0, 0}, 1e-12);

  EXPECT_EQ(CrdGeoSpiral({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, kZ, 0, 1, g), CRD_GEO_CENTRE);
  EXPECT_EQ(CrdGeoSpiral({1, 0, 0}, {0, 2, 0}, {0, 0, 0}, {1, 0, 1}, 0, 0, g), CRD_GEO_PLANE);
  EXPECT_EQ(CrdGeoSpiral({1, 0, 0}, {2, 0, 0}, {0, 0, 0}, {1, 0, 0.1}, 0, 1, g), CRD_GEO_PLANE);
  EXPECT_EQ(CrdGeoSpiral({1, 0, 0}, {0, 2, 0}, {0, 0, 0}, kZ, 0, -1, g), CRD_GEO_TURNS);
  EXPECT_EQ(CrdGeoSpiral({1, 0, 0}, {0, 2, 0}, {0, 0, 0}, {0, 0, 0}, 0, 0, g), CRD_GEO_NORMAL);
  EXPECT_EQ(CrdGeoSpiral({1, 0, 0}, {1, 5e-7, 0}, {0, 0, 0}, kZ, 0, 0, g), CRD_GEO_DEGENERATE);
  // No sweep at all: the point formula stays finite.
  const CrdVec3 p = CrdGeoSpiralPoint({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, kZ, 0, 2, 1, 0);
  ExpectNear(p, {1, 0, 0}, 0);
}

TEST(CrdSegEntryAngle, InteriorAngles) {
  const CrdSegment x = LineRecord({0, 0, 0}, {1, 0, 0});
  const CrdSegment y = LineRecord({1, 0, 0}, {1, 1, 0});
  const CrdSegment back = LineRecord({1, 0, 0}, {0, 0, 0});
  const CrdSegment on = LineRecord({1, 0, 0}, {2, 0, 0});
  CrdArcGeom ag{};
  ASSERT_EQ(CrdGeoArcCenter({1, 0, 0}, {2, 1, 0}, {1, 1, 0}, kZ, 0, ag), CRD_GEO_OK);  // leaves along +x
  const CrdSegment arc = ArcRecord(ag);
  CrdSegment wait{};
  wait.type = CRD_SEG_WAIT;
  struct Case {
    const CrdSegment *next, *prev;
    double angle;
  } cases[] = {{&y, &x, kPi / 2}, {&on, &x, kPi}, {&back, &x, 0}, {&arc, &x, kPi}, {&on, &arc, kPi / 2}, {&y, &arc, kPi}};
  for (const Case& c : cases) {
    double a = -1;
    ASSERT_EQ(CrdSegEntryAngle(*c.next, *c.prev, a), 0);
    EXPECT_NEAR(a, c.angle, 1e-7);
  }
  double a = 7;
  EXPECT_EQ(CrdSegEntryAngle(wait, x, a), -1);
  EXPECT_EQ(CrdSegEntryAngle(x, wait, a), -1);

  // A shrinking vortex before, or a growing one after: angle 0.
  CrdSegment vortex{};
  vortex.type = CRD_SEG_VORTEX;
  ASSERT_EQ(CrdGeoSpiral({2, 0, 0}, {0, 1, 0}, {0, 0, 0}, kZ, 0, 0, vortex.geom.vortex), CRD_GEO_OK);
  a = 7;
  ASSERT_EQ(CrdSegEntryAngle(x, vortex, a), 0);
  EXPECT_EQ(a, 0);
  ASSERT_EQ(CrdGeoSpiral({1, 0, 0}, {0, 2, 0}, {0, 0, 0}, kZ, 0, 0, vortex.geom.vortex), CRD_GEO_OK);
  a = 7;
  ASSERT_EQ(CrdSegEntryAngle(vortex, x, a), 0);
  EXPECT_EQ(a, 0);
}

TEST(CrdSegEntryAngle, HelixDirections) {
  // Leaving a helix, the rise counts per 2 pi, not per swept angle; entering
  // one, its rise does not count at all.
  CrdArcGeom arc{};
  ASSERT_EQ(CrdGeoArcAngle({1, 0, 0}, {0, 0, 0}, kZ, kPi / 2, arc), CRD_GEO_OK);
  CrdSegment helix{};
  helix.type = CRD_SEG_HELIX;
  CrdGeoHelixFromArc(arc, 4.0, helix.geom.helix);  // rise 1 over the quarter turn
  const CrdSegment back = LineRecord({0, 1, 1}, {1, 1, 1});
  double a = 0;
  ASSERT_EQ(CrdSegEntryAngle(back, helix, a), 0);
  EXPECT_NEAR(a, std::acos(Dot(Unit({1, 0, -1 / (2 * kPi)}), {1, 0, 0})), 1e-12);
  const CrdSegment up = LineRecord({1, -1, 0}, {1, 0, 0});
  ASSERT_EQ(CrdSegEntryAngle(helix, up, a), 0);
  EXPECT_NEAR(a, kPi, 1e-12);
}

TEST(CrdGeoChordSplit, OutcomesAndSagitta) {
  CrdArcGeom small{};
  ASSERT_EQ(CrdGeoArcAngle({1, 0, 0}, {0, 0, 0}, kZ, 0.1, small), CRD_GEO_OK);
  CrdLineGeom line{};
  CrdArcGeom rest{};
  rest.radius = -1;  // marks "not written"
  EXPECT_EQ(CrdGeoChordSplit(0.01, true, small, line, rest), 2);  // alpha 0.283 covers it
  EXPECT_EQ(rest.radius, -1);
  ExpectNear(line.start, {1, 0, 0}, 1e-15);
  ExpectNear(line.end, small.end, 0);

  CrdArcGeom quarter{};
  ASSERT_EQ(CrdGeoArcAngle({1, 0, 0}, {0, 0, 0}, kZ, kPi / 2, quarter), CRD_GEO_OK);
  const double alpha = 2 * std::acos(0.99);
  for (bool atEnd : {true, false}) {
    SCOPED_TRACE(atEnd);
    ASSERT_EQ(CrdGeoChordSplit(0.01, atEnd, quarter, line, rest), atEnd ? 1 : 0);
    EXPECT_NEAR(rest.arcLength, kPi / 2 - alpha, 1e-12);
    EXPECT_NEAR(line.lineLength, 2 * std::sin(alpha / 2), 1e-12);
    // Both chord ends on the circle, the chord's middle d inside it.
    EXPECT_NEAR(Norm(line.start), 1, 1e-12);
    EXPECT_NEAR(Norm(line.end), 1, 1e-12);
    EXPECT_NEAR(1 - Norm(0.5 * (line.start + line.end)), 0.01, 1e-12);
    // The rest and the chord meet; the rest is still a consistent arc.
    const CrdVec3 restStart = rest.centre + rest.r0;
    if (atEnd) {
      ExpectNear(line.start, rest.end, 0);
      ExpectNear(line.end, quarter.end, 0);
      ExpectArcBlock(rest, {1, 0, 0}, rest.end);
    } else {
      ExpectNear(line.start, {1, 0, 0}, 1e-15);
      ExpectNear(line.end, restStart, 1e-15);
      ExpectArcBlock(rest, restStart, quarter.end);
    }
  }

  // Sagitta at least the radius: within half a turn the whole chord...
  EXPECT_EQ(CrdGeoChordSplit(1.5, true, quarter, line, rest), 2);
  // ...beyond it the half turn at the split end becomes its diameter.
  CrdArcGeom big{};
  ASSERT_EQ(CrdGeoArcAngle({1, 0, 0}, {0, 0, 0}, kZ, 3 * kPi / 2, big), CRD_GEO_OK);
  ASSERT_EQ(CrdGeoChordSplit(1.5, true, big, line, rest), 1);
  ExpectNear(rest.end, {0, 1, 0}, 1e-12);
  EXPECT_NEAR(rest.arcLength, kPi / 2, 1e-12);
  ExpectNear(line.end, big.end, 0);
  EXPECT_NEAR(line.lineLength, 2, 1e-12);
  ASSERT_EQ(CrdGeoChordSplit(1.5, false, big, line, rest), 0);
  ExpectNear(line.end, {-1, 0, 0}, 1e-12);
  ExpectArcBlock(rest, {-1, 0, 0}, big.end);
  EXPECT_NEAR(rest.arcLength, kPi / 2, 1e-12);
}

}  // namespace
}  // namespace zor::test
