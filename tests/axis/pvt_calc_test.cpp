// PVT table computation without a card: the spline against figures of an
// independent clamped cubic spline and against its defining properties over
// random tables, the tridiagonal solve against a dense elimination, the
// chained, Hermite and percent tables by what their pieces must meet, and
// the spline and percent tables bit for bit against their formulas.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "axis/pvt_calc.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

using pvt::PvtCoeffs;

// Position, velocity and acceleration of entry i's piece at tau.
struct Piece {
  // Members run in ascending powers, the reverse of the c3, c2, c1 order in which tables store
  // them. p is the position at tau 0, c1 the velocity there and c2 half the acceleration there.
  double p, c1, c2, c3;
  // Horner form. The argument is the time since the entry's own T, so callers pass a difference of
  // two table times, never an absolute time.
  double Pos(double t) const { return ((c3 * t + c2) * t + c1) * t + p; }
  double Vel(double t) const { return (3 * c3 * t + 2 * c2) * t + c1; }
  // The factor 2 comes from differentiating c2 * t * t twice: a piece with c2 = 1 and c3 = 0 has
  // the constant acceleration 2.
  double Acc(double t) const { return 6 * c3 * t + 2 * c2; }
};

// Five parallel columns with one element per table entry. Their lengths must stay equal, because
// size() looks at p alone and At() indexes the others with the same i.
struct Table {
  std::vector<double> p, T, c3, c2, c1;
  size_t size() const { return p.size(); }
  Piece At(size_t i) const { return {p[i], c1[i], c2[i], c3[i]}; }
  // Appends the first c.count entries of a chunk to all five columns. The values are copied, so
  // the table no longer depends on the chunk's arrays once this returns.
  void Add(const pvt::PvtChunk& c) {
    for (int32_t k = 0; k < c.count; ++k) {
      p.push_back(c.p[k]), T.push_back(c.T[k]), c3.push_back(c.c3[k]), c2.push_back(c.c2[k]), c1.push_back(c.c1[k]);
    }
  }
};

// Joins the caller's points with the computed coefficients. c.count must equal p.size(), or At()
// would index past the end of a coefficient column.
Table FromCoeffs(const std::vector<double>& p, const std::vector<double>& T, const PvtCoeffs& c) {
  Table t{p, T, {}, {}, {}};
  t.c3.assign(c.c3(), c.c3() + c.count);
  t.c2.assign(c.c2(), c.c2() + c.count);
  t.c1.assign(c.c1(), c.c1() + c.count);
  return t;
}

// Each piece ends on the next point; derivatives up to `orders` run on
// across the points; the last entry carries no piece.
void ExpectChained(const Table& t, int orders, double tol) {
  // The bound is written as i + 1 < size() because size() is unsigned and size() - 1 would wrap at
  // 0. The line after the loop does subtract, so the table needs at least one entry.
  for (size_t i = 0; i + 1 < t.size(); ++i) {
    const Piece a = t.At(i), b = t.At(i + 1);
    const double h = t.T[i + 1] - t.T[i];
    // Makes the tolerance relative for large positions and absolute near 0: with tol 1e-8 and a
    // point at 50 the position may be off by 5.1e-7.
    const double scale = 1 + std::fabs(t.p[i + 1]);
    EXPECT_NEAR(a.Pos(h), t.p[i + 1], tol * scale) << "entry " << i;
    if (i + 2 < t.size()) {  // the last entry's coefficients are 0, not a piece
      if (orders >= 1) {
        EXPECT_NEAR(a.Vel(h), b.Vel(0), tol * (1 + std::fabs(b.c1))) << i;
      }
      if (orders >= 2) {
        EXPECT_NEAR(a.Acc(h), b.Acc(0), tol * (1 + std::fabs(b.c2))) << i;
      }
    }
  }
  const size_t last = t.size() - 1;
  EXPECT_EQ(t.c3[last], 0);
  EXPECT_EQ(t.c2[last], 0);
  EXPECT_EQ(t.c1[last], 0);
}

