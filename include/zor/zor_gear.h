/**
 * @file zor_gear.h
 * @brief Electronic gear: a slave axis follows a master source at the ratio
 *        slaveScale : masterScale.
 */
#ifndef ZOR_ZOR_GEAR_H
#define ZOR_ZOR_GEAR_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/**
 * @defgroup gear Electronic gear
 * @brief Put an axis into gear mode, set and read its gear, start and stop
 *        it, change the ratio while it runs.
 *
 * The card runs the gear; the library keeps no gear state. Each call is one
 * request on the first Dsp mailbox. Axis and master numbers, master types,
 * modes, stop types, statuses and the master distance are passed to the
 * card, or reported by it, as they are; only the card gives them a meaning.
 *
 * Readers write their outputs only on success. Reading calls are traced when
 * trace group 10 is on.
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
 * @brief Gear parameters of one axis.
 *
 * The card takes the master type before the master number; the library
 * sends and reads the fields in the card's order.
 */
typedef struct TGearParam {
  int32_t masterScale; /**< Master side of the ratio. */
  int32_t slaveScale;  /**< Slave side of the ratio. */
  int16_t masterNo;    /**< Number of the master source. */
  int16_t masterType;  /**< Kind of the master source, as the card codes it. */
  int16_t dirMode;     /**< Direction mode, as the card codes it. */
  uint32_t extra;      /**< A further value the card keeps with the parameters; not traced. */
} TGearParam;

/**
 * @brief Puts an axis into gear mode.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Slave axis number.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GearPrf(int16_t cardIndex, uint16_t axNo);
/**
 * @brief Sets the gear parameters of an axis.
 *
 * @param[in] cardIndex  Card number, 0..3.
 * @param[in] axNo       Slave axis number.
 * @param[in] pGearParam The parameters.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GearSetParam(int16_t cardIndex, uint16_t axNo, const TGearParam* pGearParam);
/**
 * @brief Reads the gear parameters of an axis.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[in]  axNo       Slave axis number.
 * @param[out] pGearParam The parameters as the card reports them.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GearGetParam(int16_t cardIndex, uint16_t axNo, TGearParam* pGearParam);
/**
 * @brief Starts the gear of an axis.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Slave axis number.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GearStart(int16_t cardIndex, uint16_t axNo);
/**
 * @brief Stops the gear of an axis.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNo      Slave axis number.
 * @param[in] stopType  Stop type, passed to the card (the trace does not show
 *                      it).
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GearStop(int16_t cardIndex, uint16_t axNo, uint16_t stopType);
/**
 * @brief Reads the gear state of an axis.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  axNo      Slave axis number.
 * @param[out] pStatus   Status, as the card reports it.
 * @param[out] pErr      Error, as the card reports it.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GearGetStatus(int16_t cardIndex, uint16_t axNo, uint16_t* pStatus, int16_t* pErr);
/**
 * @brief Changes the ratio of a running gear.
 *
 * @param[in] cardIndex   Card number, 0..3.
 * @param[in] axNo        Slave axis number.
 * @param[in] masterScale New master side of the ratio.
 * @param[in] slaveScale  New slave side of the ratio.
 * @param[in] masterDis   Master distance, passed to the card with the ratio.
 * @return 0, or a reason of the group.
 */
ZOR_API ApiRtn ZOR_GearUpdateScale(int16_t cardIndex, uint16_t axNo, int32_t masterScale, int32_t slaveScale,
                                   int32_t masterDis);

/** @} */

#endif
