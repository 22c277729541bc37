// Point-time packets on the virtual card: the frames of a point stream, the
// checks before any point leaves, the card's answers that the host records
// cannot hold, and the velocity check as a plain computation.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "axis/pt.h"
#include "card_fixture.h"
#include "comppt_model.h"
#include "intruder.h"
#include "words.h"

namespace zor::test {
namespace {

// The frame helper and the expected request lists compare the second word of a request with this
// number, so a request addressed to another system fails the test.
constexpr uint16_t kSys = 2;
// Finite, but far above the velocities these tests produce, so an axis without a limit of its own
// never trips the velocity check.
constexpr double kNoLimit = 1e300;

// A system as the card reports it.
struct System {
  // The cases fill this struct by position, so the member order matters: {1, 256, 1, {},
  // {2147483000.0}} is one axis, 256 free places, incremental input, the default limit and a last
  // position of 2147483000.
  int axes = 1;
  uint16_t rest = 256;
  uint16_t inc = 0;
  // The first two may be shorter than the axis count, since Limit and Last fill the gap. The
  // velocities have no such filling: they go out with their own count in a separate answer.
  std::vector<double> limit, last, vel;  // per axis; default: no limit, 0, 0
  double Limit(int k) const { return k < static_cast<int>(limit.size()) ? limit[k] : kNoLimit; }
  double Last(int k) const { return k < static_cast<int>(last.size()) ? last[k] : 0.0; }
};

// Three words of head, then a limit and a last position for each axis, interleaved. A double takes
// four words, so 16 axes make 3 + 16 * 8 = 131 words.
Words InfoWords(const System& s) {
  Words w;
  w.u16(s.rest).u16(static_cast<uint16_t>(s.axes)).u16(s.inc);
  for (int k = 0; k < s.axes; ++k) w.f64(s.Limit(k)).f64(s.Last(k));
  return w;
}

// The defaulted comparison is exact, with no tolerance, so a position that is rounded on its way
// into a frame counts as a difference.
struct Point {
  uint16_t type;
  std::vector<double> pos;
  bool operator==(const Point&) const = default;
};

// The points of the 0x3020 frames, in order; every frame checked for its
// head and its length.
std::vector<Point> FramedPoints(const Requests& reqs, int axes, double T, std::vector<size_t>* sizes) {
  std::vector<Point> out;
  for (const auto& w : reqs) {
    // Callers hand over the whole record, the two queries included. A stray request of another
    // command is skipped here too, so a test that must rule it out also has to count the requests.
    if (w[0] != 0x3020) continue;
    EXPECT_EQ(w[1], kSys);
    EXPECT_EQ(sim::F64At(w, 2), T);
    // The count follows the command, the system number and the four words of T: 1 + 1 + 4 puts it
    // at index 6 and the first point at index 7.
    const uint16_t n = w[6];
    // Each point is one type word and four words per axis. With one axis, 53 points give 7 + 53 *
    // 5 = 272 words, exactly the limit checked next; a 54th would make 277.
    EXPECT_EQ(w.size(), 7u + n * (1u + 4u * axes));
    EXPECT_LE(w.size(), 272u);
    // Sizes are appended and never cleared, so a caller that compares them needs a fresh vector
    // for each stream.
    sizes->push_back(n);
    for (size_t j = 0, at = 7; j < n; ++j) {
      Point p{w[at++], {}};
      for (int k = 0; k < axes; ++k, at += 4) p.pos.push_back(sim::F64At(w, at));
      out.push_back(p);
    }
  }
  return out;
}

class PtPack : public CardFixture {
 protected:
  // The answers are built from the system as it is now. A test that changes the system afterwards
  // has to call this again, or the card goes on giving the old answers.
  void Serve(const System& s) {
    ScriptDsp(0x3002, 0, InfoWords(s));
    Words v;
    // With no velocities set the answer is a bare count of 0, which the call accepts even for a
    // system with 16 axes.
    v.u16(static_cast<uint16_t>(s.vel.size()));
    for (double x : s.vel) v.f64(x);
    ScriptDsp(0x3044, 0, v);
  }
};

TEST_F(PtPack, FramesFillTheMailbox) {
  struct Case {
    int axes;
    uint16_t points;
    std::vector<size_t> frames;
  };
  // A frame has 272 - 7 = 265 words for points, and a point is never split. One axis: 265 / 5 =
  // 53, so 256 points are four full frames and 44 over. Two axes: 265 / 9 = 29, so 30 points leave
  // one for a second frame. Eight axes: 265 / 33 = 8, exactly one frame. Sixteen axes: 265 / 65 =
  // 4, so 256 points need 64 frames.
  const Case cases[] = {
      {1, 256, {53, 53, 53, 53, 44}},
      {16, 256, std::vector<size_t>(64, 4)},
      {2, 30, {29, 1}},
      {8, 8, {8}},
      {4, 1, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.axes) + " axes, " + std::to_string(c.points) + " points");
    System s;
    s.axes = c.axes;
    Serve(s);
    std::vector<double> pos;
    std::vector<uint16_t> types;
    std::vector<Point> want;
    for (int j = 0; j < c.points; ++j) {
      types.push_back(static_cast<uint16_t>(j % 3));
      Point p{types.back(), {}};
      for (int k = 0; k < c.axes; ++k) {
        // Positions lie point after point with the axes of one point side by side. Halves and
        // whole numbers are exact in binary, so the strict comparison is fair.
        pos.push_back(j * 0.5 + k);
        p.pos.push_back(pos.back());
      }
      want.push_back(p);
    }
    // This drops the recorded requests but not the scripted answers, which the call below still
    // needs.
    Sim().ClearRecords();
    ASSERT_EQ(ZOR_AddMotionPointPtPack(0, kSys, pos.data(), types.data(), 0.004, c.points), 0u);
    const Requests reqs = DspRequests();
    // The two lines after this index the record, so a short one has to end the test here.
    ASSERT_GE(reqs.size(), 2u);
    EXPECT_EQ(reqs[0], Words(0x3002).u16(kSys).vec());
    EXPECT_EQ(reqs[1], Words(0x3044).u16(kSys).vec());
    std::vector<size_t> sizes;
    EXPECT_EQ(FramedPoints(reqs, c.axes, 0.004, &sizes), want);
    EXPECT_EQ(sizes, c.frames);
    // FramedPoints passes over other commands; this count is what shows that nothing but the two
    // queries and the frames was sent.
    EXPECT_EQ(reqs.size(), 2 + c.frames.size());
  }
}

// A system that reports no axes: a point is its type alone, so the most
// points a call takes fit one frame; the same two queries come first.
TEST_F(PtPack, ASystemWithoutAxesSendsTheTypes) {
  System s;
  s.axes = 0;
  Serve(s);
  // Without axes a point is one word, so 256 points make 7 + 256 = 263 words, which still fit the
  // 272 of one frame.
  std::vector<uint16_t> types(256);
  for (size_t j = 0; j < types.size(); ++j) types[j] = static_cast<uint16_t>(j % 3);
  // There is no position to read, but a null pointer would be refused before the axis count is
  // known, so the call gets the address of a real value.
  const double noPosition = 0;
  ASSERT_EQ(ZOR_AddMotionPointPtPack(0, kSys, &noPosition, types.data(), 0.004, 256), 0u);
  Words frame = Words(0x3020).u16(kSys).f64(0.004).u16(256);
  for (uint16_t t : types) frame.u16(t);
  EXPECT_EQ(DspRequests(), (Requests{Words(0x3002).u16(kSys), Words(0x3044).u16(kSys), frame}));
}

TEST_F(PtPack, IncrementalInputSendsTheSameAbsolutePositions) {
  System s;
  s.axes = 3;
  s.last = {100.25, -7.5, 0.125};
  // Three axes make a point of 13 words, so 20 fit a frame and 40 points take two. The running
  // position therefore has to carry over from one frame to the next.
  const std::vector<uint16_t> types(40, 1);
  std::vector<double> steps, absolute;
  for (int j = 0; j < 40; ++j) {
    for (int k = 0; k < 3; ++k) {
      // Tenths are not exact in binary, so the sums pick up rounding. The two streams can match
      // exactly because the absolute positions below are summed one step at a time from the card's
      // last position, the same way the call must do it.
      steps.push_back((j % 5) * 0.1 - k * 0.3);
      const double prev = j == 0 ? s.last[k] : absolute[(j - 1) * 3 + k];
      absolute.push_back(prev + steps.back());
    }
  }
  std::vector<size_t> sizes;
  s.inc = 1;
  Serve(s);
  ASSERT_EQ(ZOR_AddMotionPointPtPack(0, kSys, steps.data(), types.data(), 0.01, 40), 0u);
  const auto fromSteps = FramedPoints(DspRequests(), 3, 0.01, &sizes);
  // Without this the second reading would find both streams in the record, 80 points instead of
  // 40.
  Sim().ClearRecords();
  s.inc = 0;
  Serve(s);
  ASSERT_EQ(ZOR_AddMotionPointPtPack(0, kSys, absolute.data(), types.data(), 0.01, 40), 0u);
  const auto fromPositions = FramedPoints(DspRequests(), 3, 0.01, &sizes);
  // Two empty lists would compare equal, and the first point is indexed below, so the number of
  // points is settled first.
  ASSERT_EQ(fromSteps.size(), 40u);
  EXPECT_EQ(fromSteps, fromPositions);
  // Equal streams could share the same wrong start; this ties them to the last position the card
  // reported plus the first step.
  EXPECT_EQ(fromSteps[0].pos[0], absolute[0]);
}

// In the call's own order, and before anything is sent.
TEST_F(PtPack, ArgumentChecksComeFirst) {
  const double pos[2] = {1, 2};
  // As a 16-bit unsigned word, 0xFFFF is what a caller passing -1 hands over.
  const uint16_t good[2] = {0, 2}, three[2] = {0, 3}, minusOne[2] = {0, 0xFFFF};
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    int16_t card;
    const double* pos;
    const uint16_t* types;
    double T;
    uint16_t points;
    ApiRtn rtn;
  };
  // Rows that add card 4 to another fault show that the pointers, T, the count and the types are
  // judged before the card number. The two count rows use T at 0.001 and 1e9 and still get the
  // count's error, so both ends of the range of T are accepted.
  const Case cases[] = {
      {"null positions on a bad card", 4, nullptr, good, 0.01, 2, 0x50300009u},
      {"null types", 0, pos, nullptr, 0.01, 2, 0x50300009u},
      {"T too short", 4, pos, good, 0.0009, 2, 0x50300080u},
      {"T too long", 0, pos, good, 1.0000001e9, 2, 0x50300080u},
      {"T NaN", 0, pos, good, nan, 2, 0x50300080u},
      {"no points", 4, pos, good, 0.001, 0, 0x503005A1u},
      {"257 points", 0, pos, good, 1e9, 257, 0x503005A1u},
      {"type 3", 4, pos, three, 0.01, 2, 0x50300044u},
      {"type -1", 0, pos, minusOne, 0.01, 2, 0x50300044u},
      {"card 4", 4, pos, good, 0.01, 2, 0x50300021u},
      {"card -1", -1, pos, good, 0.01, 2, 0x50300021u},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ZOR_AddMotionPointPtPack(c.card, kSys, c.pos, c.types, c.T, c.points), c.rtn) << c.name;
  }
  EXPECT_TRUE(DspRequests().empty());
}

