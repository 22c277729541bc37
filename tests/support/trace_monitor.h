// A trace monitor for tests: serves a socket in a fresh folder, points this
// process (and its children) at it through $ZOR_TRACE_PIPE, and gives the
// process trace switches of its own so test programs running side by side do
// not switch each other's tracing.  Records are read by pumping the socket
// from the test's thread.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "monitor_server.h"

namespace zor::test {

struct TraceRecordSeen {
  int32_t pid;
  std::string text;
};

class TraceMonitor {
 public:
  TraceMonitor();   // hook and groups off, nothing received yet
  ~TraceMonitor();  // hook off, the socket, folder and switches removed
  TraceMonitor(const TraceMonitor&) = delete;
  TraceMonitor& operator=(const TraceMonitor&) = delete;

  const std::string& Path() const { return path_; }

  // Accepts and reads whatever has arrived (connections, records) without
  // waiting; a connect or send of this process that returned is seen.
  void Drain();
  // Reads until n records have arrived in all, or timeoutMs passed.
  bool WaitRecords(size_t n, int timeoutMs = 10000);

  const std::vector<TraceRecordSeen>& Records() const { return records_; }
  std::vector<std::string> Texts() const;
  // Connections accepted so far (each process that traced makes its own).
  size_t Connections() const { return server_.Accepted(); }
  void Clear() { records_.clear(); }
  // Drains, expects exactly one record since the last Clear or TakeOne, and
  // returns its text ("" when there was none).
  std::string TakeOne();

 private:
  bool PumpOnce(int timeoutMs);

  std::string dir_;
  std::string path_;
  std::string switches_;
  std::string oldPipeEnv_;
  bool hadPipeEnv_ = false;
  platform::UnixStreamServer server_;
  std::vector<TraceRecordSeen> records_;
};

}  // namespace zor::test
