// Speed planning: limits of each record kind, the smoothing limit, the
// profile phases, the backward pass and the junction blend.
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <numbers>
#include <random>
#include <vector>

#include "crd_fixture.h"

namespace zor::test {
namespace {

constexpr double kPi = std::numbers::pi;
const CrdVec3 kZ{0, 0, 1};
constexpr double kK = kCrdCentripetal;

class CrdSpeedTest : public CrdPlanFixture {
 protected:
  // exitSq of the records, newest first.
  std::vector<double> ExitSq() {
    std::vector<double> out;
    for (uint32_t k = 0; k < ctx().count; ++k) out.push_back(CrdPlanBack(ctx(), k)->exitSq);
    return out;
  }

  CrdSegment HelixRecord(const CrdVec3& centre, const CrdVec3& normal, double angle, double heightPerTurn) {
    CrdArcGeom arc{};
    EXPECT_EQ(CrdGeoArcAngle(PathEnd(), centre, normal, angle, arc), CRD_GEO_OK);
    CrdSegment seg{};
    seg.type = CRD_SEG_HELIX;
    seg.junction = CRD_JUNC_PLAIN;
    CrdGeoHelixFromArc(arc, heightPerTurn, seg.geom.helix);
    seg.length = seg.geom.helix.arcLength;
    return seg;
  }
};

TEST_F(CrdSpeedTest, LineLimitsPerAxis) {
  ctx().axisMaxVel[0] = 80;
  ctx().axisMaxVel[1] = 1e-8;  // the 1e-9 floor: 10
  ctx().axisMaxVel[2] = 5e-8;
  ctx().axisMaxAcc[1] = 2e-7;
  LineTo({1, 0, 0});
  const CrdSegment& a = *CrdPlanBack(ctx(), 0);
  EXPECT_NEAR(a.maxSpeed, 10, 1e-9);
  EXPECT_NEAR(a.maxAcc, 200, 1e-9);

  SetUpWindow(20);
  LineTo({0.6, 0.8, 0});
  EXPECT_NEAR(CrdPlanBack(ctx(), 0)->maxSpeed, 100 / 0.8, 1e-9);
  EXPECT_NEAR(CrdPlanBack(ctx(), 0)->maxAcc, 1000 / 0.8, 1e-9);

  SetUpWindow(20);
  LineTo({0, 0, 0.003});  // ten lengths per period: 30
  EXPECT_NEAR(CrdPlanBack(ctx(), 0)->maxSpeed, 30, 1e-9);
}

TEST_F(CrdSpeedTest, ArcHelixAndVortexLimits) {
  CrdArcGeom g{};
  ASSERT_EQ(CrdGeoArcAngle({1, 0, 0}, {0, 0, 0}, kZ, kPi, g), CRD_GEO_OK);
  ctx().startPos = {1, 0, 0};
  Plan(ArcRecord(g));
  const CrdSegment& arc = *CrdPlanBack(ctx(), 0);
  EXPECT_NEAR(arc.maxSpeed, std::sqrt(1 * kK * 1000), 1e-12);
  EXPECT_NEAR(arc.maxSpeed, 31.1166, 1e-4);
  EXPECT_EQ(arc.maxAcc, 250);
  EXPECT_EQ(arc.tgtVel, 50);

  // A helix rising its own planar length: f = sqrt 2.
  SetUpWindow(20);
  ctx().startPos = {1, 0, 0};
  ctx().axisMaxVel[2] = 20;
  Plan(HelixRecord({0, 0, 0}, kZ, 2 * kPi, 2 * kPi));
  const CrdSegment& helix = *CrdPlanBack(ctx(), 0);
  const double f = std::sqrt(2.0);
  EXPECT_NEAR(helix.geom.helix.rise, helix.geom.helix.arcLength, 1e-12);
  EXPECT_NEAR(helix.maxSpeed, 20 / f, 1e-12);
  EXPECT_NEAR(helix.maxAcc, 1000 / (4 * f), 1e-12);
  EXPECT_NEAR(helix.tgtVel, 50 / f, 1e-12);
  EXPECT_NEAR(helix.acc, 1000 / f, 1e-12);
  EXPECT_NEAR(helix.dec, 1000 / f, 1e-12);

  // A vortex is limited at its larger radius.
  SetUpWindow(20);
  CrdSegment v{};
  v.type = CRD_SEG_VORTEX;
  v.junction = CRD_JUNC_PLAIN;
  ASSERT_EQ(CrdGeoSpiral({0.5, 0, 0}, {0, 2, 0}, {0, 0, 0}, kZ, 0.0, 0, v.geom.vortex), CRD_GEO_OK);
  v.length = v.geom.vortex.spanLength;
  ctx().startPos = {0.5, 0, 0};
  Plan(v);
  EXPECT_NEAR(CrdPlanBack(ctx(), 0)->maxSpeed, std::sqrt(2 * kK * 1000), 1e-12);
  EXPECT_EQ(CrdPlanBack(ctx(), 0)->tgtVel, 50);  // flat: f = 1
}

TEST_F(CrdSpeedTest, TransitionArcTakesTheNextSegmentsValues) {
  ctx().tol = 0.1;
  ctx().turnCoef = 0.5;
  LineTo({10, 0, 0});
  tgtVel = 40;
  acc = 700;
  dec = 600;
  LineTo({10, 10, 0});
  const CrdSegment& t = *CrdPlanBack(ctx(), 1);
  ASSERT_EQ(t.type, CRD_SEG_TRANS_ARC);
  const double R = 0.1 * (1 + std::sqrt(2.0));
  EXPECT_NEAR(t.maxSpeed, std::sqrt(R * kK * 1000 * 0.5), 1e-12);
  EXPECT_EQ(t.tgtVel, 40);
  EXPECT_EQ(t.acc, 700);
  EXPECT_EQ(t.dec, 600);
  EXPECT_EQ(t.maxAcc, 250);
}

TEST(CrdSmoothSpeed, SolvesTheWindowEquation) {
  // Tolerance equal to the radius: w h = pi, speed 2 pi r / tau.
  EXPECT_NEAR(CrdSmoothSpeed(2.0, 0.001, 5, 2.0), 2 * kPi * 2.0 / 0.005, 1e-6);
  // Otherwise sin(w h) = (1 - q) w h with q = tol / r.
  for (double q : {1e-6, 1e-3, 0.1, 0.5, 0.9}) {
    SCOPED_TRACE(q);
    const double r = 3.0, tau = 4 * 0.002;
    const double w = CrdSmoothSpeed(r, 0.002, 4, q * r) / r;
    EXPECT_NEAR(std::sin(w * tau / 2), (1 - q) * w * tau / 2, 1e-6);
    EXPECT_GT(w * tau / 2, 0);
    EXPECT_LT(w * tau / 2, kPi);
  }
}

TEST(CrdSmoothSpeed, InputsWithoutMeaningGiveNoLimit) {
  EXPECT_LT(CrdSmoothSpeed(1.0, 0.001, 3, 0), 0);        // tolerance 0
  EXPECT_LT(CrdSmoothSpeed(1.0, 0.001, 3, -1e-3), 0);    // negative tolerance
  EXPECT_LT(CrdSmoothSpeed(1.0, 0.001, 3, 2.0), 0);      // radius below the tolerance
  EXPECT_LT(CrdSmoothSpeed(1.0, 0.0, 3, 1e-3), 0);       // no period
  EXPECT_LT(CrdSmoothSpeed(1.0, 0.001, 0, 1e-3), 0);     // no window
  EXPECT_LT(CrdSmoothSpeed(1.0, 0.001, -4, 1e-3), 0);
  EXPECT_LT(CrdSmoothSpeed(1.0, -0.001, 3, 1e-3), 0);
}

TEST_F(CrdSpeedTest, SmoothingLimitsArcsOnlyWhenItApplies) {
  const double centripetal = std::sqrt(1 * kK * 1000);
  struct Case {
    int32_t level;
    double tol;
    double period;
    bool limits;
  } cases[] = {
      {3, 1e-4, 0.001, true},  {2, 1e-4, 0.001, false}, {3, 0.0, 0.001, false},
      {3, -1.0, 0.001, false}, {3, 1.5, 0.001, false},  {3, 1e-4, 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.tol << " " << c.period);
    SetUpWindow(20);
    ctx().smoothLevel = c.level;
    ctx().smoothTol = c.tol;
    ctx().period = c.period;
    CrdArcGeom g{};
    ASSERT_EQ(CrdGeoArcAngle({1, 0, 0}, {0, 0, 0}, kZ, kPi, g), CRD_GEO_OK);
    ctx().startPos = {1, 0, 0};
    Plan(ArcRecord(g));
    const double v = CrdPlanBack(ctx(), 0)->maxSpeed;
    ASSERT_TRUE(std::isfinite(v));
    if (c.limits) {
      EXPECT_NEAR(v, CrdSmoothSpeed(1, c.period, static_cast<int16_t>(c.level), c.tol), 1e-12);
      EXPECT_LT(v, centripetal);
      EXPECT_GT(v, 0);
    } else {
      EXPECT_EQ(v, centripetal);
    }
  }
}

TEST(CrdProfilePhases, Table) {
  struct Case {
    double L, a, d, vs, ve, vmax;
    double tAcc, tConst, tDec, vPeak, vEnd;
  } cases[] = {
      {10, 1000, 1000, 0, 0, 50, 0.05, 0.15, 0.05, 50, 0},                                       // trapezoid
      {1, 1000, 1000, 0, 0, 50, std::sqrt(1000.0) / 1000, 0, std::sqrt(1000.0) / 1000, std::sqrt(1000.0), 0},
      {1, 1000, 500, 0, 0, 50, std::sqrt(2000.0 / 3) / 1000, 0, std::sqrt(2000.0 / 3) / 500, std::sqrt(2000.0 / 3), 0},
      {1, 1000, 1000, 0, 100, 50, std::sqrt(2000.0) / 1000, 0, 0, std::sqrt(2000.0), std::sqrt(2000.0)},
      {1, 1000, 1000, 0, 100, 30, 0.03, 0.55 / 30, 0, 30, 30},                                    // accelerating only
      {10, 1000, 1000, 20, 10, 50, 0.03, (10 - 1.05 - 1.2) / 50, 0.04, 50, 10},
      {0, 1000, 1000, 0, 0, 50, 0, 0, 0, 0, 0},
      {1, 0, 1000, 0, 0, 50, 0, 0, 0, 0, 0},   // no acceleration: nothing moves
      {1, 1000, 0, 0, 0, 50, 0, 0, 0, 0, 0},   // no deceleration
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.L << " " << c.a << " " << c.d << " " << c.vs << " " << c.ve);
    CrdProfile p{};
    p.L = c.L;
    p.a = c.a;
    p.d = c.d;
    p.vs = c.vs;
    p.ve = c.ve;
    CrdProfilePhases(p, c.vmax);
    EXPECT_NEAR(p.tAcc, c.tAcc, 1e-12);
    EXPECT_NEAR(p.tConst, c.tConst, 1e-12);
    EXPECT_NEAR(p.tDec, c.tDec, 1e-12);
    EXPECT_NEAR(p.vPeak, c.vPeak, 1e-9);
    EXPECT_NEAR(p.vEnd, c.vEnd, 1e-9);
  }
}

TEST_F(CrdSpeedTest, BackPassOnACollinearRun) {
  for (int i = 1; i <= 20; ++i) LineTo({0.1 * i, 0, 0});
  const std::vector<double> e = ExitSq();
  ASSERT_EQ(e.size(), 20u);  // straight on: no transition records
  // From the newest back: a stop at the end, 2 d L more per segment, capped at 50^2.
  for (size_t k = 0; k < e.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(e[k], std::min(2500.0, 200.0 * k), 1e-9);
    if (k > 0) {
      EXPECT_EQ(CrdPlanBack(ctx(), k)->junction, CRD_JUNC_CONTINUOUS);
    }
  }
}

TEST_F(CrdSpeedTest, BackPassThroughARightAngleWithTransitionArc) {
  ctx().tol = 0.1;
  LineTo({10, 0, 0});
  LineTo({10, 10, 0});
  LineTo({10, 10.1, 0});  // straight on
  const double R = 0.1 * (1 + std::sqrt(2.0));
  const double vArcSq = R * kK * 1000;  // the transition arc's centripetal limit
  const std::vector<double> e = ExitSq();
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0], 0);
  EXPECT_NEAR(e[1], 2 * 1000 * 0.1, 1e-9);  // the last line's braking
  EXPECT_NEAR(e[2], vArcSq, 1e-9);          // arc end: its own limit
  EXPECT_NEAR(e[3], vArcSq, 1e-9);          // first line's end = arc start
  EXPECT_EQ(CrdPlanBack(ctx(), 2)->type, CRD_SEG_TRANS_ARC);
}

