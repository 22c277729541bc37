/**
 * @file zor_ecat.h
 * @brief EtherCAT master: the network configuration the card reports (cached
 *        per card), the master's life cycle, its status and service calls,
 *        and FoE file download.
 */
#ifndef ZOR_ZOR_ECAT_H
#define ZOR_ZOR_ECAT_H

#include <stdint.h>

/**
 * @defgroup ecat EtherCAT master: configuration, life cycle and services
 * @brief The first EtherCAT master: its network configuration, life cycle,
 *        status and service calls, FoE file download.
 *
 * The card's communication processor runs the master (requests on the Arm
 * mailbox); the motion processor serves the process data (requests on the
 * first Dsp mailbox).
 *
 * The library keeps one copy of the network configuration per card, a
 * #TEcatInfo, "the cache". ZOR_StartEcatComm and ZOR_ScanCardEcat fill it;
 * the PDO, station, alias and homing calls (zor_ecat_io.h) read it and fill
 * it first when it is empty; ZOR_InitEcatComm, ZOR_DelEcatComm,
 * ZOR_ScanSlaves and ZOR_ConfSlaves empty it. Nothing else refreshes it: a
 * reader sees the network as the card reported it at the last fill. The
 * cache has no lock of its own; filling or emptying it in one thread while
 * another reads it is for the application to avoid.
 *
 * Typical order: ZOR_ScanCardEcat alone, or ZOR_InitEcatComm and then
 * ZOR_StartEcatComm once ZOR_GetEcatMasterSts reports
 * #ZOR_ECAT_MASTER_RUNNING; ZOR_DelEcatComm at the end.
 *
 * States, error codes, counters, masks, aliases, log and time values are
 * passed on as the card reports them; only the card gives them a meaning.
 * Reading calls are traced when trace group 4 is on (ZOR_HookGetApiGroup).
 *
 * Reasons every call of this group can return:
 * - #ERR_CARD_INDEX: the card index is not 0..3.
 * - #ERR_NULL_ARG: a pointer argument is null.
 * - #ERR_ARMFIFO_LOCK, #ERR_DSPCMD_LOCK: the mutex of the Arm mailbox or of
 *   the first Dsp mailbox could not be taken.
 * - The channel reasons from 0x8000 (#ERR_ARM_TIMEOUT, #ERR_ARM_FAIL,
 *   #ERR_DSP_TIMEOUT, #ERR_DSP_READ, ...) of the requests the call sends.
 * - A reason the call does not list: the card's own status for the request,
 *   passed on as it came.
 * @{
 */

/** @brief Limits of the cache, and the master states the library tests. */
enum {
  ZOR_ECAT_SLAVE_MAX = 128,      /**< Slaves the cache holds; slave numbers 0..127. */
  ZOR_ECAT_AXIS_MAX = 64,        /**< EtherCAT axes the cache holds; axis channels 0..63. */
  ZOR_ECAT_DIO_MODULE_MAX = 64,  /**< Digital I/O modules the cache holds. */
  ZOR_ECAT_AIO_MODULE_MAX = 64,  /**< Analog I/O modules the cache holds. */
  ZOR_ECAT_REG_MODULE_MAX = 32,  /**< Register modules the cache holds. */
  ZOR_ECAT_EXT_RECORD_MAX = 8,   /**< Extension records the cache holds. */
  ZOR_ECAT_PDO_ENTRY_MAX = 384,  /**< PDO entries per direction of one slave. */
  ZOR_ECAT_MASTER_RUNNING = 6,   /**< Master status: network scanned, master running. */
  ZOR_ECAT_MASTER_SCAN_FAIL = 7  /**< Master status: the scan failed. */
};

