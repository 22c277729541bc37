// Segment builders: a motion segment from the path's end (geometry, junction
// rules, corner method, push, speed stage) and the non-motion records, and
// the entries that check the numbers before they build.  Host only: nothing
// here talks to the card.
//
// Results: 0 built; -1 an argument out of range or a refused push; -2 a
// degenerate geometry (or, where said, a system that is not set up); or the
// geometry codes 9, 11, 12, 13 and 14 (CrdGeoCode).
#pragma once
#include <cstdint>

#include "crd/plan.h"

namespace zor {

// ---- entries (argument checks, then the builder)

int32_t CrdEntryLine(CrdSys3 s, const CrdVec3& end, double uStartVel, double uEndVel, uint32_t userID);
int32_t CrdEntryArcThreePoint(CrdSys3 s, const CrdVec3& mid, const CrdVec3& end, double uStartVel, double uEndVel,
                              uint32_t userID);
// |height| < 1e-6: an arc (chords split off its ends when the context asks);
// otherwise a helix with that height per turn.
int32_t CrdEntryArcCenter(CrdSys3 s, const CrdVec3& centre, const CrdVec3& end, const CrdVec3& normal, double height,
                          uint32_t turns, double uStartVel, double uEndVel, uint32_t userID);
int32_t CrdEntryArcRadius(CrdSys3 s, const CrdVec3& end, double radius, const CrdVec3& normal, double height,
                          int32_t turns, double uStartVel, double uEndVel, uint32_t userID);
int32_t CrdEntryArcAngle(CrdSys3 s, const CrdVec3& centre, double angle, const CrdVec3& normal, double height,
                         double uStartVel, double uEndVel, uint32_t userID);
int32_t CrdEntryVortex(CrdSys3 s, const CrdVec3& centre, const CrdVec3& end, const CrdVec3& normal, double height,
                       uint32_t turns, double uStartVel, double uEndVel, uint32_t userID);
int32_t CrdEntryWaitDI(CrdSys3 s, uint16_t diNO, uint16_t diType, uint16_t diLevel, uint32_t waitTime,
                       uint32_t userID);
int32_t CrdEntrySync(CrdSys3 s, uint16_t axNo, double pos, uint16_t relative, uint32_t userID);

// ---- motion builders (no argument checks)

int32_t CrdBuildLine(CrdSys3 s, const CrdVec3& end, double uStartVel, double uEndVel, uint32_t userID);
int32_t CrdBuildArcCenter(CrdSys3 s, const CrdVec3& centre, const CrdVec3& end, const CrdVec3& normal, int32_t turns,
                          double uStartVel, double uEndVel, uint32_t userID);
int32_t CrdBuildArcRadius(CrdSys3 s, const CrdVec3& end, double radius, const CrdVec3& normal, int32_t turns,
                          double uStartVel, double uEndVel, uint32_t userID);
int32_t CrdBuildArcAngle(CrdSys3 s, const CrdVec3& centre, const CrdVec3& normal, double angle, double uStartVel,
                         double uEndVel, uint32_t userID);
int32_t CrdBuildArcThreePoint(CrdSys3 s, const CrdVec3& mid, const CrdVec3& end, double uStartVel, double uEndVel,
                              uint32_t userID);
// The same arcs as chord, arc and chord when noCoplaneCircOptm is set.
int32_t CrdBuildArcCenterSplit(CrdSys3 s, const CrdVec3& centre, const CrdVec3& end, const CrdVec3& normal,
                               int32_t turns, double uStartVel, double uEndVel, uint32_t userID);
int32_t CrdBuildArcRadiusSplit(CrdSys3 s, const CrdVec3& end, double radius, const CrdVec3& normal, int32_t turns,
                               double uStartVel, double uEndVel, uint32_t userID);
int32_t CrdBuildArcAngleSplit(CrdSys3 s, const CrdVec3& centre, const CrdVec3& normal, double angle,
                              double uStartVel, double uEndVel, uint32_t userID);
int32_t CrdBuildArcThreePointSplit(CrdSys3 s, const CrdVec3& mid, const CrdVec3& end, double uStartVel,
                                   double uEndVel, uint32_t userID);
int32_t CrdBuildHelixCenter(CrdSys3 s, const CrdVec3& centre, const CrdVec3& end, const CrdVec3& normal,
                            double height, int32_t turns, double uStartVel, double uEndVel, uint32_t userID);
int32_t CrdBuildHelixRadius(CrdSys3 s, const CrdVec3& end, double radius, const CrdVec3& normal, double height,
                            int32_t turns, double uStartVel, double uEndVel, uint32_t userID);
int32_t CrdBuildHelixAngle(CrdSys3 s, const CrdVec3& centre, const CrdVec3& normal, double angle, double height,
                           double uStartVel, double uEndVel, uint32_t userID);
int32_t CrdBuildVortex(CrdSys3 s, const CrdVec3& centre, const CrdVec3& end, const CrdVec3& normal, double height,
                       int32_t turns, double uStartVel, double uEndVel, uint32_t userID);

// ---- non-motion builders: the fields of their record, then userID

int32_t CrdBuildWaitTime(CrdSys3 s, uint32_t waitTime, uint32_t userID);
int32_t CrdBuildWaitDI(CrdSys3 s, uint16_t diType, uint16_t diLevel, uint16_t diNO, uint32_t waitTime,
                       uint32_t userID);
int32_t CrdBuildWaitPtp(CrdSys3 s, uint16_t axNo, double tgtPos, float tgtVel, float acc, uint16_t mvType,
                        uint32_t userID);
int32_t CrdBuildWaitInPos(CrdSys3 s, uint32_t userID);
int32_t CrdBuildMultiSync(CrdSys3 s, uint16_t contiFlag, int16_t axNum, const uint16_t* axNo, const double* tgtPos,
                          float tgtVel, float tgtAcc, uint32_t userID);
int32_t CrdBuildWaitUserVal(CrdSys3 s, uint16_t index, uint16_t condition, int32_t compareValue, uint32_t waitTime,
                            uint32_t userID);
int32_t CrdBuildSetDO(CrdSys3 s, uint16_t doNO, uint16_t doType, uint16_t doLevel, uint32_t userID);
int32_t CrdBuildPtp(CrdSys3 s, uint16_t axNo, double tgtPos, float tgtVel, float acc, uint16_t mvType,
                    uint32_t userID);
int32_t CrdBuildDistanceDO(CrdSys3 s, double waitPos, uint16_t doNO, uint16_t doType, uint16_t doLevel,
                           uint32_t userID);
int32_t CrdBuildTimeDO(CrdSys3 s, uint32_t waitTime, uint16_t doNO, uint16_t doType, uint16_t doLevel,
                       uint32_t userID);
int32_t CrdBuildSetUserVal(CrdSys3 s, uint16_t index, int32_t value, uint32_t userID);
int32_t CrdBuildSetEcatDA(CrdSys3 s, uint16_t daNO, uint16_t daValue, uint32_t userID);
int32_t CrdBuildBufStop(CrdSys3 s, uint32_t userID);
int32_t CrdBuildSyncMove(CrdSys3 s, uint16_t axNo, double pos, uint32_t userID);
int32_t CrdBuildSyncMoveAbs(CrdSys3 s, uint16_t axNo, double pos, uint32_t userID);

}  // namespace zor
