// The trace records of the system services: the Set side whenever the hook
// is on, the Get side only with its group (9, or 12 for the user values),
// and nothing at all from the untraced exports.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "card_fixture.h"
#include "channel/card.h"
#include "platform/clock.h"
#include "trace_monitor.h"
#include "zor/zor.h"
#include "zor/zor_system.h"

namespace {

using zor::test::Words;

// Calls the exports one by one on a simulated card and compares the trace text each leaves with an
// exact expected string. SetUp freezes the clock and scripts the card's answers, so time stamps
// and values are known beforehand. Cases pairs each call with its gate and text, and RunAll plays
// the table under one setting of the two groups, draining the monitor after each call. The hook
// itself has to be switched on by the test before RunAll, which sets just the groups.
zor::platform::LocalTime FixedTime() { return {2025, 10, 22, 8, 5, 2, 45}; }
// The same moment as FixedTime, as the trace prints it: no field is padded, so minute 5 appears as
// 5 and not 05. The two trailing spaces belong to the stamp.
constexpr const char* kStamp = "[2025-10-22]8:5:2:45  ";

// What has to be on, besides the hook, for a call to leave a record. None marks calls that stay
// silent with every group on.
enum class Gate { Always, Sys, UserVal, None };

// One export call and the record it should leave. The call is stored as a function because the
// table is played several times and the gates have to be set before it runs.
struct TraceCase {
  // Goes into the failure message. The text alone could not tell all cases apart: SetFactoryMac
  // and GetFactoryMac expect the same body.
  const char* what;
  Gate gate;
  std::function<ApiRtn()> call;
  std::string body;  // value lines and call text, after the time stamp
  // Expected to fail, judged by the low 16 bits of the result. Such a record starts with the ERROR
  // mark, ahead of the stamp.
  bool error = false;
};

class SysTraceTest : public zor::test::CardFixture {
 protected:
  void SetUp() override {
    // The base comes first: the steps below already use the simulated card.
    CardFixture::SetUp();
    zor::platform::ClockHooks hooks;
    hooks.localTime = FixedTime;
    zor::platform::SetClockHooks(&hooks);
    Sim().SetHeartbeatRunning(false);
    ScriptAnswers();
  }
  // Undoes SetUp in reverse order, the clock hooks before the card.
  void TearDown() override {
    zor::platform::SetClockHooks(nullptr);
    CardFixture::TearDown();
  }

  // Gives each traced Get call an answer that can be recognised in its text. It runs once per
  // test, so the same answers serve all four rounds of RunAll.
  void ScriptAnswers() {
    for (uint16_t cmd : {0x0004, 0x0006, 0x0007, 0x0009}) ScriptDsp(cmd, 0, {7});
    // 12.5 and, below, 0.25 are exact in a 32-bit float, so widening to double and printing six
    // decimals gives 12.500000 and 0.250000 with no rounding noise.
    ScriptDsp(0x0020, 0, Words().f32(12.5f));
    ScriptDsp(0x0024, 0, Words().f32(0.25f));
    // 0x12345678 is the 305419896 in GetTime's text, and 5 is its maximum. Two different values
    // show up a swap of the pointers.
    ScriptDsp(0x0022, 0, Words().u32(0x12345678).u32(5));
    ScriptDsp(0x0030, 0, {64});
    ScriptDsp(0x0031, 0, {3});
    ScriptDsp(0x0041, 0, {1000, 0xFFFF});
    ScriptDsp(0x0401, 0, {2});
    // Too large for 16 bits and negative, so a lost upper half or a lost sign would both change
    // the printed value.
    ScriptDsp(0x4001, 0, Words().i32(-70000));
    ScriptDsp(0x0028, 0, {1, 2});
    ScriptArm(0x0108, 0, {0xFFFF});
    ScriptArm(0x0109, 0, {1000, 5});
    ScriptArm(0x010A, 0, {7});
    // Bytes are packed low byte first and run on across the words: 11 22 33 44 55 66 is the MAC,
    // 99 AA BB CC the IP address. The trace prints the first byte of each in decimal, 0x11 as 17
    // and 0x99 as 153.
    ScriptArm(0x0112, 0, {0x44332211, 0xAA996655, 0xCCBB});
    // The lowest byte, 0x44, is the 68 in the text of GetFactoryMac.
    ScriptArm(0x0129, 0, {0x11223344, 0x5566});
    ScriptArm(0x012B, 0, {0x04030201, 0, 0, 0});
    ScriptArm(0x011D, 0, {1, 2, 3});
    ScriptArm(0x0122, 0, {1, 2});
    ScriptArm(0x0124, 0, {1});
    ScriptArm(0x0126, 0, {1});
    // The first byte is what ReadUserData's record shows, as a quoted character.
    ScriptArmUpload(0x0113, 0, {}, {'Z', 'o', 'r', '!'});
    Sim().Write32(0x2100, 3);
    // Six different values, so that the six pClock1 lines also prove the order of the words.
    const uint32_t clock[6] = {1, 2, 3, 4, 5, 6};
    Sim().WriteBytes(0x2040, clock, sizeof clock);
  }