/** @brief Reasons of the EtherCAT family. */
enum {
  ERR_SLAVE_INDEX = 34,           /**< The slave number is negative or not below the cached slave count. */
  ERR_ECAT_AX_INDEX = 36,         /**< The axis's EtherCAT channel is above 63 or not in the cached configuration. */
  ERR_ECAT_SLAVE_COUNT = 352,     /**< The card reports more than 128 slaves (nothing more is fetched). */
  ERR_ECAT_AXIS_COUNT = 353,      /**< The card reports more than 64 EtherCAT axes, or the slaves' axes add up to more. */
  ERR_ECAT_DIO_COUNT = 354,       /**< The card reports more than 64 digital I/O modules. */
  ERR_ECAT_AIO_COUNT = 355,       /**< The card reports more than 64 analog I/O modules. */
  ERR_ECAT_REG_COUNT = 356,       /**< The card reports more than 32 register modules. */
  ERR_AX_NOT_ECAT = 849,          /**< The axis is not bonded as an EtherCAT axis (bond type 1). */
  ERR_BOARD_TIMEOUT = 0x8130,     /**< The local board reported no known state within the wait time. */
  ERR_ECAT_SCAN_FAIL = 0x8200,    /**< The master reported a failed scan (#ZOR_ECAT_MASTER_SCAN_FAIL). */
  ERR_ECAT_NOT_RUNNING = 0x8201,  /**< The master does not report #ZOR_ECAT_MASTER_RUNNING. */
  ERR_ECAT_ALIAS_OFF = 0x8202,    /**< The cached configuration does not address slaves by alias (aliasMode 0). */
  ERR_ECAT_AXCHN_NOT_FOUND = 0x8220, /**< No EtherCAT axis channel has this slave (or alias) and slot. */
  ERR_ECAT_ALIAS_NOT_FOUND = 0x8221, /**< No cached slave has this alias. */
  ERR_ECAT_SCAN_TIMEOUT = 0x8240  /**< The master did not report running within the wait time. */
};

/** @brief The master's record, as the card reports it. */
typedef struct TEcatMasterInfo {
  uint32_t cycleTime;   /**< EtherCAT cycle value, as the card reports it (in the cache, start and scan write the cycle value of the card's hardware configuration here before the fill). */
  uint16_t sysHwCfg;    /**< Hardware configuration, as the card reports it (in the cache, start and scan write the card's hardware type here before the fill). */
  uint16_t aliasMode;   /**< 0: slaves are not addressed by alias (the alias calls give #ERR_ECAT_ALIAS_OFF); other values as the card reports them. */
  uint16_t pdolen;      /**< Passed to the motion processor when start or scan starts it; as the card reports it. */
  int16_t slaveCnt;     /**< Slaves in the network, at most #ZOR_ECAT_SLAVE_MAX in the cache. */
  int16_t axisCnt;      /**< EtherCAT axes, at most #ZOR_ECAT_AXIS_MAX in the cache. */
  int16_t dioModuleCnt; /**< Digital I/O modules, at most #ZOR_ECAT_DIO_MODULE_MAX in the cache. */
  int16_t aioModuleCnt; /**< Analog I/O modules, at most #ZOR_ECAT_AIO_MODULE_MAX in the cache. */
  int16_t regModuleCnt; /**< Register modules, at most #ZOR_ECAT_REG_MODULE_MAX in the cache. */
  int16_t diCnt;        /**< Digital inputs, as the card reports them. */
  int16_t doCnt;        /**< Digital outputs, as the card reports them. */
  int16_t aiCnt;        /**< Analog inputs, as the card reports them. */
  int16_t aoCnt;        /**< Analog outputs, as the card reports them. */
  int16_t regInCnt;     /**< Input registers, as the card reports them. */
  int16_t regOutCnt;    /**< Output registers, as the card reports them. */
  int16_t extRecCnt;    /**< Extension records, at most #ZOR_ECAT_EXT_RECORD_MAX in the cache; the second master does not report it. */
} TEcatMasterInfo;

