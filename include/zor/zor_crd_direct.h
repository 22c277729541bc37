/**
 * @file zor_crd_direct.h
 * @brief Direct coordinated moves of up to 16 axes, and multi-axis
 *        interpolation groups.
 */
#ifndef ZOR_ZOR_CRD_DIRECT_H
#define ZOR_ZOR_CRD_DIRECT_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/* ERR_CRD_INDEX, ERR_CRD_SEGMENT and ERR_CRD_DIR are the coordinate
 * systems' codes. */
#include "zor/zor_crd.h"

/**
 * @defgroup crd_direct Direct moves and multi-axis groups
 * @brief Start one coordinated move at once, without a look-ahead window;
 *        run buffered linear interpolation of 2 to 16 axes on the card.
 *
 * A direct move (ZOR_MoveCrdLine and the arc calls) starts one coordinated
 * move of up to 16 axes: a straight move, or an arc through which the first
 * two or three axes travel while further axes move linearly with it. For an
 * arc the library reads the axes' current positions from the card, computes
 * the arc and sends the card a complete arc description, all under one hold
 * of the first Dsp mailbox. An arc call whose arguments fail a check sends
 * nothing; one whose computed points or geometry fail (they come from the
 * positions read) has sent only the position read. The move channel moveCrdNo, the velocities, accelerations
 * and decelerations and smoothCoef are passed to the card unchecked. The arc
 * calls accept the position types #MOVECRD_POS_ABS and #MOVECRD_POS_REL;
 * ZOR_MoveCrdLine passes posType to the card as it is.
 *
 * A multi-axis group (groupNo 0..15) is a buffered linear interpolation that
 * the card plans and runs. The library keeps only each group's axis count,
 * set by an accepted set-up and cleared by an accepted delete; it sizes the
 * end points of a line move and the positions of a trajectory read (none
 * before a set-up or after a delete). Stop and position types, ratios, blend
 * values, input and output numbers, types and levels, wait times and
 * statuses are passed to the card, or reported by it, as they are; only the
 * card gives them a meaning. The group readers are traced when trace group 3
 * is on; ZOR_MoveCrdGetVel and ZOR_MultiGetTrajPos are not traced.
 *
 * Readers write their outputs only on success.
 *
 * Reasons every call of this group can return:
 * - #ERR_CARD_INDEX: the card index is not 0..3.
 * - #ERR_NULL_ARG: a pointer argument is null.
 * - #ERR_CRD_INDEX (group calls): groupNo is not 0..15; checked after the
 *   card index.
 * - #ERR_DSPCMD_LOCK: the mutex of the first Dsp mailbox could not be taken.
 * - The channel reasons from 0x8000 (#ERR_CARD_NOT_OPEN, #ERR_DSP_TIMEOUT,
 *   #ERR_DSP_READ, ...).
 * - The card's own status when it refuses a request, passed on as it came.
 *
 * Reasons of every arc call besides these:
 * - #ERR_CRD_SEGMENT: a target, centre, middle point, height or radius
 *   outside the 32-bit integer range, an angle outside -1e9..1e9, or a turn
 *   count outside 0..1e8.
 * - #ERR_MOVECRD_GEOMETRY: the arc cannot be made from the points given.
 * @{
 */

/** @brief Reasons of the direct moves. */
enum {
  ERR_MOVECRD_GEOMETRY = 0x5B2, /**< The arc cannot be made from the points given. */
  ERR_MOVECRD_ARC_DIM = 0x5B3   /**< The arc's dimension is not 2 or 3. */
};

/** @brief Position types of the direct moves: how the end values are read. */
enum {
  MOVECRD_POS_ABS = 0, /**< End values are absolute positions. */
  MOVECRD_POS_REL = 1  /**< End values are relative to the axes' current positions. */
};

/**
 * @brief Starts a straight coordinated move.
 *
 * Sends the values unchanged, posType included.
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] moveCrdNo  Move channel.
 * @param[in] pAxArray   @p axNum axis numbers.
 * @param[in] axNum      Axes; a count the request cannot hold (above 51) is
 *                       refused.
 * @param[in] pEndPos    @p axNum end values, one per axis.
 * @param[in] trajVel    Path velocity.
 * @param[in] trajAcc    Path acceleration.
 * @param[in] trajDec    Path deceleration.
 * @param[in] smoothCoef Smoothing coefficient.
 * @param[in] posType    Position type, passed to the card as it is.
 * @retval 0 The move was sent.
 * @retval ERR_COUNT_RANGE @p axNum is above 51; nothing is sent.
 */
