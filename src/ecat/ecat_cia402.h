// CiA 402 drive homing (the drive's own homing mode, reached by SDO and the
// motion processor) and the touch probe's continuous data.
#pragma once
#include <cstdint>

#include "zor/zor.h"
#include "zor/zor_ecat_io.h"

namespace zor {

// Sleep between two reads of the drive's mode display, and the reads made.
inline constexpr uint32_t kModePollMs = 100;
inline constexpr int kModePollReads = 11;

int32_t EcatSetHomingPara(int16_t card, uint16_t axNo, uint16_t method, uint32_t highVel, uint32_t lowVel,
                          uint32_t acc, int32_t offset);
int32_t EcatSetHomingMode(int16_t card, uint16_t axNo);
int32_t EcatExitHomingMode(int16_t card, uint16_t axNo);
int32_t EcatStartHoming(int16_t card, uint16_t axNo, const THomingPara* pHomingPara);
int32_t EcatFinishHoming(int16_t card, uint16_t axNo);
// count values in as many requests as the card needs, under one hold of the
// mailbox; a card that offers more than asked for, or nothing while values
// are still missing, ends the call (ERR_DSP_READ, ERR_COUNT_RANGE).
int32_t EcatGetProbeContinousData(int16_t card, uint16_t axNo, uint16_t select, uint32_t* pData, uint16_t count);

}  // namespace zor
