/**
 * @file zor.h
 * @brief Host-side programming library of the PCIe motion-controller card:
 *        the shared types, limits and reasons; includes every family's
 *        header.
 *
 * Every export returns an #ApiRtn: 0 on success, otherwise the function's
 * #ApiId in bits 31..16 and the low 16 bits of the reason in bits 15..0.
 * The card's original host has a 32-bit `long`; here it is `int32_t`.
 */
#ifndef ZOR_ZOR_H
#define ZOR_ZOR_H

#include <stdint.h>

#ifdef __cplusplus
#define ZOR_EXTERN_C extern "C"
#else
#define ZOR_EXTERN_C
#endif
#define ZOR_API ZOR_EXTERN_C __attribute__((visibility("default")))

/**
 * @defgroup shared Shared types, limits and reasons
 * @brief The result of every call, the card limits and the reasons that every
 *        family can return.
 *
 * A result is read as `rtn >> 16` (the #ApiId of the function that failed)
 * and `rtn & 0xFFFF` (the reason). Reasons below 0x8000 are the library's
 * checks of the arguments, or the card's own status passed on as it came
 * (only the card gives those values a meaning); reasons from 0x8000 up are
 * channel, driver and file failures. docs/result-codes.md lists every reason.
 * @{
 */

/** @brief Result of every export: 0, or the function's #ApiId << 16 | reason. */
typedef uint32_t ApiRtn;
/** @brief Identifier of an export, the upper half of a failed #ApiRtn. */
typedef uint16_t ApiId;

/** @brief Limits of the card and its mailboxes. */
enum {
  CARD_NUM_MAX = 4,      /**< Cards per host; card indexes are 0..3. */
  AX_NUM_MAX = 64,       /**< Axes per card; axis numbers are 0..63. */
  DSP_CMD_WORD_MAX = 272 /**< 16-bit words of one Dsp request or answer. */
};

/** @brief Reasons shared by the families. */
enum {
  ERR_NULL_ARG = 9, /**< A required pointer argument is null. */
  ERR_VAR_INDEX = 32, /**< A variable, thread or channel index is out of range. */
  ERR_CARD_INDEX = 33, /**< The card index is not 0..3. */
  ERR_AX_INDEX = 35, /**< The axis number is out of range. */
  ERR_IO_INDEX = 40, /**< An input or output number is out of range. */
  ERR_COUNT_RANGE = 65, /**< An element count is out of range, or a request would not fit the mailbox (then nothing is sent). */
  ERR_SIZE_RANGE = 66, /**< A size or length is out of range. */
  ERR_TYPE_RANGE = 68, /**< A type argument is out of range. */
  ERR_OFFSET_RANGE = 69, /**< An offset (with its length) is out of range. */
  ERR_MODE_RANGE = 70, /**< A mode argument is out of range. */
  ERR_FLAG_RANGE = 97, /**< A flag argument is not 0 or 1. */
  ERR_LEVEL_RANGE = 98, /**< A level argument is not 0 or 1. */
  ERR_PARAM_RANGE = 128, /**< A parameter is out of range or not a finite number. */
  ERR_VEL_RANGE = 256, /**< A velocity is out of range or not a finite number. */
  ERR_BOARD_NOT_READY = 0x600, /**< The local I/O board is not working (its state is not 2). */

