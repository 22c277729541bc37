// PVT table transfer and the table calls around the host computations.
#include "axis/pvt.h"

#include <algorithm>

#include "axis/cam_curve.h"
#include "axis/pvt_calc.h"
#include "axis/pvt_rows.h"
#include "channel/card.h"
#include "channel/lock.h"

namespace zor {

using pvt_rows::kPvtFrameEntries;

int32_t PvtTableBegin(int16_t card, uint16_t tableId, uint32_t count) {
  return dsp::DspBody<pvt_rows::kPvtTableBegin>(card, tableId, count);
}

int32_t PvtTableSend(int16_t card, uint16_t tableId, int32_t count, const double* p, const double* T,
                     const double* c3, const double* c2, const double* c1) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  CardLockGuard lock(card, CardMutexSlot::DspCmd);
  if (lock.code() != 0) return lock.code();
  for (int32_t k = 0; k < count; k += kPvtFrameEntries) {
    const auto n = static_cast<uint16_t>(std::min(kPvtFrameEntries, count - k));
    if (const int32_t rc = dsp::DspBody<pvt_rows::kPvtTableFrame>(card, tableId, n, p + k, T + k, c3 + k, c2 + k,
                                                                  c1 + k);
        rc != 0) {
      return rc;
    }
  }
  return 0;
}

namespace {

// Checks 1 to 3 of every table call: card index, count, arrays.
int32_t CheckTableCall(int16_t card, int32_t count, std::initializer_list<const double*> arrays) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (count < 2) return ERR_COUNT_RANGE;
  for (const double* a : arrays) {
    if (a == nullptr) return ERR_NULL_ARG;
  }
  return 0;
}

// A computed table: announced and sent while the mutex is held, so that no
// other request falls between the announcement and the entries.
int32_t SendTable(int16_t card, uint16_t tableId, int32_t count, const double* p, const double* T,
                  const pvt::PvtCoeffs& c) {
  CardLockGuard lock(card, CardMutexSlot::DspCmd);
  if (lock.code() != 0) return lock.code();
  if (const int32_t rc = PvtTableBegin(card, tableId, static_cast<uint32_t>(count)); rc != 0) return rc;
  return PvtTableSend(card, tableId, count, p, T, c.c3(), c.c2(), c.c1());
}

}  // namespace

int32_t PvtTablePt(int16_t card, uint16_t tableId, int32_t count, const double* p, const double* T) {
  if (const int32_t rc = CheckTableCall(card, count, {p, T}); rc != 0) return rc;
  pvt::PvtCoeffs c;
  if (const int32_t rc = pvt::PvtComputePt(static_cast<size_t>(count), p, T, &c); rc != 0) return rc;
  return SendTable(card, tableId, count, p, T, c);
}

int32_t PvtTablePvt(int16_t card, uint16_t tableId, int32_t count, const double* p, const double* V,
                    const double* T) {
  if (const int32_t rc = CheckTableCall(card, count, {p, V, T}); rc != 0) return rc;
  pvt::PvtCoeffs c;
  if (const int32_t rc = pvt::PvtComputePvt(static_cast<size_t>(count), p, V, T, &c); rc != 0) return rc;
  return SendTable(card, tableId, count, p, T, c);
}

int32_t PvtTableComplete(int16_t card, uint16_t tableId, int32_t count, const double* p, const double* T,
                         double startVel, double endVel) {
  if (const int32_t rc = CheckTableCall(card, count, {p, T}); rc != 0) return rc;
  pvt::PvtCoeffs c;
  if (const int32_t rc = pvt::PvtComputeComplete(static_cast<size_t>(count), p, T, startVel, endVel, &c); rc != 0) {
    return rc;
  }
  return SendTable(card, tableId, count, p, T, c);
}

// The percent table streams through a fixed buffer: a first pass proves every
// chunk finite, so that nothing is announced for a table that would fail.
// The card is told the caller's count, although split pieces add entries.
int32_t PvtTablePercent(int16_t card, uint16_t tableId, int32_t count, const double* p, const double* T,
                        const double* percent, double startVel) {
  if (const int32_t rc = CheckTableCall(card, count, {p, T, percent}); rc != 0) return rc;
  const auto n = static_cast<size_t>(count);
  if (const int32_t rc = pvt::PvtCheckPercent(n, p, T, percent, startVel); rc != 0) return rc;
  const int32_t computed = pvt::PvtPercentRun(n, p, T, percent, startVel, [](const pvt::PvtChunk& c) {
    return pvt::PvtChunkFinite(c) ? 0 : ERR_PARAM_RANGE;
  });
  if (computed != 0) return computed;

  CardLockGuard lock(card, CardMutexSlot::DspCmd);
  if (lock.code() != 0) return lock.code();
  if (const int32_t rc = PvtTableBegin(card, tableId, static_cast<uint32_t>(count)); rc != 0) return rc;
  return pvt::PvtPercentRun(n, p, T, percent, startVel, [&](const pvt::PvtChunk& c) {
    return PvtTableSend(card, tableId, c.count, c.p, c.T, c.c3, c.c2, c.c1);
  });
}

int32_t CamTableGetDist(int16_t card, int32_t count, const int16_t* pCurveType, const TKeyPointParam* pKeyPointParam,
                        double masterPos, double* pDist) {
  if (const int32_t rc = CardCheckOpen(card); rc != 0) return rc;
  if (pCurveType == nullptr || pKeyPointParam == nullptr || pDist == nullptr) return ERR_NULL_ARG;
  cam::CamDist d{};
  if (const int32_t rc = cam::CamTableEval(count, pCurveType, pKeyPointParam, masterPos, &d); rc != 0) return rc;
  std::copy(d.begin(), d.end(), pDist);
  return 0;
}

}  // namespace zor
