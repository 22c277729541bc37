/* The system-configuration file: an XML file of emergency-input, local-board
 * and per-axis settings, read and applied to a card in one call. */
#ifndef ZOR_ZOR_CONFIG_H
#define ZOR_ZOR_CONFIG_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/* Reads pathName (a regular file of at most 1 MiB, opened as given, relative
 * to the current directory) and applies it: the emergency-input settings,
 * the local board's input filter and encoder directions when the card has
 * the board, and each axis's limits, bond, attributes, safety checks and
 * emergency deceleration time when it has an EtherCAT master.  Settings
 * applied before a failure stay applied.  ERR_FILE_OPEN, ERR_FILE_SIZE and
 * ERR_XML_PARSE for files that cannot be read or used. */
ZOR_API ApiRtn ZOR_DownLoadSystemConfig(int16_t cardIndex, const char* pathName);

#endif
