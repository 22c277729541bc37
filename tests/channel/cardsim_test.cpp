// zor-cardsim serves cards from a process of its own.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "card_fixture.h"
#include "skip.h"
#include "test_paths.h"
#include "channel/card.h"
#include "channel/device.h"
#include "channel/dsp.h"
#include "zor/zor.h"

extern char** environ;

namespace zor {
namespace {

class CardSimProcess : public ::testing::Test {
 protected:
  void SetUp() override {
    std::optional<std::string> built = test::BuiltProgram("zor-cardsim");
    if (!built) ZOR_SKIP_LACKING("zor-cardsim is not built");
    cardsim_ = *built;
  }
  void TearDown() override { Stop(); }
  // Runs the program to its end, its errors to /dev/null; the exit status, or -1.
  int RunToEnd(std::vector<std::string> args) const {
    args.insert(args.begin(), cardsim_);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, cardsim_.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Starts the program and waits for its first line: it serves from then on.
  void Start(std::vector<std::string> args) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    args.insert(args.begin(), cardsim_);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    ASSERT_EQ(posix_spawn(&pid_, cardsim_.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    FILE* in = fdopen(out[0], "r");
    char line[256] = {};
    ASSERT_NE(std::fgets(line, sizeof(line), in), nullptr);
    std::fclose(in);
    EXPECT_NE(std::string(line).find("serving"), std::string::npos) << line;
  }
  int Stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string cardsim_;
  test::TempDir temp_{"zor-cardsim-test"};
  const std::string root_ = temp_.path();
  const std::string dir_ = root_ + "/cards";
  pid_t pid_ = -1;
};

TEST_F(CardSimProcess, ServesCardsThatThisProcessOpensByNumber) {
  Start({"--dir", dir_, "--cards", "1,0"});
  test::ScopedDeviceDir use(dir_);
  uint16_t count = 0;
  uint16_t cardNo[4];
  ASSERT_EQ(CardEnumerate(&count, cardNo), 0);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(cardNo[0], 1);
  EXPECT_EQ(cardNo[1], 0);
  for (int16_t card : {int16_t{0}, int16_t{1}}) {
    CardDeviceEntry* e = nullptr;
    ASSERT_EQ(CardDeviceOpen(static_cast<uint16_t>(card), &e, 0), 0);
    EXPECT_EQ(e->openOption, 4);
    ASSERT_EQ(DspCmdReset(card), 0);
    DspCmdStart(card, 0x0030);
    DspCmdPushU16(card, 5);
    EXPECT_EQ(DspCmdSend(card), 0u);
    // The resource maximum a card answers out of the box, after the status.
    EXPECT_EQ(DspAnswerCount(DspChan::Cmd, card), 3);
    uint16_t value = 0;
    EXPECT_TRUE(DspCmdPopU16(card, &value));
    EXPECT_EQ(value, 64);
  }
  EXPECT_EQ(Stop(), 0);
  EXPECT_FALSE(std::filesystem::exists(dir_));  // it cleans up what it made
}

TEST_F(CardSimProcess, NoMapLeavesOnlyDriverRequests) {
  Start({"--dir", dir_, "--cards", "0", "--no-map"});
  test::ScopedDeviceDir use(dir_);
  CardDeviceEntry* e = nullptr;
  ASSERT_EQ(CardDeviceOpen(0, &e, 0), 0);
  EXPECT_EQ(e->openOption, 1);
  EXPECT_EQ(CardDeviceOpen(0, &e, 4), 0);  // already open: stays in request mode
  CardDeviceClose(0);
  EXPECT_EQ(CardDeviceOpen(0, &e, 4), ERR_DRV_MAP);
  ASSERT_EQ(CardDeviceOpen(0, &e, 1), 0);
  DspCmdStart(0, 0x0030);
  EXPECT_EQ(DspCmdSend(0), 0u);
  EXPECT_EQ(Stop(), 0);
}

// Out of the box it answers what every application asks of a card: the open
// with its resource reads, the versions of both processors, the hardware
// configuration and the clock.
TEST_F(CardSimProcess, AnswersTheOpenVersionsAndClockByItself) {
  Start({"--dir", dir_, "--cards", "0", "--bare"});
  test::ScopedDeviceDir use(dir_);
  ASSERT_EQ(ZOR_OpenCard(0), 0u);
  uint16_t v[12] = {};
  for (int16_t type : {int16_t{0}, int16_t{1}, int16_t{5}}) {
    v[4] = 0;
    EXPECT_EQ(ZOR_GetVersion(0, type, v), 0u) << "type " << type;
    EXPECT_GE(v[4], 2000) << "type " << type << ": a year in word 4";
  }
  uint16_t cycle = 0, hw = 0;
  EXPECT_EQ(ZOR_GetHwCfgXml(0, &cycle, &hw), 0u);
  EXPECT_GT(cycle, 0);
  uint16_t axes = 0;
  EXPECT_EQ(ZOR_GetResMax(0, 31, &axes), 0u);
  EXPECT_GT(axes, 0);
  uint32_t first[6] = {}, later[6] = {};
  EXPECT_EQ(ZOR_GetCardClock(0, first), 0u);
  usleep(20000);
  EXPECT_EQ(ZOR_GetCardClock(0, later), 0u);
  EXPECT_NE(first[0], later[0]) << "the heartbeat runs";
  EXPECT_EQ(ZOR_CloseCard(0), 0u);
  EXPECT_EQ(Stop(), 0);
}

// The demo passes against two cards that zor-cardsim serves.
TEST_F(CardSimProcess, TheDemoPassesAgainstIt) {
  const std::optional<std::string> built = test::BuiltProgram("demo");
  if (!built) ZOR_SKIP_LACKING("the demo is not built");
  const std::string& demo = *built;
  Start({"--dir", dir_, "--cards", "0,1"});
  const std::string command = "ZOR_DEVICE_DIR='" + dir_ + "' '" + demo + "' > '" + root_ + "/demo.out' 2>&1";
  const int status = std::system(command.c_str());
  std::ifstream in(root_ + "/demo.out");
  const std::string out((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  EXPECT_NE(out.find("card 1, axes:"), std::string::npos) << out;
  EXPECT_EQ(out.find("unexpected"), std::string::npos) << out;
  EXPECT_EQ(Stop(), 0);
}

// It removes only what it made: an interface folder that is there already is
// refused and left alone.
TEST_F(CardSimProcess, LeavesAFolderThatWasThereAlone) {
  const std::string mine = dir_ + "/card00";
  ASSERT_EQ(mkdir(dir_.c_str(), 0700), 0);
  ASSERT_EQ(mkdir(mine.c_str(), 0700), 0);
  { std::ofstream(mine + "/notes.txt") << "keep"; }
  EXPECT_EQ(RunToEnd({"--dir", dir_, "--cards", "0"}), 1);
  EXPECT_TRUE(std::filesystem::exists(mine + "/notes.txt"));
  EXPECT_FALSE(std::filesystem::exists(mine + "/resource0"));
}

TEST_F(CardSimProcess, RejectsBadArguments) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--cards", "0"}, {"--dir", "/tmp/x"}, {"--dir", "/tmp/x", "--cards", "0,300"},
        {"--dir", "/tmp/x", "--cards", "zero"}, {"--bogus"}}) {
    EXPECT_EQ(RunToEnd(args), 2) << args.back();
  }
}

}  // namespace
}  // namespace zor
