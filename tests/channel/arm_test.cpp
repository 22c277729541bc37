/*
 * Runs Arm mailbox exchanges against the virtual card and checks both ends: the request as the
 * card recorded it, and the frame, buffer and result the caller gets back. A test first scripts an
 * answer or sets a fault, then sends a frame, then reads the card's records and registers. The
 * plain, download and upload exchanges and the faults run in both access modes of the card. Waits
 * that would last up to a minute run on a virtual clock, which has to stay alive until the send
 * returns. Tests that set a fault clear it again before they end.
 */
#include "channel/arm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <cstring>
#include <numeric>
#include <thread>

#include "arm_frame.h"
#include "card_fixture.h"
#include "channel/card.h"
#include "channel/lock.h"

namespace zor {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Start of the mailbox in the card's window. The tests reach its fields by offset: handshake at
// +0, card state at +4, status at +8, command at +0x14 and word count at +0x18.
constexpr uint32_t kMailbox = 0x1000;

// Byte i is i * 7 + 1 cut to 8 bits: 1, 8, 15 and so on, with 253 at index 36 and 4 at index 37.
// Neighbours differ, so data shifted by one byte does not compare equal, and the same size always
// gives the same bytes.
std::vector<uint8_t> Pattern(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 7 + 1);  // never the block canary 0xEE
  return v;
}

// Each test of this suite runs once per access mode, so an expectation here must hold for both.
class ArmExchange : public test::CardFixtureModes {};

TEST_P(ArmExchange, PlainCommandClearsTheHeadAndAnswersOverTheDataWords) {
  ScriptArm(0x0605, 0, {0x11, 0x22, 0x33});  // one word more than N - 1: cut
  // Junk in the mailbox up to the end of the data words, so that zeros seen later were written by
  // the send. The handshake at 0x1000 is left out.
  for (uint32_t off = 0x1004; off < 0x105C; off += 4) Sim().Write32(off, 0xCCCCCCCC);
  ArmFifoFrame f = test::ArmFrame(0x0605, 3);
  f.data[1] = 0xA1;
  f.data[2] = 0xA2;
  ASSERT_EQ(ArmFifoSend(0, &f), 0);
  // Word 0 carries the card's status, which leaves N - 1 = 2 words for the answer. 0x33 is dropped
  // and data[3], past the frame's count, stays 0.
  EXPECT_THAT(std::vector<uint32_t>(f.data, f.data + 4), ElementsAre(0u, 0x11u, 0x22u, 0u));
  // The caller's frame loses its command too, so it has to be filled again before another send.
  EXPECT_EQ(f.command, 0u);

  const auto reqs = ArmRequests();
  ASSERT_EQ(reqs.size(), 1u);
  const sim::ArmRequest& r = reqs[0];
  EXPECT_EQ(r.command, 0x0605u);
  EXPECT_EQ(r.bulkLength, 0u);
  EXPECT_EQ(r.wordCount, 3u);
  EXPECT_THAT(r.words(), ElementsAre(0u, 0xA1u, 0xA2u));
  EXPECT_THAT(std::vector<uint32_t>(r.data.begin() + 3, r.data.end()), Each(0u));  // the 80 zero bytes
  EXPECT_TRUE(r.checksumOk);
  // The command counts byte by byte, 0x05 + 0x06, and not as 0x0605. The sum is 80 + 11 + 3 + 161
  // + 162 = 417.
  EXPECT_EQ(f.checksum, 80u + 0x05 + 0x06 + 3 + 0xA1 + 0xA2);

  // Handshake, card state, status and command are back to 0.
  EXPECT_EQ(Sim().Read32(kMailbox), 0u);
  EXPECT_EQ(Sim().Read32(kMailbox + 4), 0u);
  EXPECT_EQ(Sim().Read32(kMailbox + 8), 0u);
  EXPECT_EQ(Sim().Read32(kMailbox + 0x14), 0u);
}

