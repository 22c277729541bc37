// Request words and answer decoding of the program, event and command-list
// calls where they do more than pass their arguments through.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "card_fixture.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

class ProgRequests : public CardFixture {
 protected:
  // The one request sent since the last clear.
  std::vector<uint16_t> Sent() {
    const Requests r = DspRequests();
    EXPECT_EQ(r.size(), 1u);
    ClearRecords();
    return r.empty() ? std::vector<uint16_t>{} : r[0];
  }
};


// Each entry begins with its opcode and the list number and ends with the last argument as 32
// bits. After the list number, waits (0x2811) have a 32-bit time and then a kind, while outputs
// (0x2812) have the kind at once.
TEST_F(ProgRequests, CmdListEntriesInWireOrder) {
  ASSERT_EQ(ZOR_CmdListWaitDi(card(), 3, 5, 1, 0, 77), 0u);
  // Level before type in the call, after it on the wire.
  EXPECT_EQ(Sent(), Words(0x2811).u16(3).u32(0).u16(1).u16(5).u16(0).u32(1).u32(77).vec());
  // Here the 32-bit field that is 0 in the other waits holds the time; -1 goes out as 0xFFFFFFFF,
  // with kind 0.
  ASSERT_EQ(ZOR_CmdListWaitTime(card(), 3, -1, 77), 0u);
  EXPECT_EQ(Sent(), Words(0x2811).u16(3).u32(0xFFFFFFFF).u16(0).u32(77).vec());
  // The value -1 is sign-extended to 32 bits and sent after the 2 that follows it in the call.
  ASSERT_EQ(ZOR_CmdListSetDo(card(), 3, 5, -1, 2, 77), 0u);
  EXPECT_EQ(Sent(), Words(0x2812).u16(3).u16(0).u16(5).u16(2).u32(0xFFFFFFFF).u32(77).vec());
  // The 1 passed after the position is sent before it.
  ASSERT_EQ(ZOR_CmdListWaitAxPosCross(card(), 3, 1, 0, -100, 1, 77), 0u);
  EXPECT_EQ(Sent(), Words(0x2811).u16(3).u32(0).u16(3).u16(1).u16(0).u16(1).i32(-100).u32(77).vec());
  // The integer -2 is sent as the double -2.0.
  ASSERT_EQ(ZOR_CmdListAxMoveUserVal(card(), 3, 1, -2, 77), 0u);
  EXPECT_EQ(Sent(), Words(0x2810).u16(3).u16(1).u16(3).f64(-2.0).u32(77).vec());
  ASSERT_EQ(ZOR_CmdListUpdateAxMovePara(card(), 3, 1, 1.5, 2.5, 3.5, -1), 0u);
  EXPECT_EQ(Sent(), Words(0x2810).u16(3).u16(1).u16(2).f64(1.5).f64(2.5).f64(3.5).u32(0xFFFFFFFF).vec());
}

TEST_F(ProgRequests, PdoEntriesTakeTheirKindFromTheLength) {
  // A length of 2 or 4 selects the kind: 7 or 8 for the wait, 4 or 5 for the output. Only the
  // output also sends the length itself.
  struct Case {
    int16_t len;
    uint16_t waitKind, actionKind;
  };
  for (const Case& c : {Case{2, 7, 4}, Case{4, 8, 5}}) {
    SCOPED_TRACE(c.len);
    ASSERT_EQ(ZOR_CmdListWaitTxPDO(card(), 3, 16, c.len, 1, -300, 77), 0u);
    EXPECT_EQ(Sent(), Words(0x2811).u16(3).u32(0).u16(c.waitKind).u16(16).u16(1).i32(-300).u32(77).vec());
    ASSERT_EQ(ZOR_CmdListSetRxPDO(card(), 3, 16, c.len, 300, 77), 0u);
    EXPECT_EQ(Sent(),
              Words(0x2812).u16(3).u16(c.actionKind).u16(16).i16(c.len).u32(300).u32(77).vec());
  }
  // Other lengths are refused with 0x42 in the low half before a request is built, as the empty
  // record at the end confirms.
  for (int16_t len : {int16_t{0}, int16_t{3}, int16_t{-2}, int16_t{8}}) {
    EXPECT_EQ(ZOR_CmdListWaitTxPDO(card(), 3, 16, len, 1, 300, 77), 0x54280042u);
    EXPECT_EQ(ZOR_CmdListSetRxPDO(card(), 3, 16, len, 300, 77), 0x54350042u);
  }
  // Both the card index and the length are wrong here, and the card's error code, 0x21, is the one
  // returned.
  EXPECT_EQ(ZOR_CmdListWaitTxPDO(5, 3, 16, 3, 1, 300, 77), 0x54280021u);  // the card first
  EXPECT_TRUE(DspRequests().empty());
}

