// Card threads, program variables and function-block bindings: one Dsp
// request per call.
#include "api/frame.h"
#include "program/prog_rows.h"

using zor::Export;
using namespace zor::prog_rows;

// funId has the width that ZOR_GetFunId writes through pFunId, so the looked-up value can be
// passed on without conversion. All three arguments after the card are uint16_t, which makes their
// order easy to break unnoticed.
ZOR_API ApiRtn ZOR_Bind(int16_t cardIndex, uint16_t thread, uint16_t funId, uint16_t page) {
  return Export<kBind>(cardIndex, thread, funId, page);
}
ZOR_API ApiRtn ZOR_RunThread(int16_t cardIndex, uint16_t thread) {
  return Export<kRunThread>(cardIndex, thread);
}
// period comes before priority, both as uint16_t, so neither can exceed 65535. ZOR_GetThreadTime
// gives the period back in the same width, but its execution times are 32 bits wide.
ZOR_API ApiRtn ZOR_RunThreadPeriod(int16_t cardIndex, uint16_t thread, uint16_t period, uint16_t priority) {
  return Export<kRunThreadPeriod>(cardIndex, thread, period, priority);
}
ZOR_API ApiRtn ZOR_RunThreadToBreakpoint(int16_t cardIndex, uint16_t thread, uint16_t line) {
  return Export<kRunThreadToBreakpoint>(cardIndex, thread, line);
}
ZOR_API ApiRtn ZOR_StepThread(int16_t cardIndex, uint16_t thread) {
  return Export<kStepThread>(cardIndex, thread);
}
ZOR_API ApiRtn ZOR_StopThread(int16_t cardIndex, uint16_t thread) {
  return Export<kStopThread>(cardIndex, thread);
}
ZOR_API ApiRtn ZOR_PauseThread(int16_t cardIndex, uint16_t thread) {
  return Export<kPauseThread>(cardIndex, thread);
}
// The bare code, sign-extended from 16 bits, without the identifier.
ZOR_API ApiRtn ZOR_GetThreadSts(int16_t cardIndex, uint16_t thread, TThreadSts* pThreadSts) {
  // The complete code is kept in a local first, because the row's Export has to finish before the
  // value is narrowed. The narrowing below changes only what the caller receives, not what Export
  // handled.
  const ApiRtn rtn = Export<kGetThreadSts>(cardIndex, thread, pThreadSts);
  // The cast to int16_t must come before the widening, since it is what carries the sign. With
  // 0x0005FFFE the mask leaves 0xFFFE, the cast makes it -2, and it stays -2 in 32 bits; without
  // that cast it would become 65534. With 0x00050003 the result is simply 3. Masking the result
  // with 0xFFFF still gives the same low half as before.
  return static_cast<ApiRtn>(static_cast<int32_t>(static_cast<int16_t>(rtn & 0xFFFFu)));
}
ZOR_API ApiRtn ZOR_GetThreadTime(int16_t cardIndex, uint16_t thread, uint16_t* pPeriod, uint32_t* pExecuteTime, uint32_t* pExecuteTimeMax) {
  return Export<kGetThreadTime>(cardIndex, thread, pPeriod, pExecuteTime, pExecuteTimeMax);
}
// Same width and similar names as the two time results of ZOR_GetThreadTime, but through a row of
// its own and without a period. The two outputs are both uint32_t*, so keep the total before its
// maximum.
ZOR_API ApiRtn ZOR_GetThreadRunTime(int16_t cardIndex, uint16_t thread, uint32_t* pExecuteTimeTotal, uint32_t* pExecuteTimeTotalMax) {
  return Export<kGetThreadRunTime>(cardIndex, thread, pExecuteTimeTotal, pExecuteTimeTotalMax);
}
// pVarInfo is const here and has the type that ZOR_GetVarId fills in. pValue carries no length, so
// the caller must provide at least count doubles. page is signed, whereas ZOR_Bind takes it as
// uint16_t.
ZOR_API ApiRtn ZOR_SetVarValue(int16_t cardIndex, int16_t page, const TVarInfo* pVarInfo, const double* pValue, int16_t count) {
  return Export<kSetVarValue>(cardIndex, page, pVarInfo, pValue, count);
}
// Mirrors ZOR_SetVarValue argument for argument; only the constness of pValue differs. The buffer
// must have room for count doubles before the call.
ZOR_API ApiRtn ZOR_GetVarValue(int16_t cardIndex, int16_t page, const TVarInfo* pVarInfo, double* pValue, int16_t count) {
  return Export<kGetVarValue>(cardIndex, page, pVarInfo, pValue, count);
}
ZOR_API ApiRtn ZOR_UnbindVar(int16_t cardIndex, uint16_t thread) {
  return Export<kUnbindVar>(cardIndex, thread);
}
// Each kind of binding has its own structure type and its own row. Since TBindDi and TBindDo are
// distinct types in the signatures, passing the wrong structure to one of these exports is a
// compile error in C++.
ZOR_API ApiRtn ZOR_BindDi(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo, const TBindDi* pBindDi) {
  return Export<kBindDi>(cardIndex, thread, pVarInfo, pBindDi);
}
ZOR_API ApiRtn ZOR_BindDo(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo, const TBindDo* pBindDo) {
  return Export<kBindDo>(cardIndex, thread, pVarInfo, pBindDo);
}
ZOR_API ApiRtn ZOR_BindTimer(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo, const TBindTimer* pBindTimer) {
  return Export<kBindTimer>(cardIndex, thread, pVarInfo, pBindTimer);
}
ZOR_API ApiRtn ZOR_BindCounter(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo, const TBindCounter* pBindCounter) {
  return Export<kBindCounter>(cardIndex, thread, pVarInfo, pBindCounter);
}
ZOR_API ApiRtn ZOR_BindFlank(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo, const TBindFlank* pBindFlank) {
  return Export<kBindFlank>(cardIndex, thread, pVarInfo, pBindFlank);
}
ZOR_API ApiRtn ZOR_BindSrff(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo, const TBindSrff* pBindSrff) {
  return Export<kBindSrff>(cardIndex, thread, pVarInfo, pBindSrff);
}
// Looks the binding up by variable alone: unlike ZOR_BindDi there is no thread argument. The calls
// that do take a thread are ZOR_GetBindDiCount and ZOR_GetBindDiInfo.
ZOR_API ApiRtn ZOR_GetBindDi(int16_t cardIndex, const TVarInfo* pVarInfo, TBindDi* pBindDi) {
  return Export<kGetBindDi>(cardIndex, pVarInfo, pBindDi);
}
ZOR_API ApiRtn ZOR_GetBindDo(int16_t cardIndex, const TVarInfo* pVarInfo, TBindDo* pBindDo) {
  return Export<kGetBindDo>(cardIndex, pVarInfo, pBindDo);
}
// Returns one number besides the structure. That extra pValue2 is not offered by
// ZOR_GetBindTimerInfo, so the two calls are not interchangeable for a caller who needs it.
ZOR_API ApiRtn ZOR_GetBindTimer(int16_t cardIndex, const TVarInfo* pVarInfo, TBindTimer* pBindTimer, uint32_t* pValue2) {
  return Export<kGetBindTimer>(cardIndex, pVarInfo, pBindTimer, pValue2);
}
// Has two extra numbers where the timer has one. Both are uint32_t*, so pValue2 must stay ahead of
// pValue3 in the forwarded list.
ZOR_API ApiRtn ZOR_GetBindCounter(int16_t cardIndex, const TVarInfo* pVarInfo, TBindCounter* pBindCounter, uint32_t* pValue2, uint32_t* pValue3) {
  return Export<kGetBindCounter>(cardIndex, pVarInfo, pBindCounter, pValue2, pValue3);
}
ZOR_API ApiRtn ZOR_GetBindFlank(int16_t cardIndex, const TVarInfo* pVarInfo, TBindFlank* pBindFlank) {
  return Export<kGetBindFlank>(cardIndex, pVarInfo, pBindFlank);
}
ZOR_API ApiRtn ZOR_GetBindSrff(int16_t cardIndex, const TVarInfo* pVarInfo, TBindSrff* pBindSrff) {
  return Export<kGetBindSrff>(cardIndex, pVarInfo, pBindSrff);
}
// Takes the same card and thread as ZOR_GetBindDiInfo, which adds an index. There is one such pair
// of count and info calls for each of the six kinds of binding.
ZOR_API ApiRtn ZOR_GetBindDiCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount) {
  return Export<kGetBindDiCount>(cardIndex, thread, pCount);
}
ZOR_API ApiRtn ZOR_GetBindDoCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount) {
  return Export<kGetBindDoCount>(cardIndex, thread, pCount);
}
ZOR_API ApiRtn ZOR_GetBindTimerCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount) {
  return Export<kGetBindTimerCount>(cardIndex, thread, pCount);
}
ZOR_API ApiRtn ZOR_GetBindCounterCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount) {
  return Export<kGetBindCounterCount>(cardIndex, thread, pCount);
}
ZOR_API ApiRtn ZOR_GetBindFlankCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount) {
  return Export<kGetBindFlankCount>(cardIndex, thread, pCount);
}
ZOR_API ApiRtn ZOR_GetBindSrffCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount) {
  return Export<kGetBindSrffCount>(cardIndex, thread, pCount);
}
// Addresses a binding by thread and index instead of by variable, and so has to report the
// variable itself, through pVarId. Only the 16-bit id comes back, not the whole TVarInfo that
// ZOR_GetBindDi expects.
ZOR_API ApiRtn ZOR_GetBindDiInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId, TBindDi* pBindDi) {
  return Export<kGetBindDiInfo>(cardIndex, thread, index, pVarId, pBindDi);
}
ZOR_API ApiRtn ZOR_GetBindDoInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId, TBindDo* pBindDo) {
  return Export<kGetBindDoInfo>(cardIndex, thread, index, pVarId, pBindDo);
}
ZOR_API ApiRtn ZOR_GetBindTimerInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId, TBindTimer* pBindTimer) {
  return Export<kGetBindTimerInfo>(cardIndex, thread, index, pVarId, pBindTimer);
}
ZOR_API ApiRtn ZOR_GetBindCounterInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId, TBindCounter* pBindCounter) {
  return Export<kGetBindCounterInfo>(cardIndex, thread, index, pVarId, pBindCounter);
}
ZOR_API ApiRtn ZOR_GetBindFlankInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId, TBindFlank* pBindFlank) {
  return Export<kGetBindFlankInfo>(cardIndex, thread, index, pVarId, pBindFlank);
}
// thread and index are adjacent uint16_t values, as in the other info calls; the thread goes
// first.
ZOR_API ApiRtn ZOR_GetBindSrffInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId, TBindSrff* pBindSrff) {
  return Export<kGetBindSrffInfo>(cardIndex, thread, index, pVarId, pBindSrff);
}