ZOR_API ApiRtn ZOR_MoveCrdLine(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray, int16_t axNum,
                               const double* pEndPos, double trajVel, double trajAcc, double trajDec,
                               uint16_t smoothCoef, uint16_t posType);
/**
 * @brief Starts an arc from the current position through a middle point to
 *        an end point.
 *
 * The first @p arcDimension axes travel the arc; further axes move linearly
 * with it (with @p arcDimension 2 and more than two axes, the third rises
 * along the arc's axis). @p turn whole circles are added to the arc.
 *
 * @param[in] cardIndex    Card number, 0..3.
 * @param[in] moveCrdNo    Move channel.
 * @param[in] pAxArray     @p axNum axis numbers.
 * @param[in] axNum        Axes, @p arcDimension..16.
 * @param[in] pMidPos      @p arcDimension values: the middle point, absolute
 *                         or relative by @p posType.
 * @param[in] pEndPos      @p axNum end values, absolute or relative by
 *                         @p posType.
 * @param[in] turn         Whole turns added, 0..1e8.
 * @param[in] trajVel      Path velocity.
 * @param[in] trajAcc      Path acceleration.
 * @param[in] trajDec      Path deceleration.
 * @param[in] smoothCoef   Smoothing coefficient.
 * @param[in] arcDimension Axes of the arc, 2 or 3.
 * @param[in] posType      #MOVECRD_POS_ABS or #MOVECRD_POS_REL.
 * @retval 0 The arc was sent.
 * @retval ERR_COUNT_RANGE @p axNum is outside @p arcDimension..16.
 * @retval ERR_MOVECRD_ARC_DIM @p arcDimension is not 2 or 3.
 * @retval ERR_TYPE_RANGE @p posType is not 0 or 1.
 */
ZOR_API ApiRtn ZOR_MoveCrdArcThreePoint(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray,
                                        int16_t axNum, const double* pMidPos, const double* pEndPos, int32_t turn,
                                        double trajVel, double trajAcc, double trajDec, uint16_t smoothCoef,
                                        uint16_t arcDimension, int16_t posType);
/**
 * @brief Starts a planar arc over the first two axes by its centre.
 *
 * The radius runs from the start's distance to the centre to the end's (a
 * spiral when they differ). A third axis rises along the arc's axis, further
 * axes move linearly with it. An arc whose end lies on its start (closer
 * than 1e-6, whatever the turns) or that is too short is sent as a straight
 * move with the caller's values.
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] moveCrdNo  Move channel.
 * @param[in] pAxArray   @p axNum axis numbers.
 * @param[in] axNum      Axes, 2..16.
 * @param[in] pCenterPos Two values: the centre, relative to the current
 *                       position whatever @p posType says.
 * @param[in] pEndPos    @p axNum end values, absolute or relative by
 *                       @p posType.
 * @param[in] dir        1 turns about +z (right-hand rule), -1 about -z.
 * @param[in] turn       Whole turns added, 0..1e8.
 * @param[in] trajVel    Path velocity.
 * @param[in] trajAcc    Path acceleration.
 * @param[in] trajDec    Path deceleration.
 * @param[in] smoothCoef Smoothing coefficient.
 * @param[in] posType    #MOVECRD_POS_ABS or #MOVECRD_POS_REL.
 * @retval 0 The arc was sent.
 * @retval ERR_CRD_DIR @p dir is not 1 or -1.
 * @retval ERR_COUNT_RANGE @p axNum is outside 2..16.
 * @retval ERR_TYPE_RANGE @p posType is not 0 or 1.
 */
ZOR_API ApiRtn ZOR_MoveCrdArcCenter(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray, int16_t axNum,
                                    const double* pCenterPos, const double* pEndPos, int16_t dir, int32_t turn,
                                    double trajVel, double trajAcc, double trajDec, uint16_t smoothCoef,
                                    int16_t posType);
