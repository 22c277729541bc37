#include "trace/connection.h"

#include "platform/process.h"
#include "platform/socket_unix.h"
#include "platform/trace_switches.h"

namespace zor {
namespace {

int g_fd = -1;         // this process's connection
uint64_t g_fdPid = 0;  // the process that made it (a forked child must make its own)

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
  const int fd = platform::UnixStreamConnect(platform::TracePipePath());
  if (fd < 0) return 1;
  g_fd = fd;
  g_fdPid = pid;
  sw.connected.store(1, std::memory_order_relaxed);
  return 0;
}

void TracePipeSend(const char* bytes, size_t n) {
  if (n == 0) return;
  if (TracePipeConnect() != 0 || Switches().connected.load(std::memory_order_relaxed) != 1) return;
  platform::UnixStreamSend(g_fd, bytes, n);
}

void TracePipeClose() {
  CloseOwnConnection();
  Switches().connected.store(0, std::memory_order_relaxed);
}

}  // namespace zor
