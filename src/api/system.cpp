// Exports of the card-wide services of both processors: the family's rows
// (system/sys_rows.h), then the composites and file transfers with their
// trace sides.
#include "api/frame.h"
#include "system/card.h"
#include "system/sys.h"
#include "system/sys_rows.h"
#include "zor/zor_system.h"

using namespace zor;
using namespace zor::sys_rows;

// ---- one definition each ------------------------------------------------------------

ZOR_API ApiRtn ZOR_SetEmgFilter(int16_t c, uint16_t filter) { return Export<kSetEmgFilter>(c, filter); }
// The arguments are forwarded in the order of the signature, and rows address them by position:
// the card index is argument 0 and pFilter is argument 1. Inserting or moving a parameter here
// means renumbering the row as well.
ZOR_API ApiRtn ZOR_GetEmgFilter(int16_t c, uint16_t* pFilter) { return Export<kGetEmgFilter>(c, pFilter); }
ZOR_API ApiRtn ZOR_SetEmgTrigLevelInv(int16_t c, uint16_t inverse) { return Export<kSetEmgTrigLevelInv>(c, inverse); }
ZOR_API ApiRtn ZOR_GetEmgTrigLevelInv(int16_t c, uint16_t* pInverse) { return Export<kGetEmgTrigLevelInv>(c, pInverse); }
ZOR_API ApiRtn ZOR_GetEmgSts(int16_t c, uint16_t* pSts) { return Export<kGetEmgSts>(c, pSts); }
ZOR_API ApiRtn ZOR_SetEmgDoResetFlag(int16_t c, uint16_t enable) { return Export<kSetEmgDoResetFlag>(c, enable); }
ZOR_API ApiRtn ZOR_GetEmgDoResetFlag(int16_t c, uint16_t* pEnFlag) { return Export<kGetEmgDoResetFlag>(c, pEnFlag); }
ZOR_API ApiRtn ZOR_OpenWatchDog(int16_t c, uint32_t feedTime) { return Export<kOpenWatchDog>(c, feedTime); }
ZOR_API ApiRtn ZOR_FeedWatchDog(int16_t c) { return Export<kFeedWatchDog>(c); }
ZOR_API ApiRtn ZOR_CloseWatchDog(int16_t c) { return Export<kCloseWatchDog>(c); }
ZOR_API ApiRtn ZOR_GetCalcLoadRatio(int16_t c, double* pLoadRatio) { return Export<kGetCalcLoadRatio>(c, pLoadRatio); }
ZOR_API ApiRtn ZOR_ClearTime(int16_t c, uint16_t timeType) { return Export<kClearTime>(c, timeType); }
ZOR_API ApiRtn ZOR_GetTime(int16_t c, uint16_t timeType, uint32_t* pTime, uint32_t* pMaxTime) {
  return Export<kGetTime>(c, timeType, pTime, pMaxTime);
}
ZOR_API ApiRtn ZOR_GetMaxLoadRatio(int16_t c, double* pLoadRatio) { return Export<kGetMaxLoadRatio>(c, pLoadRatio); }
ZOR_API ApiRtn ZOR_ClearMaxLoadRatio(int16_t c) { return Export<kClearMaxLoadRatio>(c); }
// The count is signed here but unsigned in ZOR_SetAddressValue. A caller that uses one variable
// for both has to stay within 0..32767, the range the two types share.
ZOR_API ApiRtn ZOR_GetAddressValue(int16_t c, uint16_t area, uint32_t address, int16_t count, int16_t* pValue) {
  return Export<kGetAddressValue>(c, area, address, count, pValue);
}
ZOR_API ApiRtn ZOR_SetAddressValue(int16_t c, uint16_t area, uint32_t address, uint16_t count, const uint16_t* pValue) {
  return Export<kSetAddressValue>(c, area, address, count, pValue);
}
ZOR_API ApiRtn ZOR_GetResMax(int16_t c, uint16_t type, uint16_t* pCount) {
  return Export<kGetResMax>(c, type, pCount);
}
// The signature is the same as that of ZOR_GetResMax, so the compiler cannot notice if the two
// rows are exchanged; the template argument alone decides which value is read.
ZOR_API ApiRtn ZOR_GetResCount(int16_t c, uint16_t type, uint16_t* pCount) { return Export<kGetResCount>(c, type, pCount); }
ZOR_API ApiRtn ZOR_GetHwSysPara(int16_t c, uint16_t* pCycleTime, uint16_t* pHwType) {
  return Export<kGetHwSysPara>(c, pCycleTime, pHwType);
}
ZOR_API ApiRtn ZOR_ResetSysPara(int16_t c) { return Export<kResetSysPara>(c); }
ZOR_API ApiRtn ZOR_SetUserVal(int16_t c, uint16_t index, int32_t value) { return Export<kSetUserVal>(c, index, value); }
ZOR_API ApiRtn ZOR_GetUserVal(int16_t c, uint16_t index, int32_t* pValue) { return Export<kGetUserVal>(c, index, pValue); }

