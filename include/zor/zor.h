/* Host-side programming library of the PCIe motion-controller card.
 *
 * Every export returns an ApiRtn: 0 on success, otherwise the function's
 * ApiId in bits 31..16 and the low 16 bits of the reason in bits 15..0.
 * Windows `long` is 32 bits on the card's original host; here it is int32_t.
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

typedef uint32_t ApiRtn;
typedef uint16_t ApiId;

enum {
  CARD_NUM_MAX = 4,
  AX_NUM_MAX = 64,
  DSP_CMD_WORD_MAX = 272
};

/* Error codes shared by the families. */
enum {
  ERR_NULL_ARG = 9,
  ERR_VAR_INDEX = 32,
  ERR_CARD_INDEX = 33,
  ERR_AX_INDEX = 35,
  ERR_IO_INDEX = 40,
  ERR_COUNT_RANGE = 65,
  ERR_SIZE_RANGE = 66,
  ERR_TYPE_RANGE = 68,
  ERR_OFFSET_RANGE = 69,
  ERR_MODE_RANGE = 70,
  ERR_FLAG_RANGE = 97,
  ERR_LEVEL_RANGE = 98,
  ERR_PARAM_RANGE = 128,
  ERR_VEL_RANGE = 256,
  ERR_BOARD_NOT_READY = 0x600, /* the local I/O board is not working (state other than 2) */

  ERR_CARD_NOT_OPEN = 0x8000,
  ERR_DRV_READ = 0x8001,
  ERR_CARD_NO_DUP = 0x8002,
  ERR_CARD_COUNT = 0x8003,
  ERR_CARD_NO_INTERFACE = 0x8004,
  ERR_OPEN_OPTION = 0x8005,
  ERR_DRV_OPEN = 0x8006,
  ERR_DRV_WINDOW = 0x8007,
  ERR_DSP_CHECKSUM = 0x8009,
  ERR_DSP_READ = 0x800A,
  ERR_CARD_READ = 0x800C,
  ERR_CARD_WRITE = 0x800D,
  ERR_DRV_MAP = 0x800E,
  ERR_ARMCMD_LOCK = 0x8010,
  ERR_ARMFIFO_LOCK = 0x8011,
  ERR_DSPCMD_LOCK = 0x8012,
  ERR_DSPBLK_LOCK = 0x8013,
  ERR_DSPCMDPRO_LOCK = 0x8014,
  ERR_ARMCMD_UNLOCK = 0x8018,
  ERR_ARMFIFO_UNLOCK = 0x8019,
  ERR_DSPCMD_UNLOCK = 0x801A,
  ERR_DSPBLK_UNLOCK = 0x801B,
  ERR_DSPCMDPRO_UNLOCK = 0x801C,
  ERR_DSP_BUSY = 0x8020,
  ERR_DSP_TIMEOUT = 0x8021,
  ERR_DSP_STATE = 0x8022,
  ERR_DSP_NOT_TAKEN = 0x8023,
  ERR_ARM_FAIL = 0x8028,
  ERR_ARM_STATE = 0x8029,
  ERR_ARM_TIMEOUT = 0x802A,
  ERR_ARM_UPLOAD = 0x802B,
  ERR_FILE_OPEN = 0x8100,
  ERR_NO_MEMORY = 0x8101,
  ERR_HW_TYPE = 0x8102,
  ERR_XML_PARSE = 0x8103,
  ERR_FILE_SIZE = 0x8104,
  ERR_PVT_ALLOC = 0x8105,
  ERR_UPLOAD_EMPTY = 0x8106
};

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

#endif
