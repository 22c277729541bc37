/*
 * Turns each arc call into one move request that starts from where the axes stand. A public call
 * checks its arguments, packs what all arcs share into an ArcCall and hands RunArc a lambda.
 * RunArc locks, reads the current positions, lets the lambda fill a MoveCrdArcInput, has
 * MoveCrdPlanArc compute the spiral and sends it. A centre arc without sweep leaves as a straight
 * move instead. A failed check, read or computation returns its code before a move is sent.
 */
#include "crd/direct.h"

#include <cmath>
#include <numbers>

#include "channel/lock.h"
#include "crd/direct_rows.h"
#include "crd/geometry.h"
#include "request/dsp.h"
#include "zor/zor_crd_direct.h"

namespace zor {

namespace {

using namespace direct_rows;

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kI32Lo = -2147483648.0;
constexpr double kI32Hi = 2147483647.0;

bool TurnOk(int32_t turn) { return turn >= 0 && turn <= 100000000; }
// The axes must at least cover the arc's d coordinates, and the upper limit keeps RunArc's fixed
// arrays of kMoveCrdAxisMax values from overflowing.
bool CountOk(int16_t axNum, int d) { return axNum >= d && axNum <= kMoveCrdAxisMax; }
bool PosTypeOk(int16_t posType) { return posType == 0 || posType == 1; }

CrdVec3 Point(const double* v, int d) { return {v[0], v[1], d == 3 ? v[2] : 0.0}; }

// The normal of a planar arc turning by dir; dir 1 or -1 only.
CrdVec3 PlanarNormal(int16_t dir) { return {0.0, 0.0, static_cast<double>(dir)}; }

// What every arc call sends besides its geometry; the end values and
// posType serve the straight move of a centre arc without sweep.
struct ArcCall {
  CardIdx card;
  uint16_t moveCrdNo;
  const uint16_t* axes;
  int16_t axNum;
  double vel, acc, dec;
  uint16_t smoothCoef;
  const double* endPos;
  int16_t posType;
};

// Absolute targets from the end values, each within the 32-bit range.
int32_t Targets(const ArcCall& c, const double* cur, double* target) {
  for (int i = 0; i < c.axNum; ++i) {
    // posType 0 takes the end value as it is, 1 adds it to the current position: at 100 with an
    // end value of 50 the target is 50 or 150.
    target[i] = c.posType == 0 ? c.endPos[i] : cur[i] + c.endPos[i];
    if (!Within(target[i], kI32Lo, kI32Hi)) return ERR_CRD_SEGMENT;
  }
  return 0;
}

// The first d coordinates of an offset from the current position.
int32_t Offset(const double* cur, const double* off, int d, double lo, CrdVec3& out) {
  // Coordinates from d upwards stay 0, which keeps planar points in the plane z = 0 that Point
  // uses too.
  double v[3] = {0.0, 0.0, 0.0};
  for (int i = 0; i < d; ++i) {
    v[i] = cur[i] + off[i];
    if (!Within(v[i], lo, kI32Hi)) return ERR_CRD_SEGMENT;
  }
  out = {v[0], v[1], v[2]};
  return 0;
}

bool Finite(const MoveCrdSpiral& s) {
  for (double w : MoveCrdSpiralWords(s)) {
    if (!std::isfinite(w)) return false;
  }
  return true;
}

// Holds the DspCmd mutex from the position read to the arc, so that the arc
// starts from the positions it was computed from.  prepare(cur, target, in)
// turns the positions into the arc's input.
template <class F>
int32_t RunArc(const ArcCall& c, F&& prepare) {
  CardLockGuard lock(c.card, CardMutexSlot::DspCmd);
  if (lock.code() != 0) return lock.code();
  std::array<double, kMoveCrdAxisMax> cur{};
  if (const int32_t rc = dsp::DspBody<kMoveCrdPositions>(c.card, c.moveCrdNo, c.axNum, c.axes, cur.data());
      rc != 0) {
    return rc;
  }
  std::array<double, kMoveCrdAxisMax> target{};
  MoveCrdArcInput in{};
  if (const int32_t rc = prepare(cur.data(), target.data(), in); rc != 0) return rc;

  MoveCrdArcPlan plan{};
  const int32_t rc = MoveCrdPlanArc(in, plan);
  // Only the centre form yields this code, so the null endPos of MoveCrdArcAngle does not reach
  // the line. The line row gets the caller's end values with posType, not the computed targets.
  if (rc == kMoveCrdStraight) {
    return dsp::DspBody<kMoveCrdLine>(c.card, c.moveCrdNo, c.axes, c.axNum, c.endPos, c.vel, c.acc, c.dec,
                                      c.smoothCoef, static_cast<uint16_t>(c.posType));
  }
  if (rc != 0) return rc;
  const std::array<double, kMoveCrdSpiralWords> spiral = MoveCrdSpiralWords(plan.spiral);
  return dsp::DspBody<kMoveCrdArc>(c.card, c.moveCrdNo, c.axNum, plan.dims, c.axes, spiral.data(),
                                   static_cast<int16_t>(plan.further), plan.travel.data(), c.vel, c.acc, c.dec,
                                   c.smoothCoef);
}

}  // namespace

std::array<double, kMoveCrdSpiralWords> MoveCrdSpiralWords(const MoveCrdSpiral& s) {
  return {s.r0.x,     s.r0.y,     s.r0.z,   s.t0.x,   s.t0.y,   s.t0.z,        s.centre.x,  s.centre.y,
          s.centre.z, s.axis.x,   s.axis.y, s.axis.z, s.rise,   s.startRadius, s.endRadius, s.spanLength};
}

int32_t MoveCrdPlanArc(const MoveCrdArcInput& in, MoveCrdArcPlan& out) {
  const CrdVec3 start = Point(in.cur, in.d);
  MoveCrdSpiral& s = out.spiral;
  if (in.form == MoveCrdArcForm::Centre) {
    CrdVortexGeom g{};
    const int32_t rc = CrdGeoSpiral(start, Point(in.target, in.d), in.point, in.normal, in.height, in.turn, g);
    // Covers a sweep of zero as well as an end on the start: centre (0, 0), start (10, 0), end
    // (20, 0) and no turns give sweep 0 and span 0, so the axes go straight from 10 to 20.
    if (rc == CRD_GEO_DEGENERATE) return kMoveCrdStraight;
    if (rc != CRD_GEO_OK) return ERR_MOVECRD_GEOMETRY;
    s = {g.r0, g.t0, g.centre, g.axis, g.rise, g.startRadius, g.endRadius, g.spanLength};
  } else {
    // These three forms give a true circle, so the spiral gets g.radius as both its start and its
    // end radius.
    CrdArcGeom g{};
    int32_t rc = CRD_GEO_OK;
    double span = 0.0;
    double rise = 0.0;
    switch (in.form) {
      case MoveCrdArcForm::ThreePoint:
        rc = CrdGeoArcThreePoint(start, in.point, Point(in.target, in.d), g);
        // CrdGeoArcThreePoint takes no turns, so they are added here: half a circle of radius 10
        // is 31.416 long, and turn 2 adds 125.664.
        span = g.arcLength + kTwoPi * in.turn * g.radius;
        break;
      case MoveCrdArcForm::Radius:
        // The turns go into the geometry here, so arcLength holds them already and adding them
        // again would count them twice.
        rc = CrdGeoArcRadius(start, Point(in.target, in.d), in.radius, in.normal, in.turn, 1e-6, g);
        span = g.arcLength;
        // Arc length over radius is the sweep. Two and a half turns are 5 pi, so a height of 4 per
        // turn gives a rise of 10. A planar arc gets its rise from the third axis's target below,
        // if it has one.
        if (in.d == 3) rise = g.arcLength / g.radius * in.height / kTwoPi;
        break;
      default:
        rc = CrdGeoArcAngle(start, in.point, in.normal, in.angle, g);
        span = g.arcLength;
        rise = g.arcLength / g.radius * in.height / kTwoPi;
        break;
    }
    if (rc != CRD_GEO_OK) return ERR_MOVECRD_GEOMETRY;
    s = {g.r0, g.t0, g.centre, g.normal, rise, g.radius, g.radius, span};
  }

  out.dims = static_cast<uint16_t>(in.d);
  if (in.d == 2 && in.axNum > 2) {
    // The third axis rises with the planar arc, along its axis.
    const double travel = in.target[2] - in.cur[2];
    // The rise counts along the axis: about -z, a third axis going up by 5 has a rise of -5. This
    // replaces a rise derived from height.
    s.rise = s.axis.z > 0 ? travel : -travel;
    // Planar points were built with z 0, so the centre has to be lifted to where the third axis
    // stands now.
    s.centre.z = in.cur[2];
    out.dims = 3;
  }
  out.further = in.axNum - out.dims;
  // With d 2 and axNum 5, dims is 3, and travel[0] and travel[1] belong to entries 3 and 4. The
  // angle form has axNum equal to d, so further is 0 and its null target is not read.
  for (int k = 0; k < out.further; ++k) out.travel[k] = in.target[out.dims + k] - in.cur[out.dims + k];
  // Figures that are no numbers (a normal of NaN) make no arc either.
  return Finite(s) ? 0 : ERR_MOVECRD_GEOMETRY;
}

int32_t MoveCrdArcThreePoint(CardIdx card, uint16_t moveCrdNo, const uint16_t* pAxArray, int16_t axNum,
                             const double* pMidPos, const double* pEndPos, int32_t turn, double trajVel,
                             double trajAcc, double trajDec, uint16_t smoothCoef, uint16_t arcDimension,
                             int16_t posType) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pAxArray == nullptr || pMidPos == nullptr || pEndPos == nullptr) return ERR_NULL_ARG;
  const int d = arcDimension;
  // The count is checked before the dimension, so arcDimension 4 with axNum 3 returns
  // ERR_COUNT_RANGE and not ERR_MOVECRD_ARC_DIM.
  if (!CountOk(axNum, d)) return ERR_COUNT_RANGE;
  if (!TurnOk(turn)) return ERR_CRD_SEGMENT;
  if (d != 2 && d != 3) return ERR_MOVECRD_ARC_DIM;
  if (!PosTypeOk(posType)) return ERR_TYPE_RANGE;
  const ArcCall c{card, moveCrdNo, pAxArray, axNum, trajVel, trajAcc, trajDec, smoothCoef, pEndPos, posType};
  return RunArc(c, [&](const double* cur, double* target, MoveCrdArcInput& in) {
    if (const int32_t rc = Targets(c, cur, target); rc != 0) return rc;
    const double zero[3] = {0.0, 0.0, 0.0};
    CrdVec3 mid{};
    // Unlike the centre in MoveCrdArcCenter, the middle point follows posType; a base of zeros
    // makes Offset a plain range check for absolute values.
    if (const int32_t rc = Offset(posType == 0 ? zero : cur, pMidPos, d, kI32Lo, mid); rc != 0) return rc;
    in = {MoveCrdArcForm::ThreePoint, d, axNum, cur, target, mid, {}, 0.0, 0.0, 0.0, turn};
    return int32_t{0};
  });
}

