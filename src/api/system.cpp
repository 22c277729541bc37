// Exports of the card-wide services of both processors.  The regular ones
// are one definition each: a Dsp request (dsp::Dsp) or an Arm command
// (arm::Arm) with its fields and its trace record; the rest are composites
// and file transfers written out below them.
#include "api/arm_export.h"
#include "api/dsp_export.h"
#include "api/frame.h"
#include "system/card.h"
#include "system/sys.h"
#include "zor/zor_system.h"

using namespace zor;
using namespace zor::dsp;

namespace {

constexpr TraceGate kSysSet = kTraceAlways;
constexpr TraceGate kSysGet = TraceWhen(TraceGroup::Sys);
constexpr DspTrace kSet = TracedWhen(kSysSet);
constexpr DspTrace kGet = TracedWhen(kSysGet);
constexpr DspTrace kUserGet = TracedWhen(TraceWhen(TraceGroup::Comp));

// ---- the motion processor: (id, command, trace, call text, request, answer, value lines)
constexpr auto kSetEmgFilter = Dsp(0x0202, 0x0003, kSet, "ZOR_SetEmgFilter(cardIndex=%d,filter=%d);rtn = 0x%X\n\n",
                                   Req(In<1>));
constexpr auto kGetEmgFilter = Dsp(0x0203, 0x0004, kGet, "ZOR_GetEmgFilter(cardIndex=%d,&pFilter);rtn = 0x%X\n\n",
                                   Ans(Out<1>), Show(Line<1>(kInt, "pFilter")));
constexpr auto kSetEmgTrigLevelInv = Dsp(0x0204, 0x0005, kSet,
                                         "ZOR_SetEmgTrigLevelInv(cardIndex=%d,inverse=%d);rtn = 0x%X\n\n", Req(In<1>));
constexpr auto kGetEmgTrigLevelInv = Dsp(0x0205, 0x0006, kGet,
                                         "ZOR_GetEmgTrigLevelInv(cardIndex=%d,&pInverse);rtn = 0x%X\n\n",
                                         Ans(Out<1>), Show(Line<1>(kInt, "pInverse")));
constexpr auto kGetEmgSts = Dsp(0x0206, 0x0007, kGet, "ZOR_GetEmgSts(cardIndex=%d,&pSts);rtn = 0x%X\n\n",
                                Ans(Out<1>), Show(Line<1>(kInt, "pSts")));
constexpr auto kSetEmgDoResetFlag = Dsp(0x0207, 0x0008, kSet,
                                        "ZOR_SetEmgDoResetFlag(cardIndex=%d,enable=%d);rtn = 0x%X\n\n", Req(In<1>));
constexpr auto kGetEmgDoResetFlag = Dsp(0x0208, 0x0009, kGet,
                                        "ZOR_GetEmgDoResetFlag(cardIndex=%d,&pEnFlag);rtn = 0x%X\n\n", Ans(Out<1>),
                                        Show(Line<1>(kInt, "pEnFlag")));
constexpr auto kOpenWatchDog = Dsp(0x0300, 0x0010, kSet, "ZOR_OpenWatchDog(cardIndex=%d,feedTime=%u);rtn = 0x%X\n\n",
                                   Req(In<1>));
constexpr auto kFeedWatchDog = Dsp(0x0301, 0x0011, kSet, "ZOR_FeedWatchDog(cardIndex=%d);rtn = 0x%X\n\n");
constexpr auto kCloseWatchDog = Dsp(0x0302, 0x0012, kSet, "ZOR_CloseWatchDog(cardIndex=%d);rtn = 0x%X\n\n");
constexpr auto kGetCalcLoadRatio = Dsp(0x0400, 0x0020, kGet,
                                       "ZOR_GetCalcLoadRatio(cardIndex=%d,&pLoadRatio);rtn = 0x%X\n\n",
                                       Ans(Out<1, Wire::F32>), Show(Line<1>(kDouble, "pLoadRatio")));
constexpr auto kClearTime = Dsp(0x0401, 0x0021, kSet, "ZOR_ClearTime(cardIndex=%d,timeType=%d);rtn = 0x%X\n\n",
                                Req(In<1>));
constexpr auto kGetTime = Dsp(0x0402, 0x0022, kGet,
                              "ZOR_GetTime(cardIndex=%d,timeType=%d,&pTime,&pMaxTime);rtn = 0x%X\n\n", Req(In<1>),
                              Ans(Out<2>, Out<3>), Show(Line<2>(kULong, "pTime"), Line<3>(kULong, "pMaxTime")));
constexpr auto kGetMaxLoadRatio = Dsp(0x0404, 0x0024, kGet,
                                      "ZOR_GetMaxLoadRatio(cardIndex=%d,&pLoadRatio);rtn = 0x%X\n\n",
                                      Ans(Out<1, Wire::F32>), Show(Line<1>(kDouble, "pLoadRatio")));
constexpr auto kClearMaxLoadRatio = Dsp(0x0405, 0x0025, kSet, "ZOR_ClearMaxLoadRatio(cardIndex=%d);rtn = 0x%X\n\n");
constexpr auto kGetAddressValue = Dsp(0xF020, 0x0028, kUntraced, "",
                                      Checks(CardIndex, AllNotNull, InRange<3>(0, kAddressGetMax, ERR_COUNT_RANGE)),
                                      Req(In<1>, In<2>, In<3>), Ans(Each<ArgN<3>, Col<4>>));
constexpr auto kSetAddressValue = Dsp(0xF021, 0x0029, kUntraced, "",
                                      Checks(CardIndex, AllNotNull, InRange<3>(0, kAddressSetMax, ERR_COUNT_RANGE)),
                                      Req(In<1>, In<2>, In<3>, Each<ArgN<3>, Col<4>>));
constexpr auto kGetResMax = TraceOnly(0x0500, kGet, "ZOR_GetResMax(cardIndex=%d,type=%d,&pCount);rtn = 0x%X\n\n",
                                      Show(Line<2>(kInt, "pCount")));
constexpr auto kGetResCount = Dsp(0x0501, 0x0031, kGet,
                                  "ZOR_GetResCount(cardIndex=%d,type=%d,&pCount);rtn = 0x%X\n\n", Req(In<1>),
                                  Ans(Out<2>), Show(Line<2>(kInt, "pCount")));
constexpr auto kGetHwSysPara = Dsp(0x0603, 0x0041, kGet,
                                   "ZOR_GetHwSysPara(cardIndex=%d,&pCycleTime,&pHwType);rtn = 0x%X\n\n",
                                   Ans(Out<1>, Out<2>), Show(Line<1>(kInt, "pCycleTime"), Line<2>(kInt, "pHwType")));
constexpr auto kResetSysPara = Dsp(0x0700, 0x0043, kSet, "ZOR_ResetSysPara(cardIndex=%d);rtn = 0x%X\n\n");
constexpr auto kSetUserVal = Dsp(0x8000, 0x4000, kSet,
                                 "ZOR_SetUserVal(cardIndex=%d,index=%d,value=%d);rtn = 0x%X\n\n", Req(In<1>, In<2>));
constexpr auto kGetUserVal = Dsp(0x8001, 0x4001, kUserGet,
                                 "ZOR_GetUserVal(cardIndex=%d,index=%d,&pValue);rtn = 0x%X\n\n", Req(In<1>),
                                 Ans(Out<2>), Show(Line<2>(kLong, "pValue")));

// ---- the communication processor: (id, command, N, trace, call text, data words from word 1)
using arm::Arm;
using arm::Data;
constexpr TraceKind kUChar = TraceKind::UChar;

constexpr auto kGetMasterCfgXml = Arm(0x0605, 0x0108, 2, kGet, "ZOR_GetMasterCfgXml(cardIndex=%d,&pHwCfg);rtn = 0x%X\n\n",
                                      Data(arm::Out<1>), Show(Line<1>(kInt, "pHwCfg")));
constexpr auto kGetArmIfConfig = Arm(0xF003, 0x0112, 7, kGet,
                                     "ZOR_GetArmIfConfig(cardIndex=%d,&pMacAdr,&pIPAdr);rtn = 0x%X\n\n",
                                     Data(arm::OutBytes<1, 6>, arm::OutBytes<2, 4>),
                                     Show(Line<1>(kUChar, "pMacAdr"), Line<2>(kUChar, "pIPAdr")));
constexpr auto kPrintLogConfig = Arm(0xF015, 0x0116, 5, kUntraced, "",
                                     Data(arm::In<1>, arm::In<2>, arm::In<3>, arm::In<4>));
constexpr auto kFixubiKeldata = Arm(0x0020, 0x0118, 1, kUntraced, "");
constexpr auto kSetBoardCfg = Arm(0x0010, 0x011C, 4, kUntraced, "", Data(arm::In<1>, arm::In<2>, arm::In<3>));
constexpr auto kGetBoardCfg = Arm(0x0011, 0x011D, 4, kUntraced, "", Data(arm::In<1>, arm::Out<2>, arm::Out<3>));
constexpr auto kUpdateSysFw = Arm(0xF101, 0x0121, 2, kUntraced, "", Data(arm::In<1>));
constexpr auto kGetUpdateSysFwSts = Arm(0xF102, 0x0122, 3, kUntraced, "", Data(arm::Out<1>, arm::Out<2>));
constexpr auto kGetWaitRstTime = Arm(0xF103, 0x0124, 2, kUntraced, "", Data(arm::Out<1>));
constexpr auto kGetAxNum = Arm(0xF124, 0x0126, 2, kUntraced, "", Data(arm::Out<1>));
constexpr auto kSetAxNum = Arm(0xF125, 0x0127, 2, kUntraced, "", Data(arm::In<1>));
// The four factory calls share one identifier and one record.
constexpr const char* kFactoryText = "ZOR_GetFactoryCode(cardIndex=%d,&pCode);rtn = 0x%X\n\n";
constexpr auto kSetFactoryMac = Arm(0xF002, 0x0128, 3, kGet, kFactoryText, Data(arm::InWords<1, 2>),
                                    Show(Line<1>(kUChar, "pCode")));
constexpr auto kGetFactoryMac = Arm(0xF002, 0x0129, 3, kGet, kFactoryText, Data(arm::OutWords<1, 2>),
                                    Show(Line<1>(kUChar, "pCode")));
constexpr auto kSetFactoryCode = Arm(0xF002, 0x012A, 5, kGet, kFactoryText, Data(arm::InBytes<1, 16>),
                                     Show(Line<1>(kUChar, "pCode")));
constexpr auto kGetFactoryCode = Arm(0xF002, 0x012B, 5, kGet, kFactoryText, Data(arm::OutBytes<1, 16>),
                                     Show(Line<1>(kUChar, "pCode")));

}  // namespace

