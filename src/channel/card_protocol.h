// The card protocol: the contract between the library's channels and
// whatever serves the card (the firmware, or the virtual card in sim/).
// Window-0 offsets, mailbox states and codes, capacities and checksums are
// written here once and used by both sides.
#pragma once
#include <cstdint>

namespace zor::bar0 {

inline constexpr uint32_t kWindowMin = 0x40000;  // window 0 is at least this long
inline constexpr uint32_t kCardNumber = 0x100;
inline constexpr uint32_t kCompatibility = 0x104;

// ---- Arm mailbox ------------------------------------------------------------
namespace arm {
inline constexpr uint32_t kHandshake = 0x1000;
inline constexpr uint32_t kCardState = 0x1004;
inline constexpr uint32_t kStatus = 0x1008;
inline constexpr uint32_t kChecksum = 0x100C;
inline constexpr uint32_t kBulkLength = 0x1010;
inline constexpr uint32_t kCommand = 0x1014;
inline constexpr uint32_t kWordCount = 0x1018;
inline constexpr uint32_t kData = 0x101C;
inline constexpr uint32_t kBlockLength = 0x105C;
inline constexpr uint32_t kBlock = 0x1060;
inline constexpr uint32_t kHeadBytes = 80;  // bulk length .. block length
inline constexpr uint32_t kBlockMax = 512;
inline constexpr uint32_t kDataWords = 16;

// Handshake: the host posts, the card takes (0).
inline constexpr uint32_t kTaken = 0;
inline constexpr uint32_t kPostMore = 1;  // a download block that more follow
inline constexpr uint32_t kPost = 2;      // a request, or the last download block

// Status: 0, 1, 6, 8 pending.
inline constexpr uint32_t kStsIdle = 0;
inline constexpr uint32_t kStsAccepted = 2;     // the download was taken whole
inline constexpr uint32_t kStsBlock = 3;        // an upload block, more follow
inline constexpr uint32_t kStsLastBlock = 4;    // the last upload block
inline constexpr uint32_t kStsDone = 5;         // answer ready
inline constexpr uint32_t kStsBadChecksum = 7;  // ended: the request's checksum was wrong
inline constexpr uint32_t kStsUploadCheck = 8;  // the host's mark of an upload block with a bad checksum
inline constexpr uint32_t kStsFailed = 9;       // ended with failure
inline constexpr uint32_t kStsUploadFailed = 10;
constexpr bool ArmStatusPending(uint32_t s) { return s == 0 || s == 1 || s == 6 || s == 8; }

// Card state 3: the card ends the exchange.
inline constexpr uint32_t kCardEnds = 3;

// The host's reset: the mailbox zeroed from the handshake on (command 0 is no
// command).  Until the card has written an exchange's end status, a zero
// command ends the exchange: the card drops what it has of it (a half-done
// download, the rest of an upload, an answer still to come), writes nothing
// more of it and waits for a new posting.

// Checksum of a posting: 80 plus the byte sum of the head (bulk length ..
// block length) and of the block.
constexpr uint32_t Checksum(const uint8_t* head, uint32_t headBytes, const uint8_t* block = nullptr,
                            uint32_t blockBytes = 0) {
  uint32_t sum = 80;
  for (uint32_t i = 0; i < headBytes; ++i) sum += head[i];
  for (uint32_t i = 0; i < blockBytes; ++i) sum += block[i];
  return sum;
}
}  // namespace arm

// ---- Arm status area ----------------------------------------------------------
inline constexpr uint32_t kHeartbeat = 0x2040;  // first word of the 24-byte card clock
inline constexpr uint32_t kCardClockBytes = 24;
inline constexpr uint32_t kPortLink = 0x2100;
inline constexpr uint32_t kEcatStatus[2] = {0x2140, 0x2180};  // master status, then its error word

// ---- Dsp mailboxes: DspCmd, DspCmdPro -------------------------------------------
inline constexpr uint32_t kDspMailbox[2] = {0x10000, 0x20000};
namespace dsp {
inline constexpr uint32_t kState = 0;  // u32 state
inline constexpr uint32_t kHead = 4;   // u16 count, u16 checksum
inline constexpr uint32_t kWords = 8;  // the words
inline constexpr uint32_t kWordMax = 272;

inline constexpr uint32_t kIdle = 0;
inline constexpr uint32_t kWriting = 1;
inline constexpr uint32_t kPosted = 2;
inline constexpr uint32_t kWorking = 3;
inline constexpr uint32_t kAnswered = 4;

// The count plus the sum of the words, in 16 bits.
constexpr uint16_t Checksum(uint16_t count, const uint16_t* words, uint32_t n) {
  uint32_t sum = count;
  for (uint32_t i = 0; i < n; ++i) sum += words[i];
  return static_cast<uint16_t>(sum);
}
}  // namespace dsp

// ---- Dsp data block and status area ------------------------------------------------
inline constexpr uint32_t kDspDataBlock = 0x11000;
inline constexpr uint32_t kDspDataBlockBytes = 4096;
inline constexpr uint32_t kAxSts = 0x12000;     // u32 per axis
inline constexpr uint32_t kAxTorque = 0x12100;  // i16 per axis
inline constexpr uint32_t kAxPrfPos = 0x12200;  // i32 per axis
inline constexpr uint32_t kAxEncPos = 0x12400;  // i32 per axis

}  // namespace zor::bar0