// The return value covers the exchange only. A card that refuses the command still gives 0 here,
// so callers have to look at data[0] as well.
TEST_P(ArmExchange, CardStatusComesBackInDataWordZero) {
  ScriptArm(0x0403, 0x1234, {9});
  ArmFifoFrame f = test::ArmFrame(0x0403, 2);
  ASSERT_EQ(ArmFifoSend(0, &f), 0);
  EXPECT_EQ(f.data[0], 0x1234u);
  EXPECT_EQ(f.data[1], 9u);
}

// One download size with what the card should see of each block; the three lists run in parallel,
// one entry per block.
struct DownloadCase {
  uint32_t bytes;
  std::vector<uint32_t> lengths;
  std::vector<uint32_t> handshakes;
  std::vector<uint32_t> written;  // bytes of the block area written: whole 32-bit units
};

TEST_P(ArmExchange, DownloadGoesInBlocksOfAtMost512Bytes) {
  // Handshake 1 marks a block with more to follow and 2 the last one. 513 bytes leave a second
  // block of length 1, written as 4 bytes, and 6 bytes are written as 8. Exactly 512 bytes make
  // one last block, with no empty block after it.
  const DownloadCase cases[] = {
      {1300, {512, 512, 276}, {1, 1, 2}, {512, 512, 276}},
      {513, {512, 1}, {1, 2}, {512, 4}},
      {512, {512}, {2}, {512}},
      {6, {6}, {2}, {8}},
  };
  for (const DownloadCase& c : cases) {
    // Drops the request of the previous size, so that exactly one is expected below.
    ClearRecords();
    std::vector<uint8_t> data = Pattern(c.bytes);
    ArmFifoFrame f = test::ArmFrame(0x0802, 2, c.bytes, data.data());
    f.data[1] = c.bytes;
    ASSERT_EQ(ArmFifoSend(0, &f), 0) << c.bytes;
    const auto reqs = ArmRequests();
    ASSERT_EQ(reqs.size(), 1u);
    const sim::ArmRequest& r = reqs[0];
    EXPECT_EQ(r.bulkLength, c.bytes);
    EXPECT_EQ(r.bulk, data);
    std::vector<uint32_t> lengths, handshakes, written;
    for (const sim::ArmBlock& b : r.blocks) {
      lengths.push_back(b.length);
      handshakes.push_back(b.handshake);
      written.push_back(b.written);
      EXPECT_TRUE(b.checksumOk);
    }
    EXPECT_EQ(lengths, c.lengths) << c.bytes;
    EXPECT_EQ(handshakes, c.handshakes) << c.bytes;
    EXPECT_EQ(written, c.written) << c.bytes;
  }
}

TEST_P(ArmExchange, UploadFillsTheHostBufferAndTellsItsSize) {
  const std::vector<uint8_t> data = Pattern(1300);
  ScriptArmUpload(0x0104, 0, {1300}, data);
  // Larger than the upload and filled with 0xEE, so that the 700 bytes past the data can be
  // checked for stray writes.
  std::vector<uint8_t> in(2000, 0xEE);
  ArmFifoFrame f = test::ArmFrame(0x0104, 2, 2000, in.data());
  uint32_t received = 0;
  ASSERT_EQ(ArmFifoSendUpload(0, &f, &received), 0);
  EXPECT_EQ(received, 1300u);
  EXPECT_TRUE(std::equal(data.begin(), data.end(), in.begin()));
  EXPECT_THAT(std::vector<uint8_t>(in.begin() + 1300, in.end()), Each(0xEE));
  // This 1300 is the card's answer word. The count in received is kept apart from it and comes
  // from the blocks that arrived.
  EXPECT_EQ(f.data[1], 1300u);
  EXPECT_EQ(f.wordCount, 2u);
  const auto reqs = ArmRequests();
  ASSERT_EQ(reqs.size(), 1u);
  EXPECT_EQ(reqs[0].bulkLength, 2000u);  // the capacity
}