namespace zor {
int32_t SysSetEmgFilter(int16_t card, uint16_t filter) { return DspBody<kSetEmgFilter>(card, filter); }
int32_t SysSetEmgTrigLevelInv(int16_t card, uint16_t inverse) { return DspBody<kSetEmgTrigLevelInv>(card, inverse); }
}  // namespace zor

// ---- one definition each ------------------------------------------------------------

ZOR_API ApiRtn ZOR_SetEmgFilter(int16_t c, uint16_t filter) { return DspExport<kSetEmgFilter>(c, filter); }
ZOR_API ApiRtn ZOR_GetEmgFilter(int16_t c, uint16_t* pFilter) { return DspExport<kGetEmgFilter>(c, pFilter); }
ZOR_API ApiRtn ZOR_SetEmgTrigLevelInv(int16_t c, uint16_t inverse) { return DspExport<kSetEmgTrigLevelInv>(c, inverse); }
ZOR_API ApiRtn ZOR_GetEmgTrigLevelInv(int16_t c, uint16_t* pInverse) { return DspExport<kGetEmgTrigLevelInv>(c, pInverse); }
ZOR_API ApiRtn ZOR_GetEmgSts(int16_t c, uint16_t* pSts) { return DspExport<kGetEmgSts>(c, pSts); }
ZOR_API ApiRtn ZOR_SetEmgDoResetFlag(int16_t c, uint16_t enable) { return DspExport<kSetEmgDoResetFlag>(c, enable); }
ZOR_API ApiRtn ZOR_GetEmgDoResetFlag(int16_t c, uint16_t* pEnFlag) { return DspExport<kGetEmgDoResetFlag>(c, pEnFlag); }
ZOR_API ApiRtn ZOR_OpenWatchDog(int16_t c, uint32_t feedTime) { return DspExport<kOpenWatchDog>(c, feedTime); }
ZOR_API ApiRtn ZOR_FeedWatchDog(int16_t c) { return DspExport<kFeedWatchDog>(c); }
ZOR_API ApiRtn ZOR_CloseWatchDog(int16_t c) { return DspExport<kCloseWatchDog>(c); }
ZOR_API ApiRtn ZOR_GetCalcLoadRatio(int16_t c, double* pLoadRatio) { return DspExport<kGetCalcLoadRatio>(c, pLoadRatio); }
ZOR_API ApiRtn ZOR_ClearTime(int16_t c, uint16_t timeType) { return DspExport<kClearTime>(c, timeType); }
ZOR_API ApiRtn ZOR_GetTime(int16_t c, uint16_t timeType, uint32_t* pTime, uint32_t* pMaxTime) {
  return DspExport<kGetTime>(c, timeType, pTime, pMaxTime);
}
ZOR_API ApiRtn ZOR_GetMaxLoadRatio(int16_t c, double* pLoadRatio) { return DspExport<kGetMaxLoadRatio>(c, pLoadRatio); }
ZOR_API ApiRtn ZOR_ClearMaxLoadRatio(int16_t c) { return DspExport<kClearMaxLoadRatio>(c); }
ZOR_API ApiRtn ZOR_GetAddressValue(int16_t c, uint16_t area, uint32_t address, int16_t count, int16_t* pValue) {
  return DspExport<kGetAddressValue>(c, area, address, count, pValue);
}
ZOR_API ApiRtn ZOR_SetAddressValue(int16_t c, uint16_t area, uint32_t address, uint16_t count, const uint16_t* pValue) {
  return DspExport<kSetAddressValue>(c, area, address, count, pValue);
}
ZOR_API ApiRtn ZOR_GetResMax(int16_t c, uint16_t type, uint16_t* pCount) {
  return DspFinish<kGetResMax>(c < 0 ? ERR_CARD_INDEX : SysGetResMax(c, type, pCount), c, type, pCount);
}
ZOR_API ApiRtn ZOR_GetResCount(int16_t c, uint16_t type, uint16_t* pCount) { return DspExport<kGetResCount>(c, type, pCount); }
ZOR_API ApiRtn ZOR_GetHwSysPara(int16_t c, uint16_t* pCycleTime, uint16_t* pHwType) {
  return DspExport<kGetHwSysPara>(c, pCycleTime, pHwType);
}
ZOR_API ApiRtn ZOR_ResetSysPara(int16_t c) { return DspExport<kResetSysPara>(c); }
ZOR_API ApiRtn ZOR_SetUserVal(int16_t c, uint16_t index, int32_t value) { return DspExport<kSetUserVal>(c, index, value); }
ZOR_API ApiRtn ZOR_GetUserVal(int16_t c, uint16_t index, int32_t* pValue) { return DspExport<kGetUserVal>(c, index, pValue); }

