// Coordinate systems: run control and status.  Most are one request; the
// drain and the space figures work on the host window too.
#include "api/frame.h"
#include "crd/crd.h"
#include "crd/crd_rows.h"

using zor::Export;
using zor::ExportWith;
using namespace zor::crd_rows;
namespace crd = zor::crd;

// Needs crd::EndData rather than a bare request because segments may still sit in the host's
// look-ahead window. Completion is reported through pIsFinished, apart from the returned ApiRtn,
// so a caller has to look at both.
ZOR_API ApiRtn ZOR_CrdEndData(int16_t cardIndex, uint16_t crdNo, uint16_t* pIsFinished) {
  return ExportWith<kEndData>([&] { return crd::EndData(cardIndex, crdNo, pIsFinished); }, cardIndex, crdNo,
                              pIsFinished);
}
ZOR_API ApiRtn ZOR_CrdStart(int16_t cardIndex, uint16_t crdNo) { return Export<kStart>(cardIndex, crdNo); }
ZOR_API ApiRtn ZOR_CrdStop(int16_t cardIndex, uint16_t crdNo, uint16_t stopType) {
  return Export<kStop>(cardIndex, crdNo, stopType);
}
// Unlike ZOR_MultiClrData, this clear runs a function of the crd namespace, as does
// ZOR_CrdClrError below. Replacing the lambda with a plain Export would drop whatever that
// function does around the request.
ZOR_API ApiRtn ZOR_CrdClrData(int16_t cardIndex, uint16_t crdNo) {
  return ExportWith<kClrData>([&] { return crd::ClrData(cardIndex, crdNo); }, cardIndex, crdNo);
}
ZOR_API ApiRtn ZOR_CrdClrError(int16_t cardIndex, uint16_t crdNo) {
  return ExportWith<kClrError>([&] { return crd::ClrError(cardIndex, crdNo); }, cardIndex, crdNo);
}
ZOR_API ApiRtn ZOR_CrdSetRatio(int16_t cardIndex, uint16_t crdNo, double ratio) {
  return Export<kSetRatio>(cardIndex, crdNo, ratio);
}
ZOR_API ApiRtn ZOR_CrdGetRatio(int16_t cardIndex, uint16_t crdNo, double* pRatio) {
  return Export<kGetRatio>(cardIndex, crdNo, pRatio);
}
// Takes an array of system numbers and its count instead of a single crdNo, so several systems are
// started by one request rather than by a loop of ZOR_CrdStart calls.
ZOR_API ApiRtn ZOR_CrdMultiStart(int16_t cardIndex, const uint16_t* pCrdNo, int16_t count) {
  return Export<kMultiStart>(cardIndex, pCrdNo, count);
}
ZOR_API ApiRtn ZOR_CrdGetStatus(int16_t cardIndex, uint16_t crdNo, uint16_t* pStatus) {
  return Export<kGetStatus>(cardIndex, crdNo, pStatus);
}
ZOR_API ApiRtn ZOR_CrdGetArrivalSts(int16_t cardIndex, uint16_t crdNo, uint16_t* pSts) {
  return Export<kGetArrivalSts>(cardIndex, crdNo, pSts);
}
// The only position read here that goes through a crd function; the pause and current positions
// are plain requests. No array length is passed for any of the three.
ZOR_API ApiRtn ZOR_CrdGetTargetPos(int16_t cardIndex, uint16_t crdNo, double* pPosArray) {
  return ExportWith<kGetTargetPos>([&] { return crd::GetTargetPos(cardIndex, crdNo, pPosArray); }, cardIndex, crdNo,
                                   pPosArray);
}
ZOR_API ApiRtn ZOR_CrdGetPausePos(int16_t cardIndex, uint16_t crdNo, double* pPosArray) {
  return Export<kGetPausePos>(cardIndex, crdNo, pPosArray);
}
ZOR_API ApiRtn ZOR_CrdGetPos(int16_t cardIndex, uint16_t crdNo, double* pCrdPosArray) {
  return Export<kGetPos>(cardIndex, crdNo, pCrdPosArray);
}
ZOR_API ApiRtn ZOR_CrdGetVel(int16_t cardIndex, uint16_t crdNo, double* pCrdVel) {
  return Export<kGetVel>(cardIndex, crdNo, pCrdVel);
}
ZOR_API ApiRtn ZOR_CrdGetUserID(int16_t cardIndex, uint16_t crdNo, uint32_t* pUserID) {
  return Export<kGetUserID>(cardIndex, crdNo, pUserID);
}
// The figure is signed here and in ZOR_CrdGetLookAheadSpace, but unsigned in ZOR_CrdGetBufSpace.
// Bring them to one type before comparing or subtracting.
ZOR_API ApiRtn ZOR_CrdGetSpace(int16_t cardIndex, uint16_t crdNo, int32_t* pSpace) {
  return ExportWith<kGetSpace>([&] { return crd::GetSpace(cardIndex, crdNo, pSpace); }, cardIndex, crdNo, pSpace);
}
// A plain request with no host function around it, so it does not take the look-ahead window into
// account, unlike its two neighbours.
ZOR_API ApiRtn ZOR_CrdGetBufSpace(int16_t cardIndex, uint16_t crdNo, uint32_t* pSpace) {
  return Export<kGetBufSpace>(cardIndex, crdNo, pSpace);
}
ZOR_API ApiRtn ZOR_CrdGetLookAheadSpace(int16_t cardIndex, uint16_t crdNo, int32_t* pSpace) {
  return ExportWith<kGetLookAheadSpace>([&] { return crd::GetLookAheadSpace(cardIndex, crdNo, pSpace); }, cardIndex,
                                        crdNo, pSpace);
}
ZOR_API ApiRtn ZOR_CrdSetBufferMode(int16_t cardIndex, uint16_t crdNo, uint16_t bufferMode) {
  return Export<kSetBufferMode>(cardIndex, crdNo, bufferMode);
}
ZOR_API ApiRtn ZOR_CrdGetBufferMode(int16_t cardIndex, uint16_t crdNo, uint16_t* pBufferMode) {
  return Export<kGetBufferMode>(cardIndex, crdNo, pBufferMode);
}
ZOR_API ApiRtn ZOR_CrdSetDataRestore(int16_t cardIndex, uint16_t crdNo) {
  return Export<kSetDataRestore>(cardIndex, crdNo);
}
