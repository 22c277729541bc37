// Electronic cam: one Dsp request each, the bulk key-point load and the
// curve evaluated on the host (axis/cam.cpp).
#include "api/frame.h"
#include "axis/cam.h"
#include "axis/cam_rows.h"

using zor::Export;
using namespace zor::cam_rows;

// Exposes the electronic cam in three groups: calls that set up, run and watch the cam of an axis,
// calls that manage the tables, and calls that append or load key points. Tables are addressed by
// tableId and axes by axNo, and ZOR_CamTableSelect is the call that names both and so ties an axis
// to a table. The single requests pass straight through Export with a row. The bulk load differs:
// it checks its curve types first and then runs a host function inside the frame.
ZOR_API ApiRtn ZOR_CamPrf(int16_t cardIndex, uint16_t axNo) { return Export<kCamPrf>(cardIndex, axNo); }
ZOR_API ApiRtn ZOR_CamSetParam(int16_t cardIndex, uint16_t axNo, uint16_t masterType, uint16_t masterNo,
                               uint16_t dirMode) {
  return Export<kCamSetParam>(cardIndex, axNo, masterType, masterNo, dirMode);
}
ZOR_API ApiRtn ZOR_CamGetParam(int16_t cardIndex, uint16_t axNo, uint16_t* pMasterType, uint16_t* pMasterNo,
                               uint16_t* pDirMode) {
  return Export<kCamGetParam>(cardIndex, axNo, pMasterType, pMasterNo, pDirMode);
}
// axNo and tableId are both uint16_t, so the compiler does not notice if they change places.
ZOR_API ApiRtn ZOR_CamTableSelect(int16_t cardIndex, uint16_t axNo, uint16_t tableId) {
  return Export<kCamTableSelect>(cardIndex, axNo, tableId);
}
ZOR_API ApiRtn ZOR_CamStart(int16_t cardIndex, uint16_t axNo) { return Export<kCamStart>(cardIndex, axNo); }
ZOR_API ApiRtn ZOR_CamStop(int16_t cardIndex, uint16_t axNo, uint16_t stopType) {
  return Export<kCamStop>(cardIndex, axNo, stopType);
}
ZOR_API ApiRtn ZOR_CamGetStatus(int16_t cardIndex, uint16_t axNo, uint16_t* pStatus, uint16_t* pTableId,
                                uint32_t* pCurUserID) {
  return Export<kCamGetStatus>(cardIndex, axNo, pStatus, pTableId, pCurUserID);
}
ZOR_API ApiRtn ZOR_CamGetCurPos(int16_t cardIndex, uint16_t axNo, double* pMasterPos, double* pSlavePos) {
  return Export<kCamGetCurPos>(cardIndex, axNo, pMasterPos, pSlavePos);
}
ZOR_API ApiRtn ZOR_CamSetLoop(int16_t cardIndex, uint16_t axNo, uint32_t loop) {
  return Export<kCamSetLoop>(cardIndex, axNo, loop);
}
// The running value comes first and the set value second, both as uint32_t pointers. The setter
// above takes just the second of them.
ZOR_API ApiRtn ZOR_CamGetLoop(int16_t cardIndex, uint16_t axNo, uint32_t* pCurLoop, uint32_t* pLoop) {
  return Export<kCamGetLoop>(cardIndex, axNo, pCurLoop, pLoop);
}
// masterPos is a 32-bit integer here, while the key-point calls and ZOR_CamGetCurPos use double
// for master positions. A fraction is lost in the caller's conversion: 10.7 arrives as 10.
ZOR_API ApiRtn ZOR_CamSetEvent(int16_t cardIndex, uint16_t axNo, uint16_t type, int32_t masterPos) {
  return Export<kCamSetEvent>(cardIndex, axNo, type, masterPos);
}
ZOR_API ApiRtn ZOR_CamGetEvent(int16_t cardIndex, uint16_t axNo, uint16_t* pType, int32_t* pMasterPos) {
  return Export<kCamGetEvent>(cardIndex, axNo, pType, pMasterPos);
}
// Shift, velocity, acceleration and deceleration, then the type. ZOR_CamPhasingDist has exactly
// the same parameter types with other meanings, so a call to the wrong one of the two still
// compiles.
ZOR_API ApiRtn ZOR_CamPhasing(int16_t cardIndex, uint16_t axNo, double phaseShift, double phaseVel,
                              double phaseAcc, double phaseDec, int16_t phaseShiftType) {
  return Export<kCamPhasing>(cardIndex, axNo, phaseShift, phaseVel, phaseAcc, phaseDec, phaseShiftType);
}
// The shift is described by a master distance and two ratios in place of a velocity, an
// acceleration and a deceleration. The ratios are passed on without a range check here.
ZOR_API ApiRtn ZOR_CamPhasingDist(int16_t cardIndex, uint16_t axNo, double phaseShift, double masterDist,
                                  double accDistRatio, double decDistRatio, int16_t phaseShiftType) {
  return Export<kCamPhasingDist>(cardIndex, axNo, phaseShift, masterDist, accDistRatio, decDistRatio,
                                 phaseShiftType);
}
ZOR_API ApiRtn ZOR_CamStopPhasing(int16_t cardIndex, uint16_t axNo) {
  return Export<kCamStopPhasing>(cardIndex, axNo);
}
ZOR_API ApiRtn ZOR_CamGetPhasing(int16_t cardIndex, uint16_t axNo, uint16_t* phasingSts, double* pPhase,
                                 double* pPhaseVel) {
  return Export<kCamGetPhasing>(cardIndex, axNo, phasingSts, pPhase, pPhaseVel);
}
ZOR_API ApiRtn ZOR_CamTableClrData(int16_t cardIndex, uint16_t tableId) {
  return Export<kCamTableClrData>(cardIndex, tableId);
}
// Takes an axis, whereas ZOR_CamTableClrData takes a table id. Both are uint16_t, so a table id
// passed here would be taken as an axis number.
ZOR_API ApiRtn ZOR_CamTableGetSpace(int16_t cardIndex, uint16_t axNo, uint32_t* pSpace) {
  return Export<kCamTableGetSpace>(cardIndex, axNo, pSpace);
}
// Neither an axis nor a table is named: the request concerns the tables of the card as a whole,
// and ZOR_CamTableGetInfo reads the number back together with a size.
ZOR_API ApiRtn ZOR_CamTableResize(int16_t cardIndex, uint16_t tableNum) {
  return Export<kCamTableResize>(cardIndex, tableNum);
}
ZOR_API ApiRtn ZOR_CamTableGetInfo(int16_t cardIndex, uint16_t* pTableNum, uint32_t* pTableSize) {
  return Export<kCamTableGetInfo>(cardIndex, pTableNum, pTableSize);
}
// The curve kind is not an argument of the single key-point calls; the row chosen by each export
// carries it. userId stays last in all of them, after whatever extra values the curve needs.
ZOR_API ApiRtn ZOR_CamTableLine(int16_t cardIndex, uint16_t tableId, double master, double slave, uint32_t userId) {
  return Export<kCamTableLine>(cardIndex, tableId, master, slave, userId);
}
ZOR_API ApiRtn ZOR_CamTableParab(int16_t cardIndex, uint16_t tableId, double master, double slave, double vel,
                                 uint32_t userId) {
  return Export<kCamTableParab>(cardIndex, tableId, master, slave, vel, userId);
}
// Same parameter types as ZOR_CamTableParab, but the fifth argument is a percentage and not a
// velocity, so the two rows must not be exchanged.
ZOR_API ApiRtn ZOR_CamTablePercent(int16_t cardIndex, uint16_t tableId, double master, double slave, double percent,
                                   uint32_t userId) {
  return Export<kCamTablePercent>(cardIndex, tableId, master, slave, percent, userId);
}
ZOR_API ApiRtn ZOR_CamTablePloy3(int16_t cardIndex, uint16_t tableId, double master, double slave, double vel,
                                 uint32_t userId) {
  return Export<kCamTablePloy3>(cardIndex, tableId, master, slave, vel, userId);
}
ZOR_API ApiRtn ZOR_CamTablePloy5(int16_t cardIndex, uint16_t tableId, double master, double slave, double vel,
                                 double acc, uint32_t userId) {
  return Export<kCamTablePloy5>(cardIndex, tableId, master, slave, vel, acc, userId);
}
// The longest of the key-point calls: velocity, acceleration and jerk follow the master and slave
// positions. All five are doubles, so their order is the one thing that tells them apart.
ZOR_API ApiRtn ZOR_CamTablePloy7(int16_t cardIndex, uint16_t tableId, double master, double slave, double vel,
                                 double acc, double jerk, uint32_t userId) {
  return Export<kCamTablePloy7>(cardIndex, tableId, master, slave, vel, acc, jerk, userId);
}

