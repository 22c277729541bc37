/* Card-wide services of the motion processor (emergency input, watchdog,
 * load ratio and times, raw memory, resources, system parameters, user
 * values) and of the communication processor (versions, hardware
 * configuration and port links, clock, device configuration and firmware
 * files, user store, board settings, factory data). */
#ifndef ZOR_ZOR_SYSTEM_H
#define ZOR_ZOR_SYSTEM_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/* Hardware configuration reported by ZOR_GetHwCfgXml. */
enum {
  ZOR_HW_ECAT_AND_LOCAL = 0, /* EtherCAT master and the local I/O board */
  ZOR_HW_ECAT_ONLY = 1,      /* EtherCAT master without the local board */
  ZOR_HW_LOCAL_ONLY = 2,     /* local board without an EtherCAT master */
  ZOR_HW_NONE = 0xFFFF
};

/* ---- motion processor ---------------------------------------------------- */
ZOR_API ApiRtn ZOR_SetEmgFilter(int16_t cardIndex, uint16_t filter);
ZOR_API ApiRtn ZOR_GetEmgFilter(int16_t cardIndex, uint16_t* pFilter);
ZOR_API ApiRtn ZOR_SetEmgTrigLevelInv(int16_t cardIndex, uint16_t inverse);
ZOR_API ApiRtn ZOR_GetEmgTrigLevelInv(int16_t cardIndex, uint16_t* pInverse);
ZOR_API ApiRtn ZOR_GetEmgSts(int16_t cardIndex, uint16_t* pSts);
ZOR_API ApiRtn ZOR_SetEmgDoResetFlag(int16_t cardIndex, uint16_t enable);
ZOR_API ApiRtn ZOR_GetEmgDoResetFlag(int16_t cardIndex, uint16_t* pEnFlag);
ZOR_API ApiRtn ZOR_OpenWatchDog(int16_t cardIndex, uint32_t feedTime);
ZOR_API ApiRtn ZOR_FeedWatchDog(int16_t cardIndex);
ZOR_API ApiRtn ZOR_CloseWatchDog(int16_t cardIndex);
ZOR_API ApiRtn ZOR_GetCalcLoadRatio(int16_t cardIndex, double* pLoadRatio);
ZOR_API ApiRtn ZOR_ClearTime(int16_t cardIndex, uint16_t timeType);
ZOR_API ApiRtn ZOR_GetTime(int16_t cardIndex, uint16_t timeType, uint32_t* pTime, uint32_t* pMaxTime);
ZOR_API ApiRtn ZOR_GetMaxLoadRatio(int16_t cardIndex, double* pLoadRatio);
ZOR_API ApiRtn ZOR_ClearMaxLoadRatio(int16_t cardIndex);
/* count 0..270 values into pValue; ZOR_SetAddressValue takes at most 267. */
ZOR_API ApiRtn ZOR_GetAddressValue(int16_t cardIndex, uint16_t area, uint32_t address, int16_t count,
                                   int16_t* pValue);
ZOR_API ApiRtn ZOR_SetAddressValue(int16_t cardIndex, uint16_t area, uint32_t address, uint16_t count,
                                   const uint16_t* pValue);
ZOR_API ApiRtn ZOR_GetResMax(int16_t cardIndex, uint16_t type, uint16_t* pCount);
ZOR_API ApiRtn ZOR_GetResCount(int16_t cardIndex, uint16_t type, uint16_t* pCount);
ZOR_API ApiRtn ZOR_GetHwSysPara(int16_t cardIndex, uint16_t* pCycleTime, uint16_t* pHwType);
ZOR_API ApiRtn ZOR_ResetSysPara(int16_t cardIndex);
ZOR_API ApiRtn ZOR_SetUserVal(int16_t cardIndex, uint16_t index, int32_t value);
ZOR_API ApiRtn ZOR_GetUserVal(int16_t cardIndex, uint16_t index, int32_t* pValue);

