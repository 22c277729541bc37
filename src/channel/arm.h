// The Arm mailbox: command frames with optional bulk download or upload in
// blocks of at most 512 bytes, and raw reads of window 0.
#pragma once
#include "channel/card.h"
#include <cstddef>
#include <cstdint>

namespace zor {

struct ArmFifoFrame {
  uint32_t handshake;
  uint32_t cardState;
  uint32_t status;
  uint32_t checksum;
  uint32_t bulkLength;  // download bytes, or the host buffer's capacity for an upload
  uint32_t command;
  uint32_t wordCount;   // N, at most 16
  uint32_t data[16];    // request arguments from word 1; answer: word 0 = card status
  uint32_t blockLength;
  uint8_t block[512];
  uint8_t* hostBuffer;
};
static_assert(sizeof(ArmFifoFrame) == 616);
static_assert(offsetof(ArmFifoFrame, block) == 96);
static_assert(offsetof(ArmFifoFrame, hostBuffer) == 608);

int32_t ArmFifoSend(CardIdx card, ArmFifoFrame* frame);
// *received (optional) gets the number of upload bytes written to the host buffer.
int32_t ArmFifoSendUpload(CardIdx card, ArmFifoFrame* frame, uint32_t* received = nullptr);
int32_t ArmFifoReset(CardIdx card);
int32_t CardReadBar0(CardIdx card, uint32_t byteOffset, uint8_t* buffer, int16_t byteLength);

// Status-area read under the ArmCmd mutex; the value is copied out also when
// the read failed.  ERR_ARMCMD_LOCK, ERR_CARD_NOT_OPEN, ERR_CARD_READ or 0.
int32_t ArmStatusRead(CardIdx card, uint32_t byteOffset, void* buffer, int16_t byteLength);

}  // namespace zor
