// The communication processor's card services against the virtual card:
// each export's Arm frame, its outputs and its composed result; versions by
// type, the hardware type, the port-link rule and the status-area reads.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "card_fixture.h"
#include "channel/card.h"
#include "system/sys.h"
#include "zor/zor.h"
#include "zor/zor_system.h"

namespace {

using zor::test::Rtn;

using zor::test::Requests;


// Each field starts from a recognisable pattern, so a check can tell an output the call left alone
// from one it wrote. Run makes a fresh object for every case.
struct Outputs {
  uint16_t a = 0xAAAA, b = 0xBBBB;
  int16_t s = 0x1111;
  uint32_t t = 0xCCCCCCCC, m = 0xDDDDDDDD;
  uint32_t w[2] = {0xEEEEEEEE, 0xEEEEEEEE};
  uint8_t bytes[16];
  uint8_t ip[4];
  Outputs() {
    std::memset(bytes, 0x77, sizeof bytes);
    std::memset(ip, 0x77, sizeof ip);
  }
};

// One row of the table: the scripted answer, the call, the frame it must post and the result. Data
// word 0 belongs to the status and goes out as 0, so arguments and answers both start at data word
// 1. SetAxNum(0, 16), for example, posts {0, 16}, and wordCount counts that leading word.
struct ArmCase {
  const char* what;
  uint32_t command;  // scripted: answer status (data word 0) and data words 1..
  uint32_t status;
  std::vector<uint32_t> answer;
  std::function<ApiRtn(Outputs&)> call;
  uint32_t wordCount;            // the frame as posted
  std::vector<uint32_t> words;   // data words 0..N-1
  ApiRtn rtn;
  std::function<void(const Outputs&)> check;
};

// For calls without outputs, where the frame and the result are all there is to compare.
const auto kNothing = [](const Outputs&) {};

class ArmServicesTest : public zor::test::CardFixture {
 protected:
  // Plays each row against the virtual card. The records are cleared just before the call, so the
  // one frame expected afterwards is this row's own and not left from the row before.
  void Run(const std::vector<ArmCase>& cases) {
    for (const ArmCase& c : cases) {
      SCOPED_TRACE(c.what);
      ScriptArm(c.command, c.status, c.answer);
      ClearRecords();
      Outputs out;
      EXPECT_EQ(c.call(out), c.rtn);
      const auto frames = ArmRequests();
      // Guards the frames[0] reads below. A failure returns from Run, so the rows after this one
      // are not played.
      ASSERT_EQ(frames.size(), 1u);
      EXPECT_EQ(frames[0].command, c.command);
      EXPECT_EQ(frames[0].wordCount, c.wordCount);
      EXPECT_EQ(frames[0].words(), c.words);
      // These services carry their data in the frame's words and use no bulk data.
      EXPECT_EQ(frames[0].bulkLength, 0u);
      c.check(out);
    }
  }
};

TEST_F(ArmServicesTest, EveryCommandExportSendsItsFrameAndReadsItsAnswer) {
  // A 16-bit output takes the low half of its answer word: 0x0001FFFF reads as -1 in an int16_t
  // and 0x10020 as 0x20. The set bits above the low half are there to show the cut. A read posts
  // zeros in the words that the answer will fill, and negative arguments go out sign-extended, so
  // -4 becomes 0xFFFFFFFC.
  Run({
      {"GetMasterCfgXml", 0x0108, 0, {0x0001FFFF}, [](Outputs& o) { return ZOR_GetMasterCfgXml(0, &o.s); }, 2,
       {0, 0}, 0, [](const Outputs& o) { EXPECT_EQ(o.s, -1); }},
      {"GetHwCfgXml", 0x0109, 0, {1000, 0x5}, [](Outputs& o) { return ZOR_GetHwCfgXml(0, &o.a, &o.b); }, 4,
       {0, 0, 0, 0}, 0,
       [](const Outputs& o) {
         // Data word 1 is the first output; data word 2 holds the bits that are mapped to a type,
         // here 0x5.
         EXPECT_EQ(o.a, 1000);
         EXPECT_EQ(o.b, ZOR_HW_ECAT_AND_LOCAL);
       }},
      {"GetArmIfConfig", 0x0112, 0, {0x44332211, 0xAA996655, 0x0000CCBB},
       [](Outputs& o) { return ZOR_GetArmIfConfig(0, o.bytes, o.ip); }, 7, {0, 0, 0, 0, 0, 0, 0}, 0,
       [](const Outputs& o) {
         // The bytes lie low byte first and run on across the words: 0x44332211 gives 0x11 to
         // 0x44, then the low half of 0xAA996655 gives 0x55 and 0x66. The seventh byte is still
         // the 0x77 fill of Outputs, which shows that six are written.
         EXPECT_EQ(std::vector<uint8_t>(o.bytes, o.bytes + 7),
                   (std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77}));
         // The second address begins in the middle of a word: 0x99 and 0xAA are the high half of
         // data word 2, 0xBB and 0xCC the low half of data word 3.
         EXPECT_EQ(std::vector<uint8_t>(o.ip, o.ip + 4), (std::vector<uint8_t>{0x99, 0xAA, 0xBB, 0xCC}));
       }},
      {"PrintLogConfig", 0x0116, 0, {}, [](Outputs&) { return ZOR_PrintLogConfig(0, 1, -1, 3, -4); }, 5,
       {0, 1, 0xFFFFFFFF, 3, 0xFFFFFFFC}, 0, kNothing},
      {"FixubiKeldata", 0x0118, 0, {}, [](Outputs&) { return ZOR_FixubiKeldata(0); }, 1, {0}, 0, kNothing},
      {"SetBoardCfg", 0x011C, 0, {}, [](Outputs&) { return ZOR_SetBoardCfg(0, 1, 0x80000002, 3); }, 4,
       {0, 1, 0x80000002, 3}, 0, kNothing},
      {"GetBoardCfg", 0x011D, 0, {7, 0x11, 0x22}, [](Outputs& o) { return ZOR_GetBoardCfg(0, 7, &o.t, &o.m); }, 4,
       {0, 7, 0, 0}, 0,
       [](const Outputs& o) {
         // Data word 1 carries the 7 that was asked for, so the two outputs come from data words 2
         // and 3.
         EXPECT_EQ(o.t, 0x11u);
         EXPECT_EQ(o.m, 0x22u);
       }},
      {"UpdateSysFw", 0x0121, 0, {}, [](Outputs&) { return ZOR_UpdateSysFw(0, -1); }, 2, {0, 0xFFFFFFFF}, 0,
       kNothing},
      {"GetUpdateSysFwSts", 0x0122, 0, {0x10003, 42},
       [](Outputs& o) { return ZOR_GetUpdateSysFwSts(0, &o.a, &o.t); }, 3, {0, 0, 0}, 0,
       [](const Outputs& o) {
         // 0x10003 is cut to 3 for the 16-bit output, while the second output keeps its whole
         // word.
         EXPECT_EQ(o.a, 3);
         EXPECT_EQ(o.t, 42u);
       }},
      {"GetWaitRstTime", 0x0124, 0, {5000}, [](Outputs& o) { return ZOR_GetWaitRstTime(0, &o.t); }, 2, {0, 0}, 0,
       [](const Outputs& o) { EXPECT_EQ(o.t, 5000u); }},
      {"GetAxNum", 0x0126, 0, {0x10020}, [](Outputs& o) { return ZOR_GetAxNum(0, &o.a); }, 2, {0, 0}, 0,
       [](const Outputs& o) { EXPECT_EQ(o.a, 0x20); }},
      {"SetAxNum", 0x0127, 0, {}, [](Outputs&) { return ZOR_SetAxNum(0, 16); }, 2, {0, 16}, 0, kNothing},
      {"SetFactoryMac", 0x0128, 0, {},
       [](Outputs&) {
         // The two words are posted as they are, with no reordering of bytes.
         const uint32_t mac[2] = {0x11223344, 0x5566};
         return ZOR_SetFactoryMac(0, mac);
       },
       3, {0, 0x11223344, 0x5566}, 0, kNothing},
      {"GetFactoryMac", 0x0129, 0, {0x11223344, 0x5566}, [](Outputs& o) { return ZOR_GetFactoryMac(0, o.w); }, 3,
       {0, 0, 0}, 0,
       [](const Outputs& o) {
         EXPECT_EQ(o.w[0], 0x11223344u);
         EXPECT_EQ(o.w[1], 0x5566u);
       }},
      {"SetFactoryCode", 0x012A, 0, {},
       [](Outputs&) {
         uint8_t code[16];
         // The bytes 1 to 16 are packed four to a word, low byte first, so 1, 2, 3, 4 become
         // 0x04030201. Distinct values make a swapped byte or word visible.
         for (int k = 0; k < 16; ++k) code[k] = static_cast<uint8_t>(k + 1);
         return ZOR_SetFactoryCode(0, code);
       },
       5, {0, 0x04030201, 0x08070605, 0x0C0B0A09, 0x100F0E0D}, 0, kNothing},
      {"GetFactoryCode", 0x012B, 0, {0x04030201, 0x08070605, 0x0C0B0A09, 0x100F0E0D},
       [](Outputs& o) { return ZOR_GetFactoryCode(0, o.bytes); }, 5, {0, 0, 0, 0, 0}, 0,
       [](const Outputs& o) {
         // The reverse of the packing in SetFactoryCode: 0x04030201 unpacks to 1, 2, 3, 4.
         for (int k = 0; k < 16; ++k) EXPECT_EQ(o.bytes[k], k + 1) << k;
       }},
      // The card's status: low half under the identifier, outputs untouched;
      // the factory calls share one identifier.
      {"GetAxNum status", 0x0126, 0x1008F, {0x20}, [](Outputs& o) { return ZOR_GetAxNum(0, &o.a); }, 2, {0, 0},
       Rtn(0xF124, 0x008F), [](const Outputs& o) { EXPECT_EQ(o.a, 0xAAAA); }},
      {"GetFactoryMac status", 0x0129, 5, {1, 2}, [](Outputs& o) { return ZOR_GetFactoryMac(0, o.w); }, 3,
       {0, 0, 0}, Rtn(0xF002, 5), [](const Outputs& o) { EXPECT_EQ(o.w[0], 0xEEEEEEEEu); }},
      {"SetBoardCfg status", 0x011C, 0x40, {}, [](Outputs&) { return ZOR_SetBoardCfg(0, 1, 2, 3); }, 4,
       {0, 1, 2, 3}, Rtn(0x0010, 0x40), kNothing},
  });
}