int32_t MoveCrdArcCenter(CardIdx card, uint16_t moveCrdNo, const uint16_t* pAxArray, int16_t axNum,
                         const double* pCenterPos, const double* pEndPos, int d, int16_t dir, const double* pNormal,
                         double height, int32_t turn, double trajVel, double trajAcc, double trajDec,
                         uint16_t smoothCoef, int16_t posType) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pAxArray == nullptr || pCenterPos == nullptr || pEndPos == nullptr || (d == 3 && pNormal == nullptr)) {
    return ERR_NULL_ARG;
  }
  if (d == 2 && dir != 1 && dir != -1) return ERR_CRD_DIR;
  if (!CountOk(axNum, d)) return ERR_COUNT_RANGE;
  if (!Within(height, kI32Lo, kI32Hi) || !TurnOk(turn)) return ERR_CRD_SEGMENT;
  if (!PosTypeOk(posType)) return ERR_TYPE_RANGE;
  const CrdVec3 normal = d == 2 ? PlanarNormal(dir) : Point(pNormal, 3);
  const ArcCall c{card, moveCrdNo, pAxArray, axNum, trajVel, trajAcc, trajDec, smoothCoef, pEndPos, posType};
  return RunArc(c, [&](const double* cur, double* target, MoveCrdArcInput& in) {
    if (const int32_t rc = Targets(c, cur, target); rc != 0) return rc;
    // The centre is relative to the current position whatever posType says.
    CrdVec3 centre{};
    if (const int32_t rc = Offset(cur, pCenterPos, d, -kI32Hi, centre); rc != 0) return rc;
    in = {MoveCrdArcForm::Centre, d, axNum, cur, target, centre, normal, 0.0, height, 0.0, turn};
    return int32_t{0};
  });
}

