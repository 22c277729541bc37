// The benchmarks' virtual card on fixed CPUs, so that every run crosses
// the same distance between the threads.  Threads inherit the mask they are
// started with.
#pragma once
#include <pthread.h>
#include <sched.h>
#include <stdlib.h>

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "virtual_card.h"

namespace zor::bench {

// The first n CPUs this process may run on (fewer when it may use fewer).
inline std::vector<int> AllowedCpus(size_t n) {
  cpu_set_t set;
  CPU_ZERO(&set);
  std::vector<int> cpus;
  if (sched_getaffinity(0, sizeof(set), &set) == 0) {
    for (int c = 0; c < CPU_SETSIZE && cpus.size() < n; ++c) {
      if (CPU_ISSET(c, &set)) cpus.push_back(c);
    }
  }
  return cpus;
}

inline void PinThisThread(std::initializer_list<int> cpus) {
  cpu_set_t set;
  CPU_ZERO(&set);
  for (int c : cpus) CPU_SET(c, &set);
  pthread_setaffinity_np(pthread_self(), sizeof(set), &set);
}

// One virtual card that keeps no records and serves $ZOR_DEVICE_DIR, polling
// as every card does: without pause while requests come.  With three CPUs or
// more its two threads run on cpus[1] and cpus[2] and this thread goes to
// cpus[0]; with fewer nothing is pinned.
inline std::unique_ptr<sim::DeviceDir> StartCard(std::span<const int> cpus) {
  const bool pinned = cpus.size() >= 3;
  if (pinned) PinThisThread({cpus[1], cpus[2]});
  auto dir = std::make_unique<sim::DeviceDir>(std::vector<sim::CardSetup>{sim::CardSetup{}});
  if (pinned) PinThisThread({cpus[0]});
  sim::VirtualCard& card = dir->card(0);
  card.SetRecording(false);
  setenv("ZOR_DEVICE_DIR", dir->path().c_str(), 1);
  return dir;
}

}  // namespace zor::bench