TEST_F(ProgRequests, CmdListReadsDecodeTheAnswer) {
  // The answer is two 16-bit words followed by a 32-bit number; 0xFFFE has to arrive unsigned, and
  // 70000 checks that both halves of the number are joined.
  ScriptDsp(0x2805, 0, Words().u16(2).u16(0xFFFE).u32(70000));
  uint16_t status = 0, error = 0;
  uint32_t id = 0;
  ASSERT_EQ(ZOR_CmdListGetStatus(card(), 9, &status, &error, &id), 0u);
  EXPECT_EQ(Sent(), Words(0x2805).u16(9).vec());
  EXPECT_EQ(status, 2);
  EXPECT_EQ(error, 0xFFFE);
  EXPECT_EQ(id, 70000u);
  ScriptDsp(0x2809, 0, Words().u32(5).u32(0x12345678));
  uint32_t set = 0, run = 0;
  ASSERT_EQ(ZOR_CmdListGetLoop(card(), 9, &set, &run), 0u);
  EXPECT_EQ(set, 5u);
  EXPECT_EQ(run, 0x12345678u);
  EXPECT_EQ(ZOR_CmdListGetLoop(card(), 9, &set, nullptr), 0x54090009u);
  // An answer without its second value writes neither.
  ScriptDsp(0x2809, 0, Words().u32(7));
  EXPECT_EQ(ZOR_CmdListGetLoop(card(), 9, &set, &run), Rtn(0x5409, ERR_DSP_READ));
  // set still holds 5 from the earlier read, although the short answer did contain a first value
  // of 7.
  EXPECT_EQ(set, 5u);
}

// The type number selects which member of the record is sent, field by field. A plain copy of the
// structure could carry padding between the two 16-bit fields and the double of startPtp.
TEST_F(ProgRequests, SetTaskSendsTheVariantFieldsUnpadded) {
  TTaskData t{};
  t.startPtp = {1, 0, 10.0};
  ASSERT_EQ(ZOR_SetTask(card(), 4, 2, &t), 0u);
  // Type 2 sends 1, 0 and then 10.0, whose pattern 0x4024000000000000 goes low word first.
  EXPECT_EQ(Sent(), (std::vector<uint16_t>{0x4101, 4, 2, 1, 0, 0, 0, 0, 0x4024}));
  t = {};
  t.startPvt.axNum = 3;
  t.startPvt.axArray[0] = 0, t.startPvt.axArray[1] = 1, t.startPvt.axArray[2] = 2;
  // Type 6 sends the count and then only that many axes: 3, 0, 1, 2.
  ASSERT_EQ(ZOR_SetTask(card(), 4, 6, &t), 0u);
  EXPECT_EQ(Sent(), (std::vector<uint16_t>{0x4101, 4, 6, 3, 0, 1, 2}));
  t = {};
  t.pulseDo = {7, 1, 70000, 0x12345678, 9};
  ASSERT_EQ(ZOR_SetTask(card(), 4, 14, &t), 0u);
  EXPECT_EQ(Sent(), Words(0x4101).u16(4).u16(14).u16(7).u16(1).u32(70000).u32(0x12345678).u16(9).vec());
  t = {};
  t.startJog = {3, -2.5};
  ASSERT_EQ(ZOR_SetTask(card(), 4, 3, &t), 0u);
  EXPECT_EQ(Sent(), Words(0x4101).u16(4).u16(3).u16(3).f64(-2.5).vec());
  t = {};
  t.words = {0xAAAA, 0xBBBB};
  ASSERT_EQ(ZOR_SetTask(card(), 4, 16, &t), 0u);
  EXPECT_EQ(Sent(), (std::vector<uint16_t>{0x4101, 4, 16, 0xAAAA, 0xBBBB}));
  // Types outside 1 to 16 are not refused; the request then ends after the type.
  for (int16_t type : {int16_t{0}, int16_t{17}, int16_t{-1}}) {
    ASSERT_EQ(ZOR_SetTask(card(), 4, type, &t), 0u);
    EXPECT_EQ(Sent(), (std::vector<uint16_t>{0x4101, 4, static_cast<uint16_t>(type)}));
  }
  // More axes than the record holds: refused whole, nothing read past it.
  t = {};
  // The count is checked before the axes are copied, since it alone decides how many entries are
  // read.
  t.startPvt.axNum = AX_NUM_MAX + 1;
  EXPECT_EQ(ZOR_SetTask(card(), 4, 6, &t), Rtn(0x5101, ERR_COUNT_RANGE));
  EXPECT_TRUE(DspRequests().empty());
}

