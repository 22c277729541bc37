// Shared pieces of the planner tests: a set-up system with a window, and a
// small stand-in for the segment builders that runs the planning stages in
// their order (geometry, corner, push, limits and backward pass, blend).
#pragma once
#include <gtest/gtest.h>

#include <cmath>

#include "crd/corner.h"
#include "crd/geometry.h"
#include "crd/plan.h"
#include "crd/speed.h"

namespace zor::test {

inline void ExpectNear(const CrdVec3& a, const CrdVec3& b, double eps = 1e-9) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

inline CrdSegment LineRecord(const CrdVec3& start, const CrdVec3& end) {
  CrdSegment seg{};
  seg.type = CRD_SEG_LINE;
  seg.junction = CRD_JUNC_PLAIN;
  EXPECT_EQ(CrdGeoLine(start, end, seg.geom.line), CRD_GEO_OK);
  seg.length = seg.geom.line.lineLength;
  return seg;
}

inline CrdSegment ArcRecord(const CrdArcGeom& g) {
  CrdSegment seg{};
  seg.type = CRD_SEG_ARC;
  seg.junction = CRD_JUNC_PLAIN;
  seg.geom.arc = g;
  seg.length = g.arcLength;
  return seg;
}

// A system set up on card 0, crdNo 0, with the planner's card-reported limits.
class CrdPlanFixture : public ::testing::Test {
 protected:
  static constexpr int16_t kCard = 0;
  static constexpr uint16_t kCrd = 0;

  void SetUp() override { SetUpWindow(60); }

  void SetUpWindow(int16_t capacity) {
    ASSERT_EQ(CrdPlanCreateWindow(kCard, kCrd, capacity), 0);
    ASSERT_EQ(CrdPlanInit(kCard, kCrd, true), 0);
    ctx().backPassLimit = capacity;
    ctx().period = 0.001;
    for (int i = 0; i < 3; ++i) {
      ctx().axisMaxVel[i] = 100;
      ctx().axisMaxAcc[i] = 1000;
    }
    ctx().tol = 0.01;
  }

  void TearDown() override {
    CrdPlanFreeWindow(ctx());
    CrdPlanSetDefaults(ctx());
  }

  static CrdPlanCtx& ctx() { return *CrdCtx(kCard, kCrd); }

  // Motion values of the following segments.
  double tgtVel = 50, acc = 1000, dec = 1000;

  CrdVec3 PathEnd() {
    const CrdSegment* p = CrdPlanNewestMotion(ctx(), nullptr);
    return p ? CrdSegStoredEnd(*p) : ctx().startPos;
  }

  void Start(CrdSegment& seg) {
    seg.tgtVel = tgtVel;
    seg.acc = acc;
    seg.dec = dec;
    seg.segTol = ctx().tol;
  }

  // Plans a line, an arc, a helix or a vortex record q from the path's end
  // the way the builders do; returns the result of the corner stage.
  int32_t Plan(CrdSegment q) {
    Start(q);
    CrdSegment* p = CrdPlanNewestMotion(ctx(), nullptr);
    int32_t res = 0;
    const bool curved = q.type == CRD_SEG_HELIX || q.type == CRD_SEG_VORTEX;
    if (ctx().transCode == 1 || curved) {
      if (ctx().transCode == 1 && p) CrdCornerByAngle(ctx(), q, *p);
    } else {
      res = CrdTransInsert(ctx(), q, q.userID);
    }
    EXPECT_EQ(CrdPlanPush(ctx(), q), 0);
    CrdSpeedLimits(ctx());
    CrdJunctionBlend(ctx(), CrdPlanNewestMotion(ctx(), nullptr), p, res);
    return res;
  }

  int32_t LineTo(const CrdVec3& end) { return Plan(LineRecord(PathEnd(), end)); }
};

}  // namespace zor::test
