// Set-up, parameters and segment calls against the virtual card: the
// checks and their order, the geometry the calls hand to the planner, and
// the host-side figures.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "crd_card_fixture.h"
#include "crd_fixture.h"

namespace zor::test {
namespace {


// Adds two views of the path to the card fixture: the record last planned in the host's window,
// and the programmed end as the API reports it. Tests compare the two because a refused call must
// leave both unchanged.
class CrdCallsTest : public CrdCardFixture {
 protected:
  // Index 0 is the newest record and higher indexes go back in time. The pointer is not checked,
  // so call this only after a segment has been accepted. The reference points at the live record,
  // so read it before the window changes.
  const CrdSegment& Newest() { return *CrdPlanBack(Ctx(), 0); }
  CrdVec3 Target() {
    double p[3] = {};
    EXPECT_EQ(ZOR_CrdGetTargetPos(card(), kCrd, p), 0u);
    return {p[0], p[1], p[2]};
  }
};

// Bad axes and a bad look-ahead are reported even with card index 5, so both are checked before
// the card index. The last case, with good values, is the one that reports the index.
TEST_F(CrdCallsTest, SetUpChecksTheAxisListAndTheLookAhead) {
  struct Case {
    uint16_t axes[3];
    int16_t cardIndex;
    uint16_t lookAhead;
    uint32_t code;
    uint16_t firstWord;
  };
  // The value 0xFFFF marks an unused place and may only come last: {2, 5, 0xFFFF} is a two-axis
  // system, {2, 0xFFFF, 5} is refused. Axis 64 is the first number out of range. The high byte of
  // the first word is the axis count, 0x0200 for two and 0x0300 for three.
  const Case cases[] = {
      {{2, 5, 0xFFFF}, 0, 10, 0, 0x0200},  {{2, 5, 7}, 0, 10, 0, 0x0300},
      {{2, 0xFFFF, 5}, 0, 10, ERR_CRD_AXES, 0}, {{64, 1, 0xFFFF}, 5, 10, ERR_CRD_AXES, 0},
      {{0xFFFE, 1, 0xFFFF}, 5, 10, ERR_CRD_AXES, 0}, {{1, 2, 3}, 5, 20001, ERR_SIZE_RANGE, 0},
      {{1, 2, 3}, 5, 10, ERR_CARD_INDEX, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.axes[0] << "," << c.axes[1] << "," << c.axes[2]);
    ClearRecords();
    EXPECT_EQ(ZOR_CrdSetMtSys(c.cardIndex, 1, c.axes, c.lookAhead, 0), c.code ? Rtn(0x4000, c.code) : 0u);
    if (c.code != 0) {
      EXPECT_TRUE(DspRequests().empty());
      continue;
    }
    ASSERT_EQ(Sent(0x2000).size(), 1u);
    // The low byte carries the system index, here 1, so a two-axis set-up sends 0x0201.
    EXPECT_EQ(Sent(0x2000)[0][0], c.firstWord | 1);
    // A system that is already set up must be deleted before it is set up again, and the delete
    // below makes room for the next case.
    EXPECT_EQ(ZOR_CrdSetMtSys(0, 1, c.axes, c.lookAhead, 0), Rtn(0x4000, ERR_CRD_SETUP_TWICE));
    ASSERT_EQ(ZOR_CrdDeleteMtSys(0, 1), 0u);
  }
  // Look-ahead 0 is 1: 11 slots, reported back as 1.
  SetUpSystem(0);
  // The window has ten slots more than the look-ahead: 1 + 10 = 11. The space figures further down
  // rest on the same ten.
  EXPECT_EQ(Ctx().capacity, 11);
  uint16_t axes[3] = {}, len = 0;
  double estop = 0;
  ASSERT_EQ(ZOR_CrdGetMtSysParam(card(), kCrd, axes, &len, &estop), 0u);
  EXPECT_EQ(len, 1);
}

// Set-up either completes or leaves nothing: after each failure the flag is clear, the window
// pointer is null and a segment call is refused as not set up.
TEST_F(CrdCallsTest, FailedSetUpLeavesNoSystem) {
  const uint16_t axes[3] = {0, 1, 0xFFFF};
  Buffer().SetCycle(0);  // no period to plan with
  EXPECT_EQ(ZOR_CrdSetMtSys(card(), 0, axes, 5, 0), Rtn(0x4000, ERR_PARAM_RANGE));
  EXPECT_EQ(Ctx().setUp, 0u);
  EXPECT_EQ(Ctx().window, nullptr);
  // The cycle is still 0 here, yet the result is the card's 0x1234, so the card's answer to 0x2000
  // is looked at before the period.
  ScriptDsp(0x2000, 0x1234);
  EXPECT_EQ(ZOR_CrdSetMtSys(card(), 0, axes, 5, 0), Rtn(0x4000, 0x1234));
  EXPECT_EQ(Ctx().setUp, 0u);
  EXPECT_EQ(Ctx().window, nullptr);
  EXPECT_EQ(Line(1, 0), Rtn(0x4100, ERR_CRD_NOT_SETUP));
}

// Speed and zero flag belong to one set-up. Deleting the system and setting it up again brings
// back 1.0 and 0, not the values set before.
TEST_F(CrdCallsTest, SetUpResetsTheMotionValues) {
  SetUpSystem(5);
  ASSERT_EQ(ZOR_CrdSetTrajVel(card(), kCrd, 25), 0u);
  ASSERT_EQ(ZOR_CrdSetZeroFlag(card(), kCrd, 1), 0u);
  ASSERT_EQ(ZOR_CrdDeleteMtSys(card(), kCrd), 0u);
  EXPECT_EQ(ZOR_CrdSetTrajVel(card(), kCrd, 25), Rtn(0x4020, ERR_CRD_NOT_SETUP));
  SetUpSystem(5);
  double vel = 0;
  // Starts at 9 so that the 0 read back must have been written by the getter.
  uint16_t zero = 9;
  ASSERT_EQ(ZOR_CrdGetTrajVel(card(), kCrd, &vel), 0u);
  ASSERT_EQ(ZOR_CrdGetZeroFlag(card(), kCrd, &zero), 0u);
  EXPECT_EQ(vel, 1.0);
  EXPECT_EQ(zero, 0);
  // Delete of a system the host does not know still asks the card.
  ClearRecords();
  EXPECT_EQ(ZOR_CrdDeleteMtSys(card(), 6), 0u);
  // Index 9 fails with 0xFFFF, but its request is sent as well, which makes two with the one for
  // system 6.
  EXPECT_EQ(ZOR_CrdDeleteMtSys(card(), 9), Rtn(0x4002, 0xFFFF));
  EXPECT_EQ(Sent(0x2002).size(), 2u);
}

// The value is checked before the system index: a speed of 1e-7 on system 9 reports the speed, a
// speed of 1 on system 9 reports the index. Acceleration is checked before deceleration, since the
// pair 2e9 and 0 reports the acceleration.
TEST_F(CrdCallsTest, HostParametersCheckInOrder) {
  SetUpSystem(5);
  // Ordinary comparisons with NaN are false, so a range check written only as "too small or too
  // large" would let it through.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(ZOR_CrdSetTrajVel(card(), kCrd, nan), Rtn(0x4020, ERR_VEL_RANGE));
  EXPECT_EQ(ZOR_CrdSetTrajVel(card(), 9, 1e-7), Rtn(0x4020, ERR_VEL_RANGE));
  EXPECT_EQ(ZOR_CrdSetTrajVel(card(), 9, 1), Rtn(0x4020, ERR_CRD_INDEX));
  EXPECT_EQ(ZOR_CrdSetTrajAccAndDec(card(), kCrd, 1, 0), Rtn(0x4022, ERR_CRD_DEC));
  EXPECT_EQ(ZOR_CrdSetTrajAccAndDec(card(), kCrd, 2e9, 0), Rtn(0x4022, ERR_CRD_ACC));
  EXPECT_EQ(ZOR_CrdSetZeroFlag(card(), kCrd, 2), Rtn(0x4024, ERR_FLAG_RANGE));
  EXPECT_EQ(ZOR_CrdSetIncMode(card(), kCrd, 2), Rtn(0x4026, ERR_MODE_RANGE));
  EXPECT_EQ(ZOR_CrdSetFolVelMode(card(), kCrd, 2), Rtn(0x4028, ERR_MODE_RANGE));
  EXPECT_EQ(ZOR_CrdSetTrajTol(card(), kCrd, -1), Rtn(0x402A, ERR_CRD_TOL));
  EXPECT_EQ(ZOR_CrdSetTrajTurnCoef(card(), kCrd, 0.001), Rtn(0x402B, ERR_CRD_TURN_COEF));
  // The caller's speeds need userVelMode first, whatever the speeds.
  EXPECT_EQ(ZOR_CrdSetUserVelPlan(card(), kCrd, -5, nan), Rtn(0x4012, ERR_CRD_USER_VEL_OFF));
  // Both the refused values and the index errors are settled on the host.
  EXPECT_TRUE(DspRequests().empty());
}

// The same settings live in two places, on the card and in the host's planning context, and both
// must agree. The request has the tolerance before the turn coefficient, the struct the other way
// round.
TEST_F(CrdCallsTest, AdvancedParametersGoToTheCardAndTheHost) {
  SetUpSystem(5);
  const TCrdAdvParam adv{0, 0, 1, 1, 1, 2.5, 0.125};
  ASSERT_EQ(ZOR_CrdSetAdvParam(card(), kCrd, &adv), 0u);
  EXPECT_EQ(Sent(0x2010), (Requests{Words()
                                        .u16(0)
                                        .f64(0.125)
                                        .u16(1)
                                        .u16(0)
                                        .u16(1)
                                        .f64(2.5)
                                        .u16(1)  // transMode 0 + 1
                                        .u16(1)
                                        .u16(1)
                                        .u16(0)}));
  // The host keeps the mode as the card does, one higher than the caller's value: transMode 0 is
  // code 1.
  EXPECT_EQ(Ctx().transCode, 1u);
  EXPECT_EQ(Ctx().tol, 0.125);
  EXPECT_EQ(Ctx().noCoplaneCircOptm, 1u);
  // The answer has the request's layout without the leading system word. Its values differ from
  // those just set, so the getter must be reading the card and not the host's copy. The mode code
  // 1 comes back as transMode 0.
  ScriptDsp(0x2020, 0, Words().f64(0.5).u16(0).u16(0).u16(1).f64(3.0).u16(1).u16(0).u16(1).u16(1));
  TCrdAdvParam back{};
  ASSERT_EQ(ZOR_CrdGetAdvParam(card(), kCrd, &back), 0u);
  EXPECT_EQ(back.transMode, 0);
  EXPECT_EQ(back.tol, 0.5);
  EXPECT_EQ(back.turnCoef, 3.0);
  EXPECT_EQ(back.circAccChangeEn, 1);
  EXPECT_EQ(back.userVelMode, 1);
  // A window that is not empty takes no new parameters, nor the card.
  ASSERT_EQ(Line(1, 0), 0u);
  // The line above may have caused requests of its own, so the records are cleared before checking
  // that the refused calls send none.
  ClearRecords();
  EXPECT_EQ(ZOR_CrdSetAdvParam(card(), kCrd, &adv), Rtn(0x4010, ERR_CRD_WINDOW_BUSY));
  EXPECT_EQ(ZOR_CrdSetSmoothParam(card(), kCrd, 3, 0.01), Rtn(0x4014, ERR_CRD_WINDOW_BUSY));
  EXPECT_TRUE(DspRequests().empty());
}

// A refused value never reaches the card, and an accepted one is stored on the host too, since the
// planner uses it for later arcs.
TEST_F(CrdCallsTest, SmoothingParametersAreCheckedBeforeTheyAreSent) {
  SetUpSystem(5);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(ZOR_CrdSetSmoothParam(card(), kCrd, 3, nan), Rtn(0x4014, ERR_PARAM_RANGE));
  EXPECT_EQ(ZOR_CrdSetSmoothParam(card(), kCrd, 3, -1), Rtn(0x4014, ERR_PARAM_RANGE));
  EXPECT_EQ(ZOR_CrdSetSmoothParam(card(), kCrd, 40000, 0.01), Rtn(0x4014, ERR_PARAM_RANGE));
  EXPECT_TRUE(DspRequests().empty());
  ASSERT_EQ(ZOR_CrdSetSmoothParam(card(), kCrd, 4, 0.01), 0u);
  // The level travels as 32 bits although the accepted range is small: 40000 was refused above.
  EXPECT_EQ(Sent(0x2023), (Requests{Words().u16(0).u32(4).f64(0.01)}));
  EXPECT_EQ(Ctx().smoothLevel, 4);
  EXPECT_EQ(Ctx().smoothTol, 0.01);
  // Smoothing applies to the arcs that follow and keeps their limits finite.
  const double centre[2] = {0, 5}, end[2] = {0, 10};
  ASSERT_EQ(ZOR_CrdArcCenterXYPlane(card(), kCrd, centre, end, 1, 0, 0, 0), 0u);
  EXPECT_TRUE(std::isfinite(Newest().maxSpeed));
  EXPECT_GT(Newest().maxSpeed, 0);
}

// Points of the plane calls: the plane's coordinates in its order, the
// missing one from the path's end; end points relative only in incremental
// mode, centres always.
TEST_F(CrdCallsTest, PlaneCallsCompleteTheirPointsFromThePathsEnd) {
  Buffer().SetStartPos(kCrd, 1, 2, 3);
  SetUpSystem(50);
  const double zx[2] = {10, 20};
  // The ZX plane takes Z first, so {10, 20} means Z 10 and X 20. Y keeps the start value 2.
  ASSERT_EQ(ZOR_CrdLineZX(card(), kCrd, zx, 0), 0u);
  ExpectNear(Newest().geom.line.end, {20, 2, 10});
  ASSERT_EQ(ZOR_CrdClrData(card(), kCrd), 0u);
  ASSERT_EQ(ZOR_CrdSetIncMode(card(), kCrd, 1), 0u);
  ASSERT_EQ(ZOR_CrdLineZX(card(), kCrd, zx, 0), 0u);
  // Relative to the start (1, 2, 3): X is 1 + 20 and Z is 3 + 10. The clear before it took the
  // path back to the card's start position, otherwise the line would count from (20, 2, 10).
  ExpectNear(Newest().geom.line.end, {21, 2, 13});
  ExpectNear(Target(), {21, 2, 13});

  ASSERT_EQ(ZOR_CrdSetIncMode(card(), kCrd, 0), 0u);
  // The new start must be in place before the clear, because the clear is what makes the path
  // begin there.
  Buffer().SetStartPos(kCrd, 1, 1, 5);
  ASSERT_EQ(ZOR_CrdClrData(card(), kCrd), 0u);
  // With incremental mode off, the end {3, 1} is absolute but the centre {1, 0} is still an offset
  // from (1, 1), giving (2, 1). Z stays at 5, and direction -1 turns the normal to -Z.
  const double centre[2] = {1, 0}, end[2] = {3, 1};
  ASSERT_EQ(ZOR_CrdArcCenterXYPlane(card(), kCrd, centre, end, -1, 0, 0, 0), 0u);
  const CrdArcGeom& arc = Newest().geom.arc;
  ExpectNear(arc.centre, {2, 1, 5});
  ExpectNear(arc.end, {3, 1, 5});
  ExpectNear(arc.normal, {0, 0, -1});

  // The angle calls take the angle's size and turn by its sign.
  ASSERT_EQ(ZOR_CrdClrData(card(), kCrd), 0u);
  // A centre offset of 1 in Z gives radius 1, so the angle -1.5 becomes a sweep of 1.5 about the
  // -X normal.
  const double yz[2] = {0, 1};
  ASSERT_EQ(ZOR_CrdArcAngleYZPlane(card(), kCrd, yz, -1.5, 0, 0), 0u);
  EXPECT_NEAR(Newest().geom.arc.arcLength / Newest().geom.arc.radius, 1.5, 1e-12);
  ExpectNear(Newest().geom.arc.normal, {-1, 0, 0});
  // A zero angle gives no sweep and no direction to turn in, so it is refused as degenerate.
  EXPECT_EQ(ZOR_CrdArcAngleYZPlane(card(), kCrd, yz, 0, 0, 0), Rtn(0x412B, ERR_CRD_GEO_DEGENERATE));
}

// Only 1 and -1 are directions. Each family of arc calls reports the error under its own function
// code, and nothing is sent.
TEST_F(CrdCallsTest, DirectionIsCheckedBeforeAnythingHappens) {
  SetUpSystem(5);
  const double c[2] = {0, 1}, e[2] = {1, 1};
  for (int16_t dir : {int16_t{0}, int16_t{2}}) {
    EXPECT_EQ(ZOR_CrdArcCenterXYPlane(card(), kCrd, c, e, dir, 0, 0, 0), Rtn(0x4124, ERR_CRD_DIR));
    EXPECT_EQ(ZOR_CrdArcRadiusZXPlane(card(), kCrd, 1, e, dir, 0, 0, 0), Rtn(0x4129, ERR_CRD_DIR));
    EXPECT_EQ(ZOR_CrdVortexCenterYZPlane(card(), kCrd, c, e, dir, 0, 0, 0), Rtn(0x4142, ERR_CRD_DIR));
  }
  EXPECT_TRUE(DspRequests().empty());
}

// The path stands at (1, 1, 0) throughout. Each refused call must leave both the segment count and
// the programmed end as they were.
TEST_F(CrdCallsTest, GeometryFailuresAndTheZeroLengthLine) {
  SetUpSystem(50);
  ASSERT_EQ(Line(1, 1), 0u);
  const uint32_t count = Ctx().count;
  EXPECT_EQ(Line(1, 1), 0u);  // where the path ends: dropped, not an error
  EXPECT_EQ(Ctx().count, count);
  ExpectNear(Target(), {1, 1, 0});

  ASSERT_EQ(ZOR_CrdSetTrajTol(card(), kCrd, 0.5), 0u);
  // Start, middle and end all lie on the line y = x, so no circle passes through them.
  const double mid[3] = {2, 2, 0}, end[3] = {3, 3, 0};
  EXPECT_EQ(ZOR_CrdArcThreePoint(card(), kCrd, mid, end, 0), Rtn(0x4120, ERR_CRD_GEO_COLLINEAR));
  EXPECT_EQ(Ctx().tol, 0.0);  // used up although the arc failed
  const double n0[3] = {0, 0, 0}, n1[3] = {0, 0, 1}, c[3] = {1, 0, 0};
  EXPECT_EQ(ZOR_Crd3DArcCenterNormal(card(), kCrd, c, end, n0, 0, 0, 0), Rtn(0x4121, ERR_CRD_GEO_NORMAL));
  // The end is about 12.7 away from the start, more than the diameter of 2 that a radius of 1
  // allows.
  const double far[3] = {10, 10, 0};
  EXPECT_EQ(ZOR_Crd3DArcRadiusNormal(card(), kCrd, 1, far, n1, 0, 0, 0), Rtn(0x4122, ERR_CRD_GEO_RADIUS));
  // This call has two faults, the unreachable radius and the argument 0x80000000. The segment
  // error wins, so that check runs before the geometry.
  EXPECT_EQ(ZOR_Crd3DArcRadiusNormal(card(), kCrd, 1, far, n1, 0, 0x80000000u, 0), Rtn(0x4122, ERR_CRD_SEGMENT));
  // This is 2 to the power of 31, one past the largest signed 32-bit value.
  const double huge[3] = {2147483648.0, 0, 0};
  EXPECT_EQ(ZOR_CrdLineXYZ(card(), kCrd, huge, 0), Rtn(0x4100, ERR_CRD_SEGMENT));
  EXPECT_EQ(Ctx().count, count);
  ExpectNear(Target(), {1, 1, 0});
}

// With chord splitting a 90-degree arc of radius 1 after a line becomes
// chord, arc and chord: each chord of sagitta tol / 4 = 0.01 takes
// 2 acos(0.99) of the sweep.  Corners by angle, so that no transition arc
// trims the pieces.
TEST_F(CrdCallsTest, ChordSplitArcAfterALine) {
  SetUpSystem(50);
  const TCrdAdvParam adv{0, 0, 0, 0, 1, 1.0, 0.04};
  ASSERT_EQ(ZOR_CrdSetAdvParam(card(), kCrd, &adv), 0u);
  ASSERT_EQ(Line(1, 0), 0u);
  // The centre is an offset from (1, 0), so it lies at (1, 1). The arc turns counter-clockwise
  // from below the centre to its right, a quarter circle.
  const double centre[2] = {0, 1}, end[2] = {2, 1};
  ASSERT_EQ(ZOR_CrdArcCenterXYPlane(card(), kCrd, centre, end, 1, 0, 0, 5), 0u);
  std::vector<uint32_t> motion;
  const CrdSegment* arc = nullptr;
  // Counts down from the oldest record to the newest, so the types are collected in path order.
  // The first line found is the one entered before the arc.
  for (uint32_t k = Ctx().count; k-- > 0;) {
    const CrdSegment& rec = *CrdPlanBack(Ctx(), k);
    motion.push_back(rec.type);
    if (rec.type == CRD_SEG_ARC) arc = &rec;
  }
  EXPECT_EQ(motion, (std::vector<uint32_t>{CRD_SEG_LINE, CRD_SEG_LINE, CRD_SEG_ARC, CRD_SEG_LINE}));
  ASSERT_NE(arc, nullptr);
  // The middle arc (about 1.0046 rad) ends where the last chord begins.
  const double chordSweep = 2 * std::acos(0.99);
  ExpectNear(arc->geom.arc.centre, {1, 1, 0});
  ExpectNear(arc->geom.arc.end, {1 + std::cos(chordSweep), 1 - std::sin(chordSweep), 0}, 1e-9);
  EXPECT_NEAR(arc->geom.arc.arcLength / arc->geom.arc.radius, std::numbers::pi / 2 - 2 * chordSweep, 1e-9);
  EXPECT_NEAR(std::numbers::pi / 2 - 2 * chordSweep, 1.0046, 1e-4);
  // The programmed end is that of the whole arc, not of the middle piece.
  ExpectNear(Target(), {2, 1, 0});
}

// A call saves the value it replaces and the next motion segment brings it back. The first call
// saves 0 and sets 0.1, the second saves 0.1 and sets 0.2, so the line is planned with 0.2 and
// leaves 0.1 in force, not 0.
TEST_F(CrdCallsTest, OneSegmentToleranceHoldsForOneMotionSegment) {
  SetUpSystem(50);
  ASSERT_EQ(ZOR_CrdSetTrajTol(card(), kCrd, 0), 0u);  // the value in force: nothing pending
  EXPECT_EQ(Params().tolRestorePending, 0);
  ASSERT_EQ(ZOR_CrdSetTrajTol(card(), kCrd, 0.1), 0u);
  ASSERT_EQ(ZOR_CrdSetTrajTol(card(), kCrd, 0.2), 0u);
  ASSERT_EQ(ZOR_CrdWaitTime(card(), kCrd, 10, 0), 0u);  // non-motion: untouched
  EXPECT_EQ(Ctx().tol, 0.2);
  ASSERT_EQ(Line(5, 0), 0u);
  EXPECT_EQ(Newest().segTol, 0.2);
  EXPECT_EQ(Ctx().tol, 0.1);  // the second call saved the first one's value
  // The turn coefficient works the same way: 2 holds for the next line, then the 1.0 from before
  // returns.
  ASSERT_EQ(ZOR_CrdSetTrajTurnCoef(card(), kCrd, 2), 0u);
  ASSERT_EQ(Line(5, 5), 0u);
  EXPECT_EQ(Ctx().turnCoef, 1.0);
}

TEST_F(CrdCallsTest, ZeroFlagAndUserSpeeds) {
  SetUpSystem(50);
  ASSERT_EQ(ZOR_CrdSetZeroFlag(card(), kCrd, 1), 0u);
  ASSERT_EQ(Line(5, 0), 0u);
  EXPECT_EQ(Newest().junction, uint32_t{CRD_JUNC_STOP});
  // The zero flag is still 1 at this point, so following velocity mode takes precedence over the
  // stop it would ask for.
  ASSERT_EQ(ZOR_CrdSetFolVelMode(card(), kCrd, 1), 0u);
  ASSERT_EQ(Line(10, 0), 0u);
  EXPECT_EQ(Newest().junction, uint32_t{CRD_JUNC_PLAIN});
  uint16_t done = 0;
  // Ends the data so that the window is empty. The advanced parameters below are refused while it
  // still holds segments.
  ASSERT_EQ(ZOR_CrdEndData(card(), kCrd, &done), 0u);

  const TCrdAdvParam adv{1, 1, 0, 0, 0, 1.0, 0};
  ASSERT_EQ(ZOR_CrdSetAdvParam(card(), kCrd, &adv), 0u);
  // From speed 0 to 10 the line needs 10 * 10 = 100, which the acceleration must cover within its
  // length of 1.
  ASSERT_EQ(ZOR_CrdSetUserVelPlan(card(), kCrd, 0, 10), 0u);
  ASSERT_EQ(ZOR_CrdSetTrajAccAndDec(card(), kCrd, 40, 40), 0u);
  // The window is empty: the line starts at the card's position (0, 0, 0).
  EXPECT_EQ(Line(1, 0), Rtn(0x4100, ERR_CRD_SEGMENT));  // 100 > 2 * 40 * 1
  // Now 2 * 50 * 1 is exactly 100, and equality is enough.
  ASSERT_EQ(ZOR_CrdSetTrajAccAndDec(card(), kCrd, 50, 50), 0u);
  ASSERT_EQ(Line(1, 0), 0u);
  EXPECT_EQ(Newest().junction, uint32_t{CRD_JUNC_CONTINUOUS});
  EXPECT_EQ(Newest().uEndVel, 10.0);
}

// The total is the card's free space plus the host's free slots less ten. With look-ahead 50 the
// window has 60 slots, so an empty one adds 50: 100 + 50 = 150.
TEST_F(CrdCallsTest, SpaceFigures) {
  SetUpSystem(50);
  int32_t space = -1;
  ScriptDsp(0x2047, 0, Words().u32(100));
  ASSERT_EQ(ZOR_CrdGetSpace(card(), kCrd, &space), 0u);
  EXPECT_EQ(space, 150);
  ASSERT_EQ(ZOR_CrdGetLookAheadSpace(card(), kCrd, &space), 0u);
  EXPECT_EQ(space, 50);
  // Fills 47 of the 60 slots and leaves 13.
  for (int i = 1; i <= 47; ++i) ASSERT_EQ(Line(i, 0), 0u);
  ScriptDsp(0x2047, 0, Words().u32(0));
  ASSERT_EQ(ZOR_CrdGetSpace(card(), kCrd, &space), 0u);
  EXPECT_EQ(space, 3);  // 13 free slots - 10
  // A card figure beyond 16 bits neither wraps nor overflows.
  ScriptDsp(0x2047, 0, Words().u32(70000));
  ASSERT_EQ(ZOR_CrdGetSpace(card(), kCrd, &space), 0u);
  EXPECT_EQ(space, 70003);
  // Added to the 3 host slots this exceeds a signed 32-bit result, so the sum is held at its
  // maximum. The buffer query further down returns the card's unsigned figure unchanged.
  ScriptDsp(0x2047, 0, Words().u32(0xFFFFFFF0u));
  ASSERT_EQ(ZOR_CrdGetSpace(card(), kCrd, &space), 0u);
  EXPECT_EQ(space, std::numeric_limits<int32_t>::max());
  uint32_t buf = 0;
  ASSERT_EQ(ZOR_CrdGetBufSpace(card(), kCrd, &buf), 0u);
  EXPECT_EQ(buf, 0xFFFFFFF0u);

  EXPECT_EQ(ZOR_CrdGetLookAheadSpace(card(), kCrd, nullptr), Rtn(0x4239, ERR_NULL_ARG));
  // A preset value shows that a failed call with a valid pointer still writes 0.
  space = 5;
  EXPECT_EQ(ZOR_CrdGetLookAheadSpace(5, kCrd, &space), Rtn(0x4239, ERR_CARD_INDEX));
  EXPECT_EQ(space, 0);
  // Look-ahead 1 is a case of its own: 11 slots less ten would leave 1, but the figure reported is
  // 0.
  SetUpSystem(1, 1);
  space = 5;
  ASSERT_EQ(ZOR_CrdGetLookAheadSpace(card(), 1, &space), 0u);
  EXPECT_EQ(space, 0);
}

// The request is a count word followed by the systems, and 270 is the most it takes, 271 words in
// all. The list is longer than that, so the refusal of 271 comes from the limit. A count of 0 is
// valid and still sends its single word.
TEST_F(CrdCallsTest, MultiStartSendsWhatOneRequestHolds) {
  std::vector<uint16_t> systems(300, 3);
  ASSERT_EQ(ZOR_CrdMultiStart(card(), systems.data(), 0), 0u);
  ASSERT_EQ(ZOR_CrdMultiStart(card(), systems.data(), 270), 0u);
  EXPECT_EQ(ZOR_CrdMultiStart(card(), systems.data(), 271), Rtn(0x4207, ERR_COUNT_RANGE));
  EXPECT_EQ(ZOR_CrdMultiStart(card(), systems.data(), -1), Rtn(0x4207, ERR_COUNT_RANGE));
  const auto sent = Sent(0x2037);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], (std::vector<uint16_t>{0}));
  EXPECT_EQ(sent[1].size(), 271u);
  EXPECT_EQ(sent[1][0], 270);
}