  // Builds the table anew on each call. The buffers are static because the lambdas capture nothing
  // and run after this function has returned; they are shared by all tables, so a value written in
  // one round is still there in the next.
  std::vector<TraceCase> Cases() {
    static uint16_t u, u2;
    static uint32_t t, m, m0, w[2];
    static int32_t i;
    static double d;
    static int16_t s, v[4];
    static uint16_t version[12], values[2];
    // The first byte, 'A', is the 65 in the texts of WriteUserData and SetFactoryCode. No case may
    // overwrite this array: the one read into it has length -1 and fails.
    static uint8_t bytes[16] = {'A', 'B', 'C', 'D'}, mac6[6], ip[4], code[16], user[4];
    static uint32_t clock[6];
    static const uint32_t mac[2] = {0x11223344, 0x5566};
    // GetTime with a null first pointer fails, yet its record prints what the second one points
    // to. That needs a variable of its own with a known 0, since m holds 5 after the successful
    // GetTime.
    m0 = 0;
    return {
        // Set side
        {"SetEmgFilter", Gate::Always, [] { return ZOR_SetEmgFilter(0, 3); },
         "ZOR_SetEmgFilter(cardIndex=0,filter=3);rtn = 0x0\n\n"},
        {"SetEmgTrigLevelInv", Gate::Always, [] { return ZOR_SetEmgTrigLevelInv(0, 1); },
         "ZOR_SetEmgTrigLevelInv(cardIndex=0,inverse=1);rtn = 0x0\n\n"},
        {"SetEmgDoResetFlag", Gate::Always, [] { return ZOR_SetEmgDoResetFlag(0, 1); },
         "ZOR_SetEmgDoResetFlag(cardIndex=0,enable=1);rtn = 0x0\n\n"},
        {"OpenWatchDog", Gate::Always, [] { return ZOR_OpenWatchDog(0, 3000000000u); },
         "ZOR_OpenWatchDog(cardIndex=0,feedTime=3000000000);rtn = 0x0\n\n"},
        {"FeedWatchDog", Gate::Always, [] { return ZOR_FeedWatchDog(0); },
         "ZOR_FeedWatchDog(cardIndex=0);rtn = 0x0\n\n"},
        {"CloseWatchDog", Gate::Always, [] { return ZOR_CloseWatchDog(0); },
         "ZOR_CloseWatchDog(cardIndex=0);rtn = 0x0\n\n"},
        {"ClearTime", Gate::Always, [] { return ZOR_ClearTime(0, 2); },
         "ZOR_ClearTime(cardIndex=0,timeType=2);rtn = 0x0\n\n"},
        {"ClearMaxLoadRatio", Gate::Always, [] { return ZOR_ClearMaxLoadRatio(0); },
         "ZOR_ClearMaxLoadRatio(cardIndex=0);rtn = 0x0\n\n"},
        {"ResetSysPara", Gate::Always, [] { return ZOR_ResetSysPara(0); },
         "ZOR_ResetSysPara(cardIndex=0);rtn = 0x0\n\n"},
        {"SetUserVal", Gate::Always, [] { return ZOR_SetUserVal(0, 3, -2); },
         "ZOR_SetUserVal(cardIndex=0,index=3,value=-2);rtn = 0x0\n\n"},
        {"WriteUserData", Gate::Always, [] { return ZOR_WriteUserData(0, 16, bytes, 4); },
         "pCode = 65;\nZOR_WriteUserData(cardIndex=0,offset=16,len=4,&pCode);rtn = 0x0\n\n"},
        // No byte of the data is valid, so none is read.
        {"WriteUserData len 0", Gate::Always, [] { return ZOR_WriteUserData(0, 16, bytes, 0); },
         "ZOR_WriteUserData(cardIndex=0,offset=16,len=0,&pCode);rtn = 0x42\n\n", true},
        {"UpLoadDeviceConfig", Gate::Always, [] { return ZOR_UpLoadDeviceConfig(4, "dev.cfg"); },
         "pathName = dev.cfg;\nZOR_UpLoadDeviceConfig(cardIndex=4,&pathName);rtn = 0x21\n\n", true},
        {"DownLoadDeviceConfig", Gate::Always, [] { return ZOR_DownLoadDeviceConfig(0, "/no/such.cfg"); },
         "pathName = /no/such.cfg;\nZOR_DownLoadDeviceConfig(cardIndex=0,&pathName);rtn = 0x8100\n\n", true},
        // Get side, group 9
        {"GetEmgFilter", Gate::Sys, [] { return ZOR_GetEmgFilter(0, &u); },
         "pFilter = 7;\nZOR_GetEmgFilter(cardIndex=0,&pFilter);rtn = 0x0\n\n"},
        {"GetEmgTrigLevelInv", Gate::Sys, [] { return ZOR_GetEmgTrigLevelInv(0, &u); },
         "pInverse = 7;\nZOR_GetEmgTrigLevelInv(cardIndex=0,&pInverse);rtn = 0x0\n\n"},
        {"GetEmgSts", Gate::Sys, [] { return ZOR_GetEmgSts(0, &u); },
         "pSts = 7;\nZOR_GetEmgSts(cardIndex=0,&pSts);rtn = 0x0\n\n"},
        {"GetEmgDoResetFlag", Gate::Sys, [] { return ZOR_GetEmgDoResetFlag(0, &u); },
         "pEnFlag = 7;\nZOR_GetEmgDoResetFlag(cardIndex=0,&pEnFlag);rtn = 0x0\n\n"},
        {"GetCalcLoadRatio", Gate::Sys, [] { return ZOR_GetCalcLoadRatio(0, &d); },
         "pLoadRatio = 12.500000;\nZOR_GetCalcLoadRatio(cardIndex=0,&pLoadRatio);rtn = 0x0\n\n"},
        {"GetTime", Gate::Sys, [] { return ZOR_GetTime(0, 1, &t, &m); },
         "pTime = 305419896;\npMaxTime = 5;\nZOR_GetTime(cardIndex=0,timeType=1,&pTime,&pMaxTime);rtn = 0x0\n\n"},
        // A null pointer's line is left out.
        {"GetTime null", Gate::Sys, [] { return ZOR_GetTime(0, 1, nullptr, &m0); },
         "pMaxTime = 0;\nZOR_GetTime(cardIndex=0,timeType=1,&pTime,&pMaxTime);rtn = 0x9\n\n", true},
        {"GetMaxLoadRatio", Gate::Sys, [] { return ZOR_GetMaxLoadRatio(0, &d); },
         "pLoadRatio = 0.250000;\nZOR_GetMaxLoadRatio(cardIndex=0,&pLoadRatio);rtn = 0x0\n\n"},
        {"GetResMax", Gate::Sys, [] { return ZOR_GetResMax(0, 31, &u); },
         "pCount = 64;\nZOR_GetResMax(cardIndex=0,type=31,&pCount);rtn = 0x0\n\n"},
        {"GetResCount", Gate::Sys, [] { return ZOR_GetResCount(0, 5, &u); },
         "pCount = 3;\nZOR_GetResCount(cardIndex=0,type=5,&pCount);rtn = 0x0\n\n"},
        {"GetHwSysPara", Gate::Sys, [] { return ZOR_GetHwSysPara(0, &u, &u2); },
         "pCycleTime = 1000;\npHwType = -1;\nZOR_GetHwSysPara(cardIndex=0,&pCycleTime,&pHwType);rtn = 0x0\n\n"},
        {"GetVersion", Gate::Sys, [] { return ZOR_GetVersion(0, 3, version); },
         "pVersion = 2;\nZOR_GetVersion(cardIndex=0,type=3,&pVersion);rtn = 0x0\n\n"},
        {"GetMasterCfgXml", Gate::Sys, [] { return ZOR_GetMasterCfgXml(0, &s); },
         "pHwCfg = -1;\nZOR_GetMasterCfgXml(cardIndex=0,&pHwCfg);rtn = 0x0\n\n"},
        {"GetHwCfgXml", Gate::Sys, [] { return ZOR_GetHwCfgXml(0, &u, &u2); },
         "pCycleTime = 1000;\npHwType = 0;\nZOR_GetHwSysPara(cardIndex=0,&pCycleTime,&pHwType);rtn = 0x0\n\n"},
        {"GetHwPortLinkSts", Gate::Sys, [] { return ZOR_GetHwPortLinkSts(0, &u); },
         "pLinkSts = 7;\nZOR_GetHwPortLinkSts(cardIndex=0,&pLinkSts);rtn = 0x0\n\n"},
        {"GetHwPortLinkStsEx", Gate::Sys, [] { return ZOR_GetHwPortLinkStsEx(0, &u); },
         "pLinkSts = 7;\nZOR_GetHwPortLinkStsEx(cardIndex=0,&pLinkSts);rtn = 0x0\n\n"},
        {"GetArmIfConfig", Gate::Sys, [] { return ZOR_GetArmIfConfig(0, mac6, ip); },
         "pMacAdr = 17;\npIPAdr = 153;\nZOR_GetArmIfConfig(cardIndex=0,&pMacAdr,&pIPAdr);rtn = 0x0\n\n"},
        {"GetCardClock", Gate::Sys, [] { return ZOR_GetCardClock(0, clock); },
         "pClock1 = 1;\npClock1 = 2;\npClock1 = 3;\npClock1 = 4;\npClock1 = 5;\npClock1 = 6;\n"
         "ZOR_GetArmClock(cardIndex=0,&pClock1,&pClock2);rtn = 0x0\n\n"},
        {"SetFactoryMac", Gate::Sys, [] { return ZOR_SetFactoryMac(0, mac); },
         "pCode = 68;\nZOR_GetFactoryCode(cardIndex=0,&pCode);rtn = 0x0\n\n"},
        {"GetFactoryMac", Gate::Sys, [] { return ZOR_GetFactoryMac(0, w); },
         "pCode = 68;\nZOR_GetFactoryCode(cardIndex=0,&pCode);rtn = 0x0\n\n"},
        {"SetFactoryCode", Gate::Sys, [] { return ZOR_SetFactoryCode(0, bytes); },
         "pCode = 65;\nZOR_GetFactoryCode(cardIndex=0,&pCode);rtn = 0x0\n\n"},
        {"GetFactoryCode", Gate::Sys, [] { return ZOR_GetFactoryCode(0, code); },
         "pCode = 1;\nZOR_GetFactoryCode(cardIndex=0,&pCode);rtn = 0x0\n\n"},
        {"ReadUserData", Gate::Sys, [] { return ZOR_ReadUserData(0, 5, user, 4); },
         "pCodeArray = 'Z';\nZOR_ReadUserData(cardIndex=0,offset = 5,&pCodeArray,len = 4);rtn = 0x0\n\n"},
        {"ReadUserData len -1", Gate::Sys, [] { return ZOR_ReadUserData(0, 5, bytes, -1); },
         "ZOR_ReadUserData(cardIndex=0,offset = 5,&pCodeArray,len = -1);rtn = 0x42\n\n", true},
        // Get side, group 12
        {"GetUserVal", Gate::UserVal, [] { return ZOR_GetUserVal(0, 3, &i); },
         "pValue = -70000;\nZOR_GetUserVal(cardIndex=0,index=3,&pValue);rtn = 0x0\n\n"},
        // Not traced
        {"GetAddressValue", Gate::None, [] { return ZOR_GetAddressValue(0, 1, 2, 2, v); }, ""},
        {"SetAddressValue", Gate::None, [] { return ZOR_SetAddressValue(0, 1, 2, 2, values); }, ""},
        {"PrintLogConfig", Gate::None, [] { return ZOR_PrintLogConfig(0, 1, 2, 3, 4); }, ""},
        {"CheckCompatibility", Gate::None, [] { return ZOR_CheckCompatibility(0, &t, &m); }, ""},
        {"FixubiKeldata", Gate::None, [] { return ZOR_FixubiKeldata(0); }, ""},
        {"SetBoardCfg", Gate::None, [] { return ZOR_SetBoardCfg(0, 1, 2, 3); }, ""},
        {"GetBoardCfg", Gate::None, [] { return ZOR_GetBoardCfg(0, 1, &t, &m); }, ""},
        {"FunA0", Gate::None, [] { return ZOR_FunA0(0, 3, &t); }, ""},
        {"FunA1", Gate::None, [] { return ZOR_FunA1(0, 3, &t); }, ""},
        {"DownloadSysFwFile", Gate::None, [] { return ZOR_DownloadSysFwFile(0, "/no/such.bin"); }, "", true},
        {"UpdateSysFw", Gate::None, [] { return ZOR_UpdateSysFw(0, 1); }, ""},
        {"GetUpdateSysFwSts", Gate::None, [] { return ZOR_GetUpdateSysFwSts(0, &u, &t); }, ""},
        {"GetWaitRstTime", Gate::None, [] { return ZOR_GetWaitRstTime(0, &t); }, ""},
        {"GetAxNum", Gate::None, [] { return ZOR_GetAxNum(0, &u); }, ""},
        {"SetAxNum", Gate::None, [] { return ZOR_SetAxNum(0, 8); }, ""},
    };
  }