TEST_F(CrdSpeedTest, BrakingLongerThanTheWindowIsPlannedWithinIt) {
  // A window of 21 slots, emptied to 10 after every segment as the transfer
  // does: a segment leaves with 10 planned behind it, 1 mm where braking
  // from 50 mm/s would need 1.25 mm.
  SetUpWindow(21);
  std::vector<double> sent;
  for (int i = 1; i <= 40; ++i) {
    LineTo({0.1 * i, 0, 0});
    while (CrdPlanFreeSlots(ctx()) <= 10) {
      sent.push_back(CrdPlanOldest(ctx())->exitSq);
      CrdPlanPopOldest(ctx());
    }
    // Every planned speed still reaches a stop at the window's end.
    for (uint32_t k = 0; k < ctx().count; ++k) EXPECT_LE(CrdPlanBack(ctx(), k)->exitSq, 200.0 * k + 1e-9);
  }
  ASSERT_EQ(sent.size(), 30u);
  for (double e : sent) EXPECT_NEAR(e, 2000.0, 1e-9);
}

TEST_F(CrdSpeedTest, BackPassEndsWhereAFullPassWouldChangeNothing) {
  // A mixed path (lines, arcs bending either way, helices, outputs between
  // them, transition arcs and corners), drained as the transfer does.  After
  // every segment the planned end speeds equal those of a pass over the
  // whole window from its newest motion record, which never stops early.
  std::mt19937 gen(11);
  auto uniform = [&] { return gen() / 4294967296.0; };  // 0..1
  double heading = 0;
  for (int i = 0; i < 300; ++i) {
    SCOPED_TRACE(i);
    tgtVel = 10 + 60 * uniform();
    acc = 200 + 2000 * uniform();
    dec = 200 + 2000 * uniform();
    ctx().transCode = i % 50 < 10 ? 1 : 2;
    heading += uniform() < 0.3 ? 0 : 2.5 * (2 * uniform() - 1);
    const CrdVec3 d{std::cos(heading), std::sin(heading), 0};
    const CrdVec3 S = PathEnd();
    const double len = 0.01 + 2 * uniform();
    const double kind = uniform();
    if (kind < 0.7) {
      LineTo(S + len * d);
    } else {
      const CrdVec3 n{0, 0, uniform() < 0.5 ? 1.0 : -1.0};
      const double sweep = 0.2 + 3 * uniform();
      if (kind < 0.9) {
        CrdArcGeom g{};
        ASSERT_EQ(CrdGeoArcAngle(S, S + len * Cross(n, d), n, sweep, g), CRD_GEO_OK);
        Plan(ArcRecord(g));
      } else {
        Plan(HelixRecord(S + len * Cross(n, d), n, sweep, 2 * uniform() - 1));
      }
      heading += n.z * sweep;
    }
    if (uniform() < 0.05) {
      CrdSegment out{};
      out.type = CRD_SEG_OUTPUT;
      ASSERT_EQ(CrdPlanPush(ctx(), out), 0);
    }

    double next = 0;  // the newest motion record plans a stop
    const CrdSegment* c = nullptr;
    for (uint32_t k = 0; k < ctx().count; ++k) {
      const CrdSegment& p = *CrdPlanBack(ctx(), k);
      if (!CrdIsMotion(p.type)) continue;
      if (!c) {
        EXPECT_EQ(p.exitSq, 0);
      } else {
        double e = 0;
        if (p.junction == CRD_JUNC_CONTINUOUS || p.junction == CRD_JUNC_CORNER) {
          const double vc = std::min(c->tgtVel, c->maxSpeed), vp = std::min(p.tgtVel, p.maxSpeed);
          e = std::min({2 * std::min(c->dec, c->maxAcc) * c->length + next, vc * vc, vp * vp});
          if (p.junction == CRD_JUNC_CORNER) e = std::min(e, p.cornerSq);
        }
        EXPECT_NEAR(p.exitSq, e, 1e-6 * (1 + e)) << "record " << k << " type " << p.type;
        next = e;
      }
      c = &p;
    }
    while (CrdPlanFreeSlots(ctx()) <= 10) CrdPlanPopOldest(ctx());
  }
}

