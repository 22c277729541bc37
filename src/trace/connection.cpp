#include "trace/connection.h"

#include <atomic>

#include "platform/clock.h"
#include "platform/process.h"
#include "platform/socket_unix.h"
#include "platform/trace_switches.h"

namespace zor {
namespace {

int g_fd = -1;         // this process's connection
uint64_t g_fdPid = 0;  // the process that made it (a forked child must make its own)

// A monitor that has found no room for any record for a second has stopped
// reading: the connection ends and records are dropped for a while without
// touching the socket, so that a stuck monitor costs a traced application
// its few milliseconds per call now and then, not on every call.
constexpr uint32_t kStuckMs = 1000;
constexpr uint32_t kStallPauseMs = 5000;
bool g_refusing = false;  // the records since g_refusingSince found no room
uint32_t g_refusingSince = 0;
bool g_stalled = false;
uint32_t g_stalledAt = 0;
std::atomic<bool> g_waitingForRoom{false};

platform::TraceSwitches& Switches() { return platform::TraceSwitchesShared(); }

void CloseOwnConnection() {
  platform::SocketClose(g_fd);
  g_fd = -1;
  g_refusing = false;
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
  if (g_stalled && platform::TickCount() - g_stalledAt < kStallPauseMs) {
    TraceDropped();
    return 1;
  }
  g_stalled = false;
  const int fd = platform::UnixStreamConnect(platform::TracePipePath());
  if (fd < 0) return 1;
  g_fd = fd;
  g_fdPid = pid;
  sw.connected.store(1, std::memory_order_relaxed);
  return 0;
}

void TracePipeSend(const char* bytes, size_t n, std::chrono::steady_clock::time_point deadline) {
  if (n == 0 || g_fd < 0) return;
  switch (platform::UnixStreamSend(g_fd, bytes, n, deadline, &g_waitingForRoom)) {
    case platform::SendResult::Sent:
      g_refusing = false;
      return;
    case platform::SendResult::Failed:  // the monitor went away: the next record connects anew
      TracePipeClose();
      return;
    case platform::SendResult::Cut:  // only the end of the connection keeps the stream in whole records
      TraceDropped();
      TracePipeClose();
      return;
    case platform::SendResult::Refused:
      break;
  }
  TraceDropped();
  const uint32_t now = platform::TickCount();
  if (!g_refusing) {
    g_refusing = true;
    g_refusingSince = now;
  } else if (now - g_refusingSince >= kStuckMs) {
    TracePipeClose();
    g_stalled = true;  // after the close, which clears it
    g_stalledAt = now;
  }
}

bool TracePipeWaitingForRoom() { return g_waitingForRoom.load(std::memory_order_relaxed); }

void TracePipeClose() {
  g_stalled = false;  // a switch of the hook starts afresh
  CloseOwnConnection();
  Switches().connected.store(0, std::memory_order_relaxed);
}

void TraceDropped() { Switches().dropped.fetch_add(1, std::memory_order_relaxed); }

}  // namespace zor
