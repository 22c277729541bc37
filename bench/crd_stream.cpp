// Segment calls end to end: the zig-zag path of the planner benchmark
// (10^5 lines of 0.1 mm, 60-degree turns) through ZOR_CrdLineXY into a
// coordinate system of the virtual card, whose segment buffer a pinned
// thread drains as fast as it can; then ZOR_CrdEndData until the window is
// empty.  Beside it the same path through the segment builder alone, without
// a card, for the split between planning and transfer.
//
//   bench_crd_stream [benchmark flags]
//
// Counters: calls/s end to end and records/call sent to the card; at the
// end the split of a call's time between planning and the rest (transfer
// and frame).  TransferOnly: one record per request, nothing planned.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "rig.h"
#include "zigzag.h"
#include "channel/card.h"
#include "channel/device.h"
#include "channel/dsp.h"
#include "channel/arm.h"
#include "crd/build.h"
#include "crd/crd.h"
#include "crd/geometry.h"
#include "crd/plan.h"
#include "crd_buffer.h"
#include "virtual_card.h"
#include "zor/zor.h"

namespace {

using namespace zor;

constexpr int kLines = bench::kZigZagLines;

// The card's two threads (they inherit the mask they are started with) on
// the second and third allowed CPU, the drainer on the fourth, this thread
// on the first.
struct Rig {
  std::unique_ptr<sim::DeviceDir> dir;
  std::unique_ptr<sim::CrdBuffer> buffer;
  bool ok = false;
};

Rig& Card() {
  static Rig rig = [] {
    Rig r;
    const std::vector<int> cpus = bench::AllowedCpus(4);
    const bool pinned = cpus.size() == 4;
    r.dir = bench::StartCard(pinned ? std::span<const int>(cpus) : std::span<const int>());
    sim::VirtualCard& card = r.dir->card(0);
    r.buffer = std::make_unique<sim::CrdBuffer>(card, 1u << 20);  // never full while the drainer runs
    r.buffer->KeepRecords(false);
    if (pinned) bench::PinThisThread({cpus[3]});
    r.buffer->StartDraining();
    if (pinned) bench::PinThisThread({cpus[0]});
    r.ok = CardDeviceOpen(0, nullptr, 4) == 0 && DspCmdReset(0) == 0 && ArmFifoReset(0) == 0;
    return r;
  }();
  return rig;
}

bool SetUpSystem(int lookAhead, double tol) {
  const uint16_t axes[3] = {0, 1, 0xFFFF};
  ZOR_CrdDeleteMtSys(0, 0);
  const TCrdAdvParam adv{0, 1, 0, 0, 0, 1.0, tol};
  return ZOR_CrdSetMtSys(0, 0, axes, static_cast<uint16_t>(lookAhead), 0) == 0 &&
         ZOR_CrdSetAdvParam(0, 0, &adv) == 0 && ZOR_CrdSetTrajVel(0, 0, 50) == 0 &&
         ZOR_CrdSetTrajAccAndDec(0, 0, 1000, 1000) == 0;
}

void BM_Stream(benchmark::State& state, double tol, int lookAhead) {
  Rig& rig = Card();
  if (!rig.ok || !SetUpSystem(lookAhead, tol)) {
    state.SkipWithError("set-up failed");
    return;
  }
  uint64_t calls = 0;
  const uint64_t takenBefore = rig.buffer->Taken(0);
  for (auto _ : state) {
    state.PauseTiming();
    ZOR_CrdClrData(0, 0);
    state.ResumeTiming();
    for (int i = 1; i <= kLines; ++i) {
      const CrdVec3 v = bench::ZigZagVertex(i);
      const double p[2] = {v.x, v.y};
      if (ZOR_CrdLineXY(0, 0, p, i) != 0) {
        state.SkipWithError("segment call failed");
        return;
      }
    }
    uint16_t done = 0;
    while (!done) {
      if (ZOR_CrdEndData(0, 0, &done) != 0) {
        state.SkipWithError("drain failed");
        return;
      }
    }
    calls += kLines;
  }
  const double records = static_cast<double>(rig.buffer->Taken(0) - takenBefore);
  state.counters["calls/s"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate);
  state.counters["records/call"] = records / static_cast<double>(calls);
}

// One line record after another through the transfer alone.
void BM_TransferOnly(benchmark::State& state) {
  Rig& rig = Card();
  if (!rig.ok || !SetUpSystem(200, 0.01)) {
    state.SkipWithError("set-up failed");
    return;
  }
  CrdSegment rec{};
  rec.type = CRD_SEG_LINE;
  CrdGeoLine({0, 0, 0}, {1, 0, 0}, rec.geom.line);
  uint32_t space = 0;
  for (auto _ : state) {
    if (const int32_t rc = CrdSegTransfer(0, 0, &rec, &space); rc != 0) {
      std::fprintf(stderr, "transfer: 0x%X\n", static_cast<unsigned>(rc));
      state.SkipWithError("transfer failed");
      return;
    }
  }
  state.counters["records/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// The builder on a host-only window, emptied as the transfer would empty it.
void BM_PlanOnly(benchmark::State& state, double tol, int lookAhead) {
  constexpr int16_t kHostCard = 3;
  CrdPlanCtx& ctx = bench::SetUpHostSystem(kHostCard, 0, lookAhead, tol);
  CrdSysParams& sys = *CrdSys(kHostCard, 0);
  sys.tgtVel = 50;
  sys.tgtAcc = sys.tgtDec = 1000;
  const CrdSys3 s{ctx, sys};
  uint64_t calls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CrdPlanEmpty(ctx);
    ctx.startPos = {0, 0, 0};
    state.ResumeTiming();
    for (int i = 1; i <= kLines; ++i) {
      CrdEntryLine(s, bench::ZigZagVertex(i), 0, 0, static_cast<uint32_t>(i));
      while (CrdPlanFreeSlots(ctx) <= kCrdReserve) CrdPlanPopOldest(ctx);
    }
    calls += kLines;
  }
  state.counters["calls/s"] = benchmark::Counter(static_cast<double>(calls), benchmark::Counter::kIsRate);
  CrdPlanFreeWindow(ctx);
  CrdPlanSetDefaults(ctx);
}

struct Result {
  std::string name;
  double secondsPerCall;
};

class Collector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (!r.error_occurred && r.iterations > 0) {
        results.push_back({r.benchmark_name(), r.GetAdjustedRealTime() / kLines * 1e-3});  // ms unit
      }
    }
  }
  std::vector<Result> results;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const double tols[] = {0.001, 0.01};
  const int lookAheads[] = {200, 2000};
  for (double tol : tols) {
    for (int la : lookAheads) {
      const std::string tail = "/tol:" + std::to_string(tol).substr(0, 5) + "/lookahead:" + std::to_string(la);
      benchmark::RegisterBenchmark(("Stream" + tail).c_str(), BM_Stream, tol, la)->Unit(benchmark::kMillisecond);
      benchmark::RegisterBenchmark(("PlanOnly" + tail).c_str(), BM_PlanOnly, tol, la)->Unit(benchmark::kMillisecond);
    }
  }
  benchmark::RegisterBenchmark("TransferOnly", BM_TransferOnly);
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  std::printf("\nsplit of a call            plan      transfer and frame\n");
  for (const Result& r : collector.results) {
    if (r.name.rfind("Stream", 0) != 0) continue;
    const std::string plan = "PlanOnly" + r.name.substr(6);
    for (const Result& p : collector.results) {
      if (p.name != plan) continue;
      std::printf("  %-26s %6.0f ns  %6.0f ns   plan share %.2f\n", r.name.substr(6).c_str(), p.secondsPerCall * 1e9,
                  (r.secondsPerCall - p.secondsPerCall) * 1e9, p.secondsPerCall / r.secondsPerCall);
    }
  }
  benchmark::Shutdown();
  Card().buffer.reset();
  return 0;
}
