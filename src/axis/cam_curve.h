// Cam curves on the host: the six segment kinds between key points, split
// into pieces where a kind needs it, each piece a polynomial in the master
// distance from its start.  Plain functions, no card access, no allocation.
#pragma once
#include <array>
#include <cstdint>

#include "zor/zor_cam.h"

namespace zor::cam {

// A point of a curve: master x, slave y and the slave's derivatives v, a, j
// with respect to the master.
struct CamPoint {
  double x = 0, y = 0, v = 0, a = 0, j = 0;
};

// A segment split into count - 1 pieces: points[0] is the start, points[count-1] the end.
struct CamSplit {
  std::array<CamPoint, 4> points{};
  int count = 0;
};

// c[0] + c[1] t + ... + c[degree] t^degree; the coefficients above the degree are 0.
struct CamPoly {
  std::array<double, 8> c{};
  int degree = 1;
};

// Position, velocity, acceleration and jerk.
using CamDist = std::array<double, 4>;

inline constexpr double kCamMinStep = 1e-6;  // master steps, and the fit tolerances of Parab and Percent

constexpr bool CamTypeValid(int16_t type) { return type >= CAM_CURVE_LINE && type <= CAM_CURVE_PLOY7; }
// Floats a key point of the type carries after master and slave: Line none;
// Parab, Percent and Ploy3 vel; Ploy5 vel and acc; Ploy7 vel, acc and jerk.
// -1 for a type outside 0..5.
constexpr int CamExtraFloats(int16_t type) {
  switch (type) {
    case CAM_CURVE_LINE: return 0;
    case CAM_CURVE_PARAB:
    case CAM_CURVE_PERCENT:
    case CAM_CURVE_PLOY3: return 1;
    case CAM_CURVE_PLOY5: return 2;
    case CAM_CURVE_PLOY7: return 3;
    default: return -1;
  }
}
int CamCurveDegree(int16_t type);

// The order in which the first inner point's position is summed from the
// start y0, the rise q^2 / (2 - q) / 12 (vE - v) L and the drift v h: the
// cam curve's (y0 + rise) + drift, the PVT table's y0 + (rise + drift).  The
// two differ in the last bits.
enum class PercentSum : uint8_t { StartFirst, RiseFirst };

// The split of a velocity change from v to vE over the length L starting at
// (x0, y0), with the share q (0..1) of L taken by the changing parts: the
// acceleration rises linearly over h = q L / 2, stays over (1 - q) L and
// falls over h.  Writes the inner points (0, 1 or 2) and returns their count;
// none when q <= 0 or |vE - v| < eps.  The PVT percent table uses it with
// time for x.
int PercentSplit(double x0, double y0, double v, double vE, double L, double q, double eps, PercentSum sum,
                 CamPoint inner[2]);

// The pieces of one segment of kind type from s to e (Parab: two parabolas
// when one cannot meet e's velocity; Percent: e.v is the percentage and is
// replaced by the end velocity the segment leaves).
CamSplit CamCurveSplit(int16_t type, const CamPoint& s, const CamPoint& e);

// The polynomial of one piece from a to b in the kind's degree.
CamPoly CamCurveCoeffs(const CamPoint& a, const CamPoint& b, int16_t type);

// Position and three derivatives at t (master distance from the piece's start).
CamDist CamCurveEval(const CamPoly& poly, double t);

// The whole evaluation at masterPos of the curve that count key points and
// their curve types describe: 0 and *out, or ERR_COUNT_RANGE,
// ERR_CAM_MASTER_RANGE, ERR_CAM_MASTER_ORDER, ERR_CAM_CURVE_TYPE, or
// ERR_PARAM_RANGE (a percentage outside 0..100, or a value of the segment
// that is not a finite number).  *out is written only on success.
int32_t CamTableEval(int32_t count, const int16_t* types, const TKeyPointParam* points, double masterPos,
                     CamDist* out);

}  // namespace zor::cam
