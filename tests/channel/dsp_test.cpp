/*
 * Tests the exchange of requests and answers through a card's two mailboxes. A request is begun
 * with a start call, filled by pushes and sent; the send waits for the card and returns either its
 * 32-bit status or an error code, after which pops read the answer in order. Each mailbox has a
 * buffer of its own that keeps the last good answer. The simulated card replies from what
 * ScriptDsp has set, and a virtual clock lets the timeout tests finish without real waiting.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <cstring>
#include <optional>
#include <thread>

#include "card_fixture.h"
#include "channel/card.h"
#include "channel/dsp.h"

namespace zor {
namespace {

using ::testing::ElementsAre;
using test::Requests;
using test::Words;

// The state word comes first, 4 when idle and 2 when a request is posted. The word count and
// checksum follow at offset 4, and the request's words start at offset 8. The second mailbox is at
// 0x20000.
constexpr uint32_t kCmdMailbox = 0x10000;

class DspExchange : public test::CardFixtureModes {};

TEST_P(DspExchange, SendsTheWordsAndReadsTheAnswer) {
  ScriptDsp(0x0030, 0, {0x1111, 0x2222, 0x3333, 0x4444, 0x5555, 0x6666});
  DspCmdStart(0, 0x0030);
  DspCmdPushU16(0, 7);
  DspCmdPushU32(0, 0xAABBCCDD);
  DspCmdPushF32(0, 1.25f);
  DspCmdPushF64(0, 2.5);
  ASSERT_EQ(DspCmdSend(0), 0u);
  EXPECT_EQ(DspRequests(), (Requests{Words(0x0030).u16(7).u32(0xAABBCCDD).f32(1.25f).f64(2.5)}));
  // Two words of status plus the six scripted ones. Pops begin after the status, and a 32-bit
  // value takes its low word first, so 0x2222 and 0x3333 give 0x33332222.
  EXPECT_EQ(DspAnswerCount(DspChan::Cmd, 0), 8);
  uint16_t a = 0;
  uint32_t b = 0;
  ASSERT_TRUE(DspCmdPopU16(0, &a));
  ASSERT_TRUE(DspCmdPopU32(0, &b));
  EXPECT_EQ(a, 0x1111);
  EXPECT_EQ(b, 0x33332222u);
  EXPECT_EQ(Sim().Read32(kCmdMailbox), 4u);  // idle again
}

TEST_P(DspExchange, ReturnsTheCardStatusAndDecodesEveryType) {
  const std::vector<uint16_t> answer = Words().f64(-3.5).f32(0.5f).u32(0x01020304);
  ScriptDsp(0x0102, 0x00120034, answer);
  DspCmdStart(0, 0x0102);
  // A nonzero status is not a failure of the exchange: the answer that came with it can still be
  // popped.
  EXPECT_EQ(DspCmdSend(0), 0x00120034u);
  double d = 0;
  float f = 0;
  uint32_t u = 0;
  ASSERT_TRUE(DspCmdPopF64(0, &d));
  ASSERT_TRUE(DspCmdPopF32(0, &f));
  ASSERT_TRUE(DspCmdPopU32(0, &u));
  EXPECT_EQ(d, -3.5);
  EXPECT_EQ(f, 0.5f);
  EXPECT_EQ(u, 0x01020304u);
}

TEST_P(DspExchange, PopsStayInsideTheAnswer) {
  ScriptDsp(0x0040, 0, {0xA, 0xB});  // four words: status, A, B
  DspCmdStart(0, 0x0040);
  ASSERT_EQ(DspCmdSend(0), 0u);
  uint16_t w = 0;
  ASSERT_TRUE(DspCmdPopU16(0, &w));
  EXPECT_EQ(w, 0xA);
  // A refused pop must neither write its output nor use up a word: 77 stays, and the next 16-bit
  // pop still finds 0xB.
  uint32_t u = 77;
  EXPECT_FALSE(DspCmdPopU32(0, &u));  // only one word left
  EXPECT_EQ(u, 77u);
  ASSERT_TRUE(DspCmdPopU16(0, &w));
  EXPECT_EQ(w, 0xB);
  EXPECT_FALSE(DspCmdPopU16(0, &w));
  EXPECT_EQ(w, 0xB);
  double d = 1;
  EXPECT_FALSE(DspCmdPopF64(0, &d));
  EXPECT_EQ(d, 1);
}

TEST_P(DspExchange, BothMailboxesKeepTheirOwnBuffers) {
  ScriptDsp(0x0050, 0, {0x50});
  ScriptDsp(0x0060, 0, {0x60}, 1);
  DspCmdStart(0, 0x0050);
  DspCmdPushU16(0, 1);
  // The second request starts while the first is half built, and the two are sent in the opposite
  // order. With a shared buffer this start would wipe out the first request.
  DspCmdProStart(0, 0x0060);
  DspCmdProPushU32(0, 2);
  ASSERT_EQ(DspCmdProSend(0), 0u);
  ASSERT_EQ(DspCmdSend(0), 0u);
  EXPECT_EQ(DspRequests(0), (Requests{Words(0x0050).u16(1)}));
  EXPECT_EQ(DspRequests(1), (Requests{Words(0x0060).u32(2)}));
  uint16_t cmd = 0;
  uint16_t pro = 0;
  ASSERT_TRUE(DspCmdPopU16(0, &cmd));
  ASSERT_TRUE(DspCmdProPopU16(0, &pro));
  EXPECT_EQ(cmd, 0x50);
  EXPECT_EQ(pro, 0x60);
}

TEST_P(DspExchange, ResetLeavesTheMailboxIdle) {
  // Neither value is the idle state, so the check fails if a reset merely leaves the mailbox as it
  // found it.
  Sim().Write32(kCmdMailbox, 0x99);
  Sim().Write32(0x20000, 0x98);
  EXPECT_EQ(DspCmdReset(0), 0);
  EXPECT_EQ(DspCmdProReset(0), 0);
  EXPECT_EQ(Sim().Read32(kCmdMailbox), 4u);
  EXPECT_EQ(Sim().Read32(0x20000), 4u);
}

TEST_P(DspExchange, BlockReadCopiesCardMemory) {
  Sim().Write32(0x12000, 0xDEADBEEF);
  Sim().Write32(0x12004, 0x01234567);
  uint32_t v[2] = {};
  EXPECT_EQ(DspBlkRead(0, 0x12000, v, 8), 0);
  EXPECT_THAT(v, ElementsAre(0xDEADBEEFu, 0x01234567u));
  // The read starts 4 bytes before the end of the window and asks for 8, so it must be refused as
  // a whole.
  EXPECT_EQ(DspBlkRead(0, sim::kWindowSize - 4, v, 8), ERR_DSP_READ);
  EXPECT_EQ(DspBlkRead(0, 0x12000, v, -4), ERR_DSP_READ);
  EXPECT_EQ(DspBlkRead(4, 0x12000, v, 8), ERR_CARD_INDEX);
}

// The mailbox holds 272 words with the command; a value that does not fit
// refuses the whole request and nothing reaches the card.
struct PushCase {
  const char* name;
  int fill;  // argument words pushed first (request length = 1 + fill)
  // Pushes the value under test, chosen so that its highest word is 0xABCD.
  void (*last)(int16_t);
  bool fits;
};
// Test names and parameter listings show the case, not its bytes.
[[maybe_unused]] void PrintTo(const PushCase& c, std::ostream* os) { *os << c.name; }

class DspPushLimits : public test::CardFixture, public ::testing::WithParamInterface<PushCase> {};

TEST_P(DspPushLimits, AtTheMailboxSize) {
  const PushCase& c = GetParam();
  DspCmdStart(0, 0x0070);
  for (int i = 0; i < c.fill; ++i) DspCmdPushU16(0, static_cast<uint16_t>(i));
  c.last(0);
  if (!c.fits) {
    // Pushes return nothing, so an overflow is remembered and comes out here, in place of sending
    // a cut-off request. The next start clears it.
    EXPECT_EQ(DspCmdSend(0), uint32_t{ERR_COUNT_RANGE});
    EXPECT_TRUE(DspRequests().empty());
    EXPECT_EQ(Sim().Read32(kCmdMailbox), 4u);
    // A new request starts clean.
    DspCmdStart(0, 0x0071);
    EXPECT_EQ(DspCmdSend(0), 0u);
    EXPECT_EQ(DspRequests(), (Requests{{0x0071}}));
    return;
  }
  ASSERT_EQ(DspCmdSend(0), 0u);
  const Requests r = DspRequests();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].size(), 272u);
  EXPECT_EQ(r[0][0], 0x0070);
  EXPECT_EQ(r[0][271], 0xABCD);  // the last value's top word
}

void PushU16(int16_t c) { DspCmdPushU16(c, 0xABCD); }
// The low word goes out first, so 0xABCD ends up as the last word of the request, at index 271
// when it is full.
void PushU32(int16_t c) { DspCmdPushU32(c, 0xABCD0000u); }
void PushF32(int16_t c) {
  float f;
  const uint32_t bits = 0xABCD0000u;
  // The bits are copied, not converted, so that the float carries exactly this pattern into the
  // mailbox.
  std::memcpy(&f, &bits, 4);
  DspCmdPushF32(c, f);
}
void PushF64(int16_t c) {
  double d;
  const uint64_t bits = 0xABCD000000000000ull;
  std::memcpy(&d, &bits, 8);
  DspCmdPushF64(c, d);
}

// The number in each name is the request's length before the last push, the command included. For
// u32At270, 1 + 269 = 270 words plus 2 make exactly 272 and fit; u32At271 would need 273. A double
// takes 4 words, so 268 is the longest request that can still take one.
INSTANTIATE_TEST_SUITE_P(Cases, DspPushLimits,
                         ::testing::Values(PushCase{"u16At271", 270, PushU16, true},
                                           PushCase{"u16At272", 271, PushU16, false},
                                           PushCase{"u32At270", 269, PushU32, true},
                                           PushCase{"u32At271", 270, PushU32, false},
                                           PushCase{"f32At271", 270, PushF32, false},
                                           PushCase{"f64At268", 267, PushF64, true},
                                           PushCase{"f64At269", 268, PushF64, false}),
                         [](const auto& p) { return std::string(p.param.name); });

// Faults of the card, on both mailboxes and in both modes, in virtual time.
struct FaultCase {
  const char* name;
  sim::DspFault fault;
  uint32_t code;
};
// Test names and parameter listings show the case, not its bytes.
[[maybe_unused]] void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// The parameters are the fault, the mailbox number and the open option, so each fault runs in
// every combination.
class DspFaults : public test::CardFixture,
                  public ::testing::WithParamInterface<std::tuple<FaultCase, int, int16_t>> {
 protected:
  // Passes the open option on to the fixture, which is not itself parameterised here.
  test::CardFixtureConfig Config() const override {
    test::CardFixtureConfig c;
    c.option = std::get<2>(GetParam());
    return c;
  }
  DspChan chan() const { return std::get<1>(GetParam()) == 0 ? DspChan::Cmd : DspChan::Pro; }
};

TEST_P(DspFaults, GiveTheirCodeAndLeaveTheAnswerUnread) {
  const FaultCase& f = std::get<0>(GetParam());
  const int mailbox = std::get<1>(GetParam());
  ScriptDsp(0x0080, 0, {0x1234}, mailbox);
  DspStart(chan(), 0, 0x0080);
  ASSERT_EQ(DspSend(chan(), 0), 0u);  // one good exchange first
  // This is 3: two status words and 0x1234. The failed send must leave it unchanged.
  const uint16_t goodCount = DspAnswerCount(chan(), 0);

  Sim().SetDspFault(f.fault, mailbox);
  auto clock = UseVirtualTime();
  DspStart(chan(), 0, 0x0080);
  DspPushU16(chan(), 0, 9);
  EXPECT_EQ(DspSend(chan(), 0), f.code);
  EXPECT_EQ(DspAnswerCount(chan(), 0), goodCount);  // the buffer keeps the last answer
  const size_t taken = Sim().DspRequests(mailbox).size();
  // In these two cases the card does not take the second request, so it has seen only the good
  // one. With the other faults it takes the request and goes wrong afterwards.
  const bool reachesCard = f.fault != sim::DspFault::BusyBeforePost && f.fault != sim::DspFault::StayPosted;
  EXPECT_EQ(taken, reachesCard ? 2u : 1u);
  Sim().SetDspFault(sim::DspFault::None, mailbox);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DspFaults,
    ::testing::Combine(::testing::Values(FaultCase{"stayPosted", sim::DspFault::StayPosted, ERR_DSP_NOT_TAKEN},
                                         FaultCase{"stayWorking", sim::DspFault::StayWorking, ERR_DSP_TIMEOUT},
                                         FaultCase{"busyBeforePost", sim::DspFault::BusyBeforePost, ERR_DSP_BUSY},
                                         FaultCase{"strayState", sim::DspFault::StrayState, ERR_DSP_STATE},
                                         FaultCase{"count300", sim::DspFault::AnswerCount300, ERR_DSP_READ},
                                         FaultCase{"wrongChecksum", sim::DspFault::WrongChecksum, ERR_DSP_CHECKSUM},
                                         FaultCase{"shortAnswer", sim::DspFault::ShortAnswer, ERR_DSP_READ}),
                       ::testing::Values(0, 1), test::kBothModes),
    [](const auto& p) {
      // Test names must be unique within a suite, so the mailbox and the mode are added to the
      // fault's name.
      return std::string(std::get<0>(p.param).name) + (std::get<1>(p.param) ? "_pro" : "_cmd") +
             (std::get<2>(p.param) == 4 ? "_mapped" : "_requests");
    });

class DspDeadline : public test::CardFixture {};

TEST_F(DspDeadline, ChecksumOfThePostedRequestAndTheOneSecondLimit) {
  Sim().SetDspFault(sim::DspFault::StayPosted);
  auto clock = UseVirtualTime();
  DspCmdStart(0, 0x0030);
  DspCmdPushU16(0, 0x003C);
  const uint64_t start = clock->perfNow();
  EXPECT_EQ(DspCmdSend(0), uint32_t{ERR_DSP_NOT_TAKEN});
  // The clock counts nanoseconds. The send may not give up before one full second and may overrun
  // it by less than 10 ms.
  EXPECT_GE(clock->perfNow() - start, 1000000000u);
  EXPECT_LT(clock->perfNow() - start, 1010000000u);
  // After the timeout the request still lies in the mailbox as posted, so its layout can be read
  // back.
  EXPECT_EQ(Sim().Read32(kCmdMailbox), 2u);
  // The count is in the low half and the checksum in the high half: 0x2 + 0x30 + 0x3C = 0x6E.
  EXPECT_EQ(Sim().Read32(kCmdMailbox + 4), 0x006E0002u);  // count 2, checksum 2 + 0x30 + 0x3C
  EXPECT_EQ(Sim().Read32(kCmdMailbox + 8), 0x003C0030u);
}

TEST_F(DspDeadline, AnAnswerThatArrivesAtTheFinalReadIsTaken) {
  ScriptDsp(0x0031, 0, {0x4242});
  Sim().SetDspFault(sim::DspFault::StayPosted);
  auto clock = UseVirtualTime();
  sim::VirtualCard* card = &Sim();
  std::optional<uint64_t> first;
  bool released = false;
  // Runs at each reading of the clock. The first reading at or past the deadline lifts the fault
  // and holds the send until the mailbox is idle again. The send then sees its time expired while
  // the answer is already there, so it passes only if it looks at the mailbox once more before
  // giving up.
  clock->OnPerfRead([&](uint64_t perf) {
    if (!first) {
      first = perf;  // the reading that sets the deadline
    } else if (!released && perf >= *first + 1000000000u) {
      released = true;
      card->SetDspFault(sim::DspFault::None);  // the card answers now
      while (card->Read32(kCmdMailbox) != 4) std::this_thread::yield();
    }
  });
  DspCmdStart(0, 0x0031);
  EXPECT_EQ(DspCmdSend(0), 0u);
  // Shows that the deadline was really reached; without this, an early answer would pass as well.
  EXPECT_TRUE(released);
  uint16_t w = 0;
  ASSERT_TRUE(DspCmdPopU16(0, &w));
  EXPECT_EQ(w, 0x4242);
}

TEST_F(DspDeadline, ClosedCardAndOverflowSendNothing) {
  DspCmdStart(0, 0x0032);
  // With the command this makes 301 words, well over the 272 that fit.
  for (int i = 0; i < 300; ++i) DspCmdPushU16(0, 1);
  EXPECT_EQ(DspCmdSend(0), uint32_t{ERR_COUNT_RANGE});
  CardStateResetForTest();
  // The new start drops the overflow, so the next error comes from the closed card alone.
  DspCmdStart(0, 0x0032);
  EXPECT_EQ(DspCmdSend(0), uint32_t{ERR_CARD_NOT_OPEN});
  EXPECT_TRUE(DspRequests().empty());
}

INSTANTIATE_TEST_SUITE_P(Modes, DspExchange, test::kBothModes);

}  // namespace
}  // namespace zor
