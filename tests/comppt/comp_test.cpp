// Compensation tables on the virtual card: the chunk edges of both table
// kinds word for word, failures between chunks, reads gathered from chunk
// answers, the 2-D table record both ways, and the single requests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "intruder.h"
#include "request/chunks.h"
#include "words.h"

namespace zor::test {
namespace {

constexpr uint16_t kTable = 5;

// Source tables: values that show their index.
struct Sources {
  std::vector<int32_t> pos, neg, data;
  // A swapped pair or a shift by one shows in the values: pos counts up from 1000, neg down from
  // -1. The data values step by 7 from -100000 and so need both 16-bit words of their field; entry
  // 2 is -99986.
  explicit Sources(size_t n) {
    for (size_t k = 0; k < n; ++k) {
      pos.push_back(1000 + static_cast<int32_t>(k));
      neg.push_back(-1 - static_cast<int32_t>(k));
      data.push_back(static_cast<int32_t>(k) * 7 - 100000);
    }
  }
};

enum class Kind { Screw, Table };

// The requests a write of count values must make: the head, then each chunk
// with its start, count and values.
Requests ExpectedWrite(Kind kind, int32_t count, const std::vector<std::pair<int64_t, int64_t>>& chunks,
                       const Sources& s) {
  // The head goes out even for a count of 0, so an empty table still expects one request.
  Requests out;
  if (kind == Kind::Screw) {
    out.push_back(Words(0x5000).u16(kTable).i16(static_cast<int16_t>(count)));
  } else {
    out.push_back(Words(0x5020).u16(kTable).u32(static_cast<uint32_t>(count)));
  }
  for (auto [start, n] : chunks) {
    Words w;
    // The two kinds differ in layout: a screw chunk carries a 16-bit start and interleaves pos and
    // neg, a table chunk carries a 32-bit start and single values. 16 bits are enough for the
    // screw start because its count is an int16_t.
    if (kind == Kind::Screw) {
      w = Words(0x5002).u16(kTable).u16(static_cast<uint16_t>(start)).u16(static_cast<uint16_t>(n));
      for (int64_t k = start; k < start + n; ++k) w.i32(s.pos[k]).i32(s.neg[k]);
    } else {
      w = Words(0x5022).u16(kTable).u32(static_cast<uint32_t>(start)).u16(static_cast<uint16_t>(n));
      for (int64_t k = start; k < start + n; ++k) w.i32(s.data[k]);
    }
    out.push_back(w);
  }
  return out;
}

// Narrows count to the type of the chosen call, so a screw count has to fit an int16_t.
ApiRtn Write(Kind kind, int32_t count, const Sources& s) {
  return kind == Kind::Screw
             ? ZOR_SetAxScrewCompTable(0, kTable, static_cast<int16_t>(count), s.pos.data(), s.neg.data())
             : ZOR_TableCompSetTable(0, kTable, static_cast<uint32_t>(count), s.data.data());
}

class CompTables : public CardFixture {};

// Walks the counts around a full chunk, 67 pairs or 133 values: one chunk exactly full, one item
// more, and exact multiples, which must not be followed by an empty chunk. For 68 pairs the
// requests are the head, pairs 0 to 66, then pair 67 alone.
TEST_F(CompTables, ChunkEdgesOfWrites) {
  struct Case {
    Kind kind;
    int32_t count;
    std::vector<std::pair<int64_t, int64_t>> chunks;  // start, n
  };
  const Case cases[] = {
      {Kind::Screw, 0, {}},
      {Kind::Screw, 1, {{0, 1}}},
      {Kind::Screw, 67, {{0, 67}}},
      {Kind::Screw, 68, {{0, 67}, {67, 1}}},
      {Kind::Screw, 201, {{0, 67}, {67, 67}, {134, 67}}},
      {Kind::Table, 0, {}},
      {Kind::Table, 133, {{0, 133}}},
      {Kind::Table, 266, {{0, 133}, {133, 133}}},
      {Kind::Table, 267, {{0, 133}, {133, 133}, {266, 1}}},
  };
  // 300 entries cover the largest count in the cases, 267.
  const Sources s(300);
  for (const Case& c : cases) {
    SCOPED_TRACE((c.kind == Kind::Screw ? "screw " : "table ") + std::to_string(c.count));
    Sim().ClearRecords();
    EXPECT_EQ(Write(c.kind, c.count, s), 0u);
    const Requests got = DspRequests();
    EXPECT_EQ(got, ExpectedWrite(c.kind, c.count, c.chunks, s));
    // A full chunk fills the request.
    const bool full = !c.chunks.empty() && c.chunks[0].second == (c.kind == Kind::Screw ? 67 : 133);
    if (full) {
      // A request holds at most 272 words. Screw: command, table, start and count are 4 words, and
      // 67 pairs of 4 words make 272. Table: the 32-bit start makes the head 5 words, and 133
      // values of 2 words make 271; the one word left cannot hold another value.
      EXPECT_EQ(got[1].size(), c.kind == Kind::Screw ? 272u : 271u);
    }
  }
}

TEST_F(CompTables, NegativeCountsAreRefusedBeforeAnythingIsSent) {
  const Sources s(1);
  EXPECT_EQ(ZOR_SetAxScrewCompTable(0, kTable, -1, s.pos.data(), s.neg.data()), 0x90000041u);
  EXPECT_EQ(ZOR_SetAxScrewCompTable(0, kTable, INT16_MIN, s.pos.data(), s.neg.data()), 0x90000041u);
  // The table count is unsigned in the call, but a value with the top bit set is treated as
  // negative, so 0x80000000 is the smallest one refused on that ground.
  EXPECT_EQ(ZOR_TableCompSetTable(0, kTable, 0x80000000u, s.data.data()), 0x90200041u);
  EXPECT_EQ(ZOR_TableCompSetTable(0, kTable, 0xFFFFFFFFu, s.data.data()), 0x90200041u);
  EXPECT_TRUE(DspRequests().empty());
}

// A failing chunk ends the transfer with its status: the chunk after it is
// not sent, and the mailbox is free for others afterwards.
TEST_F(CompTables, FailureInTheSecondChunkStopsTheThird) {
  for (Kind kind : {Kind::Screw, Kind::Table}) {
    SCOPED_TRACE(kind == Kind::Screw ? "screw" : "table");
    const uint16_t chunkCmd = kind == Kind::Screw ? 0x5002 : 0x5022;
    const int32_t count = kind == Kind::Screw ? 3 * 67 : 3 * 133;
    int chunks = 0;
    // Counts the chunks of this kind and fails the second. The count of three full chunks leaves
    // one still to send, so a transfer that went on would show as a fourth request.
    Sim().OnDsp(chunkCmd, [&chunks](const sim::DspRequest&) {
      return sim::DspAnswer{++chunks == 2 ? 0x00011234u : 0u, {}};
    });
    Sim().ClearRecords();
    const Sources s(count);
    const uint32_t id = kind == Kind::Screw ? 0x9000 : 0x9020;
    // The result joins the call's own id in the upper half with the low 16 bits of the card's
    // status: 0x00011234 from a screw chunk becomes 0x90001234.
    EXPECT_EQ(Write(kind, count, s), (id << 16) | 0x1234u);
    const Requests got = DspRequests();
    ASSERT_EQ(got.size(), 3u);  // head, first chunk, the failed one
    EXPECT_EQ(got[2][0], chunkCmd);
    EXPECT_TRUE(MailboxFree());
  }
  // A failing head sends no chunk.
  ScriptDsp(0x5000, 0x33);
  Sim().ClearRecords();
  const Sources s(10);
  EXPECT_EQ(Write(Kind::Screw, 10, s), 0x90000033u);
  EXPECT_EQ(DspRequests().size(), 1u);
}

// The card's chunk answers: n pairs or values from the chunk's start, each
// showing its index.
void ServeReads(sim::VirtualCard& card, std::function<bool(int chunk)> shortAnswer = nullptr,
                std::function<uint32_t(int chunk)> status = nullptr) {
  // Both handlers share this one counter, so chunk numbers run on across the two kinds until
  // ServeReads is called again. It is held by shared_ptr because the handlers outlive this
  // function.
  auto chunkNo = std::make_shared<int>(0);
  card.OnDsp(0x5003, [=](const sim::DspRequest& r) {
    const int c = (*chunkNo)++;
    // Word 0 is the command and word 1 the table, so the screw start is word 2 and its count word
    // 3. In the table request below, the start takes words 2 and 3 and the count is word 4.
    const uint16_t start = r.words[2], n = r.words[3];
    Words w;
    // A short answer leaves out the last pair only, so the reader has to compare the length with
    // what it asked for. The subtraction is done in int and cannot wrap.
    for (uint16_t k = 0; k < n - (shortAnswer && shortAnswer(c) ? 1 : 0); ++k) w.i32(start + k).i32(-(start + k));
    return sim::DspAnswer{status ? status(c) : 0u, w.vec()};
  });
  card.OnDsp(0x5023, [=](const sim::DspRequest& r) {
    const int c = (*chunkNo)++;
    const uint32_t start = sim::U32At(r.words, 2);
    const uint16_t n = r.words[4];
    Words w;
    for (uint16_t k = 0; k < n - (shortAnswer && shortAnswer(c) ? 1 : 0); ++k) w.i32(static_cast<int32_t>(start + k) * 3);
    return sim::DspAnswer{status ? status(c) : 0u, w.vec()};
  });
}

TEST_F(CompTables, ReadsGatherTheChunkAnswers) {
  ServeReads(Sim());
  // The count comes from the card first and decides the chunks: 140 values are asked for as 133
  // from 0 and 7 from 133. The buffer is longer than that and filled with 77, so a write past the
  // count would show.
  ScriptDsp(0x5021, 0, Words().u32(140));
  std::vector<int32_t> data(150, 77);
  uint32_t cnt = 0;
  ASSERT_EQ(ZOR_TableCompGetTable(0, kTable, &cnt, data.data()), 0u);
  EXPECT_EQ(cnt, 140u);
  for (int k = 0; k < 140; ++k) ASSERT_EQ(data[k], 3 * k) << k;
  EXPECT_EQ(data[140], 77);  // nothing past the count
  EXPECT_EQ(DspRequests(), (Requests{Words(0x5021).u16(kTable), Words(0x5023).u16(kTable).u32(0).u16(133),
                                     Words(0x5023).u16(kTable).u32(133).u16(7)}));

  Sim().ClearRecords();
  // 68 pairs is the smallest count that needs a second chunk, here with a single pair in it.
  ScriptDsp(0x5001, 0, Words().i16(68));
  std::vector<int32_t> pos(70, 77), neg(70, 77);
  int16_t pairs = 0;
  ASSERT_EQ(ZOR_GetAxScrewCompTable(0, kTable, &pairs, pos.data(), neg.data()), 0u);
  EXPECT_EQ(pairs, 68);
  for (int k = 0; k < 68; ++k) ASSERT_TRUE(pos[k] == k && neg[k] == -k) << k;
  EXPECT_EQ(pos[68], 77);
  EXPECT_EQ(DspRequests(), (Requests{Words(0x5001).u16(kTable), Words(0x5003).u16(kTable).u16(0).u16(67),
                                     Words(0x5003).u16(kTable).u16(67).u16(1)}));
}

// A count of 0 or a negative one reads no values; the count is the card's.
TEST_F(CompTables, ReadsOfEmptyOrNegativeCounts) {
  std::vector<int32_t> pos(2, 77), neg(2, 77), data(2, 77);
  for (int16_t reported : {int16_t{0}, int16_t{-5}}) {
    Sim().ClearRecords();
    ScriptDsp(0x5001, 0, Words().i16(reported));
    ScriptDsp(0x5021, 0, Words().i32(reported));
    // Starts at 1, a value the card does not report here, so a count that was never stored would
    // be noticed.
    int16_t pairs = 1;
    uint32_t cnt = 1;
    EXPECT_EQ(ZOR_GetAxScrewCompTable(0, kTable, &pairs, pos.data(), neg.data()), 0u);
    EXPECT_EQ(ZOR_TableCompGetTable(0, kTable, &cnt, data.data()), 0u);
    EXPECT_EQ(pairs, reported);
    // The 32-bit count is passed on bit for bit: -5 comes back as 0xFFFFFFFB. A caller has to look
    // at its sign before using it as a length.
    EXPECT_EQ(cnt, static_cast<uint32_t>(static_cast<int32_t>(reported)));
    // One count request from each of the two calls, and no chunk request after either.
    EXPECT_EQ(DspRequests().size(), 2u);
  }
  EXPECT_THAT(pos, ::testing::Each(77));
  EXPECT_THAT(data, ::testing::Each(77));
}

// A chunk that fails, or whose answer lacks a value, stores none of its
// values; the chunks before it stay stored.
TEST_F(CompTables, FailedChunkOfAReadLeavesTheRestUntouched) {
  struct Case {
    const char* name;
    bool shortSecond;
    uint32_t status;
    ApiRtn expected;
  };
  // In the first case the second chunk carries its full 133 values along with a bad status, so the
  // status alone has to keep them out. In the second the status is 0 and one value is missing,
  // which gives the code 0x800A under the same call id.
  const Case cases[] = {{"status", false, 0x10042, 0x90210042u}, {"short answer", true, 0, 0x9021800Au}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ServeReads(
        Sim(), [&](int chunk) { return c.shortSecond && chunk == 1; },
        [&](int chunk) { return chunk == 1 ? c.status : 0u; });
    // 300 values would be three chunks of 133, 133 and 34, so there is still one to leave out
    // after the failure in the second.
    ScriptDsp(0x5021, 0, Words().u32(300));
    Sim().ClearRecords();
    std::vector<int32_t> data(300, 77);
    uint32_t cnt = 0;
    EXPECT_EQ(ZOR_TableCompGetTable(0, kTable, &cnt, data.data()), c.expected);
    // The count is stored before the chunks are read and stays stored when one fails, so a caller
    // cannot take it as the number of valid values; here only the first 133 are.
    EXPECT_EQ(cnt, 300u);
    for (int k = 0; k < 133; ++k) ASSERT_EQ(data[k], 3 * k);
    for (int k = 133; k < 300; ++k) ASSERT_EQ(data[k], 77) << k;
    EXPECT_EQ(DspRequests().size(), 3u);  // no third chunk
  }
}

// The mailbox is held from the head to the last chunk: a request of another
// thread made during the transfer reaches the card after it.
TEST_F(CompTables, NothingComesBetweenTheChunks) {
  uint16_t sts = 0;
  // The other thread's status request is tied to the head, 0x5000. If the mailbox were released
  // between chunks, its 0x3041 could land among the 0x5002 requests instead of after them.
  Intruder other(Sim(), 0x5000, {}, [&] { ZOR_GetPtPackStatus(0, 1, &sts); });
  const Sources s(3 * 67);
  ASSERT_EQ(Write(Kind::Screw, 3 * 67, s), 0u);
  other.Join();
  const Requests got = DspRequests();
  // Head, three chunks and the other thread's request. Join comes before the records are read, so
  // that last request is already among them.
  ASSERT_EQ(got.size(), 5u);
  EXPECT_EQ(got[3][0], 0x5002);
  EXPECT_EQ(got[4][0], 0x3041);
}

// ---- the 2-D table record

TTableCompParam Record(int16_t dimension) {
  // Fills three entries whatever the dimension says, each field with its own range of values.
  // Entries beyond the dimension therefore hold data that would be recognised if it were sent by
  // mistake.
  TTableCompParam p{};
  p.tableId = 3;
  p.dimension = dimension;
  for (int d = 0; d < 3; ++d) {
    p.srcAxNo[d] = static_cast<int16_t>(10 + d);
    p.srcType[d] = static_cast<int16_t>(-1 - d);
    p.startPos[d] = -100000 * (d + 1);
    p.count[d] = 50 + d;
    p.step[d] = 70000 + d;
  }
  return p;
}

// Entries is given apart from the dimension so that a test can build records whose two disagree.
// An entry is 8 words: two 16-bit fields and three 32-bit ones.
Words RecordWords(Words w, const TTableCompParam& p, int entries) {
  w.i16(p.tableId).i16(p.dimension);
  for (int d = 0; d < entries; ++d) w.i16(p.srcAxNo[d]).i16(p.srcType[d]).i32(p.startPos[d]).i32(p.count[d]).i32(p.step[d]);
  return w;
}

TEST_F(CompTables, RecordSendsItsUsedEntries) {
  struct Case {
    int16_t dimension;
    int entries;
  };
  // A dimension of 0 or below is accepted and sends the record without entries; the negative value
  // itself still goes to the card.
  for (const Case c : {Case{0, 0}, Case{-1, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}}) {
    SCOPED_TRACE(c.dimension);
    Sim().ClearRecords();
    const TTableCompParam p = Record(c.dimension);
    EXPECT_EQ(ZOR_TableCompSetParam(0, 9, &p), 0u);
    ASSERT_EQ(DspRequests().size(), 1u);
    EXPECT_EQ(DspRequests()[0], RecordWords(Words(0x5024).u16(9), p, c.entries).vec());
    // Command, index, table id and dimension make 4 words, and each used entry adds 8: dimension 3
    // gives 28.
    EXPECT_EQ(DspRequests()[0].size(), 1u + 3u + 8u * c.entries);
  }
  Sim().ClearRecords();
  const TTableCompParam four = Record(4);
  // Four entries are more than the record can carry, so the call is refused before anything
  // reaches the mailbox.
  EXPECT_EQ(ZOR_TableCompSetParam(0, 9, &four), 0x90220041u);
  EXPECT_TRUE(DspRequests().empty());
}

TEST_F(CompTables, RecordReadBack) {
  const TTableCompParam sent = Record(2);
  struct Case {
    const char* name;
    std::vector<uint16_t> answer;
    ApiRtn rtn;
    int entries;  // entries written; -1: nothing written
  };
  const TTableCompParam three = Record(3), zero = Record(0);
  TTableCompParam four = Record(3);
  // The answer will claim 4 entries while holding words for 3, so the dimension itself has to be
  // checked.
  four.dimension = 4;
  const Case cases[] = {
      {"two entries", RecordWords(Words(), sent, 2), 0, 2},
      {"three entries", RecordWords(Words(), three, 3), 0, 3},
      {"none", RecordWords(Words(), zero, 0), 0, 0},
      {"above three", RecordWords(Words(), four, 3), 0x9023800Au, -1},
      {"an entry short", RecordWords(Words(), sent, 1), 0x9023800Au, -1},
      {"half a head", {3}, 0x9023800Au, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptDsp(0x5025, 0, c.answer);
    TTableCompParam got;
    // A pattern in every byte lets the test tell fields left alone from fields set to 0. A refused
    // answer must leave the whole record as it was, which means the answer is checked in full
    // before the first field is stored.
    std::memset(&got, 0x5A, sizeof got);
    TTableCompParam before = got;
    EXPECT_EQ(ZOR_TableCompGetParam(0, 9, &got), c.rtn);
    if (c.entries < 0) {
      EXPECT_EQ(std::memcmp(&got, &before, sizeof got), 0);
      continue;
    }
    const TTableCompParam& want = c.entries == 3 ? three : c.entries == 2 ? sent : zero;
    EXPECT_EQ(got.tableId, want.tableId);
    EXPECT_EQ(got.dimension, want.dimension);
    for (int d = 0; d < 3; ++d) {
      // On success, entries from the dimension upwards keep the caller's old contents; they are
      // not cleared. With two entries, entry 2 still holds the 0x5A pattern.
      const bool written = d < c.entries;
      EXPECT_EQ(got.srcAxNo[d], written ? want.srcAxNo[d] : before.srcAxNo[d]) << d;
      EXPECT_EQ(got.srcType[d], written ? want.srcType[d] : before.srcType[d]) << d;
      EXPECT_EQ(got.startPos[d], written ? want.startPos[d] : before.startPos[d]) << d;
      EXPECT_EQ(got.count[d], written ? want.count[d] : before.count[d]) << d;
      EXPECT_EQ(got.step[d], written ? want.step[d] : before.step[d]) << d;
    }
  }
}

// ---- single requests

TEST_F(CompTables, SingleRequestsAndTheirAnswers) {
  // These variables are reused from call to call. The expected answer differs each time from what
  // the variable held before, so a call that stored nothing would be caught.
  uint16_t u = 0;
  int32_t start = 0, len = 0;
  uint32_t size = 0;
  double f = 0;
  ScriptDsp(0x5005, 0, Words().u16(40).i32(-5000).i32(120000));
  ScriptDsp(0x5007, 0, Words().u16(1).f64(-0.25));
  ScriptDsp(0x5029, 0, Words().u16(4).u32(100000));
  ScriptDsp(0x5027, 0, Words().u16(0).f64(3.0));
  ScriptDsp(0x5041, 0, Words().u16(2).f64(7.5));
  EXPECT_EQ(ZOR_SetAxScrewCompParam(0, 2, 40, -5000, 120000), 0u);
  EXPECT_EQ(ZOR_GetAxScrewCompParam(0, 2, &u, &start, &len), 0u);
  // Exact comparison is fine for the doubles in this test too: values such as -0.25 and 7.5 have
  // an exact binary form.
  EXPECT_TRUE(u == 40 && start == -5000 && len == 120000);
  EXPECT_EQ(ZOR_EnableAxScrewComp(0, 2, 1), 0u);
  EXPECT_EQ(ZOR_GetAxScrewCompSts(0, 2, &u, &f), 0u);
  EXPECT_TRUE(u == 1 && f == -0.25);
  EXPECT_EQ(ZOR_TableCompEnable(0, 2, 0), 0u);
  EXPECT_EQ(ZOR_TableCompGetSts(0, 2, &u, &f), 0u);
  EXPECT_TRUE(u == 0 && f == 3.0);
  EXPECT_EQ(ZOR_TableCompTableResize(0, 8), 0u);
  EXPECT_EQ(ZOR_TableCompTableGetInfo(0, &u, &size), 0u);
  EXPECT_TRUE(u == 4 && size == 100000u);
  EXPECT_EQ(ZOR_SetAxCompPos(0, 2, 1.5, 0.25, -1), 0u);
  EXPECT_EQ(ZOR_GetAxCompSts(0, 2, &u, &f), 0u);
  EXPECT_TRUE(u == 2 && f == 7.5);
  // The requests are compared as one list, so their order has to follow the calls above. The info
  // request, 0x5029, is the bare command because that call takes no index.
  EXPECT_EQ(DspRequests(),
            (Requests{Words(0x5004).u16(2).u16(40).i32(-5000).i32(120000), Words(0x5005).u16(2),
                      Words(0x5006).u16(2).u16(1), Words(0x5007).u16(2), Words(0x5026).u16(2).u16(0),
                      Words(0x5027).u16(2), Words(0x5028).u16(8), Words(0x5029),
                      Words(0x5040).u16(2).f64(1.5).f64(0.25).i16(-1), Words(0x5041).u16(2)}));
}

// ---- the chunking itself

TEST(Chunks, RequestsAreFilled) {
  // The arguments are the fixed words after the command and the words per item. With 272 words in
  // a request and one for the command, 3 fixed words leave 268, which is 67 items of 4; 4 fixed
  // words leave 267, which is 133 items of 2 with one word over.
  EXPECT_EQ(dsp::ItemsPerRequest(3, 4), 67);   // screw pairs
  EXPECT_EQ(dsp::ItemsPerRequest(4, 2), 133);  // 2-D values
  EXPECT_EQ(dsp::ItemsPerRequest(6, 5), 53);   // a point of one axis
  EXPECT_EQ(dsp::ItemsPerRequest(6, 65), 4);   // a point of 16 axes
  // An item of 269 words does not fit in the 265 that are left, so the result is 0; a head longer
  // than the request gives 0 as well, not a negative number.
  EXPECT_EQ(dsp::ItemsPerRequest(6, 4 * 67 + 1), 0);
  EXPECT_EQ(dsp::ItemsPerRequest(272, 1), 0);
}

// A table far past what a 16-bit chunk counter would reach is split in
// order, every item in exactly one chunk, the last one holding the rest.
TEST(Chunks, CountsPastSixteenBitsSplitWhole) {
  // 4358145 items: 32768 full chunks and a last one with a single item, 32769 in all.
  const int64_t count = int64_t{32768} * 133 + 1;
  int64_t next = 0, chunks = 0;
  bool inOrder = true;
  const int32_t rc = dsp::ForEachChunk(count, 133, [&](const dsp::Chunk& c) {
    // Requiring start to equal the previous end rules out both gaps and overlaps.
    inOrder = inOrder && c.start == next && c.index == chunks && c.n >= 1 && c.n <= 133;
    next = c.start + c.n;
    ++chunks;
    return 0;
  });
  EXPECT_EQ(rc, 0);
  EXPECT_TRUE(inOrder);
  EXPECT_EQ(next, count);
  EXPECT_EQ(chunks, 32769);
  // The first failure ends it; no items, or no room, give no chunk.
  int seen = 0;
  // Ten items by three would be four chunks; the second returns 7, which ends the walk and becomes
  // its result.
  EXPECT_EQ(dsp::ForEachChunk(10, 3, [&](const dsp::Chunk&) { return ++seen == 2 ? 7 : 0; }), 7);
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(dsp::ForEachChunk(0, 3, [&](const dsp::Chunk&) { return ++seen; }), 0);
  EXPECT_EQ(dsp::ForEachChunk(-4, 3, [&](const dsp::Chunk&) { return ++seen; }), 0);
  // A chunk size of 0 could never get through the 4 items, so it is an error, while a count of 0
  // or below is a success with nothing to do. In neither case does the callback run, so seen stays
  // 2.
  EXPECT_EQ(dsp::ForEachChunk(4, 0, [&](const dsp::Chunk&) { return ++seen; }), ERR_COUNT_RANGE);
  EXPECT_EQ(seen, 2);
}

}  // namespace
}  // namespace zor::test
namespace zor::test {
namespace {
// Past 32768 chunks of 133 values the table still goes whole and in order:
// every chunk starts where the one before ended and carries its values.
TEST_F(CompTables, TablePastSixteenBitChunkCounts) {
  // Two values more than 32768 full chunks, so the last request is a short one and its start,
  // 4358144, needs the 32-bit field.
  const uint32_t count = 32768u * 133u + 2u;
  std::vector<int32_t> data(count);
  for (uint32_t k = 0; k < count; ++k) data[k] = static_cast<int32_t>(k);
  uint32_t next = 0, chunks = 0;
  bool whole = true;
  // With recording off there is no request list to compare afterwards, so the handler checks each
  // chunk as it arrives.
  Sim().SetRecording(false);
  Sim().OnDsp(0x5022, [&](const sim::DspRequest& r) {
    const uint32_t start = sim::U32At(r.words, 2);
    const uint16_t n = r.words[4];
    whole = whole && start == next && r.words.size() == 5u + 2u * n;
    // The values equal their index, so value k of a chunk has to be start + k. The loop stops at
    // the first mismatch, and whole then stays false for the rest of the transfer.
    for (uint16_t k = 0; k < n && whole; ++k) whole = sim::U32At(r.words, 5 + 2 * k) == start + k;
    next = start + n;
    ++chunks;
    return sim::DspAnswer{};
  });
  ASSERT_EQ(ZOR_TableCompSetTable(0, kTable, count, data.data()), 0u);
  EXPECT_TRUE(whole);
  EXPECT_EQ(next, count);
  EXPECT_EQ(chunks, 32769u);
}
}  // namespace
}  // namespace zor::test
