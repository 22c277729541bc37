// Direct reads of the card's Dsp status area: fast polling of up to 32
// consecutive axes without a mailbox round trip.
#include "axis/axis.h"

#include <cstring>

#include "channel/card.h"
#include "channel/card_protocol.h"
#include "channel/dsp.h"
#include "channel/lock.h"
#include "axis/axis_rows.h"

namespace zor {

namespace {

int32_t CheckDirectRead(CardIdx card, uint16_t axNo, const void* p, int16_t count) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (p == nullptr) return ERR_NULL_ARG;
  if (axNo >= AX_NUM_MAX) return ERR_AX_INDEX;
  if (count < 1 || count > kAxDirectReadMax || axNo + count > AX_NUM_MAX) return ERR_COUNT_RANGE;
  return 0;
}

// count 32-bit positions from area + 4 * axNo, converted to f64, under the
// DspBlk mutex; the caller's array is written only after a good read.
int32_t ReadPositions(CardIdx card, uint32_t area, uint16_t axNo, double* out, int16_t count) {
  if (const int32_t rc = CheckDirectRead(card, axNo, out, count); rc != 0) return rc;
  int32_t raw[kAxDirectReadMax];
  {
    CardLockGuard lock(card, CardMutexSlot::DspBlk);
    if (lock.code() != 0) return lock.code();
    const int32_t rc = DspBlkRead(card, area + 4u * axNo, raw,
                                  static_cast<int16_t>(count * 4));
    if (rc != 0) return rc;
  }
  for (int k = 0; k < count; ++k) out[k] = static_cast<double>(raw[k]);
  return 0;
}

}  // namespace

int32_t AxGetStsEx(CardIdx card, uint16_t axNo, uint32_t* pAxStsArray, int16_t count) {
  if (const int32_t rc = CheckDirectRead(card, axNo, pAxStsArray, count); rc != 0) return rc;
  return DspBlkRead(card, bar0::kAxSts + 4u * axNo, pAxStsArray,
                    static_cast<int16_t>(count * 4));
}

int32_t AxGetPrfPosEx(CardIdx card, uint16_t axNo, double* pPrfPosArray, int16_t count) {
  return ReadPositions(card, bar0::kAxPrfPos, axNo, pPrfPosArray, count);
}

int32_t AxGetEncPosEx(CardIdx card, uint16_t axNo, double* pEncPosArray, int16_t count) {
  return ReadPositions(card, bar0::kAxEncPos, axNo, pEncPosArray, count);
}

// Torques are 16-bit, two per 32-bit unit: an odd axNo starts one word
// early so that the read begins on a unit boundary, and that word is dropped.
int32_t AxGetActTorqEx(CardIdx card, uint16_t axNo, int16_t* pActTrqArray, int16_t count) {
  if (const int32_t rc = CheckDirectRead(card, axNo, pActTrqArray, count); rc != 0) return rc;
  const unsigned skip = axNo & 1u;
  const unsigned words = static_cast<unsigned>(count) + skip;
  // Whole units are moved: room for the rounding up of an odd word count.
  int16_t raw[kAxDirectReadMax + 2];
  {
    CardLockGuard lock(card, CardMutexSlot::DspBlk);
    if (lock.code() != 0) return lock.code();
    const int32_t rc = DspBlkRead(card, bar0::kAxTorque + 2u * (axNo - skip), raw,
                                  static_cast<int16_t>(words * 2));
    if (rc != 0) return rc;
  }
  std::memcpy(pActTrqArray, raw + skip, static_cast<size_t>(count) * sizeof(int16_t));
  return 0;
}

// The internal calls of other families: the rows' exchanges.
int32_t AxSetMaxMtPara(CardIdx card, uint16_t axNo, const TMtPara* pMtPara) {
  return dsp::DspBody<axis_rows::kSetAxMaxMtPara>(card, axNo, pMtPara);
}
int32_t AxGetMaxMtPara(CardIdx card, uint16_t axNo, TMtPara* pMtPara) {
  return dsp::DspBody<axis_rows::kGetAxMaxMtPara>(card, axNo, pMtPara);
}
int32_t AxSetBondCfg(CardIdx card, uint16_t axNo, uint16_t axType, uint16_t outputChn) {
  return dsp::DspBody<axis_rows::kSetAxBondCfg>(card, axNo, axType, outputChn);
}
int32_t AxGetBondCfg(CardIdx card, uint16_t axNo, uint16_t* pAxType, uint16_t* pOutputChn) {
  return dsp::DspBody<axis_rows::kGetAxBondCfg>(card, axNo, pAxType, pOutputChn);
}
int32_t AxSetAttriPara(CardIdx card, uint16_t axNo, const TAxAttriPara* pAxAttriPara) {
  return dsp::DspBody<axis_rows::kSetAxAttriPara>(card, axNo, pAxAttriPara);
}
int32_t AxSetSafeCheck(CardIdx card, uint16_t axNo, const TAxCheckEn* pAxCheckEn) {
  return dsp::DspBody<axis_rows::kSetAxSafeCheck>(card, axNo, pAxCheckEn);
}
int32_t AxSetEmgMaxDecLmt(CardIdx card, uint16_t axNo, uint16_t decLmtTime) {
  return dsp::DspBody<axis_rows::kSetAxEmgMaxDecLmt>(card, axNo, decLmtTime);
}

}  // namespace zor
