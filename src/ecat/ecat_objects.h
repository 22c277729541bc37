// Objects of EtherCAT slaves and drives: SDO access through the
// communication processor, the process image and the drives' CiA 402
// objects through the motion processor, PDO values located through the
// card's configuration, and the station lookups.
#pragma once
#include <cstdint>

#include "ecat/ecat_master.h"
#include "zor/zor.h"
#include "zor/zor_ecat_io.h"

namespace zor {

// Every call takes the master whose commands, mailbox, cache and limits it
// uses.
//
// ---- SDO (Arm): a slave by number or an EtherCAT axis by channel.  A
// channel failure leaves the outputs alone; otherwise the result size and
// abort code are stored and the card's status is returned (an abort shows in
// both).
enum class SdoBy : uint8_t { Slave, Axis };
int32_t EcatGetSdo(const EcatMaster& m, int16_t card, SdoBy by, int16_t who, uint16_t index, uint16_t subIndex, uint8_t* pData,
                   uint32_t dataSize, uint32_t* pResultSize, uint32_t* pAbortCode);
int32_t EcatSetSdo(const EcatMaster& m, int16_t card, SdoBy by, int16_t who, uint16_t index, uint16_t subIndex, const uint8_t* pData,
                   uint32_t dataSize, uint32_t* pAbortCode);

// ---- process image and axis objects (Dsp): the image's two areas, and the
// axis objects offered.
enum class ImageArea : uint16_t { Tx = 0, Rx = 1 };
// Bytes of an axis object offered for reading or writing; 0 when not offered.
uint16_t EcatAxObjectReadSize(uint16_t index);
uint16_t EcatAxObjectWriteSize(uint16_t index);

// The EtherCAT channel of a card axis bonded as an EtherCAT axis:
// ERR_AX_NOT_ECAT for another bond, or the bond read's failure.
int32_t EcatBondedChannel(int16_t card, uint16_t axNo, uint16_t* pChannel);

// ---- the exports' work
// An image transfer of a negative size or above the master's imageBytesMax
// is refused (ERR_COUNT_RANGE).  The reads zero pData's size bytes first and
// hand them over also after a failure.
int32_t EcatGetImageData(const EcatMaster& m, int16_t card, uint16_t ofs, int32_t size, uint8_t* pData,
                         ImageArea area);
int32_t EcatSetImageData(const EcatMaster& m, int16_t card, uint16_t ofs, int32_t size, const uint8_t* pData);
int32_t EcatGetSlavePdoData(const EcatMaster& m, int16_t card, int16_t slave, uint16_t index, uint16_t subIndex,
                            uint8_t* pData);
int32_t EcatSetSlavePdoData(const EcatMaster& m, int16_t card, int16_t slave, uint16_t index, uint16_t subIndex,
                            const uint8_t* pData);
int32_t EcatGetAxPdoData(int16_t card, int16_t axNo, uint16_t index, uint8_t* pData);
int32_t EcatSetAxPdoData(int16_t card, uint16_t axNo, uint16_t index, const uint8_t* pData);
int32_t EcatGetSlavePdoEntry(int16_t card, int16_t slave, uint16_t index, uint16_t subIndex, uint8_t* pDataType,
                             uint16_t* pBitOffset, uint16_t* pBitLength, uint16_t* pDir);
int32_t EcatGetAxSdoOf(int16_t card, uint16_t axNo, uint16_t index, uint16_t subIndex, uint8_t* pData,
                       uint32_t dataSize, uint32_t* pResultSize, uint32_t* pAbortCode);
int32_t EcatSetAxSdoOf(int16_t card, uint16_t axNo, uint16_t index, uint16_t subIndex, const uint8_t* pData,
                       uint32_t dataSize, uint32_t* pAbortCode);
int32_t EcatGetAxStation(int16_t card, uint16_t axNo, uint16_t* pSlave, uint16_t* pSlotIndex);
int32_t EcatGetSlaveAxChn(int16_t card, int16_t slave, int16_t slotIndex, uint16_t* pAxChn);
int32_t EcatGetAliasSlaveAxChn(int16_t card, int32_t aliasNo, int16_t slotIndex, uint16_t* pAxChn);
int32_t EcatGetAliasSlaveStation(int16_t card, int32_t aliasNo, uint16_t* pCfgStation, uint16_t* pPhyStation);
int32_t EcatGetAliasSdo(int16_t card, uint32_t aliasNo, uint16_t index, uint16_t subIndex, uint8_t* pData,
                        uint32_t dataSize, uint32_t* pResultSize, uint32_t* pAbortCode);
int32_t EcatSetAliasSdo(int16_t card, uint32_t aliasNo, uint16_t index, uint16_t subIndex, const uint8_t* pData,
                        uint32_t dataSize, uint32_t* pAbortCode);

}  // namespace zor
