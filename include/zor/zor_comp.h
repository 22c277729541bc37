/* Error compensation of axes: screw tables (a positive and a negative
 * correction per point), 2-D tables bound to an axis by source axes, and a
 * compensation position set directly. */
#ifndef ZOR_ZOR_COMP_H
#define ZOR_ZOR_COMP_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/* How a 2-D table drives an axis: up to three source axes, each with its
 * start position, point count and step.  Only the first `dimension` entries
 * travel; a record with a dimension above 3 is refused (ERR_COUNT_RANGE). */
typedef struct TTableCompParam {
  int16_t tableId;
  int16_t dimension;
  int16_t srcAxNo[3];
  int16_t srcType[3];
  int32_t startPos[3];
  int32_t count[3];
  int32_t step[3];
} TTableCompParam;

/* Screw tables.  A table moves in chunks of 67 pairs under one hold of the
 * card's mailbox; a negative count is refused before anything is sent.  The
 * reader's arrays must hold as many pairs as the card reports. */
ZOR_API ApiRtn ZOR_SetAxScrewCompTable(int16_t cardIndex, uint16_t tableId, int16_t cnt, const int32_t* pPosCompArray,
                                       const int32_t* pNegCompArray);
ZOR_API ApiRtn ZOR_GetAxScrewCompTable(int16_t cardIndex, uint16_t tableId, int16_t* pCnt, int32_t* pPosCompArray,
                                       int32_t* pNegCompArray);
ZOR_API ApiRtn ZOR_SetAxScrewCompParam(int16_t cardIndex, uint16_t axNo, uint16_t pointCnt, int32_t startPos,
                                       int32_t len);
ZOR_API ApiRtn ZOR_GetAxScrewCompParam(int16_t cardIndex, uint16_t axNo, uint16_t* pPointCnt, int32_t* pStartPos,
                                       int32_t* pLen);
ZOR_API ApiRtn ZOR_EnableAxScrewComp(int16_t cardIndex, uint16_t axNo, uint16_t enable);
ZOR_API ApiRtn ZOR_GetAxScrewCompSts(int16_t cardIndex, uint16_t axNo, uint16_t* pEnable, double* pCompVal);

/* 2-D tables: chunks of 133 values; cnt above 2^31 - 1 is refused.  pData of
 * the reader must hold as many values as the card reports. */
ZOR_API ApiRtn ZOR_TableCompSetTable(int16_t cardIndex, uint16_t tableId, uint32_t cnt, const int32_t* pData);
ZOR_API ApiRtn ZOR_TableCompGetTable(int16_t cardIndex, uint16_t tableId, uint32_t* pCnt, int32_t* pData);
ZOR_API ApiRtn ZOR_TableCompSetParam(int16_t cardIndex, uint16_t axNo, const TTableCompParam* pTTableCompParam);
ZOR_API ApiRtn ZOR_TableCompGetParam(int16_t cardIndex, uint16_t axNo, TTableCompParam* pTTableCompParam);
ZOR_API ApiRtn ZOR_TableCompEnable(int16_t cardIndex, uint16_t axNo, uint16_t enable);
ZOR_API ApiRtn ZOR_TableCompGetSts(int16_t cardIndex, uint16_t axNo, uint16_t* pEnable, double* pCompVal);
ZOR_API ApiRtn ZOR_TableCompTableResize(int16_t cardIndex, uint16_t tableNum);
ZOR_API ApiRtn ZOR_TableCompTableGetInfo(int16_t cardIndex, uint16_t* pTableNum, uint32_t* pTableSize);

/* A compensation position set directly, and its state. */
ZOR_API ApiRtn ZOR_SetAxCompPos(int16_t cardIndex, uint16_t axNo, double compPos, double compTime, int16_t posType);
ZOR_API ApiRtn ZOR_GetAxCompSts(int16_t cardIndex, uint16_t axNo, uint16_t* pSts, double* pCompPos);

#endif
