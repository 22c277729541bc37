/*
 * Turns motion and non-motion commands of a coordinate system into segment records and pushes them
 * onto the plan in s.ctx. The entries check ranges and choose between flat and raised forms, and
 * the builders pass a geometry function to BuildFlat or BuildCurved. These two start the segment
 * where the newest motion in the plan ends, fill the record, set its junction and push it, then
 * have speed limits and blending brought up to date. Split arcs go back through the flat builders
 * piece by piece, so the order of pushes decides where each piece starts. Non-motion records are
 * pushed first and may then turn the junction of the motion before them into a stop.
 */
#include "crd/build.h"

#include <numbers>

#include "crd/corner.h"
#include "crd/geometry.h"
#include "crd/speed.h"

namespace zor {

namespace {

constexpr double kCoordMax = 2147483647.0;
// Well inside int32_t, so a turn count that passes this bound keeps its value when the entries
// cast it.
constexpr double kTurnsMax = 1e8;

// Written as two comparisons that must hold, so NaN fails them and is refused along with values
// out of range. Both bounds themselves are allowed.
bool InCoord(double v) { return -kCoordMax <= v && v <= kCoordMax; }
bool InCoords(const CrdVec3& p) { return InCoord(p.x) && InCoord(p.y) && InCoord(p.z); }
// Zero and 1e9 are allowed; a negative speed or NaN is not.
bool InSpeeds(double u1, double u2) { return 0 <= u1 && u1 <= 1e9 && 0 <= u2 && u2 <= 1e9; }

// Geometry code -> builder result.
int32_t FromGeo(int32_t code) {
  // Degenerate geometry becomes -2, the named arc faults reach the caller unchanged, and any other
  // code falls to -1.
  switch (code) {
    case CRD_GEO_OK:
      return 0;
    case CRD_GEO_DEGENERATE:
      return -2;
    case CRD_GEO_COLLINEAR:
    case CRD_GEO_NORMAL:
    case CRD_GEO_CENTRE:
    case CRD_GEO_PLANE:
    case CRD_GEO_RADIUS:
      return code;
    default:
      return -1;
  }
}

// A new motion record with the system's motion values.
CrdSegment MotionRecord(CrdSys3 s, double u1, double u2, uint32_t userID) {
  // Starts from a value-initialised record: type, length and geometry are still to be filled by
  // the geometry function. The junction begins as plain and is changed later by the stop rule or
  // the user-speed path.
  CrdSegment rec{};
  rec.segTol = s.ctx.tol;
  rec.tgtVel = s.sys.tgtVel;
  rec.acc = s.sys.tgtAcc;
  rec.dec = s.sys.tgtDec;
  rec.uStartVel = u1;
  rec.uEndVel = u2;
  rec.userID = userID;
  rec.junction = CRD_JUNC_PLAIN;
  return rec;
}

// A synchronous move behind the previous motion, or the zero flag, makes
// the path stop at the end of the new segment.
void StopRule(CrdSys3 s, uint16_t syncAfter, CrdSegment& rec) {
  // The zero flag counts only while userVelMode is 0, but a preceding synchronous move counts in
  // either mode. In both cases a nonzero folVelMode keeps the junction plain, so the path runs on.
  if (syncAfter == 1 || (s.sys.zeroFlag == 1 && s.ctx.userVelMode == 0)) {
    rec.junction = s.ctx.folVelMode != 0 ? CRD_JUNC_PLAIN : CRD_JUNC_STOP;
  }
}

// The caller's speeds: refused when the change cannot be made within the
// segment's length.
int32_t PushWithUserSpeeds(CrdSys3 s, CrdSegment& rec) {
  // Replaces whatever StopRule chose, since here the caller's end speed decides how the segment
  // ends.
  rec.junction = CRD_JUNC_CONTINUOUS;
  const double u1 = rec.uStartVel, u2 = rec.uEndVel;
  // Uses u1² - u2² = 2 · dec · length. From 100 to 0 with dec 1000 the left side is 10000: a
  // length of 4 allows 8000 and is refused, a length of 5 allows exactly 10000 and passes. The
  // 1e-6 keeps rounding from refusing such an exact fit.
  if (u1 >= u2 && u1 * u1 - u2 * u2 > 2 * rec.dec * rec.length + 1e-6) return -1;
  if (u2 > u1 && u2 * u2 - u1 * u1 > 2 * rec.acc * rec.length + 1e-6) return -1;
  return CrdPlanPush(s.ctx, rec) == 0 ? 0 : -1;
}

// Lines and arcs: geo(start, rec) fills type, geometry and length and
// returns the geometry code.
template <class Geo>
int32_t BuildFlat(CrdSys3 s, double u1, double u2, uint32_t userID, Geo geo) {
  CrdSegment rec = MotionRecord(s, u1, u2, userID);
  uint16_t syncAfter = 0;
  // Null when the plan holds no motion yet. It is fetched before the push because afterwards the
  // new segment is the newest one. The same call fills syncAfter for the stop rule.
  CrdSegment* p = CrdPlanNewestMotion(s.ctx, &syncAfter);
  StopRule(s, syncAfter, rec);
  // The segment starts at the stored end of the previous motion, or at startPos for the first one.
  // A geometry fault returns here, before the record is pushed.
  if (const int32_t rc = FromGeo(geo(p ? CrdSegStoredEnd(*p) : s.ctx.startPos, rec)); rc != 0) return rc;
  // User speeds take a path of their own: no corner speed, transition, speed limits or blending is
  // applied to the segment.
  if (s.ctx.userVelMode == 1) return PushWithUserSpeeds(s, rec);

  int32_t res = 0;
  const uint16_t syncBefore = CrdPlanSyncBefore(s.ctx);
  // Tested ahead of transCode: when folVelMode is 1 and a synchronous move is next to the corner,
  // the corner is handled by angle even if transCode is 2, and no transition is inserted.
  if (s.ctx.folVelMode == 1 && (syncAfter == 1 || syncBefore == 1)) {
    if (p) CrdCornerByAngle(s.ctx, rec, *p);
  } else if (s.ctx.transCode == 1) {
    if (p) CrdCornerByAngle(s.ctx, rec, *p);
  } else if (s.ctx.transCode == 2) {
    // The only branch that changes res, which is handed on to the blending step below.
    res = CrdTransInsert(s.ctx, rec, userID);
  }
  // The push has to come before the next two calls, which work on the plan and must find the new
  // segment there.
  if (CrdPlanPush(s.ctx, rec) != 0) return -1;
  CrdSpeedLimits(s.ctx);
  // The new segment is looked up in the plan because rec exists only during this call. p is still
  // the motion that was newest before, or null for the first segment.
  CrdJunctionBlend(s.ctx, CrdPlanNewestMotion(s.ctx, nullptr), p, res);
  return 0;
}

// Helices and vortices take no transition arc.
template <class Geo>
int32_t BuildCurved(CrdSys3 s, double u1, double u2, uint32_t userID, Geo geo) {
  // Follows BuildFlat with two differences: the corner is worked out after the push, on the
  // segment in the plan, and transCode 2 has no effect, so the blend always gets 0.
  CrdSegment rec = MotionRecord(s, u1, u2, userID);
  uint16_t syncAfter = 0;
  CrdSegment* p = CrdPlanNewestMotion(s.ctx, &syncAfter);
  if (const int32_t rc = FromGeo(geo(p ? CrdSegStoredEnd(*p) : s.ctx.startPos, rec)); rc != 0) return rc;
  if (s.ctx.userVelMode == 1) return PushWithUserSpeeds(s, rec);
  StopRule(s, syncAfter, rec);
  if (CrdPlanPush(s.ctx, rec) != 0) return -1;
  CrdSegment* q = CrdPlanBack(s.ctx, 0);
  // The first segment has no motion before it, hence no corner and no call.
  if (s.ctx.transCode == 1 && p) CrdCornerByAngle(s.ctx, *q, *p);
  CrdSpeedLimits(s.ctx);
  CrdJunctionBlend(s.ctx, CrdPlanNewestMotion(s.ctx, nullptr), p, 0);
  return 0;
}

// Runs even when the geometry call failed. That does no harm, because the builder returns the code
// and BuildFlat then drops the record.
void AsArc(CrdSegment& rec) {
  rec.type = CRD_SEG_ARC;
  rec.length = rec.geom.arc.arcLength;
}

// A helix from an arc made by arc(start, arcBlock).
template <class Arc>
int32_t HelixGeo(const CrdVec3& start, CrdSegment& rec, double height, Arc arc) {
  // The flat arc is made in a local block because rec.geom has to end up holding the helix. If the
  // arc fails, rec is left untouched.
  CrdArcGeom g{};
  if (const int32_t code = arc(start, g); code != CRD_GEO_OK) return code;
  CrdGeoHelixFromArc(g, height, rec.geom.helix);
  rec.type = CRD_SEG_HELIX;
  // Taken from the helix block after the conversion, not from the flat arc g.
  rec.length = rec.geom.helix.arcLength;
  return CRD_GEO_OK;
}

// ---- arcs as chord, arc and chord

struct CenterForm {
  // The forms give BuildSplit one interface: Geo computes the whole arc from a start point, Middle
  // pushes what is left of it after the ends are cut. This flag makes BuildSplit start from the
  // actual end of the previous motion and use the full tolerance on a first segment.
  static constexpr bool kThreePoint = false;
  // Held by reference: a form lives only for the BuildSplit call it is passed to and must not be
  // stored.
  const CrdVec3& centre;
  const CrdVec3& end;
  const CrdVec3& normal;
  int32_t turns;
  int32_t Geo(const CrdVec3& start, CrdArcGeom& g) const {
    return CrdGeoArcCenter(start, end, centre, normal, turns, g);
  }
  // Gives no start point: the flat builder takes it from the newest motion, which is the first
  // chord when there is one. The unnamed flag matters only to ThreePointForm.
  int32_t Middle(CrdSys3 s, const CrdArcGeom& g, uint32_t id, bool) const {
    return CrdBuildArcCenter(s, g.centre, g.end, g.normal, turns, 0, 0, id);
  }
};

struct RadiusForm {
  static constexpr bool kThreePoint = false;
  const CrdVec3& end;
  double radius;
  const CrdVec3& normal;
  int32_t turns;
  int32_t Geo(const CrdVec3& start, CrdArcGeom& g) const {
    return CrdGeoArcRadius(start, end, radius, normal, turns, 1e-6, g);
  }
  int32_t Middle(CrdSys3 s, const CrdArcGeom& g, uint32_t id, bool) const {
    // The rest of the arc keeps the long way round when it still sweeps more
    // than half a turn beyond its whole turns.
    const double sweep = g.arcLength / g.radius - 2 * std::numbers::pi * turns;
    // The sign of the radius selects the way round. With radius 10 and one turn, a length of 110
    // is a sweep of 11, less 6.283 leaves 4.717, more than half a turn, so -10 is passed. A length
    // of 90 leaves 2.717 and passes 10.
    return CrdBuildArcRadius(s, g.end, sweep > std::numbers::pi ? -g.radius : g.radius, g.normal, turns, 0, 0, id);
  }
};

struct AngleForm {
  static constexpr bool kThreePoint = false;
  const CrdVec3& centre;
  const CrdVec3& normal;
  double angle;
  int32_t Geo(const CrdVec3& start, CrdArcGeom& g) const { return CrdGeoArcAngle(start, centre, normal, angle, g); }
  int32_t Middle(CrdSys3 s, const CrdArcGeom& g, uint32_t id, bool) const {
    // The angle is worked out again from the shortened arc, since the caller's angle still
    // includes the pieces replaced by chords. A rest of length 15 at radius 10 gives 1.5 radians.
    return CrdBuildArcAngle(s, g.centre, g.normal, g.arcLength / g.radius, 0, 0, id);
  }
};

struct ThreePointForm {
  // Makes BuildSplit start from the stored end of the previous motion, and use a quarter of the
  // tolerance on a first segment too.
  static constexpr bool kThreePoint = true;
  const CrdVec3& mid;
  const CrdVec3& end;
  int32_t Geo(const CrdVec3& start, CrdArcGeom& g) const { return CrdGeoArcThreePoint(start, mid, end, g); }
  int32_t Middle(CrdSys3 s, const CrdArcGeom& g, uint32_t id, bool checkLength) const {
    // A rest this short is left out and reported as success, so BuildSplit goes on to the closing
    // chord.
    if (checkLength && g.arcLength < 1e-6) return 0;
    // Built from the centre because the caller's mid point need not lie on the shortened arc.
    // Three points never describe more than one round, hence no extra turns.
    return CrdBuildArcCenter(s, g.centre, g.end, g.normal, 0, 0, 0, id);
  }
};

// Replaces an arc by a short chord, the remaining arc and a closing chord. The pieces must be
// pushed in path order, as each one starts where the newest motion ends. All are built with speeds
// 0, so the caller's u1 and u2 are not taken here.
template <class Form>
int32_t BuildSplit(CrdSys3 s, const Form& form, uint32_t id) {
  const double tol = s.ctx.tol;
  CrdArcGeom g{}, rest{}, middle{};
  CrdLineGeom first{}, last{};
  if (const CrdSegment* p = CrdPlanNewestMotion(s.ctx, nullptr)) {
    // For the other forms the arc is computed from the actual end, while the line built below
    // still begins at the stored end, so the first chord also closes any gap between the two.
    const CrdVec3 from = Form::kThreePoint ? CrdSegStoredEnd(*p) : CrdSegActualEnd(*p);
    if (const int32_t rc = FromGeo(form.Geo(from, g)); rc != 0) return rc;
    // The flag tells which end is cut: false takes the chord from the start of the arc, true from
    // its end. A tolerance of 0.02 gives each cut 0.005.
    const int32_t o1 = CrdGeoChordSplit(tol / 4, false, g, first, rest);
    CrdBuildLine(s, first.end, 0, 0, id);
    if (o1 == 2) return 0;  // the whole arc lies within the tolerance of its chord
    // A result of 2 means the closing chord covers all that is left, so no arc is pushed between
    // the two lines.
    if (CrdGeoChordSplit(tol / 4, true, rest, last, middle) != 2) {
      if (const int32_t rc = form.Middle(s, middle, id, true); rc != 0) return rc;
    }
    CrdBuildLine(s, last.end, 0, 0, id);
    return 0;
  }
  // With no motion in the plan the arc starts exactly at startPos. There is nothing to join at
  // that end, so only the far end is cut.
  if (const int32_t rc = FromGeo(form.Geo(s.ctx.startPos, g)); rc != 0) return rc;
  if (CrdGeoChordSplit(Form::kThreePoint ? tol / 4 : tol, true, g, last, middle) != 2) {
    if (const int32_t rc = form.Middle(s, middle, id, false); rc != 0) return rc;
  }
  CrdBuildLine(s, last.end, 0, 0, id);
  return 0;
}

// ---- non-motion records

template <class C, class T>
T MemberTypeOf(T C::*);
template <auto M>
using MemberOf = decltype(MemberTypeOf(M));

CrdSegment Typed(uint32_t type, uint32_t userID) {
  CrdSegment rec{};
  rec.type = type;
  rec.userID = userID;
  return rec;
}

// Pushes rec and stops the motion before it where the record needs a halt.
int32_t PushNonMotion(CrdSys3 s, const CrdSegment& rec) {
  if (CrdPlanPush(s.ctx, rec) != 0) return -1;
  // Looked up after the push, and it is the last motion ahead of rec in the path. With none in the
  // plan there is nothing to stop.
  CrdSegment* m = CrdPlanNewestMotion(s.ctx, nullptr);
  if (!m) return 0;
  switch (rec.type) {
    case CRD_SEG_WAIT:
    case CRD_SEG_BUF_STOP:
      // A wait or a buffer stop needs the machine at rest, so the junction is set to stop whatever
      // the speed modes are.
      m->junction = CRD_JUNC_STOP;
      break;
    case CRD_SEG_SYNC:
    case CRD_SEG_SYNC_ABS:
      // A synchronous move halts the path only when both modes are 0; otherwise the junction stays
      // as it was. Output records reach the default branch and never stop the path.
      if (s.ctx.userVelMode == 0 && s.ctx.folVelMode == 0) m->junction = CRD_JUNC_STOP;
      break;
    default:
      break;
  }
  return 0;
}

// Before the system is set up nothing is pushed and the result is -1, the same as for a failed
// push.
int32_t PushSetUp(CrdSys3 s, const CrdSegment& rec) { return s.ctx.setUp ? PushNonMotion(s, rec) : -1; }

// A record of the type with its parameter block in the union member M.
template <auto M>
CrdSegment Record(uint32_t type, uint32_t userID, const MemberOf<M>& block) {
  // M must be the member that readers of this type and its leading kind number expect, as nothing
  // in the record names the member.
  CrdSegment rec = Typed(type, userID);
  rec.geom.*M = block;
  return rec;
}

}  // namespace

// ---- motion builders

int32_t CrdBuildLine(CrdSys3 s, const CrdVec3& end, double u1, double u2, uint32_t id) {
  // The captures by reference are sound because BuildFlat calls the function before it returns and
  // does not keep it.
  return BuildFlat(s, u1, u2, id, [&](const CrdVec3& start, CrdSegment& rec) {
    rec.type = CRD_SEG_LINE;
    const int32_t code = CrdGeoLine(start, end, rec.geom.line);
    rec.length = rec.geom.line.lineLength;
    return code;
  });
}

int32_t CrdBuildArcCenter(CrdSys3 s, const CrdVec3& centre, const CrdVec3& end, const CrdVec3& normal, int32_t turns,
                          double u1, double u2, uint32_t id) {
  return BuildFlat(s, u1, u2, id, [&](const CrdVec3& start, CrdSegment& rec) {
    // The geometry call takes end before centre, the reverse of this builder. Both are CrdVec3, so
    // a swap would compile unnoticed.
    const int32_t code = CrdGeoArcCenter(start, end, centre, normal, turns, rec.geom.arc);
    AsArc(rec);
    return code;
  });
}

int32_t CrdBuildArcRadius(CrdSys3 s, const CrdVec3& end, double radius, const CrdVec3& normal, int32_t turns,
                          double u1, double u2, uint32_t id) {
  return BuildFlat(s, u1, u2, id, [&](const CrdVec3& start, CrdSegment& rec) {
    // The 1e-6 is the same in RadiusForm::Geo and CrdBuildHelixRadius; keep them equal, or one
    // command gives different arcs in its split, whole and helix forms.
    const int32_t code = CrdGeoArcRadius(start, end, radius, normal, turns, 1e-6, rec.geom.arc);
    AsArc(rec);
    return code;
  });
}

int32_t CrdBuildArcAngle(CrdSys3 s, const CrdVec3& centre, const CrdVec3& normal, double angle, double u1, double u2,
                         uint32_t id) {
  return BuildFlat(s, u1, u2, id, [&](const CrdVec3& start, CrdSegment& rec) {
    const int32_t code = CrdGeoArcAngle(start, centre, normal, angle, rec.geom.arc);
    AsArc(rec);
    return code;
  });
}

int32_t CrdBuildArcThreePoint(CrdSys3 s, const CrdVec3& mid, const CrdVec3& end, double u1, double u2, uint32_t id) {
  return BuildFlat(s, u1, u2, id, [&](const CrdVec3& start, CrdSegment& rec) {
    const int32_t code = CrdGeoArcThreePoint(start, mid, end, rec.geom.arc);
    AsArc(rec);
    return code;
  });
}

int32_t CrdBuildArcCenterSplit(CrdSys3 s, const CrdVec3& centre, const CrdVec3& end, const CrdVec3& normal,
                               int32_t turns, double u1, double u2, uint32_t id) {
  // With the option off the arc stays one segment and keeps the caller's speeds. With it on,
  // BuildSplit makes the pieces and u1 and u2 are not used. The other three split builders choose
  // in the same way.
  if (s.ctx.noCoplaneCircOptm == 0) return CrdBuildArcCenter(s, centre, end, normal, turns, u1, u2, id);
  return BuildSplit(s, CenterForm{centre, end, normal, turns}, id);
}

int32_t CrdBuildArcRadiusSplit(CrdSys3 s, const CrdVec3& end, double radius, const CrdVec3& normal, int32_t turns,
                               double u1, double u2, uint32_t id) {
  if (s.ctx.noCoplaneCircOptm == 0) return CrdBuildArcRadius(s, end, radius, normal, turns, u1, u2, id);
  return BuildSplit(s, RadiusForm{end, radius, normal, turns}, id);
}

int32_t CrdBuildArcAngleSplit(CrdSys3 s, const CrdVec3& centre, const CrdVec3& normal, double angle, double u1,
                              double u2, uint32_t id) {
  if (s.ctx.noCoplaneCircOptm == 0) return CrdBuildArcAngle(s, centre, normal, angle, u1, u2, id);
  return BuildSplit(s, AngleForm{centre, normal, angle}, id);
}

int32_t CrdBuildArcThreePointSplit(CrdSys3 s, const CrdVec3& mid, const CrdVec3& end, double u1, double u2,
                                   uint32_t id) {
  if (s.ctx.noCoplaneCircOptm == 0) return CrdBuildArcThreePoint(s, mid, end, u1, u2, id);
  return BuildSplit(s, ThreePointForm{mid, end}, id);
}

int32_t CrdBuildHelixCenter(CrdSys3 s, const CrdVec3& centre, const CrdVec3& end, const CrdVec3& normal,
                            double height, int32_t turns, double u1, double u2, uint32_t id) {
  // Two functions are nested: BuildCurved supplies the start point to the outer one, and HelixGeo
  // calls the inner one for the flat arc before adding the height.
  return BuildCurved(s, u1, u2, id, [&](const CrdVec3& start, CrdSegment& rec) {
    return HelixGeo(start, rec, height, [&](const CrdVec3& from, CrdArcGeom& g) {
      return CrdGeoArcCenter(from, end, centre, normal, turns, g);
    });
  });
}

int32_t CrdBuildHelixRadius(CrdSys3 s, const CrdVec3& end, double radius, const CrdVec3& normal, double height,
                            int32_t turns, double u1, double u2, uint32_t id) {
  return BuildCurved(s, u1, u2, id, [&](const CrdVec3& start, CrdSegment& rec) {
    return HelixGeo(start, rec, height, [&](const CrdVec3& from, CrdArcGeom& g) {
      return CrdGeoArcRadius(from, end, radius, normal, turns, 1e-6, g);
    });
  });
}

int32_t CrdBuildHelixAngle(CrdSys3 s, const CrdVec3& centre, const CrdVec3& normal, double angle, double height,
                           double u1, double u2, uint32_t id) {
  return BuildCurved(s, u1, u2, id, [&](const CrdVec3& start, CrdSegment& rec) {
    return HelixGeo(start, rec, height, [&](const CrdVec3& from, CrdArcGeom& g) {
      return CrdGeoArcAngle(from, centre, normal, angle, g);
    });
  });
}

int32_t CrdBuildVortex(CrdSys3 s, const CrdVec3& centre, const CrdVec3& end, const CrdVec3& normal, double height,
                       int32_t turns, double u1, double u2, uint32_t id) {
  return BuildCurved(s, u1, u2, id, [&](const CrdVec3& start, CrdSegment& rec) {
    // The spiral is computed straight into the record, with no flat arc first, and its length
    // comes from spanLength.
    const int32_t code = CrdGeoSpiral(start, end, centre, normal, height, turns, rec.geom.vortex);
    rec.type = CRD_SEG_VORTEX;
    rec.length = rec.geom.vortex.spanLength;
    return code;
  });
}

// ---- non-motion builders

int32_t CrdBuildWaitTime(CrdSys3 s, uint32_t waitTime, uint32_t userID) {
  // All waits share one record type, and the first number of the block tells them apart: 0 time, 1
  // input, 2 point-to-point, 3 in position, 4 multi-axis, 5 user value. A new kind needs a number
  // not yet used.
  return PushSetUp(s, Record<&CrdGeomBlock::waitTime>(CRD_SEG_WAIT, userID, {0, waitTime}));
}

int32_t CrdBuildWaitDI(CrdSys3 s, uint16_t diType, uint16_t diLevel, uint16_t diNO, uint32_t waitTime,
                       uint32_t userID) {
  // The block wants type, level, number, while CrdEntryWaitDI takes the number first. All three
  // are uint16_t, so the compiler does not catch a wrong order.
  return PushSetUp(s, Record<&CrdGeomBlock::waitDi>(CRD_SEG_WAIT, userID, {1, diType, diLevel, diNO, waitTime}));
}

int32_t CrdBuildWaitPtp(CrdSys3 s, uint16_t axNo, double tgtPos, float tgtVel, float acc, uint16_t mvType,
                        uint32_t userID) {
  return PushSetUp(s, Record<&CrdGeomBlock::ptp>(CRD_SEG_WAIT, userID, {2, axNo, tgtPos, tgtVel, acc, mvType}));
}

int32_t CrdBuildWaitInPos(CrdSys3 s, uint32_t userID) {
  // Shares the block of the plain time wait; kind 3 sets it apart, and the wait time is fixed at
  // 5000 instead of coming from the caller.
  return PushSetUp(s, Record<&CrdGeomBlock::waitTime>(CRD_SEG_WAIT, userID, {3, 5000}));
}

int32_t CrdBuildMultiSync(CrdSys3 s, uint16_t contiFlag, int16_t axNum, const uint16_t* axNo, const double* tgtPos,
                          float tgtVel, float tgtAcc, uint32_t userID) {
  CrdMultiSyncBlock b{4, contiFlag, axNum, {}, {}, tgtVel, tgtAcc};
  // Copies at most two axes. With axNum 1 the second entry stays zero from the empty braces, and
  // with 0 or less neither array is read.
  for (int k = 0; k < axNum && k < 2; ++k) {
    b.axNo[k] = axNo[k];
    b.tgtPos[k] = tgtPos[k];
  }
  return PushSetUp(s, Record<&CrdGeomBlock::multiSync>(CRD_SEG_WAIT, userID, b));
}

int32_t CrdBuildWaitUserVal(CrdSys3 s, uint16_t index, uint16_t condition, int32_t compareValue, uint32_t waitTime,
                            uint32_t userID) {
  return PushSetUp(s, Record<&CrdGeomBlock::waitUserVal>(CRD_SEG_WAIT, userID,
                                                          {5, index, condition, compareValue, waitTime}));
}

int32_t CrdBuildSetDO(CrdSys3 s, uint16_t doNO, uint16_t doType, uint16_t doLevel, uint32_t userID) {
  // Outputs have a numbering of their own, separate from the waits: 0 here, then 1, 2, 3, 5 and 6
  // below.
  return PushSetUp(s, Record<&CrdGeomBlock::setDo>(CRD_SEG_OUTPUT, userID, {0, doNO, doType, doLevel}));
}

int32_t CrdBuildPtp(CrdSys3 s, uint16_t axNo, double tgtPos, float tgtVel, float acc, uint16_t mvType,
                    uint32_t userID) {
  // The same block as in CrdBuildWaitPtp, but as output kind 1: the record does not stop the
  // motion before it, whereas the wait does.
  return PushSetUp(s, Record<&CrdGeomBlock::ptp>(CRD_SEG_OUTPUT, userID, {1, axNo, tgtPos, tgtVel, acc, mvType}));
}

// The two timed outputs report nothing: the segment calls only build them
// after a before-step that left room.
int32_t CrdBuildDistanceDO(CrdSys3 s, double waitPos, uint16_t doNO, uint16_t doType, uint16_t doLevel,
                           uint32_t userID) {
  // Goes to PushNonMotion directly, so setUp is not tested here. The position is the first
  // argument but the last field of the block.
  PushNonMotion(s, Record<&CrdGeomBlock::distanceDo>(CRD_SEG_OUTPUT, userID, {2, doNO, doType, doLevel, waitPos}));
  return 0;
}

int32_t CrdBuildTimeDO(CrdSys3 s, uint32_t waitTime, uint16_t doNO, uint16_t doType, uint16_t doLevel,
                       uint32_t userID) {
  PushNonMotion(s, Record<&CrdGeomBlock::timeDo>(CRD_SEG_OUTPUT, userID, {3, doNO, doType, doLevel, waitTime}));
  return 0;
}

int32_t CrdBuildSetUserVal(CrdSys3 s, uint16_t index, int32_t value, uint32_t userID) {
  return PushSetUp(s, Record<&CrdGeomBlock::setUserVal>(CRD_SEG_OUTPUT, userID, {5, index, value}));
}

int32_t CrdBuildSetEcatDA(CrdSys3 s, uint16_t daNO, uint16_t daValue, uint32_t userID) {
  return PushSetUp(s, Record<&CrdGeomBlock::ecatDa>(CRD_SEG_OUTPUT, userID, {6, daNO, daValue}));
}

// Needs no parameter block, so the geometry stays as initialised; the type alone makes
// PushNonMotion stop the motion before it.
int32_t CrdBuildBufStop(CrdSys3 s, uint32_t userID) { return PushSetUp(s, Typed(CRD_SEG_BUF_STOP, userID)); }

int32_t CrdBuildSyncMove(CrdSys3 s, uint16_t axNo, double pos, uint32_t userID) {
  // The relative and absolute moves use the same block, so only the record type says how pos is to
  // be read.
  return PushSetUp(s, Record<&CrdGeomBlock::sync>(CRD_SEG_SYNC, userID, {axNo, pos}));
}

int32_t CrdBuildSyncMoveAbs(CrdSys3 s, uint16_t axNo, double pos, uint32_t userID) {
  return PushSetUp(s, Record<&CrdGeomBlock::sync>(CRD_SEG_SYNC_ABS, userID, {axNo, pos}));
}

// ---- entries

int32_t CrdEntryLine(CrdSys3 s, const CrdVec3& end, double u1, double u2, uint32_t id) {
  if (!InCoords(end) || !InSpeeds(u1, u2)) return -1;
  return CrdBuildLine(s, end, u1, u2, id);
}

int32_t CrdEntryArcThreePoint(CrdSys3 s, const CrdVec3& mid, const CrdVec3& end, double u1, double u2, uint32_t id) {
  if (!InCoords(mid) || !InCoords(end) || !InSpeeds(u1, u2)) return -1;
  // Tested after the ranges, so bad coordinates give -1 even on a system not yet set up. FromGeo
  // uses the same -2 for degenerate geometry.
  if (!s.ctx.setUp) return -2;
  return CrdBuildArcThreePointSplit(s, mid, end, u1, u2, id);
}

int32_t CrdEntryArcCenter(CrdSys3 s, const CrdVec3& centre, const CrdVec3& end, const CrdVec3& normal, double height,
                          uint32_t turns, double u1, double u2, uint32_t id) {
  // turns is unsigned here, so an upper bound is enough; CrdEntryArcRadius takes a signed count
  // and refuses negative ones as well.
  if (!InCoords(centre) || !InCoords(end) || !InCoords(normal) || !InSpeeds(u1, u2) || !InCoord(height) ||
      turns > kTurnsMax) {
    return -1;
  }
  const auto n = static_cast<int32_t>(turns);
  // A height below 1e-6 in either direction counts as flat: -0.0000005 gives an arc, 0.001 a
  // helix. Only the flat form can be split or take a transition.
  if (std::fabs(height) < 1e-6) return CrdBuildArcCenterSplit(s, centre, end, normal, n, u1, u2, id);
  return CrdBuildHelixCenter(s, centre, end, normal, height, n, u1, u2, id);
}

int32_t CrdEntryArcRadius(CrdSys3 s, const CrdVec3& end, double radius, const CrdVec3& normal, double height,
                          int32_t turns, double u1, double u2, uint32_t id) {
  // A negative radius is let through on purpose, since its sign chooses the way round.
  if (!InCoords(end) || !InCoord(radius) || !InCoords(normal) || !InSpeeds(u1, u2) || !InCoord(height) ||
      turns < 0 || turns > kTurnsMax) {
    return -1;
  }
  if (std::fabs(height) < 1e-6) return CrdBuildArcRadiusSplit(s, end, radius, normal, turns, u1, u2, id);
  return CrdBuildHelixRadius(s, end, radius, normal, height, turns, u1, u2, id);
}

int32_t CrdEntryArcAngle(CrdSys3 s, const CrdVec3& centre, double angle, const CrdVec3& normal, double height,
                         double u1, double u2, uint32_t id) {
  // The angle test is a negated range and not two "outside" comparisons, so that NaN is refused
  // too.
  if (!InCoords(centre) || !(-1e9 <= angle && angle <= 1e9) || !InCoords(normal) || !InSpeeds(u1, u2) ||
      !InCoord(height)) {
    return -1;
  }
  if (std::fabs(height) < 1e-6) return CrdBuildArcAngleSplit(s, centre, normal, angle, u1, u2, id);
  return CrdBuildHelixAngle(s, centre, normal, angle, height, u1, u2, id);
}

int32_t CrdEntryVortex(CrdSys3 s, const CrdVec3& centre, const CrdVec3& end, const CrdVec3& normal, double height,
                       uint32_t turns, double u1, double u2, uint32_t id) {
  if (!InCoords(centre) || !InCoords(end) || !InCoords(normal) || !InSpeeds(u1, u2) || !InCoord(height) ||
      turns > kTurnsMax) {
    return -1;
  }
  // Unlike the arc entries there is no flat case: a height of 0 goes to the same builder.
  return CrdBuildVortex(s, centre, end, normal, height, static_cast<int32_t>(turns), u1, u2, id);
}

int32_t CrdEntryWaitDI(CrdSys3 s, uint16_t diNO, uint16_t diType, uint16_t diLevel, uint32_t waitTime,
                       uint32_t id) {
  if (diLevel > 1) return -1;
  // Any failure of the builder becomes -2, which keeps it apart from the -1 for a level other than
  // 0 or 1.
  return CrdBuildWaitDI(s, diType, diLevel, diNO, waitTime, id) == 0 ? 0 : -2;
}

int32_t CrdEntrySync(CrdSys3 s, uint16_t axNo, double pos, uint16_t relative, uint32_t id) {
  // Any nonzero value of relative selects the relative move, not just 1.
  const int32_t rc = relative != 0 ? CrdBuildSyncMove(s, axNo, pos, id) : CrdBuildSyncMoveAbs(s, axNo, pos, id);
  return rc == 0 ? 0 : -2;
}

}  // namespace zor
