// Every export of the program, event and command-list families in one
// table: identifier and command typed in from the card's command list, the
// call with one pointer left out on request, the trace side and the record
// expected when the card answers status 0x10005.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "export_sweep.h"
#include "zor/zor.h"

namespace zor::test {
namespace {

// Drives the exported card functions of three families from one table and checks their argument
// errors, card errors and trace text. Each row holds its call as a function of the card index and
// the pointer to leave out; the calls read the constants below and write to one shared output
// block. The fixture class hands the table, the output block and the trace groups to the generic
// sweep, which does the checking. The constants and output values reappear in the expected trace
// text, so a change to either must be made in both places.
const TEvent kEvent{1, 2, 70000, 1.5, 3};
// ZOR_SetEventTaskLink is called with count 2, the length of this array, and its record has one
// line per element, 4 and then 5.
const uint16_t kLinks[2] = {4, 5};
// Shared by the variable and binding rows. Its id 7, type 2 and name v all differ from the
// TVarInfo in the output block (9, 1, w), so a record shows which of the two was read.
const TVarInfo kVar{7, 2, "v"};
// Two different values, one of them negative, so the record shows order and sign: pValue[0] =
// 1.500000, then pValue[1] = -2.500000.
const double kVals[2] = {1.5, -2.5};
// The values follow the member order, with the type before the index, while the record prints the
// index first: 1, 2, 0 appears as index = 2, diType = 1, reverse = 0.
const TBindDi kDi{1, 2, 0};
// Same layout as kDi: 3 is the type and 4 the index. All three values differ, so swapped fields
// would change the record.
const TBindDo kDo{3, 4, 1};
// The delay of 70000 needs more than 16 bits, and the record expects only its low word, 70000 -
// 65536 = 4464. A delay below 65536 would not show this cut.
const TBindTimer kTimer{1, 70000, 5};
// The ten values are in the order in which the record prints them, from counterType = 1 to
// resetVarId = 9. Unlike the timer's delay, unit = 70000 is expected in full, and init = -3 shows
// that the sign is kept.
const TBindCounter kCounter{1, 2, -3, 400, 5, 6, 1, 70000, 8, 9};
const TBindFlank kFlank{1, 5};
// The set and reset ids differ, so the record would show them if they were swapped.
const TBindSrff kSrff{5, 6};
TTaskData PtpTask() {
  TTaskData t{};
  // Axis 1, position type 0 and target 10.0, in the order the record prints them. The ZOR_SetTask
  // row passes task type 2 along with this data, and its record lists the startPtp fields.
  t.startPtp = {1, 0, 10.0};
  return t;
}
// The ZOR_SetTask row uses this object's address inside a lambda without captures, so it has to
// exist at namespace scope.
const TTaskData kPtpTask = PtpTask();

// The output pointers in the table all lead into this block, so one reset and one byte range serve
// the whole sweep. Rows share the fields: a and b take 16-bit results, u and v 32-bit ones. A row
// with two results of the same width uses both fields of the pair, so that one result can't hide
// the other.
struct Outputs {
  uint16_t a, b, type;
  uint32_t u, v;
  double da[2];
  TEvent event;
  TTaskData task;
  TThreadSts sts;
  TVarInfo var;
  TBindDi di;
  TBindDo dout;
  TBindTimer timer;
  TBindCounter counter;
  TBindFlank flank;
  TBindSrff srff;
  // Gives the outputs known values before a call. The record of a failed call still prints the
  // output variables, so the expected texts contain exactly the values set here.
  void Init() {
    // Clears the padding too, along with the binding structs, which get no values below.
    // Overwriting the object byte by byte requires trivially copyable members, so a std::string
    // must not be added to this struct.
    std::memset(this, 0, sizeof *this);
    // a and b differ so that the record of ZOR_CmdListGetStatus tells the pointers apart: pStatus
    // = 11, pErrorCode = 12. The type 2 goes with task, whose startPtp fields the ZOR_GetTask
    // record prints.
    a = 11, b = 12, type = 2;
    // Both values need more than 16 bits, which makes the printed width visible.
    // ZOR_CmdListGetLoop expects 70000 and 80000 in full, while ZOR_CmdListGetSpace expects 70000
    // - 65536 = 4464.
    u = 70000, v = 80000;
    da[0] = 0.25, da[1] = 0.5;
    // Differs from kEvent in each field, so the records of ZOR_SetEvent and ZOR_GetEvent can't be
    // mistaken for one another.
    event = {7, 8, 90000, 2.5, 9};
    // Again different from the input, kPtpTask, in each field; the negative target has to appear
    // as -1.500000.
    task.startPtp = {5, 1, -1.5};
    // The order here is run, error, result, line, while the record prints the line second. The
    // result 3.7 is expected as 3, so the record drops the fraction and doesn't round to 4.
    sts = {1, 2, 3.7, 4};
    var = {9, 1, "w"};
  }
};
// The one output block that the calls share. It is a namespace-scope object because the table's
// lambdas capture nothing and can reach it only this way. Since each call works on the same
// memory, values from one call stay until Init runs again.
Outputs o;

// Says which trace setting lets a row's record through. The side can't be told from an export's
// name: ZOR_GetThreadSts and ZOR_GetFunId are on the set side, while ZOR_Bind and ZOR_SetVarValue
// belong to a group. The enum is unscoped, so its values convert to the plain int that the group
// lists use.
enum Side : int { kSet = kSweepSet, kListGroup = 14, kEventGroup = 15, kProgGroup = 19 };

// Wraps a call in a lambda without captures that takes the card index c and the number n of the
// pointer to leave out. P receives a pointer, its position counted from 0, and n. Rows without
// pointers never use n, hence maybe_unused. The commas inside the call cause no trouble, since its
// own parentheses keep it a single macro argument.
#define CALL(expr) [](int16_t c, [[maybe_unused]] int n) { return expr; }

// Built on the first call and kept until the program ends, so the returned reference stays valid
// and the tests all see the same rows. Being local to the function, the table also doesn't depend
// on the order in which objects of other source files are initialised.
const std::vector<SweepExport>& Exports() {
  // A row gives name, identifier, command code, number of pointers, side, call and expected
  // record. The pointer count must match the P positions in the call: ZOR_GetBindCounter has 4 and
  // uses 0 to 3. In ZOR_GetVarId the function name is passed without P, so its count is 2. Several
  // identifiers may share a command, as the thread controls do with 0x8004. Most records end in
  // rtn = 0x5, the low half of 0x10005; the three rows with command 0 end in codes of their own,
  // such as 0x7D3.
  static const std::vector<SweepExport> all = {
      // Command lists
      {"ZOR_CmdListStart", 0x5400, 0x2800, 0, kSet, CALL(ZOR_CmdListStart(c, 3, 1)),
       "ZOR_CmdListStart(cardIndex=0,index=3,type=1);rtn = 0x5\n\n"},
      {"ZOR_CmdListStop", 0x5401, 0x2801, 0, kSet, CALL(ZOR_CmdListStop(c, 3)),
       "ZOR_CmdListStop(cardIndex=0,index=3);rtn = 0x5\n\n"},
      {"ZOR_CmdListSetMode", 0x5402, 0x2802, 0, kSet, CALL(ZOR_CmdListSetMode(c, 3, 2)),
       "ZOR_CmdListSetMode(cardIndex=0,index=3,mode=2);rtn = 0x5\n\n"},
      {"ZOR_CmdListGetMode", 0x5403, 0x2803, 1, kListGroup, CALL(ZOR_CmdListGetMode(c, 3, P(&o.a, 0, n))),
       "pMode = 11;\nZOR_CmdListGetMode(cardIndex=0,index=3,&pMode);rtn = 0x5\n\n"},
      {"ZOR_CmdListGetSpace", 0x5404, 0x2804, 1, kListGroup, CALL(ZOR_CmdListGetSpace(c, 3, P(&o.u, 0, n))),
       "pSpace = 4464;\nZOR_CmdListGetSpace(cardIndex=0,index=3,&pSpace);rtn = 0x5\n\n"},
      {"ZOR_CmdListGetStatus", 0x5405, 0x2805, 3, kListGroup,
       CALL(ZOR_CmdListGetStatus(c, 3, P(&o.a, 0, n), P(&o.b, 1, n), P(&o.u, 2, n))),
       "pStatus = 11;\npErrorCode = 12;\npCurrentId = 70000;\n"
       "ZOR_CmdListGetStatus(cardIndex=0,index=3,&pStatus, &pErrorCode, &pCurrentId);rtn = 0x5\n\n"},
      {"ZOR_CmdListClearData", 0x5406, 0x2806, 0, kSet, CALL(ZOR_CmdListClearData(c, 3)),
       "ZOR_CmdListClearData(cardIndex=0,index=3);rtn = 0x5\n\n"},
      {"ZOR_CmdListClearError", 0x5407, 0x2807, 0, kSet, CALL(ZOR_CmdListClearError(c, 3)),
       "ZOR_CmdListClearError(cardIndex=0,index=3);rtn = 0x5\n\n"},
      {"ZOR_CmdListSetLoop", 0x5408, 0x2808, 0, kSet, CALL(ZOR_CmdListSetLoop(c, 3, -2)),
       "ZOR_CmdListSetLoop(cardIndex=0,index=3,count=-2);rtn = 0x5\n\n"},
      {"ZOR_CmdListGetLoop", 0x5409, 0x2809, 2, kListGroup,
       CALL(ZOR_CmdListGetLoop(c, 3, P(&o.u, 0, n), P(&o.v, 1, n))),
       "pSetCount = 70000;\npRunCount = 80000;\n"
       "ZOR_CmdListGetLoop(cardIndex=0,index=3,&pSetCount, &pRunCount);rtn = 0x5\n\n"},
      {"ZOR_CmdListSetPriority", 0x540A, 0x280A, 0, kSet, CALL(ZOR_CmdListSetPriority(c, 3, 4)),
       "ZOR_CmdListSetPriority(cardIndex=0,index=3,priority=4);rtn = 0x5\n\n"},
      {"ZOR_CmdListGetPriority", 0x540B, 0x280B, 1, kListGroup, CALL(ZOR_CmdListGetPriority(c, 3, P(&o.a, 0, n))),
       "pPriority = 11;\nZOR_CmdListGetPriority(cardIndex=0,index=3,&pPriority);rtn = 0x5\n\n"},
      {"ZOR_CmdListAxMove", 0x5411, 0x2810, 0, kSet, CALL(ZOR_CmdListAxMove(c, 3, 1, 2.5, 77)),
       "ZOR_CmdListAxMove(cardIndex=0,index=3,axNo=1,tgtPos=2.500000,userID=77);rtn = 0x5\n\n"},
      {"ZOR_CmdListUpdateAxMovePos", 0x5412, 0x2810, 0, kSet, CALL(ZOR_CmdListUpdateAxMovePos(c, 3, 1, 2.5, 77)),
       "ZOR_CmdListUpdateAxMovePos(cardIndex=0,index=3,axNo=1,tgtPos=2.500000,userID=77);rtn = 0x5\n\n"},
      {"ZOR_CmdListUpdateAxMovePara", 0x5413, 0x2810, 0, kSet,
       CALL(ZOR_CmdListUpdateAxMovePara(c, 3, 1, 1.5, 2.5, 3.5, 77)),
       "ZOR_CmdListUpdateAxMovePara(cardIndex=0,index=3,axNo=1,tgtVel=1.500000,tgtAcc=2.500000,tgtDec=3.500000,"
       "userID=77);rtn = 0x5\n\n"},
      {"ZOR_CmdListAxMoveUserVal", 0x5414, 0x2810, 0, kSet, CALL(ZOR_CmdListAxMoveUserVal(c, 3, 1, -2, 77)),
       "ZOR_CmdListAxMoveUserVal(cardIndex=0,index=3,axNo=1,varIndex=-2,userID=77);rtn = 0x5\n\n"},
      {"ZOR_CmdListStopMove", 0x5415, 0x2810, 0, kSet, CALL(ZOR_CmdListStopMove(c, 3, 1, 2, 77)),
       "ZOR_CmdListStopMove(cardIndex=0,index=3,axNo=1,stopType=2,userID=77);rtn = 0x5\n\n"},
      {"ZOR_CmdListWaitTime", 0x5421, 0x2811, 0, kSet, CALL(ZOR_CmdListWaitTime(c, 3, -1, 77)),
       "ZOR_CmdListWaitTime(cardIndex=0,index=3,waitTime=-1,userID=77);rtn = 0x5\n\n"},
      {"ZOR_CmdListWaitDi", 0x5422, 0x2811, 0, kSet, CALL(ZOR_CmdListWaitDi(c, 3, 5, 1, 0, 77)),
       "ZOR_CmdListWaitDi(cardIndex=0,index=3,diNo=5,diLevel=1,diType=0,userID=77);rtn = 0x5\n\n"},
      {"ZOR_CmdListWaitAxMoveDone", 0x5423, 0x2811, 0, kSet, CALL(ZOR_CmdListWaitAxMoveDone(c, 3, 1, 2, 77)),
       "ZOR_CmdListWaitAxMoveDone(cardIndex=0,index=3,axNo=1,arrvType=2,userID=77);rtn = 0x5\n\n"},
      {"ZOR_CmdListWaitAxPosCross", 0x5424, 0x2811, 0, kSet, CALL(ZOR_CmdListWaitAxPosCross(c, 3, 1, 0, -100, 1, 77)),
       "ZOR_CmdListWaitAxPosCross(cardIndex=0,index=3,axNo=1,posType=0,pos=-100,crossType=1,userID=77);rtn = 0x5\n\n"},
      {"ZOR_CmdListWaitUserVal", 0x5425, 0x2811, 0, kSet, CALL(ZOR_CmdListWaitUserVal(c, 3, 4, -9, 77)),
       "ZOR_CmdListWaitUserVal(cardIndex=0,index=3,varIndex=4,varValue=-9,userID=77);rtn = 0x5\n\n"},
      {"ZOR_CmdListWaitEventDone", 0x5426, 0x2811, 0, kSet, CALL(ZOR_CmdListWaitEventDone(c, 3, 6, 77)),
       "ZOR_CmdListWaitEventDone(cardIndex=0,index=3,eventIndex=6,userID=77);rtn = 0x5\n\n"},
      {"ZOR_CmdListWaitLocalEnc", 0x5427, 0x2811, 0, kSet, CALL(ZOR_CmdListWaitLocalEnc(c, 3, 2, 1, 500, 77)),
       "ZOR_CmdListWaitLocalEnc(cardIndex=0,index=3,encIndex=2,waitType=1,waitValue=500,userID=77);rtn = 0x5\n\n"},
      {"ZOR_CmdListWaitTxPDO", 0x5428, 0x2811, 0, kSet, CALL(ZOR_CmdListWaitTxPDO(c, 3, 16, 2, 1, 300, 77)),
       "ZOR_CmdListWaitTxPDO(cardIndex=0,index=3,pdoOffset=16,pdoLen=2,waitType=1,waitValue=300,userID=77);"
       "rtn = 0x5\n\n"},
      {"ZOR_CmdListSetDo", 0x5431, 0x2812, 0, kSet, CALL(ZOR_CmdListSetDo(c, 3, 5, 1, 0, 77)),
       "ZOR_CmdListSetDo(cardIndex=0,index=3,doNo=5,doLevel=1,doType=0,userID=77);rtn = 0x5\n\n"},
      {"ZOR_CmdListSetPulseDo", 0x5432, 0x2812, 0, kSet, CALL(ZOR_CmdListSetPulseDo(c, 3, 2, 77)),
       "ZOR_CmdListSetPulseDo(cardIndex=0,index=3,outIndex=2,userID=77);rtn = 0x5\n\n"},
      {"ZOR_CmdListSetUserVal", 0x5433, 0x2812, 0, kSet, CALL(ZOR_CmdListSetUserVal(c, 3, 4, -9, 77)),
       "ZOR_CmdListSetUserVal(cardIndex=0,index=3,varIndex=4,varValue=-9,userID=77);rtn = 0x5\n\n"},
      {"ZOR_CmdListSetEventTrigger", 0x5434, 0x2812, 0, kSet, CALL(ZOR_CmdListSetEventTrigger(c, 3, 6, 77)),
       "ZOR_CmdListSetEventTrigger(cardIndex=0,index=3,eventIndex=6,userID=77);rtn = 0x5\n\n"},
      {"ZOR_CmdListSetRxPDO", 0x5435, 0x2812, 0, kSet, CALL(ZOR_CmdListSetRxPDO(c, 3, 16, 4, 300, 77)),
       "ZOR_CmdListSetRxPDO(cardIndex=0,index=3,pdoOffset=16,pdoLen=4,,waitValue=300,userID=77);rtn = 0x5\n\n"},

      // Events and tasks
      {"ZOR_SetEvent", 0x5100, 0x4100, 1, kSet, CALL(ZOR_SetEvent(c, 2, P(&kEvent, 0, n))),
       "pEvent.type = 1;\npEvent.index = 2;\npEvent.loop = 70000;\npEvent.value = 1.500000;\npEvent.condition = 3;\n"
       "ZOR_GetEvent(cardIndex=0,eventIndex=2,&pEvent);rtn = 0x5\n\n"},
      {"ZOR_SetTask", 0x5101, 0x4101, 1, kSet, CALL(ZOR_SetTask(c, 4, 2, P(&kPtpTask, 0, n))),
       "pTaskStartPtp->axNo = 1;\npTaskStartPtp->posType = 0;\npTaskStartPtp->tgtPos = 10.000000;\n"
       "ZOR_SetTask(cardIndex=0,taskIndex=4,taskType=2,&pTask);rtn = 0x5\n\n"},
      {"ZOR_SetEventTaskLink", 0x5102, 0x4102, 1, kSet, CALL(ZOR_SetEventTaskLink(c, 2, P(kLinks, 0, n), 2)),
       "taskIndexArray[0] = 4;\ntaskIndexArray[1] = 5;\n"
       "ZOR_SetEventTaskLink(cardIndex=0,eventIndex=2,&taskIndexArray,count=2);rtn = 0x5\n\n"},
      {"ZOR_EventOn", 0x5103, 0x4103, 0, kSet, CALL(ZOR_EventOn(c, 2, 1)),
       "ZOR_EventOn(cardIndex=0,eventIndex=2,count=1);rtn = 0x5\n\n"},
      {"ZOR_EventOff", 0x5104, 0x4104, 0, kSet, CALL(ZOR_EventOff(c, 2, 1)),
       "ZOR_EventOff(cardIndex=0,eventIndex=2,count=1);rtn = 0x5\n\n"},
      {"ZOR_ClearEvent", 0x5105, 0x4105, 0, kSet, CALL(ZOR_ClearEvent(c, 2, 1)),
       "ZOR_ClearEvent(cardIndex=0,eventIndex=2,count=1);rtn = 0x5\n\n"},
      {"ZOR_ClearTask", 0x5106, 0x4106, 0, kSet, CALL(ZOR_ClearTask(c, 4, 1)),
       "ZOR_ClearTask(cardIndex=0,taskIndex=4,count=1);rtn = 0x5\n\n"},
      {"ZOR_ClearEventTaskLink", 0x5107, 0x4107, 0, kSet, CALL(ZOR_ClearEventTaskLink(c, 2, 1)),
       "ZOR_ClearEventTaskLink(cardIndex=0,eventIndex=2,count=1);rtn = 0x5\n\n"},
      {"ZOR_EventForceTrigger", 0x5108, 0x4108, 0, kSet, CALL(ZOR_EventForceTrigger(c, 2, 1)),
       "ZOR_EventForceTrigger(eventIndex=0,index=2,count=1);rtn = 0x5\n\n"},
      {"ZOR_GetEventCount", 0x5109, 0x4109, 1, kEventGroup, CALL(ZOR_GetEventCount(c, P(&o.a, 0, n))),
       "pCount = 11;\nZOR_GetEventCount(cardIndex=0,&pCount);rtn = 0x5\n\n"},
      {"ZOR_GetEvent", 0x510A, 0x410A, 1, kEventGroup, CALL(ZOR_GetEvent(c, 2, P(&o.event, 0, n))),
       "pEvent.type = 7;\npEvent.index = 8;\npEvent.loop = 90000;\npEvent.value = 2.500000;\npEvent.condition = 9;\n"
       "ZOR_GetEvent(cardIndex=0,eventIndex=2,&pEvent);rtn = 0x5\n\n"},
      {"ZOR_GetEventTriggerCount", 0x510B, 0x410B, 1, kEventGroup,
       CALL(ZOR_GetEventTriggerCount(c, 2, P(&o.a, 0, n))),
       "pTriggerCount = 11;\nZOR_GetEventTriggerCount(cardIndex=0,eventIndex=2,&pTriggerCount);rtn = 0x5\n\n"},
      {"ZOR_GetTaskCount", 0x510C, 0x410C, 1, kEventGroup, CALL(ZOR_GetTaskCount(c, P(&o.a, 0, n))),
       "pCount = 11;\nZOR_GetTaskCount(cardIndex=0,&pCount);rtn = 0x5\n\n"},
      {"ZOR_GetTask", 0x510D, 0x410D, 2, kEventGroup,
       CALL(ZOR_GetTask(c, 4, P(&o.type, 0, n), P(&o.task, 1, n))),
       "pTaskType = 2;\npTaskStartPtp->axNo = 5;\npTaskStartPtp->posType = 1;\npTaskStartPtp->tgtPos = -1.500000;\n"
       "ZOR_GetTask(cardIndex=0,taskIndex=4,&pTaskType,&pTaskData);rtn = 0x5\n\n"},
      {"ZOR_GetEventTaskLinkCount", 0x510E, 0x410E, 1, kEventGroup,
       CALL(ZOR_GetEventTaskLinkCount(c, 2, P(&o.a, 0, n))),
       "pCount = 11;\nZOR_GetEventTaskLinkCount(cardIndex=0,eventIndex=2,&pCount);rtn = 0x5\n\n"},
      {"ZOR_GetTaskResult", 0x510F, 0x410F, 1, kEventGroup, CALL(ZOR_GetTaskResult(c, 4, P(&o.a, 0, n))),
       "pResult = 11;\nZOR_GetTaskResult(cardIndex=0,taskIndex=4,&pResult);rtn = 0x5\n\n"},

      // Download and lookups: no program on the card, no such file
      {"ZOR_Download", 0xB001, 0, 1, kProgGroup, CALL(ZOR_Download(c, P("/nonexistent-zor/p.bin", 0, n))),
       "pFileName = /nonexistent-zor/p.bin;\nZOR_Download(cardIndex=0,&pFileName);rtn = 0x7D8\n\n"},
      {"ZOR_GetFunId", 0xB002, 0, 2, kSet, CALL(ZOR_GetFunId(c, P("main", 0, n), P(&o.a, 1, n))),
       "pFuncName = main;\npFunId = 11;\nZOR_GetFunId(cardIndex=0,&pFuncName,&pFunId);rtn = 0x7D3\n\n"},
      {"ZOR_GetVarId", 0xB003, 0, 2, kSet, CALL(ZOR_GetVarId(c, "main", P("v", 0, n), P(&o.var, 1, n))),
       "pFuncName = main;\npVarName = v;\npVarInfo->name = w;\npVarInfo->id = 9;\npVarInfo->dataType = 1;\n"
       "ZOR_GetVarId(cardIndex=0,&pFuncName,&pVarName,&pVarInfo);rtn = 0x7D3\n\n"},

      // Threads
      {"ZOR_Bind", 0xB004, 0x8003, 0, kProgGroup, CALL(ZOR_Bind(c, 1, 2, 3)),
       "ZOR_Bind(cardIndex=0,thread=1,funId=2,page=3);rtn = 0x5\n\n"},
      {"ZOR_RunThread", 0xB005, 0x8004, 0, kProgGroup, CALL(ZOR_RunThread(c, 1)),
       "ZOR_RunThread(cardIndex=0,thread=1);rtn = 0x5\n\n"},
      {"ZOR_RunThreadPeriod", 0xB006, 0x8004, 0, kProgGroup, CALL(ZOR_RunThreadPeriod(c, 1, 10, 2)),
       "ZOR_RunThreadPeriod(cardIndex=0,thread=1,period=10,priority=2);rtn = 0x5\n\n"},
      {"ZOR_RunThreadToBreakpoint", 0xB007, 0x8004, 0, kProgGroup, CALL(ZOR_RunThreadToBreakpoint(c, 1, 7)),
       "ZOR_RunThreadToBreakpoint(cardIndex=0,thread=1,line=7);rtn = 0x5\n\n"},
      {"ZOR_StepThread", 0xB008, 0x8004, 0, kProgGroup, CALL(ZOR_StepThread(c, 1)),
       "ZOR_StepThread(cardIndex=0,thread=1);rtn = 0x5\n\n"},
      {"ZOR_StopThread", 0xB009, 0x8004, 0, kProgGroup, CALL(ZOR_StopThread(c, 1)),
       "ZOR_StopThread(cardIndex=0,thread=1);rtn = 0x5\n\n"},
      {"ZOR_PauseThread", 0xB00A, 0x8004, 0, kProgGroup, CALL(ZOR_PauseThread(c, 1)),
       "ZOR_PauseThread(cardIndex=0,thread=1);rtn = 0x5\n\n"},
      {"ZOR_GetThreadSts", 0xB00B, 0x8005, 1, kSet, CALL(ZOR_GetThreadSts(c, 1, P(&o.sts, 0, n))),
       "pThreadSts->run = 1;\npThreadSts->line = 4;\npThreadSts->error = 2;\npThreadSts->result = 3;\n"
       "ZOR_GetThreadSts(cardIndex=0,thread=1,&pFuncName,&pVarName,&pVarInfo);rtn = 0x5\n\n",
       false, true},
      {"ZOR_GetThreadTime", 0xB00C, 0x8006, 3, kSet,
       CALL(ZOR_GetThreadTime(c, 1, P(&o.a, 0, n), P(&o.u, 1, n), P(&o.v, 2, n))),
       "pPeriod = 11;\npExecuteTime = 70000;\npExecuteTimeMax = 80000;\n"
       "ZOR_GetThreadTime(cardIndex=0,thread=1,&pPeriod,&pExecuteTime,&pExecuteTimeMax);rtn = 0x5\n\n"},
      {"ZOR_GetThreadRunTime", 0xB00F, 0x8007, 2, kSet,
       CALL(ZOR_GetThreadRunTime(c, 1, P(&o.u, 0, n), P(&o.v, 1, n))),
       "pExecuteTimeTotal = 70000;\npExecuteTimeTotalMax = 80000;\n"
       "ZOR_GetThreadRunTime(cardIndex=0,thread=1,&pExecuteTimeTotal,&pExecuteTimeTotalMax);rtn = 0x5\n\n"},

      // Variables
      {"ZOR_SetVarValue", 0xB00D, 0x8010, 2, kProgGroup,
       CALL(ZOR_SetVarValue(c, 2, P(&kVar, 0, n), P(kVals, 1, n), 2)),
       "pVarInfo->name = v;\npVarInfo->id = 7;\npVarInfo->dataType = 2;\npValue[0] = 1.500000;\n"
       "pValue[1] = -2.500000;\nZOR_SetVarValue(cardIndex=0,page=2,&pVarInfo,&pValue,count=2);rtn = 0x5\n\n"},
      {"ZOR_GetVarValue", 0xB00E, 0x8011, 2, kSet, CALL(ZOR_GetVarValue(c, 2, P(&kVar, 0, n), P(o.da, 1, n), 2)),
       "pVarInfo->name = v;\npVarInfo->id = 7;\npVarInfo->dataType = 2;\npValue[0] = 0.250000;\n"
       "pValue[1] = 0.500000;\nZOR_GetVarValue(cardIndex=0,page=2,&pVarInfo,&pValue,count=2);rtn = 0x5\n\n"},

      // Bindings
      {"ZOR_UnbindVar", 0xB020, 0x8020, 0, kProgGroup, CALL(ZOR_UnbindVar(c, 1)),
       "ZOR_UnbindVar(cardIndex=0,thread=1);rtn = 0x5\n\n"},
      {"ZOR_BindDi", 0xB021, 0x8021, 2, kProgGroup, CALL(ZOR_BindDi(c, 1, P(&kVar, 0, n), P(&kDi, 1, n))),
       "pVarInfo->name = v;\npVarInfo->id = 7;\npVarInfo->dataType = 2;\n"
       "pBindDi->index = 2;\npBindDi->diType = 1;\npBindDi->reverse = 0;\n"
       "ZOR_BindDi(cardIndex=0,thread=1,&pVarInfo,&pBindDi);rtn = 0x5\n\n"},
      {"ZOR_BindDo", 0xB022, 0x8022, 2, kProgGroup, CALL(ZOR_BindDo(c, 1, P(&kVar, 0, n), P(&kDo, 1, n))),
       "pVarInfo->name = v;\npVarInfo->id = 7;\npVarInfo->dataType = 2;\n"
       "pBindDo->index = 4;\npBindDo->doType = 3;\npBindDo->reverse = 1;\n"
       "ZOR_BindDo(cardIndex=0,thread=1,&pVarInfo,&pBindDo);rtn = 0x5\n\n"},
      {"ZOR_BindTimer", 0xB023, 0x8023, 2, kProgGroup, CALL(ZOR_BindTimer(c, 1, P(&kVar, 0, n), P(&kTimer, 1, n))),
       "pVarInfo->name = v;\npVarInfo->id = 7;\npVarInfo->dataType = 2;\n"
       "pBindTimer->delay = 4464;\npBindTimer->timerType = 1;\npBindTimer->inputVarId = 5;\n"
       "ZOR_BindTimer(cardIndex=0,thread=1,&pVarInfo,&pBindTimer);rtn = 0x5\n\n"},
      {"ZOR_BindCounter", 0xB024, 0x8024, 2, kProgGroup,
       CALL(ZOR_BindCounter(c, 1, P(&kVar, 0, n), P(&kCounter, 1, n))),
       "pVarInfo->name = v;\npVarInfo->id = 7;\npVarInfo->dataType = 2;\n"
       "pBindCounter->counterType = 1;\npBindCounter->edge = 2;\npBindCounter->init = -3;\n"
       "pBindCounter->target = 400;\npBindCounter->begin = 5;\npBindCounter->end = 6;\npBindCounter->dir = 1;\n"
       "pBindCounter->unit = 70000;\npBindCounter->inputVarId = 8;\npBindCounter->resetVarId = 9;\n"
       "ZOR_BindCounter(cardIndex=0,thread=1,&pVarInfo,&pBindCounter);rtn = 0x5\n\n"},
      {"ZOR_BindFlank", 0xB025, 0x8025, 2, kProgGroup, CALL(ZOR_BindFlank(c, 1, P(&kVar, 0, n), P(&kFlank, 1, n))),
       "pVarInfo->name = v;\npVarInfo->id = 7;\npVarInfo->dataType = 2;\n"
       "pBindFlank->flankType = 1;\npBindFlank->inputVarId = 5;\n"
       "ZOR_BindFlank(cardIndex=0,thread=1,&pVarInfo,&pBindFlank);rtn = 0x5\n\n"},
      {"ZOR_BindSrff", 0xB026, 0x8026, 2, kProgGroup, CALL(ZOR_BindSrff(c, 1, P(&kVar, 0, n), P(&kSrff, 1, n))),
       "pVarInfo->name = v;\npVarInfo->id = 7;\npVarInfo->dataType = 2;\n"
       "pBindSrff->setVarId = 5;\npBindSrff->resetVarId = 6;\n"
       "ZOR_BindSrff(cardIndex=0,thread=1,&pVarInfo,&pBindSrff);rtn = 0x5\n\n"},
      {"ZOR_GetBindDi", 0xB031, 0x8031, 2, kSet, CALL(ZOR_GetBindDi(c, P(&kVar, 0, n), P(&o.di, 1, n))),
       "ZOR_GetBindDi(cardIndex=0,thread=0);rtn = 0x5\n\n"},
      {"ZOR_GetBindDo", 0xB032, 0x8032, 2, kSet, CALL(ZOR_GetBindDo(c, P(&kVar, 0, n), P(&o.dout, 1, n))),
       "ZOR_GetBindDo(cardIndex=0,thread=0);rtn = 0x5\n\n"},
      {"ZOR_GetBindTimer", 0xB033, 0x8033, 3, kSet,
       CALL(ZOR_GetBindTimer(c, P(&kVar, 0, n), P(&o.timer, 1, n), P(&o.u, 2, n))),
       "ZOR_GetBindTimer(cardIndex=0,thread=0);rtn = 0x5\n\n"},
      {"ZOR_GetBindCounter", 0xB034, 0x8034, 4, kSet,
       CALL(ZOR_GetBindCounter(c, P(&kVar, 0, n), P(&o.counter, 1, n), P(&o.u, 2, n), P(&o.v, 3, n))),
       "ZOR_GetBindCounter(cardIndex=0,thread=0);rtn = 0x5\n\n"},
      {"ZOR_GetBindFlank", 0xB035, 0x8035, 2, kSet, CALL(ZOR_GetBindFlank(c, P(&kVar, 0, n), P(&o.flank, 1, n))),
       "ZOR_GetBindFlank(cardIndex=0,thread=0);rtn = 0x5\n\n"},
      {"ZOR_GetBindSrff", 0xB036, 0x8036, 2, kSet, CALL(ZOR_GetBindSrff(c, P(&kVar, 0, n), P(&o.srff, 1, n))),
       "ZOR_GetBindSrff(cardIndex=0,thread=0);rtn = 0x5\n\n"},
      {"ZOR_GetBindDiCount", 0xB041, 0x8041, 1, kSet, CALL(ZOR_GetBindDiCount(c, 1, P(&o.a, 0, n))),
       "ZOR_GetBindDiCount(cardIndex=0,thread=1,&pCount);rtn = 0x5\n\n"},
      {"ZOR_GetBindDoCount", 0xB042, 0x8042, 1, kSet, CALL(ZOR_GetBindDoCount(c, 1, P(&o.a, 0, n))),
       "ZOR_GetBindDoCount(cardIndex=0,thread=1,&pCount);rtn = 0x5\n\n"},
      {"ZOR_GetBindTimerCount", 0xB043, 0x8043, 1, kSet, CALL(ZOR_GetBindTimerCount(c, 1, P(&o.a, 0, n))),
       "ZOR_GetBindTimerCount(cardIndex=0,thread=1,&pCount);rtn = 0x5\n\n"},
      {"ZOR_GetBindCounterCount", 0xB044, 0x8044, 1, kSet, CALL(ZOR_GetBindCounterCount(c, 1, P(&o.a, 0, n))),
       "ZOR_GetBindCounterCount(cardIndex=0,thread=1,&pCount);rtn = 0x5\n\n"},
      {"ZOR_GetBindFlankCount", 0xB045, 0x8045, 1, kSet, CALL(ZOR_GetBindFlankCount(c, 1, P(&o.a, 0, n))),
       "ZOR_GetBindFlankCount(cardIndex=0,thread=1,&pCount);rtn = 0x5\n\n"},
      {"ZOR_GetBindSrffCount", 0xB046, 0x8046, 1, kSet, CALL(ZOR_GetBindSrffCount(c, 1, P(&o.a, 0, n))),
       "ZOR_GetBindSrffCount(cardIndex=0,thread=1,&pCount);rtn = 0x5\n\n"},
      {"ZOR_GetBindDiInfo", 0xB051, 0x8051, 2, kSet,
       CALL(ZOR_GetBindDiInfo(c, 1, 0, P(&o.a, 0, n), P(&o.di, 1, n))),
       "ZOR_GetBindDiInfo(cardIndex=0,thread=1,index=0,&pVarId,&pBindDi);rtn = 0x5\n\n"},
      {"ZOR_GetBindDoInfo", 0xB052, 0x8052, 2, kSet,
       CALL(ZOR_GetBindDoInfo(c, 1, 0, P(&o.a, 0, n), P(&o.dout, 1, n))),
       "ZOR_GetBindDoInfo(cardIndex=0,thread=1,index=0,&pVarId,&pBindDo);rtn = 0x5\n\n"},
      {"ZOR_GetBindTimerInfo", 0xB053, 0x8053, 2, kSet,
       CALL(ZOR_GetBindTimerInfo(c, 1, 0, P(&o.a, 0, n), P(&o.timer, 1, n))),
       "ZOR_GetBindTimerInfo(cardIndex=0,thread=1,index=0,&pVarId,&pBindTimer);rtn = 0x5\n\n"},
      {"ZOR_GetBindCounterInfo", 0xB054, 0x8054, 2, kSet,
       CALL(ZOR_GetBindCounterInfo(c, 1, 0, P(&o.a, 0, n), P(&o.counter, 1, n))),
       "ZOR_GetBindCounterInfo(cardIndex=0,thread=1,index=0,&pVarId,&pBindCounter);rtn = 0x5\n\n"},
      {"ZOR_GetBindFlankInfo", 0xB055, 0x8055, 2, kSet,
       CALL(ZOR_GetBindFlankInfo(c, 1, 0, P(&o.a, 0, n), P(&o.flank, 1, n))),
       "ZOR_GetBindFlankInfo(cardIndex=0,thread=1,index=0,&pVarId,&pBindFlank);rtn = 0x5\n\n"},
      {"ZOR_GetBindSrffInfo", 0xB056, 0x8056, 2, kSet,
       CALL(ZOR_GetBindSrffInfo(c, 1, 0, P(&o.a, 0, n), P(&o.srff, 1, n))),
       "ZOR_GetBindSrffInfo(cardIndex=0,thread=1,index=0,&pVarId,&pBindSrff);rtn = 0x5\n\n"},
  };
  return all;
}
#undef CALL

// Connects the generic sweep to this file's data. The overrides only hand over the table, the
// output block and the groups; the checks themselves come from the base class.
class ProgramExportSweep : public ExportSweep {
 protected:
  const std::vector<SweepExport>& Table() const override { return Exports(); }
  // Has to restore the same values each time, because the expected records are written for exactly
  // these.
  void InitOutputs() override { o.Init(); }
  // Covers the whole object as raw bytes, padding included, so a write to a field that a row
  // doesn't name falls inside the range too. Within this class the name Outputs means this method
  // and hides the struct of the same name.
  OutputBytes Outputs() const override { return {&o, sizeof o}; }
  // Lists the groups that the table uses besides the set side. A row with a new group needs that
  // group added here and in the list of the gated-sides test below.
  std::vector<int> Groups() const override { return {kListGroup, kEventGroup, kProgGroup}; }
};

TEST_F(ProgramExportSweep, TableHoldsEveryExportOnce) {
  std::vector<std::string> names;
  std::vector<uint16_t> ids;
  // Names and identifiers go into separate lists, because sorting the identifiers below would
  // otherwise break up the table order.
  for (const SweepExport& e : Exports()) names.push_back(e.name), ids.push_back(e.id);
  // Needed for the duplicate check, as adjacent_find compares only neighbours: 0xB00F stands
  // before 0xB00D in the table, so the rows are not in order by themselves.
  std::sort(ids.begin(), ids.end());
  // The sum of 30 command-list rows, 16 event and task rows, 3 download and lookup rows, 10 thread
  // rows, 2 variable rows and 25 binding rows. Adding or removing an export means changing this
  // number.
  EXPECT_EQ(names.size(), 86u);
  // Reaching the end means that no identifier occurs twice. Shared command codes are allowed and
  // are not looked at here.
  EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

// Card 4 and -1, and each pointer left out: the code, nothing sent, no mutex
// taken (another thread holds it meanwhile).
TEST_F(ProgramExportSweep, ArgumentErrorsSendNothingAndTakeNoLock) {
  // The argument names the mutex slot concerned, DspCmd, the only one this family passes to the
  // check.
  ExpectArgumentErrorsSendNothing({CardMutexSlot::DspCmd});
}

// A failing card status: its low half under the identifier, outputs kept,
// and the request's command code as typed in.
TEST_F(ProgramExportSweep, CardStatusKeepsOutputs) { ExpectCardStatusKeepsOutputs(); }

// Puts tracing on top of the same fixture, so the table and the output values are those of the
// tests above.
class ProgramTrace : public TracedSweep<ProgramExportSweep> {};

// Depends on the output values from Init as well as on the inputs, since the records print both.
TEST_F(ProgramTrace, EveryRecord) { ExpectEveryRecord(); }

TEST_F(ProgramTrace, GatedSidesOnlyWithTheirGroup) {
  // The same three groups as in Groups(), with 0 in front as a value that matches none of them.
  // Rows on the set side have no group of their own, so kSet is not in the list.
  ExpectGetSideOnlyWithItsGroup({0, kListGroup, kEventGroup, kProgGroup});
}

}  // namespace
}  // namespace zor::test