// Data by kind: ZOR_FunA0 sizes its frame by the kind, ZOR_FunA1 always
// sends 8 words and takes the kind's data from the answer.
TEST_F(ArmServicesTest, FunA0AndFunA1CarryTheirKindsData) {
  // A kind, the bytes handed in, and the frame they must make. n counts the status word, the kind
  // and the data words, so kind 2 with 16 bytes gives 2 + 4 = 6.
  struct A0 {
    uint32_t kind;
    std::vector<uint8_t> data;
    uint32_t n;
    std::vector<uint32_t> words;
  };
  // The kinds 0 to 3 take 1, 6, 16 and 4 bytes, packed low byte first; a last word that is not
  // full is padded with zeros, as 0x06, 0x05 become 0x0506. Kind 9 is unknown: its frame still
  // goes out, with the kind and no data.
  const A0 a0[] = {
      {0, {0xAB}, 3, {0, 0, 0xAB}},
      {1, {0x04, 0x03, 0x02, 0x01, 0x06, 0x05}, 4, {0, 1, 0x01020304, 0x0506}},
      {2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 6,
       {0, 2, 0x04030201, 0x08070605, 0x0C0B0A09, 0x100F0E0D}},
      {3, {0x78, 0x56, 0x34, 0x12}, 3, {0, 3, 0x12345678}},
      {9, {0xFF}, 2, {0, 9}},
  };
  for (const A0& c : a0) {
    ClearRecords();
    std::vector<uint8_t> data = c.data;
    // The filler would show in a word built from too many bytes: kind 0 would post 0xFFFFFFAB
    // instead of 0xAB.
    data.resize(16, 0xFF);  // never sent past the kind's size
    EXPECT_EQ(ZOR_FunA0(0, c.kind, data.data()), 0u) << c.kind;
    const auto frames = ArmRequests();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].command, 0x011Eu);
    EXPECT_EQ(frames[0].wordCount, c.n) << c.kind;
    EXPECT_EQ(frames[0].words(), c.words) << c.kind;
  }

  // Data word 1 is the kind and the data starts at data word 2. Kind 1 takes six bytes, so the
  // high half of 0x00000506 and the whole last word must not reach the caller.
  ScriptArm(0x011F, 0, {1, 0x01020304, 0x00000506, 0xFFFFFFFF});
  ClearRecords();
  uint8_t out[8];
  std::memset(out, 0x77, sizeof out);
  EXPECT_EQ(ZOR_FunA1(0, 1, out), 0u);
  // The two trailing 0x77 are the fill from before the call: nothing is written past the kind's
  // six bytes.
  EXPECT_EQ(std::vector<uint8_t>(out, out + 8), (std::vector<uint8_t>{0x04, 0x03, 0x02, 0x01, 0x06, 0x05, 0x77, 0x77}));
  ASSERT_EQ(ArmRequests().size(), 1u);
  EXPECT_EQ(ArmRequests()[0].wordCount, 8u);
  EXPECT_EQ(ArmRequests()[0].words(), (std::vector<uint32_t>{0, 1, 0, 0, 0, 0, 0, 0}));
  std::memset(out, 0x77, sizeof out);
  // The scripted answer still names kind 1, so the untouched buffer shows that the argument, not
  // the answer, decides how much is copied.
  EXPECT_EQ(ZOR_FunA1(0, 7, out), 0u);
  EXPECT_EQ(out[0], 0x77);  // an unknown kind writes nothing
  EXPECT_EQ(ZOR_FunA0(0, 0, nullptr), Rtn(0x0012, ERR_NULL_ARG));
  EXPECT_EQ(ZOR_FunA1(5, 0, out), Rtn(0x0013, ERR_CARD_INDEX));
}

