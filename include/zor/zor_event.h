/* Card events and the tasks that they start. */
#ifndef ZOR_ZOR_EVENT_H
#define ZOR_ZOR_EVENT_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/* Describes when an event fires. What it starts is set apart from it: ZOR_SetTask stores the
   action, ZOR_SetEventTaskLink ties tasks to the event by index, and ZOR_EventOn enables it. Link
   before enabling, or the event can fire with no task attached. */
typedef struct TEvent {
  uint16_t type;
  uint16_t index;
  uint32_t loop;
  double value;
  uint16_t condition;
} TEvent;

/* Task data, one record per task type (the number in the comment).  On the
 * wire the fields follow each other in their own widths, without padding. */
typedef struct TTaskCrdStart { /* 1 */
  uint16_t crdNo;
} TTaskCrdStart;
/* Shows why a record cannot be copied to the wire as it is: with the usual 8-byte alignment tgtPos
   lies at offset 8 and the record takes 16 bytes, while the wire form has it at offset 4 and takes
   12. */
typedef struct TTaskStartPtp { /* 2 */
  uint16_t axNo;
  uint16_t posType;
  double tgtPos;
} TTaskStartPtp;
typedef struct TTaskStartJog { /* 3 */
  uint16_t axNo;
  double tgtVel;
} TTaskStartJog;
typedef struct TTaskStartGear { /* 4 */
  uint16_t axNo;
} TTaskStartGear;
typedef struct TTaskStartPt { /* 5 */
  uint16_t sysNo;
} TTaskStartPt;
typedef struct TTaskStartPvt { /* 6: axNum of the axes in axArray */
  uint16_t axNum;
  /* Only the first axNum entries count, so axNum must not exceed AX_NUM_MAX. */
  uint16_t axArray[AX_NUM_MAX];
} TTaskStartPvt;
typedef struct TTaskUpdatePtpMvPara { /* 7 */
  uint16_t axNo;
  double tgtVel;
  double tgtAcc;
  double tgtDec;
} TTaskUpdatePtpMvPara;
/* Has the same fields as TTaskUpdatePtpMvPara; only the task type, 7 or 8, tells the card which
   kind of motion to update. */
typedef struct TTaskUpdateJogMvPara { /* 8 */
  uint16_t axNo;
  double tgtVel;
  double tgtAcc;
  double tgtDec;
} TTaskUpdateJogMvPara;
typedef struct TTaskSetEcatDoBit { /* 9 */
  uint16_t doNo;
  uint16_t value;
} TTaskSetEcatDoBit;
typedef struct TTaskSetEcatGrpDo { /* 10 */
  uint16_t groupNo;
  uint16_t value;
} TTaskSetEcatGrpDo;
typedef struct TTaskSetEcatDoBitInverse { /* 11 */
  uint16_t doIndex;
  uint16_t value;
  uint16_t inverseTime;
} TTaskSetEcatDoBitInverse;
typedef struct TTaskSetEcatDaVal { /* 12 */
  uint16_t groupNo;
  uint16_t value;
} TTaskSetEcatDaVal;
typedef struct TTaskUpdatePtpTgtPos { /* 13 */
  uint16_t axNo;
  double tgtPos;
} TTaskUpdatePtpTgtPos;
/* On the wire this is 14 bytes, or seven words, as each of the two times takes two words. The
   times are 32 bits here, but only 16 in ZOR_EnablePulseDo. */
typedef struct TTaskPulseDo { /* 14 */
  uint16_t taskPulseDoIndex;
  uint16_t firstLevel;
  uint32_t highLevelTime;
  uint32_t lowLevelTime;
  uint16_t pulseNum;
} TTaskPulseDo;
typedef struct TTaskStopMove { /* 15 */
  uint16_t axNo;
  uint16_t stopType;
} TTaskStopMove;
typedef struct TTaskWords { /* 16 */
  uint16_t value1;
  uint16_t value2;
} TTaskWords;

/* The task type passed beside the union is its only tag. Fill or read just the member for that
   type, as another member would show the same bytes under a different layout. */
typedef union TTaskData {
  TTaskCrdStart crdStart;
  TTaskStartPtp startPtp;
  TTaskStartJog startJog;
  TTaskStartGear startGear;
  TTaskStartPt startPt;
  TTaskStartPvt startPvt;
  TTaskUpdatePtpMvPara updatePtpMvPara;
  TTaskUpdateJogMvPara updateJogMvPara;
  TTaskSetEcatDoBit setEcatDoBit;
  TTaskSetEcatGrpDo setEcatGrpDo;
  TTaskSetEcatDoBitInverse setEcatDoBitInverse;
  TTaskSetEcatDaVal setEcatDaVal;
  TTaskUpdatePtpTgtPos updatePtpTgtPos;
  TTaskPulseDo pulseDo;
  TTaskStopMove stopMove;
  TTaskWords words;
} TTaskData;

ZOR_API ApiRtn ZOR_SetEvent(int16_t cardIndex, uint16_t eventIndex, const TEvent* pEvent);
/* A task type outside 1 to 16 sends no data. */
ZOR_API ApiRtn ZOR_SetTask(int16_t cardIndex, int16_t taskIndex, int16_t taskType, const TTaskData* pTask);
/* taskIndexArray holds count task indices, so one event can start several tasks. */
ZOR_API ApiRtn ZOR_SetEventTaskLink(int16_t cardIndex, int16_t eventIndex, const uint16_t* taskIndexArray,
                                    int16_t count);
ZOR_API ApiRtn ZOR_EventOn(int16_t cardIndex, uint16_t eventIndex, uint16_t count);
ZOR_API ApiRtn ZOR_EventOff(int16_t cardIndex, uint16_t eventIndex, uint16_t count);
ZOR_API ApiRtn ZOR_ClearEvent(int16_t cardIndex, uint16_t eventIndex, uint16_t count);
ZOR_API ApiRtn ZOR_ClearTask(int16_t cardIndex, uint16_t taskIndex, uint16_t count);
ZOR_API ApiRtn ZOR_ClearEventTaskLink(int16_t cardIndex, uint16_t eventIndex, uint16_t count);
/* Fires events without waiting for their condition, which lets the linked tasks be tried out; real
   outputs or axes may move as a result. */
ZOR_API ApiRtn ZOR_EventForceTrigger(int16_t cardIndex, uint16_t eventIndex, uint16_t count);
ZOR_API ApiRtn ZOR_GetEventCount(int16_t cardIndex, uint16_t* pCount);
ZOR_API ApiRtn ZOR_GetEvent(int16_t cardIndex, uint16_t eventIndex, TEvent* pEvent);
/* Reading the count before and after an action shows whether the event fired in between, even if
   it was too short to observe. */
ZOR_API ApiRtn ZOR_GetEventTriggerCount(int16_t cardIndex, uint16_t eventIndex, uint16_t* pTriggerCount);
ZOR_API ApiRtn ZOR_GetTaskCount(int16_t cardIndex, uint16_t* pCount);
/* The card's words are unpacked into the record of the task's type. */
ZOR_API ApiRtn ZOR_GetTask(int16_t cardIndex, uint16_t taskIndex, uint16_t* pTaskType, TTaskData* pTaskData);
ZOR_API ApiRtn ZOR_GetEventTaskLinkCount(int16_t cardIndex, uint16_t eventIndex, uint16_t* pCount);
ZOR_API ApiRtn ZOR_GetTaskResult(int16_t cardIndex, uint16_t taskIndex, uint16_t* pResult);

#endif
