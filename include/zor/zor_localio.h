/**
 * @file zor_localio.h
 * @brief Local board I/O: digital inputs and outputs, encoders and filters,
 *        capture, PWM, position compare (single and multi-channel), position-
 *        synchronised output, multi-axis compare, pulse outputs and data
 *        sampling.
 */
#ifndef ZOR_ZOR_LOCALIO_H
#define ZOR_ZOR_LOCALIO_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/**
 * @defgroup localio Local board I/O
 * @brief The local board's inputs, outputs, encoders, capture, PWM, compare,
 *        position-synchronised output, pulse outputs and sampling.
 *
 * Each call is one request on the first Dsp mailbox (the repeat-capture read
 * and the sample fetch are several). Channel, bit, port and group numbers and
 * their values belong to the card and are passed through unchecked; the
 * library checks the card index, the pointers and the counts that must fit
 * one request or answer. Outputs are written only when the call succeeds
 * (the repeat-capture read keeps the pieces that came before a failure).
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

/** @brief One record of a multi-channel compare list, sent in index order. */
typedef struct TComparaData {
  int32_t compareData[3]; /**< The record's three values, passed to the card. */
} TComparaData;

/** @brief Sampling parameters, one word each on the wire in this order; the
 *  card gives the values their meaning. */
typedef struct TSamplePara {
  uint16_t interval; /**< Sampling interval. */
  uint16_t trigType; /**< Trigger type. */
  uint16_t delay;    /**< Delay after the trigger. */
  uint16_t diNo;     /**< Triggering digital input. */
  uint16_t diLevel;  /**< Triggering level of that input. */
} TSamplePara;

/* ---- digital I/O, encoders and filters ------------------------------------ */
/**
 * @brief Reads the local board's work state.
 * @param[in] cardIndex Card number, 0..3.
 * @param[out] pValue   The state; 2 means working (the configuration file requires it).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalBoardWorkSts(int16_t cardIndex, uint16_t* pValue);
/**
 * @brief Sets the digital inputs' filter time.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] filterTime Filter time, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalDiFilterTime(int16_t cardIndex, uint16_t filterTime);
/**
 * @brief Reads the digital inputs' filter time.
 * @param[in] cardIndex Card number, 0..3.
 * @param[out] pFilterTime The filter time.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalDiFilterTime(int16_t cardIndex, uint16_t* pFilterTime);
/**
 * @brief Sets the encoder filter of the whole board.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] filterDepth Filter depth, passed to the card.
 * @param[in] filterCoef  Filter coefficient, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalEncFilterPara(int16_t cardIndex, uint16_t filterDepth, uint16_t filterCoef);
/**
 * @brief Reads the encoder filter of the whole board.
 * @param[in] cardIndex Card number, 0..3.
 * @param[out] pFilterDepth The filter depth.
 * @param[out] pFilterCoef  The filter coefficient.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalEncFilterPara(int16_t cardIndex, uint16_t* pFilterDepth, uint16_t* pFilterCoef);
/**
 * @brief Sets the count directions of consecutive encoders.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     First encoder, passed to the card.
 * @param[in] pDir      @p count directions, passed to the card.
 * @param[in] count     Number of encoders; 0 or less sends none; at most 269 (what one request
 *                      holds).
 * @retval ERR_COUNT_RANGE @p count is above 269; nothing is sent.
 */
ZOR_API ApiRtn ZOR_SetLocalEncDir(int16_t cardIndex, uint16_t index, const uint16_t* pDir, int16_t count);
/**
 * @brief Reads the count directions of consecutive encoders.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  index     First encoder, passed to the card.
 * @param[out] pDirArray Holds @p count directions.
 * @param[in]  count     Number of encoders; 0 or less reads none; at most 270.
 * @retval ERR_COUNT_RANGE @p count is above 270; nothing is sent.
 */
