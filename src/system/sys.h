// Card-wide services of both processors that other families call: versions,
// hardware configuration, board work state, the Arm status-area reads, and
// the file transfers of the communication processor.
#pragma once
#include <cstdint>
#include <memory>

#include "channel/card.h"
#include "request/wire.h"
#include "zor/zor.h"

namespace zor {

// Hardware configuration of the card (answer word 2 of Arm 0x0109: bit 0 an
// EtherCAT master, bit 2 the local I/O board).
enum HwType : uint16_t {
  kHwEcatAndLocal = 0,
  kHwEcatOnly = 1,
  kHwLocalOnly = 2,
  kHwNone = 0xFFFF,
};
uint16_t HwTypeFromBits(uint32_t bits);

// Work state of the local I/O board (Dsp 0x0401); 2 means working.
inline constexpr uint16_t kBoardWorking = 2;

// ---- motion processor ---------------------------------------------------------
// The card's maximum count of a resource type (Dsp 0x0030): 31 the number of
// axes; 60 and 61 are read at open.
int32_t SysGetResMax(CardIdx card, uint16_t type, uint16_t* pCount);
int32_t SysGetVersion(CardIdx card, uint16_t type, uint16_t* pVersion);  // 8 words
int32_t SysGetVersionPro(CardIdx card, uint16_t* pVersion);              // 8 words
int32_t LocalGetBoardWorkSts(CardIdx card, uint16_t* pValue);
int32_t SysSetEmgFilter(CardIdx card, uint16_t filter);
int32_t SysSetEmgTrigLevelInv(CardIdx card, uint16_t inverse);
// Raw memory reads and writes: counts that one answer or request cannot
// carry are refused.
inline constexpr int kAddressGetMax = dsp::kDspAnswerWordsMax;
inline constexpr int kAddressSetMax = DSP_CMD_WORD_MAX - 5;  // less command, area, address, count

// ---- communication processor ------------------------------------------------
int32_t SysGetHwCfg(CardIdx card, uint16_t* pCycleTime, uint16_t* pHwType);
int32_t SysGetHwPortLinkSts(CardIdx card, uint16_t* pLinkSts);  // Arm 0x010A
// Status area: 24 bytes of card clock at 0x2040 into pClock[0..5] (also from
// a zeroed buffer when the read failed); the port-link word at 0x2100.
int32_t SysGetCardClock(CardIdx card, uint32_t* pClock);
int32_t SysGetHwPortLinkStsEx(CardIdx card, uint16_t* pLinkSts);
// The port links (bits 0, 1) with bit 2 set while the local board works
// (state 1, 2 or 3); direct = read the status area instead of Arm 0x010A.
int32_t SysGetPortLinks(CardIdx card, bool direct, uint16_t* pLinkSts);
int32_t SysGetArmVersion(CardIdx card, int16_t type, uint16_t* pVersion);  // 12 words
// The library's own version, 7 words.
void SysGetLibVersion(uint16_t* pVersion);
// By type: Arm, Dsp, second Dsp mailbox or the library's own; 12 words at most.
int32_t SysGetVersionByType(CardIdx card, int16_t type, uint16_t* pVersion);
inline constexpr uint32_t kLibCompatLevel = 2;
int32_t SysCheckCompatibility(CardIdx card, uint32_t* pLibLevel, uint32_t* pCardLevel);
int32_t SysFunA0(CardIdx card, uint32_t kind, const void* pData);
int32_t SysFunA1(CardIdx card, uint32_t kind, void* pData);

// ---- files and the user store -----------------------------------------------
inline constexpr uint32_t kDownloadMaxBytes = 0x2800000;
inline constexpr uint32_t kUploadMaxBytes = 0x100000;  // 1 MiB host buffer
inline constexpr int32_t kUserStoreBytes = 10240;
inline constexpr uint32_t kUserStoreBase = 2048;  // user data's place in the card's store

// A whole file read for a download: `size` bytes, zero-padded to a multiple
// of 4 in `data`.
struct DownloadFile {
  std::unique_ptr<uint8_t[]> data;
  uint32_t size = 0;
};
// ERR_NULL_ARG, ERR_FILE_OPEN (cannot open, or it reads short), ERR_FILE_SIZE
// (padded above kDownloadMaxBytes, checked before allocating), ERR_NO_MEMORY.
int32_t SysReadDownloadFile(const char* path, DownloadFile* out);
// Writes bytes to path through a temporary name, so that the path holds
// either the whole data or what it held before.  ERR_FILE_OPEN on failure.
int32_t SysWriteWholeFile(const char* path, const uint8_t* bytes, uint32_t size);

// Size query (Arm 0x0100, word 1 = kind) and upload of that many bytes with
// uploadCommand / uploadWord1 into path.  Holds the Arm mailbox throughout.
int32_t SysUploadToFile(CardIdx card, uint32_t kind, uint32_t uploadCommand, uint32_t uploadWord1,
                        const char* path);

int32_t SysUploadDeviceConfig(CardIdx card, const char* path);
int32_t SysDownloadDeviceConfig(CardIdx card, const char* path);
int32_t SysDownloadSysFwFile(CardIdx card, const char* path);
// The card's store at storeOffset; Read receives exactly len bytes or fails
// and writes nothing.
int32_t SysWriteUserStore(CardIdx card, uint32_t storeOffset, const uint8_t* pData, uint32_t len);
int32_t SysReadUserStore(CardIdx card, uint32_t storeOffset, uint8_t* pData, uint32_t len);
// The user data (offset 0..10239 of the user area) with the exports' checks.
int32_t SysWriteUserData(CardIdx card, int16_t offset, const uint8_t* pCode, int16_t len);
int32_t SysReadUserData(CardIdx card, int16_t offset, uint8_t* pCodeArray, int16_t len);

}  // namespace zor
