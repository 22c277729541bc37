/**
 * @file zor_hecat.h
 * @brief The second, I/O-only EtherCAT master: its life cycle, status and
 *        configuration (cached per card), slave registers, shared memory and
 *        SDO, process data and I/O, and the system services of its
 *        motion-processor side.
 */
#ifndef ZOR_ZOR_HECAT_H
#define ZOR_ZOR_HECAT_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif
#include "zor/zor_ecat.h"

/**
 * @defgroup hecat Second EtherCAT master
 * @brief The card's second EtherCAT master, for I/O only (no axes): life
 *        cycle, configuration and status, registers, shared memory, SDO,
 *        process data and module I/O, and the system services of its
 *        motion-processor side.
 *
 * Its communication-processor side takes requests on the Arm mailbox, its
 * motion-processor side on the second Dsp mailbox, so its calls never wait
 * for the first Dsp mailbox. Its records are those of the first master
 * (@ref ecat).
 *
 * The library keeps one #THEcatInfo per card, the second master's cache, as
 * for the first master: ZOR_H_StartEcatComm and ZOR_H_ScanCardEcat fill it;
 * ZOR_H_GetEcatInfo and the PDO value calls read it and fill it first when
 * it is empty; ZOR_H_InitEcatComm, ZOR_H_DelEcatComm, ZOR_H_ScanCardEcat,
 * ZOR_H_ScanSlaves and ZOR_H_ConfSlaves empty it. It has no lock of its own.
 *
 * States, error codes, counters, module values, the image layout beyond the
 * PDO entries, times, resource types, memory banks and addresses are passed
 * on as the card reports them, or to the card as given; only the card gives
 * them a meaning. Reading calls are traced when trace group 5 is on (the
 * system services: group 9; ZOR_HookGetApiGroup).
 *
 * Reasons every call of this group can return:
 * - #ERR_CARD_INDEX: the card index is not 0..3.
 * - #ERR_NULL_ARG: a pointer argument is null.
 * - #ERR_ARMFIFO_LOCK, #ERR_DSPCMDPRO_LOCK: the mutex of the Arm mailbox or
 *   of the second Dsp mailbox could not be taken.
 * - The channel reasons from 0x8000 (#ERR_ARM_TIMEOUT, #ERR_ARM_FAIL,
 *   #ERR_DSP_TIMEOUT, #ERR_DSP_READ, ...) of the requests the call sends.
 * - A reason the call does not list: the card's own status for the request,
 *   passed on as it came.
 * @{
 */

/**
 * @brief The second master's network configuration, as the card last reported it.
 *
 * The first master's records without the axis tables. Entries 0 .. count - 1
 * of each table are valid (the counts are those of THEcatInfo::masterInfo).
 */
typedef struct THEcatInfo {
  TEcatMasterInfo masterInfo;                        /**< The master's record with the counts; extRecCnt is always 0. */
  TEcatSlaveInfo slaveInfo[ZOR_ECAT_SLAVE_MAX];      /**< Per slave: identity and station; reserved is always 0. */
  TEcatSlaveEcfg slaveEcfg[ZOR_ECAT_SLAVE_MAX];      /**< Per slave: PDO configuration. */
  TEcatDioModule dioModule[ZOR_ECAT_DIO_MODULE_MAX]; /**< Per digital I/O module: the card's record. */
  TEcatAioModule aioModule[ZOR_ECAT_AIO_MODULE_MAX]; /**< Per analog I/O module: the card's record. */
  TEcatRegModule regModule[ZOR_ECAT_REG_MODULE_MAX]; /**< Per register module: the card's record. */
} THEcatInfo;

/* ---- life cycle ---------------------------------------------------------- */

/**
 * @brief Prepares the second master.
 *
 * Resets its motion-processor side and empties the cache, then asks the
 * master to initialise.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 Prepared; ZOR_H_StartEcatComm follows once the master runs.
 */
ZOR_API ApiRtn ZOR_H_InitEcatComm(int16_t cardIndex);

