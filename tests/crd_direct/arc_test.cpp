// The arcs of the direct moves: the arc description computed from the
// current positions (checked by its own invariants and by figures worked out
// by hand), the words sent for each form, and the checks that stop a call
// before or after its position read.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <numbers>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "crd/direct.h"
#include "crd/geometry.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// ---- the computation alone

double Dist(const CrdVec3& a, const CrdVec3& b) { return Norm(a - b); }

// The point at the end of the description's sweep.
CrdVec3 EndOf(const MoveCrdSpiral& s) {
  const double sweep = s.spanLength / std::max(s.startRadius, s.endRadius);
  return CrdGeoSpiralPoint(s.centre, s.r0, s.t0, s.axis, sweep, s.endRadius, s.rise, sweep);
}

struct PlanCase {
  const char* name;
  MoveCrdArcForm form;
  int d;
  CrdVec3 start, end, point, normal;
  double radius, height;
  int32_t turn;
};

// Arcs in tilted planes, with turns: the description starts at the
// current position, keeps its radius and reaches the target.
TEST(MoveCrdPlanArc, StartsOnTheStartAndEndsOnTheTarget) {
  const std::vector<PlanCase> cases = {
      {"centre, tilted plane", MoveCrdArcForm::Centre, 3, {1, 2, 3}, {1, 2 + 10, 3 + 10}, {1, 2 + 10, 3},
       {1, 0, 0}, 0, 0, 0},
      {"centre, two turns, growing", MoveCrdArcForm::Centre, 3, {5, 0, 0}, {0, 10, 0}, {0, 0, 0}, {0, 0, 1}, 0,
       0, 2},
      {"centre, planar vortex", MoveCrdArcForm::Centre, 2, {10, 0, 0}, {0, 20, 0}, {0, 0, 0}, {0, 0, 1}, 0, 0, 0},
      {"radius, short way", MoveCrdArcForm::Radius, 3, {0, 0, 0}, {6, 0, 6}, {}, {0, 1, 0}, 5, 0, 0},
      {"radius, long way with a turn", MoveCrdArcForm::Radius, 2, {0, 0, 0}, {6, 6, 0}, {}, {0, 0, -1}, -5, 0, 1},
      {"three points in space", MoveCrdArcForm::ThreePoint, 3, {0, 0, 0}, {2, 2, 2}, {1, 3, -1}, {}, 0, 0, 0},
  };
  for (const PlanCase& c : cases) {
    SCOPED_TRACE(c.name);
    const double cur[3] = {c.start.x, c.start.y, c.start.z};
    const double target[3] = {c.end.x, c.end.y, c.end.z};
    const MoveCrdArcInput in{c.form, c.d, c.d, cur, target, c.point, c.normal, c.radius, c.height, 0.0, c.turn};
    MoveCrdArcPlan plan{};
    ASSERT_EQ(MoveCrdPlanArc(in, plan), 0);
    const MoveCrdSpiral& s = plan.spiral;
    EXPECT_EQ(plan.dims, c.d);
    EXPECT_EQ(plan.further, 0);
    EXPECT_NEAR(Dist(s.centre + s.r0, c.start), 0, 1e-9);
    EXPECT_NEAR(Norm(s.r0), s.startRadius, 1e-9);
    EXPECT_NEAR(Norm(s.axis), 1, 1e-12);
    EXPECT_NEAR(Dist(s.t0, Cross(s.axis, s.r0)), 0, 1e-9);
    EXPECT_NEAR(Dist(EndOf(s), c.end), 0, 1e-6);
    if (c.form == MoveCrdArcForm::ThreePoint) {
      EXPECT_NEAR(Dist(c.point, s.centre), s.startRadius, 1e-9);
    }
  }
}