// After the two queries and before any frame.
TEST_F(PtPack, StateAndPositionChecks) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* name;
    System system;
    std::vector<double> pos;  // one axis
    std::vector<uint16_t> types;
    ApiRtn rtn;
  };
  std::vector<double> eleven(11, 1.0);
  // The incremental rows start at 2147483000: adding 647 gives 2147483647, the last position
  // allowed, and adding 1000 goes past it. On the negative side -2147483648 is already outside. In
  // the last row the first step of 5 breaks the limit of 1, yet the second point's range error is
  // the one returned.
  const Case cases[] = {
      {"fewer places than points", {1, 10}, eleven, std::vector<uint16_t>(11, 1), 0x503000F0u},
      {"places for all", {1, 11}, eleven, std::vector<uint16_t>(11, 1), 0},
      {"incremental past the range", {1, 256, 1, {}, {2147483000.0}}, {1000}, {1}, 0x50300103u},
      {"incremental at the edge", {1, 256, 1, {}, {2147483000.0}}, {647}, {1}, 0},
      {"absolute below the range", {}, {-2147483648.0}, {1}, 0x50300103u},
      {"absolute NaN", {}, {nan}, {1}, 0x50300103u},
      // The range is checked over all points before any velocity.
      {"range before velocity", {1, 256, 0, {1.0}}, {5.0, 3e9}, {1, 1}, 0x50300103u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Serve(c.system);
    Sim().ClearRecords();
    // With one axis the number of positions is the number of points, and T = 1 makes the velocity
    // of a type 1 point equal to its step.
    EXPECT_EQ(ZOR_AddMotionPointPtPack(0, kSys, c.pos.data(), c.types.data(), 1.0, static_cast<uint16_t>(c.pos.size())),
              c.rtn);
    const Requests reqs = DspRequests();
    ASSERT_GE(reqs.size(), 2u);
    // The record holds at least two requests here, so a refused call must have exactly the two
    // queries and an accepted one at least one frame more.
    EXPECT_EQ(reqs.size() > 2, c.rtn == 0);
  }
}