int32_t MoveCrdArcRadius(CardIdx card, uint16_t moveCrdNo, const uint16_t* pAxArray, int16_t axNum, double radius,
                         const double* pEndPos, int d, int16_t dir, const double* pNormal, double height,
                         int32_t turn, double trajVel, double trajAcc, double trajDec, uint16_t smoothCoef,
                         int16_t posType) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pAxArray == nullptr || pEndPos == nullptr || (d == 3 && pNormal == nullptr)) return ERR_NULL_ARG;
  if (d == 2 && dir != 1 && dir != -1) return ERR_CRD_DIR;
  if (!CountOk(axNum, d)) return ERR_COUNT_RANGE;
  // A negative radius is allowed and has a meaning: within one turn, a positive one takes the
  // shorter way between the ends, a negative one the longer.
  if (!Within(height, kI32Lo, kI32Hi) || !Within(radius, kI32Lo, kI32Hi) || !TurnOk(turn)) return ERR_CRD_SEGMENT;
  if (!PosTypeOk(posType)) return ERR_TYPE_RANGE;
  const CrdVec3 normal = d == 2 ? PlanarNormal(dir) : Point(pNormal, 3);
  const ArcCall c{card, moveCrdNo, pAxArray, axNum, trajVel, trajAcc, trajDec, smoothCoef, pEndPos, posType};
  return RunArc(c, [&](const double* cur, double* target, MoveCrdArcInput& in) {
    if (const int32_t rc = Targets(c, cur, target); rc != 0) return rc;
    in = {MoveCrdArcForm::Radius, d, axNum, cur, target, {}, normal, radius, height, 0.0, turn};
    return int32_t{0};
  });
}

