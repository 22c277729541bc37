// The monitor's side of the trace socket: one monitor per path.  A second
// one is refused while the first listens, a socket left behind by a monitor
// that ended is taken over.
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "monitor_server.h"
#include "platform/socket_unix.h"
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
    EXPECT_EQ(platform::UnixStreamSend(fd, record.data(), record.size()), platform::SendResult::Sent);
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

// The program says why and ends with a nonzero status.
TEST_F(MonitorPath, TheProgramRefusesToStartWhileAnotherListens) {
  std::optional<std::string> built = test::BuiltProgram("zor-trace-monitor");
  if (!built) ZOR_SKIP_LACKING("zor-trace-monitor is not built");
  std::string program = *built;
  platform::UnixStreamServer first;
  ASSERT_EQ(first.Listen(path_), "");

  const std::string errors = dir_ + "/stderr";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::string arg = path_;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  ASSERT_EQ(waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  std::string text;
  if (FILE* f = std::fopen(errors.c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, f) != nullptr) text += buf;
    std::fclose(f);
  }
  EXPECT_THAT(text, HasSubstr("another monitor is listening on " + path_));
  EXPECT_EQ(SendAndReceive(first, path_).size(), 1u);  // the first one still has the path
}

}  // namespace
}  // namespace zor
