// The EtherCAT configuration cache: one TEcatInfo per card and master, filled
// from the card's communication processor, handed to the motion processor,
// and read by the families that address EtherCAT axes, slaves and modules.
//
// A record is either loaded (complete, as the card reported it at its last
// fill) or not; readers load it on first use ("lazy load") and then read it
// until a life-cycle call clears it.  Nothing else refreshes it.  The record
// stays at one address for the card's life, so a pointer a reader got stays
// valid (its contents change only through a fill or a clear).
//
// Every function below checks the card index (0..3) before anything else;
// results are raw codes (0, an argument, lock or channel code, the card's
// status, or one of the family's codes in zor/zor_ecat.h).
#pragma once
#include <cstdint>
#include <span>

#include "ecat/ecat_master.h"
#include "zor/zor_ecat.h"

namespace zor {

// ---- the card's records, one request each -----------------------------------
// Outputs are written only on success.  Uploads that deliver fewer bytes than
// the record holds fail with ERR_ARM_UPLOAD.
int32_t EcatGetMasterInfo(const EcatMaster& m, int16_t card, TEcatMasterInfo* out);
int32_t EcatGetSlaveInfo(const EcatMaster& m, int16_t card, uint16_t slave, TEcatSlaveInfo* out);
int32_t EcatGetSlaveEcfg(const EcatMaster& m, int16_t card, uint16_t slave, TEcatSlaveEcfg* out);

// ---- fill and download ----------------------------------------------------------
// Fills *info: master record, then per slave its information and PDO
// configuration, then axis records, DIO, AIO and register modules and
// extension records (the last two kinds and the axis map only where the
// master has axis tables), each into the slot of its index, and builds the
// axis map.  Counts above the cache's slots are refused before any slave is
// asked (ERR_ECAT_SLAVE_COUNT .. ERR_ECAT_REG_COUNT; more than 8 extension
// records ERR_COUNT_RANGE; slaves whose axes add up to more than 64
// ERR_ECAT_AXIS_COUNT).  The first failure ends the fill; what was filled
// stays.  The Arm mailbox is held throughout, since the counts of the first
// answer decide the rest.
int32_t EcatGetInfo(const EcatMaster& m, int16_t card, TEcatInfo* info);
// Sends the records of *info to the motion processor in the order axis
// records, DIO, AIO, register modules, extension records (the record words in
// the card's order); the first nonzero status ends it.  Each record takes the
// master's Dsp mailbox for itself.
int32_t EcatDownloadInfo(const EcatMaster& m, int16_t card, const TEcatInfo* info);

// ---- the cache ------------------------------------------------------------------
// The card's record (loaded or not); the caller checked the card index.
TEcatInfo& EcatCacheRecord(const EcatMaster& m, int16_t card);
bool EcatCacheLoaded(const EcatMaster& m, int16_t card);
// Marks the record loaded as it is (start and scan, after their fill).
void EcatCacheMarkLoaded(const EcatMaster& m, int16_t card);
// Not loaded, record zeroed.
void EcatCacheClear(const EcatMaster& m, int16_t card);
// The lazy load: fills the record when it is not loaded (a failure leaves it
// not loaded and is returned), then *out = the record.
int32_t EcatCacheLoad(const EcatMaster& m, int16_t card, const TEcatInfo** out);

// ---- readers for the other families (first master) ------------------------------
// All load the cache lazily; a load failure is returned as it is.

// The whole record: *out stays valid (see above).  ZOR_CrdSetEcatDA uses
// this ("fill when empty") and then masterInfo.aoCnt; the object, PDO and
// homing calls read it through ecat/ecat_lookup.h.
inline int32_t EcatCacheGet(int16_t card, const TEcatInfo** out) { return EcatCacheLoad(kEcatMaster1, card, out); }

// Tests: the axis map that a fill builds from the slaves' axis counts, as a
// plain function (-1 when the axes do not fit the map).
int32_t EcatBuildAxisMap(std::span<const TEcatSlaveInfo> slaves, std::span<TEcatAxisMapEntry> map);

}  // namespace zor
