/**
 * @file zor_crd.h
 * @brief Coordinate systems: set-up and parameters, path segments (lines,
 *        arcs, helices, vortices and buffered non-motion segments), run
 *        control and status.
 */
#ifndef ZOR_ZOR_CRD_H
#define ZOR_ZOR_CRD_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/**
 * @defgroup crd Coordinate systems
 * @brief Group two or three axes into a path, feed it segments, run it and
 *        read its state.
 *
 * A card has eight coordinate systems (crdNo 0..7). A system's axes are its
 * coordinates x, y and z, in the order of the set-up's axis list. The usual
 * order of calls: ZOR_CrdSetMtSys; the path parameters (ZOR_CrdSetTrajVel,
 * ZOR_CrdSetTrajAccAndDec, ...); segment calls; ZOR_CrdStart; ZOR_CrdEndData
 * until it reports the window empty; status reads; ZOR_CrdDeleteMtSys.
 *
 * Each set-up system has a look-ahead window on the host of lookAheadLen + 10
 * records, where the library plans the path (corners, speeds) before the
 * segments go to the card. Every segment call first makes room (it sends the
 * oldest records while 10 or fewer places are free) and, when the window is
 * empty, reads the path's start from the card; after building its records it
 * sends the oldest ones until more than 10 places are free again. Each
 * record goes in a request of its own that takes the mailbox for itself, so
 * other calls may come between a call's records. A card
 * that is full leaves records in the window for later calls or
 * ZOR_CrdEndData (with a look-ahead length of 1, the call's records are
 * dropped when none of them reached the card, and the call fails).
 * ZOR_CrdStart does not drain the window. A system is fed from one thread at
 * a time; its host state is not locked.
 *
 * Motion segments. Points are absolute, or relative to the path's end in
 * incremental mode (ZOR_CrdSetIncMode); centres are always relative to the
 * path's end. Plane calls take two-element arrays in the plane's order (XY:
 * x, y; YZ: y, z; ZX: z, x) and keep the third coordinate of the path's end.
 * Coordinates, radii and heights must lie within -2147483647..2147483647,
 * angles within -1e9..1e9 radians, turns within 0..1e8, else
 * #ERR_CRD_SEGMENT. A height of magnitude 1e-6 or more makes an arc a helix
 * that rises by the height along the normal per turn. Every motion segment
 * call, from its build on, uses up the one-segment values of
 * ZOR_CrdSetTrajTol and ZOR_CrdSetTrajTurnCoef, also when it fails.
 *
 * Stop, status, mode and ratio values, output types and conditions are passed
 * to the card, or reported by it, as they are; only the card gives them a
 * meaning. Readers write their outputs only on success unless their text
 * says otherwise. Reading calls are traced when trace group 3 is on.
 *
 * Reasons every call of this group can return:
 * - #ERR_CARD_INDEX: the card index is not 0..3.
 * - #ERR_NULL_ARG: a pointer argument is null.
 * - #ERR_DSPCMD_LOCK: the mutex of the first Dsp mailbox could not be taken.
 * - The channel reasons from 0x8000 (#ERR_CARD_NOT_OPEN, #ERR_DSP_TIMEOUT,
 *   #ERR_DSP_READ, ...).
 * - The card's own status when it refuses a request, passed on as it came.
 *
 * Reasons of every segment call besides these:
 * - #ERR_CRD_INDEX: crdNo is not 0..7.
 * - #ERR_CRD_NOT_SETUP: the system is not set up.
 * - #ERR_CRD_CARD_FULL: the card took the record that filled it; repeat the
 *   call later.
 * - #ERR_CRD_NO_ROOM: the window could not be drained to make room.
 * - #ERR_VEL_RANGE, #ERR_CRD_ACC: the path's velocity, acceleration or
 *   deceleration is outside 1e-9..1e9.
 *
 * Calls that only send a request pass crdNo to the card unchecked; the others
 * say what they check.
 * @{
 */

/** @brief Reasons of the coordinate systems. */
enum {
  ERR_CRD_INDEX = 37,             /**< A coordinate system number is not 0..7 (a group number not 0..15). */
  ERR_CRD_ACC = 257,              /**< An acceleration or deceleration is out of range or above the axis's limit. */
  ERR_CRD_DEC = 258,              /**< A deceleration is out of range. */
  ERR_CRD_TOL = 263,              /**< A path tolerance is outside 0..1e9. */
  ERR_CRD_AXIS_BUSY = 864,        /**< An axis the call moves belongs to a set-up coordinate system of the card. */
  ERR_CRD_AXES = 0x501,           /**< The axis list of a set-up does not hold 2 or 3 axes 0..63 (ended by -1). */
  ERR_CRD_AXIS_DUP = 0x503,       /**< The call names the same axis twice. */
  ERR_CRD_NOT_SETUP = 0x510,      /**< The coordinate system is not set up. */
  ERR_CRD_SETUP_TWICE = 0x511,    /**< The coordinate system is set up already. */
  ERR_CRD_ALLOC = 0x512,          /**< The look-ahead window could not be allocated. */
  ERR_CRD_CARD_FULL = 0x520,      /**< The card's segment buffer is full. */
  ERR_CRD_SEGMENT = 0x521,        /**< A segment argument is out of range, or the segment cannot be made. */
  ERR_CRD_WINDOW_BUSY = 0x522,    /**< The look-ahead window is not empty. */
  ERR_CRD_NO_ROOM = 0x523,        /**< The look-ahead window could not be drained to make room. */
  ERR_CRD_DIR = 0x530,            /**< A direction is not 1 or -1. */
  ERR_CRD_GEO_COLLINEAR = 0x531,  /**< The three points of an arc lie on one line. */
  ERR_CRD_GEO_NORMAL = 0x532,     /**< The normal vector is shorter than 1e-8. */
  ERR_CRD_GEO_CENTRE = 0x533,     /**< The start or end point lies on the centre, or the radius is below 1e-6. */
  ERR_CRD_GEO_PLANE = 0x534,      /**< The normal does not fit the points of the arc. */
  ERR_CRD_GEO_RADIUS = 0x535,     /**< The radius is too small for the chord from start to end. */
  ERR_CRD_GEO_DEGENERATE = 0x537, /**< The arc has no length: points coincide, or radius or sweep is too small. */
  ERR_CRD_TURN_COEF = 0x541,      /**< A turn coefficient is outside 0.01..100. */
  ERR_CRD_USER_VEL_OFF = 0x54D    /**< The system is not in user velocity mode. */
};

/** @brief Advanced parameters of a coordinate system. */
typedef struct TCrdAdvParam {
  /** 1: the caller gives the start and end speeds of line segments
   *  (ZOR_CrdSetUserVelPlan) and the host plans no speeds. */
  uint16_t userVelMode;
  uint16_t transMode;        /**< Corners: 0 speed limited by the corner's angle, 1 transition arcs. */
  uint16_t noDataProtect;    /**< Passed to the card. */
  uint16_t circAccChangeEn;  /**< Passed to the card. */
  int16_t noCoplaneCircOptm; /**< Not 0: chords are split off the ends of arcs, within the path tolerance. */
  double turnCoef;           /**< Factor on the corner and transition speed limits, 0.01..100. */
  double tol;                /**< Path tolerance of corner transitions and chord splits, 0..1e9. */
} TCrdAdvParam;

/**
 * @brief Sets up a coordinate system.
 *
 * Checks the arguments, creates the look-ahead window of lookAheadLen + 10
 * records and sends the set-up; the card reports the axes' positions, their
 * velocity and acceleration limits and its interpolation cycle. The path's
 * end becomes the axes' positions. The path velocity, acceleration and
 * deceleration start at 1.0, the user speeds at 0, the zero flag and the
 * incremental mode at 0; on the host the tolerance at 0, the corner method
 * at transition arcs, the turn coefficient at 1, the smoothing level at 0 and
 * its tolerance at 1e-4; user velocity mode, follow-velocity mode and chord
 * splits are off. When the card refuses, the system stays not set up,
 * without a window.
 *
 * @param[in] cardIndex    Card number, 0..3.
 * @param[in] crdNo        Coordinate system, 0..7.
 * @param[in] pMaskAxNo    Three entries: the axes x, y and z (0..63), the
 *                         third -1 (0xFFFF) for a system of two axes.
 * @param[in] lookAheadLen Look-ahead length in segments, 0..20000; 0 is taken
 *                         as 1.
 * @param[in] estopDec     Emergency-stop deceleration, passed to the card.
 * @retval 0 The system is set up.
 * @retval ERR_SIZE_RANGE @p lookAheadLen is above 20000.
 * @retval ERR_CRD_AXES The axis list is not 2 or 3 axes 0..63 ended by -1;
 *                      checked before the card index.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_SETUP_TWICE The system is set up already.
 * @retval ERR_CRD_ALLOC The window could not be allocated.
 * @retval ERR_PARAM_RANGE The card reports an interpolation cycle of 0 or
 *                         less.
 */
ZOR_API ApiRtn ZOR_CrdSetMtSys(int16_t cardIndex, uint16_t crdNo, const uint16_t* pMaskAxNo, uint16_t lookAheadLen,
                               double estopDec);
/**
 * @brief Reads the set-up of a coordinate system.
 *
 * @param[in]  cardIndex     Card number, 0..3.
 * @param[in]  crdNo         Coordinate system, passed to the card.
 * @param[out] pMaskAxNo     Three entries: the axis list as the card reports
 *                           it.
 * @param[out] pLookAheadLen The host's look-ahead length of a set-up system
 *                           0..7, written also when the card's request fails;
 *                           otherwise left as it is.
 * @param[out] pEstopDec     Emergency-stop deceleration, as the card reports
 *                           it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdGetMtSysParam(int16_t cardIndex, uint16_t crdNo, uint16_t* pMaskAxNo,
                                    uint16_t* pLookAheadLen, double* pEstopDec);
/**
 * @brief Deletes a coordinate system.
 *
 * Sends the delete also for a system that is not set up; once the card has
 * accepted it, the window is released and the host values of the system
 * return to their defaults.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, passed to the card.
 * @return 0, or a reason of the group; the low half of the result is 0xFFFF
 *         when the card accepts a @p crdNo above 7, which the host has no
 *         system for.
 */
ZOR_API ApiRtn ZOR_CrdDeleteMtSys(int16_t cardIndex, uint16_t crdNo);
/**
 * @brief Sets the advanced parameters of a coordinate system.
 *
 * Sends them to the card; once it has accepted them, the host takes the
 * tolerance, the chord splits, the turn coefficient, the corner method and
 * the user velocity mode. Belongs before the first segment, or after the
 * window has been drained.
 *
 * @param[in] cardIndex    Card number, 0..3.
 * @param[in] crdNo        Coordinate system, 0..7.
 * @param[in] pCrdAdvParam The parameters.
 * @retval 0 The parameters are set.
 * @retval ERR_CRD_TURN_COEF The turn coefficient is outside 0.01..100.
 * @retval ERR_CRD_TOL The tolerance is outside 0..1e9.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 * @retval ERR_CRD_WINDOW_BUSY The window is not empty; nothing is sent.
 */
ZOR_API ApiRtn ZOR_CrdSetAdvParam(int16_t cardIndex, uint16_t crdNo, const TCrdAdvParam* pCrdAdvParam);
/**
 * @brief Reads the advanced parameters of a coordinate system from the card.
 *
 * @param[in]  cardIndex    Card number, 0..3.
 * @param[in]  crdNo        Coordinate system, passed to the card.
 * @param[out] pCrdAdvParam The parameters as the card reports them.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdGetAdvParam(int16_t cardIndex, uint16_t crdNo, TCrdAdvParam* pCrdAdvParam);
/**
 * @brief Sets the start and end speeds of the following line segments, in
 *        user velocity mode. Host only.
 *
 * Arcs, helices and vortices take 0 for both.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] uStartVel Start speed, 0..1e9.
 * @param[in] uEndVel   End speed, 0..1e9.
 * @retval 0 The speeds are set.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 * @retval ERR_CRD_USER_VEL_OFF The system is not in user velocity mode
 *                              (checked before the speeds).
 * @retval ERR_VEL_RANGE A speed is outside 0..1e9.
 */
ZOR_API ApiRtn ZOR_CrdSetUserVelPlan(int16_t cardIndex, uint16_t crdNo, double uStartVel, double uEndVel);
/**
 * @brief Reads the start and end speeds of the following line segments.
 *        Host only.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[in]  crdNo      Coordinate system, 0..7.
 * @param[out] pUStartVel Start speed.
 * @param[out] pUEndVel   End speed.
 * @retval 0 The speeds were read.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 */
ZOR_API ApiRtn ZOR_CrdGetUserVelPlan(int16_t cardIndex, uint16_t crdNo, double* pUStartVel, double* pUEndVel);
/**
 * @brief Sets the smoothing parameters of a coordinate system.
 *
 * Sends them to the card and, for @p crdNo 0..7, keeps them on the host too
 * (a level of 3 or more limits the speed on arcs by the smoothing). The next
 * set-up puts the host's defaults back.
 *
 * @param[in] cardIndex   Card number, 0..3.
 * @param[in] crdNo       Coordinate system.
 * @param[in] smoothLevel Smoothing level, 0..32767.
 * @param[in] smoothTol   Smoothing tolerance, 0..1e9.
 * @retval 0 The parameters are set.
 * @retval ERR_PARAM_RANGE @p smoothLevel or @p smoothTol is out of range.
 * @retval ERR_CRD_WINDOW_BUSY The window of the set-up system is not empty;
 *                             nothing is sent.
 */
ZOR_API ApiRtn ZOR_CrdSetSmoothParam(int16_t cardIndex, uint16_t crdNo, uint32_t smoothLevel, double smoothTol);
/**
 * @brief Reads the smoothing parameters of a coordinate system from the
 *        card.
 *
 * @param[in]  cardIndex    Card number, 0..3.
 * @param[in]  crdNo        Coordinate system, passed to the card.
 * @param[out] pSmoothLevel Smoothing level.
 * @param[out] pSmoothTol   Smoothing tolerance.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdGetSmoothParam(int16_t cardIndex, uint16_t crdNo, uint32_t* pSmoothLevel, double* pSmoothTol);
/**
 * @brief Sets the path velocity of the following segments. Host only.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] tgtVel    Path velocity, 1e-6..1e9.
 * @retval 0 The velocity is set.
 * @retval ERR_VEL_RANGE @p tgtVel is out of range.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 */
ZOR_API ApiRtn ZOR_CrdSetTrajVel(int16_t cardIndex, uint16_t crdNo, double tgtVel);
/**
 * @brief Reads the path velocity of the following segments. Host only.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  crdNo     Coordinate system, 0..7.
 * @param[out] tgtVel    Path velocity.
 * @retval 0 The velocity was read.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 */
ZOR_API ApiRtn ZOR_CrdGetTrajVel(int16_t cardIndex, uint16_t crdNo, double* tgtVel);
/**
 * @brief Sets the path acceleration and deceleration of the following
 *        segments. Host only.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] tgtAcc    Acceleration, 1e-6..1e9.
 * @param[in] tgtDec    Deceleration, 1e-6..1e9.
 * @retval 0 The values are set.
 * @retval ERR_CRD_ACC @p tgtAcc is out of range.
 * @retval ERR_CRD_DEC @p tgtDec is out of range.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 */
ZOR_API ApiRtn ZOR_CrdSetTrajAccAndDec(int16_t cardIndex, uint16_t crdNo, double tgtAcc, double tgtDec);
/**
 * @brief Reads the path acceleration and deceleration of the following
 *        segments. Host only.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  crdNo     Coordinate system, 0..7.
 * @param[out] pTgtAcc   Acceleration.
 * @param[out] pTgtDec   Deceleration.
 * @retval 0 The values were read.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 */
ZOR_API ApiRtn ZOR_CrdGetTrajAccAndDec(int16_t cardIndex, uint16_t crdNo, double* pTgtAcc, double* pTgtDec);
/**
 * @brief Sets the zero flag. Host only.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] ZeroFlag  1: every following motion segment ends at a stop
 *                      (not in user velocity mode); 0: the planner joins
 *                      segments.
 * @retval 0 The flag is set.
 * @retval ERR_FLAG_RANGE @p ZeroFlag is not 0 or 1.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 */
ZOR_API ApiRtn ZOR_CrdSetZeroFlag(int16_t cardIndex, uint16_t crdNo, uint16_t ZeroFlag);
/**
 * @brief Reads the zero flag. Host only.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  crdNo     Coordinate system, 0..7.
 * @param[out] pZeroFlag 0 or 1 (see ZOR_CrdSetZeroFlag).
 * @retval 0 The flag was read.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 */
ZOR_API ApiRtn ZOR_CrdGetZeroFlag(int16_t cardIndex, uint16_t crdNo, uint16_t* pZeroFlag);
/**
 * @brief Sets how the following segment calls take their points. Host only.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] mode      0: end and middle points are absolute; 1: relative to
 *                      the path's end. Centres are always relative.
 * @retval 0 The mode is set.
 * @retval ERR_MODE_RANGE @p mode is not 0 or 1.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 */
ZOR_API ApiRtn ZOR_CrdSetIncMode(int16_t cardIndex, uint16_t crdNo, uint16_t mode);
/**
 * @brief Reads the incremental mode. Host only.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  crdNo     Coordinate system, 0..7.
 * @param[out] pMode     0 absolute, 1 relative (see ZOR_CrdSetIncMode).
 * @retval 0 The mode was read.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 */
ZOR_API ApiRtn ZOR_CrdGetIncMode(int16_t cardIndex, uint16_t crdNo, uint16_t* pMode);
/**
 * @brief Sets the follow-velocity mode. Host only.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] mode      1: a motion segment that the zero flag or a
 *                      synchronous move after it would end at a stop keeps a
 *                      plain junction, and segments next to synchronous moves
 *                      take the corner limit by angle; 0: off.
 * @retval 0 The mode is set.
 * @retval ERR_MODE_RANGE @p mode is not 0 or 1.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 */
ZOR_API ApiRtn ZOR_CrdSetFolVelMode(int16_t cardIndex, uint16_t crdNo, uint16_t mode);
/**
 * @brief Reads the follow-velocity mode. Host only.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  crdNo     Coordinate system, 0..7.
 * @param[out] pMode     0 or 1 (see ZOR_CrdSetFolVelMode).
 * @retval 0 The mode was read.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 */
ZOR_API ApiRtn ZOR_CrdGetFolVelMode(int16_t cardIndex, uint16_t crdNo, uint16_t* pMode);
/**
 * @brief Sets the path tolerance for the next motion segment only. Host only.
 *
 * The next motion segment call puts the tolerance in force before back. A
 * value within 1e-6 of the one in force changes nothing.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] tol       Path tolerance, 0..1e9.
 * @retval 0 The tolerance is set.
 * @retval ERR_CRD_TOL @p tol is out of range.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 */
ZOR_API ApiRtn ZOR_CrdSetTrajTol(int16_t cardIndex, uint16_t crdNo, double tol);
/**
 * @brief Sets the turn coefficient for the next motion segment only. Host
 *        only.
 *
 * The next motion segment call puts the coefficient in force before back. A
 * value within 1e-6 of the one in force changes nothing.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] turnCoef  Turn coefficient, 0.01..100.
 * @retval 0 The coefficient is set.
 * @retval ERR_CRD_TURN_COEF @p turnCoef is out of range.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 */
ZOR_API ApiRtn ZOR_CrdSetTrajTurnCoef(int16_t cardIndex, uint16_t crdNo, double turnCoef);


/**
 * @brief Adds a straight line to the end point (x, y, z).
 *
 * A line to the path's end itself (shorter than 1e-6) adds nothing and
 * succeeds. In user velocity mode the line takes the speeds of
 * ZOR_CrdSetUserVelPlan; a speed change that the path acceleration or
 * deceleration cannot make within the line is refused (#ERR_CRD_SEGMENT).
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] pEndPos   Three values: the end point.
 * @param[in] userID    Identifier sent with the segment (ZOR_CrdGetUserID).
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdLineXYZ(int16_t cardIndex, uint16_t crdNo, const double* pEndPos, int32_t userID);
/**
 * @brief Adds a straight line in the XY plane; as ZOR_CrdLineXYZ.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] pEndPos   Two values: the end point's x and y.
 * @param[in] userID    Identifier sent with the segment.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdLineXY(int16_t cardIndex, uint16_t crdNo, const double* pEndPos, int32_t userID);
/**
 * @brief Adds a straight line in the ZX plane; as ZOR_CrdLineXYZ.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] pEndPos   Two values: the end point's z and x.
 * @param[in] userID    Identifier sent with the segment.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdLineZX(int16_t cardIndex, uint16_t crdNo, const double* pEndPos, int32_t userID);
/**
 * @brief Adds a straight line in the YZ plane; as ZOR_CrdLineXYZ.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] pEndPos   Two values: the end point's y and z.
 * @param[in] userID    Identifier sent with the segment.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdLineYZ(int16_t cardIndex, uint16_t crdNo, const double* pEndPos, int32_t userID);
/**
 * @brief Adds an arc from the path's end through a middle point to an end
 *        point.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] pMidPos   Three values: a point of the arc between start and
 *                      end.
 * @param[in] pEndPos   Three values: the end point.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The arc was added.
 * @retval ERR_CRD_GEO_DEGENERATE A point coincides with the middle point, or
 *                                the arc is too short.
 * @retval ERR_CRD_GEO_COLLINEAR The three points lie on one line.
 */
ZOR_API ApiRtn ZOR_CrdArcThreePoint(int16_t cardIndex, uint16_t crdNo, const double* pMidPos, const double* pEndPos,
                                    int32_t userID);
/**
 * @brief Adds an arc or a helix in space by its centre and a normal.
 *
 * The centre chooses the radius and the side, the normal the direction of
 * turning (right-hand rule).
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] pCenter   Three values: the centre, relative to the path's end.
 * @param[in] pEndPos   Three values: the end point, which must differ from
 *                      the start.
 * @param[in] pNormal   Three values: the normal.
 * @param[in] height    Rise along the normal per turn; below 1e-6 in
 *                      magnitude a plain arc.
 * @param[in] turn      Whole turns added to the arc, 0..1e8.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_CRD_GEO_DEGENERATE Start and end coincide, or the arc is too
 *                                short.
 * @retval ERR_CRD_GEO_NORMAL The normal is too short.
 * @retval ERR_CRD_GEO_CENTRE Start or end lies on the centre.
 * @retval ERR_CRD_GEO_PLANE The normal does not fit the points.
 */
ZOR_API ApiRtn ZOR_Crd3DArcCenterNormal(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                        const double* pEndPos, const double* pNormal, double height, uint32_t turn,
                                        int32_t userID);
/**
 * @brief Adds an arc or a helix in space by its radius and a normal.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] radius    Radius: above 0 the arc of at most half a turn, below
 *                      0 the longer one.
 * @param[in] pEndPos   Three values: the end point.
 * @param[in] pNormal   Three values: the normal, the direction of turning
 *                      (right-hand rule).
 * @param[in] height    Rise along the normal per turn; below 1e-6 in
 *                      magnitude a plain arc.
 * @param[in] turn      Whole turns added to the arc, 0..1e8.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_CRD_GEO_DEGENERATE Start and end coincide, or the arc is too
 *                                short.
 * @retval ERR_CRD_GEO_CENTRE The radius is below 1e-6 in magnitude.
 * @retval ERR_CRD_GEO_NORMAL The normal is too short.
 * @retval ERR_CRD_GEO_PLANE The normal lies within 30 degrees of the chord.
 * @retval ERR_CRD_GEO_RADIUS The radius is too small for the chord.
 */
ZOR_API ApiRtn ZOR_Crd3DArcRadiusNormal(int16_t cardIndex, uint16_t crdNo, double radius, const double* pEndPos,
                                        const double* pNormal, double height, uint32_t turn, int32_t userID);
/**
 * @brief Adds an arc or a helix in space by its centre, swept angle and a
 *        normal.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] pCenter   Three values: the centre, relative to the path's end.
 * @param[in] angle     Swept angle in radians; its sign is dropped.
 * @param[in] pNormal   Three values: the normal, the direction of turning
 *                      (right-hand rule).
 * @param[in] height    Rise along the normal per turn; below 1e-6 in
 *                      magnitude a plain arc.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_CRD_GEO_DEGENERATE The radius or the angle is too small.
 * @retval ERR_CRD_GEO_NORMAL The normal is too short.
 * @retval ERR_CRD_GEO_PLANE The normal does not fit the radius.
 */
ZOR_API ApiRtn ZOR_Crd3DArcAngleNormal(int16_t cardIndex, uint16_t crdNo, const double* pCenter, double angle,
                                       const double* pNormal, double height, int32_t userID);

/**
 * @brief Adds an arc or a helix in the XY plane by its centre.
 *
 * The third coordinate of centre and end is the path's end's; a helix rises
 * along z.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] pCenter   Two values (x, y): the centre, relative to the
 *                      path's end.
 * @param[in] pEndPos   Two values (x, y): the end point, which must differ
 *                      from the start.
 * @param[in] dir       1 turns about +z (right-hand rule), -1 the other way.
 * @param[in] height    Rise per turn; below 1e-6 in magnitude a plain arc.
 * @param[in] turn      Whole turns added to the arc, 0..1e8.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_CRD_DIR @p dir is not 1 or -1.
 * @retval ERR_CRD_GEO_DEGENERATE Start and end coincide, or the arc is too
 *                                short.
 * @retval ERR_CRD_GEO_CENTRE Start or end lies on the centre.
 */
ZOR_API ApiRtn ZOR_CrdArcCenterXYPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                       const double* pEndPos, int16_t dir, double height, uint32_t turn,
                                       int32_t userID);

/**
 * @brief Adds an arc or a helix in the YZ plane by its centre.
 *
 * The third coordinate of centre and end is the path's end's; a helix rises
 * along x.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] pCenter   Two values (y, z): the centre, relative to the
 *                      path's end.
 * @param[in] pEndPos   Two values (y, z): the end point, which must differ
 *                      from the start.
 * @param[in] dir       1 turns about +x (right-hand rule), -1 the other way.
 * @param[in] height    Rise per turn; below 1e-6 in magnitude a plain arc.
 * @param[in] turn      Whole turns added to the arc, 0..1e8.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_CRD_DIR @p dir is not 1 or -1.
 * @retval ERR_CRD_GEO_DEGENERATE Start and end coincide, or the arc is too
 *                                short.
 * @retval ERR_CRD_GEO_CENTRE Start or end lies on the centre.
 */
ZOR_API ApiRtn ZOR_CrdArcCenterYZPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                       const double* pEndPos, int16_t dir, double height, uint32_t turn,
                                       int32_t userID);

