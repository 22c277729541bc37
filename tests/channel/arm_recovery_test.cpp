// A transfer left half way on the Arm mailbox (its holder killed, or timed
// out) is ended by the next holder's reset within seconds, and every later
// exchange gets its own answer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <ostream>
#include <thread>
#include <vector>

#include "card_fixture.h"
#include "channel/card.h"
#include "channel/card_protocol.h"
#include "channel/lock.h"
#include "test_paths.h"
#include "zor/zor.h"

namespace zor {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using test::Rtn;
using namespace bar0::arm;

constexpr uint32_t kGetShm = 0x0208;
constexpr uint32_t kSetShm = 0x0209;
constexpr uint32_t kMasterSts = 0x0210;
constexpr uint32_t kFoe = 0x0261;
constexpr uint32_t kSetClock = 0x0117;

std::vector<uint8_t> Pattern(size_t n, uint8_t seed) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 7 + seed);
  return v;
}

MailboxMark ArmMark() {
  CardLockGuard lock(0, CardMutexSlot::ArmFifo);
  return CardMailboxMark(0, CardMutexSlot::ArmFifo);
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class ArmLeftHalfWay : public test::CardFixture {
 protected:
  // Later exchanges, each with an answer of its own: the master status, a
  // small shared-memory write and read.
  void ScriptLaterAnswers() {
    ScriptArm(kMasterSts, 0, {6});
    ScriptArmUpload(kGetShm, 0, {}, small_);
  }
  void ExpectOwnAnswers() {
    uint32_t sts = 0;
    EXPECT_EQ(ZOR_GetEcatMasterSts(0, &sts), 0u);
    EXPECT_EQ(sts, 6u);
    const std::vector<uint8_t> mine = Pattern(8, 5);
    EXPECT_EQ(ZOR_SetEcatShm(0, 0x40, 8, mine.data()), 0u);
    uint8_t back[8] = {};
    EXPECT_EQ(ZOR_GetEcatShm(0, 0x40, 8, back), 0u);
    EXPECT_THAT(back, ElementsAreArray(small_));
    const auto reqs = ArmRequests();
    ASSERT_GE(reqs.size(), 2u);
    EXPECT_EQ(reqs[reqs.size() - 2].bulk, mine);  // the write went whole
    EXPECT_FALSE(reqs[reqs.size() - 2].dropped);
  }

  const std::vector<uint8_t> small_ = Pattern(8, 9);
};

// A child process killed in the middle of a transfer of many blocks; this
// process then opens the card afresh and makes its calls.
enum class Transfer { Foe, SetShm, GetShm };
struct KilledCase {
  const char* name;
  Transfer transfer;
  uint32_t command;
};
// Test names and parameter listings show the case, not its bytes.
[[maybe_unused]] void PrintTo(const KilledCase& c, std::ostream* os) { *os << c.name; }

class KilledTransfer : public ArmLeftHalfWay, public ::testing::WithParamInterface<KilledCase> {};

TEST_P(KilledTransfer, TheNextProcessOpensAndGetsItsOwnAnswersInSeconds) {
  const KilledCase& c = GetParam();
  constexpr size_t kBytes = size_t{2} << 20;  // 4096 blocks
  const std::vector<uint8_t> data = Pattern(kBytes, 1);
  test::TempDir dir("zor-foe");
  const std::string file = dir.path() + "/image.bin";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data.data()), kBytes);
  if (c.transfer == Transfer::GetShm) ScriptArmUpload(kGetShm, 0, {}, data);
  // The card goes no further than the first block while the child runs:
  // whenever it is killed, it is in the middle.
  Sim().SetArmFault(sim::ArmFault::HoldBlocks);
  const uint64_t blocksBefore = Sim().ArmBlocksTaken();
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<uint8_t> in(kBytes);
    switch (c.transfer) {
      case Transfer::Foe: ZOR_FoeDownloadFile(0, 1, 0, file.c_str()); break;
      case Transfer::SetShm: ZOR_SetEcatShm(0, 0, static_cast<int32_t>(kBytes), data.data()); break;
      case Transfer::GetShm: ZOR_GetEcatShm(0, 0, static_cast<int32_t>(kBytes), in.data()); break;
    }
    _exit(0);
  }
  const auto underWay = [&] {
    if (c.transfer == Transfer::GetShm) return !ArmRequests().empty();
    // The card has taken a block: the transfer is under way, not just posted.
    return Sim().ArmBlocksTaken() > blocksBefore && Sim().Read32(kCommand) == c.command &&
           Sim().Read32(kHandshake) == kPostMore;
  };
  int status = 0;
  // A child whose call ended before it got there fails the test, not hangs it.
  while (!underWay()) {
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << "the child ended before its transfer was under way";
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  Sim().SetArmFault(sim::ArmFault::None);  // the card waits for the rest, which never comes
  ScriptLaterAnswers();

  CardStateResetForTest();  // a process of its own: no card open yet
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ZOR_OpenCard(0), 0u);
  ExpectOwnAnswers();
  const double seconds = SecondsSince(start);
  EXPECT_LT(seconds, 10.0);  // the wedge took a full time limit per call

  // The card dropped the dead holder's transfer at the reset; then every
  // request came whole, in order.
  const auto reqs = ArmRequests();
  ASSERT_EQ(reqs.size(), 5u);
  EXPECT_EQ(reqs[0].command, c.command);
  if (c.transfer != Transfer::GetShm) {
    EXPECT_TRUE(reqs[0].dropped);
    EXPECT_LT(reqs[0].bulk.size(), kBytes);
  }
  std::vector<uint32_t> later;
  for (size_t i = 1; i < reqs.size(); ++i) later.push_back(reqs[i].command);
  EXPECT_THAT(later, ElementsAre(kSetClock, kMasterSts, kSetShm, kGetShm));
  EXPECT_EQ(ArmMark(), MailboxMark::Clean);
}

