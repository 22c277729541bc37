// Local board operations with host work around their exchanges, and the
// ones the configuration loader calls without a trace of its own.
#pragma once
#include <cstdint>

#include "channel/card_protocol.h"
#include "zor/zor.h"
#include "zor/zor_localio.h"

namespace zor {

// The same checks, lock and request as the exports of the same name; the
// raw result (0, an argument, lock or channel code, or the card's status).
int32_t LocalSetDiFilterTime(int16_t card, uint16_t filterTime);
int32_t LocalSetEncDir(int16_t card, uint16_t index, const uint16_t* pDir, int16_t count);

// Repeat capture: captures in edge mode 2 carry two values, one otherwise.
inline constexpr uint16_t kCaptEdgeBoth = 2;
inline constexpr int kCaptReadMax = 1024;  // captures per call, one value each (512 in edge mode 2)
// count captures from startNo into pCaptPosArray, in pieces of 40 values.
// The card's mutex is held from the status read to the last piece, so the
// list the range was checked against is the one that is read.
int32_t LocalGetCaptRepeatPos(int16_t card, uint16_t encIndex, int16_t startNo, int16_t count,
                              int32_t* pCaptPosArray);

// Sample data: the card's data block in window 0, at most 4096 bytes a call.
inline constexpr uint32_t kSampleDataMaxBytes = bar0::kDspDataBlockBytes;
// The amount request and the data read under one hold of the DspCmd mutex.
int32_t SampleGetData(int16_t card, uint16_t* pPackNum, uint16_t* pDataArray);

}  // namespace zor
