/**
 * @file zor_program.h
 * @brief Card programs: the script compiler, program download and symbol
 *        lookup, card threads, program variables and function-block bindings.
 */
#ifndef ZOR_ZOR_PROGRAM_H
#define ZOR_ZOR_PROGRAM_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/**
 * @defgroup program Card programs
 * @brief Compile a script, download it, run it in card threads, read and write
 *        its variables, bind function blocks to them.
 *
 * A program is compiled on the host (ZOR_Compile), downloaded (ZOR_Download),
 * and its functions and variables are found by name in the symbol file of
 * the card's last download (ZOR_GetFunId, ZOR_GetVarId). Thread numbers,
 * pages, periods and the binding settings go to the card, which answers what
 * it refuses with its own status; the library checks the card index, the
 * pointers and the ranges each call names.
 *
 * Reasons every call of this group can return (ZOR_Compile touches no card):
 * - #ERR_CARD_INDEX: the card index is not 0..3.
 * - #ERR_NULL_ARG: a pointer argument is null (nothing is sent).
 * - #ERR_CARD_NOT_OPEN: the card is not open.
 * - #ERR_DSPCMD_LOCK: the first Dsp mailbox's mutex could not be taken; the
 *   Dsp channel's reasons (#ERR_DSP_TIMEOUT, #ERR_DSP_BUSY, #ERR_DSP_READ, ...).
 * - Any other value: the card's own status for the request.
 * @{
 */

/** @brief Reasons of the program calls. */
enum {
  ERR_COMPILE_FAILED = 2001, /**< A compile pass failed, or an output could not be written. */
  ERR_PROG_PATH_LEN = 2002,  /**< A path is longer than the formats hold (256 characters). */
  ERR_PROG_NO_DATA = 2003,   /**< An image is cut short or its symbol file does not match it, or the card has no symbol file. */
  ERR_PROG_NOT_FOUND = 2007, /**< The symbol file does not hold the name. */
  ERR_PROG_FILE_OPEN = 2008  /**< A program image or symbol file cannot be read. */
};

/** @brief Where the first compile error was found.  The pointers point into
 *  storage of the library that stays valid until the next ZOR_Compile. */
typedef struct TWrongInfo {
  char* pFileName;  /**< The file in which the error was found (the source on success). */
  uint16_t* pLine;  /**< Its line (0 when no line applies). */
  char* pMessage;   /**< The error's message (empty when none applies). */
} TWrongInfo;

/**
 * @brief Compiles a script source into a program image, a symbol file and a listing.
 *
 * Writes name.bin (the image ZOR_Download sends), name.ini (the symbol file
 * ZOR_GetFunId and ZOR_GetVarId read) and temp.txt beside the source, each
 * under a temporary name renamed when whole. Touches no card. Calls of several
 * threads are served one at a time.
 * @param[in]  pFileName  The source; a name without a '/' is taken in the directory of the
 *                        running executable, any other path as given; at most 256 characters.
 * @param[out] pWrongInfo On failure, where the first error was found; on success pFileName
 *                        points to the resolved path. Its pointers stay valid until the next
 *                        ZOR_Compile.
 * @retval 0 Compiled; the three files are written.
 * @retval ERR_NULL_ARG A pointer is null; @p pWrongInfo is not written.
 * @retval ERR_PROG_PATH_LEN The path is longer than 256 characters.
 * @retval ERR_COMPILE_FAILED A pass failed, or an output could not be written.
 */
ZOR_API ApiRtn ZOR_Compile(const char* pFileName, TWrongInfo* pWrongInfo);


/** @brief A program variable as the symbol file names it. */
typedef struct TVarInfo {
  uint16_t id;       /**< Slot in its page. */
  uint16_t dataType; /**< 1 int, 2 double. */
  char name[32];     /**< The looked-up name, at most 31 characters. */
} TVarInfo;

/** @brief State of a card thread, as the card reports it. */
typedef struct TThreadSts {
  uint16_t run;   /**< Running state. */
  uint16_t error; /**< Error of the thread. */
  double result;  /**< The thread's result (an integer result converted). */
  uint16_t line;  /**< Source line. */
} TThreadSts;

/* Function blocks bound to program variables; sent in field order.  The
 * ...VarId fields name program variables by slot, as TVarInfo.id does; the
 * other values are passed to the card, which gives them their meaning. */

/** @brief A digital-input block bound to a program variable. */
typedef struct TBindDi {
  uint16_t diType;  /**< Input type. */
  uint16_t index;   /**< Input number. */
  uint16_t reverse; /**< Inversion switch. */
} TBindDi;

/** @brief A digital-output block bound to a program variable. */
typedef struct TBindDo {
  uint16_t doType;  /**< Output type. */
  uint16_t index;   /**< Output number. */
  uint16_t reverse; /**< Inversion switch. */
} TBindDo;

/** @brief A timer bound to a program variable. */
typedef struct TBindTimer {
  uint16_t timerType;  /**< Timer type. */
  uint32_t delay;      /**< Delay. */
  uint16_t inputVarId; /**< Slot of the input variable. */
} TBindTimer;

/** @brief A counter bound to a program variable. */
typedef struct TBindCounter {
  uint16_t counterType; /**< Counter type. */
  uint16_t edge;        /**< Counted edge. */
  int32_t init;         /**< Initial value. */
  int32_t target;       /**< Target value. */
  int32_t begin;        /**< Lower end of the range. */
  int32_t end;          /**< Upper end of the range. */
  uint16_t dir;         /**< Direction. */
  uint32_t unit;        /**< Unit. */
  uint16_t inputVarId;  /**< Slot of the input variable. */
  uint16_t resetVarId;  /**< Slot of the reset variable. */
} TBindCounter;

/** @brief An edge detector bound to a program variable. */
typedef struct TBindFlank {
  uint16_t flankType;  /**< Edge type. */
  uint16_t inputVarId; /**< Slot of the input variable. */
} TBindFlank;

/** @brief A set/reset flip-flop bound to a program variable. */
typedef struct TBindSrff {
  uint16_t setVarId;   /**< Slot of the set variable. */
  uint16_t resetVarId; /**< Slot of the reset variable. */
} TBindSrff;

/**
 * @brief Downloads a compiled program to a card and loads its symbol file.
 *
 * Reads the image and name.ini beside it whole and checks them before the
 * first request: an image cut short, an instruction too long or a symbol file
 * that does not match the image (function numbers, return types, line
 * counts) sends nothing. Then sends the image function by function and
 * instruction by instruction; each request takes the first Dsp mailbox on its
 * own, so other calls go on between them. Downloads to one card from one
 * process run one after the other; keeping other processes' downloads apart
 * is the application's task. When the image is sent, name.ini becomes the
 * card's symbol file for the lookups. From the call's start the card has no
 * symbol file; a request that fails leaves it without one and with a partial
 * program.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] pFileName The image; a name without a '/' is taken in the directory of the
 *                      running executable; at most 256 characters.
 * @retval ERR_PROG_PATH_LEN The path is longer than 256 characters (or than
 *                           511 once taken beside the executable).
 * @retval ERR_PROG_FILE_OPEN The image or its symbol file cannot be read.
 * @retval ERR_PROG_NO_DATA The image or its symbol file reads short, the
 *                          image is cut short, or the symbol file does not
 *                          match it; nothing is sent.
 * @retval ERR_SIZE_RANGE An instruction holds more than 30 words; nothing is
 *                        sent.
 * @retval ERR_FILE_SIZE The image or the symbol file (at most 64 MiB) is too
 *                       large.
 */
ZOR_API ApiRtn ZOR_Download(int16_t cardIndex, const char* pFileName);
/**
 * @brief Looks a function up in the card's symbol file.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  pFuncName The function's name, exactly as in the source.
 * @param[out] pFunId    The function's number, for ZOR_Bind.
 * @retval ERR_PROG_NO_DATA The card has no symbol file (no completed download).
 * @retval ERR_PROG_NOT_FOUND The symbol file has no such function.
 * @retval ERR_PROG_FILE_OPEN The symbol file cannot be read.
 */
ZOR_API ApiRtn ZOR_GetFunId(int16_t cardIndex, const char* pFuncName, uint16_t* pFunId);
/**
 * @brief Looks a variable up in the card's symbol file.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  pFuncName The function whose variable it is; null or empty for a global.
 * @param[in]  pVarName  The name as the symbol file writes it: an array element with its index
 *                       ("a[3]"), a structure field with the field ("p.kp").
 * @param[out] pVarInfo  The variable's slot, type and name.
 * @retval ERR_PROG_NO_DATA The card has no symbol file (no completed download).
 * @retval ERR_PROG_NOT_FOUND The symbol file has no such variable.
 * @retval ERR_PROG_FILE_OPEN The symbol file cannot be read.
 */
ZOR_API ApiRtn ZOR_GetVarId(int16_t cardIndex, const char* pFuncName, const char* pVarName, TVarInfo* pVarInfo);

/**
 * @brief Binds a program function and a variable page to a card thread.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, passed to the card.
 * @param[in] funId     Function number from ZOR_GetFunId, passed to the card.
 * @param[in] page      Variable page, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_Bind(int16_t cardIndex, uint16_t thread, uint16_t funId, uint16_t page);
/**
 * @brief Runs a card thread.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_RunThread(int16_t cardIndex, uint16_t thread);
/**
 * @brief Runs a card thread periodically.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, passed to the card.
 * @param[in] period    Period, passed to the card.
 * @param[in] priority  Priority, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_RunThreadPeriod(int16_t cardIndex, uint16_t thread, uint16_t period, uint16_t priority);
/**
 * @brief Runs a card thread up to a source line.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, passed to the card.
 * @param[in] line      Source line, as the symbol file's line table gives it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_RunThreadToBreakpoint(int16_t cardIndex, uint16_t thread, uint16_t line);
/**
 * @brief Runs one step of a card thread.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_StepThread(int16_t cardIndex, uint16_t thread);
/**
 * @brief Stops a card thread.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_StopThread(int16_t cardIndex, uint16_t thread);
/**
 * @brief Pauses a card thread (the card receives the request of ZOR_StopThread).
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_PauseThread(int16_t cardIndex, uint16_t thread);
/**
 * @brief Reads a card thread's state.
 *
 * Unlike every other call, returns the bare reason without the function's
 * identifier, sign-extended from 16 bits (a channel reason comes back with all
 * upper bits set); 0 on success. The record is written in every case and holds
 * the card's values only on success.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  thread     Card thread, passed to the card.
 * @param[out] pThreadSts The state: running, error, result and line, as the card reports them.
 * @return 0, or the bare reason (see above).
 */
ZOR_API ApiRtn ZOR_GetThreadSts(int16_t cardIndex, uint16_t thread, TThreadSts* pThreadSts);
/**
 * @brief Reads a card thread's period and execution times.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  thread          Card thread, passed to the card.
 * @param[out] pPeriod         The period.
 * @param[out] pExecuteTime    The last execution time.
 * @param[out] pExecuteTimeMax The longest execution time.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetThreadTime(int16_t cardIndex, uint16_t thread, uint16_t* pPeriod, uint32_t* pExecuteTime,
                                 uint32_t* pExecuteTimeMax);
/**
 * @brief Reads a card thread's total execution times.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  thread               Card thread, passed to the card.
 * @param[out] pExecuteTimeTotal    The total, the card's value divided by 24.
 * @param[out] pExecuteTimeTotalMax The largest total, the card's value divided by 24.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetThreadRunTime(int16_t cardIndex, uint16_t thread, uint32_t* pExecuteTimeTotal,
                                    uint32_t* pExecuteTimeTotalMax);

/**
 * @brief Writes program variables of consecutive slots.
 *
 * Integers are sent truncated toward zero as 64-bit values.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  page      Variable page, -1..31.
 * @param[in]  pVarInfo  The first variable (from ZOR_GetVarId): its id (0..1023) and type
 *                       (2 double, any other an integer).
 * @param[in]  pValue    @p count values.
 * @param[in]  count     Number of consecutive slots, 1..8, all of the first variable's type.
 * @retval ERR_CARD_INDEX Also for a page outside -1..31 or an id above 1023.
 * @retval ERR_COUNT_RANGE @p count is outside 1..8.
 */
ZOR_API ApiRtn ZOR_SetVarValue(int16_t cardIndex, int16_t page, const TVarInfo* pVarInfo, const double* pValue,
                               int16_t count);
/**
 * @brief Reads program variables of consecutive slots.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  page      Variable page, -1..31.
 * @param[in]  pVarInfo  The first variable (from ZOR_GetVarId): its id (0..1023) and type
 *                       (2 double, any other an integer).
 * @param[out] pValue    Holds @p count values (integers converted to double).
 * @param[in]  count     Number of consecutive slots, 1..8, all of the first variable's type.
 * @retval ERR_CARD_INDEX Also for a page outside -1..31 or an id above 1023.
 * @retval ERR_COUNT_RANGE @p count is outside 1..8.
 */
ZOR_API ApiRtn ZOR_GetVarValue(int16_t cardIndex, int16_t page, const TVarInfo* pVarInfo, double* pValue,
                               int16_t count);

/**
 * @brief Removes the function-block bindings of a thread's variables.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_UnbindVar(int16_t cardIndex, uint16_t thread);
/**
 * @brief Binds a digital-input block to a program variable of a thread.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[in] pVarInfo  The variable (from ZOR_GetVarId); its id is sent.
 * @param[in] pBindDi   The block's settings, sent in field order.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_BindDi(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo, const TBindDi* pBindDi);
/**
 * @brief Binds a digital-output block to a program variable of a thread.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[in] pVarInfo  The variable (from ZOR_GetVarId); its id is sent.
 * @param[in] pBindDo   The block's settings, sent in field order.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_BindDo(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo, const TBindDo* pBindDo);
/**
 * @brief Binds a timer to a program variable of a thread.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[in] pVarInfo  The variable (from ZOR_GetVarId); its id is sent.
 * @param[in] pBindTimer The block's settings, sent in field order.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_BindTimer(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo,
                             const TBindTimer* pBindTimer);
/**
 * @brief Binds a counter to a program variable of a thread.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[in] pVarInfo  The variable (from ZOR_GetVarId); its id is sent.
 * @param[in] pBindCounter The block's settings, sent in field order.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_BindCounter(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo,
                               const TBindCounter* pBindCounter);
/**
 * @brief Binds an edge detector to a program variable of a thread.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[in] pVarInfo  The variable (from ZOR_GetVarId); its id is sent.
 * @param[in] pBindFlank The block's settings, sent in field order.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_BindFlank(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo,
                             const TBindFlank* pBindFlank);
/**
 * @brief Binds a set/reset flip-flop to a program variable of a thread.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[in] pVarInfo  The variable (from ZOR_GetVarId); its id is sent.
 * @param[in] pBindSrff The block's settings, sent in field order.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_BindSrff(int16_t cardIndex, uint16_t thread, const TVarInfo* pVarInfo, const TBindSrff* pBindSrff);

/**
 * @brief Reads the digital-input block binding of a program variable.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  pVarInfo     The variable; its id is sent.
 * @param[out] pBindDi      The binding's settings.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetBindDi(int16_t cardIndex, const TVarInfo* pVarInfo, TBindDi* pBindDi);
/**
 * @brief Reads the digital-output block binding of a program variable.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  pVarInfo     The variable; its id is sent.
 * @param[out] pBindDo      The binding's settings.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetBindDo(int16_t cardIndex, const TVarInfo* pVarInfo, TBindDo* pBindDo);
/**
 * @brief Reads the timer binding of a program variable.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  pVarInfo     The variable; its id is sent.
 * @param[out] pBindTimer   The binding's settings.
 * @param[out] pValue2      A further value of the binding, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetBindTimer(int16_t cardIndex, const TVarInfo* pVarInfo, TBindTimer* pBindTimer,
                                uint32_t* pValue2);
/**
 * @brief Reads the counter binding of a program variable.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  pVarInfo     The variable; its id is sent.
 * @param[out] pBindCounter The binding's settings.
 * @param[out] pValue2      A further value of the binding, as the card reports it.
 * @param[out] pValue3      A further value of the binding, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetBindCounter(int16_t cardIndex, const TVarInfo* pVarInfo, TBindCounter* pBindCounter,
                                  uint32_t* pValue2, uint32_t* pValue3);
/**
 * @brief Reads the edge detector binding of a program variable.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  pVarInfo     The variable; its id is sent.
 * @param[out] pBindFlank   The binding's settings.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetBindFlank(int16_t cardIndex, const TVarInfo* pVarInfo, TBindFlank* pBindFlank);
/**
 * @brief Reads the set/reset flip-flop binding of a program variable.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in]  pVarInfo     The variable; its id is sent.
 * @param[out] pBindSrff    The binding's settings.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetBindSrff(int16_t cardIndex, const TVarInfo* pVarInfo, TBindSrff* pBindSrff);

/**
 * @brief Reads how many digital-input block bindings a thread has.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[out] pCount   The number of bindings.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_GetBindDiCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount);
/**
 * @brief Reads how many digital-output block bindings a thread has.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[out] pCount   The number of bindings.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_GetBindDoCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount);
/**
 * @brief Reads how many timer bindings a thread has.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[out] pCount   The number of bindings.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_GetBindTimerCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount);
/**
 * @brief Reads how many counter bindings a thread has.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[out] pCount   The number of bindings.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_GetBindCounterCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount);
/**
 * @brief Reads how many edge detector bindings a thread has.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[out] pCount   The number of bindings.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_GetBindFlankCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount);
/**
 * @brief Reads how many set/reset flip-flop bindings a thread has.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[out] pCount   The number of bindings.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_GetBindSrffCount(int16_t cardIndex, uint16_t thread, uint16_t* pCount);
/**
 * @brief Reads one of a thread's digital-input block bindings.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[in]  index    Which binding, passed to the card.
 * @param[out] pVarId   The bound variable's id.
 * @param[out] pBindDi  The binding's settings.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_GetBindDiInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId,
                                 TBindDi* pBindDi);
/**
 * @brief Reads one of a thread's digital-output block bindings.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[in]  index    Which binding, passed to the card.
 * @param[out] pVarId   The bound variable's id.
 * @param[out] pBindDo  The binding's settings.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_GetBindDoInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId,
                                 TBindDo* pBindDo);
/**
 * @brief Reads one of a thread's timer bindings.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[in]  index    Which binding, passed to the card.
 * @param[out] pVarId   The bound variable's id.
 * @param[out] pBindTimer The binding's settings.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_GetBindTimerInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId,
                                    TBindTimer* pBindTimer);
/**
 * @brief Reads one of a thread's counter bindings.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[in]  index    Which binding, passed to the card.
 * @param[out] pVarId   The bound variable's id.
 * @param[out] pBindCounter The binding's settings.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_GetBindCounterInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId,
                                      TBindCounter* pBindCounter);
/**
 * @brief Reads one of a thread's edge detector bindings.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[in]  index    Which binding, passed to the card.
 * @param[out] pVarId   The bound variable's id.
 * @param[out] pBindFlank The binding's settings.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_GetBindFlankInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId,
                                    TBindFlank* pBindFlank);
/**
 * @brief Reads one of a thread's set/reset flip-flop bindings.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] thread    Card thread, 0..31.
 * @param[in]  index    Which binding, passed to the card.
 * @param[out] pVarId   The bound variable's id.
 * @param[out] pBindSrff The binding's settings.
 * @retval ERR_VAR_INDEX @p thread is above 31.
 */
ZOR_API ApiRtn ZOR_GetBindSrffInfo(int16_t cardIndex, uint16_t thread, uint16_t index, uint16_t* pVarId,
                                   TBindSrff* pBindSrff);

/** @} */

#endif
