/* Direct coordinated moves and multi-axis interpolation groups.
 *
 * A direct move starts one coordinated move of up to 16 axes at once, without
 * a look-ahead window: a straight move, or an arc through which the first two
 * or three axes travel while further axes move linearly with it.  For arcs
 * the library reads the axes' current positions and sends the card a
 * complete arc description.  moveCrdNo, the move channel, goes to the card
 * unchecked.
 *
 * A multi-axis group (groupNo 0 to 15) is a buffered linear interpolation of
 * 2 to 16 axes that the card plans and runs; the library keeps only each
 * group's axis count, which sizes the end points of a line move and the
 * positions of a trajectory read. */
#ifndef ZOR_ZOR_CRD_DIRECT_H
#define ZOR_ZOR_CRD_DIRECT_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/* ERR_CRD_INDEX, ERR_CRD_SEGMENT and ERR_CRD_DIR are the coordinate
 * systems' codes. */
#include "zor/zor_crd.h"

enum {
  ERR_MOVECRD_GEOMETRY = 0x5B2, /* the arc cannot be made from the points given */
  ERR_MOVECRD_ARC_DIM = 0x5B3   /* arcDimension not 2 or 3 */
};

/* Direct moves.  pAxArray holds axNum axis numbers (2 to 16 for arcs) and
 * pEndPos one end value per axis: absolute for posType 0, relative to the
 * current position for posType 1.  The arc's plane is spanned by the first
 * arcDimension axes; centres (pCenterPos) are always relative to the current
 * position.  dir 1 turns about +z, -1 about -z; turn counts whole turns added
 * to the arc (0 to 1e8); height is the rise along the normal per turn. */
ZOR_API ApiRtn ZOR_MoveCrdLine(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray, int16_t axNum,
                               const double* pEndPos, double trajVel, double trajAcc, double trajDec,
                               uint16_t smoothCoef, uint16_t posType);
ZOR_API ApiRtn ZOR_MoveCrdArcThreePoint(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray,
                                        int16_t axNum, const double* pMidPos, const double* pEndPos, int32_t turn,
                                        double trajVel, double trajAcc, double trajDec, uint16_t smoothCoef,
                                        uint16_t arcDimension, int16_t posType);
ZOR_API ApiRtn ZOR_MoveCrdArcCenter(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray, int16_t axNum,
                                    const double* pCenterPos, const double* pEndPos, int16_t dir, int32_t turn,
                                    double trajVel, double trajAcc, double trajDec, uint16_t smoothCoef,
                                    int16_t posType);
ZOR_API ApiRtn ZOR_MoveCrdArcRadius(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray, int16_t axNum,
                                    double radius, const double* pEndPos, int16_t dir, int32_t turn, double trajVel,
                                    double trajAcc, double trajDec, uint16_t smoothCoef, int16_t posType);
/* Over the two axes of pAxArray by angle about +z (-z for a negative angle). */
ZOR_API ApiRtn ZOR_MoveCrdArcAngle(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray,
                                   const double* pCenterPos, double angle, double trajVel, double trajAcc,
                                   double trajDec, uint16_t smoothCoef);
ZOR_API ApiRtn ZOR_MoveCrdArc3DCenter(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray,
                                      int16_t axNum, const double* pCenterPos, const double* pEndPos,
                                      const double* pNormal, double height, int32_t turn, double trajVel,
                                      double trajAcc, double trajDec, uint16_t smoothCoef, int16_t posType);
ZOR_API ApiRtn ZOR_MoveCrdArc3DRadius(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray,
                                      int16_t axNum, double radius, const double* pEndPos, const double* pNormal,
                                      double height, int32_t turn, double trajVel, double trajAcc, double trajDec,
                                      uint16_t smoothCoef, int16_t posType);
/* Over the three axes of pAxArray by |angle| about pNormal. */
ZOR_API ApiRtn ZOR_MoveCrdArc3DAngle(int16_t cardIndex, uint16_t moveCrdNo, const uint16_t* pAxArray,
                                     const double* pCenterPos, const double* pNormal, double angle, double height,
                                     double trajVel, double trajAcc, double trajDec, uint16_t smoothCoef);
