/* Coordinate systems: set-up and parameters, segment calls (lines, arcs,
 * helices, vortices and buffered non-motion segments), run control and
 * status.  Eight systems per card (crdNo 0..7); each has a look-ahead window
 * on the host that drains to the card as segments are added. */
#ifndef ZOR_ZOR_CRD_H
#define ZOR_ZOR_CRD_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/* Error codes of the coordinate systems. */
enum {
  ERR_CRD_INDEX = 37,
  ERR_CRD_ACC = 257,
  ERR_CRD_DEC = 258,
  ERR_CRD_TOL = 263,
  ERR_CRD_AXIS_BUSY = 864,      /* an axis of a set-up system */
  ERR_CRD_AXES = 0x501,         /* the axis list of a set-up */
  ERR_CRD_AXIS_DUP = 0x503,
  ERR_CRD_NOT_SETUP = 0x510,
  ERR_CRD_SETUP_TWICE = 0x511,
  ERR_CRD_ALLOC = 0x512,
  ERR_CRD_CARD_FULL = 0x520,    /* the card's segment buffer is full */
  ERR_CRD_SEGMENT = 0x521,      /* a segment argument out of range */
  ERR_CRD_WINDOW_BUSY = 0x522,  /* the look-ahead window is not empty */
  ERR_CRD_NO_ROOM = 0x523,
  ERR_CRD_DIR = 0x530,
  ERR_CRD_GEO_COLLINEAR = 0x531,
  ERR_CRD_GEO_NORMAL = 0x532,
  ERR_CRD_GEO_CENTRE = 0x533,
  ERR_CRD_GEO_PLANE = 0x534,
  ERR_CRD_GEO_RADIUS = 0x535,
  ERR_CRD_GEO_DEGENERATE = 0x537,
  ERR_CRD_TURN_COEF = 0x541,
  ERR_CRD_USER_VEL_OFF = 0x54D
};

/* Advanced parameters of a system. */
typedef struct TCrdAdvParam {
  uint16_t userVelMode;     /* 1: the caller gives start and end speeds */
  uint16_t transMode;       /* 0 corner speed by angle, 1 transition arcs */
  uint16_t noDataProtect;
  uint16_t circAccChangeEn;
  int16_t noCoplaneCircOptm; /* 1: chords split off the ends of arcs */
  double turnCoef;           /* 0.01 to 100 */
  double tol;                /* path tolerance, 0 to 1e9 */
} TCrdAdvParam;

/* Set-up and parameters.  pMaskAxNo: three axis numbers, the third -1
 * (0xFFFF) for a system of two axes. */
ZOR_API ApiRtn ZOR_CrdSetMtSys(int16_t cardIndex, uint16_t crdNo, const uint16_t* pMaskAxNo, uint16_t lookAheadLen,
                               double estopDec);
ZOR_API ApiRtn ZOR_CrdGetMtSysParam(int16_t cardIndex, uint16_t crdNo, uint16_t* pMaskAxNo,
                                    uint16_t* pLookAheadLen, double* pEstopDec);
