// What the object, PDO, station and homing calls read of a card's EtherCAT
// configuration: the counts, each slave's station, alias and PDO layout, the
// axis map and the axis records.  The configuration is loaded on first use
// and read as the card last reported it.
#pragma once
#include <cstdint>

#include "ecat/ecat_master.h"
#include "zor/zor.h"

namespace zor {

struct EcatNetView {
  const TEcatInfo* info = nullptr;  // the loaded record the readers below read
  int16_t slaveCnt = 0;
  int16_t axisCnt = 0;
  uint16_t aliasMode = 0;
  int16_t mapCount = 0;  // axis map entries built (channels 0 .. mapCount - 1)
};

struct EcatSlaveView {
  uint16_t actStation = 0;
  uint32_t aliasNo = 0;
  int16_t rxPdoOfs = 0;  // bit offsets of the slave's data in the image
  int16_t txPdoOfs = 0;
  uint16_t rxPdoCnt = 0;  // usable entries, at most the record's 384
  uint16_t txPdoCnt = 0;
};

struct EcatPdoView {
  uint16_t index = 0;
  uint8_t subIndex = 0;
  uint8_t dataType = 0;
  int16_t bitOffset = 0;  // within the slave's data
  uint16_t bitLength = 0;
};

struct EcatAxisSlot {
  uint16_t slave = 0;
  uint16_t slotIndex = 0;
  uint32_t aliasNo = 0;
};

enum class PdoDir : uint8_t { Rx = 0, Tx = 1 };

// Loads the master's configuration of the card when it is not loaded (the
// card index is checked by the caller) and describes it: 0, or the load's
// failure.
int32_t EcatLookupNet(const EcatMaster& m, int16_t card, EcatNetView* out);
// The readers below answer from the configuration that EcatLookupNet
// described; each clears its output first and gives false for anything the
// configuration does not hold (a slave at or past slaveCnt, no entry with the
// index and subindex among the slave's usable ones, a channel past the built
// map or the axis records).  The axis readers take the first master's view
// (the second has no axis tables).
bool EcatLookupSlave(const EcatNetView& net, int16_t slave, EcatSlaveView* out);
// The slave's first entry of the list with index and subIndex.
bool EcatLookupPdo(const EcatNetView& net, int16_t slave, PdoDir dir, uint16_t index, uint16_t subIndex,
                   EcatPdoView* out);
bool EcatLookupAxisSlot(const EcatNetView& net, int32_t channel, EcatAxisSlot* out);
// Word 8 of the axis record of channel: 0xFFFF when the drive's modes of
// operation object is not in the process data.
bool EcatLookupAxisWord8(const EcatNetView& net, int32_t channel, uint16_t* out);

}  // namespace zor