/* ---- communication processor -------------------------------------------- */
/* pVersion holds 12 words; type 3 is the library's own version. */
ZOR_API ApiRtn ZOR_GetVersion(int16_t cardIndex, int16_t type, uint16_t* pVersion);
ZOR_API ApiRtn ZOR_CheckCompatibility(uint16_t cardIndex, uint32_t* pLibLevel, uint32_t* pCardLevel);
ZOR_API ApiRtn ZOR_GetMasterCfgXml(int16_t cardIndex, int16_t* pHwCfg);
ZOR_API ApiRtn ZOR_GetHwCfgXml(int16_t cardIndex, uint16_t* pCycleTime, uint16_t* pHwType);
ZOR_API ApiRtn ZOR_GetHwPortLinkSts(int16_t cardIndex, uint16_t* pLinkSts);
ZOR_API ApiRtn ZOR_GetHwPortLinkStsEx(int16_t cardIndex, uint16_t* pLinkSts);
/* pClock holds 6 words; pClock[0] is the card's heartbeat counter. */
ZOR_API ApiRtn ZOR_GetCardClock(int16_t cardIndex, uint32_t* pClock);
/* 6 bytes of MAC address, 4 bytes of IP address. */
ZOR_API ApiRtn ZOR_GetArmIfConfig(int16_t cardIndex, uint8_t* pMacAdr, uint8_t* pIPAdr);
ZOR_API ApiRtn ZOR_PrintLogConfig(int16_t cardIndex, int16_t logPara1, int16_t logPara2, int16_t logPara3,
                                  int16_t logPara4);
ZOR_API ApiRtn ZOR_FixubiKeldata(int16_t cardIndex);
ZOR_API ApiRtn ZOR_SetBoardCfg(int16_t cardIndex, uint32_t cfgType, uint32_t value1, uint32_t value2);
ZOR_API ApiRtn ZOR_GetBoardCfg(int16_t cardIndex, uint32_t cfgType, uint32_t* pValue1, uint32_t* pValue2);
/* pData by kind: 0 one byte; 1 a u32 then a u16; 2 two u64; 3 a u32. */
ZOR_API ApiRtn ZOR_FunA0(int16_t cardIndex, uint32_t kind, const void* pData);
ZOR_API ApiRtn ZOR_FunA1(int16_t cardIndex, uint32_t kind, void* pData);
ZOR_API ApiRtn ZOR_DownloadSysFwFile(int16_t cardIndex, const char* pathName);
ZOR_API ApiRtn ZOR_UpdateSysFw(int16_t cardIndex, int16_t value);
ZOR_API ApiRtn ZOR_GetUpdateSysFwSts(int16_t cardIndex, uint16_t* pSts, uint32_t* pValue);
ZOR_API ApiRtn ZOR_GetWaitRstTime(int16_t cardIndex, uint32_t* pTime);
ZOR_API ApiRtn ZOR_GetAxNum(int16_t cardIndex, uint16_t* pAxNum);
ZOR_API ApiRtn ZOR_SetAxNum(int16_t cardIndex, int16_t axNum);
/* The MAC as 2 words; the factory code as 16 bytes. */
ZOR_API ApiRtn ZOR_SetFactoryMac(int16_t cardIndex, const uint32_t* pMac);
ZOR_API ApiRtn ZOR_GetFactoryMac(int16_t cardIndex, uint32_t* pMac);
ZOR_API ApiRtn ZOR_SetFactoryCode(int16_t cardIndex, const uint8_t* pCode);
ZOR_API ApiRtn ZOR_GetFactoryCode(int16_t cardIndex, uint8_t* pCode);
/* The device configuration to and from a file (a path, relative to the
 * current directory unless absolute). */
ZOR_API ApiRtn ZOR_UpLoadDeviceConfig(int16_t cardIndex, const char* pathName);
ZOR_API ApiRtn ZOR_DownLoadDeviceConfig(int16_t cardIndex, const char* pathName);
/* The user store: 10240 bytes, offset + len within them. */
ZOR_API ApiRtn ZOR_WriteUserData(int16_t cardIndex, int16_t offset, const uint8_t* pCode, int16_t len);
ZOR_API ApiRtn ZOR_ReadUserData(int16_t cardIndex, int16_t offset, uint8_t* pCodeArray, int16_t len);

#endif