/** @brief One slave's identity and place in the network, as the card reports them. */
typedef struct TEcatSlaveInfo {
  uint16_t devType;     /**< Device type, as the card reports it. */
  uint32_t vendorId;    /**< Vendor identifier, as the card reports it. */
  uint32_t productCode; /**< Product code, as the card reports it. */
  uint32_t revisionNo;  /**< Revision number, as the card reports it. */
  uint16_t reserved;    /**< Passed through as the card reports it; the second master leaves it as it was. */
  int16_t axisCnt;      /**< Axes of this slave (they make its entries of the axis map). */
  uint16_t actStation;  /**< The slave's physical station address. */
  uint32_t aliasNo;     /**< The slave's alias. */
} TEcatSlaveInfo;

/** @brief One mapped PDO object of a slave (12 bytes, the card's layout). */
typedef struct TEcatPdoEntry {
  uint16_t index;     /**< Object index. */
  uint8_t subIndex;   /**< Object subindex. */
  uint8_t dataType;   /**< Data type code, as the card reports it; the slave PDO writes take codes 7 and 8 only. */
  int16_t bitOffset;  /**< Bit offset of the entry within the slave's data; negative: the entry has no place in the image. */
  uint16_t unused1;   /**< Not read. */
  uint16_t bitLength; /**< Length of the entry in bits. */
  uint16_t unused2;   /**< Not read. */
} TEcatPdoEntry;

/** @brief A slave's PDO configuration: the 9232-byte block the card uploads, stored as received. */
typedef struct TEcatSlaveEcfg {
  uint16_t active;   /**< As the card reports it. */
  uint16_t sl_idx;   /**< As the card reports it. */
  int16_t rxPdoOfs;  /**< Bit offset of the slave's RxPDO (output) data in the process image. */
  int16_t txPdoOfs;  /**< Bit offset of the slave's TxPDO (input) data in the process image. */
  uint16_t rxPdoLen; /**< As the card reports it. */
  uint16_t txPdoLen; /**< As the card reports it. */
  uint16_t rxPdoCnt; /**< Used entries of TEcatSlaveEcfg::rxPdo (the PDO calls read at most #ZOR_ECAT_PDO_ENTRY_MAX). */
  uint16_t txPdoCnt; /**< Used entries of TEcatSlaveEcfg::txPdo (the PDO calls read at most #ZOR_ECAT_PDO_ENTRY_MAX). */
  TEcatPdoEntry rxPdo[ZOR_ECAT_PDO_ENTRY_MAX]; /**< RxPDO entries: the slave's outputs. */
  TEcatPdoEntry txPdo[ZOR_ECAT_PDO_ENTRY_MAX]; /**< TxPDO entries: the slave's inputs. */
} TEcatSlaveEcfg;

/** @brief One EtherCAT axis's record, stored as the card reports it and handed back unchanged to the motion processor. */
typedef struct TEcatAxisCfg {
  uint16_t w[34]; /**< The card's words; w[8] == 0xFFFF: the drive's modes of operation (0x6060) are not in the process data, so the homing calls set them by SDO. */
} TEcatAxisCfg;
/** @brief One digital I/O module's record, kept as the card reports it and handed to the motion processor. */
typedef struct TEcatDioModule {
  uint16_t w[8]; /**< The card's words. */
} TEcatDioModule;
/** @brief One analog I/O module's record, kept as the card reports it and handed to the motion processor. */
typedef struct TEcatAioModule {
  uint16_t w[6]; /**< The card's words. */
} TEcatAioModule;
/** @brief One register module's record, kept as the card reports it and handed to the motion processor. */
typedef struct TEcatRegModule {
  uint16_t w[6]; /**< The card's words. */
} TEcatRegModule;
/** @brief One extension record, kept as the card reports it and handed to the motion processor. */
typedef struct TEcatExtRecord {
  uint16_t w[3]; /**< The card's words. */
} TEcatExtRecord;

/** @brief One EtherCAT axis channel (the entry's index in TEcatInfo::axisMap): its slave and place there. */
typedef struct TEcatAxisMapEntry {
  uint16_t slave;     /**< Slave number. */
  uint16_t slotIndex; /**< The axis's number within its slave, from 0. */
  uint32_t aliasNo;   /**< The slave's alias. */
} TEcatAxisMapEntry;