TEST_F(CrdCallsTest, AxisMovesBesideThePath) {
  // The second system matters as much as the first: an axis is busy when any system on the card
  // owns it, as axis 4 is here.
  SetUpSystem(50);      // axes 0, 1, 2
  SetUpSystem(50, 1);   // axes 3, 4, 5
  const uint16_t same[2] = {7, 7}, free2[2] = {7, 8}, busy[2] = {7, 4};
  const double pos[2] = {1, 2};
  EXPECT_EQ(ZOR_CrdMultiSyncMove(card(), kCrd, 2, same, pos, 1, 1, 0, 0), Rtn(0x4159, ERR_CRD_AXIS_DUP));
  // The arrays hold two entries, so a count of 3 must be refused before they are read that far.
  EXPECT_EQ(ZOR_CrdMultiSyncMove(card(), kCrd, 3, free2, pos, 1, 1, 0, 0), Rtn(0x4159, ERR_COUNT_RANGE));
  EXPECT_EQ(ZOR_CrdMultiSyncMove(card(), kCrd, 2, busy, pos, 1, 1, 0, 0), Rtn(0x4159, ERR_CRD_AXIS_BUSY));
  EXPECT_EQ(ZOR_CrdMultiSyncMove(card(), kCrd, 2, free2, pos, 0, 1, 0, 0), Rtn(0x4159, ERR_VEL_RANGE));
  EXPECT_EQ(ZOR_CrdSyncMove(card(), kCrd, 2, 1.0, 0), Rtn(0x4156, ERR_CRD_AXIS_BUSY));
  ASSERT_EQ(ZOR_CrdMultiSyncMove(card(), kCrd, 2, free2, pos, 1, 1, 0, 0), 0u);

  // These are the axis limits in the order of the 0x502 request: maximum speed 50, acceleration
  // and deceleration 500. A speed of 50 is accepted, an acceleration of 501 is not.
  ScriptDsp(0x503, 0, Words().f64(0).f64(50).f64(500).f64(500).f64(0).f64(0).f64(0));
  EXPECT_EQ(ZOR_CrdPTPMove(card(), kCrd, 5, 10, 50, 100, 0, 1, 0), Rtn(0x4155, ERR_CRD_AXIS_BUSY));
  EXPECT_EQ(ZOR_CrdPTPMove(card(), kCrd, 9, 10, 0, 100, 0, 1, 0), Rtn(0x4155, ERR_VEL_RANGE));
  EXPECT_EQ(ZOR_CrdPTPMove(card(), kCrd, 9, 10, 50, 501, 0, 1, 0), Rtn(0x4155, ERR_CRD_ACC));
  EXPECT_EQ(ZOR_CrdPTPMove(card(), kCrd, 9, 10, 50, 100, 2, 1, 0), Rtn(0x4155, ERR_TYPE_RANGE));
  EXPECT_EQ(ZOR_CrdPTPMove(card(), kCrd, 9, 10, 50, 100, 0, 2, 0), Rtn(0x4155, ERR_FLAG_RANGE));
  ASSERT_EQ(ZOR_CrdPTPMove(card(), kCrd, 9, 10, 50, 100, 1, 1, 4), 0u);
  // A point-to-point move of another axis is no motion of the path, so it is stored as a wait
  // record with its own data in the geometry part.
  EXPECT_EQ(Newest().type, uint32_t{CRD_SEG_WAIT});
  EXPECT_EQ(Newest().geom.ptp.subKind, 2);
  EXPECT_EQ(Newest().geom.ptp.tgtVel, 50.0f);
  // Six calls and six reads: even the one refused for a busy axis has read the limits first.
  EXPECT_EQ(Sent(0x503).size(), 6u);  // the limits are read on every call
  // If the limits cannot be read the move is not planned, and the card's status is returned.
  ScriptDsp(0x503, 0x77);
  EXPECT_EQ(ZOR_CrdPTPMove(card(), kCrd, 9, 10, 50, 100, 1, 1, 4), Rtn(0x4155, 0x77));
}