// A centre arc that does not sweep (start on the end, no turns) is a straight
// move; other failures cannot be made into an arc.
TEST(MoveCrdPlanArc, WhatMakesNoArc) {
  const double cur[3] = {10, 0, 0};
  const double same[3] = {10, 0, 0};
  const double line[3] = {20, 0, 0};
  const double far[3] = {30, 0, 0};
  MoveCrdArcPlan plan{};
  EXPECT_EQ(MoveCrdPlanArc({MoveCrdArcForm::Centre, 2, 2, cur, same, {0, 0, 0}, {0, 0, 1}, 0, 0, 0, 0}, plan),
            kMoveCrdStraight);
  EXPECT_EQ(MoveCrdPlanArc({MoveCrdArcForm::ThreePoint, 2, 2, cur, line, {15, 0, 0}, {}, 0, 0, 0, 0}, plan),
            ERR_MOVECRD_GEOMETRY);
  EXPECT_EQ(MoveCrdPlanArc({MoveCrdArcForm::Radius, 2, 2, cur, far, {}, {0, 0, 1}, 5, 0, 0, 0}, plan),
            ERR_MOVECRD_GEOMETRY);
  EXPECT_EQ(MoveCrdPlanArc({MoveCrdArcForm::Radius, 3, 3, cur, far, {}, {kNaN, 0, 1}, 50, 0, 0, 0}, plan),
            ERR_MOVECRD_GEOMETRY);
  EXPECT_EQ(MoveCrdPlanArc({MoveCrdArcForm::Angle, 2, 2, cur, nullptr, {0, 0, 0}, {0, 0, 1}, 0, 0, 0, 0}, plan),
            ERR_MOVECRD_GEOMETRY);
}

// ---- through the card

const uint16_t kAxes[4] = {1, 2, 3, 4};

// The words of an arc request: header words, then the description, the
// travel of the further axes, the speeds and smoothCoef.
struct ArcWords {
  std::vector<uint16_t> head;     // code, moveCrdNo, axNum, dims, the axes
  std::vector<double> spiral;     // 16 values
  std::vector<double> travel;
  std::vector<double> speeds;     // vel, acc, dec
  uint16_t smooth = 0;
};

double F64At(const std::vector<uint16_t>& w, size_t at) {
  uint64_t bits = 0;
  for (size_t k = 0; k < 4; ++k) bits |= static_cast<uint64_t>(w.at(at + k)) << (16 * k);
  double v;
  std::memcpy(&v, &bits, sizeof v);
  return v;
}

ArcWords Decode(const std::vector<uint16_t>& w) {
  ArcWords a;
  const size_t axNum = w.at(2);
  const size_t dims = w.at(3);
  a.head.assign(w.begin(), w.begin() + static_cast<long>(4 + axNum));
  size_t at = 4 + axNum;
  for (int k = 0; k < 16; ++k, at += 4) a.spiral.push_back(F64At(w, at));
  for (size_t k = dims; k < axNum; ++k, at += 4) a.travel.push_back(F64At(w, at));
  for (int k = 0; k < 3; ++k, at += 4) a.speeds.push_back(F64At(w, at));
  a.smooth = w.at(at);
  EXPECT_EQ(w.size(), at + 1);
  return a;
}

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t k = 0; k < got.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-9) << "value " << k;
}

class MoveCrdArcs : public CardFixture {
 protected:
  void Positions(std::vector<double> p) {
    Words w;
    for (double v : p) w.f64(v);
    ScriptDsp(0x3101, 0, w);
  }
  // The arc request, after the position read of the call's axes.
  ArcWords SentArc(uint16_t moveCrdNo, std::vector<uint16_t> axes) {
    const Requests sent = DspRequests();
    EXPECT_EQ(sent.size(), 2u);
    if (sent.size() != 2) return {};
    Words read(0x3101);
    read.u16(moveCrdNo).u16(static_cast<uint16_t>(axes.size()));
    for (uint16_t a : axes) read.u16(a);
    EXPECT_EQ(sent[0], read.vec());
    EXPECT_EQ(sent[1][0], 0x3102);
    return Decode(sent[1]);
  }
};