ZOR_API ApiRtn ZOR_GetLocalEncDir(int16_t cardIndex, uint16_t index, uint16_t* pDirArray, int16_t count);
/**
 * @brief Reads one digital input.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  diNo     Input number, passed to the card.
 * @param[out] pValue   The input's value.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalDiBit(int16_t cardIndex, uint16_t diNo, uint16_t* pValue);
/**
 * @brief Sets one digital output.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] doIndex   Output number, passed to the card.
 * @param[in] value     The output's value, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalDoBit(int16_t cardIndex, uint16_t doIndex, uint16_t value);
/**
 * @brief Reads one digital output.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  doIndex  Output number, passed to the card.
 * @param[out] pValue   The output's value.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalDoBit(int16_t cardIndex, uint16_t doIndex, uint16_t* pValue);
/**
 * @brief Reads the digital inputs as one word, a bit per input.
 * @param[in] cardIndex Card number, 0..3.
 * @param[out] pValue   The input word.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalDi(int16_t cardIndex, uint16_t* pValue);
/**
 * @brief Sets the digital outputs as one word, a bit per output.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] value     The output word.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalDo(int16_t cardIndex, uint16_t value);
/**
 * @brief Reads the digital outputs as one word, a bit per output.
 * @param[in] cardIndex Card number, 0..3.
 * @param[out] pValue   The output word.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalDo(int16_t cardIndex, uint16_t* pValue);
/**
 * @brief Starts or stops a pulse train on one digital output.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] doIndex       Output number, passed to the card.
 * @param[in] enable        Switch, passed to the card.
 * @param[in] highLevelTime High time, passed to the card.
 * @param[in] lowLevelTime  Low time, passed to the card.
 * @param[in] pulseNum      Number of pulses, sent sign-extended to 32 bits (-1 travels as
 *                          0xFFFFFFFF); the card gives the values their meaning.
 * @param[in] firstLevel    Level of the first phase, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalDoBitPulse(int16_t cardIndex, uint16_t doIndex, uint16_t enable, uint16_t highLevelTime,
                                      uint16_t lowLevelTime, int16_t pulseNum, uint16_t firstLevel);
/**
 * @brief Sets an encoder's position.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     Encoder, passed to the card.
 * @param[in] encPos    The position, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalEncPos(int16_t cardIndex, uint16_t index, int32_t encPos);
/**
 * @brief Reads the positions of consecutive encoders.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  index        First encoder, passed to the card.
 * @param[out] pEncPosArray Holds @p count positions, as the card reports them.
 * @param[in]  count        Number of encoders; 0 or less reads none; at most 135.
 * @retval ERR_COUNT_RANGE @p count is above 135; nothing is sent.
 */
ZOR_API ApiRtn ZOR_GetLocalEncPos(int16_t cardIndex, uint16_t index, int32_t* pEncPosArray, int16_t count);
/**
 * @brief Reads the velocities of consecutive encoders.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  index        First encoder, passed to the card.
 * @param[out] pEncVelArray Holds @p count velocities, as the card reports them.
 * @param[in]  count        Number of encoders; 0 or less reads none; at most 135.
 * @retval ERR_COUNT_RANGE @p count is above 135; nothing is sent.
 */
ZOR_API ApiRtn ZOR_GetLocalEncVel(int16_t cardIndex, uint16_t index, int32_t* pEncVelArray, int16_t count);