/**
 * @brief Adds an arc or a helix in the ZX plane by its centre.
 *
 * The third coordinate of centre and end is the path's end's; a helix rises
 * along y.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] pCenter   Two values (z, x): the centre, relative to the
 *                      path's end.
 * @param[in] pEndPos   Two values (z, x): the end point, which must differ
 *                      from the start.
 * @param[in] dir       1 turns about +y (right-hand rule), -1 the other way.
 * @param[in] height    Rise per turn; below 1e-6 in magnitude a plain arc.
 * @param[in] turn      Whole turns added to the arc, 0..1e8.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_CRD_DIR @p dir is not 1 or -1.
 * @retval ERR_CRD_GEO_DEGENERATE Start and end coincide, or the arc is too
 *                                short.
 * @retval ERR_CRD_GEO_CENTRE Start or end lies on the centre.
 */
ZOR_API ApiRtn ZOR_CrdArcCenterZXPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                       const double* pEndPos, int16_t dir, double height, uint32_t turn,
                                       int32_t userID);

/**
 * @brief Adds an arc or a helix in the XY plane by its radius.
 *
 * The third coordinate of the end is the path's end's; a helix rises along
 * z.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] radius    Radius: above 0 the arc of at most half a turn, below
 *                      0 the longer one.
 * @param[in] pEndPos   Two values (x, y): the end point.
 * @param[in] dir       1 turns about +z (right-hand rule), -1 the other way.
 * @param[in] height    Rise per turn; below 1e-6 in magnitude a plain arc.
 * @param[in] turn      Whole turns added to the arc, 0..1e8.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_CRD_DIR @p dir is not 1 or -1.
 * @retval ERR_CRD_GEO_DEGENERATE Start and end coincide, or the arc is too
 *                                short.
 * @retval ERR_CRD_GEO_CENTRE The radius is below 1e-6 in magnitude.
 * @retval ERR_CRD_GEO_RADIUS The radius is too small for the chord.
 */
