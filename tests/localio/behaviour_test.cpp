// The local board's calls with logic of their own: the repeat-capture read
// in pieces, the sample data read from the data block, counts refused before
// anything is sent, and answers whose length the card chooses.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "trace_session.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

using ::testing::Each;
using ::testing::ElementsAreArray;

class LocalBehaviour : public CardFixture {};

// ---- repeat capture

// A card holding `held` captures in the given edge mode; capture k carries
// the value 1000 + k (and -(1000 + k) as its second value in edge mode 2).
void ServeCaptures(sim::VirtualCard& card, uint16_t held, uint16_t edge, int failAtPiece = -1) {
  // The count held is the second word of the answer, and below the edge mode is the middle one of
  // three. The calls under test must pick these words out, so the neighbours carry other values.
  card.OnDsp(0x445, [held](const sim::DspRequest&) { return sim::DspAnswer{0, {0, held}}; });
  card.OnDsp(0x444, [edge](const sim::DspRequest&) { return sim::DspAnswer{0, {3, edge, 0}}; });
  // The handler outlives this function and is stored as a copy, so the counter lives on the heap
  // and is shared. A new ServeCaptures call starts again from zero.
  auto pieces = std::make_shared<int>(0);
  card.OnDsp(0x446, [edge, failAtPiece, pieces](const sim::DspRequest& r) {
    // The counter is compared before it is raised, so failAtPiece 1 fails the second piece, and
    // the default of -1 matches no piece.
    if ((*pieces)++ == failAtPiece) return sim::DspAnswer{0x77, {}};
    // Word 0 is the command and word 1 the encoder; the first capture and the number of captures
    // follow as signed 16-bit values.
    const int first = static_cast<int16_t>(r.words[2]), n = static_cast<int16_t>(r.words[3]);
    Words w;
    for (int k = first; k < first + n; ++k) {
      w.i32(1000 + k);
      // In edge mode 2 the two values of a capture lie next to each other, so capture 10 gives
      // 1010, -1010. A capture then takes four words instead of two, which is why the pieces are
      // half as long.
      if (edge == 2) w.i32(-(1000 + k));
    }
    return sim::DspAnswer{0, w.vec()};
  });
}

struct PieceCase {
  uint16_t held, edge;
  int16_t start, count;
  std::vector<std::pair<int, int>> pieces;  // first capture, captures
};

// A piece carries at most 40 values: 40 captures, or 20 in edge mode 2. Captures 10 to 59
// therefore go as 10 to 49 and 50 to 59, and 45 captures in mode 2 go as 20, 20 and 5.
TEST_F(LocalBehaviour, RepeatCaptureReadsInPiecesInOrder) {
  std::vector<std::pair<int, int>> full;
  // The largest read, 1024 captures, is 25 pieces of 40 plus a last one of 24 that starts at
  // capture 1000.
  for (int k = 0; k < 25; ++k) full.emplace_back(k * 40, 40);
  full.emplace_back(1000, 24);
  const std::vector<PieceCase> cases = {
      {100, 1, 10, 50, {{10, 40}, {50, 10}}},
      {100, 2, 0, 45, {{0, 20}, {20, 20}, {40, 5}}},
      {100, 1, 60, 40, {{60, 40}}},  // the last capture is the last held
      {1024, 1, 0, 1024, full},
  };
  for (const PieceCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.held) + "/" + std::to_string(c.edge) + "/" + std::to_string(c.count));
    ServeCaptures(Sim(), c.held, c.edge);
    ClearRecords();
    std::vector<int32_t> out(2100, 7);
    ASSERT_EQ(ZOR_GetLocalCaptRepeatPos(0, 2, c.start, c.count, out.data()), 0u);
    // The count held and the edge mode are read once each, in this order, before the first piece,
    // because the range check needs one and the piece length the other.
    Requests expected = {Words(0x445).u16(2), Words(0x444).u16(2)};
    for (auto [first, n] : c.pieces) expected.push_back(Words(0x446).u16(2).i16(static_cast<int16_t>(first)).i16(n));
    EXPECT_EQ(DspRequests(), expected);
    const int per = c.edge == 2 ? 2 : 1;
    // The pieces must join without a gap in the caller's buffer: index 0 belongs to capture start,
    // not to capture 0, and each capture takes per entries.
    for (int k = 0; k < c.count; ++k) {
      ASSERT_EQ(out[static_cast<size_t>(k * per)], 1000 + c.start + k) << k;
      if (per == 2) {
        ASSERT_EQ(out[static_cast<size_t>(k * 2 + 1)], -(1000 + c.start + k)) << k;
      }
    }
    EXPECT_EQ(out[static_cast<size_t>(c.count * per)], 7);  // nothing behind
  }
}

