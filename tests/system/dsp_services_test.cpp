// The motion processor's card services against the virtual card: each
// export's request words, its outputs and its composed result.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "card_fixture.h"
#include "channel/card.h"
#include "system/sys.h"
#include "zor/zor.h"
#include "zor/zor_system.h"

namespace {

using zor::test::Rtn;

using zor::test::Requests;
using zor::test::Words;


// Outputs of the calls, reset to a pattern before every case so that an
// untouched output shows.
struct Outputs {
  uint16_t a = 0xAAAA, b = 0xBBBB;
  uint32_t t = 0xCCCCCCCC, m = 0xDDDDDDDD;
  double d = -1.0;
  int32_t i = 0x5A5A5A5A;
  int16_t v[4] = {0x1111, 0x1111, 0x1111, 0x1111};
};

// One row of the table: the scripted answer, the call, the request it must send and the result. A
// request has no place for a status: its parameters follow the command word directly.
struct DspCase {
  const char* what;
  uint16_t command;          // scripted: answer status and words after it
  uint32_t status;
  std::vector<uint16_t> answer;
  std::function<ApiRtn(Outputs&)> call;
  std::vector<uint16_t> request;  // the command word first
  ApiRtn rtn;
  std::function<void(const Outputs&)> check;
};

class DspServicesTest : public zor::test::CardFixture {
 protected:
  // Plays each row with cleared records and fresh outputs. Comparing with a list of one request
  // checks the number of requests and their words in one step, so a repeated or additional request
  // fails as well.
  void Run(const std::vector<DspCase>& cases) {
    for (const DspCase& c : cases) {
      SCOPED_TRACE(c.what);
      ScriptDsp(c.command, c.status, c.answer);
      ClearRecords();
      Outputs out;
      EXPECT_EQ(c.call(out), c.rtn);
      EXPECT_EQ(DspRequests(), Requests{c.request});
      c.check(out);
    }
  }
};

// Compares with a newly made Outputs, so the start patterns are kept in one place. Used for calls
// without outputs and for failing reads, which must leave the caller's variables alone.
const auto kUntouched = [](const Outputs& o) {
  const Outputs fresh;
  EXPECT_EQ(o.a, fresh.a);
  EXPECT_EQ(o.b, fresh.b);
  EXPECT_EQ(o.t, fresh.t);
  EXPECT_EQ(o.m, fresh.m);
  EXPECT_EQ(o.d, fresh.d);
  EXPECT_EQ(o.i, fresh.i);
  EXPECT_EQ(std::memcmp(o.v, fresh.v, sizeof o.v), 0);
};

TEST_F(DspServicesTest, EveryExportSendsItsRequestAndReadsItsAnswer) {
  // Values of 32 bits travel as two words, low word first: 0x00012345 is sent as 0x2345, 0x0001,
  // and -70000, which is 0xFFFEEE90, arrives as 0xEE90, 0xFFFE. Floats use the same order and are
  // widened to double; 12.5 and 0.25 are exact in both types, so they can be compared with
  // EXPECT_EQ.
  Run({
      {"SetEmgFilter", 0x0003, 0, {}, [](Outputs&) { return ZOR_SetEmgFilter(0, 3); }, {0x0003, 3}, 0, kUntouched},
      {"GetEmgFilter", 0x0004, 0, {7}, [](Outputs& o) { return ZOR_GetEmgFilter(0, &o.a); }, {0x0004}, 0,
       [](const Outputs& o) { EXPECT_EQ(o.a, 7); }},
      {"SetEmgTrigLevelInv", 0x0005, 0, {}, [](Outputs&) { return ZOR_SetEmgTrigLevelInv(0, 1); }, {0x0005, 1}, 0,
       kUntouched},
      {"GetEmgTrigLevelInv", 0x0006, 0, {1}, [](Outputs& o) { return ZOR_GetEmgTrigLevelInv(0, &o.a); }, {0x0006}, 0,
       [](const Outputs& o) { EXPECT_EQ(o.a, 1); }},
      {"GetEmgSts", 0x0007, 0, {0x8001}, [](Outputs& o) { return ZOR_GetEmgSts(0, &o.a); }, {0x0007}, 0,
       [](const Outputs& o) { EXPECT_EQ(o.a, 0x8001); }},
      {"SetEmgDoResetFlag", 0x0008, 0, {}, [](Outputs&) { return ZOR_SetEmgDoResetFlag(0, 1); }, {0x0008, 1}, 0,
       kUntouched},
      {"GetEmgDoResetFlag", 0x0009, 0, {1}, [](Outputs& o) { return ZOR_GetEmgDoResetFlag(0, &o.a); }, {0x0009}, 0,
       [](const Outputs& o) { EXPECT_EQ(o.a, 1); }},
      {"OpenWatchDog", 0x0010, 0, {}, [](Outputs&) { return ZOR_OpenWatchDog(0, 0x00012345); },
       Words(0x0010).u32(0x00012345), 0, kUntouched},
      {"FeedWatchDog", 0x0011, 0, {}, [](Outputs&) { return ZOR_FeedWatchDog(0); }, {0x0011}, 0, kUntouched},
      {"CloseWatchDog", 0x0012, 0, {}, [](Outputs&) { return ZOR_CloseWatchDog(0); }, {0x0012}, 0, kUntouched},
      // The float's two words, low word first: 12.5f is 0x41480000.
      {"GetCalcLoadRatio", 0x0020, 0, {0x0000, 0x4148}, [](Outputs& o) { return ZOR_GetCalcLoadRatio(0, &o.d); },
       {0x0020}, 0, [](const Outputs& o) { EXPECT_EQ(o.d, 12.5); }},
      {"ClearTime", 0x0021, 0, {}, [](Outputs&) { return ZOR_ClearTime(0, 2); }, {0x0021, 2}, 0, kUntouched},
      {"GetTime", 0x0022, 0, Words().u32(0x12345678).u32(0x009ABCDE),
       [](Outputs& o) { return ZOR_GetTime(0, 1, &o.t, &o.m); }, {0x0022, 1}, 0,
       [](const Outputs& o) {
         // Both outputs come from one answer of four words, the first value in words 0 and 1 and
         // the second in words 2 and 3.
         EXPECT_EQ(o.t, 0x12345678u);
         EXPECT_EQ(o.m, 0x009ABCDEu);
       }},
      {"GetMaxLoadRatio", 0x0024, 0, Words().f32(0.25f), [](Outputs& o) { return ZOR_GetMaxLoadRatio(0, &o.d); },
       {0x0024}, 0, [](const Outputs& o) { EXPECT_EQ(o.d, 0.25); }},
      {"ClearMaxLoadRatio", 0x0025, 0, {}, [](Outputs&) { return ZOR_ClearMaxLoadRatio(0); }, {0x0025}, 0,
       kUntouched},
      {"GetAddressValue", 0x0028, 0, {1, 0xFFFF, 3},
       [](Outputs& o) { return ZOR_GetAddressValue(0, 2, 0x00012345, 3, o.v); },
       Words(0x0028).u16(2).u32(0x00012345).u16(3), 0,
       [](const Outputs& o) {
         // The answer words are taken as signed, so 0xFFFF reads as -1. The fourth element keeps
         // its pattern because the count was 3.
         EXPECT_EQ(o.v[0], 1);
         EXPECT_EQ(o.v[1], -1);
         EXPECT_EQ(o.v[2], 3);
         EXPECT_EQ(o.v[3], 0x1111);
       }},
      {"GetAddressValue count 0", 0x0028, 0, {}, [](Outputs& o) { return ZOR_GetAddressValue(0, 2, 0x10, 0, o.v); },
       Words(0x0028).u16(2).u32(0x10).u16(0), 0, kUntouched},
      {"SetAddressValue", 0x0029, 0, {},
       [](Outputs&) {
         // Behind the command go the first argument, the address in two words, the count and then
         // the values: five words before the first value.
         const uint16_t values[] = {7, 8};
         return ZOR_SetAddressValue(0, 2, 0x00012345, 2, values);
       },
       {0x0029, 2, 0x2345, 0x0001, 2, 7, 8}, 0, kUntouched},
      {"GetResMax", 0x0030, 0, {64}, [](Outputs& o) { return ZOR_GetResMax(0, 31, &o.a); }, {0x0030, 31}, 0,
       [](const Outputs& o) { EXPECT_EQ(o.a, 64); }},
      {"GetResCount", 0x0031, 0, {3}, [](Outputs& o) { return ZOR_GetResCount(0, 5, &o.a); }, {0x0031, 5}, 0,
       [](const Outputs& o) { EXPECT_EQ(o.a, 3); }},
      {"GetHwSysPara", 0x0041, 0, {1000, 2}, [](Outputs& o) { return ZOR_GetHwSysPara(0, &o.a, &o.b); }, {0x0041}, 0,
       [](const Outputs& o) {
         EXPECT_EQ(o.a, 1000);
         EXPECT_EQ(o.b, 2);
       }},
      {"ResetSysPara", 0x0043, 0, {}, [](Outputs&) { return ZOR_ResetSysPara(0); }, {0x0043}, 0, kUntouched},
      {"SetUserVal", 0x4000, 0, {}, [](Outputs&) { return ZOR_SetUserVal(0, 3, -2); }, Words(0x4000).u16(3).i32(-2),
       0, kUntouched},
      {"GetUserVal", 0x4001, 0, Words().i32(-70000), [](Outputs& o) { return ZOR_GetUserVal(0, 3, &o.i); },
       {0x4001, 3}, 0, [](const Outputs& o) { EXPECT_EQ(o.i, -70000); }},
  });
}

TEST_F(DspServicesTest, CardStatusAndShortAnswersWriteNothing) {
  // An answer must be complete before an output is written: GetTime needs four words and gets one,
  // GetAddressValue asks for three and gets two, and both give ERR_DSP_READ with nothing stored. A
  // status of 0x10000 has a low half of 0, yet the result is 0x80000000 and not 0, since the
  // identifier remains in the high half. Data that comes along with a failing status is ignored.
  Run({
      // The card's status keeps only its low half, under the identifier.
      {"GetEmgFilter status", 0x0004, 0x00012345, {7}, [](Outputs& o) { return ZOR_GetEmgFilter(0, &o.a); },
       {0x0004}, Rtn(0x0203, 0x2345), kUntouched},
      {"SetUserVal status 65536", 0x4000, 0x10000, {}, [](Outputs&) { return ZOR_SetUserVal(0, 16, 1); },
       Words(0x4000).u16(16).i32(1), 0x80000000u, kUntouched},
      {"GetTime one word", 0x0022, 0, {5}, [](Outputs& o) { return ZOR_GetTime(0, 1, &o.t, &o.m); }, {0x0022, 1},
       Rtn(0x0402, ERR_DSP_READ), kUntouched},
      {"GetAddressValue short", 0x0028, 0, {1, 2}, [](Outputs& o) { return ZOR_GetAddressValue(0, 0, 0, 3, o.v); },
       Words(0x0028).u16(0).u32(0).u16(3), Rtn(0xF020, ERR_DSP_READ), kUntouched},
      {"GetUserVal status", 0x4001, 0x33, {1, 0}, [](Outputs& o) { return ZOR_GetUserVal(0, 99, &o.i); },
       {0x4001, 99}, Rtn(0x8001, 0x33), kUntouched},
  });
}

// Checks that fail send nothing.
TEST_F(DspServicesTest, RefusedCallsSendNothing) {
  uint32_t t = 0, m = 0;
  uint16_t u = 0;
  int32_t i = 0;
  int16_t v[4] = {};
  // Holds a single element, so the call with count 268 has to be refused before the values are
  // read.
  const uint16_t values[1] = {};
  struct Case {
    const char* what;
    ApiRtn got;
    ApiRtn want;
  };
  // Every call is made while the array is initialised, so the check for no requests after the loop
  // covers all rows. The counts are refused on both sides of the range for reads, -1 and 271, and
  // above it for writes, 268.
  const Case cases[] = {
      {"GetTime null time", ZOR_GetTime(0, 1, nullptr, &m), Rtn(0x0402, ERR_NULL_ARG)},
      {"GetTime null max", ZOR_GetTime(0, 1, &t, nullptr), Rtn(0x0402, ERR_NULL_ARG)},
      {"SetUserVal card 4", ZOR_SetUserVal(4, 0, 1), Rtn(0x8000, ERR_CARD_INDEX)},
      {"GetUserVal card 4", ZOR_GetUserVal(4, 0, &i), Rtn(0x8001, ERR_CARD_INDEX)},
      {"SetEmgFilter card -1", ZOR_SetEmgFilter(-1, 0), Rtn(0x0202, ERR_CARD_INDEX)},
      {"GetResMax card -1", ZOR_GetResMax(-1, 31, &u), Rtn(0x0500, ERR_CARD_INDEX)},
      {"GetResMax null", ZOR_GetResMax(0, 31, nullptr), Rtn(0x0500, ERR_NULL_ARG)},
      {"GetCalcLoadRatio null", ZOR_GetCalcLoadRatio(0, nullptr), Rtn(0x0400, ERR_NULL_ARG)},
      {"GetAddressValue count -1", ZOR_GetAddressValue(0, 0, 0, -1, v), Rtn(0xF020, ERR_COUNT_RANGE)},
      {"GetAddressValue count 271", ZOR_GetAddressValue(0, 0, 0, 271, v), Rtn(0xF020, ERR_COUNT_RANGE)},
      {"GetAddressValue null", ZOR_GetAddressValue(0, 0, 0, 1, nullptr), Rtn(0xF020, ERR_NULL_ARG)},
      {"SetAddressValue count 268", ZOR_SetAddressValue(0, 0, 0, 268, values), Rtn(0xF021, ERR_COUNT_RANGE)},
      {"SetAddressValue null", ZOR_SetAddressValue(0, 0, 0, 1, nullptr), Rtn(0xF021, ERR_NULL_ARG)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_TRUE(DspRequests().empty());
}

// The largest counts that one request and one answer carry go whole.
TEST_F(DspServicesTest, AddressValuesUpToTheMailboxLimits) {
  // The largest write fills the request completely: five leading words plus kAddressSetMax values
  // make DSP_CMD_WORD_MAX. If the leading words change, the limit has to change with them.
  std::vector<uint16_t> in(zor::kAddressSetMax);
  // Each value is different and none is 0, so a dropped, shifted or unfilled word shows in the
  // comparison.
  for (size_t k = 0; k < in.size(); ++k) in[k] = static_cast<uint16_t>(k + 1);
  EXPECT_EQ(ZOR_SetAddressValue(0, 1, 0x20, static_cast<uint16_t>(in.size()), in.data()), 0u);
  auto request = DspRequests();
  // Stops the test before request[0] is used if nothing was sent.
  ASSERT_EQ(request.size(), 1u);
  EXPECT_EQ(request[0].size(), static_cast<size_t>(DSP_CMD_WORD_MAX));
  EXPECT_EQ(std::vector<uint16_t>(request[0].begin() + 5, request[0].end()), in);

  std::vector<uint16_t> answer(zor::kAddressGetMax);
  for (size_t k = 0; k < answer.size(); ++k) answer[k] = static_cast<uint16_t>(1000 + k);
  ScriptDsp(0x0028, 0, answer);
  // One element more than the answer, set to -7, catches a write past the requested count.
  std::vector<int16_t> out(answer.size() + 1, -7);
  EXPECT_EQ(ZOR_GetAddressValue(0, 1, 0x20, static_cast<int16_t>(answer.size()), out.data()), 0u);
  for (size_t k = 0; k < answer.size(); ++k) ASSERT_EQ(out[k], static_cast<int16_t>(answer[k])) << k;
  EXPECT_EQ(out.back(), -7);
}

TEST_F(DspServicesTest, ClosedCardGivesItsCodeUnderTheIdentifier) {
  // With the card closed, a valid card number and valid pointers still give ERR_CARD_NOT_OPEN,
  // under the identifier of each export.
  zor::CardStateResetForTest();
  uint16_t u = 0;
  EXPECT_EQ(ZOR_SetEmgFilter(0, 1), Rtn(0x0202, ERR_CARD_NOT_OPEN));
  EXPECT_EQ(ZOR_GetResMax(0, 31, &u), Rtn(0x0500, ERR_CARD_NOT_OPEN));
  EXPECT_EQ(ZOR_GetHwSysPara(0, &u, &u), Rtn(0x0603, ERR_CARD_NOT_OPEN));
}

// The reads other families build on.
TEST_F(DspServicesTest, InternalReads) {
  ScriptDsp(0x0040, 0, {1, 2, 3, 4, 5, 6, 7, 8});
  // Scripted on the second motion processor, with other values than the first, so a read sent to
  // the wrong one is noticed.
  ScriptDsp(0x0232, 0, {11, 12, 13, 14, 15, 16, 17, 18}, 1);
  ScriptDsp(0x0401, 0, {2});
  uint16_t version[8] = {};
  // These functions return the bare code without an identifier, which is why the results are
  // compared with 0 and plain error codes instead of Rtn.
  ASSERT_EQ(zor::SysGetVersion(0, 4, version), 0);
  EXPECT_EQ(std::vector<uint16_t>(version, version + 8), (std::vector<uint16_t>{1, 2, 3, 4, 5, 6, 7, 8}));
  // Takes no type from the caller; the request checked below shows that it sends 5 by itself.
  ASSERT_EQ(zor::SysGetVersionPro(0, version), 0);
  EXPECT_EQ(version[0], 11);
  EXPECT_EQ(version[7], 18);
  uint16_t work = 0;
  ASSERT_EQ(zor::LocalGetBoardWorkSts(0, &work), 0);
  EXPECT_EQ(work, 2);
  // Each processor has its own record in order of sending, so the version read on the second one
  // does not appear between these two.
  EXPECT_EQ(DspRequests(0), (Requests{{0x0040, 4}, {0x0401}}));
  EXPECT_EQ(DspRequests(1), (Requests{{0x0232, 5}}));
  // Called after the records were compared, because their requests would otherwise be in the list
  // for the first processor.
  EXPECT_EQ(zor::SysSetEmgFilter(0, 9), 0);
  EXPECT_EQ(zor::SysSetEmgTrigLevelInv(0, 1), 0);
  EXPECT_EQ(zor::SysGetVersion(4, 1, version), ERR_CARD_INDEX);
  EXPECT_EQ(zor::LocalGetBoardWorkSts(0, nullptr), ERR_NULL_ARG);
}

}  // namespace
