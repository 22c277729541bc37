/**
 * @file zor_system.h
 * @brief Card-wide services of the motion processor (emergency input,
 *        watchdog, load ratio and times, raw memory, resources, system
 *        parameters, user values) and of the communication processor
 *        (versions, hardware configuration and port links, clock, device
 *        configuration and firmware files, user store, board settings,
 *        factory data).
 */
#ifndef ZOR_ZOR_SYSTEM_H
#define ZOR_ZOR_SYSTEM_H

#ifndef ZOR_ZOR_H
#include "zor/zor.h"
#endif

/**
 * @defgroup system Card services
 * @brief The card-wide services of both processors.
 *
 * Each call is one request (the port-link reads add a read of the local
 * board's state; the device-configuration upload is a size query and the
 * upload under one hold): the motion processor's on the first Dsp mailbox,
 * the communication processor's on the Arm mailbox (some with a file or a
 * block of bytes). Most values are the card's: the library passes them to the
 * card, or delivers what the card answers, without giving them a meaning of
 * its own. Outputs are written only when the call succeeds, unless a function
 * says otherwise.
 *
 * Reasons every call of this group can return:
 * - #ERR_CARD_INDEX: the card index is not 0..3.
 * - #ERR_NULL_ARG: a pointer argument is null (nothing is sent).
 * - #ERR_CARD_NOT_OPEN: the card is not open.
 * - #ERR_DSPCMD_LOCK, #ERR_ARMFIFO_LOCK: the mailbox's mutex could not be
 *   taken; the Dsp channel's reasons (#ERR_DSP_TIMEOUT, #ERR_DSP_READ, ...) or
 *   the Arm channel's (#ERR_ARM_TIMEOUT, #ERR_ARM_FAIL, ...).
 * - Any other value: the card's own status for the request.
 * @{
 */

/** @brief Hardware configuration, as ZOR_GetHwCfgXml reports it. */
enum {
  ZOR_HW_ECAT_AND_LOCAL = 0, /**< EtherCAT master and the local I/O board. */
  ZOR_HW_ECAT_ONLY = 1,      /**< EtherCAT master without the local board. */
  ZOR_HW_LOCAL_ONLY = 2,     /**< Local board without an EtherCAT master. */
  ZOR_HW_NONE = 0xFFFF       /**< Neither. */
};

/* ---- motion processor ---------------------------------------------------- */