ZOR_API ApiRtn ZOR_CrdArcRadiusXYPlane(int16_t cardIndex, uint16_t crdNo, double radius, const double* pEndPos,
                                       int16_t dir, double height, uint32_t turn, int32_t userID);

/**
 * @brief Adds an arc or a helix in the YZ plane by its radius.
 *
 * The third coordinate of the end is the path's end's; a helix rises along
 * x.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] radius    Radius: above 0 the arc of at most half a turn, below
 *                      0 the longer one.
 * @param[in] pEndPos   Two values (y, z): the end point.
 * @param[in] dir       1 turns about +x (right-hand rule), -1 the other way.
 * @param[in] height    Rise per turn; below 1e-6 in magnitude a plain arc.
 * @param[in] turn      Whole turns added to the arc, 0..1e8.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_CRD_DIR @p dir is not 1 or -1.
 * @retval ERR_CRD_GEO_DEGENERATE Start and end coincide, or the arc is too
 *                                short.
 * @retval ERR_CRD_GEO_CENTRE The radius is below 1e-6 in magnitude.
 * @retval ERR_CRD_GEO_RADIUS The radius is too small for the chord.
 */
ZOR_API ApiRtn ZOR_CrdArcRadiusYZPlane(int16_t cardIndex, uint16_t crdNo, double radius, const double* pEndPos,
                                       int16_t dir, double height, uint32_t turn, int32_t userID);

