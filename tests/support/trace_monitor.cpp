/*
 * Receives trace records inside the test process itself. The constructor listens on a socket in a
 * fresh folder, moves the process to switches of its own and then publishes the socket's path in
 * the environment; the destructor turns the hook off before it undoes these. No thread reads in
 * the background: PumpOnce polls the server and appends to records_, and Drain, WaitRecords and
 * TakeOne rely on it.
 */
#include "trace_monitor.h"

#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/trace_switches.h"
#include "trace/trace.h"

namespace zor::test {

TraceMonitor::TraceMonitor() {
  char tmpl[] = "/tmp/zor-trace-test-XXXXXX";
  if (mkdtemp(tmpl) == nullptr) throw std::runtime_error("mkdtemp failed");
  dir_ = tmpl;
  path_ = dir_ + "/hook";
  std::string err = server_.Listen(path_);
  if (!err.empty()) throw std::runtime_error(err);

  char name[96];
  std::snprintf(name, sizeof name, "/zor.%u.trace.test.%ld", static_cast<unsigned>(geteuid()),
                static_cast<long>(getpid()));
  switches_ = name;
  // An object left under this name by an earlier process with the same pid would bring its old
  // switches along.
  shm_unlink(switches_.c_str());
  platform::TraceSwitchesUseObject(switches_.c_str());

  if (const char* old = std::getenv("ZOR_TRACE_PIPE")) {
    hadPipeEnv_ = true;
    oldPipeEnv_ = old;
  }
  setenv("ZOR_TRACE_PIPE", path_.c_str(), 1);
}

TraceMonitor::~TraceMonitor() {
  TraceHookConfig(0);
  server_.Close();
  // rmdir takes only an empty folder, so the server is closed first.
  rmdir(dir_.c_str());
  if (hadPipeEnv_) setenv("ZOR_TRACE_PIPE", oldPipeEnv_.c_str(), 1);
  else unsetenv("ZOR_TRACE_PIPE");
  platform::TraceSwitchesUseObject(nullptr);
  shm_unlink(switches_.c_str());
}

bool TraceMonitor::PumpOnce(int timeoutMs) {
  const size_t before = records_.size();
  const size_t acceptedBefore = server_.Accepted();
  const size_t peersBefore = server_.PeerCount();
  server_.Poll(timeoutMs, [this](int32_t pid, const std::string& text) { records_.push_back({pid, text}); });
  // A connection gained or lost counts as progress too, so Drain does not stop between an accept
  // and its first record.
  return records_.size() != before || server_.Accepted() != acceptedBefore || server_.PeerCount() != peersBefore;
}

void TraceMonitor::Drain() {
  // A connection is accepted in one round and read in the next.
  for (int idle = 0; idle < 3;) idle = PumpOnce(0) ? 0 : idle + 1;
}

bool TraceMonitor::WaitRecords(size_t n, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (records_.size() < n) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    // Short waits let the deadline be checked about every 20 ms.
    PumpOnce(20);
  }
  return true;
}

std::string TraceMonitor::TakeOne() {
  Drain();
  EXPECT_EQ(records_.size(), 1u) << "records received";
  std::string text = records_.empty() ? "" : records_.back().text;
  records_.clear();
  return text;
}

std::vector<std::string> TraceMonitor::Texts() const {
  std::vector<std::string> out;
  for (const auto& r : records_) out.push_back(r.text);
  return out;
}

}  // namespace zor::test