using arm::ArmExport;
ZOR_API ApiRtn ZOR_GetMasterCfgXml(int16_t c, int16_t* pHwCfg) { return ArmExport<kGetMasterCfgXml>(c, pHwCfg); }
ZOR_API ApiRtn ZOR_GetArmIfConfig(int16_t c, uint8_t* pMacAdr, uint8_t* pIPAdr) {
  return ArmExport<kGetArmIfConfig>(c, pMacAdr, pIPAdr);
}
ZOR_API ApiRtn ZOR_PrintLogConfig(int16_t c, int16_t logPara1, int16_t logPara2, int16_t logPara3, int16_t logPara4) {
  return ArmExport<kPrintLogConfig>(c, logPara1, logPara2, logPara3, logPara4);
}
ZOR_API ApiRtn ZOR_FixubiKeldata(int16_t c) { return ArmExport<kFixubiKeldata>(c); }
ZOR_API ApiRtn ZOR_SetBoardCfg(int16_t c, uint32_t cfgType, uint32_t value1, uint32_t value2) {
  return ArmExport<kSetBoardCfg>(c, cfgType, value1, value2);
}
ZOR_API ApiRtn ZOR_GetBoardCfg(int16_t c, uint32_t cfgType, uint32_t* pValue1, uint32_t* pValue2) {
  return ArmExport<kGetBoardCfg>(c, cfgType, pValue1, pValue2);
}
ZOR_API ApiRtn ZOR_UpdateSysFw(int16_t c, int16_t value) { return ArmExport<kUpdateSysFw>(c, value); }
ZOR_API ApiRtn ZOR_GetUpdateSysFwSts(int16_t c, uint16_t* pSts, uint32_t* pValue) {
  return ArmExport<kGetUpdateSysFwSts>(c, pSts, pValue);
}
ZOR_API ApiRtn ZOR_GetWaitRstTime(int16_t c, uint32_t* pTime) { return ArmExport<kGetWaitRstTime>(c, pTime); }
ZOR_API ApiRtn ZOR_GetAxNum(int16_t c, uint16_t* pAxNum) { return ArmExport<kGetAxNum>(c, pAxNum); }
ZOR_API ApiRtn ZOR_SetAxNum(int16_t c, int16_t axNum) { return ArmExport<kSetAxNum>(c, axNum); }
ZOR_API ApiRtn ZOR_SetFactoryMac(int16_t c, const uint32_t* pMac) { return ArmExport<kSetFactoryMac>(c, pMac); }
ZOR_API ApiRtn ZOR_GetFactoryMac(int16_t c, uint32_t* pMac) { return ArmExport<kGetFactoryMac>(c, pMac); }
ZOR_API ApiRtn ZOR_SetFactoryCode(int16_t c, const uint8_t* pCode) { return ArmExport<kSetFactoryCode>(c, pCode); }
ZOR_API ApiRtn ZOR_GetFactoryCode(int16_t c, uint8_t* pCode) { return ArmExport<kGetFactoryCode>(c, pCode); }