/**
 * @brief Adds an arc or a helix in the ZX plane by its radius.
 *
 * The third coordinate of the end is the path's end's; a helix rises along
 * y.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] radius    Radius: above 0 the arc of at most half a turn, below
 *                      0 the longer one.
 * @param[in] pEndPos   Two values (z, x): the end point.
 * @param[in] dir       1 turns about +y (right-hand rule), -1 the other way.
 * @param[in] height    Rise per turn; below 1e-6 in magnitude a plain arc.
 * @param[in] turn      Whole turns added to the arc, 0..1e8.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_CRD_DIR @p dir is not 1 or -1.
 * @retval ERR_CRD_GEO_DEGENERATE Start and end coincide, or the arc is too
 *                                short.
 * @retval ERR_CRD_GEO_CENTRE The radius is below 1e-6 in magnitude.
 * @retval ERR_CRD_GEO_RADIUS The radius is too small for the chord.
 */
ZOR_API ApiRtn ZOR_CrdArcRadiusZXPlane(int16_t cardIndex, uint16_t crdNo, double radius, const double* pEndPos,
                                       int16_t dir, double height, uint32_t turn, int32_t userID);

/**
 * @brief Adds an arc or a helix in the XY plane by its centre and swept
 *        angle.
 *
 * The third coordinate of the centre is the path's end's; a helix rises
 * along z.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] pCenter   Two values (x, y): the centre, relative to the
 *                      path's end.
 * @param[in] angle     Swept angle in radians: above 0 about +z (right-hand
 *                      rule), otherwise the other way.
 * @param[in] height    Rise per turn; below 1e-6 in magnitude a plain arc.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_CRD_GEO_DEGENERATE The radius or the angle is too small (an
 *                                angle of 0 included).
 */
