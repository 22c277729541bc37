/**
 * @file zor_ecat_io.h
 * @brief EtherCAT master: slave and axis objects (SDO), the process image and
 *        PDO values, station lookups, process I/O of the master's modules,
 *        CiA 402 homing, and the drives' modes, limits, profiles and touch
 *        probe.
 */
#ifndef ZOR_ZOR_ECAT_IO_H
#define ZOR_ZOR_ECAT_IO_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif
#include "zor/zor_ecat.h"

/**
 * @defgroup ecat_io EtherCAT objects, process data, I/O and CiA 402 drives
 * @brief The first master's slave data: objects by SDO, the process image,
 *        PDO values, station lookups, module I/O, and the drives' homing,
 *        modes, limits, profiles, capture and touch probe.
 *
 * The process image has two areas addressed by byte offset: the input area
 * (the slaves' TxPDO data) and the output area (their RxPDO data). A slave's
 * first byte there is min(rxPdoOfs, txPdoOfs) / 8 of its #TEcatSlaveEcfg; a
 * PDO entry lies bitOffset / 8 bytes after it, from bit bitOffset % 8.
 *
 * Addressing:
 * - The PDO value and entry calls, the station and alias calls and the
 *   homing mode switches read the cache (@ref ecat) and fill it first when
 *   it is empty; a failed fill returns the reasons of ZOR_GetEcatInfo.
 * - The axis SDO and station calls and the drive-homing sequences take a
 *   card axis bonded as an EtherCAT axis (ZOR_SetAxBondCfg type 1): they read
 *   its bond and address its output channel, the EtherCAT axis channel.
 * - All other axis calls pass the card's axis number to the motion
 *   processor, which maps it to its drive; the library checks neither the
 *   axis nor the values.
 * - The module I/O calls check no channel number against the module counts.
 *
 * Values of the drives and modules (modes, states, limits, inputs, outputs,
 * analog and register values, capture and probe data) are passed on as the
 * card reports them, or to the card as given; only the card gives them a
 * meaning. Reading calls are traced when trace group 4 is on
 * (ZOR_HookGetApiGroup).
 *
 * Reasons every call of this group can return:
 * - #ERR_CARD_INDEX: the card index is not 0..3.
 * - #ERR_NULL_ARG: a pointer argument is null.
 * - #ERR_ARMFIFO_LOCK, #ERR_DSPCMD_LOCK: the mutex of the Arm mailbox or of
 *   the first Dsp mailbox could not be taken.
 * - The channel reasons from 0x8000 (#ERR_ARM_TIMEOUT, #ERR_DSP_TIMEOUT,
 *   #ERR_DSP_READ, ...) of the requests the call sends.
 * - A reason the call does not list: the card's own status for the request,
 *   passed on as it came.
 * - The bonded-axis calls: the reasons of the bond read, and
 *   #ERR_AX_NOT_ECAT for an axis not bonded as an EtherCAT axis.
 * @{
 */

/** @brief Reasons of the PDO and homing calls (the station and alias reasons are in zor_ecat.h). */
enum {
  ERR_PDO_BIT_SPAN = 530,          /**< A PDO entry that starts inside a byte does not end in it. */
  ERR_PDO_NOT_FOUND = 536,         /**< The slave has no usable PDO entry with this index and subindex. */
  ERR_PDO_TYPE = 537,              /**< The PDO entry's data type is not 7 or 8, or the axis object is not offered. */
  ERR_ECAT_MODE6_TIMEOUT = 0x8241, /**< The drive did not show homing mode (6) within 11 reads. */
  ERR_ECAT_MODE8_TIMEOUT = 0x8242, /**< The drive did not show cyclic synchronous position mode (8) within 11 reads. */
  ERR_ECAT_MODE_SDO = 0x8280,      /**< The SDO write of the drive's modes of operation (0x6060) failed. */
  ERR_ECAT_HOME_METHOD_SDO = 0x8281,  /**< The SDO write of the homing method (0x6098) failed. */
  ERR_ECAT_HOME_HIGHVEL_SDO = 0x8282, /**< The SDO write of the speed during search for switch (0x6099:1) failed. */
  ERR_ECAT_HOME_LOWVEL_SDO = 0x8283,  /**< The SDO write of the speed during search for zero (0x6099:2) failed. */
  ERR_ECAT_HOME_ACC_SDO = 0x8284,     /**< The SDO write of the homing acceleration (0x609A) failed. */
  ERR_ECAT_HOME_OFFSET_SDO = 0x8285,  /**< The SDO write of the home offset (0x607C) failed. */
  ERR_ECAT_MODE_READ = 0x8290      /**< The SDO read of the drive's modes of operation display (0x6061) failed. */
};

/** @brief Directions of a PDO entry, as ZOR_GetEcatSlavePdoEntry reports them. */
enum {
  ZOR_ECAT_PDO_DIR_RX = 0, /**< An RxPDO entry: an output of the slave, in the output area. */
  ZOR_ECAT_PDO_DIR_TX = 1  /**< A TxPDO entry: an input of the slave, in the input area. */
};

/** @brief Drive homing parameters of ZOR_StartHoming, each written unchanged to the drive by SDO. */
typedef struct THomingPara {
  int16_t homeMethod; /**< Homing method: its low byte goes to object 0x6098. */
  uint32_t highVel;   /**< Speed during search for switch, object 0x6099:1. */
  uint32_t lowVel;    /**< Speed during search for zero, object 0x6099:2. */
  uint32_t acc;       /**< Homing acceleration, object 0x609A. */
  int32_t offset;     /**< Home offset, object 0x607C. */
} THomingPara;

/* ---- Process image, PDO values and objects */

