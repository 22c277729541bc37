/**
 * @file zor_config.h
 * @brief The system-configuration file: an XML file of emergency-input,
 *        local-board and per-axis settings, read and applied to a card in one
 *        call.
 */
#ifndef ZOR_ZOR_CONFIG_H
#define ZOR_ZOR_CONFIG_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/**
 * @defgroup config System-configuration file
 * @brief Load a card's configuration from an XML file.
 * @{
 */

/**
 * @brief Reads a system-configuration file and applies it to a card.
 *
 * The file's root element is `CardConfig`; it may hold `System > SysPara`
 * (`emgFilter`, `emgTrigLevelInv`), `Signal > LocalSignal` (`DiFilterTime`,
 * `LocalEncDirs > LocalEncDir id="0..2"`) and `Axises > Axis id="0..63"`
 * (`MotionPara`, `BindCfg`, `AttrPara`, `SafePara`, `EmgLmtTime`). Elements
 * of other names are skipped; an axis without an element is applied with
 * zeros. No document type declaration, entity or external resource is ever
 * read.
 *
 * Applied in this order: the emergency-input settings; when the card has the
 * local board, its input filter and the three encoder directions (the board
 * must be working); when the card has an EtherCAT master, each axis's motion
 * limits, bond, attributes, safety checks and emergency deceleration time,
 * for as many axes as the card reports (at most 64). Settings applied before
 * a failure stay applied.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] pathName  The file, opened as given (relative to the current
 *                      directory unless absolute); a regular file of at most
 *                      1 MiB.
 * @retval 0 The file was read and applied.
 * @retval ERR_NULL_ARG @p pathName is null.
 * @retval ERR_CARD_INDEX The card index is not 0..3 (found once the file
 *                        has been read).
 * @retval ERR_FILE_OPEN The file cannot be opened or read, or is not a
 *                       regular file.
 * @retval ERR_FILE_SIZE The file is larger than 1 MiB.
 * @retval ERR_XML_PARSE The file is not well formed, its root is not
 *                       `CardConfig`, or it holds what the reader refuses (a
 *                       document type declaration, an element of more than 16
 *                       attributes with its namespace declarations, more than
 *                       16 namespaces in scope, a malformed number such as
 *                       one with a doubled sign like "+-5").
 * @retval ERR_BOARD_NOT_READY The card has the local board but it is not
 *                             working.
 * @return Otherwise the reason of the setter that failed (a channel reason or
 *         the card's status).
 */
ZOR_API ApiRtn ZOR_DownLoadSystemConfig(int16_t cardIndex, const char* pathName);

/** @} */

#endif