/**
 * @brief Starts a planar arc over the first two axes by its radius.
 *
 * A third axis rises along the arc's axis, further axes move linearly with
 * it.
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] moveCrdNo  Move channel.
 * @param[in] pAxArray   @p axNum axis numbers.
 * @param[in] axNum      Axes, 2..16.
 * @param[in] radius     Radius: above 0 the arc of at most half a turn, below
 *                       0 the longer one.
 * @param[in] pEndPos    @p axNum end values, absolute or relative by
 *                       @p posType.
 * @param[in] dir        1 turns about +z (right-hand rule), -1 about -z.
 * @param[in] turn       Whole turns added, 0..1e8.
 * @param[in] trajVel    Path velocity.
 * @param[in] trajAcc    Path acceleration.
 * @param[in] trajDec    Path deceleration.
 * @param[in] smoothCoef Smoothing coefficient.
 * @param[in] posType    #MOVECRD_POS_ABS or #MOVECRD_POS_REL.
 * @retval 0 The arc was sent.
 * @retval ERR_CRD_DIR @p dir is not 1 or -1.
 * @retval ERR_COUNT_RANGE @p axNum is outside 2..16.
 * @retval ERR_TYPE_RANGE @p posType is not 0 or 1.
 */
ZOR_API ApiRtn ZOR_MoveCrdArcRadius(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray, int16_t axNum,
                                    double radius, const double* pEndPos, int16_t dir, int32_t turn, double trajVel,
                                    double trajAcc, double trajDec, uint16_t smoothCoef, int16_t posType);
/**
 * @brief Starts a planar arc over two axes by its centre and swept angle.
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] moveCrdNo  Move channel.
 * @param[in] pAxArray   Two axis numbers.
 * @param[in] pCenterPos Two values: the centre, relative to the current
 *                       position.
 * @param[in] angle      Swept angle in radians: above 0 about +z (right-hand
 *                       rule), below 0 about -z.
 * @param[in] trajVel    Path velocity.
 * @param[in] trajAcc    Path acceleration.
 * @param[in] trajDec    Path deceleration.
 * @param[in] smoothCoef Smoothing coefficient.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MoveCrdArcAngle(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray,
                                   const double* pCenterPos, double angle, double trajVel, double trajAcc,
                                   double trajDec, uint16_t smoothCoef);
/**
 * @brief Starts an arc, helix or spiral in space over the first three axes by
 *        its centre and a normal.
 *
 * The radius runs from the start's distance to the centre to the end's (a
 * spiral when they differ); further axes move linearly with it. An arc whose
 * end lies on its start (closer than 1e-6, whatever the turns) or that is too
 * short is sent as a straight move with the caller's values.
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] moveCrdNo  Move channel.
 * @param[in] pAxArray   @p axNum axis numbers.
 * @param[in] axNum      Axes, 3..16.
 * @param[in] pCenterPos Three values: the centre, relative to the current
 *                       position whatever @p posType says.
 * @param[in] pEndPos    @p axNum end values, absolute or relative by
 *                       @p posType.
 * @param[in] pNormal    Three values: the normal, the direction of turning
 *                       (right-hand rule).
 * @param[in] height     Rise along the arc's axis per turn.
 * @param[in] turn       Whole turns added, 0..1e8.
 * @param[in] trajVel    Path velocity.
 * @param[in] trajAcc    Path acceleration.
 * @param[in] trajDec    Path deceleration.
 * @param[in] smoothCoef Smoothing coefficient.
 * @param[in] posType    #MOVECRD_POS_ABS or #MOVECRD_POS_REL.
 * @retval 0 The move was sent.
 * @retval ERR_COUNT_RANGE @p axNum is outside 3..16.
 * @retval ERR_TYPE_RANGE @p posType is not 0 or 1.
 */
ZOR_API ApiRtn ZOR_MoveCrdArc3DCenter(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray,
                                      int16_t axNum, const double* pCenterPos, const double* pEndPos,
                                      const double* pNormal, double height, int32_t turn, double trajVel,
                                      double trajAcc, double trajDec, uint16_t smoothCoef, int16_t posType);
/**
 * @brief Starts an arc or helix in space over the first three axes by its
 *        radius and a normal.
 *
 * Further axes move linearly with it.
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] moveCrdNo  Move channel.
 * @param[in] pAxArray   @p axNum axis numbers.
 * @param[in] axNum      Axes, 3..16.
 * @param[in] radius     Radius: above 0 the arc of at most half a turn, below
 *                       0 the longer one.
 * @param[in] pEndPos    @p axNum end values, absolute or relative by
 *                       @p posType.
 * @param[in] pNormal    Three values: the normal, the direction of turning
 *                       (right-hand rule).
 * @param[in] height     Rise along the normal per turn.
 * @param[in] turn       Whole turns added, 0..1e8.
 * @param[in] trajVel    Path velocity.
 * @param[in] trajAcc    Path acceleration.
 * @param[in] trajDec    Path deceleration.
 * @param[in] smoothCoef Smoothing coefficient.
 * @param[in] posType    #MOVECRD_POS_ABS or #MOVECRD_POS_REL.
 * @retval 0 The move was sent.
 * @retval ERR_COUNT_RANGE @p axNum is outside 3..16.
 * @retval ERR_TYPE_RANGE @p posType is not 0 or 1.
 */
