/* EtherCAT master: the network configuration the card reports (cached per
 * card), the master's life cycle (init, start, scan, stop, slave rescan and
 * reconfiguration), its status and service calls, and FoE file download. */
#ifndef ZOR_ZOR_ECAT_H
#define ZOR_ZOR_ECAT_H

#include <stdint.h>

enum {
  ZOR_ECAT_SLAVE_MAX = 128,
  ZOR_ECAT_AXIS_MAX = 64,
  ZOR_ECAT_DIO_MODULE_MAX = 64,
  ZOR_ECAT_AIO_MODULE_MAX = 64,
  ZOR_ECAT_REG_MODULE_MAX = 32,
  ZOR_ECAT_EXT_RECORD_MAX = 8,
  ZOR_ECAT_PDO_ENTRY_MAX = 384,
  ZOR_ECAT_MASTER_RUNNING = 6,  /* master status: network scanned, master running */
  ZOR_ECAT_MASTER_SCAN_FAIL = 7 /* master status: the scan failed */
};

/* Error codes of the EtherCAT family. */
enum {
  ERR_SLAVE_INDEX = 34,
  ERR_ECAT_AX_INDEX = 36,
  ERR_ECAT_SLAVE_COUNT = 352,
  ERR_ECAT_AXIS_COUNT = 353,
  ERR_ECAT_DIO_COUNT = 354,
  ERR_ECAT_AIO_COUNT = 355,
  ERR_ECAT_REG_COUNT = 356,
  ERR_AX_NOT_ECAT = 849,
  ERR_BOARD_TIMEOUT = 0x8130,
  ERR_ECAT_SCAN_FAIL = 0x8200,
  ERR_ECAT_NOT_RUNNING = 0x8201,
  ERR_ECAT_ALIAS_OFF = 0x8202,
  ERR_ECAT_AXCHN_NOT_FOUND = 0x8220,
  ERR_ECAT_ALIAS_NOT_FOUND = 0x8221,
  ERR_ECAT_SCAN_TIMEOUT = 0x8240
};

/* The master's record (as Arm reports it). */
typedef struct TEcatMasterInfo {
  uint32_t cycleTime;
  uint16_t sysHwCfg;
  uint16_t aliasMode; /* 0: slaves are not addressed by alias */
  uint16_t pdolen;
  int16_t slaveCnt;
  int16_t axisCnt;
  int16_t dioModuleCnt;
  int16_t aioModuleCnt;
  int16_t regModuleCnt;
  int16_t diCnt;
  int16_t doCnt;
  int16_t aiCnt;
  int16_t aoCnt;
  int16_t regInCnt;
  int16_t regOutCnt;
  int16_t extRecCnt;
} TEcatMasterInfo;

/* One slave's identity and place in the network. */
typedef struct TEcatSlaveInfo {
  uint16_t devType;
  uint32_t vendorId;
  uint32_t productCode;
  uint32_t revisionNo;
  uint16_t reserved;
  int16_t axisCnt;     /* axes of this slave */
  uint16_t actStation; /* physical station address */
  uint32_t aliasNo;
} TEcatSlaveInfo;

/* One mapped PDO object (12 bytes, the card's layout). */
typedef struct TEcatPdoEntry {
  uint16_t index;
  uint8_t subIndex;
  uint8_t dataType;
  int16_t bitOffset; /* within the slave's data */
  uint16_t unused1;
  uint16_t bitLength;
  uint16_t unused2;
} TEcatPdoEntry;

/* A slave's PDO configuration, 9232 bytes as the card uploads it. */
typedef struct TEcatSlaveEcfg {
  uint16_t active;
  uint16_t sl_idx;
  int16_t rxPdoOfs; /* bit offset of the RxPDO data in the process image */
  int16_t txPdoOfs; /* bit offset of the TxPDO data */
  uint16_t rxPdoLen;
  uint16_t txPdoLen;
  uint16_t rxPdoCnt; /* used entries of rxPdo */
  uint16_t txPdoCnt; /* used entries of txPdo */
  TEcatPdoEntry rxPdo[ZOR_ECAT_PDO_ENTRY_MAX];
  TEcatPdoEntry txPdo[ZOR_ECAT_PDO_ENTRY_MAX];
} TEcatSlaveEcfg;

