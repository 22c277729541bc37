// Process I/O and the drives' axis calls: request words, counts refused on
// the host, answers that the card sends only sometimes, and the continuous
// probe data read in parts.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

using ::testing::ElementsAre;


// Checks calls against a scripted card in both directions: the words a call sends and what it
// makes of the answer. The table tests hold each call as a lambda and clear the records before
// each row, so that a row is judged by its own requests. They share the global arrays as source
// and target. ProbeDataTest installs a handler that keeps its place between requests, because one
// probe call may send several.
class EcatIoTest : public CardFixture {};

// The lambda binds all arguments, which lets calls of different signatures share one table.
struct RequestCase {
  const char* name;
  std::function<ApiRtn()> call;
  std::vector<uint16_t> words;  // command word first
};

// Each array is longer than the largest count tried on it, 271, 136 and 33, so even a bad count
// that slipped through would stay inside.
uint16_t u16s[300];
int32_t i32s[200];
float f32s[40];

TEST_F(EcatIoTest, RequestWords) {
  // Gives every element its own value, so a wrong order or start shows: 0x100, 0x101 and on; -1,
  // -2 and on; 0, 0.5, 1, 1.5.
  for (int k = 0; k < 4; ++k) u16s[k] = static_cast<uint16_t>(0x100 + k), i32s[k] = -k - 1, f32s[k] = 0.5f * k;
  // Two rows send 1.5f, which is 0x3FC00000. The first spells out its words, 0 and then 0x3FC0,
  // and so pins down the low word first without the f32 helper.
  const std::vector<RequestCase> cases = {
      {"SetEcatDoBitInverse", [] { return ZOR_SetEcatDoBitInverse(0, 3, 1, 250); }, Words(0x124).u16(3).u16(1).u16(250)},
      {"SetEcatRegOutVal", [] { return ZOR_SetEcatRegOutVal(0, 2, 1.5f); }, Words(0x144).u16(2).u16(0).u16(0x3FC0)},
      {"SetEcatOutReg32Val", [] { return ZOR_SetEcatOutReg32Val(0, 2, 1.5f); }, Words(0x144).u16(2).f32(1.5f)},
      {"SetEcatDo", [] { return ZOR_SetEcatDo(0, 1, u16s, 2); }, Words(0x134).u16(1).u16(2).u16(0x100).u16(0x101)},
      {"SetEcatDa", [] { return ZOR_SetEcatDa(0, -1, u16s, 1); }, Words(0x149).i16(-1).u16(1).u16(0x100)},
      {"SetEcatOutReg32", [] { return ZOR_SetEcatOutReg32(0, 4, f32s, 2); }, Words(0x14C).u16(4).u16(2).f32(0).f32(0.5f)},
      {"SetEcatEncPos", [] { return ZOR_SetEcatEncPos(0, 1, i32s, 2); }, Words(0x1D2).u16(1).u16(2).i32(-1).i32(-2)},
      {"SetEcatEncDir empty", [] { return ZOR_SetEcatEncDir(0, 1, u16s, 0); }, Words(0x1D0).u16(1).u16(0)},
      {"StartEcatAxCsvPrf", [] { return ZOR_StartEcatAxCsvPrf(0, 7, -100000, 5000, 2); },
       Words(0x1A0).u16(7).i32(-100000).i32(5000).u16(2)},
      {"SetEcatAxDo", [] { return ZOR_SetEcatAxDo(0, 7, 0x12345678); }, Words(0x183).u16(7).u32(0x12345678)},
      {"StartEcatAxTorqPrf", [] { return ZOR_StartEcatAxTorqPrf(0, 7, 300, 20); }, Words(0x1B0).u16(7).u16(300).u16(20)},
      {"SetEcatAxProbeContinousCount", [] { return ZOR_SetEcatAxProbeContinousCount(0, 7, u16s); },
       Words(0x1E8).u16(7).u16(0x100).u16(0x101).u16(0x102).u16(0x103)},
      {"StartEcatAxCSPHoming", [] { return ZOR_StartEcatAxCSPHoming(0, 7, 35, 1, -1, 10.0, 2.0, 100.0, -5.0); },
       Words(0x162).u16(7).u16(35).u16(1).i16(-1).f64(10.0).f64(2.0).f64(100.0).f64(-5.0)},
  };
  for (const RequestCase& c : cases) {
    SCOPED_TRACE(c.name);
    ClearRecords();
    EXPECT_EQ(c.call(), 0u);
    // Comparing the full list also fails a call that sends a second request.
    EXPECT_EQ(DspRequests(), (Requests{c.words}));
  }
}