TEST_F(CrdSpeedTest, BackPassStopsAtItsStepLimitAndAtPlainJunctions) {
  ctx().backPassLimit = 3;
  for (int i = 1; i <= 12; ++i) LineTo({0.1 * i, 0, 0});
  std::vector<double> e = ExitSq();
  EXPECT_NEAR(e[1], 200, 1e-9);
  EXPECT_NEAR(e[2], 400, 1e-9);
  for (size_t k = 3; k < e.size(); ++k) EXPECT_NEAR(e[k], 600, 1e-9) << k;

  SetUpWindow(40);
  for (int i = 1; i <= 5; ++i) LineTo({0.1 * i, 0, 0});
  LineTo({0.45, 0, 0});  // reversal: the line before stops
  for (int i = 1; i <= 20; ++i) LineTo({0.45 - 0.1 * i, 0, 0});
  e = ExitSq();
  EXPECT_EQ(CrdPlanBack(ctx(), 21)->junction, CRD_JUNC_PLAIN);
  EXPECT_EQ(e[21], 0);
  for (size_t k = 22; k < e.size(); ++k) EXPECT_NEAR(e[k], 200.0 * (k - 21), 1e-9) << k;
}

TEST_F(CrdSpeedTest, BlendIntoAHelix) {
  ctx().tol = 0.01;
  LineTo({1, 0, 0});
  // A long helix from (1, 0, 0) about the z axis: only the line's side limits.
  Plan(HelixRecord({1, 1, 0}, kZ, 4 * kPi, 1));
  const CrdSegment& p = *CrdPlanBack(ctx(), 1);
  EXPECT_EQ(p.junction, CRD_JUNC_BLENDED);
  EXPECT_EQ(p.exitSq, 0);
  // Entry direction not taken after a line: cos of the half angle is cos(pi/4);
  // d_P = min(dec, maxAcc / 2) = 500; v = 2 sqrt(d_P tol / cos(pi/4)).
  const double vSq = 4 * 500 * 0.01 / std::cos(kPi / 4);
  EXPECT_NEAR(p.blendStart, 1 - vSq / (2 * 500), 1e-12);
}