INSTANTIATE_TEST_SUITE_P(Cases, KilledTransfer,
                         ::testing::Values(KilledCase{"foeDownload", Transfer::Foe, kFoe},
                                           KilledCase{"setShm", Transfer::SetShm, kSetShm},
                                           KilledCase{"getShm", Transfer::GetShm, kGetShm}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ArmLeftHalfWay, AnUploadThatTimedOutIsCutNotDrained) {
  const std::vector<uint8_t> big = Pattern(size_t{4} << 20, 1);  // 8192 blocks
  ScriptArmUpload(kGetShm, 0, {}, big);
  std::vector<uint8_t> in(big.size());
  // A coarse clock: the time limit passes with most of the upload still on the card.
  test::VirtualClock::Options coarse;
  coarse.tickStepMs = 100;
  auto clock = UseVirtualTime(coarse);
  ASSERT_EQ(ZOR_GetEcatShm(0, 0, static_cast<int32_t>(big.size()), in.data()), Rtn(0xF012, ERR_ARM_TIMEOUT));

  ScriptLaterAnswers();
  const uint32_t timedOut = clock->ticksElapsed();
  ExpectOwnAnswers();
  EXPECT_LT(clock->ticksElapsed() - timedOut, 5000u);  // acknowledging the rest took minutes
  EXPECT_EQ(ArmMark(), MailboxMark::Clean);
}

// A card that does not settle after the reset fails the call within seconds
// and leaves the mark, so that the next holder resets again.
struct UnsettledCase {
  const char* name;
  bool stubborn;  // the card keeps offering upload blocks whatever the host writes
  bool still;     // the card's heartbeat stands still
};
[[maybe_unused]] void PrintTo(const UnsettledCase& c, std::ostream* os) { *os << c.name; }

class UnsettledCard : public ArmLeftHalfWay, public ::testing::WithParamInterface<UnsettledCase> {};

TEST_P(UnsettledCard, FailsWithinSecondsAndTheNextHolderResetsAgain) {
  const UnsettledCase& c = GetParam();
  ScriptLaterAnswers();
  // An upload left with a block ready, by a holder that did not end it.
  {
    CardLockGuard lock(0, CardMutexSlot::ArmFifo);
    CardSetMailboxMark(0, CardMutexSlot::ArmFifo, MailboxMark::InFlight);
  }
  Sim().Write32(kCommand, kGetShm);
  Sim().Write32(kStatus, kStsBlock);
  Sim().SetHeartbeatRunning(!c.still);
  auto clock = UseVirtualTime();
  sim::VirtualCard* card = &Sim();
  bool stubborn = c.stubborn;
  clock->OnTickRead([card, &stubborn](uint32_t) {
    card->BumpHeartbeat();
    if (stubborn) card->Write32(kStatus, kStsBlock);
    card->AwaitRounds(1);
  });

  uint32_t sts = 0;
  EXPECT_EQ(ZOR_GetEcatMasterSts(0, &sts), Rtn(0x1010, ERR_ARM_TIMEOUT));
  EXPECT_LT(clock->ticksElapsed(), 5000u);
  EXPECT_TRUE(ArmRequests().empty());  // nothing was sent
  EXPECT_EQ(ArmMark(), MailboxMark::InFlight);

  // The card settles now: the next holder's reset ends it at once.
  stubborn = false;
  Sim().SetHeartbeatRunning(true);
  const uint32_t failed = clock->ticksElapsed();
  ExpectOwnAnswers();
  EXPECT_LT(clock->ticksElapsed() - failed, 1000u);
  EXPECT_THAT(ArmCommands(), ElementsAre(kMasterSts, kSetShm, kGetShm));
  EXPECT_EQ(ArmMark(), MailboxMark::Clean);
}

INSTANTIATE_TEST_SUITE_P(Cases, UnsettledCard,
                         ::testing::Values(UnsettledCase{"keepsUploading", true, false},
                                           UnsettledCase{"heartbeatStill", false, true}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace zor