TEST(PvtSpline, MatchesAnIndependentClampedSpline) {
  const std::vector<double> p = {0, 1, 4, 2, 5}, T = {0, 0.5, 1.7, 2, 3.1};
  PvtCoeffs c;
  ASSERT_EQ(pvt::PvtComputeComplete(5, p.data(), T.data(), 0.3, -1, &c), 0);
  const Table t = FromCoeffs(p, T, c);
  // These figures can be checked by hand over the first step of 0.5: 0.134609 + 0.715391 + 0.15 =
  // 1, the second point, and c2[0] + 3 * c3[0] * 0.5 = 4.476869, which is c2[1].
  EXPECT_NEAR(t.c3[0], 1.076869148102, 1e-11);
  EXPECT_NEAR(t.c2[0], 2.861565425949, 1e-11);
  EXPECT_NEAR(t.c1[0], 0.3, 1e-12);
  EXPECT_NEAR(t.c3[1], -4.751014072742, 1e-11);
  EXPECT_NEAR(t.c2[1], 4.476869148102, 1e-11);
  EXPECT_NEAR(t.c1[1], 3.969217287026, 1e-11);
  // The end velocity is not stored anywhere, so it is evaluated at the end of the last real piece,
  // entry 3, after 1.1 time units.
  EXPECT_NEAR(t.At(3).Vel(T[4] - T[3]), -1, 1e-12);
}

TEST(PvtSpline, RandomTablesInterpolateWithClampedEndsAndTwoContinuousDerivatives) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> step(1e-3, 2), pos(-50, 50), vel(-5, 5);
  // Two points are the smallest table: one cubic without an inner join, so only the end conditions
  // and the end position are tested.
  for (size_t n : {2u, 3u, 7u, 100u, 5000u}) {
    SCOPED_TRACE(n);
    std::vector<double> p(n), T(n);
    double t = pos(rng);
    // T[i] takes t before the step is added. Steps are at least 1e-3, so times rise strictly and
    // stay clear of the refused steps below 1e-6; the first time may be negative.
    for (size_t i = 0; i < n; ++i) p[i] = pos(rng), T[i] = t, t += step(rng);
    const double v0 = vel(rng), v1 = vel(rng);
    PvtCoeffs c;
    ASSERT_EQ(pvt::PvtComputeComplete(n, p.data(), T.data(), v0, v1, &c), 0);
    const Table tab = FromCoeffs(p, T, c);
    ExpectChained(tab, 2, 1e-8);
    EXPECT_NEAR(tab.c1[0], v0, 1e-9);
    EXPECT_NEAR(tab.At(n - 2).Vel(T[n - 1] - T[n - 2]), v1, 1e-7);
  }
}

TEST(PvtSpline, SolveAgreesWithDenseElimination) {
  std::mt19937 rng(3);
  std::uniform_real_distribution<double> u(-1, 1);
  for (size_t n : {1u, 2u, 5u, 40u}) {
    // The two side diagonals have one element fewer than the main one and are empty for n = 1. All
    // vectors are sized here, before the solve.
    std::vector<double> lo(n ? n - 1 : 0), up(lo.size()), diag(n), rhs(n), work(n), x(n);
    for (auto& v : lo) v = u(rng);
    for (auto& v : up) v = u(rng);
    // The main diagonal is at least 2 while the two neighbours in a row add up to at most 2 in
    // magnitude, which keeps an elimination without row exchanges stable.
    for (size_t i = 0; i < n; ++i) diag[i] = 3 + u(rng), rhs[i] = 10 * u(rng);
    pvt::PvtSplineSolve(lo, diag, up, rhs, work, x);
    // Dense Gauss-Jordan with partial pivoting on the full matrix.
    std::vector<std::vector<double>> m(n, std::vector<double>(n + 1, 0));
    for (size_t i = 0; i < n; ++i) {
      m[i][i] = diag[i];
      if (i > 0) m[i][i - 1] = lo[i - 1];
      if (i + 1 < n) m[i][i + 1] = up[i];
      // Column n holds the right-hand side, so the row operations below carry it along.
      m[i][n] = rhs[i];
    }
    for (size_t col = 0; col < n; ++col) {
      size_t piv = col;
      for (size_t r = col + 1; r < n; ++r) {
        if (std::fabs(m[r][col]) > std::fabs(m[piv][col])) piv = r;
      }
      std::swap(m[col], m[piv]);
      for (size_t r = 0; r < n; ++r) {
        // Clearing the column in the rows above as well as below the pivot leaves a diagonal
        // matrix. Each unknown is then one division, with no back substitution.
        if (r == col) continue;
        const double f = m[r][col] / m[col][col];
        // Columns left of col are already 0 in the pivot row, so the update can start at col. f is
        // taken beforehand because the first pass overwrites m[r][col].
        for (size_t k = col; k <= n; ++k) m[r][k] -= f * m[col][k];
      }
    }
    for (size_t i = 0; i < n; ++i) EXPECT_NEAR(x[i], m[i][n] / m[i][i], 1e-12) << n << " row " << i;
    // In place: the solution over the right-hand side.
    std::vector<double> inplace = rhs;
    // work still holds values from the first solve, so the result must not depend on its initial
    // contents. The comparison is exact: sharing one vector for input and output may not change a
    // single bit.
    pvt::PvtSplineSolve(lo, diag, up, inplace, work, inplace);
    EXPECT_EQ(inplace, x);
  }
}