// ---- composites, status-area reads and files -------------------------------------------

ZOR_API ApiRtn ZOR_GetVersion(int16_t cardIndex, int16_t type, uint16_t* pVersion) {
  return ApiFrame(0x0600, SysGetVersionByType(cardIndex, type, pVersion), kSysGet, {tv::Int("pVersion", pVersion)},
                  "ZOR_GetVersion(cardIndex=%d,type=%u,&pVersion);rtn = 0x%X\n\n", cardIndex, type);
}

ZOR_API ApiRtn ZOR_GetHwCfgXml(int16_t cardIndex, uint16_t* pCycleTime, uint16_t* pHwType) {
  const int32_t rc = cardIndex < 0 ? ERR_CARD_INDEX : SysGetHwCfg(cardIndex, pCycleTime, pHwType);
  return ApiFrame(0x0606, rc, kSysGet, {tv::Int("pCycleTime", pCycleTime), tv::Int("pHwType", pHwType)},
                  "ZOR_GetHwSysPara(cardIndex=%d,&pCycleTime,&pHwType);rtn = 0x%X\n\n", cardIndex);
}

ZOR_API ApiRtn ZOR_GetHwPortLinkSts(int16_t cardIndex, uint16_t* pLinkSts) {
  return ApiFrame(0x0607, SysGetPortLinks(cardIndex, false, pLinkSts), kSysGet, {tv::Int("pLinkSts", pLinkSts)},
                  "ZOR_GetHwPortLinkSts(cardIndex=%d,&pLinkSts);rtn = 0x%X\n\n", cardIndex);
}

