// Bulk load of a cam table: key points packed by the words their curve types
// carry, one request after another under the same mutex hold, so that no
// other request to the card's first mailbox falls between them.  And the
// curve's value at a master position, computed on the host.
#include "axis/cam.h"

#include <algorithm>

#include "axis/cam_curve.h"
#include "axis/cam_rows.h"
#include "channel/card.h"
#include "channel/lock.h"
#include "request/chunks.h"

namespace zor {

using dsp::DspWords;
using dsp::Wire;

namespace {

// Words of one key point in a bulk request: userId (2), curve type (1) and
// the floats its type carries (4 each); 0 for a type outside 0..5.
int CamPointWords(int16_t curveType) {
  const int extra = cam::CamExtraFloats(curveType);
  return extra < 0 ? 0 : 2 + 1 + 4 * (2 + extra);
}

// Key points of a bulk request after the code, tableId and count words.
constexpr int kCamFrameWordsMax = DSP_CMD_WORD_MAX - 3;

void PushPoint(DspWords& w, int16_t curveType, const TKeyPointParam& p, uint32_t userId) {
  w.Put<Wire::U32>(userId).Put<Wire::U16>(curveType).Put<Wire::F64>(p.master).Put<Wire::F64>(p.slave);
  const int extra = cam::CamExtraFloats(curveType);
  if (extra >= 1) w.Put<Wire::F64>(p.vel);
  if (extra >= 2) w.Put<Wire::F64>(p.acc);
  if (extra >= 3) w.Put<Wire::F64>(p.jerk);
}

}  // namespace

bool CamCurveTypesValid(const int16_t* pCurveType, int32_t count) {
  return count <= 0 || std::all_of(pCurveType, pCurveType + count, cam::CamTypeValid);
}

int32_t CamTableData(CardIdx card, uint16_t tableId, int32_t count, const int16_t* pCurveType,
                     const TKeyPointParam* pKeyPointParam, const uint32_t* pUserID) {
  if (pCurveType == nullptr) return ERR_NULL_ARG;
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pKeyPointParam == nullptr) return ERR_NULL_ARG;

  CardLockGuard lock(card, CardMutexSlot::DspCmd);
  if (lock.code() != 0) return lock.code();
  // The first request always goes, so that a count of 0 or less still tells
  // the card an empty run.
  int32_t next = 0;
  do {
    int32_t n = 0;
    int words = 0;
    while (next + n < count && words + CamPointWords(pCurveType[next + n]) <= kCamFrameWordsMax) {
      words += CamPointWords(pCurveType[next + n]);
      ++n;
    }
    const int32_t rc = dsp::DspExchange(DspChan::Cmd, card, cam_rows::kCamTableDataCmd, [&](DspWords& w) {
      w.Put<Wire::U16>(tableId).Put<Wire::U16>(n);
      for (int32_t k = next; k < next + n; ++k) {
        PushPoint(w, pCurveType[k], pKeyPointParam[k], pUserID != nullptr ? pUserID[k] : 0u);
      }
    });
    if (rc != 0) return rc;
    next += n;
  } while (next < count);
  return 0;
}

int32_t CamTableGetDist(CardIdx card, int32_t count, const int16_t* pCurveType, const TKeyPointParam* pKeyPointParam,
                        double masterPos, double* pDist) {
  if (const int32_t rc = CardCheckOpen(card); rc != 0) return rc;
  if (pCurveType == nullptr || pKeyPointParam == nullptr || pDist == nullptr) return ERR_NULL_ARG;
  cam::CamDist d{};
  if (const int32_t rc = cam::CamTableEval(count, pCurveType, pKeyPointParam, masterPos, &d); rc != 0) return rc;
  std::copy(d.begin(), d.end(), pDist);
  return 0;
}

}  // namespace zor
