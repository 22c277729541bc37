// PVT table computation without a card: the clamped spline of 10^3, 10^5
// and 10^6 points, and its tridiagonal solve beside the reference solver
// dgtsv on the same system in the same run.
//
//   bench_pvt [benchmark flags]
//
// The reference is taken from the system's liblapack.so.3 at run time; the
// solver rows report max_rel_err, the largest difference from its solution
// relative to the solution's largest value.  Solve times are measured
// around the solve alone (the reference overwrites its input, so its copies
// are made outside the measured time).
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "axis/pvt_calc.h"

namespace {

using DgtsvFn = void (*)(const int* n, const int* nrhs, double* dl, double* d, double* du, double* b, const int* ldb,
                         int* info);

DgtsvFn Dgtsv() {
  static const DgtsvFn fn = [] {
    void* lib = dlopen("liblapack.so.3", RTLD_NOW | RTLD_LOCAL);
    if (lib == nullptr) lib = dlopen("liblapack.so", RTLD_NOW | RTLD_LOCAL);
    return lib == nullptr ? nullptr : reinterpret_cast<DgtsvFn>(dlsym(lib, "dgtsv_"));
  }();
  return fn;
}

// A table of n points at uneven times and its spline system.
struct Case {
  std::vector<double> p, T, dt, diag, rhs;
  explicit Case(size_t n) : p(n), T(n), dt(n - 1), diag(n), rhs(n) {
    std::mt19937_64 rng(n);
    std::uniform_real_distribution<double> step(0.001, 0.1), pos(-100, 100);
    double t = 0;
    for (size_t i = 0; i < n; ++i) p[i] = pos(rng), T[i] = t, t += step(rng);
    for (size_t i = 0; i + 1 < n; ++i) dt[i] = T[i + 1] - T[i];
    zor::pvt::PvtSplineSystem(n, p.data(), dt.data(), 0.5, -0.5, diag.data(), rhs.data());
  }
};

const Case& CaseOf(size_t n) {
  static std::vector<std::unique_ptr<Case>> cases;
  for (const auto& c : cases) {
    if (c->p.size() == n) return *c;
  }
  cases.push_back(std::make_unique<Case>(n));
  return *cases.back();
}

std::vector<double> Reference(const Case& c) {
  const int n = static_cast<int>(c.p.size()), one = 1;
  std::vector<double> dl = c.dt, d = c.diag, du = c.dt, b = c.rhs;
  int info = 0;
  Dgtsv()(&n, &one, dl.data(), d.data(), du.data(), b.data(), &n, &info);
  return b;
}

double MaxRelErr(const std::vector<double>& x, const std::vector<double>& ref) {
  double err = 0, scale = 0;
  for (size_t i = 0; i < x.size(); ++i) {
    err = std::max(err, std::fabs(x[i] - ref[i]));
    scale = std::max(scale, std::fabs(ref[i]));
  }
  return scale > 0 ? err / scale : err;
}

// The whole table: checks, the one allocation, system, solve, coefficients.
void BM_SplineTable(benchmark::State& state) {
  const Case& c = CaseOf(static_cast<size_t>(state.range(0)));
  for (auto _ : state) {
    zor::pvt::PvtCoeffs out;
    const int32_t rc = zor::pvt::PvtComputeComplete(c.p.size(), c.p.data(), c.T.data(), 0.5, -0.5, &out);
    benchmark::DoNotOptimize(rc);
    benchmark::DoNotOptimize(out.store.get());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

void BM_SplineSolve(benchmark::State& state) {
  const Case& c = CaseOf(static_cast<size_t>(state.range(0)));
  std::vector<double> work(c.p.size()), x(c.p.size());
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    zor::pvt::PvtSplineSolve(c.dt, c.diag, c.dt, c.rhs, work, x);
    benchmark::DoNotOptimize(x.data());
    benchmark::ClobberMemory();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  if (Dgtsv() != nullptr) state.counters["max_rel_err"] = MaxRelErr(x, Reference(c));
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

void BM_Dgtsv(benchmark::State& state) {
  if (Dgtsv() == nullptr) {
    state.SkipWithError("liblapack.so.3 not found");
    return;
  }
  const Case& c = CaseOf(static_cast<size_t>(state.range(0)));
  const int n = static_cast<int>(c.p.size()), one = 1;
  std::vector<double> dl, d, du, b;
  for (auto _ : state) {
    dl = c.dt, d = c.diag, du = c.dt, b = c.rhs;
    int info = 0;
    const auto t0 = std::chrono::steady_clock::now();
    Dgtsv()(&n, &one, dl.data(), d.data(), du.data(), b.data(), &n, &info);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
}

}  // namespace

BENCHMARK(BM_SplineTable)->Arg(1000)->Arg(100000)->Arg(1000000)->Complexity(benchmark::oN);
BENCHMARK(BM_SplineSolve)->Arg(1000)->Arg(100000)->Arg(1000000)->UseManualTime()->Complexity(benchmark::oN);
BENCHMARK(BM_Dgtsv)->Arg(1000)->Arg(100000)->Arg(1000000)->UseManualTime()->Complexity(benchmark::oN);

BENCHMARK_MAIN();
