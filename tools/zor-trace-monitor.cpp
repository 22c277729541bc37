// zor-trace-monitor: serves the trace socket and prints every record that the
// library's processes send, as it comes, prefixed with the sender's process id.
//
//   zor-trace-monitor [socket-path]
//
// The path defaults to $ZOR_TRACE_PIPE, else $XDG_RUNTIME_DIR/zor/hook, else
// /tmp/zor-<uid>/hook: the path the library connects to.  Any number of
// processes may be connected at once.  Records that the processes dropped
// because they could not deliver them in time are reported on stderr, at
// most once a second.  Ends on SIGINT or SIGTERM (Ctrl-C, kill).  Refuses to
// start (exit 1) while another monitor listens on the path.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

#include "monitor_server.h"
#include "platform/socket_unix.h"
#include "platform/trace_switches.h"

namespace {
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 || (argc == 2 && (std::strcmp(argv[1], "-h") == 0 || std::strcmp(argv[1], "--help") == 0))) {
    std::fprintf(stderr, "usage: %s [socket-path]\n", argv[0]);
    return argc > 2 ? 2 : 0;
  }
  const std::string path = argc == 2 ? argv[1] : zor::platform::TracePipePath();
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  zor::platform::UnixStreamServer server;
  const std::string err = server.Listen(path);
  if (!err.empty()) {
    std::fprintf(stderr, "zor-trace-monitor: %s\n", err.c_str());
    return 1;
  }
  std::fprintf(stderr, "zor-trace-monitor: listening on %s\n", path.c_str());

  const auto print = [](int32_t pid, const std::string& record) {
    std::printf("[%ld] ", static_cast<long>(pid));
    std::fwrite(record.data(), 1, record.size(), stdout);
    std::fflush(stdout);
  };
  // The count is shared by every process of the user: what it was when this
  // monitor started is reported once, then what was added.
  const std::atomic<uint64_t>& dropped = zor::platform::TraceSwitchesShared().dropped;
  uint64_t reported = 0;
  auto reportedAt = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  while (g_stop == 0) {
    if (!server.Poll(500, print)) {
      std::fprintf(stderr, "zor-trace-monitor: the socket failed\n");
      return 1;
    }
    const uint64_t now = dropped.load(std::memory_order_relaxed);
    if (now != reported && std::chrono::steady_clock::now() - reportedAt >= std::chrono::seconds(1)) {
      std::fprintf(stderr, "zor-trace-monitor: %llu records dropped (%llu in all): not delivered in time\n",
                   static_cast<unsigned long long>(now - reported), static_cast<unsigned long long>(now));
      reported = now;
      reportedAt = std::chrono::steady_clock::now();
    }
  }
  server.Close();
  return 0;
}
