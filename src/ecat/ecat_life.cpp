// Life cycle of the first master: the sequences that bring the network and
// the motion processor's EtherCAT side up and down, with their polls on the
// monotonic clock.
#include "channel/card.h"
#include "ecat/ecat_ops.h"
#include "ecat/ecat_cache.h"
#include "platform/clock.h"
#include "system/sys.h"

namespace zor {

namespace {

// Every sequence acts on this one master, so the cache slot, command codes and limits used below
// are those of index 0.
const EcatMaster& M1 = kEcatMaster1;

EcatOutcome Done(int32_t code) { return {code, EcatOutcome::Composed}; }
// Sets the kind of the outcome beside its code. Bare marks a failed cycle mode command; the one
// exception is the first toggle in WaitBoard, where toggleBare decides.
EcatOutcome Bare(int32_t code) { return {code, EcatOutcome::Bare}; }

// The unsigned subtraction stays right when the tick count wraps: from t0 = 0xFFFFFFF0 to a count
// of 0x10 gives 0x20, 32 ms.
uint32_t ElapsedSince(uint32_t t0) { return platform::TickCount() - t0; }

// The hardware configuration that every sequence starts from.
struct HwCfg {
  uint16_t cycle = 0;
  uint16_t type = kHwNone;
};
int32_t ReadHwCfg(int16_t card, HwCfg* hw) {
  const int32_t rc = SysGetHwCfg(card, &hw->cycle, &hw->type);
  if (rc != 0) return rc;
  // A successful read that still gives kHwNone becomes an error, so the sequences that read the
  // configuration never go on with an unset type.
  return hw->type == kHwNone ? ERR_HW_TYPE : 0;
}

// This and HasBoard each exclude a single type, so any other type counts as having both a master
// and a board.
bool HasMaster(uint16_t type) { return type != kHwLocalOnly; }
bool HasBoard(uint16_t type) { return type != kHwEcatOnly; }

// What start and scan write before the card's own record arrives.
void WriteHostFields(int16_t card, const HwCfg& hw) {
  TEcatMasterInfo& mi = EcatCacheRecord(M1, card).masterInfo;
  // The cycle is sign-extended on its way into the record: 1000 stays 1000, while 0x8000 becomes
  // 0xFFFF8000. The cycle mode command gets the plain 16-bit value instead.
  mi.cycleTime = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(hw.cycle)));
  mi.sysHwCfg = hw.type;
  // A card without a master skips EcatGetInfo, so this zero is the pdolen that LoadAndStart then
  // passes to the motion processor.
  mi.pdolen = 0;
}

// A sequence that failed once the master had reported running stops it
// again, so no half-started network stays behind the cleared cache.  Only
// the status reads of a card with a master set lastStatus.
struct RunningGuard {
  int16_t card;
  uint32_t lastStatus = 0;
  // Passes the outcome through unchanged in both cases. The result of EcatDelComm is ignored, so
  // the caller sees the failure that ended the sequence and not one from the cleanup.
  EcatOutcome Fail(EcatOutcome out) const {
    if (out.code != 0 && lastStatus == ZOR_ECAT_MASTER_RUNNING) {
      EcatDelComm(M1, card);
      EcatCacheClear(M1, card);
    }
    return out;
  }
};

// Fill, download, then the motion processor's start with the cached pdolen.
int32_t LoadAndStart(int16_t card, uint16_t type) {
  TEcatInfo& info = EcatCacheRecord(M1, card);
  if (HasMaster(type)) {
    int32_t rc = EcatGetInfo(M1, card, &info);
    if (rc != 0) return rc;
    if ((rc = EcatDownloadInfo(M1, card, &info)) != 0) return rc;
  }
  // Marked only after fill and download have both succeeded, and for a card without a master as
  // well, whose record then holds just the host fields.
  EcatCacheMarkLoaded(M1, card);
  return EcatDspStartComm(M1, card, info.masterInfo.pdolen);
}

