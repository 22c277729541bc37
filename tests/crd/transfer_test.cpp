// The window against the card: the exact records a segment call sends, the
// card's space as the only flow control, and the drain.
#include <gtest/gtest.h>

#include "crd_card_fixture.h"
#include "export_sweep.h"
#include "intruder.h"

namespace zor::test {
namespace {

class CrdTransferTest : public CrdCardFixture {};

// Set-up of axes 0, 1, 2 with look-ahead 1, then one line to (3, 4, 0): the
// start position is read, and the line leaves within its own call.
TEST_F(CrdTransferTest, WorkedExampleSendsTheLineRecordWordForWord) {
  const uint16_t axes[3] = {0, 1, 2};
  ASSERT_EQ(ZOR_CrdSetMtSys(card(), 0, axes, 1, 500.0), 0u);
  EXPECT_EQ(DspRequests(), (Requests{Words(0x2000).u16(0x0300).u16(0).u16(1).u16(2).f64(500.0)}));
  EXPECT_EQ(Ctx().capacity, 11);
  EXPECT_DOUBLE_EQ(Ctx().period, 0.001);
  ClearRecords();

  ASSERT_EQ(Line(3, 4, 0, 7), 0u);
  const Requests sent = DspRequests();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], Words(0x2003).u16(0).vec());
  EXPECT_EQ(MailboxChecksum(sent[0]), 0x2005);
  const std::vector<uint16_t> line = Words(0x2030)
                                         .u16(0)
                                         .u16(1)
                                         .u32(7)
                                         .u16(1)  // plain: the window plans a stop at its end
                                         .f64(125.0)
                                         .f64(1250.0)
                                         .f64(1.0)
                                         .f64(1.0)
                                         .f64(1.0)
                                         .f64(0)
                                         .f64(0)
                                         .f64(0)
                                         .f64(0)
                                         .f64(0)
                                         .f64(5.0)
                                         .f64(0)
                                         .f64(0)
                                         .f64(0)
                                         .f64(0.6)
                                         .f64(0.8)
                                         .f64(0)
                                         .f64(3)
                                         .f64(4)
                                         .f64(0);
  EXPECT_EQ(sent[1], line);
  EXPECT_EQ(sent[1].size(), 86u);
  EXPECT_EQ(MailboxChecksum(sent[1]), 0xCFAE);
  EXPECT_EQ(Ctx().count, 0u);
  EXPECT_EQ(Buffer().Held(0), 1u);
  double target[3] = {};
  ASSERT_EQ(ZOR_CrdGetTargetPos(card(), 0, target), 0u);
  EXPECT_EQ(target[0], 3.0);
  EXPECT_EQ(target[1], 4.0);
}

// The word counts of the record kinds: a line 85 after the command code, a
// vortex 121, and the non-motion bodies as laid out.
TEST_F(CrdTransferTest, RecordBodiesOfEveryKind) {
  SetUpSystem(1);
  const double centre[2] = {0, 1}, end[2] = {0, 2};
  ASSERT_EQ(Line(1, 0), 0u);
  ASSERT_EQ(ZOR_CrdVortexCenterXYPlane(card(), 0, centre, end, 1, 0.5, 1, 9), 0u);
  const uint16_t pair[2] = {4, 5};
  const double pos[2] = {1.5, -2.5};
  ASSERT_EQ(ZOR_CrdMultiSyncMove(card(), 0, 2, pair, pos, 10.0, 100.0, 1, 3), 0u);
  ASSERT_EQ(ZOR_CrdWaitTimeDI(card(), 0, 5, 1, 0, 25000, 4), 0u);
  ASSERT_EQ(ZOR_CrdSetUserVal(card(), 0, 2, -1, 5), 0u);
  ASSERT_EQ(ZOR_CrdSyncMoveAbs(card(), 0, 9, 2.5, 6), 0u);
  ASSERT_EQ(ZOR_CrdBufStop(card(), 0, 8), 0u);
  ASSERT_EQ(ZOR_CrdArcCenterXYPlane(card(), 0, centre, end, 1, 0.5, 0, 10), 0u);  // a helix
  const auto recs = Sent(0x2030);
  ASSERT_EQ(recs.size(), 8u);
  EXPECT_EQ(TypeOf(recs[7]), 4);
  EXPECT_EQ(recs[7].size(), 117u);
  EXPECT_EQ(recs[0].size(), 85u);
  EXPECT_EQ(TypeOf(recs[1]), 11);
  EXPECT_EQ(recs[1].size(), 121u);
  EXPECT_EQ(recs[2], Words()
                         .u16(0)
                         .u16(5)
                         .u32(3)
                         .u16(4)
                         .u16(2)
                         .u16(4)
                         .f64(1.5)
                         .u16(5)
                         .f64(-2.5)
                         .f64(10.0)
                         .f64(100.0)
                         .u16(1)
                         .vec());
  EXPECT_EQ(recs[3], Words().u16(0).u16(5).u32(4).u16(1).u16(1).u16(0).u16(5).u16(25000).vec());
  EXPECT_EQ(recs[4], Words().u16(0).u16(6).u32(5).u16(5).u16(2).u32(0xFFFFFFFF).vec());
  EXPECT_EQ(recs[5], Words().u16(0).u16(9).u32(6).u16(9).u16(0).f64(2.5).vec());
  EXPECT_EQ(recs[6], Words().u16(0).u16(10).u32(8).u16(0).vec());
}