// Each count at its limits: the last good one is sent, the first bad one and
// 0 are refused before anything is sent.
TEST_F(EcatIoTest, CountsAreRefusedWholeAboveWhatTheyMayCarry) {
  // zeroRefused is false where a count of 0 is not checked here; the empty ZOR_SetEcatEncDir above
  // shows such a request being sent.
  struct Limit {
    const char* name;
    std::function<ApiRtn(int16_t)> call;
    uint16_t id;
    int16_t good, bad;
    bool zeroRefused;
  };
  // The encoder limits follow from the words carried. A write of 269 values plus command, index
  // and count makes 272 words; 134 two-word values make 271, and 135 would make 273. Reads carry
  // 270 words of values, thus 270 single or 135 double ones.
  const std::vector<Limit> limits = {
      {"GetEcatDi", [](int16_t n) { return ZOR_GetEcatDi(0, 0, reinterpret_cast<int16_t*>(u16s), n); }, 0x1410, 128, 129, true},
      {"SetEcatDo", [](int16_t n) { return ZOR_SetEcatDo(0, 0, u16s, n); }, 0x1411, 128, 129, true},
      {"GetEcatAd", [](int16_t n) { return ZOR_GetEcatAd(0, 0, u16s, n); }, 0x1430, 64, 65, true},
      {"SetEcatRegOut", [](int16_t n) { return ZOR_SetEcatRegOut(0, 0, f32s, n); }, 0x1436, 32, 33, true},
      {"GetEcatRegOut", [](int16_t n) { return ZOR_GetEcatRegOut(0, 0, f32s, n); }, 0x1435, 32, 33, true},
      {"SetEcatEncDir", [](int16_t n) { return ZOR_SetEcatEncDir(0, 0, u16s, n); }, 0x1440, 269, 270, false},
      {"GetEcatEncDir", [](int16_t n) { return ZOR_GetEcatEncDir(0, 0, u16s, n); }, 0x1441, 270, 271, false},
      {"SetEcatEncPos", [](int16_t n) { return ZOR_SetEcatEncPos(0, 0, i32s, n); }, 0x1442, 134, 135, false},
      {"GetEcatEncVel", [](int16_t n) { return ZOR_GetEcatEncVel(0, 0, i32s, n); }, 0x1445, 135, 136, false},
      {"GetEcatAxActTorq", [](int16_t n) { return ZOR_GetEcatAxActTorq(0, 0, reinterpret_cast<int16_t*>(u16s), n); },
       0x1721, 270, 271, true},
  };
  // Full answers, so that a good count reads all its values back.
  for (uint16_t cmd : {0x133, 0x148, 0x14D, 0x1D1, 0x1D5, 0x1B1}) ScriptDsp(cmd, 0, std::vector<uint16_t>(270, 1));
  for (const Limit& l : limits) {
    SCOPED_TRACE(l.name);
    ClearRecords();
    EXPECT_EQ(l.call(l.bad), Rtn(l.id, ERR_COUNT_RANGE));
    if (l.zeroRefused) {
      EXPECT_EQ(l.call(0), Rtn(l.id, ERR_COUNT_RANGE));
    }
    // Has to stand before the good call, which does send a request.
    EXPECT_TRUE(DspRequests().empty());
    EXPECT_EQ(l.call(l.good), 0u);
    EXPECT_EQ(DspRequests().size(), 1u);
  }
}

TEST_F(EcatIoTest, ArrayReadsTakeTheirValuesLowWordFirst) {
  ScriptDsp(0x14B, 0, Words().f32(1.5f).f32(-2.0f));
  // The 9 lies past the count of 2 and must survive; 99 does the same for the positions below.
  float regs[3] = {0, 0, 9};
  ASSERT_EQ(ZOR_GetEcatInReg32(0, 5, regs, 2), 0u);
  EXPECT_THAT(regs, ElementsAre(1.5f, -2.0f, 9));
  ClearRecords();
  ScriptDsp(0x1D3, 0, Words().i32(-2).i32(0x12345678).i32(7));
  int32_t pos[4] = {0, 0, 0, 99};
  ASSERT_EQ(ZOR_GetEcatEncPos(0, 1, pos, 3), 0u);
  EXPECT_THAT(pos, ElementsAre(-2, 0x12345678, 7, 99));
  EXPECT_EQ(DspRequests(), (Requests{Words(0x1D3).u16(1).u16(3)}));
  // A count of 0 or below reads nothing.
  ClearRecords();
  EXPECT_EQ(ZOR_GetEcatEncPos(0, 1, pos, -1), 0u);
  // The negative count still goes to the card, as the word 0xFFFF, and the call succeeds without
  // touching pos.
  EXPECT_EQ(DspRequests(), (Requests{Words(0x1D3).u16(1).i16(-1)}));
  EXPECT_EQ(pos[0], -2);
}