// The board wait of scan: status 2 ends it; 0, or 1/3 five times, is not
// ready; each 1/3 toggles the cycle mode through 1; other values keep
// polling until waitMs have passed since t0.
EcatOutcome WaitBoard(int16_t card, uint16_t cycle, uint16_t mode, uint32_t t0, uint32_t waitMs, bool toggleBare) {
  // Counts the 1/3 statuses over the whole wait; another status in between does not reset it. With
  // a limit of five, four toggles are sent and the fifth such status ends the wait.
  int retries = 0;
  for (;;) {
    platform::SleepMs(kEcatBoardPollMs);
    uint16_t sts = 0;
    int32_t rc = LocalGetBoardWorkSts(static_cast<uint16_t>(card), &sts);
    if (rc != 0) return Done(rc);
    if (sts == kBoardWorking) return Done(0);
    if (sts == 0) return Done(ERR_BOARD_NOT_READY);
    if (sts == 1 || sts == 3) {
      if (++retries >= kEcatBoardRetries) return Done(ERR_BOARD_NOT_READY);
      if ((rc = EcatDspSetCycleMode(M1, card, cycle, 1)) != 0) return toggleBare ? Bare(rc) : Done(rc);
      if ((rc = EcatDspSetCycleMode(M1, card, cycle, mode)) != 0) return Bare(rc);
      // Skips the time check, so statuses 1 and 3 are bounded by the retry count and not by
      // waitMs.
      continue;
    }
    // Tested after the status, so even waitMs = 0 gets one full poll.
    if (ElapsedSince(t0) > waitMs) return Done(ERR_BOARD_TIMEOUT);
  }
}

}  // namespace

// Sleeps before each read, then leaves on running, scan failure, a failed read or the timeout. The
// caller supplies t0, so that a later wait can share the same time budget.
int32_t EcatWaitMasterRunning(const EcatMaster& m, int16_t card, uint32_t t0, uint32_t waitMs, uint32_t* pLast) {
  for (;;) {
    platform::SleepMs(kEcatMasterPollMs);
    uint32_t sts = 0;
    const int32_t rc = EcatGetMasterSts(m, card, &sts);
    if (rc != 0) return rc;
    // Stored before it is judged, so a caller's RunningGuard also sees the status that ends the
    // loop. A failed read leaves the previous value.
    if (pLast != nullptr) *pLast = sts;
    if (sts == ZOR_ECAT_MASTER_RUNNING) return 0;
    if (sts == ZOR_ECAT_MASTER_SCAN_FAIL) return ERR_ECAT_SCAN_FAIL;
    if (ElapsedSince(t0) > waitMs) return ERR_ECAT_SCAN_TIMEOUT;
  }
}

EcatOutcome EcatInitCommSeq(int16_t card) {
  if (!CardIndexValid(card)) return Done(ERR_CARD_INDEX);
  HwCfg hw;
  int32_t rc = ReadHwCfg(card, &hw);
  if (rc != 0) return Done(rc);
  // The result is not checked, so a failed stop does not end the sequence; a failed reset on the
  // next line does.
  EcatDelComm(M1, card);
  if ((rc = EcatDspReset(M1, card)) != 0) return Done(rc);
  EcatCacheClear(M1, card);
  if (HasMaster(hw.type) && (rc = EcatInitComm(M1, card)) != 0) return Done(rc);
  if ((rc = EcatDspSetCycleMode(M1, card, hw.cycle, hw.type)) != 0) return Bare(rc);
  return Done(0);
}

EcatOutcome EcatDelCommSeq(int16_t card) {
  if (!CardIndexValid(card)) return Done(ERR_CARD_INDEX);
  EcatDelComm(M1, card);
  const int32_t rc = EcatDspReset(M1, card);
  // If the reset fails, the cached configuration is kept and the reset's code is returned.
  if (rc == 0) EcatCacheClear(M1, card);
  return Done(rc);
}

EcatOutcome EcatStartCommSeq(int16_t card) {
  if (!CardIndexValid(card)) return Done(ERR_CARD_INDEX);
  uint16_t run = 0, second = 0;
  int32_t rc = EcatDspGetCommSts(M1, card, &run, &second);
  if (rc != 0) return Done(rc);
  if (run != 0) return {0, EcatOutcome::Quiet};  // already running: nothing to do
  RunningGuard guard{card};
  HwCfg hw;
  if ((rc = ReadHwCfg(card, &hw)) != 0) return Done(rc);
  WriteHostFields(card, hw);
  if (HasBoard(hw.type)) {
    uint16_t sts = 0;
    if ((rc = LocalGetBoardWorkSts(static_cast<uint16_t>(card), &sts)) != 0) return Done(rc);
    if (sts != kBoardWorking) return Done(ERR_BOARD_NOT_READY);
  }
  if (HasMaster(hw.type)) {
    // Read straight into the guard: from here the master is known to be running, so a failure in
    // LoadAndStart stops it, although this sequence did not bring it up.
    if ((rc = EcatGetMasterSts(M1, card, &guard.lastStatus)) != 0) return Done(rc);
    if (guard.lastStatus != ZOR_ECAT_MASTER_RUNNING) return Done(ERR_ECAT_NOT_RUNNING);
  }
  return guard.Fail(Done(LoadAndStart(card, hw.type)));
}

