/* Electronic cam: key points, curve types and the host-side evaluation of a
 * cam curve. */
#ifndef ZOR_ZOR_CAM_H
#define ZOR_ZOR_CAM_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/* Kind of the curve segment that ends at a key point.  In an array of curve
 * types, element k belongs to the segment from key point k-1 to key point k;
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

/* One key point.  vel, acc and jerk are derivatives of the slave with respect
 * to the master; for a Percent segment vel is the share of the segment (0 to
 * 100 %) that the velocity change takes. */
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

/* Slave position at masterPos and its first three derivatives with respect to
 * the master, into pDist[0..3], for the curve that count key points describe.
 * Only on the host; the card must be open.  pDist is written only on success. */
ZOR_API ApiRtn ZOR_CamTableGetDist(int16_t cardIndex, int32_t count, const int16_t* pCurveType,
                                   const TKeyPointParam* pKeyPointParam, double masterPos, double* pDist);

#endif