ZOR_API ApiRtn ZOR_GetHwPortLinkStsEx(int16_t cardIndex, uint16_t* pLinkSts) {
  return ApiFrame(0x0608, SysGetPortLinks(cardIndex, true, pLinkSts), kSysGet, {tv::Int("pLinkSts", pLinkSts)},
                  "ZOR_GetHwPortLinkStsEx(cardIndex=%d,&pLinkSts);rtn = 0x%X\n\n", cardIndex);
}

ZOR_API ApiRtn ZOR_GetCardClock(int16_t cardIndex, uint32_t* pClock) {
  return ApiFrame(0x0403, SysGetCardClock(cardIndex, pClock), kSysGet, {tv::ULongs("pClock1", pClock, 6, -1)},
                  "ZOR_GetArmClock(cardIndex=%d,&pClock1,&pClock2);rtn = 0x%X\n\n", cardIndex);
}

// The first byte of the user data is shown only when len says it is there.
ZOR_API ApiRtn ZOR_ReadUserData(int16_t cardIndex, int16_t offset, uint8_t* pCodeArray, int16_t len) {
  return ApiFrame(0x0803, SysReadUserData(cardIndex, offset, pCodeArray, len), kSysGet,
                  {tv::Char(len > 0 ? reinterpret_cast<const char*>(pCodeArray) : nullptr)},
                  "ZOR_ReadUserData(cardIndex=%d,offset = %d,&pCodeArray,len = %d);rtn = 0x%X\n\n", cardIndex,
                  offset, len);
}

