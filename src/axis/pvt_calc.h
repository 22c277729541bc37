// PVT tables on the host: the cubic of each piece of a table from positions
// and times, four ways.  Plain functions without card access; each checks
// its input, allocates once and computes the whole table before anything
// is sent.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace zor::pvt {

inline constexpr double kPvtMinStep = 1e-6;        // shortest time step
inline constexpr double kPvtPercentEps = 1e-10;    // velocity change below which a piece is not split

// The coefficients of a table's entries, count each; the last entry's are 0.
struct PvtCoeffs {
  size_t count = 0;
  std::unique_ptr<double[]> store;  // c3, c2, c1 one after the other (and the spline's work behind)
  const double* c3() const { return store.get(); }
  const double* c2() const { return store.get() + count; }
  const double* c1() const { return store.get() + 2 * count; }
};

// Parabolas chained from rest: each piece has constant acceleration and
// ends at the next point; the velocity runs on continuously.
int32_t PvtComputePt(size_t count, const double* p, const double* T, PvtCoeffs* out);
// Cubic Hermite pieces: both positions and both velocities of each piece.
int32_t PvtComputePvt(size_t count, const double* p, const double* V, const double* T, PvtCoeffs* out);
// Clamped cubic spline through every point with the first derivatives
// startVel at T[0] and endVel at T[count-1].
int32_t PvtComputeComplete(size_t count, const double* p, const double* T, double startVel, double endVel,
                           PvtCoeffs* out);
// (each: 0, ERR_PARAM_RANGE, ERR_PVT_ALLOC; *out holds the table on success)

// The clamped spline's tridiagonal system for the second derivatives at the
// count points, from the steps dt (count - 1): its diagonal and right-hand
// side (count each); both off-diagonals are dt.
void PvtSplineSystem(size_t count, const double* p, const double* dt, double startVel, double endVel, double* diag,
                     double* rhs);
// Solves a tridiagonal system without pivoting (diagonally dominant):
// lower and upper have n - 1 entries, diag, rhs, work and x n each.  x may
// be rhs itself.
void PvtSplineSolve(std::span<const double> lower, std::span<const double> diag, std::span<const double> upper,
                    std::span<const double> rhs, std::span<double> work, std::span<double> x);

// ---------------------------------------------------------------------------
// The percent table: pieces whose velocity change takes a share of their
// time, split into up to three cubics.  It streams through a fixed buffer of
// points and hands out chunks of entries, so it takes no heap whatever the count.

struct PvtChunk {
  int32_t count = 0;
  const double *p = nullptr, *T = nullptr, *c3 = nullptr, *c2 = nullptr, *c1 = nullptr;
};

class PvtPercentBuffer {
 public:
  static constexpr int kFlushAbove = 10;    // points that make a chunk ready
  static constexpr int kCapacity = 14;

  PvtPercentBuffer(double p0, double t0, double startVel);
  // The piece to (p1, t1) with percentage percent (0..100); true when a
  // chunk is ready (Chunk, then Restart).
  bool AddPiece(double p1, double t1, double percent);
  // Every buffered point but the last, with its piece's coefficients.
  PvtChunk Chunk();
  // Keeps only the last point.
  void Restart();
  // Every buffered point, the last one with coefficients 0.
  PvtChunk Final();

 private:
  void Push(double p, double t, double v);
  PvtChunk Fill(int entries);

  int n_ = 0;
  double v_ = 0;  // the running velocity: at the last point
  std::array<double, kCapacity> p_{}, t_{}, vel_{}, c3_{}, c2_{}, c1_{};
};

// 0, ERR_PARAM_RANGE (startVel, or a point's value that is not finite or
// its step below kPvtMinStep) or ERR_PVT_PERCENT (percent[k] outside
// 0..100), startVel first and then point by point; percent[0] is not used.
// count >= 1.
int32_t PvtCheckPercent(size_t count, const double* p, const double* T, const double* percent, double startVel);

// Runs the table through emit(const PvtChunk&) -> int32_t, chunk by chunk;
// the first nonzero result ends it and is returned.
template <class Emit>
int32_t PvtPercentRun(size_t count, const double* p, const double* T, const double* percent, double startVel,
                      Emit&& emit) {
  PvtPercentBuffer buf(p[0], T[0], startVel);
  for (size_t i = 1; i < count; ++i) {
    if (buf.AddPiece(p[i], T[i], percent[i])) {
      if (const int32_t rc = emit(buf.Chunk()); rc != 0) return rc;
      buf.Restart();
    }
  }
  return emit(buf.Final());
}

// Entries of a chunk that are not all finite numbers.
bool PvtChunkFinite(const PvtChunk& c);

}  // namespace zor::pvt