ZOR_API ApiRtn ZOR_CrdDeleteMtSys(int16_t cardIndex, uint16_t crdNo);
ZOR_API ApiRtn ZOR_CrdSetAdvParam(int16_t cardIndex, uint16_t crdNo, const TCrdAdvParam* pCrdAdvParam);
ZOR_API ApiRtn ZOR_CrdGetAdvParam(int16_t cardIndex, uint16_t crdNo, TCrdAdvParam* pCrdAdvParam);
ZOR_API ApiRtn ZOR_CrdSetUserVelPlan(int16_t cardIndex, uint16_t crdNo, double uStartVel, double uEndVel);
ZOR_API ApiRtn ZOR_CrdGetUserVelPlan(int16_t cardIndex, uint16_t crdNo, double* pUStartVel, double* pUEndVel);
ZOR_API ApiRtn ZOR_CrdSetSmoothParam(int16_t cardIndex, uint16_t crdNo, uint32_t smoothLevel, double smoothTol);
ZOR_API ApiRtn ZOR_CrdGetSmoothParam(int16_t cardIndex, uint16_t crdNo, uint32_t* pSmoothLevel, double* pSmoothTol);
ZOR_API ApiRtn ZOR_CrdSetTrajVel(int16_t cardIndex, uint16_t crdNo, double tgtVel);
ZOR_API ApiRtn ZOR_CrdGetTrajVel(int16_t cardIndex, uint16_t crdNo, double* tgtVel);
ZOR_API ApiRtn ZOR_CrdSetTrajAccAndDec(int16_t cardIndex, uint16_t crdNo, double tgtAcc, double tgtDec);
ZOR_API ApiRtn ZOR_CrdGetTrajAccAndDec(int16_t cardIndex, uint16_t crdNo, double* pTgtAcc, double* pTgtDec);
ZOR_API ApiRtn ZOR_CrdSetZeroFlag(int16_t cardIndex, uint16_t crdNo, uint16_t ZeroFlag);
ZOR_API ApiRtn ZOR_CrdGetZeroFlag(int16_t cardIndex, uint16_t crdNo, uint16_t* pZeroFlag);
ZOR_API ApiRtn ZOR_CrdSetIncMode(int16_t cardIndex, uint16_t crdNo, uint16_t mode);
ZOR_API ApiRtn ZOR_CrdGetIncMode(int16_t cardIndex, uint16_t crdNo, uint16_t* pMode);
ZOR_API ApiRtn ZOR_CrdSetFolVelMode(int16_t cardIndex, uint16_t crdNo, uint16_t mode);
ZOR_API ApiRtn ZOR_CrdGetFolVelMode(int16_t cardIndex, uint16_t crdNo, uint16_t* pMode);
/* Tolerance and turn coefficient of the next motion segment only. */
ZOR_API ApiRtn ZOR_CrdSetTrajTol(int16_t cardIndex, uint16_t crdNo, double tol);
ZOR_API ApiRtn ZOR_CrdSetTrajTurnCoef(int16_t cardIndex, uint16_t crdNo, double turnCoef);

/* Motion segments.  Points are absolute, or relative to the path's end in
 * incremental mode; centres are always relative to the path's end.  Plane
 * arrays hold the plane's two coordinates in its order (ZX: z, then x). */
ZOR_API ApiRtn ZOR_CrdLineXYZ(int16_t cardIndex, uint16_t crdNo, const double* pEndPos, int32_t userID);
ZOR_API ApiRtn ZOR_CrdLineXY(int16_t cardIndex, uint16_t crdNo, const double* pEndPos, int32_t userID);
ZOR_API ApiRtn ZOR_CrdLineZX(int16_t cardIndex, uint16_t crdNo, const double* pEndPos, int32_t userID);
ZOR_API ApiRtn ZOR_CrdLineYZ(int16_t cardIndex, uint16_t crdNo, const double* pEndPos, int32_t userID);
ZOR_API ApiRtn ZOR_CrdArcThreePoint(int16_t cardIndex, uint16_t crdNo, const double* pMidPos, const double* pEndPos,
                                    int32_t userID);
ZOR_API ApiRtn ZOR_Crd3DArcCenterNormal(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                        const double* pEndPos, const double* pNormal, double height, uint32_t turn,
                                        int32_t userID);
ZOR_API ApiRtn ZOR_Crd3DArcRadiusNormal(int16_t cardIndex, uint16_t crdNo, double radius, const double* pEndPos,
                                        const double* pNormal, double height, uint32_t turn, int32_t userID);
ZOR_API ApiRtn ZOR_Crd3DArcAngleNormal(int16_t cardIndex, uint16_t crdNo, const double* pCenter, double angle,
                                       const double* pNormal, double height, int32_t userID);
ZOR_API ApiRtn ZOR_CrdArcCenterXYPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                       const double* pEndPos, int16_t dir, double height, uint32_t turn,
                                       int32_t userID);
ZOR_API ApiRtn ZOR_CrdArcCenterYZPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                       const double* pEndPos, int16_t dir, double height, uint32_t turn,
                                       int32_t userID);
ZOR_API ApiRtn ZOR_CrdArcCenterZXPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                       const double* pEndPos, int16_t dir, double height, uint32_t turn,
                                       int32_t userID);