/* Card records kept as they came and handed back to the motion processor. */
typedef struct TEcatAxisCfg {
  uint16_t w[34]; /* w[8] == 0xFFFF: 0x6060 is not in the process data */
} TEcatAxisCfg;
typedef struct TEcatDioModule {
  uint16_t w[8];
} TEcatDioModule;
typedef struct TEcatAioModule {
  uint16_t w[6];
} TEcatAioModule;
typedef struct TEcatRegModule {
  uint16_t w[6];
} TEcatRegModule;
typedef struct TEcatExtRecord {
  uint16_t w[3];
} TEcatExtRecord;

/* EtherCAT axis channel -> slave and the axis's number within it. */
typedef struct TEcatAxisMapEntry {
  uint16_t slave;
  uint16_t slotIndex;
  uint32_t aliasNo;
} TEcatAxisMapEntry;

/* The whole network configuration, as the card last reported it. */
typedef struct TEcatInfo {
  TEcatMasterInfo masterInfo;
  TEcatSlaveInfo slaveInfo[ZOR_ECAT_SLAVE_MAX];
  TEcatSlaveEcfg slaveEcfg[ZOR_ECAT_SLAVE_MAX];
  TEcatAxisCfg axisCfg[ZOR_ECAT_AXIS_MAX];
  TEcatDioModule dioModule[ZOR_ECAT_DIO_MODULE_MAX];
  TEcatAioModule aioModule[ZOR_ECAT_AIO_MODULE_MAX];
  TEcatRegModule regModule[ZOR_ECAT_REG_MODULE_MAX];
  TEcatExtRecord extRecord[ZOR_ECAT_EXT_RECORD_MAX];
  TEcatAxisMapEntry axisMap[ZOR_ECAT_AXIS_MAX];
} TEcatInfo;

#ifdef __cplusplus
static_assert(sizeof(TEcatPdoEntry) == 12, "card layout");
static_assert(sizeof(TEcatSlaveEcfg) == 9232, "card layout");
static_assert(sizeof(TEcatAxisCfg) == 68, "card layout");
#else
_Static_assert(sizeof(TEcatPdoEntry) == 12, "card layout");
_Static_assert(sizeof(TEcatSlaveEcfg) == 9232, "card layout");
_Static_assert(sizeof(TEcatAxisCfg) == 68, "card layout");
#endif

/* The library's types come after the records, so that headers built on the
   records (zor_hecat.h) find them complete whichever is included first. */
#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/* ---- configuration cache ------------------------------------------------- */
/* A copy of the card's cached configuration; the card is asked only when
   nothing is cached (after start, scan or an earlier call it is). */
ZOR_API ApiRtn ZOR_GetEcatInfo(int16_t cardIndex, TEcatInfo* ptMasterInfo);

/* ---- life cycle ---------------------------------------------------------- */
ZOR_API ApiRtn ZOR_InitEcatComm(int16_t cardIndex);
ZOR_API ApiRtn ZOR_StartEcatComm(int16_t cardIndex);
ZOR_API ApiRtn ZOR_DelEcatComm(int16_t cardIndex);
/* Init, wait up to waitTime seconds for the scan, then start. */
ZOR_API ApiRtn ZOR_ScanCardEcat(int16_t cardIndex, int16_t waitTime);
ZOR_API ApiRtn ZOR_ScanSlaves(int16_t cardIndex, int16_t ecatLinked);
ZOR_API ApiRtn ZOR_ConfSlaves(int16_t cardIndex);

/* ---- master services ----------------------------------------------------- */
ZOR_API ApiRtn ZOR_GetEcatMasterSts(int16_t cardIndex, uint32_t* pStatus);
ZOR_API ApiRtn ZOR_GetEcatErrCode(int16_t cardIndex, uint32_t* pErrCode);
ZOR_API ApiRtn ZOR_GetEcatSlaveSts(int16_t cardIndex, int16_t slave, uint16_t* pCurStatus, uint16_t* pReqStatus,
                                   uint16_t* pErrCode);
