// PVT table transfer and the table calls around the host computations.
#include "axis/pvt.h"

#include "axis/pvt_calc.h"
#include "axis/pvt_rows.h"
#include "channel/card.h"
#include "channel/lock.h"
#include "request/chunks.h"

namespace zor {

namespace {

using pvt_rows::kPvtFrameEntries;

// Announces table tableId with count entries.
int32_t PvtTableBegin(int16_t card, uint16_t tableId, uint32_t count) {
  return dsp::DspBody<pvt_rows::kPvtTableBegin>(card, tableId, count);
}

// count entries in frames of kPvtFrameEntries, under one hold of the DspCmd
// mutex; the caller has checked the card.  The first failing frame ends it
// (the earlier frames stay with the card).
int32_t PvtTableSend(int16_t card, uint16_t tableId, int32_t count, const double* p, const double* T,
                     const double* c3, const double* c2, const double* c1) {
  CardLockGuard lock(card, CardMutexSlot::DspCmd);
  if (lock.code() != 0) return lock.code();
  return dsp::ForEachChunk(count, kPvtFrameEntries, [&](const dsp::Chunk& c) {
    const auto k = static_cast<size_t>(c.start);
    return dsp::DspBody<pvt_rows::kPvtTableFrame>(card, tableId, static_cast<uint16_t>(c.n), p + k, T + k, c3 + k,
                                                  c2 + k, c1 + k);
  });
}

// Checks 1 to 3 of every table call: card index, count, arrays.
int32_t CheckTableCall(int16_t card, int32_t count, std::initializer_list<const double*> arrays) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (count < 2) return ERR_COUNT_RANGE;
  for (const double* a : arrays) {
    if (a == nullptr) return ERR_NULL_ARG;
  }
  return 0;
}

// A table announced with count entries, then its entries sent by send().
// The announcement and each send take the mutex for themselves: other
// requests may come between them, none between the frames of one send.
template <class Send>
int32_t SendTable(int16_t card, uint16_t tableId, int32_t count, const Send& send) {
  if (const int32_t rc = PvtTableBegin(card, tableId, static_cast<uint32_t>(count)); rc != 0) return rc;
  return send();
}

// A computed table.
int32_t SendTable(int16_t card, uint16_t tableId, int32_t count, const double* p, const double* T,
                  const pvt::PvtCoeffs& c) {
  return SendTable(card, tableId, count,
                   [&] { return PvtTableSend(card, tableId, count, p, T, c.c3(), c.c2(), c.c1()); });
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

  return SendTable(card, tableId, count, [&] {
    return pvt::PvtPercentRun(n, p, T, percent, startVel, [&](const pvt::PvtChunk& c) {
      return PvtTableSend(card, tableId, c.count, c.p, c.T, c.c3, c.c2, c.c1);
    });
  });
}

}  // namespace zor
