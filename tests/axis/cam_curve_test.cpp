// Cam curve evaluation: values against figures worked out apart from the
// code, the boundary conditions of every piece kind, the joins of split
// segments, and the refusals.
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "axis/cam_curve.h"
#include "card_fixture.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

using cam::CamDist;
using cam::CamPoint;

// A curve, where to evaluate it, and the result: the values, or a refusal's code.
struct CurveCase {
  const char* name;
  std::vector<int16_t> types;
  std::vector<TKeyPointParam> points;
  double at;
  CamDist expected{};
  int32_t code = 0;
};

int32_t Eval(const CurveCase& c, CamDist* d) {
  return cam::CamTableEval(static_cast<int32_t>(c.points.size()), c.types.data(), c.points.data(), c.at, d);
}

TEST(CamCurve, ValuesMatchIndependentFigures) {
  const std::vector<CurveCase> figures = {
      {"line", {0, 0}, {{0, 0, 0, 0, 0}, {10, 20, 0, 0, 0}}, 2.5, {5, 2, 0, 0}},
      // Percent 50 from rest: at the middle of the middle piece.
      {"percent", {0, 2}, {{0, 0, 0, 0, 0}, {10, 10, 50, 0, 0}}, 5, {1.944444444, 1.0, 0.266666667, 0}},
      // Parab whose end velocity one parabola cannot meet: two halves.
      {"parab", {1, 1}, {{0, 0, 0, 0, 0}, {10, 10, 1, 0, 0}}, 2.5, {0.9375, 0.75, 0.3, 0}},
      {"ploy7", {5, 5}, {{0, 0, 1, 0.5, 0.1}, {5, 5, 1, 0, 0}}, 2, {2.35424, 0.99424, -0.37008, 0.11280}},
      // A Percent segment before leaves velocity 2 * H / L - v = 2; the
      // next one, already at that velocity, is a straight line.
      {"percent after percent", {0, 2, 2}, {{0, 0, 0, 0, 0}, {10, 10, 50, 0, 0}, {20, 30, 50, 0, 0}}, 15, {20, 2, 0, 0}},
      // A key point's own x: the segment that ends there (slope 1, not 2).
      {"inner key point", {0, 0, 0}, {{0, 0, 0, 0, 0}, {1, 1, 0, 0, 0}, {2, 3, 0, 0, 0}}, 1, {1, 1, 0, 0}},
      // Hermite cubic 4 + 2t - 5t^2 + 1.5t^3 over [0, 2].
      {"first key point", {3, 3}, {{-1, 4, 2, 0, 0}, {1, 0, 0, 0, 0}}, -1, {4, 2, -10, 9}},
  };
  for (const CurveCase& f : figures) {
    SCOPED_TRACE(f.name);
    CamDist d{};
    ASSERT_EQ(Eval(f, &d), 0);
    for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(d[k], f.expected[k], 1e-5) << "derivative " << k;
  }
}

// Value and derivatives a piece must meet at its ends, by kind: position
// always; velocity from Parab's start and both ends of the cubics up;
// acceleration for Ploy5 and Ploy7, jerk for Ploy7.
TEST(CamCurve, PiecesMeetTheirBoundaryConditions) {
  struct Kind {
    int16_t type;
    int startOrders, endOrders;  // derivatives 0..n-1 that must match
  };
  const Kind kinds[] = {{CAM_CURVE_LINE, 1, 1}, {CAM_CURVE_PARAB, 2, 1}, {CAM_CURVE_PLOY3, 2, 2},
                        {CAM_CURVE_PERCENT, 2, 2}, {CAM_CURVE_PLOY5, 3, 3}, {CAM_CURVE_PLOY7, 4, 4}};
  std::mt19937 rng(7);
  std::uniform_real_distribution<double> u(-3, 3);
  for (const Kind& k : kinds) {
    for (int trial = 0; trial < 50; ++trial) {
      const CamPoint a{u(rng), u(rng), u(rng), u(rng), u(rng)};
      const CamPoint b{a.x + 0.1 + std::fabs(u(rng)), u(rng), u(rng), u(rng), u(rng)};
      const auto poly = cam::CamCurveCoeffs(a, b, k.type);
      const CamDist at0 = cam::CamCurveEval(poly, 0);
      const CamDist atL = cam::CamCurveEval(poly, b.x - a.x);
      const double want0[4] = {a.y, a.v, a.a, a.j};
      const double wantL[4] = {b.y, b.v, b.a, b.j};
      for (int d = 0; d < k.startOrders; ++d) EXPECT_NEAR(at0[static_cast<size_t>(d)], want0[d], 1e-9) << k.type;
      for (int d = 0; d < k.endOrders; ++d) EXPECT_NEAR(atL[static_cast<size_t>(d)], wantL[d], 1e-7) << k.type;
    }
  }
}

