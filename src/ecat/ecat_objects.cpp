// SDO access, the process image, the drives' axis objects, PDO values and
// the station lookups.
#include "ecat/ecat_objects.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "axis/axis.h"
#include "channel/card.h"
#include "channel/lock.h"
#include "ecat/ecat_lookup.h"
#include "ecat/ecat_objects_rows.h"
#include "request/arm.h"

namespace zor {

namespace rows = ecat_objects_rows;

// ---------------------------------------------------------------------------
// SDO

namespace {

// The master's armBase plus the offset of the chosen addressing: a read by axis on the first
// master is 0x200 + 0x32 = 0x232, a read by slave on the second is 0x400 + 0x30 = 0x430.
uint32_t SdoCommand(const EcatMaster& m, SdoBy by, uint32_t bySlave, uint32_t byAxis) {
  return EcatArmCommand(m, by == SdoBy::Slave ? bySlave : byAxis);
}

// One request layout for both directions. The words not set here start as 0, and the callers read
// the answer from the same frame: the status in data[0] and, from data[5] on, what their direction
// returns.
ArmFifoFrame SdoFrame(uint32_t command, uint32_t words, int16_t who, uint16_t index, uint16_t subIndex,
                      uint32_t dataSize, const uint8_t* data) {
  ArmFifoFrame frame{};
  frame.command = command;
  frame.wordCount = words;
  // Sign-extended, so a negative who fills the whole word: -1 goes out as 0xFFFFFFFF, not
  // 0x0000FFFF.
  frame.data[1] = static_cast<uint32_t>(static_cast<int32_t>(who));
  frame.data[2] = index;
  frame.data[3] = subIndex;
  frame.data[4] = dataSize;
  // The size is given twice: as a word of the request and as the length that goes with hostBuffer.
  frame.bulkLength = dataSize;
  // A download's host buffer is only read.
  frame.hostBuffer = const_cast<uint8_t*>(data);
  return frame;
}

}  // namespace

// A result of 0 does not yet mean that the object was read: the abort code must be checked as
// well. Both outputs are written only once the exchange has succeeded, so after an argument, lock
// or transport error they still hold what the caller put there.
int32_t EcatGetSdo(const EcatMaster& m, int16_t card, SdoBy by, int16_t who, uint16_t index, uint16_t subIndex, uint8_t* pData,
                   uint32_t dataSize, uint32_t* pResultSize, uint32_t* pAbortCode) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pData == nullptr || pResultSize == nullptr || pAbortCode == nullptr) return ERR_NULL_ARG;
  // Seven words, data[0] to data[6]: the last two are where the result size and the abort code are
  // picked up below.
  ArmFifoFrame frame = SdoFrame(SdoCommand(m, by, ecat_arm::kGetSdo, ecat_arm::kGetAxSdo), 7, who, index, subIndex, dataSize, pData);
  // The arguments are checked and the frame is built before the lock is taken, so the mailbox is
  // held for the exchange alone.
  CardLockGuard lock(card, CardMutexSlot::ArmFifo);
  if (lock.code() != 0) return lock.code();
  uint32_t received = 0;
  if (const int32_t rc = ArmFifoSendUpload(card, &frame, &received); rc != 0) return rc;
  *pResultSize = frame.data[5];
  *pAbortCode = frame.data[6];
  return static_cast<int32_t>(frame.data[0]);
}

// The write counterpart of EcatGetSdo. It has no result size to return, so the frame is one word
// shorter and the abort code sits in data[5] instead of data[6].
int32_t EcatSetSdo(const EcatMaster& m, int16_t card, SdoBy by, int16_t who, uint16_t index, uint16_t subIndex, const uint8_t* pData,
                   uint32_t dataSize, uint32_t* pAbortCode) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pData == nullptr || pAbortCode == nullptr) return ERR_NULL_ARG;
  ArmFifoFrame frame = SdoFrame(SdoCommand(m, by, ecat_arm::kSetSdo, ecat_arm::kSetAxSdo), 6, who, index, subIndex, dataSize, pData);
  CardLockGuard lock(card, CardMutexSlot::ArmFifo);
  if (lock.code() != 0) return lock.code();
  if (const int32_t rc = ArmFifoSend(card, &frame); rc != 0) return rc;
  *pAbortCode = frame.data[5];
  return static_cast<int32_t>(frame.data[0]);
}

