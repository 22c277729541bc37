/**
 * @file zor_event.h
 * @brief Card events and the tasks that they start.
 */
#ifndef ZOR_ZOR_EVENT_H
#define ZOR_ZOR_EVENT_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/**
 * @defgroup event Card events and tasks
 * @brief Conditions the card watches, and the tasks it runs when they trigger.
 *
 * Each call is one request on the first Dsp mailbox; the card keeps the
 * events, tasks and links and gives their types, conditions and results their
 * meaning. Event and task numbers, types, counts and field values go to the
 * card unchecked, apart from what must fit one request (a PVT task's axes,
 * a link's task count). A task names axes, coordinate systems, point-time systems,
 * EtherCAT outputs and pulse outputs by number.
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

/** @brief A card event, sent and read in field order; the card gives the values their meaning. */
typedef struct TEvent {
  uint16_t type; /**< Event type. */
  uint16_t index; /**< Index. */
  uint32_t loop; /**< Loop count. */
  double value; /**< Value. */
  uint16_t condition; /**< Condition. */
} TEvent;

/** @brief Data of a task of type 1; the card gives the values their meaning. */
typedef struct TTaskCrdStart {
  uint16_t crdNo; /**< Coordinate system. */
} TTaskCrdStart;
/** @brief Data of a task of type 2; the card gives the values their meaning. */
typedef struct TTaskStartPtp {
  uint16_t axNo; /**< Axis. */
  uint16_t posType; /**< Position type. */
  double tgtPos; /**< Target position. */
} TTaskStartPtp;
/** @brief Data of a task of type 3; the card gives the values their meaning. */
typedef struct TTaskStartJog {
  uint16_t axNo; /**< Axis. */
  double tgtVel; /**< Target velocity. */
} TTaskStartJog;
/** @brief Data of a task of type 4; the card gives the values their meaning. */
typedef struct TTaskStartGear {
  uint16_t axNo; /**< Axis. */
} TTaskStartGear;
/** @brief Data of a task of type 5; the card gives the values their meaning. */
typedef struct TTaskStartPt {
  uint16_t sysNo; /**< Point-time system. */
} TTaskStartPt;
/** @brief Data of a task of type 6; the card gives the values their meaning. */
typedef struct TTaskStartPvt {
  uint16_t axNum; /**< Number of axes in axArray, at most 64. */
  uint16_t axArray[AX_NUM_MAX]; /**< Axes. */
} TTaskStartPvt;
/** @brief Data of a task of type 7; the card gives the values their meaning. */
typedef struct TTaskUpdatePtpMvPara {
  uint16_t axNo; /**< Axis. */
  double tgtVel; /**< Target velocity. */
  double tgtAcc; /**< Acceleration. */
  double tgtDec; /**< Deceleration. */
} TTaskUpdatePtpMvPara;
/** @brief Data of a task of type 8; the card gives the values their meaning. */
typedef struct TTaskUpdateJogMvPara {
  uint16_t axNo; /**< Axis. */
  double tgtVel; /**< Target velocity. */
  double tgtAcc; /**< Acceleration. */
  double tgtDec; /**< Deceleration. */
} TTaskUpdateJogMvPara;
/** @brief Data of a task of type 9; the card gives the values their meaning. */
typedef struct TTaskSetEcatDoBit {
  uint16_t doNo; /**< EtherCAT output bit. */
  uint16_t value; /**< Value. */
} TTaskSetEcatDoBit;
/** @brief Data of a task of type 10; the card gives the values their meaning. */
typedef struct TTaskSetEcatGrpDo {
  uint16_t groupNo; /**< Group. */
  uint16_t value; /**< Value. */
} TTaskSetEcatGrpDo;
/** @brief Data of a task of type 11; the card gives the values their meaning. */
typedef struct TTaskSetEcatDoBitInverse {
  uint16_t doIndex; /**< EtherCAT output bit. */
  uint16_t value; /**< Value. */
  uint16_t inverseTime; /**< Time until the bit is inverted back. */
} TTaskSetEcatDoBitInverse;
/** @brief Data of a task of type 12; the card gives the values their meaning. */
typedef struct TTaskSetEcatDaVal {
  uint16_t groupNo; /**< Group. */
  uint16_t value; /**< Value. */
} TTaskSetEcatDaVal;
/** @brief Data of a task of type 13; the card gives the values their meaning. */
typedef struct TTaskUpdatePtpTgtPos {
  uint16_t axNo; /**< Axis. */
  double tgtPos; /**< Target position. */
} TTaskUpdatePtpTgtPos;
/** @brief Data of a task of type 14; the card gives the values their meaning. */
typedef struct TTaskPulseDo {
  uint16_t taskPulseDoIndex; /**< Pulse output channel. */
  uint16_t firstLevel; /**< Level of the first phase. */
  uint32_t highLevelTime; /**< High time. */
  uint32_t lowLevelTime; /**< Low time. */
  uint16_t pulseNum; /**< Number of pulses. */
} TTaskPulseDo;
/** @brief Data of a task of type 15; the card gives the values their meaning. */
typedef struct TTaskStopMove {
  uint16_t axNo; /**< Axis. */
  uint16_t stopType; /**< Kind of stop. */
} TTaskStopMove;
/** @brief Data of a task of type 16; the card gives the values their meaning. */
typedef struct TTaskWords {
  uint16_t value1; /**< First word. */
  uint16_t value2; /**< Second word. */
} TTaskWords;

/** @brief The data of one task: the member of the task's type is used. */
typedef union TTaskData {
  TTaskCrdStart crdStart; /**< Type 1. */
  TTaskStartPtp startPtp; /**< Type 2. */
  TTaskStartJog startJog; /**< Type 3. */
  TTaskStartGear startGear; /**< Type 4. */
  TTaskStartPt startPt; /**< Type 5. */
  TTaskStartPvt startPvt; /**< Type 6. */
  TTaskUpdatePtpMvPara updatePtpMvPara; /**< Type 7. */
  TTaskUpdateJogMvPara updateJogMvPara; /**< Type 8. */
  TTaskSetEcatDoBit setEcatDoBit; /**< Type 9. */
  TTaskSetEcatGrpDo setEcatGrpDo; /**< Type 10. */
  TTaskSetEcatDoBitInverse setEcatDoBitInverse; /**< Type 11. */
  TTaskSetEcatDaVal setEcatDaVal; /**< Type 12. */
  TTaskUpdatePtpTgtPos updatePtpTgtPos; /**< Type 13. */
  TTaskPulseDo pulseDo; /**< Type 14. */
  TTaskStopMove stopMove; /**< Type 15. */
  TTaskWords words; /**< Type 16. */
} TTaskData;

/**
 * @brief Sets a card event: the condition the card watches.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] eventIndex Event, passed to the card.
 * @param[in] pEvent     The event's settings, sent in field order.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetEvent(int16_t cardIndex, uint16_t eventIndex, const TEvent* pEvent);
/**
 * @brief Sets a card task: what the card does when a linked event triggers.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] taskIndex Task, passed to the card.
 * @param[in] taskType  Task type, 1..16, which selects the member of @p pTask that is sent
 *                      (a type outside 1..16 sends no data).
 * @param[in] pTask     The task's data, sent field after field in their own widths.
 * @retval ERR_COUNT_RANGE A PVT task (type 6) names more axes than its record holds; nothing is
 *                         sent.
 */
ZOR_API ApiRtn ZOR_SetTask(int16_t cardIndex, int16_t taskIndex, int16_t taskType, const TTaskData* pTask);
/**
 * @brief Links tasks to a card event.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] eventIndex     Event, passed to the card.
 * @param[in] taskIndexArray @p count task numbers.
 * @param[in] count          Number of tasks; 0 or less sends none; at most what one request holds.
 * @retval ERR_COUNT_RANGE @p count does not fit one request; nothing is sent.
 */
ZOR_API ApiRtn ZOR_SetEventTaskLink(int16_t cardIndex, int16_t eventIndex, const uint16_t* taskIndexArray,
                                    int16_t count);
/**
 * @brief Switches on consecutive card events.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] eventIndex First event, passed to the card.
 * @param[in] count      Number of consecutive events, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_EventOn(int16_t cardIndex, uint16_t eventIndex, uint16_t count);
/**
 * @brief Switches off consecutive card events.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] eventIndex First event, passed to the card.
 * @param[in] count      Number of consecutive events, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_EventOff(int16_t cardIndex, uint16_t eventIndex, uint16_t count);
/**
 * @brief Clears consecutive card events.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] eventIndex First event, passed to the card.
 * @param[in] count      Number of consecutive events, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_ClearEvent(int16_t cardIndex, uint16_t eventIndex, uint16_t count);
/**
 * @brief Clears consecutive card tasks.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] taskIndex First task, passed to the card.
 * @param[in] count     Number of consecutive tasks, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_ClearTask(int16_t cardIndex, uint16_t taskIndex, uint16_t count);
/**
 * @brief Clears the task links of consecutive card events.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] eventIndex First event, passed to the card.
 * @param[in] count      Number of consecutive events, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_ClearEventTaskLink(int16_t cardIndex, uint16_t eventIndex, uint16_t count);
/**
 * @brief Triggers consecutive card events.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] eventIndex First event, passed to the card.
 * @param[in] count      Number of consecutive events, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_EventForceTrigger(int16_t cardIndex, uint16_t eventIndex, uint16_t count);
/**
 * @brief Reads the number of card events.
 * @param[in] cardIndex Card number, 0..3.
 * @param[out] pCount   The number, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetEventCount(int16_t cardIndex, uint16_t* pCount);
/**
 * @brief Reads a card event's settings.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  eventIndex Event, passed to the card.
 * @param[out] pEvent     Receives the settings.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetEvent(int16_t cardIndex, uint16_t eventIndex, TEvent* pEvent);
/**
 * @brief Reads how often a card event has triggered.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  eventIndex    Event, passed to the card.
 * @param[out] pTriggerCount The number of triggers.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetEventTriggerCount(int16_t cardIndex, uint16_t eventIndex, uint16_t* pTriggerCount);
/**
 * @brief Reads the number of card tasks.
 * @param[in] cardIndex Card number, 0..3.
 * @param[out] pCount   The number, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetTaskCount(int16_t cardIndex, uint16_t* pCount);
/**
 * @brief Reads a card task: its type and its data.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  taskIndex Task, passed to the card.
 * @param[out] pTaskType The task's type.
 * @param[out] pTaskData Receives the card's words unpacked into the member of the task's type.
 * @retval ERR_DSP_READ The card sends more words than that member holds; nothing is written.
 */
ZOR_API ApiRtn ZOR_GetTask(int16_t cardIndex, uint16_t taskIndex, uint16_t* pTaskType, TTaskData* pTaskData);
/**
 * @brief Reads how many tasks are linked to a card event.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  eventIndex Event, passed to the card.
 * @param[out] pCount     The number of linked tasks.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetEventTaskLinkCount(int16_t cardIndex, uint16_t eventIndex, uint16_t* pCount);
/**
 * @brief Reads a card task's result.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  taskIndex Task, passed to the card.
 * @param[out] pResult   The result, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetTaskResult(int16_t cardIndex, uint16_t taskIndex, uint16_t* pResult);

/** @} */

#endif