ZOR_API ApiRtn ZOR_MoveCrdStop(int16_t cardIndex, uint16_t moveCrdNo, uint16_t stopType);
ZOR_API ApiRtn ZOR_MoveCrdGetVel(int16_t cardIndex, uint16_t moveCrdNo, double* pVel);

/* Multi-axis groups.  A group number outside 0 to 15 gives ERR_CRD_INDEX.
 * pMaskAxNo holds maxAxNum (2 to 16) axis numbers; pEndPosVal and pPos hold
 * one value per axis of the group as last set up (none before a set-up or
 * after a delete). */
ZOR_API ApiRtn ZOR_MultiSetupSys(int16_t cardIndex, int16_t groupNo, const uint16_t* pMaskAxNo, uint16_t maxAxNum);
ZOR_API ApiRtn ZOR_MultiDeleteSys(int16_t cardIndex, int16_t groupNo);
ZOR_API ApiRtn ZOR_MultiStart(int16_t cardIndex, int16_t groupNo);
ZOR_API ApiRtn ZOR_MultiStop(int16_t cardIndex, int16_t groupNo, uint16_t stopType);
ZOR_API ApiRtn ZOR_MultiSetPosType(int16_t cardIndex, int16_t groupNo, uint16_t posType);
ZOR_API ApiRtn ZOR_MultiGetPosType(int16_t cardIndex, int16_t groupNo, uint16_t* pType);
ZOR_API ApiRtn ZOR_MultiSetRatio(int16_t cardIndex, int16_t groupNo, double ratio);
ZOR_API ApiRtn ZOR_MultiGetRatio(int16_t cardIndex, int16_t groupNo, double* pRatio);
ZOR_API ApiRtn ZOR_MultiClrData(int16_t cardIndex, int16_t groupNo);
ZOR_API ApiRtn ZOR_MultiClrError(int16_t cardIndex, int16_t groupNo);
ZOR_API ApiRtn ZOR_MultiGetSts(int16_t cardIndex, int16_t groupNo, uint16_t* pSts, uint16_t* pErrocode);
ZOR_API ApiRtn ZOR_MultiGetArrivalSts(int16_t cardIndex, int16_t groupNo, uint16_t* pArrivalSts);
ZOR_API ApiRtn ZOR_MultiGetSpace(int16_t cardIndex, int16_t groupNo, uint32_t* pSpace);
ZOR_API ApiRtn ZOR_MultiGetUserID(int16_t cardIndex, int16_t groupNo, uint32_t* pUserID);
ZOR_API ApiRtn ZOR_MultiGetTrajPos(int16_t cardIndex, int16_t groupNo, double* pPos);
ZOR_API ApiRtn ZOR_MultiGetTrajVel(int16_t cardIndex, int16_t groupNo, double* pVel);
ZOR_API ApiRtn ZOR_MultiLineMove(int16_t cardIndex, int16_t groupNo, const double* pEndPosVal, double trajVel,
                                 double trajAcc, double trajdec, int16_t blendType, double blendRatio,
                                 int32_t userID);
ZOR_API ApiRtn ZOR_MultiWaitTime(int16_t cardIndex, int16_t groupNo, int32_t waitTime, int32_t userID);
ZOR_API ApiRtn ZOR_MultiWaitDI(int16_t cardIndex, int16_t groupNo, uint16_t diIndex, uint16_t diType,
                               int16_t diLevel, int32_t waitTime, int32_t userID);
ZOR_API ApiRtn ZOR_MultiSetDO(int16_t cardIndex, int16_t groupNo, uint16_t doIndex, uint16_t doType,
                              int16_t doLevel, int32_t userID);
/* Sets the output and reverses it after waitTime. */
ZOR_API ApiRtn ZOR_MultiSetReverseDO(int16_t cardIndex, int16_t groupNo, uint16_t doIndex, uint16_t doType,
                                     int16_t doLevel, int32_t waitTime, int32_t userID);

#endif