TEST_F(CrdSpeedTest, BlendFindsAFullReversalAndStops) {
  // A helix, then the same helix traced back: the blend sees a reversal.
  ctx().startPos = {1, 0, 0};
  Plan(HelixRecord({0, 0, 0}, kZ, kPi / 2, 1));
  const CrdVec3 end = PathEnd();
  Plan(HelixRecord({0, 0, end.z}, -kZ, kPi / 2, 1));
  const CrdSegment& p = *CrdPlanBack(ctx(), 1);
  const CrdSegment& q = *CrdPlanBack(ctx(), 0);
  ExpectNear(CrdGeoHelixTangent(p.geom.helix),
             -Unit(q.geom.helix.t0 + (q.geom.helix.rise / (kPi / 2)) * q.geom.helix.axis), 1e-12);
  EXPECT_EQ(p.junction, CRD_JUNC_STOP);
  EXPECT_EQ(p.exitSq, 0);
}

TEST_F(CrdSpeedTest, BlendReadsAVortexAfterAHelixAtTheHelixPositions) {
  // The entry direction of a vortex after a helix is t0 plus the axis scaled
  // by end.z / (spanLength / startRadius), as for a helix's rise.  Here that
  // direction reverses the helix's exit exactly, so the junction stops,
  // although the flat vortex itself leaves almost at a right angle.
  ctx().startPos = {1, 0, 0};
  Plan(HelixRecord({0, 0, 0}, kZ, kPi / 2, 4));  // rises 1
  CrdSegment v{};
  v.type = CRD_SEG_VORTEX;
  v.junction = CRD_JUNC_PLAIN;
  ASSERT_EQ(CrdGeoSpiral({0, 1, 1}, {0.5, 0, 1}, {0, 0, 1}, -kZ, 0, 0, v.geom.vortex), CRD_GEO_OK);
  v.length = v.geom.vortex.spanLength;
  ASSERT_EQ(v.geom.vortex.end.z, 1);
  Plan(v);
  EXPECT_EQ(CrdPlanBack(ctx(), 1)->junction, CRD_JUNC_STOP);
  EXPECT_EQ(CrdPlanBack(ctx(), 1)->exitSq, 0);
}