/**
 * @brief Sets the filter of the emergency-stop input.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] filter    Filter value, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetEmgFilter(int16_t cardIndex, uint16_t filter);
/**
 * @brief Reads the filter of the emergency-stop input.
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pFilter   The filter value, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetEmgFilter(int16_t cardIndex, uint16_t* pFilter);
/**
 * @brief Sets whether the emergency-stop input's level is inverted.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] inverse   Inversion switch, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetEmgTrigLevelInv(int16_t cardIndex, uint16_t inverse);
/**
 * @brief Reads whether the emergency-stop input's level is inverted.
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pInverse  The inversion switch, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetEmgTrigLevelInv(int16_t cardIndex, uint16_t* pInverse);
/**
 * @brief Reads the state of the emergency-stop input.
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pSts      The state, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetEmgSts(int16_t cardIndex, uint16_t* pSts);
/**
 * @brief Sets whether an emergency stop resets the outputs.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] enable    Switch, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetEmgDoResetFlag(int16_t cardIndex, uint16_t enable);
/**
 * @brief Reads whether an emergency stop resets the outputs.
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pEnFlag   The switch, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetEmgDoResetFlag(int16_t cardIndex, uint16_t* pEnFlag);
/**
 * @brief Opens the card's watchdog, which the application must then feed.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] feedTime  Feeding period, passed to the card (the card gives it
 *                      its unit).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_OpenWatchDog(int16_t cardIndex, uint32_t feedTime);
/**
 * @brief Feeds the card's watchdog.
 * @param[in] cardIndex Card number, 0..3.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_FeedWatchDog(int16_t cardIndex);
/**
 * @brief Closes the card's watchdog.
 * @param[in] cardIndex Card number, 0..3.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_CloseWatchDog(int16_t cardIndex);
/**
 * @brief Reads the motion processor's load ratio.
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[out] pLoadRatio The ratio the card sends as a 32-bit float, widened.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetCalcLoadRatio(int16_t cardIndex, double* pLoadRatio);
/**
 * @brief Clears one of the card's time measurements.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] timeType  Which measurement, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_ClearTime(int16_t cardIndex, uint16_t timeType);
/**
 * @brief Reads one of the card's time measurements and its maximum.
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  timeType  Which measurement, passed to the card.
 * @param[out] pTime     The last time, as the card reports it.
 * @param[out] pMaxTime  The maximum time, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetTime(int16_t cardIndex, uint16_t timeType, uint32_t* pTime, uint32_t* pMaxTime);
/**
 * @brief Reads the motion processor's maximum load ratio.
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[out] pLoadRatio The ratio the card sends as a 32-bit float, widened.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetMaxLoadRatio(int16_t cardIndex, double* pLoadRatio);
/**
 * @brief Clears the maximum load ratio.
 * @param[in] cardIndex Card number, 0..3.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_ClearMaxLoadRatio(int16_t cardIndex);
/**
 * @brief Reads 16-bit words of the motion processor's memory by address.
 *
 * Not traced.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  area      Memory area, passed to the card.
 * @param[in]  address   Address in the area, passed to the card.
 * @param[in]  count     Number of words, 0..270 (count 0 sends the request and
 *                       reads nothing).
 * @param[out] pValue    Holds @p count words.
 * @retval ERR_COUNT_RANGE @p count is outside 0..270; nothing is sent.
 * @retval ERR_DSP_READ The card answered fewer words than asked; nothing is
 *                      written.
 */
ZOR_API ApiRtn ZOR_GetAddressValue(int16_t cardIndex, uint16_t area, uint32_t address, int16_t count,
                                   int16_t* pValue);
/**
 * @brief Writes 16-bit words into the motion processor's memory by address.
 *
 * Not traced.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] area      Memory area, passed to the card.
 * @param[in] address   Address in the area, passed to the card.
 * @param[in] count     Number of words, 0..267 (what fits in one request).
 * @param[in] pValue    @p count words.
 * @retval ERR_COUNT_RANGE @p count is above 267; nothing is sent.
 */
ZOR_API ApiRtn ZOR_SetAddressValue(int16_t cardIndex, uint16_t area, uint32_t address, uint16_t count,
                                   const uint16_t* pValue);
/**
 * @brief Reads the number of resources of a type the card offers.
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  type      Resource type, passed to the card.
 * @param[out] pCount    The number, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetResMax(int16_t cardIndex, uint16_t type, uint16_t* pCount);
/**
 * @brief Reads the number of resources of a type in use.
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  type      Resource type, passed to the card.
 * @param[out] pCount    The number, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetResCount(int16_t cardIndex, uint16_t type, uint16_t* pCount);
/**
 * @brief Reads the motion processor's cycle time and hardware type.
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[out] pCycleTime The cycle time, as the card reports it.
 * @param[out] pHwType    The hardware type, as the motion processor reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetHwSysPara(int16_t cardIndex, uint16_t* pCycleTime, uint16_t* pHwType);
/**
 * @brief Resets the motion processor's system parameters.
 * @param[in] cardIndex Card number, 0..3.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_ResetSysPara(int16_t cardIndex);
/**
 * @brief Writes one of the card's user values.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] index     Value index, passed unchecked (the card answers an
 *                      index outside its table with its own status).
 * @param[in] value     The value.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetUserVal(int16_t cardIndex, uint16_t index, int32_t value);
/**
 * @brief Reads one of the card's user values.
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  index     Value index, passed unchecked.
 * @param[out] pValue    The value.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetUserVal(int16_t cardIndex, uint16_t index, int32_t* pValue);

/* ---- communication processor -------------------------------------------- */