EcatOutcome EcatScanCardSeq(int16_t card, int16_t waitTime) {
  // Checked before the card index, so a negative wait gives ERR_PARAM_RANGE even for an invalid
  // card.
  if (waitTime < 0) return Done(ERR_PARAM_RANGE);
  if (!CardIndexValid(card)) return Done(ERR_CARD_INDEX);
  RunningGuard guard{card};
  HwCfg hw;
  int32_t rc = ReadHwCfg(card, &hw);
  if (rc != 0) return Done(rc);
  EcatDelComm(M1, card);
  if ((rc = EcatDspReset(M1, card)) != 0) return Done(rc);
  EcatCacheClear(M1, card);
  if (HasMaster(hw.type) && (rc = EcatInitComm(M1, card)) != 0) return Done(rc);
  WriteHostFields(card, hw);
  const uint32_t t0 = platform::TickCount();
  // waitTime is in seconds; its largest value, 32767, gives 32767000 ms and fits. The master and
  // board waits both count from t0: with 30 s, a master that took 12 s leaves the board 18 s.
  const uint32_t waitMs = static_cast<uint32_t>(waitTime) * 1000u;
  if (HasMaster(hw.type) && (rc = EcatWaitMasterRunning(M1, card, t0, waitMs, &guard.lastStatus)) != 0) {
    return guard.Fail(Done(rc));
  }
  if ((rc = EcatDspSetCycleMode(M1, card, hw.cycle, hw.type)) != 0) return guard.Fail(Bare(rc));
  if (HasBoard(hw.type)) {
    const EcatOutcome board = WaitBoard(card, hw.cycle, hw.type, t0, waitMs, false);
    if (board.code != 0) return guard.Fail(board);
  }
  return guard.Fail(Done(LoadAndStart(card, hw.type)));
}

EcatOutcome EcatScanSlavesSeq(int16_t card, int16_t ecatLinked) {
  // A fixed cycle and the local-only mode are used, so the card's hardware configuration is not
  // read for this sequence.
  constexpr uint16_t kCycle = 1000;
  int32_t rc = EcatDspReset(M1, card);
  if (rc != 0) return Done(rc);
  EcatCacheClear(M1, card);
  uint16_t sts = 0;
  if ((rc = LocalGetBoardWorkSts(static_cast<uint16_t>(card), &sts)) != 0) return Done(rc);
  // Status 0 skips the cycle mode and the wait, since WaitBoard would return not ready on it.
  if (sts != 0) {
    if ((rc = EcatDspSetCycleMode(M1, card, kCycle, kHwLocalOnly)) != 0) return Bare(rc);
    const EcatOutcome board =
        WaitBoard(card, kCycle, kHwLocalOnly, platform::TickCount(), kEcatScanSlavesBoardWaitMs, true);
    if (board.code != 0) return board;
  }
  // Resets again after the temporary local-only mode and before the slaves are scanned. With
  // ecatLinked 0 the sequence ends here.
  if ((rc = EcatDspReset(M1, card)) != 0) return Done(rc);
  if (ecatLinked != 0 && (rc = EcatScanSlaves(M1, card)) != 0) return Done(rc);
  return Done(0);
}

EcatOutcome EcatConfSlavesSeq(int16_t card) {
  if (!CardIndexValid(card)) return Done(ERR_CARD_INDEX);
  HwCfg hw;
  int32_t rc = ReadHwCfg(card, &hw);
  if (rc != 0) return Done(rc);
  if ((rc = EcatDspReset(M1, card)) != 0) return Done(rc);
  if ((rc = EcatDspSetCycleMode(M1, card, hw.cycle, hw.type)) != 0) return Bare(rc);
  if (HasMaster(hw.type) && (rc = EcatConfSlaves(M1, card)) != 0) return Done(rc);
  // Cleared last, so a failure after the reset leaves the cached record in place; after success
  // the next lookup loads it anew.
  EcatCacheClear(M1, card);
  return Done(0);
}

}  // namespace zor
