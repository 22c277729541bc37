// Segment calls: the caller's arguments become absolute geometry in the
// system's three coordinates; the before-step makes room, the entry builds
// and plans, the after-step streams records to the card.
#include <cmath>

#include "axis/axis.h"
#include "crd/build.h"
#include "crd/crd.h"

namespace zor::crd {

namespace {

// CheckIo applies these limits to outputs as well as inputs.
constexpr uint16_t kDiNoMax[2] = {2047, 7};  // by I/O type 0 and 1

// Axis indices of a plane's two coordinates, and the one it lacks.
struct PlaneAxes {
  // 0, 1 and 2 stand for x, y and z, matching the element order of the arrays in Point and
  // PlaneNormal.
  int first, second, other;
};
// The pairs run cyclically, ZX being z then x, so that first cross second points along the
// positive third axis in each plane. XYZ would fall in with XY here, so callers that can receive
// it must branch before they ask.
constexpr PlaneAxes AxesOf(Plane p) {
  switch (p) {
    case Plane::YZ:
      return {1, 2, 0};
    case Plane::ZX:
      return {2, 0, 1};
    default:
      return {0, 1, 2};
  }
}

CrdVec3 Vec(const double v[3]) { return {v[0], v[1], v[2]}; }

// The caller's point in the plane (or in space), completed from base and,
// when relative, added to it.
CrdVec3 Point(Plane plane, const double* p, const CrdVec3& base, bool relative) {
  // Starting from base lets the coordinate that the plane lacks keep its present value, even for
  // an absolute point. For YZ with base (1, 2, 3) and p (10, 20), the result is (1, 10, 20)
  // absolute and (1, 12, 23) relative.
  double out[3] = {base.x, base.y, base.z};
  const double add[3] = {relative ? base.x : 0, relative ? base.y : 0, relative ? base.z : 0};
  if (plane == Plane::XYZ) {
    for (int k = 0; k < 3; ++k) out[k] = add[k] + p[k];
  } else {
    const PlaneAxes a = AxesOf(plane);
    out[a.first] = add[a.first] + p[0];
    out[a.second] = add[a.second] + p[1];
  }
  return Vec(out);
}

// The normal of a plane call: the plane's lacking axis, signed.
CrdVec3 PlaneNormal(Plane plane, double sign) {
  double n[3] = {0, 0, 0};
  // A sign of 1 gives (0, 0, 1) for XY and (0, 1, 0) for ZX; -1 reverses the vector and with it
  // the sense of turning.
  n[AxesOf(plane).other] = sign;
  return Vec(n);
}

// Entry result of a motion segment -> the call's code (0: nothing queued).
int32_t MotionFailure(int32_t r, bool line) {
  // Result -2 means different things by caller: a line counts as success with nothing added, while
  // an arc is an error. In both cases MotionCall returns here without moving the programmed end or
  // streaming records.
  switch (r) {
    case -2:
      return line ? 0 : ERR_CRD_GEO_DEGENERATE;
    case 9:
      return ERR_CRD_GEO_COLLINEAR;
    case 11:
      return ERR_CRD_GEO_NORMAL;
    case 12:
      return ERR_CRD_GEO_CENTRE;
    case 13:
      return ERR_CRD_GEO_PLANE;
    case 14:
      return ERR_CRD_GEO_RADIUS;
    default:
      return ERR_CRD_SEGMENT;
  }
}

// entry(system, progEnd, relative) builds the segment after the before-step.
// The caller has checked the card.
template <class Entry>
int32_t MotionCall(int16_t card, uint16_t crdNo, bool line, Entry entry) {
  // Must precede CrdSystemOf, which is indexed with crdNo.
  if (crdNo >= kCrdPerCard) return ERR_CRD_INDEX;
  const CrdSys3 s = CrdSystemOf(card, crdNo);
  CrdCallMark mark;
  if (const int32_t rc = CrdSendBefore(card, crdNo, s, &mark); rc != 0) return rc;
  // Has to follow the before-step, because that step may replace progEnd with the card's position
  // when the window is empty.
  s.ctx.startPos = s.sys.progEnd;
  const int32_t r = entry(s, s.sys.progEnd, s.sys.incMode == 1);
  // The one-segment tolerance and turn coefficient are used up by this call.
  if (s.sys.tolRestorePending == 1) {
    // Done before r is looked at, so a segment that fails consumes the override too and cannot
    // pass it on to a later one.
    s.ctx.tol = s.sys.tolRestore;
    s.sys.tolRestorePending = 0;
  }
  if (s.sys.turnCoefRestorePending == 1) {
    s.ctx.turnCoef = s.sys.turnCoefRestore;
    s.sys.turnCoefRestorePending = 0;
  }
  if (r != 0) return MotionFailure(r, line);
  // The end comes from the stored record and not from the arguments, which also serves ArcAngle,
  // where the caller gives no end point. It is the base for the next segment's relative points.
  if (const CrdSegment* newest = CrdPlanBack(s.ctx, 0)) s.sys.progEnd = CrdSegStoredEnd(*newest);
  return CrdSendAfter(card, crdNo, s, mark);
}

// Same frame as MotionCall for segments without a path: the programmed end, the planner's start
// and the one-segment overrides stay untouched by this function. After SetTrajTol, WaitTime and
// Line, the tolerance still applies to the Line. A nonzero result from build becomes
// ERR_CRD_SEGMENT whatever its value.
template <class Build>
int32_t NonMotionCall(int16_t card, uint16_t crdNo, Build build) {
  if (crdNo >= kCrdPerCard) return ERR_CRD_INDEX;
  const CrdSys3 s = CrdSystemOf(card, crdNo);
  CrdCallMark mark;
  if (const int32_t rc = CrdSendBefore(card, crdNo, s, &mark); rc != 0) return rc;
  if (build(s) != 0) return ERR_CRD_SEGMENT;
  return CrdSendAfter(card, crdNo, s, mark);
}

// Zero is no direction: dir becomes the sign of the plane's normal, and a 0 would make that a null
// vector.
bool ValidDir(int16_t dir) { return dir == 1 || dir == -1; }

// Output and input numbers by type; 0 or the code of the first bad value.
int32_t CheckIo(int32_t type, int32_t level, uint32_t number) {
  // The type is tested first because it indexes kDiNoMax below. The wide parameters let callers
  // pass signed or unsigned 16-bit values: a level of -1 or of 65535 is refused alike.
  if (type != 0 && type != 1) return ERR_TYPE_RANGE;
  if (level != 0 && level != 1) return ERR_LEVEL_RANGE;
  if (number > kDiNoMax[type]) return ERR_IO_INDEX;
  return 0;
}

// 1 when one of the n axes belongs to a set-up system of the card (its
// unused slots, 0xFFFF, included).
bool CrdAxisInUse(int16_t card, const uint16_t* axes, int n) {
  // The calling system is searched as well, so a call cannot move its own path axes beside the
  // path. With system 0 on axes 0 and 1 and system 1 on axes 4 and 5, a PTPMove of axis 4 on
  // system 0 is refused, while axis 6 passes.
  const CrdCardState& st = CardHost<CrdCardState>(card);
  for (int crd = 0; crd < kCrdPerCard; ++crd) {
    const CrdPlanCtx& ctx = st.ctx[crd];
    // Axis numbers held by a system that is not set up do not block anything.
    if (!ctx.setUp) continue;
    for (int k = 0; k < n; ++k) {
      for (uint16_t a : ctx.axes) {
        if (axes[k] == a) return true;
      }
    }
  }
  return false;
}

// The checks of the calls that move axes beside the path.
int32_t CheckAxesFree(int16_t card, uint16_t crdNo, const uint16_t* axes, int n) {
  if (crdNo >= kCrdPerCard) return ERR_CRD_INDEX;
  // Tested before the axis search so that a missing set-up is not reported as a busy axis.
  if (!CrdSystemOf(card, crdNo).ctx.setUp) return ERR_CRD_NOT_SETUP;
  return CrdAxisInUse(card, axes, n) ? ERR_CRD_AXIS_BUSY : 0;
}

}  // namespace

// ---- motion segments

int32_t Line(int16_t card, uint16_t crdNo, Plane plane, const double* pEndPos, int32_t userID) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pEndPos == nullptr) return ERR_NULL_ARG;
  return MotionCall(card, crdNo, true, [&](CrdSys3 s, const CrdVec3& from, bool rel) {
    // Line is the one motion call that passes on the velocities from SetUserVelPlan. The cast
    // keeps the bits of userID, so -1 travels as 0xFFFFFFFF.
    return CrdEntryLine(s, Point(plane, pEndPos, from, rel), s.sys.uStartVel, s.sys.uEndVel,
                        static_cast<uint32_t>(userID));
  });
}