TEST_F(CrdSpeedTest, BlendStopsAfterAContinuousPairAndSkipsCornerJunctions) {
  LineTo({1, 0, 0});
  LineTo({2, 0, 0});  // straight on: the first line is continuous
  Plan(HelixRecord({2, 1, 0}, kZ, kPi, 1));
  EXPECT_EQ(CrdPlanBack(ctx(), 2)->junction, CRD_JUNC_CONTINUOUS);
  EXPECT_EQ(CrdPlanBack(ctx(), 1)->junction, CRD_JUNC_STOP);

  SetUpWindow(20);
  ctx().transCode = 1;
  LineTo({1, 0, 0});
  Plan(HelixRecord({1, 1, 0}, kZ, kPi, 1));
  EXPECT_EQ(CrdPlanBack(ctx(), 1)->junction, CRD_JUNC_CORNER);
}

TEST_F(CrdSpeedTest, PlaneMismatchIsBlended) {
  LineTo({-1, 0, -0.01});
  CrdArcGeom g{};
  // Leaves the line's end at a right angle, in the x-y plane the line is not in.
  ASSERT_EQ(CrdGeoArcCenter({-1, 0, -0.01}, {-2, 1, -0.01}, {-2, 0, -0.01}, kZ, 0, g), CRD_GEO_OK);
  ASSERT_GT(std::fabs(Dot(CrdPlanBack(ctx(), 0)->geom.line.dir, g.normal)), 1e-6);
  EXPECT_EQ(Plan(ArcRecord(g)), -2);
  EXPECT_EQ(CrdPlanBack(ctx(), 1)->junction, CRD_JUNC_BLENDED);
  EXPECT_EQ(ctx().count, 2u);
}

