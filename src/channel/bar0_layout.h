// Offsets in the card's window 0: the contract between the library's channels
// and whatever serves the card (the firmware, or the virtual card).
#pragma once
#include <cstdint>

namespace zor::bar0 {

inline constexpr uint32_t kCardNumber = 0x100;
inline constexpr uint32_t kCompatibility = 0x104;

// Arm mailbox
inline constexpr uint32_t kArmHandshake = 0x1000;
inline constexpr uint32_t kArmCardState = 0x1004;
inline constexpr uint32_t kArmStatus = 0x1008;
inline constexpr uint32_t kArmChecksum = 0x100C;
inline constexpr uint32_t kArmBulkLength = 0x1010;
inline constexpr uint32_t kArmCommand = 0x1014;
inline constexpr uint32_t kArmWordCount = 0x1018;
inline constexpr uint32_t kArmData = 0x101C;
inline constexpr uint32_t kArmBlockLength = 0x105C;
inline constexpr uint32_t kArmBlock = 0x1060;
inline constexpr uint32_t kArmHeadBytes = 80;  // bulk length .. block length
inline constexpr uint32_t kArmBlockMax = 512;

// Arm status area
inline constexpr uint32_t kHeartbeat = 0x2040;  // first word of the 24-byte card clock
inline constexpr uint32_t kPortLink = 0x2100;

// Dsp mailboxes: DspCmd, DspCmdPro
inline constexpr uint32_t kDspMailbox[2] = {0x10000, 0x20000};

}  // namespace zor::bar0