// Look-ahead 20 (30 slots): 20 records leave 10 free, so the after-step
// sends one; a card that answers space 0 fails the next call's before-step
// after that call's first record was taken.
TEST_F(CrdTransferTest, CardSpaceZeroStopsTheNextBeforeStep) {
  SetUpSystem(20);
  for (int i = 1; i <= 19; ++i) ASSERT_EQ(Line(i, i % 2), 0u) << i;
  EXPECT_TRUE(Sent(0x2030).empty());
  Buffer().SetSize(2);
  ASSERT_EQ(Line(20, 0, 0, 20), 0u);
  EXPECT_EQ(Sent(0x2030).size(), 1u);
  EXPECT_EQ(Buffer().Space(0), 1u);
  ASSERT_EQ(Line(21, 1), 0u);  // space 0 in the answer: the after-step does not look
  EXPECT_EQ(Buffer().Space(0), 0u);
  EXPECT_EQ(Ctx().count, 19u);
  // Full: the after-step keeps the record on the host and succeeds.
  ASSERT_EQ(Line(22, 0), 0u);
  EXPECT_EQ(Ctx().count, 20u);
  // The before-step must send first and the card refuses: its status stands.
  EXPECT_EQ(Line(23, 1), (0x4100u << 16) | 0x520);
  EXPECT_EQ(Ctx().count, 20u);
  Buffer().Drain(0, 1);
  // Room for one: taken, and the answer says 0 left.
  EXPECT_EQ(Line(23, 1), (0x4100u << 16) | 0x520);
  EXPECT_EQ(Ctx().count, 19u);
  Buffer().Drain(0);
  ASSERT_EQ(Line(23, 1), 0u);
  EXPECT_EQ(Buffer().Taken(0), 4u);
}

// 25 collinear lines in a window of 60: the drain sends 20, then 5 and is done; an
// empty window sends nothing.
TEST_F(CrdTransferTest, EndDataSendsTwentyACallUntilTheWindowIsEmpty) {
  SetUpSystem(50);
  for (int i = 1; i <= 25; ++i) ASSERT_EQ(Line(i, 0, 0, i), 0u);  // straight on
  ASSERT_EQ(Ctx().count, 25u);
  ClearRecords();
  uint16_t done = 7;
  ASSERT_EQ(ZOR_CrdEndData(card(), 0, &done), 0u);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Sent(0x2030).size(), 20u);
  ASSERT_EQ(ZOR_CrdEndData(card(), 0, &done), 0u);
  EXPECT_EQ(done, 1);
  const auto recs = Sent(0x2030);
  ASSERT_EQ(recs.size(), 25u);
  for (uint32_t i = 0; i < 25; ++i) EXPECT_EQ(UserIdOf(recs[i]), i + 1);
  // Every record but the last passes on at speed; the last ends at a stop.
  EXPECT_GT(F64At(recs[23], 8), 0.0);
  EXPECT_EQ(F64At(recs[24], 8), 0.0);
  ClearRecords();
  done = 0;
  ASSERT_EQ(ZOR_CrdEndData(card(), 0, &done), 0u);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(DspRequests().empty());
}