/* ---- capture ---------------------------------------------------------------- */
/**
 * @brief Sets the single capture of an encoder: the input and the edge that latch it.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] encIndex  Encoder, passed to the card.
 * @param[in] diIndex   Triggering input, passed to the card.
 * @param[in] edge      Edge mode, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalCaptMode(int16_t cardIndex, uint16_t encIndex, uint16_t diIndex, uint16_t edge);
/**
 * @brief Reads the single capture's input and edge of an encoder.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  encIndex Encoder, passed to the card.
 * @param[out] pDiIndex The triggering input.
 * @param[out] pEdge    The edge mode.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalCaptMode(int16_t cardIndex, uint16_t encIndex, uint16_t* pDiIndex, uint16_t* pEdge);
/**
 * @brief Reads the single capture's state and latched values.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  index    Encoder, passed to the card.
 * @param[out] pSts     The capture state, as the card reports it.
 * @param[out] pPosVal  The value latched on the positive edge.
 * @param[out] pNegVal  The value latched on the negative edge.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalCaptStatus(int16_t cardIndex, uint16_t index, uint16_t* pSts, int32_t* pPosVal,
                                      int32_t* pNegVal);
/**
 * @brief Sets the repeat capture of an encoder, which keeps a list of latched positions.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] encIndex  Encoder, passed to the card.
 * @param[in] diIndex   Triggering input, passed to the card.
 * @param[in] edge      Edge mode, passed to the card (mode 2 latches two values a capture).
 * @param[in] captCount Number of captures to keep, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalCaptRepeatMode(int16_t cardIndex, uint16_t encIndex, uint16_t diIndex, uint16_t edge,
                                          uint16_t captCount);
/**
 * @brief Reads the repeat capture's settings of an encoder.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  encIndex   Encoder, passed to the card.
 * @param[out] pDiIndex   The triggering input.
 * @param[out] pEdge      The edge mode.
 * @param[out] pCaptCount The number of captures to keep.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalCaptRepeatMode(int16_t cardIndex, uint16_t encIndex, uint16_t* pDiIndex, uint16_t* pEdge,
                                          uint16_t* pCaptCount);
/**
 * @brief Reads the repeat capture's state and the number of captures held.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  encIndex   Encoder, passed to the card.
 * @param[out] pCaptSts   The state, as the card reports it.
 * @param[out] pCaptCount The number of captures the card holds.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalCaptRepeatStatus(int16_t cardIndex, uint16_t encIndex, uint16_t* pCaptSts,
                                            uint16_t* pCaptCount);
/**
 * @brief Reads a stretch of the repeat capture's list.
 *
 * Reads the number of captures held and the edge mode first, then the captures
 * in pieces of 40 values, all under one hold of the first Dsp mailbox (the
 * range and the piece size come from the first answers). When a piece fails,
 * the values of earlier pieces stay in the array.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  encIndex      Encoder, passed to the card.
 * @param[in]  startNo       First capture, 0 up to the number held.
 * @param[in]  count         Number of captures, 1..1024 (1..512 in edge mode 2), within those
 *                           held.
 * @param[out] pCaptPosArray Holds @p count values, 2 x @p count in edge mode 2 (in the card's
 *                           order).
 * @retval ERR_COUNT_RANGE The stretch is not within the captures held, @p count is out of
 *                         range, the card index is not 0..3, or the read of the number held
 *                         failed.
 */
ZOR_API ApiRtn ZOR_GetLocalCaptRepeatPos(int16_t cardIndex, uint16_t encIndex, int16_t startNo, int16_t count,
                                         int32_t* pCaptPosArray);

/* ---- PWM ---------------------------------------------------------------------- */
/**
 * @brief Sets a PWM channel's frequency and duty ratio.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] chn       Channel, passed to the card.
 * @param[in] frequency Frequency, passed to the card (the card gives it its unit).
 * @param[in] dutyRatio Duty ratio, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalPwmPara(int16_t cardIndex, uint16_t chn, uint32_t frequency, double dutyRatio);
/**
 * @brief Reads a PWM channel's frequency and duty ratio.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  chn        Channel, passed to the card.
 * @param[out] pFrequency The frequency.
 * @param[out] pDutyRatio The duty ratio.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalPwmPara(int16_t cardIndex, uint16_t chn, uint32_t* pFrequency, double* pDutyRatio);
/**
 * @brief Sets a PWM channel's frequency.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] chn       Channel, passed to the card.
 * @param[in] frequency Frequency, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalPwmFrq(int16_t cardIndex, uint16_t chn, uint32_t frequency);
/**
 * @brief Sets a PWM channel's duty ratio.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] chn       Channel, passed to the card.
 * @param[in] dutyRatio Duty ratio, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalPwmDuty(int16_t cardIndex, uint16_t chn, double dutyRatio);
/**
 * @brief Sets a PWM channel's switch-on or switch-off delay.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] chn       Channel, passed to the card.
 * @param[in] onOff     Which delay, passed to the card.
 * @param[in] delay     The delay, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalPwmOnOffDelay(int16_t cardIndex, uint16_t chn, uint16_t onOff, uint16_t delay);

/* ---- position compare: single-channel ports -------------------------------- */
/**
 * @brief Sets the position source of a single-channel compare port.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] portNo    Port, passed to the card.
 * @param[in] compSrc   Position source, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalCmpSrcCfg(int16_t cardIndex, uint16_t portNo, uint16_t compSrc);
/**
 * @brief Sets the output form of a single-channel compare port.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] portNo     Port, passed to the card.
 * @param[in] ctrlMode   Control mode, passed to the card.
 * @param[in] stLevel    Start level, passed to the card.
 * @param[in] outputType Output type, passed to the card.
 * @param[in] pulseWidth Pulse width, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalCmpOutputCfg(int16_t cardIndex, uint16_t portNo, uint16_t ctrlMode, uint16_t stLevel,
                                        uint16_t outputType, uint16_t pulseWidth);
/**
 * @brief Reads a single-channel compare port's state and compare count.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  portNo    Port, passed to the card.
 * @param[out] pCmpSts   The state, as the card reports it.
 * @param[out] pCmpCount The number of compares made.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalCmpSts(int16_t cardIndex, uint16_t portNo, uint16_t* pCmpSts, uint32_t* pCmpCount);
/**
 * @brief Sets the data type of a single-channel compare port.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] portNo    Port, passed to the card.
 * @param[in] type      The data type, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalCmpDataType(int16_t cardIndex, uint16_t portNo, uint16_t type);
/**
 * @brief Reads the data type of a single-channel compare port.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  portNo   Port, passed to the card.
 * @param[out] pType    The data type.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalCmpDataType(int16_t cardIndex, uint16_t portNo, uint16_t* pType);
/**
 * @brief Sets the position type of a single-channel compare port.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] portNo    Port, passed to the card.
 * @param[in] type      The position type, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalCmpPosType(int16_t cardIndex, uint16_t portNo, uint16_t type);
/**
 * @brief Reads the position type of a single-channel compare port.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  portNo   Port, passed to the card.
 * @param[out] pType    The position type.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalCmpPosType(int16_t cardIndex, uint16_t portNo, uint16_t* pType);
/**
 * @brief Sets the list of compare positions of a single-channel compare port.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] portNo       Port, passed to the card.
 * @param[in] compCount    Number of positions, 1..50.
 * @param[in] pPosBufArray @p compCount positions.
 * @retval ERR_COUNT_RANGE @p compCount is outside 1..50; nothing is sent.
 */