ZOR_API ApiRtn ZOR_MoveCrdArc3DRadius(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray,
                                      int16_t axNum, double radius, const double* pEndPos, const double* pNormal,
                                      double height, int32_t turn, double trajVel, double trajAcc, double trajDec,
                                      uint16_t smoothCoef, int16_t posType);
/**
 * @brief Starts an arc or helix in space over three axes by its centre,
 *        swept angle and a normal.
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] moveCrdNo  Move channel.
 * @param[in] pAxArray   Three axis numbers.
 * @param[in] pCenterPos Three values: the centre, relative to the current
 *                       position.
 * @param[in] pNormal    Three values: the normal; the arc turns about it
 *                       (right-hand rule).
 * @param[in] angle      Swept angle in radians; its sign is dropped.
 * @param[in] height     Rise along the normal per turn.
 * @param[in] trajVel    Path velocity.
 * @param[in] trajAcc    Path acceleration.
 * @param[in] trajDec    Path deceleration.
 * @param[in] smoothCoef Smoothing coefficient.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MoveCrdArc3DAngle(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray,
                                     const double* pCenterPos, const double* pNormal, double angle, double height,
                                     double trajVel, double trajAcc, double trajDec, uint16_t smoothCoef);
/**
 * @brief Stops a direct move.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] moveCrdNo Move channel.
 * @param[in] stopType  Stop type, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MoveCrdStop(int16_t cardIndex, uint16_t moveCrdNo, uint16_t stopType);
/**
 * @brief Reads the velocity of a direct move.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  moveCrdNo Move channel.
 * @param[out] pVel      Velocity, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MoveCrdGetVel(int16_t cardIndex, uint16_t moveCrdNo, double* pVel);

/**
 * @brief Sets up a multi-axis group.
 *
 * Once the card accepts, the group's axis count becomes @p maxAxNum.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] groupNo   Group, 0..15.
 * @param[in] pMaskAxNo @p maxAxNum axis numbers, passed to the card.
 * @param[in] maxAxNum  Axes, 2..16.
 * @retval 0 The group is set up.
 * @retval ERR_COUNT_RANGE @p maxAxNum is outside 2..16 (checked before the
 *                         pointer).
 */
