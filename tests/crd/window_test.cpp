// The planner context, its ring of records and the per-system tables.
#include <gtest/gtest.h>

#include "crd_fixture.h"

namespace zor::test {
namespace {

// The record starts zeroed, so everything except type and userID is 0. The tests use userID as a
// tag to tell which record sits at a ring position.
CrdSegment Typed(uint32_t type, uint32_t id) {
  CrdSegment seg{};
  seg.type = type;
  seg.userID = id;
  return seg;
}

class CrdWindowTest : public CrdPlanFixture {};

// The stride is 9 although system 8 is refused: (1, 3) gives 1 * 9 + 3 = 12 and (3, 7) gives 34.
// Both parts need their own check, because (2, 9) would otherwise give 27, the index of (3, 0).
TEST(CrdTables, IndexIsCardTimesNinePlusSystemAndChecksBoth) {
  EXPECT_EQ(CrdTableIndex(0, 0), 0);
  EXPECT_EQ(CrdTableIndex(1, 3), 12);
  EXPECT_EQ(CrdTableIndex(3, 7), 34);
  for (auto [card, crd] : {std::pair{-1, 0}, {4, 0}, {0, 8}, {0, -1}, {2, 9}}) {
    EXPECT_EQ(CrdTableIndex(card, crd), -1) << card << "," << crd;
    EXPECT_EQ(CrdCtx(card, crd), nullptr);
    EXPECT_EQ(CrdSys(card, crd), nullptr);
  }
  // Comparing addresses shows that the lookups hand out the card's own entries, not copies, so a
  // write through them is a write to the shared state.
  EXPECT_EQ(CrdCtx(1, 3), &CardHost<CrdCardState>(1).ctx[3]);
  EXPECT_EQ(CrdSys(1, 3), &CardHost<CrdCardState>(1).sys[3]);
}

TEST(CrdTables, EntryPointsRefuseIndicesOutOfRange) {
  CrdVec3 out{7, 8, 9};
  EXPECT_EQ(CrdPlanCreateWindow(4, 0, 11), -1);
  EXPECT_EQ(CrdPlanCreateWindow(-1, 0, 11), -1);
  EXPECT_EQ(CrdPlanCreateWindow(0, 8, 11), -1);
  EXPECT_EQ(CrdPlanInit(4, 0, true), -1);
  EXPECT_EQ(CrdPlanPop(0, 8), -1);
  EXPECT_EQ(CrdPlanPop(-3, 0), -1);
  EXPECT_EQ(CrdPlanSetStart(0, 8, out), -1);
  EXPECT_EQ(CrdPlanStoreEnd(5, 0, out), -1);
  CrdPlanClearCard(4);  // ignored
  CrdPlanClearCard(-1);
  // Tolerance 0 asks for exact equality: the refused StoreEnd must leave the caller's vector as it
  // was.
  ExpectNear(out, {7, 8, 9}, 0);
}

TEST(CrdTables, CreateWindowChecksCapacity) {
  CrdPlanCtx& ctx = *CrdCtx(2, 5);
  // A refused capacity must leave the context as it was, with no window and setUp still 0. Of the
  // values tried, 30000 is accepted and 30001 is not.
  for (int16_t bad : {int16_t{0}, int16_t{-1}, int16_t{30001}}) EXPECT_EQ(CrdPlanCreateWindow(2, 5, bad), -1) << bad;
  EXPECT_EQ(ctx.window, nullptr);
  EXPECT_EQ(ctx.setUp, 0u);
  ASSERT_EQ(CrdPlanCreateWindow(2, 5, 30000), 0);
  EXPECT_EQ(ctx.capacity, 30000);
  EXPECT_EQ(ctx.setUp, 1u);
  EXPECT_EQ(ctx.count, 0u);
  EXPECT_EQ(CrdPlanFreeSlots(ctx), 30000);
  // ctx refers to the card's own entry, so the window and the settings are put back for whichever
  // test uses this system next.
  CrdPlanFreeWindow(ctx);
  CrdPlanSetDefaults(ctx);
  EXPECT_EQ(ctx.window, nullptr);
}

TEST(CrdTables, DefaultsAndInit) {
  CrdPlanCtx& ctx = *CrdCtx(1, 7);
  // Both fields get values other than their defaults, so the checks below show that CrdPlanInit
  // overwrites them (3 becomes 0.0, 1 becomes 2).
  ctx.tol = 3;
  ctx.transCode = 1;
  ASSERT_EQ(CrdPlanInit(1, 7, true), 0);
  EXPECT_EQ(ctx.setUp, 1u);
  EXPECT_EQ(ctx.period, 1.0);
  EXPECT_EQ(ctx.tol, 0.0);
  EXPECT_EQ(ctx.backPassLimit, 1000);
  EXPECT_EQ(ctx.noCoplaneCircOptm, 0u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ctx.axisMaxVel[i], 0.5);
    EXPECT_EQ(ctx.axisMaxAcc[i], 0.001);
    EXPECT_EQ(ctx.axes[i], 0xFFFF);
  }
  EXPECT_EQ(ctx.transCode, 2u);
  EXPECT_EQ(ctx.turnCoef, 1.0);
  EXPECT_EQ(ctx.userVelMode, 0);
  EXPECT_EQ(ctx.smoothLevel, 0);
  EXPECT_EQ(ctx.smoothTol, 1e-4);
  EXPECT_EQ(ctx.folVelMode, 0);
  // The third argument ends up in setUp. With false the call still returns 0, yet the system
  // counts as not set up.
  ASSERT_EQ(CrdPlanInit(1, 7, false), 0);
  EXPECT_EQ(ctx.setUp, 0u);
}

TEST_F(CrdWindowTest, ElevenPushesFillARingOfEleven) {
  SetUpWindow(11);
  for (uint32_t i = 0; i < 11; ++i) ASSERT_EQ(CrdPlanPush(ctx(), Typed(CRD_SEG_LINE, i)), 0);
  // After 11 pushes on 11 slots the write position is back at the read position, just as in an
  // empty ring, so the full flag has to tell the two apart.
  EXPECT_EQ(ctx().full, 1u);
  EXPECT_EQ(CrdPlanFreeSlots(ctx()), 0);
  // A push on a full ring is refused and doesn't replace the oldest record: the count stays 11,
  // with 10 the newest and 0 the oldest.
  EXPECT_EQ(CrdPlanPush(ctx(), Typed(CRD_SEG_LINE, 99)), -1);
  EXPECT_EQ(ctx().count, 11u);
  EXPECT_EQ(CrdPlanBack(ctx(), 0)->userID, 10u);
  EXPECT_EQ(CrdPlanOldest(ctx())->userID, 0u);
  EXPECT_EQ(CrdPlanPop(kCard, kCrd), 0);
  EXPECT_EQ(ctx().full, 0u);
  EXPECT_EQ(CrdPlanFreeSlots(ctx()), 1);
  EXPECT_EQ(CrdPlanOldest(ctx())->userID, 1u);
}

TEST_F(CrdWindowTest, PopOnAnEmptyRingChangesNothing) {
  // Popping an empty ring succeeds with 0, so the return value doesn't tell whether a record was
  // removed. The code -2 means that the system isn't set up.
  EXPECT_EQ(CrdPlanPop(kCard, kCrd), 0);
  EXPECT_EQ(ctx().count, 0u);
  EXPECT_EQ(ctx().head, 0);
  EXPECT_EQ(ctx().tail, 0);
  EXPECT_EQ(CrdPlanOldest(ctx()), nullptr);
  EXPECT_EQ(CrdPlanBack(ctx(), 0), nullptr);
  ctx().setUp = 0;
  EXPECT_EQ(CrdPlanPop(kCard, kCrd), -2);
}

// Each round pushes 4 + 11 = 15 records and pops them all. As 15 % 11 = 4, the rounds begin at
// slots 0, 4 and 8, so the wrap falls at a different point of each round.
TEST_F(CrdWindowTest, RingWrapsAndKeepsOrder) {
  SetUpWindow(11);
  // next is the tag for the coming push, and oldest the tag expected at the old end. Both grow by
  // 15 a round and are equal whenever the ring is drained.
  uint32_t next = 0, oldest = 0;
  for (int round = 0; round < 3; ++round) {
    // Keep 4 records, cycling through the ring: one push, one pop.
    while (ctx().count < 4) ASSERT_EQ(CrdPlanPush(ctx(), Typed(CRD_SEG_LINE, next++)), 0);
    for (int i = 0; i < 11; ++i) {
      ASSERT_EQ(CrdPlanPush(ctx(), Typed(CRD_SEG_LINE, next++)), 0);
      ASSERT_EQ(CrdPlanPop(kCard, kCrd), 0);
      ++oldest;
      // After the first pair of round one, next is 5 and the ring holds 4 records, so offsets 0 to
      // 3 must give 4, 3, 2, 1.
      for (uint32_t k = 0; k < ctx().count; ++k) EXPECT_EQ(CrdPlanBack(ctx(), k)->userID, next - 1 - k);
      EXPECT_EQ(CrdPlanOldest(ctx())->userID, oldest);
    }
    while (ctx().count > 0) {
      ASSERT_EQ(CrdPlanPop(kCard, kCrd), 0);
      ++oldest;
    }
  }
  // 3 rounds of 15 pushes and pops on 11 slots.
  EXPECT_EQ(ctx().head, (3 * 15) % 11);
  // 45 % 11 = 1, so both positions stand at slot 1. Equal positions with full at 0 mean an empty
  // ring.
  EXPECT_EQ(ctx().tail, ctx().head);
  EXPECT_EQ(ctx().full, 0u);

  // On a fresh window, 11 single push and pop pairs bring both positions round to slot 0 while the
  // ring never holds more than one record.
  SetUpWindow(11);
  for (uint32_t i = 0; i < 11; ++i) {
    ASSERT_EQ(CrdPlanPush(ctx(), Typed(CRD_SEG_LINE, i)), 0);
    ASSERT_EQ(CrdPlanPop(kCard, kCrd), 0);
  }
  EXPECT_EQ(ctx().head, 0);
  EXPECT_EQ(ctx().tail, 0);
  EXPECT_EQ(ctx().count, 0u);
  for (uint32_t i = 0; i < 3; ++i) ASSERT_EQ(CrdPlanPush(ctx(), Typed(CRD_SEG_LINE, 20 + i)), 0);
  EXPECT_EQ(CrdPlanOldest(ctx())->userID, 20u);
  EXPECT_EQ(CrdPlanBack(ctx(), 0)->userID, 22u);
}

TEST_F(CrdWindowTest, MotionWalksSkipNonMotionRecords) {
  ASSERT_EQ(CrdPlanPush(ctx(), Typed(CRD_SEG_ARC, 1)), 0);
  ASSERT_EQ(CrdPlanPush(ctx(), Typed(CRD_SEG_LINE, 2)), 0);
  ASSERT_EQ(CrdPlanPush(ctx(), Typed(CRD_SEG_WAIT, 3)), 0);
  ASSERT_EQ(CrdPlanPush(ctx(), Typed(CRD_SEG_OUTPUT, 4)), 0);
  uint32_t skipped = 99;
  CrdSegment* m = CrdPlanMotionBack(ctx(), 0, &skipped);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->userID, 2u);
  EXPECT_EQ(skipped, 2u);
  m = CrdPlanMotionBack(ctx(), 3, &skipped);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->userID, 1u);
  EXPECT_EQ(skipped, 0u);
  EXPECT_EQ(CrdPlanMotionBack(ctx(), 4, &skipped), nullptr);

  uint16_t syncAfter = 9;
  EXPECT_EQ(CrdPlanNewestMotion(ctx(), &syncAfter)->userID, 2u);
  EXPECT_EQ(syncAfter, 0);
  ASSERT_EQ(CrdPlanPush(ctx(), Typed(CRD_SEG_SYNC_ABS, 5)), 0);
  EXPECT_EQ(CrdPlanNewestMotion(ctx(), &syncAfter)->userID, 2u);
  EXPECT_EQ(syncAfter, 1);
  // With userVelMode on, the same synchronous record is no longer reported, although it is still
  // in the ring.
  ctx().userVelMode = 1;
  CrdPlanNewestMotion(ctx(), &syncAfter);
  EXPECT_EQ(syncAfter, 0);
  ctx().userVelMode = 0;

  // A synchronous move between the newest and the second newest motion.
  EXPECT_EQ(CrdPlanSyncBefore(ctx()), 0);
  ASSERT_EQ(CrdPlanPush(ctx(), Typed(CRD_SEG_LINE, 6)), 0);
  EXPECT_EQ(CrdPlanSyncBefore(ctx()), 1);
  ASSERT_EQ(CrdPlanPush(ctx(), Typed(CRD_SEG_HELIX, 7)), 0);
  EXPECT_EQ(CrdPlanSyncBefore(ctx()), 0);
}