struct RangeCase {
  uint16_t held, edge;
  int16_t start, count;
  // Every refusal returns the same code, so this number tells which check refused: 1 is the range
  // against the count held, 2 the limit on the count after the edge mode is known.
  size_t requests;  // made before the refusal
};

TEST_F(LocalBehaviour, RepeatCaptureRangeRefusals) {
  // The range holds when start is not negative and start + count - 1 is below the count held. With
  // 100 held, 60 + 41 - 1 = 100 fails. A count of 0 gives -1 and passes, so the later check has to
  // catch it. That check allows 1024 values: 513 captures of two values make 1026.
  const std::vector<RangeCase> cases = {
      {100, 1, 60, 41, 1},   // start + count - 1 equal to the count held
      {100, 1, -1, 1, 1},    {100, 1, 100, 1, 1}, {100, 1, 0, 101, 1},
      {10, 1, 0, 0, 2},      // passes the range, refused after the mode read
      {600, 2, 0, 513, 2},   // two values a capture: at most 512
      {2000, 1, 0, 1025, 2},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + "+" + std::to_string(c.count));
    ServeCaptures(Sim(), c.held, c.edge);
    ClearRecords();
    int32_t out[4] = {7, 7, 7, 7};
    EXPECT_EQ(ZOR_GetLocalCaptRepeatPos(0, 0, c.start, c.count, out), 0x23060041u);
    EXPECT_EQ(DspRequests().size(), c.requests);
    EXPECT_THAT(out, Each(7));
  }
  // A card index outside 0..3 never reaches the card: the count held stays -1.
  ClearRecords();
  int32_t out[1];
  // With -1 as the count held, start 0 and count 1 give 0, which is not below -1. The caller thus
  // gets the range error 0x41, whereas the status call further down reports the bad card index as
  // 0x21.
  EXPECT_EQ(ZOR_GetLocalCaptRepeatPos(4, 0, 0, 1, out), 0x23060041u);
  EXPECT_EQ(ZOR_GetLocalCaptRepeatPos(-1, 0, 0, 1, out), 0x23060041u);
  EXPECT_EQ(ZOR_GetLocalCaptRepeatPos(0, 0, 0, 1, nullptr), 0x23060009u);
  EXPECT_EQ(ZOR_GetLocalCaptRepeatStatus(4, 0, nullptr, nullptr), 0x23050021u);
  EXPECT_TRUE(DspRequests().empty());
}

TEST_F(LocalBehaviour, FailingPieceKeepsTheEarlierOnes) {
  ServeCaptures(Sim(), 200, 1, /*failAtPiece=*/1);
  std::vector<int32_t> out(100, 7);
  // The 100 captures would be pieces of 40, 40 and 20. The second one fails with 0x77, which
  // becomes the low half of the result, and the third is not requested.
  EXPECT_EQ(ZOR_GetLocalCaptRepeatPos(0, 0, 0, 100, out.data()), 0x23060077u);
  for (int k = 0; k < 40; ++k) EXPECT_EQ(out[static_cast<size_t>(k)], 1000 + k);
  EXPECT_THAT(std::vector<int32_t>(out.begin() + 40, out.end()), Each(7));
  EXPECT_EQ(DspRequests().size(), 4u);  // status, mode, two pieces
}

// ---- sample data