// 1024 bytes fill the buffer with two whole blocks, the edge at which a capacity check that is off
// by one would refuse the second.
TEST_P(ArmExchange, UploadOfExactlyTheCapacityAndOfNothing) {
  const std::vector<uint8_t> data = Pattern(1024);
  ScriptArmUpload(0x0104, 0, {}, data);
  std::vector<uint8_t> in(1024);
  ArmFifoFrame f = test::ArmFrame(0x0104, 2, 1024, in.data());
  uint32_t received = 0;
  ASSERT_EQ(ArmFifoSendUpload(0, &f, &received), 0);
  EXPECT_EQ(received, 1024u);
  EXPECT_EQ(in, data);

  ScriptArmUpload(0x0105, 7, {}, {});
  f = test::ArmFrame(0x0105, 2, 1024, in.data());
  ASSERT_EQ(ArmFifoSendUpload(0, &f, &received), 0);  // the card ended without upload data
  // The 1024 of the first upload is replaced by 0, so the count starts anew with each call. The
  // card's status 7 still arrives.
  EXPECT_EQ(received, 0u);
  EXPECT_EQ(f.data[0], 7u);
}

TEST_P(ArmExchange, UploadPastTheCapacityFailsAndWritesNothingPastIt) {
  ScriptArmUpload(0x0104, 0, {}, Pattern(1300));
  // The buffer is 100 bytes longer than the capacity told to the send, so that an overrun lands in
  // memory the test owns and can inspect.
  std::vector<uint8_t> in(1100, 0xEE);
  ArmFifoFrame f = test::ArmFrame(0x0104, 2, 1000, in.data());
  uint32_t received = 99;
  EXPECT_EQ(ArmFifoSendUpload(0, &f, &received), ERR_ARM_FAIL);
  // The second block would end at 1024, past 1000. It is refused whole and not cut to the 488
  // bytes that fit, and the count still tells how much is valid.
  EXPECT_EQ(received, 512u);  // the first block fitted
  EXPECT_THAT(std::vector<uint8_t>(in.begin() + 512, in.end()), Each(0xEE));
}

TEST_P(ArmExchange, TheCardsWordCountNeverReplacesTheCallers) {
  sim::VirtualCard* card = &Sim();
  Sim().OnArmUpload(0x0104, [card](const sim::ArmRequest&) {
    // Runs while the card answers, so the mailbox holds 40 when the host reads the answer back.
    // Copying by that count would run past the frame's 16 data words.
    card->Write32(0x1018, 40);  // a word count past the 16 data words
    return sim::ArmAnswer{0, {5, 6}, Pattern(10)};
  });
  std::vector<uint8_t> in(10);
  ArmFifoFrame f = test::ArmFrame(0x0104, 2, 10, in.data());
  ASSERT_EQ(ArmFifoSendUpload(0, &f), 0);
  EXPECT_EQ(f.wordCount, 2u);
  // The caller's count of 2 leaves room for one answer word, so the 6 is dropped.
  EXPECT_EQ(f.data[1], 5u);
}

// 17 words is one more than a frame holds, and 100 bulk bytes come with no buffer. Both are turned
// down before the card sees a request.
TEST_P(ArmExchange, RequestsThatCannotBeSentLeaveTheMailboxAlone) {
  ArmFifoFrame f = test::ArmFrame(0x0605, 17);
  EXPECT_EQ(ArmFifoSend(0, &f), ERR_COUNT_RANGE);
  EXPECT_EQ(ArmFifoSendUpload(0, &f), ERR_COUNT_RANGE);
  f = test::ArmFrame(0x0802, 2, 100, nullptr);
  EXPECT_EQ(ArmFifoSend(0, &f), ERR_NULL_ARG);
  EXPECT_EQ(ArmFifoSend(0, nullptr), ERR_NULL_ARG);
  EXPECT_TRUE(ArmRequests().empty());
}

TEST_P(ArmExchange, ResetClears604Bytes) {
  // Four bytes more than the reset clears, to show that it stops at 604.
  std::vector<uint8_t> fill(608, 0xAB);
  Sim().WriteBytes(kMailbox, fill.data(), 608);
  EXPECT_EQ(ArmFifoReset(0), 0);
  std::vector<uint8_t> after(608);
  Sim().ReadBytes(kMailbox, after.data(), 608);
  EXPECT_THAT(std::vector<uint8_t>(after.begin(), after.begin() + 604), Each(0));
  EXPECT_THAT(std::vector<uint8_t>(after.begin() + 604, after.end()), Each(0xAB));
  EXPECT_EQ(ArmFifoReset(4), ERR_CARD_INDEX);
}

