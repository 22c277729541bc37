// Exchanges and reads against a card that is closed, reopened, enumerated or
// abandoned by another thread or process at the same time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "arm_frame.h"
#include "card_fixture.h"
#include "channel/arm.h"
#include "channel/card.h"
#include "channel/device.h"
#include "channel/dsp.h"
#include "channel/lock.h"

namespace zor {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Readers of window 0 that hold no mailbox mutex, as the status exports
// call them.
int32_t ReadClock() {
  uint8_t clock[24];
  return ArmStatusRead(0, 0x2040, clock, sizeof clock);
}
int32_t ReadCompatibility() {
  uint8_t word[4];
  return CardReadBar0(0, 0x104, word, sizeof word);
}
int32_t ReadAxisStatus() {
  uint32_t sts[8];
  return DspBlkRead(0, 0x12000, sts, sizeof sts);
}

class CloseRace : public test::CardFixtureModes {};

TEST_P(CloseRace, DirectReadsSucceedOrFindTheCardClosed) {
  constexpr int kRounds = 3000;
  std::atomic<bool> done{false};
  std::atomic<int> bad{0};
  std::atomic<int> ok{0};
  std::vector<std::thread> readers;
  for (int32_t (*read)() : {ReadClock, ReadCompatibility, ReadAxisStatus}) {
    readers.emplace_back([&, read] {
      while (!done.load()) {
        const int32_t rc = read();
        if (rc == 0) {
          ok.fetch_add(1);
        } else if (rc != ERR_CARD_NOT_OPEN) {
          bad.fetch_add(1);
        }
      }
    });
  }
  int reopenFailures = 0;
  for (int i = 0; i < kRounds; ++i) {
    CardDeviceClose(0);
    if (CardDeviceOpen(0, nullptr, GetParam()) != 0) ++reopenFailures;
  }
  done = true;
  for (std::thread& t : readers) t.join();
  EXPECT_EQ(bad.load(), 0);
  EXPECT_EQ(reopenFailures, 0);
  EXPECT_GT(ok.load(), 0);
  EXPECT_EQ(ReadCompatibility(), 0);
}

TEST_P(CloseRace, EnumerationBesideOpenCloseAndReads) {
  // Enumeration takes no card mutex; the records guard themselves (a
  // thread-sanitizer build checks the accesses).
  std::atomic<bool> done{false};
  std::thread reader([&] {
    while (!done.load()) {
      const int32_t rc = ReadCompatibility();
      EXPECT_TRUE(rc == 0 || rc == ERR_CARD_NOT_OPEN) << rc;
      CardIsOpen(0);
    }
  });
  std::thread enumerator([&] {
    uint16_t count = 0;
    uint16_t numbers[4];
    for (int i = 0; i < 300; ++i) EXPECT_EQ(CardEnumerate(&count, numbers), 0);
  });
  for (int i = 0; i < 300; ++i) {
    CardDeviceClose(0);
    EXPECT_EQ(CardDeviceOpen(0, nullptr, GetParam()), 0);
  }
  enumerator.join();
  done = true;
  reader.join();
  EXPECT_EQ(g_cardDevices[0].interfaceIndex.load(), 0);
  EXPECT_TRUE(CardIsOpen(0));
}

INSTANTIATE_TEST_SUITE_P(Modes, CloseRace, test::kBothModes);

class AbandonedArm : public test::CardFixture {
 protected:
  // A plain request under the Arm mailbox mutex, as the exports send it.
  static int32_t Send(ArmFifoFrame* f) {
    CardLockGuard lock(0, CardMutexSlot::ArmFifo);
    if (lock.code() != 0) return lock.code();
    return ArmFifoSend(0, f);
  }
  // Send while the card holds its answers; it lets go 100 ms later.
  int32_t SendWhileHeld(ArmFifoFrame* f) {
    std::thread release([this] {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      Sim().SetArmFault(sim::ArmFault::None);
    });
    const int32_t rc = Send(f);
    release.join();
    return rc;
  }
};

TEST_F(AbandonedArm, TakerOfAKilledHoldersMutexGetsItsOwnAnswer) {
  ScriptArm(0x0A01, 0, {0xDEAD1, 0xDEAD2});
  ScriptArm(0x0B02, 0, {0xB1, 0xB2});
  Sim().SetArmFault(sim::ArmFault::Hold);  // the card holds the first answer
  const pid_t pid = fork();
  if (pid == 0) {
    ArmFifoFrame f = test::ArmFrame(0x0A01, 3);
    Send(&f);
    _exit(0);
  }
  while (ArmRequests().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  // The dead holder's answer arrives while the taker is at the mailbox.
  ArmFifoFrame f = test::ArmFrame(0x0B02, 3);
  EXPECT_EQ(SendWhileHeld(&f), 0);
  EXPECT_THAT(std::vector<uint32_t>(f.data, f.data + 3), ElementsAre(0u, 0xB1u, 0xB2u));
  const auto reqs = ArmRequests();
  ASSERT_EQ(reqs.size(), 2u);
  EXPECT_EQ(reqs[1].command, 0x0B02u);

  ArmFifoFrame next = test::ArmFrame(0x0B02, 2);
  EXPECT_EQ(Send(&next), 0);
  EXPECT_EQ(next.data[1], 0xB1u);
}

TEST_F(AbandonedArm, AbandonedUploadIsEndedBeforeTheNextExchange) {
  std::vector<uint8_t> old(1400, 0x0A);
  std::vector<uint8_t> mine(700);
  for (size_t i = 0; i < mine.size(); ++i) mine[i] = static_cast<uint8_t>(i * 3 + 1);
  ScriptArmUpload(0x0C01, 0, {}, old);
  ScriptArmUpload(0x0C02, 0, {0x77}, mine);
  ScriptArm(0x0C03, 0, {0x33});

  // The first block's length is past the buffer: the library ends the
  // upload, the card still has two blocks to send.
  Sim().SetArmFault(sim::ArmFault::UploadBlockTooLong);
  std::vector<uint8_t> buffer(2048, 0);
  ArmFifoFrame first = test::ArmFrame(0x0C01, 1, static_cast<uint32_t>(buffer.size()), buffer.data());
  {
    CardLockGuard lock(0, CardMutexSlot::ArmFifo);
    EXPECT_EQ(ArmFifoSendUpload(0, &first), ERR_ARM_FAIL);
  }
  Sim().SetArmFault(sim::ArmFault::None);

  std::vector<uint8_t> got(2048, 0);
  ArmFifoFrame read = test::ArmFrame(0x0C02, 2, static_cast<uint32_t>(got.size()), got.data());
  uint32_t received = 0;
  {
    CardLockGuard lock(0, CardMutexSlot::ArmFifo);
    ASSERT_EQ(ArmFifoSendUpload(0, &read, &received), 0);
  }
  ASSERT_EQ(received, mine.size());
  EXPECT_THAT(std::vector<uint8_t>(got.begin(), got.begin() + received), ElementsAreArray(mine));
  EXPECT_EQ(read.data[1], 0x77u);

  ArmFifoFrame plain = test::ArmFrame(0x0C03, 2);
  EXPECT_EQ(Send(&plain), 0);
  EXPECT_EQ(plain.data[1], 0x33u);
}

TEST_F(AbandonedArm, ATimedOutExchangeLeavesNoAnswerForTheNext) {
  ScriptArm(0x0D01, 0, {0xD1});
  ScriptArm(0x0D02, 0, {0xD2});
  Sim().SetArmFault(sim::ArmFault::Hold);
  {
    auto clock = UseVirtualTime();
    ArmFifoFrame f = test::ArmFrame(0x0D01, 2);
    EXPECT_EQ(Send(&f), ERR_ARM_TIMEOUT);
  }
  ArmFifoFrame f = test::ArmFrame(0x0D02, 2);
  EXPECT_EQ(SendWhileHeld(&f), 0);
  EXPECT_EQ(f.data[1], 0xD2u);
}

}  // namespace
}  // namespace zor