// Each record takes the mailbox for itself: a request of another thread
// that waits meanwhile comes between two records of one drain.
TEST_F(CrdTransferTest, AnotherRequestComesBetweenTheRecordsOfADrain) {
  SetUpSystem(50);
  for (int i = 1; i <= 5; ++i) ASSERT_EQ(Line(i, 0, 0, i), 0u);
  ClearRecords();
  uint16_t sts = 0, done = 0;
  Intruder other(Sim(), 0x2030, {0, {100, 0}}, [&] { ZOR_CrdGetStatus(card(), 1, &sts); });
  ASSERT_EQ(ZOR_CrdEndData(card(), 0, &done), 0u);
  other.Join();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(DspCommands(), (std::vector<uint16_t>{0x2030, 0x2040, 0x2030, 0x2030, 0x2030, 0x2030}));
}

TEST_F(CrdTransferTest, EndDataReportsAFullCard) {
  SetUpSystem(50);
  for (int i = 1; i <= 3; ++i) ASSERT_EQ(Line(i, i % 2), 0u);
  Buffer().SetSize(2);
  uint16_t done = 7;
  EXPECT_EQ(ZOR_CrdEndData(card(), 0, &done), (0x4200u << 16) | 0x520);  // took the second, full now
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Ctx().count, 1u);
  // The card refuses: its status, the record stays.
  EXPECT_EQ(ZOR_CrdEndData(card(), 0, &done), (0x4200u << 16) | 0x520);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(Ctx().count, 1u);
  Buffer().Drain(0, 1);
  EXPECT_EQ(ZOR_CrdEndData(card(), 0, &done), (0x4200u << 16) | 0x520);  // the last one filled it
  EXPECT_EQ(done, 1);
}

// Look-ahead 1 and an arc split into chord, arc and chord: a failing
// transfer drops the call's records whole when none reached the card, and
// keeps the rest queued once one has.
TEST_F(CrdTransferTest, LookAheadOneDropsOrKeepsASplitArcWhole) {
  SetUpSystem(1);
  TCrdAdvParam adv{0, 1, 0, 0, 1, 1.0, 0.04};
  ASSERT_EQ(ZOR_CrdSetAdvParam(card(), 0, &adv), 0u);
  const double centre[2] = {0, 1}, end[2] = {1, 1};

  for (const int accepted : {0, 1}) {
    SCOPED_TRACE(accepted);
    ASSERT_EQ(ZOR_CrdClrData(card(), 0), 0u);
    Buffer().Drain(0);
    Buffer().SetSize(static_cast<uint32_t>(accepted));
    ClearRecords();
    const ApiRtn rtn = ZOR_CrdArcCenterXYPlane(card(), 0, centre, end, 1, 0, 0, 1);
    EXPECT_EQ(rtn, (0x4124u << 16) | 0x520);
    EXPECT_EQ(Sent(0x2030).size(), static_cast<size_t>(accepted + 1));
    double target[3];
    ASSERT_EQ(ZOR_CrdGetTargetPos(card(), 0, target), 0u);
    if (accepted == 0) {
      EXPECT_EQ(Ctx().count, 0u);  // nothing of the arc anywhere
      EXPECT_EQ(target[0], 0.0);
      EXPECT_EQ(target[1], 0.0);
    } else {
      EXPECT_GE(Ctx().count, 1u);  // the rest waits for the next call
      EXPECT_EQ(target[0], 1.0);
      EXPECT_EQ(target[1], 1.0);
      Buffer().SetSize(100);
      uint16_t done = 0;
      ASSERT_EQ(ZOR_CrdEndData(card(), 0, &done), 0u);
      EXPECT_EQ(done, 1);
    }
  }
}

// A wait after a line stops the path at the line's end; an output does not.
TEST_F(CrdTransferTest, WaitsStopThePathOutputsDoNot) {
  SetUpSystem(50);
  ASSERT_EQ(Line(10, 0), 0u);
  ASSERT_EQ(ZOR_CrdSetDO(card(), 0, 3, 0, 1, 0), 0u);
  ASSERT_EQ(Line(10, 10), 0u);
  ASSERT_EQ(ZOR_CrdWaitTime(card(), 0, 100, 0), 0u);
  ASSERT_EQ(Line(0, 10), 0u);
  uint16_t done = 0;
  ASSERT_EQ(ZOR_CrdEndData(card(), 0, &done), 0u);
  const auto recs = Sent(0x2030);
  ASSERT_EQ(recs.size(), 5u);
  EXPECT_EQ(JunctionOf(recs[0]), 1u);  // no tolerance: no transition, a plain junction
  EXPECT_EQ(TypeOf(recs[1]), 6u);
  EXPECT_EQ(JunctionOf(recs[2]), 0u);
  EXPECT_EQ(TypeOf(recs[3]), 5u);
}

}  // namespace
}  // namespace zor::test
