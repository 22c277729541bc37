/* PVT motion: axes that follow tables of points given by position and time,
 * and the tables computed on the host from positions, times, velocities or
 * percentages.  An entry carries the cubic to the next point:
 * p + c1 * tau + c2 * tau^2 + c3 * tau^3, tau the time since the entry's T. */
#ifndef ZOR_ZOR_PVT_H
#define ZOR_ZOR_PVT_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

enum {
  ERR_AXNUM_RANGE = 64,   /* an axis count out of range */
  ERR_PVT_PERCENT = 1138  /* a percentage outside 0 to 100 */
};

ZOR_API ApiRtn ZOR_PvtPrf(int16_t cardIndex, uint16_t axNo);
ZOR_API ApiRtn ZOR_PvtTableSelect(int16_t cardIndex, uint16_t axNo, uint16_t tableId);
/* Starts axNum (1 to 270) axes together. */
ZOR_API ApiRtn ZOR_PvtStart(int16_t cardIndex, int16_t axNum, const uint16_t* pAxList);
/* count (1 to 53) pairs of table number and time. */
ZOR_API ApiRtn ZOR_PvtGetStatus(int16_t cardIndex, uint16_t axNo, int16_t* pTableId, double* pTime, int16_t count);
ZOR_API ApiRtn ZOR_PvtSetLoop(int16_t cardIndex, uint16_t axNo, int32_t loop);
ZOR_API ApiRtn ZOR_PvtGetLoop(int16_t cardIndex, uint16_t axNo, uint32_t* pCurLoop, uint32_t* pLoop);

/* Table computation.  count (at least 2) points; times increase by at least
 * 1e-6; every value a finite number.  A table is computed whole before it is
 * announced to the card: an input or computation that fails sends nothing. */
/* Parabolas chained from rest. */
ZOR_API ApiRtn ZOR_PvtTablePt(int16_t cardIndex, uint16_t tableId, int32_t count, const double* p, const double* T);
/* Cubic Hermite pieces through the given velocities. */
ZOR_API ApiRtn ZOR_PvtTablePvt(int16_t cardIndex, uint16_t tableId, int32_t count, const double* p, const double* V,
                               const double* T);
/* Pieces whose velocity change takes percent[k+1] % (0 to 100) of piece k's
 * time with a linearly rising and falling acceleration; split pieces add
 * points, so the table receives more entries than count (the card is told
 * count). */
ZOR_API ApiRtn ZOR_PvtTablePercent(int16_t cardIndex, uint16_t tableId, int32_t count, const double* p,
                                   const double* T, const double* percent, double startVel);
/* Clamped cubic spline through every point, with startVel and endVel as the
 * velocities at both ends. */
ZOR_API ApiRtn ZOR_PvtTableComplete(int16_t cardIndex, uint16_t tableId, int32_t count, const double* p,
                                    const double* T, double startVel, double endVel);

#endif
