// Fixed CPUs for a benchmark's threads, so that every run crosses the same
// distance between them.  Threads inherit the mask they are started with.
#pragma once
#include <pthread.h>
#include <sched.h>

#include <cstddef>
#include <initializer_list>
#include <vector>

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

}  // namespace zor::bench
