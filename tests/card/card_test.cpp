// Card enumeration, open and close against the virtual card: the composed
// results, the requests of the open sequence, the locks of open and close,
// and the trace records of the card exports.

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "channel/lock.h"
#include "platform/clock.h"
#include "system/card.h"
#include "system/sys.h"
#include "card_fixture.h"
#include "trace_monitor.h"
#include "virtual_card.h"
#include "zor/zor.h"

namespace zor {
namespace {

using ::testing::ElementsAre;

platform::LocalTime FixedTime() { return {2025, 1, 31, 23, 59, 58, 7}; }
constexpr const char* kStamp = "[2025-1-31]23:59:58:7  ";

// Waits (really) until cond holds, at most 10 s.
template <class F>
bool WaitFor(F cond) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!cond()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Holds one lock of a card on a thread of its own until released.
class HeldLock {
 public:
  HeldLock(int16_t card, int32_t (*lock)(int16_t), int32_t (*unlock)(int16_t))
      : t_([this, card, lock, unlock] {
          lock(card);
          held_ = true;
          while (!release_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          unlock(card);
        }) {
    EXPECT_TRUE(WaitFor([this] { return held_.load(); }));
  }
  ~HeldLock() { Release(); }
  void Release() {
    release_ = true;
    if (t_.joinable()) t_.join();
  }

 private:
  std::atomic<bool> held_{false}, release_{false};
  std::thread t_;
};

// The card is left closed: the tests open it through the exports.  The
// resource reads answer 16 + type; resource reads and clock are logged in
// the order the card took them.
class CardTest : public test::CardFixture {
 protected:
  test::CardFixtureConfig Config() const override {
    test::CardFixtureConfig c;
    c.open = false;
    c.cards = Cards();
    return c;
  }
  virtual std::vector<sim::CardSetup> Cards() const { return {sim::CardSetup{.number = 0}}; }

  void SetUp() override {
    CardFixture::SetUp();
    platform::ClockHooks hooks;
    hooks.localTime = FixedTime;
    platform::SetClockHooks(&hooks);
    for (size_t i = 0; i < Devices().size(); ++i) AnswerResources(Sim(i), 0);
  }
  void TearDown() override {
    platform::SetClockHooks(nullptr);
    CardFixture::TearDown();
  }
  sim::VirtualCard& Card(size_t pos = 0) { return Sim(pos); }
  // The card's access mode as ZOR_GetOpenCardOption reports it.
  uint16_t OpenOption(int16_t c = 0) {
    uint16_t option = 0x5555;
    EXPECT_EQ(ZOR_GetOpenCardOption(c, &option), 0u);
    return option;
  }

  void AnswerResources(sim::VirtualCard& card, uint32_t status) {
    card.OnDsp(0x0030, [this, status](const sim::DspRequest& r) {
      const uint16_t type = r.words.size() > 1 ? r.words[1] : 0;
      Log("res" + std::to_string(type));
      return sim::DspAnswer{status, {static_cast<uint16_t>(16 + type)}};
    });
    card.OnArm(0x0117, [this](const sim::ArmRequest&) {
      Log("clock");
      return sim::ArmAnswer{};
    });
  }
  void Log(const std::string& s) {
    std::lock_guard lk(logMu_);
    log_.push_back(s);
  }
  std::vector<std::string> TakeLog() {
    std::lock_guard lk(logMu_);
    return std::exchange(log_, {});
  }