// The card reports packNum x wordsPerPack and lays the words out in its data
// block: word k holds 0x100 + k.
void ServeSamples(sim::VirtualCard& card, uint16_t packNum, uint16_t wordsPerPack) {
  // Two words more than the largest fetch of 2048, so a read that runs too far brings in 0x900 or
  // 0x901 and shows up against the 0xEEEE fill of the caller's buffer.
  std::vector<uint16_t> block(2048 + 2);
  std::iota(block.begin(), block.end(), uint16_t{0x100});
  card.WriteBytes(0x11000, block.data(), static_cast<uint32_t>(block.size() * 2));
  card.OnDsp(0x6004, [=](const sim::DspRequest&) { return sim::DspAnswer{0, {packNum, wordsPerPack}}; });
}

struct SampleCase {
  uint16_t packNum, wordsPerPack;
  ApiRtn rtn;
  size_t copied;  // words written to the caller's buffer
};

TEST_F(LocalBehaviour, SampleDataReadsWhatTheCardReportsAndNoMore) {
  // The size in bytes is packs x words x 2 and may reach 4096, so 9 x 256 gives 4608 and is
  // refused. The last two guard the arithmetic: 32768 is negative as a signed 16-bit number, and
  // 0xFFFF x 0xFFFF is 0xFFFE0001, whose low half of 1 would pass as a tiny read.
  const std::vector<SampleCase> cases = {
      {8, 256, 0, 2048},                    // 4096 bytes: the most a call fetches
      {3, 1, 0, 3},                          // an odd count: no word behind it
      {0, 256, 0, 0},                        // nothing sampled: nothing read
      {9, 256, 0xA0040042u, 0},              // above 4096 bytes
      {0x4000, 1, 0xA0040042u, 0},           // 32768 bytes
      {0xFFFF, 0xFFFF, 0xA0040042u, 0},      // no overflow of the product
  };
  for (const SampleCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.packNum) + "x" + std::to_string(c.wordsPerPack));
    ServeSamples(Sim(), c.packNum, c.wordsPerPack);
    std::vector<uint16_t> out(2048 + 8, 0xEEEE);
    uint16_t packs = 1234;
    EXPECT_EQ(ZOR_GetSampleData(0, &packs, out.data()), c.rtn);
    EXPECT_EQ(packs, c.packNum);  // the card's value, also when refused
    for (size_t k = 0; k < out.size(); ++k) {
      // Checks both sides of the limit in one pass: the copied words in order, then the untouched
      // fill. For 3 x 1 these are 0x100, 0x101, 0x102, then 0xEEEE.
      ASSERT_EQ(out[k], k < c.copied ? 0x100 + k : 0xEEEE) << k;
    }
  }
  // The mutex was released on every path: the next exchange goes through.
  uint16_t value = 0;
  ScriptDsp(0x423, 0, {0x55});
  EXPECT_EQ(ZOR_GetLocalDi(0, &value), 0u);
  EXPECT_EQ(value, 0x55);
}

// ---- counts refused whole, and what fills a request exactly