/**
 * @brief The whole network configuration, as the card last reported it.
 *
 * Entries 0 .. count - 1 of each table are valid (the counts are those of
 * TEcatInfo::masterInfo); later entries hold what an earlier fill left, or
 * zeros. On a card without a master, start and scan fill nothing: the cache
 * then holds cycleTime, sysHwCfg and pdolen 0 only.
 */
typedef struct TEcatInfo {
  TEcatMasterInfo masterInfo;                        /**< The master's record with the counts. */
  TEcatSlaveInfo slaveInfo[ZOR_ECAT_SLAVE_MAX];      /**< Per slave: identity and station. */
  TEcatSlaveEcfg slaveEcfg[ZOR_ECAT_SLAVE_MAX];      /**< Per slave: PDO configuration. */
  TEcatAxisCfg axisCfg[ZOR_ECAT_AXIS_MAX];           /**< Per EtherCAT axis: the card's record. */
  TEcatDioModule dioModule[ZOR_ECAT_DIO_MODULE_MAX]; /**< Per digital I/O module: the card's record. */
  TEcatAioModule aioModule[ZOR_ECAT_AIO_MODULE_MAX]; /**< Per analog I/O module: the card's record. */
  TEcatRegModule regModule[ZOR_ECAT_REG_MODULE_MAX]; /**< Per register module: the card's record. */
  TEcatExtRecord extRecord[ZOR_ECAT_EXT_RECORD_MAX]; /**< Extension records. */
  TEcatAxisMapEntry axisMap[ZOR_ECAT_AXIS_MAX];      /**< Built by the library: the slaves' axes in slave order, one entry per axis channel. */
} TEcatInfo;

/** @cond */
#ifdef __cplusplus
static_assert(sizeof(TEcatPdoEntry) == 12, "card layout");
static_assert(sizeof(TEcatSlaveEcfg) == 9232, "card layout");
static_assert(sizeof(TEcatAxisCfg) == 68, "card layout");
#else
_Static_assert(sizeof(TEcatPdoEntry) == 12, "card layout");
_Static_assert(sizeof(TEcatSlaveEcfg) == 9232, "card layout");
_Static_assert(sizeof(TEcatAxisCfg) == 68, "card layout");
#endif
/** @endcond */

/* The library's types come after the records, so that headers built on the
   records (zor_hecat.h) find them complete whichever is included first. */
#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/* ---- configuration cache ------------------------------------------------- */

/**
 * @brief Copies the card's cached network configuration.
 *
 * Fills the cache first when it is empty, holding the Arm mailbox for the
 * whole fill: the master's record, then per slave its information and PDO
 * configuration, then the axis, module and extension records, and the axis
 * map. While the cache is loaded the card is not asked again.
 *
 * @param[in]  cardIndex    Card number, 0..3.
 * @param[out] ptMasterInfo The whole configuration; left as it was on failure.
 * @retval 0 Copied.
 * @retval ERR_ECAT_SLAVE_COUNT More than 128 slaves (no slave is asked).
 * @retval ERR_ECAT_AXIS_COUNT More than 64 EtherCAT axes, or the slaves'
 *         axes add up to more.
 * @retval ERR_ECAT_DIO_COUNT More than 64 digital I/O modules.
 * @retval ERR_ECAT_AIO_COUNT More than 64 analog I/O modules.
 * @retval ERR_ECAT_REG_COUNT More than 32 register modules.
 * @retval ERR_COUNT_RANGE More than 8 extension records.
 * @retval ERR_ARM_UPLOAD A record the card uploads came short.
 * @retval ERR_NO_MEMORY No memory for an upload.
 */
ZOR_API ApiRtn ZOR_GetEcatInfo(int16_t cardIndex, TEcatInfo* ptMasterInfo);

/* ---- life cycle ---------------------------------------------------------- */