TEST_F(ProgRequests, GetTaskUnpacksByTypeWithinTheRecord) {
  uint16_t type = 0;
  TTaskData t{};
  // A visible fill pattern shows any byte that a call writes where it should not; before keeps a
  // copy for restoring and comparing.
  std::memset(&t, 0x5A, sizeof t);
  TTaskData before = t;
  // The answer gives the type, the number of words that follow and the words: type 2 has 6, two
  // fields and a four-word double.
  ScriptDsp(0x410D, 0, Words().u16(2).u16(6).u16(1).u16(0).f64(10.0));
  ASSERT_EQ(ZOR_GetTask(card(), 4, &type, &t), 0u);
  EXPECT_EQ(Sent(), (std::vector<uint16_t>{0x410D, 4}));
  EXPECT_EQ(type, 2);
  EXPECT_EQ(t.startPtp.axNo, 1);
  EXPECT_EQ(t.startPtp.posType, 0);
  EXPECT_EQ(t.startPtp.tgtPos, 10.0);

  // No words: only the type.
  std::memcpy(&t, &before, sizeof t);
  ScriptDsp(0x410D, 0, Words().u16(5).u16(0));
  ASSERT_EQ(ZOR_GetTask(card(), 4, &type, &t), 0u);
  EXPECT_EQ(type, 5);
  EXPECT_EQ(std::memcmp(&t, &before, sizeof t), 0);

  // Three words are announced, the count 2 and two axes.
  ScriptDsp(0x410D, 0, Words().u16(6).u16(3).u16(2).u16(8).u16(9));
  ASSERT_EQ(ZOR_GetTask(card(), 4, &type, &t), 0u);
  EXPECT_EQ(t.startPvt.axNum, 2);
  EXPECT_EQ(t.startPvt.axArray[0], 8);
  EXPECT_EQ(t.startPvt.axArray[1], 9);

  // More words than the type's record holds, or fewer than announced:
  // nothing written.
  type = 99;
  std::memcpy(&t, &before, sizeof t);
  ScriptDsp(0x410D, 0, Words().u16(1).u16(2).u16(1).u16(2));
  EXPECT_EQ(ZOR_GetTask(card(), 4, &type, &t), Rtn(0x510D, ERR_DSP_READ));
  // This answer announces 66 words and carries none of them.
  ScriptDsp(0x410D, 0, Words().u16(6).u16(66).vec());
  EXPECT_EQ(ZOR_GetTask(card(), 4, &type, &t), Rtn(0x510D, ERR_DSP_READ));
  ScriptDsp(0x410D, 0, Words().u16(2).u16(6).u16(1));
  EXPECT_EQ(ZOR_GetTask(card(), 4, &type, &t), Rtn(0x510D, ERR_DSP_READ));
  EXPECT_EQ(type, 99);
  EXPECT_EQ(std::memcmp(&t, &before, sizeof t), 0);
}

