// Plain 3-D vector of the coordinated-motion planner: the system's first,
// second and third axis.  Trivial, so that it can sit in the geometry unions
// of the window records.  Beside it the range test of the family's checks.
#pragma once
#include <cmath>

namespace zor {

// lo <= v <= hi; NaN is outside every range.
constexpr bool Within(double v, double lo, double hi) { return lo <= v && v <= hi; }

struct CrdVec3 {
  double x, y, z;

  constexpr double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
};

constexpr CrdVec3 operator+(const CrdVec3& a, const CrdVec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr CrdVec3 operator-(const CrdVec3& a, const CrdVec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr CrdVec3 operator-(const CrdVec3& a) { return {-a.x, -a.y, -a.z}; }
constexpr CrdVec3 operator*(double s, const CrdVec3& a) { return {s * a.x, s * a.y, s * a.z}; }
constexpr CrdVec3 operator*(const CrdVec3& a, double s) { return s * a; }
constexpr bool operator==(const CrdVec3& a, const CrdVec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

constexpr double Dot(const CrdVec3& a, const CrdVec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
constexpr CrdVec3 Cross(const CrdVec3& a, const CrdVec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double Norm(const CrdVec3& a) { return std::sqrt(Dot(a, a)); }

// Unit vector; a vector shorter than 1e-8 is returned as it is (the planner
// never divides by such a length).
inline CrdVec3 Unit(const CrdVec3& a) {
  const double n = Norm(a);
  return n < 1e-8 ? a : (1.0 / n) * a;
}

inline double Clamp1(double x) { return x < -1.0 ? -1.0 : (x > 1.0 ? 1.0 : x); }

// 0, or -1 when |v| < 1e-8 (out untouched).  len gets |v| in both cases.
inline int CrdVecNormalize(const CrdVec3& v, CrdVec3& out, double& len) {
  len = Norm(v);
  if (len < 1e-8) return -1;
  out = (1.0 / len) * v;
  return 0;
}

}  // namespace zor
