/* Card programs: the script compiler, program download and symbol lookup,
 * card threads, program variables and function-block bindings. */
#ifndef ZOR_ZOR_PROGRAM_H
#define ZOR_ZOR_PROGRAM_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

enum {
  ERR_COMPILE_FAILED = 2001, /* a pass failed, or an output could not be written */
  ERR_PROG_PATH_LEN = 2002,  /* a path longer than the formats hold */
  ERR_PROG_NO_DATA = 2003,   /* an image cut short, or no symbol file for the card */
  ERR_PROG_NOT_FOUND = 2007, /* a name that the symbol file does not hold */
  ERR_PROG_FILE_OPEN = 2008  /* an image or symbol file that cannot be read */
};

/* Where the first compile error was found.  The pointers point into storage
 * of the library that stays valid until the next ZOR_Compile. */
typedef struct TWrongInfo {
  char* pFileName;
  uint16_t* pLine;
  char* pMessage;
} TWrongInfo;

/* Compiles a script source into name.bin, name.ini and temp.txt beside it.
 * A name without a '/' is taken relative to the executable's directory. */
ZOR_API ApiRtn ZOR_Compile(const char* pFileName, TWrongInfo* pWrongInfo);


/* A program variable as the symbol file names it. */
typedef struct TVarInfo {
  uint16_t id;       /* slot in its page */
  uint16_t dataType; /* 1 int, 2 double */
  char name[32];     /* the looked-up name, at most 31 characters */
} TVarInfo;

/* Status of a card thread. */
typedef struct TThreadSts {
  uint16_t run;
  uint16_t error;
  double result;
  uint16_t line;
} TThreadSts;

/* Function blocks bound to program variables; sent in field order. */
typedef struct TBindDi {
  uint16_t diType;
  uint16_t index;
  uint16_t reverse;
} TBindDi;

typedef struct TBindDo {
  uint16_t doType;
  uint16_t index;
  uint16_t reverse;
} TBindDo;

typedef struct TBindTimer {
  uint16_t timerType;
  uint32_t delay;
  uint16_t inputVarId;
} TBindTimer;

typedef struct TBindCounter {
  uint16_t counterType;
  uint16_t edge;
  int32_t init;
  int32_t target;
  int32_t begin;
  int32_t end;
  uint16_t dir;
  uint32_t unit;
  uint16_t inputVarId;
  uint16_t resetVarId;
} TBindCounter;

typedef struct TBindFlank {
  uint16_t flankType;
  uint16_t inputVarId;
} TBindFlank;

typedef struct TBindSrff {
  uint16_t setVarId;
  uint16_t resetVarId;
} TBindSrff;

/* Download of a compiled program (name.bin, with name.ini beside it) and
 * lookups in the symbol file of the card's last download. */
ZOR_API ApiRtn ZOR_Download(int16_t cardIndex, const char* pFileName);
ZOR_API ApiRtn ZOR_GetFunId(int16_t cardIndex, const char* pFuncName, uint16_t* pFunId);
/* pFuncName null or empty: a global variable. */
ZOR_API ApiRtn ZOR_GetVarId(int16_t cardIndex, const char* pFuncName, const char* pVarName, TVarInfo* pVarInfo);

/* Card threads (0 to 31). */
ZOR_API ApiRtn ZOR_Bind(int16_t cardIndex, uint16_t thread, uint16_t funId, uint16_t page);
ZOR_API ApiRtn ZOR_RunThread(int16_t cardIndex, uint16_t thread);
ZOR_API ApiRtn ZOR_RunThreadPeriod(int16_t cardIndex, uint16_t thread, uint16_t period, uint16_t priority);
ZOR_API ApiRtn ZOR_RunThreadToBreakpoint(int16_t cardIndex, uint16_t thread, uint16_t line);
ZOR_API ApiRtn ZOR_StepThread(int16_t cardIndex, uint16_t thread);
ZOR_API ApiRtn ZOR_StopThread(int16_t cardIndex, uint16_t thread);
/* Sends the request of ZOR_StopThread. */
ZOR_API ApiRtn ZOR_PauseThread(int16_t cardIndex, uint16_t thread);
/* Returns the bare error code (no identifier), sign-extended from 16 bits. */
ZOR_API ApiRtn ZOR_GetThreadSts(int16_t cardIndex, uint16_t thread, TThreadSts* pThreadSts);
ZOR_API ApiRtn ZOR_GetThreadTime(int16_t cardIndex, uint16_t thread, uint16_t* pPeriod, uint32_t* pExecuteTime,
                                 uint32_t* pExecuteTimeMax);