ZOR_API ApiRtn ZOR_CrdArcAngleXYPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter, double angle,
                                      double height, int32_t userID);

/**
 * @brief Adds an arc or a helix in the YZ plane by its centre and swept
 *        angle.
 *
 * The third coordinate of the centre is the path's end's; a helix rises
 * along x.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] pCenter   Two values (y, z): the centre, relative to the
 *                      path's end.
 * @param[in] angle     Swept angle in radians: above 0 about +x (right-hand
 *                      rule), otherwise the other way.
 * @param[in] height    Rise per turn; below 1e-6 in magnitude a plain arc.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_CRD_GEO_DEGENERATE The radius or the angle is too small (an
 *                                angle of 0 included).
 */
ZOR_API ApiRtn ZOR_CrdArcAngleYZPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter, double angle,
                                      double height, int32_t userID);

/**
 * @brief Adds an arc or a helix in the ZX plane by its centre and swept
 *        angle.
 *
 * The third coordinate of the centre is the path's end's; a helix rises
 * along y.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] pCenter   Two values (z, x): the centre, relative to the
 *                      path's end.
 * @param[in] angle     Swept angle in radians: above 0 about +y (right-hand
 *                      rule), otherwise the other way.
 * @param[in] height    Rise per turn; below 1e-6 in magnitude a plain arc.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_CRD_GEO_DEGENERATE The radius or the angle is too small (an
 *                                angle of 0 included).
 */
ZOR_API ApiRtn ZOR_CrdArcAngleZXPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter, double angle,
                                      double height, int32_t userID);

/**
 * @brief Adds a vortex in space: a spiral about a centre whose radius
 *        changes with the angle from the start's to the end's, rising along
 *        the normal.
 *
 * The trace record of this call carries the name of ZOR_Crd3DArcCenterNormal.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] pCenter   Three values: the centre, relative to the path's end.
 * @param[in] pEndPos   Three values: the end point, which must differ from
 *                      the start.
 * @param[in] pNormal   Three values: the normal, the direction of turning
 *                      (right-hand rule).
 * @param[in] height    Rise along the normal per turn; 0 makes a flat spiral.
 * @param[in] turn      Whole turns added, 0..1e8.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_CRD_GEO_DEGENERATE Start and end coincide, or the spiral is too
 *                                short.
 * @retval ERR_CRD_GEO_NORMAL The normal is too short.
 * @retval ERR_CRD_GEO_CENTRE The start lies on the centre.
 * @retval ERR_CRD_GEO_PLANE The normal does not fit the points.
 */
ZOR_API ApiRtn ZOR_Crd3DVortexCenterNormal(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                           const double* pEndPos, const double* pNormal, double height,
                                           uint32_t turn, int32_t userID);

