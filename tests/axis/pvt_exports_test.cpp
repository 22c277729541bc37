// The PVT exports against the virtual card: request words, answers, the
// table transfers (the announcement, then the frames under one hold of the
// mutex), and the trace.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "export_sweep.h"
#include "intruder.h"
#include "zor/zor.h"

namespace {
// Makes the next nothrow array allocations fail (the table's work block).
std::atomic<bool> g_failNothrowArrays{false};
}  // namespace

// The memory comes from the ordinary array new, so the ordinary delete[] frees it.
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  // This replaces the operator for the whole test program, so with the flag off it has to behave
  // like the ordinary one. The flag is atomic because any thread may allocate.
  if (g_failNothrowArrays.load()) return nullptr;
  // The ordinary array new reports failure by throwing. This function is noexcept, so an escaping
  // exception would end the program instead of giving the null result that nothrow callers test
  // for.
  try {
    return ::operator new[](n);
  } catch (...) {
    return nullptr;
  }
}

namespace zor::test {
namespace {

using ::testing::IsEmpty;

// An entry as the card receives it: p, T, c3, c2, c1.
Words& Entry(Words& w, double p, double T, double c3, double c2, double c1) {
  // Appends 20 words, four for each double, to the caller's w and returns it.
  return w.f64(p).f64(T).f64(c3).f64(c2).f64(c1);
}

// The commands of the requests, in order.
std::vector<uint16_t> Commands(const Requests& rs) {
  std::vector<uint16_t> out;
  for (const auto& r : rs) out.push_back(r.at(0));
  return out;
}
// The entry count word of every frame.
std::vector<uint16_t> FrameCounts(const Requests& rs) {
  std::vector<uint16_t> out;
  for (const auto& r : rs) {
    // Word 0 is the command, word 1 the table number and word 2 the number of entries.
    // Announcements and other commands are passed over.
    if (r.at(0) == 0x1207) out.push_back(r.at(2));
  }
  return out;
}

// Gives 0, 1, ... n - 1. Used for both positions and times it describes a constant unit slope,
// with every time step equal to 1.
std::vector<double> Ramp(int n) {
  std::vector<double> v(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) v[static_cast<size_t>(k)] = k;
  return v;
}

const double kP[2] = {0, 1};
const double kT[2] = {0, 1};
const double kV[2] = {0, 0};
const double kPct[2] = {0, 50};
const uint16_t kAxes[2] = {3, 4};

// Outputs, with values that show in value lines.
struct Outputs {
  int16_t tableIds[2];
  double times[2];
  uint32_t cur, loop;