// Bits 0 and 2 decide the type: both give ECAT and local, one alone gives that one, neither gives
// none. 0xA sets just bits 1 and 3, which shows that other bits do not count.
TEST_F(ArmServicesTest, HardwareTypeMapping) {
  struct Case {
    uint32_t bits;
    uint16_t type;
  };
  for (const Case c : {Case{0x5, ZOR_HW_ECAT_AND_LOCAL}, Case{0x1, ZOR_HW_ECAT_ONLY}, Case{0x4, ZOR_HW_LOCAL_ONLY},
                       Case{0x0, ZOR_HW_NONE}, Case{0xA, ZOR_HW_NONE}}) {
    ScriptArm(0x0109, 0, {250, c.bits});
    // The odd start value makes sure that a type of "none" was really written and not just left
    // over.
    uint16_t cycle = 0, type = 0x1234;
    // The internal call returns a bare code; the export adds the identifier, as the refused calls
    // below show.
    EXPECT_EQ(zor::SysGetHwCfg(0, &cycle, &type), 0);
    EXPECT_EQ(type, c.type) << c.bits;
    EXPECT_EQ(cycle, 250);
  }
  uint16_t cycle = 0, type = 0;
  EXPECT_EQ(ZOR_GetHwCfgXml(-1, &cycle, &type), Rtn(0x0606, ERR_CARD_INDEX));
  EXPECT_EQ(ZOR_GetHwCfgXml(0, nullptr, &type), Rtn(0x0606, ERR_NULL_ARG));
}