int32_t ArcThreePoint(int16_t card, uint16_t crdNo, const double* pMidPos, const double* pEndPos, int32_t userID) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pMidPos == nullptr || pEndPos == nullptr) return ERR_NULL_ARG;
  return MotionCall(card, crdNo, false, [&](CrdSys3 s, const CrdVec3& from, bool rel) {
    // In increment mode both points are measured from the segment's start, not the end from the
    // middle. From (100, 0, 0), a middle of (5, 5, 0) and an end of (10, 0, 0) become (105, 5, 0)
    // and (110, 0, 0).
    return CrdEntryArcThreePoint(s, Point(Plane::XYZ, pMidPos, from, rel), Point(Plane::XYZ, pEndPos, from, rel), 0,
                                 0, static_cast<uint32_t>(userID));
  });
}

int32_t ArcCenter(int16_t card, uint16_t crdNo, Plane plane, const double* pCenter, const double* pEndPos,
                  const double* pNormal, int16_t dir, double height, uint32_t turn, int32_t userID, bool vortex) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  // A normal is required only for XYZ. Plane calls build theirs from dir, so pNormal may be null
  // there, and XYZ calls do not read dir.
  if (pCenter == nullptr || pEndPos == nullptr || (plane == Plane::XYZ && pNormal == nullptr)) return ERR_NULL_ARG;
  if (plane != Plane::XYZ && !ValidDir(dir)) return ERR_CRD_DIR;
  return MotionCall(card, crdNo, false, [&](CrdSys3 s, const CrdVec3& from, bool rel) {
    // The centre is an offset from the start whatever the increment mode, while the end follows
    // the mode. In XY from (10, 0, 0), a centre of (-10, 0) lands on the origin, and an absolute
    // end of (0, 10) stays (0, 10, 0).
    const CrdVec3 centre = Point(plane, pCenter, from, true);
    const CrdVec3 end = Point(plane, pEndPos, from, rel);
    const CrdVec3 normal = plane == Plane::XYZ ? Vec(pNormal) : PlaneNormal(plane, dir);
    const auto id = static_cast<uint32_t>(userID);
    if (vortex) return CrdEntryVortex(s, centre, end, normal, height, turn, 0, 0, id);
    return CrdEntryArcCenter(s, centre, end, normal, height, turn, 0, 0, id);
  });
}