  // Runs every case with the given groups on and checks who wrote what.
  void RunAll(bool sysOn, bool userValOn) {
    // Both groups are set each time, off as well as on, so nothing carries over from the round
    // before.
    ZOR_HookGetApiGroup(9, sysOn ? 1 : 0);
    ZOR_HookGetApiGroup(12, userValOn ? 1 : 0);
    for (const TraceCase& c : Cases()) {
      SCOPED_TRACE(c.what);
      // Drops earlier records, so the count below belongs to this call alone.
      monitor_.Clear();
      const ApiRtn rtn = c.call();
      // The result's upper half identifies the call and is not zero on failure; the reason in the
      // low half is what the trace prints as rtn.
      EXPECT_EQ((rtn & 0xFFFF) != 0, c.error) << std::hex << rtn;
      monitor_.Drain();
      // With group 9 on and 12 off, for example, GetEmgFilter leaves a record and GetUserVal does
      // not, while SetEmgFilter leaves one either way.
      const bool traced = c.gate == Gate::Always || (c.gate == Gate::Sys && sysOn) ||
                          (c.gate == Gate::UserVal && userValOn);
      // An assertion, because the next step indexes the first record. A failure leaves this round
      // at once, but the test goes on with its next RunAll.
      ASSERT_EQ(monitor_.Records().size(), traced ? 1u : 0u);
      if (traced) {
        EXPECT_EQ(monitor_.Records()[0].text, (c.error ? "ERROR  " : "") + std::string(kStamp) + c.body);
      }
    }
  }

