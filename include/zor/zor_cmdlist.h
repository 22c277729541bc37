/* Command lists: entries that the card stores and works through by itself.
 * Every entry carries the caller's userID, which the card keeps with it. */
#ifndef ZOR_ZOR_CMDLIST_H
#define ZOR_ZOR_CMDLIST_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/* Control and state of a list. */
ZOR_API ApiRtn ZOR_CmdListStart(int16_t cardIndex, uint16_t index, uint16_t type);
/* index picks the list, not an axis; entries that concern an axis carry a separate axNo. Both are
   uint16_t, so the compiler does not notice when they are swapped. */
ZOR_API ApiRtn ZOR_CmdListStop(int16_t cardIndex, uint16_t index);
ZOR_API ApiRtn ZOR_CmdListSetMode(int16_t cardIndex, uint16_t index, uint16_t mode);
ZOR_API ApiRtn ZOR_CmdListGetMode(int16_t cardIndex, uint16_t index, uint16_t* pMode);
ZOR_API ApiRtn ZOR_CmdListGetSpace(int16_t cardIndex, uint16_t index, uint32_t* pSpace);
/* pCurrentId is unsigned while the entries take userID as int32_t. Printed or widened to 64 bits,
   the bits of -1 read 4294967295; non-negative IDs avoid the difference. */
ZOR_API ApiRtn ZOR_CmdListGetStatus(int16_t cardIndex, uint16_t index, uint16_t* pStatus, uint16_t* pErrorCode,
                                    uint32_t* pCurrentId);
ZOR_API ApiRtn ZOR_CmdListClearData(int16_t cardIndex, uint16_t index);
ZOR_API ApiRtn ZOR_CmdListClearError(int16_t cardIndex, uint16_t index);
ZOR_API ApiRtn ZOR_CmdListSetLoop(int16_t cardIndex, uint16_t index, int32_t count);
/* ZOR_CmdListSetLoop takes its count signed, but both counts come back unsigned, so the bits of a
   negative one read as a large number, -1 as 4294967295. */
ZOR_API ApiRtn ZOR_CmdListGetLoop(int16_t cardIndex, uint16_t index, uint32_t* pSetCount, uint32_t* pRunCount);
ZOR_API ApiRtn ZOR_CmdListSetPriority(int16_t cardIndex, uint16_t index, uint16_t priority);
ZOR_API ApiRtn ZOR_CmdListGetPriority(int16_t cardIndex, uint16_t index, uint16_t* pPriority);

/* Axis moves. */
ZOR_API ApiRtn ZOR_CmdListAxMove(int16_t cardIndex, uint16_t index, uint16_t axNo, double tgtPos, int32_t userID);
/* This stores an entry in the list, whereas ZOR_UpdatePtpTgtPos is the direct call. A 0 result
   therefore speaks for the request, not for the change of target, which follows when the card
   works through the entry. */
ZOR_API ApiRtn ZOR_CmdListUpdateAxMovePos(int16_t cardIndex, uint16_t index, uint16_t axNo, double tgtPos,
                                          int32_t userID);
ZOR_API ApiRtn ZOR_CmdListUpdateAxMovePara(int16_t cardIndex, uint16_t index, uint16_t axNo, double tgtVel,
                                           double tgtAcc, double tgtDec, int32_t userID);
/* The target is the card user value varIndex. */
ZOR_API ApiRtn ZOR_CmdListAxMoveUserVal(int16_t cardIndex, uint16_t index, uint16_t axNo, int16_t varIndex,
                                        int32_t userID);
ZOR_API ApiRtn ZOR_CmdListStopMove(int16_t cardIndex, uint16_t index, uint16_t axNo, uint16_t stopType,
                                   int32_t userID);

/* Waits. */
ZOR_API ApiRtn ZOR_CmdListWaitTime(int16_t cardIndex, uint16_t index, int16_t waitTime, int32_t userID);
ZOR_API ApiRtn ZOR_CmdListWaitDi(int16_t cardIndex, uint16_t index, uint16_t diNo, int16_t diLevel, int16_t diType,
                                 int32_t userID);
ZOR_API ApiRtn ZOR_CmdListWaitAxMoveDone(int16_t cardIndex, uint16_t index, uint16_t axNo, uint16_t arrvType,
                                         int32_t userID);
/* pos is int32_t while ZOR_CmdListAxMove takes a double target, so a fraction is dropped on
   conversion: 1000.7 becomes 1000. */
ZOR_API ApiRtn ZOR_CmdListWaitAxPosCross(int16_t cardIndex, uint16_t index, uint16_t axNo, uint16_t posType,
                                         int32_t pos, int16_t crossType, int32_t userID);
ZOR_API ApiRtn ZOR_CmdListWaitUserVal(int16_t cardIndex, uint16_t index, uint16_t varIndex, int32_t varValue,
                                      int32_t userID);
ZOR_API ApiRtn ZOR_CmdListWaitEventDone(int16_t cardIndex, uint16_t index, uint16_t eventIndex, int32_t userID);
ZOR_API ApiRtn ZOR_CmdListWaitLocalEnc(int16_t cardIndex, uint16_t index, uint16_t encIndex, uint16_t waitType,
                                       int32_t waitValue, int32_t userID);
/* pdoLen: 2 or 4 bytes of the process image. */
ZOR_API ApiRtn ZOR_CmdListWaitTxPDO(int16_t cardIndex, uint16_t index, uint16_t pdoOffset, int16_t pdoLen,
                                    int16_t waitType, int32_t waitValue, int32_t userID);

/* Actions. */
ZOR_API ApiRtn ZOR_CmdListSetDo(int16_t cardIndex, uint16_t index, uint16_t doNo, int16_t doLevel, uint16_t doType,
                                int32_t userID);
/* Only the output is named; neither a level nor a pulse length travels with the entry. */
ZOR_API ApiRtn ZOR_CmdListSetPulseDo(int16_t cardIndex, uint16_t index, uint16_t outIndex, int32_t userID);
/* A value stored here can be waited for by ZOR_CmdListWaitUserVal or serve as the target of
   ZOR_CmdListAxMoveUserVal, given the same varIndex. That move takes varIndex as int16_t, so an
   index shared with it must not exceed 32767. */
ZOR_API ApiRtn ZOR_CmdListSetUserVal(int16_t cardIndex, uint16_t index, uint16_t varIndex, int32_t varValue,
                                     int32_t userID);
/* ZOR_CmdListWaitEventDone takes an eventIndex too, so a triggering entry and a waiting entry are
   paired by using the same number. */
ZOR_API ApiRtn ZOR_CmdListSetEventTrigger(int16_t cardIndex, uint16_t index, uint16_t eventIndex, int32_t userID);
/* pdoLen: 2 or 4 bytes of the process image. */
ZOR_API ApiRtn ZOR_CmdListSetRxPDO(int16_t cardIndex, uint16_t index, uint16_t pdoOffset, int16_t pdoLen,
                                   int32_t waitValue, int32_t userID);

#endif