int32_t ArcRadius(int16_t card, uint16_t crdNo, Plane plane, double radius, const double* pEndPos,
                  const double* pNormal, int16_t dir, double height, uint32_t turn, int32_t userID) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pEndPos == nullptr || (plane == Plane::XYZ && pNormal == nullptr)) return ERR_NULL_ARG;
  if (plane != Plane::XYZ && !ValidDir(dir)) return ERR_CRD_DIR;
  return MotionCall(card, crdNo, false, [&](CrdSys3 s, const CrdVec3& from, bool rel) {
    // The radius is not tested in this function; a radius the entry cannot use comes back as
    // result 14 and leaves MotionFailure as ERR_CRD_GEO_RADIUS.
    const CrdVec3 normal = plane == Plane::XYZ ? Vec(pNormal) : PlaneNormal(plane, dir);
    // A count of turns above the signed range fails the turns limit.
    return CrdEntryArcRadius(s, Point(plane, pEndPos, from, rel), radius, normal, height, static_cast<int32_t>(turn),
                             0, 0, static_cast<uint32_t>(userID));
  });
}

int32_t ArcAngle(int16_t card, uint16_t crdNo, Plane plane, const double* pCenter, double angle,
                 const double* pNormal, double height, int32_t userID) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pCenter == nullptr || (plane == Plane::XYZ && pNormal == nullptr)) return ERR_NULL_ARG;
  // The increment mode is left unnamed because there is no end point for it to act on; the centre
  // is an offset from the start as in ArcCenter.
  return MotionCall(card, crdNo, false, [&](CrdSys3 s, const CrdVec3& from, bool) {
    // In a plane the sign of the angle moves into the normal and the entry gets the magnitude: -90
    // in XY becomes 90 about (0, 0, -1).
    const CrdVec3 normal = plane == Plane::XYZ ? Vec(pNormal) : PlaneNormal(plane, angle > 0 ? 1 : -1);
    return CrdEntryArcAngle(s, Point(plane, pCenter, from, true), std::fabs(angle), normal, height, 0, 0,
                            static_cast<uint32_t>(userID));
  });
}

// ---- buffered non-motion segments