/**
 * @brief Starts the second master's motion-processor side on the scanned network.
 *
 * Returns 0 at once, untraced and changing nothing, when that side already
 * runs. Otherwise the master must report #ZOR_ECAT_MASTER_RUNNING; then the
 * cache is filled, the motion processor's cycle is set to the low 16 bits of
 * cycleTime (mode 0), the module records are sent, each in a request that
 * takes the second Dsp mailbox for itself (other calls may come between
 * them), and the motion processor is started with pdolen. A failure after the master reported running stops
 * the master and empties the cache.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 Started, or already running.
 * @retval ERR_ECAT_NOT_RUNNING The master does not report running (the cache
 *         is left as it was).
 * @retval ERR_ECAT_SLAVE_COUNT Or another reason of a failed fill (see
 *         ZOR_H_GetEcatInfo).
 */
ZOR_API ApiRtn ZOR_H_StartEcatComm(int16_t cardIndex);

/**
 * @brief Resets the second master's motion-processor side and stops the master.
 *
 * A master that refuses the stop (#ERR_ARM_FAIL) counts as stopped. When both
 * succeed the cache is emptied; the first failure is returned.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 Stopped.
 */
ZOR_API ApiRtn ZOR_H_DelEcatComm(int16_t cardIndex);

/**
 * @brief Prepares the second master, waits for its network scan, and starts.
 *
 * Does what ZOR_H_InitEcatComm does, reads the master status every 100 ms
 * until it reports #ZOR_ECAT_MASTER_RUNNING (the call sleeps on the caller's
 * thread), then starts as ZOR_H_StartEcatComm does.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] waitTime  Longest wait for the scan, in seconds, 0 or more.
 * @retval 0 Scanned and started.
 * @retval ERR_PARAM_RANGE @p waitTime is negative.
 * @retval ERR_ECAT_SCAN_FAIL The master reported a failed scan.
 * @retval ERR_ECAT_SCAN_TIMEOUT The master did not report running in time.
 * @retval ERR_ECAT_SLAVE_COUNT Or another reason of a failed fill (see
 *         ZOR_H_GetEcatInfo); the master is stopped and the cache emptied.
 */
ZOR_API ApiRtn ZOR_H_ScanCardEcat(int16_t cardIndex, int16_t waitTime);

/**
 * @brief Resets the second master's motion-processor side and rescans the slaves.
 *
 * On a successful reset the cache is emptied and the master is asked to
 * rescan.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 Done.
 */
ZOR_API ApiRtn ZOR_H_ScanSlaves(int16_t cardIndex);

/**
 * @brief Asks the second master to reconfigure the slaves.
 *
 * On success the cache is emptied.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 Done.
 */
ZOR_API ApiRtn ZOR_H_ConfSlaves(int16_t cardIndex);

/* ---- configuration and status -------------------------------------------- */

/**
 * @brief Copies the card's cached configuration of the second master.
 *
 * Fills the cache first when it is empty, holding the Arm mailbox for the
 * whole fill: the master's record, then per slave its information and PDO
 * configuration, then the module records. While the cache is loaded the
 * card is not asked again.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[out] pHEcatInfo The whole configuration; left as it was on failure.
 * @retval 0 Copied.
 * @retval ERR_ECAT_SLAVE_COUNT More than 128 slaves (no slave is asked).
 * @retval ERR_ECAT_DIO_COUNT More than 64 digital I/O modules.
 * @retval ERR_ECAT_AIO_COUNT More than 64 analog I/O modules.
 * @retval ERR_ECAT_REG_COUNT More than 32 register modules.
 * @retval ERR_ARM_UPLOAD A PDO configuration upload came short.
 * @retval ERR_NO_MEMORY No memory for an upload.
 */
ZOR_API ApiRtn ZOR_H_GetEcatInfo(int16_t cardIndex, THEcatInfo* pHEcatInfo);