TEST_P(ArmExchange, RawAndStatusAreaReads) {
  uint32_t compat = 0;
  EXPECT_EQ(CardReadBar0(0, 0x104, reinterpret_cast<uint8_t*>(&compat), 4), 0);
  EXPECT_EQ(compat, 2u);
  uint8_t past[8];
  // The read starts inside the window and ends 4 bytes past it, so the end has to be checked and
  // not just the start.
  EXPECT_EQ(CardReadBar0(0, sim::kWindowSize - 4, past, 8), ERR_CARD_READ);

  Sim().Write32(0x2100, 0x0003);
  uint32_t link = 0;
  EXPECT_EQ(ArmStatusRead(0, 0x2100, &link, 4), 0);
  EXPECT_EQ(link, 3u);
  uint8_t clock[24];
  // Preset to 0xFF, so that the zeros below prove that the failed read wrote to the buffer. A
  // caller cannot count on its old contents after an error.
  std::memset(clock, 0xFF, sizeof(clock));
  EXPECT_EQ(ArmStatusRead(0, sim::kWindowSize - 8, clock, 24), ERR_CARD_READ);
  EXPECT_THAT(clock, Each(0));  // copied out although the read failed
  // The buffer holds 24 bytes, so a count of 300 has to be refused before anything is copied.
  EXPECT_EQ(ArmStatusRead(0, 0x2040, clock, 300), ERR_COUNT_RANGE);

  // Comes last, since the card counts as not open from here on. Index 4 still gives the index
  // error, so the index is checked before the open state.
  CardStateResetForTest();
  EXPECT_EQ(CardReadBar0(0, 0x104, reinterpret_cast<uint8_t*>(&compat), 4), ERR_CARD_NOT_OPEN);
  EXPECT_EQ(CardReadBar0(4, 0x104, reinterpret_cast<uint8_t*>(&compat), 4), ERR_CARD_INDEX);
}

