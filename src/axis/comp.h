// Error compensation tables moved in chunks: each call checks its arguments,
// then holds the card's DspCmd mutex from the head request to the last chunk.
// Raw results (0, an argument, lock or channel code, or the card's status).
#pragma once
#include <cstdint>

#include "channel/card.h"
#include "zor/zor_comp.h"

namespace zor {

// cnt pairs (0..32767); a negative count is ERR_COUNT_RANGE, nothing sent.
int32_t CompSetScrewTable(CardIdx card, uint16_t tableId, int16_t cnt, const int32_t* pPos, const int32_t* pNeg);
// The card's count into *pCnt, then that many pairs (none for a count of 0
// or less).  A failed chunk leaves the chunks before it stored.
int32_t CompGetScrewTable(CardIdx card, uint16_t tableId, int16_t* pCnt, int32_t* pPos, int32_t* pNeg);
// cnt values taken as a signed 32-bit count: above INT32_MAX is ERR_COUNT_RANGE.
int32_t CompSetTable(CardIdx card, uint16_t tableId, uint32_t cnt, const int32_t* pData);
int32_t CompGetTable(CardIdx card, uint16_t tableId, uint32_t* pCnt, int32_t* pData);

}  // namespace zor
