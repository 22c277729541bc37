/*
 * Fixes the clock before the hook goes on and undoes both in the destructor's body, while the
 * monitor member still exists.
 */
#include "trace_session.h"

#include "zor/zor.h"

namespace zor::test {

TraceSession::TraceSession(platform::LocalTime (*localTime)()) {
  platform::ClockHooks hooks;
  hooks.localTime = localTime;
  platform::SetClockHooks(&hooks);
  ZOR_HookPipeConfig(1);
}

TraceSession::~TraceSession() {
  ZOR_HookPipeConfig(0);
  platform::SetClockHooks(nullptr);
}

}  // namespace zor::test
