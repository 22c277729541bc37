/*
 * Reads the system clocks and sleeps, but asks the hook table first on each call, so any single
 * function can be replaced while the rest keep real time.
 */
#include "platform/clock.h"

#include <errno.h>
#include <time.h>

namespace zor::platform {

namespace {

ClockHooks g_hooks;

uint64_t MonotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000000u + static_cast<uint64_t>(ts.tv_nsec);
}

}  // namespace

uint64_t PerfCounter() { return g_hooks.perfCounter ? g_hooks.perfCounter() : MonotonicNs(); }

// Matches the nanoseconds of MonotonicNs; replacing only one of counter and frequency would break
// that pairing.
uint64_t PerfFrequency() { return g_hooks.perfFrequency ? g_hooks.perfFrequency() : 1000000000u; }

uint32_t TickCount() {
  if (g_hooks.tickCount) return g_hooks.tickCount();
  return static_cast<uint32_t>(MonotonicNs() / 1000000u);  // wraps like the original tick
}

void SleepMs(uint32_t ms) {
  if (g_hooks.sleepMs) {
    g_hooks.sleepMs(ms);
    return;
  }
  // 1500 ms becomes 1 s and 500000000 ns. An interrupting signal leaves the remaining time in req,
  // so the loop does not start over.
  timespec req{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
  while (nanosleep(&req, &req) != 0 && errno == EINTR) {
  }
}

LocalTime GetLocalTime() {
  if (g_hooks.localTime) return g_hooks.localTime();
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  tm parts{};
  localtime_r(&ts.tv_sec, &parts);
  return LocalTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
                   parts.tm_min,         parts.tm_sec,     static_cast<int>(ts.tv_nsec / 1000000)};
}

void SetClockHooks(const ClockHooks* hooks) { g_hooks = hooks ? *hooks : ClockHooks{}; }

}  // namespace zor::platform