/**
 * @brief Reads a version of the card's firmware, or of the library's
 *        original interface.
 *
 * The versions are the card's: its firmware on either processor. Type 3 is
 * the interface level this library implements, {2, 2, 2, 7, 2025, 10, 22}
 * (2.2.2.7 of 22 October 2025), for any card index and without card access.
 * The library's own release is its package version (CMake and pkg-config),
 * not anything this call returns.
 *
 * @param[in]  cardIndex Card number, 0..3 (any value for type 3).
 * @param[in]  type      0, 2, 11, 12, 20..23: a communication-processor
 *                       version (12 words); 1, 4, 6: a motion-processor
 *                       version (8 words); 5: the version of the second Dsp
 *                       mailbox's side (8 words); 3: see above (7 words).
 * @param[out] pVersion  Holds 12 words.
 * @retval ERR_TYPE_RANGE Any other @p type; nothing is sent.
 */
ZOR_API ApiRtn ZOR_GetVersion(int16_t cardIndex, int16_t type, uint16_t* pVersion);
/**
 * @brief Reads the library's and the card's compatibility levels.
 *
 * Reads the card's word directly from its memory window, without a lock.
 *
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[out] pLibLevel  The library's level, 2.
 * @param[out] pCardLevel The card's level, as it reports it.
 * @retval ERR_CARD_NOT_OPEN The card is not open; @p pCardLevel is not written.
 */
ZOR_API ApiRtn ZOR_CheckCompatibility(uint16_t cardIndex, uint32_t* pLibLevel, uint32_t* pCardLevel);
/**
 * @brief Reads the master configuration word of the communication processor.
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pHwCfg    The low 16 bits of the card's answer.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetMasterCfgXml(int16_t cardIndex, int16_t* pHwCfg);
/**
 * @brief Reads the cycle time and the hardware configuration.
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[out] pCycleTime The cycle time, as the card reports it.
 * @param[out] pHwType    #ZOR_HW_ECAT_AND_LOCAL, #ZOR_HW_ECAT_ONLY,
 *                        #ZOR_HW_LOCAL_ONLY or #ZOR_HW_NONE, from the card's
 *                        bits (bit 0: EtherCAT master, bit 2: local board).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetHwCfgXml(int16_t cardIndex, uint16_t* pCycleTime, uint16_t* pHwType);
/**
 * @brief Reads the port links through the Arm mailbox.
 *
 * Bits 0 and 1 are the card's link bits; bit 2 is set when the local board's
 * work state is 1, 2 or 3. When the board read fails, its reason is the
 * result and @p pLinkSts holds bits 0 and 1 only.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pLinkSts  The link bits.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetHwPortLinkSts(int16_t cardIndex, uint16_t* pLinkSts);
/**
 * @brief Reads the port links from the Arm status area.
 *
 * As ZOR_GetHwPortLinkSts, with the link word read directly from the card's
 * status area. When that read fails, @p pLinkSts is written all the same
 * (from a zeroed word, without the board's bit), unless the mutex could not
 * be taken.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pLinkSts  The link bits.
 * @retval ERR_ARMCMD_LOCK The status area's mutex could not be taken.
 * @retval ERR_CARD_READ The status area could not be read.
 */
ZOR_API ApiRtn ZOR_GetHwPortLinkStsEx(int16_t cardIndex, uint16_t* pLinkSts);
/**
 * @brief Reads the card's clock from the Arm status area.
 *
 * The six words are written also when the read failed (from zeros), unless
 * the mutex could not be taken.
 *
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pClock    Holds 6 words; pClock[0] is the card's heartbeat
 *                       counter, the others as the card fills them.
 * @retval ERR_ARMCMD_LOCK The status area's mutex could not be taken.
 * @retval ERR_CARD_READ The status area could not be read.
 */