TEST_F(LocalBehaviour, CountsBeyondTheRequestAreRefusedWhole) {
  std::vector<int32_t> pos(60, 1);
  std::vector<TComparaData> recs(21);
  std::vector<uint16_t> types(91, 1), words(300, 1);
  std::vector<uint32_t> indices(91, 2);
  std::vector<int32_t> values(300, 0);
  // Each call is wrapped in a function so that calls with different arguments share one loop. The
  // lambdas refer to the buffers above, which must outlive the table.
  const struct {
    const char* name;
    std::function<ApiRtn()> call;
    ApiRtn rtn;
  } refused[] = {
      {"CmpData 0", [&] { return ZOR_SetLocalCmpData(0, 1, 0, pos.data()); }, 0x25120041u},
      {"CmpData 51", [&] { return ZOR_SetLocalCmpData(0, 1, 51, pos.data()); }, 0x25120041u},
      {"MultiCmpData 0", [&] { return ZOR_SetLocalMultiCmpData(0, 1, recs.data(), 0); }, 0x25420041u},
      {"MultiCmpData 21", [&] { return ZOR_SetLocalMultiCmpData(0, 1, recs.data(), 21); }, 0x25420041u},
      {"SampleData 91", [&] { return ZOR_ConfigSampleData(0, 91, types.data(), indices.data()); }, 0xA0010041u},
      {"EncDir 270", [&] { return ZOR_SetLocalEncDir(0, 0, words.data(), 270); }, 0x21080041u},
      {"GetEncDir 271", [&] { return ZOR_GetLocalEncDir(0, 0, words.data(), 271); }, 0x21090041u},
      {"GetEncPos 136", [&] { return ZOR_GetLocalEncPos(0, 0, values.data(), 136); }, 0x22210041u},
      {"PSOPara 266", [&] { return ZOR_SetLocalPSOPara(0, 0, 266, 0, words.data(), 0, 0); }, 0x26000041u},
      {"MultiAx push 270", [&] { return ZOR_MultiAxCmpPushData(0, 0, 270, 0, values.data(), words.data()); },
       0x53020041u},
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.call(), r.rtn);
  }
  EXPECT_TRUE(DspRequests().empty());
  // The largest ones fill the request.
  ASSERT_EQ(ZOR_SetLocalCmpData(0, 1, 50, pos.data()), 0u);
  // A request holds 272 words with its command. Here that is the command, the count and 90 entries
  // of three words, a type and a 32-bit index, so 91 entries would need 275. The 50 positions and
  // 20 records beside it are limits of their own, well short of a full request.
  ASSERT_EQ(ZOR_ConfigSampleData(0, 90, types.data(), indices.data()), 0u);
  ASSERT_EQ(ZOR_SetLocalMultiCmpData(0, 1, recs.data(), 20), 0u);
  // Seven words surround the indices: command, port, count, pin type, width and two for the delta.
  // 265 + 7 = 272.
  ASSERT_EQ(ZOR_SetLocalPSOPara(0, 0, 265, 0, words.data(), 0, 0), 0u);
  const Requests sent = DspRequests();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].size(), 1u + 102u);
  EXPECT_EQ(sent[1].size(), 272u);
  EXPECT_EQ(sent[2].size(), 1u + 122u);
  EXPECT_EQ(sent[3].size(), 272u);
}

// Unlike the compare data calls, which refuse 0, these accept it: the request goes out with its
// fixed words and no array. The 7s in the buffers would show in a request if an element were sent,
// and would change if one were written.
TEST_F(LocalBehaviour, ZeroCountsSendTheCountAlone) {
  uint16_t dirs[2] = {7, 7};
  uint16_t space = 0;
  ASSERT_EQ(ZOR_SetLocalEncDir(0, 3, dirs, 0), 0u);
  ASSERT_EQ(ZOR_GetLocalEncDir(0, 3, dirs, 0), 0u);
  ASSERT_EQ(ZOR_SetLocalMultiCmpSrcCfg(0, 2, 0, dirs), 0u);
  ASSERT_EQ(ZOR_SetLocalPSOPara(0, 1, 0, 3, dirs, 10, -2), 0u);
  ScriptDsp(0x2602, 0, {9});
  const int32_t noPositions[1] = {7};
  ASSERT_EQ(ZOR_MultiAxCmpPushData(0, 1, 0, 4, noPositions, &space), 0u);
  // The -2 travels as two words, low one first: 0xFFFE, 0xFFFF.
  EXPECT_EQ(DspRequests(), (Requests{Words(0x432).u16(3).u16(0), Words(0x433).u16(3).u16(0), Words(0x470).u16(2).u16(0),
                                     Words(0x480).u16(1).u16(0).u16(3).u16(10).u16(0xFFFE).u16(0xFFFF),
                                     Words(0x2602).u16(1).u16(0).u16(4)}));
  EXPECT_THAT(dirs, Each(7));
  EXPECT_EQ(space, 9);
}

TEST_F(LocalBehaviour, DoBitPulseChecksum) {
  ASSERT_EQ(ZOR_SetLocalDoBitPulse(0, 3, 1, 100, 200, -1, 1), 0u);
  const auto sent = DspRequests().at(0);
  // The number of words plus their sum, cut to 16 bits, stands in for the whole request. The sum
  // starts from an unsigned 32-bit zero and is masked at the end, since the -1 alone adds 0xFFFF.
  EXPECT_EQ((sent.size() + std::accumulate(sent.begin(), sent.end(), 0u)) & 0xFFFFu, 0x055Du);
}