TEST_F(ProgRequests, EventAndLinkLayouts) {
  const TEvent e{1, 2, 70000, 1.5, 3};
  // The fields go out in the order of the structure, with loop as 32 bits and value as a double;
  // the answer to ZOR_GetEvent uses the same order.
  ASSERT_EQ(ZOR_SetEvent(card(), 9, &e), 0u);
  EXPECT_EQ(Sent(), Words(0x4100).u16(9).u16(1).u16(2).u32(70000).f64(1.5).u16(3).vec());
  ScriptDsp(0x410A, 0, Words().u16(4).u16(5).u32(90000).f64(-0.5).u16(6));
  TEvent got{};
  ASSERT_EQ(ZOR_GetEvent(card(), 9, &got), 0u);
  EXPECT_EQ(got.type, 4);
  EXPECT_EQ(got.index, 5);
  EXPECT_EQ(got.loop, 90000u);
  EXPECT_EQ(got.value, -0.5);
  EXPECT_EQ(got.condition, 6);
  // The request of ZOR_GetEvent was not taken by Sent(), which would otherwise count two requests
  // at its next use.
  ClearRecords();

  const uint16_t links[3] = {4, 5, 6};
  ASSERT_EQ(ZOR_SetEventTaskLink(card(), 9, links, 3), 0u);
  EXPECT_EQ(Sent(), (std::vector<uint16_t>{0x4102, 9, 3, 4, 5, 6}));
  // A count of 0 is valid and sends just the header.
  ASSERT_EQ(ZOR_SetEventTaskLink(card(), 9, links, 0), 0u);
  EXPECT_EQ(Sent(), (std::vector<uint16_t>{0x4102, 9, 0}));
  // A list that would not fit the mailbox is refused whole.
  std::vector<uint16_t> many(270, 1);
  EXPECT_EQ(ZOR_SetEventTaskLink(card(), 9, many.data(), 270), Rtn(0x5102, ERR_COUNT_RANGE));
  EXPECT_TRUE(DspRequests().empty());
  // 269 links are the most that fit: with opcode, event number and count they make 272 words, and
  // one more is refused.
  ASSERT_EQ(ZOR_SetEventTaskLink(card(), 9, many.data(), 269), 0u);
  EXPECT_EQ(Sent().size(), 272u);
}

TEST_F(ProgRequests, VariablesByTheirDataType) {
  TVarInfo intVar{5, 1, "i"};
  const double v[3] = {-1.0, 2.9, -2.9};
  // For data type 1 the doubles are sent as 64-bit integers cut towards zero: 2.9 becomes 2 and
  // -2.9 becomes -2, which is 0xFFFFFFFE, 0xFFFFFFFF with the low half first.
  ASSERT_EQ(ZOR_SetVarValue(card(), 3, &intVar, v, 3), 0u);
  EXPECT_EQ(Sent(), Words(0x8010).u16(3).u16(5).u16(3)
                        .u32(0xFFFFFFFF).u32(0xFFFFFFFF).u32(2).u32(0).u32(0xFFFFFFFE).u32(0xFFFFFFFF).vec());
  // From 2^63 up as unsigned; NaN and values beyond the ends saturate.
  const double big[3] = {9223372036854775808.0, 1e30, std::nan("")};
  // 2^63 gives a low half of 0 and a high half of 0x80000000, 1e30 stops at all ones, and NaN
  // becomes 0. The page -1 is accepted and sent as 0xFFFF.
  ASSERT_EQ(ZOR_SetVarValue(card(), -1, &intVar, big, 3), 0u);
  EXPECT_EQ(Sent(), Words(0x8010).i16(-1).u16(5).u16(3)
                        .u32(0).u32(0x80000000).u32(0xFFFFFFFF).u32(0xFFFFFFFF).u32(0).u32(0).vec());
  // Data type 2 sends the double's bits unchanged.
  const TVarInfo dblVar{6, 2, "d"};
  ASSERT_EQ(ZOR_SetVarValue(card(), 0, &dblVar, v, 1), 0u);
  EXPECT_EQ(Sent(), Words(0x8010).u16(0).u16(6).u16(1).f64(-1.0).vec());

  double out[2] = {0, 0};
  // Each value takes four words in the answer. The first one has an upper half of 0x7FFFFFFF,
  // which must not affect the result.
  ScriptDsp(0x8011, 0, Words().u32(0xFFFFFFFF).u32(0x7FFFFFFF).u32(42).u32(0));
  ASSERT_EQ(ZOR_GetVarValue(card(), 3, &intVar, out, 2), 0u);
  EXPECT_EQ(Sent(), (std::vector<uint16_t>{0x8011, 3, 5, 2}));
  EXPECT_EQ(out[0], -1.0);  // the first two words as a signed 32-bit number
  EXPECT_EQ(out[1], 42.0);
  ScriptDsp(0x8011, 0, Words().f64(2.75));
  ASSERT_EQ(ZOR_GetVarValue(card(), 3, &dblVar, out, 1), 0u);
  EXPECT_EQ(out[0], 2.75);
  ClearRecords();

  // Each entry breaks one limit: pages run from -1 to 31, variable ids stop at 1023 and counts run
  // from 1 to 8.
  struct Bad {
    int16_t page;
    uint16_t id;
    int16_t count;
    uint16_t code;
  };
  for (const Bad& b : {Bad{-2, 0, 1, ERR_CARD_INDEX}, Bad{32, 0, 1, ERR_CARD_INDEX}, Bad{0, 1024, 1, ERR_CARD_INDEX},
                       Bad{0, 0, 0, ERR_COUNT_RANGE}, Bad{0, 0, 9, ERR_COUNT_RANGE}, Bad{0, 0, -1, ERR_COUNT_RANGE}}) {
    SCOPED_TRACE(b.page * 10000 + b.id + b.count);
    const TVarInfo var{b.id, 2, "x"};
    double many[9] = {};
    // Reading and writing apply the same limits; the results differ only in the half that names
    // the call, 0xB00D or 0xB00E.
    EXPECT_EQ(ZOR_SetVarValue(card(), b.page, &var, many, b.count), Rtn(0xB00D, b.code));
    EXPECT_EQ(ZOR_GetVarValue(card(), b.page, &var, many, b.count), Rtn(0xB00E, b.code));
  }
  EXPECT_TRUE(DspRequests().empty());
  // Page, id and count are all at their upper limits here and still pass.
  const TVarInfo last{1023, 2, "x"};
  double eight[8] = {};
  EXPECT_EQ(ZOR_SetVarValue(card(), 31, &last, eight, 8), 0u);
}

