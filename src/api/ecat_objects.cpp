// Objects, process image and PDO values of the EtherCAT slaves, and the
// station lookups.
#include "api/frame.h"
#include "ecat/ecat_objects.h"
#include "ecat/ecat_objects_rows.h"

using zor::ExportWith;
using zor::ImageArea;
using zor::SdoBy;
using namespace zor::ecat_objects_rows;

// The master and the image area are fixed here, not chosen by the caller. Neither is in the trace
// list, so the row's identifier and text are what set this record apart from one of
// ZOR_GetEcatRxData.
ZOR_API ApiRtn ZOR_GetEcatTxData(int16_t cardIndex, uint16_t ofs, int16_t data_size, uint8_t* pData) {
  return ExportWith<kGetEcatTxData>([&] { return zor::EcatGetImageData(zor::kEcatMaster1, cardIndex, ofs, data_size, pData, ImageArea::Tx); },
                                    cardIndex, ofs, data_size, pData);
}
// Calls the same reader as ZOR_GetEcatTxData; ImageArea::Rx is what directs it to the other area.
// A wrong constant here would still compile and return data from the wrong side.
ZOR_API ApiRtn ZOR_GetEcatRxData(int16_t cardIndex, uint16_t ofs, int16_t data_size, uint8_t* pData) {
  return ExportWith<kGetEcatRxData>([&] { return zor::EcatGetImageData(zor::kEcatMaster1, cardIndex, ofs, data_size, pData, ImageArea::Rx); },
                                    cardIndex, ofs, data_size, pData);
}
// The setter names no ImageArea, since EcatSetImageData has no such parameter, while the reader
// serves both areas and has to be told.
ZOR_API ApiRtn ZOR_SetEcatRxData(int16_t cardIndex, int16_t ofs, int16_t data_size, const uint8_t* pData) {
  // The exported ofs is signed but the implementation is given an unsigned offset. The cast maps
  // modulo 65536, so offset 40000, which a caller can only pass as -25536, becomes 40000 again.
  // The trace list keeps the signed value, so the record gets -25536.
  return ExportWith<kSetEcatRxData>([&] { return zor::EcatSetImageData(zor::kEcatMaster1, cardIndex, static_cast<uint16_t>(ofs), data_size, pData); },
                                    cardIndex, ofs, data_size, pData);
}
// No size is passed, so the caller cannot tell the implementation how large pData is.
// ZOR_GetEcatSlavePdoEntry reports an entry's bit length.
ZOR_API ApiRtn ZOR_GetEcatSlavePdoData(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                       uint8_t* pData) {
  return ExportWith<kGetEcatSlavePdoData>(
      [&] { return zor::EcatGetSlavePdoData(zor::kEcatMaster1, cardIndex, slave, index, subIndex, pData); }, cardIndex, slave, index,
      subIndex, pData);
}
ZOR_API ApiRtn ZOR_SetEcatSlavePdoData(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                       const uint8_t* pData) {
  return ExportWith<kSetEcatSlavePdoData>(
      [&] { return zor::EcatSetSlavePdoData(zor::kEcatMaster1, cardIndex, slave, index, subIndex, pData); }, cardIndex, slave, index,
      subIndex, pData);
}
// Addresses the value by axis instead of by slave, and takes no subIndex and no master. axNo is
// signed here but unsigned in the setter below.
ZOR_API ApiRtn ZOR_GetEcatAxPdoData(int16_t cardIndex, int16_t axNo, uint16_t index, uint8_t* pData) {
  return ExportWith<kGetEcatAxPdoData>([&] { return zor::EcatGetAxPdoData(cardIndex, axNo, index, pData); },
                                       cardIndex, axNo, index, pData);
}
ZOR_API ApiRtn ZOR_SetEcatAxPdoData(int16_t cardIndex, uint16_t axNo, uint16_t index, const uint8_t* pData) {
  return ExportWith<kSetEcatAxPdoData>([&] { return zor::EcatSetAxPdoData(cardIndex, axNo, index, pData); },
                                       cardIndex, axNo, index, pData);
}
// The four output pointers are left out of the trace list, so the row's trace side cannot reach
// them. Showing a result would mean adding its pointer to the list and adapting the row.
ZOR_API ApiRtn ZOR_GetEcatSlavePdoEntry(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                        uint8_t* pDataType, uint16_t* pBitOffset, uint16_t* pBitLength,
                                        uint16_t* pDir) {
  return ExportWith<kGetEcatSlavePdoEntry>(
      [&] {
        // The outputs are handed over in the order type, bit offset, bit length, direction. The
        // last three share a type, so only their order keeps them apart.
        return zor::EcatGetSlavePdoEntry(cardIndex, slave, index, subIndex, pDataType, pBitOffset, pBitLength, pDir);
      },
      cardIndex, slave, index, subIndex);
}
// The abort code has its own pointer because the return value has no room for it: SDO abort codes
// are 32 bits wide and ApiCompose keeps 16. Of 0x06020000, for example, only a low half of 0 would
// remain.
ZOR_API ApiRtn ZOR_GetEcatSlaveSdo(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                   uint8_t* pData, uint32_t dataSize, uint32_t* pResultSize, uint32_t* pAbortCode) {
  return ExportWith<kGetEcatSlaveSdo>(
      [&] {
        // SdoBy::Slave makes the number that follows count as a slave. It has to match the kind of
        // number passed, as the compiler cannot check that.
        return zor::EcatGetSdo(zor::kEcatMaster1, cardIndex, SdoBy::Slave, slave, index, subIndex, pData, dataSize, pResultSize,
                               pAbortCode);
      },
      cardIndex, slave, index, subIndex, pData, dataSize, pResultSize, pAbortCode);
}
// Writing has no pResultSize: dataSize gives the length of pData, and the abort code is the only
// output besides the return value.
ZOR_API ApiRtn ZOR_SetEcatSlaveSdo(int16_t cardIndex, int16_t slave, uint16_t index, uint16_t subIndex,
                                   const uint8_t* pData, uint32_t dataSize, uint32_t* pAbortCode) {
  return ExportWith<kSetEcatSlaveSdo>(
      [&] { return zor::EcatSetSdo(zor::kEcatMaster1, cardIndex, SdoBy::Slave, slave, index, subIndex, pData, dataSize, pAbortCode); },
      cardIndex, slave, index, subIndex, pData, dataSize, pAbortCode);
}
ZOR_API ApiRtn ZOR_GetEcatAxSdo(int16_t cardIndex, uint16_t axNo, uint16_t index, uint16_t subIndex, uint8_t* pData,
                                uint32_t dataSize, uint32_t* pResultSize, uint32_t* pAbortCode) {
  return ExportWith<kGetEcatAxSdo>(
      [&] { return zor::EcatGetAxSdoOf(cardIndex, axNo, index, subIndex, pData, dataSize, pResultSize, pAbortCode); },
      cardIndex, axNo, index, subIndex, pData, dataSize, pResultSize, pAbortCode);
}
// The axis form passes neither a master nor an SdoBy value; EcatSetAxSdoOf gets just the card and
// axis to find its target.
ZOR_API ApiRtn ZOR_SetEcatAxSdo(int16_t cardIndex, uint16_t axNo, uint16_t index, uint16_t subIndex,
                                const uint8_t* pData, uint32_t dataSize, uint32_t* pAbortCode) {
  return ExportWith<kSetEcatAxSdo>(
      [&] { return zor::EcatSetAxSdoOf(cardIndex, axNo, index, subIndex, pData, dataSize, pAbortCode); }, cardIndex,
      axNo, index, subIndex, pData, dataSize, pAbortCode);
}
// Goes from an axis to its slave and slot, while ZOR_GetEcatSlaveAxChn takes a slave and slot and
// delivers an axis channel. The outputs here are uint16_t but the inputs there are int16_t, so a
// round trip converts the type.
ZOR_API ApiRtn ZOR_GetEcatAxStation(int16_t cardIndex, uint16_t axNo, uint16_t* pSlave, uint16_t* pSlotIndex) {
  return ExportWith<kGetEcatAxStation>([&] { return zor::EcatGetAxStation(cardIndex, axNo, pSlave, pSlotIndex); },
                                       cardIndex, axNo, pSlave, pSlotIndex);
}
ZOR_API ApiRtn ZOR_GetEcatSlaveAxChn(int16_t cardIndex, int16_t slave, int16_t slotIndex, uint16_t* pAxChn) {
  return ExportWith<kGetEcatSlaveAxChn>([&] { return zor::EcatGetSlaveAxChn(cardIndex, slave, slotIndex, pAxChn); },
                                        cardIndex, slave, slotIndex, pAxChn);
}
// aliasNo is int32_t in the two lookups and uint32_t in the alias SDO calls. Values from 0 to
// 2147483647 mean the same in both; -1 would turn into 4294967295.
ZOR_API ApiRtn ZOR_GetEcatAliasSlaveAxChn(int16_t cardIndex, int32_t aliasNo, int16_t slotIndex, uint16_t* pAxChn) {
  return ExportWith<kGetEcatAliasSlaveAxChn>(
      [&] { return zor::EcatGetAliasSlaveAxChn(cardIndex, aliasNo, slotIndex, pAxChn); }, cardIndex, aliasNo,
      slotIndex, pAxChn);
}
ZOR_API ApiRtn ZOR_GetEcatAliasSlaveStation(int16_t cardIndex, int32_t aliasNo, uint16_t* pCfgStation,
                                            uint16_t* pPhyStation) {
  return ExportWith<kGetEcatAliasSlaveStation>(
      [&] { return zor::EcatGetAliasSlaveStation(cardIndex, aliasNo, pCfgStation, pPhyStation); }, cardIndex, aliasNo,
      pCfgStation, pPhyStation);
}
ZOR_API ApiRtn ZOR_GetEcatAliasSdo(int16_t cardIndex, uint32_t aliasNo, uint16_t index, uint16_t subIndex,
                                   uint8_t* pData, uint32_t dataSize, uint32_t* pResultSize, uint32_t* pAbortCode) {
  return ExportWith<kGetEcatAliasSdo>(
      [&] {
        // The alias goes straight to the implementation, so a caller need not look up the station
        // first with ZOR_GetEcatAliasSlaveStation.
        return zor::EcatGetAliasSdo(cardIndex, aliasNo, index, subIndex, pData, dataSize, pResultSize, pAbortCode);
      },
      cardIndex, aliasNo, index, subIndex, pData, dataSize, pResultSize, pAbortCode);
}
// pData is only read, as its const type shows, and the list after the lambda repeats the arguments
// for the trace without affecting the transfer.
ZOR_API ApiRtn ZOR_SetEcatAliasSdo(int16_t cardIndex, uint32_t aliasNo, uint16_t index, uint16_t subIndex,
                                   const uint8_t* pData, uint32_t dataSize, uint32_t* pAbortCode) {
  return ExportWith<kSetEcatAliasSdo>(
      [&] { return zor::EcatSetAliasSdo(cardIndex, aliasNo, index, subIndex, pData, dataSize, pAbortCode); },
      cardIndex, aliasNo, index, subIndex, pData, dataSize, pAbortCode);
}
