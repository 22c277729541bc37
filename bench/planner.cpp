// Look-ahead planner without a card: every line of a 10^5-line path goes
// through geometry, corner transition, speed limits and the backward pass,
// and the oldest records leave the window as the transfer would take them
// (until more than ten slots are free after every segment).
//
//   bench_planner [benchmark flags] [--path=zigzag|collinear] [--tol=MM] [--lookahead=N]
//
// Without --path/--tol/--lookahead the whole matrix runs: both paths,
// tolerances 0.001, 0.01 and 0.05 mm, look-ahead 200, 2000 and 20000.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "crd/corner.h"
#include "crd/geometry.h"
#include "crd/plan.h"
#include "crd/speed.h"
#include "zigzag.h"

namespace {

// Allocations made while a path is planned (there should be none).
std::atomic<bool> g_counting{false};
std::atomic<uint64_t> g_allocs{0};

}  // namespace

// Out of line, so that the compiler does not pair a new with the free inside.
__attribute__((noinline)) void* operator new(std::size_t n) {
  if (g_counting.load(std::memory_order_relaxed)) g_allocs.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace zor;

constexpr int kLines = bench::kZigZagLines;  // both paths
constexpr int kCard = 0;
constexpr int kCrd = 0;

enum class Path { ZigZag, Collinear };

const char* PathName(Path p) { return p == Path::ZigZag ? "zigzag" : "collinear"; }

// Vertex 0 is the origin; lines of 0.1 mm.
std::vector<CrdVec3> Vertices(Path path) {
  std::vector<CrdVec3> v(kLines + 1);
  for (int i = 0; i <= kLines; ++i) v[i] = path == Path::ZigZag ? bench::ZigZagVertex(i) : CrdVec3{i * 0.1, 0, 0};
  return v;
}

struct Totals {
  uint64_t segments = 0;
  uint64_t steps = 0;
};

// One segment call of a line, as the line builder and the transfer run it.
inline void PlanLine(CrdPlanCtx& ctx, const CrdVec3& end, uint32_t id, Totals& t) {
  uint16_t syncAfter = 0;
  CrdSegment* p = CrdPlanNewestMotion(ctx, &syncAfter);
  CrdSegment q{};
  q.segTol = ctx.tol;
  q.tgtVel = 50;
  q.acc = 1000;
  q.dec = 1000;
  q.userID = id;
  q.junction = CRD_JUNC_PLAIN;
  q.type = CRD_SEG_LINE;
  if (CrdGeoLine(p ? CrdSegStoredEnd(*p) : ctx.startPos, end, q.geom.line) != CRD_GEO_OK) std::abort();
  q.length = q.geom.line.lineLength;
  benchmark::DoNotOptimize(CrdPlanSyncBefore(ctx));
  const int32_t res = CrdTransInsert(ctx, q, id);
  if (CrdPlanPush(ctx, q) != 0) std::abort();
  t.steps += CrdSpeedLimits(ctx);
  CrdJunctionBlend(ctx, CrdPlanNewestMotion(ctx, nullptr), p, res);
  while (CrdPlanFreeSlots(ctx) <= kCrdReserve) CrdPlanPopOldest(ctx);
  ++t.segments;
}

void BM_Planner(benchmark::State& state, Path path, double tol, int lookAhead) {
  const std::vector<CrdVec3> v = Vertices(path);
  CrdPlanCtx& ctx = bench::SetUpHostSystem(kCard, kCrd, lookAhead, tol);
  Totals t;
  double lastExitSq = 0;
  g_allocs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CrdPlanEmpty(ctx);
    state.ResumeTiming();
    g_counting = true;
    for (int i = 1; i <= kLines; ++i) PlanLine(ctx, v[i], static_cast<uint32_t>(i), t);
    g_counting = false;
    lastExitSq = CrdPlanOldest(ctx)->exitSq;
  }
  state.SetItemsProcessed(static_cast<int64_t>(t.segments));
  state.counters["segments/s"] = benchmark::Counter(static_cast<double>(t.segments), benchmark::Counter::kIsRate);
  state.counters["steps/seg"] = static_cast<double>(t.steps) / static_cast<double>(t.segments);
  state.counters["allocs/seg"] = static_cast<double>(g_allocs.load()) / static_cast<double>(t.segments);
  state.counters["bytes/slot"] = sizeof(CrdSegment);
  state.counters["window_bytes"] = static_cast<double>(ctx.capacity) * sizeof(CrdSegment);
  state.counters["oldest_v"] = std::sqrt(lastExitSq);
  CrdPlanFreeWindow(ctx);
  CrdPlanSetDefaults(ctx);
}

bool TakeArg(const char* arg, const char* name, std::string& out) {
  const size_t n = std::strlen(name);
  if (std::strncmp(arg, name, n) != 0 || arg[n] != '=') return false;
  out = arg + n + 1;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  std::vector<Path> paths = {Path::ZigZag, Path::Collinear};
  std::vector<double> tols = {0.001, 0.01, 0.05};
  std::vector<int> lookAheads = {200, 2000, 20000};
  for (int i = 1; i < argc; ++i) {
    std::string val;
    if (TakeArg(argv[i], "--path", val)) {
      if (val != "zigzag" && val != "collinear") {
        std::fprintf(stderr, "--path must be zigzag or collinear\n");
        return 2;
      }
      paths = {val == "zigzag" ? Path::ZigZag : Path::Collinear};
    } else if (TakeArg(argv[i], "--tol", val)) {
      tols = {std::strtod(val.c_str(), nullptr)};
    } else if (TakeArg(argv[i], "--lookahead", val)) {
      const long n = std::strtol(val.c_str(), nullptr, 10);
      if (n < 1 || n > 20000) {
        std::fprintf(stderr, "--lookahead must be 1 to 20000\n");
        return 2;
      }
      lookAheads = {static_cast<int>(n)};
    } else {
      std::fprintf(stderr, "unknown argument %s\n", argv[i]);
      return 2;
    }
  }
  for (Path p : paths) {
    for (double tol : tols) {
      for (int la : lookAheads) {
        const std::string name = std::string("Planner/") + PathName(p) + "/tol:" + std::to_string(tol).substr(0, 5) +
                                 "/lookahead:" + std::to_string(la);
        benchmark::RegisterBenchmark(name.c_str(), BM_Planner, p, tol, la)->Unit(benchmark::kMillisecond);
      }
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