ZOR_API ApiRtn ZOR_CrdArcRadiusXYPlane(int16_t cardIndex, uint16_t crdNo, double radius, const double* pEndPos,
                                       int16_t dir, double height, uint32_t turn, int32_t userID);
ZOR_API ApiRtn ZOR_CrdArcRadiusYZPlane(int16_t cardIndex, uint16_t crdNo, double radius, const double* pEndPos,
                                       int16_t dir, double height, uint32_t turn, int32_t userID);
ZOR_API ApiRtn ZOR_CrdArcRadiusZXPlane(int16_t cardIndex, uint16_t crdNo, double radius, const double* pEndPos,
                                       int16_t dir, double height, uint32_t turn, int32_t userID);
ZOR_API ApiRtn ZOR_CrdArcAngleXYPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter, double angle,
                                      double height, int32_t userID);
ZOR_API ApiRtn ZOR_CrdArcAngleYZPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter, double angle,
                                      double height, int32_t userID);
ZOR_API ApiRtn ZOR_CrdArcAngleZXPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter, double angle,
                                      double height, int32_t userID);
ZOR_API ApiRtn ZOR_Crd3DVortexCenterNormal(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                           const double* pEndPos, const double* pNormal, double height,
                                           uint32_t turn, int32_t userID);
ZOR_API ApiRtn ZOR_CrdVortexCenterXYPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                          const double* pEndPos, int16_t dir, double height, uint32_t turn,
                                          int32_t userID);
ZOR_API ApiRtn ZOR_CrdVortexCenterYZPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                          const double* pEndPos, int16_t dir, double height, uint32_t turn,
                                          int32_t userID);
ZOR_API ApiRtn ZOR_CrdVortexCenterZXPlane(int16_t cardIndex, uint16_t crdNo, const double* pCenter,
                                          const double* pEndPos, int16_t dir, double height, uint32_t turn,
                                          int32_t userID);

/* Buffered non-motion segments. */
ZOR_API ApiRtn ZOR_CrdWaitTime(int16_t cardIndex, uint16_t crdNo, int32_t waitTime, int32_t userID);
ZOR_API ApiRtn ZOR_CrdWaitDI(int16_t cardIndex, uint16_t crdNo, uint16_t diNO, int16_t diType, int16_t diLevel,
                             int32_t userID);
ZOR_API ApiRtn ZOR_CrdWaitTimeDI(int16_t cardIndex, uint16_t crdNo, uint16_t diNO, int16_t diType, int16_t diLevel,
                                 uint32_t waitTime, int32_t userID);
ZOR_API ApiRtn ZOR_CrdSetDO(int16_t cardIndex, uint16_t crdNo, uint16_t doNO, int16_t doType, uint16_t doLevel,
                            int32_t userID);
ZOR_API ApiRtn ZOR_CrdSetDistanceDO(int16_t cardIndex, uint16_t crdNo, double waitPos, uint16_t doNO,
                                    uint16_t doType, int16_t doLevel, int32_t userID);
ZOR_API ApiRtn ZOR_CrdSetTimeDO(int16_t cardIndex, uint16_t crdNo, uint32_t waitTime, uint16_t doNO, uint16_t doType,
                                int16_t doLevel, int32_t userID);
ZOR_API ApiRtn ZOR_CrdPTPMove(int16_t cardIndex, uint16_t crdNo, uint16_t axNo, double tgtPos, double tgtVel,
                              double acc, int16_t mvType, int16_t waitFlag, int32_t userID);
ZOR_API ApiRtn ZOR_CrdSyncMove(int16_t cardIndex, uint16_t crdNo, uint16_t axNo, double syncPos, int32_t userID);
ZOR_API ApiRtn ZOR_CrdSyncMoveAbs(int16_t cardIndex, uint16_t crdNo, uint16_t axNo, double syncPos, int32_t userID);
ZOR_API ApiRtn ZOR_CrdWaitInPos(int16_t cardIndex, uint16_t crdNo, int32_t userID);
ZOR_API ApiRtn ZOR_CrdMultiSyncMove(int16_t cardIndex, uint16_t crdNo, int16_t axNum, const uint16_t* pAxNo,
                                    const double* pTgtPos, double tgtVel, double tgtAcc, int16_t contiFlag,
                                    int32_t userID);