// Non-motion segments are checked on the host before they enter the window. The upper limits lie
// just below the refused values, such as 30000 for times, and a time of exactly 30000 is accepted.
TEST_F(CrdCallsTest, NonMotionChecks) {
  SetUpSystem(50);
  EXPECT_EQ(ZOR_CrdWaitTime(card(), kCrd, 30001, 0), Rtn(0x4150, ERR_PARAM_RANGE));
  EXPECT_EQ(ZOR_CrdWaitTime(card(), kCrd, -1, 0), Rtn(0x4150, ERR_PARAM_RANGE));
  EXPECT_EQ(ZOR_CrdWaitTime(card(), kCrd, 30000, 0), 0u);
  EXPECT_EQ(ZOR_CrdWaitDI(card(), kCrd, 8, 1, 0, 0), Rtn(0x4151, ERR_IO_INDEX));
  EXPECT_EQ(ZOR_CrdWaitDI(card(), kCrd, 2047, 0, 2, 0), Rtn(0x4151, ERR_LEVEL_RANGE));
  EXPECT_EQ(ZOR_CrdWaitDI(card(), kCrd, 2047, 2, 0, 0), Rtn(0x4151, ERR_TYPE_RANGE));
  EXPECT_EQ(ZOR_CrdWaitTimeDI(card(), kCrd, 2047, 0, 1, 30001, 0), Rtn(0x4151, ERR_PARAM_RANGE));
  EXPECT_EQ(ZOR_CrdSetTimeDO(card(), kCrd, 4001, 0, 0, 0, 0), Rtn(0x4154, ERR_PARAM_RANGE));
  EXPECT_EQ(ZOR_CrdSetDistanceDO(card(), kCrd, 1.0, 2048, 0, 0, 0), Rtn(0x4153, ERR_IO_INDEX));
  EXPECT_EQ(ZOR_CrdSetUserVal(card(), kCrd, 16, 0, 0), Rtn(0x415C, ERR_VAR_INDEX));
  EXPECT_EQ(ZOR_CrdWaitUserVal(card(), kCrd, 1, 0, 0, 30001, 0), Rtn(0x415D, ERR_PARAM_RANGE));
  EXPECT_EQ(ZOR_CrdBufStop(card(), 3, 0), Rtn(0x415A, ERR_CRD_NOT_SETUP));
  EXPECT_EQ(ZOR_CrdWaitInPos(card(), 8, 0), Rtn(0x4158, ERR_CRD_INDEX));
  // Only the wait of 30000 was accepted, so no refused call left a record behind.
  EXPECT_EQ(Ctx().count, 1u);
}