/**
 * @brief Adds a vortex in the XY plane; as ZOR_Crd3DVortexCenterNormal.
 *
 * The trace record of this call carries the name of ZOR_CrdArcCenterXYPlane.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] pCenter   Two values (x, y): the centre, relative to the
 *                      path's end.
 * @param[in] pEndPos   Two values (x, y): the end point.
 * @param[in] dir       1 turns about +z (right-hand rule), -1 the other way.
 * @param[in] height    Rise along z per turn; 0 makes a flat spiral.
 * @param[in] turn      Whole turns added, 0..1e8.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_CRD_DIR @p dir is not 1 or -1.
 * @retval ERR_CRD_GEO_DEGENERATE Start and end coincide, or the spiral is too
 *                                short.
 * @retval ERR_CRD_GEO_CENTRE The start lies on the centre.
 */
ZOR_API ApiRtn ZOR_CrdVortexCenterXYPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                          const double* pEndPos, int16_t dir, double height, uint32_t turn,
                                          int32_t userID);

/**
 * @brief Adds a vortex in the YZ plane; as ZOR_Crd3DVortexCenterNormal.
 *
 * The trace record of this call carries the name of ZOR_CrdArcCenterYZPlane.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] pCenter   Two values (y, z): the centre, relative to the
 *                      path's end.
 * @param[in] pEndPos   Two values (y, z): the end point.
 * @param[in] dir       1 turns about +x (right-hand rule), -1 the other way.
 * @param[in] height    Rise along x per turn; 0 makes a flat spiral.
 * @param[in] turn      Whole turns added, 0..1e8.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_CRD_DIR @p dir is not 1 or -1.
 * @retval ERR_CRD_GEO_DEGENERATE Start and end coincide, or the spiral is too
 *                                short.
 * @retval ERR_CRD_GEO_CENTRE The start lies on the centre.
 */
ZOR_API ApiRtn ZOR_CrdVortexCenterYZPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                          const double* pEndPos, int16_t dir, double height, uint32_t turn,
                                          int32_t userID);

/**
 * @brief Adds a vortex in the ZX plane; as ZOR_Crd3DVortexCenterNormal.
 *
 * The trace record of this call carries the name of ZOR_CrdArcCenterZXPlane.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] pCenter   Two values (z, x): the centre, relative to the
 *                      path's end.
 * @param[in] pEndPos   Two values (z, x): the end point.
 * @param[in] dir       1 turns about +y (right-hand rule), -1 the other way.
 * @param[in] height    Rise along y per turn; 0 makes a flat spiral.
 * @param[in] turn      Whole turns added, 0..1e8.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_CRD_DIR @p dir is not 1 or -1.
 * @retval ERR_CRD_GEO_DEGENERATE Start and end coincide, or the spiral is too
 *                                short.
 * @retval ERR_CRD_GEO_CENTRE The start lies on the centre.
 */
ZOR_API ApiRtn ZOR_CrdVortexCenterZXPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                          const double* pEndPos, int16_t dir, double height, uint32_t turn,
                                          int32_t userID);

/**
 * @brief Adds a wait of a given time to the path.
 *
 * Waits, and the buffered stop, end the motion segment before them at a
 * stop.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] waitTime  Wait time, 0..30000, passed to the card.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The wait was added.
 * @retval ERR_PARAM_RANGE @p waitTime is outside 0..30000.
 */
ZOR_API ApiRtn ZOR_CrdWaitTime(int16_t cardIndex, uint16_t crdNo, int32_t waitTime, int32_t userID);
/**
 * @brief Adds a wait for a digital input to the path, with the wait time
 *        30000.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] diNO      Input number: 0..2047 for type 0, 0..7 for type 1.
 * @param[in] diType    Input type, 0 or 1, passed to the card.
 * @param[in] diLevel   Level waited for, 0 or 1.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The wait was added.
 * @retval ERR_TYPE_RANGE @p diType is not 0 or 1.
 * @retval ERR_LEVEL_RANGE @p diLevel is not 0 or 1.
 * @retval ERR_IO_INDEX @p diNO is out of range for its type.
 */
ZOR_API ApiRtn ZOR_CrdWaitDI(int16_t cardIndex, uint16_t crdNo, uint16_t diNO, int16_t diType, int16_t diLevel,
                             int32_t userID);
/**
 * @brief Adds a wait for a digital input with a wait time to the path.
 *
 * Its result and trace record carry the identifier and name of
 * ZOR_CrdWaitDI; the trace does not show the wait time.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] diNO      Input number: 0..2047 for type 0, 0..7 for type 1.
 * @param[in] diType    Input type, 0 or 1, passed to the card.
 * @param[in] diLevel   Level waited for, 0 or 1.
 * @param[in] waitTime  Wait time, 0..30000, passed to the card.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The wait was added.
 * @retval ERR_TYPE_RANGE @p diType is not 0 or 1.
 * @retval ERR_LEVEL_RANGE @p diLevel is not 0 or 1.
 * @retval ERR_IO_INDEX @p diNO is out of range for its type.
 * @retval ERR_PARAM_RANGE @p waitTime is above 30000.
 */
ZOR_API ApiRtn ZOR_CrdWaitTimeDI(int16_t cardIndex, uint16_t crdNo, uint16_t diNO, int16_t diType, int16_t diLevel,
                                 uint32_t waitTime, int32_t userID);
/**
 * @brief Sets a digital output in the path's order.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] doNO      Output number: 0..2047 for type 0, 0..7 for type 1.
 * @param[in] doType    Output type, 0 or 1, passed to the card.
 * @param[in] doLevel   Level, 0 or 1.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The output segment was added.
 * @retval ERR_TYPE_RANGE @p doType is not 0 or 1.
 * @retval ERR_LEVEL_RANGE @p doLevel is not 0 or 1.
 * @retval ERR_IO_INDEX @p doNO is out of range for its type.
 */
ZOR_API ApiRtn ZOR_CrdSetDO(int16_t cardIndex, uint16_t crdNo, uint16_t doNO, int16_t doType, uint16_t doLevel,
                            int32_t userID);
/**
 * @brief Sets a digital output at a distance, in the path's order.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] waitPos   Distance, passed to the card.
 * @param[in] doNO      Output number: 0..2047 for type 0, 0..7 for type 1.
 * @param[in] doType    Output type, 0 or 1, passed to the card.
 * @param[in] doLevel   Level, 0 or 1.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The output segment was added.
 * @retval ERR_TYPE_RANGE @p doType is not 0 or 1.
 * @retval ERR_LEVEL_RANGE @p doLevel is not 0 or 1.
 * @retval ERR_IO_INDEX @p doNO is out of range for its type.
 */
ZOR_API ApiRtn ZOR_CrdSetDistanceDO(int16_t cardIndex, uint16_t crdNo, double waitPos, uint16_t doNO,
                                    uint16_t doType, int16_t doLevel, int32_t userID);
