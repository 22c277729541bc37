/* Electronic cam: a slave axis follows a master source along a cam table of
 * key points joined by curve segments.  The tables live on the card, which
 * computes the curves and runs the cam; the host evaluates a curve itself
 * with ZOR_CamTableGetDist. */
#ifndef ZOR_ZOR_CAM_H
#define ZOR_ZOR_CAM_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/* The kind of the curve segment that ends at a key point.  In an array of
 * curve types element k belongs to the segment from key point k-1 to k;
 * element 0 only selects which fields of the first point count. */
typedef int16_t CamCurveType;
enum {
  CAM_CURVE_LINE = 0,
  CAM_CURVE_PARAB = 1,
  CAM_CURVE_PERCENT = 2,
  CAM_CURVE_PLOY3 = 3,
  CAM_CURVE_PLOY5 = 4,
  CAM_CURVE_PLOY7 = 5
};

/* One key point.  vel is the slave velocity with respect to the master
 * (Parab, Ploy3, Ploy5, Ploy7), or for Percent the share of the segment, 0
 * to 100, used for the velocity change; acc counts for Ploy5 and Ploy7,
 * jerk for Ploy7.  Fields a curve type does not carry are not sent. */
typedef struct TKeyPointParam {
  double master;
  double slave;
  double vel;
  double acc;
  double jerk;
} TKeyPointParam;

enum {
  ERR_CAM_CURVE_TYPE = 0x485,   /* a curve type outside 0 to 5 */
  ERR_CAM_MASTER_ORDER = 0x488, /* master positions not increasing by at least 1e-6 */
  ERR_CAM_MASTER_RANGE = 0x489  /* a master position outside the table */
};

/* The cam axis: mode, master source, table, start and stop, status. */
ZOR_API ApiRtn ZOR_CamPrf(int16_t cardIndex, uint16_t axNo);
ZOR_API ApiRtn ZOR_CamSetParam(int16_t cardIndex, uint16_t axNo, uint16_t masterType, uint16_t masterNo,
                               uint16_t dirMode);
ZOR_API ApiRtn ZOR_CamGetParam(int16_t cardIndex, uint16_t axNo, uint16_t* pMasterType, uint16_t* pMasterNo,
                               uint16_t* pDirMode);
ZOR_API ApiRtn ZOR_CamTableSelect(int16_t cardIndex, uint16_t axNo, uint16_t tableId);
ZOR_API ApiRtn ZOR_CamStart(int16_t cardIndex, uint16_t axNo);
ZOR_API ApiRtn ZOR_CamStop(int16_t cardIndex, uint16_t axNo, uint16_t stopType);
ZOR_API ApiRtn ZOR_CamGetStatus(int16_t cardIndex, uint16_t axNo, uint16_t* pStatus, uint16_t* pTableId,
                                uint32_t* pCurUserID);
ZOR_API ApiRtn ZOR_CamGetCurPos(int16_t cardIndex, uint16_t axNo, double* pMasterPos, double* pSlavePos);

/* Looping and the start event at a master position. */
ZOR_API ApiRtn ZOR_CamSetLoop(int16_t cardIndex, uint16_t axNo, uint32_t loop);
ZOR_API ApiRtn ZOR_CamGetLoop(int16_t cardIndex, uint16_t axNo, uint32_t* pCurLoop, uint32_t* pLoop);
ZOR_API ApiRtn ZOR_CamSetEvent(int16_t cardIndex, uint16_t axNo, uint16_t type, int32_t masterPos);
ZOR_API ApiRtn ZOR_CamGetEvent(int16_t cardIndex, uint16_t axNo, uint16_t* pType, int32_t* pMasterPos);

/* Phase shifting. */
ZOR_API ApiRtn ZOR_CamPhasing(int16_t cardIndex, uint16_t axNo, double phaseShift, double phaseVel,
                              double phaseAcc, double phaseDec, int16_t phaseShiftType);
ZOR_API ApiRtn ZOR_CamPhasingDist(int16_t cardIndex, uint16_t axNo, double phaseShift, double masterDist,
                                  double accDistRatio, double decDistRatio, int16_t phaseShiftType);
ZOR_API ApiRtn ZOR_CamStopPhasing(int16_t cardIndex, uint16_t axNo);
ZOR_API ApiRtn ZOR_CamGetPhasing(int16_t cardIndex, uint16_t axNo, uint16_t* phasingSts, double* pPhase,
                                 double* pPhaseVel);

/* The card's tables. */
ZOR_API ApiRtn ZOR_CamTableClrData(int16_t cardIndex, uint16_t tableId);
ZOR_API ApiRtn ZOR_CamTableGetSpace(int16_t cardIndex, uint16_t axNo, uint32_t* pSpace);
ZOR_API ApiRtn ZOR_CamTableResize(int16_t cardIndex, uint16_t tableNum);
ZOR_API ApiRtn ZOR_CamTableGetInfo(int16_t cardIndex, uint16_t* pTableNum, uint32_t* pTableSize);

/* One key point at a time; the call names the curve type of the segment
 * that ends at the point. */
ZOR_API ApiRtn ZOR_CamTableLine(int16_t cardIndex, uint16_t tableId, double master, double slave, uint32_t userId);
ZOR_API ApiRtn ZOR_CamTableParab(int16_t cardIndex, uint16_t tableId, double master, double slave, double vel,
                                 uint32_t userId);
ZOR_API ApiRtn ZOR_CamTablePercent(int16_t cardIndex, uint16_t tableId, double master, double slave, double percent,
                                   uint32_t userId);
ZOR_API ApiRtn ZOR_CamTablePloy3(int16_t cardIndex, uint16_t tableId, double master, double slave, double vel,
                                 uint32_t userId);
ZOR_API ApiRtn ZOR_CamTablePloy5(int16_t cardIndex, uint16_t tableId, double master, double slave, double vel,
                                 double acc, uint32_t userId);
ZOR_API ApiRtn ZOR_CamTablePloy7(int16_t cardIndex, uint16_t tableId, double master, double slave, double vel,
                                 double acc, double jerk, uint32_t userId);

/* count key points with their curve types in one locked transfer, in as
 * few requests as the mailbox allows.  pUserID may be null (every userId
 * 0).  A curve type outside 0 to 5 among the first count fails the call with
 * ERR_CAM_CURVE_TYPE before anything is sent; a failing request ends the
 * transfer and the points already accepted stay with the card. */
ZOR_API ApiRtn ZOR_CamTableData(int16_t cardIndex, uint16_t tableId, int32_t count, const int16_t* pCurveType,
                                const TKeyPointParam* pKeyPointParam, const uint32_t* pUserID);

/* Slave position at masterPos and its first three derivatives with respect to
 * the master, into pDist[0..3], for the curve that count key points describe.
 * Only on the host; the card must be open.  pDist is written only on success. */
ZOR_API ApiRtn ZOR_CamTableGetDist(int16_t cardIndex, int32_t count, const int16_t* pCurveType,
                                   const TKeyPointParam* pKeyPointParam, double masterPos, double* pDist);

#endif