ZOR_API ApiRtn ZOR_SetLocalCmpData(int16_t cardIndex, uint16_t portNo, int16_t compCount, const int32_t* pPosBufArray);
/**
 * @brief Sets a compare port's output by hand.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] portNo    Port, passed to the card.
 * @param[in] outval    Output value, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalCmpManualOut(int16_t cardIndex, uint16_t portNo, uint16_t outval);
/**
 * @brief Emits a number of pulses on a compare channel by hand.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] chn        Channel, passed to the card.
 * @param[in] pulseNum   Number of pulses, passed to the card.
 * @param[in] pulseCycle Pulse cycle, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalCmpManualMultiOut(int16_t cardIndex, uint16_t chn, uint32_t pulseNum, uint16_t pulseCycle);
/**
 * @brief Sets equally spaced compares on a compare channel.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] chn        Channel, passed to the card.
 * @param[in] intrvalLen Distance between compares, passed to the card.
 * @param[in] cmpCount   Number of compares, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalCmpLinearOut(int16_t cardIndex, uint16_t chn, int32_t intrvalLen, uint32_t cmpCount);
/**
 * @brief Starts a single-channel compare port.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] portNo    Port, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_StartLocalCmpOut(int16_t cardIndex, uint16_t portNo);
/**
 * @brief Stops a single-channel compare port.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] portNo    Port, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_StopLocalCmpOut(int16_t cardIndex, uint16_t portNo);
/**
 * @brief Sets a compare port's general-purpose output type.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] portNo    Port, passed to the card.
 * @param[in] type      The type, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalGpoType(int16_t cardIndex, uint16_t portNo, uint16_t type);
/**
 * @brief Reads a compare port's general-purpose output type.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  index    Port, passed to the card.
 * @param[out] pType    The type.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalGpoType(int16_t cardIndex, uint16_t index, uint16_t* pType);

/* ---- position compare: multi-channel ports --------------------------------- */
/**
 * @brief Sets the position sources of a multi-channel compare port.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] chn           Channel, passed to the card.
 * @param[in] dimension     Number of sources; 0 or less sends none; at most what one request holds.
 * @param[in] pCompSrcArray @p dimension sources, passed to the card.
 * @retval ERR_COUNT_RANGE @p dimension does not fit one request; nothing is sent.
 */
ZOR_API ApiRtn ZOR_SetLocalMultiCmpSrcCfg(int16_t cardIndex, uint16_t chn, int16_t dimension,
                                          const uint16_t* pCompSrcArray);