/**
 * @brief Prepares the master and the motion processor's EtherCAT side.
 *
 * Reads the card's hardware configuration, stops the master (its result
 * ignored), resets the motion processor's EtherCAT side (on success the
 * card's coordinate systems count as not set up) and empties the cache;
 * then initialises the master (on a card with one) and sets the motion
 * processor's cycle and mode from the hardware configuration. A failing
 * cycle setting returns the card's Dsp status alone (upper half 0) and
 * writes no trace record.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 Prepared; ZOR_StartEcatComm follows once the master runs.
 * @retval ERR_HW_TYPE The card reports no hardware configuration.
 */
ZOR_API ApiRtn ZOR_InitEcatComm(int16_t cardIndex);

/**
 * @brief Starts the motion processor's EtherCAT side on the scanned network.
 *
 * Returns 0 at once, untraced and changing nothing, when that side already
 * runs. Otherwise: on a card with the local board the board must be working;
 * on a card with a master the master must report #ZOR_ECAT_MASTER_RUNNING,
 * and the cache is filled and its records are sent to the motion processor,
 * each in a request that takes the first Dsp mailbox for itself (other calls
 * may come between them); then the cache counts as loaded and the motion
 * processor is started. A
 * failure after the master reported running stops the master and empties
 * the cache.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 Started, or already running.
 * @retval ERR_HW_TYPE The card reports no hardware configuration.
 * @retval ERR_BOARD_NOT_READY The local board is not working.
 * @retval ERR_ECAT_NOT_RUNNING The master does not report running.
 * @retval ERR_ECAT_SLAVE_COUNT Or another reason of a failed fill (see
 *         ZOR_GetEcatInfo).
 */
ZOR_API ApiRtn ZOR_StartEcatComm(int16_t cardIndex);

/**
 * @brief Stops the master and resets the motion processor's EtherCAT side.
 *
 * The stop's result is ignored; on a successful reset the cache is emptied
 * and the card's coordinate systems count as not set up.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 Stopped.
 */
ZOR_API ApiRtn ZOR_DelEcatComm(int16_t cardIndex);

/**
 * @brief Prepares the master, waits for its network scan, and starts.
 *
 * Does what ZOR_InitEcatComm does, then (on a card with a master) reads the
 * master status every 100 ms until it reports #ZOR_ECAT_MASTER_RUNNING, sets
 * the cycle and mode, waits for the local board (on a card with one; read
 * every 500 ms, the cycle mode toggled through 1 while the board reports 1
 * or 3), and then starts as ZOR_StartEcatComm does. Both waits end
 * @p waitTime seconds after the scan began; the call sleeps on the caller's
 * thread. A failing cycle setting returns the card's Dsp status alone (upper
 * half 0, no trace record). A failure after the master reported running
 * stops the master and empties the cache.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] waitTime  Longest wait, in seconds, 0 or more.
 * @retval 0 Scanned and started.
 * @retval ERR_PARAM_RANGE @p waitTime is negative.
 * @retval ERR_HW_TYPE The card reports no hardware configuration.
 * @retval ERR_ECAT_SCAN_FAIL The master reported a failed scan.
 * @retval ERR_ECAT_SCAN_TIMEOUT The master did not report running in time.
 * @retval ERR_BOARD_NOT_READY The board reported 0, or 1 or 3 five times.
 * @retval ERR_BOARD_TIMEOUT The board reported no known state in time.
 * @retval ERR_ECAT_SLAVE_COUNT Or another reason of a failed fill (see
 *         ZOR_GetEcatInfo).
 */
ZOR_API ApiRtn ZOR_ScanCardEcat(int16_t cardIndex, int16_t waitTime);

/**
 * @brief Resets the motion processor's EtherCAT side and rescans the slaves.
 *
 * Resets (the card's coordinate systems then count as not set up) and
 * empties the cache; when the local board reports a state other than 0,
 * sets cycle 1000 with mode 2 and waits for the board (read every 500 ms,
 * at most 10 s); resets again; then asks the master to rescan when
 * @p ecatLinked is nonzero. A failing cycle setting returns the card's Dsp
 * status alone (upper half 0, no trace record).
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] ecatLinked Nonzero: the master rescans the slaves; 0: no request
 *                       to the master.
 * @retval 0 Done.
 * @retval ERR_BOARD_NOT_READY The board reported 0, or 1 or 3 five times.
 * @retval ERR_BOARD_TIMEOUT The board reported no known state within 10 s.
 */