// Answers that would pass the host's per-axis records are read errors;
// nothing is sent after them.
TEST_F(PtPack, AnswersBeyondTheHostRecords) {
  // Room for 16 axes and no more, so the 17-axis answer has to be refused before any position is
  // read.
  const std::vector<double> pos(16, 0.0);
  const uint16_t types[1] = {1};
  System sixteen;
  sixteen.axes = 16;
  System seventeen = sixteen;
  seventeen.axes = 17;
  struct Case {
    const char* name;
    std::vector<uint16_t> info, vel;
    ApiRtn rtn;
    size_t requests;
  };
  const std::vector<uint16_t> noVel = Words().u16(0);
  const std::vector<uint16_t> tooManyVel = Words().u16(17);
  std::vector<uint16_t> shortInfo = InfoWords(sixteen);
  // The count still says 16 axes, but 130 words arrive where 131 are needed; one missing word is
  // enough for a read error.
  shortInfo.pop_back();
  // The last column tells how far the call got: three requests are both queries and a frame, one
  // means it stopped at the axis answer, two at the velocity answer.
  const Case cases[] = {
      {"16 axes", InfoWords(sixteen), noVel, 0, 3},
      {"17 axes", InfoWords(seventeen), noVel, 0x5030800Au, 1},
      {"a pair short", shortInfo, noVel, 0x5030800Au, 1},
      {"17 velocities", InfoWords(sixteen), tooManyVel, 0x5030800Au, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptDsp(0x3002, 0, c.info);
    ScriptDsp(0x3044, 0, c.vel);
    Sim().ClearRecords();
    EXPECT_EQ(ZOR_AddMotionPointPtPack(0, kSys, pos.data(), types, 0.01, 1), c.rtn);
    EXPECT_EQ(DspRequests().size(), c.requests);
  }
  // A failing query ends the call with the card's status.
  for (uint16_t cmd : {uint16_t{0x3002}, uint16_t{0x3044}}) {
    // Both answers are set afresh in each round, so the failure scripted for the first query is
    // gone when the second is tested.
    Serve(sixteen);
    ScriptDsp(cmd, 0x10077);
    Sim().ClearRecords();
    // The low 16 bits of the card's status come back under the call's own upper half: 0x10077
    // becomes 0x50300077.
    EXPECT_EQ(ZOR_AddMotionPointPtPack(0, kSys, pos.data(), types, 0.01, 1), 0x50300077u);
    EXPECT_EQ(DspRequests().back()[0], cmd);
  }
}

// A frame that fails ends the stream: the frames before it stay sent.
TEST_F(PtPack, FailedFrameEndsTheStream) {
  System s;
  Serve(s);
  int frames = 0;
  // The counter is a local captured by reference, and the handler must not run after the test body
  // ends. The second frame gets status 0x99 and any other gets 0.
  Sim().OnDsp(0x3020, [&frames](const sim::DspRequest&) { return sim::DspAnswer{++frames == 2 ? 0x99u : 0u, {}}; });
  const std::vector<double> pos(200, 1.0);
  const std::vector<uint16_t> types(200, 2);
  EXPECT_EQ(ZOR_AddMotionPointPtPack(0, kSys, pos.data(), types.data(), 0.01, 200), 0x50300099u);
  // At 53 points a frame, 200 points would need four frames. The call stops after the second,
  // which leaves two queries and two frames.
  EXPECT_EQ(DspRequests().size(), 4u);
  // The failed call must also give the mailbox back, or the next request would find it taken.
  EXPECT_TRUE(MailboxFree());
}

// The mailbox is held from the queries over the last frame: a request that
// another thread makes meanwhile reaches the card after the stream.
TEST_F(PtPack, NothingComesBetweenCheckAndFrames) {
  System s;
  Serve(s);
  uint16_t space = 0;
  Intruder other(Sim(), 0x3002, {0, InfoWords(s)}, [&] { ZOR_GetPtPackRestSpace(0, 1, &space); });
  // At 53 a frame, 100 points make two frames of 53 and 47, so there is also a gap between frames
  // where the other request could slip in.
  const std::vector<double> pos(100, 1.0);
  const std::vector<uint16_t> types(100, 2);
  ASSERT_EQ(ZOR_AddMotionPointPtPack(0, kSys, pos.data(), types.data(), 0.01, 100), 0u);
  // The other thread must have finished before the record is read, or its request might still be
  // missing from it.
  other.Join();
  const Requests reqs = DspRequests();
  ASSERT_EQ(reqs.size(), 2u + 2u + 1u);
  // Index 3 is the second frame, so the other thread's 0x3040 at index 4 came after the whole
  // stream.
  EXPECT_EQ(reqs[3][0], 0x3020);
  EXPECT_EQ(reqs[4][0], 0x3040);
}

// ---- the velocity check without the card

struct VelCase {
  const char* name;
  std::vector<uint16_t> types;
  std::vector<double> steps;  // one axis, incremental
  double T;
  double limit;
  double curVel;
  int32_t rc;
};

TEST(PtPackVelocity, ChecksAgainstTheAxisLimit) {
  // A comparison with this value is false whichever way it is written, so a limit that is not a
  // number has to refuse even a step of 0.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Figures by hand: type 1 runs at d/T, type 0 ends at 2d/T less the
  // velocity before it, type 2 stops and is checked at 2d/T; the check is on
  // the value times 1000.
  const VelCase cases[] = {
      {"type 1 at its limit", {1}, {1}, 0.001, 1e6, 0, 0},
      {"type 1 over", {1}, {1}, 0.001, 999999, 0, ERR_VEL_RANGE},
      {"type 1 backwards", {1}, {-1}, 0.001, 999999, 0, ERR_VEL_RANGE},
      {"type 0 after type 2 starts from rest", {2, 0}, {0.5, 1}, 1, 2000, 5, 0},
      {"type 0 after type 2, over", {2, 0}, {0.5, 1}, 1, 1999, 5, ERR_VEL_RANGE},
      {"type 0 from the card's velocity", {0}, {1}, 1, 1500, 1, 0},
      {"type 0 from rest", {0}, {1}, 1, 1500, 0, ERR_VEL_RANGE},
      {"type 0 carries to the next point", {0, 0}, {1, 1}, 1, 2000, 0, 0},
      {"type 0 turning back", {0, 0}, {1, -0.5}, 1, 2000, 0, ERR_VEL_RANGE},
      {"type 2 checks twice the mean", {2}, {3}, 2, 3000, 0, 0},
      {"type 2 over", {2}, {3}, 2, 2999, 0, ERR_VEL_RANGE},
      {"a limit that is not a number", {1}, {0}, 1, nan, 0, ERR_VEL_RANGE},
  };
  // "Turning back" traced: the first point ends at 2 * 1 - 0 = 2, which is 2000 and just allowed;
  // the second ends at 2 * -0.5 - 2 = -3, and 3000 is over. After a type 2 point the next type 0
  // starts from 0, so the 5 passed in as the current velocity plays no part: 2 * 1 - 0 = 2 gives
  // 2000.
  for (const VelCase& c : cases) {
    PtPackInfo info;
    info.axNum = 1;
    info.incMode = 1;
    info.velLimit[0] = c.limit;
    // The input is steps, so this start must not enter the velocities; taken as part of the first
    // distance, it would push most of the accepted cases over their limits.
    info.lastPos[0] = 50;
    std::vector<double> out(c.steps.size());
    EXPECT_EQ(PtPackCheckPoints(info, &c.curVel, c.steps.data(), c.types.data(), c.T,
                                static_cast<uint16_t>(c.steps.size()), out.data()),
              c.rc)
        << c.name;
  }
}

// Each axis against its own limit; absolute input counts from the last
// position, then point to point.
TEST(PtPackVelocity, AxesAndAbsoluteInput) {
  PtPackInfo info;
  info.axNum = 2;
  // At T = 1 the limits stand for steps of 10 and 4, which the accepted input below meets exactly
  // on both axes.
  info.velLimit[0] = 10000;
  info.velLimit[1] = 4000;
  info.lastPos[0] = 100;
  info.lastPos[1] = -100;
  const double cur[2] = {0, 0};
  const uint16_t types[2] = {1, 1};
  double out[4];
  // Steps (10, 4) then (10, 4): 10 and 4 a second at T = 1.
  const double within[4] = {110, -96, 120, -92};
  EXPECT_EQ(PtPackCheckPoints(info, cur, within, types, 1.0, 2, out), 0);
  // For absolute input the checked positions come out as they went in.
  EXPECT_THAT(out, ::testing::ElementsAre(110, -96, 120, -92));
  // The second axis's second step is 5: over its limit alone.
  const double over[4] = {110, -96, 120, -91};
  EXPECT_EQ(PtPackCheckPoints(info, cur, over, types, 1.0, 2, out), ERR_VEL_RANGE);
}

// ---- the other hand-written calls

TEST_F(PtPack, NoDataProtectionOnePerAxis) {
  const double thresholds[3] = {1.5, 2.5, 3.5};
  System s;
  s.axes = 3;
  Serve(s);
  EXPECT_EQ(ZOR_EnablePtPackNoDataProtect(0, kSys, thresholds), 0u);
  // The caller gives no length for the thresholds; the axis count from the query decides how many
  // are read and sent.
  EXPECT_EQ(DspRequests(), (Requests{Words(0x3002).u16(kSys), Words(0x3012).u16(kSys).f64(1.5).f64(2.5).f64(3.5)}));

  s.axes = 17;
  Serve(s);
  Sim().ClearRecords();
  EXPECT_EQ(ZOR_EnablePtPackNoDataProtect(0, kSys, thresholds), 0x5012800Au);
  EXPECT_EQ(DspRequests().size(), 1u);
  ScriptDsp(0x3002, 0x10003);
  EXPECT_EQ(ZOR_EnablePtPackNoDataProtect(0, kSys, thresholds), 0x50120003u);

  // The status: as many thresholds as the card counts, at most 16.
  struct Case {
    const char* name;
    std::vector<uint16_t> answer;
    ApiRtn rtn;
    int written;  // -1: nothing at all
  };
  // The last two rows count more thresholds than is allowed or than the answer carries. Both are
  // read errors and leave the caller's variables as they were.
  const Case cases[] = {
      {"two", Words().u16(1).u16(2).f64(7).f64(8), 0, 2},
      {"none", Words().u16(1).u16(0), 0, 0},
      {"seventeen", Words().u16(1).u16(17).f64(7).f64(8), 0x5014800Au, -1},
      {"one short", Words().u16(1).u16(3).f64(7).f64(8), 0x5014800Au, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptDsp(0x3014, 0, c.answer);
    // 9 and -1 occur in none of the answers, so a value that was not written can be told from one
    // that was.
    uint16_t en = 9;
    double got[4] = {-1, -1, -1, -1};
    EXPECT_EQ(ZOR_GetPtPackNoDataProtectStatus(0, kSys, &en, got), c.rtn);
    EXPECT_EQ(en, c.written < 0 ? 9 : 1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(got[k], k < c.written ? 7.0 + k : -1.0) << k;
  }
}

// Command, system and count take three words of the 272, so 269 entries are the longest list. The
// list has one more to reach the refusal.
TEST_F(PtPack, SetupSendsItsListWhole) {
  std::vector<uint16_t> list(270);
  for (size_t k = 0; k < list.size(); ++k) list[k] = static_cast<uint16_t>(k + 1);
  EXPECT_EQ(ZOR_SetupPtPackSys(0, kSys, list.data(), 3), 0u);
  // A null list is fine as long as nothing is read from it. A count of -1 also passes and is sent
  // as it stands, with no entries; a count of 1 with a null list is refused.
  EXPECT_EQ(ZOR_SetupPtPackSys(0, kSys, nullptr, 0), 0u);
  EXPECT_EQ(ZOR_SetupPtPackSys(0, kSys, nullptr, -1), 0u);
  EXPECT_EQ(ZOR_SetupPtPackSys(0, kSys, list.data(), 269), 0u);
  EXPECT_EQ(ZOR_SetupPtPackSys(0, kSys, list.data(), 270), 0x50000041u);
  EXPECT_EQ(ZOR_SetupPtPackSys(0, kSys, nullptr, 1), 0x50000009u);
  const Requests reqs = DspRequests();
  ASSERT_EQ(reqs.size(), 4u);
  EXPECT_EQ(reqs[0], Words(0x3000).u16(kSys).u16(3).u16(1).u16(2).u16(3).vec());
  EXPECT_EQ(reqs[1], Words(0x3000).u16(kSys).u16(0).vec());
  EXPECT_EQ(reqs[2], Words(0x3000).u16(kSys).i16(-1).vec());
  EXPECT_EQ(reqs[3].size(), 272u);
  EXPECT_EQ(reqs[3].back(), 269);
}

TEST_F(PtPack, SingleRequestsAndTheirAnswers) {
  // Each getter is given its own value, 0x3040 answering 0x40 for example, so a getter that sent
  // its neighbour's command would return the wrong number.
  for (uint16_t cmd : {0x3011, 0x3040, 0x3041, 0x3042, 0x3043}) ScriptDsp(cmd, 0, Words().u16(static_cast<uint16_t>(cmd - 0x3000)));
  uint16_t v[5] = {};
  EXPECT_EQ(ZOR_DeletePtPackSys(0, kSys), 0u);
  EXPECT_EQ(ZOR_SetPtPackIncMode(0, kSys, 1), 0u);
  EXPECT_EQ(ZOR_GetPtPackIncMode(0, kSys, &v[0]), 0u);
  EXPECT_EQ(ZOR_DisablePtPackNoDataProtect(0, kSys), 0u);
  EXPECT_EQ(ZOR_AddDoPointPtPack(0, kSys, 7, 1, 0), 0u);
  EXPECT_EQ(ZOR_StartPtPack(0, kSys), 0u);
  EXPECT_EQ(ZOR_StopPtPack(0, kSys, 1), 0u);
  EXPECT_EQ(ZOR_ClrPtPackData(0, kSys), 0u);
  EXPECT_EQ(ZOR_ClrPtPackError(0, kSys), 0u);
  EXPECT_EQ(ZOR_GetPtPackRestSpace(0, kSys, &v[1]), 0u);
  EXPECT_EQ(ZOR_GetPtPackStatus(0, kSys, &v[2]), 0u);
  EXPECT_EQ(ZOR_GetPtPackError(0, kSys, &v[3]), 0u);
  EXPECT_EQ(ZOR_GetPtPackArrivalSts(0, kSys, &v[4]), 0u);
  EXPECT_THAT(v, ::testing::ElementsAre(0x11, 0x40, 0x41, 0x42, 0x43));
  EXPECT_EQ(DspRequests(),
            (Requests{Words(0x3001).u16(kSys), Words(0x3010).u16(kSys).u16(1), Words(0x3011).u16(kSys),
                      Words(0x3013).u16(kSys), Words(0x3021).u16(kSys).u16(7).u16(1).u16(0), Words(0x3030).u16(kSys),
                      Words(0x3031).u16(kSys).u16(1), Words(0x3032).u16(kSys), Words(0x3033).u16(kSys),
                      Words(0x3040).u16(kSys), Words(0x3041).u16(kSys), Words(0x3042).u16(kSys),
                      Words(0x3043).u16(kSys)}));
}

}  // namespace
}  // namespace zor::test


namespace zor::test {
namespace {

// Against the card-side model: tables come back as they went, and a point
// stream queues every point with the card, the last position carried into
// the next call of incremental input.
class CompPtRoundTrip : public CardFixture {};

TEST_F(CompPtRoundTrip, TablesAndStreams) {
  sim::CompPtModel model(Sim());
  std::vector<int32_t> pos(150), neg(150), data(400);
  // One column rises by 3 and the other falls by 1, so tables that came back swapped or shifted
  // would not compare equal.
  for (int k = 0; k < 150; ++k) pos[k] = k * 3, neg[k] = -k;
  for (int k = 0; k < 400; ++k) data[k] = 1000 - k;
  ASSERT_EQ(ZOR_SetAxScrewCompTable(0, 2, 150, pos.data(), neg.data()), 0u);
  ASSERT_EQ(ZOR_TableCompSetTable(0, 3, 400, data.data()), 0u);
  std::vector<int32_t> pos2(150), neg2(150), data2(400);
  int16_t pairs = 0;
  uint32_t values = 0;
  ASSERT_EQ(ZOR_GetAxScrewCompTable(0, 2, &pairs, pos2.data(), neg2.data()), 0u);
  ASSERT_EQ(ZOR_TableCompGetTable(0, 3, &values, data2.data()), 0u);
  EXPECT_EQ(pairs, 150);
  EXPECT_EQ(values, 400u);
  EXPECT_EQ(pos2, pos);
  EXPECT_EQ(neg2, neg);
  EXPECT_EQ(data2, data);

  const uint16_t axes[3] = {0, 1, 2};
  ASSERT_EQ(ZOR_SetupPtPackSys(0, kSys, axes, 3), 0u);
  ASSERT_EQ(ZOR_SetPtPackIncMode(0, kSys, 1), 0u);
  const std::vector<double> steps(3 * 40, 0.5);
  const std::vector<uint16_t> types(40, 1);
  ASSERT_EQ(ZOR_AddMotionPointPtPack(0, kSys, steps.data(), types.data(), 0.01, 40), 0u);
  // The same steps again: the first call ends at 40 * 0.5 = 20, so this one must run from 20.5 to
  // 40. If the last position were not carried over, it would start at 0.5 again.
  ASSERT_EQ(ZOR_AddMotionPointPtPack(0, kSys, steps.data(), types.data(), 0.01, 40), 0u);
  const auto queued = model.Points(kSys);
  ASSERT_EQ(queued.size(), 80u);
  for (size_t j = 0; j < queued.size(); ++j) {
    EXPECT_THAT(queued[j], ::testing::Each(0.5 * static_cast<double>(j + 1))) << j;
  }
  uint16_t space = 0;
  ASSERT_EQ(ZOR_GetPtPackRestSpace(0, kSys, &space), 0u);
  // Both calls have taken their places from the model's 1024, which leaves 944.
  EXPECT_EQ(space, 1024 - 80);
}

}  // namespace
}  // namespace zor::test
