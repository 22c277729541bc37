// Requests of a master whose command codes and mailbox come from the
// master's parameters, and the one-request steps of the sequences.
#include "channel/card.h"
#include "channel/dsp.h"
#include "channel/lock.h"
#include "crd/plan.h"
#include "ecat/ecat_ops.h"
#include "request/arm.h"
#include "request/chunks.h"

namespace zor {

// Sends the single requests of which a master's start, stop and scan consist, with command codes
// derived from the EcatMaster passed in, so one function serves either master. Motion-processor
// calls meet in EcatDspRequest, which checks card and sizes, locks the master's mailbox and runs
// one exchange. Communication-processor calls go through ArmCall, except the stop, which fills its
// own frame to treat one failure as success. EcatDspReset already holds the mailbox lock when it
// calls EcatDspRequest, so that lock must allow a second acquisition by the same thread.
int32_t EcatDspRequest(const EcatMaster& m, int16_t card, uint16_t command, std::span<const uint16_t> words,
                       std::span<uint16_t> answer) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  // The command code takes one word of the mailbox, so at most DSP_CMD_WORD_MAX - 1 words may
  // follow it. Checked before locking, so a refused request sends nothing.
  if (1 + words.size() > DSP_CMD_WORD_MAX || answer.size() > dsp::kDspAnswerWordsMax) return ERR_COUNT_RANGE;
  CardLockGuard lock(card, DspMutexSlot(m.dsp));
  if (lock.code() != 0) return lock.code();
  using dsp::Wire;
  return dsp::DspExchange(
      m.dsp, card, command, [&](dsp::DspWords& w) { for (const uint16_t x : words) w.Put<Wire::U16>(x); },
      [&](dsp::AnswerReader& r) { for (uint16_t& x : answer) dsp::TakeInto<Wire::U16>(r, &x); });
}

// ---- motion processor --------------------------------------------------------------

int32_t EcatDspReset(const EcatMaster& m, int16_t card) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  // The planner is cleared while the mailbox is still held, so no segment
  // request of another thread comes between the reset and the clear.
  CardLockGuard lock(card, DspMutexSlot(m.dsp));
  if (lock.code() != 0) return lock.code();
  const int32_t rc = EcatDspRequest(m, card, m.dspReset, {});
  // A failed reset leaves the planner as it was, and so does a master without resetClearsPlanner.
  if (rc == 0 && m.resetClearsPlanner) CrdPlanClearCard(card);
  return rc;
}

int32_t EcatDspSetCycleMode(const EcatMaster& m, int16_t card, uint16_t cycle, uint16_t mode) {
  // The order is the wire order: cycle first, then mode.
  const uint16_t words[2] = {cycle, mode};
  return EcatDspRequest(m, card, m.dspCycleMode, words);
}

int32_t EcatDspStartComm(const EcatMaster& m, int16_t card, uint16_t pdolen) {
  const uint16_t words[1] = {pdolen};
  return EcatDspRequest(m, card, EcatDspCommand(m, ecat_dsp::kStartComm), words);
}

int32_t EcatDspGetCommSts(const EcatMaster& m, int16_t card, uint16_t* pRun, uint16_t* pSecond) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pRun == nullptr || pSecond == nullptr) return ERR_NULL_ARG;
  // Answers land in a local array first, so a failed request leaves both outputs unchanged.
  uint16_t answer[2] = {};
  const int32_t rc = EcatDspRequest(m, card, EcatDspCommand(m, ecat_dsp::kCommSts), {}, answer);
  if (rc != 0) return rc;
  *pRun = answer[0];
  *pSecond = answer[1];
  return 0;
}

// ---- communication processor ---------------------------------------------------------

int32_t EcatInitComm(const EcatMaster& m, int16_t card) {
  // The 2 counts the command word and one data word, which is sent as zero.
  return ArmCall(card, {EcatArmCommand(m, ecat_arm::kInitComm), 2}, ArmIn(0u));
}

int32_t EcatDelComm(const EcatMaster& m, int16_t card) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  // Held across the send below, because this function calls ArmFifoSend itself.
  CardLockGuard lock(card, CardMutexSlot::ArmFifo);
  if (lock.code() != 0) return lock.code();
  ArmFifoFrame frame{};
  frame.command = EcatArmCommand(m, ecat_arm::kDelComm);
  // The command word alone, no data.
  frame.wordCount = 1;
  // A master that is not running refuses the stop: that is stopped too.
  const int32_t rc = ArmFifoSend(card, &frame);
  return rc == ERR_ARM_FAIL ? 0 : rc;
}

int32_t EcatScanSlaves(const EcatMaster& m, int16_t card) {
  // The word count comes from the master, unlike the fixed 2 of the init and configuration
  // requests.
  return ArmCall(card, {EcatArmCommand(m, ecat_arm::kScanSlaves), m.scanSlavesWords}, ArmIn(0u));
}

int32_t EcatConfSlaves(const EcatMaster& m, int16_t card) {
  return ArmCall(card, {EcatArmCommand(m, ecat_arm::kConfSlaves), 2}, ArmIn(0u));
}

int32_t EcatGetMasterSts(const EcatMaster& m, int16_t card, uint32_t* pStatus) {
  if (!CardIndexValid(card)) return ERR_CARD_INDEX;
  if (pStatus == nullptr) return ERR_NULL_ARG;
  return ArmCall(card, {EcatArmCommand(m, ecat_arm::kMasterSts), 2}, ArmOut(pStatus));
}

}  // namespace zor