TEST_F(EcatIoTest, CaptureStatusPositionsOnlyBehindASetStatus) {
  // Start values that differ from the answer show what was stored: status 9 becomes 0, while 11
  // and 12 stay although the card sent 5 and 6.
  uint16_t sts = 9;
  uint32_t pos = 11, neg = 12;
  ScriptDsp(0x1C2, 0, Words().u16(0).u32(5).u32(6));
  ASSERT_EQ(ZOR_GetEcatAxCaptStatus(0, 2, &sts, &pos, &neg), 0u);
  EXPECT_EQ(sts, 0);
  EXPECT_EQ(pos, 11u);
  EXPECT_EQ(neg, 12u);
  ScriptDsp(0x1C2, 0, Words().u16(3).u32(5).u32(0xFFFFFFFE));
  ASSERT_EQ(ZOR_GetEcatAxCaptStatus(0, 2, &sts, &pos, &neg), 0u);
  EXPECT_EQ(sts, 3);
  EXPECT_EQ(pos, 5u);
  EXPECT_EQ(neg, 0xFFFFFFFEu);
  // A set status without its positions is a short answer.
  ScriptDsp(0x1C2, 0, Words().u16(1).u32(5));
  EXPECT_EQ(ZOR_GetEcatAxCaptStatus(0, 2, &sts, &pos, &neg), Rtn(0x1752, ERR_DSP_READ));
  // The answer has three words where a set status needs five. The status keeps its 3 from the call
  // before, so the length is checked before it is stored.
  EXPECT_EQ(sts, 3);
}

// The card answers the probe data in parts; answer k holds parts[k] values.
class ProbeDataTest : public CardFixture {
 protected:
  // Each call starts again at the first part and at value 1. An answer is a count word followed by
  // that many 32-bit values, and once the parts are used up the count is 0.
  void Answers(std::vector<uint16_t> parts) {
    // The card copies its handlers: the position lives outside.
    auto state = std::make_shared<std::pair<size_t, uint32_t>>(0, 1);
    Sim().OnDsp(0x1EA, [parts, state](const sim::DspRequest&) {
      auto& [k, next] = *state;
      const uint16_t n = k < parts.size() ? parts[k++] : 0;
      Words w;
      w.u16(n);
      for (uint16_t i = 0; i < n; ++i) w.u32(next++);
      return sim::DspAnswer{0, w.vec()};
    });
  }
};

TEST_F(ProbeDataTest, RequestsUntilEveryValueCameAndStoresThemInOrder) {
  Answers({40, 40, 20});
  std::vector<uint32_t> data(101, 0);
  ASSERT_EQ(ZOR_GetEcatAxProbeContinousData(0, 4, 2, data.data(), 100), 0u);
  // Each request asks for what is still open: 100, then 60 after 40 values, then 20 after 80.
  EXPECT_EQ(DspRequests(), (Requests{Words(0x1EA).u16(4).u16(2).u16(100), Words(0x1EA).u16(4).u16(2).u16(60),
                                     Words(0x1EA).u16(4).u16(2).u16(20)}));
  // The handler numbers its values from 1 across answers, so a gap or an overlap between parts
  // would show here.
  for (uint32_t k = 0; k < 100; ++k) ASSERT_EQ(data[k], k + 1);
  EXPECT_EQ(data[100], 0u);
}

TEST_F(ProbeDataTest, ACardThatOffersTooMuchOrNothingEndsTheCall) {
  std::vector<uint32_t> data(200, 0);
  // After 10 of 30 values 20 are open, and an answer of 30 is refused whole: data[10] stays 0
  // instead of becoming 11.
  Answers({10, 30});
  EXPECT_EQ(ZOR_GetEcatAxProbeContinousData(0, 4, 0, data.data(), 30), Rtn(0x1765, ERR_DSP_READ));
  EXPECT_EQ(data[10], 0u);  // nothing of the answer past the count
  ClearRecords();
  // An empty answer while 20 values are open ends the call after the second request; otherwise it
  // could ask forever.
  Answers({10, 0});
  EXPECT_EQ(ZOR_GetEcatAxProbeContinousData(0, 4, 0, data.data(), 30), Rtn(0x1765, ERR_COUNT_RANGE));
  EXPECT_EQ(DspRequests().size(), 2u);
  ClearRecords();
  // The parts are used up, so the card answers 0 again, but with nothing open that is a success.
  EXPECT_EQ(ZOR_GetEcatAxProbeContinousData(0, 4, 0, data.data(), 0), 0u);  // one request, nothing asked for
  EXPECT_EQ(DspRequests().size(), 1u);
  // Replaces the handler with a plain error; the card's code 0x44 comes back under the call's own
  // id.
  ScriptDsp(0x1EA, 0x44);
  EXPECT_EQ(ZOR_GetEcatAxProbeContinousData(0, 4, 0, data.data(), 5), Rtn(0x1765, 0x44));
}

}  // namespace
}  // namespace zor::test
