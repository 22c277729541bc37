/**
 * @file zor_pt.h
 * @brief Point-time packets: systems of axes that the card moves through a
 *        stream of motion points a fixed time apart.
 */
#ifndef ZOR_ZOR_PT_H
#define ZOR_ZOR_PT_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/**
 * @defgroup pt Point-time packets
 * @brief Set up a packet system, stream motion and output points to it, run
 *        it and read its state.
 *
 * A packet system (sysNo, passed to the card) is a group of axes that the
 * card moves through a stream of motion points: each point gives one
 * position per axis, reached a time T after the point before it, and a point
 * type. Digital-output points can be put between motion points. The card
 * holds the systems and their point buffers and plays them; before it sends
 * motion points the library reads the system's state and checks the points
 * on the host. The host handles systems of up to #PT_PACK_AX_MAX axes.
 *
 * Modes, stop types, output numbers, statuses and errors are passed to the
 * card, or reported by it, as they are; only the card gives them a meaning.
 * Readers write their outputs only on success. Reading calls are traced when
 * trace group 2 is on.
 *
 * Reasons every call of this group can return:
 * - #ERR_CARD_INDEX: the card index is not 0..3.
 * - #ERR_NULL_ARG: a pointer argument is null.
 * - #ERR_DSPCMD_LOCK: the mutex of the first Dsp mailbox could not be taken.
 * - The channel reasons from 0x8000 (#ERR_CARD_NOT_OPEN, #ERR_DSP_TIMEOUT,
 *   #ERR_DSP_READ, ...).
 * - The card's own status when it refuses a request, passed on as it came.
 * @{
 */

/** @brief Limits and reasons of the point-time packets. */
enum {
  PT_PACK_AX_MAX = 16,      /**< Axes of a system the host handles. */
  PT_PACK_POINTS_MAX = 256, /**< Motion points of one ZOR_AddMotionPointPtPack call. */

  ERR_PTPACK_SPACE = 240,     /**< The system has fewer free point places on the card than the call's points. */
  ERR_PTPACK_POS_RANGE = 259, /**< An absolute position lies outside -2147483647..2147483647. */
  ERR_PTPACK_DATA_NUM = 1441  /**< The point count is outside 1..256. */
};

/**
 * @brief Sets up a packet system.
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] sysNo      System number, passed to the card.
 * @param[in] pMaskcmdNo @p maxAxNum words, passed to the card; may be null
 *                       when @p maxAxNum is 0 or less.
 * @param[in] maxAxNum   Entries of @p pMaskcmdNo, up to 269; 0 or less sends
 *                       none.
 * @retval 0 The card set the system up.
 * @retval ERR_COUNT_RANGE @p maxAxNum is above 269; nothing is sent.
 */
ZOR_API ApiRtn ZOR_SetupPtPackSys(int16_t cardIndex, uint16_t sysNo, const uint16_t* pMaskcmdNo, int16_t maxAxNum);
/**
 * @brief Deletes a packet system.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] sysNo     System number, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_DeletePtPackSys(int16_t cardIndex, uint16_t sysNo);
/**
 * @brief Sets how the positions of the system's motion points are given.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] sysNo     System number, passed to the card.
 * @param[in] incMode   0: absolute positions; any other value: each position
 *                      relative to the one before (the first to the system's
 *                      last position). ZOR_AddMotionPointPtPack reads the mode
 *                      back from the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_SetPtPackIncMode(int16_t cardIndex, uint16_t sysNo, uint16_t incMode);
/**
 * @brief Reads the position mode of a system.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  sysNo     System number, passed to the card.
 * @param[out] pIncMode  0 absolute, other values incremental (see
 *                       ZOR_SetPtPackIncMode).
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GetPtPackIncMode(int16_t cardIndex, uint16_t sysNo, uint16_t* pIncMode);
/**
 * @brief Switches on a system's no-data protection, which the card runs.
 *
 * Reads the system's axis count from the card, then sends one threshold per
 * axis; both under one hold of the mailbox.
 *
 * @param[in] cardIndex    Card number, 0..3.
 * @param[in] sysNo        System number, passed to the card.
 * @param[in] thresholdVel One velocity threshold per axis of the system,
 *                         passed to the card.
 * @retval 0 The card took the thresholds.
 * @retval ERR_DSP_READ The card reports more than #PT_PACK_AX_MAX axes;
 *                      the thresholds are not sent.
 */
ZOR_API ApiRtn ZOR_EnablePtPackNoDataProtect(int16_t cardIndex, uint16_t sysNo, const double* thresholdVel);
/**
 * @brief Switches off a system's no-data protection.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] sysNo     System number, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_DisablePtPackNoDataProtect(int16_t cardIndex, uint16_t sysNo);
/**
 * @brief Reads a system's no-data protection.
 *
 * @param[in]  cardIndex    Card number, 0..3.
 * @param[in]  sysNo        System number, passed to the card.
 * @param[out] enSts        Enable state, as the card reports it.
 * @param[out] thresholdVel One threshold per axis as the card counts them;
 *                          must hold one value per axis of the system (at
 *                          most #PT_PACK_AX_MAX).
 * @retval 0 The state was read.
 * @retval ERR_DSP_READ The card reports more than #PT_PACK_AX_MAX thresholds;
 *                      nothing is written.
 */
ZOR_API ApiRtn ZOR_GetPtPackNoDataProtectStatus(int16_t cardIndex, uint16_t sysNo, uint16_t* enSts,
                                                double* thresholdVel);

/**
 * @brief Adds motion points to a system.
 *
 * Checks, in this order, before anything is sent: the pointers, @p T, the
 * point count, the point types, the card index. Then, under one hold of the
 * mailbox, reads the system's state (free places, axes, position mode, each
 * axis's velocity limit and last position) and its axes' current
 * velocities, checks the points, and sends each point's type with its
 * absolute positions (a system of no axes: the type alone) in frames that
 * fill one request each. A frame the card refuses ends the call;
 * the frames before it stay queued on the card.
 *
 * The velocity check runs point by point from the current velocities, with
 * d the point's displacement on an axis: type 0 sets the velocity to
 * 2 * d / T less the velocity before; type 1 to d / T; type 2 to 0 and
 * checks 2 * d / T. The velocity times 1000 must not exceed the axis's limit
 * as the card reports it.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] sysNo     System number, passed to the card.
 * @param[in] pPos      @p dataNum rows of one position per axis of the
 *                      system (row j is point j), absolute or incremental
 *                      by the system's mode.
 * @param[in] pType     @p dataNum point types, 0..2.
 * @param[in] T         Time from one point to the next, 0.001..1e9.
 * @param[in] dataNum   Points, 1..#PT_PACK_POINTS_MAX.
 * @retval 0 Every point was sent.
 * @retval ERR_PARAM_RANGE @p T is outside 0.001..1e9 or not a number.
 * @retval ERR_PTPACK_DATA_NUM @p dataNum is outside 1..256.
 * @retval ERR_TYPE_RANGE A point type is above 2.
 * @retval ERR_DSP_READ The card reports a system of more than #PT_PACK_AX_MAX
 *                      axes (a system of no axes takes the point types
 *                      alone).
 * @retval ERR_PTPACK_SPACE The system has fewer free places than @p dataNum.
 * @retval ERR_PTPACK_POS_RANGE An absolute position is out of range.
 * @retval ERR_VEL_RANGE A point's velocity exceeds its axis's limit.
 */
ZOR_API ApiRtn ZOR_AddMotionPointPtPack(int16_t cardIndex, uint16_t sysNo, const double* pPos, const uint16_t* pType,
                                        double T, uint16_t dataNum);
/**
 * @brief Adds a digital-output point to a system's stream.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] sysNo     System number, passed to the card.
 * @param[in] DONo      Output number, passed to the card.
 * @param[in] dotype    Output type, passed to the card.
 * @param[in] dolevel   Output level, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_AddDoPointPtPack(int16_t cardIndex, uint16_t sysNo, uint16_t DONo, uint16_t dotype,
                                    uint16_t dolevel);

/**
 * @brief Starts a system.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] sysNo     System number, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_StartPtPack(int16_t cardIndex, uint16_t sysNo);
/**
 * @brief Stops a system.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] sysNo     System number, passed to the card.
 * @param[in] type      Stop type, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_StopPtPack(int16_t cardIndex, uint16_t sysNo, uint16_t type);
/**
 * @brief Clears a system's data on the card.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] sysNo     System number, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_ClrPtPackData(int16_t cardIndex, uint16_t sysNo);
/**
 * @brief Clears a system's error on the card.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] sysNo     System number, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_ClrPtPackError(int16_t cardIndex, uint16_t sysNo);
/**
 * @brief Reads a system's free point places on the card.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  sysNo     System number, passed to the card.
 * @param[out] pSpace    Free point places, as the card reports them.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GetPtPackRestSpace(int16_t cardIndex, uint16_t sysNo, uint16_t* pSpace);
/**
 * @brief Reads a system's status.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  sysNo     System number, passed to the card.
 * @param[out] pStatus   Status, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GetPtPackStatus(int16_t cardIndex, uint16_t sysNo, uint16_t* pStatus);
/**
 * @brief Reads a system's error.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  sysNo     System number, passed to the card.
 * @param[out] err       Error, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GetPtPackError(int16_t cardIndex, uint16_t sysNo, uint16_t* err);
/**
 * @brief Reads a system's arrival state.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  sysNo     System number, passed to the card.
 * @param[out] pSts      Arrival state, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GetPtPackArrivalSts(int16_t cardIndex, uint16_t sysNo, uint16_t* pSts);

/** @} */

#endif
