// Direct coordinated moves: the arc description the card interpolates, its
// computation from the current positions (no card access), and the arc calls.
#pragma once
#include <array>
#include <cstdint>

#include "channel/card.h"
#include "crd/vec.h"

namespace zor {

// The most axes an arc takes.
inline constexpr int kMoveCrdAxisMax = 16;
inline constexpr int kMoveCrdSpiralWords = 16;

// A circular arc or vortex as the card takes it, in its wire order (16 values).
struct MoveCrdSpiral {
  CrdVec3 r0, t0, centre, axis;
  double rise, startRadius, endRadius, spanLength;
};
std::array<double, kMoveCrdSpiralWords> MoveCrdSpiralWords(const MoveCrdSpiral& s);

enum class MoveCrdArcForm : uint8_t { ThreePoint, Centre, Radius, Angle };

// An arc over the first d (2 or 3) of axNum axes; with d = 2 the third
// coordinate of every point is 0.
struct MoveCrdArcInput {
  MoveCrdArcForm form;
  int d;
  int axNum;
  const double* cur;     // axNum current positions
  const double* target;  // axNum absolute targets (not read by the angle form)
  CrdVec3 point;         // absolute centre (centre, angle) or middle point (three-point)
  CrdVec3 normal;        // centre, radius, angle
  double radius;
  double height;  // rise per turn
  double angle;   // angle form, above 0
  int32_t turn;
};

struct MoveCrdArcPlan {
  MoveCrdSpiral spiral;
  uint16_t dims;  // axes that follow the arc: d, or 3 when a third axis rises with a planar arc
  int further;    // axNum - dims axes that move linearly, with their travel
  std::array<double, kMoveCrdAxisMax> travel;
};

// 0; kMoveCrdStraight for a centre arc without sweep (start on the end, no
// turns), which moves as a straight line; ERR_MOVECRD_GEOMETRY when the arc
// cannot be made.
inline constexpr int32_t kMoveCrdStraight = 1;
int32_t MoveCrdPlanArc(const MoveCrdArcInput& in, MoveCrdArcPlan& out);

// The arc calls: checks, then under the DspCmd mutex the position read and
// the arc (or the straight move).  Raw results.
int32_t MoveCrdArcThreePoint(CardIdx card, uint16_t moveCrdNo, const uint16_t* pAxArray, int16_t axNum,
                             const double* pMidPos, const double* pEndPos, int32_t turn, double trajVel,
                             double trajAcc, double trajDec, uint16_t smoothCoef, uint16_t arcDimension,
                             int16_t posType);
// Planar (d 2, normal (0, 0, dir)) and spatial (d 3) centre arcs; pNormal null
// for the planar form, where dir is checked instead.
int32_t MoveCrdArcCenter(CardIdx card, uint16_t moveCrdNo, const uint16_t* pAxArray, int16_t axNum,
                         const double* pCenterPos, const double* pEndPos, int d, int16_t dir, const double* pNormal,
                         double height, int32_t turn, double trajVel, double trajAcc, double trajDec,
                         uint16_t smoothCoef, int16_t posType);
int32_t MoveCrdArcRadius(CardIdx card, uint16_t moveCrdNo, const uint16_t* pAxArray, int16_t axNum, double radius,
                         const double* pEndPos, int d, int16_t dir, const double* pNormal, double height,
                         int32_t turn, double trajVel, double trajAcc, double trajDec, uint16_t smoothCoef,
                         int16_t posType);
int32_t MoveCrdArcAngle(CardIdx card, uint16_t moveCrdNo, const uint16_t* pAxArray, const double* pCenterPos,
                        int d, const double* pNormal, double angle, double height, double trajVel, double trajAcc,
                        double trajDec, uint16_t smoothCoef);

}  // namespace zor
