// Command lists: one Dsp request per call.
#include "api/frame.h"
#include "program/cmdlist_rows.h"

using zor::Export;
using namespace zor::cmdlist_rows;

// The row is a template argument, so the request to send is fixed at compile time and a misspelt
// row name fails the build; only the values travel at run time. index and type are both uint16_t,
// so swapping them in the forwarded list would still compile. Keep that list in the order of the
// signature.
ZOR_API ApiRtn ZOR_CmdListStart(int16_t cardIndex, uint16_t index, uint16_t type) {
  return Export<kStart>(cardIndex, index, type);
}
ZOR_API ApiRtn ZOR_CmdListStop(int16_t cardIndex, uint16_t index) {
  return Export<kStop>(cardIndex, index);
}
// mode goes out by value here and comes back through a uint16_t pointer in ZOR_CmdListGetMode. The
// two use separate rows, so a change to the width of mode has to be made on both sides.
ZOR_API ApiRtn ZOR_CmdListSetMode(int16_t cardIndex, uint16_t index, uint16_t mode) {
  return Export<kSetMode>(cardIndex, index, mode);
}
ZOR_API ApiRtn ZOR_CmdListGetMode(int16_t cardIndex, uint16_t index, uint16_t* pMode) {
  return Export<kGetMode>(cardIndex, index, pMode);
}
ZOR_API ApiRtn ZOR_CmdListGetSpace(int16_t cardIndex, uint16_t index, uint32_t* pSpace) {
  return Export<kGetSpace>(cardIndex, index, pSpace);
}
// One call yields three results. pStatus and pErrorCode share the type uint16_t*, so the compiler
// accepts them in either order; only pCurrentId, at 32 bits, would be caught if misplaced.
ZOR_API ApiRtn ZOR_CmdListGetStatus(int16_t cardIndex, uint16_t index, uint16_t* pStatus, uint16_t* pErrorCode, uint32_t* pCurrentId) {
  return Export<kGetStatus>(cardIndex, index, pStatus, pErrorCode, pCurrentId);
}
ZOR_API ApiRtn ZOR_CmdListClearData(int16_t cardIndex, uint16_t index) {
  return Export<kClearData>(cardIndex, index);
}
ZOR_API ApiRtn ZOR_CmdListClearError(int16_t cardIndex, uint16_t index) {
  return Export<kClearError>(cardIndex, index);
}
// count is signed, while ZOR_CmdListGetLoop reports through uint32_t pointers. The bit pattern of
// -1 set here would read as 4294967295 in an unsigned result.
ZOR_API ApiRtn ZOR_CmdListSetLoop(int16_t cardIndex, uint16_t index, int32_t count) {
  return Export<kSetLoop>(cardIndex, index, count);
}
ZOR_API ApiRtn ZOR_CmdListGetLoop(int16_t cardIndex, uint16_t index, uint32_t* pSetCount, uint32_t* pRunCount) {
  return Export<kGetLoop>(cardIndex, index, pSetCount, pRunCount);
}
ZOR_API ApiRtn ZOR_CmdListSetPriority(int16_t cardIndex, uint16_t index, uint16_t priority) {
  return Export<kSetPriority>(cardIndex, index, priority);
}
ZOR_API ApiRtn ZOR_CmdListGetPriority(int16_t cardIndex, uint16_t index, uint16_t* pPriority) {
  return Export<kGetPriority>(cardIndex, index, pPriority);
}
ZOR_API ApiRtn ZOR_CmdListAxMove(int16_t cardIndex, uint16_t index, uint16_t axNo, double tgtPos, int32_t userID) {
  return Export<kAxMove>(cardIndex, index, axNo, tgtPos, userID);
}
// Carries a position and no rates; ZOR_CmdListUpdateAxMovePara carries velocity, acceleration and
// deceleration and no position. Passing both kinds of value takes two calls.
ZOR_API ApiRtn ZOR_CmdListUpdateAxMovePos(int16_t cardIndex, uint16_t index, uint16_t axNo, double tgtPos, int32_t userID) {
  return Export<kUpdateAxMovePos>(cardIndex, index, axNo, tgtPos, userID);
}
ZOR_API ApiRtn ZOR_CmdListUpdateAxMovePara(int16_t cardIndex, uint16_t index, uint16_t axNo, double tgtVel, double tgtAcc, double tgtDec, int32_t userID) {
  return Export<kUpdateAxMovePara>(cardIndex, index, axNo, tgtVel, tgtAcc, tgtDec, userID);
}
// The target is named by varIndex instead of being given as a double. varIndex is int16_t here but
// uint16_t in ZOR_CmdListWaitUserVal and ZOR_CmdListSetUserVal, so an index of 40000 fits there
// and turns into -25536 here.
ZOR_API ApiRtn ZOR_CmdListAxMoveUserVal(int16_t cardIndex, uint16_t index, uint16_t axNo, int16_t varIndex, int32_t userID) {
  return Export<kAxMoveUserVal>(cardIndex, index, axNo, varIndex, userID);
}
ZOR_API ApiRtn ZOR_CmdListStopMove(int16_t cardIndex, uint16_t index, uint16_t axNo, uint16_t stopType, int32_t userID) {
  return Export<kStopMove>(cardIndex, index, axNo, stopType, userID);
}
// waitTime holds at most 32767. A caller's 60000 is converted to -5536 at the call itself, before
// the row sees it.
ZOR_API ApiRtn ZOR_CmdListWaitTime(int16_t cardIndex, uint16_t index, int16_t waitTime, int32_t userID) {
  return Export<kWaitTime>(cardIndex, index, waitTime, userID);
}
ZOR_API ApiRtn ZOR_CmdListWaitDi(int16_t cardIndex, uint16_t index, uint16_t diNo, int16_t diLevel, int16_t diType, int32_t userID) {
  return Export<kWaitDi>(cardIndex, index, diNo, diLevel, diType, userID);
}
ZOR_API ApiRtn ZOR_CmdListWaitAxMoveDone(int16_t cardIndex, uint16_t index, uint16_t axNo, uint16_t arrvType, int32_t userID) {
  return Export<kWaitAxMoveDone>(cardIndex, index, axNo, arrvType, userID);
}
// pos is an int32_t, unlike the double tgtPos of ZOR_CmdListAxMove. A caller passing 1000.7 has it
// cut to 1000 by the implicit conversion, so fractions of a position are lost here.
ZOR_API ApiRtn ZOR_CmdListWaitAxPosCross(int16_t cardIndex, uint16_t index, uint16_t axNo, uint16_t posType, int32_t pos, int16_t crossType, int32_t userID) {
  return Export<kWaitAxPosCross>(cardIndex, index, axNo, posType, pos, crossType, userID);
}
ZOR_API ApiRtn ZOR_CmdListWaitUserVal(int16_t cardIndex, uint16_t index, uint16_t varIndex, int32_t varValue, int32_t userID) {
  return Export<kWaitUserVal>(cardIndex, index, varIndex, varValue, userID);
}
ZOR_API ApiRtn ZOR_CmdListWaitEventDone(int16_t cardIndex, uint16_t index, uint16_t eventIndex, int32_t userID) {
  return Export<kWaitEventDone>(cardIndex, index, eventIndex, userID);
}
ZOR_API ApiRtn ZOR_CmdListWaitLocalEnc(int16_t cardIndex, uint16_t index, uint16_t encIndex, uint16_t waitType, int32_t waitValue, int32_t userID) {
  return Export<kWaitLocalEnc>(cardIndex, index, encIndex, waitType, waitValue, userID);
}
// Has one argument more than ZOR_CmdListSetRxPDO: waitType, between the length and the value.
// pdoLen and waitType are both int16_t, so their order is not checked by the compiler.
ZOR_API ApiRtn ZOR_CmdListWaitTxPDO(int16_t cardIndex, uint16_t index, uint16_t pdoOffset, int16_t pdoLen, int16_t waitType, int32_t waitValue, int32_t userID) {
  return Export<kWaitTxPDO>(cardIndex, index, pdoOffset, pdoLen, waitType, waitValue, userID);
}
// The level comes before the type here, as in ZOR_CmdListWaitDi, but doType is unsigned where
// diType is signed. ZOR_AddDoPointPtPack takes the type first, so arguments cannot be copied
// across from one to the other.
ZOR_API ApiRtn ZOR_CmdListSetDo(int16_t cardIndex, uint16_t index, uint16_t doNo, int16_t doLevel, uint16_t doType, int32_t userID) {
  return Export<kSetDo>(cardIndex, index, doNo, doLevel, doType, userID);
}
ZOR_API ApiRtn ZOR_CmdListSetPulseDo(int16_t cardIndex, uint16_t index, uint16_t outIndex, int32_t userID) {
  return Export<kSetPulseDo>(cardIndex, index, outIndex, userID);
}
ZOR_API ApiRtn ZOR_CmdListSetUserVal(int16_t cardIndex, uint16_t index, uint16_t varIndex, int32_t varValue, int32_t userID) {
  return Export<kSetUserVal>(cardIndex, index, varIndex, varValue, userID);
}
ZOR_API ApiRtn ZOR_CmdListSetEventTrigger(int16_t cardIndex, uint16_t index, uint16_t eventIndex, int32_t userID) {
  return Export<kSetEventTrigger>(cardIndex, index, eventIndex, userID);
}
ZOR_API ApiRtn ZOR_CmdListSetRxPDO(int16_t cardIndex, uint16_t index, uint16_t pdoOffset, int16_t pdoLen, int32_t waitValue, int32_t userID) {
  return Export<kSetRxPDO>(cardIndex, index, pdoOffset, pdoLen, waitValue, userID);
}