ZOR_API ApiRtn ZOR_MultiSetupSys(int16_t cardIndex, int16_t groupNo, const uint16_t* pMaskAxNo, uint16_t maxAxNum);
/**
 * @brief Deletes a multi-axis group; once the card accepts, its axis count
 *        becomes 0.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] groupNo   Group, 0..15.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiDeleteSys(int16_t cardIndex, int16_t groupNo);
/**
 * @brief Starts a group.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] groupNo   Group, 0..15.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiStart(int16_t cardIndex, int16_t groupNo);
/**
 * @brief Stops a group.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] groupNo   Group, 0..15.
 * @param[in] stopType  Stop type, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiStop(int16_t cardIndex, int16_t groupNo, uint16_t stopType);
/**
 * @brief Sets a group's position type.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] groupNo   Group, 0..15.
 * @param[in] posType   Position type, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiSetPosType(int16_t cardIndex, int16_t groupNo, uint16_t posType);
/**
 * @brief Reads a group's position type.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  groupNo   Group, 0..15.
 * @param[out] pType     Position type, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiGetPosType(int16_t cardIndex, int16_t groupNo, uint16_t* pType);
/**
 * @brief Sets a group's override ratio.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] groupNo   Group, 0..15.
 * @param[in] ratio     Ratio, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiSetRatio(int16_t cardIndex, int16_t groupNo, double ratio);
/**
 * @brief Reads a group's override ratio.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  groupNo   Group, 0..15.
 * @param[out] pRatio    Ratio, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiGetRatio(int16_t cardIndex, int16_t groupNo, double* pRatio);
/**
 * @brief Clears a group's data on the card.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] groupNo   Group, 0..15.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiClrData(int16_t cardIndex, int16_t groupNo);
/**
 * @brief Clears a group's error on the card.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] groupNo   Group, 0..15.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiClrError(int16_t cardIndex, int16_t groupNo);
/**
 * @brief Reads a group's status and error code.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  groupNo   Group, 0..15.
 * @param[out] pSts      Status, as the card reports it.
 * @param[out] pErrocode Error code, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiGetSts(int16_t cardIndex, int16_t groupNo, uint16_t* pSts, uint16_t* pErrocode);
/**
 * @brief Reads a group's arrival state.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  groupNo     Group, 0..15.
 * @param[out] pArrivalSts Arrival state, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiGetArrivalSts(int16_t cardIndex, int16_t groupNo, uint16_t* pArrivalSts);
/**
 * @brief Reads a group's free buffer space.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  groupNo   Group, 0..15.
 * @param[out] pSpace    Space, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiGetSpace(int16_t cardIndex, int16_t groupNo, uint32_t* pSpace);
/**
 * @brief Reads the userID of the move the group runs.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  groupNo   Group, 0..15.
 * @param[out] pUserID   userID, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiGetUserID(int16_t cardIndex, int16_t groupNo, uint32_t* pUserID);
/**
 * @brief Reads a group's trajectory position.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  groupNo   Group, 0..15.
 * @param[out] pPos      One position per axis of the group as last set up;
 *                       nothing is read for a group without axes.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiGetTrajPos(int16_t cardIndex, int16_t groupNo, double* pPos);
/**
 * @brief Reads a group's trajectory velocity.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  groupNo   Group, 0..15.
 * @param[out] pVel      Velocity, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiGetTrajVel(int16_t cardIndex, int16_t groupNo, double* pVel);
/**
 * @brief Adds a buffered line move to a group.
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] groupNo    Group, 0..15.
 * @param[in] pEndPosVal One end value per axis of the group as last set up
 *                       (none are sent for a group without axes).
 * @param[in] trajVel    Velocity, passed to the card.
 * @param[in] trajAcc    Acceleration, passed to the card.
 * @param[in] trajdec    Deceleration, passed to the card.
 * @param[in] blendType  Blend type, passed to the card.
 * @param[in] blendRatio Blend ratio, passed to the card.
 * @param[in] userID     Identifier sent with the move (ZOR_MultiGetUserID).
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiLineMove(int16_t cardIndex, int16_t groupNo, const double* pEndPosVal, double trajVel,
                                 double trajAcc, double trajdec, int16_t blendType, double blendRatio,
                                 int32_t userID);
/**
 * @brief Adds a buffered wait of a given time to a group.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] groupNo   Group, 0..15.
 * @param[in] waitTime  Wait time, passed to the card.
 * @param[in] userID    Identifier sent with the wait.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiWaitTime(int16_t cardIndex, int16_t groupNo, int32_t waitTime, int32_t userID);
/**
 * @brief Adds a buffered wait for a digital input to a group.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] groupNo   Group, 0..15.
 * @param[in] diIndex   Input number, passed to the card.
 * @param[in] diType    Input type, passed to the card.
 * @param[in] diLevel   Level waited for, passed to the card.
 * @param[in] waitTime  Wait time, passed to the card.
 * @param[in] userID    Identifier sent with the wait.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiWaitDI(int16_t cardIndex, int16_t groupNo, uint16_t diIndex, uint16_t diType,
                               int16_t diLevel, int32_t waitTime, int32_t userID);
/**
 * @brief Sets a digital output in a group's buffered order.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] groupNo   Group, 0..15.
 * @param[in] doIndex   Output number, passed to the card.
 * @param[in] doType    Output type, passed to the card.
 * @param[in] doLevel   Level, passed to the card.
 * @param[in] userID    Identifier sent with the segment.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiSetDO(int16_t cardIndex, int16_t groupNo, uint16_t doIndex, uint16_t doType,
                              int16_t doLevel, int32_t userID);
/**
 * @brief Sets a digital output in a group's buffered order and reverses it
 *        after a time.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] groupNo   Group, 0..15.
 * @param[in] doIndex   Output number, passed to the card.
 * @param[in] doType    Output type, passed to the card.
 * @param[in] doLevel   Level, passed to the card.
 * @param[in] waitTime  Time before the output is reversed, passed to the card.
 * @param[in] userID    Identifier sent with the segment.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_MultiSetReverseDO(int16_t cardIndex, int16_t groupNo, uint16_t doIndex, uint16_t doType,
                                     int16_t doLevel, int32_t waitTime, int32_t userID);

/** @} */

#endif