// ---------------------------------------------------------------------------
// Process image and axis objects

namespace {

// The largest transfer: a master's image, or an axis object.
constexpr uint16_t kImageBytesMax = std::max(kEcatMaster1.imageBytesMax, kEcatMaster2.imageBytesMax);

// The bytes of a transfer as the words that carry them, low byte first.
struct WordBuffer {
  // 200 words, for the first master's 400 bytes. The zero start matters twice: a failed read hands
  // out zeros instead of stack contents, and a write of odd size has a 0 in the unused high byte
  // of its last word.
  std::array<uint16_t, kImageBytesMax / 2> words{};
  // Does no bounds check of its own. Three bytes 11 22 33 (hex) become the words 0x2211 and
  // 0x0033.
  void From(const uint8_t* p, uint16_t size) { std::memcpy(words.data(), p, size); }
  void To(uint8_t* p, uint16_t size) const { std::memcpy(p, words.data(), size); }
};
// On a big-endian host the memcpy would turn the bytes 11 22 into 0x1122 instead of 0x2211, so
// such a build is stopped here.
static_assert(std::endian::native == std::endian::little, "the words are filled bytewise");

// size is at most kImageBytesMax: the callers checked it.
template <const auto& Row, class... A>
int32_t ReadInto(uint8_t* pData, uint16_t size, const A&... args) {
  WordBuffer buf;
  // The buffer is the row's last argument. The row learns the transfer size only through args,
  // which is why callers pass it twice: once for the copy and once for the request.
  const int32_t rc = dsp::DspBody<Row>(args..., buf.words.data());
  buf.To(pData, size);  // zeros after a failure
  return rc;
}

// The mirror of ReadInto: the bytes are packed into words first, then sent. The caller must have
// limited size to the buffer beforehand.
template <const auto& Row, class... A>
int32_t WriteFrom(const uint8_t* pData, uint16_t size, const A&... args) {
  WordBuffer buf;
  buf.From(pData, size);
  // The cast makes the argument a pointer to const; data() of this non-const array would otherwise
  // be deduced as uint16_t*.
  return dsp::DspBody<Row>(args..., static_cast<const uint16_t*>(buf.words.data()));
}

}  // namespace

// Reads bytes of one area of the image, ofs and size both counted in bytes. Once the arguments are
// accepted, pData is overwritten even if the request fails.
int32_t EcatGetImageData(const EcatMaster& m, int16_t card, uint16_t ofs, int32_t size, uint8_t* pData,
                         ImageArea area) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pData == nullptr) return ERR_NULL_ARG;
  // Tested at full width, before the narrowing below: a size of 65537 would otherwise pass as 1. A
  // size of 0 is accepted and still sends the request.
  if (size < 0 || size > m.imageBytesMax) return ERR_COUNT_RANGE;
  const auto n = static_cast<uint16_t>(size);
  const auto a = static_cast<uint16_t>(area);
  // The row is a template argument and must be known at compile time, so the master is chosen by a
  // branch instead of being passed on.
  if (m.index == 0) return ReadInto<rows::kReadProcessImage>(pData, n, card, ofs, n, a);
  return ReadInto<rows::kHReadProcessImage>(pData, n, card, ofs, n, a);
}

int32_t EcatSetImageData(const EcatMaster& m, int16_t card, uint16_t ofs, int32_t size, const uint8_t* pData) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pData == nullptr) return ERR_NULL_ARG;
  if (size < 0 || size > m.imageBytesMax) return ERR_COUNT_RANGE;
  const auto n = static_cast<uint16_t>(size);
  if (m.index == 0) return WriteFrom<rows::kWriteProcessImage>(pData, n, card, ofs, n);
  return WriteFrom<rows::kHWriteProcessImage>(pData, n, card, ofs, n);
}