  zor::test::TraceMonitor monitor_;
};

// Both groups are on and the test does not switch on the hook, so the silence can come from
// nothing but the hook.
TEST_F(SysTraceTest, HookOffWritesNothing) {
  ZOR_HookGetApiGroup(9, 1);
  ZOR_HookGetApiGroup(12, 1);
  for (const TraceCase& c : Cases()) c.call();
  monitor_.Drain();
  EXPECT_TRUE(monitor_.Records().empty());
  // Stronger than having no records: the traced calls did not even connect to the monitor.
  EXPECT_EQ(monitor_.Connections(), 0u);
}

// All four settings of the two groups. The two middle rounds show that neither group opens the
// other's calls.
TEST_F(SysTraceTest, SetSideAlwaysGetSideWithItsGroup) {
  ZOR_HookPipeConfig(1);
  RunAll(false, false);
  RunAll(true, false);
  RunAll(false, true);
  RunAll(true, true);
}

TEST_F(SysTraceTest, SetCallOnAClosedCardIsTracedAsAnError) {
  ZOR_HookPipeConfig(1);
  // Puts the card back to its unopened state after the hook is on, so the call below fails while
  // tracing works.
  zor::CardStateResetForTest();
  // The caller gets the whole code, the record just its low half: 0x02028000 is traced as 0x8000.
  EXPECT_EQ(ZOR_SetEmgFilter(0, 1), 0x02028000u);
  monitor_.Drain();
  ASSERT_EQ(monitor_.Records().size(), 1u);
  EXPECT_EQ(monitor_.Records()[0].text,
            std::string("ERROR  ") + kStamp + "ZOR_SetEmgFilter(cardIndex=0,filter=1);rtn = 0x8000\n\n");
}

}  // namespace