/**
 * @brief Reads the second master's status through the Arm mailbox.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pStatus   #ZOR_ECAT_MASTER_RUNNING, #ZOR_ECAT_MASTER_SCAN_FAIL,
 *                       or another value as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetEcatMasterSts(int16_t cardIndex, uint32_t* pStatus);

/**
 * @brief Reads the second master's error code through the Arm mailbox.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pErrCode  Error code, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetEcatErrCode(int16_t cardIndex, uint32_t* pErrCode);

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
ZOR_API ApiRtn ZOR_H_GetEcatSlaveSts(int16_t cardIndex, int16_t slave, uint16_t* pCurStatus, uint16_t* pReqStatus,
                                     uint16_t* pErrCode);

/**
 * @brief Reads the second master's record from the card (not from the cache).
 *
 * @param[in]  cardIndex    Card number, 0..3.
 * @param[out] ptMasterInfo The record; extRecCnt is left as it was.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetEcatMasterInfo(int16_t cardIndex, TEcatMasterInfo* ptMasterInfo);

/**
 * @brief Reads one slave's information record from the card (not from the cache).
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  slave       Slave number, passed to the card.
 * @param[out] ptSlaveInfo The record; reserved is left as it was.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetEcatSlaveInfo(int16_t cardIndex, int16_t slave, TEcatSlaveInfo* ptSlaveInfo);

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
ZOR_API ApiRtn ZOR_H_GetEcatSlaveEcfg(int16_t cardIndex, int16_t slave, TEcatSlaveEcfg* ptSlaveEcfg);

/**
 * @brief Reads the second master's three CRC error counters.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[out] pPdoCrcCnt PDO CRC errors, as the card counts them.
 * @param[out] pSdoCrcCnt SDO CRC errors, as the card counts them.
 * @param[out] pDcCrcCnt  DC CRC errors, as the card counts them.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetEcatCrcErrCnt(int16_t cardIndex, uint16_t* pPdoCrcCnt, uint16_t* pSdoCrcCnt,
                                      uint16_t* pDcCrcCnt);

/**
 * @brief Asks the second master to clear its CRC error counters.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 Cleared.
 */
ZOR_API ApiRtn ZOR_H_ClrEcatCrcErrCnt(int16_t cardIndex);

/**
 * @brief Reads the second master's status from the card's status area.
 *
 * The fast form of ZOR_H_GetEcatMasterSts: it does not use the Arm mailbox.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pStatus   Master status, as for ZOR_H_GetEcatMasterSts.
 * @retval 0 Read.
 * @retval ERR_ARMCMD_LOCK The mutex of the Arm status area could not be taken
 *         (the only failure that leaves @p pStatus unwritten; after a failed
 *         read it holds 0).
 */
ZOR_API ApiRtn ZOR_H_GetEcatMasterStsEx(int16_t cardIndex, uint32_t* pStatus);

/**
 * @brief Reads the second master's error code from the card's status area.
 *
 * The fast form of ZOR_H_GetEcatErrCode: it does not use the Arm mailbox.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pErrCode  Error code, as the card reports it.
 * @retval 0 Read.
 * @retval ERR_ARMCMD_LOCK The mutex of the Arm status area could not be taken
 *         (the only failure that leaves @p pErrCode unwritten; after a failed
 *         read it holds 0).
 */
ZOR_API ApiRtn ZOR_H_GetEcatErrCodeEx(int16_t cardIndex, uint32_t* pErrCode);

/* ---- slave registers, shared memory, SDO --------------------------------- */

/**
 * @brief Reads bytes of a slave's registers.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  slave     Slave number, sent as an unsigned 16-bit value.
 * @param[in]  offset    First register byte, sent as an unsigned 16-bit value.
 * @param[in]  length    Bytes to read, 1..16.
 * @param[out] pData     @p length bytes.
 * @retval 0 Read.
 * @retval ERR_SIZE_RANGE @p length is not 1..16 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_GetEcatSlaveRegVal(int16_t cardIndex, int16_t slave, int16_t offset, int16_t length,
                                        uint8_t* pData);

/**
 * @brief Writes bytes of a slave's registers.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] slave     Slave number, sent as an unsigned 16-bit value.
 * @param[in] offset    First register byte, sent as an unsigned 16-bit value.
 * @param[in] length    Bytes to write, 1..16.
 * @param[in] pData     @p length bytes.
 * @retval 0 Written.
 * @retval ERR_SIZE_RANGE @p length is not 1..16 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_SetEcatSlaveRegVal(int16_t cardIndex, int16_t slave, int16_t offset, int16_t length,
                                        const uint8_t* pData);

/**
 * @brief Reads the second master's shared memory.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  addr      Address, passed to the card.
 * @param[in]  dataSize  Bytes to read, 1 .. 2^31 - 1.
 * @param[out] pBuf      @p dataSize bytes.
 * @retval 0 Read.
 * @retval ERR_SIZE_RANGE @p dataSize is 0 or above 2^31 - 1 (nothing is
 *         sent).
 * @retval ERR_ARM_UPLOAD The card delivered fewer bytes; nothing is written.
 * @retval ERR_NO_MEMORY No memory to receive @p dataSize bytes.
 */
