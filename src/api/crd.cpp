// Coordinate systems: set-up and parameters.  Host-only parameters keep
// their values on the host; the others go to the card too.
#include "api/frame.h"
#include "crd/crd.h"
#include "crd/crd_rows.h"

using zor::Export;
using zor::ExportWith;
using namespace zor::crd_rows;
namespace crd = zor::crd;

// Sets up coordinate systems and their trajectory parameters, each addressed by a card index and
// crdNo. Nearly every call runs a function of zor::crd inside ExportWith, so that the host side
// can keep or prepare values; ZOR_CrdGetAdvParam and ZOR_CrdGetSmoothParam are built from their
// rows alone. The lambdas capture the parameters by reference and are meant to run before the
// export returns. Nothing is stored in the wrappers, so what a setter leaves for its getter lives
// behind those functions.
ZOR_API ApiRtn ZOR_CrdSetMtSys(int16_t cardIndex, uint16_t crdNo, const uint16_t* pMaskAxNo, uint16_t lookAheadLen,
                               double estopDec) {
  // pMaskAxNo comes without a length, so the number of entries read from it is fixed by
  // crd::SetMtSys and not by the caller.
  return ExportWith<kSetMtSys>([&] { return crd::SetMtSys(cardIndex, crdNo, pMaskAxNo, lookAheadLen, estopDec); },
                               cardIndex, crdNo, pMaskAxNo, lookAheadLen, estopDec);
}
ZOR_API ApiRtn ZOR_CrdGetMtSysParam(int16_t cardIndex, uint16_t crdNo, uint16_t* pMaskAxNo,
                                    uint16_t* pLookAheadLen, double* pEstopDec) {
  // The three outputs stand in the same order as the inputs of ZOR_CrdSetMtSys, and pMaskAxNo is
  // again an array without a length.
  return ExportWith<kGetMtSysParam>(
      [&] { return crd::GetMtSysParam(cardIndex, crdNo, pMaskAxNo, pLookAheadLen, pEstopDec); }, cardIndex, crdNo,
      pMaskAxNo, pLookAheadLen, pEstopDec);
}
ZOR_API ApiRtn ZOR_CrdDeleteMtSys(int16_t cardIndex, uint16_t crdNo) {
  return ExportWith<kDeleteMtSys>([&] { return crd::DeleteMtSys(cardIndex, crdNo); }, cardIndex, crdNo);
}
// The setter goes through a host function while its getter does not, so a change to how these
// values are kept has to be checked on both routes.
ZOR_API ApiRtn ZOR_CrdSetAdvParam(int16_t cardIndex, uint16_t crdNo, const TCrdAdvParam* pCrdAdvParam) {
  return ExportWith<kSetAdvParam>([&] { return crd::SetAdvParam(cardIndex, crdNo, pCrdAdvParam); }, cardIndex, crdNo,
                                  pCrdAdvParam);
}
ZOR_API ApiRtn ZOR_CrdGetAdvParam(int16_t cardIndex, uint16_t crdNo, TCrdAdvParam* pCrdAdvParam) {
  // Export with the row and no lambda: the answer is not taken from a crd function as in the
  // neighbouring getters.
  return Export<kGetAdvParam>(cardIndex, crdNo, pCrdAdvParam);
}
ZOR_API ApiRtn ZOR_CrdSetUserVelPlan(int16_t cardIndex, uint16_t crdNo, double uStartVel, double uEndVel) {
  // Start and end velocity are both doubles, and they appear once in the lambda and once in the
  // trace list; swapping them in one place alone would make the trace disagree with the call.
  return ExportWith<kSetUserVelPlan>([&] { return crd::SetUserVelPlan(cardIndex, crdNo, uStartVel, uEndVel); },
                                     cardIndex, crdNo, uStartVel, uEndVel);
}
ZOR_API ApiRtn ZOR_CrdGetUserVelPlan(int16_t cardIndex, uint16_t crdNo, double* pUStartVel, double* pUEndVel) {
  return ExportWith<kGetUserVelPlan>([&] { return crd::GetUserVelPlan(cardIndex, crdNo, pUStartVel, pUEndVel); },
                                     cardIndex, crdNo, pUStartVel, pUEndVel);
}
ZOR_API ApiRtn ZOR_CrdSetSmoothParam(int16_t cardIndex, uint16_t crdNo, uint32_t smoothLevel, double smoothTol) {
  return ExportWith<kSetSmoothParam>([&] { return crd::SetSmoothParam(cardIndex, crdNo, smoothLevel, smoothTol); },
                                     cardIndex, crdNo, smoothLevel, smoothTol);
}
ZOR_API ApiRtn ZOR_CrdGetSmoothParam(int16_t cardIndex, uint16_t crdNo, uint32_t* pSmoothLevel, double* pSmoothTol) {
  // Read back by the row's request, although the setter above runs crd::SetSmoothParam on the host
  // first.
  return Export<kGetSmoothParam>(cardIndex, crdNo, pSmoothLevel, pSmoothTol);
}
ZOR_API ApiRtn ZOR_CrdSetTrajVel(int16_t cardIndex, uint16_t crdNo, double tgtVel) {
  return ExportWith<kSetTrajVel>([&] { return crd::SetTrajVel(cardIndex, crdNo, tgtVel); }, cardIndex, crdNo, tgtVel);
}
// tgtVel is an output here despite having the same name as the setter's value; the pointer type is
// what marks the difference.
ZOR_API ApiRtn ZOR_CrdGetTrajVel(int16_t cardIndex, uint16_t crdNo, double* tgtVel) {
  return ExportWith<kGetTrajVel>([&] { return crd::GetTrajVel(cardIndex, crdNo, tgtVel); }, cardIndex, crdNo, tgtVel);
}
ZOR_API ApiRtn ZOR_CrdSetTrajAccAndDec(int16_t cardIndex, uint16_t crdNo, double tgtAcc, double tgtDec) {
  // Acceleration and deceleration go in together, so a caller wanting to change one of them has to
  // pass the other again; the getter returns both for that purpose.
  return ExportWith<kSetTrajAccAndDec>([&] { return crd::SetTrajAccAndDec(cardIndex, crdNo, tgtAcc, tgtDec); },
                                       cardIndex, crdNo, tgtAcc, tgtDec);
}
ZOR_API ApiRtn ZOR_CrdGetTrajAccAndDec(int16_t cardIndex, uint16_t crdNo, double* pTgtAcc, double* pTgtDec) {
  return ExportWith<kGetTrajAccAndDec>([&] { return crd::GetTrajAccAndDec(cardIndex, crdNo, pTgtAcc, pTgtDec); },
                                       cardIndex, crdNo, pTgtAcc, pTgtDec);
}
ZOR_API ApiRtn ZOR_CrdSetZeroFlag(int16_t cardIndex, uint16_t crdNo, uint16_t ZeroFlag) {
  // The flag is handed on as it arrives; any limit on its values has to come from
  // crd::SetZeroFlag.
  return ExportWith<kSetZeroFlag>([&] { return crd::SetZeroFlag(cardIndex, crdNo, ZeroFlag); }, cardIndex, crdNo,
                                  ZeroFlag);
}
ZOR_API ApiRtn ZOR_CrdGetZeroFlag(int16_t cardIndex, uint16_t crdNo, uint16_t* pZeroFlag) {
  return ExportWith<kGetZeroFlag>([&] { return crd::GetZeroFlag(cardIndex, crdNo, pZeroFlag); }, cardIndex, crdNo,
                                  pZeroFlag);
}
// mode is a plain uint16_t, just as in ZOR_CrdSetFolVelMode, so the two calls are told apart by
// the crd function and the row, which must be changed as a pair.
ZOR_API ApiRtn ZOR_CrdSetIncMode(int16_t cardIndex, uint16_t crdNo, uint16_t mode) {
  return ExportWith<kSetIncMode>([&] { return crd::SetIncMode(cardIndex, crdNo, mode); }, cardIndex, crdNo, mode);
}
ZOR_API ApiRtn ZOR_CrdGetIncMode(int16_t cardIndex, uint16_t crdNo, uint16_t* pMode) {
  return ExportWith<kGetIncMode>([&] { return crd::GetIncMode(cardIndex, crdNo, pMode); }, cardIndex, crdNo, pMode);
}
ZOR_API ApiRtn ZOR_CrdSetFolVelMode(int16_t cardIndex, uint16_t crdNo, uint16_t mode) {
  return ExportWith<kSetFolVelMode>([&] { return crd::SetFolVelMode(cardIndex, crdNo, mode); }, cardIndex, crdNo,
                                    mode);
}
ZOR_API ApiRtn ZOR_CrdGetFolVelMode(int16_t cardIndex, uint16_t crdNo, uint16_t* pMode) {
  return ExportWith<kGetFolVelMode>([&] { return crd::GetFolVelMode(cardIndex, crdNo, pMode); }, cardIndex, crdNo,
                                    pMode);
}
ZOR_API ApiRtn ZOR_CrdSetTrajTol(int16_t cardIndex, uint16_t crdNo, double tol) {
  // The lambda's return value becomes the result of the call, so an error from crd::SetTrajTol
  // reaches the caller through the frame.
  return ExportWith<kSetTrajTol>([&] { return crd::SetTrajTol(cardIndex, crdNo, tol); }, cardIndex, crdNo, tol);
}
ZOR_API ApiRtn ZOR_CrdSetTrajTurnCoef(int16_t cardIndex, uint16_t crdNo, double turnCoef) {
  // Kept apart from ZOR_CrdSetTrajTol although both take one double: each has its own row and its
  // own crd function, so setting one does not pass the other along.
  return ExportWith<kSetTrajTurnCoef>([&] { return crd::SetTrajTurnCoef(cardIndex, crdNo, turnCoef); }, cardIndex,
                                      crdNo, turnCoef);
}