TEST_F(CrdWindowTest, ClearCardOnlyMarksTheSystemsNotSetUp) {
  ASSERT_EQ(CrdPlanCreateWindow(kCard, 3, 20), 0);
  ASSERT_EQ(CrdPlanPush(ctx(), Typed(CRD_SEG_LINE, 1)), 0);
  const CrdSegment* ring = ctx().window.get();
  ctx().tol = 0.25;
  // Clearing resets setUp for the card's systems and keeps records, allocation and settings. Later
  // calls are refused with -2 and leave the old records alone.
  CrdPlanClearCard(kCard);
  EXPECT_EQ(ctx().setUp, 0u);
  EXPECT_EQ(CrdCtx(kCard, 3)->setUp, 0u);
  EXPECT_EQ(ctx().count, 1u);
  EXPECT_EQ(ctx().window.get(), ring);
  EXPECT_EQ(ctx().tol, 0.25);
  EXPECT_EQ(CrdPlanPop(kCard, kCrd), -2);
  EXPECT_EQ(ctx().count, 1u);
  // Set up again: a fresh window replaces the one left behind.
  ASSERT_EQ(CrdPlanCreateWindow(kCard, kCrd, 30), 0);
  EXPECT_EQ(ctx().count, 0u);
  EXPECT_EQ(ctx().capacity, 30);
  CrdPlanFreeWindow(*CrdCtx(kCard, 3));
  CrdPlanSetDefaults(*CrdCtx(kCard, 3));
}