// Position, velocity and acceleration on both sides of each inner split point.
void ExpectSmoothJoins(const cam::CamSplit& s, int16_t type, int orders) {
  for (int k = 1; k + 1 < s.count; ++k) {
    const CamPoint& a = s.points[static_cast<size_t>(k - 1)];
    const CamPoint& m = s.points[static_cast<size_t>(k)];
    const CamPoint& b = s.points[static_cast<size_t>(k + 1)];
    const CamDist left = cam::CamCurveEval(cam::CamCurveCoeffs(a, m, type), m.x - a.x);
    const CamDist right = cam::CamCurveEval(cam::CamCurveCoeffs(m, b, type), 0);
    for (int d = 0; d < orders; ++d) {
      EXPECT_NEAR(left[static_cast<size_t>(d)], right[static_cast<size_t>(d)], 1e-9) << "join " << k << " order " << d;
    }
  }
}

TEST(CamCurve, PercentSplitShapesTheVelocityChange) {
  const CamPoint s{2, 1, 0.5, 0, 0};
  struct Case {
    double percent;
    std::vector<double> xs;  // the points' masters, ends included
  };
  // L = 8; the end velocity 2 * 6 / 8 - 0.5 = 1 differs from 0.5.
  const Case cases[] = {{0, {2, 10}}, {100, {2, 6, 10}}, {50, {2, 4, 8, 10}}, {25, {2, 3, 9, 10}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    const auto split = cam::CamCurveSplit(CAM_CURVE_PERCENT, s, CamPoint{10, 7, c.percent, 0, 0});
    ASSERT_EQ(split.count, static_cast<int>(c.xs.size()));
    for (size_t k = 0; k < c.xs.size(); ++k) EXPECT_DOUBLE_EQ(split.points[k].x, c.xs[k]);
    EXPECT_DOUBLE_EQ(split.points[static_cast<size_t>(split.count - 1)].v, 1.0);
    ExpectSmoothJoins(split, CAM_CURVE_PERCENT, 3);
    // The acceleration is 0 at both ends when the change is shaped, and the
    // middle piece of three is a parabola (constant acceleration).
    const auto first = cam::CamCurveCoeffs(split.points[0], split.points[1], CAM_CURVE_PERCENT);
    const auto& e0 = split.points[static_cast<size_t>(split.count - 2)];
    const auto& e1 = split.points[static_cast<size_t>(split.count - 1)];
    const auto last = cam::CamCurveCoeffs(e0, e1, CAM_CURVE_PERCENT);
    if (split.count > 2) {
      EXPECT_NEAR(cam::CamCurveEval(first, 0)[2], 0, 1e-12);
      EXPECT_NEAR(cam::CamCurveEval(last, e1.x - e0.x)[2], 0, 1e-12);
    } else {
      EXPECT_NEAR(first.c[3], 0, 1e-12);
    }
    if (split.count == 4) {
      EXPECT_NEAR(cam::CamCurveCoeffs(split.points[1], split.points[2], CAM_CURVE_PERCENT).c[3], 0, 1e-12);
    }
  }
  // No velocity change: nothing to shape.
  EXPECT_EQ(cam::CamCurveSplit(CAM_CURVE_PERCENT, s, CamPoint{10, 5, 50, 0, 0}).count, 2);
}

TEST(CamCurve, ParabSplitsOnlyWhenOneParabolaMissesTheEndVelocity) {
  const CamPoint s{0, 0, 1, 0, 0};
  // (1 + 3) * 4 / 2 = 8 = H: one parabola meets the end velocity.
  EXPECT_EQ(cam::CamCurveSplit(CAM_CURVE_PARAB, s, CamPoint{4, 8, 3, 0, 0}).count, 2);
  const auto split = cam::CamCurveSplit(CAM_CURVE_PARAB, s, CamPoint{4, 3, 2, 0, 0});
  ASSERT_EQ(split.count, 3);
  EXPECT_DOUBLE_EQ(split.points[1].x, 2);
  ExpectSmoothJoins(split, CAM_CURVE_PARAB, 2);
  const auto last = cam::CamCurveCoeffs(split.points[1], split.points[2], CAM_CURVE_PARAB);
  const CamDist end = cam::CamCurveEval(last, 2);
  EXPECT_NEAR(end[0], 3, 1e-12);
  EXPECT_NEAR(end[1], 2, 1e-12);
}

TEST(CamCurve, Refusals) {
  const double nan = std::nan("");
  const double inf = INFINITY;
  const TKeyPointParam p0{0, 0, 0, 0, 0}, p1{1, 1, 0, 0, 0};
  const std::vector<CurveCase> cases = {
      {"one point", {0}, {p0}, 0, {}, ERR_COUNT_RANGE},
      {"beyond the last", {0, 0}, {p0, p1}, 1.5, {}, ERR_CAM_MASTER_RANGE},
      {"before the first", {0, 0}, {p0, p1}, -0.1, {}, ERR_CAM_MASTER_RANGE},
      {"not a number", {0, 0}, {p0, p1}, nan, {}, ERR_CAM_MASTER_RANGE},
      {"step below 1e-6", {0, 0, 0}, {p0, p1, {1.0000005, 2, 0, 0, 0}}, 1.0000002, {}, ERR_CAM_MASTER_ORDER},
      {"decreasing", {0, 0, 0, 0}, {p0, p1, {0.5, 2, 0, 0, 0}, {3, 3, 0, 0, 0}}, 2, {}, ERR_CAM_MASTER_ORDER},
      {"type 6 at the end", {0, 6}, {p0, p1}, 0.5, {}, ERR_CAM_CURVE_TYPE},
      {"type -1 at the start", {-1, 0}, {p0, p1}, 0.5, {}, ERR_CAM_CURVE_TYPE},
      {"percent 150", {0, 2}, {p0, {1, 1, 150, 0, 0}}, 0.5, {}, ERR_PARAM_RANGE},
      {"percent 200", {0, 2}, {p0, {1, 1, 200, 0, 0}}, 0.5, {}, ERR_PARAM_RANGE},
      {"percent -1", {0, 2}, {p0, {1, 1, -1, 0, 0}}, 0.5, {}, ERR_PARAM_RANGE},
      {"percent nan", {0, 2}, {p0, {1, 1, nan, 0, 0}}, 0.5, {}, ERR_PARAM_RANGE},
      {"infinite slave", {0, 3}, {p0, {1, inf, 0, 0, 0}}, 0.5, {}, ERR_PARAM_RANGE},
      {"nan acceleration", {0, 5}, {p0, {1, 1, 0, nan, 0}}, 0.5, {}, ERR_PARAM_RANGE},
  };
  for (const CurveCase& r : cases) {
    SCOPED_TRACE(r.name);
    CamDist d{9, 9, 9, 9};
    EXPECT_EQ(Eval(r, &d), r.code);
    EXPECT_EQ(d, (CamDist{9, 9, 9, 9}));
  }
}

// Only the way to the segment is judged: a bad type or order after it, or
// a type 7 before it (its velocity counts as stated), does not matter.
TEST(CamCurve, OnlyTheWayToTheSegmentIsJudged) {
  const std::vector<int16_t> types = {0, 7, 3, 9};
  const std::vector<TKeyPointParam> points = {{0, 0, 0, 0, 0}, {1, 1, 1, 0, 0}, {2, 2, 1, 0, 0}, {1.5, 0, 0, 0, 0}};
  CamDist d{};
  ASSERT_EQ(cam::CamTableEval(4, types.data(), points.data(), 1.5, &d), ERR_CAM_CURVE_TYPE);  // type 7 starts it
  const std::vector<int16_t> later = {0, 7, 3, 3, 9};
  const std::vector<TKeyPointParam> more = {
      {0, 0, 0, 0, 0}, {1, 1, 1, 0, 0}, {2, 2, 1, 0, 0}, {3, 3, 1, 0, 0}, {2.5, 0, 0, 0, 0}};
  ASSERT_EQ(cam::CamTableEval(5, later.data(), more.data(), 2.5, &d), 0);
  EXPECT_NEAR(d[0], 2.5, 1e-12);
  EXPECT_NEAR(d[1], 1, 1e-12);
}

class CamTableGetDist : public CardFixture {};

TEST_F(CamTableGetDist, ExportChecksTheCardAndSendsNothing) {
  const int16_t types[2] = {0, 0};
  const TKeyPointParam points[2] = {{0, 0, 0, 0, 0}, {10, 20, 0, 0, 0}};
  double dist[4] = {7, 7, 7, 7};
  EXPECT_EQ(ZOR_CamTableGetDist(0, 2, types, points, 2.5, dist), 0u);
  EXPECT_EQ(std::vector<double>(dist, dist + 4), (std::vector<double>{5, 2, 0, 0}));

  double untouched[4] = {7, 7, 7, 7};
  EXPECT_EQ(ZOR_CamTableGetDist(4, 2, types, points, 2.5, untouched), 0x383B0021u);
  EXPECT_EQ(ZOR_CamTableGetDist(-1, 2, types, points, 2.5, untouched), 0x383B0021u);
  EXPECT_EQ(ZOR_CamTableGetDist(1, 2, types, points, 2.5, untouched), 0x383B8000u);  // not open
  EXPECT_EQ(ZOR_CamTableGetDist(0, 2, nullptr, points, 2.5, untouched), 0x383B0009u);
  EXPECT_EQ(ZOR_CamTableGetDist(0, 2, types, nullptr, 2.5, untouched), 0x383B0009u);
  EXPECT_EQ(ZOR_CamTableGetDist(0, 2, types, points, 2.5, nullptr), 0x383B0009u);
  EXPECT_EQ(ZOR_CamTableGetDist(0, 1, types, points, 2.5, untouched), 0x383B0041u);
  EXPECT_EQ(ZOR_CamTableGetDist(0, 2, types, points, 11, untouched), 0x383B0489u);
  EXPECT_EQ(std::vector<double>(untouched, untouched + 4), (std::vector<double>{7, 7, 7, 7}));
  EXPECT_TRUE(DspRequests().empty());
}

}  // namespace
}  // namespace zor::test