// The size in bytes that a read of the object delivers, and at the same time the list of readable
// objects: 0 means that EcatGetAxPdoData refuses the index.
uint16_t EcatAxObjectReadSize(uint16_t index) {
  switch (index) {
    case 0x6060: return 1;
    case 0x603F: case 0x6040: case 0x6041: case 0x6071: case 0x6072: case 0x6077: case 0x60B2: case 0x60B8:
    case 0x60B9: case 0x60E0: case 0x60E1: return 2;
    case 0x6064: case 0x606C: case 0x607A: case 0x607F: case 0x6087: case 0x60B0: case 0x60B1: case 0x60BA:
    case 0x60BB: case 0x60F4: case 0x60FD: case 0x60FE: case 0x60FF: return 4;
    default: return 0;
  }
}

// The list for writing is shorter than the one for reading. The controlword 0x6040 and the target
// position 0x607A, for instance, can be read but yield 0 here, so EcatSetAxPdoData refuses them.
uint16_t EcatAxObjectWriteSize(uint16_t index) {
  switch (index) {
    case 0x6072: case 0x60B8: case 0x60E0: case 0x60E1: return 2;
    case 0x607F: case 0x60B0: case 0x60B1: case 0x60B2: case 0x60FE: return 4;
    default: return 0;
  }
}

// The channel goes straight from the bond configuration into *pChannel, so it counts only when the
// result is 0. Its range is not checked here; callers that index by channel compare it with
// AX_NUM_MAX themselves.
int32_t EcatBondedChannel(int16_t card, uint16_t axNo, uint16_t* pChannel) {
  uint16_t type = 0;
  if (const int32_t rc = AxGetBondCfg(card, axNo, &type, pChannel); rc != 0) return rc;
  return type == kAxTypeEcat ? 0 : ERR_AX_NOT_ECAT;
}

// ---------------------------------------------------------------------------
// PDO values and the station lookups

namespace {

// The configuration, loaded when needed, and the slave's layout.
int32_t SlaveOf(const EcatMaster& m, int16_t card, int16_t slave, EcatNetView* net, EcatSlaveView* v) {
  // The card index must be valid before this call, as EcatLookupNet leaves that check to its
  // caller. The view is then read from the configuration just loaded, and a slave it does not hold
  // gives ERR_SLAVE_INDEX.
  if (const int32_t rc = EcatLookupNet(m, card, net); rc != 0) return rc;
  return EcatLookupSlave(*net, slave, v) ? 0 : ERR_SLAVE_INDEX;
}

// The slave's first byte in the image, and an entry's byte.
uint16_t EntryByte(const EcatSlaveView& v, const EcatPdoView& e) {
  // The offsets are in bits, and the slave's data begins at the smaller of the two. With rxPdoOfs
  // 128, txPdoOfs 160 and an entry at bit 37 this gives 16 + 4 = byte 20, the field starting at
  // its bit 5. Callers reject a negative bitOffset first.
  const int base = std::min(v.rxPdoOfs, v.txPdoOfs) / 8;
  return static_cast<uint16_t>(base + e.bitOffset / 8);
}

// A field of n bits from bit b of one byte.
bool FieldInByte(const EcatPdoView& e) { return e.bitOffset % 8 + e.bitLength <= 8; }

}  // namespace