/**
 * @brief Sets a digital output after a time, in the path's order.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] waitTime  Time, 0..4000, passed to the card.
 * @param[in] doNO      Output number: 0..2047 for type 0, 0..7 for type 1.
 * @param[in] doType    Output type, 0 or 1, passed to the card.
 * @param[in] doLevel   Level, 0 or 1.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The output segment was added.
 * @retval ERR_PARAM_RANGE @p waitTime is above 4000.
 * @retval ERR_TYPE_RANGE @p doType is not 0 or 1.
 * @retval ERR_LEVEL_RANGE @p doLevel is not 0 or 1.
 * @retval ERR_IO_INDEX @p doNO is out of range for its type.
 */
ZOR_API ApiRtn ZOR_CrdSetTimeDO(int16_t cardIndex, uint16_t crdNo, uint32_t waitTime, uint16_t doNO, uint16_t doType,
                                int16_t doLevel, int32_t userID);
/**
 * @brief Adds a point-to-point move of an axis outside the path, in the
 *        path's order.
 *
 * Reads the axis's velocity and acceleration limits from the card and checks
 * against them; each request takes the mailbox for itself, so other calls may
 * come between them. The velocity and the acceleration are sent as 32-bit
 * floats.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] axNo      Axis number; no set-up coordinate system of the card
 *                      may hold it.
 * @param[in] tgtPos    Target position.
 * @param[in] tgtVel    Velocity, above 0 and at most the axis's limit.
 * @param[in] acc       Acceleration, above 0 and at most the axis's limit.
 * @param[in] mvType    Move type, 0 or 1, passed to the card.
 * @param[in] waitFlag  1: the path waits until the move is done (the motion
 *                      segment before it ends at a stop); 0: it goes on.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The move was added.
 * @retval ERR_VEL_RANGE @p tgtVel is out of range.
 * @retval ERR_CRD_ACC @p acc is out of range.
 * @retval ERR_TYPE_RANGE @p mvType is not 0 or 1.
 * @retval ERR_FLAG_RANGE @p waitFlag is not 0 or 1.
 * @retval ERR_CRD_AXIS_BUSY The axis belongs to a set-up coordinate system.
 */
ZOR_API ApiRtn ZOR_CrdPTPMove(int16_t cardIndex, uint16_t crdNo, uint16_t axNo, double tgtPos, double tgtVel,
                              double acc, int16_t mvType, int16_t waitFlag, int32_t userID);
/**
 * @brief Adds a synchronous move of an axis outside the path by a relative
 *        distance.
 *
 * The motion segment before it ends at a stop, unless user velocity mode or
 * follow-velocity mode is on.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] axNo      Axis number; no set-up coordinate system of the card
 *                      may hold it.
 * @param[in] syncPos   Distance, passed to the card.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The move was added.
 * @retval ERR_CRD_AXIS_BUSY The axis belongs to a set-up coordinate system.
 */
ZOR_API ApiRtn ZOR_CrdSyncMove(int16_t cardIndex, uint16_t crdNo, uint16_t axNo, double syncPos, int32_t userID);
/**
 * @brief Adds a synchronous move of an axis outside the path to an absolute
 *        position; as ZOR_CrdSyncMove.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] axNo      Axis number; no set-up coordinate system of the card
 *                      may hold it.
 * @param[in] syncPos   Position, passed to the card.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The move was added.
 * @retval ERR_CRD_AXIS_BUSY The axis belongs to a set-up coordinate system.
 */
ZOR_API ApiRtn ZOR_CrdSyncMoveAbs(int16_t cardIndex, uint16_t crdNo, uint16_t axNo, double syncPos, int32_t userID);
/**
 * @brief Adds a wait until the axes are in position, with the wait time
 *        5000.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] userID    Identifier sent with the segment.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdWaitInPos(int16_t cardIndex, uint16_t crdNo, int32_t userID);
/**
 * @brief Adds a synchronous move of one or two axes outside the path, as a
 *        wait segment.
 *
 * The motion segment before it ends at a stop. The velocity and the
 * acceleration carry 32-bit float precision.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] axNum     Axes, 1 or 2.
 * @param[in] pAxNo     @p axNum different axis numbers, 0..63; no set-up
 *                      coordinate system of the card may hold them.
 * @param[in] pTgtPos   @p axNum target positions.
 * @param[in] tgtVel    Velocity, above 0 up to 1e9.
 * @param[in] tgtAcc    Acceleration, above 0 up to 1e9.
 * @param[in] contiFlag Passed to the card.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The move was added.
 * @retval ERR_COUNT_RANGE @p axNum is not 1 or 2.
 * @retval ERR_AX_INDEX An axis number is above 63.
 * @retval ERR_CRD_AXIS_DUP Both axes are the same.
 * @retval ERR_VEL_RANGE @p tgtVel is out of range.
 * @retval ERR_CRD_ACC @p tgtAcc is out of range.
 * @retval ERR_CRD_AXIS_BUSY An axis belongs to a set-up coordinate system.
 */
ZOR_API ApiRtn ZOR_CrdMultiSyncMove(int16_t cardIndex, uint16_t crdNo, int16_t axNum, const uint16_t* pAxNo,
                                    const double* pTgtPos, double tgtVel, double tgtAcc, int16_t contiFlag,
                                    int32_t userID);
/**
 * @brief Adds a buffered stop to the path.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] userID    Identifier sent with the segment.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdBufStop(int16_t cardIndex, uint16_t crdNo, int32_t userID);
/**
 * @brief Sets one of the card's user values in the path's order.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] index     User value, 0..15.
 * @param[in] value     Value.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_VAR_INDEX @p index is above 15.
 */
ZOR_API ApiRtn ZOR_CrdSetUserVal(int16_t cardIndex, uint16_t crdNo, uint16_t index, int32_t value, int32_t userID);
/**
 * @brief Adds a wait for one of the card's user values to the path.
 *
 * @param[in] cardIndex    Card number, 0..3.
 * @param[in] crdNo        Coordinate system, 0..7.
 * @param[in] index        User value, 0..15.
 * @param[in] condition    Comparison, passed to the card.
 * @param[in] compareValue Value compared with.
 * @param[in] waitTime     Wait time, 0..30000, passed to the card.
 * @param[in] userID       Identifier sent with the segment.
 * @retval 0 The wait was added.
 * @retval ERR_VAR_INDEX @p index is above 15.
 * @retval ERR_PARAM_RANGE @p waitTime is above 30000.
 */
ZOR_API ApiRtn ZOR_CrdWaitUserVal(int16_t cardIndex, uint16_t crdNo, uint16_t index, uint16_t condition,
                                  int32_t compareValue, uint32_t waitTime, int32_t userID);
/**
 * @brief Sets an EtherCAT analog output in the path's order.
 *
 * Reads the EtherCAT configuration from the card first when the library has
 * not read it yet (also when @p daNO is then refused); its failure is the
 * call's result.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, 0..7.
 * @param[in] daNO      Analog output, from 0 below the master's analog
 *                      output count.
 * @param[in] daValue   Value, passed to the card.
 * @param[in] userID    Identifier sent with the segment.
 * @retval 0 The segment was added.
 * @retval ERR_VAR_INDEX @p daNO is out of range.
 */