ZOR_API ApiRtn ZOR_GetEcatMasterInfo(int16_t cardIndex, TEcatMasterInfo* ptMasterInfo);
ZOR_API ApiRtn ZOR_GetEcatSlaveInfo(int16_t cardIndex, uint16_t slave, TEcatSlaveInfo* ptSlaveInfo);
ZOR_API ApiRtn ZOR_GetEcatSlaveEcfg(int16_t cardIndex, uint16_t slave, TEcatSlaveEcfg* ptSlaveEcfg);
ZOR_API ApiRtn ZOR_GetEcatCrcErrCnt(int16_t cardIndex, uint16_t* pPdoCrcCnt, uint16_t* pSdoCrcCnt,
                                    uint16_t* pDcCrcCnt);
ZOR_API ApiRtn ZOR_ClrEcatCrcErrCnt(int16_t cardIndex);
/* length 1..16 bytes */
ZOR_API ApiRtn ZOR_GetEcatSlaveRegVal(int16_t cardIndex, uint16_t slave, uint16_t offset, uint16_t length,
                                      uint8_t* pData);
ZOR_API ApiRtn ZOR_SetEcatSlaveRegVal(int16_t cardIndex, uint16_t slave, uint16_t offset, uint16_t length,
                                      const uint8_t* pData);
/* Fast forms of the status reads: the card's status area, not the mailbox. */
ZOR_API ApiRtn ZOR_GetEcatMasterStsEx(int16_t cardIndex, uint32_t* pStatus);
ZOR_API ApiRtn ZOR_GetEcatErrCodeEx(int16_t cardIndex, uint32_t* pErrCode);
/* The communication processor's shared memory; dataSize at least 1. */
ZOR_API ApiRtn ZOR_GetEcatShm(int16_t cardIndex, uint32_t addr, int32_t dataSize, uint8_t* pBuf);
ZOR_API ApiRtn ZOR_SetEcatShm(int16_t cardIndex, uint32_t addr, int32_t dataSize, const uint8_t* pBuf);
ZOR_API ApiRtn ZOR_SetEcatEEPRomAlias(int16_t cardIndex, int16_t slave, uint32_t alias);
ZOR_API ApiRtn ZOR_GetEcatEEPRomAlias(int16_t cardIndex, int16_t slave, uint32_t* pAlias);
/* pMask holds four words. */
ZOR_API ApiRtn ZOR_GetEcatSlaveOpSts(int16_t cardIndex, uint16_t* pSts, uint32_t* pMask);
ZOR_API ApiRtn ZOR_EcatReconnect(int16_t cardIndex);
ZOR_API ApiRtn ZOR_SetEcatReconnectConfig(int16_t cardIndex, int16_t enable);
ZOR_API ApiRtn ZOR_GetEcatReconnectConfig(int16_t cardIndex, uint16_t* pEnable);
ZOR_API ApiRtn ZOR_ShiftSlaveState(int16_t cardIndex, uint16_t slave, uint8_t state);
ZOR_API ApiRtn ZOR_EcatLogEnable(int16_t cardIndex, int16_t enable, int16_t time);
/* The card's EtherCAT log (at most 1 MiB) into a file, written whole or not at all. */
ZOR_API ApiRtn ZOR_UploadEcatLog(int16_t cardIndex, const char* pathName);
ZOR_API ApiRtn ZOR_GetEcatTime(int16_t cardIndex, uint64_t* pTime);
ZOR_API ApiRtn ZOR_SetEcatLinkStsIgnore(int16_t cardIndex, uint16_t flag);

/* ---- FoE ----------------------------------------------------------------- */
/* Sends a file (at most 40 MiB) to a slave by FoE under the name after its
   last '/' or '\' (at most 52 bytes). */
ZOR_API ApiRtn ZOR_FoeDownloadFile(int16_t cardIndex, uint16_t slave, uint32_t password, const char* pathName);
/* pProcess holds three words. */
ZOR_API ApiRtn ZOR_GetFoeProcess(int16_t cardIndex, uint16_t slave, uint32_t* pProcess);

#endif