ZOR_API ApiRtn ZOR_H_GetEcatShm(int16_t cardIndex, uint32_t addr, uint32_t dataSize, uint8_t* pBuf);

/**
 * @brief Writes the second master's shared memory.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] addr      Address, passed to the card.
 * @param[in] dataSize  Bytes to write, 1 .. 2^31 - 1.
 * @param[in] pBuf      @p dataSize bytes.
 * @retval 0 Written.
 * @retval ERR_SIZE_RANGE @p dataSize is 0 or above 2^31 - 1 (nothing is
 *         sent).
 */
ZOR_API ApiRtn ZOR_H_SetEcatShm(int16_t cardIndex, uint32_t addr, uint32_t dataSize, const uint8_t* pBuf);

/**
 * @brief Reads an object of a slave by SDO.
 *
 * When the card answered, @p pResultSize and @p pAbortCode are written and
 * the result is the card's status, so an SDO abort shows in both; after a
 * channel failure the outputs are left as they were.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  slave       Slave number, passed to the card.
 * @param[in]  index       Object index.
 * @param[in]  subIndex    Object subindex.
 * @param[out] pData       @p dataSize bytes: the object's data.
 * @param[in]  dataSize    Bytes @p pData holds: the most the card may send.
 * @param[out] pResultSize Bytes of the object, as the card reports them.
 * @param[out] pAbortCode  SDO abort code, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetEcatSlaveSdo(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                     uint8_t* pData, uint32_t dataSize, uint32_t* pResultSize, uint32_t* pAbortCode);

/**
 * @brief Writes an object of a slave by SDO.
 *
 * When the card answered, @p pAbortCode is written and the result is the
 * card's status; after a channel failure it is left as it was.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[in]  slave      Slave number, passed to the card.
 * @param[in]  index      Object index.
 * @param[in]  subIndex   Object subindex.
 * @param[in]  pData      @p dataSize bytes.
 * @param[in]  dataSize   Bytes to write.
 * @param[out] pAbortCode SDO abort code, as the card reports it.
 * @retval 0 Written.
 */
ZOR_API ApiRtn ZOR_H_SetEcatSlaveSdo(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                     const uint8_t* pData, uint32_t dataSize, uint32_t* pAbortCode);

/* ---- process I/O ---------------------------------------------------------- */

