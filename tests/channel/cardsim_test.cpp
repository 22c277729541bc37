// zor-cardsim serves cards from a process of its own.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// POSIX leaves it to the program to declare this; both spawns below pass it on, so the child gets
// the test's own environment.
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

  struct Run {
    int status = -1;  // the exit status, -1 when it did not exit
    std::string out, err;
  };
  // Runs the program to its end.
  Run RunToEnd(std::vector<std::string> args) const {
    const std::string out = root_ + "/run.out", err = root_ + "/run.err";
    args.insert(args.begin(), cardsim_);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, cardsim_.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    Run run;
    if (rc != 0) return run;
    int status = 0;
    waitpid(pid, &status, 0);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    return run;
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // What the running program wrote on stderr so far.
  std::string Errors() const { return ReadFile(errFile_); }

  // Starts the program, its errors to Errors(), and waits for its first
  // line: it serves from then on.
  void Start(std::vector<std::string> args) {
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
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
  // The card opens and closes; the program ends well and removes the directory it made.
  void OpenStopAndCleanUp(int16_t card) {
    {
      test::ScopedDeviceDir use(dir_);
      EXPECT_EQ(ZOR_OpenCard(card), 0u);
      EXPECT_EQ(ZOR_CloseCard(card), 0u);
    }
    EXPECT_EQ(Stop(), 0);
    EXPECT_FALSE(std::filesystem::exists(dir_));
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
  const std::string errFile_ = root_ + "/cardsim.err";
  pid_t pid_ = -1;
};

TEST_F(CardSimProcess, ServesCardsThatThisProcessOpensByNumber) {
  // The numbers are given out of order to show that enumeration reports cards by interface: entry
  // 0 is card 1, not the lowest number.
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
    // The request is two words, the command and this 5. The answer counts 3 words: two for the
    // 32-bit status and one for the value.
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
  // An open card keeps its mode, so only an open after this close can show that mapping is
  // refused.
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
    // Cleared on each pass, so a call that writes nothing fails instead of passing on the year
    // left by the previous type.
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
  EXPECT_EQ(Errors(), "") << "the stand-ins serve every command the demo sends";
}

// It removes only what it made: an interface folder that is there already is
// refused and left alone.
TEST_F(CardSimProcess, LeavesAFolderThatWasThereAlone) {
  const std::string mine = dir_ + "/card00";
  ASSERT_EQ(mkdir(dir_.c_str(), 0700), 0);
  ASSERT_EQ(mkdir(mine.c_str(), 0700), 0);
  { std::ofstream(mine + "/notes.txt") << "keep"; }
  const Run run = RunToEnd({"--dir", dir_, "--cards", "0"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find(mine), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::exists(mine + "/notes.txt"));
  EXPECT_FALSE(std::filesystem::exists(mine + "/resource0"));
}

// A usage error is one line on stderr that says what is wrong, and status 2.
TEST_F(CardSimProcess, RejectsBadArgumentsWithOneLineEach) {
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const std::vector<Case> cases = {
      {{"--cards", "0"}, "--dir is missing"},
      {{"--dir", dir_}, "--cards is missing"},
      {{"--dir", dir_, "--cards"}, "--cards needs a value"},
      {{"--dir", dir_, "--cards", "4"}, "card 4 is out of range, cards are 0 to 3"},
      {{"--dir", dir_, "--cards", "0,9"}, "card 9 is out of range"},
      {{"--dir", dir_, "--cards", "0,300"}, "card 300 is out of range"},
      {{"--dir", dir_, "--cards", "1,1"}, "card 1 is given twice"},
      {{"--dir", dir_, "--cards", "zero"}, "\"zero\" is not a card number"},
      {{"--dir", dir_, "--cards", "0,"}, "\"\" is not a card number"},
      {{"--dir", dir_, "--cards", "-1"}, "\"-1\" is not a card number"},
      {{"--dir", dir_, "--cards", "0", "--bogus"}, "unknown argument --bogus"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    const Run run = RunToEnd(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.out, "");
  }
  EXPECT_FALSE(std::filesystem::exists(dir_));  // nothing made
}

TEST_F(CardSimProcess, HelpGoesToStdoutAndEndsWell) {
  const Run run = RunToEnd({"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("usage: zor-cardsim --dir DIR --cards LIST"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("card numbers 0 to 3, comma-separated"), std::string::npos) << run.out;
}

// One instance serves a directory: a second one is refused at once and
// leaves the first one's cards alone.
TEST_F(CardSimProcess, ASecondInstanceOnTheDirectoryIsRefused) {
  Start({"--dir", dir_, "--cards", "0"});
  const Run second = RunToEnd({"--dir", dir_, "--cards", "1"});
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.err, "zor-cardsim: " + dir_ + " is served by another zor-cardsim (process " +
                            std::to_string(pid_) + ")\n");
  EXPECT_TRUE(std::filesystem::exists(dir_ + "/card00/resource0"));
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/card01"));
  OpenStopAndCleanUp(0);
}

// What a killed instance left is taken over: its interfaces go, the new
// cards serve, and at the end the directory it made goes too.
TEST_F(CardSimProcess, TakesOverTheDirectoryOfAKilledInstance) {
  Start({"--dir", dir_, "--cards", "0,1"});
  const pid_t killed = pid_;
  kill(killed, SIGKILL);
  waitpid(killed, nullptr, 0);
  pid_ = -1;
  ASSERT_TRUE(std::filesystem::exists(dir_ + "/card01/resource0"));

  Start({"--dir", dir_, "--cards", "2"});
  EXPECT_EQ(Errors(), "zor-cardsim: took over " + dir_ + " from process " + std::to_string(killed) +
                          ", which is gone\n");
  EXPECT_FALSE(std::filesystem::exists(dir_ + "/card01"));
  OpenStopAndCleanUp(2);
}

// A command that nothing on the card serves gets a status of its own, never
// an empty answer, and one line on stderr the first time: card, processor,
// command.
TEST_F(CardSimProcess, NamesEachUnmodelledCommandOnceOnStderr) {
  Start({"--dir", dir_, "--cards", "2", "--bare"});
  test::ScopedDeviceDir use(dir_);
  ASSERT_EQ(ZOR_OpenCard(2), 0u);
  uint32_t sts[1] = {}, mac[2] = {};
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(ZOR_GetAxSts(2, 0, sts, 1), test::Rtn(0x3101, sim::kUnmodelledStatus));
    EXPECT_EQ(ZOR_H_SetEcatDoStsHold(2, 1), test::Rtn(0x1A06, sim::kUnmodelledStatus));
    EXPECT_EQ(ZOR_GetFactoryMac(2, mac), test::Rtn(0xF002, sim::kUnmodelledStatus));
  }
  EXPECT_EQ(ZOR_CloseCard(2), 0u);
  EXPECT_EQ(Stop(), 0);
  EXPECT_EQ(Errors(),
            "zor-cardsim: card 2, Dsp mailbox 1: command 0x0531 is not modelled, answered with status 0xC0DE\n"
            "zor-cardsim: card 2, Dsp mailbox 2: command 0x0336 is not modelled, answered with status 0xC0DE\n"
            "zor-cardsim: card 2, Arm: command 0x0129 is not modelled, answered with status 0xC0DE\n");
}

}  // namespace
}  // namespace zor
