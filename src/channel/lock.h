// The five named mutexes of each card and their lock operations.
#pragma once
#include "channel/card.h"
#include <cstdint>

namespace zor {

enum class CardMutexSlot : uint8_t { DspCmd = 0, DspCmdPro = 1, DspBlk = 2, ArmCmd = 3, ArmFifo = 4 };

int32_t CardMutexOpen(CardIdx card);
int32_t CardMutexClose(CardIdx card);

// 0 when the caller holds the mutex (also after taking over an abandoned
// one), else the slot's lock code.  No card-index test: callers test first.
int32_t DspCmdLock(CardIdx card);
int32_t DspCmdProLock(CardIdx card);
int32_t DspBlkLock(CardIdx card);
int32_t ArmCmdLock(CardIdx card);
int32_t ArmFifoLock(CardIdx card);
int32_t DspCmdUnlock(CardIdx card);
int32_t DspCmdProUnlock(CardIdx card);
int32_t DspBlkUnlock(CardIdx card);
int32_t ArmCmdUnlock(CardIdx card);
int32_t ArmFifoUnlock(CardIdx card);

int32_t CardLock(CardIdx card, CardMutexSlot slot);
int32_t CardUnlock(CardIdx card, CardMutexSlot slot);

// The state in which the last holder of a channel's mutex left its mailbox,
// kept with the mutex for every process; read and set while holding it.
// Clean: the last exchange ended whole.  InFlight: a request was posted and
// its exchange did not end whole (an error, a time-out, or a holder that
// died).  TakenOver: the holder died before it posted anything.  InTransfer:
// as InFlight, in the middle of a download that the card waits to go on with.
enum class MailboxMark : uint32_t { Clean = 0, InFlight = 1, TakenOver = 2, InTransfer = 3 };
MailboxMark CardMailboxMark(CardIdx card, CardMutexSlot slot);
void CardSetMailboxMark(CardIdx card, CardMutexSlot slot, MailboxMark mark);

// Holds one channel's mutex for a scope; the unlock result is discarded.
class CardLockGuard {
 public:
  CardLockGuard(CardIdx card, CardMutexSlot slot) : card_(card), slot_(slot), code_(CardLock(card, slot)) {}
  ~CardLockGuard() {
    if (code_ == 0) CardUnlock(card_, slot_);
  }
  CardLockGuard(const CardLockGuard&) = delete;
  CardLockGuard& operator=(const CardLockGuard&) = delete;
  int32_t code() const { return code_; }  // 0 or the lock code

 private:
  int16_t card_;
  CardMutexSlot slot_;
  int32_t code_;
};

}  // namespace zor