  void Init() {
    // Clears the padding between the members too, so that the raw bytes handed out by Outputs()
    // have definite values throughout.
    std::memset(this, 0, sizeof *this);
    tableIds[0] = -2, tableIds[1] = 9;
    times[0] = 1.5, times[1] = 2.5;
    // The all-ones loop value is printed as -1 in the expected trace record, although the variable
    // is unsigned.
    cur = 5, loop = 0xFFFFFFFFu;
  }
};
Outputs o;

enum Side : int { kSet = kSweepSet, kPvtGroup = 11 };

// Every export, a call with one pointer left out on request, and its record
// when the card answers status 0x10005 (the table calls fail at the announcement).
const std::vector<SweepExport>& Exports() {
  // The numbers after the name are the identifier that forms the upper half of a result, the
  // command sent, and how many pointers the call takes. P's second argument numbers those pointers
  // from 0, and n picks the one to leave out. The four table calls share 0x1206 because the
  // announcement is the first thing they send. For arrays the records show the first element
  // alone.
  static const std::vector<SweepExport> all = {
      {"PvtPrf", 0x3700, 0x1200, 0, kSet, [](int16_t c, int) { return ZOR_PvtPrf(c, 3); },
       "ZOR_PvtPrf(cardIndex=0,axNo=3);rtn = 0x5\n\n"},
      {"PvtTableSelect", 0x3701, 0x1201, 0, kSet, [](int16_t c, int) { return ZOR_PvtTableSelect(c, 3, 7); },
       "ZOR_PvtTableSelect(cardIndex=0,axNo=3,tableId=7);rtn = 0x5\n\n"},
      {"PvtStart", 0x3702, 0x1202, 1, kSet, [](int16_t c, int n) { return ZOR_PvtStart(c, 2, P(kAxes, 0, n)); },
       "pAxList = 3;\nZOR_PvtStart(cardIndex=0,axNum=2,&pAxList);rtn = 0x5\n\n"},
      {"PvtGetStatus", 0x3703, 0x1203, 2, kPvtGroup,
       [](int16_t c, int n) { return ZOR_PvtGetStatus(c, 3, P(o.tableIds, 0, n), P(o.times, 1, n), 2); },
       "pTableId = -2;\npTime = 1.500000;\nZOR_PvtGetStatus(cardIndex=0,axNo=3,&pTableId,&pTime,count=2);rtn = 0x5\n\n"},
      {"PvtSetLoop", 0x3704, 0x1204, 0, kSet, [](int16_t c, int) { return ZOR_PvtSetLoop(c, 3, -1); },
       "ZOR_PvtSetLoop(cardIndex=0,axNo=3,loop=-1);rtn = 0x5\n\n"},
      {"PvtGetLoop", 0x3705, 0x1205, 2, kPvtGroup,
       [](int16_t c, int n) { return ZOR_PvtGetLoop(c, 3, P(&o.cur, 0, n), P(&o.loop, 1, n)); },
       "pCurLoop = 5;\npLoop = -1;\nZOR_PvtGetLoop(cardIndex=0,axNo=3,&pCurLoop,&pLoop);rtn = 0x5\n\n"},
      {"PvtTablePt", 0x3706, 0x1206, 2, kSet,
       [](int16_t c, int n) { return ZOR_PvtTablePt(c, 2, 2, P(kP, 0, n), P(kT, 1, n)); },
       "*P = 0.000000;\n*T = 0.000000;\nZOR_PvtTablePt(cardIndex=0,tableId=2,count=2,&p,&T);rtn = 0x5\n\n"},
      {"PvtTablePvt", 0x3707, 0x1206, 3, kSet,
       [](int16_t c, int n) { return ZOR_PvtTablePvt(c, 2, 2, P(kP, 0, n), P(kV, 1, n), P(kT, 2, n)); },
       "*P = 0.000000;\n*V = 0.000000;\n*T = 0.000000;\n"
       "ZOR_PvtTablePvt(cardIndex=0,tableId=2,count=2,&p,&V,&T);rtn = 0x5\n\n"},
      {"PvtTablePercent", 0x3708, 0x1206, 3, kSet,
       [](int16_t c, int n) { return ZOR_PvtTablePercent(c, 2, 2, P(kP, 0, n), P(kT, 1, n), P(kPct, 2, n), 0.25); },
       "*P = 0.000000;\n*T = 0.000000;\n*percent = 0.000000;\n"
       "ZOR_PvtTablePercent(cardIndex=0,tableId=2,count=2,&p,&T,&percent,startVel=0.250000);rtn = 0x5\n\n"},
      {"PvtTableComplete", 0x3709, 0x1206, 2, kSet,
       [](int16_t c, int n) { return ZOR_PvtTableComplete(c, 2, 2, P(kP, 0, n), P(kT, 1, n), 0.5, -0.5); },
       "*P = 0.000000;\n*T = 0.000000;\n"
       "ZOR_PvtTableComplete(cardIndex=0,tableId=2,count=2,&p,&T,startVel=0.500000,endVel=-0.500000);rtn = 0x5\n\n"},
  };
  return all;
}

// Supplies the shared sweep with this family's call table, its output variables and its trace
// group; the checks themselves come from the base class.
class PvtExports : public ExportSweep {
 protected:
  const std::vector<SweepExport>& Table() const override { return Exports(); }
  void InitOutputs() override { o.Init(); }
  OutputBytes Outputs() const override { return {&o, sizeof o}; }
  std::vector<int> Groups() const override { return {kPvtGroup}; }
};

// Card 4 and -1 and every pointer left out: the identifier with the code,
// nothing sent, no mutex taken.
TEST_F(PvtExports, ArgumentErrorsSendNothing) {
  ExpectArgumentErrorsSendNothing({CardMutexSlot::DspCmd, CardMutexSlot::DspBlk});
}

TEST_F(PvtExports, CardStatusKeepsOutputsAndItsLowHalf) { ExpectCardStatusKeepsOutputs(); }

TEST_F(PvtExports, MotionRequestsAndAnswers) {
  // 270 axes is the largest accepted count. Each element holds its own index, so a lost or swapped
  // axis shows in the comparison.
  std::vector<uint16_t> axes(270);
  for (size_t k = 0; k < axes.size(); ++k) axes[k] = static_cast<uint16_t>(k);
  EXPECT_EQ(ZOR_PvtPrf(0, 3), 0u);
  EXPECT_EQ(ZOR_PvtTableSelect(0, 3, 7), 0u);
  EXPECT_EQ(ZOR_PvtSetLoop(0, 3, -2), 0u);
  EXPECT_EQ(ZOR_PvtStart(0, 270, axes.data()), 0u);
  Words start(0x1202);
  start.u16(270);
  for (uint16_t a : axes) start.u16(a);
  const Requests rs = DspRequests();
  ASSERT_EQ(rs.size(), 4u);
  EXPECT_EQ(rs[0], std::vector<uint16_t>(Words(0x1200).u16(3)));
  EXPECT_EQ(rs[1], std::vector<uint16_t>(Words(0x1201).u16(3).u16(7)));
  EXPECT_EQ(rs[2], std::vector<uint16_t>(Words(0x1204).u16(3).i32(-2)));
  EXPECT_EQ(rs[3], start.vec());
  // Command, count and 270 axis words.
  EXPECT_EQ(rs[3].size(), 272u);

  ClearRecords();
  // 0 and 271 lie just outside the range 1 to 270. The upper half of the result is the export's
  // identifier 0x3702, the lower half the error code.
  for (int16_t bad : {int16_t{0}, int16_t{271}, int16_t{-1}}) {
    EXPECT_EQ(ZOR_PvtStart(0, bad, axes.data()), 0x37020040u);
  }
  // Here the limits are 1 and 53 pairs, and the code differs from that of the axis count.
  for (int16_t bad : {int16_t{0}, int16_t{54}, int16_t{-1}}) {
    EXPECT_EQ(ZOR_PvtGetStatus(0, 3, o.tableIds, o.times, bad), 0x37030041u);
  }
  EXPECT_THAT(DspRequests(), IsEmpty());

  ScriptDsp(0x1205, 0, Words().u32(11).u32(12));
  EXPECT_EQ(ZOR_PvtGetLoop(0, 3, &o.cur, &o.loop), 0u);
  EXPECT_EQ(o.cur, 11u);
  EXPECT_EQ(o.loop, 12u);
}

// 53 pairs in the order table, time, table, time ...; an answer one pair
// short is refused with nothing written.
TEST_F(PvtExports, StatusPairs) {
  Words answer;
  // A pair is one word for the table and four for the time, 265 words for 53 pairs. Table numbers
  // start at -1 so that the sign has to survive.
  for (int k = 0; k < 53; ++k) answer.i16(static_cast<int16_t>(k - 1)).f64(k * 0.5);
  ScriptDsp(0x1203, 0, answer);
  std::vector<int16_t> ids(53, 99);
  std::vector<double> times(53, 99);
  ASSERT_EQ(ZOR_PvtGetStatus(0, 6, ids.data(), times.data(), 53), 0u);
  EXPECT_EQ(DspRequests().back(), std::vector<uint16_t>(Words(0x1203).u16(6).u16(53)));
  for (int k = 0; k < 53; ++k) {
    EXPECT_EQ(ids[static_cast<size_t>(k)], k - 1);
    EXPECT_EQ(times[static_cast<size_t>(k)], k * 0.5);
  }
  std::vector<uint16_t> shortAnswer = answer.vec();
  // Removes the five words of the last pair, leaving 52 complete ones.
  shortAnswer.resize(shortAnswer.size() - 5);
  ScriptDsp(0x1203, 0, shortAnswer);
  std::vector<int16_t> ids2(53, 99);
  std::vector<double> times2(53, 99);
  EXPECT_EQ(ZOR_PvtGetStatus(0, 6, ids2.data(), times2.data(), 53), 0x3703800Au);
  // Even the 52 pairs that did arrive must not be stored: the length is judged before the first
  // output is written.
  EXPECT_EQ(ids2, std::vector<int16_t>(53, 99));
  EXPECT_EQ(times2, std::vector<double>(53, 99));
}

// The same two-point table three ways: a cubic from rest to rest in unit time.
TEST_F(PvtExports, TwoPointTablesAnnounceThenSendTheEntries) {
  Words frame(0x1207);
  frame.u16(2).u16(2);
  // The piece is 3t^2 - 2t^3: at t = 1 the position is 3 - 2 = 1 and the velocity 6 - 6 = 0. The
  // second entry is the end point, with all coefficients 0.
  Entry(frame, 0, 0, -2, 3, 0);
  Entry(frame, 1, 1, 0, 0, 0);
  const std::vector<uint16_t> begin = Words(0x1206).u16(2).u32(2);
  ASSERT_EQ(ZOR_PvtTablePvt(0, 2, 2, kP, kV, kT), 0u);
  ASSERT_EQ(ZOR_PvtTableComplete(0, 2, 2, kP, kT, 0, 0), 0u);
  // Zero velocities at both points and a spline clamped to 0 at both ends describe the same cubic,
  // so the two calls must send identical words.
  EXPECT_EQ(DspRequests(), (Requests{begin, frame, begin, frame}));

  ClearRecords();
  Words pt(0x1207);
  pt.u16(2).u16(2);
  // Without given velocities the piece is the parabola t^2. It also starts at rest but reaches the
  // second point at velocity 2.
  Entry(pt, 0, 0, 0, 1, 0);
  Entry(pt, 1, 1, 0, 0, 0);
  ASSERT_EQ(ZOR_PvtTablePt(0, 2, 2, kP, kT), 0u);
  EXPECT_EQ(DspRequests(), (Requests{begin, pt}));
}

TEST_F(PvtExports, EntriesTravelInFramesOfThirteen) {
  struct Case {
    int count;
    std::vector<uint16_t> frames;
  };
  // The counts sit on both sides of a full frame: 13 and 26 must not be followed by an empty
  // frame, while 14 and 40 leave a single entry for the last one.
  for (const Case& c : {Case{13, {13}}, Case{14, {13, 1}}, Case{26, {13, 13}}, Case{40, {13, 13, 13, 1}}}) {
    SCOPED_TRACE(c.count);
    ClearRecords();
    const std::vector<double> r = Ramp(c.count);
    ASSERT_EQ(ZOR_PvtTablePt(0, 1, c.count, r.data(), r.data()), 0u);
    const Requests rs = DspRequests();
    EXPECT_EQ(rs.at(0), std::vector<uint16_t>(Words(0x1206).u16(1).u32(static_cast<uint32_t>(c.count))));
    EXPECT_EQ(FrameCounts(rs), c.frames);
    // Three head words and 20 for each entry, 263 for a full frame.
    EXPECT_EQ(rs.at(1).size(), 3u + 20u * c.frames[0]);
    // The last entry of the last frame: p, T, then c3 = c2 = c1 = 0.
    Words last;
    Entry(last, c.count - 1, c.count - 1, 0, 0, 0);
    const auto& tail = rs.back();
    EXPECT_EQ(std::vector<uint16_t>(tail.end() - 20, tail.end()), last.vec());
  }
}

TEST_F(PvtExports, PercentTableAnnouncesTheCallersCount) {
  const std::vector<double> r = Ramp(20);
  const std::vector<double> pct(20, 50);
  ASSERT_EQ(ZOR_PvtTablePercent(0, 4, 20, r.data(), r.data(), pct.data(), 0), 0u);
  const Requests rs = DspRequests();
  // The announcement says 20 although 58 entries follow, because the points added by splitting the
  // pieces are not counted in it.
  EXPECT_EQ(rs.at(0), std::vector<uint16_t>(Words(0x1206).u16(4).u32(20)));
  // Frames stop at 12 here, four whole pieces of three entries, although 13 entries would fit.
  EXPECT_EQ(FrameCounts(rs), (std::vector<uint16_t>{12, 12, 12, 12, 10}));
  EXPECT_EQ(ZOR_PvtTablePercent(0, 4, 3, r.data(), r.data(), std::vector<double>{0, 50, 100.5}.data(), 0),
            0x37080472u);
}

// The announcement and the entries take the mailbox each for itself, and a
// request of another thread that waits meanwhile comes between them; none
// comes between the frames of the entries.
TEST_F(PvtExports, AnotherRequestComesBetweenTheAnnouncementAndTheFrames) {
  uint32_t cur = 0, loop = 0;
  Intruder afterBegin(Sim(), 0x1206, {}, [&] { ZOR_PvtGetLoop(0, 1, &cur, &loop); });
  Intruder inFrames(Sim(), 0x1207, {}, [&] { ZOR_PvtGetLoop(0, 2, &cur, &loop); });
  const std::vector<double> r = Ramp(40);
  ASSERT_EQ(ZOR_PvtTablePt(0, 1, 40, r.data(), r.data()), 0u);
  afterBegin.Join();
  inFrames.Join();
  const Requests rs = DspRequests();
  EXPECT_EQ(Commands(rs), (std::vector<uint16_t>{0x1206, 0x1205, 0x1207, 0x1207, 0x1207, 0x1207, 0x1205}));
  EXPECT_EQ(rs[1], std::vector<uint16_t>(Words(0x1205).u16(1)));
}

// A card error in the second frame is the result; the first frame was
// accepted and nothing follows.  An announcement refused sends no entries.
TEST_F(PvtExports, CardErrorsEndTheTransfer) {
  int frames = 0;
  // The handler counts through a reference to the local variable, so it may only run while this
  // test is active. It accepts the first frame and answers the second with 0x77.
  Sim().OnDsp(0x1207, [&frames](const sim::DspRequest&) { return sim::DspAnswer{++frames == 2 ? 0x77u : 0u, {}}; });
  const std::vector<double> r = Ramp(40);
  EXPECT_EQ(ZOR_PvtTableComplete(0, 1, 40, r.data(), r.data(), 1, 1), 0x37090077u);
  // 40 entries would need four frames; the third and fourth are never sent.
  EXPECT_EQ(FrameCounts(DspRequests()), (std::vector<uint16_t>{13, 13}));

  ClearRecords();
  ScriptDsp(0x1206, 0x66);
  EXPECT_EQ(ZOR_PvtTablePt(0, 1, 40, r.data(), r.data()), 0x37060066u);
  EXPECT_EQ(Commands(DspRequests()), (std::vector<uint16_t>{0x1206}));
}

// Everything is computed before the announcement: bad input, a table that
// overflows, or a failed allocation sends nothing at all.
TEST_F(PvtExports, FailedComputationsSendNothing) {
  const double nan = std::nan("");
  const std::vector<double> r = Ramp(30);
  std::vector<double> badP = r;
  // Entry 20 would travel in the second frame. Checking the data frame by frame would notice it
  // only after the announcement and the first 13 entries had gone out.
  badP[20] = nan;
  const std::vector<double> shortStep = {0, 0.0000005};
  const std::vector<double> big = {-1e308, 1e308};
  const std::vector<double> tiny = {0, 1e-6};
  std::vector<double> pct(30, 50);
  EXPECT_EQ(ZOR_PvtTablePt(0, 1, 2, kP, shortStep.data()), 0x37060080u);
  // A single point forms no piece, so the count is refused with its own code before the data
  // matters.
  EXPECT_EQ(ZOR_PvtTablePt(0, 1, 1, kP, kT), 0x37060041u);
  // The bad values go in as velocities here; positions and times are valid.
  EXPECT_EQ(ZOR_PvtTablePvt(0, 1, 30, r.data(), badP.data(), r.data()), 0x37070080u);
  EXPECT_EQ(ZOR_PvtTableComplete(0, 1, 30, badP.data(), r.data(), 0, 0), 0x37090080u);
  EXPECT_EQ(ZOR_PvtTableComplete(0, 1, 30, r.data(), r.data(), 0, INFINITY), 0x37090080u);
  EXPECT_EQ(ZOR_PvtTablePercent(0, 1, 30, badP.data(), r.data(), pct.data(), 0), 0x37080080u);
  EXPECT_EQ(ZOR_PvtTablePercent(0, 1, 2, big.data(), tiny.data(), pct.data(), 0), 0x37080080u);
  EXPECT_EQ(ZOR_PvtTablePt(0, 1, 2, big.data(), tiny.data()), 0x37060080u);
  // The flag is up for these two calls only. Their results are kept and compared after it is down
  // again, so the checks run with working allocations.
  g_failNothrowArrays = true;
  const ApiRtn pt = ZOR_PvtTablePt(0, 1, 30, r.data(), r.data());
  const ApiRtn complete = ZOR_PvtTableComplete(0, 1, 30, r.data(), r.data(), 0, 0);
  g_failNothrowArrays = false;
  EXPECT_EQ(pt, 0x37068105u);
  EXPECT_EQ(complete, 0x37098105u);
  EXPECT_THAT(DspRequests(), IsEmpty());
}

class PvtTrace : public TracedSweep<PvtExports> {};

TEST_F(PvtTrace, RecordsAndTheGetSideGroup) { ExpectGetSideOnlyWithItsGroup({0, kPvtGroup}); }

TEST_F(PvtTrace, SuccessfulTableCall) {
  ScriptDsp(0x1206, 0);
  const double p[3] = {1.5, 2, 3}, T[3] = {0.25, 1, 2};
  // Drops earlier records, so that TakeOne() returns the one written by the call below.
  monitor->Clear();
  ASSERT_EQ(ZOR_PvtTableComplete(0, 3, 3, p, T, 0, 1), 0u);
  // Of the three points only the first elements appear, while the call line names the arrays
  // without values. A successful call is recorded with rtn = 0x0.
  EXPECT_EQ(monitor->TakeOne(), std::string(kStamp) +
                                   "*P = 1.500000;\n*T = 0.250000;\n"
                                   "ZOR_PvtTableComplete(cardIndex=0,tableId=3,count=3,&p,&T,startVel=0.000000,"
                                   "endVel=1.000000);rtn = 0x0\n\n");
}

}  // namespace
}  // namespace zor::test