ZOR_API ApiRtn ZOR_GetMasterCfgXml(int16_t c, int16_t* pHwCfg) { return Export<kGetMasterCfgXml>(c, pHwCfg); }
ZOR_API ApiRtn ZOR_GetArmIfConfig(int16_t c, uint8_t* pMacAdr, uint8_t* pIPAdr) {
  return Export<kGetArmIfConfig>(c, pMacAdr, pIPAdr);
}
ZOR_API ApiRtn ZOR_PrintLogConfig(int16_t c, int16_t logPara1, int16_t logPara2, int16_t logPara3, int16_t logPara4) {
  return Export<kPrintLogConfig>(c, logPara1, logPara2, logPara3, logPara4);
}
ZOR_API ApiRtn ZOR_FixubiKeldata(int16_t c) { return Export<kFixubiKeldata>(c); }
// The values travel by value here and come back through two pointers in ZOR_GetBoardCfg, with
// cfgType at argument 1 in both calls.
ZOR_API ApiRtn ZOR_SetBoardCfg(int16_t c, uint32_t cfgType, uint32_t value1, uint32_t value2) {
  return Export<kSetBoardCfg>(c, cfgType, value1, value2);
}
ZOR_API ApiRtn ZOR_GetBoardCfg(int16_t c, uint32_t cfgType, uint32_t* pValue1, uint32_t* pValue2) {
  return Export<kGetBoardCfg>(c, cfgType, pValue1, pValue2);
}
ZOR_API ApiRtn ZOR_UpdateSysFw(int16_t c, int16_t value) { return Export<kUpdateSysFw>(c, value); }
ZOR_API ApiRtn ZOR_GetUpdateSysFwSts(int16_t c, uint16_t* pSts, uint32_t* pValue) {
  return Export<kGetUpdateSysFwSts>(c, pSts, pValue);
}
ZOR_API ApiRtn ZOR_GetWaitRstTime(int16_t c, uint32_t* pTime) { return Export<kGetWaitRstTime>(c, pTime); }
ZOR_API ApiRtn ZOR_GetAxNum(int16_t c, uint16_t* pAxNum) { return Export<kGetAxNum>(c, pAxNum); }
// The number is signed here while ZOR_GetAxNum delivers it unsigned, so the two calls agree on a
// value only within 0..32767.
ZOR_API ApiRtn ZOR_SetAxNum(int16_t c, int16_t axNum) { return Export<kSetAxNum>(c, axNum); }
// This MAC is handed over as 32-bit words, whereas ZOR_GetArmIfConfig fills a byte array. The
// buffers of the two calls are not interchangeable.
ZOR_API ApiRtn ZOR_SetFactoryMac(int16_t c, const uint32_t* pMac) { return Export<kSetFactoryMac>(c, pMac); }
ZOR_API ApiRtn ZOR_GetFactoryMac(int16_t c, uint32_t* pMac) { return Export<kGetFactoryMac>(c, pMac); }
ZOR_API ApiRtn ZOR_SetFactoryCode(int16_t c, const uint8_t* pCode) { return Export<kSetFactoryCode>(c, pCode); }
ZOR_API ApiRtn ZOR_GetFactoryCode(int16_t c, uint8_t* pCode) { return Export<kGetFactoryCode>(c, pCode); }

// ---- composites, status-area reads and files -------------------------------------------

