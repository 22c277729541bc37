// Coordinate systems against the card: the transfer of window records, the
// set-up, parameter, segment and run-control calls behind the exports.
#pragma once
#include <cstdint>

#include "crd/plan.h"
#include "zor/zor_crd.h"

namespace zor {

// ---- transfer of the window to the card

// Slots the window keeps free after every segment call, beyond the
// look-ahead length.
inline constexpr int32_t kCrdReserve = 10;

// One record by Dsp 0x2030; *space := the card's free segment space.
int32_t CrdSegTransfer(int16_t card, uint16_t crdNo, const CrdSegment* rec, uint32_t* space);
// The oldest record of the window to the card, then dropped from the
// window; ERR_CRD_NO_ROOM when the window holds none.
int32_t CrdSendOldest(int16_t card, uint16_t crdNo, CrdPlanCtx& ctx, uint32_t* space);
// The card's start position of the system (Dsp 0x2003).
int32_t CrdGetStartPos(int16_t card, uint16_t crdNo, double out[3]);
// Where a segment call started: the records and the programmed end.
struct CrdCallMark {
  uint32_t countBefore;
  CrdVec3 progEndBefore;
};
// Before every segment call on system s (crdNo of a checked card): set up,
// room in the window (at least 11 free slots), the programmed end from the
// card when the window is empty, and the motion values in range.  *mark :=
// where the call starts.
int32_t CrdSendBefore(int16_t card, uint16_t crdNo, CrdSys3 s, CrdCallMark* mark);
// After a built segment: streams the oldest records until more than ten
// slots are free.  A card that is full leaves them in the window.
int32_t CrdSendAfter(int16_t card, uint16_t crdNo, CrdSys3 s, const CrdCallMark& mark);

namespace crd {

// Plane of a segment call's two-element arrays (their coordinates in this
// order): XY (x, y), YZ (y, z), ZX (z, x); XYZ: three-element arrays.
enum class Plane : uint8_t { XYZ, XY, YZ, ZX };

// The exports' implementations: raw results (0, an argument code, a lock or
// channel code, or the card's status).

int32_t SetMtSys(int16_t card, uint16_t crdNo, const uint16_t* pMaskAxNo, uint16_t lookAheadLen, double estopDec);
int32_t GetMtSysParam(int16_t card, uint16_t crdNo, uint16_t* pMaskAxNo, uint16_t* pLookAheadLen, double* pEstopDec);
int32_t DeleteMtSys(int16_t card, uint16_t crdNo);
int32_t SetAdvParam(int16_t card, uint16_t crdNo, const TCrdAdvParam* p);
int32_t SetUserVelPlan(int16_t card, uint16_t crdNo, double uStartVel, double uEndVel);
int32_t GetUserVelPlan(int16_t card, uint16_t crdNo, double* pUStartVel, double* pUEndVel);
int32_t SetSmoothParam(int16_t card, uint16_t crdNo, uint32_t smoothLevel, double smoothTol);
int32_t SetTrajVel(int16_t card, uint16_t crdNo, double tgtVel);
int32_t GetTrajVel(int16_t card, uint16_t crdNo, double* tgtVel);
int32_t SetTrajAccAndDec(int16_t card, uint16_t crdNo, double tgtAcc, double tgtDec);
int32_t GetTrajAccAndDec(int16_t card, uint16_t crdNo, double* pTgtAcc, double* pTgtDec);
int32_t SetZeroFlag(int16_t card, uint16_t crdNo, uint16_t zeroFlag);
int32_t GetZeroFlag(int16_t card, uint16_t crdNo, uint16_t* pZeroFlag);
int32_t SetIncMode(int16_t card, uint16_t crdNo, uint16_t mode);
int32_t GetIncMode(int16_t card, uint16_t crdNo, uint16_t* pMode);
int32_t SetFolVelMode(int16_t card, uint16_t crdNo, uint16_t mode);
int32_t GetFolVelMode(int16_t card, uint16_t crdNo, uint16_t* pMode);
int32_t SetTrajTol(int16_t card, uint16_t crdNo, double tol);
int32_t SetTrajTurnCoef(int16_t card, uint16_t crdNo, double turnCoef);

// Motion segments; normal is the caller's (XYZ) or null for a plane call.
int32_t Line(int16_t card, uint16_t crdNo, Plane plane, const double* pEndPos, int32_t userID);
int32_t ArcThreePoint(int16_t card, uint16_t crdNo, const double* pMidPos, const double* pEndPos, int32_t userID);
int32_t ArcCenter(int16_t card, uint16_t crdNo, Plane plane, const double* pCenter, const double* pEndPos,
                  const double* pNormal, int16_t dir, double height, uint32_t turn, int32_t userID, bool vortex);
int32_t ArcRadius(int16_t card, uint16_t crdNo, Plane plane, double radius, const double* pEndPos,
                  const double* pNormal, int16_t dir, double height, uint32_t turn, int32_t userID);
int32_t ArcAngle(int16_t card, uint16_t crdNo, Plane plane, const double* pCenter, double angle,
                 const double* pNormal, double height, int32_t userID);

// Buffered non-motion segments.
int32_t WaitTime(int16_t card, uint16_t crdNo, int32_t waitTime, int32_t userID);
int32_t WaitDI(int16_t card, uint16_t crdNo, uint16_t diNO, int16_t diType, int16_t diLevel, uint32_t waitTime,
               bool timed, int32_t userID);
int32_t SetDO(int16_t card, uint16_t crdNo, uint16_t doNO, int16_t doType, uint16_t doLevel, int32_t userID);
int32_t SetDistanceDO(int16_t card, uint16_t crdNo, double waitPos, uint16_t doNO, uint16_t doType, int16_t doLevel,
                      int32_t userID);
int32_t SetTimeDO(int16_t card, uint16_t crdNo, uint32_t waitTime, uint16_t doNO, uint16_t doType, int16_t doLevel,
                  int32_t userID);
int32_t PTPMove(int16_t card, uint16_t crdNo, uint16_t axNo, double tgtPos, double tgtVel, double acc, int16_t mvType,
                int16_t waitFlag, int32_t userID);
int32_t SyncMove(int16_t card, uint16_t crdNo, uint16_t axNo, double syncPos, bool relative, int32_t userID);
int32_t WaitInPos(int16_t card, uint16_t crdNo, int32_t userID);
int32_t MultiSyncMove(int16_t card, uint16_t crdNo, int16_t axNum, const uint16_t* pAxNo, const double* pTgtPos,
                      double tgtVel, double tgtAcc, int16_t contiFlag, int32_t userID);
int32_t BufStop(int16_t card, uint16_t crdNo, int32_t userID);
int32_t SetUserVal(int16_t card, uint16_t crdNo, uint16_t index, int32_t value, int32_t userID);
int32_t WaitUserVal(int16_t card, uint16_t crdNo, uint16_t index, uint16_t condition, int32_t compareValue,
                    uint32_t waitTime, int32_t userID);
// aoCnt: the master's analog outputs, from the EtherCAT configuration the
// caller read (the coordinate systems know no EtherCAT cache).
int32_t SetEcatDA(int16_t card, uint16_t crdNo, int16_t daNO, int16_t daValue, int32_t userID, int32_t aoCnt);

// Run control and status.
int32_t EndData(int16_t card, uint16_t crdNo, uint16_t* pIsFinished);
int32_t ClrData(int16_t card, uint16_t crdNo);
int32_t ClrError(int16_t card, uint16_t crdNo);
int32_t GetTargetPos(int16_t card, uint16_t crdNo, double* pPosArray);
int32_t GetSpace(int16_t card, uint16_t crdNo, int32_t* pSpace);
int32_t GetLookAheadSpace(int16_t card, uint16_t crdNo, int32_t* pSpace);

}  // namespace crd
}  // namespace zor