TEST(PvtTables, PtChainsParabolasFromRest) {
  const std::vector<double> p = {0, 1, 2, 3}, T = {0, 1, 2, 3};
  PvtCoeffs c;
  ASSERT_EQ(pvt::PvtComputePt(4, p.data(), T.data(), &c), 0);
  const Table t = FromCoeffs(p, T, c);
  // From rest, each unit step in unit time: acceleration +2, -2, +2.
  EXPECT_EQ(t.c1, (std::vector<double>{0, 2, 0, 0}));
  // c2 is half the acceleration. Piece 0 starts at velocity 0, needs c2 = 1 and ends at velocity
  // 2; piece 1 starts at 2 and needs 1 - 2 = -1, which brings it back to 0.
  EXPECT_EQ(t.c2, (std::vector<double>{1, -1, 1, 0}));
  EXPECT_EQ(t.c3, (std::vector<double>{0, 0, 0, 0}));

  std::mt19937 rng(5);
  std::uniform_real_distribution<double> u(0.01, 1);
  std::vector<double> rp(30), rT(30);
  for (size_t i = 0; i < 30; ++i) rp[i] = u(rng) * 10, rT[i] = (i ? rT[i - 1] : 0) + u(rng);
  // c already holds the four-entry result, so the computation has to replace both its count and
  // its contents.
  ASSERT_EQ(pvt::PvtComputePt(30, rp.data(), rT.data(), &c), 0);
  const Table r = FromCoeffs(rp, rT, c);
  // Only position and velocity are checked across the joins: the acceleration of chained parabolas
  // jumps from piece to piece.
  ExpectChained(r, 1, 1e-9);
  for (double c3 : r.c3) EXPECT_EQ(c3, 0);
}

TEST(PvtTables, PvtMeetsPositionsAndVelocities) {
  const std::vector<double> p = {0, 1, -2, 0.5}, V = {0.5, -1, 0, 2}, T = {0, 0.7, 1.5, 3};
  PvtCoeffs c;
  ASSERT_EQ(pvt::PvtComputePvt(4, p.data(), V.data(), T.data(), &c), 0);
  const Table t = FromCoeffs(p, T, c);
  ExpectChained(t, 1, 1e-12);
  // ExpectChained skips the velocity at the last point. This loop covers it, since the end of
  // piece 2 is compared with V[3] = 2.
  for (size_t i = 0; i + 1 < 4; ++i) {
    EXPECT_NEAR(t.At(i).Vel(0), V[i], 1e-12);
    EXPECT_NEAR(t.At(i).Vel(T[i + 1] - T[i]), V[i + 1], 1e-12);
  }
}

