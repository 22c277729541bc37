/**
 * @file zor_axis.h
 * @brief Axes: configuration and safety parameters, zone limits, status and
 *        position reads, stops and servo control, point-to-point and jog
 *        motion.
 */
#ifndef ZOR_ZOR_AXIS_H
#define ZOR_ZOR_AXIS_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/**
 * @defgroup axis Axes and point-to-point motion
 * @brief Configure an axis, read its state, stop it, and move it point to
 *        point or by jog.
 *
 * Each call is one request on the first Dsp mailbox. The card keeps every
 * value and plans every move; the library holds no axis state. Axis numbers,
 * types, modes and values go to the card as given (the card answers a value
 * it refuses with its own status); the library checks the card index, the
 * pointers, the counts that must fit one request or answer, and the direct
 * reads' ranges. Positions, velocities, accelerations and times are in the
 * card's units, which its configuration (such as the axis equivalents) gives.
 * Outputs are written only when the call succeeds (except the array of
 * ZOR_GetAxStsEx, which a failed window read may leave partly written).
 *
 * Reasons every call of this group can return:
 * - #ERR_CARD_INDEX: the card index is not 0..3.
 * - #ERR_NULL_ARG: a pointer argument is null (nothing is sent).
 * - #ERR_CARD_NOT_OPEN: the card is not open.
 * - #ERR_DSPCMD_LOCK: the first Dsp mailbox's mutex could not be taken; the
 *   Dsp channel's reasons (#ERR_DSP_TIMEOUT, #ERR_DSP_BUSY, #ERR_DSP_READ, ...).
 * - Any other value: the card's own status for the request.
 * @{
 */

/** @brief Maximum motion parameters of an axis; sent and read in field order.
 *  The card gives the values their units and applies them. */
typedef struct TMtPara {
  double bgVel;    /**< Begin velocity. */
  double maxVel;   /**< Maximum velocity. */
  double maxAcc;   /**< Maximum acceleration. */
  double maxDec;   /**< Maximum deceleration. */
  double maxJerk;  /**< Maximum jerk. */
  double stopDec;  /**< Deceleration of a smooth stop. */
  double eStopDec; /**< Deceleration of an emergency stop. */
} TMtPara;

/** @brief Attribute parameters of an axis.
 *
 * On the wire the soft limits come first: softPosLimitPos, softNegLimitPos,
 * arrivalBand, arrivalTime, errorLmt. The card applies the values. */
typedef struct TAxAttriPara {
  int16_t arrivalBand;     /**< Arrival band. */
  uint16_t arrivalTime;    /**< Arrival time. */
  int32_t errorLmt;        /**< Following-error limit. */
  int32_t softPosLimitPos; /**< Positive soft limit. */
  int32_t softNegLimitPos; /**< Negative soft limit. */
} TAxAttriPara;

/** @brief The four safety-check enables of an axis, one word each on the wire
 *  (the card gives the values their meaning). */
typedef struct TAxCheckEn {
  int16_t alarmEn;    /**< Drive-alarm check. */
  int16_t softLmtEn;  /**< Soft-limit check. */
  int16_t hwLmtEn;    /**< Hardware-limit check. */
  int16_t errorLmtEn; /**< Following-error check. */
} TAxCheckEn;

/**
 * @brief Activates or deactivates an axis.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] active    Activation switch, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxActive(int16_t cardIndex, uint16_t axNo, uint16_t active);
/**
 * @brief Reads whether an axis is active.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[out] pActive  The switch, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetAxActive(int16_t cardIndex, uint16_t axNo, uint16_t* pActive);
/**
 * @brief Sets an axis's maximum motion parameters.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] pMtPara   The seven limits, sent in field order.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxMaxMtPara(int16_t cardIndex, uint16_t axNo, const TMtPara* pMtPara);
/**
 * @brief Reads an axis's maximum motion parameters.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[out] pMtPara  Receives the seven limits.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetAxMaxMtPara(int16_t cardIndex, uint16_t axNo, TMtPara* pMtPara);
/**
 * @brief Sets the axis equivalents of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      First axis, passed to the card.
 * @param[in] pAxEqu    One value for each axis from @p axNo.
 * @param[in] count     Number of axes; 0 or less sends no value; at most 67
 *                      (what one request holds).
 * @retval ERR_COUNT_RANGE @p count is above 67; nothing is sent.
 */
ZOR_API ApiRtn ZOR_SetAxEquiv(int16_t cardIndex, uint16_t axNo, const double* pAxEqu, int16_t count);
/**
 * @brief Reads the axis equivalents of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo     First axis, passed to the card.
 * @param[out] pAxEqu   Holds @p count values, one for each axis from @p axNo.
 * @param[in]  count    Number of axes; 0 or less reads none; at most 67 (what
 *                      one answer holds).
 * @retval ERR_DSP_READ The card answered fewer values; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetAxEquiv(int16_t cardIndex, uint16_t axNo, double* pAxEqu, int16_t count);
/**
 * @brief Binds an axis to an axis type and an output channel.
 *
 * Axis type 1 is an EtherCAT axis, whose output channel is its place in the
 * EtherCAT axis map; other types are the card's.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] axType    Axis type, passed to the card.
 * @param[in] outputChn Output channel, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxBondCfg(int16_t cardIndex, uint16_t axNo, uint16_t axType, uint16_t outputChn);
/**
 * @brief Reads an axis's bond.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[out] pAxType    The axis type (1: EtherCAT axis).
 * @param[out] pOutputChn The output channel.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetAxBondCfg(int16_t cardIndex, uint16_t axNo, uint16_t* pAxType, uint16_t* pOutputChn);
/**
 * @brief Resets the bonds of all axes of the card.
 * @param[in] cardIndex Card number, 0..3.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_ResetAxBondCfg(int16_t cardIndex);
/**
 * @brief Sets an axis's attribute parameters.
 *
 * The card takes the soft limits first; the record's order is kept for the caller.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] pAxAttriPara The arrival band and time, error limit and soft limits.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxAttriPara(int16_t cardIndex, uint16_t axNo, const TAxAttriPara* pAxAttriPara);
/**
 * @brief Reads an axis's attribute parameters.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[out] pAxAttriPara Receives the five values.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetAxAttriPara(int16_t cardIndex, uint16_t axNo, TAxAttriPara* pAxAttriPara);
/**
 * @brief Sets an axis's soft limits.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] softPosLimitPos Positive soft limit.
 * @param[in] softNegLimitPos Negative soft limit.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxSoftLimit(int16_t cardIndex, uint16_t axNo, int32_t softPosLimitPos, int32_t softNegLimitPos);
/**
 * @brief Reads an axis's soft limits.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[out] pSoftPosLimitPos Positive soft limit.
 * @param[out] pSoftNegLimitPos Negative soft limit.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetAxSoftLimit(int16_t cardIndex, uint16_t axNo, int32_t* pSoftPosLimitPos,
                                  int32_t* pSoftNegLimitPos);
/**
 * @brief Sets an axis's arrival band and time.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] arrivalBand Arrival band, passed to the card.
 * @param[in] arrivalTime Arrival time, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxArrivalBand(int16_t cardIndex, uint16_t axNo, uint16_t arrivalBand, uint16_t arrivalTime);
/**
 * @brief Reads an axis's arrival band and time.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[out] pArrivalBand The arrival band.
 * @param[out] pArrivalTime The arrival time.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetAxArrivalBand(int16_t cardIndex, uint16_t axNo, uint16_t* pArrivalBand,
                                    uint16_t* pArrivalTime);
/**
 * @brief Sets an axis's following-error limit.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] errorPos  The limit, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxErrorPos(int16_t cardIndex, uint16_t axNo, int32_t errorPos);
/**
 * @brief Reads an axis's following-error limit.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[out] pErrorPos The limit.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetAxErrorPos(int16_t cardIndex, uint16_t axNo, int32_t* pErrorPos);
/**
 * @brief Sets an axis's backlash compensation.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] wholeCmpVal Whole compensation value, passed to the card.
 * @param[in] cmpVel      Compensation velocity, passed to the card.
 * @param[in] cmpDir      Compensation direction, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxBacklash(int16_t cardIndex, uint16_t axNo, int32_t wholeCmpVal, int32_t cmpVel,
                                 int16_t cmpDir);
/**
 * @brief Reads an axis's backlash compensation.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[out] pWholeCmpVal Whole compensation value.
 * @param[out] pCmpVel      Compensation velocity.
 * @param[out] pCmpDir      Compensation direction.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetAxBacklash(int16_t cardIndex, uint16_t axNo, int32_t* pWholeCmpVal, int32_t* pCmpVel,
                                 int16_t* pCmpDir);
/**
 * @brief Sets an axis's four safety-check enables.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] pAxCheckEn The enables, one word each in field order.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxSafeCheck(int16_t cardIndex, uint16_t axNo, const TAxCheckEn* pAxCheckEn);
/**
 * @brief Reads an axis's four safety-check enables.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[out] pAxCheckEn Receives the enables.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetAxSafeCheck(int16_t cardIndex, uint16_t axNo, TAxCheckEn* pAxCheckEn);
/**
 * @brief Switches the drive-alarm check of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      First axis, passed to the card.
 * @param[in] enable    Switch, passed to the card.
 * @param[in] count     Number of consecutive axes, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxAlarmCheck(int16_t cardIndex, uint16_t axNo, uint16_t enable, uint16_t count);
/**
 * @brief Switches the soft-limit check of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      First axis, passed to the card.
 * @param[in] enable    Switch, passed to the card.
 * @param[in] count     Number of consecutive axes, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxSoftLmtsCheck(int16_t cardIndex, uint16_t axNo, uint16_t enable, uint16_t count);
/**
 * @brief Switches the hardware-limit check of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      First axis, passed to the card.
 * @param[in] enable    Switch, passed to the card.
 * @param[in] count     Number of consecutive axes, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetHwLmtsCheck(int16_t cardIndex, uint16_t axNo, uint16_t enable, uint16_t count);
/**
 * @brief Switches the following-error check of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      First axis, passed to the card.
 * @param[in] enable    Switch, passed to the card.
 * @param[in] count     Number of consecutive axes, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxErrPosCheck(int16_t cardIndex, uint16_t axNo, uint16_t enable, uint16_t count);
/**
 * @brief Sets an axis's smooth and abrupt stop decelerations.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] decSmoothStop Deceleration of a smooth stop, passed to the card.
 * @param[in] decAbruptStop Deceleration of an abrupt stop, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxStopDec(int16_t cardIndex, uint16_t axNo, double decSmoothStop, double decAbruptStop);
/**
 * @brief Reads an axis's smooth and abrupt stop decelerations.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[out] pDecSmoothStop Deceleration of a smooth stop.
 * @param[out] pDecAbruptStop Deceleration of an abrupt stop.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetAxStopDec(int16_t cardIndex, uint16_t axNo, double* pDecSmoothStop, double* pDecAbruptStop);
/**
 * @brief Sets an axis's emergency deceleration time limit.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] decLmtTime The time limit, passed to the card (100 after load).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxEmgMaxDecLmt(int16_t cardIndex, uint16_t axNo, uint16_t decLmtTime);
/**
 * @brief Reads an axis's emergency deceleration time limit.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[out] pDecLmtTime The time limit.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetAxEmgMaxDecLmt(int16_t cardIndex, uint16_t axNo, uint16_t* pDecLmtTime);
/**
 * @brief Sets an axis's end velocity.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] endVel    End velocity, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxEndVel(int16_t cardIndex, uint16_t axNo, double endVel);
/**
 * @brief Reads an axis's end velocity.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[out] pEndVelVal The end velocity.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetAxEndVel(int16_t cardIndex, uint16_t axNo, double* pEndVelVal);

/**
 * @brief Sets the card's arc zone limit: a circle in the plane of two axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] pAxNoArray   Two axis numbers.
 * @param[in] pCenterArray The centre: two positions.
 * @param[in] radius       Radius.
 * @param[in] sourceType   Position source, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_ArcZoneLmtSetParam(int16_t cardIndex, const uint16_t* pAxNoArray, const int32_t* pCenterArray,
                                      int32_t radius, int16_t sourceType);
/**
 * @brief Reads the card's arc zone limit.
 * @param[in] cardIndex Card number, 0..3.
 * @param[out] pAxNoArray   Holds two axis numbers.
 * @param[out] pCenterArray Holds the two centre positions.
 * @param[out] pRadius      The radius.
 * @param[out] pSourceType  The position source.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_ArcZoneLmtGetParam(int16_t cardIndex, uint16_t* pAxNoArray, int32_t* pCenterArray,
                                      int32_t* pRadius, uint16_t* pSourceType);
/**
 * @brief Switches the arc zone limit.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] enable    Switch, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_ArcZoneLmtEnable(int16_t cardIndex, uint16_t enable);
/**
 * @brief Sets the card's segment limit: a polyline in the plane of two axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] pAxNoArray   Two axis numbers.
 * @param[in] sourceType   Position source, passed to the card.
 * @param[in] pPointXArray @p pointCount x positions.
 * @param[in] pPointYArray @p pointCount y positions.
 * @param[in] pointCount   Number of points; 0 or less sends none; at most 66
 *                         (what one request holds).
 * @param[in] yLmtDir      Side of the limit, passed to the card.
 * @retval ERR_COUNT_RANGE @p pointCount is above 66; nothing is sent.
 */
ZOR_API ApiRtn ZOR_SegLmtSetParam(int16_t cardIndex, const uint16_t* pAxNoArray, uint16_t sourceType,
                                  const int32_t* pPointXArray, const int32_t* pPointYArray, int16_t pointCount,
                                  uint16_t yLmtDir);
/**
 * @brief Reads the card's segment limit.
 * @param[in] cardIndex Card number, 0..3.
 * @param[out] pAxNoArray   Holds two axis numbers.
 * @param[out] pSourceType  The position source.
 * @param[out] pPointXArray Holds 66 x positions (the card reports how many).
 * @param[out] pPointYArray Holds 66 y positions.
 * @param[out] pPointCount  The number of points the card reports.
 * @param[out] pYLmtDir     The side of the limit.
 * @retval ERR_DSP_READ The card reports more than 66 points, or fewer words than
 *                      its count; nothing is written.
 */
ZOR_API ApiRtn ZOR_SegLmtGetParam(int16_t cardIndex, uint16_t* pAxNoArray, uint16_t* pSourceType,
                                  int32_t* pPointXArray, int32_t* pPointYArray, int16_t* pPointCount,
                                  uint16_t* pYLmtDir);
/**
 * @brief Switches the segment limit.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] enable    Switch, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SegLmtEnable(int16_t cardIndex, uint16_t enable);

/**
 * @brief Reads the profile modes (as the card reports them) of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo     First axis, passed to the card.
 * @param[out] pPrfMode Holds @p count values, element i for axis axNo + i.
 * @param[in]  count    Number of axes; 0 or less reads none; at most 270
 *                      (what one answer holds of 16-bit values).
 * @retval ERR_DSP_READ The card answered fewer values; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetAxPrfMode(int16_t cardIndex, uint16_t axNo, int16_t* pPrfMode, int16_t count);
/**
 * @brief Reads the status words of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo     First axis, passed to the card.
 * @param[out] pAxStsArray Holds @p count values, element i for axis axNo + i; the bits are the
 *                         card's.
 * @param[in]  count    Number of axes; 0 or less reads none; at most 135
 *                      (what one answer holds of 32-bit values).
 * @retval ERR_DSP_READ The card answered fewer values; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetAxSts(int16_t cardIndex, uint16_t axNo, uint32_t* pAxStsArray, int16_t count);
/**
 * @brief Clears the status of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      First axis, passed to the card.
 * @param[in] count     Number of consecutive axes, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_ClrAxSts(int16_t cardIndex, uint16_t axNo, uint16_t count);
/**
 * @brief Reads the planned positions of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo     First axis, passed to the card.
 * @param[out] pPrfPosArray Holds @p count values, element i for axis axNo + i.
 * @param[in]  count    Number of axes; 0 or less reads none; at most 67
 *                      (what one answer holds of 64-bit values).
 * @retval ERR_DSP_READ The card answered fewer values; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetAxPrfPos(int16_t cardIndex, uint16_t axNo, double* pPrfPosArray, int16_t count);
/**
 * @brief Reads the planned velocities of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo     First axis, passed to the card.
 * @param[out] pPrfVel Holds @p count values, element i for axis axNo + i.
 * @param[in]  count    Number of axes; 0 or less reads none; at most 67
 *                      (what one answer holds of 64-bit values).
 * @retval ERR_DSP_READ The card answered fewer values; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetAxPrfVel(int16_t cardIndex, uint16_t axNo, double* pPrfVel, int16_t count);
/**
 * @brief Reads the planned accelerations of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo     First axis, passed to the card.
 * @param[out] pPrfAcc Holds @p count values, element i for axis axNo + i.
 * @param[in]  count    Number of axes; 0 or less reads none; at most 67
 *                      (what one answer holds of 64-bit values).
 * @retval ERR_DSP_READ The card answered fewer values; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetAxPrfAcc(int16_t cardIndex, uint16_t axNo, double* pPrfAcc, int16_t count);
/**
 * @brief Reads the encoder positions of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo     First axis, passed to the card.
 * @param[out] pEncPosArray Holds @p count values, element i for axis axNo + i.
 * @param[in]  count    Number of axes; 0 or less reads none; at most 67
 *                      (what one answer holds of 64-bit values).
 * @retval ERR_DSP_READ The card answered fewer values; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetAxEncPos(int16_t cardIndex, uint16_t axNo, double* pEncPosArray, int16_t count);
/**
 * @brief Reads the encoder velocities of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo     First axis, passed to the card.
 * @param[out] pEncVel Holds @p count values, element i for axis axNo + i.
 * @param[in]  count    Number of axes; 0 or less reads none; at most 67
 *                      (what one answer holds of 64-bit values).
 * @retval ERR_DSP_READ The card answered fewer values; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetAxEncVel(int16_t cardIndex, uint16_t axNo, double* pEncVel, int16_t count);
/**
 * @brief Reads the encoder accelerations of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo     First axis, passed to the card.
 * @param[out] pEncAcc Holds @p count values, element i for axis axNo + i.
 * @param[in]  count    Number of axes; 0 or less reads none; at most 67
 *                      (what one answer holds of 64-bit values).
 * @retval ERR_DSP_READ The card answered fewer values; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetAxEncAcc(int16_t cardIndex, uint16_t axNo, double* pEncAcc, int16_t count);
/**
 * @brief Reads whether a set of axes has arrived.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axMask   Axis mask, passed to the card.
 * @param[out] pSts     The arrival status, as the card reports it.
 * @param[in]  option   Passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetMultiAxArrivalSts(int16_t cardIndex, uint32_t axMask, uint16_t* pSts, uint16_t option);
/**
 * @brief Reads an axis's present backlash compensation value.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[out] pCmpVal  The value.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetAxBacklashCmpVal(int16_t cardIndex, uint16_t axNo, int32_t* pCmpVal);
/**
 * @brief Reads the stop reasons (as the card reports them) of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo     First axis, passed to the card.
 * @param[out] pAxStopReason Holds @p count values, element i for axis axNo + i.
 * @param[in]  count    Number of axes; 0 or less reads none; at most 270
 *                      (what one answer holds of 16-bit values).
 * @retval ERR_DSP_READ The card answered fewer values; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetAxStopReason(int16_t cardIndex, uint16_t axNo, int16_t* pAxStopReason, int16_t count);
/**
 * @brief Reads the planned positions of consecutive axes as 32-bit values.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo         First axis, passed to the card.
 * @param[out] pPrfPosArray Holds @p count values, element i for axis axNo + i.
 * @param[in]  count        Number of axes, 1..135.
 * @retval ERR_COUNT_RANGE @p count is below 1; nothing is sent.
 * @retval ERR_DSP_READ The card answered fewer values; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetAxPrfPos32(int16_t cardIndex, uint16_t axNo, int32_t* pPrfPosArray, int16_t count);
/**
 * @brief Reads the encoder positions as 32-bit values of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo     First axis, passed to the card.
 * @param[out] pEncPosArray Holds @p count values, element i for axis axNo + i.
 * @param[in]  count    Number of axes; 0 or less reads none; at most 135
 *                      (what one answer holds of 32-bit values).
 * @retval ERR_DSP_READ The card answered fewer values; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetAxEncPos32(int16_t cardIndex, uint16_t axNo, int32_t* pEncPosArray, int16_t count);
/**
 * @brief Reads the planned positions (second form of ZOR_GetAxPrfPos) of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo     First axis, passed to the card.
 * @param[out] pPrfPosArray Holds @p count values, element i for axis axNo + i.
 * @param[in]  count    Number of axes; 0 or less reads none; at most 67
 *                      (what one answer holds of 64-bit values).
 * @retval ERR_DSP_READ The card answered fewer values; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetPrfPos(int16_t cardIndex, uint16_t axNo, double* pPrfPosArray, int16_t count);
/**
 * @brief Reads the original encoder positions of consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo     First axis, passed to the card.
 * @param[out] pOrgEncPos Holds @p count values, element i for axis axNo + i.
 * @param[in]  count    Number of axes; 0 or less reads none; at most 135
 *                      (what one answer holds of 32-bit values).
 * @retval ERR_DSP_READ The card answered fewer values; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetAxOrgEncPos(int16_t cardIndex, uint16_t axNo, int32_t* pOrgEncPos, int16_t count);

/**
 * @brief Reads the status words of 1 to 32 consecutive axes directly from the card's
 *        status area.
 *
 * No mailbox request: one read of the card's window without a lock. Meant for fast polling.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo     First axis, 0..63.
 * @param[out] pAxStsArray Holds @p count values, element i for axis axNo + i; the bits are the
 *                         card's.
 * @param[in]  count    Number of axes, 1..32, with axNo + count at most 64.
 * @retval ERR_AX_INDEX @p axNo is above 63.
 * @retval ERR_COUNT_RANGE @p count is outside 1..32, or axNo + count is above 64.
 * @retval ERR_CARD_NOT_OPEN The card is not open.
 * @retval ERR_DSP_READ The window read failed; the array's contents are then undefined.
 */
ZOR_API ApiRtn ZOR_GetAxStsEx(int16_t cardIndex, uint16_t axNo, uint32_t* pAxStsArray, int16_t count);
/**
 * @brief Reads the planned positions of 1 to 32 consecutive axes directly from the card's
 *        status area.
 *
 * No mailbox request: one read of the card's window under the status area's mutex. Meant for fast
 * polling.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo     First axis, 0..63.
 * @param[out] pPrfPosArray Holds @p count values, element i for axis axNo + i (the card's 32-bit
 *                          values).
 * @param[in]  count    Number of axes, 1..32, with axNo + count at most 64.
 * @retval ERR_AX_INDEX @p axNo is above 63.
 * @retval ERR_COUNT_RANGE @p count is outside 1..32, or axNo + count is above 64.
 * @retval ERR_CARD_NOT_OPEN The card is not open.
 * @retval ERR_DSPBLK_LOCK The status area's mutex could not be taken.
 * @retval ERR_DSP_READ The window read failed; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetAxPrfPosEx(int16_t cardIndex, uint16_t axNo, double* pPrfPosArray, int16_t count);
/**
 * @brief Reads the encoder positions of 1 to 32 consecutive axes directly from the card's
 *        status area.
 *
 * No mailbox request: one read of the card's window under the status area's mutex. Meant for fast
 * polling.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo     First axis, 0..63.
 * @param[out] pEncPosArray Holds @p count values, element i for axis axNo + i (the card's 32-bit
 *                          values).
 * @param[in]  count    Number of axes, 1..32, with axNo + count at most 64.
 * @retval ERR_AX_INDEX @p axNo is above 63.
 * @retval ERR_COUNT_RANGE @p count is outside 1..32, or axNo + count is above 64.
 * @retval ERR_CARD_NOT_OPEN The card is not open.
 * @retval ERR_DSPBLK_LOCK The status area's mutex could not be taken.
 * @retval ERR_DSP_READ The window read failed; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetAxEncPosEx(int16_t cardIndex, uint16_t axNo, double* pEncPosArray, int16_t count);
/**
 * @brief Reads the actual torques of 1 to 32 consecutive axes directly from the card's
 *        status area.
 *
 * No mailbox request: one read of the card's window under the status area's mutex. Meant for fast
 * polling.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  axNo     First axis, 0..63.
 * @param[out] pActTrqArray Holds @p count values, element i for axis axNo + i, as the card reports
 *                          them.
 * @param[in]  count    Number of axes, 1..32, with axNo + count at most 64.
 * @retval ERR_AX_INDEX @p axNo is above 63.
 * @retval ERR_COUNT_RANGE @p count is outside 1..32, or axNo + count is above 64.
 * @retval ERR_CARD_NOT_OPEN The card is not open.
 * @retval ERR_DSPBLK_LOCK The status area's mutex could not be taken.
 * @retval ERR_DSP_READ The window read failed; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetAxActTorqEx(int16_t cardIndex, uint16_t axNo, int16_t* pActTrqArray, int16_t count);

/**
 * @brief Switches the servo on for consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      First axis, passed to the card.
 * @param[in] count     Number of consecutive axes (1 for @p axNo alone), passed
 *                      to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_ServoOn(int16_t cardIndex, uint16_t axNo, uint16_t count);
/**
 * @brief Switches the servo off for consecutive axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      First axis, passed to the card.
 * @param[in] count     Number of consecutive axes (1 for @p axNo alone), passed
 *                      to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_ServoOff(int16_t cardIndex, uint16_t axNo, uint16_t count);
/**
 * @brief Stops one axis.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] stopType  Kind of stop, passed to the card (the card gives the values
 *                      their meaning).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_StopMove(int16_t cardIndex, uint16_t axNo, uint16_t stopType);
/**
 * @brief Stops a set of axes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axMask       Axis mask, passed to the card.
 * @param[in] stopTypeBits Stop-type bits, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_StopMoveBits(int16_t cardIndex, uint32_t axMask, uint32_t stopTypeBits);
/**
 * @brief Sets the input that stops an axis.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] uselessFlag Passed to the card.
 * @param[in] bitNo       Input bit, passed to the card.
 * @param[in] stopType    Kind of stop, passed to the card.
 * @param[in] diType      Input type, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxStopTrigPara(int16_t cardIndex, uint16_t axNo, uint16_t uselessFlag, uint16_t bitNo,
                                     int16_t stopType, int16_t diType);
/**
 * @brief Reads the input that stops an axis.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[out] pUselessFlag As set.
 * @param[out] pBitNo       Input bit.
 * @param[out] pStopType    Kind of stop.
 * @param[out] pDiType      Input type.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetAxStopTrigPara(int16_t cardIndex, uint16_t axNo, uint16_t* pUselessFlag, uint16_t* pBitNo,
                                     uint16_t* pStopType, uint16_t* pDiType);
/**
 * @brief Sets an axis's present position.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] setPos    New position.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxCurPos(int16_t cardIndex, uint16_t axNo, double setPos);
/**
 * @brief Synchronises an axis's planned position with its encoder.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SyncAxPos(int16_t cardIndex, uint16_t axNo);

/**
 * @brief Sets an axis's default motion parameters for point-to-point and jog moves.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] vel       Velocity, passed to the card.
 * @param[in] acc       Acceleration, passed to the card.
 * @param[in] dec       Deceleration, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxMvPara(int16_t cardIndex, uint16_t axNo, double vel, double acc, double dec);
/**
 * @brief Reads an axis's default motion parameters.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[out] pVel     Velocity.
 * @param[out] pAcc     Acceleration.
 * @param[out] pDec     Deceleration.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetAxMvPara(int16_t cardIndex, uint16_t axNo, double* pVel, double* pAcc, double* pDec);
/**
 * @brief Sets an axis's velocity profile type.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] velType   Profile type, passed to the card.
 * @param[in] ratio     Profile ratio, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxVelType(int16_t cardIndex, uint16_t axNo, uint16_t velType, double ratio);
/**
 * @brief Reads an axis's velocity profile type.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[out] pVelType The profile type.
 * @param[out] pRatio   The profile ratio.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetAxVelType(int16_t cardIndex, uint16_t axNo, uint16_t* pVelType, double* pRatio);
/**
 * @brief Starts a point-to-point move of one axis.
 *
 * The move uses the axis's motion parameters (ZOR_SetAxMvPara) within its
 * limits (ZOR_SetAxMaxMtPara); the card plans and runs it. The call returns
 * when the card has taken the move; its end shows in the axis status.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] tgtPos    Target position.
 * @param[in] posType   Position type, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_StartPtpMove(int16_t cardIndex, uint16_t axNo, double tgtPos, uint16_t posType);
/**
 * @brief Starts point-to-point moves of several axes in one request.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNum         Number of axes; 0 or less sends only the count; at
 *                          most 45 (what one request holds).
 * @param[in] pAxNoArray    @p axNum axis numbers.
 * @param[in] pTgtPosArray  @p axNum target positions.
 * @param[in] pPosTypeArray @p axNum position types, passed to the card.
 * @retval ERR_COUNT_RANGE @p axNum is above 45; nothing is sent.
 */
ZOR_API ApiRtn ZOR_StartMultiPtpMove(int16_t cardIndex, int16_t axNum, const uint16_t* pAxNoArray,
                                     const double* pTgtPosArray, const uint16_t* pPosTypeArray);
/**
 * @brief Changes the target position of a running point-to-point move.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] tgtPos    New target position.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_UpdatePtpTgtPos(int16_t cardIndex, uint16_t axNo, double tgtPos);
/**
 * @brief Reads the target position of an axis's point-to-point move.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[out] pTgtPos  The target position.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetPtpTgtPos(int16_t cardIndex, uint16_t axNo, double* pTgtPos);
/**
 * @brief Changes the velocity, acceleration and deceleration of a running
 *        point-to-point move.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] tgtVel    Target velocity, passed to the card.
 * @param[in] acc       Acceleration, passed to the card.
 * @param[in] dec       Deceleration, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_UpdatePtpMvPara(int16_t cardIndex, uint16_t axNo, double tgtVel, double acc, double dec);
/**
 * @brief Changes the target velocity of a running point-to-point move.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] tgtVel    Target velocity, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_UpdatePtpTgtVel(int16_t cardIndex, uint16_t axNo, double tgtVel);
/**
 * @brief Selects the point-to-point profile for an axis.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_PtpPrf(int16_t cardIndex, uint16_t axNo);
/**
 * @brief Starts a point-to-point move and returns the card's planned
 *        profile time and time stamp.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in]  tgtPos   Target position.
 * @param[in]  posType  Position type, passed to the card.
 * @param[out] pPrfTime The planned profile time, as the card reports it.
 * @param[out] pSysTime The card's time stamp (two 32-bit halves, low half first).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_StartPtpMoveDiag(int16_t cardIndex, uint16_t axNo, double tgtPos, uint16_t posType,
                                    double* pPrfTime, uint64_t* pSysTime);
/**
 * @brief Starts a jog move of one axis at a target velocity.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] tgtVel    Target velocity (its sign gives the direction), passed to
 *                      the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_StartJogMove(int16_t cardIndex, uint16_t axNo, double tgtVel);
/**
 * @brief Starts jog moves of several axes in one request.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNum        Number of axes; 0 or less sends only the count; at most
 *                         54 (what one request holds).
 * @param[in] pAxNoArray   @p axNum axis numbers.
 * @param[in] pTgtVelArray @p axNum target velocities.
 * @retval ERR_COUNT_RANGE @p axNum is above 54; nothing is sent.
 */
ZOR_API ApiRtn ZOR_StartMultiJogMove(int16_t cardIndex, int16_t axNum, const uint16_t* pAxNoArray,
                                     const double* pTgtVelArray);
/**
 * @brief Changes the target velocity of a running jog move.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] tgtVel    New target velocity, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_UpdateJogTgtVel(int16_t cardIndex, uint16_t axNo, double tgtVel);
/**
 * @brief Changes the velocity, acceleration and deceleration of a running jog move.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @param[in] tgtVel    Target velocity, passed to the card.
 * @param[in] acc       Acceleration, passed to the card.
 * @param[in] dec       Deceleration, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_UpdateJogMvPara(int16_t cardIndex, uint16_t axNo, double tgtVel, double acc, double dec);
/**
 * @brief Selects the jog profile for an axis.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card (0..63 on a card of 64 axes).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_JogPrf(int16_t cardIndex, uint16_t axNo);

/** @} */

#endif
