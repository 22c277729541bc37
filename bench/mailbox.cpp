// Round trips through the card's mailboxes on the virtual card, each beside
// the floor: a bare shared-memory ping-pong with the same card thread.
//
//   bench_mailbox [--benchmark_repetitions=5] [--benchmark_filter=...]
//
// Prints each exchange's time as a multiple of its floor at the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rig.h"
#include "channel/arm.h"
#include "channel/card.h"
#include "channel/device.h"
#include "channel/dsp.h"
#include "channel/lock.h"
#include "virtual_card.h"

namespace {

using namespace zor;

struct Bench {
  std::unique_ptr<sim::DeviceDir> dir;
  volatile uint32_t* window = nullptr;  // a raw mapping of the card's window 0
};

// Fixed places for the threads, so that the floor and the exchanges cross
// the same distance: the card's threads on the second and third allowed CPU
// (they inherit the mask they are started with), this thread on the first.
Bench& Card() {
  static Bench b = [] {
    Bench s;
    s.dir = bench::StartCard(bench::AllowedCpus(3));
    sim::VirtualCard& card = s.dir->card(0);
    const int fd = open((card.dir() + "/resource0").c_str(), O_RDWR);
    void* p = mmap(nullptr, sim::kWindowSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    s.window = static_cast<volatile uint32_t*>(p);
    return s;
  }();
  return b;
}

bool OpenCard(benchmark::State& state, int16_t option) {
  Card();
  CardDeviceClose(0);
  if (CardDeviceOpen(0, nullptr, option) != 0 || DspCmdReset(0) != 0 || ArmFifoReset(0) != 0) {
    state.SkipWithError("card open failed");
    return false;
  }
  return true;
}

void PingPong(benchmark::State& state, int thread) {
  volatile uint32_t* ping = Card().window + sim::kPingOffset[thread] / 4;
  uint32_t v = ping[1];
  for (auto _ : state) {
    ping[0] = ++v;
    while (ping[1] != v) {
    }
  }
}

void DspExchange(benchmark::State& state, int16_t option) {
  if (!OpenCard(state, option)) return;
  for (auto _ : state) {
    CardLockGuard lock(0, CardMutexSlot::DspCmd);
    DspCmdStart(0, 0x0031);  // no default answer on the card: the mailbox alone is timed
    DspCmdPushU16(0, 1);
    DspCmdPushU32(0, 2);
    const uint32_t rc = DspCmdSend(0);
    uint16_t w = 0;
    DspCmdPopU16(0, &w);
    if (rc != 0) {
      state.SkipWithError("exchange failed");
      break;
    }
  }
}

void ArmExchange(benchmark::State& state, uint32_t bulk) {
  if (!OpenCard(state, 4)) return;
  std::vector<uint8_t> data(bulk, 0x5A);
  for (auto _ : state) {
    ArmFifoFrame f{};
    f.command = 0x0605;
    f.wordCount = 3;
    f.data[1] = 7;
    f.bulkLength = bulk;
    f.hostBuffer = bulk ? data.data() : nullptr;
    CardLockGuard lock(0, CardMutexSlot::ArmFifo);
    if (ArmFifoSend(0, &f) != 0) {
      state.SkipWithError("exchange failed");
      break;
    }
  }
  if (bulk) state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bulk);
}

BENCHMARK_CAPTURE(PingPong, DspFloor, 0);
BENCHMARK_CAPTURE(DspExchange, Mapped, int16_t{4});
BENCHMARK_CAPTURE(DspExchange, Requests, int16_t{1});
BENCHMARK_CAPTURE(PingPong, ArmFloor, 1);
BENCHMARK_CAPTURE(ArmExchange, Plain, 0u);
BENCHMARK_CAPTURE(ArmExchange, Download64K, 65536u);

// Console output plus a closing table of ratios to the floors.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // With --benchmark_repetitions the medians count.
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      if (r.run_type == Run::RT_Iteration && !ns_.count(r.run_name.str())) ns_[r.run_name.str()] = r.GetAdjustedRealTime();
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") ns_[r.run_name.str()] = r.GetAdjustedRealTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::pair<const char*, const char*> pairs[] = {
        {"DspExchange/Mapped", "PingPong/DspFloor"},
        {"DspExchange/Requests", "PingPong/DspFloor"},
        {"ArmExchange/Plain", "PingPong/ArmFloor"},
        {"ArmExchange/Download64K", "PingPong/ArmFloor"},
    };
    std::printf("\nround trip / floor\n");
    for (const auto& [name, floor] : pairs) {
      const auto a = ns_.find(name);
      const auto b = ns_.find(floor);
      if (a != ns_.end() && b != ns_.end() && b->second > 0) {
        std::printf("  %-24s %10.1f ns  %7.2fx %s\n", name, a->second, a->second / b->second, floor);
        if (std::string(name) == "ArmExchange/Download64K") {
          const double block = a->second / 128;  // one posting per 512 bytes
          std::printf("  %-24s %10.1f ns  %7.2fx %s\n", "  per 512-byte block", block, block / b->second, floor);
        }
      }
    }
  }

 private:
  std::map<std::string, double> ns_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  CardDeviceClose(0);
  return 0;
}