ZOR_API ApiRtn ZOR_GetCardClock(int16_t cardIndex, uint32_t* pClock);
/**
 * @brief Reads the communication processor's network interface address.
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pMacAdr   Holds 6 bytes: the MAC address.
 * @param[out] pIPAdr    Holds 4 bytes: the IP address.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetArmIfConfig(int16_t cardIndex, uint8_t* pMacAdr, uint8_t* pIPAdr);
/**
 * @brief Sets the card's log settings. Not traced.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] logPara1  First setting, passed to the card.
 * @param[in] logPara2  Second setting, passed to the card.
 * @param[in] logPara3  Third setting, passed to the card.
 * @param[in] logPara4  Fourth setting, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_PrintLogConfig(int16_t cardIndex, int16_t logPara1, int16_t logPara2, int16_t logPara3,
                                  int16_t logPara4);
/**
 * @brief Sends the card's fix-data command (its meaning is the card's). Not traced.
 * @param[in] cardIndex Card number, 0..3.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_FixubiKeldata(int16_t cardIndex);
/**
 * @brief Writes one board setting. Not traced.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] cfgType   Which setting, passed to the card.
 * @param[in] value1    First value, passed to the card.
 * @param[in] value2    Second value, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetBoardCfg(int16_t cardIndex, uint32_t cfgType, uint32_t value1, uint32_t value2);
/**
 * @brief Reads one board setting. Not traced.
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  cfgType   Which setting, passed to the card.
 * @param[out] pValue1   First value, as the card reports it.
 * @param[out] pValue2   Second value, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetBoardCfg(int16_t cardIndex, uint32_t cfgType, uint32_t* pValue1, uint32_t* pValue2);
/**
 * @brief Sends a value of one kind to the card (generic service). Not traced.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] kind      0: one byte; 1: a uint32_t then a uint16_t; 2: two
 *                      uint64_t; 3: a uint32_t; any other kind is sent alone.
 * @param[in] pData     The kind's data, in that layout.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_FunA0(int16_t cardIndex, uint32_t kind, const void* pData);
/**
 * @brief Reads a value of one kind from the card (generic service). Not traced.
 * @param[in]  cardIndex Card number, 0..3.
 * @param[in]  kind      As for ZOR_FunA0; for any other kind nothing is
 *                       written.
 * @param[out] pData     Receives the kind's data, in the layout of
 *                       ZOR_FunA0 (up to 16 bytes).
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_FunA1(int16_t cardIndex, uint32_t kind, void* pData);
/**
 * @brief Downloads a firmware file to the card. Not traced.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] pathName  The file, opened as given (relative to the current
 *                      directory unless absolute); a regular file of at most
 *                      0x2800000 bytes, read whole.
 * @retval ERR_FILE_OPEN The file cannot be opened or read whole, or is not a
 *                       regular file; nothing is sent.
 * @retval ERR_FILE_SIZE The file is too large; nothing is sent.
 * @retval ERR_NO_MEMORY No memory for the file.
 */