ZOR_API ApiRtn ZOR_ScanSlaves(int16_t cardIndex, int16_t ecatLinked);

/**
 * @brief Resets the motion processor's EtherCAT side and reconfigures the slaves.
 *
 * Reads the hardware configuration, resets (the card's coordinate systems
 * then count as not set up), sets the cycle and mode, and on a card with a
 * master asks it to reconfigure the slaves; then empties the cache (a failed
 * request leaves it loaded). A failing cycle setting returns the card's Dsp
 * status alone (upper half 0, no trace record).
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 Done.
 * @retval ERR_HW_TYPE The card reports no hardware configuration.
 */
ZOR_API ApiRtn ZOR_ConfSlaves(int16_t cardIndex);

/* ---- master services ----------------------------------------------------- */

/**
 * @brief Reads the master status through the Arm mailbox.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pStatus   #ZOR_ECAT_MASTER_RUNNING, #ZOR_ECAT_MASTER_SCAN_FAIL,
 *                       or another value as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatMasterSts(int16_t cardIndex, uint32_t* pStatus);

/**
 * @brief Reads the master's error code through the Arm mailbox.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pErrCode  Error code, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatErrCode(int16_t cardIndex, uint32_t* pErrCode);

/**
 * @brief Reads one slave's states and error code.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[in]  slave      Slave number, passed to the card.
 * @param[out] pCurStatus Current state, as the card reports it.
 * @param[out] pReqStatus Requested state, as the card reports it.
 * @param[out] pErrCode   Error code, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatSlaveSts(int16_t cardIndex, int16_t slave, uint16_t* pCurStatus, uint16_t* pReqStatus,
                                   uint16_t* pErrCode);

/**
 * @brief Reads the master's record from the card (not from the cache).
 *
 * @param[in]  cardIndex    Card number, 0..3.
 * @param[out] ptMasterInfo The record, every field written.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatMasterInfo(int16_t cardIndex, TEcatMasterInfo* ptMasterInfo);

/**
 * @brief Reads one slave's information record from the card (not from the cache).
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  slave       Slave number, passed to the card.
 * @param[out] ptSlaveInfo The record, every field written.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatSlaveInfo(int16_t cardIndex, uint16_t slave, TEcatSlaveInfo* ptSlaveInfo);

/**
 * @brief Uploads one slave's PDO configuration from the card (not from the cache).
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  slave       Slave number, passed to the card.
 * @param[out] ptSlaveEcfg The 9232-byte record; written only when it came whole.
 * @retval 0 Read.
 * @retval ERR_ARM_UPLOAD The upload came short.
 * @retval ERR_NO_MEMORY No memory for the upload.
 */
ZOR_API ApiRtn ZOR_GetEcatSlaveEcfg(int16_t cardIndex, uint16_t slave, TEcatSlaveEcfg* ptSlaveEcfg);

/**
 * @brief Reads the master's three CRC error counters.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[out] pPdoCrcCnt PDO CRC errors, as the card counts them.
 * @param[out] pSdoCrcCnt SDO CRC errors, as the card counts them.
 * @param[out] pDcCrcCnt  DC CRC errors, as the card counts them.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatCrcErrCnt(int16_t cardIndex, uint16_t* pPdoCrcCnt, uint16_t* pSdoCrcCnt,
                                    uint16_t* pDcCrcCnt);

/**
 * @brief Asks the master to clear its CRC error counters.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 Cleared.
 */
ZOR_API ApiRtn ZOR_ClrEcatCrcErrCnt(int16_t cardIndex);

