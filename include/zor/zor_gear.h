/* Electronic gear: a slave axis follows a master source at the ratio
 * slaveScale : masterScale.  The card runs the gear; the library keeps no
 * gear state. */
#ifndef ZOR_ZOR_GEAR_H
#define ZOR_ZOR_GEAR_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/* Gear parameters of one axis.  On the wire masterType comes before
 * masterNo: masterScale, slaveScale, masterType, masterNo, dirMode, extra. */
typedef struct TGearParam {
  int32_t masterScale;
  int32_t slaveScale;
  int16_t masterNo;
  int16_t masterType;
  int16_t dirMode;
  uint32_t extra; /* kept by the card with the parameters */
} TGearParam;

ZOR_API ApiRtn ZOR_GearPrf(int16_t cardIndex, uint16_t axNo);
ZOR_API ApiRtn ZOR_GearSetParam(int16_t cardIndex, uint16_t axNo, const TGearParam* pGearParam);
ZOR_API ApiRtn ZOR_GearGetParam(int16_t cardIndex, uint16_t axNo, TGearParam* pGearParam);
ZOR_API ApiRtn ZOR_GearStart(int16_t cardIndex, uint16_t axNo);
ZOR_API ApiRtn ZOR_GearStop(int16_t cardIndex, uint16_t axNo, uint16_t stopType);
ZOR_API ApiRtn ZOR_GearGetStatus(int16_t cardIndex, uint16_t axNo, uint16_t* pStatus, int16_t* pErr);
/* A new ratio, applied by the card over the master distance masterDis. */
ZOR_API ApiRtn ZOR_GearUpdateScale(int16_t cardIndex, uint16_t axNo, int32_t masterScale, int32_t slaveScale,
                                   int32_t masterDis);

#endif
