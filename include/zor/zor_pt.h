/* Point-time packets: systems of up to 16 axes that the card moves through a
 * stream of motion points, one position per axis a fixed time T apart, with
 * digital-output points between them. */
#ifndef ZOR_ZOR_PT_H
#define ZOR_ZOR_PT_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

enum {
  PT_PACK_AX_MAX = 16,      /* axes of a system the host handles */
  PT_PACK_POINTS_MAX = 256, /* motion points of one call */

  ERR_PTPACK_SPACE = 240,     /* fewer free places on the card than points */
  ERR_PTPACK_POS_RANGE = 259, /* an absolute position outside +-2147483647 */
  ERR_PTPACK_DATA_NUM = 1441  /* point count outside 1..256 */
};

/* Set-up: pMaskcmdNo holds maxAxNum entries (may be null when maxAxNum is 0
 * or less); more than one request holds (269) is refused whole. */
ZOR_API ApiRtn ZOR_SetupPtPackSys(int16_t cardIndex, uint16_t sysNo, const uint16_t* pMaskcmdNo, int16_t maxAxNum);
ZOR_API ApiRtn ZOR_DeletePtPackSys(int16_t cardIndex, uint16_t sysNo);
ZOR_API ApiRtn ZOR_SetPtPackIncMode(int16_t cardIndex, uint16_t sysNo, uint16_t incMode);
ZOR_API ApiRtn ZOR_GetPtPackIncMode(int16_t cardIndex, uint16_t sysNo, uint16_t* pIncMode);
/* One threshold per axis of the system (the card says how many). */
ZOR_API ApiRtn ZOR_EnablePtPackNoDataProtect(int16_t cardIndex, uint16_t sysNo, const double* thresholdVel);
ZOR_API ApiRtn ZOR_DisablePtPackNoDataProtect(int16_t cardIndex, uint16_t sysNo);
ZOR_API ApiRtn ZOR_GetPtPackNoDataProtectStatus(int16_t cardIndex, uint16_t sysNo, uint16_t* enSts,
                                                double* thresholdVel);

/* dataNum points (1..256), T apart (0.001..1e9): pPos holds dataNum rows of
 * one position per axis of the system, pType one type (0..2) per point.  The
 * points are checked against the card's free space, the position range and
 * each axis's velocity limit before any is sent. */
ZOR_API ApiRtn ZOR_AddMotionPointPtPack(int16_t cardIndex, uint16_t sysNo, const double* pPos, const uint16_t* pType,
                                        double T, uint16_t dataNum);
ZOR_API ApiRtn ZOR_AddDoPointPtPack(int16_t cardIndex, uint16_t sysNo, uint16_t DONo, uint16_t dotype,
                                    uint16_t dolevel);

ZOR_API ApiRtn ZOR_StartPtPack(int16_t cardIndex, uint16_t sysNo);
ZOR_API ApiRtn ZOR_StopPtPack(int16_t cardIndex, uint16_t sysNo, uint16_t type);
ZOR_API ApiRtn ZOR_ClrPtPackData(int16_t cardIndex, uint16_t sysNo);
ZOR_API ApiRtn ZOR_ClrPtPackError(int16_t cardIndex, uint16_t sysNo);
ZOR_API ApiRtn ZOR_GetPtPackRestSpace(int16_t cardIndex, uint16_t sysNo, uint16_t* pSpace);
ZOR_API ApiRtn ZOR_GetPtPackStatus(int16_t cardIndex, uint16_t sysNo, uint16_t* pStatus);
ZOR_API ApiRtn ZOR_GetPtPackError(int16_t cardIndex, uint16_t sysNo, uint16_t* err);
ZOR_API ApiRtn ZOR_GetPtPackArrivalSts(int16_t cardIndex, uint16_t sysNo, uint16_t* pSts);

#endif