ZOR_API ApiRtn ZOR_GetThreadRunTime(int16_t cardIndex, uint16_t thread, uint32_t* pExecuteTimeTotal,
                                    uint32_t* pExecuteTimeTotalMax);

/* count (1 to 8) consecutive variables from pVarInfo->id in page -1 to 31. */
ZOR_API ApiRtn ZOR_SetVarValue(int16_t cardIndex, int16_t page, const TVarInfo* pVarInfo, const double* pValue,
                               int16_t count);
ZOR_API ApiRtn ZOR_GetVarValue(int16_t cardIndex, int16_t page, const TVarInfo* pVarInfo, double* pValue,
                               int16_t count);

/* Function-block bindings of a thread's variables. */
ZOR_API ApiRtn ZOR_UnbindVar(int16_t cardIndex, uint16_t thread);
ZOR_API ApiRtn ZOR_BindDi(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo, const TBindDi* pBindDi);
ZOR_API ApiRtn ZOR_BindDo(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo, const TBindDo* pBindDo);
ZOR_API ApiRtn ZOR_BindTimer(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo,
                             const TBindTimer* pBindTimer);
ZOR_API ApiRtn ZOR_BindCounter(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo,
                               const TBindCounter* pBindCounter);
ZOR_API ApiRtn ZOR_BindFlank(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo,
                             const TBindFlank* pBindFlank);
ZOR_API ApiRtn ZOR_BindSrff(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo, const TBindSrff* pBindSrff);

/* The binding of one variable. */
ZOR_API ApiRtn ZOR_GetBindDi(int16_t cardIndex, const TVarInfo* pVarInfo, TBindDi* pBindDi);
ZOR_API ApiRtn ZOR_GetBindDo(int16_t cardIndex, const TVarInfo* pVarInfo, TBindDo* pBindDo);
ZOR_API ApiRtn ZOR_GetBindTimer(int16_t cardIndex, const TVarInfo* pVarInfo, TBindTimer* pBindTimer,
                                uint32_t* pValue2);
ZOR_API ApiRtn ZOR_GetBindCounter(int16_t cardIndex, const TVarInfo* pVarInfo, TBindCounter* pBindCounter,
                                  uint32_t* pValue2, uint32_t* pValue3);
ZOR_API ApiRtn ZOR_GetBindFlank(int16_t cardIndex, const TVarInfo* pVarInfo, TBindFlank* pBindFlank);
ZOR_API ApiRtn ZOR_GetBindSrff(int16_t cardIndex, const TVarInfo* pVarInfo, TBindSrff* pBindSrff);

/* Bindings of a thread: how many of a kind, and the index-th of them. */
ZOR_API ApiRtn ZOR_GetBindDiCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount);
ZOR_API ApiRtn ZOR_GetBindDoCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount);
ZOR_API ApiRtn ZOR_GetBindTimerCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount);
ZOR_API ApiRtn ZOR_GetBindCounterCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount);
ZOR_API ApiRtn ZOR_GetBindFlankCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount);
ZOR_API ApiRtn ZOR_GetBindSrffCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount);
ZOR_API ApiRtn ZOR_GetBindDiInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId,
                                 TBindDi* pBindDi);
ZOR_API ApiRtn ZOR_GetBindDoInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId,
                                 TBindDo* pBindDo);
ZOR_API ApiRtn ZOR_GetBindTimerInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId,
                                    TBindTimer* pBindTimer);
ZOR_API ApiRtn ZOR_GetBindCounterInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId,
                                      TBindCounter* pBindCounter);
ZOR_API ApiRtn ZOR_GetBindFlankInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId,
                                    TBindFlank* pBindFlank);
ZOR_API ApiRtn ZOR_GetBindSrffInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId,
                                   TBindSrff* pBindSrff);

#endif
