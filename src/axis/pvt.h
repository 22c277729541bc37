// PVT tables: transfer to the card and the four table computations.
#pragma once
#include <cstdint>

#include "zor/zor_pvt.h"

namespace zor {

// The table calls: checks, the whole computation, then the announcement and
// the entries, each entry transfer under one hold of the DspCmd mutex.  Raw
// results.
int32_t PvtTablePt(int16_t card, uint16_t tableId, int32_t count, const double* p, const double* T);
int32_t PvtTablePvt(int16_t card, uint16_t tableId, int32_t count, const double* p, const double* V,
                    const double* T);
int32_t PvtTablePercent(int16_t card, uint16_t tableId, int32_t count, const double* p, const double* T,
                        const double* percent, double startVel);
int32_t PvtTableComplete(int16_t card, uint16_t tableId, int32_t count, const double* p, const double* T,
                         double startVel, double endVel);

}  // namespace zor