ZOR_API ApiRtn ZOR_CrdBufStop(int16_t cardIndex, uint16_t crdNo, int32_t userID);
ZOR_API ApiRtn ZOR_CrdSetUserVal(int16_t cardIndex, uint16_t crdNo, uint16_t index, int32_t value, int32_t userID);
ZOR_API ApiRtn ZOR_CrdWaitUserVal(int16_t cardIndex, uint16_t crdNo, uint16_t index, uint16_t condition,
                                  int32_t compareValue, uint32_t waitTime, int32_t userID);
/* An EtherCAT analog output set in the path's order: daNO counts from 0 below
 * the master's analog output count (the EtherCAT configuration, read from
 * the card once when the library has not read it yet). */
ZOR_API ApiRtn ZOR_CrdSetEcatDA(int16_t cardIndex, uint16_t crdNo, int16_t daNO, int16_t daValue, int32_t userID);

/* Run control and status.  ZOR_CrdEndData sends at most 20 records a call;
 * repeat it until *pIsFinished is 1. */
ZOR_API ApiRtn ZOR_CrdEndData(int16_t cardIndex, uint16_t crdNo, uint16_t* pIsFinished);
ZOR_API ApiRtn ZOR_CrdStart(int16_t cardIndex, uint16_t crdNo);
ZOR_API ApiRtn ZOR_CrdStop(int16_t cardIndex, uint16_t crdNo, uint16_t stopType);
ZOR_API ApiRtn ZOR_CrdClrData(int16_t cardIndex, uint16_t crdNo);
ZOR_API ApiRtn ZOR_CrdClrError(int16_t cardIndex, uint16_t crdNo);
ZOR_API ApiRtn ZOR_CrdSetRatio(int16_t cardIndex, uint16_t crdNo, double ratio);
ZOR_API ApiRtn ZOR_CrdGetRatio(int16_t cardIndex, uint16_t crdNo, double* pRatio);
/* count: 0 to 270 system numbers. */
ZOR_API ApiRtn ZOR_CrdMultiStart(int16_t cardIndex, const uint16_t* pCrdNo, int16_t count);
ZOR_API ApiRtn ZOR_CrdGetStatus(int16_t cardIndex, uint16_t crdNo, uint16_t* pStatus);
ZOR_API ApiRtn ZOR_CrdGetArrivalSts(int16_t cardIndex, uint16_t crdNo, uint16_t* pSts);
ZOR_API ApiRtn ZOR_CrdGetTargetPos(int16_t cardIndex, uint16_t crdNo, double* pPosArray);
ZOR_API ApiRtn ZOR_CrdGetPausePos(int16_t cardIndex, uint16_t crdNo, double* pPosArray);
ZOR_API ApiRtn ZOR_CrdGetPos(int16_t cardIndex, uint16_t crdNo, double* pCrdPosArray);
ZOR_API ApiRtn ZOR_CrdGetVel(int16_t cardIndex, uint16_t crdNo, double* pCrdVel);
ZOR_API ApiRtn ZOR_CrdGetUserID(int16_t cardIndex, uint16_t crdNo, uint32_t* pUserID);
/* Segments the system can still take: the card's space and the window's. */
ZOR_API ApiRtn ZOR_CrdGetSpace(int16_t cardIndex, uint16_t crdNo, int32_t* pSpace);
ZOR_API ApiRtn ZOR_CrdGetBufSpace(int16_t cardIndex, uint16_t crdNo, uint32_t* pSpace);
ZOR_API ApiRtn ZOR_CrdGetLookAheadSpace(int16_t cardIndex, uint16_t crdNo, int32_t* pSpace);
ZOR_API ApiRtn ZOR_CrdSetBufferMode(int16_t cardIndex, uint16_t crdNo, uint16_t bufferMode);
ZOR_API ApiRtn ZOR_CrdGetBufferMode(int16_t cardIndex, uint16_t crdNo, uint16_t* pBufferMode);
ZOR_API ApiRtn ZOR_CrdSetDataRestore(int16_t cardIndex, uint16_t crdNo);

#endif
