// Life cycle of the second master: no hardware configuration and no local
// board, the cycle set with mode 0, only the master status polled.
#include <algorithm>
#include <iterator>

#include "channel/card.h"
#include "ecat/ecat_cache.h"
#include "ecat/hecat_life.h"
#include "platform/clock.h"

namespace zor {

namespace {

const EcatMaster& M2 = kEcatMaster2;

EcatOutcome Done(int32_t code) { return {code, EcatOutcome::Composed}; }

// After the master reported running: fill the cache, set the cycle from
// it, download the records and start the motion processor's side.  A
// failure stops the master again, so no half-started network stays behind
// a cleared cache.
int32_t LoadAndStart(int16_t card) {
  TEcatInfo& info = EcatCacheRecord(M2, card);
  int32_t rc = EcatGetInfo(M2, card, &info);
  if (rc == 0) {
    EcatCacheMarkLoaded(M2, card);
    rc = EcatDspSetCycleMode(M2, card, static_cast<uint16_t>(info.masterInfo.cycleTime & 0xFFFFu), 0);
  }
  if (rc == 0) rc = EcatDownloadInfo(M2, card, &info);
  if (rc == 0) rc = EcatDspStartComm(M2, card, info.masterInfo.pdolen);
  if (rc != 0) {
    EcatDelComm(M2, card);
    EcatCacheClear(M2, card);
  }
  return rc;
}

// The motion processor's reset; on success the cache is cleared.
int32_t ResetAndClear(int16_t card) {
  const int32_t rc = EcatDspReset(M2, card);
  if (rc == 0) EcatCacheClear(M2, card);
  return rc;
}

}  // namespace

EcatOutcome HEcatInitCommSeq(int16_t card) {
  const int32_t rc = ResetAndClear(card);
  return Done(rc != 0 ? rc : EcatInitComm(M2, card));
}

EcatOutcome HEcatDelCommSeq(int16_t card) {
  if (!CardIndexValid(card)) return Done(ERR_CARD_INDEX);
  const int32_t reset = EcatDspReset(M2, card);
  const int32_t stop = EcatDelComm(M2, card);
  if (reset == 0 && stop == 0) EcatCacheClear(M2, card);
  return Done(reset != 0 ? reset : stop);
}

EcatOutcome HEcatStartCommSeq(int16_t card) {
  if (!CardIndexValid(card)) return Done(ERR_CARD_INDEX);
  uint16_t run = 0, second = 0;
  int32_t rc = EcatDspGetCommSts(M2, card, &run, &second);
  if (rc != 0) return Done(rc);
  if (run != 0) return {0, EcatOutcome::Quiet};  // already running: nothing to do
  uint32_t status = 0;
  if ((rc = EcatGetMasterSts(M2, card, &status)) != 0) return Done(rc);
  if (status != ZOR_ECAT_MASTER_RUNNING) return Done(ERR_ECAT_NOT_RUNNING);
  return Done(LoadAndStart(card));
}

EcatOutcome HEcatScanCardSeq(int16_t card, int16_t waitTime) {
  if (waitTime < 0) return Done(ERR_PARAM_RANGE);
  int32_t rc = ResetAndClear(card);
  if (rc != 0) return Done(rc);
  if ((rc = EcatInitComm(M2, card)) != 0) return Done(rc);
  const uint32_t t0 = platform::TickCount();
  const uint32_t waitMs = static_cast<uint32_t>(waitTime) * 1000u;
  if ((rc = EcatWaitMasterRunning(M2, card, t0, waitMs)) != 0) return Done(rc);
  return Done(LoadAndStart(card));
}

EcatOutcome HEcatScanSlavesSeq(int16_t card) {
  const int32_t rc = ResetAndClear(card);
  return Done(rc != 0 ? rc : EcatScanSlaves(M2, card));
}

EcatOutcome HEcatConfSlavesSeq(int16_t card) {
  const int32_t rc = EcatConfSlaves(M2, card);
  if (rc == 0) EcatCacheClear(M2, card);
  return Done(rc);
}

int32_t HEcatGetInfoCopy(int16_t card, THEcatInfo* out) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (out == nullptr) return ERR_NULL_ARG;
  const TEcatInfo* info = nullptr;
  const int32_t rc = EcatCacheLoad(M2, card, &info);
  if (rc != 0) return rc;
  out->masterInfo = info->masterInfo;
  static_assert(sizeof out->slaveInfo == sizeof info->slaveInfo && sizeof out->slaveEcfg == sizeof info->slaveEcfg &&
                    sizeof out->dioModule == sizeof info->dioModule &&
                    sizeof out->aioModule == sizeof info->aioModule && sizeof out->regModule == sizeof info->regModule,
                "the second master's record holds the first's tables less the axis ones");
  std::copy(std::begin(info->slaveInfo), std::end(info->slaveInfo), std::begin(out->slaveInfo));
  std::copy(std::begin(info->slaveEcfg), std::end(info->slaveEcfg), std::begin(out->slaveEcfg));
  std::copy(std::begin(info->dioModule), std::end(info->dioModule), std::begin(out->dioModule));
  std::copy(std::begin(info->aioModule), std::end(info->aioModule), std::begin(out->aioModule));
  std::copy(std::begin(info->regModule), std::end(info->regModule), std::begin(out->regModule));
  return 0;
}

}  // namespace zor
