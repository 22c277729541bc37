// Multi-axis groups: one Dsp request each; set-up and delete also keep the
// group's axis count.
#include "api/frame.h"
#include "crd/group.h"
#include "crd/group_rows.h"

using zor::Export;
using zor::ExportWith;
using namespace zor::group_rows;

// Goes through zor::MultiSetupSys because the axis count has to be recorded besides sending the
// request. Only this entry and ZOR_MultiDeleteSys take a lambda; turning either into a plain
// Export would skip that bookkeeping.
ZOR_API ApiRtn ZOR_MultiSetupSys(int16_t cardIndex, int16_t groupNo, const uint16_t* pMaskAxNo, uint16_t maxAxNum) {
  return ExportWith<kMultiSetupSys>([&] { return zor::MultiSetupSys(cardIndex, groupNo, pMaskAxNo, maxAxNum); },
                                    cardIndex, groupNo, pMaskAxNo, maxAxNum);
}
// Counterpart of ZOR_MultiSetupSys: the delete has to go through its own function so that the
// recorded axis count follows the group's removal.
ZOR_API ApiRtn ZOR_MultiDeleteSys(int16_t cardIndex, int16_t groupNo) {
  return ExportWith<kMultiDeleteSys>([&] { return zor::MultiDeleteSys(cardIndex, groupNo); }, cardIndex, groupNo);
}
// kMultiStart is the constant from group_rows. crd_rows has one of the same name, used by
// ZOR_CrdMultiStart, so pulling both namespaces into one source file would make the bare name
// ambiguous.
ZOR_API ApiRtn ZOR_MultiStart(int16_t cardIndex, int16_t groupNo) { return Export<kMultiStart>(cardIndex, groupNo); }
ZOR_API ApiRtn ZOR_MultiStop(int16_t cardIndex, int16_t groupNo, uint16_t stopType) {
  return Export<kMultiStop>(cardIndex, groupNo, stopType);
}
ZOR_API ApiRtn ZOR_MultiSetPosType(int16_t cardIndex, int16_t groupNo, uint16_t posType) {
  return Export<kMultiSetPosType>(cardIndex, groupNo, posType);
}
ZOR_API ApiRtn ZOR_MultiGetPosType(int16_t cardIndex, int16_t groupNo, uint16_t* pType) {
  return Export<kMultiGetPosType>(cardIndex, groupNo, pType);
}
ZOR_API ApiRtn ZOR_MultiSetRatio(int16_t cardIndex, int16_t groupNo, double ratio) {
  return Export<kMultiSetRatio>(cardIndex, groupNo, ratio);
}
ZOR_API ApiRtn ZOR_MultiGetRatio(int16_t cardIndex, int16_t groupNo, double* pRatio) {
  return Export<kMultiGetRatio>(cardIndex, groupNo, pRatio);
}
ZOR_API ApiRtn ZOR_MultiClrData(int16_t cardIndex, int16_t groupNo) { return Export<kMultiClrData>(cardIndex, groupNo); }
ZOR_API ApiRtn ZOR_MultiClrError(int16_t cardIndex, int16_t groupNo) {
  return Export<kMultiClrError>(cardIndex, groupNo);
}
// Both outputs are filled by one call, so the status and the error code belong to the same request
// rather than to two separate reads.
ZOR_API ApiRtn ZOR_MultiGetSts(int16_t cardIndex, int16_t groupNo, uint16_t* pSts, uint16_t* pErrocode) {
  return Export<kMultiGetSts>(cardIndex, groupNo, pSts, pErrocode);
}
ZOR_API ApiRtn ZOR_MultiGetArrivalSts(int16_t cardIndex, int16_t groupNo, uint16_t* pArrivalSts) {
  return Export<kMultiGetArrivalSts>(cardIndex, groupNo, pArrivalSts);
}
ZOR_API ApiRtn ZOR_MultiGetSpace(int16_t cardIndex, int16_t groupNo, uint32_t* pSpace) {
  return Export<kMultiGetSpace>(cardIndex, groupNo, pSpace);
}
// The ID is read as unsigned, while the calls that queue entries take a signed userID. If the bits
// come back unchanged, -1 reads as 4294967295, so cast before comparing.
ZOR_API ApiRtn ZOR_MultiGetUserID(int16_t cardIndex, int16_t groupNo, uint32_t* pUserID) {
  return Export<kMultiGetUserID>(cardIndex, groupNo, pUserID);
}
ZOR_API ApiRtn ZOR_MultiGetTrajPos(int16_t cardIndex, int16_t groupNo, double* pPos) {
  return Export<kMultiGetTrajPos>(cardIndex, groupNo, pPos);
}
ZOR_API ApiRtn ZOR_MultiGetTrajVel(int16_t cardIndex, int16_t groupNo, double* pVel) {
  return Export<kMultiGetTrajVel>(cardIndex, groupNo, pVel);
}
// No axis count accompanies pEndPosVal, unlike ZOR_MoveCrdLine with its axNum. The caller has to
// supply an array that fits the group's own axes.
ZOR_API ApiRtn ZOR_MultiLineMove(int16_t cardIndex, int16_t groupNo, const double* pEndPosVal, double trajVel,
                                 double trajAcc, double trajdec, int16_t blendType, double blendRatio,
                                 int32_t userID) {
  return Export<kMultiLineMove>(cardIndex, groupNo, pEndPosVal, trajVel, trajAcc, trajdec, blendType, blendRatio,
                                userID);
}
ZOR_API ApiRtn ZOR_MultiWaitTime(int16_t cardIndex, int16_t groupNo, int32_t waitTime, int32_t userID) {
  return Export<kMultiWaitTime>(cardIndex, groupNo, waitTime, userID);
}
// diIndex, diType and diLevel are neighbouring 16-bit integers that convert to one another
// silently, so their order here has to be checked by eye.
ZOR_API ApiRtn ZOR_MultiWaitDI(int16_t cardIndex, int16_t groupNo, uint16_t diIndex, uint16_t diType,
                               int16_t diLevel, int32_t waitTime, int32_t userID) {
  return Export<kMultiWaitDI>(cardIndex, groupNo, diIndex, diType, diLevel, waitTime, userID);
}
ZOR_API ApiRtn ZOR_MultiSetDO(int16_t cardIndex, int16_t groupNo, uint16_t doIndex, uint16_t doType,
                              int16_t doLevel, int32_t userID) {
  return Export<kMultiSetDO>(cardIndex, groupNo, doIndex, doType, doLevel, userID);
}
// Takes a waitTime that ZOR_MultiSetDO lacks. It stands between doLevel and userID, and as both it
// and userID are int32_t, a swapped pair would compile.
ZOR_API ApiRtn ZOR_MultiSetReverseDO(int16_t cardIndex, int16_t groupNo, uint16_t doIndex, uint16_t doType,
                                     int16_t doLevel, int32_t waitTime, int32_t userID) {
  return Export<kMultiSetReverseDO>(cardIndex, groupNo, doIndex, doType, doLevel, waitTime, userID);
}