TEST_F(ProgRequests, ThreadStatusAndTimes) {
  // Words 8..15: line, run, error, the result and its type.
  std::vector<uint16_t> a(20, 0x9999);
  a[8] = 12, a[9] = 1, a[10] = 3;
  const Words dbl = Words().f64(-4.25);
  // The result takes words 11 to 14, and word 15 says how to read them: 2 for a double, 1 for an
  // integer.
  for (int k = 0; k < 4; ++k) a[11 + static_cast<size_t>(k)] = dbl.vec()[static_cast<size_t>(k)];
  a[15] = 2;
  ScriptDsp(0x8005, 0, a);
  TThreadSts s{};
  ASSERT_EQ(ZOR_GetThreadSts(card(), 7, &s), 0u);
  EXPECT_EQ(Sent(), (std::vector<uint16_t>{0x8005, 7}));
  EXPECT_EQ(s.line, 12);
  EXPECT_EQ(s.run, 1);
  EXPECT_EQ(s.error, 3);
  EXPECT_EQ(s.result, -4.25);
  // As an integer the result uses words 11 and 12 only: 0xFFFE, 0xFFFF is -2. Words 13 and 14
  // still hold the rest of -4.25 and must be ignored.
  a[11] = 0xFFFE, a[12] = 0xFFFF, a[15] = 1;
  ScriptDsp(0x8005, 0, a);
  ASSERT_EQ(ZOR_GetThreadSts(card(), 7, &s), 0u);
  EXPECT_EQ(s.result, -2.0);
  // The bare code, sign-extended; a short answer writes nothing.
  ScriptDsp(0x8005, 0x8123);
  EXPECT_EQ(ZOR_GetThreadSts(card(), 7, &s), 0xFFFF8123u);
  // 19 words are one too few, so the call fails although the fields it needs end at word 15; line
  // keeps its 12.
  ScriptDsp(0x8005, 0, std::vector<uint16_t>(19, 0));
  EXPECT_EQ(ZOR_GetThreadSts(card(), 7, &s), static_cast<ApiRtn>(ERR_DSP_READ | 0xFFFF0000u));
  EXPECT_EQ(s.line, 12);
  EXPECT_EQ(ZOR_GetThreadSts(card(), 7, nullptr), ERR_NULL_ARG);
  ClearRecords();

  // Both times are divided by 24 and the remainder is dropped, so 48 and 71 each give 2.
  // ZOR_GetThreadTime below returns its values undivided.
  ScriptDsp(0x8007, 0, Words().u32(48).u32(71));
  uint32_t total = 0, max = 0;
  ASSERT_EQ(ZOR_GetThreadRunTime(card(), 7, &total, &max), 0u);
  EXPECT_EQ(total, 2u);
  EXPECT_EQ(max, 2u);
  ScriptDsp(0x8006, 0, Words().u16(10).u32(70000).u32(90000));
  uint16_t period = 0;
  ASSERT_EQ(ZOR_GetThreadTime(card(), 7, &period, &total, &max), 0u);
  EXPECT_EQ(period, 10);
  EXPECT_EQ(total, 70000u);
  EXPECT_EQ(max, 90000u);
}