// A curve type outside 0..5 fails before the frame: no request and no trace
// record.
ZOR_API ApiRtn ZOR_CamTableData(int16_t cardIndex, uint16_t tableId, int32_t count, const int16_t* pCurveType,
                                const TKeyPointParam* pKeyPointParam, const uint32_t* pUserID) {
  // The null test comes first so that the validator is not handed a null array. A null pCurveType
  // is not rejected at this point: it skips the check and reaches zor::CamTableData inside the
  // frame.
  if (pCurveType != nullptr && !zor::CamCurveTypesValid(pCurveType, count)) {
    // This return leaves before ExportWith, so the result is composed by hand from the row's id
    // and the error, which still tells the caller which export failed.
    return zor::ApiCompose(kCamTableData.id, ERR_CAM_CURVE_TYPE);
  }
  // The lambda does the load, and the repeated argument list serves the trace. The arrays are
  // passed as pointers in both, so they must stay valid for the whole call.
  return zor::ExportWith<kCamTableData>(
      [&] { return zor::CamTableData(cardIndex, tableId, count, pCurveType, pKeyPointParam, pUserID); }, cardIndex,
      tableId, count, pCurveType, pKeyPointParam, pUserID);
}

// The host-side cam curve evaluation: no request, no trace.
ZOR_API ApiRtn ZOR_CamTableGetDist(int16_t cardIndex, int32_t count, const int16_t* pCurveType,
                                   const TKeyPointParam* pKeyPointParam, double masterPos, double* pDist) {
  return zor::ExportWith<kCamTableGetDist>(
      [&] { return zor::CamTableGetDist(cardIndex, count, pCurveType, pKeyPointParam, masterPos, pDist); });
}