namespace {

using namespace zor::dsp;

// A TraceOnly row holds no request: it gives the id, the trace side, the call text and the value
// lines, while the exchange is the lambda handed to ExportWith. Line<2> counts the arguments
// listed after that lambda, with cardIndex as 0 and type as 1, so it picks pVersion.
constexpr auto kGetVersion = TraceOnly(0x0600, kGet, "ZOR_GetVersion(cardIndex=%d,type=%u,&pVersion);rtn = 0x%X\n\n",
                                       Show(Line<2>(kInt, "pVersion")));
// The text prints the name ZOR_GetHwSysPara, so searching a trace for ZOR_GetHwCfgXml does not
// find this call. Both pointers get a value line because the call text only names them.
constexpr auto kGetHwCfgXml = TraceOnly(0x0606, kGet, "ZOR_GetHwSysPara(cardIndex=%d,&pCycleTime,&pHwType);rtn = 0x%X\n\n",
                                        Show(Line<1>(kInt, "pCycleTime"), Line<2>(kInt, "pHwType")));
constexpr auto kGetHwPortLinkSts = TraceOnly(0x0607, kGet, "ZOR_GetHwPortLinkSts(cardIndex=%d,&pLinkSts);rtn = 0x%X\n\n",
                                             Show(Line<1>(kInt, "pLinkSts")));
// Apart from the id, this differs from the row above only in the name printed, which is what tells
// the two link reads apart in a trace.
constexpr auto kGetHwPortLinkStsEx = TraceOnly(0x0608, kGet,
                                               "ZOR_GetHwPortLinkStsEx(cardIndex=%d,&pLinkSts);rtn = 0x%X\n\n",
                                               Show(Line<1>(kInt, "pLinkSts")));
// Six clock words under one unnumbered name.
constexpr auto kGetCardClock =
    TraceOnly(0x0403, kGet, "ZOR_GetArmClock(cardIndex=%d,&pClock1,&pClock2);rtn = 0x%X\n\n",
              Show(Value([](const auto& a) { return tv::ULongs("pClock1", std::get<1>(a), 6, -1); })));
// The first byte of the user data is shown only when len says it is there.
constexpr auto kReadUserData = TraceOnly(
    0x0803, kGet, "ZOR_ReadUserData(cardIndex=%d,offset = %d,&pCodeArray,len = %d);rtn = 0x%X\n\n",
    Show(Value([](const auto& a) {
      // The lambda sees the export's arguments as a tuple: 2 is pCodeArray and 3 is len. With len
      // = 0 or a negative len, a null pointer is passed on instead of the buffer, so a byte the
      // caller never provided is not touched.
      return tv::Char(std::get<3>(a) > 0 ? reinterpret_cast<const char*>(std::get<2>(a)) : nullptr);
    })));
// The text puts len before pCode although the export takes pCode first. That works because the
// pointer has no conversion in the text, so the three %d stand for cardIndex, offset and len in
// that order.
constexpr auto kWriteUserData = TraceOnly(
    0x0802, kSet, "ZOR_WriteUserData(cardIndex=%d,offset=%d,len=%d,&pCode);rtn = 0x%X\n\n",
    Show(Value([](const auto& a) { return tv::UChar("pCode", std::get<3>(a) > 0 ? std::get<2>(a) : nullptr); })));
// Shared by both configuration transfers. It reads the path as argument 1, so it fits only calls
// that take the path directly after the card index.
constexpr auto kPathLine = Show(Value([](const auto& a) { return tv::String("pathName", std::get<1>(a)); }));
// The upload carries kSet just as the download does, so both directions of the transfer are traced
// on the same side.
constexpr auto kUpLoadDeviceConfig =
    TraceOnly(0x0100, kSet, "ZOR_UpLoadDeviceConfig(cardIndex=%d,&pathName);rtn = 0x%X\n\n", kPathLine);
constexpr auto kDownLoadDeviceConfig =
    TraceOnly(0x0101, kSet, "ZOR_DownLoadDeviceConfig(cardIndex=%d,&pathName);rtn = 0x%X\n\n", kPathLine);
// Untraced rows have an empty text and no value lines, which is why their exports pass ExportWith
// nothing but the lambda. Giving one of them a text also means listing the arguments at its
// export.
constexpr auto kCheckCompatibility = TraceOnly(0xF016, kUntraced, "");
constexpr auto kFunA0 = TraceOnly(0x0012, kUntraced, "");
constexpr auto kFunA1 = TraceOnly(0x0013, kUntraced, "");
constexpr auto kDownloadSysFwFile = TraceOnly(0xF100, kUntraced, "");

}  // namespace

