// The monitor's side of the trace socket: one monitor per path.  A second
// one is refused while the first listens, a socket left behind by a monitor
// that ended is taken over, only whole records are records; the program
// reports the records the library dropped.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "monitor_server.h"
#include "platform/socket_unix.h"
#include "platform/trace_switches.h"
#include "skip.h"
#include "test_paths.h"

extern char** environ;

namespace zor {
namespace {

using ::testing::HasSubstr;

class MonitorPath : public ::testing::Test {
 protected:
  // Sends one record from this process and lets server take it.
  static std::vector<std::string> SendAndReceive(platform::UnixStreamServer& server, const std::string& path) {
    const int fd = platform::UnixStreamConnect(path);
    EXPECT_GE(fd, 0);
    std::vector<std::string> got;
    if (fd < 0) return got;
    const std::string record = "ZOR_X();rtn = 0x0\n\n";
    EXPECT_EQ(platform::UnixStreamSend(fd, record.data(), record.size(), std::chrono::steady_clock::now() + std::chrono::seconds(1)),
              platform::SendResult::Sent);
    for (int i = 0; i < 50 && got.empty(); ++i) {
      server.Poll(20, [&](int32_t, const std::string& r) { got.push_back(r); });
    }
    platform::SocketClose(fd);
    return got;
  }

  test::TempDir temp_{"zor-monitor-test"};
  const std::string dir_ = temp_.path();
  const std::string path_ = dir_ + "/hook";
};

TEST_F(MonitorPath, ASecondMonitorIsRefusedAndTheFirstKeepsReceiving) {
  platform::UnixStreamServer first;
  ASSERT_EQ(first.Listen(path_), "");
  platform::UnixStreamServer second;
  EXPECT_THAT(second.Listen(path_), HasSubstr("another monitor is listening on " + path_));
  EXPECT_THAT(SendAndReceive(first, path_), ::testing::ElementsAre("ZOR_X();rtn = 0x0\n\n"));

  // Once the first one has gone, the path is free again.
  first.Close();
  ASSERT_EQ(second.Listen(path_), "");
  EXPECT_EQ(SendAndReceive(second, path_).size(), 1u);
}

TEST_F(MonitorPath, ASocketLeftBehindIsTakenOver) {
  // A socket file that nothing listens on, as a monitor that was killed leaves.
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un addr{};
  ASSERT_TRUE(platform::FillAddress(path_, &addr));
  ASSERT_EQ(bind(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr), 0);
  close(fd);
  ASSERT_TRUE(std::filesystem::exists(path_));

  platform::UnixStreamServer server;
  ASSERT_EQ(server.Listen(path_), "");
  EXPECT_EQ(SendAndReceive(server, path_).size(), 1u);
}

// What a process left unfinished when it ended its connection is no record.
TEST_F(MonitorPath, AnUnfinishedRecordAtTheEndIsLeftOut) {
  platform::UnixStreamServer server;
  ASSERT_EQ(server.Listen(path_), "");
  const int fd = platform::UnixStreamConnect(path_);
  ASSERT_GE(fd, 0);
  const std::string sent = "ZOR_A();rtn = 0x0\n\nZOR_B(car";
  ASSERT_EQ(platform::UnixStreamSend(fd, sent.data(), sent.size(), std::chrono::steady_clock::now() + std::chrono::seconds(1)),
            platform::SendResult::Sent);
  platform::SocketClose(fd);
  std::vector<std::string> got;
  bool closed = false;
  for (int i = 0; i < 50 && !closed; ++i) {
    server.Poll(20, [&](int32_t, const std::string& r) { got.push_back(r); }, [&](int32_t) { closed = true; });
  }
  EXPECT_TRUE(closed);
  EXPECT_THAT(got, ::testing::ElementsAre("ZOR_A();rtn = 0x0\n\n"));
}

// The monitor program, its stderr into a file of the test's folder.
class MonitorProgram : public MonitorPath {
 protected:
  void SetUp() override {
    const std::optional<std::string> built = test::BuiltProgram("zor-trace-monitor");
    if (!built) ZOR_SKIP_LACKING("zor-trace-monitor is not built");
    program_ = *built;
  }
  void TearDown() override {
    if (pid_ > 0) Stop();
  }
  void Start() {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string arg = path_;
    char* argv[] = {program_.data(), arg.data(), nullptr};
    ASSERT_EQ(posix_spawn(&pid_, program_.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
  }
  // Its exit status.
  int Wait() {
    int status = 0;
    EXPECT_EQ(waitpid(pid_, &status, 0), pid_);
    pid_ = 0;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  void Stop() {
    kill(pid_, SIGTERM);
    Wait();
  }
  std::string Errors() const {
    std::string text;
    if (FILE* f = std::fopen(errors_.c_str(), "r")) {
      char buf[256];
      while (std::fgets(buf, sizeof buf, f) != nullptr) text += buf;
      std::fclose(f);
    }
    return text;
  }
  // Waits up to ten seconds for the text on its stderr.
  bool ErrorsShow(const std::string& text) const {
    for (int i = 0; i < 1000; ++i) {
      if (Errors().find(text) != std::string::npos) return true;
      usleep(10000);
    }
    return false;
  }

  std::string program_;
  const std::string errors_ = dir_ + "/stderr";
  pid_t pid_ = 0;
};

// The program says why and ends with a nonzero status.
TEST_F(MonitorProgram, RefusesToStartWhileAnotherListens) {
  platform::UnixStreamServer first;
  ASSERT_EQ(first.Listen(path_), "");
  Start();
  EXPECT_NE(Wait(), 0);
  EXPECT_THAT(Errors(), HasSubstr("another monitor is listening on " + path_));
  EXPECT_EQ(SendAndReceive(first, path_).size(), 1u);  // the first one still has the path
}

// Records the library's processes dropped are reported as the shared count
// grows.
TEST_F(MonitorProgram, ReportsDroppedRecords) {
  std::atomic<uint64_t>& dropped = platform::TraceSwitchesShared().dropped;  // the program's too
  Start();
  ASSERT_TRUE(ErrorsShow("listening on " + path_));
  dropped += 3;
  EXPECT_TRUE(ErrorsShow("zor-trace-monitor: 3 records dropped (3 in all): not delivered in time\n"));
  dropped += 2;
  EXPECT_TRUE(ErrorsShow("zor-trace-monitor: 2 records dropped (5 in all): not delivered in time\n"));
}

}  // namespace
}  // namespace zor
