// Tracing on into a test monitor for a scope, with the local time fixed so
// that records can be compared whole.  On leaving: the hook off, the clock
// back to the real one, the monitor gone.
//
//   TraceSession trace;
//   ZOR_GetThing(0, 5, &v);
//   trace.monitor.Drain();
//   EXPECT_EQ(trace.monitor.Texts(), ...);
#pragma once
#include "platform/clock.h"
#include "trace_monitor.h"

namespace zor::test {

inline platform::LocalTime FixedTraceTime() { return {2024, 3, 7, 9, 5, 2, 45}; }
// How FixedTraceTime shows at the head of a record.
inline constexpr const char* kTraceStamp = "[2024-3-7]9:5:2:45  ";

class TraceSession {
 public:
  explicit TraceSession(platform::LocalTime (*localTime)() = FixedTraceTime);
  ~TraceSession();
  TraceSession(const TraceSession&) = delete;
  TraceSession& operator=(const TraceSession&) = delete;

  TraceMonitor monitor;
};

}  // namespace zor::test
