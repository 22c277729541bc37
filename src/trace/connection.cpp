#include "trace/connection.h"

#include "platform/clock.h"
#include "platform/process.h"
#include "platform/socket_unix.h"
#include "platform/trace_switches.h"

namespace zor {
namespace {

int g_fd = -1;         // this process's connection
uint64_t g_fdPid = 0;  // the process that made it (a forked child must make its own)

// After a monitor stopped taking records, records are dropped for a while
// without touching the socket, so that a stuck monitor costs a traced
// application one bounded wait now and then, not one per call.
constexpr uint32_t kStallPauseMs = 5000;
bool g_stalled = false;
uint32_t g_stalledAt = 0;

platform::TraceSwitches& Switches() { return platform::TraceSwitchesShared(); }

void CloseOwnConnection() {
  platform::SocketClose(g_fd);
  g_fd = -1;
}

}  // namespace

uint16_t TracePipeConnect() {
  platform::TraceSwitches& sw = Switches();
  if (sw.hook.load(std::memory_order_relaxed) != 1) {
    sw.connected.store(0, std::memory_order_relaxed);
    return 1;
  }
  const uint64_t pid = platform::ProcessId();
  if (g_fd >= 0 && g_fdPid == pid) return 0;
  if (g_fd >= 0) CloseOwnConnection();  // inherited from the parent process
  if (g_stalled && platform::TickCount() - g_stalledAt < kStallPauseMs) return 1;
  g_stalled = false;
  const int fd = platform::UnixStreamConnect(platform::TracePipePath());
  if (fd < 0) return 1;
  g_fd = fd;
  g_fdPid = pid;
  sw.connected.store(1, std::memory_order_relaxed);
  return 0;
}

void TracePipeSend(const char* bytes, size_t n) {
  if (n == 0 || g_fd < 0) return;
  // A monitor that went away, or stopped reading, ends this connection; the
  // next record connects anew.
  const platform::SendResult sent = platform::UnixStreamSend(g_fd, bytes, n);
  if (sent == platform::SendResult::Sent) return;
  TracePipeClose();
  if (sent == platform::SendResult::TimedOut) {  // after the close, which clears it
    g_stalled = true;
    g_stalledAt = platform::TickCount();
  }
}

void TracePipeClose() {
  g_stalled = false;  // a switch of the hook starts afresh
  CloseOwnConnection();
  Switches().connected.store(0, std::memory_order_relaxed);
}

}  // namespace zor