// Bits 0 and 1 are the links; bit 2 says the local board is up (work
// state 1, 2 or 3), whichever form read the link word.
TEST_F(ArmServicesTest, PortLinksWithTheBoardWorkState) {
  // The wanted value is (link & 3), plus 4 when the work state is 1, 2 or 3. Link 0x0007 with
  // state 0 gives 0x0003, because the card's own bit 2 is dropped; 0xFFF8 with state 1 gives
  // 0x0004, from the board alone.
  struct Case {
    uint32_t link;
    uint16_t work;
    uint16_t want;
  };
  const Case cases[] = {{0x0007, 2, 0x0007}, {0x0007, 0, 0x0003}, {0xFFF8, 1, 0x0004}, {0x0002, 3, 0x0006},
                        {0x0001, 4, 0x0001}};
  Sim().SetHeartbeatRunning(false);
  for (const Case& c : cases) {
    // The same link word is placed in both sources, the command's answer and the status area at
    // 0x2100, so the two forms must agree.
    ScriptArm(0x010A, 0, {c.link});
    Sim().Write32(0x2100, c.link);
    ScriptDsp(0x0401, 0, {c.work});
    ClearRecords();
    uint16_t viaCommand = 0xAAAA, viaStatusArea = 0xAAAA;
    EXPECT_EQ(ZOR_GetHwPortLinkSts(0, &viaCommand), 0u);
    EXPECT_EQ(ZOR_GetHwPortLinkStsEx(0, &viaStatusArea), 0u);
    EXPECT_EQ(viaCommand, c.want) << std::hex << c.link << " " << c.work;
    EXPECT_EQ(viaStatusArea, c.want) << std::hex << c.link << " " << c.work;
    ASSERT_EQ(ArmRequests().size(), 1u);  // the Ex form reads the status area
    EXPECT_EQ(ArmRequests()[0].command, 0x010Au);
    EXPECT_EQ(ArmRequests()[0].wordCount, 3u);
    // Each form asks the motion processor for the work state once, hence two requests against a
    // single Arm frame.
    EXPECT_EQ(DspRequests(), (Requests{{0x0401}, {0x0401}}));
  }
  // A failing board read is the result; the links stay in bits 0 and 1.
  ScriptArm(0x010A, 0, {0x000F});
  ScriptDsp(0x0401, 0x77);
  uint16_t links = 0;
  // The link read succeeded, so its bits are stored although the call fails: 0x000F & 3 is 0x0003.
  EXPECT_EQ(ZOR_GetHwPortLinkSts(0, &links), Rtn(0x0607, 0x77));
  EXPECT_EQ(links, 0x0003);
  ScriptArm(0x010A, 0x66);
  // The board read is still scripted to fail with 0x77, yet 0x66 comes back: the error of the link
  // read, which comes first, is the one reported.
  EXPECT_EQ(ZOR_GetHwPortLinkSts(0, &links), Rtn(0x0607, 0x66));
  EXPECT_EQ(ZOR_GetHwPortLinkStsEx(4, &links), Rtn(0x0608, ERR_CARD_INDEX));
}

