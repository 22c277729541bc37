/* The second, I/O-only EtherCAT master: its life cycle, status and
 * configuration (cached per card), slave registers, shared memory and SDO,
 * process data and I/O, and the system services of its motion-processor
 * side.  The records are those of the first master (zor_ecat.h). */
#ifndef ZOR_ZOR_HECAT_H
#define ZOR_ZOR_HECAT_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif
#include "zor/zor_ecat.h"

/* The second master's network configuration, as the card last reported it
   (no axis tables).  masterInfo.extRecCnt is not filled. */
typedef struct THEcatInfo {
  TEcatMasterInfo masterInfo;
  TEcatSlaveInfo slaveInfo[ZOR_ECAT_SLAVE_MAX];
  TEcatSlaveEcfg slaveEcfg[ZOR_ECAT_SLAVE_MAX];
  TEcatDioModule dioModule[ZOR_ECAT_DIO_MODULE_MAX];
  TEcatAioModule aioModule[ZOR_ECAT_AIO_MODULE_MAX];
  TEcatRegModule regModule[ZOR_ECAT_REG_MODULE_MAX];
} THEcatInfo;

/* ---- life cycle ---------------------------------------------------------- */
ZOR_API ApiRtn ZOR_H_InitEcatComm(int16_t cardIndex);
ZOR_API ApiRtn ZOR_H_StartEcatComm(int16_t cardIndex);
ZOR_API ApiRtn ZOR_H_DelEcatComm(int16_t cardIndex);
/* Init, wait up to waitTime seconds for the scan, then start. */
ZOR_API ApiRtn ZOR_H_ScanCardEcat(int16_t cardIndex, int16_t waitTime);
ZOR_API ApiRtn ZOR_H_ScanSlaves(int16_t cardIndex);
ZOR_API ApiRtn ZOR_H_ConfSlaves(int16_t cardIndex);

/* ---- configuration and status -------------------------------------------- */
/* A copy of the cached configuration; the card is asked only when nothing is cached. */
ZOR_API ApiRtn ZOR_H_GetEcatInfo(int16_t cardIndex, THEcatInfo* pHEcatInfo);
ZOR_API ApiRtn ZOR_H_GetEcatMasterSts(int16_t cardIndex, uint32_t* pStatus);
ZOR_API ApiRtn ZOR_H_GetEcatErrCode(int16_t cardIndex, uint32_t* pErrCode);
ZOR_API ApiRtn ZOR_H_GetEcatSlaveSts(int16_t cardIndex, int16_t slave, uint16_t* pCurStatus, uint16_t* pReqStatus,
                                     uint16_t* pErrCode);
ZOR_API ApiRtn ZOR_H_GetEcatMasterInfo(int16_t cardIndex, TEcatMasterInfo* ptMasterInfo);
/* ptSlaveInfo->reserved is left as it was. */
ZOR_API ApiRtn ZOR_H_GetEcatSlaveInfo(int16_t cardIndex, int16_t slave, TEcatSlaveInfo* ptSlaveInfo);
ZOR_API ApiRtn ZOR_H_GetEcatSlaveEcfg(int16_t cardIndex, int16_t slave, TEcatSlaveEcfg* ptSlaveEcfg);
ZOR_API ApiRtn ZOR_H_GetEcatCrcErrCnt(int16_t cardIndex, uint16_t* pPdoCrcCnt, uint16_t* pSdoCrcCnt,
                                      uint16_t* pDcCrcCnt);
ZOR_API ApiRtn ZOR_H_ClrEcatCrcErrCnt(int16_t cardIndex);
/* Fast forms of the status reads: the card's status area, not the mailbox. */
ZOR_API ApiRtn ZOR_H_GetEcatMasterStsEx(int16_t cardIndex, uint32_t* pStatus);
ZOR_API ApiRtn ZOR_H_GetEcatErrCodeEx(int16_t cardIndex, uint32_t* pErrCode);