// ---- answers read back

TEST_F(LocalBehaviour, AnswersReachTheOutputs) {
  int32_t pos[3] = {};
  // 70000 does not fit in 16 bits and -1 needs its sign, so both halves of each value must be
  // joined correctly.
  ScriptDsp(0x435, 0, Words().i32(-1).i32(70000).i32(3));
  ASSERT_EQ(ZOR_GetLocalEncPos(0, 2, pos, 3), 0u);
  EXPECT_THAT(pos, ElementsAreArray({-1, 70000, 3}));

  uint16_t sts = 0;
  uint32_t count = 0;
  // The 32-bit count starts at word 1 of the data, directly behind the 16-bit status and without
  // padding.
  ScriptDsp(0x462, 0, Words().u16(4).u32(0x12345678));
  ASSERT_EQ(ZOR_GetLocalCmpSts(0, 1, &sts, &count), 0u);
  EXPECT_EQ(sts, 4);
  EXPECT_EQ(count, 0x12345678u);

  uint32_t frq = 0;
  double duty = 0;
  // 0.375 is exact in binary, so the duty can be compared for equality after passing through four
  // words.
  ScriptDsp(0x451, 0, Words().u32(70000).f64(0.375));
  ASSERT_EQ(ZOR_GetLocalPwmPara(0, 1, &frq, &duty), 0u);
  EXPECT_EQ(frq, 70000u);
  EXPECT_EQ(duty, 0.375);

  uint16_t enable = 0;
  int32_t start = 0, end = 0;
  ScriptDsp(0x488, 0, Words().u16(1).i32(-70000).i32(80000));
  ASSERT_EQ(ZOR_GetLocalPSOWindow(0, 1, &enable, &start, &end), 0u);
  EXPECT_EQ(start, -70000);
  EXPECT_EQ(end, 80000);

  int32_t out[30] = {};
  uint16_t extra = 0;
  Words w;
  // The 30 positions run from -15 to 14 and fill 60 words, so the extra value is found at word 60.
  for (int k = 0; k < 30; ++k) w.i32(k - 15);
  ScriptDsp(0x2608, 0, w.u16(0xABCD));
  ASSERT_EQ(ZOR_MultiAxCmpGetOutputPos(0, 1, out, &extra), 0u);
  EXPECT_EQ(out[0], -15);
  EXPECT_EQ(out[29], 14);
  EXPECT_EQ(extra, 0xABCD);
}

// The dimension the card reports decides how many indices follow; one above
// 265, or one its answer does not hold, writes nothing.
TEST_F(LocalBehaviour, PsoParaFollowsTheReportedDimension) {
  int16_t dim = 99;
  uint16_t pin = 99, width = 99;
  uint16_t idx[8] = {99, 99, 99, 99, 99, 99, 99, 99};
  int32_t delta = 99;
  // The width and the delta have no fixed place: they follow the indices. With dimension 3 the
  // indices are words 2 to 4, the width is word 5 and the delta words 6 and 7.
  ScriptDsp(0x481, 0, Words().u16(3).u16(2).u16(7).u16(8).u16(9).u16(10).i32(-2));
  ASSERT_EQ(ZOR_GetLocalPSOPara(0, 1, &dim, &pin, idx, &width, &delta), 0u);
  EXPECT_EQ(dim, 3);
  EXPECT_EQ(pin, 2);
  EXPECT_THAT(idx, ElementsAreArray({7, 8, 9, 99, 99, 99, 99, 99}));
  EXPECT_EQ(width, 10);
  EXPECT_EQ(delta, -2);

  // Dimension 5 needs 2 + 5 + 3 = 10 words but this answer has 8. Since the check comes before the
  // first write, even the dimension and pin type, which did arrive, are not handed out.
  for (const std::vector<uint16_t>& answer :
       {Words().u16(266).u16(2).vec(), Words().u16(5).u16(2).u16(1).u16(2).u16(3).u16(10).i32(-2).vec()}) {
    int16_t d = 99;
    uint16_t p = 99, wd = 99;
    uint16_t ix[8] = {99, 99, 99, 99, 99, 99, 99, 99};
    int32_t dl = 99;
    std::vector<uint16_t> padded = answer;
    if (answer[0] == 266) padded.resize(270, 1);
    ScriptDsp(0x481, 0, padded);
    EXPECT_EQ(ZOR_GetLocalPSOPara(0, 1, &d, &p, ix, &wd, &dl), 0x2601800Au);
    EXPECT_EQ(d, 99);
    EXPECT_EQ(p, 99);
    EXPECT_THAT(ix, Each(99));
  }
}