/**
 * @brief Sets the output form of a multi-channel compare port.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] chn        Channel, passed to the card.
 * @param[in] stLevel    Start level, passed to the card.
 * @param[in] outputType Output type, passed to the card.
 * @param[in] pulseWidth Pulse width, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalMultiCmpOutputCfg(int16_t cardIndex, uint16_t chn, uint16_t stLevel, uint16_t outputType,
                                             uint16_t pulseWidth);
/**
 * @brief Reads a multi-channel compare port's state and compare count.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  portNo    Port, passed to the card.
 * @param[out] pCmpSts   The state, as the card reports it.
 * @param[out] pCmpCount The number of compares made.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalMultiCmpSts(int16_t cardIndex, uint16_t portNo, uint16_t* pCmpSts, uint32_t* pCmpCount);
/**
 * @brief Sets the data type of a multi-channel compare port.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] chn       Channel, passed to the card.
 * @param[in] type      The data type, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalMultiCmpDataType(int16_t cardIndex, uint16_t chn, uint16_t type);
/**
 * @brief Reads the data type of a multi-channel compare port.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  chn      Channel, passed to the card.
 * @param[out] pType    The data type.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalMultiCmpDataType(int16_t cardIndex, uint16_t chn, uint16_t* pType);
/**
 * @brief Sets a multi-channel compare port's tolerance and output pin type.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] portNo     Port, passed to the card.
 * @param[in] error      Tolerance, passed to the card.
 * @param[in] outPinType Output pin type, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalMultiCmpPara(int16_t cardIndex, uint16_t portNo, uint16_t error, uint16_t outPinType);
/**
 * @brief Reads a multi-channel compare port's tolerance and output pin type.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  portNo      Port, passed to the card.
 * @param[out] pError      The tolerance.
 * @param[out] pOutPinType The output pin type.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalMultiCmpPara(int16_t cardIndex, uint16_t portNo, uint16_t* pError, uint16_t* pOutPinType);
/**
 * @brief Sets the compare records of a multi-channel compare port.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] portNo            Port, passed to the card.
 * @param[in] pComparaDataArray @p count records.
 * @param[in] count             Number of records, 1..20.
 * @retval ERR_COUNT_RANGE @p count is outside 1..20; nothing is sent.
 */
ZOR_API ApiRtn ZOR_SetLocalMultiCmpData(int16_t cardIndex, uint16_t portNo, const TComparaData* pComparaDataArray,
                                        int16_t count);
/**
 * @brief Starts a multi-channel compare port.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] chn       Channel, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_StartLocalMultiCmpOut(int16_t cardIndex, uint16_t chn);
/**
 * @brief Stops a multi-channel compare port.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] chn       Channel, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_StopLocalMultiCmpOut(int16_t cardIndex, uint16_t chn);

/* ---- position-synchronised output ------------------------------------------- */
/**
 * @brief Sets a port's position-synchronised output: its sources, pin, pulse width and
 *        distance between pulses.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] portNo            Port, passed to the card.
 * @param[in] dimension         Number of position sources; 0 or less sends none; at most 265.
 * @param[in] pinType           Output pin type, passed to the card.
 * @param[in] pPsoPosIndexArray @p dimension position-source indices.
 * @param[in] outPlsWidth       Output pulse width, passed to the card.
 * @param[in] syncDeltaPos      Travel between pulses, passed to the card.
 * @retval ERR_COUNT_RANGE @p dimension is above 265; nothing is sent.
 */
ZOR_API ApiRtn ZOR_SetLocalPSOPara(int16_t cardIndex, uint16_t portNo, int16_t dimension, uint16_t pinType,
                                   const uint16_t* pPsoPosIndexArray, uint16_t outPlsWidth, int32_t syncDeltaPos);
/**
 * @brief Reads a port's position-synchronised output settings.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  portNo            Port, passed to the card.
 * @param[out] pDimension        The number of sources the card reports.
 * @param[out] pPinType          The output pin type.
 * @param[out] pPsoPosIndexArray Holds as many indices as the port's dimension (at most 265).
 * @param[out] pOutPlsWidth      The output pulse width.
 * @param[out] pSyncDeltaPos     The travel between pulses.
 * @retval ERR_DSP_READ The card reports more than 265 sources, or fewer words than its count;
 *                      nothing is written.
 */