// Looks the object up among the slave's inputs, then its outputs, reads the bytes from the
// matching area and shifts a field inside a byte down to bit 0. No buffer size is passed: pData
// must have room for the entry's bit length rounded up to whole bytes.
int32_t EcatGetSlavePdoData(const EcatMaster& m, int16_t card, int16_t slave, uint16_t index, uint16_t subIndex,
                            uint8_t* pData) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pData == nullptr) return ERR_NULL_ARG;
  EcatNetView net;
  EcatSlaveView v;
  if (const int32_t rc = SlaveOf(m, card, slave, &net, &v); rc != 0) return rc;
  EcatPdoView e;
  ImageArea area = ImageArea::Tx;
  // An input entry with no place in the image hides the output entry of the same object.
  bool found = EcatLookupPdo(net, slave, PdoDir::Tx, index, subIndex, &e) && e.bitOffset >= 0;
  // Also reached when an input entry exists but has a negative bit offset: the output list is then
  // searched too, and the area follows the list that supplied the entry.
  if (!found) {
    found = EcatLookupPdo(net, slave, PdoDir::Rx, index, subIndex, &e);
    area = ImageArea::Rx;
  }
  if (!found || e.bitOffset < 0) return ERR_PDO_NOT_FOUND;
  // Rounded up to whole bytes: 1 bit reads 1 byte, 12 bits read 2.
  const auto bytes = static_cast<uint16_t>((e.bitLength + 7u) / 8u);
  if (const int32_t rc = EcatGetImageData(m, card, EntryByte(v, e), bytes, pData, area); rc != 0) return rc;
  const int b = e.bitOffset % 8;
  if (b == 0) return 0;
  // A field across bytes is refused after the read: the caller keeps the raw bytes.
  if (!FieldInByte(e)) return ERR_PDO_BIT_SPAN;
  const int n = e.bitLength;
  // The left shift pushes out the bits above the field, the right shift those below. For b = 2, n
  // = 3 and 0xB4: shifted left by 3 and masked it is 0xA0, shifted right by 5 it is 5. Without the
  // mask, int arithmetic would keep the upper bits and give 0x2D.
  pData[0] = static_cast<uint8_t>(((pData[0] << (8 - b - n)) & 0xFF) >> (8 - n));
  return 0;
}

// Searches the output list only. Fields of whole bytes are written directly; a smaller field is
// merged into its byte so that the neighbouring bits keep their values.
int32_t EcatSetSlavePdoData(const EcatMaster& m, int16_t card, int16_t slave, uint16_t index, uint16_t subIndex,
                            const uint8_t* pData) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pData == nullptr) return ERR_NULL_ARG;
  EcatNetView net;
  EcatSlaveView v;
  if (const int32_t rc = SlaveOf(m, card, slave, &net, &v); rc != 0) return rc;
  EcatPdoView e;
  if (!EcatLookupPdo(net, slave, PdoDir::Rx, index, subIndex, &e)) return ERR_PDO_NOT_FOUND;
  // Tested before the offset, so an entry of another type reports ERR_PDO_TYPE even when it has no
  // place in the image.
  if (e.dataType != 7 && e.dataType != 8) return ERR_PDO_TYPE;
  if (e.bitOffset < 0) return ERR_PDO_NOT_FOUND;
  const int b = e.bitOffset % 8;
  const uint16_t at = EntryByte(v, e);
  // Whole bytes on a byte boundary share no byte with another field, so they need no read
  // beforehand: 16 bits at bit 24 are 2 bytes written at the slave's byte 3.
  if (b == 0 && e.bitLength % 8 == 0) {
    return EcatSetImageData(m, card, at, e.bitLength / 8, pData);
  }
  if (!FieldInByte(e)) return ERR_PDO_BIT_SPAN;
  // Read, change and write back under one hold of the mailbox, so that no
  // other writer of the byte comes between.
  CardLockGuard lock(card, DspMutexSlot(m.dsp));
  if (lock.code() != 0) return lock.code();
  uint8_t old = 0;
  // The old byte must come from the output area, the one being written; input data would otherwise
  // end up in the neighbouring outputs.
  if (const int32_t rc = EcatGetImageData(m, card, at, 1, &old, ImageArea::Rx); rc != 0) return rc;
  // For 2 bits at b = 3 the mask is 0x18. With old = 0xF0 and a new value of 1 the byte becomes
  // 0xE0 | 0x08 = 0xE8. Value bits beyond the field are cut off: 5 gives the same byte as 1.
  const auto mask = static_cast<uint8_t>(((1u << e.bitLength) - 1u) << b);
  const auto value = static_cast<uint8_t>((old & ~mask) | ((pData[0] << b) & mask));
  return EcatSetImageData(m, card, at, 1, &value);
}

