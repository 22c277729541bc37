// The two Dsp mailboxes: per-card request buffers, packing and reading of
// values, and the mailbox exchange.  The caller holds the channel's mutex
// around start, pushes, send and pops.
#pragma once
#include <cstdint>
#include <span>

#include "channel/card.h"
#include "channel/lock.h"
#include "zor/zor.h"

namespace zor {

enum class DspChan : uint8_t { Cmd = 0, Pro = 1 };  // mailbox at 0x10000 / 0x20000

// The mutex held around an exchange on the channel.
constexpr CardMutexSlot DspMutexSlot(DspChan ch) {
  return ch == DspChan::Pro ? CardMutexSlot::DspCmdPro : CardMutexSlot::DspCmd;
}

// Generic forms; the named functions below are these on one channel.
void DspStart(DspChan ch, CardIdx card, uint16_t command);  // word1=cmd, len 1, read pos 2
void DspPushU16(DspChan ch, CardIdx card, uint16_t value);
void DspPushU32(DspChan ch, CardIdx card, uint32_t value);
void DspPushF32(DspChan ch, CardIdx card, float value);
void DspPushF64(DspChan ch, CardIdx card, double value);
// A pop reads only inside the answer the card sent; false (nothing read,
// *out unchanged, position kept) otherwise.
bool DspPopU16(DspChan ch, CardIdx card, uint16_t* out);
bool DspPopU32(DspChan ch, CardIdx card, uint32_t* out);
bool DspPopF32(DspChan ch, CardIdx card, float* out);
bool DspPopF64(DspChan ch, CardIdx card, double* out);
uint32_t DspSend(DspChan ch, CardIdx card);
int32_t DspReset(DspChan ch, CardIdx card);

inline void DspCmdStart(int16_t c, uint16_t cmd) { DspStart(DspChan::Cmd, c, cmd); }
inline void DspCmdPushU16(int16_t c, uint16_t v) { DspPushU16(DspChan::Cmd, c, v); }
inline void DspCmdPushU32(int16_t c, uint32_t v) { DspPushU32(DspChan::Cmd, c, v); }
inline void DspCmdPushF32(int16_t c, float v) { DspPushF32(DspChan::Cmd, c, v); }
inline void DspCmdPushF64(int16_t c, double v) { DspPushF64(DspChan::Cmd, c, v); }
inline bool DspCmdPopU16(int16_t c, uint16_t* o) { return DspPopU16(DspChan::Cmd, c, o); }
inline bool DspCmdPopU32(int16_t c, uint32_t* o) { return DspPopU32(DspChan::Cmd, c, o); }
inline bool DspCmdPopF32(int16_t c, float* o) { return DspPopF32(DspChan::Cmd, c, o); }
inline bool DspCmdPopF64(int16_t c, double* o) { return DspPopF64(DspChan::Cmd, c, o); }
inline uint32_t DspCmdSend(int16_t c) { return DspSend(DspChan::Cmd, c); }
inline int32_t DspCmdReset(int16_t c) { return DspReset(DspChan::Cmd, c); }

inline void DspCmdProStart(int16_t c, uint16_t cmd) { DspStart(DspChan::Pro, c, cmd); }
inline void DspCmdProPushU32(int16_t c, uint32_t v) { DspPushU32(DspChan::Pro, c, v); }
inline bool DspCmdProPopU16(int16_t c, uint16_t* o) { return DspPopU16(DspChan::Pro, c, o); }
inline uint32_t DspCmdProSend(int16_t c) { return DspSend(DspChan::Pro, c); }
inline int32_t DspCmdProReset(int16_t c) { return DspReset(DspChan::Pro, c); }

// Number of answer words the card sent in the last exchange (buffer word 273).
uint16_t DspAnswerCount(DspChan ch, CardIdx card);
// The words of the last answer after its status, in the channel's buffer:
// valid while the caller holds the channel's mutex, up to its next start.
std::span<const uint16_t> DspAnswerWords(DspChan ch, CardIdx card);

// Lock-free read of window 0 (Dsp data block and status areas).
int32_t DspBlkRead(CardIdx card, uint32_t byteOffset, void* buffer, int16_t byteLength);

// Tests only (through CardStateResetForTest): request buffers and host
// copies back to their state at load.
void DspStateResetForTest();

}  // namespace zor