ZOR_API ApiRtn ZOR_WriteUserData(int16_t cardIndex, int16_t offset, const uint8_t* pCode, int16_t len) {
  return ApiFrame(0x0802, SysWriteUserData(cardIndex, offset, pCode, len), kSysSet,
                  {tv::UChar("pCode", len > 0 ? pCode : nullptr)},
                  "ZOR_WriteUserData(cardIndex=%d,offset=%d,len=%d,&pCode);rtn = 0x%X\n\n", cardIndex, offset, len);
}

ZOR_API ApiRtn ZOR_UpLoadDeviceConfig(int16_t cardIndex, const char* pathName) {
  return ApiFrame(0x0100, SysUploadDeviceConfig(cardIndex, pathName), kTraceAlways,
                  {tv::String("pathName", pathName)},
                  "ZOR_UpLoadDeviceConfig(cardIndex=%d,&pathName);rtn = 0x%X\n\n", cardIndex);
}

ZOR_API ApiRtn ZOR_DownLoadDeviceConfig(int16_t cardIndex, const char* pathName) {
  return ApiFrame(0x0101, SysDownloadDeviceConfig(cardIndex, pathName), kTraceAlways,
                  {tv::String("pathName", pathName)},
                  "ZOR_DownLoadDeviceConfig(cardIndex=%d,&pathName);rtn = 0x%X\n\n", cardIndex);
}

ZOR_API ApiRtn ZOR_CheckCompatibility(uint16_t cardIndex, uint32_t* pLibLevel, uint32_t* pCardLevel) {
  return ApiCompose(0xF016, SysCheckCompatibility(cardIndex, pLibLevel, pCardLevel));
}
ZOR_API ApiRtn ZOR_FunA0(int16_t cardIndex, uint32_t kind, const void* pData) {
  return ApiCompose(0x0012, SysFunA0(cardIndex, kind, pData));
}
ZOR_API ApiRtn ZOR_FunA1(int16_t cardIndex, uint32_t kind, void* pData) {
  return ApiCompose(0x0013, SysFunA1(cardIndex, kind, pData));
}
ZOR_API ApiRtn ZOR_DownloadSysFwFile(int16_t cardIndex, const char* pathName) {
  return ApiCompose(0xF100, SysDownloadSysFwFile(cardIndex, pathName));
}
