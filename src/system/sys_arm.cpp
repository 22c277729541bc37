// Card services of the communication processor beyond one plain command:
// the hardware type, the kind-dependent calls, the direct status-area reads
// and the composites (port links with the board state, versions by type).
#include <cstring>

#include "request/arm.h"
#include "channel/card_protocol.h"
#include "system/sys.h"

namespace zor {

// Bits other than 0 and 2 are ignored: 0x5 gives kHwEcatAndLocal, 0x2 gives kHwNone. The value 0
// means that both are present, so it cannot be tested as "nothing there".
uint16_t HwTypeFromBits(uint32_t bits) {
  const bool ecat = (bits & 0x1u) != 0;
  const bool local = (bits & 0x4u) != 0;
  if (ecat && local) return kHwEcatAndLocal;
  if (ecat) return kHwEcatOnly;
  if (local) return kHwLocalOnly;
  return kHwNone;
}

// ---- reads that the composites build on ------------------------------------

int32_t SysGetHwPortLinkSts(CardIdx card, uint16_t* pLinkSts) {
  return ArmCall(card, {0x010A, 3}, ArmOut(pLinkSts));
}

int32_t SysGetArmVersion(CardIdx card, int16_t type, uint16_t* pVersion) {
  return ArmCall(card, {0x0110, 14}, ArmIn(type), ArmOutWords(pVersion, 12));
}

int32_t SysGetHwCfg(CardIdx card, uint16_t* pCycleTime, uint16_t* pHwType) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  // pHwType is not handed to ArmCall but written here afterwards, so its null check has to be made
  // here.
  if (pCycleTime == nullptr || pHwType == nullptr) return ERR_NULL_ARG;
  uint32_t bits = 0;
  const int32_t rc = ArmCall(card, {0x0109, 4}, ArmOut(pCycleTime), ArmOut(&bits));
  // On failure *pHwType keeps its old value instead of a type derived from the zero in bits.
  if (rc == 0) *pHwType = HwTypeFromBits(bits);
  return rc;
}

// Data of ZOR_FunA0 / ZOR_FunA1 by kind, in bytes from data word 2.
static uint32_t FunKindBytes(uint32_t kind) {
  static constexpr uint32_t kBytes[] = {1, 6, 16, 4};
  // An unknown kind gives 0 bytes rather than an index past the table.
  return kind < 4 ? kBytes[kind] : 0;
}

int32_t SysFunA0(CardIdx card, uint32_t kind, const void* pData) {
  const uint32_t bytes = FunKindBytes(kind);
  // The byte count is rounded up to whole 32-bit words and added to 2: kind 1 has 6 bytes, so (6 +
  // 3) / 4 = 2 and the total is 4.
  return ArmCall(card, {0x011E, 2 + (bytes + 3) / 4}, ArmIn(kind), ArmInBytes(pData, bytes));
}

int32_t SysFunA1(CardIdx card, uint32_t kind, void* pData) {
  // The 8 is the same for every kind; just the bytes stored vary, so pData needs room for 16 with
  // kind 2.
  return ArmCall(card, {0x011F, 8}, ArmIn(kind), ArmOutBytes(pData, FunKindBytes(kind)));
}

// ---- the Arm status area -------------------------------------------------------

int32_t SysGetCardClock(CardIdx card, uint32_t* pClock) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pClock == nullptr) return ERR_NULL_ARG;
  // Zeroed because it is copied out even after some failed reads.
  uint32_t clock[bar0::kCardClockBytes / 4] = {};
  const int32_t rc = ArmStatusRead(card, bar0::kHeartbeat, clock, sizeof clock);
  // After a lock failure the caller's buffer stays untouched; after other errors it is
  // overwritten, so the return code must be checked before the clock is used.
  if (rc != ERR_ARMCMD_LOCK) std::memcpy(pClock, clock, sizeof clock);
  return rc;
}

int32_t SysGetHwPortLinkStsEx(CardIdx card, uint16_t* pLinkSts) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pLinkSts == nullptr) return ERR_NULL_ARG;
  uint32_t word = 0;
  const int32_t rc = ArmStatusRead(card, bar0::kPortLink, &word, sizeof word);
  if (rc != ERR_ARMCMD_LOCK) *pLinkSts = static_cast<uint16_t>(word);
  return rc;
}

// ---- composites ------------------------------------------------------------------

int32_t SysGetPortLinks(CardIdx card, bool direct, uint16_t* pLinkSts) {
  int32_t rc = direct ? SysGetHwPortLinkStsEx(card, pLinkSts)
                      : SysGetHwPortLinkSts(card, pLinkSts);
  if (rc != 0) return rc;
  *pLinkSts &= 0x3u;
  uint16_t work = 0;
  rc = LocalGetBoardWorkSts(card, &work);
  // The two port bits are already stored at this point, so an error here comes with a partly
  // filled result.
  if (rc != 0) return rc;
  // Bit 2 was masked off above, so it reflects the board alone: links 0x7 become 0x3, and work
  // state 2 makes them 0x7 again, while state 0 leaves 0x3.
  if (work >= 1 && work <= 3) *pLinkSts |= 0x4u;
  return 0;
}

void SysGetLibVersion(uint16_t* pVersion) {
  static constexpr uint16_t kVersion[7] = {2, 2, 2, 7, 2025, 10, 22};
  std::memcpy(pVersion, kVersion, sizeof kVersion);
}

int32_t SysGetVersionByType(CardIdx card, int16_t type, uint16_t* pVersion) {
  switch (type) {
    case 0: case 2: case 11: case 12: case 20: case 21: case 22: case 23:
      return SysGetArmVersion(card, type, pVersion);
    case 1: case 4: case 6:
      return SysGetVersion(card, static_cast<uint16_t>(type), pVersion);
    case 5:
      return SysGetVersionPro(card, pVersion);
    case 3:
      // SysGetLibVersion copies without a check of its own. It fills 7 words; anything behind them
      // in the caller's buffer is left as it was.
      if (pVersion == nullptr) return ERR_NULL_ARG;
      SysGetLibVersion(pVersion);
      return 0;
    default:
      return ERR_TYPE_RANGE;
  }
}

int32_t SysCheckCompatibility(CardIdx card, uint32_t* pLibLevel, uint32_t* pCardLevel) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pLibLevel == nullptr || pCardLevel == nullptr) return ERR_NULL_ARG;
  *pLibLevel = kLibCompatLevel;
  uint32_t level = 0;
  // The library's level is already stored, so the caller has it even when this read fails;
  // *pCardLevel changes on success only.
  const int32_t rc = CardReadBar0(card, bar0::kCompatibility, reinterpret_cast<uint8_t*>(&level), sizeof level);
  if (rc == 0) *pCardLevel = level;
  return rc;
}

}  // namespace zor
