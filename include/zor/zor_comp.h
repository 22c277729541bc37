/**
 * @file zor_comp.h
 * @brief Error compensation of axes: screw tables, 2-D tables and a
 *        compensation position set directly.
 */
#ifndef ZOR_ZOR_COMP_H
#define ZOR_ZOR_COMP_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/**
 * @defgroup comp Error compensation
 * @brief Screw tables, 2-D compensation tables and the compensation position
 *        of an axis.
 *
 * A screw table holds a pair of corrections per point, one for the positive
 * and one for the negative direction, and is bound to an axis by a point
 * count, a start position and a length. A 2-D table is a flat array of 32-bit
 * values, bound to an axis by a #TTableCompParam record of up to three source
 * axes. The card applies the compensation; the library moves the tables in
 * chunks that fill one request each (67 pairs, or 133 values) and holds the
 * first Dsp mailbox from the first request of a table to its last, so no
 * other request reaches the card in between. A chunk the card refuses ends
 * the transfer: the chunks before it stay on the card (or in the caller's
 * arrays), the rest is not sent. Table numbers, source types, enables,
 * positions and statuses are passed to the card as they are; only the card
 * gives them a meaning.
 *
 * Single-request readers write their outputs only on success. Reading calls
 * are traced when trace group 12 is on.
 *
 * Reasons every call of this group can return:
 * - #ERR_CARD_INDEX: the card index is not 0..3.
 * - #ERR_NULL_ARG: a pointer argument is null.
 * - #ERR_DSPCMD_LOCK: the mutex of the first Dsp mailbox could not be taken.
 * - The channel reasons from 0x8000 (#ERR_CARD_NOT_OPEN, #ERR_DSP_TIMEOUT,
 *   #ERR_DSP_READ, ...).
 * - The card's own status when it refuses a request, passed on as it came.
 * @{
 */

/**
 * @brief How a 2-D table drives an axis: the table and up to three source
 *        axes.
 *
 * Only the first @p dimension entries of the arrays travel; the others are
 * neither sent nor read.
 */
typedef struct TTableCompParam {
  int16_t tableId;     /**< Number of the 2-D table used. */
  /** Source axes in use, up to 3 (above 3: #ERR_COUNT_RANGE); 0 or less sends no entries. */
  int16_t dimension;
  int16_t srcAxNo[3];  /**< Source axis of each dimension. */
  int16_t srcType[3];  /**< Source type of each dimension, as the card codes it. */
  int32_t startPos[3]; /**< Start position of each dimension. */
  int32_t count[3];    /**< Point count of each dimension. */
  int32_t step[3];     /**< Step between two points of each dimension. */
} TTableCompParam;

/**
 * @brief Writes a screw table.
 *
 * Sends the count, then the pairs in chunks of 67. With @p cnt 0 only the
 * count is sent.
 *
 * @param[in] cardIndex     Card number, 0..3.
 * @param[in] tableId       Screw table number, passed to the card.
 * @param[in] cnt           Pairs in the table, 0 or more.
 * @param[in] pPosCompArray @p cnt corrections for the positive direction.
 * @param[in] pNegCompArray @p cnt corrections for the negative direction.
 * @retval 0 The whole table was sent.
 * @retval ERR_COUNT_RANGE @p cnt is negative; nothing is sent.
 */
ZOR_API ApiRtn ZOR_SetAxScrewCompTable(int16_t cardIndex, uint16_t tableId, int16_t cnt, const int32_t* pPosCompArray,
                                       const int32_t* pNegCompArray);
/**
 * @brief Reads a screw table.
 *
 * Reads the count the card reports into @p pCnt, then the pairs in chunks of
 * 67. When a chunk fails, the count and the chunks read before it have been
 * stored.
 *
 * @param[in]  cardIndex     Card number, 0..3.
 * @param[in]  tableId       Screw table number, passed to the card.
 * @param[out] pCnt          Pairs in the table, as the card reports them.
 * @param[out] pPosCompArray Corrections for the positive direction; must hold
 *                           as many values as the card reports (up to 32767).
 * @param[out] pNegCompArray Corrections for the negative direction; as many.
 * @retval 0 The whole table was read.
 */
ZOR_API ApiRtn ZOR_GetAxScrewCompTable(int16_t cardIndex, uint16_t tableId, int16_t* pCnt, int32_t* pPosCompArray,
                                       int32_t* pNegCompArray);
/**
 * @brief Binds the screw compensation of an axis: point count, start
 *        position and length, passed to the card.
 *
 * The trace record of this call carries the name of ZOR_SetAxScrewCompTable.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card.
 * @param[in] pointCnt  Point count.
 * @param[in] startPos  Start position.
 * @param[in] len       Length.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_SetAxScrewCompParam(int16_t cardIndex, uint16_t axNo, uint16_t pointCnt, int32_t startPos,
                                       int32_t len);
/**
 * @brief Reads the screw compensation binding of an axis.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Axis number, passed to the card.
 * @param[out] pPointCnt Point count.
 * @param[out] pStartPos Start position.
 * @param[out] pLen      Length.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GetAxScrewCompParam(int16_t cardIndex, uint16_t axNo, uint16_t* pPointCnt, int32_t* pStartPos,
                                       int32_t* pLen);
/**
 * @brief Switches the screw compensation of an axis.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card.
 * @param[in] enable    Enable value, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_EnableAxScrewComp(int16_t cardIndex, uint16_t axNo, uint16_t enable);
/**
 * @brief Reads the screw compensation state of an axis.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Axis number, passed to the card.
 * @param[out] pEnable   Enable value, as the card reports it.
 * @param[out] pCompVal  Compensation value, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GetAxScrewCompSts(int16_t cardIndex, uint16_t axNo, uint16_t* pEnable, double* pCompVal);

/**
 * @brief Writes a 2-D compensation table.
 *
 * Sends the count, then the values in chunks of 133. With @p cnt 0 only the
 * count is sent.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] tableId   2-D table number, passed to the card.
 * @param[in] cnt       Values in the table, 0..2147483647.
 * @param[in] pData     @p cnt values.
 * @retval 0 The whole table was sent.
 * @retval ERR_COUNT_RANGE @p cnt is above 2147483647; nothing is sent.
 */
ZOR_API ApiRtn ZOR_TableCompSetTable(int16_t cardIndex, uint16_t tableId, uint32_t cnt, const int32_t* pData);
/**
 * @brief Reads a 2-D compensation table.
 *
 * Reads the count the card reports into @p pCnt, then the values in chunks
 * of 133 (none for a count above 2147483647). When a chunk fails, the count
 * and the chunks read before it have been stored.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  tableId   2-D table number, passed to the card.
 * @param[out] pCnt      Values in the table, as the card reports them.
 * @param[out] pData     Must hold as many values as the card reports.
 * @retval 0 The whole table was read.
 */
ZOR_API ApiRtn ZOR_TableCompGetTable(int16_t cardIndex, uint16_t tableId, uint32_t* pCnt, int32_t* pData);
/**
 * @brief Binds a 2-D table to an axis.
 *
 * Sends the table number, the dimension and the entries of the used
 * dimensions in index order.
 *
 * @param[in] cardIndex        Card number, 0..3.
 * @param[in] axNo             Axis number, passed to the card.
 * @param[in] pTTableCompParam The binding; its dimension at most 3.
 * @retval 0 The card took the binding.
 * @retval ERR_COUNT_RANGE The record's dimension is above 3; nothing is sent.
 */
ZOR_API ApiRtn ZOR_TableCompSetParam(int16_t cardIndex, uint16_t axNo, const TTableCompParam* pTTableCompParam);
/**
 * @brief Reads the 2-D table binding of an axis.
 *
 * Writes the table number, the dimension and the entries of the used
 * dimensions; the other entries keep their contents.
 *
 * @param[in]  cardIndex        Card number, 0..3.
 * @param[in]  axNo             Axis number, passed to the card.
 * @param[out] pTTableCompParam The binding as the card reports it.
 * @retval 0 The binding was read.
 * @retval ERR_DSP_READ The card reports a dimension above 3; nothing is
 *                      written.
 */
ZOR_API ApiRtn ZOR_TableCompGetParam(int16_t cardIndex, uint16_t axNo, TTableCompParam* pTTableCompParam);
/**
 * @brief Switches the 2-D table compensation of an axis.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card.
 * @param[in] enable    Enable value, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_TableCompEnable(int16_t cardIndex, uint16_t axNo, uint16_t enable);
/**
 * @brief Reads the 2-D table compensation state of an axis.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Axis number, passed to the card.
 * @param[out] pEnable   Enable value, as the card reports it.
 * @param[out] pCompVal  Compensation value, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_TableCompGetSts(int16_t cardIndex, uint16_t axNo, uint16_t* pEnable, double* pCompVal);
/**
 * @brief Sets the number of 2-D tables on the card.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] tableNum  Number of tables, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_TableCompTableResize(int16_t cardIndex, uint16_t tableNum);
/**
 * @brief Reads the number and the size of the card's 2-D tables.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[out] pTableNum  Number of tables, as the card reports it.
 * @param[out] pTableSize Table size, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_TableCompTableGetInfo(int16_t cardIndex, uint16_t* pTableNum, uint32_t* pTableSize);

/**
 * @brief Sets a compensation position of an axis directly.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Axis number, passed to the card.
 * @param[in] compPos   Compensation position, passed to the card.
 * @param[in] compTime  Compensation time, passed to the card.
 * @param[in] posType   Position type, passed to the card.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_SetAxCompPos(int16_t cardIndex, uint16_t axNo, double compPos, double compTime, int16_t posType);
/**
 * @brief Reads the state of the directly set compensation of an axis.
 *
 * The trace record of this call carries the name of ZOR_SetAxCompPos.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Axis number, passed to the card.
 * @param[out] pSts      Status, as the card reports it.
 * @param[out] pCompPos  Compensation position, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GetAxCompSts(int16_t cardIndex, uint16_t axNo, uint16_t* pSts, double* pCompPos);

/** @} */

#endif