int32_t MoveCrdArcAngle(CardIdx card, uint16_t moveCrdNo, const uint16_t* pAxArray, const double* pCenterPos,
                        int d, const double* pNormal, double angle, double height, double trajVel, double trajAcc,
                        double trajDec, uint16_t smoothCoef) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pAxArray == nullptr || pCenterPos == nullptr || (d == 3 && pNormal == nullptr)) return ERR_NULL_ARG;
  // An angle of 0 passes here but is refused as degenerate by CrdGeoArcAngle, which reaches the
  // caller as ERR_MOVECRD_GEOMETRY.
  if (!Within(angle, -1e9, 1e9) || !Within(height, kI32Lo, kI32Hi)) return ERR_CRD_SEGMENT;
  // The planar form turns about -z for a negative angle; both take its size.
  const CrdVec3 normal = d == 2 ? PlanarNormal(angle < 0 ? -1 : 1) : Point(pNormal, 3);
  // d stands in for axNum, as this form moves no axes besides those of the arc. The sweep decides
  // where the arc ends, so there are no end values and Targets is not called.
  const ArcCall c{card, moveCrdNo, pAxArray, static_cast<int16_t>(d), trajVel, trajAcc, trajDec, smoothCoef,
                  nullptr, 0};
  return RunArc(c, [&](const double* cur, double*, MoveCrdArcInput& in) {
    CrdVec3 centre{};
    if (const int32_t rc = Offset(cur, pCenterPos, d, kI32Lo, centre); rc != 0) return rc;
    in = {MoveCrdArcForm::Angle, d, d, cur, nullptr, centre, normal, 0.0, height, std::fabs(angle), 0};
    return int32_t{0};
  });
}

}  // namespace zor
