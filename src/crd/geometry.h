// Exact geometry of the motion segments: lines, arcs given four ways,
// helices and vortices, and the tangents and points the corner and speed
// stages need.  Each routine returns a code and fills a geometry block; the
// block may be partly written on a nonzero code and is then not to be used.
#pragma once
#include <cstdint>

#include "crd/plan.h"

namespace zor {

enum CrdGeoCode : int32_t {
  CRD_GEO_OK = 0,
  CRD_GEO_DEGENERATE = 1,  // a length, radius or swept arc below its threshold
  CRD_GEO_COLLINEAR = 9,   // three points on one line
  CRD_GEO_TURNS = 10,      // turns below 0 or above 1e8
  CRD_GEO_NORMAL = 11,     // normal shorter than 1e-8
  CRD_GEO_CENTRE = 12,     // a point on the centre, or |radius| below 1e-6
  CRD_GEO_PLANE = 13,      // the normal does not fit the points
  CRD_GEO_RADIUS = 14      // radius too small for the chord
};

// cos 30 degrees: a chord and a normal closer than 30 degrees do not fit.
inline constexpr double kCrdCos30 = 0.866025403784439;

int32_t CrdGeoLine(const CrdVec3& start, const CrdVec3& end, CrdLineGeom& out);

// R > 0: the arc of at most half a turn, R < 0: the longer one; both turn
// about the normal.  Every caller passes eps = 1e-6.
int32_t CrdGeoArcRadius(const CrdVec3& start, const CrdVec3& end, double radius, const CrdVec3& normal,
                        int32_t turns, double eps, CrdArcGeom& out);
// The centre chooses radius and side, the normal the direction of turning.
int32_t CrdGeoArcCenter(const CrdVec3& start, const CrdVec3& end, const CrdVec3& centre, const CrdVec3& normal,
                        int32_t turns, CrdArcGeom& out);
// angle > 0 about the normal.
int32_t CrdGeoArcAngle(const CrdVec3& start, const CrdVec3& centre, const CrdVec3& normal, double angle,
                       CrdArcGeom& out);
int32_t CrdGeoArcThreePoint(const CrdVec3& start, const CrdVec3& mid, const CrdVec3& end, CrdArcGeom& out);

// A helix from an arc block of CrdGeoArcCenter, -Radius or -Angle.
void CrdGeoHelixFromArc(const CrdArcGeom& arc, double heightPerTurn, CrdHelixGeom& out);

// Vortex: the radius changes linearly with the angle while the point rises.
int32_t CrdGeoSpiral(const CrdVec3& start, const CrdVec3& end, const CrdVec3& centre, const CrdVec3& normal,
                     double heightPerTurn, int32_t turns, CrdVortexGeom& out);
// Point at angle th of a vortex of swept angle sweep.
CrdVec3 CrdGeoSpiralPoint(const CrdVec3& centre, const CrdVec3& r0, const CrdVec3& t0, const CrdVec3& axis,
                          double sweep, double endRadius, double rise, double th);

// Tangents at the end of a helix and of a vortex (the vortex's radial
// growth is not part of it).
CrdVec3 CrdGeoHelixTangent(const CrdHelixGeom& g);
CrdVec3 CrdGeoSpiralTangent(const CrdVortexGeom& g);

// Interior angle at the junction of prev and next (pi straight on, 0 for a
// full reversal); 0, or -1 when a record is no motion record.
int32_t CrdSegEntryAngle(const CrdSegment& next, const CrdSegment& prev, double& angle);

// Splits the chord of sagitta d off the start (atEnd false) or the end of an
// arc.  Outcome 2: the whole arc becomes its chord (arcOut untouched);
// 1: split at the end; 0: split at the start.
int32_t CrdGeoChordSplit(double d, bool atEnd, const CrdArcGeom& arc, CrdLineGeom& line, CrdArcGeom& arcOut);

}  // namespace zor