/* ---- slave registers, shared memory, SDO --------------------------------- */
/* length 1..16 bytes */
ZOR_API ApiRtn ZOR_H_GetEcatSlaveRegVal(int16_t cardIndex, int16_t slave, int16_t offset, int16_t length,
                                        uint8_t* pData);
ZOR_API ApiRtn ZOR_H_SetEcatSlaveRegVal(int16_t cardIndex, int16_t slave, int16_t offset, int16_t length,
                                        const uint8_t* pData);
/* dataSize 1..2^31-1 bytes */
ZOR_API ApiRtn ZOR_H_GetEcatShm(int16_t cardIndex, uint32_t addr, uint32_t dataSize, uint8_t* pBuf);
ZOR_API ApiRtn ZOR_H_SetEcatShm(int16_t cardIndex, uint32_t addr, uint32_t dataSize, const uint8_t* pBuf);
/* The result size and abort code are written whenever the card answered. */
ZOR_API ApiRtn ZOR_H_GetEcatSlaveSdo(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                     uint8_t* pData, uint32_t dataSize, uint32_t* pResultSize, uint32_t* pAbortCode);
ZOR_API ApiRtn ZOR_H_SetEcatSlaveSdo(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                     const uint8_t* pData, uint32_t dataSize, uint32_t* pAbortCode);

/* ---- process I/O ---------------------------------------------------------- */
ZOR_API ApiRtn ZOR_H_GetEcatDiBit(int16_t cardIndex, uint16_t diIndex, uint16_t* pValue);
ZOR_API ApiRtn ZOR_H_SetEcatDoBit(int16_t cardIndex, uint16_t doIndex, uint16_t value);
ZOR_API ApiRtn ZOR_H_GetEcatDoBit(int16_t cardIndex, uint16_t doIndex, uint16_t* pValue);
/* packCnt 1..128 */
ZOR_API ApiRtn ZOR_H_GetEcatDi(int16_t cardIndex, uint16_t packIndex, uint16_t* pValue, int16_t packCnt);
ZOR_API ApiRtn ZOR_H_SetEcatDo(int16_t cardIndex, uint16_t packIndex, const uint16_t* pValue, int16_t packCnt);
ZOR_API ApiRtn ZOR_H_GetEcatDo(int16_t cardIndex, uint16_t packIndex, uint16_t* pValue, int16_t packCnt);
ZOR_API ApiRtn ZOR_H_SetEcatDoStsHold(int16_t cardIndex, uint16_t isHold);
ZOR_API ApiRtn ZOR_H_GetEcatDoStsHold(int16_t cardIndex, uint16_t* pIsHold);
ZOR_API ApiRtn ZOR_H_GetEcatAdVal(int16_t cardIndex, uint16_t adNo, uint16_t* pValue);
ZOR_API ApiRtn ZOR_H_SetEcatDaVal(int16_t cardIndex, uint16_t daNo, uint16_t value);
ZOR_API ApiRtn ZOR_H_GetEcatDaVal(int16_t cardIndex, uint16_t daNo, uint16_t* pValue);
/* Registers: each has a second name. */
ZOR_API ApiRtn ZOR_H_GetEcatRegInVal(int16_t cardIndex, uint16_t regIndex, float* pValue);
ZOR_API ApiRtn ZOR_H_GetEcatInReg32Val(int16_t cardIndex, uint16_t regIndex, float* pValue);
ZOR_API ApiRtn ZOR_H_SetEcatRegOutVal(int16_t cardIndex, uint16_t regIndex, float value);
ZOR_API ApiRtn ZOR_H_SetEcatOutReg32Val(int16_t cardIndex, uint16_t regIndex, float value);
ZOR_API ApiRtn ZOR_H_GetEcatRegOutVal(int16_t cardIndex, uint16_t regIndex, float* pValue);
ZOR_API ApiRtn ZOR_H_GetEcatOutReg32Val(int16_t cardIndex, uint16_t regIndex, float* pValue);
/* count 1..64 */
ZOR_API ApiRtn ZOR_H_GetEcatAd(int16_t cardIndex, uint16_t adIndex, uint16_t* pValueArray, int16_t count);
ZOR_API ApiRtn ZOR_H_SetEcatDa(int16_t cardIndex, uint16_t daIndex, const uint16_t* pValueArray, int16_t count);
ZOR_API ApiRtn ZOR_H_GetEcatDa(int16_t cardIndex, uint16_t daIndex, uint16_t* pValueArray, int16_t count);
/* count 1..32 */
ZOR_API ApiRtn ZOR_H_GetEcatRegIn(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count);
ZOR_API ApiRtn ZOR_H_GetEcatInReg32(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count);
ZOR_API ApiRtn ZOR_H_SetEcatRegOut(int16_t cardIndex, uint16_t regIndex, const float* pValueArray, int16_t count);
ZOR_API ApiRtn ZOR_H_SetEcatOutReg32(int16_t cardIndex, uint16_t regIndex, const float* pValueArray, int16_t count);
ZOR_API ApiRtn ZOR_H_GetEcatRegOut(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count);
ZOR_API ApiRtn ZOR_H_GetEcatOutReg32(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count);
/* The process image: area 0 the inputs, 1 the outputs; data_size 0..40 bytes.
   A failed read hands back data_size zero bytes. */