/**
 * @brief Reads one digital input.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  diIndex   Input number, passed to the card.
 * @param[out] pValue    The input, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetEcatDiBit(int16_t cardIndex, uint16_t diIndex, uint16_t* pValue);

/**
 * @brief Sets one digital output.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] doIndex   Output number, passed to the card.
 * @param[in] value     Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_H_SetEcatDoBit(int16_t cardIndex, uint16_t doIndex, uint16_t value);

/**
 * @brief Reads one digital output.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  doIndex   Output number, passed to the card.
 * @param[out] pValue    The output, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetEcatDoBit(int16_t cardIndex, uint16_t doIndex, uint16_t* pValue);

/**
 * @brief Reads packs of 16 digital inputs.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  packIndex First pack, passed to the card.
 * @param[out] pValue    @p packCnt packs, as the card reports them.
 * @param[in]  packCnt   Packs to read, 1..128.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p packCnt is not 1..128 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_GetEcatDi(int16_t cardIndex, uint16_t packIndex, uint16_t* pValue, int16_t packCnt);

/**
 * @brief Writes packs of 16 digital outputs.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] packIndex First pack, passed to the card.
 * @param[in] pValue    @p packCnt packs.
 * @param[in] packCnt   Packs to write, 1..128.
 * @retval 0 Written.
 * @retval ERR_COUNT_RANGE @p packCnt is not 1..128 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_SetEcatDo(int16_t cardIndex, uint16_t packIndex, const uint16_t* pValue, int16_t packCnt);

/**
 * @brief Reads packs of 16 digital outputs.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  packIndex First pack, passed to the card.
 * @param[out] pValue    @p packCnt packs, as the card reports them.
 * @param[in]  packCnt   Packs to read, 1..128.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p packCnt is not 1..128 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_GetEcatDo(int16_t cardIndex, uint16_t packIndex, uint16_t* pValue, int16_t packCnt);

/**
 * @brief Sets the hold switch of the digital outputs.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] isHold    Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_H_SetEcatDoStsHold(int16_t cardIndex, uint16_t isHold);

/**
 * @brief Reads the hold switch of the digital outputs.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pIsHold   The switch, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetEcatDoStsHold(int16_t cardIndex, uint16_t* pIsHold);

/**
 * @brief Reads one analog input.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  adNo      Input number, passed to the card.
 * @param[out] pValue    The value, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetEcatAdVal(int16_t cardIndex, uint16_t adNo, uint16_t* pValue);

/**
 * @brief Sets one analog output.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] daNo      Output number, passed to the card.
 * @param[in] value     Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_H_SetEcatDaVal(int16_t cardIndex, uint16_t daNo, uint16_t value);

/**
 * @brief Reads one analog output.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  daNo      Output number, passed to the card.
 * @param[out] pValue    The value, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetEcatDaVal(int16_t cardIndex, uint16_t daNo, uint16_t* pValue);

/**
 * @brief Reads one input register.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  regIndex  Register number, passed to the card.
 * @param[out] pValue    The value, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetEcatRegInVal(int16_t cardIndex, uint16_t regIndex, float* pValue);

/**
 * @brief Second name of ZOR_H_GetEcatRegInVal: the same call, traced under that name.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  regIndex  Register number, passed to the card.
 * @param[out] pValue    The value, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetEcatInReg32Val(int16_t cardIndex, uint16_t regIndex, float* pValue);

/**
 * @brief Sets one output register.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] regIndex  Register number, passed to the card.
 * @param[in] value     Sent as its 32 bits, unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_H_SetEcatRegOutVal(int16_t cardIndex, uint16_t regIndex, float value);

/**
 * @brief Second name of ZOR_H_SetEcatRegOutVal: the same call, traced under that name.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] regIndex  Register number, passed to the card.
 * @param[in] value     Sent as its 32 bits, unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_H_SetEcatOutReg32Val(int16_t cardIndex, uint16_t regIndex, float value);

/**
 * @brief Reads one output register.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  regIndex  Register number, passed to the card.
 * @param[out] pValue    The value, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetEcatRegOutVal(int16_t cardIndex, uint16_t regIndex, float* pValue);

/**
 * @brief Second name of ZOR_H_GetEcatRegOutVal: the same call, traced under that name.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  regIndex  Register number, passed to the card.
 * @param[out] pValue    The value, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetEcatOutReg32Val(int16_t cardIndex, uint16_t regIndex, float* pValue);

/**
 * @brief Reads consecutive analog inputs.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  adIndex     First input, passed to the card.
 * @param[out] pValueArray @p count values, as the card reports them.
 * @param[in]  count       Inputs to read, 1..64.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p count is not 1..64 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_GetEcatAd(int16_t cardIndex, uint16_t adIndex, uint16_t* pValueArray, int16_t count);

/**
 * @brief Sets consecutive analog outputs.
 *
 * @param[in] cardIndex   Card number, 0..3.
 * @param[in] daIndex     First output, passed to the card.
 * @param[in] pValueArray @p count values.
 * @param[in] count       Outputs to set, 1..64.
 * @retval 0 Set.
 * @retval ERR_COUNT_RANGE @p count is not 1..64 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_SetEcatDa(int16_t cardIndex, uint16_t daIndex, const uint16_t* pValueArray, int16_t count);

/**
 * @brief Reads consecutive analog outputs.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  daIndex     First output, passed to the card.
 * @param[out] pValueArray @p count values, as the card reports them.
 * @param[in]  count       Outputs to read, 1..64.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p count is not 1..64 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_GetEcatDa(int16_t cardIndex, uint16_t daIndex, uint16_t* pValueArray, int16_t count);

/**
 * @brief Reads consecutive input registers.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  regIndex    First register, passed to the card.
 * @param[out] pValueArray @p count values, as the card reports them.
 * @param[in]  count       Registers to read, 1..32.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p count is not 1..32 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_GetEcatRegIn(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count);

/**
 * @brief Second name of ZOR_H_GetEcatRegIn: the same call, traced under that name.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  regIndex    First register, passed to the card.
 * @param[out] pValueArray @p count values, as the card reports them.
 * @param[in]  count       Registers to read, 1..32.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p count is not 1..32 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_GetEcatInReg32(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count);

/**
 * @brief Sets consecutive output registers.
 *
 * @param[in] cardIndex   Card number, 0..3.
 * @param[in] regIndex    First register, passed to the card.
 * @param[in] pValueArray @p count values, each sent as its 32 bits.
 * @param[in] count       Registers to set, 1..32.
 * @retval 0 Set.
 * @retval ERR_COUNT_RANGE @p count is not 1..32 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_SetEcatRegOut(int16_t cardIndex, uint16_t regIndex, const float* pValueArray, int16_t count);

/**
 * @brief Second name of ZOR_H_SetEcatRegOut: the same call, traced under that name.
 *
 * @param[in] cardIndex   Card number, 0..3.
 * @param[in] regIndex    First register, passed to the card.
 * @param[in] pValueArray @p count values, each sent as its 32 bits.
 * @param[in] count       Registers to set, 1..32.
 * @retval 0 Set.
 * @retval ERR_COUNT_RANGE @p count is not 1..32 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_SetEcatOutReg32(int16_t cardIndex, uint16_t regIndex, const float* pValueArray, int16_t count);

/**
 * @brief Reads consecutive output registers.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  regIndex    First register, passed to the card.
 * @param[out] pValueArray @p count values, as the card reports them.
 * @param[in]  count       Registers to read, 1..32.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p count is not 1..32 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_GetEcatRegOut(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count);

/**
 * @brief Second name of ZOR_H_GetEcatRegOut: the same call, traced under that name.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  regIndex    First register, passed to the card.
 * @param[out] pValueArray @p count values, as the card reports them.
 * @param[in]  count       Registers to read, 1..32.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p count is not 1..32 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_GetEcatOutReg32(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count);

/**
 * @brief Reads bytes of the process image's input area (the slaves' TxPDO data).
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  ofs       Byte offset in the input area, passed to the card.
 * @param[in]  data_size Bytes to read, 0..40.
 * @param[out] pData     @p data_size bytes; zeros after a failed request.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p data_size is above 40 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_GetEcatTxData(int16_t cardIndex, uint16_t ofs, uint16_t data_size, uint8_t* pData);

/**
 * @brief Reads bytes of the process image's output area (the slaves' RxPDO data).
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  ofs       Byte offset in the output area, passed to the card.
 * @param[in]  data_size Bytes to read, 0..40.
 * @param[out] pData     @p data_size bytes; zeros after a failed request.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p data_size is above 40 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_GetEcatRxData(int16_t cardIndex, uint16_t ofs, uint16_t data_size, uint8_t* pData);

/**
 * @brief Writes bytes into the process image's output area.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] ofs       Byte offset in the output area, passed to the card.
 * @param[in] data_size Bytes to write, 0..40.
 * @param[in] pData     @p data_size bytes.
 * @retval 0 Written.
 * @retval ERR_COUNT_RANGE @p data_size is above 40 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_SetEcatRxData(int16_t cardIndex, uint16_t ofs, uint16_t data_size, const uint8_t* pData);

/**
 * @brief Reads a slave's PDO value, located through the second master's cache.
 *
 * As ZOR_GetEcatSlavePdoData, for entries of at most 40 bytes.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  slave     Slave number, 0 .. slaveCnt - 1 of the cache.
 * @param[in]  index     Object index of the entry.
 * @param[in]  subIndex  Object subindex of the entry.
 * @param[out] pData     ceil(bitLength / 8) bytes; zeros after a failed
 *                       request.
 * @retval 0 Read.
 * @retval ERR_SLAVE_INDEX @p slave is outside the cached slaves.
 * @retval ERR_PDO_NOT_FOUND No entry with a place in the image.
 * @retval ERR_PDO_BIT_SPAN The entry starts inside a byte and does not end in
 *         it (pData holds the bytes read).
 * @retval ERR_COUNT_RANGE The entry is longer than 40 bytes.
 */
