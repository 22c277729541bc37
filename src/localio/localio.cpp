// Local board operations with host work around their exchanges: the repeat-
// capture read in pieces and the sample data read from the card's data block.
#include "localio/localio.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "channel/card.h"
#include "channel/card_protocol.h"
#include "channel/dsp.h"
#include "channel/lock.h"
#include "localio/localio_rows.h"

namespace zor {

using namespace localio_rows;

namespace {
constexpr int kCaptPieceValues = 40;   // values per request
constexpr int kCaptReadMaxBoth = 512;  // captures per call in edge mode 2
// The data block in window 0, read in whole 32-bit units.
constexpr uint32_t kSampleDataOffset = bar0::kDspDataBlock;
}  // namespace

int32_t LocalSetDiFilterTime(int16_t card, uint16_t filterTime) {
  return dsp::DspBody<kSetLocalDiFilterTime>(card, filterTime);
}

int32_t LocalSetEncDir(int16_t card, uint16_t index, const uint16_t* pDir, int16_t count) {
  return dsp::DspBody<kSetLocalEncDir>(card, index, pDir, count);
}

int32_t LocalGetCaptRepeatPos(int16_t card, uint16_t encIndex, int16_t startNo, int16_t count,
                              int32_t* pCaptPosArray) {
  if (pCaptPosArray == nullptr) return ERR_NULL_ARG;
  // A card index outside 0..3 and a failed status read give no list: every
  // range is outside it.
  if (!CardIndexValid(card)) return ERR_COUNT_RANGE;
  CardLockGuard lock(card, CardMutexSlot::DspCmd);
  if (lock.code() != 0) return lock.code();
  uint16_t sts = 0, listed = 0;
  if (dsp::DspBody<kGetLocalCaptRepeatStatus>(card, encIndex, &sts, &listed) != 0) return ERR_COUNT_RANGE;
  const auto held = static_cast<int16_t>(listed);
  if (startNo < 0 || startNo >= held || count > held || startNo + count - 1 >= held) return ERR_COUNT_RANGE;

  uint16_t di = 0, edge = 0, captCount = 0;
  if (const int32_t rc = dsp::DspBody<kGetLocalCaptRepeatMode>(card, encIndex, &di, &edge, &captCount); rc != 0) {
    return rc;
  }
  if (count < 1) return ERR_COUNT_RANGE;
  const bool both = edge == kCaptEdgeBoth;
  const int perCapture = both ? 2 : 1;
  if (count > (both ? kCaptReadMaxBoth : kCaptReadMax)) return ERR_COUNT_RANGE;
  const int piece = kCaptPieceValues / perCapture;

  // Whole pieces, then the rest; a failing piece keeps what came before it.
  for (int first = 0; first < count; first += piece) {
    const int n = std::min(piece, count - first);
    int32_t* dest = pCaptPosArray + static_cast<ptrdiff_t>(first) * perCapture;
    const int32_t rc = dsp::DspBody<kCaptRepeatPiece>(card, encIndex, static_cast<int16_t>(startNo + first),
                                                      static_cast<int16_t>(n), dest, edge);
    if (rc != 0) return rc;
  }
  return 0;
}

int32_t SampleGetData(int16_t card, uint16_t* pPackNum, uint16_t* pDataArray) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pPackNum == nullptr || pDataArray == nullptr) return ERR_NULL_ARG;
  // The amount and the data under one hold: no other request can change the
  // data block between them.
  CardLockGuard lock(card, CardMutexSlot::DspCmd);
  if (lock.code() != 0) return lock.code();
  uint16_t packNum = 0, wordsPerPack = 0;
  if (const int32_t rc = dsp::DspBody<kSampleDataAmount>(card, &packNum, &wordsPerPack); rc != 0) return rc;
  *pPackNum = packNum;
  const uint32_t words = uint32_t{packNum} * wordsPerPack;
  if (words * 2 > kSampleDataMaxBytes) return ERR_SIZE_RANGE;
  if (words == 0) return 0;  // nothing sampled: nothing to read
  // Whole 32-bit units: an odd word count reads one word more, which stays
  // here instead of landing behind the caller's data.
  std::array<uint16_t, kSampleDataMaxBytes / 2> block{};
  const auto bytes = static_cast<int16_t>((words * 2 + 3) & ~3u);
  if (const int32_t rc = DspBlkRead(card, kSampleDataOffset, block.data(), bytes); rc != 0) return rc;
  std::memcpy(pDataArray, block.data(), words * sizeof(uint16_t));
  return 0;
}

}  // namespace zor