TEST(PvtTables, InputsThatAreRefused) {
  const double nan = std::nan("");
  struct Case {
    const char* name;
    std::vector<double> p, T;
    double v0;
  };
  const std::vector<Case> cases = {
      {"step below 1e-6", {0, 1}, {0, 0.0000005}, 0},
      {"equal times", {0, 1, 2}, {0, 1, 1}, 0},
      {"decreasing times", {0, 1, 2}, {0, 1, 0.5}, 0},
      {"nan position", {0, nan, 2}, {0, 1, 2}, 0},
      {"infinite time", {0, 1, 2}, {0, 1, INFINITY}, 0},
      {"nan time", {0, 1, 2}, {0, nan, 2}, 0},
      {"nan start velocity", {0, 1}, {0, 1}, nan},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    PvtCoeffs c;
    const size_t n = k.p.size();
    // These two functions take no start velocity, and the points of the nan start velocity case
    // are valid by themselves, so they would accept it.
    if (std::isfinite(k.v0)) {
      EXPECT_EQ(pvt::PvtComputePt(n, k.p.data(), k.T.data(), &c), ERR_PARAM_RANGE);
      // The positions double as velocities, so the nan position case also feeds in a nan velocity.
      EXPECT_EQ(pvt::PvtComputePvt(n, k.p.data(), k.p.data(), k.T.data(), &c), ERR_PARAM_RANGE);
    }
    EXPECT_EQ(pvt::PvtComputeComplete(n, k.p.data(), k.T.data(), k.v0, 0, &c), ERR_PARAM_RANGE);
    std::vector<double> pct(n, 50);
    EXPECT_EQ(pvt::PvtCheckPercent(n, k.p.data(), k.T.data(), pct.data(), k.v0), ERR_PARAM_RANGE);
  }
  // Coefficients that overflow are refused as well.
  const std::vector<double> big = {-1e308, 1e308}, t01 = {0, 1e-6};
  PvtCoeffs c;
  // Each position is finite, but their difference of 2e308 exceeds the largest double and becomes
  // infinite.
  EXPECT_EQ(pvt::PvtComputePt(2, big.data(), t01.data(), &c), ERR_PARAM_RANGE);
}

// Collects the chunks handed to the callback into one table and, when chunks is given, records the
// size of each. The callback returns 0 every time, and the run as a whole must then return 0.
Table RunPercent(const std::vector<double>& p, const std::vector<double>& T, const std::vector<double>& pct,
                 double v0, std::vector<int32_t>* chunks = nullptr) {
  Table t;
  EXPECT_EQ(pvt::PvtPercentRun(p.size(), p.data(), T.data(), pct.data(), v0, [&](const pvt::PvtChunk& c) {
              if (chunks) chunks->push_back(c.count);
              t.Add(c);
              return 0;
            }),
            0);
  return t;
}

TEST(PvtPercent, SplitsPiecesIntoSmoothVelocityChanges) {
  std::vector<double> p(20), T(20);
  for (int i = 0; i < 20; ++i) p[static_cast<size_t>(i)] = i, T[static_cast<size_t>(i)] = i;
  std::vector<int32_t> chunks;
  // The velocity alternates between 0 and 2: every piece splits in three.
  const Table t = RunPercent(p, T, std::vector<double>(20, 50), 0, &chunks);
  // 19 pieces of three entries plus the last point make 58. A chunk of 12 holds four whole pieces,
  // and the final 10 are three pieces and the last point.
  EXPECT_EQ(chunks, (std::vector<int32_t>{12, 12, 12, 12, 10}));
  ASSERT_EQ(t.size(), 58u);
  ExpectChained(t, 2, 1e-12);
  for (size_t k = 0; k + 1 < t.size(); k += 3) {
    EXPECT_NEAR(t.T[k], static_cast<double>(k / 3), 1e-15);       // an original point
    EXPECT_NEAR(t.T[k + 1] - t.T[k], 0.25, 1e-15);                 // a quarter in
    EXPECT_NEAR(t.At(k).Acc(0), 0, 1e-12);                         // from no acceleration
    // The acceleration rises for 0.25, holds for 0.5 and falls for 0.25. To change the velocity by
    // 2 it must hold at 2 / 0.75, about 2.67.
    EXPECT_NEAR(t.c3[k + 1], 0, 1e-12);                            // a constant middle part
  }
}