ZOR_API ApiRtn ZOR_GetLocalPSOPara(int16_t cardIndex, uint16_t portNo, int16_t* pDimension, uint16_t* pPinType,
                                   uint16_t* pPsoPosIndexArray, uint16_t* pOutPlsWidth, int32_t* pSyncDeltaPos);
/**
 * @brief Starts a port's position-synchronised output.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] portNo    Port, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_StartLocalPSO(int16_t cardIndex, uint16_t portNo);
/**
 * @brief Stops a port's position-synchronised output.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] portNo    Port, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_StopLocalPSO(int16_t cardIndex, uint16_t portNo);
/**
 * @brief Reads a channel's position-synchronised output state and pulse count.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  chn       Channel, passed to the card.
 * @param[out] pSts      The state, as the card reports it.
 * @param[out] pPsoCount The number of pulses emitted.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalPSOSts(int16_t cardIndex, uint16_t chn, uint16_t* pSts, uint32_t* pPsoCount);
/**
 * @brief Sets a channel's base frequency of position-synchronised output.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] chn       Channel, passed to the card.
 * @param[in] baseFrq   Base frequency, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalPSOBaseFrq(int16_t cardIndex, uint16_t chn, uint16_t baseFrq);
/**
 * @brief Reads a channel's base frequency of position-synchronised output.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  chn      Channel, passed to the card.
 * @param[out] pBaseFrq The base frequency.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalPSOBaseFrq(int16_t cardIndex, uint16_t chn, uint16_t* pBaseFrq);
/**
 * @brief Sets the position window that gates a port's position-synchronised output.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] portNo    Port, passed to the card.
 * @param[in] enable    Window switch, passed to the card.
 * @param[in] startPos  Window start, passed to the card.
 * @param[in] endPos    Window end, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetLocalPSOWindow(int16_t cardIndex, uint16_t portNo, uint16_t enable, int32_t startPos,
                                     int32_t endPos);
/**
 * @brief Reads the position window of a channel's position-synchronised output.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  chn       Channel, passed to the card.
 * @param[out] pEnable   The window switch.
 * @param[out] pStartPos The window start.
 * @param[out] pEndPos   The window end.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetLocalPSOWindow(int16_t cardIndex, uint16_t chn, uint16_t* pEnable, int32_t* pStartPos,
                                     int32_t* pEndPos);

/* ---- multi-axis compare ------------------------------------------------------ */
/**
 * @brief Sets a multi-axis compare group's sources and tolerance.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] groupNo      Group, passed to the card.
 * @param[in] cmpDimNum    Number of sources; 0 or less sends none; at most what one request
 *                         holds.
 * @param[in] cmpSrcType   Kind of source, passed to the card.
 * @param[in] pCmpSrcArray @p cmpDimNum sources, passed to the card.
 * @param[in] errorLmte    Position tolerance, passed to the card.
 * @retval ERR_COUNT_RANGE @p cmpDimNum does not fit one request; nothing is sent.
 */
ZOR_API ApiRtn ZOR_MultiAxCmpSrcCfg(int16_t cardIndex, uint16_t groupNo, int16_t cmpDimNum, uint16_t cmpSrcType,
                                    const uint16_t* pCmpSrcArray, int32_t errorLmte);
/**
 * @brief Sets a multi-axis compare group's output form.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] groupNo   Group, passed to the card.
 * @param[in] outType   Output type, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_MultiAxCmpOutputCfg(int16_t cardIndex, uint16_t groupNo, uint16_t outType);
/**
 * @brief Pushes one target point into a multi-axis compare group's queue.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  groupNo      Group, passed to the card.
 * @param[in]  cmpDimNum    Number of positions; 0 or less sends none; at most what one request
 *                          holds.
 * @param[in]  eventIndex   Event index of the point, passed to the card.
 * @param[in]  pCmpPosArray @p cmpDimNum positions.
 * @param[out] pSpace       The queue's free space after the push.
 * @retval ERR_COUNT_RANGE @p cmpDimNum does not fit one request; nothing is sent.
 */
ZOR_API ApiRtn ZOR_MultiAxCmpPushData(int16_t cardIndex, uint16_t groupNo, int16_t cmpDimNum, uint16_t eventIndex,
                                      const int32_t* pCmpPosArray, uint16_t* pSpace);