TEST_F(CrdWindowTest, StartAndStoredEnd) {
  CrdVec3 out{1, 2, 3};
  EXPECT_EQ(CrdPlanStoreEnd(kCard, kCrd, out), -2);  // empty ring
  ExpectNear(out, {1, 2, 3}, 0);
  EXPECT_EQ(CrdPlanSetStart(kCard, kCrd, {4, 5, 6}), 0);
  ExpectNear(ctx().startPos, {4, 5, 6}, 0);
  LineTo({10, 0, 0});
  LineTo({10, 10, 0});  // shortens the first line by a transition arc
  ASSERT_EQ(CrdPlanPush(ctx(), Typed(CRD_SEG_WAIT, 0)), 0);
  EXPECT_EQ(CrdPlanStoreEnd(kCard, kCrd, out), 0);  // newest is the wait
  ExpectNear(out, {0, 0, 0}, 0);
  // Line, transition arc, line, wait: the ends as built and as shortened.
  const CrdSegment& first = *CrdPlanBack(ctx(), 3);
  ASSERT_EQ(first.type, CRD_SEG_LINE);
  ExpectNear(CrdSegStoredEnd(first), {10, 0, 0}, 0);
  const CrdSegment& arc = *CrdPlanBack(ctx(), 2);
  ASSERT_EQ(arc.type, CRD_SEG_TRANS_ARC);
  // The centre plus r0 is the point where the arc starts. The shortened line must end there, and
  // the arc must end where the second line starts, or the path would have a gap.
  ExpectNear(CrdSegActualEnd(first), arc.geom.arc.centre + arc.geom.arc.r0);
  EXPECT_LT(CrdSegActualEnd(first).x, 10.0);
  ExpectNear(CrdSegActualEnd(arc), CrdPlanBack(ctx(), 1)->geom.line.start);
  ExpectNear(CrdSegStoredEnd(*CrdPlanBack(ctx(), 1)), {10, 10, 0}, 0);
  ctx().setUp = 0;
  EXPECT_EQ(CrdPlanSetStart(kCard, kCrd, {0, 0, 0}), -2);
  EXPECT_EQ(CrdPlanStoreEnd(kCard, kCrd, out), -2);
}

