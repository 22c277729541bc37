/**
 * @file zor_ptps.h
 * @brief Ptps moves: single-axis point-to-point moves with a begin and an end
 *        velocity and optional slow stretches after the start and before the
 *        stop.
 */
#ifndef ZOR_ZOR_PTPS_H
#define ZOR_ZOR_PTPS_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/**
 * @defgroup ptps Ptps moves
 * @brief Select the Ptps profile for an axis, set its velocities and motion
 *        parameters, start and change a move, read the parameters back.
 *
 * A Ptps move runs from a begin velocity to an end velocity and may have a
 * slow stretch after the start (up to startSlowPos at startSlowVel), before
 * the stop (from stopSlowPos at stopSlowVel), or both. The card plans and
 * runs the profile: every value, the axis number and posType included, is
 * passed to it unchecked, and only the card gives it a meaning. Each call is
 * one request on the first Dsp mailbox.
 *
 * Readers write their outputs only on success. Reading calls are traced when
 * trace group 18 is on.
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

/**
 * @brief Puts an axis into the Ptps profile.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_PrfPtps(int16_t cardIndex, uint16_t axNo);
/**
 * @brief Sets the begin velocity of an axis's Ptps moves.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number.
 * @param[in] beginVel  Begin velocity.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_SetPtpsBeginVel(int16_t cardIndex, uint16_t axNo, double beginVel);
/**
 * @brief Sets the end velocity of an axis's Ptps moves.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number.
 * @param[in] endVel    End velocity.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_SetPtpsEndVel(int16_t cardIndex, uint16_t axNo, double endVel);
/**
 * @brief Sets the target velocity, acceleration and deceleration of an
 *        axis's Ptps moves.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number.
 * @param[in] tgtVel    Target velocity.
 * @param[in] acc       Acceleration.
 * @param[in] dec       Deceleration.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_SetPtpsMovePara(int16_t cardIndex, uint16_t axNo, double tgtVel, double acc, double dec);
/**
 * @brief Sets the extended motion parameters of an axis's Ptps moves:
 *        separate start, stop and target accelerations.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number.
 * @param[in] tgtVel    Target velocity.
 * @param[in] startAcc  Start acceleration.
 * @param[in] stopDec   Stop deceleration.
 * @param[in] tgtAcc    Target acceleration.
 * @param[in] tgtDec    Target deceleration.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_SetPtpsMoveParaEx(int16_t cardIndex, uint16_t axNo, double tgtVel, double startAcc, double stopDec,
                                     double tgtAcc, double tgtDec);

/**
 * @brief Starts a plain Ptps move.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number.
 * @param[in] tgtPos    Target position.
 * @param[in] posType   Position type, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_StartPtpsMove(int16_t cardIndex, uint16_t axNo, double tgtPos, uint16_t posType);
/**
 * @brief Starts a Ptps move with a slow stretch after the start.
 *
 * @param[in] cardIndex    Card number, 0..3.
 * @param[in] axNo         Axis number.
 * @param[in] tgtPos       Target position.
 * @param[in] startSlowPos End of the slow stretch after the start.
 * @param[in] startSlowVel Velocity of that stretch.
 * @param[in] posType      Position type, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_StartPtpsMoveA(int16_t cardIndex, uint16_t axNo, double tgtPos, double startSlowPos,
                                  double startSlowVel, uint16_t posType);
/**
 * @brief Starts a Ptps move with a slow stretch before the stop.
 *
 * @param[in] cardIndex   Card number, 0..3.
 * @param[in] axNo        Axis number.
 * @param[in] tgtPos      Target position.
 * @param[in] stopSlowPos Start of the slow stretch before the stop.
 * @param[in] stopSlowVel Velocity of that stretch.
 * @param[in] posType     Position type, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_StartPtpsMoveD(int16_t cardIndex, uint16_t axNo, double tgtPos, double stopSlowPos,
                                  double stopSlowVel, uint16_t posType);
/**
 * @brief Starts a Ptps move with slow stretches after the start and before
 *        the stop.
 *
 * @param[in] cardIndex    Card number, 0..3.
 * @param[in] axNo         Axis number.
 * @param[in] tgtPos       Target position.
 * @param[in] startSlowPos End of the slow stretch after the start.
 * @param[in] startSlowVel Velocity of that stretch.
 * @param[in] stopSlowPos  Start of the slow stretch before the stop.
 * @param[in] stopSlowVel  Velocity of that stretch.
 * @param[in] posType      Position type, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_StartPtpsMoveM(int16_t cardIndex, uint16_t axNo, double tgtPos, double startSlowPos,
                                  double startSlowVel, double stopSlowPos, double stopSlowVel, uint16_t posType);

/**
 * @brief Changes the target position of a running Ptps move.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number.
 * @param[in] tgtPos    New target position.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_UpdatePtpsMovePos(int16_t cardIndex, uint16_t axNo, double tgtPos);
/**
 * @brief Changes the target velocity of a running Ptps move.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number.
 * @param[in] tgtVel    New target velocity.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_UpdatePtpsMoveVel(int16_t cardIndex, uint16_t axNo, double tgtVel);
/**
 * @brief Changes the target velocity, acceleration and deceleration of a
 *        running Ptps move.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number.
 * @param[in] tgtVel    New target velocity.
 * @param[in] acc       New acceleration.
 * @param[in] dec       New deceleration.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_UpdatePtpsMovePara(int16_t cardIndex, uint16_t axNo, double tgtVel, double acc, double dec);
/**
 * @brief Changes the target position and the slow stretch before the stop of
 *        a running Ptps move.
 *
 * @param[in] cardIndex   Card number, 0..3.
 * @param[in] axNo        Axis number.
 * @param[in] tgtPos      New target position.
 * @param[in] stopSlowPos New start of the slow stretch before the stop.
 * @param[in] stopSlowVel New velocity of that stretch.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_UpdatePtpsMoveD(int16_t cardIndex, uint16_t axNo, double tgtPos, double stopSlowPos,
                                   double stopSlowVel);

/**
 * @brief Reads the begin velocity of an axis's Ptps moves.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Axis number.
 * @param[out] pBeginVel Begin velocity.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GetPtpsBeginVel(int16_t cardIndex, uint16_t axNo, double* pBeginVel);
/**
 * @brief Reads the end velocity of an axis's Ptps moves.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Axis number.
 * @param[out] pEndVel   End velocity.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GetPtpsEndVel(int16_t cardIndex, uint16_t axNo, double* pEndVel);
/**
 * @brief Reads the target velocity, acceleration and deceleration of an
 *        axis's Ptps moves.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Axis number.
 * @param[out] pTgtVel   Target velocity.
 * @param[out] pAcc      Acceleration.
 * @param[out] pDec      Deceleration.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GetPtpsMovePara(int16_t cardIndex, uint16_t axNo, double* pTgtVel, double* pAcc, double* pDec);
/**
 * @brief Reads the extended motion parameters of an axis's Ptps moves.
 *
 * The trace record of this call carries the name of ZOR_GetPtpsMovePara.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Axis number.
 * @param[out] pTgtVel   Target velocity.
 * @param[out] pStartAcc Start acceleration.
 * @param[out] pStopDec  Stop deceleration.
 * @param[out] pTgtAcc   Target acceleration.
 * @param[out] pTgtDec   Target deceleration.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GetPtpsMoveParaEx(int16_t cardIndex, uint16_t axNo, double* pTgtVel, double* pStartAcc,
                                     double* pStopDec, double* pTgtAcc, double* pTgtDec);

/** @} */

#endif