  std::mutex logMu_;
  std::vector<std::string> log_;
};

class NoMapCardTest : public CardTest {
  std::vector<sim::CardSetup> Cards() const override { return {sim::CardSetup{.number = 0, .capabilities = 0}}; }
};
class TwoCardTest : public CardTest {
  std::vector<sim::CardSetup> Cards() const override { return {sim::CardSetup{.number = 3}, sim::CardSetup{.number = 0}}; }
};
class NoCardTest : public CardTest {
  std::vector<sim::CardSetup> Cards() const override { return {}; }
};
// The tests that hold a lock for a while use cards 2 and 3, which also shows
// open and close on cards other than 0.
template <uint8_t N>
class NumberedCardTest : public CardTest {
 protected:
  static constexpr int16_t kCard = N;
  std::vector<sim::CardSetup> Cards() const override { return {sim::CardSetup{.number = N}}; }
};
using Card2Test = NumberedCardTest<2>;
using Card3Test = NumberedCardTest<3>;

TEST_F(CardTest, ComposedResults) {
  uint16_t x = 0x1234;
  EXPECT_EQ(ZOR_OpenCard(7), 0x00020021u);
  EXPECT_EQ(ZOR_OpenCard(-1), 0x00020021u);
  EXPECT_EQ(ZOR_OpenCardEx(0, 2), 0x00048005u);
  EXPECT_EQ(ZOR_GetOpenCardOption(9, &x), 0x00050021u);
  EXPECT_EQ(x, 0x1234) << "a bad card leaves pOption untouched";
  EXPECT_EQ(ZOR_GetOpenCardOption(0, nullptr), 0x00050009u);
  EXPECT_EQ(ZOR_CloseCard(4), 0x00030021u);
  EXPECT_EQ(ZOR_CloseCard(0), 0u) << "closing a closed card";
  EXPECT_EQ(ZOR_OpenCard(1), 0x00028004u) << "no interface reports card 1";
  EXPECT_EQ(UI_InitCard(-1), 0xF0180021u);
  EXPECT_EQ(UI_InitCard(0), 0xF0188000u) << "card 0 is not open";
  uint16_t n = 0, numbers[4] = {};
  EXPECT_EQ(ZOR_GetCardsNum(nullptr, numbers), 0x00010009u);
  EXPECT_EQ(ZOR_GetCardsNum(&n, nullptr), 0x00010009u);
  EXPECT_TRUE(TakeLog().empty()) << "no failed call reached the card";
  EXPECT_TRUE(Card().DspRequests().empty());
}

TEST_F(CardTest, OpenSendsTheResourceReadsThenTheClock) {
  ASSERT_EQ(ZOR_OpenCard(0), 0u);
  EXPECT_THAT(TakeLog(), ElementsAre("res60", "res61", "clock"));
  const auto dsp = Card().DspRequests();
  ASSERT_EQ(dsp.size(), 2u);
  EXPECT_EQ(dsp[0].mailbox, 0);
  EXPECT_THAT(dsp[0].words, ElementsAre(0x0030, 60));
  EXPECT_EQ(dsp[1].mailbox, 0);
  EXPECT_THAT(dsp[1].words, ElementsAre(0x0030, 61));
  const auto arm = Card().ArmRequests();
  ASSERT_EQ(arm.size(), 1u);
  EXPECT_EQ(arm[0].command, 0x0117u);
  EXPECT_EQ(arm[0].bulkLength, 0u);
  EXPECT_THAT(arm[0].words(), ElementsAre(0u, 2025u, 1u, 31u, 23u, 59u, 58u));

  EXPECT_EQ(OpenOption(), 4) << "option 0 maps window 0 when the driver allows it";

  // Opening an open card keeps its mode and runs the sequence again.
  EXPECT_EQ(ZOR_OpenCardEx(0, 1), 0u);
  EXPECT_EQ(OpenOption(), 4);
  EXPECT_THAT(TakeLog(), ElementsAre("res60", "res61", "clock"));
}

TEST_F(CardTest, UiOpenThenUiInitSetsTheClockFirst) {
  EXPECT_EQ(UI_OpenCard(0), 0u);
  EXPECT_THAT(TakeLog(), ElementsAre("clock"));
  EXPECT_EQ(UI_InitCard(0), 0u);
  EXPECT_THAT(TakeLog(), ElementsAre("res60", "res61"));
  const auto dsp = Card().DspRequests();
  ASSERT_EQ(dsp.size(), 2u);
  EXPECT_THAT(dsp[0].words, ElementsAre(0x0030, 60));
  EXPECT_THAT(dsp[1].words, ElementsAre(0x0030, 61));
  ASSERT_EQ(Card().ArmRequests().size(), 1u);
  EXPECT_THAT(Card().ArmRequests()[0].words(), ElementsAre(0u, 2025u, 1u, 31u, 23u, 59u, 58u));
  EXPECT_EQ(UI_OpenCard(1), 0xF0178004u) << "the open's own result";
}

TEST_F(CardTest, OptionsAndClose) {
  ASSERT_EQ(ZOR_OpenCardEx(0, 1), 0u);
  EXPECT_EQ(OpenOption(), 1);
  EXPECT_EQ(ZOR_CloseCard(0), 0u);
  EXPECT_EQ(OpenOption(), 0xFFFF);
  ASSERT_EQ(ZOR_OpenCardEx(0, 4), 0u);
  EXPECT_EQ(OpenOption(), 4);
  EXPECT_EQ(ZOR_CloseCard(0), 0u);
}

// A driver that does not allow mapping: automatic falls back to requests,
// option 4 fails and the card stays closed.
TEST_F(NoMapCardTest, OptionsWithoutMapping) {
  EXPECT_EQ(ZOR_OpenCardEx(0, 4), 0x0004800Eu);
  EXPECT_EQ(OpenOption(), 0xFFFF);
  EXPECT_EQ(ZOR_OpenCard(0), 0u);
  EXPECT_EQ(OpenOption(), 1);
}

TEST_F(CardTest, FailuresOfTheResourceReadsAndTheClock) {
  // A card status of 65536: the identifier alone, still a failure; the card stays open.
  AnswerResources(Card(), 0x10000);
  EXPECT_EQ(ZOR_OpenCard(0), 0x00020000u);
  EXPECT_THAT(TakeLog(), ElementsAre("res60")) << "the first failure ends the sequence";
  EXPECT_EQ(OpenOption(), 4);
  AnswerResources(Card(), 0x00012345);
  EXPECT_EQ(UI_InitCard(0), 0xF0182345u);

  // The clock's failure does not fail the open.
  AnswerResources(Card(), 0);
  Card().OnArm(0x0117, [](const sim::ArmRequest&) { return sim::ArmAnswer{0x77, {}}; });
  EXPECT_EQ(ZOR_OpenCard(0), 0u);
  EXPECT_EQ(SysSetCardClock(0), 0x77);
  EXPECT_EQ(SysSetCardClock(4), ERR_CARD_INDEX);
}

TEST_F(CardTest, ResourceMaximum) {
  uint16_t count = 0;
  EXPECT_EQ(SysGetResMax(0, 31, &count), ERR_CARD_NOT_OPEN);
  ASSERT_EQ(ZOR_OpenCard(0), 0u);
  Card().ClearRecords();
  EXPECT_EQ(SysGetResMax(0, 31, &count), 0);
  EXPECT_EQ(count, 47);
  EXPECT_THAT(Card().DspRequests().back().words, ElementsAre(0x0030, 31));
  EXPECT_EQ(SysGetResMax(4, 31, &count), ERR_CARD_INDEX);
  EXPECT_EQ(SysGetResMax(-1, 31, &count), ERR_CARD_INDEX);
  EXPECT_EQ(SysGetResMax(0, 31, nullptr), ERR_NULL_ARG);
  // An answer without the value is not a success.
  Card().OnDsp(0x0030, [](const sim::DspRequest&) { return sim::DspAnswer{0, {}}; });
  count = 5;
  EXPECT_EQ(SysGetResMax(0, 31, &count), ERR_DSP_READ);
  EXPECT_EQ(count, 5);
}

TEST_F(TwoCardTest, GetCardsNumReportsTheNumberOfEachInterface) {
  uint16_t n = 0, numbers[4] = {1, 1, 1, 1};
  EXPECT_EQ(ZOR_GetCardsNum(&n, numbers), 0u);
  EXPECT_EQ(n, 2);
  EXPECT_THAT(numbers, ElementsAre(3, 0, 0xFFFF, 0xFFFF));
  EXPECT_EQ(ZOR_OpenCard(3), 0u);
  EXPECT_EQ(TakeLog().size(), 3u);
  EXPECT_EQ(Card(0).DspRequests().size(), 2u) << "card 3 is the first interface";
  EXPECT_EQ(ZOR_CloseCard(3), 0u);
}

// Each reset runs under its own mailbox's lock, one after the other.
TEST_F(Card2Test, OpenResetsEachMailboxUnderItsLock) {
  constexpr uint32_t kJunk = 0x5A5A5A5A;
  for (uint32_t off = 0x1010; off < 0x1000 + 604; off += 4) Card().Write32(off, kJunk);
  Card().Write32(0x10000, 1);  // host writing: the card leaves it alone
  Card().Write32(0x20000, 1);

  std::atomic<bool> opened{false};
  HeldLock holder(kCard, DspCmdProLock, DspCmdProUnlock);
  std::atomic<int32_t> rc{-1};
  std::thread opener([&] {
    rc = CardOpen(kCard, 0);
    opened = true;
  });
  // DspCmd is reset; the open then waits for the DspCmdPro lock.
  EXPECT_TRUE(WaitFor([&] { return Card().Read32(0x10000) == 4; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(opened);
  EXPECT_EQ(Card().Read32(0x20000), 1u);
  EXPECT_EQ(Card().Read32(0x1010), kJunk);
  holder.Release();
  opener.join();
  EXPECT_EQ(rc, 0);
  EXPECT_EQ(Card().Read32(0x20000), 4u);
  for (uint32_t off = 0x1000; off < 0x1000 + 604; off += 4) ASSERT_EQ(Card().Read32(off), 0u) << std::hex << off;
}

// Close takes DspCmd, DspCmdPro, ArmFifo in this order and holds them all
// while it closes.  Probes run on threads of their own (the mutexes are
// re-entrant for the thread that holds them).
TEST_F(Card3Test, CloseTakesTheThreeLocksInOrder) {
  ASSERT_EQ(ZOR_OpenCard(kCard), 0u);
  std::atomic<bool> closed{false};
  HeldLock holder(kCard, DspCmdProLock, DspCmdProUnlock);
  std::atomic<uint32_t> rc{1};
  std::thread closer([&] {
    rc = ZOR_CloseCard(kCard);
    closed = true;
  });

  // A probe that takes and releases one lock; true when it got it in time.
  struct Probe {
    std::atomic<bool> done{false};
    std::thread t;
  };
  auto probe = [](int32_t (*lock)(int16_t), int32_t (*unlock)(int16_t)) {
    auto p = std::make_unique<Probe>();
    Probe* raw = p.get();
    p->t = std::thread([raw, lock, unlock] {
      lock(kCard);
      unlock(kCard);
      raw->done = true;
    });
    return p;
  };
  auto finishes = [](Probe& p, int ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!p.done && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return p.done.load();
  };

  // The closer holds DspCmd while it waits for DspCmdPro.
  std::unique_ptr<Probe> dspCmd;
  for (int tries = 0; tries < 100; ++tries) {
    dspCmd = probe(DspCmdLock, DspCmdUnlock);
    if (!finishes(*dspCmd, 100)) break;  // blocked: the closer has it
    dspCmd->t.join();
    dspCmd.reset();
  }
  EXPECT_NE(dspCmd, nullptr) << "close never held DspCmd";
  // ArmFifo comes after DspCmdPro: still free.
  auto armFifo = probe(ArmFifoLock, ArmFifoUnlock);
  EXPECT_TRUE(finishes(*armFifo, 5000)) << "close took ArmFifo before DspCmdPro";
  EXPECT_FALSE(closed);

  holder.Release();
  closer.join();
  armFifo->t.join();
  if (dspCmd) dspCmd->t.join();
  EXPECT_EQ(rc, 0u);
  EXPECT_EQ(OpenOption(kCard), 0xFFFF);
}

class Traced {
 protected:
  test::TraceMonitor monitor;
};

class CardTraceTest : public CardTest, public Traced {};
class NoCardTraceTest : public NoCardTest, public Traced {};

TEST_F(NoCardTraceTest, OpenWithoutInterface) {
  ZOR_HookPipeConfig(1);
  EXPECT_EQ(ZOR_OpenCard(0), 0x00028004u);
  EXPECT_EQ(monitor.TakeOne(), std::string("ERROR  ") + kStamp + "ZOR_OpenCard(cardIndex=0);rtn = 0x8004\n\n");
}

TEST_F(CardTraceTest, RecordsOfTheCardExports) {
  ZOR_HookPipeConfig(1);
  uint16_t n = 0, numbers[4] = {}, option = 0;
  const std::string error = std::string("ERROR  ") + kStamp;
  const std::string ok = kStamp;

  ZOR_GetCardsNum(&n, numbers);
  EXPECT_EQ(monitor.TakeOne(), ok + "pCardsNum = 1;\nZOR_GetCardsNum(&pCardsNum);rtn = 0x0\n\n");
  ZOR_GetCardsNum(nullptr, numbers);
  EXPECT_EQ(monitor.TakeOne(), error + "ZOR_GetCardsNum(&pCardsNum);rtn = 0x9\n\n");
  ZOR_GetOpenCardOption(0, &option);
  EXPECT_EQ(monitor.TakeOne(), ok + "pOption = -1;\nZOR_GetOpenCardOption(cardIndex=0,&pOption);rtn = 0x0\n\n");
  ZOR_GetOpenCardOption(0, nullptr);
  EXPECT_EQ(monitor.TakeOne(), error + "ZOR_GetOpenCardOption(cardIndex=0,&pOption);rtn = 0x9\n\n");
  ZOR_OpenCardEx(0, 2);
  EXPECT_EQ(monitor.TakeOne(), error + "ZOR_OpenCardEx(cardIndex=0,option=2);rtn = 0x8005\n\n");
  UI_OpenCard(0);
  EXPECT_EQ(monitor.TakeOne(), ok + "UI_OpenCard(cardIndex=0);rtn = 0x0\n\n");
  UI_InitCard(0);
  EXPECT_EQ(monitor.TakeOne(), ok + "UI_InitCard(cardIndex=0);rtn = 0x0\n\n");
  ZOR_CloseCard(4);
  EXPECT_EQ(monitor.TakeOne(), error + "ZOR_CloseCard(cardIndex=4);rtn = 0x21\n\n");

  // A status of 65536: the identifier alone, no "ERROR  ", rtn 0x0.
  AnswerResources(Card(), 0x10000);
  EXPECT_EQ(ZOR_OpenCard(0), 0x00020000u);
  EXPECT_EQ(monitor.TakeOne(), ok + "ZOR_OpenCard(cardIndex=0);rtn = 0x0\n\n");

  // The group switches do not gate the card family.
  ZOR_HookGetApiGroup(9, 0);
  ZOR_CloseCard(0);
  EXPECT_EQ(monitor.TakeOne(), ok + "ZOR_CloseCard(cardIndex=0);rtn = 0x0\n\n");
}

TEST_F(CardTraceTest, HookOffTouchesNoSocket) {
  EXPECT_EQ(ZOR_OpenCard(0), 0u);
  EXPECT_EQ(ZOR_CloseCard(0), 0u);
  EXPECT_EQ(ZOR_OpenCard(7), 0x00020021u);
  monitor.Drain();
  EXPECT_EQ(monitor.Connections(), 0u);
  EXPECT_TRUE(monitor.Records().empty());
}

}  // namespace
}  // namespace zor