ZOR_API ApiRtn ZOR_H_GetEcatSlavePdoData(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                         uint8_t* pData);

/**
 * @brief Writes a slave's PDO value, located through the second master's cache.
 *
 * As ZOR_SetEcatSlavePdoData, for entries of at most 40 bytes.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] slave     Slave number, 0 .. slaveCnt - 1 of the cache.
 * @param[in] index     Object index of the entry.
 * @param[in] subIndex  Object subindex of the entry.
 * @param[in] pData     bitLength / 8 bytes, or one byte for an entry within
 *                      one byte.
 * @retval 0 Written.
 * @retval ERR_SLAVE_INDEX @p slave is outside the cached slaves.
 * @retval ERR_PDO_NOT_FOUND No RxPDO entry, or the entry has no place in the
 *         image.
 * @retval ERR_PDO_TYPE The entry's data type is not 7 or 8.
 * @retval ERR_PDO_BIT_SPAN The entry is neither whole bytes nor within one
 *         byte (nothing is sent).
 * @retval ERR_COUNT_RANGE The entry is longer than 40 bytes.
 */
ZOR_API ApiRtn ZOR_H_SetEcatSlavePdoData(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                         const uint8_t* pData);

/* ---- system services of the motion-processor side ------------------------- */

/**
 * @brief Reads the computation load ratio of the second master's motion-processor side.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[out] pLoadRatio The ratio, as the card reports it (a 32-bit float).
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetCalcLoadRatio(int16_t cardIndex, double* pLoadRatio);

/**
 * @brief Reads the maximum computation load ratio of the second master's motion-processor side.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[out] pLoadRatio The maximum, as the card reports it (a 32-bit float).
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetMaxLoadRatio(int16_t cardIndex, double* pLoadRatio);

/**
 * @brief Clears the maximum computation load ratio of the second master's motion-processor side.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 Cleared.
 */