TEST(PvtPercent, PercentZeroAndHundred) {
  const std::vector<double> p = {0, 1, 3, 4}, T = {0, 1, 2, 3};
  // 0 %: parabolas, no added points.
  Table t = RunPercent(p, T, {0, 0, 0, 0}, 0);
  ASSERT_EQ(t.size(), 4u);
  ExpectChained(t, 1, 1e-12);
  for (double c3 : t.c3) EXPECT_NEAR(c3, 0, 1e-12);
  // 100 %: one point at the middle of each piece whose velocity changes
  // (0 -> 2, 2 -> 2, 2 -> 0): the second piece stays whole.
  t = RunPercent(p, T, {0, 100, 100, 100}, 0);
  EXPECT_EQ(t.T, (std::vector<double>{0, 0.5, 1, 2, 2.5, 3}));
  ExpectChained(t, 2, 1e-12);
}

// ---- bit for bit: each table against its formulas, typed here in the order
// in which they are written, over random tables

struct Entry {
  double p, T, c3, c2, c1;
  bool operator==(const Entry&) const = default;
};
void PrintTo(const Entry& e, std::ostream* os) {
  char text[160];
  std::snprintf(text, sizeof text, "(%a, %a, %a, %a, %a)", e.p, e.T, e.c3, e.c2, e.c1);
  *os << text;
}

std::vector<Entry> Entries(const Table& t) {
  std::vector<Entry> out;
  for (size_t k = 0; k < t.size(); ++k) out.push_back({t.p[k], t.T[k], t.c3[k], t.c2[k], t.c1[k]});
  return out;
}

// The clamped spline: the system for the second derivatives M, the Thomas
// algorithm (c' and d' divided by their pivots), then the coefficients.
std::vector<Entry> SplineByItsFormulas(const std::vector<double>& p, const std::vector<double>& T, double startVel,
                                       double endVel) {
  const size_t N = p.size(), n = N - 1;
  std::vector<double> dt(n), dp(n);
  for (size_t i = 0; i < n; ++i) dt[i] = T[i + 1] - T[i], dp[i] = p[i + 1] - p[i];
  std::vector<double> b(N), r(N);
  b[0] = 2 * dt[0];
  r[0] = (dp[0] / dt[0] - startVel) * 6;
  for (size_t i = 1; i < n; ++i) {
    b[i] = 2 * (dt[i - 1] + dt[i]);
    r[i] = (dp[i] / dt[i] - dp[i - 1] / dt[i - 1]) * 6;
  }
  b[n] = 2 * dt[n - 1];
  r[n] = (endVel - dp[n - 1] / dt[n - 1]) * 6;
  // a_(i-1) = c_(i-1) = dt_(i-1)
  std::vector<double> cp(N), dq(N), M(N);
  cp[0] = dt[0] / b[0];
  for (size_t i = 1; i + 1 < N; ++i) cp[i] = dt[i] / (b[i] - dt[i - 1] * cp[i - 1]);
  dq[0] = r[0] / b[0];
  for (size_t i = 1; i < N; ++i) dq[i] = (r[i] - dt[i - 1] * dq[i - 1]) / (b[i] - dt[i - 1] * cp[i - 1]);
  M[N - 1] = dq[N - 1];
  for (size_t i = N - 1; i-- > 0;) M[i] = dq[i] - cp[i] * M[i + 1];
  std::vector<Entry> out;
  for (size_t i = 0; i < n; ++i) {
    out.push_back({p[i], T[i], (M[i + 1] - M[i]) / (dt[i] * 6), M[i] * 0.5,
                   dp[i] / dt[i] - dt[i] * M[i] * 0.5 - (M[i + 1] - M[i]) * dt[i] / 6});
  }
  out.push_back({p[n], T[n], 0, 0, 0});
  return out;
}