/**
 * @brief Clears a multi-axis compare group's queue.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] groupNo   Group, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_MultiAxCmpClrData(int16_t cardIndex, uint16_t groupNo);
/**
 * @brief Switches a multi-axis compare group.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] groupNo   Group, passed to the card.
 * @param[in] enable    Switch, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_MultiAxCmpEnable(int16_t cardIndex, uint16_t groupNo, uint16_t enable);
/**
 * @brief Reads the free space of a multi-axis compare group's queue.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  groupNo  Group, passed to the card.
 * @param[out] pSpace   The free space.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_MultiAxCmpGetSpace(int16_t cardIndex, uint16_t groupNo, uint16_t* pSpace);
/**
 * @brief Reads a multi-axis compare group's state.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  groupNo   Group, passed to the card.
 * @param[out] pStatus   The state, as the card reports it.
 * @param[out] pCmpCnt   The number of compares made.
 * @param[out] pCmpIndex The compare index, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_MultiAxCmpGetSts(int16_t cardIndex, uint16_t groupNo, uint16_t* pStatus, uint16_t* pCmpCnt,
                                    uint16_t* pCmpIndex);
/**
 * @brief Pushes one target point with an output mask and a tolerance of its own.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  groupNo      Group, passed to the card.
 * @param[in]  cmpDimNum    Number of positions; 0 or less sends none; at most what one request
 *                          holds.
 * @param[in]  outIndexMask Outputs to drive, passed to the card.
 * @param[in]  pCmpPosArray @p cmpDimNum positions.
 * @param[in]  cmpErrorLmt  The point's tolerance, passed to the card.
 * @param[out] pSpace       The queue's free space after the push.
 * @retval ERR_COUNT_RANGE @p cmpDimNum does not fit one request; nothing is sent.
 */
ZOR_API ApiRtn ZOR_MultiAxCmpPushDataEx(int16_t cardIndex, uint16_t groupNo, int16_t cmpDimNum, uint16_t outIndexMask,
                                        const int32_t* pCmpPosArray, int32_t cmpErrorLmt, uint16_t* pSpace);