TEST_F(ProgRequests, ThreadControlRequests) {
  struct Case {
    // A plain function pointer is enough because the lambdas capture nothing; the card index is
    // passed in.
    ApiRtn (*call)(int16_t);
    std::vector<uint16_t> words;
  };
  // Thread control shares the opcode 0x8004, and the word after the thread selects the action: 1
  // runs, 2 steps, 3 runs to a breakpoint, 5 runs periodically and 0 stops. Extra arguments follow
  // it.
  const Case cases[] = {
      {[](int16_t c) { return ZOR_Bind(c, 2, 1, 3); }, {0x8003, 2, 1, 3}},
      {[](int16_t c) { return ZOR_RunThread(c, 2); }, {0x8004, 2, 1}},
      {[](int16_t c) { return ZOR_RunThreadPeriod(c, 2, 10, 4); }, {0x8004, 2, 5, 10, 4}},
      {[](int16_t c) { return ZOR_RunThreadToBreakpoint(c, 2, 17); }, {0x8004, 2, 3, 17}},
      {[](int16_t c) { return ZOR_StepThread(c, 2); }, {0x8004, 2, 2}},
      {[](int16_t c) { return ZOR_StopThread(c, 2); }, {0x8004, 2, 0}},
      {[](int16_t c) { return ZOR_PauseThread(c, 2); }, {0x8004, 2, 0}},
      // Thread numbers of these go to the card unchecked.
      {[](int16_t c) { return ZOR_RunThread(c, 40); }, {0x8004, 40, 1}},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.call(card()), 0u);
    EXPECT_EQ(Sent(), c.words);
  }
}

TEST_F(ProgRequests, BindingRecords) {
  const TVarInfo var{9, 1, "b"};
  // The values differ in sign and size so that a swapped or shortened field is noticed; 70000 does
  // not fit in 16 bits.
  const TBindCounter counter{1, 2, -3, 400, 5, 6, 1, 70000, 8, 10};
  ASSERT_EQ(ZOR_BindCounter(card(), 4, &var, &counter), 0u);
  EXPECT_EQ(Sent(), Words(0x8024).u16(4).u16(9).u16(1).u16(2).i32(-3).i32(400).i32(5).i32(6).u16(1).u32(70000)
                        .u16(8).u16(10).vec());
  const TBindTimer timer{2, 70000, 3};
  ASSERT_EQ(ZOR_BindTimer(card(), 4, &var, &timer), 0u);
  EXPECT_EQ(Sent(), Words(0x8024 - 1).u16(4).u16(9).u16(2).u32(70000).u16(3).vec());
  const TBindDi di{1, 2, 0};
  // Thread 32 is refused with code 0x20 in the low half, and nothing is sent.
  EXPECT_EQ(ZOR_BindDi(card(), 32, &var, &di), 0xB0210020u);
  EXPECT_EQ(ZOR_UnbindVar(card(), 32), 0xB0200020u);
  EXPECT_EQ(ZOR_GetBindDiCount(card(), 32, nullptr), 0xB0410020u);  // the thread before the pointer
  EXPECT_TRUE(DspRequests().empty());

  // The listing sends the counter's direction after its edge.
  ScriptDsp(0x8054, 0, Words().u16(9).u16(1).u16(2).u16(1).i32(-3).i32(400).i32(5).i32(6).u32(70000).u16(8).u16(10));
  uint16_t varId = 0;
  TBindCounter got{};
  ASSERT_EQ(ZOR_GetBindCounterInfo(card(), 4, 0, &varId, &got), 0u);
  EXPECT_EQ(Sent(), (std::vector<uint16_t>{0x8054, 4, 4, 0}));
  EXPECT_EQ(varId, 9);
  // memcmp compares every byte, any padding included, so got has to start zeroed.
  EXPECT_EQ(std::memcmp(&got, &counter, sizeof got), 0);
  // The binding of one variable: the record, then the running values.
  ScriptDsp(0x8033, 0, Words().u16(2).u32(70000).u16(3).u32(123456));
  TBindTimer t{};
  uint32_t value2 = 0;
  ASSERT_EQ(ZOR_GetBindTimer(card(), &var, &t, &value2), 0u);
  EXPECT_EQ(Sent(), (std::vector<uint16_t>{0x8033, 9, 3}));
  EXPECT_EQ(t.delay, 70000u);
  EXPECT_EQ(t.inputVarId, 3);
  EXPECT_EQ(value2, 123456u);
}

}  // namespace
}  // namespace zor::test
