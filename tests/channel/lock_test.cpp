#include "channel/lock.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <signal.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ostream>
#include <string>
#include <thread>

#include "channel/arm.h"
#include "channel/card.h"
#include "channel/dsp.h"
#include "platform/named_mutex.h"

namespace zor {
namespace {

struct SlotOps {
  const char* name;
  int32_t (*lock)(int16_t);
  int32_t (*unlock)(int16_t);
  // Answer of lock while the card's mutexes are closed.
  int32_t lockCode;
  // Answer of unlock while the card's mutexes are closed, and also when the calling thread does
  // not hold the mutex.
  int32_t unlockCode;
};
// Test names and parameter listings show the case, not its bytes.
[[maybe_unused]] void PrintTo(const SlotOps& c, std::ostream* os) { *os << c.name; }

class LockOps : public ::testing::TestWithParam<SlotOps> {};

TEST_P(LockOps, LockIsReentrantAndAStrangersUnlockFails) {
  const SlotOps& s = GetParam();
  for (int16_t card = 0; card < 4; ++card) {
    ASSERT_EQ(s.lock(card), 0);
    ASSERT_EQ(s.lock(card), 0);
    // The stranger's refused unlock must not use up one of the two levels held here: afterwards
    // the owner can still unlock exactly twice, and the third call fails. The join comes before
    // the read of other, so the two threads never touch it at once.
    int32_t other = 0;
    std::thread([&] { other = s.unlock(card); }).join();
    EXPECT_EQ(other, s.unlockCode);
    EXPECT_EQ(s.unlock(card), 0);
    EXPECT_EQ(s.unlock(card), 0);
    EXPECT_EQ(s.unlock(card), s.unlockCode);
  }
}

TEST_P(LockOps, ClosedMutexesGiveTheLockCode) {
  const SlotOps& s = GetParam();
  // Closing acts on the whole card, so whichever slot is under test finds its mutex gone. The
  // reopening further down is needed by later tests in this process, which expect card 2 to be
  // usable.
  ASSERT_EQ(CardMutexClose(2), 0);
  EXPECT_EQ(s.lock(2), s.lockCode);
  EXPECT_EQ(s.unlock(2), s.unlockCode);
  ASSERT_EQ(CardMutexOpen(2), 0);
  EXPECT_EQ(s.lock(2), 0);
  EXPECT_EQ(s.unlock(2), 0);
}

// The slot name becomes the test name's suffix, so it has to be unique and hold only letters,
// digits or underscores, as googletest demands.
INSTANTIATE_TEST_SUITE_P(
    Slots, LockOps,
    ::testing::Values(SlotOps{"DspCmd", DspCmdLock, DspCmdUnlock, ERR_DSPCMD_LOCK, ERR_DSPCMD_UNLOCK},
                      SlotOps{"DspCmdPro", DspCmdProLock, DspCmdProUnlock, ERR_DSPCMDPRO_LOCK, ERR_DSPCMDPRO_UNLOCK},
                      SlotOps{"DspBlk", DspBlkLock, DspBlkUnlock, ERR_DSPBLK_LOCK, ERR_DSPBLK_UNLOCK},
                      SlotOps{"ArmCmd", ArmCmdLock, ArmCmdUnlock, ERR_ARMCMD_LOCK, ERR_ARMCMD_UNLOCK},
                      SlotOps{"ArmFifo", ArmFifoLock, ArmFifoUnlock, ERR_ARMFIFO_LOCK, ERR_ARMFIFO_UNLOCK}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(CardMutexes, CardIndexOutsideTheTable) {
  EXPECT_EQ(CardMutexOpen(4), ERR_CARD_INDEX);
  EXPECT_EQ(CardMutexOpen(-1), ERR_CARD_INDEX);
  EXPECT_EQ(CardMutexClose(4), ERR_CARD_INDEX);
  // 0xFFFF lies outside 0 to 3 whether it is taken as 65535 or as -1.
  EXPECT_EQ(CardMutexClose(0xFFFF), ERR_CARD_INDEX);
}

TEST(CardMutexes, GuardsNest) {
  CardLockGuard outer(1, CardMutexSlot::ArmFifo);
  ASSERT_EQ(outer.code(), 0);
  {
    // Same thread, same slot: with a mutex that is not reentrant this constructor would wait for
    // its own thread forever.
    CardLockGuard inner(1, CardMutexSlot::ArmFifo);
    EXPECT_EQ(inner.code(), 0);
  }
  // Still held by the outer guard: a stranger cannot release it.
  int32_t other = 0;
  std::thread([&] { other = ArmFifoUnlock(1); }).join();
  EXPECT_EQ(other, ERR_ARMFIFO_UNLOCK);
}

// Card 3's mutexes, as another process of the same user opens them.
class CardMutexProcesses : public ::testing::Test {
 protected:
  void SetUp() override {
    // A shared anonymous mapping survives fork as the same memory, so parent and child count in
    // one place. An ordinary member would be copied and each process would see only its own
    // additions.
    void* p = mmap(nullptr, sizeof(long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(p, MAP_FAILED);
    counter_ = static_cast<volatile long*>(p);
    *counter_ = 0;
  }
  void TearDown() override { munmap(const_cast<long*>(counter_), sizeof(long)); }

  // Gives the child's exit code, or -1 if a signal ended it, so a crashed child cannot pass for
  // one that returned 0.
  static int Wait(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Reads and writes the counter in two steps so that a missing exclusion shows: if both processes
  // read 10, both write 11 and one addition is lost. The volatile pointer keeps the compiler from
  // folding the loop into a single addition.
  void Hammer(int n) {
    for (int i = 0; i < n; ++i) {
      DspCmdLock(3);
      const long v = *counter_;
      *counter_ = v + 1;
      DspCmdUnlock(3);
    }
  }
  volatile long* counter_ = nullptr;
};

TEST_F(CardMutexProcesses, TwoProcessesSerialiseOnTheSameNames) {
  // The test process's own namespace, which the child inherits.
  ASSERT_NE(std::getenv("ZOR_MUTEX_NAMESPACE"), nullptr);
  EXPECT_EQ(access(("/dev/shm" + platform::SharedObjectName("DspCmdMutex3")).c_str(), F_OK), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    CardMutexOpen(3);  // its own handles, opened by name
    Hammer(20000);
    CardMutexClose(3);
    // Leaves without running the exit handlers and static destructors the child inherited from the
    // test process.
    _exit(0);
  }
  Hammer(20000);
  ASSERT_EQ(Wait(pid), 0);
  EXPECT_EQ(*counter_, 40000);
}

TEST_F(CardMutexProcesses, AHolderThatDiedLeavesTheMutexToTheNext) {
  const pid_t pid = fork();
  if (pid == 0) {
    CardMutexOpen(3);
    // Expectations that fail in the child would not reach the parent's test result, so the outcome
    // travels in the exit code.
    _exit(DspCmdLock(3) == 0 && DspCmdLock(3) == 0 ? 0 : 1);  // ends holding it twice
  }
  // Waiting first makes sure the holder is gone before the parent tries the lock. The second lock
  // and unlock pair shows that the mutex stays usable after the takeover, not just for one round.
  ASSERT_EQ(Wait(pid), 0);
  EXPECT_EQ(DspCmdLock(3), 0);
  EXPECT_EQ(DspCmdUnlock(3), 0);
  EXPECT_EQ(DspCmdLock(3), 0);
  EXPECT_EQ(DspCmdUnlock(3), 0);
}

// Card `card`'s DspCmd mutex as the platform sees it, for its count of waiters.
class SeenMutex {
 public:
  explicit SeenMutex(int card) : m_(platform::NamedMutexOpen(("DspCmdMutex" + std::to_string(card)).c_str())) {}
  ~SeenMutex() { platform::NamedMutexClose(m_); }
  SeenMutex(const SeenMutex&) = delete;
  SeenMutex& operator=(const SeenMutex&) = delete;
  // True once n threads wait for it (within ten seconds).
  bool AwaitWaiters(uint32_t n) const {
    for (int i = 0; i < 100000 && platform::NamedMutexWaiters(m_) < n; ++i) usleep(100);
    return platform::NamedMutexWaiters(m_) == n;
  }

 private:
  platform::NamedMutex* m_;
};

// Takes card's DspCmd mutex on a thread of its own once it is free, and
// notes when, in the order `order` counts.
class Waiter {
 public:
  Waiter(int16_t card, std::atomic<int>& order)
      : thread_([this, card, &order] {
          DspCmdLock(card);
          at_ = ++order;
          DspCmdUnlock(card);
        }) {}
  int Join() {
    thread_.join();
    return at_;
  }

 private:
  int at_ = 0;
  std::thread thread_;
};

// While this thread holds the mutex another starts to wait (waiters in all
// then); this thread lets go and takes it again at once: the waiter had it
// first.
void ExpectTheWaiterGoesFirst(int16_t card, const SeenMutex& seen, uint32_t waiters) {
  std::atomic<int> order{0};
  ASSERT_EQ(DspCmdLock(card), 0);
  Waiter waiter(card, order);
  ASSERT_TRUE(seen.AwaitWaiters(waiters));
  ASSERT_EQ(DspCmdUnlock(card), 0);
  ASSERT_EQ(DspCmdLock(card), 0);
  const int mine = ++order;
  EXPECT_EQ(DspCmdUnlock(card), 0);
  EXPECT_EQ(waiter.Join(), 1);
  EXPECT_EQ(mine, 2);
}

// A thread that takes the mutex again before anybody else had it lets a
// thread that waits meanwhile go first: a long run of requests does not
// keep the mailbox by chance.
TEST(CardMutexes, ATakerAgainLetsAWaiterGoFirst) {
  SeenMutex seen(1);
  ExpectTheWaiterGoesFirst(1, seen, 1);
}

// A waiter that was killed stays counted; it is waited for once, not at
// every turn, and a live waiter after it still gets its turn.
TEST(CardMutexes, AWaiterThatDiedIsWaitedForOnce) {
  SeenMutex seen(2);
  ASSERT_EQ(DspCmdLock(2), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    CardMutexOpen(2);
    DspCmdLock(2);
    _exit(0);
  }
  ASSERT_TRUE(seen.AwaitWaiters(1));
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(DspCmdUnlock(2), 0);

  const auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < 300; ++i) {
    ASSERT_EQ(DspCmdLock(2), 0);
    ASSERT_EQ(DspCmdUnlock(2), 0);
  }
  // A wait at every turn would take seconds.
  EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(1));
  ExpectTheWaiterGoesFirst(2, seen, 2);  // the dead one still counted
}

TEST(CardState, AfterLoadEveryChannelFindsTheCardClosed) {
  CardStateResetForTest();
  ArmFifoFrame frame{};
  uint8_t buf[4];
  for (int16_t c = 0; c < 4; ++c) {
    EXPECT_FALSE(CardIsOpen(c));
    EXPECT_EQ(DspCmdSend(c), uint32_t{ERR_CARD_NOT_OPEN});
    EXPECT_EQ(DspCmdProSend(c), uint32_t{ERR_CARD_NOT_OPEN});
    EXPECT_EQ(DspCmdReset(c), ERR_CARD_NOT_OPEN);
    EXPECT_EQ(DspBlkRead(static_cast<uint16_t>(c), 0x12000, buf, 4), ERR_CARD_NOT_OPEN);
    EXPECT_EQ(ArmFifoSend(c, &frame), ERR_CARD_NOT_OPEN);
    EXPECT_EQ(ArmFifoSendUpload(c, &frame), ERR_CARD_NOT_OPEN);
    EXPECT_EQ(ArmFifoReset(static_cast<uint16_t>(c)), ERR_CARD_NOT_OPEN);
    EXPECT_EQ(CardReadBar0(static_cast<uint16_t>(c), 0x104, buf, 4), ERR_CARD_NOT_OPEN);
    EXPECT_EQ(ArmStatusRead(c, 0x2040, buf, 4), ERR_CARD_NOT_OPEN);
  }
  // The index is judged before the open state, so these cards give the index code rather than the
  // not-open one. Where the call takes an unsigned index, -1 arrives as 65535 and is refused as
  // well.
  for (int16_t c : {int16_t{4}, int16_t{-1}}) {
    EXPECT_EQ(DspCmdSend(c), uint32_t{ERR_CARD_INDEX});
    EXPECT_EQ(DspCmdProReset(c), ERR_CARD_INDEX);
    EXPECT_EQ(DspBlkRead(static_cast<uint16_t>(c), 0, buf, 4), ERR_CARD_INDEX);
    EXPECT_EQ(ArmFifoSend(c, &frame), ERR_CARD_INDEX);
    EXPECT_EQ(ArmFifoReset(static_cast<uint16_t>(c)), ERR_CARD_INDEX);
    EXPECT_EQ(CardReadBar0(static_cast<uint16_t>(c), 0, buf, 4), ERR_CARD_INDEX);
    EXPECT_EQ(ArmStatusRead(c, 0x2040, buf, 4), ERR_CARD_INDEX);
    DspCmdPushU16(c, 1);  // ignored, no table is touched
  }
}

}  // namespace
}  // namespace zor