/**
 * @brief Reads bytes of the process image's input area.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  ofs       Byte offset in the input area, passed to the card.
 * @param[in]  data_size Bytes to read, 0..400.
 * @param[out] pData     @p data_size bytes; zeros after a failed request.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p data_size is not 0..400 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_GetEcatTxData(int16_t cardIndex, uint16_t ofs, int16_t data_size, uint8_t* pData);

/**
 * @brief Reads bytes of the process image's output area.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  ofs       Byte offset in the output area, passed to the card.
 * @param[in]  data_size Bytes to read, 0..400.
 * @param[out] pData     @p data_size bytes; zeros after a failed request.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p data_size is not 0..400 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_GetEcatRxData(int16_t cardIndex, uint16_t ofs, int16_t data_size, uint8_t* pData);

/**
 * @brief Writes bytes into the process image's output area.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] ofs       Byte offset in the output area, sent as an unsigned
 *                      16-bit value.
 * @param[in] data_size Bytes to write, 0..400.
 * @param[in] pData     @p data_size bytes.
 * @retval 0 Written.
 * @retval ERR_COUNT_RANGE @p data_size is not 0..400 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_SetEcatRxData(int16_t cardIndex, int16_t ofs, int16_t data_size, const uint8_t* pData);

/**
 * @brief Reads a slave's PDO value, located through the cache.
 *
 * Takes the slave's first TxPDO entry with @p index and @p subIndex from the
 * input area (an entry without a place in the image ends that search), else
 * its first RxPDO entry from the output area, and reads the entry's
 * ceil(bitLength / 8) bytes. An entry that starts inside a byte comes back
 * in the low bits of pData[0].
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
 * @retval ERR_COUNT_RANGE The entry is longer than 400 bytes.
 */
ZOR_API ApiRtn ZOR_GetEcatSlavePdoData(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                       uint8_t* pData);

/**
 * @brief Writes a slave's PDO value, located through the cache.
 *
 * Takes the slave's first RxPDO entry with @p index and @p subIndex. An entry
 * of whole bytes is written from pData; an entry within one byte takes the
 * low bits of pData[0]: the byte is read from the output area, the entry's
 * bits replaced and the byte written back, under one hold of the Dsp
 * mailbox.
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
 * @retval ERR_COUNT_RANGE The entry is longer than 400 bytes.
 */
ZOR_API ApiRtn ZOR_SetEcatSlavePdoData(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                       const uint8_t* pData);

/**
 * @brief Reads one CiA 402 object of an axis's drive through the motion processor.
 *
 * Objects offered, with their sizes: 1 byte 0x6060; 2 bytes 0x603F, 0x6040,
 * 0x6041, 0x6071, 0x6072, 0x6077, 0x60B2, 0x60B8, 0x60B9, 0x60E0, 0x60E1;
 * 4 bytes 0x6064, 0x606C, 0x607A, 0x607F, 0x6087, 0x60B0, 0x60B1, 0x60BA,
 * 0x60BB, 0x60F4, 0x60FD, 0x60FE, 0x60FF.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Card axis number, passed to the card.
 * @param[in]  index     The object's index.
 * @param[out] pData     The object's size in bytes; zeros after a failed
 *                       request.
 * @retval 0 Read.
 * @retval ERR_PDO_TYPE The object is not offered (nothing is sent).
 */
ZOR_API ApiRtn ZOR_GetEcatAxPdoData(int16_t cardIndex, int16_t axNo, uint16_t index, uint8_t* pData);

/**
 * @brief Writes one CiA 402 object of an axis's drive through the motion processor.
 *
 * Objects offered, with their sizes: 2 bytes 0x6072, 0x60B8, 0x60E0,
 * 0x60E1; 4 bytes 0x607F, 0x60B0, 0x60B1, 0x60B2, 0x60FE.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @param[in] index     The object's index.
 * @param[in] pData     The object's size in bytes.
 * @retval 0 Written.
 * @retval ERR_PDO_TYPE The object is not offered (nothing is sent).
 */
ZOR_API ApiRtn ZOR_SetEcatAxPdoData(int16_t cardIndex, uint16_t axNo, uint16_t index, const uint8_t* pData);

/**
 * @brief Looks up a slave's PDO entry in the cache.
 *
 * Searches the RxPDO entries first, then the TxPDO entries. The outputs are
 * written only when an entry is found.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[in]  slave      Slave number, 0 .. slaveCnt - 1 of the cache.
 * @param[in]  index      Object index of the entry.
 * @param[in]  subIndex   Object subindex of the entry.
 * @param[out] pDataType  The entry's data type code.
 * @param[out] pBitOffset The entry's bitOffset plus min(rxPdoOfs, txPdoOfs)
 *                        (a 16-bit sum): its bit position in the image.
 * @param[out] pBitLength The entry's length in bits.
 * @param[out] pDir       #ZOR_ECAT_PDO_DIR_RX or #ZOR_ECAT_PDO_DIR_TX.
 * @retval 0 Found.
 * @retval ERR_SLAVE_INDEX @p slave is outside the cached slaves.
 * @retval ERR_PDO_NOT_FOUND The slave has no entry with @p index and
 *         @p subIndex.
 */