// Whatever the parameters, no NaN or infinity reaches a record.
TEST_F(CrdSpeedTest, RecordsStayFinite) {
  struct Case {
    int32_t level;
    double smoothTol, period, acc0, tol;
  } cases[] = {
      {3, 0, 0.001, 1000, 0.01}, {5, -1, 0.001, 1000, 0.05}, {3, 1e-3, 0, 1000, 0.01},
      {4, 1e-3, 0.001, 0, 0.01}, {70000, 1e-3, 0.001, 1000, 0.0}, {3, 1e-3, -0.001, 1000, 0.01},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.level << " " << c.smoothTol << " " << c.period << " " << c.acc0);
    SetUpWindow(200);
    ctx().smoothLevel = c.level;
    ctx().smoothTol = c.smoothTol;
    ctx().period = c.period;
    ctx().axisMaxAcc[0] = c.acc0;
    ctx().tol = c.tol;
    LineTo({1, 0, 0});
    LineTo({1, 1, 0});
    CrdArcGeom g{};
    ASSERT_EQ(CrdGeoArcCenter(PathEnd(), {2, 2, 0}, {2, 1, 0}, -kZ, 0, g), CRD_GEO_OK);
    Plan(ArcRecord(g));
    ASSERT_EQ(CrdGeoArcCenter(PathEnd(), {2, 4, 0}, {2, 3, 0}, kZ, 1, g), CRD_GEO_OK);
    Plan(ArcRecord(g));
    LineTo({2, 5, 0.3});
    Plan(HelixRecord(PathEnd() + CrdVec3{1, 0, 0}, kZ, 3 * kPi, 2));
    Plan(HelixRecord(PathEnd() + CrdVec3{0, 1, 0}, {0, 0.2, 1}, kPi, -1));
    CrdSegment v{};
    v.type = CRD_SEG_VORTEX;
    v.junction = CRD_JUNC_PLAIN;
    ASSERT_EQ(CrdGeoSpiral(PathEnd(), PathEnd() + CrdVec3{3, 0.5, 0}, PathEnd() + CrdVec3{1, 0, 0}, kZ, 0.5, 2,
                           v.geom.vortex),
              CRD_GEO_OK);
    v.length = v.geom.vortex.spanLength;
    Plan(v);
    LineTo(PathEnd() + CrdVec3{0, 0, 1});
    LineTo(PathEnd() + CrdVec3{0, 0, -1});  // reversal
    for (uint32_t k = 0; k < ctx().count; ++k) {
      const CrdSegment& s = *CrdPlanBack(ctx(), k);
      for (double x : {s.length, s.cornerSq, s.exitSq, s.maxSpeed, s.maxAcc, s.tgtVel, s.acc, s.dec, s.blendStart})
        EXPECT_TRUE(std::isfinite(x)) << "record " << k << " type " << s.type;
      EXPECT_GE(s.maxSpeed, 0);
      EXPECT_GE(s.exitSq, 0);
    }
  }
}

}  // namespace
}  // namespace zor::test