  ERR_CARD_NOT_OPEN = 0x8000, /**< The card is not open. */
  ERR_DRV_READ = 0x8001, /**< The driver could not read the card number of an interface. */
  ERR_CARD_NO_DUP = 0x8002, /**< Two interfaces report the same card number. */
  ERR_CARD_COUNT = 0x8003, /**< The driver lists more than four interfaces. */
  ERR_CARD_NO_INTERFACE = 0x8004, /**< No interface reports this card number. */
  ERR_OPEN_OPTION = 0x8005, /**< The open's access mode is not 0, 1 or 4. */
  ERR_DRV_OPEN = 0x8006, /**< The driver's interfaces could not be listed or opened. */
  ERR_DRV_WINDOW = 0x8007, /**< The driver could not describe the card's memory windows. */
  ERR_DSP_CHECKSUM = 0x8009, /**< A Dsp answer's checksum does not match its words. */
  ERR_DSP_READ = 0x800A, /**< A Dsp answer is not whole: too short, too long, or with fewer words than the call reads (nothing is written). */
  ERR_CARD_READ = 0x800C, /**< A read of the card's memory window failed. */
  ERR_CARD_WRITE = 0x800D, /**< A write to the card's memory window failed. */
  ERR_DRV_MAP = 0x800E, /**< The card's memory window could not be mapped. */
  ERR_ARMCMD_LOCK = 0x8010, /**< The mutex of the Arm status area could not be taken. */
  ERR_ARMFIFO_LOCK = 0x8011, /**< The mutex of the Arm mailbox could not be taken. */
  ERR_DSPCMD_LOCK = 0x8012, /**< The mutex of the first Dsp mailbox could not be taken. */
  ERR_DSPBLK_LOCK = 0x8013, /**< The mutex of the Dsp status area could not be taken. */
  ERR_DSPCMDPRO_LOCK = 0x8014, /**< The mutex of the second Dsp mailbox could not be taken. */
  ERR_ARMCMD_UNLOCK = 0x8018, /**< The mutex of the Arm status area could not be released. */
  ERR_ARMFIFO_UNLOCK = 0x8019, /**< The mutex of the Arm mailbox could not be released. */
  ERR_DSPCMD_UNLOCK = 0x801A, /**< The mutex of the first Dsp mailbox could not be released. */
  ERR_DSPBLK_UNLOCK = 0x801B, /**< The mutex of the Dsp status area could not be released. */
  ERR_DSPCMDPRO_UNLOCK = 0x801C, /**< The mutex of the second Dsp mailbox could not be released. */
  ERR_DSP_BUSY = 0x8020, /**< The Dsp mailbox is still working on an earlier request. */
  ERR_DSP_TIMEOUT = 0x8021, /**< The Dsp took the request but gave no answer within one second. */
  ERR_DSP_STATE = 0x8022, /**< The Dsp mailbox showed an unexpected state. */
  ERR_DSP_NOT_TAKEN = 0x8023, /**< The Dsp did not take the request within one second. */
  ERR_ARM_FAIL = 0x8028, /**< The Arm ended the exchange with a failure status, a bad checksum or a block too long. */
  ERR_ARM_STATE = 0x8029, /**< The Arm mailbox showed unexpected states or handshakes. */
  ERR_ARM_TIMEOUT = 0x802A, /**< The Arm gave no answer in time, or its heartbeat stood still. */
  ERR_ARM_UPLOAD = 0x802B, /**< An Arm upload failed or ended early (nothing is written). */
  ERR_FILE_OPEN = 0x8100, /**< A file could not be opened or read, or is not a regular file. */
  ERR_NO_MEMORY = 0x8101, /**< The library could not allocate memory or a system resource. */
  ERR_HW_TYPE = 0x8102, /**< The card reports no hardware configuration the call can use. */
  ERR_XML_PARSE = 0x8103, /**< The system-configuration file is not well formed, or holds what the reader refuses. */
  ERR_FILE_SIZE = 0x8104, /**< A file is larger than the call accepts. */
  ERR_PVT_ALLOC = 0x8105, /**< The PVT table could not be allocated. */
  ERR_UPLOAD_EMPTY = 0x8106 /**< The card has nothing to upload. */
};

/** @} */

/* Each family declares its exports and structures in a header of its own. */
#include "zor/zor_card.h"
#include "zor/zor_axis.h"
#include "zor/zor_comp.h"
#include "zor/zor_pt.h"
#include "zor/zor_crd.h"
#include "zor/zor_ptps.h"
#include "zor/zor_cam.h"
#include "zor/zor_gear.h"
#include "zor/zor_pvt.h"
#include "zor/zor_config.h"
#include "zor/zor_localio.h"
#include "zor/zor_program.h"
#include "zor/zor_cmdlist.h"
#include "zor/zor_event.h"
#include "zor/zor_system.h"
#include "zor/zor_ecat.h"
#include "zor/zor_ecat_io.h"
#include "zor/zor_hecat.h"
#include "zor/zor_crd_direct.h"

#endif
