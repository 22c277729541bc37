// Screw and 2-D compensation tables: a head request (the count), then the
// values in chunks that fill one request each, all under one hold of the
// mailbox so that no other request reaches the card between the chunks.
#include "axis/comp.h"

#include "axis/comp_rows.h"
#include "channel/card.h"
#include "channel/lock.h"
#include "request/chunks.h"

namespace zor {

namespace {

using namespace zor::dsp;
using namespace zor::comp_rows;

// Chunk heads: the table, the chunk's start (one word for screw tables, two
// for 2-D tables) and its count.
template <Wire StartWire>
auto ChunkHead(uint16_t tableId) {
  return [tableId](DspWords& w, const Chunk& c) {
    w.Put<Wire::U16>(tableId);
    w.Put<StartWire>(c.start);
    w.Put<Wire::U16>(c.n);
  };
}

int32_t CheckArgs(CardIdx card, bool pointersGiven) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  return pointersGiven ? 0 : ERR_NULL_ARG;
}

}  // namespace

int32_t CompSetScrewTable(CardIdx card, uint16_t tableId, int16_t cnt, const int32_t* pPos, const int32_t* pNeg) {
  if (const int32_t rc = CheckArgs(card, pPos != nullptr && pNeg != nullptr); rc != 0) return rc;
  if (cnt < 0) return ERR_COUNT_RANGE;
  CardLockGuard lock(card, CardMutexSlot::DspCmd);
  if (lock.code() != 0) return lock.code();
  if (const int32_t rc = DspBody<kScrewTableHead>(card, tableId, cnt); rc != 0) return rc;
  return SendChunks(DspChan::Cmd, card, kScrewChunkWrite, cnt, kScrewPairsPerChunk, ChunkHead<Wire::U16>(tableId),
                    [&](DspWords& w, int64_t k) { w.Put<Wire::U32>(pPos[k]).Put<Wire::U32>(pNeg[k]); });
}

int32_t CompGetScrewTable(CardIdx card, uint16_t tableId, int16_t* pCnt, int32_t* pPos, int32_t* pNeg) {
  if (const int32_t rc = CheckArgs(card, pCnt != nullptr && pPos != nullptr && pNeg != nullptr); rc != 0) return rc;
  CardLockGuard lock(card, CardMutexSlot::DspCmd);
  if (lock.code() != 0) return lock.code();
  if (const int32_t rc = DspBody<kScrewTableCount>(card, tableId, pCnt); rc != 0) return rc;
  return ReadChunks(DspChan::Cmd, card, kScrewChunkRead, *pCnt, kScrewPairsPerChunk, ChunkHead<Wire::U16>(tableId),
                    [&](AnswerReader& r, int64_t k) {
                      TakeInto<Wire::U32>(r, &pPos[k]);
                      TakeInto<Wire::U32>(r, &pNeg[k]);
                    });
}

int32_t CompSetTable(CardIdx card, uint16_t tableId, uint32_t cnt, const int32_t* pData) {
  if (const int32_t rc = CheckArgs(card, pData != nullptr); rc != 0) return rc;
  if (static_cast<int32_t>(cnt) < 0) return ERR_COUNT_RANGE;
  CardLockGuard lock(card, CardMutexSlot::DspCmd);
  if (lock.code() != 0) return lock.code();
  if (const int32_t rc = DspBody<kTableHead>(card, tableId, cnt); rc != 0) return rc;
  return SendChunks(DspChan::Cmd, card, kTableChunkWrite, cnt, kTableValuesPerChunk, ChunkHead<Wire::U32>(tableId),
                    [&](DspWords& w, int64_t k) { w.Put<Wire::U32>(pData[k]); });
}

int32_t CompGetTable(CardIdx card, uint16_t tableId, uint32_t* pCnt, int32_t* pData) {
  if (const int32_t rc = CheckArgs(card, pCnt != nullptr && pData != nullptr); rc != 0) return rc;
  CardLockGuard lock(card, CardMutexSlot::DspCmd);
  if (lock.code() != 0) return lock.code();
  if (const int32_t rc = DspBody<kTableCount>(card, tableId, pCnt); rc != 0) return rc;
  // A count above INT32_MAX reads as negative: no values.
  return ReadChunks(DspChan::Cmd, card, kTableChunkRead, static_cast<int32_t>(*pCnt), kTableValuesPerChunk,
                    ChunkHead<Wire::U32>(tableId), [&](AnswerReader& r, int64_t k) { TakeInto<Wire::U32>(r, &pData[k]); });
}

}  // namespace zor
