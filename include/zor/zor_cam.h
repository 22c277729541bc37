/**
 * @file zor_cam.h
 * @brief Electronic cam: a slave axis follows a master source along a cam
 *        table of key points joined by curve segments.
 */
#ifndef ZOR_ZOR_CAM_H
#define ZOR_ZOR_CAM_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/**
 * @defgroup cam Electronic cam
 * @brief Configure a cam axis, load its tables, start, stop, loop and shift
 *        it, read its state; evaluate a cam curve on the host.
 *
 * A cam table is a list of key points, each a master and a slave position,
 * joined by curve segments of six kinds (#CamCurveType). The tables live on
 * the card, which computes the curves and runs the cam; the library keeps no
 * cam state. Every call but ZOR_CamTableGetDist is one request (the bulk
 * load a run of requests) on the first Dsp mailbox. Axis, table and master
 * numbers, master types, modes, stop and event types, loop counts,
 * positions and statuses are passed to the card, or reported by it, as they
 * are; only the card gives them a meaning.
 *
 * Readers write their outputs only on success. Reading calls are traced when
 * trace group 13 is on; the single key-point calls and ZOR_CamTableGetDist
 * are not traced.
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
 * @brief The kind of the curve segment that ends at a key point.
 *
 * In an array of curve types element k belongs to the segment from key point
 * k-1 to key point k; element 0 belongs to the first key point, which ends no
 * segment, and only selects which of that point's fields count. The shapes
 * below are those ZOR_CamTableGetDist computes.
 */
typedef int16_t CamCurveType;
/** @brief Values of #CamCurveType. */
enum {
  /** Straight line; the point carries master and slave. */
  CAM_CURVE_LINE = 0,
  /** Parabola from the start's velocity; two parabolas meeting at the middle
   *  when one cannot also end at the point's vel. */
  CAM_CURVE_PARAB = 1,
  /** Velocity change from the start's velocity to the one that meets the
   *  point's position; the point's vel is the share of the segment, 0 to 100
   *  %, in which the acceleration changes. */
  CAM_CURVE_PERCENT = 2,
  /** Cubic meeting position and velocity at both ends. */
  CAM_CURVE_PLOY3 = 3,
  /** Quintic meeting position, velocity and acceleration at both ends. */
  CAM_CURVE_PLOY5 = 4,
  /** Septic meeting position, velocity, acceleration and jerk at both ends. */
  CAM_CURVE_PLOY7 = 5
};

/**
 * @brief One key point of a cam table.
 *
 * Which fields a curve type carries to the card: Line master and slave;
 * Parab, Percent and Ploy3 also vel; Ploy5 also vel and acc; Ploy7 also vel,
 * acc and jerk. Fields a type does not carry are neither sent nor read.
 */
typedef struct TKeyPointParam {
  double master; /**< Master position of the point. */
  double slave;  /**< Slave position at that master position. */
  /** Slave velocity with respect to the master (Parab, Ploy3, Ploy5, Ploy7);
   *  for Percent the percentage, 0 to 100. */
  double vel;
  double acc;    /**< Slave acceleration with respect to the master (Ploy5, Ploy7). */
  double jerk;   /**< Slave jerk with respect to the master (Ploy7). */
} TKeyPointParam;

/** @brief Reasons of the cam calls. */
enum {
  ERR_CAM_CURVE_TYPE = 0x485,   /**< A curve type is outside 0..5. */
  ERR_CAM_MASTER_ORDER = 0x488, /**< Master positions do not increase by at least 1e-6. */
  ERR_CAM_MASTER_RANGE = 0x489  /**< The master position lies outside the table. */
};

/**
 * @brief Puts an axis into cam mode.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Slave axis number.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamPrf(int16_t cardIndex, uint16_t axNo);
/**
 * @brief Sets the master source of a cam axis.
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] axNo       Slave axis number.
 * @param[in] masterType Kind of the master source, passed to the card.
 * @param[in] masterNo   Number of the master source.
 * @param[in] dirMode    Direction mode, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamSetParam(int16_t cardIndex, uint16_t axNo, uint16_t masterType, uint16_t masterNo,
                               uint16_t dirMode);
/**
 * @brief Reads the master source of a cam axis.
 *
 * @param[in]  cardIndex   Card number, 0..3.
 * @param[in]  axNo        Slave axis number.
 * @param[out] pMasterType Kind of the master source.
 * @param[out] pMasterNo   Number of the master source.
 * @param[out] pDirMode    Direction mode.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamGetParam(int16_t cardIndex, uint16_t axNo, uint16_t* pMasterType, uint16_t* pMasterNo,
                               uint16_t* pDirMode);
/**
 * @brief Selects the cam table an axis runs.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Slave axis number.
 * @param[in] tableId   Table number.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamTableSelect(int16_t cardIndex, uint16_t axNo, uint16_t tableId);
/**
 * @brief Starts the cam of an axis.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Slave axis number.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamStart(int16_t cardIndex, uint16_t axNo);
/**
 * @brief Stops the cam of an axis.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Slave axis number.
 * @param[in] stopType  Stop type, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamStop(int16_t cardIndex, uint16_t axNo, uint16_t stopType);
/**
 * @brief Reads the cam state of an axis.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[in]  axNo       Slave axis number.
 * @param[out] pStatus    Status, as the card reports it.
 * @param[out] pTableId   Table the axis runs.
 * @param[out] pCurUserID userId of the key point being run.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamGetStatus(int16_t cardIndex, uint16_t axNo, uint16_t* pStatus, uint16_t* pTableId,
                                uint32_t* pCurUserID);
/**
 * @brief Reads the current master and slave positions of a cam axis.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[in]  axNo       Slave axis number.
 * @param[out] pMasterPos Master position.
 * @param[out] pSlavePos  Slave position.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamGetCurPos(int16_t cardIndex, uint16_t axNo, double* pMasterPos, double* pSlavePos);

/**
 * @brief Sets the loop count of a cam axis.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Slave axis number.
 * @param[in] loop      Loop count, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamSetLoop(int16_t cardIndex, uint16_t axNo, uint32_t loop);
/**
 * @brief Reads the loops of a cam axis.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Slave axis number.
 * @param[out] pCurLoop  Current loop, as the card reports it.
 * @param[out] pLoop     Loop count set.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamGetLoop(int16_t cardIndex, uint16_t axNo, uint32_t* pCurLoop, uint32_t* pLoop);
/**
 * @brief Sets the start event of a cam axis at a master position.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Slave axis number.
 * @param[in] type      Event type, passed to the card.
 * @param[in] masterPos Master position of the event.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamSetEvent(int16_t cardIndex, uint16_t axNo, uint16_t type, int32_t masterPos);
/**
 * @brief Reads the start event of a cam axis.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[in]  axNo       Slave axis number.
 * @param[out] pType      Event type.
 * @param[out] pMasterPos Master position of the event.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamGetEvent(int16_t cardIndex, uint16_t axNo, uint16_t* pType, int32_t* pMasterPos);

/**
 * @brief Starts a phase shift of a cam axis by velocity, acceleration and
 *        deceleration.
 *
 * @param[in] cardIndex      Card number, 0..3.
 * @param[in] axNo           Slave axis number.
 * @param[in] phaseShift     Phase shift.
 * @param[in] phaseVel       Velocity of the shift.
 * @param[in] phaseAcc       Acceleration of the shift.
 * @param[in] phaseDec       Deceleration of the shift.
 * @param[in] phaseShiftType Shift type, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamPhasing(int16_t cardIndex, uint16_t axNo, double phaseShift, double phaseVel,
                              double phaseAcc, double phaseDec, int16_t phaseShiftType);
/**
 * @brief Starts a phase shift of a cam axis over a master distance.
 *
 * @param[in] cardIndex      Card number, 0..3.
 * @param[in] axNo           Slave axis number.
 * @param[in] phaseShift     Phase shift.
 * @param[in] masterDist     Master distance of the shift.
 * @param[in] accDistRatio   Share of the distance for the acceleration,
 *                           passed to the card.
 * @param[in] decDistRatio   Share of the distance for the deceleration,
 *                           passed to the card.
 * @param[in] phaseShiftType Shift type, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamPhasingDist(int16_t cardIndex, uint16_t axNo, double phaseShift, double masterDist,
                                  double accDistRatio, double decDistRatio, int16_t phaseShiftType);
/**
 * @brief Stops the phase shift of a cam axis.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Slave axis number.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamStopPhasing(int16_t cardIndex, uint16_t axNo);
/**
 * @brief Reads the phase shift of a cam axis.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[in]  axNo       Slave axis number.
 * @param[out] phasingSts Shift status, as the card reports it.
 * @param[out] pPhase     Phase.
 * @param[out] pPhaseVel  Phase velocity.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamGetPhasing(int16_t cardIndex, uint16_t axNo, uint16_t* phasingSts, double* pPhase,
                                 double* pPhaseVel);

/**
 * @brief Clears a cam table on the card.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] tableId   Table number.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamTableClrData(int16_t cardIndex, uint16_t tableId);
/**
 * @brief Reads the table space the card reports for an axis.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Axis number.
 * @param[out] pSpace    Table space, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamTableGetSpace(int16_t cardIndex, uint16_t axNo, uint32_t* pSpace);
/**
 * @brief Sets the number of cam tables on the card.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] tableNum  Number of tables, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamTableResize(int16_t cardIndex, uint16_t tableNum);
/**
 * @brief Reads the number and the size of the card's cam tables.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[out] pTableNum  Number of tables.
 * @param[out] pTableSize Table size, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamTableGetInfo(int16_t cardIndex, uint16_t* pTableNum, uint32_t* pTableSize);

/**
 * @brief Adds a key point that ends a Line segment.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] tableId   Table number.
 * @param[in] master    Master position.
 * @param[in] slave     Slave position.
 * @param[in] userId    Identifier of the point, reported while it runs.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamTableLine(int16_t cardIndex, uint16_t tableId, double master, double slave, uint32_t userId);
/**
 * @brief Adds a key point that ends a Parab segment.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] tableId   Table number.
 * @param[in] master    Master position.
 * @param[in] slave     Slave position.
 * @param[in] vel       Slave velocity with respect to the master.
 * @param[in] userId    Identifier of the point, reported while it runs.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamTableParab(int16_t cardIndex, uint16_t tableId, double master, double slave, double vel,
                                 uint32_t userId);
/**
 * @brief Adds a key point that ends a Percent segment.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] tableId   Table number.
 * @param[in] master    Master position.
 * @param[in] slave     Slave position.
 * @param[in] percent   Share of the segment, 0 to 100 %, in which the
 *                      acceleration changes; passed to the card unchecked.
 * @param[in] userId    Identifier of the point, reported while it runs.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamTablePercent(int16_t cardIndex, uint16_t tableId, double master, double slave, double percent,
                                   uint32_t userId);
/**
 * @brief Adds a key point that ends a Ploy3 segment.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] tableId   Table number.
 * @param[in] master    Master position.
 * @param[in] slave     Slave position.
 * @param[in] vel       Slave velocity with respect to the master.
 * @param[in] userId    Identifier of the point, reported while it runs.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamTablePloy3(int16_t cardIndex, uint16_t tableId, double master, double slave, double vel,
                                 uint32_t userId);
/**
 * @brief Adds a key point that ends a Ploy5 segment.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] tableId   Table number.
 * @param[in] master    Master position.
 * @param[in] slave     Slave position.
 * @param[in] vel       Slave velocity with respect to the master.
 * @param[in] acc       Slave acceleration with respect to the master.
 * @param[in] userId    Identifier of the point, reported while it runs.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamTablePloy5(int16_t cardIndex, uint16_t tableId, double master, double slave, double vel,
                                 double acc, uint32_t userId);
/**
 * @brief Adds a key point that ends a Ploy7 segment.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] tableId   Table number.
 * @param[in] master    Master position.
 * @param[in] slave     Slave position.
 * @param[in] vel       Slave velocity with respect to the master.
 * @param[in] acc       Slave acceleration with respect to the master.
 * @param[in] jerk      Slave jerk with respect to the master.
 * @param[in] userId    Identifier of the point, reported while it runs.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_CamTablePloy7(int16_t cardIndex, uint16_t tableId, double master, double slave, double vel,
                                 double acc, double jerk, uint32_t userId);

/**
 * @brief Adds key points with their curve types to a table in one transfer.
 *
 * Sends the points in as few requests as the mailbox allows (up to 24 Line,
 * 17 Parab, Percent or Ploy3, 14 Ploy5 or 11 Ploy7 points a request; mixed
 * types pack by their size), all under one hold of the mailbox. A request
 * the card refuses ends the transfer; the points of the requests before it
 * stay with the card. A @p count of 0 or less sends one request of no points.
 *
 * @param[in] cardIndex      Card number, 0..3.
 * @param[in] tableId        Table number.
 * @param[in] count          Key points.
 * @param[in] pCurveType     @p count curve types (#CamCurveType), each 0..5.
 * @param[in] pKeyPointParam @p count key points.
 * @param[in] pUserID        @p count point identifiers, or null for 0 each.
 * @retval 0 Every point was sent.
 * @retval ERR_CAM_CURVE_TYPE A curve type is outside 0..5; checked first,
 *                            nothing is sent and nothing traced.
 */
ZOR_API ApiRtn ZOR_CamTableData(int16_t cardIndex, uint16_t tableId, int32_t count, const int16_t* pCurveType,
                                const TKeyPointParam* pKeyPointParam, const uint32_t* pUserID);

/**
 * @brief Evaluates on the host the cam curve of a key-point array at one
 *        master position.
 *
 * Takes the arrays ZOR_CamTableData sends and computes the slave position at
 * @p masterPos and its first three derivatives with respect to the master.
 * Exchanges nothing with the card but needs it open. Only the master
 * positions up to the segment that holds @p masterPos are checked for order,
 * and only the curve types at the two ends of that segment for range.
 *
 * @param[in]  cardIndex      Card number, 0..3.
 * @param[in]  count          Key points, at least 2.
 * @param[in]  pCurveType     @p count curve types (#CamCurveType).
 * @param[in]  pKeyPointParam @p count key points.
 * @param[in]  masterPos      Master position, from the first key point's
 *                            master to the last's.
 * @param[out] pDist          Four values: slave position, and its first,
 *                            second and third derivative with respect to the
 *                            master; written only on success.
 * @retval 0 The curve was evaluated.
 * @retval ERR_CARD_NOT_OPEN The card is not open.
 * @retval ERR_COUNT_RANGE @p count is below 2.
 * @retval ERR_CAM_MASTER_RANGE @p masterPos lies outside the table or is not
 *                              a number.
 * @retval ERR_CAM_MASTER_ORDER Master positions up to the segment do not
 *                              increase by at least 1e-6.
 * @retval ERR_CAM_CURVE_TYPE A curve type at either end of the segment is
 *                            outside 0..5.
 * @retval ERR_PARAM_RANGE A Percent segment's percentage is outside 0..100,
 *                         or a value of the segment or the result is not a
 *                         finite number.
 */
ZOR_API ApiRtn ZOR_CamTableGetDist(int16_t cardIndex, int32_t count, const int16_t* pCurveType,
                                   const TKeyPointParam* pKeyPointParam, double masterPos, double* pDist);

/** @} */

#endif