ZOR_API ApiRtn ZOR_DownloadSysFwFile(int16_t cardIndex, const char* pathName);
/**
 * @brief Starts the firmware update. Not traced.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] value     Passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_UpdateSysFw(int16_t cardIndex, int16_t value);
/**
 * @brief Reads the state of the firmware update. Not traced.
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pSts      The state, as the card reports it.
 * @param[out] pValue    A value, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetUpdateSysFwSts(int16_t cardIndex, uint16_t* pSts, uint32_t* pValue);
/**
 * @brief Reads the card's wait-reset time. Not traced.
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pTime     The time, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetWaitRstTime(int16_t cardIndex, uint32_t* pTime);
/**
 * @brief Reads the communication processor's axis number. Not traced.
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pAxNum    The number, as the card reports it.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetAxNum(int16_t cardIndex, uint16_t* pAxNum);
/**
 * @brief Sets the communication processor's axis number. Not traced.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] axNum     The number, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetAxNum(int16_t cardIndex, int16_t axNum);
/**
 * @brief Writes the factory MAC address.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] pMac      Two words, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetFactoryMac(int16_t cardIndex, const uint32_t* pMac);
/**
 * @brief Reads the factory MAC address.
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pMac      Holds two words.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetFactoryMac(int16_t cardIndex, uint32_t* pMac);
/**
 * @brief Writes the factory code.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] pCode     16 bytes, passed to the card.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_SetFactoryCode(int16_t cardIndex, const uint8_t* pCode);
/**
 * @brief Reads the factory code.
 * @param[in]  cardIndex Card number, 0..3.
 * @param[out] pCode     Holds 16 bytes.
 * @return 0, or a reason shared by the group.
 */
ZOR_API ApiRtn ZOR_GetFactoryCode(int16_t cardIndex, uint8_t* pCode);
/**
 * @brief Uploads the card's device configuration into a file.
 *
 * Asks the card for the size (at most 1 MiB) and uploads it, holding the
 * Arm mailbox for both; the file is written under a temporary name beside it
 * and renamed when whole.
 *
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] pathName  The file, opened as given (relative to the current
 *                      directory unless absolute).
 * @retval ERR_UPLOAD_EMPTY The card has no device configuration.
 * @retval ERR_FILE_SIZE The card states more than 1 MiB; nothing is written.
 * @retval ERR_ARM_UPLOAD The upload ended early; nothing is written.
 * @retval ERR_FILE_OPEN The file cannot be written.
 * @retval ERR_NO_MEMORY No memory for the 1 MiB buffer.
 */
ZOR_API ApiRtn ZOR_UpLoadDeviceConfig(int16_t cardIndex, const char* pathName);
/**
 * @brief Downloads a device configuration file to the card.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] pathName  The file, opened as given; a regular file of at most
 *                      0x2800000 bytes, read whole.
 * @retval ERR_FILE_OPEN The file cannot be opened or read whole, or is not a
 *                       regular file; nothing is sent.
 * @retval ERR_FILE_SIZE The file is too large; nothing is sent.
 * @retval ERR_NO_MEMORY No memory for the file.
 */
ZOR_API ApiRtn ZOR_DownLoadDeviceConfig(int16_t cardIndex, const char* pathName);
/**
 * @brief Writes bytes into the card's user store of 10240 bytes.
 * @param[in] cardIndex Card number, 0..3.
 * @param[in] offset    First byte in the store, 0 or more; offset + len at
 *                      most 10240.
 * @param[in] pCode     @p len bytes.
 * @param[in] len       Number of bytes, 1..10240.
 * @retval ERR_SIZE_RANGE @p len is outside 1..10240.
 * @retval ERR_OFFSET_RANGE @p offset is negative, or offset + len is above
 *                          10240.
 */
ZOR_API ApiRtn ZOR_WriteUserData(int16_t cardIndex, int16_t offset, const uint8_t* pCode, int16_t len);
/**
 * @brief Reads bytes from the card's user store of 10240 bytes.
 * @param[in]  cardIndex  Card number, 0..3.
 * @param[in]  offset     First byte in the store, 0 or more; offset + len at
 *                        most 10240.
 * @param[out] pCodeArray Holds @p len bytes.
 * @param[in]  len        Number of bytes, 1..10240.
 * @retval ERR_SIZE_RANGE @p len is outside 1..10240.
 * @retval ERR_OFFSET_RANGE @p offset is negative, or offset + len is above
 *                          10240.
 * @retval ERR_ARM_UPLOAD The card sent fewer bytes; nothing is written.
 */
ZOR_API ApiRtn ZOR_ReadUserData(int16_t cardIndex, int16_t offset, uint8_t* pCodeArray, int16_t len);

/** @} */

#endif
