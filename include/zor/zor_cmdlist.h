/**
 * @file zor_cmdlist.h
 * @brief Command lists: entries that the card stores and works through by
 *        itself.
 */
#ifndef ZOR_ZOR_CMDLIST_H
#define ZOR_ZOR_CMDLIST_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/**
 * @defgroup cmdlist Command lists
 * @brief Fill a list with moves, waits and actions, and let the card work
 *        through it.
 *
 * Each call is one request on the first Dsp mailbox. The card stores and runs
 * the entries; the axis, input, output, encoder, user-value, event and
 * process-image numbers they carry go to the card unchecked. Every entry
 * carries the caller's userID, which the card keeps with it.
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

/**
 * @brief Starts a command list.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] type      Start type, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListStart(int16_t cardIndex, uint16_t index, uint16_t type);
/**
 * @brief Stops a command list.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListStop(int16_t cardIndex, uint16_t index);
/**
 * @brief Sets a command list's mode.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] mode      Mode, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListSetMode(int16_t cardIndex, uint16_t index, uint16_t mode);
/**
 * @brief Reads a command list's mode.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[out] pMode    The mode.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListGetMode(int16_t cardIndex, uint16_t index, uint16_t* pMode);
/**
 * @brief Reads a command list's free space.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[out] pSpace   The free space, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListGetSpace(int16_t cardIndex, uint16_t index, uint32_t* pSpace);
/**
 * @brief Reads a command list's state, error and current entry.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[out] pStatus    The state, as the card reports it.
 * @param[out] pErrorCode The list's error, as the card reports it.
 * @param[out] pCurrentId The userID of the entry being worked on.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListGetStatus(int16_t cardIndex, uint16_t index, uint16_t* pStatus, uint16_t* pErrorCode,
                                    uint32_t* pCurrentId);
/**
 * @brief Clears a command list's entries.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListClearData(int16_t cardIndex, uint16_t index);
/**
 * @brief Clears a command list's error.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListClearError(int16_t cardIndex, uint16_t index);
/**
 * @brief Sets how often a command list runs.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] count     Number of runs, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListSetLoop(int16_t cardIndex, uint16_t index, int32_t count);
/**
 * @brief Reads a command list's run counters.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[out] pSetCount The number of runs set.
 * @param[out] pRunCount The number of runs made.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListGetLoop(int16_t cardIndex, uint16_t index, uint32_t* pSetCount, uint32_t* pRunCount);
/**
 * @brief Sets a command list's priority.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] priority  Priority, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListSetPriority(int16_t cardIndex, uint16_t index, uint16_t priority);
/**
 * @brief Reads a command list's priority.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[out] pPriority The priority.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListGetPriority(int16_t cardIndex, uint16_t index, uint16_t* pPriority);

/**
 * @brief Adds an entry that moves an axis to a target position.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] axNo      Axis, passed to the card.
 * @param[in] tgtPos    Target position.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListAxMove(int16_t cardIndex, uint16_t index, uint16_t axNo, double tgtPos, int32_t userID);
/**
 * @brief Adds an entry that changes an axis move's target position.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] axNo      Axis, passed to the card.
 * @param[in] tgtPos    New target position.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListUpdateAxMovePos(int16_t cardIndex, uint16_t index, uint16_t axNo, double tgtPos,
                                          int32_t userID);
/**
 * @brief Adds an entry that changes an axis move's velocity, acceleration and deceleration.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] axNo      Axis, passed to the card.
 * @param[in] tgtVel    Velocity.
 * @param[in] tgtAcc    Acceleration.
 * @param[in] tgtDec    Deceleration.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListUpdateAxMovePara(int16_t cardIndex, uint16_t index, uint16_t axNo, double tgtVel,
                                           double tgtAcc, double tgtDec, int32_t userID);
/**
 * @brief Adds an entry that moves an axis to the position held in a card user value.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] axNo      Axis, passed to the card.
 * @param[in] varIndex  User value (see ZOR_SetUserVal), sent as a 64-bit float.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListAxMoveUserVal(int16_t cardIndex, uint16_t index, uint16_t axNo, int16_t varIndex,
                                        int32_t userID);
/**
 * @brief Adds an entry that stops an axis.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] axNo      Axis, passed to the card.
 * @param[in] stopType  Kind of stop, passed to the card.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListStopMove(int16_t cardIndex, uint16_t index, uint16_t axNo, uint16_t stopType,
                                   int32_t userID);

/**
 * @brief Adds an entry that waits for a time.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] waitTime  Time, sent sign-extended to 32 bits.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListWaitTime(int16_t cardIndex, uint16_t index, int16_t waitTime, int32_t userID);
/**
 * @brief Adds an entry that waits for a digital input's level.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] diNo      Input number, passed to the card.
 * @param[in] diLevel   Level, sent sign-extended to 32 bits (after the type on the wire).
 * @param[in] diType    Input type, passed to the card.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListWaitDi(int16_t cardIndex, uint16_t index, uint16_t diNo, int16_t diLevel, int16_t diType,
                                 int32_t userID);
/**
 * @brief Adds an entry that waits until an axis has arrived.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] axNo      Axis, passed to the card.
 * @param[in] arrvType  Kind of arrival, passed to the card.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListWaitAxMoveDone(int16_t cardIndex, uint16_t index, uint16_t axNo, uint16_t arrvType,
                                         int32_t userID);
/**
 * @brief Adds an entry that waits until an axis crosses a position.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] axNo      Axis, passed to the card.
 * @param[in] posType   Position type, passed to the card.
 * @param[in] pos       Position.
 * @param[in] crossType Crossing direction, passed to the card.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListWaitAxPosCross(int16_t cardIndex, uint16_t index, uint16_t axNo, uint16_t posType,
                                         int32_t pos, int16_t crossType, int32_t userID);
/**
 * @brief Adds an entry that waits until a card user value reaches a value.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] varIndex  User value, passed to the card.
 * @param[in] varValue  Value waited for.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListWaitUserVal(int16_t cardIndex, uint16_t index, uint16_t varIndex, int32_t varValue,
                                      int32_t userID);
/**
 * @brief Adds an entry that waits until a card event is done.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] eventIndex Event, passed to the card.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListWaitEventDone(int16_t cardIndex, uint16_t index, uint16_t eventIndex, int32_t userID);
/**
 * @brief Adds an entry that waits for a local encoder's value.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] encIndex  Encoder, passed to the card.
 * @param[in] waitType  Kind of wait, passed to the card.
 * @param[in] waitValue Value waited for.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListWaitLocalEnc(int16_t cardIndex, uint16_t index, uint16_t encIndex, uint16_t waitType,
                                       int32_t waitValue, int32_t userID);
/**
 * @brief Adds an entry that waits for a value of the EtherCAT input image.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] pdoOffset Byte offset in the image, passed to the card.
 * @param[in] pdoLen    Length of the value: 2 or 4 bytes.
 * @param[in] waitType  Kind of wait, passed to the card.
 * @param[in] waitValue Value waited for.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @retval ERR_SIZE_RANGE @p pdoLen is not 2 or 4; nothing is sent.
 */