// After the card cleared its error the next segment starts where the card's
// path stands.
TEST_F(CrdCallsTest, ClearErrorResynchronisesTheProgrammedEnd) {
  SetUpSystem(50);
  ASSERT_EQ(Line(5, 5), 0u);
  // The card now stands somewhere other than the programmed end (5, 5), which the clear must take
  // over.
  Buffer().SetStartPos(kCrd, 2, 3, 4);
  ASSERT_EQ(ZOR_CrdClrError(card(), kCrd), 0u);
  EXPECT_EQ(Ctx().count, 0u);
  // In incremental mode a wrong start would shift the end as well, so both points reveal where the
  // path resumed.
  ASSERT_EQ(ZOR_CrdSetIncMode(card(), kCrd, 1), 0u);
  ASSERT_EQ(Line(1, 0, 0), 0u);
  ExpectNear(Newest().geom.line.start, {2, 3, 4});
  ExpectNear(Newest().geom.line.end, {3, 3, 4});
  // A failed start-position read after the clear: the window is empty, the
  // end stays, the read's status is the result.
  ASSERT_EQ(Line(1, 0, 0), 0u);
  // Makes the start-position read fail while the clear itself succeeds.
  ScriptDsp(0x2003, 0x522);
  EXPECT_EQ(ZOR_CrdClrError(card(), kCrd), Rtn(0x4204, 0x522));
  EXPECT_EQ(Ctx().count, 0u);
  // The second line ended at (4, 3, 4), and that end remains even though its segment is gone from
  // the window.
  ExpectNear(Target(), {4, 3, 4});
}

}  // namespace
}  // namespace zor::test
