// Cost of the trace in the frame of an export: with tracing off (the hook
// and group tests only), against the same export untraced; and a whole
// record composed and sent to a monitor that drains it on another thread.
#include <benchmark/benchmark.h>

#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "api/frame.h"
#include "monitor_server.h"
#include "platform/trace_switches.h"
#include "trace/trace.h"

namespace {

// Switches of this program alone, so that a benchmark never switches the
// tracing of the user's other processes.
struct PrivateSwitches {
  std::string name;
  PrivateSwitches() {
    name = "/zor." + std::to_string(geteuid()) + ".trace.bench." + std::to_string(getpid());
    zor::platform::TraceSwitchesUseObject(name.c_str());
  }
  ~PrivateSwitches() {
    zor::platform::TraceSwitchesUseObject(nullptr);
    shm_unlink(name.c_str());
  }
};

constexpr auto kTraced = zor::dsp::TraceOnly(
    0x3101, zor::dsp::TracedWhen(zor::TraceWhen(zor::TraceGroup::Axis)),
    "ZOR_GetAxPos(cardIndex=%d,axNo=%d,&pPos,&pVel);rtn = 0x%X\n\n",
    zor::dsp::Show(zor::dsp::Line<2>(zor::dsp::kLong, "pPos"), zor::dsp::Line<3>(zor::dsp::kDouble, "pVel")));
ApiRtn Traced(int16_t card, uint32_t reason, const int32_t* pPos, const double* pVel) {
  return zor::ExportWith<kTraced>([&] { return reason; }, card, int16_t{3}, pPos, pVel);
}

void BM_UntracedFrame(benchmark::State& state) {
  uint32_t reason = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(reason);
    benchmark::DoNotOptimize(zor::ApiCompose(0x3101, reason));
  }
}
BENCHMARK(BM_UntracedFrame);

void BM_TracedFrameHookOff(benchmark::State& state) {
  PrivateSwitches sw;
  zor::TraceHookConfig(0);
  int32_t pos = 5;
  double vel = 1.5;
  for (auto _ : state) benchmark::DoNotOptimize(Traced(0, 0, &pos, &vel));
}
BENCHMARK(BM_TracedFrameHookOff);

void BM_TracedFrameGroupOff(benchmark::State& state) {
  PrivateSwitches sw;
  zor::TraceHookConfig(1);
  int32_t pos = 5;
  double vel = 1.5;
  for (auto _ : state) benchmark::DoNotOptimize(Traced(0, 0, &pos, &vel));
  zor::TraceHookConfig(0);
}
BENCHMARK(BM_TracedFrameGroupOff);

void BM_RecordToMonitor(benchmark::State& state) {
  PrivateSwitches sw;
  const std::string path = "/tmp/zor-bench-trace-" + std::to_string(getpid());
  zor::platform::UnixStreamServer server;
  if (!server.Listen(path).empty()) {
    state.SkipWithError("cannot listen");
    return;
  }
  setenv("ZOR_TRACE_PIPE", path.c_str(), 1);
  std::atomic<bool> stop{false};
  std::atomic<long> records{0};
  std::thread drain([&] {
    while (!stop) server.Poll(10, [&](int32_t, const std::string&) { ++records; });
  });
  zor::TraceHookConfig(1);
  zor::TraceGroupConfig(1, 1);
  int32_t pos = 5;
  double vel = 1.5;
  for (auto _ : state) benchmark::DoNotOptimize(Traced(0, 0x21, &pos, &vel));
  zor::TraceHookConfig(0);
  stop = true;
  drain.join();
  server.Close();
  unsetenv("ZOR_TRACE_PIPE");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RecordToMonitor);

}  // namespace

BENCHMARK_MAIN();
