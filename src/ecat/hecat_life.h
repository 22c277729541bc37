// The second EtherCAT master: its life-cycle sequences and the calls with
// host work, on the shared master code with kEcatMaster2.  Results are raw
// codes (or an outcome, see ecat/ecat.h).
#pragma once
#include <cstdint>

#include "ecat/ecat_ops.h"
#include "zor/zor_hecat.h"

namespace zor {

// Life cycle.  Start returns a quiet 0 when the motion processor's
// EtherCAT side already runs.  Start and scan stop the master and clear
// the cache when anything fails after it reported running.
EcatOutcome HEcatInitCommSeq(int16_t card);
EcatOutcome HEcatStartCommSeq(int16_t card);
EcatOutcome HEcatDelCommSeq(int16_t card);
EcatOutcome HEcatScanCardSeq(int16_t card, int16_t waitTime);
EcatOutcome HEcatScanSlavesSeq(int16_t card);
EcatOutcome HEcatConfSlavesSeq(int16_t card);

// The cached configuration (loaded when not loaded) copied to the caller.
int32_t HEcatGetInfoCopy(int16_t card, THEcatInfo* out);

}  // namespace zor
