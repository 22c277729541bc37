// Direct coordinated moves: the straight move, stop and velocity read as one
// request each; the arcs read the axes' positions and send the arc computed
// from them.
#include "api/frame.h"
#include "crd/direct.h"
#include "crd/direct_rows.h"

using zor::Export;
using zor::ExportWith;
using namespace zor::direct_rows;

// Passes its ten parameters to Export in signature order, with kMoveCrdLine as the template
// argument and no computation here. The arcs below use ExportWith instead, because a lambda has to
// call the function that works out the arc. In both forms a new parameter must be added to the
// signature and to the argument list at the same place.
ZOR_API ApiRtn ZOR_MoveCrdLine(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray, int16_t axNum,
                               const double* pEndPos, double trajVel, double trajAcc, double trajDec,
                               uint16_t smoothCoef, uint16_t posType) {
  return Export<kMoveCrdLine>(cardIndex, moveCrdNo, pAxArray, axNum, pEndPos, trajVel, trajAcc, trajDec, smoothCoef,
                              posType);
}
ZOR_API ApiRtn ZOR_MoveCrdArcThreePoint(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray,
                                        int16_t axNum, const double* pMidPos, const double* pEndPos, int32_t turn,
                                        double trajVel, double trajAcc, double trajDec, uint16_t smoothCoef,
                                        uint16_t arcDimension, int16_t posType) {
  // The lambda does the work, and the parameters follow it a second time in signature order. It
  // captures by reference, so it may only run before this function returns; storing it for later
  // would leave dangling references. arcDimension comes from the caller here, while the other arcs
  // have separate 2D and 3D entries that pass a literal 2 or 3.
  return ExportWith<kMoveCrdArcThreePoint>(
      [&] {
        return zor::MoveCrdArcThreePoint(cardIndex, moveCrdNo, pAxArray, axNum, pMidPos, pEndPos, turn, trajVel,
                                         trajAcc, trajDec, smoothCoef, arcDimension, posType);
      },
      cardIndex, moveCrdNo, pAxArray, axNum, pMidPos, pEndPos, turn, trajVel, trajAcc, trajDec, smoothCoef,
      arcDimension, posType);
}
ZOR_API ApiRtn ZOR_MoveCrdArcCenter(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray, int16_t axNum,
                                    const double* pCenterPos, const double* pEndPos, int16_t dir, int32_t turn,
                                    double trajVel, double trajAcc, double trajDec, uint16_t smoothCoef,
                                    int16_t posType) {
  return ExportWith<kMoveCrdArcCenter>(
      [&] {
        // Planar use of the function that ZOR_MoveCrdArc3DCenter also calls: 2 instead of 3, the
        // caller's dir, no normal and zero height. These fixed values go only into this call; the
        // list after the lambda repeats just what the caller passed.
        return zor::MoveCrdArcCenter(cardIndex, moveCrdNo, pAxArray, axNum, pCenterPos, pEndPos, 2, dir, nullptr,
                                     0.0, turn, trajVel, trajAcc, trajDec, smoothCoef, posType);
      },
      cardIndex, moveCrdNo, pAxArray, axNum, pCenterPos, pEndPos, dir, turn, trajVel, trajAcc, trajDec, smoothCoef,
      posType);
}
ZOR_API ApiRtn ZOR_MoveCrdArcRadius(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray, int16_t axNum,
                                    double radius, const double* pEndPos, int16_t dir, int32_t turn, double trajVel,
                                    double trajAcc, double trajDec, uint16_t smoothCoef, int16_t posType) {
  return ExportWith<kMoveCrdArcRadius>(
      [&] {
        // A radius and two end points alone fit several arcs, so dir and turn travel with them.
        return zor::MoveCrdArcRadius(cardIndex, moveCrdNo, pAxArray, axNum, radius, pEndPos, 2, dir, nullptr, 0.0,
                                     turn, trajVel, trajAcc, trajDec, smoothCoef, posType);
      },
      cardIndex, moveCrdNo, pAxArray, axNum, radius, pEndPos, dir, turn, trajVel, trajAcc, trajDec, smoothCoef,
      posType);
}
ZOR_API ApiRtn ZOR_MoveCrdArcAngle(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray,
                                   const double* pCenterPos, double angle, double trajVel, double trajAcc,
                                   double trajDec, uint16_t smoothCoef) {
  return ExportWith<kMoveCrdArcAngle>(
      [&] {
        // The sweep is given by angle, so there is no end position, dir, turn, axis count or
        // posType to pass. Angle comes before height in this call, which makes the literal 0.0 the
        // height. Both are doubles, so swapping them would still compile.
        return zor::MoveCrdArcAngle(cardIndex, moveCrdNo, pAxArray, pCenterPos, 2, nullptr, angle, 0.0, trajVel,
                                    trajAcc, trajDec, smoothCoef);
      },
      cardIndex, moveCrdNo, pAxArray, pCenterPos, angle, trajVel, trajAcc, trajDec, smoothCoef);
}
ZOR_API ApiRtn ZOR_MoveCrdArc3DCenter(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray,
                                      int16_t axNum, const double* pCenterPos, const double* pEndPos,
                                      const double* pNormal, double height, int32_t turn, double trajVel,
                                      double trajAcc, double trajDec, uint16_t smoothCoef, int16_t posType) {
  return ExportWith<kMoveCrdArc3DCenter>(
      [&] {
        // The 3D signature has no dir, so a constant 1 fills that place and the caller gives a
        // normal and a height instead. With height 5 and turn 2, the values after pEndPos are 3,
        // 1, pNormal, 5, 2.
        return zor::MoveCrdArcCenter(cardIndex, moveCrdNo, pAxArray, axNum, pCenterPos, pEndPos, 3, 1, pNormal,
                                     height, turn, trajVel, trajAcc, trajDec, smoothCoef, posType);
      },
      cardIndex, moveCrdNo, pAxArray, axNum, pCenterPos, pEndPos, pNormal, height, turn, trajVel, trajAcc, trajDec,
      smoothCoef, posType);
}
ZOR_API ApiRtn ZOR_MoveCrdArc3DRadius(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray,
                                      int16_t axNum, double radius, const double* pEndPos, const double* pNormal,
                                      double height, int32_t turn, double trajVel, double trajAcc, double trajDec,
                                      uint16_t smoothCoef, int16_t posType) {
  return ExportWith<kMoveCrdArc3DRadius>(
      [&] {
        // Differs from the planar radius entry only in 3, the constant dir of 1, and the caller's
        // normal and height in place of nullptr and 0.0.
        return zor::MoveCrdArcRadius(cardIndex, moveCrdNo, pAxArray, axNum, radius, pEndPos, 3, 1, pNormal, height,
                                     turn, trajVel, trajAcc, trajDec, smoothCoef, posType);
      },
      cardIndex, moveCrdNo, pAxArray, axNum, radius, pEndPos, pNormal, height, turn, trajVel, trajAcc, trajDec,
      smoothCoef, posType);
}
ZOR_API ApiRtn ZOR_MoveCrdArc3DAngle(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray,
                                     const double* pCenterPos, const double* pNormal, double angle, double height,
                                     double trajVel, double trajAcc, double trajDec, uint16_t smoothCoef) {
  return ExportWith<kMoveCrdArc3DAngle>(
      [&] {
        // The 3 sits between the centre and the normal. For angle 90 and height 10 the values
        // after pCenterPos are 3, pNormal, 90, 10.
        return zor::MoveCrdArcAngle(cardIndex, moveCrdNo, pAxArray, pCenterPos, 3, pNormal, angle, height, trajVel,
                                    trajAcc, trajDec, smoothCoef);
      },
      cardIndex, moveCrdNo, pAxArray, pCenterPos, pNormal, angle, height, trajVel, trajAcc, trajDec, smoothCoef);
}
ZOR_API ApiRtn ZOR_MoveCrdStop(int16_t cardIndex, uint16_t moveCrdNo, uint16_t stopType) {
  // stopType is forwarded as given; no range is checked at this level.
  return Export<kMoveCrdStop>(cardIndex, moveCrdNo, stopType);
}
ZOR_API ApiRtn ZOR_MoveCrdGetVel(int16_t cardIndex, uint16_t moveCrdNo, double* pVel) {
  return Export<kMoveCrdGetVel>(cardIndex, moveCrdNo, pVel);
}