TEST_F(ArmServicesTest, VersionByTypeReachesTheRightProcessor) {
  // The version words start at data word 2; 0xFFFF in data word 1, where the request has the type,
  // must not appear in the output.
  std::vector<uint32_t> arm = {0xFFFF};  // data word 1, then 12 version words
  // The 0x10000 in each word is there to be cut off: 0x10064 must arrive as 100.
  for (uint32_t k = 0; k < 12; ++k) arm.push_back(0x10000 + 100 + k);
  ScriptArm(0x0110, 0, arm);
  ScriptDsp(0x0040, 0, {1, 2, 3, 4, 5, 6, 7, 8});
  // The last argument picks the second motion processor, which answers for type 5.
  ScriptDsp(0x0232, 0, {51, 52, 53, 54, 55, 56, 57, 58}, 1);

  // These types go to the communication processor. The frame has 14 words: the status, the type
  // and room for 12 version words.
  for (int16_t type : {0, 2, 11, 12, 20, 21, 22, 23}) {
    ClearRecords();
    uint16_t v[12] = {};
    ASSERT_EQ(ZOR_GetVersion(0, type, v), 0u) << type;
    for (int k = 0; k < 12; ++k) EXPECT_EQ(v[k], 100 + k) << type;  // each word cut to 16 bits
    const auto frames = ArmRequests();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].command, 0x0110u);
    EXPECT_EQ(frames[0].wordCount, 14u);
    std::vector<uint32_t> want(14, 0);
    want[1] = static_cast<uint32_t>(type);
    EXPECT_EQ(frames[0].words(), want);
    // A request sent to another processor as well would not change the output, so its absence is
    // checked separately.
    EXPECT_TRUE(DspRequests(0).empty());
    EXPECT_TRUE(DspRequests(1).empty());
  }
  // These types go to the first motion processor, with the type as the request's one parameter.
  for (int16_t type : {1, 4, 6}) {
    ClearRecords();
    uint16_t v[12] = {};
    ASSERT_EQ(ZOR_GetVersion(0, type, v), 0u) << type;
    // Eight words are answered; the ninth stays 0, as the test set it, so nothing is written
    // beyond them.
    EXPECT_EQ(std::vector<uint16_t>(v, v + 9), (std::vector<uint16_t>{1, 2, 3, 4, 5, 6, 7, 8, 0})) << type;
    EXPECT_EQ(DspRequests(0), (Requests{{0x0040, static_cast<uint16_t>(type)}}));
    EXPECT_TRUE(DspRequests(1).empty());
    EXPECT_TRUE(ArmRequests().empty());
  }
  {
    ClearRecords();
    uint16_t v[12] = {};
    ASSERT_EQ(ZOR_GetVersion(0, 5, v), 0u);
    EXPECT_EQ(v[0], 51);
    EXPECT_EQ(v[7], 58);
    // Type 5 uses another command and the other motion processor, but still sends its type along.
    EXPECT_EQ(DspRequests(1), (Requests{{0x0232, 5}}));
    EXPECT_TRUE(DspRequests(0).empty());
    EXPECT_TRUE(ArmRequests().empty());
  }
  // Cleared once for the whole loop: the two checks after it then cover every refused type
  // together.
  ClearRecords();
  for (int16_t type : {7, 8, 9, 10, 13, 19, 24, -1}) {
    uint16_t v[12] = {};
    EXPECT_EQ(ZOR_GetVersion(0, type, v), Rtn(0x0600, ERR_TYPE_RANGE)) << type;
  }
  EXPECT_TRUE(ArmRequests().empty());
  EXPECT_TRUE(Sim().DspRequests().empty());
}