ZOR_API ApiRtn ZOR_CmdListWaitTxPDO(int16_t cardIndex, uint16_t index, uint16_t pdoOffset, int16_t pdoLen,
                                    int16_t waitType, int32_t waitValue, int32_t userID);

/**
 * @brief Adds an entry that sets a digital output.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] doNo      Output number, passed to the card.
 * @param[in] doLevel   Level, sent sign-extended to 32 bits (after the type on the wire).
 * @param[in] doType    Output type, passed to the card.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListSetDo(int16_t cardIndex, uint16_t index, uint16_t doNo, int16_t doLevel, uint16_t doType,
                                int32_t userID);
/**
 * @brief Adds an entry that starts a pulse output.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] outIndex  Pulse output channel, passed to the card.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListSetPulseDo(int16_t cardIndex, uint16_t index, uint16_t outIndex, int32_t userID);
/**
 * @brief Adds an entry that sets a card user value.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] varIndex  User value, passed to the card.
 * @param[in] varValue  The value.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListSetUserVal(int16_t cardIndex, uint16_t index, uint16_t varIndex, int32_t varValue,
                                     int32_t userID);
/**
 * @brief Adds an entry that triggers a card event.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] eventIndex Event, passed to the card.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CmdListSetEventTrigger(int16_t cardIndex, uint16_t index, uint16_t eventIndex, int32_t userID);
/**
 * @brief Adds an entry that writes a value into the EtherCAT output image.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     List number, passed to the card.
 * @param[in] pdoOffset Byte offset in the image, passed to the card.
 * @param[in] pdoLen    Length of the value: 2 or 4 bytes.
 * @param[in] waitValue The value written.
 * @param[in] userID    The entry's id, which the card keeps with it (ZOR_CmdListGetStatus
 *                      reports the id of the entry being worked on).
 * @retval ERR_SIZE_RANGE @p pdoLen is not 2 or 4; nothing is sent.
 */
ZOR_API ApiRtn ZOR_CmdListSetRxPDO(int16_t cardIndex, uint16_t index, uint16_t pdoOffset, int16_t pdoLen,
                                   int32_t waitValue, int32_t userID);

/** @} */

#endif