TEST_P(ArmExchange, StatusReadWaitsForTheArmCmdMutexOnly) {
  ASSERT_EQ(ArmFifoLock(0), 0);  // a running Arm command does not block a status read
  uint32_t hb = 0;
  int32_t rc = -1;
  // A thread of its own, because the lock can be taken again by the thread that holds it, and a
  // read from here would prove nothing. The join comes before rc and hb are read.
  std::thread([&] { rc = ArmStatusRead(0, 0x2040, &hb, 4); }).join();
  EXPECT_EQ(rc, 0);
  EXPECT_NE(hb, 0u);
  ArmFifoUnlock(0);

  // With the card's mutexes closed the read reports the failed lock. They are opened again so that
  // the test leaves the card as the fixture set it up.
  ASSERT_EQ(CardMutexClose(0), 0);
  EXPECT_EQ(ArmStatusRead(0, 0x2040, &hb, 4), ERR_ARMCMD_LOCK);
  ASSERT_EQ(CardMutexOpen(0), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, ArmExchange, test::kBothModes);

// Faults of the card, in virtual time.
enum class Kind { Plain, Download, Upload };

// One fault and the result it must give. The status matters for FailStatus; the rows with other
// faults leave it 0.
struct ArmFaultCase {
  const char* name;
  Kind kind;
  sim::ArmFault fault;
  uint32_t status;
  int32_t code;
};
// Test names and parameter listings show the case, not its bytes.
[[maybe_unused]] void PrintTo(const ArmFaultCase& c, std::ostream* os) { *os << c.name; }

// Pairs a fault with an access mode. The mode goes into the configuration, because the card is
// opened with it before the test body runs.
class ArmFaults : public test::CardFixture,
                  public ::testing::WithParamInterface<std::tuple<ArmFaultCase, int16_t>> {
 protected:
  test::CardFixtureConfig Config() const override {
    test::CardFixtureConfig c;
    c.option = std::get<1>(GetParam());
    return c;
  }
};

TEST_P(ArmFaults, EndTheExchangeWithTheirCode) {
  const ArmFaultCase& c = std::get<0>(GetParam());
  const std::vector<uint8_t> data = Pattern(1300);
  if (c.kind == Kind::Upload) ScriptArmUpload(0x0104, 0, {}, data);
  Sim().SetArmFault(c.fault, c.status);
  auto clock = UseVirtualTime();
  // An upload gets a canary buffer larger than its 1300 bytes, a download the data to send; a
  // plain command does not use it.
  std::vector<uint8_t> buffer = c.kind == Kind::Upload ? std::vector<uint8_t>(2000, 0xEE) : data;
  int32_t rc = 0;
  switch (c.kind) {
    case Kind::Plain: {
      ArmFifoFrame f = test::ArmFrame(0x0605, 3);
      rc = ArmFifoSend(0, &f);
      break;
    }
    case Kind::Download: {
      ArmFifoFrame f = test::ArmFrame(0x0802, 2, 1300, buffer.data());
      rc = ArmFifoSend(0, &f);
      break;
    }
    case Kind::Upload: {
      ArmFifoFrame f = test::ArmFrame(0x0104, 2, 2000, buffer.data());
      uint32_t received = 0;
      rc = ArmFifoSendUpload(0, &f, &received);
      EXPECT_EQ(received, 0u);
      EXPECT_THAT(buffer, Each(0xEE));  // nothing of a block that was refused
      // A bad checksum and a block that is too long both return ERR_ARM_FAIL; the 8 in the frame's
      // status is checked for the checksum case.
      if (c.fault == sim::ArmFault::UploadBadChecksum) {
        EXPECT_EQ(f.status, 8u);
      }
      break;
    }
  }
  EXPECT_EQ(rc, c.code);
  // The heartbeat keeps running in these cases, so the full limit of 60000 ticks applies and not
  // the short one for a card that stands still.
  if (rc == ERR_ARM_TIMEOUT) {
    EXPECT_GT(clock->ticksElapsed(), 60000u);
    EXPECT_LT(clock->ticksElapsed(), 61000u);
  }
  // Bad checksums are tolerated only in the case that makes them on purpose.
  expectGoodChecksums_ = c.fault != sim::ArmFault::UploadBadChecksum;
  Sim().SetArmFault(sim::ArmFault::None);
}

using sim::ArmFault;
// 17 faults times the access modes. Status 10 has a code of its own for an upload, ERR_ARM_UPLOAD,
// while a plain command ends with the general ERR_ARM_FAIL.
INSTANTIATE_TEST_SUITE_P(
    Cases, ArmFaults,
    ::testing::Combine(
        ::testing::Values(ArmFaultCase{"plainNeverDone", Kind::Plain, ArmFault::Hold, 0, ERR_ARM_TIMEOUT},
                          ArmFaultCase{"plainCardEnds", Kind::Plain, ArmFault::EndExchange, 0, ERR_ARM_FAIL},
                          ArmFaultCase{"plainStrayStatus", Kind::Plain, ArmFault::StrayStatus, 0, ERR_ARM_STATE},
                          ArmFaultCase{"plainStatus7", Kind::Plain, ArmFault::FailStatus, 7, ERR_ARM_FAIL},
                          ArmFaultCase{"plainStatus9", Kind::Plain, ArmFault::FailStatus, 9, ERR_ARM_FAIL},
                          ArmFaultCase{"plainStatus10", Kind::Plain, ArmFault::FailStatus, 10, ERR_ARM_FAIL},
                          ArmFaultCase{"downloadNeverDone", Kind::Download, ArmFault::Hold, 0, ERR_ARM_TIMEOUT},
                          ArmFaultCase{"downloadCardEnds", Kind::Download, ArmFault::EndExchange, 0, ERR_ARM_FAIL},
                          ArmFaultCase{"downloadStatus9", Kind::Download, ArmFault::FailStatus, 9, ERR_ARM_FAIL},
                          ArmFaultCase{"downloadStrayHandshake", Kind::Download, ArmFault::StrayHandshake, 0,
                                       ERR_ARM_STATE},
                          ArmFaultCase{"uploadNeverDone", Kind::Upload, ArmFault::Hold, 0, ERR_ARM_TIMEOUT},
                          ArmFaultCase{"uploadCardEnds", Kind::Upload, ArmFault::EndExchange, 0, ERR_ARM_FAIL},
                          ArmFaultCase{"uploadStrayStatus", Kind::Upload, ArmFault::StrayStatus, 0, ERR_ARM_STATE},
                          ArmFaultCase{"uploadStatus9", Kind::Upload, ArmFault::FailStatus, 9, ERR_ARM_FAIL},
                          ArmFaultCase{"uploadStatus10", Kind::Upload, ArmFault::FailStatus, 10, ERR_ARM_UPLOAD},
                          ArmFaultCase{"uploadBadChecksum", Kind::Upload, ArmFault::UploadBadChecksum, 0,
                                       ERR_ARM_FAIL},
                          ArmFaultCase{"uploadBlockTooLong", Kind::Upload, ArmFault::UploadBlockTooLong, 0,
                                       ERR_ARM_FAIL}),
        test::kBothModes),
    [](const auto& p) {
      // Gives names such as plainNeverDone_mapped; option 4 is the mapped mode. The suffix keeps
      // the names unique, as GoogleTest requires.
      return std::string(std::get<0>(p.param).name) + (std::get<1>(p.param) == 4 ? "_mapped" : "_requests");
    });

class ArmTime : public test::CardFixture {};

TEST_F(ArmTime, AHeartbeatThatStandsStillEndsTheWaitAfterOneSecond) {
  // The same held exchange as in the timeout cases above, but with the heartbeat stopped: the wait
  // ends after about 1000 ticks instead of 60000.
  Sim().SetHeartbeatRunning(false);
  Sim().SetArmFault(ArmFault::Hold);
  auto clock = UseVirtualTime();
  ArmFifoFrame f = test::ArmFrame(0x0605, 3);
  EXPECT_EQ(ArmFifoSend(0, &f), ERR_ARM_TIMEOUT);
  EXPECT_GE(clock->ticksElapsed(), 1000u);
  EXPECT_LT(clock->ticksElapsed(), 2000u);
  Sim().SetArmFault(ArmFault::None);
}

TEST_F(ArmTime, TheTickWrappingAroundDoesNotEndAWaitEarly) {
  Sim().SetArmFault(ArmFault::Hold);
  ScriptArm(0x0605, 0, {77});
  test::VirtualClock::Options o;
  // The tick passes 0 after 501 steps, well within the wait. A deadline computed as start + 1000
  // would wrap to 499 and look passed at once, so elapsed time has to be an unsigned difference.
  o.tickStart = 0xFFFFFFFFu - 500;
  auto clock = UseVirtualTime(o);
  test::VirtualClock* c = clock.get();
  sim::VirtualCard* card = &Sim();
  // Runs at each tick read. The heartbeat moves on so that the one-second limit does not strike,
  // the hold is lifted at 3000 ticks, and waiting for a round gives the card a chance to act
  // before the host looks again.
  clock->OnTickRead([c, card](uint32_t) {
    card->BumpHeartbeat();
    if (c->ticksElapsed() >= 3000) card->SetArmFault(ArmFault::None);  // the card finishes now
    card->AwaitRounds(1);
  });
  ArmFifoFrame f = test::ArmFrame(0x0605, 3);
  EXPECT_EQ(ArmFifoSend(0, &f), 0);
  // The scripted 77 shows that the exchange really finished, and the elapsed ticks that it did so
  // after the wrap.
  EXPECT_EQ(f.data[1], 77u);
  EXPECT_GE(clock->ticksElapsed(), 3000u);
}

}  // namespace
}  // namespace zor