// axNo goes into the request as it is, without the bond lookup that the SDO calls by axis make.
// The index alone decides how many bytes, up to 4, are written to pData.
int32_t EcatGetAxPdoData(int16_t card, int16_t axNo, uint16_t index, uint8_t* pData) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pData == nullptr) return ERR_NULL_ARG;
  const uint16_t size = EcatAxObjectReadSize(index);
  if (size == 0) return ERR_PDO_TYPE;
  return ReadInto<rows::kReadAxObject>(pData, size, card, static_cast<uint16_t>(axNo), index, size);
}

// Takes as many bytes from pData as the object's write size, so the caller must supply 2 or 4
// depending on the index. An index outside the write list ends here without a request.
int32_t EcatSetAxPdoData(int16_t card, uint16_t axNo, uint16_t index, const uint8_t* pData) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pData == nullptr) return ERR_NULL_ARG;
  const uint16_t size = EcatAxObjectWriteSize(index);
  if (size == 0) return ERR_PDO_TYPE;
  return WriteFrom<rows::kWriteAxObject>(pData, size, card, axNo, index, size);
}

// Describes an entry of the first master without reading its value. The bit offset returned counts
// from the start of the image: an entry at bit 37 of a slave starting at bit 128 gives 165. The
// outputs are written only on success.
int32_t EcatGetSlavePdoEntry(int16_t card, int16_t slave, uint16_t index, uint16_t subIndex, uint8_t* pDataType,
                             uint16_t* pBitOffset, uint16_t* pBitLength, uint16_t* pDir) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pDataType == nullptr || pBitOffset == nullptr || pBitLength == nullptr || pDir == nullptr) return ERR_NULL_ARG;
  EcatNetView net;
  EcatSlaveView v;
  if (const int32_t rc = SlaveOf(kEcatMaster1, card, slave, &net, &v); rc != 0) return rc;
  EcatPdoView e;
  PdoDir dir = PdoDir::Rx;
  // Outputs come first here, the reverse of EcatGetSlavePdoData: for an object in both lists this
  // reports the Rx entry, while the value read prefers the Tx one.
  if (!EcatLookupPdo(net, slave, dir, index, subIndex, &e)) {
    dir = PdoDir::Tx;
    if (!EcatLookupPdo(net, slave, dir, index, subIndex, &e)) return ERR_PDO_NOT_FOUND;
  }
  *pDataType = e.dataType;
  *pBitOffset = static_cast<uint16_t>(e.bitOffset + std::min(v.rxPdoOfs, v.txPdoOfs));
  *pBitLength = e.bitLength;
  *pDir = static_cast<uint16_t>(dir);
  return 0;
}

// Resolves the axis to its channel and reads by axis on the first master. The arguments are
// checked here already, so a bad one is reported before the bond configuration is consulted.
int32_t EcatGetAxSdoOf(int16_t card, uint16_t axNo, uint16_t index, uint16_t subIndex, uint8_t* pData,
                       uint32_t dataSize, uint32_t* pResultSize, uint32_t* pAbortCode) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pData == nullptr || pResultSize == nullptr || pAbortCode == nullptr) return ERR_NULL_ARG;
  uint16_t chn = 0;
  if (const int32_t rc = EcatBondedChannel(card, axNo, &chn); rc != 0) return rc;
  return EcatGetSdo(kEcatMaster1, card, SdoBy::Axis, static_cast<int16_t>(chn), index, subIndex, pData, dataSize, pResultSize,
                    pAbortCode);
}