int32_t WaitTime(int16_t card, uint16_t crdNo, int32_t waitTime, int32_t userID) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  // waitTime is signed here, so negatives are turned away before the cast below could make them
  // huge.
  if (waitTime < 0 || waitTime > 30000) return ERR_PARAM_RANGE;
  return NonMotionCall(card, crdNo, [&](CrdSys3 s) {
    return CrdBuildWaitTime(s, static_cast<uint32_t>(waitTime), static_cast<uint32_t>(userID));
  });
}

int32_t WaitDI(int16_t card, uint16_t crdNo, uint16_t diNO, int16_t diType, int16_t diLevel, uint32_t waitTime,
               bool timed, int32_t userID) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (const int32_t rc = CheckIo(diType, diLevel, diNO); rc != 0) return rc;
  // The limit holds only for the timed form. Otherwise waitTime is ignored and 30000, the largest
  // timed value, is passed in its place.
  if (timed && waitTime > 30000) return ERR_PARAM_RANGE;
  return NonMotionCall(card, crdNo, [&](CrdSys3 s) {
    return CrdEntryWaitDI(s, diNO, static_cast<uint16_t>(diType), static_cast<uint16_t>(diLevel),
                          timed ? waitTime : 30000, static_cast<uint32_t>(userID));
  });
}

int32_t SetDO(int16_t card, uint16_t crdNo, uint16_t doNO, int16_t doType, uint16_t doLevel, int32_t userID) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (const int32_t rc = CheckIo(doType, doLevel, doNO); rc != 0) return rc;
  return NonMotionCall(card, crdNo, [&](CrdSys3 s) {
    return CrdBuildSetDO(s, doNO, static_cast<uint16_t>(doType), doLevel, static_cast<uint32_t>(userID));
  });
}

int32_t SetDistanceDO(int16_t card, uint16_t crdNo, double waitPos, uint16_t doNO, uint16_t doType, int16_t doLevel,
                      int32_t userID) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (const int32_t rc = CheckIo(doType, doLevel, doNO); rc != 0) return rc;
  return NonMotionCall(card, crdNo, [&](CrdSys3 s) {
    return CrdBuildDistanceDO(s, waitPos, doNO, doType, static_cast<uint16_t>(doLevel), static_cast<uint32_t>(userID));
  });
}

int32_t SetTimeDO(int16_t card, uint16_t crdNo, uint32_t waitTime, uint16_t doNO, uint16_t doType, int16_t doLevel,
                  int32_t userID) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  // A tighter limit than the 30000 of the waiting segments.
  if (waitTime > 4000) return ERR_PARAM_RANGE;
  if (const int32_t rc = CheckIo(doType, doLevel, doNO); rc != 0) return rc;
  return NonMotionCall(card, crdNo, [&](CrdSys3 s) {
    return CrdBuildTimeDO(s, waitTime, doNO, doType, static_cast<uint16_t>(doLevel), static_cast<uint32_t>(userID));
  });
}

int32_t PTPMove(int16_t card, uint16_t crdNo, uint16_t axNo, double tgtPos, double tgtVel, double acc, int16_t mvType,
                int16_t waitFlag, int32_t userID) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  TMtPara mt{};
  if (const int32_t rc = AxGetMaxMtPara(card, axNo, &mt); rc != 0) return rc;
  // Written as a negated range so that NaN, which fails each comparison, is refused too. The upper
  // bounds are the axis's own, read just before.
  if (!(0 < tgtVel && tgtVel <= mt.maxVel)) return ERR_VEL_RANGE;
  if (!(0 < acc && acc <= mt.maxAcc)) return ERR_CRD_ACC;
  if (mvType != 0 && mvType != 1) return ERR_TYPE_RANGE;
  if (waitFlag != 0 && waitFlag != 1) return ERR_FLAG_RANGE;
  // Comes before NonMotionCall, so a refused axis neither makes room in the window nor sends
  // anything through it.
  if (const int32_t rc = CheckAxesFree(card, crdNo, &axNo, 1); rc != 0) return rc;
  return NonMotionCall(card, crdNo, [&](CrdSys3 s) {
    // The limits were checked in double; only velocity and acceleration are narrowed, and the
    // target position keeps full precision.
    const auto vel = static_cast<float>(tgtVel), a = static_cast<float>(acc);
    const auto type = static_cast<uint16_t>(mvType);
    const auto id = static_cast<uint32_t>(userID);
    return waitFlag == 1 ? CrdBuildWaitPtp(s, axNo, tgtPos, vel, a, type, id)
                         : CrdBuildPtp(s, axNo, tgtPos, vel, a, type, id);
  });
}

