#include "axis/pvt_calc.h"

#include <cmath>
#include <new>

#include "axis/cam_curve.h"
#include "zor/zor.h"
#include "zor/zor_pvt.h"

namespace zor::pvt {

namespace {

// One block of `doubles` values for a table of count entries, or false.
bool Allocate(size_t count, size_t doubles, PvtCoeffs* out) {
  // The nothrow form turns a failed allocation into a false return. The values start
  // uninitialised, so every coefficient has to be written before Finish tests them.
  out->store.reset(new (std::nothrow) double[doubles]);
  out->count = out->store ? count : 0;
  return out->store != nullptr;
}

bool AllFinite(const double* v, size_t n) {
  for (size_t k = 0; k < n; ++k) {
    if (!std::isfinite(v[k])) return false;
  }
  return true;
}

// The last entry carries no piece; a table whose coefficients overflowed is refused.
int32_t Finish(PvtCoeffs* out) {
  const size_t n = out->count;
  double* s = out->store.get();
  // Needs count >= 1, and must precede the test below, because the last slots hold leftovers or
  // were never written. With n = 4 these are indices 3, 7 and 11.
  s[n - 1] = s[2 * n - 1] = s[3 * n - 1] = 0;
  if (AllFinite(s, 3 * n)) return 0;
  out->store.reset();
  out->count = 0;
  return ERR_PARAM_RANGE;
}

// Point by point: ERR_PARAM_RANGE for a value that is not a finite number
// or a time step below kPvtMinStep up to the point, then ERR_PVT_PERCENT for
// its percent outside 0..100 (from the second point on); v and percent may
// be null.
int32_t PvtCheckPoints(size_t count, const double* p, const double* T, const double* v,
                       const double* percent = nullptr) {
  for (size_t i = 0; i < count; ++i) {
    if (!std::isfinite(p[i]) || !std::isfinite(T[i]) || (v != nullptr && !std::isfinite(v[i]))) return ERR_PARAM_RANGE;
    if (i == 0) continue;
    if (!(T[i] - T[i - 1] >= kPvtMinStep)) return ERR_PARAM_RANGE;
    // Written as a negation so that a NaN percent, which the finite test above doesn't cover, is
    // refused as well.
    if (percent != nullptr && !(0 <= percent[i] && percent[i] <= 100)) return ERR_PVT_PERCENT;
  }
  return 0;
}

// The cubic Hermite coefficients of the n pieces between n + 1 points.
void PvtHermite(size_t n, const double* p, const double* V, const double* T, double* c3, double* c2, double* c1) {
  // Example: dt = 2, dp = 4 and both velocities 0 give c1 = 0, c2 = 3, c3 = -1; at t = 2 that is
  // 12 - 8 = 4 with slope 0.
  for (size_t i = 0; i < n; ++i) {
    const double dt = T[i + 1] - T[i];
    const double dp = p[i + 1] - p[i];
    c1[i] = V[i];
    c2[i] = ((dp * 3 / dt - V[i + 1]) - V[i] * 2) / dt;
    c3[i] = ((V[i + 1] + V[i]) - dp * 2 / dt) / dt / dt;
  }
}

}  // namespace

int32_t PvtComputePt(size_t count, const double* p, const double* T, PvtCoeffs* out) {
  if (const int32_t rc = PvtCheckPoints(count, p, T, nullptr); rc != 0) return rc;
  if (!Allocate(count, 3 * count, out)) return ERR_PVT_ALLOC;
  double* c3 = out->store.get();
  double* c2 = c3 + count;
  double* c1 = c2 + count;
  double v = 0;
  // With p = 0, 1, 2 at T = 0, 1, 2 the first piece gets c2 = 1 and ends at velocity 2; the second
  // gets c1 = 2, c2 = -1 and ends at 0. Evenly spaced points can therefore still make the velocity
  // swing.
  for (size_t i = 0; i + 1 < count; ++i) {
    const double dt = T[i + 1] - T[i];
    c1[i] = v;
    c2[i] = (p[i + 1] - p[i] - v * dt) / dt / dt;
    c3[i] = 0;
    v += 2 * c2[i] * dt;
  }
  return Finish(out);
}

int32_t PvtComputePvt(size_t count, const double* p, const double* V, const double* T, PvtCoeffs* out) {
  if (const int32_t rc = PvtCheckPoints(count, p, T, V); rc != 0) return rc;
  if (!Allocate(count, 3 * count, out)) return ERR_PVT_ALLOC;
  double* c3 = out->store.get();
  PvtHermite(count - 1, p, V, T, c3, c3 + count, c3 + 2 * count);
  return Finish(out);
}

// Needs count >= 2, since the end rows use the first and last step. For p = 0, 1, 0, unit steps
// and zero end velocities, diag is 2, 4, 2 and rhs is 6, -12, 6, which solves to M = 6, -6, 6.
void PvtSplineSystem(size_t count, const double* p, const double* dt, double startVel, double endVel, double* diag,
                     double* rhs) {
  const size_t n = count - 1;
  double slopePrev = (p[1] - p[0]) / dt[0];
  diag[0] = 2 * dt[0];
  rhs[0] = (slopePrev - startVel) * 6;
  for (size_t i = 1; i < n; ++i) {
    const double slope = (p[i + 1] - p[i]) / dt[i];
    diag[i] = 2 * (dt[i - 1] + dt[i]);
    rhs[i] = (slope - slopePrev) * 6;
    slopePrev = slope;
  }
  diag[n] = 2 * dt[n - 1];
  rhs[n] = (endVel - slopePrev) * 6;
}

void PvtSplineSolve(std::span<const double> lower, std::span<const double> diag, std::span<const double> upper,
                    std::span<const double> rhs, std::span<double> work, std::span<double> x) {
  const size_t n = diag.size();
  if (n == 0) return;
  // Forward elimination: work holds the reduced upper diagonal, x the reduced
  // right-hand side.  Both divide by the row's reduced diagonal, never multiply
  // by its reciprocal, so the solution is bit for bit the Thomas formulas'.
  if (n > 1) work[0] = upper[0] / diag[0];
  x[0] = rhs[0] / diag[0];
  for (size_t i = 1; i < n; ++i) {
    const double a = lower[i - 1];
    const double d = diag[i] - a * work[i - 1];
    if (i + 1 < n) work[i] = upper[i] / d;
    x[i] = (rhs[i] - a * x[i - 1]) / d;
  }
  for (size_t i = n - 1; i-- > 0;) x[i] -= work[i] * x[i + 1];
}

int32_t PvtComputeComplete(size_t count, const double* p, const double* T, double startVel, double endVel,
                           PvtCoeffs* out) {
  if (const int32_t rc = PvtCheckPoints(count, p, T, nullptr); rc != 0) return rc;
  if (!std::isfinite(startVel) || !std::isfinite(endVel)) return ERR_PARAM_RANGE;
  // One block: c3, c2, c1 and the steps.  While the system is solved c1
  // holds its diagonal, c3 the solver's work and c2 the right-hand side,
  // then the second derivatives M.
  if (!Allocate(count, 4 * count, out)) return ERR_PVT_ALLOC;
  const size_t n = count - 1;
  double* c3 = out->store.get();
  double* c2 = c3 + count;
  double* c1 = c2 + count;
  double* dt = c1 + count;
  for (size_t i = 0; i < n; ++i) dt[i] = T[i + 1] - T[i];
  PvtSplineSystem(count, p, dt, startVel, endVel, c1, c2);
  const std::span<const double> steps(dt, n);
  PvtSplineSolve(steps, std::span<const double>(c1, count), steps, std::span<const double>(c2, count),
                 std::span<double>(c3, count), std::span<double>(c2, count));
  // M aliases c2, so the loop below must run upwards: M[i + 1] is still a full second derivative
  // when step i reads it.
  const double* M = c2;
  for (size_t i = 0; i < n; ++i) {
    const double h = dt[i];
    const double dM = M[i + 1] - M[i];
    c3[i] = dM / (h * 6);
    c1[i] = (p[i + 1] - p[i]) / h - h * M[i] * 0.5 - dM * h / 6;
    c2[i] = M[i] * 0.5;  // M[i] is not read again
  }
  return Finish(out);
}

// ---------------------------------------------------------------------------

PvtPercentBuffer::PvtPercentBuffer(double p0, double t0, double startVel) : v_(startVel) { Push(p0, t0, startVel); }

// No bounds check: room depends on the caller restarting once AddPiece returns true. From at most
// 10 points, a piece adds up to three, giving 13 of the 14 slots.
void PvtPercentBuffer::Push(double p, double t, double v) {
  p_[static_cast<size_t>(n_)] = p;
  t_[static_cast<size_t>(n_)] = t;
  vel_[static_cast<size_t>(n_)] = v;
  ++n_;
}

bool PvtPercentBuffer::AddPiece(double p1, double t1, double percent) {
  const size_t last = static_cast<size_t>(n_ - 1);
  const double p0 = p_[last], t0 = t_[last];
  const double dt = t1 - t0;
  const double vE = (p1 - p0) * 2 / dt - v_;
  cam::CamPoint inner[2];
  const int added =
      cam::PercentSplit(t0, p0, v_, vE, dt, percent / 100, kPvtPercentEps, cam::PercentSum::RiseFirst, inner);
  for (int k = 0; k < added; ++k) Push(inner[k].y, inner[k].x, inner[k].v);
  Push(p1, t1, vE);
  v_ = vE;
  return n_ > kFlushAbove;
}

// The chunk points into this buffer's own arrays, so it must be consumed before the next Push or
// Restart overwrites them.
PvtChunk PvtPercentBuffer::Fill(int entries) {
  PvtHermite(static_cast<size_t>(n_ - 1), p_.data(), vel_.data(), t_.data(), c3_.data(), c2_.data(), c1_.data());
  return PvtChunk{entries, p_.data(), t_.data(), c3_.data(), c2_.data(), c1_.data()};
}

// The last point is held back because its piece isn't known yet; after Restart it becomes the
// first entry of the next chunk.
PvtChunk PvtPercentBuffer::Chunk() { return Fill(n_ - 1); }

void PvtPercentBuffer::Restart() {
  const size_t last = static_cast<size_t>(n_ - 1);
  const double p = p_[last], t = t_[last], v = vel_[last];
  n_ = 0;
  Push(p, t, v);
}

PvtChunk PvtPercentBuffer::Final() {
  const size_t last = static_cast<size_t>(n_ - 1);
  PvtChunk c = Fill(n_);
  // Fill computes no piece for the last point, so its slots may hold values from an earlier chunk.
  // The chunk refers to these arrays and sees the zeros.
  c3_[last] = c2_[last] = c1_[last] = 0;
  return c;
}

int32_t PvtCheckPercent(size_t count, const double* p, const double* T, const double* percent, double startVel) {
  if (!std::isfinite(startVel)) return ERR_PARAM_RANGE;
  return PvtCheckPoints(count, p, T, nullptr, percent);
}

// True when every value is finite. Finite input can still overflow while velocities and
// coefficients are computed, and split points are computed too, so p and T are tested along with
// the coefficients.
bool PvtChunkFinite(const PvtChunk& c) {
  const auto n = static_cast<size_t>(c.count);
  return AllFinite(c.p, n) && AllFinite(c.T, n) && AllFinite(c.c3, n) && AllFinite(c.c2, n) && AllFinite(c.c1, n);
}

}  // namespace zor::pvt
