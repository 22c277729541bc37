// Card events and tasks: one Dsp request per call.
#include "api/frame.h"
#include "program/event_rows.h"

using zor::Export;
using namespace zor::event_rows;

// pEvent is input only and const; ZOR_GetEvent takes the same structure through a non-const
// pointer. A new field in TEvent therefore concerns both rows.
ZOR_API ApiRtn ZOR_SetEvent(int16_t cardIndex, uint16_t eventIndex, const TEvent* pEvent) {
  return Export<kSetEvent>(cardIndex, eventIndex, pEvent);
}
// taskIndex and taskType are signed here but unsigned in ZOR_GetTask. An index above 32767 cannot
// be passed unchanged: 40000 arrives as -25536.
ZOR_API ApiRtn ZOR_SetTask(int16_t cardIndex, int16_t taskIndex, int16_t taskType, const TTaskData* pTask) {
  return Export<kSetTask>(cardIndex, taskIndex, taskType, pTask);
}
// taskIndexArray carries no length of its own, so count must not exceed the number of elements the
// caller really has. The array comes before its count, the reverse of ZOR_PvtStart.
ZOR_API ApiRtn ZOR_SetEventTaskLink(int16_t cardIndex, int16_t eventIndex, const uint16_t* taskIndexArray, int16_t count) {
  return Export<kSetEventTaskLink>(cardIndex, eventIndex, taskIndexArray, count);
}
// eventIndex and count have the same type, so a call with 2 and 5 swapped compiles and means
// something else. The same holds for the other calls below that end in an index and a count.
ZOR_API ApiRtn ZOR_EventOn(int16_t cardIndex, uint16_t eventIndex, uint16_t count) {
  return Export<kEventOn>(cardIndex, eventIndex, count);
}
ZOR_API ApiRtn ZOR_EventOff(int16_t cardIndex, uint16_t eventIndex, uint16_t count) {
  return Export<kEventOff>(cardIndex, eventIndex, count);
}
ZOR_API ApiRtn ZOR_ClearEvent(int16_t cardIndex, uint16_t eventIndex, uint16_t count) {
  return Export<kClearEvent>(cardIndex, eventIndex, count);
}
ZOR_API ApiRtn ZOR_ClearTask(int16_t cardIndex, uint16_t taskIndex, uint16_t count) {
  return Export<kClearTask>(cardIndex, taskIndex, count);
}
ZOR_API ApiRtn ZOR_ClearEventTaskLink(int16_t cardIndex, uint16_t eventIndex, uint16_t count) {
  return Export<kClearEventTaskLink>(cardIndex, eventIndex, count);
}
// Goes out directly with an index and a count. ZOR_CmdListSetEventTrigger is the counterpart that
// goes through a command list, and it takes a single event index and a userID.
ZOR_API ApiRtn ZOR_EventForceTrigger(int16_t cardIndex, uint16_t eventIndex, uint16_t count) {
  return Export<kEventForceTrigger>(cardIndex, eventIndex, count);
}
ZOR_API ApiRtn ZOR_GetEventCount(int16_t cardIndex, uint16_t* pCount) {
  return Export<kGetEventCount>(cardIndex, pCount);
}
ZOR_API ApiRtn ZOR_GetEvent(int16_t cardIndex, uint16_t eventIndex, TEvent* pEvent) {
  return Export<kGetEvent>(cardIndex, eventIndex, pEvent);
}
ZOR_API ApiRtn ZOR_GetEventTriggerCount(int16_t cardIndex, uint16_t eventIndex, uint16_t* pTriggerCount) {
  return Export<kGetEventTriggerCount>(cardIndex, eventIndex, pTriggerCount);
}
ZOR_API ApiRtn ZOR_GetTaskCount(int16_t cardIndex, uint16_t* pCount) {
  return Export<kGetTaskCount>(cardIndex, pCount);
}
// Two results in one call: the type as a plain number and the data as a TTaskData. ZOR_SetTask
// takes them in the same order, type before data.
ZOR_API ApiRtn ZOR_GetTask(int16_t cardIndex, uint16_t taskIndex, uint16_t* pTaskType, TTaskData* pTaskData) {
  return Export<kGetTask>(cardIndex, taskIndex, pTaskType, pTaskData);
}
ZOR_API ApiRtn ZOR_GetEventTaskLinkCount(int16_t cardIndex, uint16_t eventIndex, uint16_t* pCount) {
  return Export<kGetEventTaskLinkCount>(cardIndex, eventIndex, pCount);
}
ZOR_API ApiRtn ZOR_GetTaskResult(int16_t cardIndex, uint16_t taskIndex, uint16_t* pResult) {
  return Export<kGetTaskResult>(cardIndex, taskIndex, pResult);
}