TEST_F(LocalBehaviour, TracesShowWhatWasRead) {
  TraceSession trace;
  TraceMonitor& monitor = trace.monitor;
  ZOR_HookGetApiGroup(6, 1);
  int16_t dim = 0;
  uint16_t pin = 0, width = 0, idx[4] = {};
  int32_t delta = 0;
  ScriptDsp(0x481, 0, Words().u16(2).u16(1).u16(7).u16(8).u16(10).i32(-2));
  ZOR_GetLocalPSOPara(0, 1, &dim, &pin, idx, &width, &delta);
  ServeCaptures(Sim(), 100, 1);
  int32_t caps[2] = {};
  // Three requests, for the count, the mode and one piece, still make a single trace record, which
  // lists the two captures read, 1005 and 1006.
  ZOR_GetLocalCaptRepeatPos(0, 0, 5, 2, caps);
  monitor.Drain();
  EXPECT_EQ(monitor.Texts(),
            (std::vector<std::string>{
                "[2024-3-7]9:5:2:45  pDimension = 2;\npPinType = 1;\npPsoPosIndexArray[0] = 7;\n"
                "pPsoPosIndexArray[1] = 8;\npDimension = 10.000000;\npSyncDeltaPos = -2;\n"
                "ZOR_GetLocalPSOPara(cardIndex=0,portNo=1,&pDimension,&pPinType,&pPsoPosIndexArray,&pOutPlsWidth,"
                "&pSyncDeltaPos);rtn = 0x0\n\n",
                "[2024-3-7]9:5:2:45  pCaptPosArray[0] = 1005;\npCaptPosArray[1] = 1006;\n"
                "ZOR_GetLocalCaptRepeatPos(cardIndex=0,encIndex=0,startNo=5,count=2,&pCaptPosArray);rtn = 0x0\n\n"}));
}

// The first count values of the array, whatever the result: those of the
// pieces read and what the caller had there.
TEST_F(LocalBehaviour, RepeatCaptureLinesShowTheArrayAfterAFailure) {
  TraceSession trace;
  TraceMonitor& monitor = trace.monitor;
  ZOR_HookGetApiGroup(6, 1);
  ServeCaptures(Sim(), 100, 1, /*failAtPiece=*/1);
  std::vector<int32_t> caps(45, 7);
  EXPECT_EQ(ZOR_GetLocalCaptRepeatPos(0, 0, 0, 45, caps.data()), 0x23060077u);  // pieces of 40 and 5
  EXPECT_EQ(ZOR_GetLocalCaptRepeatPos(0, 0, 99, 2, caps.data()), 0x23060041u);
  std::string piece = "ERROR  [2024-3-7]9:5:2:45  ";
  for (int k = 0; k < 45; ++k) {
    piece += "pCaptPosArray[" + std::to_string(k) + "] = " + std::to_string(k < 40 ? 1000 + k : 7) + ";\n";
  }
  monitor.Drain();
  EXPECT_EQ(monitor.Texts(),
            (std::vector<std::string>{
                piece + "ZOR_GetLocalCaptRepeatPos(cardIndex=0,encIndex=0,startNo=0,count=45,&pCaptPosArray);"
                        "rtn = 0x77\n\n",
                "ERROR  [2024-3-7]9:5:2:45  pCaptPosArray[0] = 1000;\npCaptPosArray[1] = 1001;\n"
                "ZOR_GetLocalCaptRepeatPos(cardIndex=0,encIndex=0,startNo=99,count=2,&pCaptPosArray);"
                "rtn = 0x41\n\n"}));
}

}  // namespace
}  // namespace zor::test
