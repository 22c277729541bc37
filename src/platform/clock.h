// Clocks and sleep of the operating-system layer; tests may replace them to
// run time-outs, tick wrap-around and polling loops in virtual time.
#pragma once
#include <cstdint>

namespace zor::platform {

struct LocalTime {
  int year, month, day, hour, minute, second, millisecond;  // month 1..12
};

uint64_t PerfCounter();     // high-resolution counter
uint64_t PerfFrequency();   // counts per second
uint32_t TickCount();       // milliseconds, wraps at 2^32
void SleepMs(uint32_t ms);
LocalTime GetLocalTime();

// Test hook: any null member keeps the real clock.
struct ClockHooks {
  uint64_t (*perfCounter)() = nullptr;
  uint64_t (*perfFrequency)() = nullptr;
  uint32_t (*tickCount)() = nullptr;
  void (*sleepMs)(uint32_t) = nullptr;
  LocalTime (*localTime)() = nullptr;
};
void SetClockHooks(const ClockHooks* hooks);  // null restores the real clocks

}  // namespace zor::platform