/**
 * @brief Reads bytes of a slave's registers.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  slave     Slave number, passed to the card.
 * @param[in]  offset    First register byte, passed to the card.
 * @param[in]  length    Bytes to read, 1..16.
 * @param[out] pData     @p length bytes.
 * @retval 0 Read.
 * @retval ERR_SIZE_RANGE @p length is not 1..16 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_GetEcatSlaveRegVal(int16_t cardIndex, uint16_t slave, uint16_t offset, uint16_t length,
                                      uint8_t* pData);

/**
 * @brief Writes bytes of a slave's registers.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] slave     Slave number, passed to the card.
 * @param[in] offset    First register byte, passed to the card.
 * @param[in] length    Bytes to write, 1..16.
 * @param[in] pData     @p length bytes.
 * @retval 0 Written.
 * @retval ERR_SIZE_RANGE @p length is not 1..16 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_SetEcatSlaveRegVal(int16_t cardIndex, uint16_t slave, uint16_t offset, uint16_t length,
                                      const uint8_t* pData);

/**
 * @brief Reads the master status from the card's status area.
 *
 * The fast form of ZOR_GetEcatMasterSts: it does not use the Arm mailbox,
 * so it answers while another thread holds it.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pStatus   Master status, as for ZOR_GetEcatMasterSts.
 * @retval 0 Read.
 * @retval ERR_ARMCMD_LOCK The mutex of the Arm status area could not be taken
 *         (the only failure that leaves @p pStatus unwritten; after a failed
 *         read it holds 0).
 */
ZOR_API ApiRtn ZOR_GetEcatMasterStsEx(int16_t cardIndex, uint32_t* pStatus);

/**
 * @brief Reads the master's error code from the card's status area.
 *
 * The fast form of ZOR_GetEcatErrCode: it does not use the Arm mailbox.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pErrCode  Error code, as the card reports it.
 * @retval 0 Read.
 * @retval ERR_ARMCMD_LOCK The mutex of the Arm status area could not be taken
 *         (the only failure that leaves @p pErrCode unwritten; after a failed
 *         read it holds 0).
 */
ZOR_API ApiRtn ZOR_GetEcatErrCodeEx(int16_t cardIndex, uint32_t* pErrCode);

/**
 * @brief Reads the communication processor's shared memory.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  addr      Address, passed to the card.
 * @param[in]  dataSize  Bytes to read, 1 or more.
 * @param[out] pBuf      @p dataSize bytes.
 * @retval 0 Read.
 * @retval ERR_SIZE_RANGE @p dataSize is below 1 (nothing is sent).
 * @retval ERR_ARM_UPLOAD The card delivered fewer bytes; nothing is written.
 * @retval ERR_NO_MEMORY No memory to receive @p dataSize bytes.
 */
ZOR_API ApiRtn ZOR_GetEcatShm(int16_t cardIndex, uint32_t addr, int32_t dataSize, uint8_t* pBuf);

/**
 * @brief Writes the communication processor's shared memory.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] addr      Address, passed to the card.
 * @param[in] dataSize  Bytes to write, 1 or more.
 * @param[in] pBuf      @p dataSize bytes.
 * @retval 0 Written.
 * @retval ERR_SIZE_RANGE @p dataSize is below 1 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_SetEcatShm(int16_t cardIndex, uint32_t addr, int32_t dataSize, const uint8_t* pBuf);

/**
 * @brief Writes a slave's alias into its EEPROM.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] slave     Slave number, passed to the card.
 * @param[in] alias     The alias, passed to the card.
 * @retval 0 Written.
 */
ZOR_API ApiRtn ZOR_SetEcatEEPRomAlias(int16_t cardIndex, int16_t slave, uint32_t alias);

/**
 * @brief Reads a slave's alias from its EEPROM.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  slave     Slave number, passed to the card.
 * @param[out] pAlias    The alias, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatEEPRomAlias(int16_t cardIndex, int16_t slave, uint32_t* pAlias);

/**
 * @brief Reads the slaves' operational status and its masks.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pSts      Status, as the card reports it.
 * @param[out] pMask     Four masks, as the card reports them.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatSlaveOpSts(int16_t cardIndex, uint16_t* pSts, uint32_t* pMask);

/**
 * @brief Asks the master to reconnect.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 Sent and accepted.
 */