ZOR_API ApiRtn ZOR_H_GetEcatTxData(int16_t cardIndex, uint16_t ofs, uint16_t data_size, uint8_t* pData);
ZOR_API ApiRtn ZOR_H_GetEcatRxData(int16_t cardIndex, uint16_t ofs, uint16_t data_size, uint8_t* pData);
ZOR_API ApiRtn ZOR_H_SetEcatRxData(int16_t cardIndex, uint16_t ofs, uint16_t data_size, const uint8_t* pData);
/* One PDO entry of a slave, located through the cached configuration. */
ZOR_API ApiRtn ZOR_H_GetEcatSlavePdoData(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                         uint8_t* pData);
ZOR_API ApiRtn ZOR_H_SetEcatSlavePdoData(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                         const uint8_t* pData);

/* ---- system services of the motion-processor side ------------------------- */
ZOR_API ApiRtn ZOR_H_GetCalcLoadRatio(int16_t cardIndex, double* pLoadRatio);
ZOR_API ApiRtn ZOR_H_GetMaxLoadRatio(int16_t cardIndex, double* pLoadRatio);
ZOR_API ApiRtn ZOR_H_ClearMaxLoadRatio(int16_t cardIndex);
ZOR_API ApiRtn ZOR_H_ClearTime(int16_t cardIndex, uint16_t timeType);
ZOR_API ApiRtn ZOR_H_GetTime(int16_t cardIndex, uint16_t timeType, uint32_t* pTime, uint32_t* pMaxTime);
ZOR_API ApiRtn ZOR_H_GetResMax(int16_t cardIndex, uint16_t type, uint16_t* pCount);
ZOR_API ApiRtn ZOR_H_GetResCount(int16_t cardIndex, uint16_t type, uint16_t* pCount);
ZOR_API ApiRtn ZOR_H_GetHwSysPara(int16_t cardIndex, uint16_t* pCycleTime, uint16_t* pHwType);
/* count values (none for a count below 1; at most 270) into pValue. */
ZOR_API ApiRtn ZOR_H_GetAddressValue(int16_t cardIndex, uint16_t bank, uint32_t address, int16_t count,
                                     uint16_t* pValue);
/* count 0..267 values. */
ZOR_API ApiRtn ZOR_H_SetAddressValue(int16_t cardIndex, uint16_t bank, uint32_t address, uint16_t count,
                                     const uint16_t* pValue);
ZOR_API ApiRtn ZOR_H_ResetSysPara(int16_t cardIndex);

#endif
