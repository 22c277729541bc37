// The EtherCAT family's hand-written operations: requests whose command
// codes come from the master, the life-cycle sequences and the services with
// host work (records with split words, bulk transfers, files).
#pragma once
#include <cstdint>
#include <span>

#include "ecat/ecat_master.h"
#include "zor/zor_ecat.h"

namespace zor {

// ---- requests of a master --------------------------------------------------------
// A request on the master's Dsp mailbox: the words after the command code,
// and exactly answer.size() answer words after the status (fewer:
// ERR_DSP_READ, nothing written).  Requests longer than the mailbox are
// refused whole (ERR_COUNT_RANGE).
int32_t EcatDspRequest(const EcatMaster& m, int16_t card, uint16_t command, std::span<const uint16_t> words,
                       std::span<uint16_t> answer = {});

// Motion-processor side: reset (on success, for the first master, the card's
// coordinate systems are marked not set up before the mailbox is released),
// cycle and mode, start with pdolen, and the running word.
int32_t EcatDspReset(const EcatMaster& m, int16_t card);
int32_t EcatDspSetCycleMode(const EcatMaster& m, int16_t card, uint16_t cycle, uint16_t mode);
int32_t EcatDspStartComm(const EcatMaster& m, int16_t card, uint16_t pdolen);
int32_t EcatDspGetCommSts(const EcatMaster& m, int16_t card, uint16_t* pRun, uint16_t* pSecond);

// Communication-processor side.
int32_t EcatInitComm(const EcatMaster& m, int16_t card);
int32_t EcatDelComm(const EcatMaster& m, int16_t card);  // ERR_ARM_FAIL counts as done
int32_t EcatScanSlaves(const EcatMaster& m, int16_t card);
int32_t EcatConfSlaves(const EcatMaster& m, int16_t card);
int32_t EcatGetMasterSts(const EcatMaster& m, int16_t card, uint32_t* pStatus);

// ---- life cycle of the first master -------------------------------------------------
// What a sequence hands to its export: a code composed as usual, a code
// returned as the card's status alone (a failing cycle setting), or an
// early 0 that is not traced.
struct EcatOutcome {
  enum Kind : uint8_t { Composed, Bare, Quiet };
  int32_t code = 0;
  Kind kind = Composed;
};

// Poll periods of the waits.
inline constexpr uint32_t kEcatMasterPollMs = 100;
inline constexpr uint32_t kEcatBoardPollMs = 500;
inline constexpr int kEcatBoardRetries = 5;  // board status 1 or 3 this often: not ready
// ZOR_ScanSlaves has no wait time of its own: a board status outside 0..3
// is polled for this long before ERR_BOARD_TIMEOUT.
inline constexpr uint32_t kEcatScanSlavesBoardWaitMs = 10000;

// Waits until the master reports running (status 6): reads after each
// kEcatMasterPollMs sleep; status 7 ERR_ECAT_SCAN_FAIL; past waitMs since
// t0 (monotonic milliseconds) ERR_ECAT_SCAN_TIMEOUT; a failed read returned.
// *pLast (optional) gets the last status read.
int32_t EcatWaitMasterRunning(const EcatMaster& m, int16_t card, uint32_t t0, uint32_t waitMs,
                              uint32_t* pLast = nullptr);

EcatOutcome EcatInitCommSeq(int16_t card);
EcatOutcome EcatStartCommSeq(int16_t card);
EcatOutcome EcatDelCommSeq(int16_t card);
EcatOutcome EcatScanCardSeq(int16_t card, int16_t waitTime);
EcatOutcome EcatScanSlavesSeq(int16_t card, int16_t ecatLinked);
EcatOutcome EcatConfSlavesSeq(int16_t card);

// ---- services with host work ---------------------------------------------------------
int32_t EcatGetInfoCopy(int16_t card, TEcatInfo* out);  // lazy load, then the copy
int32_t EcatGetSlaveRegVal(const EcatMaster& m, int16_t card, uint16_t slave, uint16_t offset, uint16_t length,
                           uint8_t* pData);
int32_t EcatSetSlaveRegVal(const EcatMaster& m, int16_t card, uint16_t slave, uint16_t offset, uint16_t length,
                           const uint8_t* pData);
int32_t EcatGetStatusWord(const EcatMaster& m, int16_t card, uint32_t which, uint32_t* out);  // 0 status, 1 error code
// Shared memory of the communication processor.  The size travels as one
// signed word: below 1 or above INT32_MAX ERR_SIZE_RANGE.
int32_t EcatGetShm(const EcatMaster& m, int16_t card, uint32_t addr, int64_t dataSize, uint8_t* pBuf);
int32_t EcatSetShm(const EcatMaster& m, int16_t card, uint32_t addr, int64_t dataSize, const uint8_t* pBuf);
int32_t EcatUploadLog(int16_t card, const char* pathName);

// FoE: the name sent is the path's part after its last '/' or '\', at most
// kFoeNameMax bytes (longer: ERR_SIZE_RANGE, nothing sent).
inline constexpr uint32_t kFoeNameMax = 52;
int32_t EcatFoeDownloadFile(int16_t card, uint16_t slave, uint32_t password, const char* pathName);

}  // namespace zor