ZOR_API ApiRtn ZOR_EcatReconnect(int16_t cardIndex);

/**
 * @brief Sets the master's reconnection switch.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] enable    Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatReconnectConfig(int16_t cardIndex, int16_t enable);

/**
 * @brief Reads the master's reconnection switch.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pEnable   The switch, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatReconnectConfig(int16_t cardIndex, uint16_t* pEnable);

/**
 * @brief Asks the master to bring one slave into a state.
 *
 * Not traced. A failed result carries the identifier 0x1757, which
 * ZOR_ClrEcatAxCaptStatus, ZOR_FoeDownloadFile and ZOR_GetFoeProcess share.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] slave     Slave number, passed to the card.
 * @param[in] state     The state, passed to the card.
 * @retval 0 Sent and accepted.
 */
ZOR_API ApiRtn ZOR_ShiftSlaveState(int16_t cardIndex, uint16_t slave, uint8_t state);

/**
 * @brief Switches the card's EtherCAT log.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] enable    Passed to the card unchecked.
 * @param[in] time      Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_EcatLogEnable(int16_t cardIndex, int16_t enable, int16_t time);

/**
 * @brief Uploads the card's EtherCAT log into a file.
 *
 * Asks the card for the log's size and uploads it, holding the Arm mailbox
 * for both; the file is written under a temporary name and renamed when
 * whole, so it holds the whole log or what it held before.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] pathName  Path of the file to write.
 * @retval 0 Written.
 * @retval ERR_UPLOAD_EMPTY The card reports an empty log (no file is written).
 * @retval ERR_FILE_SIZE The card reports more than 1 MiB.
 * @retval ERR_ARM_UPLOAD The upload came short.
 * @retval ERR_FILE_OPEN The file could not be written.
 * @retval ERR_NO_MEMORY No memory for the 1 MiB buffer.
 */
ZOR_API ApiRtn ZOR_UploadEcatLog(int16_t cardIndex, const char* pathName);

/**
 * @brief Reads the EtherCAT time from the motion processor.
 *
 * Not traced.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pTime     The time, as the card reports it (two 32-bit words,
 *                       low word first).
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatTime(int16_t cardIndex, uint64_t* pTime);

/**
 * @brief Sets the motion processor's link-status-ignore flag.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] flag      Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatLinkStsIgnore(int16_t cardIndex, uint16_t flag);

/* ---- FoE ----------------------------------------------------------------- */

/**
 * @brief Sends a file to a slave by FoE (file access over EtherCAT).
 *
 * Reads the whole file, then hands it to the card with the slave number, the
 * password and the file's name (the path's part after its last '/' or '\'),
 * which the card writes to the slave. Prints a line to the standard output
 * for a file that cannot be opened or reads short, and the name with its
 * length before sending. Not traced; a failed result carries the identifier
 * 0x1757 (see ZOR_ShiftSlaveState).
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] slave     Slave number, passed to the card.
 * @param[in] password  FoE password, passed unchanged.
 * @param[in] pathName  Path of the file, at most 40 MiB; its name at most 52
 *                      bytes.
 * @retval 0 Sent and accepted.
 * @retval ERR_SIZE_RANGE The name is longer than 52 bytes (nothing is read or
 *         sent).
 * @retval ERR_FILE_OPEN The file could not be opened or read whole.
 * @retval ERR_FILE_SIZE The file, padded to a multiple of 4 bytes, is larger
 *         than 40 MiB.
 * @retval ERR_NO_MEMORY No memory for the file.
 */
ZOR_API ApiRtn ZOR_FoeDownloadFile(int16_t cardIndex, uint16_t slave, uint32_t password, const char* pathName);

/**
 * @brief Reads the progress of a slave's FoE transfer.
 *
 * Not traced; a failed result carries the identifier 0x1757 (see
 * ZOR_ShiftSlaveState).
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  slave     Slave number, passed to the card.
 * @param[out] pProcess  Three words, as the card reports them.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetFoeProcess(int16_t cardIndex, uint16_t slave, uint32_t* pProcess);

/** @} */

#endif