// A planar centre arc over three axes: the third axis rises with the arc
// (against the axis, which points down), the centre at its start height.
TEST_F(MoveCrdArcs, PlanarCentreArcLiftsTheThirdAxis) {
  Positions({10, 0, 10});
  const double centre[2] = {-10, 0};
  const double end[3] = {0, 10, 30};
  ASSERT_EQ(ZOR_MoveCrdArcCenter(0, 2, kAxes, 3, centre, end, -1, 0, 5, 6, 7, 8, 0), 0u);
  const ArcWords a = SentArc(2, {1, 2, 3});
  EXPECT_EQ(a.head, (std::vector<uint16_t>{0x3102, 2, 3, 3, 1, 2, 3}));
  // Clockwise from (10, 0) to (0, 10) about the centre: three quarters.
  ExpectNear(a.spiral, {10, 0, 0, 0, -10, 0, 0, 0, 10, 0, 0, -1, -20, 10, 10, 15 * kPi});
  ExpectNear(a.speeds, {5, 6, 7});
  EXPECT_EQ(a.smooth, 8);
}

// A radius arc over four axes: the third rises, the fourth moves linearly.
TEST_F(MoveCrdArcs, RadiusArcWithAFurtherLinearAxis) {
  Positions({0, 0, 0, 5});
  const double end[4] = {20, 0, 4, 15};
  ASSERT_EQ(ZOR_MoveCrdArcRadius(0, 1, kAxes, 4, 10, end, 1, 0, 5, 6, 7, 0, 0), 0u);
  const ArcWords a = SentArc(1, {1, 2, 3, 4});
  EXPECT_EQ(a.head, (std::vector<uint16_t>{0x3102, 1, 4, 3, 1, 2, 3, 4}));
  // Half a turn about +z from (0, 0) through (10, -10) to (20, 0).
  ExpectNear(a.spiral, {-10, 0, 0, 0, -10, 0, 10, 0, 0, 0, 0, 1, 4, 10, 10, 10 * kPi});
  ExpectNear(a.travel, {10});
}

// Relative ends, a turn and a rise per turn in space.
TEST_F(MoveCrdArcs, SpatialRadiusArcRisesPerTurn) {
  Positions({1, 1, 0});
  const double end[3] = {20, 0, 0};
  const double normal[3] = {0, 0, 2};
  ASSERT_EQ(ZOR_MoveCrdArc3DRadius(0, 0, kAxes, 3, 10, end, normal, 2, 1, 5, 6, 7, 0, 1), 0u);
  const ArcWords a = SentArc(0, {1, 2, 3});
  EXPECT_EQ(a.head, (std::vector<uint16_t>{0x3102, 0, 3, 3, 1, 2, 3}));
  // One and a half turns: rise 1.5 * 2.
  ExpectNear(a.spiral, {-10, 0, 0, 0, -10, 0, 11, 1, 0, 0, 0, 1, 3, 10, 10, 30 * kPi});
}

// Three points with a turn: the turn's length is added to the span.
TEST_F(MoveCrdArcs, ThreePointArcWithATurn) {
  Positions({0, 0});
  const double mid[2] = {10, 10};
  const double end[2] = {20, 0};
  ASSERT_EQ(ZOR_MoveCrdArcThreePoint(0, 4, kAxes, 2, mid, end, 1, 5, 6, 7, 0, 2, 0), 0u);
  const ArcWords a = SentArc(4, {1, 2});
  EXPECT_EQ(a.head, (std::vector<uint16_t>{0x3102, 4, 2, 2, 1, 2}));
  ExpectNear(a.spiral, {-10, 0, 0, 0, 10, 0, 10, 0, 0, 0, 0, -1, 0, 10, 10, 30 * kPi});
}

