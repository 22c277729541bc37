/**
 * @file zor_card.h
 * @brief Card enumeration, open and close; the trace switches.
 */
#ifndef ZOR_ZOR_CARD_H
#define ZOR_ZOR_CARD_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/**
 * @defgroup card Card enumeration, open and close
 * @brief Find the cards, open one, close it; switch the call trace.
 *
 * A card is found by the card number it reports in its memory window, not by
 * the order of the driver's interfaces. The first open of a process lists the
 * interfaces once (ZOR_GetCardsNum lists them again); opening an open card
 * does nothing and succeeds. Cards stay open until ZOR_CloseCard.
 *
 * Reasons every call of this group can return:
 * - #ERR_CARD_INDEX: the card index is not 0..3.
 * - #ERR_NULL_ARG: a pointer argument is null.
 * - #ERR_DRV_OPEN, #ERR_DRV_WINDOW, #ERR_DRV_READ, #ERR_DRV_MAP: the driver
 *   could not list, open, describe, read or map an interface.
 * - #ERR_DSPCMD_LOCK, #ERR_DSPCMDPRO_LOCK, #ERR_ARMFIFO_LOCK: a mailbox mutex
 *   could not be taken.
 * - The channel reasons from 0x8000 (#ERR_DSP_TIMEOUT, #ERR_ARM_TIMEOUT, ...)
 *   of the requests the call sends.
 * @{
 */

/**
 * @brief Lists the driver's card interfaces and the card number each reports.
 *
 * Lists the interfaces again even when a card is open; an open card keeps
 * its interface.
 *
 * @param[out] pCardsNum Number of interfaces found (also when there are more
 *                       than four).
 * @param[out] pCardNo   Four entries: the card number of interface 0..3, in
 *                       the interfaces' name order; 0xFFFF where there is no
 *                       interface or the card reports no number.
 * @retval 0 The interfaces were listed.
 * @retval ERR_CARD_COUNT More than four interfaces.
 * @retval ERR_CARD_NO_DUP Two interfaces report the same card number.
 */
ZOR_API ApiRtn ZOR_GetCardsNum(uint16_t* pCardsNum, uint16_t* pCardNo);

/**
 * @brief Opens a card with the access mode chosen automatically.
 *
 * Opens the card's interface (the window mapped when the driver allows it),
 * resets its three mailboxes, reads two of its resources and sets its clock
 * from the host's local time (a failure to set the clock does not fail the
 * open).
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 The card is open.
 * @retval ERR_CARD_NO_INTERFACE No interface reports this card number.
 * @retval ERR_DRV_MAP The driver allows mapping but the mapping failed.
 */
ZOR_API ApiRtn ZOR_OpenCard(int16_t cardIndex);

/**
 * @brief Opens a card with a chosen access mode.
 *
 * Does what ZOR_OpenCard does; a card that is already open keeps its mode.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] option    0: mapped window when the driver allows it, else driver
 *                      requests; 1: driver requests for every access;
 *                      4: mapped window, or #ERR_DRV_MAP.
 * @retval 0 The card is open.
 * @retval ERR_OPEN_OPTION @p option is not 0, 1 or 4.
 * @retval ERR_CARD_NO_INTERFACE No interface reports this card number.
 * @retval ERR_DRV_MAP The window could not be mapped.
 */
ZOR_API ApiRtn ZOR_OpenCardEx(int16_t cardIndex, int16_t option);

/**
 * @brief Reads the access mode of a card.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pOption   1 (driver requests), 4 (mapped window), or 0xFFFF
 *                       while the card is closed.
 * @retval 0 Always, for a valid card index and pointer.
 */
ZOR_API ApiRtn ZOR_GetOpenCardOption(int16_t cardIndex, uint16_t* pOption);

/**
 * @brief First half of ZOR_OpenCard: opens the card and sets its clock.
 *
 * The clock is set even when the open failed; the result is the open's.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 The card is open.
 * @retval ERR_CARD_NO_INTERFACE No interface reports this card number.
 */
ZOR_API ApiRtn UI_OpenCard(int16_t cardIndex);

/**
 * @brief Second half of ZOR_OpenCard: reads the card's two resources.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 Both resources were read.
 * @retval ERR_CARD_NOT_OPEN The card is not open.
 */
ZOR_API ApiRtn UI_InitCard(int16_t cardIndex);

/**
 * @brief Closes a card.
 *
 * Waits for the exchanges under way on all three mailboxes, then releases the
 * interface. Closing a closed card succeeds.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @retval 0 The card is closed.
 */
ZOR_API ApiRtn ZOR_CloseCard(int16_t cardIndex);

/**
 * @brief Arms or disarms the call trace for every process of the user.
 *
 * When armed, each process connects to the trace monitor at its next traced
 * call; disarming closes this process's connection. Calls that only read
 * values are traced when their group is also switched on
 * (ZOR_HookGetApiGroup). A traced call waits about 5 ms at most for a slow
 * monitor; a record the monitor has not taken by then is dropped.
 *
 * @param[in] flag 1 arms the trace, 0 disarms it; other values change
 *                 nothing.
 * @return Always 0.
 */
ZOR_API ApiRtn ZOR_HookPipeConfig(int16_t flag);

/**
 * @brief Switches the trace of one group of reading calls.
 *
 * @param[in] group  Trace group, 1..19; other values change nothing.
 * @param[in] enable 1 traces the group's reading calls, 0 leaves them out;
 *                   other values change nothing.
 * @return Always 0.
 */
ZOR_API ApiRtn ZOR_HookGetApiGroup(int16_t group, int16_t enable);

/** @} */

#endif