// The percent table: points A and B added in each piece, the buffer's
// pieces as cubic Hermite pieces, sent when it holds more than 10 points.
std::vector<Entry> PercentByItsFormulas(const std::vector<double>& p, const std::vector<double>& T,
                                        const std::vector<double>& percent, double startVel) {
  struct Point {
    double p, t, v;
  };
  std::vector<Entry> out;
  std::vector<Point> buf = {{p[0], T[0], startVel}};
  const auto send = [&](size_t entries) {
    for (size_t k = 0; k < entries; ++k) {
      Entry e{buf[k].p, buf[k].t, 0, 0, 0};
      if (k + 1 < buf.size()) {
        const double dt = buf[k + 1].t - buf[k].t, dp = buf[k + 1].p - buf[k].p;
        e.c1 = buf[k].v;
        e.c2 = ((dp * 3 / dt - buf[k + 1].v) - buf[k].v * 2) / dt;
        e.c3 = ((buf[k + 1].v + buf[k].v) - dp * 2 / dt) / dt / dt;
      }
      out.push_back(e);
    }
  };
  double v = startVel;
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    const double dt = T[i + 1] - T[i], dp = p[i + 1] - p[i];
    const double q = percent[i + 1] / 100;
    const double vE = dp * 2 / dt - v;
    if (q > 0 && std::fabs(vE - v) >= 1e-10) {
      const double h = dt * q * 0.5;
      const Point a{p[i] + (q * q / (2 - q) / 12 * (vE - v) * dt + h * v), T[i] + h,
                    ((4 - 3 * q) * v + vE * q) / (4 - 2 * q)};
      buf.push_back(a);
      if (dt - 2 * h > 0) {
        buf.push_back({(vE + v) * ((1 - q) * 0.5) * dt + a.p, a.t + (dt - 2 * h), ((4 - 3 * q) * vE + q * v) / (4 - 2 * q)});
      }
    }
    buf.push_back({p[i + 1], T[i + 1], vE});
    v = vE;
    if (buf.size() > 10) {
      send(buf.size() - 1);
      buf = {buf.back()};
    }
  }
  send(buf.size());
  return out;
}

TEST(PvtBitForBit, SplineAndPercentTablesAreTheirFormulas) {
  std::mt19937 rng(27);
  std::uniform_real_distribution<double> step(1e-3, 0.5), move(-3, 3), vel(-10, 10), pct(0, 100);
  for (int table = 0; table < 200; ++table) {
    SCOPED_TRACE(table);
    const size_t n = 2 + static_cast<size_t>(rng() % 60);
    // Far from the origin, so that the order of each sum shows in its last bits.
    std::vector<double> p(n), T(n), percent(n);
    double t = 1e4 * (table % 3), x = 1e6 * (table % 5);
    for (size_t i = 0; i < n; ++i) {
      p[i] = x, T[i] = t, percent[i] = i % 7 == 0 ? 100 : pct(rng);
      x += move(rng), t += step(rng);
    }
    const double v0 = vel(rng), v1 = vel(rng);
    PvtCoeffs c;
    ASSERT_EQ(pvt::PvtComputeComplete(n, p.data(), T.data(), v0, v1, &c), 0);
    ASSERT_EQ(Entries(FromCoeffs(p, T, c)), SplineByItsFormulas(p, T, v0, v1));
    ASSERT_EQ(Entries(RunPercent(p, T, percent, v0)), PercentByItsFormulas(p, T, percent, v0));
  }
}

TEST(PvtPercent, RefusesPercentagesOutsideTheRange) {
  const std::vector<double> p = {0, 1, 2}, T = {0, 1, 2};
  // A nan compares false with both limits, so a check that only looks for values below 0 or above
  // 100 would let it through.
  for (double bad : {100.5, -0.1, std::nan("")}) {
    const std::vector<double> pct = {999, 50, bad};  // percent[0] is not used
    EXPECT_EQ(pvt::PvtCheckPercent(3, p.data(), T.data(), pct.data(), 0), ERR_PVT_PERCENT) << bad;
  }
  const std::vector<double> ok = {999, 0, 100};
  EXPECT_EQ(pvt::PvtCheckPercent(3, p.data(), T.data(), ok.data(), 0), 0);
}

}  // namespace
}  // namespace zor::test