/**
 * @brief Reads the positions at which a multi-axis compare group made outputs.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  groupNo         Group, passed to the card.
 * @param[out] pOutputPosArray Holds 30 positions.
 * @param[out] pExtra          A further value, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_MultiAxCmpGetOutputPos(int16_t cardIndex, uint16_t groupNo, int32_t* pOutputPosArray,
                                          uint16_t* pExtra);

/* ---- pulse outputs ------------------------------------------------------------ */
/**
 * @brief Maps a pulse output channel to a digital output.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     Pulse channel, passed to the card.
 * @param[in] doIndex   Digital output, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetPulseDoMap(int16_t cardIndex, uint16_t index, uint16_t doIndex);
/**
 * @brief Reads a pulse output channel's digital output.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  index    Pulse channel, passed to the card.
 * @param[out] pDoIndex The digital output.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetPulseDoMap(int16_t cardIndex, uint16_t index, uint16_t* pDoIndex);
/**
 * @brief Configures and enables a pulse output channel.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index       Pulse channel, passed to the card.
 * @param[in] highLevTime High time, passed to the card.
 * @param[in] lowLevTime  Low time, passed to the card.
 * @param[in] firstLevel  Level of the first phase, passed to the card.
 * @param[in] pulseNum    Number of pulses, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_EnablePulseDo(int16_t cardIndex, uint16_t index, uint16_t highLevTime, uint16_t lowLevTime,
                                 uint16_t firstLevel, uint16_t pulseNum);
/**
 * @brief Disables a pulse output channel.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     Pulse channel, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_DisablePulseDo(int16_t cardIndex, uint16_t index);
/**
 * @brief Reads a pulse output channel's state.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  index    Pulse channel, passed to the card.
 * @param[out] pStatus  The state, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetPulseDoStatus(int16_t cardIndex, uint16_t index, uint16_t* pStatus);
/**
 * @brief Sets a pulse output channel's pulse train.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index       Pulse channel, passed to the card.
 * @param[in] highLevTime High time, passed to the card.
 * @param[in] lowLevTime  Low time, passed to the card.
 * @param[in] firstLevel  Level of the first phase, passed to the card.
 * @param[in] pulseNum    Number of pulses, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetPulseDoOutputParam(int16_t cardIndex, uint16_t index, uint16_t highLevTime, uint16_t lowLevTime,
                                         uint16_t firstLevel, uint16_t pulseNum);
/**
 * @brief Reads a pulse output channel's pulse train.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  index        Pulse channel, passed to the card.
 * @param[out] pHighLevTime The high time.
 * @param[out] pLowLevTime  The low time.
 * @param[out] pFirstLevel  The level of the first phase.
 * @param[out] pPulseNum    The number of pulses.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetPulseDoOutputParam(int16_t cardIndex, uint16_t index, uint16_t* pHighLevTime,
                                         uint16_t* pLowLevTime, uint16_t* pFirstLevel, uint16_t* pPulseNum);
/**
 * @brief Sets a pulse output channel's pulse train with the level left at its end.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index       Pulse channel, passed to the card.
 * @param[in] highLevTime High time, passed to the card.
 * @param[in] lowLevTime  Low time, passed to the card.
 * @param[in] firstLevel  Level of the first phase, passed to the card.
 * @param[in] endLevel    Level left at the end, passed to the card.
 * @param[in] pulseNum    Number of pulses, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetPulseDoOutputParamEx(int16_t cardIndex, uint16_t index, uint16_t highLevTime,
                                           uint16_t lowLevTime, uint16_t firstLevel, uint16_t endLevel,
                                           uint16_t pulseNum);
/**
 * @brief Reads a pulse output channel's pulse train with its end level.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  index        Pulse channel, passed to the card.
 * @param[out] pHighLevTime The high time.
 * @param[out] pLowLevTime  The low time.
 * @param[out] pFirstLevel  The level of the first phase.
 * @param[out] pEndLevel    The level left at the end.
 * @param[out] pPulseNum    The number of pulses.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetPulseDoOutputParamEx(int16_t cardIndex, uint16_t index, uint16_t* pHighLevTime,
                                           uint16_t* pLowLevTime, uint16_t* pFirstLevel, uint16_t* pEndLevel,
                                           uint16_t* pPulseNum);

/* ---- data sampling --------------------------------------------------------------- */
/**
 * @brief Sets when and how often the card samples.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] pSamplePara The interval, trigger, delay and trigger input, one word each.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_ConfigSamplePara(int16_t cardIndex, const TSamplePara* pSamplePara);
/**
 * @brief Sets what the card samples: a list of data types and indices.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] count           Number of entries, 0..90 (what one request holds); 0 sends the
 *                            count alone.
 * @param[in] pDataTypeArray  @p count data types, passed to the card.
 * @param[in] pDataIndexArray @p count data indices, passed to the card.
 * @retval ERR_COUNT_RANGE @p count is above 90; nothing is sent.
 */
ZOR_API ApiRtn ZOR_ConfigSampleData(int16_t cardIndex, uint16_t count, const uint16_t* pDataTypeArray,
                                    const uint32_t* pDataIndexArray);
/**
 * @brief Switches sampling.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] enable    Switch, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_ConfigSampleEnable(int16_t cardIndex, uint16_t enable);
/**
 * @brief Reads the sampling state.
 * @param[in] cardIndex Card number, 0..3.
 * @param[out] pStatus       The state, as the card reports it.
 * @param[out] pLen          The length recorded, as the card reports it.
 * @param[out] pLeakageCount The leakage count, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetSampleStatus(int16_t cardIndex, uint16_t* pStatus, uint32_t* pLen, uint32_t* pLeakageCount);
/**
 * @brief Fetches the recorded sample packs.
 *
 * The amount and the data are read under one hold of the first Dsp mailbox, so no
 * other request changes the data between them.
 * @param[in] cardIndex Card number, 0..3.
 * @param[out] pPackNum   The number of packs the card reports (written also when the
 *                        amount is refused or the data block cannot be read).
 * @param[out] pDataArray Receives packNum x wordsPerPack words, at most 2048 (4096 bytes);
 *                        nothing when the card reports none.
 * @retval ERR_SIZE_RANGE The card reports more than 4096 bytes; nothing is read.
 * @retval ERR_DSP_READ The data block could not be read from the card's window.
 */
ZOR_API ApiRtn ZOR_GetSampleData(int16_t cardIndex, uint16_t* pPackNum, uint16_t* pDataArray);

/** @} */

#endif