ZOR_API ApiRtn ZOR_CrdSetEcatDA(int16_t cardIndex, uint16_t crdNo, int16_t daNO, int16_t daValue, int32_t userID);

/**
 * @brief Sends the records still in the look-ahead window to the card, at
 *        most 20 a call.
 *
 * Call it until @p pIsFinished is 1. Each record takes the mailbox for
 * itself, so other calls may come between the records; a record the card
 * refuses stays in the window with the ones after it.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  crdNo       Coordinate system, 0..7.
 * @param[out] pIsFinished 1 when the window is empty, else 0; written also
 *                         when a transfer fails or the card is full.
 * @retval 0 The window is empty, or 20 records were sent.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 * @retval ERR_CRD_CARD_FULL The card took a record and is full; call again
 *                           once it has room.
 */
ZOR_API ApiRtn ZOR_CrdEndData(int16_t cardIndex, uint16_t crdNo, uint16_t* pIsFinished);
/**
 * @brief Starts the path on the card.
 *
 * Does not drain the window: records still in it reach the card with later
 * segment calls or ZOR_CrdEndData.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdStart(int16_t cardIndex, uint16_t crdNo);
/**
 * @brief Stops the path.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, passed to the card.
 * @param[in] stopType  Stop type, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdStop(int16_t cardIndex, uint16_t crdNo, uint16_t stopType);
/**
 * @brief Clears the path's data on the card and in the window.
 *
 * Once the card has cleared, the window of a set-up system 0..7 is emptied
 * (the records are dropped unsent) and the path's end becomes the position
 * the card answers.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdClrData(int16_t cardIndex, uint16_t crdNo);
/**
 * @brief Clears the path's error on the card and empties the window.
 *
 * Once the card has cleared, the window of a set-up system 0..7 is emptied
 * and the path's end is read from the card's start position, each request
 * taking the mailbox for itself. When that read fails (#ERR_CRD_WINDOW_BUSY among its
 * reasons), the window is empty already and the path's end stays.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdClrError(int16_t cardIndex, uint16_t crdNo);
/**
 * @brief Sets the path's override ratio.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, passed to the card.
 * @param[in] ratio     Ratio, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdSetRatio(int16_t cardIndex, uint16_t crdNo, double ratio);
/**
 * @brief Reads the path's override ratio.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  crdNo     Coordinate system, passed to the card.
 * @param[out] pRatio    Ratio, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdGetRatio(int16_t cardIndex, uint16_t crdNo, double* pRatio);
/**
 * @brief Starts several paths together.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] pCrdNo    @p count coordinate system numbers, passed to the
 *                      card.
 * @param[in] count     Systems, 0..270.
 * @retval 0 The card started the paths.
 * @retval ERR_COUNT_RANGE @p count is outside 0..270; nothing is sent.
 */
ZOR_API ApiRtn ZOR_CrdMultiStart(int16_t cardIndex, const uint16_t* pCrdNo, int16_t count);
/**
 * @brief Reads the path's status.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  crdNo     Coordinate system, passed to the card.
 * @param[out] pStatus   Status, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdGetStatus(int16_t cardIndex, uint16_t crdNo, uint16_t* pStatus);
/**
 * @brief Reads the path's arrival state.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  crdNo     Coordinate system, passed to the card.
 * @param[out] pSts      Arrival state, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdGetArrivalSts(int16_t cardIndex, uint16_t crdNo, uint16_t* pSts);
/**
 * @brief Reads the path's end as the host holds it: where the last accepted
 *        segment ends. Host only.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  crdNo     Coordinate system, 0..7.
 * @param[out] pPosArray Three values: x, y, z.
 * @retval 0 The point was read.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 */
ZOR_API ApiRtn ZOR_CrdGetTargetPos(int16_t cardIndex, uint16_t crdNo, double* pPosArray);
/**
 * @brief Reads the path's pause position.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  crdNo     Coordinate system, passed to the card.
 * @param[out] pPosArray Three values: x, y, z, as the card reports them.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdGetPausePos(int16_t cardIndex, uint16_t crdNo, double* pPosArray);
/**
 * @brief Reads the path's current position.
 *
 * @param[in]  cardIndex    Card number, 0..3.
 * @param[in]  crdNo        Coordinate system, passed to the card.
 * @param[out] pCrdPosArray Three values: x, y, z, as the card reports them.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdGetPos(int16_t cardIndex, uint16_t crdNo, double* pCrdPosArray);
/**
 * @brief Reads the path's current velocity.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  crdNo     Coordinate system, passed to the card.
 * @param[out] pCrdVel   Velocity, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdGetVel(int16_t cardIndex, uint16_t crdNo, double* pCrdVel);
/**
 * @brief Reads the userID of the segment the card runs.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  crdNo     Coordinate system, passed to the card.
 * @param[out] pUserID   userID, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdGetUserID(int16_t cardIndex, uint16_t crdNo, uint32_t* pUserID);
/**
 * @brief Reads how many segments the system can still take: the card's
 *        space together with the window's.
 *
 * For a set-up system 0..7 with a look-ahead length above 1: the window's
 * free places plus the card's space, less 10; otherwise the card's space.
 * Clamped to 0..2147483647.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  crdNo     Coordinate system.
 * @param[out] pSpace    Segments.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdGetSpace(int16_t cardIndex, uint16_t crdNo, int32_t* pSpace);
/**
 * @brief Reads the free segment space of the card's buffer.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  crdNo     Coordinate system, passed to the card.
 * @param[out] pSpace    Segments, as the card reports them.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdGetBufSpace(int16_t cardIndex, uint16_t crdNo, uint32_t* pSpace);
/**
 * @brief Reads how many segments the look-ahead window can still take.
 *        Host only.
 *
 * The window's free places less 10, at least 0; 0 for a look-ahead length
 * of 1.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  crdNo     Coordinate system, 0..7.
 * @param[out] pSpace    Segments; set to 0 before the other checks.
 * @retval 0 The space was read.
 * @retval ERR_CRD_INDEX @p crdNo is not 0..7.
 * @retval ERR_CRD_NOT_SETUP The system is not set up.
 */
ZOR_API ApiRtn ZOR_CrdGetLookAheadSpace(int16_t cardIndex, uint16_t crdNo, int32_t* pSpace);
/**
 * @brief Sets the path's buffer mode.
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] crdNo      Coordinate system, passed to the card.
 * @param[in] bufferMode Buffer mode, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdSetBufferMode(int16_t cardIndex, uint16_t crdNo, uint16_t bufferMode);
/**
 * @brief Reads the path's buffer mode.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  crdNo       Coordinate system, passed to the card.
 * @param[out] pBufferMode Buffer mode, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdGetBufferMode(int16_t cardIndex, uint16_t crdNo, uint16_t* pBufferMode);
/**
 * @brief Sends the path's data-restore request.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] crdNo     Coordinate system, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CrdSetDataRestore(int16_t cardIndex, uint16_t crdNo);

/** @} */

#endif