TEST(CrdTables, FreeSlotsCountAMissingWindowAsMinusOne) {
  CrdPlanCtx ctx{};
  ctx.capacity = 11;
  // The missing window counts as -1 records held, so 11 - (-1) = 12. A positive result therefore
  // doesn't promise that a push will work: the next line gets -1.
  EXPECT_EQ(CrdPlanFreeSlots(ctx), 12);
  EXPECT_EQ(CrdPlanPush(ctx, CrdSegment{}), -1);
  CrdPlanPopOldest(ctx);
  EXPECT_EQ(ctx.count, 0u);
  EXPECT_EQ(CrdPlanMotionBack(ctx, 0, nullptr), nullptr);
  EXPECT_EQ(CrdPlanNewestMotion(ctx, nullptr), nullptr);
}

TEST(CrdVec, NormalizeRefusesShortVectors) {
  CrdVec3 out{9, 9, 9};
  double len = 0;
  EXPECT_EQ(CrdVecNormalize({3, 0, 4}, out, len), 0);
  EXPECT_EQ(len, 5.0);
  ExpectNear(out, {0.6, 0, 0.8}, 1e-15);
  out = {9, 9, 9};
  // A vector this short is refused before out is written, so the old 9s remain.
  EXPECT_EQ(CrdVecNormalize({5e-9, 0, 0}, out, len), -1);
  ExpectNear(out, {9, 9, 9}, 0);
}

}  // namespace
}  // namespace zor::test