// A negative angle turns about -z by its size, taken as radians.
TEST_F(MoveCrdArcs, NegativeAngleTurnsAboutMinusZ) {
  Positions({10, 0});
  const double centre[2] = {-10, 0};
  ASSERT_EQ(ZOR_MoveCrdArcAngle(0, 3, kAxes, centre, -90, 5, 6, 7, 1), 0u);
  const ArcWords a = SentArc(3, {1, 2});
  EXPECT_EQ(a.head, (std::vector<uint16_t>{0x3102, 3, 2, 2, 1, 2}));
  ExpectNear(a.spiral, {10, 0, 0, 0, -10, 0, 0, 0, 0, 0, 0, -1, 0, 10, 10, 900});
}

// A centre arc from the position onto itself without turns is sent as the
// caller's straight move.
TEST_F(MoveCrdArcs, CentreArcWithoutSweepMovesStraight) {
  Positions({10, 20});
  const double centre[2] = {5, 5};
  const double end[2] = {0, 0};
  ASSERT_EQ(ZOR_MoveCrdArcCenter(0, 7, kAxes, 2, centre, end, 1, 0, 5, 6, 7, 3, 1), 0u);
  const Requests sent = DspRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], Words(0x3100).u16(7).u16(2).u16(1).f64(0).u16(2).f64(0).u16(1).f64(5).f64(6).f64(7).u16(3).vec());
}

struct StopCase {
  const char* name;
  std::function<ApiRtn()> call;
  ApiRtn rtn;
  size_t sent;  // 0: stopped before the position read; 1: after it
};

