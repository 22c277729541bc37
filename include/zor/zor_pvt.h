/**
 * @file zor_pvt.h
 * @brief PVT motion: axes that follow tables of points given by position and
 *        time, and the tables computed on the host.
 */
#ifndef ZOR_ZOR_PVT_H
#define ZOR_ZOR_PVT_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/**
 * @defgroup pvt PVT motion
 * @brief Put an axis into PVT mode, select its table, start axes together,
 *        loop, read progress; compute tables on the host and send them.
 *
 * The card stores the tables and runs them. An entry of a card table is a
 * point (position p at time T) with the cubic that leads to the next point:
 * p + c1 * tau + c2 * tau^2 + c3 * tau^3, tau the time since T; the last
 * entry's coefficients are 0. The four table calls compute the cubics from
 * simpler input, the whole table before anything is sent, then announce the
 * table and send its entries in requests of up to 13. The announcement takes
 * the first Dsp mailbox for itself and the entries hold it from their first
 * request to their last (the percentage table sends them in several such
 * runs, as it computes them), so other calls may come between the runs but
 * not between the requests of one. An input or a computation that fails sends
 * nothing; a request the card refuses ends the transfer and leaves the table
 * announced and partly filled. Axis and table numbers, loop counts, statuses and times
 * the card reports are passed as they are; only the card gives them a
 * meaning.
 *
 * Readers write their outputs only on success. Reading calls are traced when
 * trace group 11 is on.
 *
 * Reasons every call of this group can return:
 * - #ERR_CARD_INDEX: the card index is not 0..3.
 * - #ERR_NULL_ARG: a pointer argument is null.
 * - #ERR_DSPCMD_LOCK: the mutex of the first Dsp mailbox could not be taken.
 * - The channel reasons from 0x8000 (#ERR_CARD_NOT_OPEN, #ERR_DSP_TIMEOUT,
 *   #ERR_DSP_READ, ...).
 * - The card's own status when it refuses a request, passed on as it came.
 *
 * Reasons of the four table calls besides these:
 * - #ERR_COUNT_RANGE: fewer than two points.
 * - #ERR_PARAM_RANGE: a time step below 1e-6, or a value (position, time,
 *   velocity, start or end velocity, or a computed coefficient) that is not
 *   a finite number.
 * - #ERR_PVT_ALLOC: the work arrays could not be allocated.
 * @{
 */

/** @brief Reasons of the PVT calls. */
enum {
  ERR_AXNUM_RANGE = 64,  /**< An axis count is out of range. */
  ERR_PVT_PERCENT = 1138 /**< A percentage is outside 0..100. */
};

/**
 * @brief Puts an axis into PVT mode.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_PvtPrf(int16_t cardIndex, uint16_t axNo);
/**
 * @brief Selects the table an axis runs.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number.
 * @param[in] tableId   Table number.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_PvtTableSelect(int16_t cardIndex, uint16_t axNo, uint16_t tableId);
/**
 * @brief Starts several axes together.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNum     Axes to start, 1..270.
 * @param[in] pAxList   @p axNum axis numbers.
 * @retval 0 The card started the axes.
 * @retval ERR_AXNUM_RANGE @p axNum is outside 1..270; nothing is sent.
 */
ZOR_API ApiRtn ZOR_PvtStart(int16_t cardIndex, int16_t axNum, const uint16_t* pAxList);
/**
 * @brief Reads the progress of an axis: pairs of table number and time.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Axis number.
 * @param[out] pTableId  @p count table numbers.
 * @param[out] pTime     @p count times, each belonging to the table number of
 *                       the same index.
 * @param[in]  count     Pairs to read, 1..53.
 * @retval 0 The pairs were read.
 * @retval ERR_COUNT_RANGE @p count is outside 1..53; nothing is sent.
 */
ZOR_API ApiRtn ZOR_PvtGetStatus(int16_t cardIndex, uint16_t axNo, int16_t* pTableId, double* pTime, int16_t count);
/**
 * @brief Sets the loop count of an axis.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number.
 * @param[in] loop      Loop count, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_PvtSetLoop(int16_t cardIndex, uint16_t axNo, int32_t loop);
/**
 * @brief Reads the loops of an axis.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Axis number.
 * @param[out] pCurLoop  Current loop, as the card reports it.
 * @param[out] pLoop     Loop count set.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_PvtGetLoop(int16_t cardIndex, uint16_t axNo, uint32_t* pCurLoop, uint32_t* pLoop);

/**
 * @brief Computes and sends a table of parabolas chained from rest.
 *
 * The velocity at the first point is 0; each piece has a constant
 * acceleration and ends at the next point, the velocity running on
 * continuously. The velocity at the last point is what the chain leaves.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] tableId   Table number.
 * @param[in] count     Points, at least 2.
 * @param[in] p         @p count positions.
 * @param[in] T         @p count times, each at least 1e-6 after the one
 *                      before.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_PvtTablePt(int16_t cardIndex, uint16_t tableId, int32_t count, const double* p, const double* T);
/**
 * @brief Computes and sends a table of cubic pieces through given
 *        velocities.
 *
 * Each piece meets the positions and the velocities at both its ends.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] tableId   Table number.
 * @param[in] count     Points, at least 2.
 * @param[in] p         @p count positions.
 * @param[in] V         @p count velocities; the last is only the end velocity
 *                      of the last piece.
 * @param[in] T         @p count times, each at least 1e-6 after the one
 *                      before.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_PvtTablePvt(int16_t cardIndex, uint16_t tableId, int32_t count, const double* p, const double* V,
                               const double* T);
/**
 * @brief Computes and sends a table whose velocity changes take a share of
 *        each piece's time.
 *
 * Each piece k (point k to point k+1) ends with the velocity that meets its
 * end position from the velocity it starts with; percent[k+1] % of its time
 * goes to a linearly rising and falling acceleration, the rest runs at a
 * constant one. Such a piece is split into up to three cubics, so the card
 * receives more entries than @p count when pieces are split, while the
 * table is announced with @p count.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] tableId   Table number.
 * @param[in] count     Points, at least 2.
 * @param[in] p         @p count positions.
 * @param[in] T         @p count times, each at least 1e-6 after the one
 *                      before.
 * @param[in] percent   @p count percentages, 0..100; percent[0] is not used.
 * @param[in] startVel  Velocity at the first point.
 * @retval 0 The table was sent.
 * @retval ERR_PVT_PERCENT A percentage from percent[1] on is outside 0..100.
 */
ZOR_API ApiRtn ZOR_PvtTablePercent(int16_t cardIndex, uint16_t tableId, int32_t count, const double* p,
                                   const double* T, const double* percent, double startVel);
/**
 * @brief Computes and sends a clamped cubic spline through every point.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] tableId   Table number.
 * @param[in] count     Points, at least 2.
 * @param[in] p         @p count positions.
 * @param[in] T         @p count times, each at least 1e-6 after the one
 *                      before.
 * @param[in] startVel  Velocity at the first point.
 * @param[in] endVel    Velocity at the last point.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_PvtTableComplete(int16_t cardIndex, uint16_t tableId, int32_t count, const double* p,
                                    const double* T, double startVel, double endVel);

/** @} */

#endif