// The arguments appear twice on purpose: the lambda captures them by reference for the exchange,
// and the list after it feeds the trace row. The order of that list must match the positions the
// row uses.
ZOR_API ApiRtn ZOR_GetVersion(int16_t cardIndex, int16_t type, uint16_t* pVersion) {
  return ExportWith<kGetVersion>([&] { return SysGetVersionByType(cardIndex, type, pVersion); }, cardIndex, type,
                                 pVersion);
}
// A negative index ends here with ERR_CARD_INDEX, before SysGetHwCfg runs; for example, -1 never
// reaches it. An index that is too high is passed on.
ZOR_API ApiRtn ZOR_GetHwCfgXml(int16_t cardIndex, uint16_t* pCycleTime, uint16_t* pHwType) {
  return ExportWith<kGetHwCfgXml>(
      [&] { return cardIndex < 0 ? ERR_CARD_INDEX : SysGetHwCfg(cardIndex, pCycleTime, pHwType); }, cardIndex,
      pCycleTime, pHwType);
}
ZOR_API ApiRtn ZOR_GetHwPortLinkSts(int16_t cardIndex, uint16_t* pLinkSts) {
  return ExportWith<kGetHwPortLinkSts>([&] { return SysGetPortLinks(cardIndex, false, pLinkSts); }, cardIndex,
                                       pLinkSts);
}
// Uses the same function as ZOR_GetHwPortLinkSts; the flag true instead of false selects the
// extended read.
ZOR_API ApiRtn ZOR_GetHwPortLinkStsEx(int16_t cardIndex, uint16_t* pLinkSts) {
  return ExportWith<kGetHwPortLinkStsEx>([&] { return SysGetPortLinks(cardIndex, true, pLinkSts); }, cardIndex,
                                         pLinkSts);
}
// The caller's array needs room for six 32-bit words, since the trace row prints six values
// starting at pClock.
ZOR_API ApiRtn ZOR_GetCardClock(int16_t cardIndex, uint32_t* pClock) {
  return ExportWith<kGetCardClock>([&] { return SysGetCardClock(cardIndex, pClock); }, cardIndex, pClock);
}
ZOR_API ApiRtn ZOR_ReadUserData(int16_t cardIndex, int16_t offset, uint8_t* pCodeArray, int16_t len) {
  return ExportWith<kReadUserData>([&] { return SysReadUserData(cardIndex, offset, pCodeArray, len); }, cardIndex,
                                   offset, pCodeArray, len);
}
// The list after the lambda must keep pCode at position 2 and len at position 3, because the row's
// lambda tests the one before it reads the other.
ZOR_API ApiRtn ZOR_WriteUserData(int16_t cardIndex, int16_t offset, const uint8_t* pCode, int16_t len) {
  return ExportWith<kWriteUserData>([&] { return SysWriteUserData(cardIndex, offset, pCode, len); }, cardIndex,
                                    offset, pCode, len);
}
ZOR_API ApiRtn ZOR_UpLoadDeviceConfig(int16_t cardIndex, const char* pathName) {
  return ExportWith<kUpLoadDeviceConfig>([&] { return SysUploadDeviceConfig(cardIndex, pathName); }, cardIndex,
                                         pathName);
}
ZOR_API ApiRtn ZOR_DownLoadDeviceConfig(int16_t cardIndex, const char* pathName) {
  return ExportWith<kDownLoadDeviceConfig>([&] { return SysDownloadDeviceConfig(cardIndex, pathName); }, cardIndex,
                                           pathName);
}
// The card index is unsigned here, unlike in the neighbouring exports. A caller's -1 arrives as
// 65535, so a test for a negative index could not catch it.
ZOR_API ApiRtn ZOR_CheckCompatibility(uint16_t cardIndex, uint32_t* pLibLevel, uint32_t* pCardLevel) {
  return ExportWith<kCheckCompatibility>([&] { return SysCheckCompatibility(cardIndex, pLibLevel, pCardLevel); });
}
ZOR_API ApiRtn ZOR_FunA0(int16_t cardIndex, uint32_t kind, const void* pData) {
  return ExportWith<kFunA0>([&] { return SysFunA0(cardIndex, kind, pData); });
}
// The data pointer is untyped and writable, where ZOR_FunA0 takes it as const. Nothing at this
// level can check that the memory fits kind, so the caller has to match the two.
ZOR_API ApiRtn ZOR_FunA1(int16_t cardIndex, uint32_t kind, void* pData) {
  return ExportWith<kFunA1>([&] { return SysFunA1(cardIndex, kind, pData); });
}
ZOR_API ApiRtn ZOR_DownloadSysFwFile(int16_t cardIndex, const char* pathName) {
  return ExportWith<kDownloadSysFwFile>([&] { return SysDownloadSysFwFile(cardIndex, pathName); });
}