ZOR_API ApiRtn ZOR_GetEcatSlavePdoEntry(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                        uint8_t* pDataType, uint16_t* pBitOffset, uint16_t* pBitLength,
                                        uint16_t* pDir);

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
ZOR_API ApiRtn ZOR_GetEcatSlaveSdo(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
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
ZOR_API ApiRtn ZOR_SetEcatSlaveSdo(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                   const uint8_t* pData, uint32_t dataSize, uint32_t* pAbortCode);

/**
 * @brief Reads an object of an EtherCAT axis's drive by SDO.
 *
 * As ZOR_GetEcatSlaveSdo, addressed by the axis's EtherCAT channel.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  axNo        Card axis bonded as an EtherCAT axis.
 * @param[in]  index       Object index.
 * @param[in]  subIndex    Object subindex.
 * @param[out] pData       @p dataSize bytes: the object's data.
 * @param[in]  dataSize    Bytes @p pData holds: the most the card may send.
 * @param[out] pResultSize Bytes of the object, as the card reports them.
 * @param[out] pAbortCode  SDO abort code, as the card reports it.
 * @retval 0 Read.
 * @retval ERR_AX_NOT_ECAT The axis is not bonded as an EtherCAT axis.
 */
ZOR_API ApiRtn ZOR_GetEcatAxSdo(int16_t cardIndex, uint16_t axNo, uint16_t index, uint16_t subIndex, uint8_t* pData,
                                uint32_t dataSize, uint32_t* pResultSize, uint32_t* pAbortCode);

/**
 * @brief Writes an object of an EtherCAT axis's drive by SDO.
 *
 * As ZOR_SetEcatSlaveSdo, addressed by the axis's EtherCAT channel.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[in]  axNo       Card axis bonded as an EtherCAT axis.
 * @param[in]  index      Object index.
 * @param[in]  subIndex   Object subindex.
 * @param[in]  pData      @p dataSize bytes.
 * @param[in]  dataSize   Bytes to write.
 * @param[out] pAbortCode SDO abort code, as the card reports it.
 * @retval 0 Written.
 * @retval ERR_AX_NOT_ECAT The axis is not bonded as an EtherCAT axis.
 */
ZOR_API ApiRtn ZOR_SetEcatAxSdo(int16_t cardIndex, uint16_t axNo, uint16_t index, uint16_t subIndex,
                                const uint8_t* pData, uint32_t dataSize, uint32_t* pAbortCode);

/* ---- Stations, axis channels and aliases */

/**
 * @brief Finds the slave and slot of an EtherCAT axis in the cached axis map.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[in]  axNo       Card axis bonded as an EtherCAT axis.
 * @param[out] pSlave     Slave number.
 * @param[out] pSlotIndex The axis's number within the slave, from 0.
 * @retval 0 Found.
 * @retval ERR_AX_NOT_ECAT The axis is not bonded as an EtherCAT axis.
 * @retval ERR_ECAT_AX_INDEX The axis's channel is above 63 or past the
 *         cached axis map.
 */
ZOR_API ApiRtn ZOR_GetEcatAxStation(int16_t cardIndex, uint16_t axNo, uint16_t* pSlave, uint16_t* pSlotIndex);

/**
 * @brief Finds the EtherCAT axis channel of a slave's axis in the cache.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  slave     Slave number, 0 .. slaveCnt - 1 of the cache.
 * @param[in]  slotIndex The axis's number within the slave, from 0.
 * @param[out] pAxChn    The first channel, 0 .. axisCnt - 1, with this
 *                       slave and slot.
 * @retval 0 Found.
 * @retval ERR_SLAVE_INDEX @p slave is outside the cached slaves.
 * @retval ERR_ECAT_AXCHN_NOT_FOUND No channel has this slave and slot.
 */
ZOR_API ApiRtn ZOR_GetEcatSlaveAxChn(int16_t cardIndex, int16_t slave, int16_t slotIndex, uint16_t* pAxChn);

/**
 * @brief Finds the EtherCAT axis channel of an axis of the slave with an alias.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  aliasNo   The slave's alias, compared as 32 bits.
 * @param[in]  slotIndex The axis's number within the slave, from 0.
 * @param[out] pAxChn    The first channel, 0 .. axisCnt - 1, with this alias
 *                       and slot.
 * @retval 0 Found.
 * @retval ERR_ECAT_ALIAS_OFF The cached configuration does not address
 *         slaves by alias.
 * @retval ERR_ECAT_AXCHN_NOT_FOUND No channel has this alias and slot.
 */
ZOR_API ApiRtn ZOR_GetEcatAliasSlaveAxChn(int16_t cardIndex, int32_t aliasNo, int16_t slotIndex, uint16_t* pAxChn);

/**
 * @brief Finds the first cached slave with an alias.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  aliasNo     The slave's alias, compared as 32 bits.
 * @param[out] pCfgStation The slave number; 0xFFFF when none is found.
 * @param[out] pPhyStation The slave's physical station address; 0xFFFF when
 *                         none is found.
 * @retval 0 Found.
 * @retval ERR_ECAT_ALIAS_OFF The cached configuration does not address
 *         slaves by alias (the outputs are left as they were).
 * @retval ERR_ECAT_ALIAS_NOT_FOUND No slave has this alias, or either output
 *         is 0xFFFF.
 */
ZOR_API ApiRtn ZOR_GetEcatAliasSlaveStation(int16_t cardIndex, int32_t aliasNo, uint16_t* pCfgStation,
                                            uint16_t* pPhyStation);

/**
 * @brief Reads an object by SDO from the first cached slave with an alias.
 *
 * As ZOR_GetEcatSlaveSdo once the slave is found.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  aliasNo     The slave's alias.
 * @param[in]  index       Object index.
 * @param[in]  subIndex    Object subindex.
 * @param[out] pData       @p dataSize bytes: the object's data.
 * @param[in]  dataSize    Bytes @p pData holds: the most the card may send.
 * @param[out] pResultSize Bytes of the object, as the card reports them.
 * @param[out] pAbortCode  SDO abort code, as the card reports it.
 * @retval 0 Read.
 * @retval ERR_ECAT_ALIAS_OFF The cached configuration does not address
 *         slaves by alias.
 * @retval ERR_ECAT_ALIAS_NOT_FOUND No slave has this alias.
 */
ZOR_API ApiRtn ZOR_GetEcatAliasSdo(int16_t cardIndex, uint32_t aliasNo, uint16_t index, uint16_t subIndex,
                                   uint8_t* pData, uint32_t dataSize, uint32_t* pResultSize, uint32_t* pAbortCode);

/**
 * @brief Writes an object by SDO to the first cached slave with an alias.
 *
 * As ZOR_SetEcatSlaveSdo once the slave is found.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[in]  aliasNo    The slave's alias.
 * @param[in]  index      Object index.
 * @param[in]  subIndex   Object subindex.
 * @param[in]  pData      @p dataSize bytes.
 * @param[in]  dataSize   Bytes to write.
 * @param[out] pAbortCode SDO abort code, as the card reports it.
 * @retval 0 Written.
 * @retval ERR_ECAT_ALIAS_OFF The cached configuration does not address
 *         slaves by alias.
 * @retval ERR_ECAT_ALIAS_NOT_FOUND No slave has this alias.
 */
ZOR_API ApiRtn ZOR_SetEcatAliasSdo(int16_t cardIndex, uint32_t aliasNo, uint16_t index, uint16_t subIndex,
                                   const uint8_t* pData, uint32_t dataSize, uint32_t* pAbortCode);

/* ---- Process I/O of the master's modules */

/**
 * @brief Sets the hold switch of the modules' digital outputs.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] isHold    Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatDoStsHold(int16_t cardIndex, uint16_t isHold);

/**
 * @brief Reads the hold switch of the modules' digital outputs.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pIsHold   The switch, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatDoStsHold(int16_t cardIndex, uint16_t* pIsHold);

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
ZOR_API ApiRtn ZOR_GetEcatDi(int16_t cardIndex, uint16_t packIndex, int16_t* pValue, int16_t packCnt);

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
ZOR_API ApiRtn ZOR_SetEcatDo(int16_t cardIndex, uint16_t packIndex, const uint16_t* pValue, int16_t packCnt);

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
ZOR_API ApiRtn ZOR_GetEcatDo(int16_t cardIndex, uint16_t packIndex, uint16_t* pValue, int16_t packCnt);

/**
 * @brief Reads one digital input.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  diIndex   Input number, passed to the card.
 * @param[out] pValue    The input, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatDiBit(int16_t cardIndex, uint16_t diIndex, uint16_t* pValue);

/**
 * @brief Reads one digital output.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  doIndex   Output number, passed to the card.
 * @param[out] pValue    The output, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatDoBit(int16_t cardIndex, uint16_t doIndex, uint16_t* pValue);

/**
 * @brief Sets one digital output.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] doNo      Output number, passed to the card.
 * @param[in] Value     Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatDoBit(int16_t cardIndex, uint16_t doNo, uint16_t Value);

/**
 * @brief Starts a timed inversion of one digital output.
 *
 * @param[in] cardIndex   Card number, 0..3.
 * @param[in] doIndex     Output number, passed to the card.
 * @param[in] value       Passed to the card unchecked.
 * @param[in] inverseTime Passed to the card unchecked.
 * @retval 0 Started.
 */
ZOR_API ApiRtn ZOR_SetEcatDoBitInverse(int16_t cardIndex, uint16_t doIndex, uint16_t value, uint16_t inverseTime);

/**
 * @brief Reads one analog input.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  adNo      Input number, passed to the card.
 * @param[out] pValue    The value, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAdVal(int16_t cardIndex, uint16_t adNo, uint16_t* pValue);

/**
 * @brief Sets one analog output.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] daNo      Output number, passed to the card.
 * @param[in] Value     Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatDaVal(int16_t cardIndex, uint16_t daNo, uint16_t Value);

/**
 * @brief Reads one analog output.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  daNo      Output number, passed to the card.
 * @param[out] pValue    The value, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatDaVal(int16_t cardIndex, uint16_t daNo, uint16_t* pValue);

/**
 * @brief Reads one input register.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  regIndex  Register number, passed to the card.
 * @param[out] pValue    The value, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatRegInVal(int16_t cardIndex, uint16_t regIndex, float* pValue);

/**
 * @brief Second name of ZOR_GetEcatRegInVal: the same call, traced under that name.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  regIndex  Register number, passed to the card.
 * @param[out] pValue    The value, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatInReg32Val(int16_t cardIndex, uint16_t regIndex, float* pValue);

/**
 * @brief Reads one output register.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  regIndex  Register number, passed to the card.
 * @param[out] pValue    The value, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatRegOutVal(int16_t cardIndex, uint16_t regIndex, float* pValue);

/**
 * @brief Second name of ZOR_GetEcatRegOutVal: the same call, traced under that name.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  regIndex  Register number, passed to the card.
 * @param[out] pValue    The value, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatOutReg32Val(int16_t cardIndex, uint16_t regIndex, float* pValue);

/**
 * @brief Sets one output register.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] regIndex  Register number, passed to the card.
 * @param[in] Value     Sent as its 32 bits, unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatRegOutVal(int16_t cardIndex, uint16_t regIndex, float Value);

/**
 * @brief Second name of ZOR_SetEcatRegOutVal: the same call, traced under that name.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] regIndex  Register number, passed to the card.
 * @param[in] Value     Sent as its 32 bits, unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatOutReg32Val(int16_t cardIndex, uint16_t regIndex, float Value);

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
ZOR_API ApiRtn ZOR_GetEcatAd(int16_t cardIndex, uint16_t adIndex, uint16_t* pValueArray, int16_t count);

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
ZOR_API ApiRtn ZOR_SetEcatDa(int16_t cardIndex, int16_t daIndex, const uint16_t* pValueArray, int16_t count);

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
ZOR_API ApiRtn ZOR_GetEcatDa(int16_t cardIndex, uint16_t daIndex, uint16_t* pValueArray, int16_t count);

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
ZOR_API ApiRtn ZOR_GetEcatRegIn(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count);

/**
 * @brief Second name of ZOR_GetEcatRegIn: the same call, traced under that name.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  regIndex    First register, passed to the card.
 * @param[out] pValueArray @p count values, as the card reports them.
 * @param[in]  count       Registers to read, 1..32.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p count is not 1..32 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_GetEcatInReg32(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count);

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
ZOR_API ApiRtn ZOR_GetEcatRegOut(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count);

/**
 * @brief Second name of ZOR_GetEcatRegOut: the same call, traced under that name.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  regIndex    First register, passed to the card.
 * @param[out] pValueArray @p count values, as the card reports them.
 * @param[in]  count       Registers to read, 1..32.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p count is not 1..32 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_GetEcatOutReg32(int16_t cardIndex, uint16_t regIndex, float* pValueArray, int16_t count);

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
ZOR_API ApiRtn ZOR_SetEcatRegOut(int16_t cardIndex, uint16_t regIndex, const float* pValueArray, int16_t count);

/**
 * @brief Second name of ZOR_SetEcatRegOut: the same call, traced under that name.
 *
 * @param[in] cardIndex   Card number, 0..3.
 * @param[in] regIndex    First register, passed to the card.
 * @param[in] pValueArray @p count values, each sent as its 32 bits.
 * @param[in] count       Registers to set, 1..32.
 * @retval 0 Set.
 * @retval ERR_COUNT_RANGE @p count is not 1..32 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_SetEcatOutReg32(int16_t cardIndex, uint16_t regIndex, const float* pValueArray, int16_t count);

/**
 * @brief Sets the directions of consecutive encoders.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] encIndex  First encoder, passed to the card.
 * @param[in] pDirArray @p count directions, passed to the card unchecked.
 * @param[in] count     Encoders, at most 269 (one request); 0 or less sends
 *                      no values.
 * @retval 0 Set.
 * @retval ERR_COUNT_RANGE @p count is above 269 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_SetEcatEncDir(int16_t cardIndex, int16_t encIndex, const uint16_t* pDirArray, int16_t count);

/**
 * @brief Reads the directions of consecutive encoders.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  encIndex  First encoder, passed to the card.
 * @param[out] pDirArray @p count directions, as the card reports them.
 * @param[in]  count     Encoders, at most 270 (one answer); 0 or less reads
 *                       none.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p count is above 270 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_GetEcatEncDir(int16_t cardIndex, int16_t encIndex, uint16_t* pDirArray, int16_t count);

/**
 * @brief Sets the positions of consecutive encoders.
 *
 * @param[in] cardIndex    Card number, 0..3.
 * @param[in] encIndex     First encoder, passed to the card.
 * @param[in] pEncPosArray @p count positions, passed to the card unchecked.
 * @param[in] count        Encoders, at most 134 (one request); 0 or less
 *                         sends no values.
 * @retval 0 Set.
 * @retval ERR_COUNT_RANGE @p count is above 134 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_SetEcatEncPos(int16_t cardIndex, uint16_t encIndex, const int32_t* pEncPosArray, int16_t count);

/**
 * @brief Reads the positions of consecutive encoders.
 *
 * @param[in]  cardIndex    Card number, 0..3.
 * @param[in]  encIndex     First encoder, passed to the card.
 * @param[out] pEncPosArray @p count positions, as the card reports them.
 * @param[in]  count        Encoders, at most 135 (one answer); 0 or less
 *                          reads none.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p count is above 135 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_GetEcatEncPos(int16_t cardIndex, int16_t encIndex, int32_t* pEncPosArray, int16_t count);

/**
 * @brief Reads the raw positions of consecutive encoders.
 *
 * @param[in]  cardIndex    Card number, 0..3.
 * @param[in]  encIndex     First encoder, passed to the card.
 * @param[out] pEncPosArray @p count raw positions, as the card reports them.
 * @param[in]  count        Encoders, at most 135 (one answer); 0 or less
 *                          reads none.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p count is above 135 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_GetEcatEncPosRaw(int16_t cardIndex, int16_t encIndex, int32_t* pEncPosArray, int16_t count);

/**
 * @brief Reads the velocities of consecutive encoders.
 *
 * @param[in]  cardIndex    Card number, 0..3.
 * @param[in]  encIndex     First encoder, passed to the card.
 * @param[out] pEncVelArray @p count velocities, as the card reports them.
 * @param[in]  count        Encoders, at most 135 (one answer); 0 or less
 *                          reads none.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p count is above 135 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_GetEcatEncVel(int16_t cardIndex, int16_t encIndex, int32_t* pEncVelArray, int16_t count);

/* ---- CiA 402 homing */

/**
 * @brief Writes the drive's homing objects by SDO.
 *
 * Writes 0x6098 (the low byte of @p method), 0x6099:1, 0x6099:2, 0x609A and
 * 0x607C in this order, each write taking the Arm mailbox for itself (other
 * calls may come between them), leaving out @p highVel, @p lowVel and @p acc
 * when they are 0. A write fails when the
 * card's status or the abort code is nonzero; a drive without 0x609A (abort
 * code 0x06020000) takes the others all the same. The first failure ends the
 * writes.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis bonded as an EtherCAT axis.
 * @param[in] method    Homing method (0x6098).
 * @param[in] highVel   Speed during search for switch (0x6099:1); 0: not
 *                      written.
 * @param[in] lowVel    Speed during search for zero (0x6099:2); 0: not
 *                      written.
 * @param[in] acc       Homing acceleration (0x609A); 0: not written.
 * @param[in] offset    Home offset (0x607C).
 * @retval 0 Written.
 * @retval ERR_ECAT_HOME_METHOD_SDO The homing method write failed.
 * @retval ERR_ECAT_HOME_HIGHVEL_SDO The 0x6099:1 write failed.
 * @retval ERR_ECAT_HOME_LOWVEL_SDO The 0x6099:2 write failed.
 * @retval ERR_ECAT_HOME_ACC_SDO The 0x609A write failed.
 * @retval ERR_ECAT_HOME_OFFSET_SDO The 0x607C write failed.
 */
ZOR_API ApiRtn ZOR_SetEcatHomingPara(int16_t cardIndex, uint16_t axNo, uint16_t method, uint32_t highVel,
                                     uint32_t lowVel, uint32_t acc, int32_t offset);

/**
 * @brief Switches the drive to homing mode (6) and waits until it shows it.
 *
 * When the drive's modes of operation (0x6060) are not in the process data
 * (word 8 of the cached axis record is 0xFFFF), writes 6 there by SDO; asks
 * the motion processor for mode 6; then reads the mode display (0x6061) up to
 * 11 times, 100 ms apart, until it shows 6 (about 1.1 s at most, on the
 * caller's thread). A failure after the first write sets mode 8 again (SDO
 * and request, their results ignored).
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis bonded as an EtherCAT axis.
 * @retval 0 The drive shows mode 6.
 * @retval ERR_ECAT_AX_INDEX The axis's channel is above 63 or has no cached
 *         axis record.
 * @retval ERR_ECAT_MODE_SDO The SDO write of 0x6060 failed.
 * @retval ERR_ECAT_MODE_READ An SDO read of 0x6061 failed.
 * @retval ERR_ECAT_MODE6_TIMEOUT The drive did not show mode 6.
 */
ZOR_API ApiRtn ZOR_SetEcatHomingMode(int16_t cardIndex, uint16_t axNo);

/**
 * @brief Asks the motion processor to start the drive's homing.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @retval 0 Started.
 */
ZOR_API ApiRtn ZOR_StartEcatHoming(int16_t cardIndex, uint16_t axNo);

/**
 * @brief Asks the motion processor to stop the drive's homing.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @retval 0 Stopped.
 */
ZOR_API ApiRtn ZOR_StopEcatHoming(int16_t cardIndex, uint16_t axNo);

/**
 * @brief Switches the drive back to cyclic synchronous position mode (8).
 *
 * Asks the motion processor for mode 8, writes 8 into 0x6060 by SDO when it
 * is not in the process data, then reads the mode display (0x6061) up to 11
 * times, sleeping 100 ms before each read, until it shows 8.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis bonded as an EtherCAT axis.
 * @retval 0 The drive shows mode 8.
 * @retval ERR_ECAT_AX_INDEX The axis's channel is above 63 or has no cached
 *         axis record.
 * @retval ERR_ECAT_MODE_SDO The SDO write of 0x6060 failed.
 * @retval ERR_ECAT_MODE_READ An SDO read of 0x6061 failed.
 * @retval ERR_ECAT_MODE8_TIMEOUT The drive did not show mode 8.
 */
ZOR_API ApiRtn ZOR_ExitEcatHomingMode(int16_t cardIndex, uint16_t axNo);

/**
 * @brief Reads the drive homing's status.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Card axis number, passed to the card.
 * @param[out] pStatus   Status, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetHomingStatus(int16_t cardIndex, uint16_t axNo, uint16_t* pStatus);

/**
 * @brief Switches the drive to homing mode, writes all homing objects and starts.
 *
 * ZOR_SetEcatHomingMode, then the five writes of ZOR_SetEcatHomingPara (none
 * left out; a failure leaves the drive in mode 6), then ZOR_StartEcatHoming.
 *
 * @param[in] cardIndex   Card number, 0..3.
 * @param[in] axNo        Card axis bonded as an EtherCAT axis.
 * @param[in] pHomingPara The homing objects' values.
 * @retval 0 Started.
 * @retval ERR_ECAT_AX_INDEX, ERR_ECAT_MODE_SDO, ERR_ECAT_MODE_READ,
 *         ERR_ECAT_MODE6_TIMEOUT As for ZOR_SetEcatHomingMode.
 * @retval ERR_ECAT_HOME_METHOD_SDO Or another reason of the homing writes
 *         (see ZOR_SetEcatHomingPara).
 */
ZOR_API ApiRtn ZOR_StartHoming(int16_t cardIndex, uint16_t axNo, const THomingPara* pHomingPara);

/**
 * @brief Stops the drive's homing and switches back to cyclic synchronous position mode.
 *
 * ZOR_StopEcatHoming, a 100 ms sleep, then the switch of
 * ZOR_ExitEcatHomingMode, sleeping 100 ms after each read that does not show
 * 8.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis bonded as an EtherCAT axis.
 * @retval 0 The drive shows mode 8.
 * @retval ERR_ECAT_AX_INDEX The axis's channel is above 63 or has no cached
 *         axis record.
 * @retval ERR_ECAT_MODE_SDO The SDO write of 0x6060 failed.
 * @retval ERR_ECAT_MODE_READ An SDO read of 0x6061 failed.
 * @retval ERR_ECAT_MODE8_TIMEOUT The drive did not show mode 8.
 */
ZOR_API ApiRtn ZOR_FinishHoming(int16_t cardIndex, uint16_t axNo);

/**
 * @brief Selects the probe input that the homing uses.
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] axNo       Card axis number, passed to the card.
 * @param[in] prbDiBitNo Input bit, passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatAxProbeMaskBit(int16_t cardIndex, uint16_t axNo, uint16_t prbDiBitNo);

/**
 * @brief Reads the probe input that the homing uses.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  axNo        Card axis number, passed to the card.
 * @param[out] pPrbDiBitNo Input bit, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxProbeMaskBit(int16_t cardIndex, uint16_t axNo, uint16_t* pPrbDiBitNo);

/**
 * @brief Starts homing by the motion processor in cyclic synchronous position mode.
 *
 * Every value is passed to the card unchecked (the four doubles as 64-bit
 * floats).
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number.
 * @param[in] method    Homing method.
 * @param[in] dir       Direction.
 * @param[in] level     Level.
 * @param[in] hVel      High velocity.
 * @param[in] lVel      Low velocity.
 * @param[in] acc       Acceleration.
 * @param[in] offset    Offset.
 * @retval 0 Started.
 */
ZOR_API ApiRtn ZOR_StartEcatAxCSPHoming(int16_t cardIndex, uint16_t axNo, uint16_t method, uint16_t dir,
                                        int16_t level, double hVel, double lVel, double acc, double offset);

/**
 * @brief Stops the homing started by ZOR_StartEcatAxCSPHoming.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @param[in] stopMode  Passed to the card unchecked.
 * @retval 0 Stopped.
 */
ZOR_API ApiRtn ZOR_StopEcatAxCSPHoming(int16_t cardIndex, uint16_t axNo, uint16_t stopMode);

/**
 * @brief Reads the status of the homing started by ZOR_StartEcatAxCSPHoming.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Card axis number, passed to the card.
 * @param[out] pSts      Status, as the card reports it.
 * @param[out] pExtra    Second status word, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxCSPHomingSts(int16_t cardIndex, uint16_t axNo, uint16_t* pSts, uint16_t* pExtra);

/**
 * @brief Ends the homing started by ZOR_StartEcatAxCSPHoming.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @retval 0 Ended.
 */
ZOR_API ApiRtn ZOR_FinishEcatAxCSPHoming(int16_t cardIndex, uint16_t axNo);

/* ---- CiA 402 modes, limits and profiles */

/**
 * @brief Sets the drive's control mode.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @param[in] ctrlMode  Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatAxMode(int16_t cardIndex, uint16_t axNo, uint16_t ctrlMode);

/**
 * @brief Reads the drive's control mode.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Card axis number, passed to the card.
 * @param[out] pCtrlMode The mode, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxMode(int16_t cardIndex, uint16_t axNo, uint16_t* pCtrlMode);

/**
 * @brief Reads the drive's digital inputs.
 *
 * @param[in]  cardIndex     Card number, 0..3.
 * @param[in]  axNo          Card axis number, passed to the card.
 * @param[out] pDigitalInput The inputs, as the card reports them.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxDi(int16_t cardIndex, uint16_t axNo, uint32_t* pDigitalInput);

/**
 * @brief Sets the drive's digital outputs.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @param[in] doVal     Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatAxDo(int16_t cardIndex, uint16_t axNo, uint32_t doVal);

/**
 * @brief Reads the drive's digital outputs.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Card axis number, passed to the card.
 * @param[out] pDoVal    The outputs, as the card reports them.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxDo(int16_t cardIndex, uint16_t axNo, uint32_t* pDoVal);

/**
 * @brief Reads the drive's error code.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[in]  axNo       Card axis number, passed to the card.
 * @param[out] pErrorCode The code, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxErrCode(int16_t cardIndex, uint16_t axNo, uint16_t* pErrorCode);

/**
 * @brief Sets the drive's maximum velocity limit.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @param[in] maxVel    Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatAxMaxVelLmt(int16_t cardIndex, uint16_t axNo, uint32_t maxVel);

/**
 * @brief Reads the drive's maximum velocity limit.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Card axis number, passed to the card.
 * @param[out] pMaxVel   The limit, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxMaxVelLmt(int16_t cardIndex, uint16_t axNo, uint32_t* pMaxVel);

/**
 * @brief Sets the drive's positive torque limit.
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] axNo       Card axis number, passed to the card.
 * @param[in] posTorqLmt Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatAxPosTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t posTorqLmt);

/**
 * @brief Reads the drive's positive torque limit.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  axNo        Card axis number, passed to the card.
 * @param[out] pPosTorqLmt The limit, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxPosTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t* pPosTorqLmt);

/**
 * @brief Sets the drive's negative torque limit.
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] axNo       Card axis number, passed to the card.
 * @param[in] negTorqLmt Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatAxNegTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t negTorqLmt);

/**
 * @brief Reads the drive's negative torque limit.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  axNo        Card axis number, passed to the card.
 * @param[out] pNegTorqLmt The limit, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxNegTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t* pNegTorqLmt);

/**
 * @brief Sets the drive's maximum torque limit.
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] axNo       Card axis number, passed to the card.
 * @param[in] maxTorqLmt Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatAxMaxTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t maxTorqLmt);

/**
 * @brief Reads the drive's maximum torque limit.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  axNo        Card axis number, passed to the card.
 * @param[out] pMaxTorqLmt The limit, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxMaxTorqLmt(int16_t cardIndex, uint16_t axNo, uint16_t* pMaxTorqLmt);

/**
 * @brief Sets the drive's servo-on wait threshold.
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] axNo       Card axis number, passed to the card.
 * @param[in] waitPeriod Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatAxOnThreshold(int16_t cardIndex, uint16_t axNo, uint16_t waitPeriod);

/**
 * @brief Reads the drive's servo-on wait threshold.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[in]  axNo       Card axis number, passed to the card.
 * @param[out] waitPeriod The threshold, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxOnThreshold(int16_t cardIndex, uint16_t axNo, uint16_t* waitPeriod);

/**
 * @brief Starts a cyclic synchronous velocity profile.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @param[in] tgtVel    Target velocity, passed to the card unchecked.
 * @param[in] acc       Acceleration, passed to the card unchecked.
 * @param[in] prfType   Profile type, passed to the card unchecked.
 * @retval 0 Started.
 */
ZOR_API ApiRtn ZOR_StartEcatAxCsvPrf(int16_t cardIndex, uint16_t axNo, int32_t tgtVel, int32_t acc, uint16_t prfType);

/**
 * @brief Changes the target velocity of a running velocity profile.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @param[in] tgtVel    Target velocity, passed to the card unchecked.
 * @retval 0 Changed.
 */
ZOR_API ApiRtn ZOR_UpdateEcatAxCsvPrf(int16_t cardIndex, uint16_t axNo, int32_t tgtVel);

/**
 * @brief Reads the velocity profile's status.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Card axis number, passed to the card.
 * @param[out] pStatus   Status, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxCsvPrfSts(int16_t cardIndex, uint16_t axNo, uint16_t* pStatus);

/**
 * @brief Starts a torque profile.
 *
 * Traced under the name ZOR_SetEcatAxTgtTorq, with the time.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @param[in] tgtTrq    Target torque, passed to the card unchecked.
 * @param[in] time      Passed to the card unchecked.
 * @retval 0 Started.
 */
ZOR_API ApiRtn ZOR_StartEcatAxTorqPrf(int16_t cardIndex, uint16_t axNo, uint16_t tgtTrq, uint16_t time);

/**
 * @brief Reads the actual torques of consecutive axes.
 *
 * @param[in]  cardIndex    Card number, 0..3.
 * @param[in]  axNo         First card axis number, passed to the card.
 * @param[out] pActTrqArray @p count torques: element i is that of axis
 *                          @p axNo + i, as the card reports it.
 * @param[in]  count        Axes, 1..270.
 * @retval 0 Read.
 * @retval ERR_COUNT_RANGE @p count is not 1..270 (nothing is sent).
 */
ZOR_API ApiRtn ZOR_GetEcatAxActTorq(int16_t cardIndex, uint16_t axNo, int16_t* pActTrqArray, int16_t count);

/**
 * @brief Sets the drive's torque slope.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @param[in] torqSlope Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatAxTorqSlope(int16_t cardIndex, uint16_t axNo, uint32_t torqSlope);

/**
 * @brief Reads the drive's torque slope.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Card axis number, passed to the card.
 * @param[out] pTrqSlope The slope, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxTorqSlope(int16_t cardIndex, uint16_t axNo, uint32_t* pTrqSlope);

/**
 * @brief Sets the drive's target torque.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @param[in] tgtTrq    Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatAxTgtTorq(int16_t cardIndex, uint16_t axNo, uint16_t tgtTrq);

/**
 * @brief Reads the drive's target torque.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Card axis number, passed to the card.
 * @param[out] pTgtTrq   The torque, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxTgtTorq(int16_t cardIndex, uint16_t axNo, uint16_t* pTgtTrq);

/**
 * @brief Sets the drive's position capture.
 *
 * Writes no trace record.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @param[in] trigType  Trigger type, passed to the card unchecked.
 * @param[in] edge      Edge, passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatAxCapt(int16_t cardIndex, uint16_t axNo, uint16_t trigType, uint16_t edge);

/**
 * @brief Reads the drive's position capture settings.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Card axis number, passed to the card.
 * @param[out] pTrigType Trigger type, as the card reports it.
 * @param[out] pEdge     Edge, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxCapt(int16_t cardIndex, uint16_t axNo, uint16_t* pTrigType, uint16_t* pEdge);

/**
 * @brief Reads the capture status and, when it is set, the captured positions.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Card axis number, passed to the card.
 * @param[out] pSts      Status, as the card reports it.
 * @param[out] pPosVal   Position of the positive edge; written only when
 *                       @p pSts is nonzero.
 * @param[out] pNegVal   Position of the negative edge; written only when
 *                       @p pSts is nonzero.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxCaptStatus(int16_t cardIndex, uint16_t axNo, uint16_t* pSts, uint32_t* pPosVal,
                                       uint32_t* pNegVal);

/**
 * @brief Clears the capture status.
 *
 * A failed result carries the identifier 0x1757, which ZOR_ShiftSlaveState
 * shares.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @retval 0 Cleared.
 */
ZOR_API ApiRtn ZOR_ClrEcatAxCaptStatus(int16_t cardIndex, uint16_t axNo);

/**
 * @brief Sets the touch probe's function. Not traced.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @param[in] value     Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatAxProbeFun(int16_t cardIndex, uint16_t axNo, uint16_t value);

/**
 * @brief Reads the touch probe's function. Not traced.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Card axis number, passed to the card.
 * @param[out] pValue    The function, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxProbeFun(int16_t cardIndex, uint16_t axNo, uint16_t* pValue);

/**
 * @brief Reads the touch probe's status and four values. Not traced.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Card axis number, passed to the card.
 * @param[out] pSts      Status, as the card reports it.
 * @param[out] p1        First value, as the card reports it.
 * @param[out] p2        Second value, as the card reports it.
 * @param[out] p3        Third value, as the card reports it.
 * @param[out] p4        Fourth value, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxProbeSts(int16_t cardIndex, uint16_t axNo, uint16_t* pSts, uint32_t* p1, uint32_t* p2,
                                     uint32_t* p3, uint32_t* p4);

/**
 * @brief Sets the touch probe's four continuous-capture counts. Not traced.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @param[in] pCount    Four counts, passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatAxProbeContinousCount(int16_t cardIndex, uint16_t axNo, const uint16_t* pCount);

/**
 * @brief Reads the touch probe's continuous-capture counts. Not traced.
 *
 * The card answers four triples; triple i goes to pA[i], pB[i] and pC[i].
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Card axis number, passed to the card.
 * @param[out] pA        Four values: the first word of each triple.
 * @param[out] pB        Four values: the second word of each triple.
 * @param[out] pC        Four values: the third word of each triple.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxProbeContinousCount(int16_t cardIndex, uint16_t axNo, uint16_t* pA, uint16_t* pB,
                                                uint16_t* pC);

/**
 * @brief Reads the touch probe's continuous-capture data. Not traced.
 *
 * Asks for the values still missing, with the same @p select each time,
 * until @p count values have come, under one hold of the first Dsp mailbox;
 * the values of each answer are stored after those of the answers before.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Card axis number, passed to the card.
 * @param[in]  select    Passed to the card unchecked.
 * @param[out] pData     @p count values, as the card reports them.
 * @param[in]  count     Values to read (0 sends one request for none).
 * @retval 0 Read.
 * @retval ERR_DSP_READ An answer offered more values than were still missing
 *         or than one answer carries (none of that answer is stored).
 * @retval ERR_COUNT_RANGE An answer brought no values while some were still
 *         missing.
 */
ZOR_API ApiRtn ZOR_GetEcatAxProbeContinousData(int16_t cardIndex, uint16_t axNo, uint16_t select, uint32_t* pData,
                                               uint16_t count);

/**
 * @brief Sets the touch probe's continuous-capture table. Not traced.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Card axis number, passed to the card.
 * @param[in] value     Passed to the card unchecked.
 * @retval 0 Set.
 */
ZOR_API ApiRtn ZOR_SetEcatAxProbeContinousTable(int16_t cardIndex, uint16_t axNo, uint16_t value);

/**
 * @brief Reads the touch probe's continuous-capture table. Not traced.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Card axis number, passed to the card.
 * @param[out] pValue    The table, as the card reports it.
 * @retval 0 Read.
 */
ZOR_API ApiRtn ZOR_GetEcatAxProbeContinousTable(int16_t cardIndex, uint16_t axNo, uint16_t* pValue);

/** @} */

#endif