TEST_F(ArmServicesTest, LibraryVersionNeedsNoCard) {
  // Leaves card 0 closed, so a call that needs the card fails with ERR_CARD_NOT_OPEN.
  zor::CardStateResetForTest();
  // Type 3 is answered before the card number is looked at: even 9 and -5, which name no card,
  // succeed.
  for (int16_t card : {0, 3, 9, -5}) {
    uint16_t v[12] = {};
    EXPECT_EQ(ZOR_GetVersion(card, 3, v), 0u) << card;
    EXPECT_EQ(std::vector<uint16_t>(v, v + 8), (std::vector<uint16_t>{2, 2, 2, 7, 2025, 10, 22, 0}));
  }
  EXPECT_EQ(ZOR_GetVersion(0, 3, nullptr), Rtn(0x0600, ERR_NULL_ARG));
  uint16_t v[12] = {};
  // The counterpart with type 0, which has to ask the card and so fails while it is closed.
  EXPECT_EQ(ZOR_GetVersion(0, 0, v), Rtn(0x0600, ERR_CARD_NOT_OPEN));
  EXPECT_TRUE(Sim().ArmRequests().empty());
  EXPECT_TRUE(Sim().DspRequests().empty());
}

TEST_F(ArmServicesTest, CardClockAndCompatibilityReadTheWindow) {
  Sim().SetHeartbeatRunning(false);
  const uint32_t clock[6] = {0x1234, 2025, 10, 22, 8, 30};
  Sim().WriteBytes(0x2040, clock, sizeof clock);
  // The seventh word is a guard: the clock is six words long, and 0xABCD must survive the read.
  uint32_t got[7] = {0, 0, 0, 0, 0, 0, 0xABCD};
  EXPECT_EQ(ZOR_GetCardClock(0, got), 0u);
  EXPECT_EQ(std::vector<uint32_t>(got, got + 7), (std::vector<uint32_t>{0x1234, 2025, 10, 22, 8, 30, 0xABCD}));
  EXPECT_EQ(ZOR_GetCardClock(0, nullptr), Rtn(0x0403, ERR_NULL_ARG));
  EXPECT_EQ(ZOR_GetCardClock(4, got), Rtn(0x0403, ERR_CARD_INDEX));

  // The card's level is read from the window at 0x104, while the library's level, 2, does not come
  // from the card.
  Sim().Write32(0x104, 7);
  uint32_t lib = 0, cardLevel = 0;
  EXPECT_EQ(ZOR_CheckCompatibility(0, &lib, &cardLevel), 0u);
  EXPECT_EQ(lib, 2u);
  EXPECT_EQ(cardLevel, 7u);
  EXPECT_EQ(ZOR_CheckCompatibility(4, &lib, &cardLevel), Rtn(0xF016, ERR_CARD_INDEX));
  EXPECT_EQ(ZOR_CheckCompatibility(0, nullptr, &cardLevel), Rtn(0xF016, ERR_NULL_ARG));
  EXPECT_TRUE(ArmRequests().empty());

  // A closed card: the clock comes from a zeroed buffer, the card level is
  // left alone.
  zor::CardStateResetForTest();
  EXPECT_EQ(ZOR_GetCardClock(0, got), Rtn(0x0403, ERR_CARD_NOT_OPEN));
  // After the first successful read these words held 0x1234 and 30. A caller that ignores the
  // result therefore sees zeros here, not an old time.
  EXPECT_EQ(got[0], 0u);
  EXPECT_EQ(got[5], 0u);
  // A value different from the 7 read earlier, so that a write by the failing call would show.
  cardLevel = 99;
  EXPECT_EQ(ZOR_CheckCompatibility(0, &lib, &cardLevel), Rtn(0xF016, ERR_CARD_NOT_OPEN));
  EXPECT_EQ(cardLevel, 99u);
}