// Every check stops the call with its code; those that need the positions
// stop it after the read, and no arc is sent.
TEST_F(MoveCrdArcs, ChecksStopTheCall) {
  Positions({10, 0, 10});
  const double p2[2] = {1, 1};
  const double p3[3] = {1, 1, 1};
  const double up[3] = {0, 0, 1};
  const double farEnd[3] = {3e9, 0, 0};
  const double nanEnd[3] = {kNaN, 0, 0};
  const double farCentre[2] = {2147483640, 0};
  const double line[2] = {20, 0};
  const double onLine[2] = {15, 0};
  const std::vector<StopCase> cases = {
      {"dir 0", [&] { return ZOR_MoveCrdArcCenter(0, 0, kAxes, 2, p2, p2, 0, 0, 1, 1, 1, 0, 0); }, 0x55020530u, 0},
      {"radius dir 2", [&] { return ZOR_MoveCrdArcRadius(0, 0, kAxes, 2, 5, p2, 2, 0, 1, 1, 1, 0, 0); },
       0x55030530u, 0},
      {"arcDimension 4", [&] { return ZOR_MoveCrdArcThreePoint(0, 0, kAxes, 4, p3, p3, 0, 1, 1, 1, 0, 4, 0); },
       0x55010000u | ERR_MOVECRD_ARC_DIM, 0},
      {"arcDimension 4, one axis", [&] { return ZOR_MoveCrdArcThreePoint(0, 0, kAxes, 1, p3, p3, 0, 1, 1, 1, 0, 4, 0); },
       0x55010000u | ERR_COUNT_RANGE, 0},
      {"17 axes", [&] { return ZOR_MoveCrdArcThreePoint(0, 0, kAxes, 17, p3, p3, 0, 1, 1, 1, 0, 2, 0); },
       0x55010000u | ERR_COUNT_RANGE, 0},
      {"spatial centre, two axes",
       [&] { return ZOR_MoveCrdArc3DCenter(0, 0, kAxes, 2, p3, p3, up, 0, 0, 1, 1, 1, 0, 0); },
       0x55050000u | ERR_COUNT_RANGE, 0},
      {"turn -1", [&] { return ZOR_MoveCrdArcThreePoint(0, 0, kAxes, 2, p2, p2, -1, 1, 1, 1, 0, 2, 0); },
       0x55010521u, 0},
      {"turn 1e8 + 1", [&] { return ZOR_MoveCrdArcCenter(0, 0, kAxes, 2, p2, p2, 1, 100000001, 1, 1, 1, 0, 0); },
       0x55020521u, 0},
      {"radius NaN", [&] { return ZOR_MoveCrdArcRadius(0, 0, kAxes, 2, kNaN, p2, 1, 0, 1, 1, 1, 0, 0); },
       0x55030521u, 0},
      {"radius 3e9", [&] { return ZOR_MoveCrdArcRadius(0, 0, kAxes, 2, 3e9, p2, 1, 0, 1, 1, 1, 0, 0); },
       0x55030521u, 0},
      {"height 3e9", [&] { return ZOR_MoveCrdArc3DCenter(0, 0, kAxes, 3, p3, p3, up, 3e9, 0, 1, 1, 1, 0, 0); },
       0x55050521u, 0},
      {"angle 2e9", [&] { return ZOR_MoveCrdArcAngle(0, 0, kAxes, p2, 2e9, 1, 1, 1, 0); }, 0x55040521u, 0},
      {"angle NaN", [&] { return ZOR_MoveCrdArc3DAngle(0, 0, kAxes, p3, up, kNaN, 0, 1, 1, 1, 0); }, 0x55070521u,
       0},
      // checked before the positions are read, so that nothing is sent
      {"posType 2", [&] { return ZOR_MoveCrdArcCenter(0, 0, kAxes, 2, p2, p2, 1, 0, 1, 1, 1, 0, 2); },
       0x55020000u | ERR_TYPE_RANGE, 0},
      {"target beyond 32 bits", [&] { return ZOR_MoveCrdArcCenter(0, 0, kAxes, 3, p2, farEnd, 1, 0, 1, 1, 1, 0, 0); },
       0x55020521u, 1},
      {"target NaN", [&] { return ZOR_MoveCrdArc3DRadius(0, 0, kAxes, 3, 5, nanEnd, up, 0, 0, 1, 1, 1, 0, 0); },
       0x55060521u, 1},
      {"centre beyond 32 bits",
       [&] { return ZOR_MoveCrdArcCenter(0, 0, kAxes, 2, farCentre, p2, 1, 0, 1, 1, 1, 0, 0); }, 0x55020521u, 1},
      {"collinear points", [&] { return ZOR_MoveCrdArcThreePoint(0, 0, kAxes, 2, onLine, line, 0, 1, 1, 1, 0, 2, 0); },
       0x550105B2u, 1},
      {"radius shorter than half the chord",
       [&] { return ZOR_MoveCrdArcRadius(0, 0, kAxes, 2, 4, line, 1, 0, 1, 1, 1, 0, 0); }, 0x550305B2u, 1},
  };
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRecords();
    EXPECT_EQ(c.call(), c.rtn);
    const Requests sent = DspRequests();
    ASSERT_EQ(sent.size(), c.sent);
    if (c.sent == 1) {
      EXPECT_EQ(sent[0][0], 0x3101);
    }
  }
}

// A failed or short position read is the call's result; no arc follows.
TEST_F(MoveCrdArcs, PositionReadFailureEndsTheCall) {
  const double p2[2] = {1, 1};
  ScriptDsp(0x3101, 0x10007);
  EXPECT_EQ(ZOR_MoveCrdArcRadius(0, 0, kAxes, 2, 5, p2, 1, 0, 1, 1, 1, 0, 0), 0x55030007u);
  ScriptDsp(0x3101, 0, Words().f64(1));
  EXPECT_EQ(ZOR_MoveCrdArcRadius(0, 0, kAxes, 2, 5, p2, 1, 0, 1, 1, 1, 0, 0), 0x55030000u | ERR_DSP_READ);
  const Requests sent = DspRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0][0], 0x3101);
  EXPECT_EQ(sent[1][0], 0x3101);
}

}  // namespace
}  // namespace zor::test