ZOR_API ApiRtn ZOR_H_ClearMaxLoadRatio(int16_t cardIndex);

/**
 * @brief Clears one run-time measurement of the second master's motion-processor side.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] timeType  The measurement, passed to the card unchecked.
 * @retval 0 Cleared.
 */
ZOR_API ApiRtn ZOR_H_ClearTime(int16_t cardIndex, uint16_t timeType);

/**
 * @brief Reads one run-time measurement of the second master's motion-processor side.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  timeType  The measurement, passed to the card unchecked.
 * @param[out] pTime     The time, as the card reports it.
 * @param[out] pMaxTime  Its maximum, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetTime(int16_t cardIndex, uint16_t timeType, uint32_t* pTime, uint32_t* pMaxTime);

/**
 * @brief Reads the limit of one resource of the second master's motion-processor side.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  type      The resource, passed to the card unchecked.
 * @param[out] pCount    The limit, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetResMax(int16_t cardIndex, uint16_t type, uint16_t* pCount);

/**
 * @brief Reads the count of one resource of the second master's motion-processor side.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  type      The resource, passed to the card unchecked.
 * @param[out] pCount    The count, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetResCount(int16_t cardIndex, uint16_t type, uint16_t* pCount);

/**
 * @brief Reads the cycle time and hardware type of the second master's motion-processor side.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[out] pCycleTime The cycle time, as the card reports it.
 * @param[out] pHwType    The hardware type, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_H_GetHwSysPara(int16_t cardIndex, uint16_t* pCycleTime, uint16_t* pHwType);

/**
 * @brief Reads words of the motion processor's memory through the second Dsp mailbox. Not traced.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  bank      Memory bank, passed to the card.
 * @param[in]  address   Address, passed to the card.
 * @param[in]  count     Words to read, at most 270 (one answer); 0 or less
 *                       reads none.
 * @param[out] pValue    @p count words, as the card reports them.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p count is above 270 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_GetAddressValue(int16_t cardIndex, uint16_t bank, uint32_t address, int16_t count,
                                     uint16_t* pValue);

/**
 * @brief Writes words of the motion processor's memory through the second Dsp mailbox. Not traced.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] bank      Memory bank, passed to the card.
 * @param[in] address   Address, passed to the card.
 * @param[in] count     Words to write, 0..267 (one request).
 * @param[in] pValue    @p count words.
 * @retval 0 Written.
 * @retval ERR_COUNT_RANGE @p count is above 267 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_H_SetAddressValue(int16_t cardIndex, uint16_t bank, uint32_t address, uint16_t count,
                                     const uint16_t* pValue);

/**
 * @brief Resets the system parameters of the second master's motion-processor side.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 Reset.
 */
ZOR_API ApiRtn ZOR_H_ResetSysPara(int16_t cardIndex);

/** @} */

#endif