TEST_F(ArmServicesTest, RefusedCallsSendNothing) {
  uint16_t u = 0;
  int16_t s = 0;
  uint32_t w[2] = {};
  uint8_t b[16] = {};
  struct Case {
    const char* what;
    ApiRtn got;
    ApiRtn want;
  };
  // The calls run while this array is being built, before the loop compares any result. The
  // records thus hold whatever the whole table sent, and one check at the end is enough for all
  // rows.
  const Case cases[] = {
      {"GetMasterCfgXml null", ZOR_GetMasterCfgXml(0, nullptr), Rtn(0x0605, ERR_NULL_ARG)},
      {"GetMasterCfgXml card 4", ZOR_GetMasterCfgXml(4, &s), Rtn(0x0605, ERR_CARD_INDEX)},
      {"GetArmIfConfig null ip", ZOR_GetArmIfConfig(0, b, nullptr), Rtn(0xF003, ERR_NULL_ARG)},
      {"GetBoardCfg null", ZOR_GetBoardCfg(0, 1, &w[0], nullptr), Rtn(0x0011, ERR_NULL_ARG)},
      {"GetUpdateSysFwSts null", ZOR_GetUpdateSysFwSts(0, nullptr, &w[0]), Rtn(0xF102, ERR_NULL_ARG)},
      {"GetFactoryMac null", ZOR_GetFactoryMac(0, nullptr), Rtn(0xF002, ERR_NULL_ARG)},
      {"SetFactoryCode null", ZOR_SetFactoryCode(0, nullptr), Rtn(0xF002, ERR_NULL_ARG)},
      {"GetAxNum card -1", ZOR_GetAxNum(-1, &u), Rtn(0xF124, ERR_CARD_INDEX)},
      {"SetAxNum card 4", ZOR_SetAxNum(4, 1), Rtn(0xF125, ERR_CARD_INDEX)},
      {"PrintLogConfig card 7", ZOR_PrintLogConfig(7, 0, 0, 0, 0), Rtn(0xF015, ERR_CARD_INDEX)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_TRUE(ArmRequests().empty());
}

TEST_F(ArmServicesTest, ClosedCardGivesItsCodeUnderTheIdentifier) {
  // The card number 0 is valid here, so the result comes from the closed state and not from the
  // index check. Each export still puts its own identifier above the code.
  zor::CardStateResetForTest();
  uint16_t u = 0;
  EXPECT_EQ(ZOR_GetAxNum(0, &u), Rtn(0xF124, ERR_CARD_NOT_OPEN));
  EXPECT_EQ(ZOR_FixubiKeldata(0), Rtn(0x0020, ERR_CARD_NOT_OPEN));
  EXPECT_EQ(ZOR_GetHwPortLinkSts(0, &u), Rtn(0x0607, ERR_CARD_NOT_OPEN));
}

}  // namespace