int32_t EcatSetAxSdoOf(int16_t card, uint16_t axNo, uint16_t index, uint16_t subIndex, const uint8_t* pData,
                       uint32_t dataSize, uint32_t* pAbortCode) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pData == nullptr || pAbortCode == nullptr) return ERR_NULL_ARG;
  uint16_t chn = 0;
  if (const int32_t rc = EcatBondedChannel(card, axNo, &chn); rc != 0) return rc;
  return EcatSetSdo(kEcatMaster1, card, SdoBy::Axis, static_cast<int16_t>(chn), index, subIndex, pData, dataSize, pAbortCode);
}

// Gives the slave and slot behind an axis. Both outputs stay untouched on failure.
int32_t EcatGetAxStation(int16_t card, uint16_t axNo, uint16_t* pSlave, uint16_t* pSlotIndex) {
  if (pSlave == nullptr || pSlotIndex == nullptr) return ERR_NULL_ARG;
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  uint16_t chn = 0;
  if (const int32_t rc = EcatBondedChannel(card, axNo, &chn); rc != 0) return rc;
  // Tested before the lookup, so a channel out of range does not cause the configuration to be
  // loaded.
  if (chn >= AX_NUM_MAX) return ERR_ECAT_AX_INDEX;
  EcatNetView net;
  if (const int32_t rc = EcatLookupNet(kEcatMaster1, card, &net); rc != 0) return rc;
  // Only a channel of the map as built: never an entry left from before.
  EcatAxisSlot slot;
  if (!EcatLookupAxisSlot(net, chn, &slot)) return ERR_ECAT_AX_INDEX;
  *pSlave = slot.slave;
  *pSlotIndex = slot.slotIndex;
  return 0;
}

namespace {

// The first channel whose map entry matches.
template <class Match>
int32_t FindChannel(const EcatNetView& net, uint16_t* pAxChn, Match match) {
  // Channels without a map entry are skipped and do not end the search. If several match, the
  // lowest wins; if none does, *pAxChn is left as it was.
  for (int32_t k = 0; k < net.axisCnt; ++k) {
    EcatAxisSlot slot;
    if (EcatLookupAxisSlot(net, k, &slot) && match(slot)) {
      *pAxChn = static_cast<uint16_t>(k);
      return 0;
    }
  }
  return ERR_ECAT_AXCHN_NOT_FOUND;
}

// The configuration with slaves addressed by alias.
int32_t AliasNet(int16_t card, EcatNetView* net) {
  if (const int32_t rc = EcatLookupNet(kEcatMaster1, card, net); rc != 0) return rc;
  // A separate code tells a network that is not addressed by alias from one where the alias is
  // merely absent.
  return net->aliasMode == 0 ? ERR_ECAT_ALIAS_OFF : 0;
}

// The first slave with the alias, or -1.
int16_t SlaveWithAlias(const EcatNetView& net, uint32_t aliasNo, EcatSlaveView* v) {
  // Each step refills *v, so on a match it describes the slave found. After a miss it would still
  // describe the last slave tried, hence the reset below. With a duplicate alias the lowest index
  // is returned.
  for (int16_t s = 0; s < net.slaveCnt; ++s) {
    if (EcatLookupSlave(net, s, v) && v->aliasNo == aliasNo) return s;
  }
  *v = {};
  return -1;
}

}  // namespace

int32_t EcatGetSlaveAxChn(int16_t card, int16_t slave, int16_t slotIndex, uint16_t* pAxChn) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pAxChn == nullptr) return ERR_NULL_ARG;
  EcatNetView net;
  if (const int32_t rc = EcatLookupNet(kEcatMaster1, card, &net); rc != 0) return rc;
  // Checked here so that a wrong slave index is told apart from a valid slave without an axis in
  // that slot, which FindChannel reports as ERR_ECAT_AXCHN_NOT_FOUND.
  if (slave < 0 || slave >= net.slaveCnt) return ERR_SLAVE_INDEX;
  return FindChannel(net, pAxChn, [&](const EcatAxisSlot& s) {
    // The slot index has no range check: it is compared as its 16-bit pattern, -1 as 0xFFFF.
    return s.slave == static_cast<uint16_t>(slave) && s.slotIndex == static_cast<uint16_t>(slotIndex);
  });
}