int32_t SyncMove(int16_t card, uint16_t crdNo, uint16_t axNo, double syncPos, bool relative, int32_t userID) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (const int32_t rc = CheckAxesFree(card, crdNo, &axNo, 1); rc != 0) return rc;
  return NonMotionCall(card, crdNo, [&](CrdSys3 s) {
    // Whether the position is relative comes from the argument alone; the system's increment mode
    // is not consulted here.
    return CrdEntrySync(s, axNo, syncPos, relative ? 1 : 0, static_cast<uint32_t>(userID));
  });
}

int32_t WaitInPos(int16_t card, uint16_t crdNo, int32_t userID) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  return NonMotionCall(card, crdNo, [&](CrdSys3 s) { return CrdBuildWaitInPos(s, static_cast<uint32_t>(userID)); });
}

int32_t MultiSyncMove(int16_t card, uint16_t crdNo, int16_t axNum, const uint16_t* pAxNo, const double* pTgtPos,
                      double tgtVel, double tgtAcc, int16_t contiFlag, int32_t userID) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pAxNo == nullptr || pTgtPos == nullptr) return ERR_NULL_ARG;
  // Bounds the reads of both arrays and must stand before the loop.
  if (axNum < 1 || axNum > 2) return ERR_COUNT_RANGE;
  for (int k = 0; k < axNum; ++k) {
    // This also stops 0xFFFF, which CrdAxisInUse would otherwise match with the unused slot of a
    // two-axis system.
    if (pAxNo[k] >= AX_NUM_MAX) return ERR_AX_INDEX;
  }
  // The same axis twice would be given two targets in one segment.
  if (axNum == 2 && pAxNo[0] == pAxNo[1]) return ERR_CRD_AXIS_DUP;
  // The bounds are fixed, unlike in PTPMove, which compares with the limits of the axis itself.
  if (!(0 < tgtVel && tgtVel <= 1e9)) return ERR_VEL_RANGE;
  if (!(0 < tgtAcc && tgtAcc <= 1e9)) return ERR_CRD_ACC;
  if (const int32_t rc = CheckAxesFree(card, crdNo, pAxNo, axNum); rc != 0) return rc;
  return NonMotionCall(card, crdNo, [&](CrdSys3 s) {
    return CrdBuildMultiSync(s, static_cast<uint16_t>(contiFlag), axNum, pAxNo, pTgtPos, static_cast<float>(tgtVel),
                             static_cast<float>(tgtAcc), static_cast<uint32_t>(userID));
  });
}

int32_t BufStop(int16_t card, uint16_t crdNo, int32_t userID) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  return NonMotionCall(card, crdNo, [&](CrdSys3 s) { return CrdBuildBufStop(s, static_cast<uint32_t>(userID)); });
}

int32_t SetUserVal(int16_t card, uint16_t crdNo, uint16_t index, int32_t value, int32_t userID) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  // Sixteen variables, 0 to 15; WaitUserVal applies the same bound.
  if (index > 15) return ERR_VAR_INDEX;
  return NonMotionCall(card, crdNo,
                       [&](CrdSys3 s) { return CrdBuildSetUserVal(s, index, value, static_cast<uint32_t>(userID)); });
}

int32_t SetEcatDA(int16_t card, uint16_t crdNo, int16_t daNO, int16_t daValue, int32_t userID, int32_t aoCnt) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  // With an aoCnt of 0 each daNO is refused. The test on negatives must come before the cast to
  // uint16_t, which would turn -1 into 65535.
  if (daNO < 0 || daNO >= aoCnt) return ERR_VAR_INDEX;
  return NonMotionCall(card, crdNo, [&](CrdSys3 s) {
    return CrdBuildSetEcatDA(s, static_cast<uint16_t>(daNO), static_cast<uint16_t>(daValue),
                             static_cast<uint32_t>(userID));
  });
}

int32_t WaitUserVal(int16_t card, uint16_t crdNo, uint16_t index, uint16_t condition, int32_t compareValue,
                    uint32_t waitTime, int32_t userID) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (index > 15) return ERR_VAR_INDEX;
  // The upper bound matches WaitTime and the timed WaitDI; 0 is accepted.
  if (waitTime > 30000) return ERR_PARAM_RANGE;
  return NonMotionCall(card, crdNo, [&](CrdSys3 s) {
    return CrdBuildWaitUserVal(s, index, condition, compareValue, waitTime, static_cast<uint32_t>(userID));
  });
}

}  // namespace zor::crd
