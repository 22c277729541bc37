// Offsets in the card's window 0: the contract between the library's channels
// and whatever serves the card (the firmware, or the virtual card).
#pragma once
#include <cstdint>

namespace zor::bar0 {

inline constexpr uint32_t kCardNumber = 0x100;
inline constexpr uint32_t kCompatibility = 0x104;

// Arm mailbox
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
}  // namespace arm

// Arm status area
inline constexpr uint32_t kHeartbeat = 0x2040;  // first word of the 24-byte card clock
inline constexpr uint32_t kPortLink = 0x2100;

// Dsp mailboxes: DspCmd, DspCmdPro
inline constexpr uint32_t kDspMailbox[2] = {0x10000, 0x20000};

}  // namespace zor::bar0