// Compares the alias kept in the axis map itself, so the slave list is not searched and a slave
// without a mapped axis is not found.
int32_t EcatGetAliasSlaveAxChn(int16_t card, int32_t aliasNo, int16_t slotIndex, uint16_t* pAxChn) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pAxChn == nullptr) return ERR_NULL_ARG;
  EcatNetView net;
  if (const int32_t rc = AliasNet(card, &net); rc != 0) return rc;
  return FindChannel(net, pAxChn, [&](const EcatAxisSlot& s) {
    return s.aliasNo == static_cast<uint32_t>(aliasNo) && s.slotIndex == static_cast<uint16_t>(slotIndex);
  });
}

int32_t EcatGetAliasSlaveStation(int16_t card, int32_t aliasNo, uint16_t* pCfgStation, uint16_t* pPhyStation) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pCfgStation == nullptr || pPhyStation == nullptr) return ERR_NULL_ARG;
  EcatNetView net;
  if (const int32_t rc = AliasNet(card, &net); rc != 0) return rc;
  *pCfgStation = 0xFFFF;
  *pPhyStation = 0xFFFF;
  EcatSlaveView v;
  const int16_t s = SlaveWithAlias(net, static_cast<uint32_t>(aliasNo), &v);
  if (s >= 0) {
    *pCfgStation = static_cast<uint16_t>(s);
    *pPhyStation = v.actStation;
  }
  // 0xFFFF marks a station as missing, so a slave that was found but whose actual station is
  // 0xFFFF also counts as not found; *pCfgStation then already holds its index.
  return *pCfgStation == 0xFFFF || *pPhyStation == 0xFFFF ? ERR_ECAT_ALIAS_NOT_FOUND : 0;
}

namespace {

// Turns an alias into the slave index that the SDO commands take. On failure *slave may be -1 and
// must not be used.
int32_t AliasSlave(int16_t card, uint32_t aliasNo, int16_t* slave) {
  EcatNetView net;
  if (const int32_t rc = AliasNet(card, &net); rc != 0) return rc;
  EcatSlaveView v;
  *slave = SlaveWithAlias(net, aliasNo, &v);
  return *slave < 0 ? ERR_ECAT_ALIAS_NOT_FOUND : 0;
}

}  // namespace

// The alias is resolved anew on each call against the loaded configuration, then the read goes by
// slave index. If the alias is not found, no SDO is sent and the outputs stay as they were.
int32_t EcatGetAliasSdo(int16_t card, uint32_t aliasNo, uint16_t index, uint16_t subIndex, uint8_t* pData,
                        uint32_t dataSize, uint32_t* pResultSize, uint32_t* pAbortCode) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pData == nullptr || pResultSize == nullptr || pAbortCode == nullptr) return ERR_NULL_ARG;
  int16_t slave = -1;
  if (const int32_t rc = AliasSlave(card, aliasNo, &slave); rc != 0) return rc;
  return EcatGetSdo(kEcatMaster1, card, SdoBy::Slave, slave, index, subIndex, pData, dataSize, pResultSize, pAbortCode);
}

// As with EcatSetSdo, both the result and the abort code must be 0 for the write to have been
// accepted.
int32_t EcatSetAliasSdo(int16_t card, uint32_t aliasNo, uint16_t index, uint16_t subIndex, const uint8_t* pData,
                        uint32_t dataSize, uint32_t* pAbortCode) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pData == nullptr || pAbortCode == nullptr) return ERR_NULL_ARG;
  int16_t slave = -1;
  if (const int32_t rc = AliasSlave(card, aliasNo, &slave); rc != 0) return rc;
  return EcatSetSdo(kEcatMaster1, card, SdoBy::Slave, slave, index, subIndex, pData, dataSize, pAbortCode);
}

}  // namespace zor
